/*
 * Gives the caption and the cell text of each column of the submissions table. Any column outside
 * the listed ones, Count included, gives an empty string.
 */
#include "SubmissionColumns.h"

#include "model/ReportingPeriods.h"

#include <QFileInfo>

namespace SubmissionColumns {

QString caption(int column)
{
    switch (column) {
    case Organisation:
        return QStringLiteral("Организация");
    case Year:
        return QStringLiteral("Год");
    case Period:
        return QStringLiteral("Период");
    case Type:
        return QStringLiteral("Тип");
    case SavedAt:
        return QStringLiteral("Сохранен");
    case Checked:
        return QStringLiteral("Проверен");
    case ListId:
        return QStringLiteral("Код Перечня");
    case File:
        return QStringLiteral("Файл");
    }
    return {};
}

QString text(const Submission &submission, int column)
{
    switch (column) {
    case Organisation:
        // trimmed() drops the stray space when the registration number or the name is empty.
        return (submission.regNum + QLatin1Char(' ') + submission.orgName).trimmed();
    case Year:
        return submission.year;
    case Period:
        // The period code is turned into its name by ReportingPeriods.
        return ReportingPeriods::periodName(submission.period);
    case Type:
        return submission.listType;
    case SavedAt:
        return submission.savedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case Checked:
        return submission.checked ? QStringLiteral("да") : QStringLiteral("нет");
    case ListId:
        return QString::number(submission.listId);
    case File:
        // Only the file name is shown, not its folder.
        return QFileInfo(submission.keptFile).fileName();
    }
    return {};
}
}
