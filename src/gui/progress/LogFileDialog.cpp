/*
 * Asks for the log file's save name through the standard save dialog.
 */
#include "progress/LogFileDialog.h"

#include <QFileDialog>

namespace LogFileDialog {
QString askFileName(QWidget *parent)
{
    return QFileDialog::getSaveFileName(parent, QString(), QString(), QStringLiteral("Лог файл Перечня (lgot.log)"));
}
}
