/*
 * Builds a DatabaseCensus by opening the file, running SQLite's integrity check and, only when
 * that reports ok, recording one summary line per list followed by the row count of each table
 * DbSchema lists.
 */
#include "DatabaseCensus.h"

#include "db/DbSchema.h"
#include "db/SqliteConnection.h"

namespace {
// One text line per List row: registration number, year and period, then counts from correlated
// subqueries joined through Subdivision, and through Employee for work periods. Basis codes add
// those attached to positions and those attached to work periods. The fixed order lets two
// censuses compare line by line.
const char *perList =
    "select l.regNum || ' ' || l.lstYear || ' ' || l.lstPeriod"
    " || ': subdivisions ' || (select count(*) from Subdivision s where s.list_id = l.list_id)"
    " || ', positions ' || (select count(*) from ListPos p join Subdivision s on p.subdiv_id = s.subdiv_id"
    "                       where s.list_id = l.list_id)"
    " || ', employees ' || (select count(*) from Employee e join Subdivision s on e.subdiv_id = s.subdiv_id"
    "                       where s.list_id = l.list_id)"
    " || ', work periods ' || (select count(*) from WorkPeriod w join Employee e on w.empl_id = e.empl_id"
    "                          join Subdivision s on e.subdiv_id = s.subdiv_id where s.list_id = l.list_id)"
    " || ', basis codes ' || ((select count(*) from PrivilegeBasis b join ListPos p on b.position_id = p.position_id"
    "                          join Subdivision s on p.subdiv_id = s.subdiv_id where s.list_id = l.list_id)"
    "                       + (select count(*) from PrivilegeBasis b join WorkPeriod w on b.period_id = w.period_id"
    "                          join Employee e on w.empl_id = e.empl_id join Subdivision s on e.subdiv_id = s.subdiv_id"
    "                          where s.list_id = l.list_id))"
    " || ', activities ' || (select count(*) from Org_ActType a where a.list_id = l.list_id)"
    " from List l order by l.regNum, l.lstYear, l.lstPeriod";
}

DatabaseCensus DatabaseCensus::of(const QString &databaseFile)
{
    DatabaseCensus census;
    SqliteConnection db(databaseFile, SqliteConnection::Mode::ReadWrite);
    auto check = db.prepare(QStringLiteral("PRAGMA integrity_check"));
    // integrity_check yields one row per finding, joined here with semicolons; a sound file yields
    // the single row ok.
    while (check->next())
        census.m_integrity += (census.m_integrity.isEmpty() ? QString() : QStringLiteral("; ")) + check->text(0);
    // A damaged file gets no counts, so its census differs from that of any sound file.
    if (census.m_integrity != QStringLiteral("ok"))
        return census;
    auto lists = db.prepare(QString::fromLatin1(perList));
    while (lists->next())
        census.m_lines << lists->text(0);
    // The per-table totals also count rows that no list reaches, such as those of a half-deleted
    // list.
    for (const DbSchema::Table &table : DbSchema::tables()) {
        const QString name = QString::fromLatin1(table.name);
        census.m_lines << name + QStringLiteral(" rows ")
                + QString::number(db.scalarInt(QStringLiteral("select count(*) from ") + name));
    }
    return census;
}
