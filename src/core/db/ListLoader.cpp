/*
 * Loads a stored list into memory in a fixed sequence: the list row, subdivisions, positions,
 * employees, then work periods. Each stage runs one scoped statement and attaches its rows to
 * parents found through hashes of pointers into the vectors already loaded. Because those pointers
 * point at std::vector elements, each hash is built only after its vector has stopped growing and
 * has been sorted, and the stages must run in this order. Basis codes of positions and periods go
 * through readBasis into their BasisSlots. Texts are read through m_interner, which each public
 * load resets at its end.
 */
#include "ListLoader.h"

#include "JetFunctions.h"
#include "ListQueries.h"
#include "ModelColumns.h"
#include "SqliteConnection.h"
#include "TextInterner.h"
#include "app/IProgress.h"
#include "model/RussianCollation.h"

#include <QHash>
#include <algorithm>
#include <limits>
#include <tuple>

namespace {
// Reads the columns of a row one after the other, in the order of the statement's select list.
class ColumnCursor
{
public:
    // Each call takes the next column, so the calls must follow the statement's select list
    // exactly.
    ColumnCursor(const SqliteStatement &statement, TextInterner &interner) : m_statement(statement), m_interner(interner) {}
    QString text() { return m_statement.text(m_column++, m_interner); }
    int integer() { return m_statement.integer(m_column++); }
    // -1 for NULL.
    int key() { return m_statement.isNull(m_column) ? (++m_column, -1) : integer(); }

private:
    const SqliteStatement &m_statement;
    TextInterner &m_interner;
    int m_column = 0;
};

// Puts a basis code into the owner's slots so that they hold its first three codes in the order
// they were stored (by key), whatever order the rows come in.
void putBasis(BasisSlots &owner, int basisId, const QString &name)
{
    // Finds the first empty slot or the first slot with a larger key. With slots 5, 9 and empty
    // and key 7, the slot is 1, 9 moves to slot 2, and the result is 5, 7, 9; a key above three
    // filled slots is dropped.
    int slot = 0;
    while (slot < 3 && owner.basisID[slot] != -1 && owner.basisID[slot] < basisId)
        ++slot;
    if (slot == 3)
        return;
    // The shift pushes the third slot's code out.
    for (int later = 2; later > slot; --later) {
        owner.basisID[later] = owner.basisID[later - 1];
        owner.basis[later] = owner.basis[later - 1];
    }
    owner.basisID[slot] = basisId;
    owner.basis[slot] = name;
}

// The loaded subdivisions by their key, for attaching the rows of the child tables.
QHash<int, TSubdivision *> subdivisionsById(TTheList &list)
{
    QHash<int, TSubdivision *> byId;
    for (TSubdivision &s : list.subdiv)
        byId.insert(s.subdiv_id, &s);
    return byId;
}
}

void ListLoader::loadOrgFromDB(int listId, int subdivId, TTheList &list, IProgress &progress, const QString &leadingText)
{
    ListQueries counts(m_connection);
    const bool all = subdivId == allSubdivisions;
    m_progress = &progress;
    m_position = 0;
    progress.setPosition(0);
    // The maximum counts positions and employees, matching the one step() per position and
    // employee row read.
    progress.setMaximum(all ? counts.getPositionsCount(listId) + counts.getEmplsCount(listId)
                            : counts.getPositionsCount(listId, subdivId) + counts.getEmplsCount(listId, subdivId));
    progress.setText(leadingText);
    list.list_id = listId;
    readListRow(listId, list);
    readSubdivisions(listId, subdivId, list, leadingText);
    readPositions(listId, subdivId, list);
    readEmployees(listId, subdivId, list);
    readWorkPeriods(listId, subdivId, list);
    m_interner = TextInterner(); // the loaded list keeps what it shares; the index is not needed
}

void ListLoader::loadListHeader(int listId, TTheList &list)
{
    list.list_id = readListRow(listId, list) ? listId : -1;
    m_interner = TextInterner();
}

void ListLoader::loadListAndSubdivisions(int listId, int subdivId, TTheList &list, IProgress &progress)
{
    m_progress = &progress;
    list.list_id = listId;
    readListRow(listId, list);
    readSubdivisions(listId, subdivId, list, QString());
    m_interner = TextInterner();
}

bool ListLoader::readListRow(int listId, TTheList &list)
{
    const ModelColumns<TTheList> &columns = DbColumns::list();
    SqliteStatement &row = m_connection.cached(
        QStringLiteral("select accPK, lstYear, lstPeriod, isProgrTotal, director_id, boss_OK_id, boss_PK_id, %1 "
                       "from List l where list_id=?")
            .arg(columns.selectList("l")));
    row.bind(1, listId);
    if (!row.next())
        return false;
    ColumnCursor c(row, m_interner);
    list.accPK = c.integer();
    list.year = c.text();
    list.period = c.integer();
    list.isProgrTotal = c.integer() != 0;
    // A braced initializer is evaluated left to right, so the keys come in select order:
    // director_id, boss_OK_id, boss_PK_id, with -1 for none.
    const int officialIds[3] = {c.key(), c.key(), c.key()};
    columns.read(list, [&c] { return c.text(); });
    // The reset comes before the other cached statements below run, loadOfficial's among them.
    row.reset();

    SqliteStatement &activities =
        m_connection.cached(QStringLiteral("select name from Org_ActType where list_id=? order by orgact_id"));
    activities.bind(1, listId);
    while (activities.next())
        list.actTypes << activities.text(0);

    // Paired with officialIds by index.
    std::optional<TOfficial> *officials[] = {&list.dir, &list.bossOK, &list.bossPK};
    for (int i = 0; i < 3; ++i) {
        if (officialIds[i] != -1)
            *officials[i] = loadOfficial(officialIds[i]);
    }
    return true;
}

TOfficial ListLoader::loadOfficial(int offId)
{
    SqliteStatement &row = m_connection.cached(
        QStringLiteral("select o.off_id, %1 from Official o where off_id=?").arg(DbColumns::official().selectList("o")));
    row.bind(1, offId);
    TOfficial official;
    // A missing row leaves the default TOfficial.
    if (row.next()) {
        ColumnCursor c(row, m_interner);
        official.off_id = c.integer();
        DbColumns::official().read(official, [&c] { return c.text(); });
    }
    row.reset();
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
    // The multi-argument arg fills %1 and %2 in one pass: %1 receives a literal "%1" that scoped
    // fills later, and %2 receives the column list.
    SqliteStatement &rows = scoped(QStringLiteral("select s.subdiv_id, %2 from Subdivision s where %1 "
                                                  "order by s.name collate RUSSIAN, UCASE(s.sectionName) collate RUSSIAN, "
                                                  "s.subdiv_id")
                                       .arg(QStringLiteral("%1"), DbColumns::subdivision().selectList("s")),
                                   listId, subdivId);
    QString text = leadingText;
    while (rows.next()) {
        ColumnCursor c(rows, m_interner);
        TSubdivision &s = list.subdiv.emplace_back();
        s.subdiv_id = c.integer();
        DbColumns::subdivision().read(s, [&c] { return c.text(); });
        // The progress text grows with every subdivision read, so it ends up naming them all.
        text += QLatin1Char(' ') + s.getName() + QStringLiteral(" (Загрузка)");
        m_progress->setText(text);
    }
    // Built only after all subdivisions are appended, since emplace_back can reallocate and move
    // them.
    const QHash<int, TSubdivision *> byId = subdivisionsById(list);
    SqliteStatement &activities = scoped(QStringLiteral("select a.subdiv_id, a.name from Subdiv_ActType a "
                                                        "join Subdivision s on s.subdiv_id=a.subdiv_id where %1 "
                                                        "order by a.subdivAct_id"),
                                         listId, subdivId);
    while (activities.next()) {
        // value() gives nullptr for a key that was not loaded, so such rows are skipped.
        if (TSubdivision *s = byId.value(activities.integer(0)))
            s->actTypes << activities.text(1);
    }
}

void ListLoader::readPositions(int listId, int subdivId, TTheList &list)
{
    const QHash<int, TSubdivision *> subdivisions = subdivisionsById(list);
    SqliteStatement &rows = scoped(QStringLiteral("select p.subdiv_id, p.position_id, %2 from ListPos p "
                                                  "join Subdivision s on s.subdiv_id=p.subdiv_id where %1")
                                       .arg(QStringLiteral("%1"), DbColumns::position().selectList("p")),
                                   listId, subdivId);
    while (rows.next()) {
        ColumnCursor c(rows, m_interner);
        // The first column picks the parent subdivision; the join limits rows to the scoped
        // subdivisions, which were all loaded.
        TSubdivision *s = subdivisions.value(c.integer());
        if (!s)
            continue;
        step();
        TListPosition &p = s->pos.emplace_back();
        p.position_id = c.integer();
        DbColumns::position().read(p, [&c] { return c.text(); });
    }
    // The position pointers are taken after sorting, because the sort moves positions inside the
    // vector.
    QHash<int, BasisSlots *> positions;
    for (TSubdivision &s : list.subdiv) {
        // By profession, case ignored (UCASE(profession) under the Russian collation).
        std::sort(s.pos.begin(), s.pos.end(), [](const TListPosition &a, const TListPosition &b) {
            const int order = RussianCollation::compare(a.proff, b.proff);
            // Equal professions keep key order, so the order is total and repeatable.
            return order != 0 ? order < 0 : a.position_id < b.position_id;
        });
        for (TListPosition &p : s.pos)
            positions.insert(p.position_id, &p);
    }
    // Basis codes are keyed by position_id here and by period_id for work periods; both owners are
    // BasisSlots.
    readBasis(QStringLiteral("position_id"), positions);
}

void ListLoader::readEmployees(int listId, int subdivId, TTheList &list)
{
    const QHash<int, TSubdivision *> subdivisions = subdivisionsById(list);
    SqliteStatement &rows = scoped(QStringLiteral("select e.subdiv_id, e.empl_id, e.fired, %2 from Employee e "
                                                  "join Subdivision s on s.subdiv_id=e.subdiv_id where %1")
                                       .arg(QStringLiteral("%1"), DbColumns::employee().selectList("e")),
                                   listId, subdivId);
    while (rows.next()) {
        ColumnCursor c(rows, m_interner);
        TSubdivision *s = subdivisions.value(c.integer());
        if (!s)
            continue;
        step();
        TEmployee &e = s->empl.emplace_back();
        e.empl_id = c.integer();
        e.fired = c.integer();
        DbColumns::employee().read(e, [&c] { return c.text(); });
    }
    // Sorted once all rows are in; readWorkPeriods takes its pointers only after this.
    for (TSubdivision &s : list.subdiv)
        sortEmployees(s.empl);
}

void ListLoader::sortEmployees(std::vector<TEmployee> &employees) const
{
    static const std::vector<QString TEmployee::*> byNumber{&TEmployee::num};
    static const std::vector<QString TEmployee::*> byName{&TEmployee::fam, &TEmployee::nam, &TEmployee::ot};
    // ByNumber compares num only; the other order compares fam, nam, then ot; remaining ties fall
    // to empl_id.
    const auto &fields = m_order == EmployeeOrder::ByNumber ? byNumber : byName;
    std::sort(employees.begin(), employees.end(), [&fields](const TEmployee &a, const TEmployee &b) {
        for (const auto field : fields) {
            if (const int order = RussianCollation::compare(a.*field, b.*field))
                return order < 0;
        }
        return a.empl_id < b.empl_id;
    });
}

void ListLoader::readWorkPeriods(int listId, int subdivId, TTheList &list)
{
    QHash<int, TEmployee *> employees;
    for (TSubdivision &s : list.subdiv) {
        for (TEmployee &e : s.empl)
            employees.insert(e.empl_id, &e);
    }
    SqliteStatement &rows = scoped(QStringLiteral("select wp.empl_id, wp.period_id, %2 from WorkPeriod wp "
                                                  "join Employee e on e.empl_id=wp.empl_id "
                                                  "join Subdivision s on s.subdiv_id=e.subdiv_id where %1")
                                       .arg(QStringLiteral("%1"), DbColumns::workPeriod().selectList("wp")),
                                   listId, subdivId);
    while (rows.next()) {
        ColumnCursor c(rows, m_interner);
        // Periods of employees that were not loaded are skipped.
        TEmployee *e = employees.value(c.integer());
        if (!e)
            continue;
        TWorkPeriod &w = e->workPeriod.emplace_back();
        w.period_id = c.integer();
        DbColumns::workPeriod().read(w, [&c] { return c.text(); });
    }
    QHash<int, BasisSlots *> periods;
    for (TSubdivision &s : list.subdiv) {
        for (TEmployee &e : s.empl) {
            // Each employee's periods are sorted before their pointers go into the hash.
            sortByBeginDate(e.workPeriod);
            for (TWorkPeriod &w : e.workPeriod)
                periods.insert(w.period_id, &w);
        }
    }
    readBasis(QStringLiteral("period_id"), periods);
}

// By the begin date as a date (DateValue), a text that is no date after the readable ones.
void ListLoader::sortByBeginDate(std::vector<TWorkPeriod> &periods)
{
    if (periods.size() < 2)
        return;
    std::vector<std::tuple<qint64, int, size_t>> keys;
    keys.reserve(periods.size());
    for (size_t i = 0; i < periods.size(); ++i) {
        // A begin date that is no date gets the largest key, which places it after every readable
        // one.
        const qint64 day = JetFunctions::dateValue(periods[i].period.fBeg).value_or(std::numeric_limits<qint64>::max());
        keys.emplace_back(day, periods[i].period_id, i);
    }
    // The tuples sort by day, then period_id, then index; the index only locates the period to
    // move.
    std::sort(keys.begin(), keys.end());
    std::vector<TWorkPeriod> sorted;
    sorted.reserve(periods.size());
    for (const auto &key : keys)
        sorted.push_back(std::move(periods[std::get<2>(key)]));
    periods = std::move(sorted);
}

// The basis rows of the loaded owners. They are read by the range of the owners' keys (one index
// range instead of a join per row; a list's rows are mostly stored together) and rows of other
// owners in that range are passed over.
void ListLoader::readBasis(const QString &ownerColumn, const QHash<int, BasisSlots *> &owners)
{
    if (owners.isEmpty())
        return;
    // Owner keys 10, 12 and 40 read the basis rows for keys 10 through 40; rows for 11 or for 13
    // to 39 find no owner in the hash and are passed over.
    const auto [first, last] = std::minmax_element(owners.keyBegin(), owners.keyEnd());
    SqliteStatement &rows = m_connection.cached(
        QStringLiteral("select %1, privBasis_id, name from PrivilegeBasis where %1 between ? and ?").arg(ownerColumn));
    rows.bindAll(*first, *last);
    while (rows.next()) {
        // Rows arrive in no set order; putBasis keeps each owner's slots sorted by basis key.
        if (BasisSlots *owner = owners.value(rows.integer(0)))
            putBasis(*owner, rows.integer(1), rows.text(2, m_interner));
    }
}

void ListLoader::step()
{
    m_progress->setPosition(++m_position);
}
