/*
 * Checks a whole stored list before export and gathers the problems as protocol lines. The
 * organisation's general data are checked first, and a failure there ends the run. Otherwise each
 * subdivision is opened in its own TSubdivisionSession whose messages go to a collector, and the
 * collected lines get a header per subdivision. During the same loop, the code records whether any
 * subdivision has a heating or navigation position. Organisation-level lines follow when the
 * organisation gives such dates but no subdivision has a matching position.
 */
#include "WholeListCheck.h"

#include "ProtocolLines.h"
#include "RowClipboard.h"
#include "app/DateFormat.h"
#include "app/IProgress.h"
#include "check/TCollectedLines.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/PositionQueries.h"

namespace {

// A date counts as filled only when it is neither empty nor the empty date mask.
bool filledDate(const QString &text)
{
    return !text.isEmpty() && text != DateFormat::emptyDateMask();
}

} // namespace

bool WholeListCheckResult::hasErrors() const
{
    return !orgChecked() || ProtocolLines::count(lines).errors > 0;
}

WholeListCheck::WholeListCheck(SqliteConnection &connection, const TReferenceData &reference)
    : m_connection(connection), m_reference(reference)
{
}

std::vector<WholeListCheck::SubdivisionRow> WholeListCheck::subdivisions(int listId)
{
    std::vector<SubdivisionRow> rows;
    for (const ListQueries::SubdivisionName &subdivision : ListQueries(m_connection).subdivisionNames(listId))
        rows.push_back({subdivision.subdivId, subdivision.name, subdivision.num, subdivision.sectionName});
    return rows;
}

bool WholeListCheck::hasHeatingPosition(int subdivId)
{
    return PositionQueries(m_connection).anyWithListCode(subdivId, {QStringLiteral("23200000-13786")});
}

// True when a position has one of these list codes or one of these two bases.
bool WholeListCheck::hasNavigationPosition(int subdivId)
{
    PositionQueries positions(m_connection);
    return positions.anyWithListCode(subdivId, {QStringLiteral("23003010"), QStringLiteral("23003010-13156"),
                                                QStringLiteral("23003010-13502"), QStringLiteral("23003010-14706"),
                                                QStringLiteral("23003010-23484"), QStringLiteral("23003010-25410")})
        || positions.anyWithBasis(subdivId, {QStringLiteral("27-9"), QStringLiteral("27-12")});
}

QStringList WholeListCheck::checkSubdivision(const TTheList &org, const SubdivisionRow &subdivision,
                                       const QString &progressText, IProgress &progress,
                                       TSubdivisionSession::Switches switches)
{
    // A fresh clipboard, collector and session for each subdivision, so nothing collected or
    // buffered carries over to the next one.
    RowClipboard buffer;
    TCollectedLines collector;
    TSubdivisionSession session(m_connection, buffer, m_reference);
    session.prepareSubdivToOpen(org, subdivision.id, -1, -1, switches);
    // Collecting is switched on before show, so the messages of show's checks become lines of this
    // collector.
    session.setCollecting(&collector);
    const TFieldCheckResult dates = session.show(progress, progressText);
    // A bad attestation or special-evaluation date is shown as a message box by the editor; here
    // it is a problem line like every other, so the export cannot pass over it.
    if (!dates.ok())
        collector.add(QStringLiteral("- ") + dates.message);
    session.messages().clear();
    session.setCollecting(nullptr);
    QStringList lines = collector.lines();
    // The header is added only when there are lines, so a subdivision without problems adds
    // nothing to the protocol.
    if (!lines.isEmpty())
        lines.prepend(QStringLiteral("Подразделение № %1 \"%2\", Участок \"%3\":")
                          .arg(subdivision.num, subdivision.name, subdivision.section));
    return lines;
}

WholeListCheckResult WholeListCheck::run(int listId, IProgress &progress, TSubdivisionSession::Switches switches)
{
    TTheList org;
    NullProgress quiet;
    // The list is loaded with a NullProgress, so loading does not move the caller's progress.
    ListLoader(m_connection, switches.employeeOrder).loadOrgFromDB(listId, -1, org, quiet);
    return run(org, progress, switches);
}

WholeListCheckResult WholeListCheck::run(const TTheList &org, IProgress &progress, TSubdivisionSession::Switches switches)
{
    WholeListCheckResult result;
    const int listId = org.list_id;
    result.orgProblem = TGeneralDataCheck(m_reference.listTypes, m_reference.orgTypes)
                            .checkFields(TGeneralData::fromList(org));
    if (!result.orgChecked())
        return result;

    const bool orgHeating = filledDate(org.getOtBeg(1)) || filledDate(org.getOtBeg(2));
    const bool orgNavigation = filledDate(org.getNavBeg(1)) || filledDate(org.getNavBeg(2));
    ListQueries queries(m_connection);
    progress.setText(QStringLiteral("Проверка данных организации"));
    progress.setPosition(0);
    // The maximum is the sum of the list's position and employee counts.
    progress.setMaximum(queries.getPositionsCount(listId) + queries.getEmplsCount(listId));

    const auto rows = subdivisions(listId);
    bool heatingFound = false;
    bool navigationFound = false;
    int counter = 0;
    for (const SubdivisionRow &subdivision : rows) {
        // Once a position is found, the short-circuit skips the query for the remaining
        // subdivisions.
        heatingFound = heatingFound || hasHeatingPosition(subdivision.id);
        navigationFound = navigationFound || hasNavigationPosition(subdivision.id);
        // The text counts subdivisions, e.g. "(2/5) " for the second of five.
        const QString text = QStringLiteral("(%1/%2) ").arg(++counter).arg(rows.size());
        progress.setText(text);
        result.lines += checkSubdivision(org, subdivision, text, progress, switches);
    }
    if (orgHeating && !heatingFound)
        result.lines.append(QStringLiteral("- Для организации указан отопительный сезон, но соответствующей позиции "
                                           "штатного расписания не найдено."));
    if (orgNavigation && !navigationFound)
        result.lines.append(QStringLiteral("- Для организации указан навигационный период, но соответствующей "
                                           "позиции штатного расписания не найдено."));
    return result;
}
