/*
 * Checks the user manual against the program. The built PDF must exist, be complete and embed its
 * font. The Markdown source must name each main-menu item with its menu and shortcut, hold the
 * section that a refusal message points to, and describe each command the command-line tool's help
 * lists. Installing data into a program folder must copy the PDF but not the source folder, and
 * must replace a differing manual while leaving the user's other files.
 */
#include "app/ProgramDir.h"
#include "named/NamedMessages.h"

#include "TestHome.h"
#include "cli_test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be read gives an empty array, which the tests then treat as missing or
    // empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString manualSourceFile()
{
    return ProgramDir::shippedDataDir() + QStringLiteral("/manual/manual.md");
}

QStringList manualLines()
{
    // The text is split on LF only; a CR left at a line's end does not affect the contains()
    // checks.
    return QString::fromUtf8(readAll(manualSourceFile())).split(QLatin1Char('\n'));
}

// Whether one line of the manual holds every one of the texts (a row of its menu table does).
bool someLineHoldsAll(const QStringList &lines, const QStringList &texts)
{
    // All texts must be substrings of one and the same line, in any order.
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
        return std::all_of(texts.begin(), texts.end(), [&](const QString &text) { return line.contains(text); });
    });
}

struct MenuItem
{
    const char *menu;
    const char *item;
    const char *keys; // empty when the item has no shortcut
};

// Every item of the main window's menu with its shortcut.
const MenuItem kMainMenu[] = {
    {"Действия", "Сохранить Перечень в файле xml", "Ctrl+S"},
    {"Действия", "Загрузить Перечень из файла xml", "Ctrl+L"},
    {"Действия", "Загрузить поименный список из ИС", ""},
    {"Действия", "Загрузить поименный список из файла", ""},
    {"Действия", "Загрузить поименный список из электронной таблицы...", ""},
    {"Действия", "Загрузить поименный список из другого Перечня...", ""},
    {"Действия", "Исправить коды оснований льгот...", ""},
    {"Действия", "Выход", ""},
    {"Перечень", "Сохранить общие данные о Перечне", "F2"},
    {"Перечень", "Начать заполнение нового Перечня → Для нового отчетного периода...", ""},
    {"Перечень", "Начать заполнение нового Перечня → Для другой организации", ""},
    {"Перечень", "Выбрать Перечень для редактирования → Выбрать из списка...", "F4"},
    {"Перечень", "Удалить Перечень", ""},
    {"Печать", "Печатать Перечень", "Ctrl+P"},
    {"Печать", "Печатать поименный список", "Ctrl+R"},
    {"Печать", "Печатать отчет по Перечню", ""},
    {"Печать", "Печатать отчет по поименному списку", ""},
    {"Поиск", "Поиск работника...", "Ctrl+F"},
    {"Поиск", "Уходящие на пенсию...", ""},
    {"Программа", "Параметры...", ""},
    {"Программа", "Обновить справочники...", ""},
    {"Программа", "О программе...", ""},
    {"Программа", "Помощь", ""},
    {"Программа", "Сохранить текущий лог", ""},
};
}

TEST(UserManualTest, TheBuiltManualIsAPdfWithItsFontsEmbedded)
{
    const QString pdf = ProgramDir::shippedManualFile();
    const QByteArray bytes = readAll(pdf);
    ASSERT_FALSE(bytes.isEmpty()) << "the build makes the manual: " << pdf.toStdString();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The trailer is checked after trimming; a file cut off while being written would lack it.
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << "the file is written whole";
    // The Cyrillic text needs a font that has it, carried inside the file: a reader's own
    // substitute would show empty boxes.
    EXPECT_TRUE(bytes.contains("/FontFile"));
    // The font must appear under the name the PDF gives it.
    EXPECT_TRUE(bytes.contains("/BaseFont /DejaVuSans"));
    // The trailing newline keeps "/Type /Pages" from counting, so this counts page objects only.
    EXPECT_GT(bytes.count("/Type /Page\n"), 1) << "the whole manual is laid out, not a single page";
    // The PDF must be no older than its source, which catches a build that did not remake it.
    EXPECT_GE(QFileInfo(pdf).lastModified(), QFileInfo(manualSourceFile()).lastModified())
        << "the manual is made again when its source changes";
    EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("Перечень льготных профессий - Руководство пользователя.pdf"));
}

TEST(UserManualTest, NamesEveryMainMenuItemWithItsMenuAndShortcut)
{
    const QStringList lines = manualLines();
    ASSERT_GT(lines.size(), 1) << manualSourceFile().toStdString();
    for (const MenuItem &entry : kMainMenu) {
        QStringList texts{QString::fromUtf8(entry.menu), QString::fromUtf8(entry.item)};
        if (*entry.keys)
            texts << QString::fromUtf8(entry.keys);
        EXPECT_TRUE(someLineHoldsAll(lines, texts)) << texts.join(QStringLiteral(" | ")).toStdString();
    }
}

// The refusal of a text file sends the user to a point of the manual: that point is the one on
// text files.
TEST(UserManualTest, TheTextFileRefusalPointsToTheSectionOnTextFiles)
{
    const QRegularExpression point(QStringLiteral("п\\. (\\d+\\.\\d+)"));
    // The point number, such as "3.2" from "п. 3.2", is taken from the message shown for a first
    // text file.
    const QRegularExpressionMatch match = point.match(NamedMessages::wrongTextFormat(1));
    ASSERT_TRUE(match.hasMatch());
    const QString heading = QStringLiteral("### ") + match.captured(1) + QStringLiteral(". ");
    const QStringList lines = manualLines();
    // The heading has to start a line: "### " then the number, a dot and a blank.
    const auto section = std::find_if(lines.begin(), lines.end(), [&](const QString &line) { return line.startsWith(heading); });
    ASSERT_NE(section, lines.end()) << heading.toStdString();
    EXPECT_TRUE(section->contains(QStringLiteral("текстового файла"))) << section->toStdString();
}

TEST(UserManualTest, DescribesEveryCommandOfTalvenCli)
{
    const CliRun help = runCli({QStringLiteral("--help")});
    ASSERT_EQ(help.exitCode, 0);
    // The commands are the lines of the help between "Команды:\n" and the first empty line. Each
    // command name is the first word of a line indented by two spaces.
    const QString commandsPart = help.out.section(QStringLiteral("Команды:\n"), 1).section(QStringLiteral("\n\n"), 0, 0);
    const QRegularExpression commandName(QStringLiteral("^  (\\S+)"), QRegularExpression::MultilineOption);
    QStringList commands;
    for (auto it = commandName.globalMatch(commandsPart); it.hasNext();)
        commands << it.next().captured(1);
    ASSERT_FALSE(commands.isEmpty()) << help.out.toStdString();

    const QStringList lines = manualLines();
    for (const QString &command : commands)
        EXPECT_TRUE(someLineHoldsAll(lines, {QStringLiteral("| `") + command})) << command.toStdString();
}

TEST(UserManualTest, AFreshProgramFolderGetsTheManualButNotItsSource)
{
    TestHome home;
    ProgramDir::installMissingDataFiles(home.path());
    // The manual lands directly in the program folder under the shipped PDF's file name.
    EXPECT_EQ(ProgramDir::manualFile(home.path()), home.path() + QFileInfo(ProgramDir::shippedManualFile()).fileName());
    EXPECT_EQ(readAll(ProgramDir::manualFile(home.path())), readAll(ProgramDir::shippedManualFile()));
    // The source lives in the shipped data's manual folder, and that folder must not be copied.
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("manual")));
}

// Unlike the reference data, which a user may have replaced with a newer edition, the manual
// belongs to the program: the one an updated program ships replaces the one in the folder.
TEST(UserManualTest, AManualThatDiffersFromTheShippedOneIsReplaced)
{
    TestHome home;
    // The user's own schema edition stands in for reference data, which must be kept while the
    // older manual is replaced.
    const QString ownSchema = home.writeFile(QStringLiteral("perech-vemt.xsd"), "the user's edition");
    home.writeFile(QFileInfo(ProgramDir::manualFile(home.path())).fileName(), "%PDF- the manual of an older version");

    ProgramDir::installMissingDataFiles(home.path());
    EXPECT_EQ(readAll(ProgramDir::manualFile(home.path())), readAll(ProgramDir::shippedManualFile()));
    EXPECT_EQ(readAll(ownSchema), QByteArray("the user's edition"));
}
