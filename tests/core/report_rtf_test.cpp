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
    if (depth != 0)
        return QStringLiteral("braces do not balance (%1 left open)").arg(depth);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("report.rtf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        return QStringLiteral("cannot write ") + file.fileName();
    file.close();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), QStringLiteral("--nopict"), file.fileName()});
    if (!unrtf.waitForFinished(60000) || unrtf.exitStatus() != QProcess::NormalExit || unrtf.exitCode() != 0)
        return QStringLiteral("unrtf did not read the file (is it installed? scripts/install-deps --test): ")
               + QString::fromUtf8(unrtf.readAllStandardError());
    QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    html = html.mid(html.indexOf(QStringLiteral("<body")));
    // The reader's HTML as plain text: tags become blanks, entities their characters.
    QString text = html.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    for (auto match = entity.match(text); match.hasMatch(); match = entity.match(text))
        text.replace(match.capturedStart(), match.capturedLength(), QChar(match.captured(1).toInt()));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text = text.simplified();
    qsizetype from = 0;
    for (const QString &expected : expectedInOrder) {
        const qsizetype at = text.indexOf(expected, from);
        if (at < 0)
            return QStringLiteral("the reader's text lacks \"%1\" (in order): %2").arg(expected, text);
        from = at + expected.size();
    }
    return {};
}

const QStringList expectedText{u("ПЕРЕЧЕНЬ"), u("Организация: ООО \"Ёлка\" {фигурные} \\ обратная"), u("№"), u("Профессия"),
                               u("(1) Литейный цех"), u("1"), u("Плавильщик"), u("металла")};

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
    for (const char c : rtf)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "RTF is 7-bit: every other character as \\uN";
    EXPECT_EQ(rtfProblem(rtf, expectedText).toStdString(), "");
    EXPECT_TRUE(rtf.contains("\\landscape")) << "the page is turned for a landscape report";
    EXPECT_TRUE(rtf.contains("\\trhdr")) << "header rows repeat on every page";
}

TEST(ReportRtfTest, AMalformedRtfFailsTheCheck)
{
    const QByteArray rtf = RtfWriter::write(sampleDocument());
    QByteArray unescaped = rtf;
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
    for (const auto &b : broken)
        EXPECT_NE(rtfProblem(b.text, expectedText), QString()) << b.fault;
}
