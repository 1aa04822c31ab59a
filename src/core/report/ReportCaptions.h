#pragma once

#include <QString>

// How a subdivision is named above its rows in the prints.
namespace ReportCaptions {
// "(12) Цех / Участок": the printed Перечень and named list.
QString numbered(const QString &num, const QString &name, const QString &section);
// "Цех / Участок": the summary reports and the search prints.
QString plain(const QString &name, const QString &section);
}
