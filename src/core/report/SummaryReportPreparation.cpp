/*
 * Fills a TReportManager for the two summaries of a stored list. Report variables come from the
 * list's header, group records go to table 1 and detail records to table 2, and the two are tied
 * together by the subdivision id. For the named-list summary, table 3 also gets the employee count
 * per basis code. Each prepare method runs in the same order: it adds the particulars, fetches the
 * rows, starts the progress bar, walks the rows while summing a total, and then adds the total as
 * a variable.
 */
#include "SummaryReportPreparation.h"

#include "ReportCaptions.h"
#include "ReportHeader.h"
#include "ReportProgressTexts.h"
#include "TReportManager.h"

#include "app/IProgress.h"
#include "db/ListQueries.h"
#include "db/ReportQueries.h"
#include "db/SqliteConnection.h"

namespace {
// A group per subdivision key; a subdivision met again further down keeps its first group, which
// shows all its rows.
void addGroup(TReportManager &report, int subdivisionId, const QString &caption)
{
    ReportRecord group;
    group.add(QStringLiteral("id"), QString::number(subdivisionId));
    group.add(QStringLiteral("subDivision"), caption);
    report.fDataReport1.addRecord(std::move(group));
}

void addDetail(TReportManager &report, int subdivisionId, const QString &profession, double sum)
{
    ReportRecord detail;
    detail.add(QStringLiteral("id"), QString::number(subdivisionId));
    detail.add(QStringLiteral("profession"), profession);
    detail.add(QStringLiteral("sSum"), sum);
    report.fDataReport2.addRecord(std::move(detail));
}
}

void SummaryReportPreparation::addParticulars(int listId, TReportManager &report)
{
    // Both prepare methods call this first, so the header variables are added before any row is
    // read.
    const ReportHeader header(m_connection, listId);
    report.AddVar(QStringLiteral("orgName"), header.list().name);
    report.AddVar(QStringLiteral("regNum"), header.list().num);
    report.AddVar(QStringLiteral("year"), header.list().year);
    report.AddVar(QStringLiteral("period"), header.period());
    report.AddVar(QStringLiteral("version"), header.version());
}

void SummaryReportPreparation::startProgress(int rows)
{
    m_progress.setPosition(0);
    // Five steps are reserved for the work before the rows. With 40 rows the maximum is 45, and
    // the last row sets the position to 5 + 40 = 45, which is the end of the bar.
    m_progress.setMaximum(rows + 5);
    m_progress.setText(ReportProgressTexts::summary());
    m_progress.setPosition(5);
}

void SummaryReportPreparation::prepareStatReport(int listId, TReportManager &report)
{
    addParticulars(listId, report);
    const auto rows = ReportQueries(m_connection).forIncludeReport(listId);
    startProgress(static_cast<int>(rows.size()));
    report.AddVar(QStringLiteral("subDivTotal"), QString::number(ListQueries(m_connection).getSubdivCount(listId)));
    double staffTotal = 0;
    // Starting at -1 makes the first row open a group, provided no subdivision id is -1.
    int previousSubdivision = -1;
    int done = 0;
    for (const ReportQueries::StaffRow &row : rows) {
        m_progress.setPosition(5 + ++done);
        // A group is opened only when the subdivision differs from the row before. For example,
        // ids 3, 3, 7 give groups 3 and 7 and three detail records.
        if (row.subdiv_id != previousSubdivision)
            addGroup(report, row.subdiv_id, ReportCaptions::plain(row.subDivName, row.sectionName));
        previousSubdivision = row.subdiv_id;
        addDetail(report, row.subdiv_id, row.professionName, row.sSum);
        staffTotal += row.sSum;
    }
    // The total is printed in its shortest form, for example 12.0 as "12" and 12.5 as "12.5".
    report.AddVar(QStringLiteral("postTotal"), reportText(staffTotal));
}

void SummaryReportPreparation::prepareStatNameListReport(int listId, TReportManager &report)
{
    addParticulars(listId, report);
    ReportQueries queries(m_connection);
    const auto rows = queries.nameListReport(listId);
    // The basis counts are filled before the progress starts, so they take no step of the bar.
    for (const ReportQueries::BasisCountRow &basis : queries.nameListReport2(listId)) {
        ReportRecord record;
        record.add(QStringLiteral("pbName"), basis.pbName);
        record.add(QStringLiteral("pbCount"), basis.pbCount);
        report.fDataReport3.addRecord(std::move(record));
    }
    startProgress(static_cast<int>(rows.size()));
    double total = 0;
    int previousSubdivision = -1;
    int done = 0;
    for (const ReportQueries::EmployeeCountRow &row : rows) {
        m_progress.setPosition(5 + ++done);
        if (row.subdiv_id != previousSubdivision)
            addGroup(report, row.subdiv_id, ReportCaptions::plain(row.name, row.sectionName));
        previousSubdivision = row.subdiv_id;
        // The employee count goes into the same "sSum" key as the staff numbers of the other
        // summary, so both templates read their details the same way.
        addDetail(report, row.subdiv_id, row.professionName, row.eCount);
        total += row.eCount;
    }
    report.AddVar(QStringLiteral("total"), reportText(total));
}
