#include "ReachingPensionFinder.h"

#include "app/DateFormat.h"
#include "db/SqliteConnection.h"
#include "model/Snils.h"

std::vector<SearchResultRow> ReachingPensionFinder::find(int listId, const QDate &from, const QDate &to)
{
    // DateValue is NULL for a text that is no date, so such rows fall outside every range.
    SqliteStatement &rows = m_connection.cached(QStringLiteral(
        "SELECT s.name, s.sectionName, e.num, e.fam, e.nam, e.ot, e.pensionDate, e.subdiv_id, e.empl_id "
        "FROM Employee as e inner join Subdivision s on (e.subdiv_id = s.subdiv_id) "
        "where s.list_id = :list_id and DateValue(e.pensionDate) between :from and :to "
        "order by s.name collate RUSSIAN, s.sectionName collate RUSSIAN, e.fam collate RUSSIAN, e.nam collate RUSSIAN, "
        "e.ot collate RUSSIAN, e.empl_id"));
    rows.bind(":list_id", listId)
        .bind(":from", static_cast<int>(from.toJulianDay()))
        .bind(":to", static_cast<int>(to.toJulianDay()));
    std::vector<SearchResultRow> result;
    while (rows.next()) {
        result.push_back({{rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4), rows.text(5), rows.text(6)},
                          rows.integer(7),
                          rows.integer(8),
                          -1});
    }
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
