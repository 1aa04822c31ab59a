/*
 * Writes a sample report to RTF with RtfWriter and checks the bytes both by their structure and by
 * what unrtf reads back from them. rtfProblem is the shared check. It looks for the header, makes
 * sure the braces balance (skipping escaped bytes), then runs unrtf through readerHtml, flattens
 * the HTML with plainText and looks for the expected pieces in order. The other tests look for
 * control words inside the table rows and the footer group, which rowsOf and groupAt cut out. The
 * malformed test feeds broken copies of the output to rtfProblem to show that the check catches
 * them.
 */
#include "report/ReportDocumentReader.h"
#include "report/RtfWriter.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The RTF is read back by unrtf (installed by scripts/install-deps --test), a reader that
// forgives much: so the check is that the file is one whole group opened by {\rtf1 and that the
// reader's text holds every expected piece in its order. A brace or backslash of the text left
// unescaped, a \uN without its stand-in byte (the reader then skips a real character), a cut
// file: each garbles or loses text.
namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// The body of the HTML unrtf makes of the RTF; the reason in problem when it could not read it.
QString readerHtml(const QByteArray &rtf, QString &problem)
{
    // The directory and the file in it are removed when the function returns; the path is only
    // needed while unrtf runs.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("report.rtf")));
    // A short write counts as a failure, so a file cut while writing is not blamed on the writer.
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
        problem = QStringLiteral("cannot write ") + file.fileName();
        return {};
    }
    // Closing flushes the bytes before unrtf opens the same path.
    file.close();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), QStringLiteral("--nopict"), file.fileName()});
    // A timeout of sixty seconds, a crash or a non-zero exit all end in a problem, with unrtf's
    // error output added to it.
    if (!unrtf.waitForFinished(60000) || unrtf.exitStatus() != QProcess::NormalExit || unrtf.exitCode() != 0) {
        problem = QStringLiteral("unrtf did not read the file (is it installed? scripts/install-deps --test): ")
                  + QString::fromUtf8(unrtf.readAllStandardError());
        return {};
    }
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    // Keeps the text from "<body" onward, so the head's title and meta text stay out of the
    // checked text.
    return html.mid(html.indexOf(QStringLiteral("<body")));
}

// The reader's HTML as plain text: tags become blanks, entities their characters.
QString plainText(QString html)
{
    // Tags become a blank rather than nothing, so the texts of neighbouring cells and paragraphs
    // stay apart; rtfProblem later folds the runs of blanks.
    QString text = html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    // Each pass replaces the first numeric entity left and searches again from the start; for
    // example "&#65;" becomes "A".
    for (auto match = entity.match(text); match.hasMatch(); match = entity.match(text))
        text.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toInt()));
    // &amp; goes last, so "&amp;lt;" ends as the text "&lt;" and not as "<".
    return text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The problem found, or an empty text when the file reads as expected.
QString rtfProblem(const QByteArray &rtf, const QStringList &expectedInOrder)
{
    if (!rtf.startsWith("{\\rtf1"))
        return QStringLiteral("no {\\rtf1 header");
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth == 0 && rtf.mid(i + 1).trimmed().size() > 0)
            return QStringLiteral("text after the closing brace of the document");
    }
    // A file cut at two thirds of its length ends here with at least the outermost group still
    // open.
    if (depth != 0)
        return QStringLiteral("braces do not balance (%1 left open)").arg(depth);
    QString problem;
    // simplified folds the blanks left by tags and line breaks into single spaces, so each
    // expected piece needs only one space between its words.
    const QString text = plainText(readerHtml(rtf, problem)).simplified();
    if (!problem.isEmpty())
        return problem;
    // from moves past each match, so the pieces must appear in the given order and may not
    // overlap.
    qsizetype from = 0;
    for (const QString &expected : expectedInOrder) {
        const qsizetype at = text.indexOf(expected, from);
        if (at < 0)
            return QStringLiteral("the reader's text lacks \"%1\" (in order): %2").arg(expected, text);
        from = at + expected.size();
    }
    return {};
}

// The second piece holds a quote, braces and a backslash, which the writer must escape;
// "Плавильщик" and "металла" are split by a line break inside their cell.
const QStringList expectedText{u("ПЕРЕЧЕНЬ"), u("Организация: ООО \"Ёлка\" {фигурные} \\ обратная"), u("№"), u("Профессия"),
                               u("(1) Литейный цех"), u("1"), u("Плавильщик"), u("металла")};

// The sample covers a landscape page, a centred heading, a paragraph with a bold run, and a table
// with a header row, a caption row spanning both columns and one data row.
ReportDocument::Document sampleDocument()
{
    return ReportDocumentReader::read(
        u("<html><head><title>Перечень</title><meta name=\"orientation\" content=\"landscape\"/></head><body>"
          "<h1 align=\"center\">ПЕРЕЧЕНЬ</h1><p>Организация: <b>ООО \"Ёлка\" {фигурные} \\ обратная</b></p>"
          "<table><col width=\"1\"/><col width=\"3\"/><thead><tr><th>№</th><th>Профессия</th></tr></thead>"
          "<tr><td colspan=\"2\">(1) Литейный цех</td></tr><tr><td>1</td><td>Плавильщик<br/>металла</td></tr></table>"
          "</body></html>"),
        u("test"));
}
}

TEST(ReportRtfTest, AReaderGetsTheReportsTextFromTheRtf)
{
    const QByteArray rtf = RtfWriter::write(sampleDocument());
    // Every byte must stay below 0x80.
    for (const char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is 7-bit: every other character as \\uN";
    // The problem is compared as a std::string, so a failure prints its text.
    EXPECT_EQ(rtfProblem(rtf, expectedText).toStdString(), "");
    EXPECT_TRUE(rtf.contains("\\landscape")) << "the page is turned for a landscape report";
    EXPECT_TRUE(rtf.contains("\\trhdr")) << "header rows repeat on every page";
}

TEST(ReportRtfTest, AMalformedRtfFailsTheCheck)
{
    const QByteArray rtf = RtfWriter::write(sampleDocument());
    QByteArray unescaped = rtf;
    // Without their escapes, the text's braces open and close a group of their own instead of
    // printing.
    unescaped.replace("\\{", "{").replace("\\}", "}");
    QByteArray standInLeftOut = rtf;
    standInLeftOut.replace("\\u1103\\'ff:", "\\u1103:");
    const struct
    {
        const char *fault;
        QByteArray text;
    } broken[] = {
        {"no header", rtf.mid(6)},
        {"cut short", rtf.left(rtf.size() * 2 / 3)},
        {"braces of the text unescaped", unescaped},
        {"a character's stand-in byte left out", standInLeftOut},
    };
    // Each broken copy must give a non-empty problem; the fault names the case that failed.
    for (const auto &b : broken)
        EXPECT_NE(rtfProblem(b.text, expectedText), QString()) << b.fault;
}

namespace {
// The definition and cells of each table row, from \trowd to \row.
QList<QByteArray> rowsOf(const QByteArray &rtf)
{
    QList<QByteArray> rows;
    // A row runs from \trowd up to the next "\row" followed by a line break; the next search
    // starts one byte further on.
    for (qsizetype at = rtf.indexOf("\\trowd"); at >= 0; at = rtf.indexOf("\\trowd", at + 1))
        rows << rtf.mid(at, rtf.indexOf("\\row\n", at) - at);
    return rows;
}

// The group that starts at the position, braces included.
QByteArray groupAt(const QByteArray &rtf, qsizetype start)
{
    // Escaped bytes are skipped as in rtfProblem; a group that never closes gives an empty result.
    int depth = 0;
    for (qsizetype i = start; i < rtf.size(); ++i) {
        if (rtf[i] == '\\')
            ++i;
        else if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth == 0)
            return rtf.mid(start, i - start + 1);
    }
    return {};
}
}

TEST(ReportRtfTest, OnlyTheHeaderRowsRepeatAndACaptionRowStaysWithTheRowAfterIt)
{
    const QByteArray rtf = RtfWriter::write(sampleDocument());
    const QList<QByteArray> rows = rowsOf(rtf);
    // The three rows are the header row, the caption row and the data row, in that order.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].contains("\\trhdr")) << "the header row repeats on every page";
    EXPECT_FALSE(rows[1].contains("\\trhdr")) << "a caption row is no header row";
    EXPECT_FALSE(rows[2].contains("\\trhdr"));
    for (const QByteArray &row : rows)
        EXPECT_TRUE(row.contains("\\trkeep")) << "no row is split across pages";
    // \keepn and \trkeepfollow together keep the caption row on the same page as the data row
    // under it.
    EXPECT_TRUE(rows[1].contains("\\keepn") && rows[1].contains("\\trkeepfollow"))
        << "the caption row of a group is kept with the group's first row";
    EXPECT_FALSE(rows[2].contains("\\keepn") || rows[2].contains("\\trkeepfollow"));
    // Texts are found by their escaped bytes, in the form the writer emits for them.
    const qsizetype heading = rtf.indexOf("\\u1055\\'cf\\u1045\\'c5\\u1056\\'d0"); // "ПЕР"
    const qsizetype organisation = rtf.indexOf("\\u1054\\'ce\\u1088\\'f0\\u1075\\'e3"); // "Орг"
    ASSERT_GE(heading, 0);
    ASSERT_GE(organisation, 0);
    // The 80 bytes from the last \pard before the text are taken as that paragraph's opening
    // control words; the organisation paragraph comes right before the table.
    const QByteArray paragraphBeforeTable = rtf.mid(rtf.lastIndexOf("\\pard", organisation), 80);
    EXPECT_TRUE(paragraphBeforeTable.contains("\\keepn")) << "the table's heading is kept with the table";
    EXPECT_FALSE(rtf.mid(rtf.lastIndexOf("\\pard", heading), 80).contains("\\keepn"));
}

TEST(ReportRtfTest, TheFooterCountsThePagesWithFields)
{
    const QByteArray rtf = RtfWriter::write(sampleDocument());
    const qsizetype at = rtf.indexOf("{\\footer");
    ASSERT_GE(at, 0);
    const QByteArray footer = groupAt(rtf, at);
    // The field instructions are matched exactly as the writer emits them.
    const qsizetype page = footer.indexOf("{\\*\\fldinst PAGE}");
    const qsizetype count = footer.indexOf("{\\*\\fldinst NUMPAGES}");
    EXPECT_GE(page, 0) << footer.toStdString();
    EXPECT_GT(count, page) << footer.toStdString();
    // The reader shows no footers: the footer's text is read as a page of its own.
    QByteArray asBody = footer;
    // Renamed to a plain group, the footer's text reads as body text; wrapping it gives the
    // smallest whole document.
    asBody.replace("{\\footer", "{");
    EXPECT_EQ(rtfProblem("{\\rtf1\\ansi" + asBody + "}", {u("Страница 1 из 1")}).toStdString(), "");
}

TEST(ReportRtfTest, ACellStartsWithItsText)
{
    QString problem;
    // The raw HTML is used here, because the cell bounds are needed.
    const QString html = readerHtml(RtfWriter::write(sampleDocument()), problem);
    ASSERT_EQ(problem.toStdString(), "");
    const QRegularExpression cellPattern(QStringLiteral("<td[^>]*>(.*?)</td>"), QRegularExpression::DotMatchesEverythingOption);
    QStringList cells;
    for (auto it = cellPattern.globalMatch(html); it.hasNext();) {
        QString content = it.next().captured(1);
        // Tags inside a cell are removed rather than blanked, so any leading blank comes from the
        // reader's own text.
        cells << plainText(content.remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
    }
    // At least five cells: two header cells, the caption and two data cells.
    ASSERT_GE(cells.size(), 5) << html.toStdString();
    for (const QString &cell : cells)
        EXPECT_FALSE(cell.startsWith(QLatin1Char(' '))) << "a blank before \"" << cell.toStdString() << "\" (a first line of its own in a narrow cell)";
}
