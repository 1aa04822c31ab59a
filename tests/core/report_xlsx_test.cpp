// The Excel book of a report, read back with the program's own spreadsheet reader and looked into
// for the frozen header and the filter.
#include "TestHome.h"

#include "named/SpreadsheetFile.h"
#include "named/ZipArchive.h"
#include "report/XlsxWriter.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
using namespace ReportDocument;

Paragraph paragraph(const QString &text, bool bold = false)
{
    Paragraph made;
    made.runs.push_back(Run{text, bold});
    return made;
}

Cell cell(const QString &text, int colspan = 1)
{
    return Cell{paragraph(text), colspan};
}

// A named list's print in small: a title, the organisation, one table with two header rows, a
// subdivision's caption and two employees.
Document namedList()
{
    Document document;
    document.title = QStringLiteral("Поименный список ООО [Ромашка]: 2023");
    document.blocks.push_back(paragraph(QStringLiteral("ПОИМЕННЫЙ СПИСОК"), true));
    document.blocks.push_back(paragraph(QStringLiteral("Наименование организации: ООО Ромашка")));
    Table table;
    table.headerRows = 2;
    table.rows.push_back({cell(QStringLiteral("№ п/п")), cell(QStringLiteral("Страховой номер")), cell(QStringLiteral("Фамилия")),
                          cell(QStringLiteral("Код позиции Списка")), cell(QStringLiteral("Период работы")),
                          cell(QStringLiteral("Ставка")), cell(QStringLiteral("Класс УТ"))});
    table.rows.push_back({cell(QStringLiteral("1")), cell(QStringLiteral("2")), cell(QStringLiteral("3")), cell(QStringLiteral("4")),
                          cell(QStringLiteral("5")), cell(QStringLiteral("6")), cell(QStringLiteral("7"))});
    table.rows.push_back({cell(QStringLiteral("(1) Сварочный цех"), 7)});
    table.rows.push_back({cell(QStringLiteral("1")), cell(QStringLiteral("112-233-445 95")), cell(QStringLiteral("Петров")),
                          cell(QStringLiteral("23200000")), cell(QStringLiteral("01.01.2023")), cell(QStringLiteral("0,5")),
                          cell(QStringLiteral("3.1"))});
    table.rows.push_back({cell(QStringLiteral("2")), cell(QStringLiteral("223-344-556 04")), cell(QStringLiteral("Сидоров-Окский")),
                          cell(QStringLiteral("0102")), cell(QStringLiteral("01.01.2023\n31.12.2023")), cell(QStringLiteral("1")),
                          cell(QString())});
    document.blocks.push_back(table);
    return document;
}

QString written(const TestHome &home, const Document &document)
{
    QFile file(home.path() + QStringLiteral("report.xlsx"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(XlsxWriter::write(document, file), QString());
    return file.fileName();
}
}

TEST(XlsxWriter, DatesAndNumbersAreValuesAndCodesStayTextAsPrinted)
{
    TestHome home;
    const QString book = written(home, namedList());
    SpreadsheetFile file(book);
    EXPECT_EQ(file.sheetNames(), QStringList{QStringLiteral("Поименный список ООО Ромашка 20")}); // 31 characters at most
    QStringList rows;
    EXPECT_TRUE(file.read({}, [&](SheetRow &&row) {
        rows << QString::number(row.number) + QStringLiteral(": ") + row.cells.join(QLatin1Char('|'));
        return true;
    })) << file.problem().toStdString();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1: ПОИМЕННЫЙ СПИСОК"), QStringLiteral("2: Наименование организации: ООО Ромашка"),
                                 QStringLiteral("3: № п/п|Страховой номер|Фамилия|Код позиции Списка|Период работы|Ставка|Класс УТ"),
                                 QStringLiteral("4: 1|2|3|4|5|6|7"), QStringLiteral("5: (1) Сварочный цех||||||"),
                                 QStringLiteral("6: 1|112-233-445 95|Петров|23200000|01.01.2023|0.5|3.1"),
                                 QStringLiteral("7: 2|223-344-556 04|Сидоров-Окский|0102|01.01.2023\n31.12.2023|1|")}));

    ZipArchive zip;
    ASSERT_EQ(zip.open(book), QString());
    const std::unique_ptr<QIODevice> sheetEntry = zip.entry(QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_TRUE(sheetEntry);
    const QString sheet = QString::fromUtf8(sheetEntry->readAll());
    EXPECT_TRUE(sheet.contains(QStringLiteral("<pane ySplit=\"4\" topLeftCell=\"A5\" activePane=\"bottomLeft\" state=\"frozen\"/>")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<autoFilter ref=\"A4:G7\"/>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<mergeCell ref=\"A5:G5\"/>")));
    // The code column holds a shared string, the rate a number, the date a number in a date format.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"D6\" s=\"")) && sheet.contains(QStringLiteral("t=\"s\"><v>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>0.5</v>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>44927</v>")));
}

TEST(XlsxWriter, ASheetNameIsWhatExcelTakes)
{
    EXPECT_EQ(XlsxWriter::sheetNameOf(QStringLiteral("Отчет по поименному списку ООО Ромашка")), QStringLiteral("Отчет по поименному списку ООО"));
    EXPECT_EQ(XlsxWriter::sheetNameOf(QStringLiteral("a[b]:c*d?e/f\\g'h")), QStringLiteral("a b c d e f g h"));
    EXPECT_EQ(XlsxWriter::sheetNameOf(QStringLiteral(" ? ")), QStringLiteral("Отчет"));
}

TEST(XlsxWriter, ADeviceThatTakesNothingGetsItsReasonBack)
{
    QFile readOnly(QStringLiteral("/dev/null"));
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    EXPECT_FALSE(XlsxWriter::write(namedList(), readOnly).isEmpty());
}
