#pragma once

class IProgress;
class SqliteConnection;
class TReportManager;

// The two summaries of a stored list: staff numbers per subdivision and profession ("include"),
// and employees per subdivision and staff profession with the employees per basis code
// ("nameListReport", the basis codes in table 3: "pbName", "pbCount").
class SummaryReportPreparation
{
public:
    SummaryReportPreparation(SqliteConnection &connection, IProgress &progress)
        : m_connection(connection), m_progress(progress)
    {
    }

    // Both throw AppError when the list is not stored.
    void prepareStatReport(int listId, TReportManager &report);
    void prepareStatNameListReport(int listId, TReportManager &report);

private:
    void addParticulars(int listId, TReportManager &report);
    void startProgress(int rows);

    SqliteConnection &m_connection;
    IProgress &m_progress;
};
