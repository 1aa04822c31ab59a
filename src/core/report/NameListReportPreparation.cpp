#include "NameListReportPreparation.h"

#include "ReportCaptions.h"
#include "ReportHeader.h"
#include "ReportProgressTexts.h"
#include "TReportManager.h"

#include "app/IProgress.h"
#include "db/ListQueries.h"
#include "db/SqliteConnection.h"
#include "db/SqliteStatement.h"
#include "model/BasisCodeLists.h"

#include <QHash>

namespace {

QString withUnit(const QString &value, const char *unit)
{
    return value.isEmpty() ? QString() : QLatin1Char(' ') + value + QLatin1Char(' ') + QString::fromUtf8(unit);
}

// The basis codes of every work period of the list, each period's in the order stored: one
// statement instead of one per period.
QHash<int, QStringList> periodBasis(SqliteConnection &connection, int listId)
{
    auto rows = connection.prepare(QStringLiteral(
        "select pb.period_id, pb.name from PrivilegeBasis pb join WorkPeriod wp on wp.period_id = pb.period_id "
        "join Employee e on e.empl_id = wp.empl_id join Subdivision s on s.subdiv_id = e.subdiv_id "
        "where s.list_id=? order by pb.privBasis_id"));
    rows->bind(1, listId);
    QHash<int, QStringList> basis;
    while (rows->next())
        basis[rows->integer(0)] << rows->text(1);
    return basis;
}

QString workedTimeText(const QString &lastCode, const NameListReportPreparation::WorkedTime &worked)
{
    const BasisCodeLists &lists = BasisCodeLists::get();
    if (worked.stag == QStringLiteral("ВОДОЛАЗ"))
        return QStringLiteral(" (водолаз") + withUnit(worked.factMH, "ч") + withUnit(worked.factDM, "мин") + QLatin1Char(')');
    if (worked.stag != QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"))
        return QStringLiteral(" (") + worked.stag + QLatin1Char(')');
    QString text = QStringLiteral(" (ФАКТ");
    if (lists.forcedFactTime.contains(lastCode))
        text += withUnit(worked.factMH, "ч") + withUnit(worked.factDM, "мин");
    else if (lists.forcedFactHours.contains(lastCode))
        text += withUnit(worked.factMH, "прыж.");
    else
        text += withUnit(worked.factMH, "мес") + withUnit(worked.factDM, "д");
    return text + QLatin1Char(')');
}
}

QString NameListReportPreparation::orderClause(const QString &subdivisionOrder, const QString &employeeOrder)
{
    // The subdivision key keeps two subdivisions of the same caption apart. Texts in Russian
    // alphabetical order whatever their letter case, as in the other reports.
    QString clause = QStringLiteral(" order by ");
    if (subdivisionOrder == QStringLiteral("number"))
        clause += QStringLiteral("Val(sub.num), sub.sectionName collate RUSSIAN, sub.subdiv_id, ");
    else if (subdivisionOrder == QStringLiteral("sectionName"))
        clause += QStringLiteral("sub.sectionName collate RUSSIAN, sub.name collate RUSSIAN, sub.num, sub.subdiv_id, ");
    else
        clause += QStringLiteral("sub.name collate RUSSIAN, sub.sectionName collate RUSSIAN, sub.num, sub.subdiv_id, ");
    const QString begin = QStringLiteral("DateValue(WP.begDate) nulls last");
    const QString name = QStringLiteral("empl.fam collate RUSSIAN, empl.nam collate RUSSIAN, empl.ot collate RUSSIAN");
    const QString post = QStringLiteral("WP.post_staff collate RUSSIAN");
    const QString address = QStringLiteral("empl.address collate RUSSIAN");
    if (employeeOrder == QStringLiteral("FIO"))
        clause += QStringLiteral("%1, %2, %3, %4").arg(name, begin, post, address);
    else if (employeeOrder == QStringLiteral("SNILS"))
        clause += QStringLiteral("empl.num, %1, %2, %3, %4").arg(name, begin, post, address);
    else
        clause += QStringLiteral("%1, %2, %3, %4").arg(post, name, begin, address);
    return clause + QStringLiteral(", empl.empl_id, WP.period_id");
}

QString NameListReportPreparation::basisText(const QStringList &codes, const WorkedTime &worked)
{
    QString text;
    for (const QString &code : codes)
        text += code + QLatin1Char(' ');
    if (!worked.stag.isEmpty())
        text += workedTimeText(codes.isEmpty() ? QString() : codes.last(), worked);
    return text;
}

QString NameListReportPreparation::rateText(const QString &rate, const QString &hours)
{
    if (rate.isEmpty())
        return hours.isEmpty() ? QStringLiteral("ПЗ") : hours + QStringLiteral("ч");
    return hours.isEmpty() ? rate : rate + QStringLiteral(" (") + hours + QStringLiteral("ч)");
}

void NameListReportPreparation::prepareNameListReport(int listId, const QString &subdivisionOrder,
                                                      const QString &employeeOrder, TReportManager &report)
{
    const ReportHeader header(m_connection, listId);
    m_progress.setPosition(0);
    m_progress.setMaximum(ListQueries(m_connection).getWorkPeriodCount(listId) + 5);
    m_progress.setText(ReportProgressTexts::nameList());
    auto rows = m_connection.prepare(
        QStringLiteral("SELECT sub.num, sub.subdiv_id, sub.name, sub.sectionName, empl.num, empl.pensionDate, "
                       "empl.birthDate, ifnull(empl.fam,'') || ' ' || ifnull(empl.nam,'') || ' ' || ifnull(empl.ot,''), empl.address, WP.list1_2, "
                       "WP.dopTariff, WP.utClass, WP.post_staff, WP.begDate, WP.endDate, WP.period_id, WP.rate, "
                       "WP.hours, WP.stagCalcBasis, WP.comment, WP.factMH, WP.factDM "
                       "FROM (Subdivision sub INNER JOIN Employee empl ON sub.subdiv_id = empl.subdiv_id) "
                       "inner join WorkPeriod WP on WP.empl_id = empl.empl_id where sub.list_id=?")
        + orderClause(subdivisionOrder, employeeOrder));
    rows->bind(1, listId);
    m_progress.setPosition(5);
    const TTheList &list = header.list();
    report.AddVar(QStringLiteral("orgName"), list.name);
    report.AddVar(QStringLiteral("regNum"), list.num);
    report.AddVar(QStringLiteral("year"), list.year);
    report.AddVar(QStringLiteral("period"), header.period());
    report.AddVar(QStringLiteral("version"), header.version());

    const QHash<int, QStringList> basisOfPeriods = periodBasis(m_connection, listId);
    int number = 0;
    int currentSubdivision = -1;
    while (rows->next()) {
        m_progress.setPosition(5 + number);
        const QString subdivisionId = rows->text(1);
        if (rows->integer(1) != currentSubdivision) {
            currentSubdivision = rows->integer(1);
            ReportRecord group;
            group.add(QStringLiteral("id"), subdivisionId);
            group.add(QStringLiteral("subDivision"),
                              ReportCaptions::numbered(rows->text(0), rows->text(2), rows->text(3)));
            report.fDataReport1.addRecord(std::move(group));
        }
        const QStringList codes = basisOfPeriods.value(rows->integer(15));
        ReportRecord period;
        period.add(QStringLiteral("nn"), ++number);
        period.add(QStringLiteral("id"), subdivisionId);
        period.add(QStringLiteral("sn"), rows->text(4));
        period.add(QStringLiteral("fio"), rows->text(7));
        period.add(QStringLiteral("position"), rows->text(9));
        period.add(QStringLiteral("dopTariff"), rows->text(10));
        period.add(QStringLiteral("utClass"), rows->text(11));
        period.add(QStringLiteral("profName"), rows->text(12));
        period.add(QStringLiteral("address"), rows->text(8));
        period.add(QStringLiteral("base"), basisText(codes, {rows->text(18), rows->text(20), rows->text(21)}));
        period.add(QStringLiteral("beginDate"), rows->text(13));
        period.add(QStringLiteral("endDate"), rows->text(14));
        period.add(QStringLiteral("rate"), rateText(rows->text(16), rows->text(17)));
        period.add(QStringLiteral("pDate"), rows->text(5));
        period.add(QStringLiteral("bDate"), rows->text(6));
        period.add(QStringLiteral("note"), rows->text(19));
        report.fDataReport2.addRecord(std::move(period));
    }
    report.AddVar(QStringLiteral("postOK"), header.post(list.bossOK, QStringLiteral("Начальник отдела кадров")));
    report.AddVar(QStringLiteral("fioOK"), header.fio(list.bossOK));
}
