#pragma once

#include <QString>

class IProgress;
class SqliteConnection;
class TReportManager;

// The printed Перечень of a stored list: the organisation's particulars and officials, a group per
// subdivision with a note when its named list counts other than its effective actual head count,
// a record per position, and the insurance numbers entered more than once ("двойники").
class ListReportPreparation
{
public:
    ListReportPreparation(SqliteConnection &connection, IProgress &progress)
        : m_connection(connection), m_progress(progress)
    {
    }

    // subdivisionOrder: "name", "number" or "sectionName" (anything else reads as "name").
    // Throws AppError when the list is not stored.
    void prepareListReport(int listId, const QString &subdivisionOrder, TReportManager &report);
    // Table 3: one record per insurance number entered more than once in the list.
    void reportDoubleZL(int listId, TReportManager &report);

private:
    SqliteConnection &m_connection;
    IProgress &m_progress;
};
