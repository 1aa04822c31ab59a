/*
 * Tests the settings kept in list.ini inside a chosen folder, and the IniFile class underneath
 * them. ProgramSettings::inFolder is built over a TestHome folder. Getters fall back to defaults
 * when the file or the key is missing. The setters are called on a const object, and the file read
 * back right after them already holds their values. Section and key names match regardless of
 * case, while values come back exactly as stored.
 */
#include "app/IniFile.h"
#include "app/ProgramSettings.h"

#include "TestHome.h"

#include <gtest/gtest.h>

TEST(SettingsTest, WithoutListIniEveryGetterGivesItsDefault)
{
    TestHome home;
    const ProgramSettings settings = ProgramSettings::inFolder(home.path());
    EXPECT_TRUE(settings.getCheckBeforeSaveSub());
    EXPECT_FALSE(settings.getUseLastPosition());
    EXPECT_FALSE(settings.getAutoFact());
    EXPECT_EQ(settings.getSubPrintListOrder(), QStringLiteral("name"));
    EXPECT_EQ(settings.getEmplPrintListOrder(), QStringLiteral("staff"));
    EXPECT_EQ(settings.getParamOrderListName(), QStringLiteral("fam,nam,ot"));
    EXPECT_EQ(settings.getFormatPrint(), QStringLiteral("rtf"));
    // Reading alone never creates the file, so every default above comes from code rather than
    // from a written list.ini.
    EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("list.ini")));
}

TEST(SettingsTest, NamesMatchWithoutCaseAndValuesComeBackUnchanged)
{
    TestHome home;
    home.writeFile(QStringLiteral("list.ini"),
                   "[PRINT]\r\nSortListBy=Number\r\n[Subdivision]\r\ncheckbeforesave=0\r\nuseLastPosition=7\r\n"
                   "[list]\r\nautoFact=yes\r\n");
    const ProgramSettings settings = ProgramSettings::inFolder(home.path());
    EXPECT_EQ(settings.getSubPrintListOrder(), QStringLiteral("Number"));
    // The section "Subdivision" and the key "checkbeforesave" match the getter despite the
    // different case, so 0 turns off the default true.
    EXPECT_FALSE(settings.getCheckBeforeSaveSub());
    EXPECT_TRUE(settings.getUseLastPosition()); // any whole number but 0 is on
    EXPECT_FALSE(settings.getAutoFact());       // not a number: the default
}

TEST(SettingsTest, WritesCreateThePlainIniFileAndKeepOtherLines)
{
    TestHome home;
    home.writeFile(QStringLiteral("list.ini"), "; kept\r\n[common]\r\ndbPath=C:\\old\\source.mdb\r\n");
    const ProgramSettings settings = ProgramSettings::inFolder(home.path());
    settings.setCheckBeforeSaveSub(false);
    settings.setSubPrintListOrder(QStringLiteral("sectionName"));
    // Writing the same key twice leaves one line holding the last value, as the single
    // checkBeforeSave=1 in the expected bytes shows.
    settings.setCheckBeforeSaveSub(true);
    settings.setDbVersion(QStringLiteral("1.0.0"));
    // New sections go after the existing lines in the order they were first written. Each gets a
    // blank CRLF line before it and uses the setter's own spelling of section and key, while the
    // comment and dbPath lines stay byte for byte.
    EXPECT_EQ(home.readFile(QStringLiteral("list.ini")),
              QByteArray("; kept\r\n[common]\r\ndbPath=C:\\old\\source.mdb\r\n\r\n[subdivision]\r\ncheckBeforeSave=1\r\n\r\n"
                         "[print]\r\nsortListBy=sectionName\r\n\r\n[backup]\r\ndbversion=1.0.0\r\n"));
    // The untouched [common] entry still reads back with its backslashes intact.
    EXPECT_EQ(settings.getDbPath(), QStringLiteral("C:\\old\\source.mdb"));
}

TEST(SettingsTest, AKeyIsReplacedInItsOwnSectionOnly)
{
    TestHome home;
    home.writeFile(QStringLiteral("list.ini"), "[list]\r\nautoFact=0\r\n[Subdivision]\r\nautoFact=0\r\nx=1\r\n");
    IniFile ini(home.path() + QStringLiteral("list.ini"));
    // "subdivision" and "AUTOFACT" match the existing [Subdivision] autoFact line, so only that
    // line is rewritten.
    ini.writeBool(QStringLiteral("subdivision"), QStringLiteral("AUTOFACT"), true);
    // The default passed is true, so getting false back proves the [list] value was read and was
    // not changed by the write.
    EXPECT_FALSE(ini.readBool(QStringLiteral("list"), QStringLiteral("autoFact"), true));
    EXPECT_TRUE(ini.readBool(QStringLiteral("subdivision"), QStringLiteral("autoFact"), false));
    // Other keys of the rewritten section survive the write.
    EXPECT_EQ(ini.read(QStringLiteral("subdivision"), QStringLiteral("x")), QStringLiteral("1"));
}
