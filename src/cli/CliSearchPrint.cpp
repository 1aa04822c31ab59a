/*
 * The constructor checks --print and --format before any search runs and records the file name and
 * format. save() is then called for each searched list and returns at once when --print was
 * absent. Because the constructor accepts --print only with a single searched list, a search loop
 * reaches the writing part at most once.
 */
#include "CliSearchPrint.h"

#include "CliContext.h"
#include "CliReportFormat.h"

#include "ReportExport.h"

#include "app/IProgress.h"
#include "report/ReportHeader.h"
#include "search/SearchResultModel.h"

CliSearchPrint::CliSearchPrint(CliContext &context, const std::vector<int> &searchedLists) : m_context(context)
{
    // Without --print both members stay empty, which save() takes to mean there is nothing to
    // write.
    if (!context.isSet(QStringLiteral("print")))
        return;
    // The print's heading names one organisation and year, as the window prints the current list.
    if (searchedLists.size() != 1) {
        throw CliUsageError{QStringLiteral("--print печатает найденное в одном Перечне: укажите его код в --list")};
    }
    m_fileName = context.value(QStringLiteral("print"));
    m_format = CliReportFormat::chosen(context, m_fileName);
}

void CliSearchPrint::save(int listId, const std::vector<SearchResultRow> &rows, const std::vector<SearchColumn> &columns,
                          const QString &condition, MakeReport makeReport)
{
    if (m_fileName.isEmpty())
        return;
    SearchResultModel result(columns);
    result.setRows(rows);
    // An empty result writes no file. The summary goes to err, so stdout keeps only the names of
    // files written.
    if (result.isEmpty()) {
        m_context.err << result.summary() << QStringLiteral(": файл ") << m_fileName << QStringLiteral(" не записан\n");
        return;
    }
    // The heading's particulars come from the stored list, and database() opens the database if
    // needed.
    const ReportHeader header(m_context.database(), listId);
    const SearchPrintPreparation::Particulars particulars{header.list().name, header.list().num, header.list().year,
                                                          condition};
    NullProgress progress;
    ReportExport::save(makeReport(m_context.programFolder(), particulars, result.cellRows(), progress), m_format, m_fileName);
    m_context.out << m_fileName << '\n';
}
