/*
 * Reads the list's positions through one statement and fills three record tables of the
 * TReportManager. fDataReport1 gets a group record whenever the subdivision id changes,
 * fDataReport2 gets one record per position, and reportDoubleZL fills fDataReport3; the header
 * variables come from ReportHeader. While a subdivision's rows go by, EffectiveCount sums its head
 * count. closeSubdivision then compares that sum with the employee count stored for the
 * subdivision and adds a note to the subdivision's group record. reportDoubleZL resets the
 * progress range for its own pass.
 */
#include "ListReportPreparation.h"

#include "ReportCaptions.h"
#include "ReportHeader.h"
#include "ReportProgressTexts.h"
#include "TReportManager.h"

#include "app/IProgress.h"
#include "db/JetFunctions.h"
#include "db/ListQueries.h"
#include "db/ListReportQueries.h"
#include "db/SqliteConnection.h"
#include "db/SqliteStatement.h"

#include <optional>

namespace {
// Counts the subdivision's effective actual head count while its positions are read in order:
// consecutive positions of one profession form a group worth one actual number, that of the
// position begun last (the larger one when begun on the same day).
class EffectiveCount
{
public:
    void addPosition(const QString &profession, const QString &beginDate, double fact)
    {
        // A begin date that does not parse counts as 0.
        const qint64 begin = JetFunctions::dateValue(beginDate).value_or(0);
        // A new profession closes the previous group by adding its value to m_total and starts a
        // new group with this fact. Within a group, a later begin date replaces the value, and so
        // does a larger fact. Example: A begun 2020 with 1, then A begun 2021 with 0.5, then B
        // with 2. A's group ends at 0.5, B's starts at 2, and total() gives 2.5.
        if (!m_profession || *m_profession != profession) {
            if (m_profession)
                m_total += m_groupValue;
            m_groupValue = fact;
        } else if (begin > m_previousBegin || fact > m_groupValue) {
            m_groupValue = fact;
        }
        m_profession = profession;
        m_previousBegin = begin;
    }
    // The open group is not yet in m_total, so it is added here; with no positions the result is
    // 0.
    double total() const { return m_total + (m_profession ? m_groupValue : 0); }

private:
    std::optional<QString> m_profession;
    qint64 m_previousBegin = 0;
    double m_groupValue = 0;
    double m_total = 0;
};

QString positionBasis(ListReportQueries &queries, int positionId)
{
    QString text;
    // Each code is followed by a blank, the last one included; an empty list gives the empty text.
    for (const QString &code : queries.positionBasis(positionId))
        text += code + QLatin1Char(' ');
    return text;
}
}

void ListReportPreparation::prepareListReport(int listId, const QString &subdivisionOrder, TReportManager &report)
{
    const ReportHeader header(m_connection, listId);
    m_progress.setPosition(0);
    // Five steps are set aside for the query, so the bar reaches 5 once the statement is ready and
    // 5 + n after n positions.
    m_progress.setMaximum(ListQueries(m_connection).getPositionsCount(listId) + 5);
    m_progress.setText(ReportProgressTexts::positions());
    ListReportQueries queries(m_connection);
    const std::unique_ptr<SqliteStatement> rows = queries.positions(listId, subdivisionOrder);
    m_progress.setPosition(5);

    const TTheList &list = header.list();
    report.AddVar(QStringLiteral("directorPost"),
                  header.post(list.dir, QStringLiteral("Руководитель организации (учреждения)")));
    report.AddVar(QStringLiteral("directorFIO"), header.fio(list.dir));
    report.AddVar(QStringLiteral("profkomFIO"), header.fio(list.bossPK));
    report.AddVar(QStringLiteral("dateList"), list.date);
    report.AddVar(QStringLiteral("version"), header.version());
    report.AddVar(QStringLiteral("listType"), list.listType == QStringLiteral("КОРРЕКТИРУЮЩИЙ")
                                                  ? QStringLiteral("ПЕРЕЧЕНЬ КОРРЕКТИРУЮЩИЙ")
                                                  : QStringLiteral("ПЕРЕЧЕНЬ"));
    report.AddVar(QStringLiteral("orgName"), list.name);
    report.AddVar(QStringLiteral("regNum"), list.num);
    report.AddVar(QStringLiteral("orgType"), list.orgType);
    report.AddVar(QStringLiteral("activityType"), list.getActivityAsString());
    report.AddVar(QStringLiteral("year"), list.year);
    report.AddVar(QStringLiteral("period"), header.period());

    // -1 means no subdivision is open yet. Any change of id starts a new group, so the rows of one
    // subdivision must arrive together, or the subdivision would appear as several groups.
    int currentSubdivision = -1;
    EffectiveCount effective;
    int listTotal = 0;
    // This runs before the next group record is added, so fDataReport1.last() is still the group
    // of the subdivision being closed. The note appears only when the stored employee count is
    // non-zero and differs from the effective count, for example 7 employees against an effective
    // 6.5.
    const auto closeSubdivision = [&] {
        const int employees = ListQueries(m_connection).getEmplsCount(listId, currentSubdivision);
        listTotal += employees;
        if (employees != 0 && employees != effective.total()) {
            report.fDataReport1.last().add(
                QStringLiteral("noteSub"),
                QStringLiteral("(фактическое количество работников по поименному списку - %1)").arg(employees));
        }
    };
    int number = 0;
    while (rows->next()) {
        m_progress.setPosition(5 + number);
        // The column indices follow the select list of the statement from queries.positions; a
        // change to that query means renumbering here and below.
        const int subdivisionId = rows->integer(17);
        if (subdivisionId != currentSubdivision) {
            if (currentSubdivision != -1)
                closeSubdivision();
            currentSubdivision = subdivisionId;
            // Each subdivision counts its profession groups from scratch.
            effective = EffectiveCount();
            ReportRecord group;
            group.add(QStringLiteral("subDivision"),
                              ReportCaptions::numbered(rows->text(16), rows->text(1), rows->text(2)));
            group.add(QStringLiteral("id"), QString::number(subdivisionId));
            if (const QString production = rows->text(18); !production.isEmpty())
                group.add(QStringLiteral("subManuf"), QStringLiteral("Производство: ") + production);
            report.fDataReport1.addRecord(std::move(group));
        }
        ReportRecord position;
        // nn runs over all positions of the list, not per subdivision.
        position.add(QStringLiteral("nn"), ++number);
        position.add(QStringLiteral("id"), QString::number(subdivisionId));
        position.add(QStringLiteral("postName"), rows->text(4));
        position.add(QStringLiteral("amount"), rows->number(5));
        position.add(QStringLiteral("factAmount"), rows->number(6));
        // The basis codes take one more query for each position.
        position.add(QStringLiteral("base"), positionBasis(queries, rows->integer(0)));
        position.add(QStringLiteral("position"), rows->text(7));
        position.add(QStringLiteral("dopTariff"), rows->text(8));
        position.add(QStringLiteral("utClass"), rows->text(9));
        position.add(QStringLiteral("nameByOKPDRT"), rows->text(3));
        position.add(QStringLiteral("docs"), rows->text(10));
        position.add(QStringLiteral("workNature"), rows->text(11));
        position.add(QStringLiteral("dateIn"), rows->text(12));
        position.add(QStringLiteral("dateOut"), rows->text(13));
        position.add(QStringLiteral("dateAtt"), rows->text(14));
        position.add(QStringLiteral("dateSpec"), rows->text(15));
        report.fDataReport2.addRecord(std::move(position));
        // The counter gets the same profession (4), begin date (12) and actual amount (6) that the
        // record shows.
        effective.addPosition(rows->text(4), rows->text(12), rows->number(6));
    }
    // The last subdivision has no id change after it, so it is closed here. An empty result closes
    // nothing and leaves listTotal at 0, which makes amountZlBySub the empty text.
    if (currentSubdivision != -1)
        closeSubdivision();
    report.AddVar(QStringLiteral("amountZlBySub"),
                  listTotal == 0 ? QString()
                                 : QStringLiteral("Фактическое количество работников по поименным спискам подразделений - %1")
                                       .arg(listTotal));
    // This runs before the personnel officer's variables, and it resets the progress range for its
    // own pass.
    reportDoubleZL(listId, report);
    report.AddVar(QStringLiteral("postOK"), header.post(list.bossOK, QStringLiteral("Начальник отдела кадров")));
    report.AddVar(QStringLiteral("fioOK"), header.fio(list.bossOK));
    m_progress.setText(ReportProgressTexts::afterPreparation());
}

void ListReportPreparation::reportDoubleZL(int listId, TReportManager &report)
{
    ListReportQueries queries(m_connection);
    const QStringList duplicated = queries.duplicatedNumbers(listId);
    m_progress.setPosition(0);
    m_progress.setMaximum(static_cast<int>(duplicated.size()) + 5);
    m_progress.setText(ReportProgressTexts::duplicates());
    int done = 0;
    for (const QString &number : duplicated) {
        // The bar stands at 5 + k after the k-th number, against a maximum of the count plus 5.
        m_progress.setPosition(5 + ++done);
        QString fio;
        QString subList;
        // fio is overwritten by each place, so the name of the last place is kept. subList gathers
        // every place as "(number) name section; ", with the section only when there is one.
        for (const ListReportQueries::Place &place : queries.placesOf(number, listId)) {
            fio = place.fam + QLatin1Char(' ') + place.nam + QLatin1Char(' ') + place.ot;
            subList += QStringLiteral("(") + place.subdivisionNum + QStringLiteral(") ") + place.subdivisionName;
            if (!place.sectionName.isEmpty())
                subList += QLatin1Char(' ') + place.sectionName;
            subList += QStringLiteral("; ");
        }
        ReportRecord record;
        record.add(QStringLiteral("sn"), number);
        record.add(QStringLiteral("fio"), fio);
        record.add(QStringLiteral("subList"), subList);
        report.fDataReport3.addRecord(std::move(record));
    }
}
