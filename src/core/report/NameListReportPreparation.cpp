/*
 * Fills the named-list report from one statement of work periods. The organisation variables come
 * first. For each row, a group record goes to fDataReport1 when the subdivision id changes, and a
 * period record always goes to fDataReport2. The personnel officer's post and name come last. The
 * basis codes of all periods are loaded by one query before the loop and looked up per row;
 * basisText and rateText compose the two combined columns.
 */
#include "NameListReportPreparation.h"

#include "ReportCaptions.h"
#include "ReportHeader.h"
#include "ReportProgressTexts.h"
#include "TReportManager.h"

#include "app/IProgress.h"
#include "db/ListQueries.h"
#include "db/NameListReportQueries.h"
#include "db/SqliteConnection.h"
#include "db/SqliteStatement.h"
#include "model/BasisCodeLists.h"

#include <QHash>

namespace {

QString withUnit(const QString &value, const char *unit)
{
    // An empty value drops the unit as well; otherwise the text starts with a blank, so "10" with
    // "мес" gives " 10 мес".
    return value.isEmpty() ? QString() : QLatin1Char(' ') + value + QLatin1Char(' ') + QString::fromUtf8(unit);
}

QString workedTimeText(const QString &lastCode, const NameListReportPreparation::WorkedTime &worked)
{
    const BasisCodeLists &lists = BasisCodeLists::get();
    // There are three cases by stag. The diver basis always gives hours and minutes. Any basis
    // other than actual worked time gives its own text in brackets. Actual worked time picks its
    // units from the last code's list, checking forcedFactTime first and falling back to months
    // and days. Example: ВОДОЛАЗ with factMH "3" and no factDM gives " (водолаз 3 ч)".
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

QString NameListReportPreparation::basisText(const QStringList &codes, const WorkedTime &worked)
{
    QString text;
    for (const QString &code : codes)
        text += code + QLatin1Char(' ');
    // An empty stag adds nothing, so the text is only the codes. With no codes, the units are
    // chosen as for a last code of empty text.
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
    // The progress uses the same layout as the positions report: five steps for the query, then
    // one per period.
    m_progress.setMaximum(ListQueries(m_connection).getWorkPeriodCount(listId) + 5);
    m_progress.setText(ReportProgressTexts::nameList());
    NameListReportQueries queries(m_connection);
    const std::unique_ptr<SqliteStatement> rows = queries.workPeriods(listId, subdivisionOrder, employeeOrder);
    m_progress.setPosition(5);
    const TTheList &list = header.list();
    report.AddVar(QStringLiteral("orgName"), list.name);
    report.AddVar(QStringLiteral("regNum"), list.num);
    report.AddVar(QStringLiteral("year"), list.year);
    report.AddVar(QStringLiteral("period"), header.period());
    report.AddVar(QStringLiteral("version"), header.version());

    // A period missing from the hash gets an empty list from value(), so its basis is only the
    // worked-time part, or empty.
    const QHash<int, QStringList> basisOfPeriods = queries.periodBases(listId);
    int number = 0;
    int currentSubdivision = -1;
    while (rows->next()) {
        m_progress.setPosition(5 + number);
        // The id is kept as text for the records and compared as an integer to find a new
        // subdivision, so the rows of one subdivision must come together.
        const QString subdivisionId = rows->text(1);
        if (rows->integer(1) != currentSubdivision) {
            currentSubdivision = rows->integer(1);
            ReportRecord group;
            group.add(QStringLiteral("id"), subdivisionId);
            group.add(QStringLiteral("subDivision"),
                              ReportCaptions::numbered(rows->text(0), rows->text(2), rows->text(3)));
            report.fDataReport1.addRecord(std::move(group));
        }
        // Column 15 is the key into basisOfPeriods. All column indices follow the select list of
        // queries.workPeriods.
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
        // The braces follow WorkedTime's field order: stag from column 18, months or hours from
        // 20, days or minutes from 21.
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
