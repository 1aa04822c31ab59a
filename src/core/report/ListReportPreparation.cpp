#include "ListReportPreparation.h"

#include "ReportCaptions.h"
#include "ReportHeader.h"
#include "ReportProgressTexts.h"
#include "TReportManager.h"

#include "app/IProgress.h"
#include "db/JetFunctions.h"
#include "db/ListQueries.h"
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
        const qint64 begin = JetFunctions::dateValue(beginDate).value_or(0);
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
    double total() const { return m_total + (m_profession ? m_groupValue : 0); }

private:
    std::optional<QString> m_profession;
    qint64 m_previousBegin = 0;
    double m_groupValue = 0;
    double m_total = 0;
};

QString positionBasis(SqliteConnection &connection, int positionId)
{
    SqliteStatement &rows =
        connection.cached(QStringLiteral("select name from PrivilegeBasis where position_id=? order by privBasis_id"));
    rows.bind(1, positionId);
    QString text;
    while (rows.next())
        text += rows.text(0) + QLatin1Char(' ');
    return text;
}
}

QString ListReportPreparation::orderClause(const QString &subdivisionOrder)
{
    const QString positions =
        QStringLiteral("ListPos.profession collate RUSSIAN, DateValue(ListPos.begDate) nulls last, ListPos.position_id");
    // Texts in Russian alphabetical order whatever their letter case, as in the other reports.
    if (subdivisionOrder == QStringLiteral("number"))
        return QStringLiteral(" order by Val(Sub.num), Sub.sectionName collate RUSSIAN, ") + positions;
    if (subdivisionOrder == QStringLiteral("sectionName"))
        return QStringLiteral(" order by Sub.sectionName collate RUSSIAN, Sub.name collate RUSSIAN, Sub.num, ") + positions;
    return QStringLiteral(" order by Sub.name collate RUSSIAN, Sub.sectionName collate RUSSIAN, Sub.num, ") + positions;
}

void ListReportPreparation::prepareListReport(int listId, const QString &subdivisionOrder, TReportManager &report)
{
    const ReportHeader header(m_connection, listId);
    m_progress.setPosition(0);
    m_progress.setMaximum(ListQueries(m_connection).getPositionsCount(listId) + 5);
    m_progress.setText(ReportProgressTexts::positions());
    auto rows = m_connection.prepare(
        QStringLiteral("SELECT position_id, Sub.name, Sub.sectionName, ListPos.okpdtr, ListPos.profession, ListPos.staff, "
                       "ListPos.fact, ListPos.list1_2, ListPos.dopTariff, ListPos.utClass, ListPos.docs, "
                       "ListPos.discription, ListPos.begDate, ListPos.endDate, ListPos.attDate, ListPos.specDate, Sub.num, "
                       "Sub.subdiv_id, Sub.manufactureName "
                       "FROM Subdivision Sub INNER JOIN ListPos ON Sub.subdiv_id = ListPos.subdiv_id where Sub.list_id=?")
        + orderClause(subdivisionOrder));
    rows->bind(1, listId);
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

    int currentSubdivision = -1;
    EffectiveCount effective;
    int listTotal = 0;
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
        const int subdivisionId = rows->integer(17);
        if (subdivisionId != currentSubdivision) {
            if (currentSubdivision != -1)
                closeSubdivision();
            currentSubdivision = subdivisionId;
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
        position.add(QStringLiteral("nn"), ++number);
        position.add(QStringLiteral("id"), QString::number(subdivisionId));
        position.add(QStringLiteral("postName"), rows->text(4));
        position.add(QStringLiteral("amount"), rows->number(5));
        position.add(QStringLiteral("factAmount"), rows->number(6));
        position.add(QStringLiteral("base"), positionBasis(m_connection, rows->integer(0)));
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
        effective.addPosition(rows->text(4), rows->text(12), rows->number(6));
    }
    if (currentSubdivision != -1)
        closeSubdivision();
    report.AddVar(QStringLiteral("amountZlBySub"),
                  listTotal == 0 ? QString()
                                 : QStringLiteral("Фактическое количество работников по поименным спискам подразделений - %1")
                                       .arg(listTotal));
    reportDoubleZL(listId, report);
    report.AddVar(QStringLiteral("postOK"), header.post(list.bossOK, QStringLiteral("Начальник отдела кадров")));
    report.AddVar(QStringLiteral("fioOK"), header.fio(list.bossOK));
    m_progress.setText(ReportProgressTexts::afterPreparation());
}

void ListReportPreparation::reportDoubleZL(int listId, TReportManager &report)
{
    auto numbers = m_connection.prepare(
        QStringLiteral("select e.num from Subdivision s INNER JOIN Employee e ON s.subdiv_id = e.subdiv_id "
                       "where s.list_id=? group by e.num having count(s.subdiv_id)>1 order by e.num"));
    numbers->bind(1, listId);
    QStringList duplicated;
    while (numbers->next())
        duplicated << numbers->text(0);
    m_progress.setPosition(0);
    m_progress.setMaximum(static_cast<int>(duplicated.size()) + 5);
    m_progress.setText(ReportProgressTexts::duplicates());
    auto places = m_connection.prepare(
        QStringLiteral("SELECT e.fam, e.nam, e.ot, s.num, s.name, s.sectionName FROM Subdivision s "
                       "INNER JOIN Employee e ON s.subdiv_id = e.subdiv_id where e.num=? and s.list_id=? "
                       "order by e.empl_id"));
    int done = 0;
    for (const QString &number : duplicated) {
        m_progress.setPosition(5 + ++done);
        places->bind(1, number).bind(2, listId);
        QString fio;
        QString subList;
        while (places->next()) {
            fio = places->text(0) + QLatin1Char(' ') + places->text(1) + QLatin1Char(' ') + places->text(2);
            subList += QStringLiteral("(") + places->text(3) + QStringLiteral(") ") + places->text(4);
            if (const QString section = places->text(5); !section.isEmpty())
                subList += QLatin1Char(' ') + section;
            subList += QStringLiteral("; ");
        }
        places->reset();
        ReportRecord record;
        record.add(QStringLiteral("sn"), number);
        record.add(QStringLiteral("fio"), fio);
        record.add(QStringLiteral("subList"), subList);
        report.fDataReport3.addRecord(std::move(record));
    }
}
