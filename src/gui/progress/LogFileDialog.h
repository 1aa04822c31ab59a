#pragma once

#include <QString>

class QWidget;

namespace LogFileDialog {
// The save dialog for the log ("Лог файл Перечня|lgot.log"); empty when the user cancels.
QString askFileName(QWidget *parent);
}
