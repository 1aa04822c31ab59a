/*
 * Runs the two checks a list save passes before its file is written: confirm turns an export
 * verdict into an error box or a modal protocol, and mayReplace asks before a file of the same
 * name is overwritten. Both take their message caption from the parent's top-level window title.
 */
#include "progress/ExportProtocol.h"

#include "progress/ProtocolWindow.h"

#include "exchange/PerechFileName.h"
#include "session/ExportVerdict.h"

#include <QMessageBox>

namespace ExportProtocol {

bool confirm(QWidget *parent, ProtocolWindow &protocol, const ExportVerdict &verdict)
{
    const QString caption = parent->window()->windowTitle();
    // A general-data problem stops the save before any protocol is built, so the protocol window
    // never opens for it.
    if (!verdict.generalDataProblem().isEmpty()) {
        QMessageBox::critical(parent, caption, verdict.generalDataProblem());
        return false;
    }
    const QString title = verdict.title();
    // With no title there is nothing to show, and the save goes on.
    if (title.isEmpty())
        return true;
    protocol.prepare(title, verdict.allowed() ? QColor(Qt::blue) : QColor(Qt::red), QStringLiteral("Сохранить список..."),
                     QStringLiteral("Сохранить список ошибок в текстовый файл"));
    protocol.setLines(verdict.protocol());
    protocol.setHideWarningsVisible(true);
    protocol.exec();
    // The window is only shown; whether the save goes on comes from the verdict, not from how the
    // user closed it.
    return verdict.allowed();
}

bool mayReplace(QWidget *parent, const QString &folder, const TTheList &list)
{
    const QString question = PerechFileName::replaceQuestion(folder, list);
    return question.isEmpty()
        || QMessageBox::question(parent, parent->window()->windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
               == QMessageBox::Yes;
}
}
