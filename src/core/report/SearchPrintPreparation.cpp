/*
 * Turns the rows a search window shows into report tables and renders them: table 1 gets one group
 * record for each run of rows with the same caption, and table 2 gets one detail record per row,
 * carrying its group's id. The private prepare does the shared work and takes a callable that
 * appends the fields each print adds. The two static entry points each build a fresh
 * TReportManager, prepare it and hand it to the renderer with their template's name.
 */
#include "SearchPrintPreparation.h"

#include "ReportCaptions.h"
#include "ReportHeader.h"
#include "ReportProgressTexts.h"
#include "ReportRenderer.h"
#include "TReportManager.h"

#include "app/IProgress.h"

namespace {
// A row shorter than expected gives an empty text for its missing columns instead of reading past
// its end.
QString column(const QStringList &row, int index)
{
    return index < row.size() ? row[index] : QString();
}
}

template <typename DetailFields>
void SearchPrintPreparation::prepare(const Particulars &particulars, const std::vector<QStringList> &rows,
                                     TReportManager &report, DetailFields detailFields)
{
    m_progress.setPosition(0);
    // Five steps for the summary, one per row and one to spare; the bar ends at rows+5 of rows+6,
    // so with no rows it stops at 5 of 6.
    m_progress.setMaximum(static_cast<int>(rows.size()) + 6);
    m_progress.setText(ReportProgressTexts::summary());
    m_progress.setPosition(5);
    report.AddVar(QStringLiteral("orgName"), particulars.orgName);
    report.AddVar(QStringLiteral("regNum"), particulars.regNum);
    report.AddVar(QStringLiteral("year"), particulars.year);
    report.AddVar(QStringLiteral("condition"), particulars.condition);
    report.AddVar(QStringLiteral("version"), ReportHeader::version());
    QString previousCaption;
    int groupNumber = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QStringList &row = rows[i];
        const int number = static_cast<int>(i) + 1;
        m_progress.setPosition(5 + number);
        const QString caption = ReportCaptions::plain(column(row, 0), column(row, 1));
        // A group starts only when the caption differs from the previous row's, so rows with the
        // same caption that are not adjacent form separate groups with different ids; for example,
        // captions A, A, B, A give groups 1, 3 and 4.
        if (i == 0 || caption != previousCaption) {
            groupNumber = number;
            ReportRecord group;
            group.add(QStringLiteral("id"), groupNumber);
            group.add(QStringLiteral("subDivision"), caption);
            report.fDataReport1.addRecord(std::move(group));
        }
        previousCaption = caption;
        ReportRecord detail;
        // The id is the number of the group's first row; the renderer matches it against the
        // group's "id" to place the detail under its group.
        detail.add(QStringLiteral("id"), groupNumber);
        detail.add(QStringLiteral("nn"), number);
        detail.add(QStringLiteral("sn"), column(row, 2));
        // The three name parts are joined with single blanks even when one is empty, so a missing
        // patronymic leaves a trailing blank.
        detail.add(QStringLiteral("fio"),
                           column(row, 3) + QLatin1Char(' ') + column(row, 4) + QLatin1Char(' ') + column(row, 5));
        detailFields(row, detail);
        report.fDataReport2.addRecord(std::move(detail));
    }
    m_progress.setText(ReportProgressTexts::afterPreparation());
}

void SearchPrintPreparation::prepareFindEmplReport(const Particulars &particulars, const std::vector<QStringList> &rows,
                                                   TReportManager &report)
{
    prepare(particulars, rows, report, [](const QStringList &row, ReportRecord &detail) {
        detail.add(QStringLiteral("profession"), column(row, 6));
        detail.add(QStringLiteral("base"), column(row, 7));
        detail.add(QStringLiteral("list12"), column(row, 8));
    });
}

void SearchPrintPreparation::prepareFindToPensReport(const Particulars &particulars,
                                                     const std::vector<QStringList> &rows, TReportManager &report)
{
    prepare(particulars, rows, report, [](const QStringList &row, ReportRecord &detail) {
        detail.add(QStringLiteral("pensDate"), column(row, 6));
    });
}

RenderedReport SearchPrintPreparation::findEmplReport(const QString &programFolder, const Particulars &particulars,
                                                      const std::vector<QStringList> &rows, IProgress &progress)
{
    TReportManager report;
    SearchPrintPreparation(progress).prepareFindEmplReport(particulars, rows, report);
    return ReportRenderer::renderFromProgramFolder(programFolder, QStringLiteral("findEmpl"), report);
}

RenderedReport SearchPrintPreparation::toPensReport(const QString &programFolder, const Particulars &particulars,
                                                    const std::vector<QStringList> &rows, IProgress &progress)
{
    TReportManager report;
    SearchPrintPreparation(progress).prepareFindToPensReport(particulars, rows, report);
    return ReportRenderer::renderFromProgramFolder(programFolder, QStringLiteral("toPens"), report);
}
