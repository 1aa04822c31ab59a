#include "ListLoader.h"

#include "ListQueries.h"
#include "SqliteConnection.h"
#include "app/IProgress.h"
#include "app/ProgramSettings.h"

#include <QHash>

namespace {
// Reads the columns of a row one after the other, in the order of the statement's select list.
class ColumnCursor
{
public:
    explicit ColumnCursor(const SqliteStatement &statement) : m_statement(statement) {}
    QString text() { return m_statement.text(m_column++); }
    int integer() { return m_statement.integer(m_column++); }
    // -1 for NULL.
    int key() { return m_statement.isNull(m_column) ? (++m_column, -1) : integer(); }

private:
    const SqliteStatement &m_statement;
    int m_column = 0;
};

const QLatin1String kPeriodColumns("nav1Beg, nav1End, nav2Beg, nav2End, ot1Beg, ot1End, ot2Beg, ot2End");

void readPeriods(ColumnCursor &row, TNavOtPeriods &periods)
{
    const QString nav1Beg = row.text(), nav1End = row.text(), nav2Beg = row.text(), nav2End = row.text();
    const QString ot1Beg = row.text(), ot1End = row.text(), ot2Beg = row.text(), ot2End = row.text();
    periods.setNav1(nav1Beg, nav1End);
    periods.setNav2(nav2Beg, nav2End);
    periods.setOt1(ot1Beg, ot1End);
    periods.setOt2(ot2Beg, ot2End);
}

// Fills the basis slots from rows (owner key, privBasis_id, name) in the order they come; rows
// beyond the third of an owner are left out.
void readBasis(SqliteStatement &rows, const QHash<int, BasisSlots *> &owners)
{
    while (rows.next()) {
        BasisSlots *owner = owners.value(rows.integer(0));
        if (!owner)
            continue;
        for (int slot = 0; slot < 3; ++slot) {
            if (owner->basisID[slot] == -1) {
                owner->basisID[slot] = rows.integer(1);
                owner->basis[slot] = rows.text(2);
                break;
            }
        }
    }
}
}

ListLoader::EmployeeOrder ListLoader::employeeOrderFromSettings()
{
    return ProgramSettings().getParamOrderListName().trimmed() == QStringLiteral("num") ? EmployeeOrder::ByNumber
                                                                                          : EmployeeOrder::ByName;
}

void ListLoader::loadOrgFromDB(int listId, int subdivId, TTheList &list, IProgress &progress, const QString &leadingText)
{
    ListQueries counts(m_connection);
    const bool all = subdivId == allSubdivisions;
    m_progress = &progress;
    m_position = 0;
    progress.setPosition(0);
    progress.setMaximum(all ? counts.getPositionsCount(listId) + counts.getEmplsCount(listId)
                            : counts.getPositionsCount(listId, subdivId) + counts.getEmplsCount(listId, subdivId));
    progress.setText(leadingText);
    list.list_id = listId;
    readListRow(listId, list);
    readSubdivisions(listId, subdivId, list, leadingText);
    readPositions(listId, subdivId, list);
    readEmployees(listId, subdivId, list);
    readWorkPeriods(listId, subdivId, list);
}

void ListLoader::readListRow(int listId, TTheList &list)
{
    SqliteStatement &row = m_connection.cached(
        QStringLiteral("select crDate, type, accPK, checkStatus, regNum, name, lstYear, lstPeriod, isProgrTotal, orgType, "
                       "discription, address, %1, director_id, boss_OK_id, boss_PK_id from List where list_id=?")
            .arg(kPeriodColumns));
    row.bind(1, listId);
    if (!row.next())
        return;
    ColumnCursor c(row);
    list.date = c.text();
    list.listType = c.text();
    list.accPK = c.integer();
    list.checkStatus = c.text();
    list.num = c.text();
    list.name = c.text();
    list.year = c.text();
    list.period = c.integer();
    list.isProgrTotal = c.integer() != 0;
    list.orgType = c.text();
    list.discript = c.text();
    list.address = c.text();
    readPeriods(c, list);
    const int officialIds[3] = {c.key(), c.key(), c.key()};
    row.reset();

    SqliteStatement &activities =
        m_connection.cached(QStringLiteral("select name from Org_ActType where list_id=? order by orgact_id"));
    activities.bind(1, listId);
    while (activities.next())
        list.actTypes << activities.text(0);

    std::optional<TOfficial> *officials[] = {&list.dir, &list.bossOK, &list.bossPK};
    for (int i = 0; i < 3; ++i) {
        if (officialIds[i] != -1)
            *officials[i] = loadOfficial(officialIds[i]);
    }
}

TOfficial ListLoader::loadOfficial(int offId)
{
    SqliteStatement &row = m_connection.cached(QStringLiteral("select off_id, fio, post, phone from Official where off_id=?"));
    row.bind(1, offId);
    TOfficial official;
    if (row.next()) {
        ColumnCursor c(row);
        official.off_id = c.integer();
        official.fio = c.text();
        official.post = c.text();
        official.phone = c.text();
    }
    return official;
}

SqliteStatement &ListLoader::scoped(const QString &sql, int listId, int subdivId)
{
    const bool all = subdivId == allSubdivisions;
    SqliteStatement &statement =
        m_connection.cached(sql.arg(all ? QStringLiteral("s.list_id=?1") : QStringLiteral("s.list_id=?1 and s.subdiv_id=?2")));
    statement.bind(1, listId);
    if (!all)
        statement.bind(2, subdivId);
    return statement;
}

void ListLoader::readSubdivisions(int listId, int subdivId, TTheList &list, const QString &leadingText)
{
    SqliteStatement &rows = scoped(
        QStringLiteral("select subdiv_id, num, name, sectionName, sectionDiscr, discription, attDate, specDate, address, ")
            + kPeriodColumns
            + QStringLiteral(", manufactureName, manufactureDiscr, byNameList_type from Subdivision s where %1 "
                             "order by s.name, UCASE(s.sectionName) collate RUSSIAN, s.subdiv_id"),
        listId, subdivId);
    QString text = leadingText;
    while (rows.next()) {
        ColumnCursor c(rows);
        TSubdivision &s = list.subdiv.emplace_back();
        s.subdiv_id = c.integer();
        s.num = c.text();
        s.name = c.text();
        s.sectName = c.text();
        s.sectDiscr = c.text();
        text += QLatin1Char(' ') + s.getName() + QStringLiteral(" (Загрузка)");
        m_progress->setText(text);
        s.discript = c.text();
        s.attDate = c.text();
        s.specDate = c.text();
        s.address = c.text();
        readPeriods(c, s);
        s.manufName = c.text();
        s.manufDiscr = c.text();
        s.byNameListType = c.text();
    }
    QHash<int, TSubdivision *> byId;
    for (TSubdivision &s : list.subdiv)
        byId.insert(s.subdiv_id, &s);
    SqliteStatement &activities = scoped(QStringLiteral("select a.subdiv_id, a.name from Subdiv_ActType a "
                                                        "join Subdivision s on s.subdiv_id=a.subdiv_id where %1 "
                                                        "order by a.subdivAct_id"),
                                         listId, subdivId);
    while (activities.next()) {
        if (TSubdivision *s = byId.value(activities.integer(0)))
            s->actTypes << activities.text(1);
    }
}

void ListLoader::readPositions(int listId, int subdivId, TTheList &list)
{
    QHash<int, TSubdivision *> subdivisions;
    for (TSubdivision &s : list.subdiv)
        subdivisions.insert(s.subdiv_id, &s);
    SqliteStatement &rows = scoped(
        QStringLiteral("select p.subdiv_id, p.position_id, p.begDate, p.endDate, p.changeType, p.checkStatus, p.profession, "
                       "p.discription, p.attDate, p.specDate, p.okpdtr, p.list1_2, p.dopTariff, p.utClass, p.docs, p.staff, "
                       "p.fact, p.terr_cond from ListPos p join Subdivision s on s.subdiv_id=p.subdiv_id where %1 "
                       "order by p.subdiv_id, UCASE(p.profession) collate RUSSIAN, p.position_id"),
        listId, subdivId);
    while (rows.next()) {
        ColumnCursor c(rows);
        TSubdivision *s = subdivisions.value(c.integer());
        if (!s)
            continue;
        step();
        TListPosition &p = s->pos.emplace_back();
        p.position_id = c.integer();
        p.period.fBeg = c.text();
        p.period.fEnd = c.text();
        p.posType = c.text();
        p.chStatus = c.text();
        p.proff = c.text();
        p.discr = c.text();
        p.attDate = c.text();
        p.specDate = c.text();
        p.okpdtr = c.text();
        p.list12 = c.text();
        p.dopTariff = c.text();
        p.utClass = c.text();
        p.docs = c.text();
        p.total = c.text();
        p.fact = c.text();
        p.TerrCond = c.text();
    }
    QHash<int, BasisSlots *> positions;
    for (TSubdivision &s : list.subdiv) {
        for (TListPosition &p : s.pos)
            positions.insert(p.position_id, &p);
    }
    readBasis(scoped(QStringLiteral("select b.position_id, b.privBasis_id, b.name from PrivilegeBasis b "
                                    "join ListPos p on p.position_id=b.position_id "
                                    "join Subdivision s on s.subdiv_id=p.subdiv_id where %1 order by b.privBasis_id"),
                     listId, subdivId),
              positions);
}

void ListLoader::readEmployees(int listId, int subdivId, TTheList &list)
{
    QHash<int, TSubdivision *> subdivisions;
    for (TSubdivision &s : list.subdiv)
        subdivisions.insert(s.subdiv_id, &s);
    const QString order = m_order == EmployeeOrder::ByNumber ? QStringLiteral("e.num") : QStringLiteral("e.fam, e.nam, e.ot");
    SqliteStatement &rows = scoped(
        QStringLiteral("select e.subdiv_id, e.empl_id, e.num, e.fam, e.nam, e.ot, e.pensionDate, e.address, "
                       "e.docCheckResult, e.birthDate, e.fired from Employee e join Subdivision s on s.subdiv_id=e.subdiv_id "
                       "where %1 order by e.subdiv_id, ")
            + order + QStringLiteral(", e.empl_id"),
        listId, subdivId);
    while (rows.next()) {
        ColumnCursor c(rows);
        TSubdivision *s = subdivisions.value(c.integer());
        if (!s)
            continue;
        step();
        TEmployee &e = s->empl.emplace_back();
        e.empl_id = c.integer();
        e.num = c.text();
        e.fam = c.text();
        e.nam = c.text();
        e.ot = c.text();
        e.pensionDate = c.text();
        e.address = c.text();
        e.docCheckResult = c.text();
        e.birthDate = c.text();
        e.fired = c.integer();
    }
}

void ListLoader::readWorkPeriods(int listId, int subdivId, TTheList &list)
{
    QHash<int, TEmployee *> employees;
    for (TSubdivision &s : list.subdiv) {
        for (TEmployee &e : s.empl)
            employees.insert(e.empl_id, &e);
    }
    SqliteStatement &rows = scoped(
        QStringLiteral("select wp.empl_id, wp.period_id, wp.begDate, wp.endDate, wp.post, wp.post_staff, wp.list1_2, "
                       "wp.dopTariff, wp.utClass, wp.stagCalcBasis, wp.factMH, wp.factDM, wp.rate, wp.hours, wp.comment, "
                       "wp.terr_cond from WorkPeriod wp join Employee e on e.empl_id=wp.empl_id "
                       "join Subdivision s on s.subdiv_id=e.subdiv_id where %1 "
                       "order by wp.empl_id, DateValue(wp.begDate) nulls last, wp.period_id"),
        listId, subdivId);
    while (rows.next()) {
        ColumnCursor c(rows);
        TEmployee *e = employees.value(c.integer());
        if (!e)
            continue;
        TWorkPeriod &w = e->workPeriod.emplace_back();
        w.period_id = c.integer();
        w.period.fBeg = c.text();
        w.period.fEnd = c.text();
        w.post = c.text();
        w.post_staff = c.text();
        w.list12 = c.text();
        w.dopTariff = c.text();
        w.utClass = c.text();
        w.stag = c.text();
        w.factMH = c.text();
        w.factDM = c.text();
        w.rate = c.text();
        w.hours = c.text();
        w.comment = c.text();
        w.TerrCond = c.text();
    }
    QHash<int, BasisSlots *> periods;
    for (TSubdivision &s : list.subdiv) {
        for (TEmployee &e : s.empl) {
            for (TWorkPeriod &w : e.workPeriod)
                periods.insert(w.period_id, &w);
        }
    }
    readBasis(scoped(QStringLiteral("select b.period_id, b.privBasis_id, b.name from PrivilegeBasis b "
                                    "join WorkPeriod wp on wp.period_id=b.period_id join Employee e on e.empl_id=wp.empl_id "
                                    "join Subdivision s on s.subdiv_id=e.subdiv_id where %1 order by b.privBasis_id"),
                     listId, subdivId),
              periods);
}

void ListLoader::step()
{
    m_progress->setPosition(++m_position);
}
