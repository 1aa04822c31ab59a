/*
 * Turns the pension-date query of ReportQueries into result rows and gives the pension search
 * window its columns and printed range text. find() copies each query row's seven shown values in
 * the order of the Column enum, then the subdivision and employee keys; the period key stays -1.
 */
#include "ReachingPensionFinder.h"

#include "app/DateFormat.h"
#include "db/ReportQueries.h"
#include "model/Snils.h"

std::vector<SearchResultRow> ReachingPensionFinder::find(int listId, const QDate &from, const QDate &to)
{
    std::vector<SearchResultRow> result;
    for (const ReportQueries::PensionRow &row : ReportQueries(m_connection).reachingPension(listId, from, to))
        result.push_back({{row.name, row.sName, row.num, row.fam, row.nam, row.ot, row.pensionDate}, row.s_id, row.e_id, -1});
    return result;
}

const std::vector<SearchColumn> &ReachingPensionFinder::columns()
{
    static const std::vector<SearchColumn> all{
        {QStringLiteral("Подразделение"), 97},
        {QStringLiteral("Участок"), 63},
        {QStringLiteral("Стр. номер"), 83, SearchColumn::Kind::Text, Snils::writtenSample()},
        {QStringLiteral("Фамилия")},           {QStringLiteral("Имя")},         {QStringLiteral("Отчество")},
        {QStringLiteral("Дата выхода на пенсию"), 0, SearchColumn::Kind::Date}};
    return all;
}

QString ReachingPensionFinder::printedText(const QDate &from, const QDate &to)
{
    return QStringLiteral("в период с ") + DateFormat::dateToStr(from) + QStringLiteral(" по ") + DateFormat::dateToStr(to);
}
