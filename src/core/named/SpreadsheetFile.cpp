/*
 * Picks a reader by file extension and passes a chosen sheet's rows to a sink, keeping the last
 * failure text in m_problem. read() and sheetNames() both start by setting m_problem from
 * InputFile and then dispatch on the kind. XLSX and ODS go through readBook with the matching
 * reader, while CSV is treated as a one-sheet book named after the file.
 */
#include "SpreadsheetFile.h"

#include "CsvTableReader.h"
#include "InputFile.h"
#include "OdsReader.h"
#include "XlsxReader.h"

#include <QFileInfo>

namespace {
enum class Kind { Xlsx, Ods, Csv, Other };

Kind kindOf(const QString &fileName)
{
    // Case is ignored; .xlsm is read as an Excel book and .txt as delimited text.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QStringLiteral("xlsx") || suffix == QStringLiteral("xlsm"))
        return Kind::Xlsx;
    if (suffix == QStringLiteral("ods"))
        return Kind::Ods;
    if (suffix == QStringLiteral("csv") || suffix == QStringLiteral("txt"))
        return Kind::Csv;
    return Kind::Other;
}

QString notSpreadsheet(const QString &fileName)
{
    return QStringLiteral("Файл %1 не является электронной таблицей: читаются файлы XLSX, ODS и CSV.").arg(fileName);
}
}

bool SpreadsheetFile::isSpreadsheet(const QString &fileName)
{
    return kindOf(fileName) != Kind::Other;
}

QString SpreadsheetFile::dialogFilter()
{
    return QStringLiteral("Электронные таблицы (*.xlsx *.ods *.csv);;Книги Excel (*.xlsx);;Таблицы OpenDocument (*.ods);;"
                          "Текст с разделителями (*.csv *.txt)");
}

int SpreadsheetFile::sheetIndex(const QStringList &names, const QString &sheet)
{
    // Precedence: an empty choice picks the first sheet, then a number from 1 to the sheet count,
    // then an exact name. With sheets 'A' and '10', the choice '10' is outside the number range 1
    // to 2 and so picks the sheet named 10, at index 1.
    if (sheet.isEmpty())
        return 0;
    bool isNumber = false;
    const int number = sheet.toInt(&isNumber);
    if (isNumber && number >= 1 && number <= names.size())
        return number - 1;
    if (const qsizetype named = names.indexOf(sheet); named >= 0)
        return static_cast<int>(named);
    // The message lists every sheet name so the user can correct the choice; -1 tells callers to
    // stop.
    m_problem = QStringLiteral("В файле %1 нет листа «%2». Листы файла: %3.").arg(m_fileName, sheet, names.join(QStringLiteral(", ")));
    return -1;
}

// Reader must offer open(file) and readSheet(index, sink), each returning an empty text on
// success, and sheetNames() after open.
template <class Reader>
bool SpreadsheetFile::readBook(const QString &sheet, const SheetRowSink &sink)
{
    Reader reader;
    m_problem = reader.open(m_fileName);
    if (!m_problem.isEmpty())
        return false;
    const int index = sheetIndex(reader.sheetNames(), sheet);
    if (index < 0)
        return false;
    m_problem = reader.readSheet(index, sink);
    return m_problem.isEmpty();
}

bool SpreadsheetFile::read(const QString &sheet, const SheetRowSink &sink)
{
    m_problem = InputFile::problem(m_fileName);
    if (!m_problem.isEmpty())
        return false;
    switch (kindOf(m_fileName)) {
    case Kind::Xlsx:
        return readBook<XlsxReader>(sheet, sink);
    case Kind::Ods:
        return readBook<OdsReader>(sheet, sink);
    case Kind::Csv:
        // A CSV file is one sheet named after the file, so only an empty choice, 1 or that name
        // passes.
        if (sheetIndex({QFileInfo(m_fileName).completeBaseName()}, sheet) < 0)
            return false;
        m_problem = CsvTableReader::read(m_fileName, sink);
        return m_problem.isEmpty();
    case Kind::Other:
        break;
    }
    m_problem = notSpreadsheet(m_fileName);
    return false;
}

QStringList SpreadsheetFile::sheetNames()
{
    m_problem = InputFile::problem(m_fileName);
    if (!m_problem.isEmpty())
        return {};
    switch (kindOf(m_fileName)) {
    case Kind::Xlsx: {
        XlsxReader reader;
        m_problem = reader.open(m_fileName);
        // Any problem from open stays in m_problem alongside whatever names the reader reports.
        return reader.sheetNames();
    }
    case Kind::Ods: {
        OdsReader reader;
        m_problem = reader.open(m_fileName);
        return reader.sheetNames();
    }
    case Kind::Csv:
        return {QFileInfo(m_fileName).completeBaseName()};
    case Kind::Other:
        break;
    }
    m_problem = notSpreadsheet(m_fileName);
    return {};
}
