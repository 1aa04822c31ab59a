/*
 * Lays reports out into pages and checks the result text by text: headers repeated on every page,
 * page numbers, long words and rows carried over pages, tokens never split, column widths, and
 * captions kept with their rows. It then checks what is painted and exported: PDFs compared with
 * the same texts drawn one by one, read back through pdftotext and pdftoppm, ODT and HTML files, a
 * save that fails, and the preview window's saving and paging. Documents are read from HTML-like
 * markup by ReportDocumentReader, or come from a sample list stored in a fresh database by
 * storedSample. ReportPages holds the fonts and, for each page, texts with baselines and table
 * lines, which the helpers read.
 */
#include "GlyphRunCache.h"
#include "ReportExport.h"
#include "ReportLayout.h"
#include "ReportPainter.h"
#include "preview/ReportPageView.h"
#include "preview/ReportPreview.h"
#include "ui_ReportPreview.h"
#include "ModalScript.h"
#include "ReportSampleList.h"
#include "TestHome.h"

#include "app/AppError.h"
#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/ProgramSettings.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "named/SpreadsheetFile.h"
#include "report/ReportDocumentReader.h"
#include "report/SearchPrintPreparation.h"
#include "report/StoredListReports.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTest>
#include <numeric>

// Reports on pages: what the layout puts on each page, the files the exports write, the preview.
// With TALVEN_REPORT_SAMPLES set to a folder, the PDFs of the six reports of the sample list are
// also kept there (docs/reports holds them).
class ReportPagesTest : public QObject
{
    Q_OBJECT

private:
    // Shorthand for UTF-8 literals, which here are mostly Cyrillic.
    static QString u(const char *text) { return QString::fromUtf8(text); }

    // A table of `groups` captioned groups of `rows` rows under a two-row header.
    static ReportDocument::Document groupedTable(int groups, int rows, bool landscape)
    {
        // Relative column widths 1 and 4; the header has two rows, the titles and then the column
        // numbers.
        QString body = u("<table><col width=\"1\"/><col width=\"4\"/><thead><tr><th>№</th><th>Профессия</th></tr>"
                         "<tr><th>1</th><th>2</th></tr></thead>");
        int number = 0;
        for (int g = 0; g < groups; ++g) {
            // Each group is a caption row spanning both columns, then its rows numbered on across
            // groups: groups 2 and rows 3 give captions 0 and 1 over rows 1–3 and 4–6.
            body += u("<tr><td colspan=\"2\">Группа %1</td></tr>").arg(g);
            for (int r = 0; r < rows; ++r)
                body += u("<tr><td>%1</td><td>Слесарь-ремонтник участка %2</td></tr>").arg(++number).arg(g);
        }
        const QString orientation = landscape ? u("landscape") : u("portrait");
        // The table is closed in the outer template, followed by a paragraph the tests look for on
        // the last page; the meta tag picks the page orientation.
        return ReportDocumentReader::read(u("<html><head><meta name=\"orientation\" content=\"%1\"/></head><body>"
                                            "<h1>Заголовок</h1>%2</table><p>Подписи</p></body></html>")
                                              .arg(orientation, body),
                                          u("test"));
    }

    static QStringList pageTexts(const ReportPages &pages, size_t page)
    {
        // The page's texts in the order the layout placed them, trimmed of surrounding spaces.
        QStringList texts;
        for (const ReportPages::Text &text : pages.pages[page].texts)
            texts << text.text.trimmed();
        return texts;
    }

    // A text of `length` characters or a little more, of words without hyphens.
    static QString longText(int length, int firstWord = 0)
    {
        const QStringList words{u("электрогазосварщика"), u("ручной"), u("сварки"), u("металлоконструкций"), u("в"),
                                u("условиях"), u("повышенной"), u("загазованности"), u("и"), u("температуры")};
        QString text;
        // Adds words from the list in turn, starting at firstWord, until the length is reached, so
        // the text may exceed length by one word: length 10 gives just the 19-letter first word.
        for (int i = firstWord; text.size() < length; ++i)
            text += (text.isEmpty() ? QString() : u(" ")) + words[i % words.size()];
        return text;
    }

    // A table like the printed Перечень's: a row number, a profession, a code, dates and two text columns.
    static ReportDocument::Document listLikeTable(const QStringList &rows)
    {
        // The widths add up to 49.5, the total columnWidthsFollowTheContent divides by; the
        // table's font is 7.5 points and its orientation landscape.
        QString body = u("<table style=\"font-size:7.5pt\"><col width=\"3\"/><col width=\"11\"/><col width=\"8\"/>"
                         "<col width=\"8.5\"/><col width=\"9.5\"/><col width=\"9.5\"/><thead><tr><th>№ п/п</th>"
                         "<th>Наименование профессии по штатному расписанию</th><th>Код позиции Списка</th>"
                         "<th>Дата аттестации</th><th>Документы</th><th>Характер выполняемой работы</th></tr></thead>");
        for (const QString &row : rows)
            body += row;
        return ReportDocumentReader::read(
            u("<html><head><meta name=\"orientation\" content=\"landscape\"/></head><body>%1</table></body></html>").arg(body),
            u("test"));
    }

    static QString listLikeRow(const QString &number, const QString &profession, const QString &code,
                               const QString &date, const QString &docs, const QString &work)
    {
        // One table row of six plain cells, in the column order of listLikeTable.
        return u("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
            .arg(number, profession, code, date, docs, work);
    }

    // The lines of a page's column that starts at `left`, top to bottom (the texts come in that order).
    static QStringList columnLines(const ReportPages &pages, double left)
    {
        QStringList lines;
        for (const ReportPages::Page &page : pages.pages) {
            for (const ReportPages::Text &text : page.texts) {
                // Matches by baseline x within 0.01, gathering every line of that column across
                // all pages in order, the other rows' short cells included.
                if (qAbs(text.baseline.x() - left) < 0.01)
                    lines << text.text.trimmed();
            }
        }
        return lines;
    }

    // Lines joined back into the text: a hyphen that ends a line is the layout's own.
    static QString joined(const QStringList &lines)
    {
        QString text;
        for (const QString &line : lines) {
            // A space goes between lines except after a hyphen, which is then removed: the lines
            // "Факти-" and "ческая" join into one word, the lines "a" and "b" into "a b".
            if (!text.isEmpty() && !text.endsWith(QLatin1Char('-')))
                text += QLatin1Char(' ');
            if (text.endsWith(QLatin1Char('-')))
                text.chop(1);
            text += line;
        }
        return text;
    }

    // Every text of every page lies above the page's foot, where "Страница N из M" stands.
    static void verifyNothingBelowTheFoot(const ReportPages &pages)
    {
        for (size_t p = 0; p < pages.pages.size(); ++p) {
            const auto &texts = pages.pages[p].texts;
            // The last text of each page must be the page-number foot, and every other text must
            // stand more than 20 units above it.
            const double foot = texts.back().baseline.y();
            QVERIFY(texts.back().text.startsWith(u("Страница")));
            for (size_t t = 0; t + 1 < texts.size(); ++t) {
                QVERIFY2(texts[t].baseline.y() < foot - 20,
                         qPrintable(u("page %1: \"%2\" at %3, the foot at %4")
                                        .arg(p + 1)
                                        .arg(texts[t].text)
                                        .arg(texts[t].baseline.y())
                                        .arg(foot)));
            }
        }
    }

    // A home with the shipped data, a database module on it and the id of the sample list stored
    // there; members are destroyed in reverse order, so the module goes before the home.
    struct StoredSample
    {
        TestHome home;
        std::unique_ptr<TListDBModule> module;
        int listId = -1;
    };

    static std::unique_ptr<StoredSample> storedSample()
    {
        auto sample = std::make_unique<StoredSample>();
        ProgramDir::installMissingDataFiles(sample->home.path());
        sample->module = std::make_unique<TListDBModule>(sample->home.path(), TLogger::instance());
        TTheList list = ReportSampleList::make();
        NullProgress progress;
        // The list is saved with no progress shown, and its id is read from the list afterwards.
        ListStore(sample->module->connection()).saveListToDB(list, QString(), progress);
        sample->listId = list.list_id;
        return sample;
    }

    // The same strings over and over, in a regular and a bold font, at positions between pixels.
    static ReportPages repeatedTexts()
    {
        // Unhinted, so the glyphs keep the fractional positions the texts are given.
        QFont regular(u("DejaVu Sans"));
        regular.setPointSizeF(9);
        regular.setHintingPreference(QFont::PreferNoHinting);
        QFont bold = regular;
        bold.setBold(true);
        ReportPages pages;
        pages.fonts = {regular, bold};
        pages.pages.emplace_back();
        // Each of the five strings is drawn in both fonts in each of two rounds, the second
        // shifted right by 7.1: 20 texts, each 13.7 lower than the last, with "Плавильщик" four
        // times.
        const QStringList strings{u("27-1 "), u("Плавильщик"), u("01.02.2023"), u("AV Wa ТУ"), u("27-1 ")};
        double y = 20.4;
        for (int repeat = 0; repeat < 2; ++repeat) {
            for (int font = 0; font < 2; ++font) {
                for (const QString &text : strings) {
                    pages.pages[0].texts.push_back({QPointF(10.3 + 7.1 * repeat, y), text, font});
                    y += 13.7;
                }
            }
        }
        return pages;
    }

    static void drawEachText(QPainter &painter, const ReportPages &pages)
    {
        for (const ReportPages::Text &text : pages.pages[0].texts) {
            // The text's font is an index into pages.fonts.
            painter.setFont(pages.fonts[static_cast<size_t>(text.font)]);
            painter.drawText(text.baseline, text.text);
        }
    }

    static QImage blankPage()
    {
        QImage image(300, 330, QImage::Format_RGB32);
        // One report unit per pixel: unitsPerInch divided by 0.0254 metres per inch gives the dots
        // per metre.
        const int dotsPerMeter = qRound(ReportPages::unitsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(Qt::white);
        return image;
    }

    // The first page of a PDF as poppler shows it.
    static QImage pdfPageImage(const QString &fileName)
    {
        QProcess pdftoppm;
        // Renders page 1 only, at 100 dpi, as PNG written to standard output.
        pdftoppm.start(u("pdftoppm"), {u("-r"), u("100"), u("-f"), u("1"), u("-l"), u("1"), u("-png"), fileName});
        // A null image when the tool fails or runs longer than 60 seconds.
        if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
            return {};
        return QImage::fromData(pdftoppm.readAllStandardOutput(), "PNG");
    }

    static QString pdfText(const QString &fileName, const QString &mode = u("-layout"))
    {
        QProcess pdftotext;
        // "-" sends the text to standard output; -layout keeps columns apart, -raw keeps the order
        // of the content stream.
        pdftotext.start(u("pdftotext"), {mode, fileName, u("-")});
        if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
            return u("pdftotext failed (installed by scripts/install-deps --test?)");
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

private slots:
    void everyPageRepeatsTheHeaderAndIsNumbered()
    {
        // Twelve groups of 15 rows on landscape pages make at least three pages.
        const ReportDocument::Document document = groupedTable(12, 15, true);
        const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
        const size_t count = pages.pages.size();
        QVERIFY2(count >= 3, qPrintable(QString::number(count)));
        int rowsSeen = 0;
        for (size_t p = 0; p < count; ++p) {
            const QStringList texts = pageTexts(pages, p);
            // The last text is the foot for page p+1 of count.
            QCOMPARE(texts.last(), u("Страница %1 из %2").arg(p + 1).arg(count));
            const qsizetype header = texts.indexOf(u("Профессия"));
            QVERIFY2(header >= 0, qPrintable(u("page %1 has no header").arg(p + 1)));
            // The header's title stands exactly once on each page.
            QCOMPARE(texts.count(u("Профессия")), 1);
            rowsSeen += static_cast<int>(texts.filter(u("Слесарь-ремонтник")).size());
            // A group's caption never stands last on a page, away from its rows.
            const QStringList table = texts.mid(0, texts.size() - 1);
            // The foot is dropped before looking at the table's last text.
            QVERIFY2(!table.last().startsWith(u("Группа")), qPrintable(table.last()));
        }
        // All 180 rows turn up across the pages, and the signatures paragraph once on the last
        // page.
        QCOMPARE(rowsSeen, 12 * 15);
        QCOMPARE(pageTexts(pages, count - 1).filter(u("Подписи")).size(), 1);
    }

    // A word wider than the whole table is broken with a hyphen at each line's end.
    void aLongWordIsBrokenAndTextStaysInsideItsCell()
    {
        // The word is repeated four times, far wider than its narrow column.
        const QString word = u("Оченьдлинноесловобезпробеловкотороенепомещается").repeated(4);
        const ReportDocument::Document document = ReportDocumentReader::read(
            u("<html><body><table><col width=\"1\"/><col width=\"9\"/><tr><td>%1</td>"
              "<td>короткое</td></tr></table></body></html>").arg(word),
            u("test"));
        const QPageLayout pageLayout = ReportLayout::defaultPageLayout(document);
        const ReportPages pages = ReportLayout::layout(document, pageLayout);
        const QStringList texts = pageTexts(pages, 0);
        QVERIFY(texts.size() > 3);
        // The last two texts are the short cell and the foot; the rest are the long word's lines.
        const QStringList lines = texts.mid(0, texts.size() - 2);
        // Every line but the last ends with the layout's hyphen.
        for (const QString &line : lines.mid(0, lines.size() - 1))
            QVERIFY2(line.endsWith(QLatin1Char('-')), qPrintable(texts.join(QLatin1Char('|'))));
        // Joined back, the lines give exactly the word, so no character was lost.
        QCOMPARE(joined(lines), word);
        // The x of the page's last text is the limit every line of the word must stay left of.
        const double secondColumn = pages.pages[0].texts.back().baseline.x();
        for (const ReportPages::Text &text : pages.pages[0].texts) {
            if (text.text != u("короткое") && !text.text.startsWith(u("Страница")))
                QVERIFY(text.baseline.x() < secondColumn);
        }
    }

    void aRowTallerThanAPageGoesOnToTheNextPagesAndNoTextIsLost()
    {
        // Row 5 gets a work text of 728 characters and row 12 documents of at least 6000, a row
        // taller than a page.
        const QString work = longText(728);
        const QString docs = longText(6000, 3);
        QStringList rows;
        for (int i = 1; i <= 30; ++i) {
            rows << listLikeRow(QString::number(i), u("Электрогазосварщик"), u("23200000-13786"), QString(),
                                i == 12 ? docs : u("Приказ"), i == 5 ? work : u("сварка"));
        }
        const ReportDocument::Document document = listLikeTable(rows);
        const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
        QVERIFY(pages.pages.size() >= 3);
        verifyNothingBelowTheFoot(pages);
        for (size_t p = 0; p < pages.pages.size(); ++p)
            QCOMPARE(pageTexts(pages, p).count(u("Документы")), 1);
        for (const QString &text : {work, docs}) {
            // The text's first two words find the column where it starts; columnLines then gathers
            // that column's lines across all pages.
            const QString start = text.section(QLatin1Char(' '), 0, 1);
            double left = -1;
            for (const ReportPages::Page &page : pages.pages) {
                for (const ReportPages::Text &piece : page.texts) {
                    if (left < 0 && piece.text.startsWith(start))
                        left = piece.baseline.x();
                }
            }
            // contains, not equality, because the column also holds the other rows' short texts.
            QVERIFY2(joined(columnLines(pages, left)).contains(text), qPrintable(start));
        }
    }

    void aTokenIsNeverSplit_data()
    {
        QTest::addColumn<QString>("token");
        // Codes with hyphens, letters or slashes, a number with spaces, a date, a number and a
        // long word.
        for (const char *token : {"23200000-13786", "1110100а-1753а", "112-233-445 95", "01.02.2023", "20975", "27-ГД",
                                  "Электрогазосварщик", "II.1-а/2"})
            QTest::newRow(token) << u(token);
    }

    // In a row number, a code and a date column beside columns of long texts, the token is whole.
    void aTokenIsNeverSplit()
    {
        QFETCH(QString, token);
        QStringList rows;
        for (int i = 0; i < 5; ++i)
            rows << listLikeRow(token, u("Оператор"), token, token, longText(300, 2), longText(728));
        const ReportDocument::Document document = listLikeTable(rows);
        const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
        int whole = 0;
        for (size_t p = 0; p < pages.pages.size(); ++p)
            whole += static_cast<int>(pageTexts(pages, p).count(token));
        // Whole three times in each of five rows, counted across all pages.
        QCOMPARE(whole, 3 * 5);
    }

    // The header's words are broken nowhere (its lines end between words).
    void theHeaderBreaksOnlyBetweenWords()
    {
        const ReportDocument::Document document = listLikeTable(
            {listLikeRow(u("1"), u("Электрогазосварщик"), u("23200000-13786"), QString(), longText(400, 2), longText(728))});
        const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
        // The header row is the first row of the document's first block, a table.
        const auto &header = std::get<ReportDocument::Table>(document.blocks.front()).rows.front();
        QStringList words;
        for (const ReportDocument::Cell &cell : header)
            words << cell.content.plainText().split(QLatin1Char(' '));
        const QStringList texts = pageTexts(pages, 0);
        // The texts before the first row's number "1" are the header's lines.
        const QStringList headerLines = texts.mid(0, texts.indexOf(u("1")));
        // More lines than cells, so at least one header cell did break.
        QVERIFY(headerLines.size() > static_cast<qsizetype>(header.size()));
        for (const QString &line : headerLines) {
            for (const QString &word : line.split(QLatin1Char(' ')))
                QVERIFY2(words.contains(word), qPrintable(word));
        }
    }

    void aSoftHyphenShowsOnlyWhereTheLineEnds_data()
    {
        QTest::addColumn<QString>("otherColumn");
        QTest::addColumn<QStringList>("lines");
        // A long text in the other column leaves the first column narrow, so the soft hyphen's
        // break is taken; a short one leaves room for the whole header line.
        QTest::newRow("broken") << longText(2000) << QStringList{u("Факти-"), u("ческая")};
        QTest::newRow("whole") << u("сварка") << QStringList{u("Фактическая численность")};
    }

    void aSoftHyphenShowsOnlyWhereTheLineEnds()
    {
        QFETCH(QString, otherColumn);
        QFETCH(QStringList, lines);
        const ReportDocument::Document document = ReportDocumentReader::read(
            u("<html><body><table><col width=\"5\"/><col width=\"5\"/><thead><tr><th>Факти&#173;ческая "
              "числен&#173;ность</th><th>Характер работы</th></tr></thead><tr><td>3</td><td>%1</td></tr></table>"
              "</body></html>").arg(otherColumn),
            u("test"));
        const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
        const QStringList texts = pageTexts(pages, 0);
        for (const QString &line : lines)
            QVERIFY2(texts.contains(line), qPrintable(texts.join(QLatin1Char('|'))));
        for (const QString &text : texts)
            QVERIFY(!text.contains(QChar(0x00AD)));
    }

    // Columns take the width their content needs: a date column left mostly empty is narrow, the
    // column of long texts wide; a column without any text keeps its share of the template's widths.
    void columnWidthsFollowTheContent()
    {
        QStringList rows;
        for (int i = 1; i <= 20; ++i) {
            rows << listLikeRow(QString::number(i), u("Электрогазосварщик"), u("23200000-13786"),
                                i == 1 ? u("01.02.2023") : QString(), u("Приказ"), longText(728));
        }
        const ReportDocument::Document document = listLikeTable(rows);
        const auto &table = std::get<ReportDocument::Table>(document.blocks.front());
        // Widths for a table 800 units wide, one per template column.
        const std::vector<double> widths = ReportLayout::columnWidths(table, 800);
        QCOMPARE(widths.size(), size_t(6));
        // The widths add up exactly to the table's width.
        QCOMPARE(std::accumulate(widths.begin(), widths.end(), 0.0), 800.0);
        // The mostly empty date column, index 3, is less than a fifth of the long-text column,
        // index 5; the numbers are printed on failure.
        QVERIFY2(widths[3] * 5 < widths[5], qPrintable(u("%1 %2").arg(widths[3]).arg(widths[5])));
        // And narrower than its template share, 800 × 8.5 / 49.5 ≈ 137.
        QVERIFY(widths[3] < 800 * 8.5 / 49.5);

        const ReportDocument::Document approval = ReportDocumentReader::read(
            u("<html><body><table border=\"0\"><col width=\"60\"/><col width=\"40\"/><tr><td></td>"
              "<td>УТВЕРЖДАЮ</td></tr></table></body></html>"),
            u("test"));
        const std::vector<double> approvalWidths =
            ReportLayout::columnWidths(std::get<ReportDocument::Table>(approval.blocks.front()), 800);
        QCOMPARE(approvalWidths.size(), size_t(2));
        // The first column has no text, so the widths keep the template's 60:40 of 800 exactly:
        // 480 and 320.
        QCOMPARE(approvalWidths[0], 480.0);
        QCOMPARE(approvalWidths[1], 320.0);
    }

    void aGroupGoingOnToAPageRepeatsItsCaption()
    {
        const ReportDocument::Document document = groupedTable(12, 15, true);
        const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
        QVERIFY(pages.pages.size() >= 3);
        int continued = 0;
        for (size_t p = 1; p < pages.pages.size(); ++p) {
            const QStringList previous = pageTexts(pages, p - 1).filter(u("Слесарь-ремонтник участка "));
            // The group number is the last word of the previous page's last row text.
            const QString group = previous.last().section(QLatin1Char(' '), -1);
            // Index 4 is the first text after the repeated header, whose two rows of two cells are
            // texts 0 to 3.
            const QString first = pageTexts(pages, p).at(4);
            // A page may open with the next group's own caption, which must then carry the
            // following number; otherwise it opens with the previous group's caption marked as
            // continued.
            if (first.startsWith(u("Группа")) && !first.contains(u("продолжение"))) {
                QCOMPARE(first, u("Группа %1").arg(group.toInt() + 1));
                continue;
            }
            QCOMPARE(first, u("Группа %1 — продолжение").arg(group));
            ++continued;
        }
        // At least one group is carried over onto a new page.
        QVERIFY(continued > 0);
    }

    // However many rows the table has, the signatures after it have rows of the table on their page.
    void theSignaturesNeverStandAloneOnAPage()
    {
        // Sweeping 20 to 60 rows on portrait pages moves the table's end across a page break.
        for (int rows = 20; rows <= 60; ++rows) {
            const ReportDocument::Document document = groupedTable(1, rows, false);
            const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
            const QStringList last = pageTexts(pages, pages.pages.size() - 1);
            QVERIFY(last.contains(u("Подписи")));
            QVERIFY2(!last.filter(u("Слесарь-ремонтник")).isEmpty(), qPrintable(u("%1 rows: ").arg(rows) + last.join(u("|"))));
        }
    }

    // However far down the page a table ends, the caption of the next table stays with its first row.
    void aCaptionAboveATableStaysWithItsFirstRow()
    {
        for (int rows = 20; rows <= 60; ++rows) {
            QString body;
            for (int r = 0; r < rows; ++r)
                body += u("<tr><td>%1</td><td>Слесарь-ремонтник</td></tr>").arg(r + 1);
            const ReportDocument::Document document = ReportDocumentReader::read(
                u("<html><body><table>%1</table><p>Страховые номера, указанные более одного раза:</p><table><thead>"
                  "<tr><th>Страховой номер</th></tr></thead><tr><td>112-233-445 95</td></tr></table></body></html>")
                    .arg(body),
                u("test"));
            const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
            for (size_t p = 0; p < pages.pages.size(); ++p) {
                const QStringList texts = pageTexts(pages, p);
                // On whichever page the caption stands, its table's only row stands there too; the
                // row count is printed on failure.
                if (texts.contains(u("Страховые номера, указанные более одного раза:")))
                    QVERIFY2(texts.contains(u("112-233-445 95")), qPrintable(u("%1 rows").arg(rows)));
            }
        }
    }

    // Cells of a narrow column running over pages are whole in the PDF's text, once the page numbers
    // are left out.
    void aLongCellIsWholeInThePdfsText()
    {
        const QString work = longText(728);
        const QString docs = longText(6000, 3);
        // Column widths 3 and 1 make the second column narrow, so both texts run over many lines
        // and pages.
        const ReportDocument::Document document = ReportDocumentReader::read(
            u("<html><body><h1>Перечень</h1><table><col width=\"3\"/><col width=\"1\"/><tr><td></td><td>%1</td></tr>"
              "<tr><td></td><td>%2</td></tr></table></body></html>")
                .arg(work, docs),
            u("test"));
        const QPageLayout pageLayout = ReportLayout::defaultPageLayout(document);
        TestHome home;
        const QString fileName = home.path() + u("long.pdf");
        {
            // Scoped so the writer is destroyed, closing the file, before pdftotext reads it; its
            // resolution equals the report units.
            QPdfWriter writer(fileName);
            writer.setResolution(static_cast<int>(ReportPages::unitsPerInch));
            writer.setPageLayout(pageLayout);
            QVERIFY(ReportPainter::print(ReportLayout::layout(document, pageLayout), writer));
        }
        // pdftotext ends each page with a form feed.
        QStringList lines = pdfText(fileName, u("-raw")).remove(QLatin1Char('\f')).split(QLatin1Char('\n'));
        // Page feet and empty lines are dropped, leaving only the cells' lines to join.
        lines.removeIf([](const QString &line) { return line.startsWith(u("Страница")) || line.trimmed().isEmpty(); });
        const QString text = joined(lines);
        QVERIFY2(text.contains(work), qPrintable(text));
        QVERIFY2(text.contains(docs), qPrintable(text));
    }

    // A content met again is laid out anew for another column's width and in another font.
    void aRepeatedCellKeepsItsColumnsWidthAndItsFont()
    {
        // The same text in a narrow and a wide column, once bold in the narrow one, then a long
        // text that widens the second column.
        const QString text = u("ремонт насосов и печей участка плавки");
        const ReportDocument::Document document = ReportDocumentReader::read(
            u("<html><body><table><col width=\"1\"/><col width=\"6\"/><tr><td>%1</td><td>%1</td></tr>"
              "<tr><td><b>%1</b></td><td>%1</td></tr><tr><td></td><td>%2</td></tr></table></body></html>")
                .arg(text, longText(2000)),
            u("test"));
        const ReportPages pages = ReportLayout::layout(document, ReportLayout::defaultPageLayout(document));
        const QStringList texts = pageTexts(pages, 0);
        // Each row: the narrow cell's lines, then the wide cell's one line.
        const qsizetype firstWide = texts.indexOf(text);
        const qsizetype secondWide = texts.indexOf(text, firstWide + 1);
        // The first row's narrow cell takes at least two lines, the bold row's narrow cell two
        // more.
        QVERIFY2(firstWide >= 2 && secondWide >= firstWide + 3, qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(texts.mid(0, firstWide).join(QLatin1Char(' ')), text);
        QCOMPARE(texts.mid(firstWide + 1, secondWide - firstWide - 1).join(QLatin1Char(' ')), text);
        for (qsizetype i = 0; i <= secondWide; ++i) {
            // Only the texts between the two wide lines, the bold narrow cell's, are in a bold
            // font; the wide cells stay regular.
            const bool boldCell = i > firstWide && i < secondWide;
            const int font = pages.pages[0].texts[static_cast<size_t>(i)].font;
            QCOMPARE(pages.fonts[static_cast<size_t>(font)].bold(), boldCell);
        }
    }

    void pdfHasTheReportsTextInAnEmbeddedFont()
    {
        const auto sample = storedSample();
        NullProgress progress;
        // The report named list, made from the stored sample list.
        const RenderedReport report = StoredListReports::make(u("list"), sample->module->connection(), sample->listId,
                                                              progress, sample->home.path());
        const QString fileName = sample->home.path() + u("list.pdf");
        ReportExport::save(report, u("pdf"), fileName);
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // /FontFile2 is the PDF key of an embedded TrueType font program.
        QVERIFY2(pdf.contains("/FontFile2") && pdf.contains("DejaVuSans"), "the DejaVu font is embedded");
        const QString text = pdfText(fileName).simplified();
        // Expected texts include quotes and angle brackets from the sample's organisation name.
        for (const char *expected : {"ПЕРЕЧЕНЬ", "ООО \"Завод 'Прогресс' <Север>\"", "(1) Литейный цех / Участок плавки",
                                     "(фактическое количество работников по поименному списку - 4)", "Плавильщик",
                                     "Иванов Иван Иванович", "Страница 1 из"})
            QVERIFY2(text.contains(u(expected)), qPrintable(u(expected) + u("\n") + text));
    }

    // Shaped once and drawn from the cache, the texts look exactly as drawn string by string, also
    // where a string comes again in another font.
    void cachedGlyphsLookAsTheTextsDrawnOneByOne()
    {
        const ReportPages pages = repeatedTexts();
        QImage cached = blankPage();
        {
            QPainter painter(&cached);
            // The cache is built on the same fonts and image the page is painted on.
            GlyphRunCache glyphs(pages.fonts, &cached);
            ReportPainter::paintPage(painter, pages, 0, glyphs);
        }
        QImage drawn = blankPage();
        {
            QPainter painter(&drawn);
            // The direct drawing uses a black pen 0.6 wide.
            painter.setPen(QPen(Qt::black, 0.6));
            drawEachText(painter, pages);
        }
        // The cached drawing painted something and equals the direct drawing pixel for pixel.
        QVERIFY(cached != blankPage());
        QCOMPARE(cached, drawn);
    }

    void aPdfOfCachedGlyphsHasTheTextOfTheTextsDrawnOneByOne()
    {
        const ReportPages pages = repeatedTexts();
        TestHome home;
        const QString cached = home.path() + u("cached.pdf");
        {
            QPdfWriter writer(cached);
            writer.setResolution(static_cast<int>(ReportPages::unitsPerInch));
            QVERIFY(ReportPainter::print(pages, writer));
        }
        const QString drawn = home.path() + u("drawn.pdf");
        {
            QPdfWriter writer(drawn);
            writer.setResolution(static_cast<int>(ReportPages::unitsPerInch));
            QPainter painter(&writer);
            drawEachText(painter, pages);
        }
        const QString text = pdfText(cached);
        // Four occurrences: two fonts times two rounds.
        QCOMPARE(text.count(u("Плавильщик")), 4);
        // The whole extracted text is the same for both PDFs.
        QCOMPARE(text, pdfText(drawn));
    }

    // The printed page looks exactly as its texts and the four sides of every table row drawn one
    // by one.
    void aPrintedPageLooksAsItsPiecesDrawnOneByOne()
    {
        const ReportDocument::Document document = groupedTable(2, 6, false);
        const QPageLayout pageLayout = ReportLayout::defaultPageLayout(document);
        const ReportPages pages = ReportLayout::layout(document, pageLayout);
        TestHome home;
        const QString printed = home.path() + u("printed.pdf");
        {
            QPdfWriter writer(printed);
            writer.setResolution(static_cast<int>(ReportPages::unitsPerInch));
            writer.setPageLayout(pageLayout);
            QVERIFY(ReportPainter::print(pages, writer));
        }
        const QString drawn = home.path() + u("drawn.pdf");
        {
            QPdfWriter writer(drawn);
            writer.setResolution(static_cast<int>(ReportPages::unitsPerInch));
            writer.setPageLayout(pageLayout);
            QPainter painter(&writer);
            painter.setPen(QPen(Qt::black, 0.6));
            // The page's table lines first, then the texts, on the same page layout as the printed
            // file.
            for (const QLineF &line : pages.pages[0].lines)
                painter.drawLine(line);
            drawEachText(painter, pages);
        }
        const QImage printedImage = pdfPageImage(printed);
        QVERIFY2(!printedImage.isNull(), "pdftoppm failed (installed by scripts/install-deps --test?)");
        // The first pages are compared as images rasterised the same way.
        QCOMPARE(printedImage, pdfPageImage(drawn));
    }

    void odtAndHtmlAreWrittenWholeAndAFailedWriteLeavesNoFile()
    {
        const auto sample = storedSample();
        NullProgress progress;
        const RenderedReport report = StoredListReports::make(u("nameListReport"), sample->module->connection(),
                                                              sample->listId, progress, sample->home.path());
        const QString odt = sample->home.path() + u("r.odt");
        ReportExport::save(report, u("odt"), odt);
        QFile odtFile(odt);
        QVERIFY(odtFile.open(QIODevice::ReadOnly));
        const QByteArray zip = odtFile.readAll();
        // An ODT file is a ZIP archive, starting with PK, that contains content.xml.
        QVERIFY(zip.startsWith("PK") && zip.contains("content.xml"));
        const QString html = sample->home.path() + u("r.html");
        ReportExport::save(report, u("html"), html);
        QFile htmlFile(html);
        QVERIFY(htmlFile.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(htmlFile.readAll());
        // The sample's organisation name contains angle brackets, which the page must hold
        // escaped.
        QVERIFY2(page.contains(u("&lt;Север&gt;")), "the name is escaped for the page");
        QVERIFY(page.contains(u("ВОДОЛАЗ")));

        // A path inside a folder that does not exist, so the save must fail.
        const QString intoMissingFolder = sample->home.path() + u("нет/r.pdf");
        bool refused = false;
        try {
            ReportExport::save(report, u("pdf"), intoMissingFolder);
        } catch (const AppError &e) {
            // Counts as refused only when an AppError's message starts with the expected text and
            // the path; any other exception leaves the test.
            refused = e.message().startsWith(u("Не удалось сохранить отчет в файле ") + intoMissingFolder);
        }
        QVERIFY(refused);
        // The failed save leaves no file behind.
        QVERIFY(!QFile::exists(intoMissingFolder));
    }

    void thePreviewShowsThePagesAndSavesInTheChosenFormat()
    {
        const auto sample = storedSample();
        const ProgramSettings settings = ProgramSettings::inFolder(sample->home.path());
        // The settings' print format is set to pdf before the preview reads it.
        settings.setFormatPrint(u("pdf"));
        NullProgress progress;
        const RenderedReport report = StoredListReports::make(u("nameList"), sample->module->connection(),
                                                              sample->listId, progress, sample->home.path());
        ReportPreview preview(report, settings.getFormatPrint(), nullptr);
        preview.show();
        // Pages are counted after the window shows, so the count is awaited.
        QTRY_VERIFY(preview.pageView()->pageCount() > 0);
        QCOMPARE(preview.pageView()->orientation(), QPageLayout::Landscape);
        const QString target = sample->home.path() + u("поименный");
        bool dialogSeen = false;
        QString offeredName;
        ModalScript script({[&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY2(dialog && dialog->objectName() == u("exportDialog"), qPrintable(modal->objectName()));
            // The dialog must open with the PDF filter from the settings already selected.
            dialogSeen = dialog->selectedNameFilter() == u("Документ PDF (*.pdf)");
            offeredName = dialog->findChild<QLineEdit *>(u("fileNameEdit"))->text();
            // The name is given without an extension; the saved file gets .pdf added, as checked
            // below.
            ModalScript::acceptFileDialog(dialog, target);
        }});
        preview.exportToFile();
        QVERIFY(script.finished());
        QVERIFY2(dialogSeen, "the format of the settings is chosen first");
        // Named after the report and the organisation, as a name a file system takes.
        QVERIFY2(offeredName.startsWith(u("Поименный список ")) && offeredName.endsWith(u(".pdf"))
                     && offeredName.contains(u("Север")) && !offeredName.contains(QLatin1Char('<')),
                 qPrintable(offeredName));
        QFile saved(target + u(".pdf"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("%PDF"));
    }

    // The Excel button offers the XLSX format whatever the settings say, and the book holds the
    // named list's rows.
    void thePreviewSavesTheTablesInAnExcelBook()
    {
        const auto sample = storedSample();
        const ProgramSettings settings = ProgramSettings::inFolder(sample->home.path());
        // The settings say rtf, to show the XLSX button does not follow them.
        settings.setFormatPrint(u("rtf"));
        NullProgress progress;
        const RenderedReport report = StoredListReports::make(u("nameList"), sample->module->connection(),
                                                              sample->listId, progress, sample->home.path());
        ReportPreview preview(report, settings.getFormatPrint(), nullptr);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QCOMPARE(preview.ui()->bExportXlsx->accessibleName(), u("Сохранить в Excel (XLSX)"));
        const QString target = sample->home.path() + u("книга");
        QString offeredFilter;
        // Not a ModalScript: 100 ms later, while the dialog's modal loop runs, the timer finds the
        // dialog among the preview's children, sets the name and accepts it by a queued call.
        QTimer::singleShot(100, [&] {
            auto *dialog = preview.findChild<QFileDialog *>(u("exportDialog"));
            // If no dialog is open by then, the timer gives up and offeredFilter stays empty,
            // failing the check below.
            if (!dialog)
                return;
            offeredFilter = dialog->selectedNameFilter();
            dialog->findChild<QLineEdit *>(u("fileNameEdit"))->setText(target);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        QTest::mouseClick(preview.ui()->bExportXlsx, Qt::LeftButton);
        QCOMPARE(offeredFilter, u("Книга Excel (*.xlsx)"));
        // The book gets .xlsx added to the given name.
        SpreadsheetFile book(target + u(".xlsx"));
        QStringList cells;
        // Every row's cells are gathered; the callback returns true to go on reading.
        QVERIFY2(book.read({}, [&](SheetRow &&row) {
            cells << row.cells;
            return true;
        }),
                 qPrintable(book.problem()));
        // The tail of the gathered text is printed on failure.
        QVERIFY2(cells.join(u("|")).contains(u("ВОДОЛАЗ")), qPrintable(cells.join(u("|")).right(500)));
    }

    // Paging from the keyboard and the tool bar: first, last, next, and a page by its number; the
    // pages in view are painted.
    void thePreviewGoesToAnyPage()
    {
        TestHome home;
        // A preview of the grouped table, with the format taken from fresh settings in a temporary
        // home.
        ReportPreview preview(RenderedReport{u("test"), groupedTable(12, 15, true)},
                              ProgramSettings::inFolder(home.path()).getFormatPrint(), nullptr);
        preview.resize(900, 700);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        ReportPageView *view = preview.pageView();
        Ui::ReportPreview *ui = preview.ui();
        const int count = view->pageCount();
        QVERIFY2(count >= 3, qPrintable(QString::number(count)));
        // The label beside the page box shows the page count.
        QCOMPARE(ui->lPage->text(), u("из %1").arg(count));
        // A page counts as shown when the view and the spin box agree on it, and the first and
        // last buttons are enabled only where they can move.
        auto shows = [&](int page) {
            return view->currentPage() == page && ui->sbPage->value() == page
                && ui->bFirstPage->isEnabled() == (page > 1) && ui->bLastPage->isEnabled() == (page < count);
        };
        QVERIFY(shows(1));
        const QImage first = view->viewport()->grab().toImage();
        // The pixel at the top edge differs from one a quarter down, so something was painted.
        QVERIFY2(first.pixelColor(first.width() / 2, 0) != first.pixelColor(first.width() / 2, first.height() / 4),
                 "the first page is painted");

        view->setFocus();
        QTest::keyClick(view, Qt::Key_End);
        // End goes to the last page and the painted picture changes.
        QVERIFY(shows(count));
        QVERIFY2(view->viewport()->grab().toImage() != first, "the view moved to the last page");
        QTest::keyClick(view, Qt::Key_Home);
        QVERIFY(shows(1));
        // The tool bar's keys press their buttons, which answer a moment later.
        QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
        QTRY_VERIFY(shows(count));
        QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
        QTRY_VERIFY(shows(1));
        QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
        QTRY_VERIFY(shows(2));
        // The buttons act at once, without waiting.
        QTest::mouseClick(ui->bLastPage, Qt::LeftButton);
        QVERIFY(shows(count));
        QTest::mouseClick(ui->bFirstPage, Qt::LeftButton);
        QVERIFY(shows(1));

        // Ctrl+G, the number, Enter: that page, and the window stays open.
        QTest::keyClick(view, Qt::Key_G, Qt::ControlModifier);
        // Ctrl+G puts the focus in the page number box.
        QCOMPARE(QApplication::focusWidget(), ui->sbPage);
        QTest::keyClicks(ui->sbPage, QString::number(count - 1));
        QTest::keyClick(ui->sbPage, Qt::Key_Return);
        QVERIFY(shows(count - 1));
        // Enter in the box goes to the page without closing the window.
        QVERIFY(preview.isVisible());
        // Zooming keeps the page in view.
        QTest::mouseClick(ui->bZoomIn, Qt::LeftButton);
        QVERIFY(shows(count - 1));
    }

    void samplesOfTheSixReports()
    {
        const QString folder = qEnvironmentVariable("TALVEN_REPORT_SAMPLES");
        // Skipped unless the variable names a folder to keep the samples in.
        if (folder.isEmpty())
            QSKIP("TALVEN_REPORT_SAMPLES is not set");
        const auto sample = storedSample();
        NullProgress progress;
        std::vector<RenderedReport> reports;
        // One report for each name StoredListReports knows, all from the stored sample list.
        for (const QString &name : StoredListReports::names())
            reports.push_back(StoredListReports::make(name, sample->module->connection(), sample->listId, progress,
                                                      sample->home.path()));
        // Organisation name, registration number, year and the search description printed on the
        // report.
        const SearchPrintPreparation::Particulars particulars{ReportSampleList::make().name, u("071-001-000123"),
                                                              u("2023"), u("фамилия: Ан*")};
        // Two rows found for the same insurance number, in different subdivisions.
        reports.push_back(SearchPrintPreparation::findEmplReport(
            sample->home.path(), particulars,
            {{u("Водолазная станция"), u(""), u("112-233-445 95"), u("Антонов"), u("Пётр"), u("Ильич"), u("Водолаз"),
              u("ВОДОЛАЗ"), u("")},
             {u("Литейный цех"), u("Участок плавки"), u("112-233-445 95"), u("Антонов"), u("Пётр"), u("Ильич"),
              u("Плавильщик"), u("27-1, 27-ГД"), u("1110100а-1753а")}},
            progress));
        // One person with a pension date, under its own description of the selection.
        reports.push_back(SearchPrintPreparation::toPensReport(
            sample->home.path(), {particulars.orgName, particulars.regNum, particulars.year, u("дата назначения пенсии до 31.12.2025")},
            {{u("Литейный цех"), u("Участок плавки"), u("123-456-789 64"), u("Борисова"), u("Елена"), u("Юрьевна"),
              u("12.04.2025")}},
            progress));
        // The folder is created if needed before the PDFs are written.
        QDir().mkpath(folder);
        for (const RenderedReport &report : reports)
            ReportExport::save(report, u("pdf"), QDir(folder).filePath(report.templateName + u(".pdf")));
    }
};

QTEST_MAIN(ReportPagesTest)
#include "gui_report_pages_test.moc"
