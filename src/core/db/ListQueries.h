#pragma once

#include "model/StoredListSummary.h"
#include "model/SubdivisionSummary.h"

#include <QString>
#include <optional>
#include <vector>

class SqliteConnection;

// The module's queries about stored lists: the list of lists for choosing one, the subdivision table
// of the main window, and the counts used for progress and report headers.
class ListQueries
{
public:
    explicit ListQueries(SqliteConnection &connection) : m_connection(connection) {}

    using ListRow = StoredListSummary;
    using ListOrder = StoredListOrder;
    std::vector<ListRow> lists(ListOrder order);

    bool listExists(int listId);
    // The list's reporting year as stored; empty when there is no such list.
    QString listYear(int listId);
    bool subdivisionOfList(int listId, int subdivId);

    // The key of the list of a registration number, year and period; -1 when there is none.
    int findList(const QString &regNum, const QString &year, int period);

    struct ListKey
    {
        QString regNum;
        int year = 0;
        int period = 0;
    };
    // The registration number, year and period of a stored list; none when it is not stored.
    std::optional<ListKey> listKey(int listId);

    struct SubdivisionName
    {
        int subdivId = -1;
        QString num;
        QString name;
        QString sectionName;
    };
    // The list's subdivisions by name, then by section and order of entry: the order in which the
    // whole-list operations go through them and write their protocols.
    std::vector<SubdivisionName> subdivisionNames(int listId);

    using SubdivRow = SubdivisionSummary;
    using SubdivOrder = SubdivisionOrder;
    // ADOSubdivQuery: the subdivisions of a list with their position and employee counts.
    std::vector<SubdivRow> subdivisions(int listId, SubdivOrder order = SubdivOrder::ByName);
    // Its statement, for the log.
    static QString subdivisionsStatement(SubdivOrder order);

    struct OrganisationListRow
    {
        int listId = -1;
        int year = 0;
        int period = 0;
    };
    // The stored lists of one registration number, by year and period.
    std::vector<OrganisationListRow> organisationLists(const QString &regNum);

    int getSubdivCount(int listId);
    int getPositionsCount(int listId);
    int getPositionsCount(int listId, int subdivId);
    int getEmplsCount(int listId);
    int getEmplsCount(int listId, int subdivId);
    int getWorkPeriodCount(int listId);

    // Throws the AppError every command gives for a list that is not stored.
    void requireList(int listId);

private:
    int count(const QString &sql, int listId, int subdivId = -1);

    SqliteConnection &m_connection;
};
