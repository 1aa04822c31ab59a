/*
 * Walks the subdivisions of a list and checks the basis codes, first of positions and then of work
 * periods, against the same-name rules for a year. Stale codes are renamed through
 * PrivilegeBasisWriter inside one transaction, which commits only after the last subdivision. Each
 * subdivision gets a heading line, and each replaced or unresolved code gets a line of its own. A
 * subdivision with neither gets a note that nothing was needed.
 */
#include "BasisCodeRepair.h"

#include "app/AppError.h"
#include "db/ListQueries.h"
#include "db/PrivilegeBasisQueries.h"
#include "db/PrivilegeBasisWriter.h"
#include "db/SqlTransaction.h"

namespace {
// Counts for one call of repairRows: codes renamed and codes with no valid form in the year.
struct Outcome
{
    int replaced = 0;
    int unresolved = 0;
};

// A code that is valid in no form in the year is kept: blanking it would lose what the user
// entered, and the checks of the list point it out.
Outcome repairRows(SqliteConnection &connection, const TSameLgotGroup &rules,
                   const std::vector<PrivilegeBasisQueries::OwnedCode> &rows, int year,
                   const BasisCodeRepair::LineSink &addLine)
{
    Outcome outcome;
    PrivilegeBasisWriter writer(connection);
    for (const PrivilegeBasisQueries::OwnedCode &row : rows) {
        const QString actual = rules.getActual(row.code, year);
        // getActual answers with the code itself when it is valid in the year, and such a row gets
        // no line.
        if (actual == row.code)
            continue;
        const QString who = QStringLiteral("   ") + row.owner + QStringLiteral(", код ") + row.code;
        if (actual.isEmpty()) {
            addLine(who + QStringLiteral(" не действует в %1 году, замена не найдена").arg(year));
            ++outcome.unresolved;
            continue;
        }
        writer.rename(row.basisId, actual);
        addLine(who + QStringLiteral(" заменен на ") + actual);
        ++outcome.replaced;
    }
    return outcome;
}

QString subdivisionLine(const ListQueries::SubdivisionName &subdivision)
{
    QString line = QStringLiteral("Обработка подразделения (") + subdivision.num + QStringLiteral(") ") + subdivision.name;
    if (!subdivision.sectionName.isEmpty())
        line += QStringLiteral(", ") + subdivision.sectionName;
    return line;
}
}

int BasisCodeRepair::listYear(SqliteConnection &connection, int listId)
{
    // A missing list is an error here, not a year of 0.
    const std::optional<ListQueries::ListKey> key = ListQueries(connection).listKey(listId);
    if (!key)
        throw AppError(QStringLiteral("Перечень с кодом %1 не найден").arg(listId));
    return key->year;
}

int BasisCodeRepair::run(int listId, int year, const LineSink &addLine)
{
    SqlTransaction transaction(m_connection);
    PrivilegeBasisQueries bases(m_connection);
    int replaced = 0;
    for (const ListQueries::SubdivisionName &subdivision : ListQueries(m_connection).subdivisionNames(listId)) {
        addLine(subdivisionLine(subdivision));
        const Outcome positions = repairRows(m_connection, m_rules, bases.ofPositions(subdivision.subdivId), year, addLine);
        const Outcome periods = repairRows(m_connection, m_rules, bases.ofWorkPeriods(subdivision.subdivId), year, addLine);
        // Unresolved codes count here as well, so a subdivision whose codes were only unresolved
        // gets no such note, yet those codes are not added to the returned total.
        if (positions.replaced + positions.unresolved + periods.replaced + periods.unresolved == 0)
            addLine(QStringLiteral("  Нет необходимости обновления кодов оснований льгот"));
        replaced += positions.replaced + periods.replaced;
    }
    transaction.commit();
    return replaced;
}

