// Turns the user manual from Markdown into the PDF that ships with the program. Run by the build:
//   talven-manual-pdf MANUAL.md OUTPUT.pdf FONT_DIR
// The fonts are embedded, so the file reads the same on any machine; DejaVu Sans is used because
// it has the Cyrillic glyphs and is free to embed.
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>

namespace {
const char *const kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                  "DejaVuSans-BoldOblique.ttf", "DejaVuSansMono.ttf"};
const QString kTextFamily = QStringLiteral("DejaVu Sans");
const QString kCodeFamily = QStringLiteral("DejaVu Sans Mono");
constexpr qreal kBodyPointSize = 10.5;
constexpr qreal kCellPadding = 3;

int fail(const QString &message)
{
    std::fprintf(stderr, "talven-manual-pdf: %s\n", qPrintable(message));
    return 1;
}

// Empty when every font was loaded; otherwise what is missing and how to get it.
QString loadFonts(const QString &fontDir)
{
    for (const char *name : kFontFiles) {
        const QString path = fontDir + QLatin1Char('/') + QLatin1String(name);
        if (!QFileInfo::exists(path))
            return QStringLiteral("font file %1 not found: install the Debian package fonts-dejavu-core "
                                  "(scripts/install-deps) or give its folder with TALVEN_MANUAL_FONT_DIR")
                .arg(path);
        if (QFontDatabase::addApplicationFont(path) < 0)
            return QStringLiteral("font file %1 could not be loaded").arg(path);
    }
    return {};
}

// The Markdown reader picks the platform's monospace font for code; the manual's own is set
// instead, so that every glyph comes from an embedded DejaVu face.
void useManualFonts(QTextDocument &document)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format;
            format.setFontFamilies({fragment.charFormat().fontFixedPitch() ? kCodeFamily : kTextFamily});
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(format);
        }
    }
}

// The Markdown reader gives table cells no padding; the menu and file tables need some air.
void padTables(QTextDocument &document)
{
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(frame)) {
            QTextTableFormat format = table->format();
            format.setCellPadding(kCellPadding);
            format.setBorderCollapse(true);
            table->setFormat(format);
        }
    }
}

bool readText(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}
}

int main(int argc, char *argv[])
{
    // No display is needed to lay out text; the build may run without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return fail(QStringLiteral("usage: talven-manual-pdf MANUAL.md OUTPUT.pdf FONT_DIR"));
    const QString &source = args[1];
    const QString &output = args[2];

    if (const QString problem = loadFonts(args[3]); !problem.isEmpty())
        return fail(problem);
    QString markdown;
    if (!readText(source, markdown))
        return fail(QStringLiteral("cannot read %1").arg(source));

    QTextDocument document;
    QFont body(kTextFamily);
    body.setPointSizeF(kBodyPointSize);
    document.setDefaultFont(body);
    document.setMarkdown(markdown);
    useManualFonts(document);
    padTables(document);

    // Written beside the target and renamed, so that a failed run leaves no half-written manual.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(output, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Перечень льготных профессий — Руководство пользователя"));
        writer.setCreator(QStringLiteral("Тальвен"));
        // print() lays the text out with margins of 2 cm on every side and numbers the pages at
        // the foot; margins of the writer would come on top of those.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        document.print(&writer);
    }
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(output, file.errorString()));
    return 0;
}
