// The spreadsheet readers (XLSX, ODS, CSV) and the mapping of a sheet's columns to the named-list
// rows.
#include "sheet_test_files.h"
#include "TestHome.h"

#include "app/Cp1251.h"
#include "named/CsvTableReader.h"
#include "named/SheetColumnMap.h"
#include "named/SheetListReader.h"
#include "named/SheetMappingMemory.h"
#include "named/SpreadsheetFile.h"

#include <gtest/gtest.h>

namespace {
// Every non-empty row as "number: cell|cell|...".
struct SheetRead
{
    // Holds what SpreadsheetFile::read returned; false when the file, the sheet or a row could not
    // be read.
    bool ok = false;
    // Taken from the reader after every read, so it is set on failure as well as on success.
    QString problem;
    // Filled by the row callback as rows arrive, so rows read before a failure stay here.
    QStringList rows;
};

// An empty sheet name reads the first sheet. A name or a 1-based number picks another: "2" reads
// the second sheet. Each row comes back as its sheet row number, then its cells joined by '|'.
SheetRead readSheet(const QString &fileName, const QString &sheet = {})
{
    SheetRead read;
    SpreadsheetFile file(fileName);
    // The callback returns true to keep the reader going; returning false would stop it after the
    // current row.
    read.ok = file.read(sheet, [&](SheetRow &&row) {
        read.rows << QString::number(row.number) + QStringLiteral(": ") + row.cells.join(QLatin1Char('|'));
        return true;
    });
    // Read after read() returns, so it holds the reason of whichever step failed.
    read.problem = file.problem();
    return read;
}

// Builds one XLSX <c> element. The attributes go in verbatim, so t="s" marks a shared-string index
// and s="n" picks the n-th cell format of the book.
QString cell(const char *reference, const char *content, const char *attributes = "")
{
    // Placeholders are filled in order: reference into %1, attributes into %2, content into %3. An
    // empty attribute string leaves only a harmless space in the tag.
    return QStringLiteral("<c r=\"%1\" %2>%3</c>").arg(QString::fromUtf8(reference), QString::fromUtf8(attributes), QString::fromUtf8(content));
}
}

// Grid headers are looked up by exact caption. The usual spreadsheet headers are matched with case
// and surrounding spaces ignored, as " ОТЧЕСТВО " shows. A bare "Дата", an unrelated header or an
// empty one maps to no field.
TEST(SheetFields, EveryGridHeaderAndTheUsualSpreadsheetHeadersFindTheirField)
{
    // Column i's own caption must map back to field i, so the grid's columns and the field numbers
    // stay in step.
    for (int column = 0; column < TEmplData::columnCount; ++column)
        EXPECT_EQ(SheetFields::ofHeader(TEmplData::headers().at(column)), column) << TEmplData::headers().at(column).toStdString();
    const std::pair<const char *, int> cases[]{
        {"СНИЛС", TEmplData::colInsNum},
        {"Страховой номер (СНИЛС)", TEmplData::colInsNum},
        {"Ф.И.О.", SheetFields::FullName},
        {"Фамилия, имя, отчество", SheetFields::FullName},
        {" ОТЧЕСТВО ", TEmplData::colPatronymic},
        {"Дата начала периода", TEmplData::colStart},
        {"Дата окончания", TEmplData::colFinish},
        {"Должность / Профессия", TEmplData::colProfession},
        {"Позиция списка", TEmplData::colListCode},
        {"Основание льготы", TEmplData::colCode},
        {"Основание исчисления стажа", TEmplData::colServiceBase},
        {"Часы", TEmplData::colTeacherHours},
        {"Дата рождения", TEmplData::colBirthDate},
        {"Участок", SheetFields::SectionName},
        {"Дата", SheetFields::None},
        {"Имя файла", SheetFields::None},
        {"", SheetFields::None},
    };
    // The header text is streamed on failure so the failing case can be seen.
    for (const auto &[header, field] : cases)
        EXPECT_EQ(SheetFields::ofHeader(QString::fromUtf8(header)), field) << header;
}

// A field holds at most one column: the first header that names it wins, and set() on another
// column takes the field away from its old one.
TEST(SheetColumnMap, AFieldNamedByTwoHeadersIsTakenFromTheFirstAndAChangeMovesIt)
{
    // Columns 0 and 2 share the header "Фамилия"; column 1 is matched to the insurance number.
    SheetColumnMap map = SheetColumnMap::matched({QStringLiteral("Фамилия"), QStringLiteral("СНИЛС"), QStringLiteral("Фамилия")});
    EXPECT_EQ(map.fieldOf(0), TEmplData::colSurname);
    // The second "Фамилия" gets no field, because the surname is already taken by column 0.
    EXPECT_EQ(map.fieldOf(2), SheetFields::None);
    // set() takes a 0-based column index.
    map.set(2, TEmplData::colSurname);
    EXPECT_EQ(map.fieldOf(0), SheetFields::None);
    EXPECT_EQ(map.columnOf(TEmplData::colSurname), 2);
    // toText() and fromText() with the same headers must round-trip, which is what lets a chosen
    // mapping be written out and read back.
    EXPECT_EQ(SheetColumnMap::fromText(map.headers(), map.toText()).toText(), map.toText());
}

// The four headers give no column for the insurance number or the period end. The single-letter
// "С" does serve as the period start, since removing it later makes that field missing.
TEST(SheetColumnMap, AMissingRequiredColumnIsNamedAndAnAssignmentSuppliesIt)
{
    SheetColumnMap map = SheetColumnMap::matched({QStringLiteral("Номер"), QStringLiteral("ФИО"), QStringLiteral("С"),
                                                  QStringLiteral("Период, конец")});
    // missingRequired() lists the captions of the missing required fields, in field order.
    EXPECT_EQ(map.missingRequired(), (QStringList{QStringLiteral("Страховой №"), QStringLiteral("Окончание периода")}));
    // With two or more fields the message uses the plural wording and lists the captions in «»
    // quotes.
    EXPECT_EQ(map.missingText(), QStringLiteral("В таблице нет столбцов для полей «Страховой №», «Окончание периода»."));

    // By header, by letter and by number; a field by key or caption.
    EXPECT_EQ(map.assign(QStringLiteral("номер=insnum, D=Окончание периода")), QString());
    EXPECT_EQ(map.missingText(), QString());
    // Numbers are 1-based: 3 is the third column "С", so unmapping it takes the start field away.
    EXPECT_EQ(map.assign(QStringLiteral("3=none")), QString());
    // With a single missing field the singular wording is used.
    EXPECT_EQ(map.missingText(), QStringLiteral("В таблице нет столбца для поля «Начало периода»."));

    // There are only four columns (A–D), so Z is refused. The message names the column and repeats
    // the offending item in parentheses.
    EXPECT_EQ(map.assign(QStringLiteral("Z=start")), QStringLiteral("В таблице нет столбца «Z» (Z=start)."));
    // "начало" is neither a field key nor a full caption, so the field is unknown.
    EXPECT_EQ(map.assign(QStringLiteral("C=начало")), QStringLiteral("Поле «начало» неизвестно (C=начало)."));
    // An item without "=" is taken whole as a column name, and none is found.
    EXPECT_EQ(map.assign(QStringLiteral("C")), QStringLiteral("В таблице нет столбца «C» (C)."));

    // This header itself contains a comma, the same character that separates assignment items.
    SheetColumnMap withComma = SheetColumnMap::matched({QStringLiteral("Работник, ФИО"), QStringLiteral("Номер")});
    // The comma inside the header does not split it: "Работник, ФИО" is matched whole, and only
    // the comma before "B=insnum" starts a new item.
    EXPECT_EQ(withComma.assign(QStringLiteral("Работник, ФИО=comment,B=insnum")), QString());
    EXPECT_EQ(withComma.fieldOf(0), TEmplData::colComment);
    EXPECT_EQ(withComma.fieldOf(1), TEmplData::colInsNum);
}

// rowOf() turns raw cells into the values a named-list row holds, normalising numbers, dates,
// names and flags on the way.
TEST(SheetColumnMap, CellsBecomeTheValuesANamedListRowHolds)
{
    // Nine headers: insurance number, full name, start, finish, rate, basis, fired, then
    // subdivision and section in columns 7 and 8.
    const SheetColumnMap map = SheetColumnMap::matched({QStringLiteral("СНИЛС"), QStringLiteral("Ф.И.О."), QStringLiteral("Начало"),
                                                        QStringLiteral("Окончание"), QStringLiteral("Ставка"),
                                                        QStringLiteral("Основание льготы"), QStringLiteral("Уволен"),
                                                        QStringLiteral("Подразделение"), QStringLiteral("Участок")});
    struct Case
    {
        QStringList cells;
        // Order of the TEmplData fields compared below; Name and Patronymic come from splitting
        // the full-name cell.
        QStringList expected; // InsNum, Surname, Name, Patronymic, Start, Finish, Rate, Code, AddCode, Fired
        const char *why;
    };
    // First case: the 11 digits get their separators; serial 44927 becomes 01.01.2023; ISO
    // 2023-03-31 becomes 31.03.2023; "0,5" becomes "0.5"; "27-2 27-ГД" splits into Code and
    // AddCode; "да" becomes "+". The cases have seven cells against nine headers, so a short row
    // is accepted.
    const Case cases[]{
        {{QStringLiteral("11223344595"), QStringLiteral("Петров Иван Сергеевич"), QStringLiteral("44927"), QStringLiteral("2023-03-31"),
          QStringLiteral("0,5"), QStringLiteral("27-2 27-ГД"), QStringLiteral("да")},
         {QStringLiteral("112-233-445 95"), QStringLiteral("Петров"), QStringLiteral("Иван"), QStringLiteral("Сергеевич"),
          QStringLiteral("01.01.2023"), QStringLiteral("31.03.2023"), QStringLiteral("0.5"), QStringLiteral("27-2"),
          QStringLiteral("27-ГД"), QStringLiteral("+")},
         "number cells, a serial date, an ISO date, a comma, two bases in one cell"},
        {{QStringLiteral("2233445"), QStringLiteral("  Алиев   Рашид  Гусейн оглы "), QStringLiteral("01.02.2023 0:00:00"),
          QStringLiteral("1.3.2023"), QStringLiteral("1 000,25"), QStringLiteral(""), QStringLiteral("нет")},
         {QStringLiteral("2233445"), QStringLiteral("Алиев"), QStringLiteral("Рашид"), QStringLiteral("Гусейн оглы"),
          QStringLiteral("01.02.2023"), QStringLiteral("1.3.2023"), QStringLiteral("1000.25"), QString(), QString(), QString()},
         "a short number is left for the row check, a date with a time loses the time"},
    };
    // Second case: extra spaces in the name collapse and words past the second go to the
    // patronymic ("Гусейн оглы"). The time is cut from the start date. "1.3.2023" is kept as
    // typed. "1 000,25" loses its space and gets a point. An empty basis and "нет" give empty
    // fields.
    for (const Case &test : cases) {
        const TEmplData row = map.rowOf(test.cells).data;
        EXPECT_EQ((QStringList{row.InsNum, row.Surname, row.Name, row.Patronymic, row.Start, row.Finish, row.Rate, row.Code,
                               row.AddCode, row.FiredInNextPeriod}),
                  test.expected)
            << test.why;
    }
    // The subdivision number and section name are carried on the Row itself, beside its data, so
    // the import can place the row.
    const TextListReader::Row placed = map.rowOf({QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                                                  QStringLiteral("3"), QStringLiteral("Сборка")});
    EXPECT_EQ(placed.subdivNum, QStringLiteral("3"));
    EXPECT_EQ(placed.sectionName, QStringLiteral("Сборка"));
}

// Of ';', ',' and tab, the separator is the one that occurs most often in the first line.
TEST(CsvTableReader, TheSeparatorIsTheOneTheFirstLineUsesMost)
{
    EXPECT_EQ(CsvTableReader::separatorOf(QStringLiteral("a;b;c")), QLatin1Char(';'));
    // Two commas outnumber one tab.
    EXPECT_EQ(CsvTableReader::separatorOf(QStringLiteral("a,b\tc,d")), QLatin1Char(','));
    // A ';' inside quotes is not counted, so the single tab wins.
    EXPECT_EQ(CsvTableReader::separatorOf(QStringLiteral("\"a;b\"\tc")), QLatin1Char('\t'));
    // On a tie (one ';', one ',') the semicolon is chosen.
    EXPECT_EQ(CsvTableReader::separatorOf(QStringLiteral("a;b,c")), QLatin1Char(';'));
}

// Runs the same CSV through both encodings the reader accepts: Windows-1251 and UTF-8 with a
// byte-order mark.
TEST(CsvTableReader, QuotedFieldsKeepSeparatorsLineBreaksAndQuotesInEitherEncoding)
{
    // TestHome gives a scratch directory for the written files.
    TestHome home;
    const QString text = QStringLiteral("СНИЛС;Фамилия;Примечание\r\n\r\n"
                                        "112-233-445 95;\"Петров; Иван\";\"строка 1\r\nстрока \"\"2\"\"\"\r\n"
                                        ";;\r\n"
                                        "223-344-556 04;Сидоров;\n");
    // The encoding is found from the bytes alone; the BOM marks the UTF-8 copy.
    for (const QByteArray &bytes : {Cp1251::encode(text), QByteArray("\xEF\xBB\xBF") + text.toUtf8()}) {
        const SheetRead read = readSheet(home.writeFile(QStringLiteral("list.csv"), bytes));
        EXPECT_TRUE(read.ok) << read.problem.toStdString();
        // Rows are numbered by the line they start on (3 and 6). The quoted CRLF reads back as
        // "\n", and "" reads back as a single quote.
        EXPECT_EQ(read.rows, (QStringList{QStringLiteral("1: СНИЛС|Фамилия|Примечание"),
                                          QStringLiteral("3: 112-233-445 95|Петров; Иван|строка 1\nстрока \"2\""),
                                          QStringLiteral("6: 223-344-556 04|Сидоров|")}));
    }
    const SheetRead unclosed = readSheet(home.writeFile(QStringLiteral("open.csv"), "a;b\n1;\"2\n3;4\n"));
    // The read fails, names the line where the quote opened, and still keeps the header row it had
    // already passed on.
    EXPECT_FALSE(unclosed.ok);
    EXPECT_EQ(unclosed.problem, QStringLiteral("Строка 2: кавычка, открытая в этой строке, не закрыта до конца файла."));
    EXPECT_EQ(unclosed.rows, QStringList{QStringLiteral("1: a|b")});
}

// cellFormats maps the s index to a number format id. Built-in 14 and custom 164 are dates. Custom
// 165 is a number with a literal suffix, so it stays a number.
TEST(XlsxReader, SharedAndInlineStringsDatesByFormatAndNumbersWithoutNoise)
{
    TestHome home;
    SheetTestFiles::Xlsx book;
    // The second shared string is split into rich-text runs, which read back concatenated as
    // "Петров".
    book.sharedStrings = {QStringLiteral("<t>СНИЛС</t>"), QStringLiteral("<r><t>Пет</t></r><r><t>ров</t></r>")};
    book.cellFormats = {QStringLiteral("0"), QStringLiteral("14"), QStringLiteral("164"), QStringLiteral("165")};
    book.customFormats = {QStringLiteral("164=dd\\.mm\\.yyyy"), QStringLiteral("165=0.00\" д.\"")};
    // Sheet 2, row 2 has no B cell, so an empty cell fills the gap. E2's float noise prints as
    // 0.3. G2's 11 digits stay an integer. Row 5's cells have no r attribute and are placed one
    // after another. A t="str" formula result reads as text.
    book.sheets = {{QStringLiteral("Первый"), QStringLiteral("<row r=\"1\">") + cell("A1", "<v>0</v>", "t=\"s\"") + QStringLiteral("</row>")},
                   {QStringLiteral("Список"),
                    QStringLiteral("<row r=\"2\">") + cell("A2", "<v>1</v>", "t=\"s\"") + cell("C2", "<v>44927</v>", "s=\"1\"")
                        + cell("D2", "<v>45016.75</v>", "s=\"2\"") + cell("E2", "<v>0.30000000000000004</v>", "s=\"3\"")
                        + cell("F2", "<is><t>внутри</t></is>", "t=\"inlineStr\"") + cell("G2", "<v>11223344595</v>")
                        + QStringLiteral("</row><row r=\"5\"><c><v>1</v></c><c t=\"str\"><v>формула</v></c></row>")}};
    const QString file = SheetTestFiles::write(home, QStringLiteral("book.xlsx"), book);

    // D2's 45016.75 under a date format gives 31.03.2023; the time fraction is dropped.
    SheetRead read = readSheet(file, QStringLiteral("Список"));
    EXPECT_TRUE(read.ok) << read.problem.toStdString();
    EXPECT_EQ(read.rows, (QStringList{QStringLiteral("2: Петров||01.01.2023|31.03.2023|0.3|внутри|11223344595"),
                                      QStringLiteral("5: 1|формула")}));
    // A sheet can also be chosen by its 1-based number.
    EXPECT_EQ(readSheet(file, QStringLiteral("2")).rows, read.rows);
    // With no sheet given, the first sheet is read.
    EXPECT_EQ(readSheet(file).rows, QStringList{QStringLiteral("1: СНИЛС")});

    // An unknown name fails, and the message lists the book's sheet names in order.
    read = readSheet(file, QStringLiteral("Итоги"));
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.problem, QStringLiteral("В файле %1 нет листа «Итоги». Листы файла: Первый, Список.").arg(file));

    // In a 1904-based book serial 0 is 01.01.1904, not a 1900-system date.
    book.from1904 = true;
    book.sheets = {{QStringLiteral("1904"), QStringLiteral("<row r=\"1\">") + cell("A1", "<v>0</v>", "s=\"1\"") + QStringLiteral("</row>")}};
    EXPECT_EQ(readSheet(SheetTestFiles::write(home, QStringLiteral("mac.xlsx"), book)).rows, QStringList{QStringLiteral("1: 01.01.1904")});
}

// A file that is not a zip archive, or whose sheet XML is broken, fails with a reason that names
// the file and, for XML, the part and line.
TEST(XlsxReader, ABrokenBookIsRefusedWithItsReason)
{
    TestHome home;
    const SheetRead notZip = readSheet(home.writeFile(QStringLiteral("text.xlsx"), "СНИЛС;Фамилия"));
    EXPECT_FALSE(notZip.ok);
    // home.path() already ends with a separator, so the name is appended directly.
    EXPECT_TRUE(notZip.problem.startsWith(QStringLiteral("Файл %1 не является книгой Excel (XLSX): ")
                                              .arg(home.path() + QStringLiteral("text.xlsx"))))
        << notZip.problem.toStdString();

    // The rows before the broken one stay read (enough of them that the parser has not met it yet).
    SheetTestFiles::Xlsx book;
    QString rows;
    // 2000 valid rows come before the broken one, so rows have been handed on before the parser
    // reaches the fault.
    for (int row = 1; row <= 2000; ++row)
        rows += QStringLiteral("<row r=\"%1\"><c r=\"A%1\" t=\"inlineStr\"><is><t>a</t></is></c></row>\n").arg(row);
    // The <c> of row 2001 is never closed, which makes the sheet XML malformed.
    book.sheets = {{QStringLiteral("Лист1"), rows + QStringLiteral("<row r=\"2001\"><c r=\"A2001\"><v>1</v></row>")}};
    const SheetRead broken = readSheet(SheetTestFiles::write(home, QStringLiteral("broken.xlsx"), book));
    EXPECT_FALSE(broken.ok);
    // ASSERT rather than EXPECT, because first() must not be called on an empty list.
    ASSERT_FALSE(broken.rows.isEmpty());
    EXPECT_EQ(broken.rows.first(), QStringLiteral("1: a"));
    // The problem names the sheet's part path and the XML parser's line.
    EXPECT_TRUE(broken.problem.contains(QStringLiteral("xl/worksheets/sheet1.xml (Строка 2002"))) << broken.problem.toStdString();

    // A worksheet that declares a DOCTYPE with an external entity is refused, not expanded.
    book.sheets = {{QStringLiteral("Лист1"), QStringLiteral("<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><row/>")}};
    EXPECT_FALSE(readSheet(SheetTestFiles::write(home, QStringLiteral("entity.xlsx"), book)).ok);
}

// Checks ODS cell and row repetition, typed values and rich cell text.
TEST(OdsReader, RepeatedCellsAndRowsDatesAndNumbers)
{
    TestHome home;
    // Row 1's repeated empty cells inside the data give empty cells, and its 1000 trailing empties
    // are dropped. The date comes from office:date-value, not the "31.01.23" shown. Rows 2–4 are
    // empty and yield nothing. A float comes from office:value, so it prints "0.25" rather than
    // "0,25". text:s c="2" gives two spaces, a line-break gives "\n", a span keeps its text and an
    // annotation is dropped.
    const QString rows = QStringLiteral(
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>СНИЛС</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"2\"/>"
        "<table:table-cell office:value-type=\"date\" office:date-value=\"2023-01-31T00:00:00\"><text:p>31.01.23</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"1000\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell table:number-columns-repeated=\"1024\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2\"><table:table-cell office:value-type=\"float\" office:value=\"0.25\">"
        "<text:p>0,25</text:p></table:table-cell><table:table-cell table:number-columns-repeated=\"2\" office:value-type=\"string\">"
        "<text:p>x</text:p></table:table-cell></table:table-row>"
        "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Петров<text:s text:c=\"2\"/>Иван<text:line-break/>"
        "<text:span>Сергеевич</text:span><office:annotation><text:p>заметка</text:p></office:annotation></text:p>"
        "</table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048570\"><table:table-cell/></table:table-row>");
    // The first sheet has no rows at all; the second holds the rows above.
    const QString file = SheetTestFiles::writeOds(home, QStringLiteral("list.ods"),
                                                  {{QStringLiteral("Пустой"), QString()}, {QStringLiteral("Список"), rows}});
    // sheetNames() lists the sheets in file order without reading any rows.
    EXPECT_EQ(SpreadsheetFile(file).sheetNames(), (QStringList{QStringLiteral("Пустой"), QStringLiteral("Список")}));
    const SheetRead read = readSheet(file, QStringLiteral("Список"));
    EXPECT_TRUE(read.ok) << read.problem.toStdString();
    EXPECT_EQ(read.rows, (QStringList{QStringLiteral("1: СНИЛС|||31.01.2023"), QStringLiteral("5: 0.25|x|x"),
                                      QStringLiteral("6: 0.25|x|x"), QStringLiteral("7: Петров  Иван\nСергеевич")}));
    // The first, empty sheet is the default and gives no rows, yet the read is not a failure.
    EXPECT_EQ(readSheet(file).rows, QStringList());
}

// The file is small, but its repetition counts describe a million rows of 16384 cells each, so
// reading must stop at a cell limit.
TEST(OdsReader, ASmallFileStandingForAHugeSheetIsRefused)
{
    TestHome home;
    const QString rows = QStringLiteral("<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
                                        "table:number-columns-repeated=\"16384\" office:value-type=\"string\"><text:p>x</text:p>"
                                        "</table:table-cell></table:table-row>");
    const QString file = SheetTestFiles::writeOds(home, QStringLiteral("huge.ods"), {{QStringLiteral("Лист1"), rows}});
    // Counts the rows handed to the callback, which always returns true.
    int handed = 0;
    SpreadsheetFile sheet(file);
    EXPECT_FALSE(sheet.read({}, [&](SheetRow &&) { return ++handed > 0; }));
    EXPECT_EQ(sheet.problem(), QStringLiteral("Лист «Лист1» файла %1 слишком велик: в нём более 20000000 ячеек.").arg(file));
    // Rows pass while the total stays within 20000000 cells: 1220 × 16384 = 19,988,480 fits, while
    // 1221 × 16384 = 20,004,864 does not.
    EXPECT_EQ(handed, 1220); // the rows that fit, 16384 cells each
}

// The header line maps the columns. "Табельный" matches no field and is ignored.
TEST(SheetListReader, RowsPassTheRowCheckWithTheirRowNumbersAndAMissingColumnRefusesTheFile)
{
    TestHome home;
    const QString text = QStringLiteral("Табельный;СНИЛС;ФИО;Дата начала;Дата окончания;Позиция списка\n"
                                        "17;112-233-445 95;Петров Иван;01.01.2023;31.03.2023;2010100а\n"
                                        "18;;Сидоров Пётр;01.01.2023;31.03.2023;\n"
                                        "19;223-344-556 04;Козлов;01.04.2023;31.03.2023;\n");
    const QString file = home.writeFile(QStringLiteral("list.csv"), text.toUtf8());
    QStringList rows;
    // Only rows that pass the row check reach the callback.
    SheetListReader reader([&](TextListReader::Row &&row) { rows << row.data.InsNum + QLatin1Char(' ') + row.data.ListCode; });
    NamedReadResult result = reader.read(file);
    EXPECT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(rows, QStringList{QStringLiteral("112-233-445 95 2010100а")});
    // rowsRead counts data rows, not the header; rowsRefused counts the two that failed the check.
    EXPECT_EQ(result.rowsRead, 3);
    EXPECT_EQ(result.rowsRefused, 2);
    EXPECT_EQ(result.rowLines,
              (QStringList{QStringLiteral("- Строка 3 (Сидоров): не указан страховой номер (СНИЛС); строка не загружена"),
                           QStringLiteral("- Строка 4 (223-344-556 04 Козлов): окончание периода 31.03.2023 раньше его начала "
                                          "01.04.2023; строка не загружена")}));

    rows.clear();
    // The second argument builds the column map from the headers. Here it unmaps 0-based column 4
    // ("Дата окончания"), whereas assign() counts from 1.
    SheetListReader withoutEnd([&](TextListReader::Row &&row) { rows << row.data.InsNum; }, [](const QStringList &headers) {
        SheetColumnMap map = SheetColumnMap::matched(headers);
        map.set(4, SheetFields::None);
        return map;
    });
    result = withoutEnd.read(file);
    // A missing required column refuses the whole file before any row is read, so nothing reaches
    // the callback and rowsRead stays 0.
    EXPECT_EQ(result.kind, NamedReadResult::Kind::Refused);
    EXPECT_EQ(result.message, QStringLiteral("В таблице нет столбца для поля «Окончание периода»."));
    EXPECT_EQ(rows, QStringList());
    EXPECT_EQ(result.rowsRead, 0);
}

// preview() reads the header and at most the given number of data rows.
TEST(SheetListReader, ThePreviewHoldsTheHeaderAndTheFirstRowsOnly)
{
    TestHome home;
    const QString file = home.writeFile(QStringLiteral("list.csv"), "a,b\n1,2\n3,4\n5,6\n");
    // An empty sheet name with a limit of 2 rows.
    const SheetListReader::Preview preview = SheetListReader::preview(file, {}, 2);
    EXPECT_EQ(preview.problem, QString());
    EXPECT_EQ(preview.headers, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Three data rows exist, but only two are kept.
    ASSERT_EQ(preview.rows.size(), 2u);
    EXPECT_EQ(preview.rows[1], (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    // A CSV has one sheet, named by the file's base name.
    EXPECT_EQ(preview.sheetNames, QStringList{QStringLiteral("list")});
    // A missing file is reported in the problem text rather than by an empty preview alone.
    EXPECT_EQ(SheetListReader::preview(home.path() + QStringLiteral("none.xlsx"), {}, 2).problem,
              QStringLiteral("Файл %1 не найден.").arg(home.path() + QStringLiteral("none.xlsx")));
}

// The memory keys a remembered map by the sheet's headers, ignoring their case and trailing
// punctuation, and keeps it in the given INI file.
TEST(SheetMappingMemory, AChoiceIsRecalledForTheSameHeadersWhateverTheirCaseAndPunctuation)
{
    TestHome home;
    // remember() is called on a const object, so it writes through the IniFile rather than
    // changing the memory itself.
    const SheetMappingMemory memory(IniFile(home.path() + QStringLiteral("list.ini")));
    SheetColumnMap chosen = SheetColumnMap::matched({QStringLiteral("Номер"), QStringLiteral("ФИО")});
    // Not found by header matching; the insurance number is chosen by hand for "Номер".
    chosen.set(0, TEmplData::colInsNum);
    memory.remember(chosen);

    // "НОМЕР." and "фио" normalise to the remembered headers, so the hand-made choice comes back.
    EXPECT_EQ(memory.recall({QStringLiteral("НОМЕР."), QStringLiteral("фио")}).fieldOf(0), TEmplData::colInsNum);
    // An extra column makes a different header set, so nothing is recalled.
    EXPECT_EQ(memory.recall({QStringLiteral("Номер"), QStringLiteral("ФИО"), QStringLiteral("Ставка")}).fieldOf(0), SheetFields::None);
    // The same headers in another order are a different key as well.
    EXPECT_EQ(memory.recall({QStringLiteral("ФИО"), QStringLiteral("Номер")}).fieldOf(1), SheetFields::None);
}
