#include "CliCommand.h"
#include "CliContext.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "named/IndividualRecordsFile.h"
#include "named/NameListImport.h"
#include "named/NameListStore.h"
#include "named/NamedMessages.h"
#include "named/SheetListReader.h"
#include "named/TextListReader.h"
#include "session/ProtocolLines.h"

#include <QDate>

namespace {
// Message texts break lines the way message boxes want them; a terminal wants plain LF.
QString forTerminal(QString text)
{
    return text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

void printRow(QTextStream &out, const TEmplData &row)
{
    QStringList cells = row.cells();
    for (QString &cell : cells)
        cell = cell.trimmed();
    out << cells.join(QLatin1Char('\t')) << "\n";
}

// The reading's message and the lines of the rows refused or cut, on stderr; exit 1 when the file
// was not read whole or a row was refused.
int finish(CliContext &context, const NamedReadResult &result)
{
    for (const QString &line : result.rowLines)
        context.err << line << "\n";
    if (!result.ok())
        context.err << forTerminal(result.message) << "\n";
    return result.ok() && result.rowsRefused == 0 ? CliOk : CliFailure;
}

// "NUM" or "NUM/SECTION": the subdivision's index among the import's subdivisions.
int subdivisionIndex(const NameListImport &import, const QString &given)
{
    const qsizetype slash = given.indexOf(QLatin1Char('/'));
    const QString num = slash < 0 ? given : given.left(slash);
    const QString section = slash < 0 ? QString() : given.mid(slash + 1);
    const std::vector<TNameListOnSubdiv> &subdivs = import.subdivs();
    for (size_t index = 0; index < subdivs.size(); ++index)
        if (subdivs[index].SubdivNum == num && subdivs[index].SectionName.toUpper() == section.toUpper())
            return static_cast<int>(index);
    throw CliUsageError{QStringLiteral("В Перечне нет подразделения %1").arg(given)};
}
}

// read-is FILE: the rows an individual-records file gives, tab-separated cells in the grid's order.
int runReadIs(CliContext &context)
{
    return finish(context, IndividualRecordsFile::read(context.argument(0), [&](TEmplData &&row) { printRow(context.out, row); }));
}

// read-text FILE: the rows of a text file, every one printed (there is no list to place them in).
int runReadText(CliContext &context)
{
    return finish(context, TextListReader([&](TextListReader::Row &&row) { printRow(context.out, row.data); })
                               .read(context.argument(0)));
}

namespace {
// The mapping of a spreadsheet's columns: the headers' own, changed by --map.
SheetListReader::MappingChoice mappingOf(CliContext &context)
{
    const QString assignments = context.value(QStringLiteral("map"));
    return [assignments](const QStringList &headers) {
        SheetColumnMap map = SheetColumnMap::matched(headers);
        if (const QString problem = map.assign(assignments); !problem.isEmpty())
            throw CliUsageError{problem};
        return map;
    };
}

SheetListReader sheetReader(CliContext &context, TextListReader::Sink sink)
{
    return SheetListReader(std::move(sink), mappingOf(context));
}
}

// read-table FILE [--sheet N|NAME] [--map COLUMN=FIELD,...]: the rows of a spreadsheet, printed as
// read-is prints them.
int runReadTable(CliContext &context)
{
    return finish(context, sheetReader(context, [&](TextListReader::Row &&row) { printRow(context.out, row.data); })
                               .read(context.argument(0), context.value(QStringLiteral("sheet"))));
}

namespace {
// Where the rows of a load come from.
enum class Source { IndividualRecords, Text, Table };

// The rows of the file stored as they are read, so that a large file is never held whole: an
// individual-records file's rows into the subdivision given, a text file's rows into the
// subdivisions they name (the one given when they name none). The store is kept only when the file
// was read to its end.
class StreamedLoad
{
public:
    StreamedLoad(CliContext &context, NameListImport &import, int target)
        : m_context(context), m_import(import), m_target(target), m_store(context.database())
    {
    }

    // The protocol on stdout and its totals; exit 1 when a row was refused or the load failed (a
    // period already present is no fault).
    int run(const QString &fileName, Source source, const QString &year)
    {
        m_store.begin(year, [this](const QString &line) { protocol(line); });
        NamedReadResult result;
        try {
            result = source == Source::IndividualRecords ? readIs(fileName)
                   : source == Source::Text            ? readText(fileName)
                                                       : readTable(fileName);
        } catch (const AppError &error) {
            result = NamedReadResult::failed(error.message());
        }
        for (const QString &line : result.rowLines)
            protocol(line);
        const bool complete = result.ok() && m_failed.isEmpty();
        if (complete)
            m_store.commit();
        else if (result.kind == NamedReadResult::Kind::NotRead || result.kind == NamedReadResult::Kind::Refused)
            m_context.err << forTerminal(result.message) << "\n";
        else
            protocol(NamedMessages::storingFailed(m_failed.isEmpty() ? forTerminal(result.message) : m_failed));
        if (result.kind == NamedReadResult::Kind::NotRead || result.kind == NamedReadResult::Kind::Refused)
            return CliFailure;
        if (source == Source::IndividualRecords && result.ok() && result.rowsRead == 0) {
            m_context.err << NamedMessages::noBeneficiaries() << "\n";
            return CliFailure;
        }
        const int loaded = complete ? m_store.storedRows() : 0;
        const int skipped = complete ? result.rowsRefused : result.rowsRead;
        protocol(NamedMessages::loadTotals(result.rowsRead, loaded, skipped, complete ? m_store.skippedRows() : 0));
        return complete && skipped == 0 && m_errors == 0 ? CliOk : CliFailure;
    }

private:
    NamedReadResult readIs(const QString &fileName)
    {
        return IndividualRecordsFile::read(fileName, [this](TEmplData &&row) { add(m_target, row); });
    }

    NamedReadResult readText(const QString &fileName)
    {
        return TextListReader([this](TextListReader::Row &&row) { place(row); }).read(fileName);
    }

    NamedReadResult readTable(const QString &fileName)
    {
        return sheetReader(m_context, [this](TextListReader::Row &&row) { place(row); })
            .read(fileName, m_context.value(QStringLiteral("sheet")));
    }

    // Into the subdivisions the row names, or the one given when it names none.
    void place(const TextListReader::Row &row)
    {
        const std::vector<int> named = m_import.subdivsNamed(row.subdivNum, row.sectionName);
        if (named.empty())
            add(m_target, row.data);
        for (int index : named)
            add(index, row.data);
    }

    // A row that cannot be stored ends the load; the reading goes on only to count the rows.
    void add(int subdivIndex, const TEmplData &row)
    {
        if (!m_failed.isEmpty())
            return;
        try {
            m_store.add(m_import.subdivs()[static_cast<size_t>(subdivIndex)], row);
        } catch (const AppError &error) {
            m_failed = error.message();
        }
    }

    void protocol(const QString &line)
    {
        m_context.out << line << "\n";
        if (ProtocolLines::kindOf(line) == ProtocolLines::Kind::Error)
            ++m_errors;
    }

    CliContext &m_context;
    NameListImport &m_import;
    int m_target;
    NameListStore m_store;
    QString m_failed;
    int m_errors = 0;
};
}

// load-named-list FILE --list ID --subdiv NUM[/SECTION] [--year Y] [--text | --table [--sheet S]
// [--map M]]: reads the file and stores its rows into the subdivision (text and table rows naming a
// subdivision of their own go to it), printing
// the protocol and its totals; exit 1 when a row was not loaded or the protocol holds an error.
int runLoadNamedList(CliContext &context)
{
    const int listId = context.storedList();
    NameListImport import(context.database());
    import.reset(listId);
    const int target = subdivisionIndex(import, context.value(QStringLiteral("subdiv")));
    const QString year = context.isSet(QStringLiteral("year")) ? QString::number(context.number(QStringLiteral("year")))
                                                               : import.offeredYear(QDate::currentDate());
    if (context.isSet(QStringLiteral("text")) && context.isSet(QStringLiteral("table")))
        throw CliUsageError{QStringLiteral("Укажите что-то одно: --text или --table")};
    const Source source = context.isSet(QStringLiteral("text"))    ? Source::Text
                        : context.isSet(QStringLiteral("table")) ? Source::Table
                                                                 : Source::IndividualRecords;
    return StreamedLoad(context, import, target).run(context.argument(0), source, year);
}
