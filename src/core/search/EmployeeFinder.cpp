/*
 * Turns the employees found by ReportQueries into result rows. For each found work period a
 * further query fetches its basis codes, and these form the "Основание" cell. The list id,
 * subdivision id, employee id and period id are kept beside the cells for later use.
 */
#include "EmployeeFinder.h"

#include "db/ReportQueries.h"
#include "model/Snils.h"

std::vector<SearchResultRow> EmployeeFinder::find(int listId, const EmployeeSearchConditions &conditions)
{
    ReportQueries queries(m_connection);
    const std::vector<ReportQueries::FoundEmployee> found = queries.findEmployees(listId, conditions.patterns());
    std::vector<SearchResultRow> rows;
    rows.reserve(found.size());
    for (const ReportQueries::FoundEmployee &employee : found) {
        QString basis;
        // One extra query runs per found row. Codes A and B give the text "A B ", each code
        // followed by a blank.
        for (const QString &code : queries.basisOfPeriod(employee.p_id))
            basis += code + QLatin1Char(' ');
        // The cells follow Column order, and the subdivision, employee and work period ids follow
        // them.
        rows.push_back({{employee.name, employee.sName, employee.num, employee.fam, employee.nam, employee.ot, employee.post,
                         basis, employee.list12},
                        employee.s_id,
                        employee.e_id,
                        employee.p_id});
    }
    return rows;
}

const std::vector<SearchColumn> &EmployeeFinder::columns()
{
    // The nine entries follow Column order, from Subdivision to ListCode.
    static const std::vector<SearchColumn> all{
        {QStringLiteral("Подразделение")},
        {QStringLiteral("Участок"), 53},
        {QStringLiteral("Стр. номер"), 83, SearchColumn::Kind::Text, Snils::writtenSample()},
        {QStringLiteral("Фамилия")},       {QStringLiteral("Имя")},         {QStringLiteral("Отчество")},
        {QStringLiteral("Профессия")},     {QStringLiteral("Основание")},   {QStringLiteral("Список 1,2"), 110}};
    return all;
}
