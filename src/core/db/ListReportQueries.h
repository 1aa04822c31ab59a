#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class SqliteConnection;
class SqliteStatement;

// What the print of a stored list ("list") reads: its positions with their subdivisions, the basis
// codes of a position, and the insurance numbers found in more than one subdivision.
class ListReportQueries
{
public:
    explicit ListReportQueries(SqliteConnection &connection) : m_connection(connection) {}

    // The ORDER BY of the positions: subdivisions by "number", by "sectionName", otherwise by name;
    // within one, positions by profession, begin date (a text that is no date last) and entry.
    static QString orderClause(const QString &subdivisionOrder);
    // The list's positions, stepped through by the caller, with the columns position_id,
    // subdivision name, section, okpdtr, profession, staff, fact, list code, tariff, UT class, docs,
    // description, begin, end, attestation and special-evaluation dates, subdivision number, key
    // and production name.
    std::unique_ptr<SqliteStatement> positions(int listId, const QString &subdivisionOrder);
    // The position's basis codes in the order stored.
    QStringList positionBasis(int positionId);

    // The insurance numbers that more than one subdivision of the list has, in order.
    QStringList duplicatedNumbers(int listId);
    struct Place
    {
        QString fam, nam, ot;
        QString subdivisionNum, subdivisionName, sectionName;
    };
    // The employees of the list with the number, in order of entry.
    std::vector<Place> placesOf(const QString &number, int listId);

private:
    SqliteConnection &m_connection;
};
