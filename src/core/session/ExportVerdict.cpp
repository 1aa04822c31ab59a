/*
 * Wraps a whole-list check result and derives from it whether a Перечень may be saved, along with
 * the protocol window's title. The two factories differ only in what they hand to
 * WholeListCheck::run: a stored list id or the list as shown.
 */
#include "ExportVerdict.h"

#include "ProtocolLines.h"

ExportVerdict ExportVerdict::ofStoredList(SqliteConnection &connection, const TReferenceData &reference, int listId,
                                          IProgress &progress, TSubdivisionSession::Switches switches)
{
    return ExportVerdict(WholeListCheck(connection, reference).run(listId, progress, switches));
}

ExportVerdict ExportVerdict::ofShownList(SqliteConnection &connection, const TReferenceData &reference,
                                         const TTheList &org, IProgress &progress,
                                         TSubdivisionSession::Switches switches)
{
    return ExportVerdict(WholeListCheck(connection, reference).run(org, progress, switches));
}

ExportVerdict::ExportVerdict(WholeListCheckResult result) : m_result(std::move(result))
{
}

bool ExportVerdict::allowed() const
{
    return !m_result.hasErrors();
}

const QString &ExportVerdict::generalDataProblem() const
{
    return m_result.orgProblem.message;
}

const QStringList &ExportVerdict::protocol() const
{
    return m_result.lines;
}

QString ExportVerdict::title() const
{
    // ProtocolLines classifies the lines: a "- " line with the warning mark is a warning, and any
    // other "- " line is an error.
    const ProtocolLines::Counts counts = ProtocolLines::count(m_result.lines);
    const int errors = counts.errors;
    const int warnings = counts.warnings;
    if (errors == 0 && warnings == 0)
        return {};
    QString title = QStringLiteral("Имеются следующие");
    if (errors > 0)
        title += QStringLiteral(" ошибки");
    if (errors > 0 && warnings > 0)
        title += QStringLiteral(" и");
    if (warnings > 0)
        title += QStringLiteral(" предупреждения");
    // Example: two errors and one warning give "Имеются следующие ошибки и предупреждения.
    // Перечень не может быть сохранен."; warnings alone end with "может быть сохранен.".
    return title + (errors == 0 ? QStringLiteral(". Перечень может быть сохранен.") : QStringLiteral(". Перечень не может быть сохранен."));
}
