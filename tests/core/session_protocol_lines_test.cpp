/*
 * Tests two protocol helpers. ProtocolLines sorts each line into plain, error or warning and
 * counts problems. all() keeps the full list, while shown() can hide warnings together with any
 * heading or plain line left with no error below it. showWarnings brings back the original order,
 * and setLines starts afresh. ProtocolFile::write saves lines as UTF-8 and returns an empty string
 * on success or a message on failure.
 */
#include "check_test_support.h"
#include "session/ProtocolFile.h"
#include "session/ProtocolLines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// In these sample lines, headings name a subdivision and area, problem lines start with a hyphen
// and a space, and warnings carry the [Предупреждение] mark after the table and row.
const QString heading1 = QStringLiteral("Подразделение № 1 \"Цех\", Участок \"\":");
const QString heading2 = QStringLiteral("Подразделение № 2 \"Склад\", Участок \"Северный\":");
const QString error1 = QStringLiteral("- Позиции шт. расписания, строка 1: Не указано наименование профессии");
const QString error2 = QStringLiteral("- Поименный список, строка 3: Неверный страховой номер");
const QString warning1 =
    QStringLiteral("- Позиции шт. расписания, строка 2: [Предупреждение] Поле \"Подтверждающий документ\" рекомендовано к заполнению");
const QString warning2 = QStringLiteral("- Поименный список, строка 1: [Предупреждение] Не выбран класс условий труда");
const QString loaded = QStringLiteral("Работник 123-456-789 01 Иванов, период работы 01.01.2024-31.12.2024 загружен");

// Builds a protocol from a whole list with one setLines call, which leaves nothing hidden.
ProtocolLines protocolOf(const QStringList &lines)
{
    ProtocolLines protocol;
    protocol.setLines(lines);
    return protocol;
}
}

TEST(ProtocolLinesTest, ProblemLinesAreWarningsWhenMarkedAndOtherLinesArePlain)
{
    const std::pair<QString, ProtocolLines::Kind> cases[] = {
        {heading1, ProtocolLines::Kind::Plain},
        {loaded, ProtocolLines::Kind::Plain},
        {QString(), ProtocolLines::Kind::Plain},
        {error1, ProtocolLines::Kind::Error},
        {warning1, ProtocolLines::Kind::Warning},
        // The mark counts wherever it stands, but only a "- " line is a problem at all.
        {QStringLiteral("- [Предупреждение] в начале"), ProtocolLines::Kind::Warning},
        {QStringLiteral("Примечание [Предупреждение] без дефиса"), ProtocolLines::Kind::Plain},
        {QStringLiteral("-без пробела"), ProtocolLines::Kind::Plain},
        {QStringLiteral(" - с отступом"), ProtocolLines::Kind::Plain},
    };
    // A line is a problem only when it starts with a hyphen followed by a space. Among problems,
    // the mark anywhere makes a warning and its absence an error, so an indented hyphen or one
    // with no space stays plain.
    for (const auto &[line, kind] : cases) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(ProtocolLines::kindOf(line), kind);
    }
}

TEST(ProtocolLinesTest, CountsTellErrorsFromWarnings)
{
    struct Case
    {
        QStringList lines;
        int errors;
        int warnings;
        bool onlyWarnings;
    };
    // onlyWarnings holds whenever errors is zero, the empty protocol included. problems() is the
    // sum: the third case has 2 errors and 1 warning, so 3 problems.
    const Case cases[] = {
        {{}, 0, 0, true},
        {{heading1, warning1, warning2}, 0, 2, true},
        {{heading1, error1, warning1, heading2, error2}, 2, 1, false},
        {{error1}, 1, 0, false},
        // A plain line that mentions the mark is no warning: it must not turn an error protocol
        // into one that lets the list be saved.
        {{QStringLiteral("Примечание [Предупреждение]"), error1}, 1, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        const ProtocolLines::Counts counts = ProtocolLines::count(c.lines);
        EXPECT_EQ(counts.errors, c.errors);
        EXPECT_EQ(counts.warnings, c.warnings);
        EXPECT_EQ(counts.problems(), c.errors + c.warnings);
        EXPECT_EQ(counts.onlyWarnings(), c.onlyWarnings);
    }
}

TEST(ProtocolLinesTest, HidingKeepsErrorsWithTheirHeadingsAndShowingRestoresTheOrder)
{
    struct Case
    {
        const char *what;
        QStringList lines;
        QStringList shownWhenHidden;
    };
    // Expected results follow one rule: warnings always go, and a heading stays only if an error
    // follows it before the next heading. In the fourth case the first heading2 has only warning1
    // under it and goes, while the second keeps error2. Plain lines with no problem below them go
    // as well.
    const Case cases[] = {
        {"a heading with only warnings disappears with them", {heading1, warning1, warning2}, {}},
        {"a heading with an error stays", {heading1, warning1, error1, warning2}, {heading1, error1}},
        {"only the heading whose problems were all warnings goes",
         {heading1, warning1, heading2, error2, warning2},
         {heading2, error2}},
        {"a heading whose warnings stand between two headings goes",
         {heading1, error1, heading2, warning1, heading2, error2},
         {heading1, error1, heading2, error2}},
        {"lines without problems below them go too", {loaded, heading1, error1, loaded}, {heading1, error1}},
        {"errors outside any heading stay", {error1, warning1, error2}, {error1, error2}},
        {"a plain line with the mark goes", {QStringLiteral("Итог [Предупреждение]"), heading1, error1}, {heading1, error1}},
        {"an empty protocol stays empty", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ProtocolLines protocol = protocolOf(c.lines);
        protocol.hideWarnings();
        EXPECT_TRUE(protocol.warningsHidden());
        EXPECT_EQ(protocol.shown(), c.shownWhenHidden);
        // Hiding changes only what is shown; all() still returns every line in its first order.
        EXPECT_EQ(protocol.all(), c.lines);
        protocol.showWarnings();
        EXPECT_FALSE(protocol.warningsHidden());
        EXPECT_EQ(protocol.shown(), c.lines);
    }
}

TEST(ProtocolLinesTest, HidingTwiceHidesNothingMoreAndLinesAddedMeanwhileStayLast)
{
    ProtocolLines protocol = protocolOf({heading1, warning1, heading2, error1});
    protocol.hideWarnings();
    protocol.hideWarnings();
    // A second hideWarnings finds nothing new to hide, so the result equals that of one call.
    EXPECT_EQ(protocol.shown(), (QStringList{heading2, error1}));
    // A heading without problems (yet) stays shown when it arrives after the hiding.
    protocol.append(heading1);
    // Lines appended while warnings are hidden are shown as they come, even a warning, after the
    // lines already shown. showWarnings later places them at the end of the full order.
    protocol.append(warning2);
    EXPECT_EQ(protocol.shown(), (QStringList{heading2, error1, heading1, warning2}));
    EXPECT_EQ(protocol.all(), (QStringList{heading1, warning1, heading2, error1, heading1, warning2}));
    protocol.showWarnings();
    EXPECT_EQ(protocol.shown(), (QStringList{heading1, warning1, heading2, error1, heading1, warning2}));
}

TEST(ProtocolLinesTest, NewLinesForgetWhatWasHidden)
{
    ProtocolLines protocol = protocolOf({heading1, warning1});
    protocol.hideWarnings();
    // setLines clears the hidden state, so a later showWarnings has nothing left over from the
    // previous lines.
    protocol.setLines({heading2, error2});
    EXPECT_FALSE(protocol.warningsHidden());
    EXPECT_EQ(protocol.all(), (QStringList{heading2, error2}));
    protocol.showWarnings();
    EXPECT_EQ(protocol.shown(), (QStringList{heading2, error2}));
}

TEST(ProtocolFileTest, WritesEveryLineAsUtf8AndReplacesAnOldFile)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("протокол.txt"));
    QFile old(fileName);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file holds more bytes than the new text, so any leftover tail would show that write
    // did not truncate.
    old.write("an older, longer protocol that must not show through\n");
    old.close();

    EXPECT_EQ(ProtocolFile::write(fileName, {heading1, warning1, QString(), error1}), QString());
    QFile written(fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Every line, the empty one included, ends with a newline, hence the extra empty entry before
    // joining.
    const QStringList linesWithFinalBreak{heading1, warning1, QString(), error1, QString()};
    EXPECT_EQ(written.readAll(), linesWithFinalBreak.join(u'\n').toUtf8());
}

TEST(ProtocolFileTest, AFolderThatCannotHoldTheFileIsToldInRussianAndLeavesNoFile)
{
    QTemporaryDir dir;
    // A plain file is created where the folder should be, so the path below it cannot be made.
    const QString notAFolder = dir.filePath(QStringLiteral("файл"));
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString fileName = notAFolder + QStringLiteral("/протокол.txt");

    const QString message = ProtocolFile::write(fileName, {heading1, error1});
    // The message gives the full path and the blocking file in native separators. Afterwards the
    // folder still holds only the blocker, so a failed write leaves nothing behind.
    EXPECT_EQ(message, QStringLiteral("Не удалось сохранить протокол в файл ") + QDir::toNativeSeparators(fileName)
                           + QStringLiteral(".\nПричина: ") + QDir::toNativeSeparators(notAFolder) + QStringLiteral(" — это файл, а не папка"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("файл")});
}
