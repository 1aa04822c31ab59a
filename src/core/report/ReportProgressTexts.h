#pragma once

#include <QString>

// What the progress window says while a print is prepared.
namespace ReportProgressTexts {
inline QString positions() { return QStringLiteral("Подготовка данных для печати. Позиции."); }
inline QString duplicates() { return QStringLiteral("Подготовка данных для печати. \"Двойники\"."); }
inline QString nameList() { return QStringLiteral("Подготовка данных для печати. Поименный список."); }
inline QString summary() { return QStringLiteral("Подготовка данных для печати..."); }
// Left in the window once the data are ready, while the pages are made.
inline QString afterPreparation() { return QStringLiteral("Формирование файла RTF..."); }
}
