#pragma once

#include <QString>
#include <vector>

class SqliteConnection;

// The module's queries about stored lists: the list of lists for choosing one, the subdivision table
// of the main window, and the counts used for progress and report headers.
class ListQueries
{
public:
    explicit ListQueries(SqliteConnection &connection) : m_connection(connection) {}

    struct ListRow
    {
        int listId = -1;
        int year = 0;
        QString periodName; // "I квартал", "полугодие", "9 месяцев" or "год"
        QString regNum;
        QString name;
    };
    // ADOOrgByNameQuery (name, year), ADOOrgByYearQuery (year, name), ADOOrgByRegnumQuery (number, year).
    enum class ListOrder { ByName, ByYear, ByRegnum };
    std::vector<ListRow> lists(ListOrder order);

    bool listExists(int listId);
    // The list's reporting year as stored; empty when there is no such list.
    QString listYear(int listId);
    bool subdivisionOfList(int listId, int subdivId);

    // The key of the list of a registration number, year and period; -1 when there is none.
    int findList(const QString &regNum, const QString &year, int period);

    struct SubdivRow
    {
        int subdivId = -1;
        QString num;
        QString name;
        QString sectionName;
        int posCount = 0;
        int emplCount = 0;
    };
    // The orders of the main window's subdivision table: by number (numbers held as text by their
    // value, then as text), by name, by section, by the number of positions or of employees; ties
    // fall back to the section name and then to the order of entry.
    enum class SubdivOrder { ByNumber, ByName, BySection, ByPositions, ByEmployees };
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
