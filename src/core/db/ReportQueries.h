#pragma once

#include "model/EmployeeSearchPatterns.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

class SqliteConnection;

// The prepared queries that the employee search and the reports run with their own values. Each
// returns its result columns as rows; texts compare and sort without regard to case.
class ReportQueries
{
public:
    explicit ReportQueries(SqliteConnection &connection) : m_connection(connection) {}

    using SearchPatterns = EmployeeSearchPatterns;
    struct FoundEmployee
    {
        QString name, sName, num, fam, nam, ot, post, list12;
        int p_id = -1; // the first (lowest key) matching work period of the group
        int s_id = -1;
        int e_id = -1;
    };
    // ADOFindEmplQuery: one row per employee, profession and list code among the employee's work
    // periods having a basis code that matches; by subdivision, section and name, then the
    // employee's rows by profession and list code.
    std::vector<FoundEmployee> findEmployees(int listId, const SearchPatterns &patterns);

    struct PensionRow
    {
        QString name, sName, num, fam, nam, ot, pensionDate;
        int s_id = -1;
        int e_id = -1;
    };
    // The employees of the list whose pension date (as a date) falls within from..to, both included;
    // a text that is no date falls outside every range. By subdivision, section and name.
    std::vector<PensionRow> reachingPension(int listId, const QDate &from, const QDate &to);

    // ADOBasisQuery: the basis codes of a work period in the order stored.
    QStringList basisOfPeriod(int periodId);

    struct PrintFormRow
    {
        int position_id = -1;
        QString nam, snam, okpdtr, prof, staff, fact, list12, docs, status, d1, d2, snum;
        int s_id = -1;
    };
    // ADOPrintFormQuery: the positions of a list by subdivision name, section, profession and begin
    // date (an unreadable date last).
    std::vector<PrintFormRow> printForm(int listId);

    struct StaffRow
    {
        int subdiv_id = -1;
        QString subDivName, sectionName, professionName;
        double sSum = 0;
    };
    // ADOForIncludeReportQuery: staff numbers per subdivision and profession counting only the
    // profession's current positions: the open ones (no end date), or, when none is open, those
    // with the latest end date (compared as dates). Equal (subdivision, profession, staff) count once.
    std::vector<StaffRow> forIncludeReport(int listId);

    struct EmployeeCountRow
    {
        int subdiv_id = -1;
        QString name, professionName, sectionName;
        int eCount = 0;
    };
    // ADONameListReportQuery: employees per subdivision, section and staff profession, by each
    // employee's work period of that profession with the greatest end date text.
    std::vector<EmployeeCountRow> nameListReport(int listId);

    struct BasisCountRow
    {
        QString pbName;
        int pbCount = 0;
    };
    // ADONameListReportQuery2: employees per basis code over the list, each counted once per code.
    std::vector<BasisCountRow> nameListReport2(int listId);

private:
    SqliteConnection &m_connection;
};
