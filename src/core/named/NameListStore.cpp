/*
 * Writes the rows assigned to subdivisions into the database inside one transaction. store()
 * drives begin(), add() per row and commit(), and turns any AppError into a protocol line with
 * everything undone. For each row, storeRow() moves the dates into the reporting year and reuses
 * the employee found by insurance number in the subdivision. It skips a period already present,
 * matches the profession to a position and inserts the period with its bases. The employee and
 * profession lookups are cached per load and cleared by begin().
 */
#include "NameListStore.h"

#include "NamedMessages.h"
#include "ReadValues.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "db/EmployeeWriter.h"
#include "db/NamedListQueries.h"
#include "db/PrivilegeBasisWriter.h"
#include "db/SqlTransaction.h"
#include "db/SqliteConnection.h"
#include "db/WorkPeriodWriter.h"
#include "model/FoldedText.h"

#include <QSet>

namespace {
QString periodText(const TEmplData &row)
{
    return QStringLiteral("Работник ") + row.InsNum + QLatin1Char(' ') + row.Surname + QStringLiteral(", период работы ")
         + row.Start + QLatin1Char('-') + row.Finish;
}

// A date of the row with the reporting year: 29.02 of a year without it becomes 28.02.
QString storedDate(const QString &date, const QString &year, const TEmplData &row)
{
    // A date that already reads as a day.month.year is kept as it is.
    if (ReadValues::isDayMonthYear(date))
        return date;
    // A date that does not read as valid but holds 29.02 is taken as a leap day moved into a year
    // without one. For example, "29.02.2023" becomes "28.02.2023".
    if (date.contains(QStringLiteral("29.02")))
        return QStringLiteral("28.02.") + year;
    throw AppError(QStringLiteral("'%1' не является правильной датой (%2)").arg(date, periodText(row)));
}

// The rate or teacher's hours, trimmed; throws AppError naming the row when it is no number.
QString checkedNumber(const QString &text, const TEmplData &row)
{
    // Empty text means no value and is stored empty. Anything else must parse as a double, so
    // "0,5" with a comma throws.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool ok = false;
    trimmed.toDouble(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' не является правильным числом (%2)").arg(text, periodText(row)));
    return trimmed;
}

// Worked months or days, trimmed: "0" is no count and is stored as none, as an empty one is.
QString checkedCount(const QString &text, const TEmplData &row)
{
    const QString trimmed = text.trimmed();
    // "0" and an empty count are both stored empty. "3.5" throws because only whole numbers pass.
    if (trimmed.isEmpty() || trimmed == QStringLiteral("0"))
        return {};
    bool ok = false;
    trimmed.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' не является правильным целым числом (%2)").arg(text, periodText(row)));
    return trimmed;
}
}

NameListStore::NameListStore(SqliteConnection &connection) : m_connection(connection) {}

NameListStore::~NameListStore() = default;

bool NameListStore::store(const std::vector<TNameListOnSubdiv> &subdivs, const QString &year, const Protocol &protocol,
                          IProgress &progress)
{
    // The progress maximum is the number of rows over all subdivisions, so each stored or skipped
    // row advances it by one.
    int total = 0;
    for (const TNameListOnSubdiv &subdiv : subdivs)
        total += static_cast<int>(subdiv.EmplDatas.size());
    progress.setText(QStringLiteral("Загрузка поименного списка"));
    progress.setMaximum(total);
    int done = 0;
    try {
        begin(year, protocol);
        for (const TNameListOnSubdiv &subdiv : subdivs) {
            // Every subdivision has its heading, also one without rows.
            if (subdiv.EmplDatas.empty())
                protocol(QStringLiteral("Подразделение ") + subdiv.caption());
            for (const TEmplData &row : subdiv.EmplDatas) {
                add(subdiv, row);
                progress.setPosition(++done);
            }
        }
        // Only after the last row is the transaction committed. An AppError thrown by any row
        // jumps past this call.
        commit();
    } catch (const AppError &error) {
        // Dropping the open transaction without commit undoes every row stored so far. Exceptions
        // other than AppError pass through uncaught.
        m_transaction.reset();
        protocol(NamedMessages::storingFailed(error.message()));
        return false;
    }
    return true;
}

void NameListStore::begin(const QString &year, Protocol protocol)
{
    // Called before the transaction is opened, once per load.
    m_connection.beforeRiskyChange(RiskyChange::NamedListLoad);
    m_transaction = std::make_unique<SqlTransaction>(m_connection);
    m_year = year;
    m_protocol = std::move(protocol);
    m_lastSubdivId = -1;
    // The caches belong to one load and are cleared, as are the counters that storedRows() and
    // skippedRows() report.
    m_employees.clear();
    m_professions.clear();
    m_stored = 0;
    m_skipped = 0;
}

void NameListStore::add(const TNameListOnSubdiv &subdiv, const TEmplData &row)
{
    // A heading is written only when the subdivision differs from the previous row's, so
    // consecutive rows of one subdivision share a heading.
    if (subdiv.SubdivId != m_lastSubdivId) {
        m_protocol(QStringLiteral("Подразделение ") + subdiv.caption());
        m_lastSubdivId = subdiv.SubdivId;
    }
    storeRow(subdiv, row);
}

void NameListStore::commit()
{
    m_transaction->commit();
    m_transaction.reset();
}

void NameListStore::storeRow(const TNameListOnSubdiv &subdiv, TEmplData row)
{
    const QString readStart = row.Start;
    const QString readFinish = row.Finish;
    // The first six characters (day, month and dots) are kept and the year replaced. For example,
    // "15.03.2019" with year "2024" becomes "15.03.2024".
    row.Start = row.Start.left(6) + m_year;
    row.Finish = row.Finish.left(6) + m_year;
    QHash<QString, int> &employees = employeesOf(subdiv.SubdivId);
    int emplId = employees.value(foldedText(row.InsNum), -1);
    // A period counts as present only for an employee already known. A new employee has no periods
    // to compare.
    if (emplId >= 0 && periodPresent(emplId, row)) {
        m_protocol(periodText(row) + QStringLiteral(" пропущен, так как подобные данные в подразделении уже есть"));
        ++m_skipped;
        return;
    }
    if (emplId < 0) {
        emplId = insertEmployee(subdiv.SubdivId, row);
        // The new employee is cached so later rows with the same number reuse it.
        employees.insert(foldedText(row.InsNum), emplId);
    }
    const QString shownStart = row.Start;
    const QString shownFinish = row.Finish;
    // The dates are checked only after any employee is inserted. A throw here still undoes that
    // insert with the rest of the load.
    row.Start = storedDate(row.Start, m_year, row);
    row.Finish = storedDate(row.Finish, m_year, row);
    // When only the additional code is filled, it moves into the main code, so the profession
    // match and the bases see it first.
    if (row.Code.isEmpty())
        std::swap(row.Code, row.AddCode);
    row.Profession = matchedProfession(subdiv.SubdivId, row);
    insertPeriod(emplId, row);
    // The protocol shows the dates as moved into the year, not as adjusted by storedDate().
    row.Start = shownStart;
    row.Finish = shownFinish;
    m_protocol(periodText(row) + QStringLiteral(" загружен"));
    // A warning follows when the year substitution changed a date that was read from the file.
    if (readStart != shownStart || readFinish != shownFinish)
        m_protocol(QStringLiteral("- [Предупреждение] ") + periodText(row) + QStringLiteral(": в файле период ") + readStart
                   + QLatin1Char('-') + readFinish + QStringLiteral(", его даты перенесены в ") + m_year
                   + QStringLiteral(" год"));
    ++m_stored;
}

QHash<QString, int> &NameListStore::employeesOf(int subdivId)
{
    const auto known = m_employees.find(subdivId);
    if (known != m_employees.end())
        return *known;
    QHash<QString, int> &employees = m_employees[subdivId];
    // Numbers are keyed by foldedText() so that lookups match however the number was spelt.
    for (const auto &[emplId, num] : NamedListQueries(m_connection).employeeNumbers(subdivId)) {
        const QString number = foldedText(num);
        if (!employees.contains(number)) // the first of a number is the one found, as a lookup would
            employees.insert(number, emplId);
    }
    return employees;
}

bool NameListStore::periodPresent(int emplId, const TEmplData &row)
{
    // The comparison uses the row's dates after the year substitution, together with the list
    // code, codes and profession as they stand at this point.
    return NamedListQueries(m_connection).periodPresent(emplId, {row.Start, row.Finish, row.ListCode, row.Code, row.Profession});
}

int NameListStore::insertEmployee(int subdivId, const TEmplData &row)
{
    TEmployee employee;
    employee.num = row.InsNum;
    employee.fam = row.Surname;
    employee.nam = row.Name;
    employee.ot = row.Patronymic;
    employee.pensionDate = row.PensionDate;
    employee.address = row.Address;
    employee.birthDate = row.BirthDate;
    // Only a "+" marks the employee as fired; any other text leaves it unmarked.
    employee.fired = row.FiredInNextPeriod == QStringLiteral("+") ? 1 : 0;
    return EmployeeWriter(m_connection).insert(subdivId, employee, EmployeeWriter::Fields::AllButDocCheck);
}

QString NameListStore::matchedProfession(int subdivId, const TEmplData &row)
{
    const QChar separator(0x1F);
    // The unit-separator character keeps the fields apart, so "1"+"23" and "12"+"3" give different
    // keys.
    const QString key = QString::number(subdivId) + separator + row.ListCode + separator + row.Profession + separator + row.Code
                      + separator + row.AddCode;
    const auto known = m_professions.constFind(key);
    if (known != m_professions.cend())
        return *known;
    // The profession found, or the row's own when none matched, is cached under the key for later
    // rows.
    return *m_professions.insert(key, positionProfession(subdivId, row));
}

QString NameListStore::positionProfession(int subdivId, const TEmplData &row)
{
    const QStringList wanted = QStringList{row.Code, row.AddCode};
    QSet<QString> toFind;
    QString previous;
    bool first = true;
    QString matched = row.Profession;
    NamedListQueries(m_connection)
        .positionBases(subdivId, row.ListCode, row.Profession, [&](const QString &profession, const QString &basis) {
            // The callback's rows are expected to come per profession. At each new profession, the
            // set of codes still to find starts again from the row's non-empty codes, upper-cased.
            if (first || profession != previous) {
                toFind.clear();
                for (const QString &code : wanted)
                    if (!code.isEmpty())
                        toFind.insert(code.toUpper());
            }
            first = false;
            previous = profession;
            // Each basis of the current profession crosses off a matching code, with case ignored.
            toFind.remove(basis.toUpper());
            const bool sameName = row.Profession.isEmpty() || row.Profession.toLower() == profession.toLower();
            // With codes A and B, a profession whose bases include A and B matches once both are
            // crossed off. If the row has no codes, the first profession with a matching name
            // matches at once.
            if (toFind.isEmpty() && sameName) {
                matched = profession;
                // Returning false stops the walk at the first match. Returning true asks for more
                // rows.
                return false;
            }
            return true;
        });
    return matched;
}

void NameListStore::insertPeriod(int emplId, const TEmplData &row)
{
    TWorkPeriod period;
    period.period.fBeg = row.Start;
    period.period.fEnd = row.Finish;
    period.post = row.Profession;
    period.post_staff = row.Profession;
    period.list12 = row.ListCode;
    // The checks throw AppError before the work period is inserted. The employee may already
    // exist, and it is undone with the load.
    period.rate = checkedNumber(row.Rate, row);
    period.factMH = checkedCount(row.MonthsOrHours, row);
    period.factDM = checkedCount(row.DaysOrMinutes, row);
    period.stag = row.ServiceBase;
    period.comment = row.Comment;
    period.hours = checkedNumber(row.TeacherHours, row);
    period.utClass = row.UtClass;
    // A filled UtClass also sets the additional tariff mark.
    if (!row.UtClass.isEmpty())
        period.dopTariff = QStringLiteral("ДТ");
    period.TerrCond = row.TerrCond;
    const int periodId = WorkPeriodWriter(m_connection).insert(emplId, period, WorkPeriodWriter::Fields::Imported);
    PrivilegeBasisWriter bases(m_connection);
    // Each non-empty code becomes a basis of the new work period, the main code first.
    for (const QString &code : {row.Code, row.AddCode}) {
        if (!code.isEmpty())
            bases.insert(BasisOwner::WorkPeriod, periodId, code);
    }
}
