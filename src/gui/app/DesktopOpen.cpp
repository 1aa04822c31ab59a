/*
 * Hands the path to the desktop as a file URL and, only when that fails, shows a warning whose
 * text can be selected and copied.
 */
#include "app/DesktopOpen.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

void DesktopOpen::open(QWidget *parent, OpenFailure::Kind kind, const QString &path)
{
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // The box takes its title from the parent's top-level window, or has none when there is no
    // parent.
    QMessageBox box(QMessageBox::Warning, parent ? parent->window()->windowTitle() : QString(),
                    OpenFailure::message(kind, path), QMessageBox::Ok, parent);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse); // the path can be copied
    box.exec();
}
