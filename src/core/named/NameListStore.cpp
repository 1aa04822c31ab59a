#include "NameListStore.h"

#include "NamedMessages.h"
#include "ReadValues.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "db/SqlTransaction.h"
#include "db/SqliteConnection.h"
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
    if (ReadValues::isDayMonthYear(date))
        return date;
    if (date.contains(QStringLiteral("29.02")))
        return QStringLiteral("28.02.") + year;
    throw AppError(QStringLiteral("'%1' не является правильной датой (%2)").arg(date, periodText(row)));
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant numberOrNull(const QString &text, const TEmplData &row)
{
    if (text.trimmed().isEmpty())
        return {};
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' не является правильным числом (%2)").arg(text, periodText(row)));
    return value;
}

// Worked months or days: empty and "0" are stored as NULL.
QVariant countOrNull(const QString &text, const TEmplData &row)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QStringLiteral("0"))
        return {};
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok)
        throw AppError(QStringLiteral("'%1' не является правильным целым числом (%2)").arg(text, periodText(row)));
    return value;
}
}

NameListStore::NameListStore(SqliteConnection &connection) : m_connection(connection) {}

NameListStore::~NameListStore() = default;

bool NameListStore::store(const std::vector<TNameListOnSubdiv> &subdivs, const QString &year, const Protocol &protocol,
                          IProgress &progress)
{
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
        commit();
    } catch (const AppError &error) {
        m_transaction.reset();
        protocol(NamedMessages::storingFailed(error.message()));
        return false;
    }
    return true;
}

void NameListStore::begin(const QString &year, Protocol protocol)
{
    m_connection.beforeRiskyChange(RiskyChange::NamedListLoad);
    m_transaction = std::make_unique<SqlTransaction>(m_connection);
    m_year = year;
    m_protocol = std::move(protocol);
    m_lastSubdivId = -1;
    m_employees.clear();
    m_stored = 0;
    m_skipped = 0;
}

void NameListStore::add(const TNameListOnSubdiv &subdiv, const TEmplData &row)
{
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
    row.Start = row.Start.left(6) + m_year;
    row.Finish = row.Finish.left(6) + m_year;
    QHash<QString, int> &employees = employeesOf(subdiv.SubdivId);
    int emplId = employees.value(foldedText(row.InsNum), -1);
    if (emplId >= 0 && periodPresent(emplId, row)) {
        m_protocol(periodText(row) + QStringLiteral(" пропущен, так как подобные данные в подразделении уже есть"));
        ++m_skipped;
        return;
    }
    if (emplId < 0) {
        emplId = insertEmployee(subdiv.SubdivId, row);
        employees.insert(foldedText(row.InsNum), emplId);
    }
    const QString shownStart = row.Start;
    const QString shownFinish = row.Finish;
    row.Start = storedDate(row.Start, m_year, row);
    row.Finish = storedDate(row.Finish, m_year, row);
    if (row.Code.isEmpty())
        std::swap(row.Code, row.AddCode);
    row.Profession = matchedProfession(subdiv.SubdivId, row);
    const int periodId = insertPeriod(emplId, row);
    insertBasis(periodId, row.Code);
    insertBasis(periodId, row.AddCode);
    row.Start = shownStart;
    row.Finish = shownFinish;
    m_protocol(periodText(row) + QStringLiteral(" загружен"));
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
    SqliteStatement &query = m_connection.cached(
        QStringLiteral("select empl_id, num from employee where subdiv_id = :subdiv_id order by empl_id"));
    query.bindAll(subdivId);
    while (query.next()) {
        const QString number = foldedText(query.text(1));
        if (!employees.contains(number)) // the first of a number is the one found, as a lookup would
            employees.insert(number, query.integer(0));
    }
    return employees;
}

bool NameListStore::periodPresent(int emplId, const TEmplData &row)
{
    SqliteStatement &query = m_connection.cached(
        QStringLiteral("select wp.period_id, list1_2, name from WorkPeriod as wp inner join PrivilegeBasis as pb on "
                       "(wp.period_id = pb.period_id) where empl_id = :empl_id and begDate = :begDate and endDate = :endDate "
                       "and list1_2 = :list12 COLLATE RUSSIAN and name = :name COLLATE RUSSIAN and post = :post COLLATE RUSSIAN"));
    query.bindAll(emplId, row.Start, row.Finish, row.ListCode, row.Code, row.Profession);
    return query.firstInt(-1) >= 0;
}

int NameListStore::insertEmployee(int subdivId, const TEmplData &row)
{
    m_connection
        .cached(QStringLiteral("insert into employee (num,fam,nam,ot,pensionDate, subdiv_id,address,birthDate,fired) "
                               "values (:num,:fam,:nam,:ot,:pensionDate,:subdiv_id,:address,:birthdate, :fired)"))
        .bindAll(row.InsNum, row.Surname, row.Name, row.Patronymic, row.PensionDate, subdivId, row.Address, row.BirthDate,
                 row.FiredInNextPeriod == QStringLiteral("+") ? 1 : 0)
        .exec();
    return m_connection.lastInsertId();
}

QString NameListStore::matchedProfession(int subdivId, const TEmplData &row)
{
    SqliteStatement &query = m_connection.cached(
        QStringLiteral("SELECT p.profession, pb.name FROM ListPos p INNER JOIN PrivilegeBasis pb on pb.position_id = "
                       "p.position_id WHERE p.subdiv_id = :subId and p.list1_2 = :list12 COLLATE RUSSIAN "
                       "ORDER BY LCASE(p.profession) = :lowProf DESC, p.position_id, pb.privBasis_id"));
    query.bindAll(subdivId, row.ListCode, row.Profession.toLower());
    const QStringList wanted = QStringList{row.Code, row.AddCode};
    QSet<QString> toFind;
    QString previous;
    bool first = true;
    while (query.next()) {
        const QString profession = query.text(0);
        if (first || profession != previous) {
            toFind.clear();
            for (const QString &code : wanted)
                if (!code.isEmpty())
                    toFind.insert(code.toUpper());
        }
        first = false;
        previous = profession;
        toFind.remove(query.text(1).toUpper());
        const bool sameName = row.Profession.isEmpty() || row.Profession.toLower() == profession.toLower();
        if (toFind.isEmpty() && sameName) {
            query.reset();
            return profession;
        }
    }
    return row.Profession;
}

int NameListStore::insertPeriod(int emplId, const TEmplData &row)
{
    const bool classRead = !row.UtClass.isEmpty();
    m_connection
        .cached(QStringLiteral("insert into workperiod (begdate,enddate,empl_id,post,post_staff,list1_2,rate,factMH,factDM,"
                               "stagCalcBasis,comment,hours,utClass,dopTariff, terr_cond) values (:b, :e,:empl_id,:prof,"
                               ":prof2,:list12,:rate,:fM,:fD,:stagCalcBasis,:comment,:hours,:utClass,:dopTariff, :terrCond)"))
        .bindAll(row.Start, row.Finish, emplId, textOrNull(row.Profession), textOrNull(row.Profession), row.ListCode,
                 numberOrNull(row.Rate, row), countOrNull(row.MonthsOrHours, row), countOrNull(row.DaysOrMinutes, row),
                 row.ServiceBase, textOrNull(row.Comment), numberOrNull(row.TeacherHours, row),
                 classRead ? QVariant(row.UtClass) : QVariant(), classRead ? QVariant(QStringLiteral("ДТ")) : QVariant(),
                 row.TerrCond)
        .exec();
    return m_connection.lastInsertId();
}

void NameListStore::insertBasis(int periodId, const QString &code)
{
    if (code.isEmpty())
        return;
    m_connection.cached(QStringLiteral("insert into PrivilegeBasis (period_id,name) values (:period_id, :name)"))
        .bindAll(periodId, code)
        .exec();
}
