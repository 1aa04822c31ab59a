#include "BasisCodeRepair.h"

#include "app/AppError.h"
#include "db/SqlTransaction.h"
#include "db/SqliteConnection.h"

namespace {
const char positionBases[] =
    "select privbasis_id as id, pb.name as basis, lp.profession as who from privilegebasis as pb "
    "inner join listpos as lp on (pb.position_id=lp.position_id) where subdiv_id=:sub";
const char periodBases[] =
    "select privbasis_id as id, pb.name as basis, ifnull(e.fam, '') || ' ' || ifnull(e.nam, '') || ' ' || ifnull(e.ot, '') as who "
    "from (privilegebasis as pb inner join workperiod as wp on (pb.period_id=wp.period_id)) "
    "inner join employee e on (e.empl_id=wp.empl_id) where subdiv_id=:sub";

QString subdivisionLine(const SqliteStatement &row)
{
    QString line = QStringLiteral("Обработка подразделения (") + row.text(QStringLiteral("num")) + QStringLiteral(") ")
        + row.text(QStringLiteral("name"));
    const QString section = row.text(QStringLiteral("sectionname"));
    if (!section.isEmpty())
        line += QStringLiteral(", ") + section;
    return line;
}
}

int BasisCodeRepair::listYear(SqliteConnection &connection, int listId)
{
    auto query = connection.prepare(QStringLiteral("select lstYear from list where list_id=:id"));
    query->bind(":id", listId);
    if (!query->next())
        throw AppError(QStringLiteral("Перечень с кодом %1 не найден").arg(listId));
    return query->integer(0);
}

int BasisCodeRepair::run(int listId, int year, const LineSink &addLine)
{
    SqlTransaction transaction(m_connection);
    auto subdivisions = m_connection.prepare(
        QStringLiteral("select subdiv_id, num, name, sectionname from subdivision where list_id=:list order by name collate RUSSIAN"));
    subdivisions->bind(":list", listId);
    int replaced = 0;
    while (subdivisions->next()) {
        addLine(subdivisionLine(*subdivisions));
        const int subdivId = subdivisions->integer(QStringLiteral("subdiv_id"));
        const Outcome positions = repairRows(QString::fromUtf8(positionBases), subdivId, year, addLine);
        const Outcome periods = repairRows(QString::fromUtf8(periodBases), subdivId, year, addLine);
        if (positions.replaced + positions.unresolved + periods.replaced + periods.unresolved == 0)
            addLine(QStringLiteral("  Нет необходимости обновления кодов оснований льгот"));
        replaced += positions.replaced + periods.replaced;
    }
    transaction.commit();
    return replaced;
}

// A code that is valid in no form in the year is kept: blanking it would lose what the user
// entered, and the checks of the list point it out.
BasisCodeRepair::Outcome BasisCodeRepair::repairRows(const QString &sql, int subdivId, int year,
                                                     const LineSink &addLine)
{
    Outcome outcome;
    auto rows = m_connection.prepare(sql);
    rows->bind(":sub", subdivId);
    auto update = m_connection.prepare(QStringLiteral("update privilegebasis set name=:name where privbasis_id=:id"));
    while (rows->next()) {
        const QString code = rows->text(QStringLiteral("basis"));
        const QString actual = m_rules.getActual(code, year);
        if (actual == code)
            continue;
        const QString who = QStringLiteral("   ") + rows->text(QStringLiteral("who")) + QStringLiteral(", код ") + code;
        if (actual.isEmpty()) {
            addLine(who + QStringLiteral(" не действует в %1 году, замена не найдена").arg(year));
            ++outcome.unresolved;
            continue;
        }
        update->reset();
        update->bind(":name", actual).bind(":id", rows->integer(QStringLiteral("id"))).exec();
        addLine(who + QStringLiteral(" заменен на ") + actual);
        ++outcome.replaced;
    }
    return outcome;
}
