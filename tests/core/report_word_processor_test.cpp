#include "ReportWordProcessor.h"

#include "report/OdtWriter.h"
#include "report/RtfWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The ODT and RTF reports as a word processor lays them out: the pages turned as the report asks,
// "Страница N из M" at the foot of each, the header rows repeated, the column widths kept, rows and
// a caption with the row after it not split by a page end.
namespace {
using namespace ReportDocument;

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

constexpr int groups = 6;
constexpr int rowsPerGroup = 20;

// A word that fits its column only when the column is as wide as the table's widths make it (the
// last column holds 20 of 25 parts); at an equal share of the width it is cut.
const QString longWord = u("Электрогазосварщикмашинистмостовогокрана");

QString numbered(const char *prefix, int number)
{
    return QString::fromUtf8(prefix) + QString::number(number).rightJustified(3, QLatin1Char('0'));
}

Cell cell(const QString &text, int colspan = 1)
{
    return {Paragraph{{{text}}}, colspan};
}

Document multiPageDocument()
{
    Document document;
    document.title = u("Перечень");
    document.landscape = true;
    document.blocks.emplace_back(Paragraph{{{u("ПОИМЕННЫЙ СПИСОК"), true}}, Align::Center, 14, 6});
    Table table;
    table.columnWidths = {1, 1, 1, 1, 1, 20};
    table.headerRows = 1;
    table.rows.push_back({cell(u("№")), cell(u("Код")), cell(u("Дата")), cell(u("Стаж")), cell(u("Вид")),
                          cell(u("Страховой номер и профессия"))});
    int number = 0;
    for (int g = 1; g <= groups; ++g) {
        table.rows.push_back({cell(numbered("Подразделение", g), 6)});
        for (int r = 0; r < rowsPerGroup; ++r) {
            ++number;
            // Rows of four lines, so that a page end falls where a row could be split.
            const QString text = numbered("начало", number) + u("\n") + longWord + u("\nстрока\n") + numbered("конец", number);
            table.rows.push_back({cell(QString::number(number)), cell(u("1")), cell(u("2")), cell(u("3")), cell(u("4")), cell(text)});
        }
    }
    document.blocks.emplace_back(std::move(table));
    return document;
}

// The number of the page whose text holds the piece, or -1.
int pageOf(const QStringList &pages, const QString &piece)
{
    for (int i = 0; i < pages.size(); ++i) {
        if (pages[i].contains(piece))
            return i;
    }
    return -1;
}

struct Format
{
    const char *extension;
    // LibreOffice (7.4) reads no repeated header rows and no keep-with-next of a table row from
    // RTF, even from the simplest file that marks them, so that for RTF only the file's structure
    // shows them (report_rtf_test); ODF has no keep-with-next for a table row at all.
    bool headerRowsChecked;
    bool captionsChecked;
};

class ReportWordProcessorTest : public testing::TestWithParam<Format>
{
};
}

TEST_P(ReportWordProcessorTest, TheWordProcessorShowsTheReportsPages)
{
    if (!ReportWordProcessor::available())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: scripts/install-deps --test installs it";
    const QString format = QString::fromLatin1(GetParam().extension);
    QTemporaryDir folder;
    QFile file(folder.filePath(u("report.") + format));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const Document document = multiPageDocument();
    const QString problem = format == u("odt") ? OdtWriter::write(document, file) : RtfWriter::write(document, file);
    ASSERT_EQ(problem.toStdString(), "");
    file.close();

    const ReportWordProcessor::Pages pages = ReportWordProcessor::convert(file.fileName());
    ASSERT_EQ(pages.problem.toStdString(), "");
    EXPECT_GT(pages.width, pages.height) << "a landscape report on turned pages";
    const int count = static_cast<int>(pages.texts.size());
    ASSERT_GE(count, 3) << "the sample runs onto several pages";
    for (int i = 0; i < count; ++i) {
        const QString &text = pages.texts[i];
        EXPECT_TRUE(text.contains(u("Страница %1 из %2").arg(i + 1).arg(count))) << "page " << i + 1 << ": " << text.toStdString();
        if (i > 0 && GetParam().headerRowsChecked) {
            EXPECT_TRUE(text.contains(u("Страховой номер и профессия"))) << "the header row repeated on page " << i + 1;
        }
    }
    EXPECT_TRUE(pages.texts[0].contains(longWord)) << "the wide column is as wide as its share: " << pages.texts[0].toStdString();
    for (int n = 1; n <= groups * rowsPerGroup; ++n) {
        EXPECT_EQ(pageOf(pages.texts, numbered("начало", n)), pageOf(pages.texts, numbered("конец", n)))
            << "row " << n << " is split across pages";
    }
    for (int g = 1; g <= groups && GetParam().captionsChecked; ++g) {
        EXPECT_EQ(pageOf(pages.texts, numbered("Подразделение", g)), pageOf(pages.texts, numbered("начало", (g - 1) * rowsPerGroup + 1)))
            << "the caption of group " << g << " is left alone at the foot of a page";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ReportWordProcessorTest,
                         testing::Values(Format{"odt", true, false}, Format{"rtf", false, true}),
                         [](const testing::TestParamInfo<Format> &info) { return std::string(info.param.extension); });
