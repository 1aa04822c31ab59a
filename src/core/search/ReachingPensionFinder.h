#pragma once

#include "SearchColumn.h"
#include "SearchResultRow.h"

#include <QDate>
#include <vector>

class SqliteConnection;

// The employees of a list whose pension date falls within a range of days, both ends included. A
// pension date that is empty or no dd.mm.yyyy date is never within a range. Rows come by
// subdivision, section, surname, name, patronymic; no row tells a work period.
class ReachingPensionFinder
{
public:
    enum Column { Subdivision, Section, Snils, Fam, Nam, Ot, PensionDate, ColumnCount };

    explicit ReachingPensionFinder(SqliteConnection &connection) : m_connection(connection) {}

    std::vector<SearchResultRow> find(int listId, const QDate &from, const QDate &to);

    static const std::vector<SearchColumn> &columns();

    // The range a search starts with: from today to the end of the year.
    static QDate defaultFrom(const QDate &today) { return today; }
    static QDate defaultTo(const QDate &today) { return QDate(today.year(), 12, 31); }
    // The range as the printed result states it: "в период с 01.01.2024 по 31.12.2024".
    static QString printedText(const QDate &from, const QDate &to);

private:
    SqliteConnection &m_connection;
};
