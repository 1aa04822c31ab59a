#pragma once

#include <QString>
#include <QStringList>

class IProgress;
class SqliteConnection;
class TReportManager;

// The printed named list of a stored list: a group per subdivision and a record per work period of
// each employee, the basis codes extended by the стаж basis with the worked time, the rate with
// its hours.
class NameListReportPreparation
{
public:
    NameListReportPreparation(SqliteConnection &connection, IProgress &progress)
        : m_connection(connection), m_progress(progress)
    {
    }

    // subdivisionOrder: "name", "number" or "sectionName" (anything else reads as "name");
    // employeeOrder: "staff", "FIO" or "SNILS" (anything else reads as "staff").
    // Throws AppError when the list is not stored.
    void prepareNameListReport(int listId, const QString &subdivisionOrder, const QString &employeeOrder,
                               TReportManager &report);

    struct WorkedTime
    {
        QString stag;   // the стаж calculation basis
        QString factMH; // months or hours
        QString factDM; // days or minutes
    };
    // The codes, each followed by a blank, then the стаж basis with the worked time in the units
    // the last code counts it in: "27-1 27-ГД  (ФАКТ 10 мес 5 д)".
    static QString basisText(const QStringList &codes, const WorkedTime &worked);
    // "0.5 (18ч)", "1", "18ч", or "ПЗ" when neither the rate nor the hours are given.
    static QString rateText(const QString &rate, const QString &hours);

private:
    SqliteConnection &m_connection;
    IProgress &m_progress;
};
