#pragma once

#include "report/SearchPrintPreparation.h"
#include "search/SearchColumn.h"
#include "search/SearchResultRow.h"

#include <vector>

class CliContext;

// The printed result a search command writes when --print FILE is given, made as the search
// window's "Печать" makes it, in the --format chosen. Everything the options could get wrong is
// checked before the search runs.
class CliSearchPrint
{
public:
    using MakeReport = RenderedReport (*)(const QString &programFolder,
                                          const SearchPrintPreparation::Particulars &particulars,
                                          const std::vector<QStringList> &rows, IProgress &progress);

    // Throws CliUsageError when --print is given for more than one list or --format names no format.
    CliSearchPrint(CliContext &context, const std::vector<int> &searchedLists);

    // Writes the file and prints its name; with nothing found, writes no file and says so.
    // Throws AppError when the template or the file fails.
    void save(int listId, const std::vector<SearchResultRow> &rows, const std::vector<SearchColumn> &columns,
              const QString &condition, MakeReport makeReport);

private:
    CliContext &m_context;
    QString m_fileName;
    QString m_format;
};
