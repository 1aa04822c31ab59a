/*
 * Checks the reference data that ships with the program. ProgramDir::installMissingDataFiles first
 * installs the data files into a test home, and ReferenceDataLoader::loadComplete then loads them.
 * The tests assert that the classifiers hold the codes the program uses, that the rules name only
 * classifier codes, and that old codes are replaced by their successors. They also check that the
 * professions text table, the classifier database and the export schema agree. Export checks run
 * TListSaver on a minimal sample list whose list code is changed for each case.
 */
#include "TestHome.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "db/SqliteConnection.h"
#include "db/ProfessionsTable.h"
#include "app/IProgress.h"
#include "check/TCellChecks.h"
#include "exchange/TListSaver.h"
#include "reference/ReferenceDataLoader.h"
#include "xml_sample_lists.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Returns the codes absent from the classifier, in input order. Comparing the result with an empty
// list makes a failure print exactly the missing codes, while extra classifier entries are
// allowed.
QStringList missingFrom(const QStringList &classifier, const QStringList &codes)
{
    QStringList missing;
    for (const QString &code : codes) {
        if (!classifier.contains(code))
            missing << code;
    }
    return missing;
}

QStringList words(const char *spaceSeparated)
{
    // SkipEmptyParts drops empty pieces, so spaces around the joined literal pieces never produce
    // an empty code.
    return u(spaceSeparated).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Whether the Перечень file of a list whose position and work period carry this list code is
// written: the export checks the file against the program folder's (here the shipped) schema.
bool exportedWithListCode(const TReferenceData &reference, const QString &programFolder, const QString &folder,
                          const QString &code)
{
    // Writes the code into both the first position of subdivision 0 and the first work period of
    // the first employee in subdivision 1. That way both places where the export writes a list
    // code carry it.
    TTheList list = XmlSampleLists::minimal();
    list.subdiv[0].pos[0].basis[0] = QStringLiteral("27-2");
    list.subdiv[0].pos[0].list12 = code;
    list.subdiv[1].empl[0].workPeriod[0].basis[0] = QStringLiteral("27-2");
    list.subdiv[1].empl[0].workPeriod[0].list12 = code;
    QDir().mkpath(folder);
    NullProgress progress;
    try {
        // A non-empty path from saveList counts as written. Any AppError thrown while saving
        // counts as not written.
        return !TListSaver(reference, progress, programFolder).saveList(folder, list, false).isEmpty();
    } catch (const AppError &) {
        return false;
    }
}

class ShippedDataTest : public ::testing::Test
{
protected:
    // Each test gets its own home with the data files installed, and the complete reference data
    // is loaded from it before the test body runs.
    void SetUp() override
    {
        ProgramDir::installMissingDataFiles(home.path());
        data = ReferenceDataLoader::loadComplete(home.path());
    }

    TestHome home;
    TReferenceData data;
};
}

TEST_F(ShippedDataTest, HoldsTheCodesTheProgramRefersTo)
{
    // The list types and additional tariffs are compared exactly. The other classifiers only have
    // to contain the listed codes.
    EXPECT_EQ(data.listTypes, words("ИСХОДНЫЙ КОРРЕКТИРУЮЩИЙ"));
    EXPECT_EQ(missingFrom(data.changeTypes, {u("НЕ ИЗМЕНЕНА"), u("ДОБАВЛЕНА"), u("УДАЛЕНА"), u("ИСПРАВЛЕНА"), u("ДТ-НЕТ")}), QStringList());
    EXPECT_EQ(missingFrom(data.allUtClasses, words("В3.1 В3.2 В3.3 В3.4 О4")), QStringList());
    EXPECT_EQ(missingFrom(data.basisCodes, words(
        "27-1 27-2 27-3 27-4 27-5 27-6 27-7 27-8 27-9 27-10 27-11ГР 27-11ВП 27-12 27-13 27-14 27-15 "
        "27-СП 27-ОС 27-ПЖ 27-ПД 27-ПДРК 27-ПДДО 27-ГД 27-СМ 27-ГДХР 27-СМХР 28-ОС 28-ПЖ 28-СП 28-ПД "
        "28-ПДРК 28-ГД 28-СМ 28-ГДХР 28-СМХР 28-СЕВ СЕЛО КВАЛИФ САМОЛЕТ СПЕЦАВ ИТСИСП ЛЕТИСП ИНСПЕКТ "
        "ОПЫТИСП ИСПКЛС1 ИТСМАВ РЕАКТИВН НОРМСП СПАСАВ УЧЛЕТ ВЫСШПИЛ ЛЕТРАБ НОРМАПР ТВОРЧ15 ТВОРЧ20 "
        "ТВОРЧ25 ТВОРЧ30")), QStringList());
    EXPECT_EQ(missingFrom(data.stagBases, words("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ ВОДОЛАЗ УИК104 ПОЛЕ СЕЗОН ВИРУС")), QStringList());
    EXPECT_EQ(missingFrom(data.terrConds, words("РКС МКС СЕЛО")), QStringList());
    EXPECT_EQ(data.dopTariffs, words("ДТ"));
    EXPECT_EQ(missingFrom(data.list12, words(
        "23200000-13786 23003010 23003010-13156 23003010-13502 23003010-14706 23003010-23484 "
        "23003010-25410 1010100а 1010100б 1010100г 1010100д 1010100е 1010300а 1010300б 10104000 "
        "1010600а 1010600б 2010100а 1200200а 12300000-17541 12300000-20426 12300000-24577 "
        "12300000-24713 2260000а 2260000б 2260000в 2260000г 2260000д 2260000е 2260000ж 22600000-1754а "
        "22600000-1754б 22600000-1754в 22600000-1754г 22600000-14467 23200000-1754б 22417010 22417020")),
        QStringList());
}

TEST_F(ShippedDataTest, RulesNameOnlyClassifierCodes)
{
    QStringList ruleCodes;
    // Collects every basis code the rules name: the members of each replacement group, the tariff
    // entries, and the first and third fields of each part-rate warning.
    for (const TSameLgot &same : data.sameLgotRules.group) {
        for (const TLgot &lgot : same.lgots)
            ruleCodes << lgot.name;
    }
    for (const TLgot &lgot : data.dopTariffRules.group) {
        ruleCodes << lgot.name;
        EXPECT_EQ(missingFrom(data.allUtClasses, lgot.FUTClasses), QStringList()) << lgot.name.toStdString();
        EXPECT_EQ(missingFrom(data.list12, lgot.fExclusion), QStringList()) << lgot.name.toStdString();
    }
    QStringList warningCodes;
    for (const QString &warning : data.partRateWarnings) {
        const QStringList parts = warning.split(QLatin1Char(';'));
        // This is ASSERT, not EXPECT, because a warning with fewer than three fields would make
        // the parts[2] lookup below go out of range.
        ASSERT_EQ(parts.size(), 3) << warning.toStdString();
        ruleCodes << parts[0] << parts[2];
        // The middle field is a profession code and may be empty, so it is checked against list12
        // only when present.
        if (!parts[1].isEmpty())
            warningCodes << parts[1];
    }
    EXPECT_EQ(missingFrom(data.basisCodes, ruleCodes), QStringList());
    EXPECT_EQ(missingFrom(data.list12, warningCodes), QStringList());
}

TEST_F(ShippedDataTest, OldCodesGiveWayToTheirSuccessors)
{
    const TPeriod y2024(u("01.01.2024"), u("31.12.2024"));
    // For each suffix, the 28- code must give way to its 27- successor in 2024, and the successor
    // must map back in 2005. The mapping is checked in both directions.
    for (const char *suffix : {"ОС", "ПЖ", "СП", "ПД", "ПДРК", "ГД", "СМ", "ГДХР", "СМХР"}) {
        const QString oldCode = u("28-") + u(suffix);
        const QString newCode = u("27-") + u(suffix);
        EXPECT_EQ(data.sameLgotRules.getActual(oldCode, 2024), newCode);
        EXPECT_EQ(data.sameLgotRules.getActual(newCode, 2005), oldCode);
    }
    EXPECT_EQ(data.sameLgotRules.getActual(u("27-1"), 2024), u("27-1"));
    // In 2024, 27-2 needs the additional tariff and 27-ПД does not.
    EXPECT_TRUE(data.dopTariffRules.NeedsAT({u("27-2"), {}, {}}, y2024));
    EXPECT_FALSE(data.dopTariffRules.NeedsAT({u("27-ПД"), {}, {}}, y2024));
    EXPECT_EQ(data.dopTariffRules.getValue(), u("ДТ"));
}

TEST_F(ShippedDataTest, OldCodesBeginWithTheLawOf2002AndTheUnknownNorthCodeIsNeverCurrent)
{
    EXPECT_EQ(data.sameLgotRules.getActual(u("28-ПД"), 2002), u("28-ПД"));
    // Before 2002 no member of the group is valid, so the lookup gives empty rather than the code
    // itself.
    EXPECT_EQ(data.sameLgotRules.getActual(u("27-ПД"), 2001), QString()) << "no 28-... code before 2002";
    for (const int year : {2002, 2008, 2009, 2024})
        EXPECT_EQ(data.sameLgotRules.getActual(u("28-СЕВ"), year), QString()) << year;
    EXPECT_TRUE(data.basisCodes.contains(u("28-СЕВ"))) << "kept so that older lists still load";
}

TEST_F(ShippedDataTest, ActivityKindsOfEarlyPensionEmployers)
{
    EXPECT_EQ(missingFrom(data.activityTypes, words("09 43 71.12 84.2 85.1 85.4 86.9 87")), QStringList());
    QStringList kinds = data.activityTypes;
    // The copy keeps the fixture's list intact. removeDuplicates returns the number of entries
    // removed, so 0 means every activity code is unique.
    EXPECT_EQ(kinds.removeDuplicates(), 0);
}

// The shipped professions classifier is a subset and says so; its document schema, against which
// the export checks the file it writes, takes any code of the list-code form, which is the form the
// check accepts with a warning.
TEST_F(ShippedDataTest, ProfessionsClassifierIsMarkedIncompleteAndTheSchemaTakesTheListCodeForm)
{
    EXPECT_TRUE(data.list12Incomplete);
    for (const QString &code : data.list12)
        EXPECT_TRUE(TCellChecks::hasListCodeForm(code)) << code.toStdString();
    const QString folder = home.path() + u("/export");
    // For every code, whether the export writes the file must equal hasListCodeForm. This makes
    // the export schema and the cell check accept exactly the same codes among these samples.
    for (const char *code : {"1010100а", "2140000а-18455", "1080А010", "22600000-1754в", "2140000a-18455", "214",
                             "2140000а-18455-1", "3140000а", "2140000а-1845"}) {
        const QString text = u(code);
        EXPECT_EQ(exportedWithListCode(data, home.path(), folder, text), TCellChecks::hasListCodeForm(text)) << code;
    }
    // These two codes differ in one letter. They pin down that only the first is written,
    // independent of hasListCodeForm.
    EXPECT_TRUE(exportedWithListCode(data, home.path(), folder, u("2140000а-18455")));
    EXPECT_FALSE(exportedWithListCode(data, home.path(), folder, u("2140000a-18455")));
}

TEST_F(ShippedDataTest, ProfessionsTableMatchesTheSchemaAndFillsTheClassifierDatabase)
{
    const std::vector<ProfessionsTable::Entry> entries = ProfessionsTable::read(ProfessionsTable::textTablePath(home.path()));
    QSet<QString> tableCodes;
    for (const auto &entry : entries)
        tableCodes.insert(entry.first);
    // Building a QSet ignores duplicates and order in the text table, so only the sets of codes
    // must match.
    EXPECT_EQ(tableCodes, QSet<QString>(data.list12.begin(), data.list12.end()));

    SqliteConnection classif(home.path() + u("/classif.db"));
    classif.exec(u("CREATE TABLE OKPDTR (kod TEXT, name TEXT)"));
    // fillWhenEmpty returns the number of rows it inserted. The first call loads every entry, and
    // the second finds the table already filled and inserts nothing.
    EXPECT_EQ(ProfessionsTable::fillWhenEmpty(classif, ProfessionsTable::textTablePath(home.path())), int(entries.size()));
    EXPECT_EQ(ProfessionsTable::fillWhenEmpty(classif, ProfessionsTable::textTablePath(home.path())), 0) << "filled once";
    // The prepared statement is cached on the connection and takes its code through the named
    // parameter. Only the first row's name is checked, by prefix.
    SqliteStatement &query = classif.cached(u("SELECT name FROM OKPDTR WHERE kod=:kod"));
    query.bind(":kod", u("23200000-13786"));
    ASSERT_TRUE(query.next());
    EXPECT_TRUE(query.text(0).startsWith(u("Машинисты (кочегары) котельной")));
}

TEST(ProfessionsTableTest, MalformedLineNamesItsLine)
{
    TestHome home;
    // The text holds a comment, a valid row, a blank line and a row without a tab. The expected
    // line number shows that comment and blank lines are counted.
    const QString path = home.writeFile(QStringLiteral("p.tsv"), QByteArray("# комментарий\n1010100а\tИмя\n\n2010100а без табуляции\n"));
    try {
        ProfessionsTable::read(path);
        FAIL() << "no error";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().contains(u("строка 4"))) << e.message().toStdString();
    }
}

// The choosers show each list-position code with its names; a code with two names shows both.
TEST(ProfessionsTableTest, AllNamesJoinTheNamesOfACode)
{
    TestHome home;
    SqliteConnection classif(home.path() + QStringLiteral("/classif.db"));
    classif.exec(QStringLiteral("CREATE TABLE OKPDTR (kod TEXT, name TEXT)"));
    // The code 1010100а gets two rows, and allNames joins its names with "; " in the order they
    // were inserted here.
    ProfessionsTable::replaceAll(classif, {{QStringLiteral("1010100а"), QStringLiteral("Горные мастера")},
                                           {QStringLiteral("2010100а"), QStringLiteral("Бурильщики")},
                                           {QStringLiteral("1010100а"), QStringLiteral("Взрывники")}});
    EXPECT_EQ(ProfessionsTable::allNames(classif),
              (QHash<QString, QString>{{QStringLiteral("1010100а"), QStringLiteral("Горные мастера; Взрывники")},
                                       {QStringLiteral("2010100а"), QStringLiteral("Бурильщики")}}));
}
