/*
 * Holds the rules of one employee page of the wizard and what it stores. missing lists the
 * incomplete fields, and buttons turns them, together with the stored work periods, into the
 * page's button states and refusal text. leave creates the employee on first use, copies the
 * entries into it and saves it through the subdivision's session only when nothing is missing and
 * the subdivision is stored. periods and deleteStored work on the stored employee by its id.
 */
#include "EmployeeStage.h"

#include "SubdivisionStage.h"
#include "WizardSession.h"
#include "db/ListDeletion.h"
#include "db/ObjectStore.h"
#include "model/Snils.h"

EmployeeStage::EmployeeStage(SubdivisionStage &subdivision) : m_subdivision(subdivision) {}

namespace {
// Drops hyphens and spaces: "123-456-789 01" becomes "12345678901".
QString digitsOf(const QString &regNum)
{
    QString digits = regNum;
    return digits.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
}

QString fieldRefusal(EmployeeStage::Field field, const EmployeeStage::Entry &entry)
{
    switch (field) {
    case EmployeeStage::Field::RegNum:
        return EmployeeStage::regNumProblem(entry.regNum);
    case EmployeeStage::Field::Fam:
        return QStringLiteral("Укажите фамилию работника.");
    case EmployeeStage::Field::Nam:
        return QStringLiteral("Укажите имя работника.");
    case EmployeeStage::Field::Ot:
        return QStringLiteral("Укажите отчество работника или отметьте «нет отчества».");
    }
    return {};
}
}

QString EmployeeStage::regNumProblem(const QString &regNum)
{
    const QString digits = digitsOf(regNum);
    // Only too few digits are reported here; any other digit string is judged by
    // Snils::checkSNILS.
    if (digits.size() < 11)
        return QStringLiteral("Страховой номер введен не полностью: нужны все 11 цифр.");
    if (Snils::checkSNILS(digits))
        return {};
    // The expected control number is computed from the first nine digits and printed as two
    // digits, e.g. 5 as "05".
    return QStringLiteral("Страховой номер %1 неверен: его контрольное число (две последние цифры) должно быть %2, "
                          "проверьте цифры номера.")
        .arg(regNum)
        .arg(Snils::controlNumber(digits.left(9)), 2, 10, QLatin1Char('0'));
}

// Fields come in page order, and whitespace alone counts as empty; the patronymic is required only
// when "no patronymic" is not ticked.
std::vector<EmployeeStage::Field> EmployeeStage::missing(const Entry &entry)
{
    std::vector<Field> fields;
    if (!regNumProblem(entry.regNum).isEmpty())
        fields.push_back(Field::RegNum);
    if (entry.fam.trimmed().isEmpty())
        fields.push_back(Field::Fam);
    if (entry.nam.trimmed().isEmpty())
        fields.push_back(Field::Nam);
    if (!entry.noOt && entry.ot.trimmed().isEmpty())
        fields.push_back(Field::Ot);
    return fields;
}

EmployeeStage::Buttons EmployeeStage::buttons(const Entry &entry) const
{
    const std::vector<Field> absent = missing(entry);
    // The refusal names the first missing field, and the periods button stays disabled too. With
    // all fields complete but no stored period, only the periods button is enabled.
    if (!absent.empty())
        return Buttons{false, false, fieldRefusal(absent.front(), entry)};
    if (periods().empty())
        return Buttons{false, true, QStringLiteral("Введите период работы кнопкой «Периоды работы...».")};
    return Buttons{true, true, QString()};
}

void EmployeeStage::leave(const Entry &entry)
{
    // The employee object is kept even when it is not stored, so later entries on the page update
    // the same object.
    if (!m_employee)
        m_employee.emplace();
    m_employee->num = entry.regNum;
    m_employee->pensionDate = entry.pensionDate;
    m_employee->fam = entry.fam;
    m_employee->nam = entry.nam;
    m_employee->ot = entry.noOt ? QString() : entry.ot;
    // The employee is saved only when nothing is missing and the subdivision is stored; otherwise
    // it is updated in memory only.
    if (missing(entry).empty() && m_subdivision.stored())
        m_subdivision.session().store().saveEmpl(m_subdivision.subdivision().subdiv_id, *m_employee);
}

const TEmployee &EmployeeStage::prepareForPeriods(const Entry &entry)
{
    leave(entry);
    return *m_employee;
}

QString EmployeeStage::periodsCaption(const Entry &entry)
{
    // The parts are always joined with spaces, so an empty patronymic leaves a trailing space.
    return entry.regNum + QLatin1Char(' ') + entry.fam + QLatin1Char(' ') + entry.nam + QLatin1Char(' ') + entry.ot;
}

QString EmployeeStage::subdivisionNotStoredMessage()
{
    return QStringLiteral("Периоды работы можно будет ввести, когда будут полностью заполнены сведения о подразделении "
                          "(цехе) этого работника.");
}

std::vector<WorkPeriodRows::Row> EmployeeStage::periods() const
{
    // With no employee yet, the id -1 is passed.
    return WorkPeriodRows::of(m_subdivision.session().db(), m_employee ? m_employee->empl_id : -1);
}

QString EmployeeStage::deleteQuestion(const Entry &entry) const
{
    if (!m_employee)
        return {};
    return QStringLiteral("Вы действительно хотите удалить запись о работнике (") + entry.fam + QLatin1Char(' ') + entry.nam
        + QLatin1Char(' ') + entry.ot + QStringLiteral(")?");
}

void EmployeeStage::deleteStored()
{
    // The database row is deleted only for an employee with an id other than -1; the page's
    // employee is cleared in every case.
    if (m_employee && m_employee->empl_id != -1)
        ListDeletion(m_subdivision.session().db()).deleteEmployee(m_employee->empl_id);
    m_employee.reset();
}
