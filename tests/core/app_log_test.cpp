/*
 * Tests the shared logger and the windows-1251 codec. The fixture clears the one logger before and
 * after each test, so entries do not carry from test to test, and gives each test a TestHome for
 * its files. Save is checked for its windows-1251 bytes, for lines ended by CR LF, for throwing
 * where no file can be written, and for leaving the entries in memory.
 */
#include "app/Cp1251.h"
#include "app/TLogger.h"

#include "TestHome.h"

#include <gtest/gtest.h>

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override { TLogger::instance().clearForTesting(); }
    void TearDown() override { TLogger::instance().clearForTesting(); }
    TestHome home;
};

TEST_F(LogTest, EveryRequestYieldsTheSameLogWithItsEntries)
{
    TLogger::instance().AddEntry(QStringLiteral("Логгер успешно создан"));
    TLogger &again = TLogger::instance();
    again.AddEntry(QStringLiteral("- Вносятся изменения в БД"));
    EXPECT_EQ(&again, &TLogger::instance());
    EXPECT_EQ(again.entries(), (QStringList{QStringLiteral("Логгер успешно создан"), QStringLiteral("- Вносятся изменения в БД")}));
}

TEST_F(LogTest, SaveWritesWindows1251LinesEndedByCrLfAndKeepsTheEntries)
{
    TLogger &log = TLogger::instance();
    log.AddEntry(QStringLiteral("Инициализация"));
    // An LF inside an entry stays a bare LF in the file; only the end of each entry gets CR LF.
    log.AddEntry(QStringLiteral("строка 1\nстрока 2"));
    const QString file = home.path() + QStringLiteral("lgot.log");
    log.Save(file);
    const QByteArray expected = Cp1251::encode(QStringLiteral("Инициализация\r\nстрока 1\nстрока 2\r\n"));
    EXPECT_EQ(home.readFile(QStringLiteral("lgot.log")), expected);
    // The first byte pins the encoding: 0xC8 is the windows-1251 byte for "И".
    EXPECT_EQ(home.readFile(QStringLiteral("lgot.log")).at(0), '\xC8'); // "И" in windows-1251

    log.AddEntry(QStringLiteral("Инициализация завершена"));
    log.Save(file);
    EXPECT_EQ(home.readFile(QStringLiteral("lgot.log")),
              expected + Cp1251::encode(QStringLiteral("Инициализация завершена\r\n")));
    // Saving does not empty the list: all three entries are still held.
    EXPECT_EQ(log.entries().size(), 3);
}

TEST_F(LogTest, SavingWhereNoFileCanBeWrittenIsAnErrorAndKeepsTheEntries)
{
    TLogger::instance().AddEntry(QStringLiteral("x"));
    // The folder does not exist, so Save must throw, and the one entry must survive the failure.
    EXPECT_ANY_THROW(TLogger::instance().Save(home.path() + QStringLiteral("no-such-folder/lgot.log")));
    EXPECT_EQ(TLogger::instance().entries().size(), 1);
}

TEST(Cp1251Test, RoundTripsCyrillicAndReplacesWhatTheCodePageLacks)
{
    const QString text = QStringLiteral("Ёлка ёж №5 «да» — €");
    EXPECT_EQ(Cp1251::decode(Cp1251::encode(text)), text);
    // A character the code page lacks, here ✓, becomes '?', so such text does not round-trip.
    EXPECT_EQ(Cp1251::encode(QStringLiteral("a✓")), QByteArray("a?"));
    EXPECT_FALSE(Cp1251::canEncode(QChar(0x2713)));
    EXPECT_TRUE(Cp1251::canEncode(QChar(u'Ё')));
}
