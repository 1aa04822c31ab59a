#pragma once

#include "WorkPeriodRows.h"
#include "model/TEmployee.h"

#include <QString>
#include <optional>
#include <vector>

class SubdivisionStage;

// One employee page of a subdivision: its completeness test, the button rule that also asks for a
// work period, and what leaving, opening the work periods and deleting store.
class EmployeeStage
{
public:
    struct Entry
    {
        QString regNum; // СНИЛС as typed, ddd-ddd-ddd dd
        QString pensionDate;
        QString fam;
        QString nam;
        QString ot;
        bool noOt = false;
    };

    enum class Field { RegNum, Fam, Nam, Ot };

    // What the page's buttons allow.
    struct Buttons
    {
        bool next = false;    // "Дальше" and "Добавить еще одного работника"
        bool periods = false; // "Периоды работы..."
        QString refusal;      // why "Дальше" is not allowed; empty when it is
    };

    explicit EmployeeStage(SubdivisionStage &subdivision);

    static std::vector<Field> missing(const Entry &entry);
    // What is wrong with the typed insurance number; empty when it is complete and its control
    // number is right.
    static QString regNumProblem(const QString &regNum);
    Buttons buttons(const Entry &entry) const;

    // The hide handler: the employee is created when absent, gets the entries and is stored when
    // nothing is missing and its subdivision is stored.
    void leave(const Entry &entry);
    // Before the work periods are edited the employee has to be stored: as leave, and the
    // employee to hand to the work-periods editor (its key is -1 when it could not be stored).
    const TEmployee &prepareForPeriods(const Entry &entry);
    // The caption of the work-periods window: number, surname, name and patronymic.
    static QString periodsCaption(const Entry &entry);
    // Why the work periods cannot be entered yet: the subdivision has not been stored (its page
    // was left incomplete), so neither can the employee be.
    static QString subdivisionNotStoredMessage();

    // The work periods stored for the employee, for the page's table.
    std::vector<WorkPeriodRows::Row> periods() const;

    const std::optional<TEmployee> &employee() const { return m_employee; }
    // "Удалить этого работника": no question for a page never left; otherwise the question.
    QString deleteQuestion(const Entry &entry) const;
    // Deletes the stored employee with the work periods and their basis codes.
    void deleteStored();

private:
    SubdivisionStage &m_subdivision;
    std::optional<TEmployee> m_employee;
};
