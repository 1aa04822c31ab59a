#pragma once

#include "WorkPeriodRows.h"
#include "model/TEmployee.h"
#include "model/TListPosition.h"

#include <QStringList>
#include <array>
#include <vector>

class SqliteConnection;
struct TReferenceData;

// The work periods of one stored employee, edited one period at a time straight in the database:
// the period shown is written whenever the user moves to another one, adds one or closes. The
// professions offered are those of the subdivision's positions, each bringing its bases and list
// code along.
class PeriodEditor
{
public:
    struct Entry
    {
        QString begDate;
        QString endDate;
        QString profession; // the staff profession (post_staff)
        QString post;       // the post as in the employment record
        std::array<QString, 3> basis;
        QString list12;
        QString rate;
        QString hours;

        bool operator==(const Entry &) const = default;
    };

    // The captions painted red while their field is wrong.
    enum class Field { Profession, BegDate, EndDate, Basis, List12, Rate };

    PeriodEditor(SqliteConnection &db, const TReferenceData &reference, TEmployee employee,
                 std::vector<TListPosition> positions);

    QStringList professions() const;
    const QStringList &basisCodes() const;
    // The list codes offered for the bases (all, list No. 1, list No. 2 or none).
    const QStringList &listCodes(const std::array<QString, 3> &basis) const;
    std::vector<Field> invalid(const Entry &entry) const;
    bool valid(const Entry &entry) const { return invalid(entry).empty(); }
    // Choosing a profession takes over the bases and list code of its position; a text that is no
    // offered profession empties them.
    void takeProfession(Entry &entry) const;

    // A new period: the whole reporting period of the list, everything else empty, so that a period
    // taken as offered fits the list (one reaching outside it could not be saved).
    static Entry cleared(const TPeriod &reporting);

    std::vector<WorkPeriodRows::Row> rows() const;
    // The stored period on the form; -1 for a new one not stored yet.
    int currentPeriodId() const { return m_currentPeriodId; }

    // The form when the window opens: the first stored period, or a cleared one.
    Entry open(const TPeriod &reporting);
    // A click on a period of the table: the period shown is written first when it is a stored one
    // (whether valid or not), then the chosen one is read.
    Entry choose(int periodId, const Entry &shown);
    // "Добавить период работы" (only while the form is valid): writes the period shown and starts a
    // new one.
    Entry add(const Entry &shown, const TPeriod &reporting);
    // "Удалить период работы": empty while the period shown is new, otherwise the question.
    static QString deleteQuestion(const Entry &shown);
    // Deletes the stored period shown; the first period left is shown, or a cleared form.
    Entry deleteCurrent(const TPeriod &reporting);
    // Closing the window writes the period shown when it is valid.
    void close(const Entry &shown);

private:
    void save(const Entry &entry);
    Entry load(int periodId);

    SqliteConnection &m_db;
    const TReferenceData &m_reference;
    TEmployee m_employee;
    std::vector<TListPosition> m_positions;
    int m_currentPeriodId = -1;
    // The stored period as read, so that what the form does not show is written back unchanged.
    TWorkPeriod m_loaded;
};
