#include "CliCommand.h"
#include "CliContext.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "named/IndividualRecordsFile.h"
#include "named/NameListImport.h"
#include "named/NameListStore.h"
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

int finish(CliContext &context, const NamedReadResult &result)
{
    if (result.ok())
        return CliOk;
    context.err << forTerminal(result.message) << "\n";
    return CliFailure;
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

std::vector<int> allRows(size_t count)
{
    std::vector<int> rows(count);
    for (size_t row = 0; row < count; ++row)
        rows[row] = static_cast<int>(row);
    return rows;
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

// load-named-list FILE --list ID --subdiv NUM[/SECTION] [--year Y] [--text]: reads the file and stores
// its rows into the subdivision (text rows naming a subdivision of their own go to it), printing
// the protocol; exit 1 when the protocol holds an error.
int runLoadNamedList(CliContext &context)
{
    const int listId = context.storedList();
    NameListImport import(context.database());
    import.reset(listId);
    const int target = subdivisionIndex(import, context.value(QStringLiteral("subdiv")));
    const QString fileName = context.argument(0);
    const bool text = context.isSet(QStringLiteral("text"));
    bool refused = false;
    for (const NameListImport::Message &message : text ? import.loadFromFile(fileName) : import.loadFromIS(fileName)) {
        context.err << forTerminal(message.text) << "\n";
        refused = refused || message.icon == NameListImport::Message::Icon::Error;
    }
    if (refused || !import.anythingRead())
        return CliFailure;
    import.add(allRows(import.found().size()), target);
    const QString year = context.isSet(QStringLiteral("year")) ? QString::number(context.number(QStringLiteral("year")))
                                                               : NameListImport::defaultYear(QDate::currentDate());
    QStringList lines;
    NullProgress progress;
    NameListStore(context.database()).store(import.subdivs(), year, [&](const QString &line) {
        lines << line;
        context.out << line << "\n";
    }, progress);
    return ProtocolLines::count(lines).errors > 0 ? CliFailure : CliOk;
}
