#include "WholeListCheck.h"

#include "ProtocolLines.h"
#include "RowClipboard.h"
#include "app/DateFormat.h"
#include "app/IProgress.h"
#include "check/TCollectedLines.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/SqliteConnection.h"

namespace {

bool filledDate(const QString &text)
{
    return !text.isEmpty() && text != DateFormat::emptyDateMask();
}

int countOf(SqliteConnection &connection, const QString &sql, int key)
{
    SqliteStatement &statement = connection.cached(sql);
    statement.bindAll(key);
    const int count = statement.next() ? statement.integer(0) : 0;
    statement.reset();
    return count;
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
    SqliteStatement &query = m_connection.cached(
        QStringLiteral("select subdiv_id, name, num, sectionName from subdivision where list_id=? order by name collate RUSSIAN"));
    query.bindAll(listId);
    while (query.next())
        rows.push_back({query.integer(0), query.text(1), query.text(2), query.text(3)});
    query.reset();
    return rows;
}

bool WholeListCheck::hasHeatingPosition(int subdivId)
{
    return countOf(m_connection,
                   QStringLiteral("select count(*) from listpos where subdiv_id=? and list1_2='23200000-13786'"),
                   subdivId)
           > 0;
}

bool WholeListCheck::hasNavigationPosition(int subdivId)
{
    return countOf(m_connection,
                   QStringLiteral("select count(*) from listpos where subdiv_id=? and list1_2 in ('23003010', "
                                  "'23003010-13156', '23003010-13502', '23003010-14706', '23003010-23484', "
                                  "'23003010-25410')"),
                   subdivId)
               > 0
           || countOf(m_connection,
                      QStringLiteral("select count(*) from listpos p, PrivilegeBasis pb where p.subdiv_id=? and "
                                     "p.position_id=pb.position_id and pb.name in ('27-9', '27-12')"),
                      subdivId)
                  > 0;
}

QStringList WholeListCheck::checkSubdivision(const TTheList &org, const SubdivisionRow &subdivision,
                                       const QString &progressText, IProgress &progress,
                                       TSubdivisionSession::Switches switches)
{
    RowClipboard buffer;
    TCollectedLines collector;
    TSubdivisionSession session(m_connection, buffer, m_reference);
    session.prepareSubdivToOpen(org, subdivision.id, -1, -1, switches);
    session.setCollecting(&collector);
    const TFieldCheckResult dates = session.show(progress, progressText);
    // A bad attestation or special-evaluation date is shown as a message box by the editor; here
    // it is a problem line like every other, so the export cannot pass over it.
    if (!dates.ok())
        collector.add(QStringLiteral("- ") + dates.message);
    session.messages().clear();
    session.setCollecting(nullptr);
    QStringList lines = collector.lines();
    if (!lines.isEmpty())
        lines.prepend(QStringLiteral("Подразделение № %1 \"%2\", Участок \"%3\":")
                          .arg(subdivision.num, subdivision.name, subdivision.section));
    return lines;
}

WholeListCheckResult WholeListCheck::run(int listId, IProgress &progress, TSubdivisionSession::Switches switches)
{
    TTheList org;
    NullProgress quiet;
    ListLoader(m_connection).loadOrgFromDB(listId, -1, org, quiet);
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
    progress.setMaximum(queries.getPositionsCount(listId) + queries.getEmplsCount(listId));

    const auto rows = subdivisions(listId);
    bool heatingFound = false;
    bool navigationFound = false;
    int counter = 0;
    for (const SubdivisionRow &subdivision : rows) {
        heatingFound = heatingFound || hasHeatingPosition(subdivision.id);
        navigationFound = navigationFound || hasNavigationPosition(subdivision.id);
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
