/*
 * Tests the Перечень export at two levels. PerechXmlComposer's output is compared, byte for byte
 * or line by line, with expected text after small edits to the minimal or full sample list.
 * TListSaver and PerechFileName are checked on real folders under a TestHome for naming,
 * replacement, leftovers, links, full disks and schema refusals. The compose helpers write into a
 * memory buffer and decode from CP1251, so most tests match decoded lines split at CRLF.
 */
#include "xml_sample_lists.h"

#include "FileSizeLimit.h"
#include "TestHome.h"

#include "app/AppError.h"
#include "app/Cp1251.h"
#include "app/IProgress.h"
#include "app/TEXEVersionData.h"
#include "model/BasisCodeLists.h"
#include "exchange/PerechFileName.h"
#include "exchange/PerechXmlComposer.h"
#include "exchange/TListSaver.h"
#include "model/TReferenceData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {
// Runs the composer on the list into an in-memory buffer and returns the raw CP1251 bytes; a false
// result from compose fails the calling test, but the bytes written so far are still returned.
QByteArray compose(const TTheList &list, bool checkMark = false)
{
    // Static, so it is built once for every test and outlives each composer, which holds a
    // reference to the table.
    static const QHash<QString, QString> spelling = XmlSampleLists::list12Spelling();
    NullProgress progress;
    PerechXmlComposer composer(spelling, BasisCodeLists::get().forcedFact, progress);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(composer.compose(list, checkMark, buffer));
    return buffer.data();
}

// The same output decoded to QString, for tests that search it by line or tag.
QString composeText(const TTheList &list, bool checkMark = false)
{
    return Cp1251::decode(compose(list, checkMark));
}

// The expected file, kept as UTF-8 text with LF line ends and the program version as @VERSION@.
QByteArray expectedFile(const QString &name)
{
    QFile file(QStringLiteral(TALVEN_TEST_DATA_DIR "/xml/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QString text = QString::fromUtf8(file.readAll());
    // The version is substituted first, then every LF becomes CRLF and the text is encoded as
    // CP1251, the form the composer writes, so the comparison can be byte for byte.
    text.replace(QStringLiteral("@VERSION@"), programVersion());
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return Cp1251::encode(text);
}

// The one line of the written text that starts with the given tag.
QString lineStarting(const QString &text, const QString &start)
{
    // Returns the first matching line, or an empty string when none matches; tests use that empty
    // string as the expected value for an element that is not written.
    for (const QString &line : text.split(QStringLiteral("\r\n")))
        if (line.startsWith(start))
            return line;
    return {};
}

TTheList oneWorkPeriod(const TWorkPeriod &period)
{
    // The employee sits in the second subdivision of minimal(); its own work periods are replaced
    // by exactly this one.
    TTheList list = XmlSampleLists::minimal();
    list.subdiv[1].empl[0].workPeriod = {period};
    return list;
}
}

// The full list is composed with the check mark set and the minimal one without it; each must
// equal its expected file exactly, line ends and encoding included.
TEST(XmlWriterTest, FullListIsWrittenByteForByte)
{
    EXPECT_EQ(compose(XmlSampleLists::full(), true), expectedFile(QStringLiteral("writer-full.xml")));
}

TEST(XmlWriterTest, MinimalListIsWrittenByteForByte)
{
    EXPECT_EQ(compose(XmlSampleLists::minimal()), expectedFile(QStringLiteral("writer-minimal.xml")));
}

TEST(XmlWriterTest, ReportingPeriodAttributeAndFileName)
{
    struct Case
    {
        int period;
        const char *attribute; // the Перечень start tag's period part, empty when not written
        const char *fileName;
    };
    // Period 12 is written as 0 both in the attribute and in the file name. 0 and -1 omit the
    // attribute but still give P-0 in the name. 3 and 9 are written as they are. The rest of the
    // start tag comes unchanged from minimal().
    const Case cases[] = {
        {12, " ОтчетныйПериод=\"0\"", "PERECH-Y-2009-P-0-ORG-087-001-000124.XML"},
        {0, "", "PERECH-Y-2009-P-0-ORG-087-001-000124.XML"},
        {-1, "", "PERECH-Y-2009-P-0-ORG-087-001-000124.XML"},
        {9, " ОтчетныйПериод=\"9\"", "PERECH-Y-2009-P-9-ORG-087-001-000124.XML"},
        {3, " ОтчетныйПериод=\"3\"", "PERECH-Y-2009-P-3-ORG-087-001-000124.XML"},
    };
    for (const Case &c : cases) {
        TTheList list = XmlSampleLists::minimal();
        list.period = c.period;
        // %1 takes the attribute with its leading space, so an empty attribute leaves single
        // spaces between the others.
        EXPECT_EQ(lineStarting(composeText(list), QStringLiteral("<Перечень ")),
                  QStringLiteral("<Перечень ОтчетныйГод=\"2009\"%1 ДатаСоставления=\"20.01.2010\" Тип=\"ИСХОДНЫЙ\" "
                                 "СогласованоСПрофсоюзом=\"0\" СтатусПроверки=\"НЕ-ПРОВЕРЯЛСЯ\">")
                      .arg(QString::fromUtf8(c.attribute)))
            << c.period;
        // The file name comes from the same edited list, so name and attribute are checked
        // together for each period.
        EXPECT_EQ(PerechFileName::forList(list), QString::fromUtf8(c.fileName)) << c.period;
    }
}

TEST(XmlWriterTest, DatesAreTrimmedAndTwoDigitYearsCompleted)
{
    // Surrounding spaces are trimmed and a two-digit year gets 20 in front (01.02.23 gives
    // 01.02.2023); an unpadded day and month are kept as they are, and an empty date stays empty.
    const std::pair<const char *, const char *> cases[] = {
        {"01.02.23", "01.02.2023"}, {" 01.02.2023 ", "01.02.2023"}, {"", ""},
        {" 01.02.23", "01.02.2023"}, {"1.2.2023", "1.2.2023"}, {"01.02.2023", "01.02.2023"},
    };
    for (const auto &[stored, written] : cases)
        EXPECT_EQ(PerechXmlComposer::normalisedDate(QString::fromUtf8(stored)), QString::fromUtf8(written)) << stored;
}

TEST(XmlWriterTest, WorkedTimeElementFollowsServiceBasisAndFirstBasis)
{
    struct Case
    {
        const char *stag;
        const char *basis0;
        const char *factMH;
        const char *factDM;
        const char *expected; // the element's lines joined by "|", empty when not written
    };
    // ВОДОЛАЗ writes hours and minutes even when both values are empty. ПОЛЕ with самолет or
    // НормСп writes hours and minutes, and an empty minute is written as 0. ПОЛЕ with 27-1, and
    // УИК104 with САМОЛЕТ (leading space and all), write months and days. ВЫСЛУГА, an empty type
    // and the lower-case поле write nothing.
    const Case cases[] = {
        {"ВОДОЛАЗ", "", "", "", "<ФактическиОтработано>|<Часов>0</Часов>|<Минут>0</Минут>|</ФактическиОтработано>"},
        {"ПОЛЕ", "самолет", "7", "30", "<ФактическиОтработано>|<Часов>7</Часов>|<Минут>30</Минут>|</ФактическиОтработано>"},
        {"ПОЛЕ", "НормСп", "7", "", "<ФактическиОтработано>|<Часов>7</Часов>|<Минут>0</Минут>|</ФактическиОтработано>"},
        {"ПОЛЕ", "27-1", "2", "15", "<ФактическиОтработано>|<Месяцев>2</Месяцев>|<Дней>15</Дней>|</ФактическиОтработано>"},
        {"УИК104", " САМОЛЕТ", "2", "15", "<ФактическиОтработано>|<Месяцев>2</Месяцев>|<Дней>15</Дней>|</ФактическиОтработано>"},
        {"ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ", "ИТСМАВ", "1", "2", "<ФактическиОтработано>|<Часов>1</Часов>|<Минут>2</Минут>|</ФактическиОтработано>"},
        {"ВЫСЛУГА", "САМОЛЕТ", "1", "2", ""},
        {"", "САМОЛЕТ", "1", "2", ""},
        {"поле", "САМОЛЕТ", "1", "2", ""},
    };
    for (const Case &c : cases) {
        TWorkPeriod period;
        period.period = TPeriod(QStringLiteral("01.01.2009"), QStringLiteral("31.12.2009"));
        period.post_staff = QStringLiteral("Водитель");
        period.stag = QString::fromUtf8(c.stag);
        period.basis[0] = QString::fromUtf8(c.basis0);
        period.factMH = QString::fromUtf8(c.factMH);
        period.factDM = QString::fromUtf8(c.factDM);
        const QString text = composeText(oneWorkPeriod(period));
        const qsizetype from = text.indexOf(QStringLiteral("<ФактическиОтработано>"));
        // Finds the closing tag together with its line end, so the match is the element's real
        // last line.
        const qsizetype to = text.indexOf(QStringLiteral("</ФактическиОтработано>\r\n"));
        // Adding the closing tag's 23 characters to its start takes the element up to, but not
        // including, the CRLF. The inner CRLFs become | to match the expected strings. When the
        // element is absent, from is -1 and the result is empty.
        const QString element = from < 0 ? QString() : text.mid(from, to + 23 - from).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
        EXPECT_EQ(element, QString::fromUtf8(c.expected)) << c.stag << " " << c.basis0;
    }
}

TEST(XmlWriterTest, ListPositionCodesTakeTheClassifierSpelling)
{
    // A code stored with upper-case А is written in the classifier's spelling from list12Spelling,
    // with а. 2999999Я is written as stored. An empty code writes no ПозицияСписка line at all.
    const std::pair<const char *, const char *> cases[] = {
        {"23200000-1753А", "<ПозицияСписка>23200000-1753а</ПозицияСписка>"},
        {"23200000-1753а", "<ПозицияСписка>23200000-1753а</ПозицияСписка>"},
        {"2999999Я", "<ПозицияСписка>2999999Я</ПозицияСписка>"},
        {"", ""},
    };
    for (const auto &[stored, written] : cases) {
        TTheList list = XmlSampleLists::minimal();
        list.subdiv[0].pos[0].list12 = QString::fromUtf8(stored);
        EXPECT_EQ(lineStarting(composeText(list), QStringLiteral("<ПозицияСписка>")), QString::fromUtf8(written)) << stored;
    }
}

TEST(XmlWriterTest, EveryValueIsWrittenWellFormed)
{
    struct Case
    {
        QString value;
        const char *inText;      // the value as element text (a position's profession)
        const char *inAttribute; // the value as an attribute (an employee's surname)
    };
    // Each value goes into a position's profession and into an employee's surname. Both escape &,
    // < and >, including an existing &amp;, and drop C0 controls, FFFE and a lone surrogate. Text
    // keeps quotes, tab and LF but writes CR as &#13;; attributes also escape quotes, tab, LF and
    // CR. Ω and the emoji, which CP1251 lacks, become decimal references, while € is written
    // directly.
    const Case cases[] = {
        {QStringLiteral("A&B"), "A&amp;B", "A&amp;B"},
        {QStringLiteral("\"<>\""), "\"&lt;&gt;\"", "&quot;&lt;&gt;&quot;"},
        {QStringLiteral("&amp;"), "&amp;amp;", "&amp;amp;"},
        {QString::fromUtf8("a\x01" "b\x1F" "c"), "abc", "abc"},
        {QStringLiteral("a\tb\nc\rd"), "a\tb\nc&#13;d", "a&#9;b&#10;c&#13;d"},
        {QStringLiteral("€ Ω 😀"), "€ &#937; &#128512;", "€ &#937; &#128512;"},
        {QString(QChar(0xFFFE)) + QChar(0xD800) + QStringLiteral("x"), "x", "x"},
    };
    for (const Case &c : cases) {
        TTheList list = XmlSampleLists::minimal();
        list.subdiv[0].pos[0].proff = c.value;
        list.subdiv[1].empl[0].fam = c.value;
        const QString text = composeText(list);
        EXPECT_TRUE(text.contains(QStringLiteral("<Профессия>%1</Профессия>\r\n").arg(QString::fromUtf8(c.inText))))
            << c.inText;
        EXPECT_TRUE(text.contains(QStringLiteral(" Фамилия=\"%1\" ").arg(QString::fromUtf8(c.inAttribute))))
            << c.inAttribute;
    }
}

TEST(XmlWriterTest, ProgressAdvancesOncePerPositionAndEmployee)
{
    // Records each position the composer reports and ignores text and maximum.
    struct Recorder : IProgress
    {
        std::vector<int> positions;
        void setText(const QString &) override {}
        void setMaximum(int) override {}
        void setPosition(int position) override { positions.push_back(position); }
    } progress;
    // The composer keeps a reference to the spelling table, so the table must outlive it.
    const QHash<QString, QString> noSpelling;
    PerechXmlComposer composer(noSpelling, BasisCodeLists::get().forcedFact, progress);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    composer.compose(XmlSampleLists::full(), false, buffer);
    // Three reports numbered from 1, one per position or employee of the full sample.
    EXPECT_EQ(progress.positions, (std::vector<int>{1, 2, 3}));
}

TEST(XmlWriterTest, LargeListGoesOutInChunksWhole)
{
    // The copies of the first employee bring the output over 1 MiB; the count of 1002 employee
    // tags shows the full sample's own two are there and no copy was lost.
    TTheList list = XmlSampleLists::full();
    const TEmployee employee = list.subdiv[0].empl[0];
    for (int i = 0; i < 1000; ++i)
        list.subdiv[0].empl.push_back(employee);
    const QByteArray bytes = compose(list);
    ASSERT_GT(bytes.size(), 1024 * 1024);
    EXPECT_EQ(bytes.count("<\xD0\xE0\xE1\xEE\xF2\xED\xE8\xEA "), 1002); // "<Работник "
    // Every LF in the bytes belongs to a CRLF, so no line end came out bare.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_TRUE(bytes.endsWith(Cp1251::encode(QStringLiteral("</ПеречниЛьготныхПрофессий>\r\n"))));

    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    NullProgress progress;
    // A device open only for reading cannot be written, and compose must report that as false.
    EXPECT_FALSE(PerechXmlComposer({}, BasisCodeLists::get().forcedFact, progress).compose(list, false, readOnly));
}

TEST(XmlWriterTest, SaveReplacesTheTargetAndLeavesNoTemporaryFile)
{
    TestHome home;
    NullProgress progress;
    const TReferenceData noSpelling;
    TListSaver saver(noSpelling, progress, home.path());
    const TTheList list = XmlSampleLists::minimal();
    const QString target = home.writeFile(QStringLiteral("out/PERECH-Y-2009-P-0-ORG-087-001-000124.XML"), "old");
    // saveList returns the bare file name derived from the list, and the old content is replaced
    // by exactly what compose produces.
    EXPECT_EQ(saver.saveList(home.path() + QStringLiteral("out"), list, false), QFileInfo(target).fileName());
    EXPECT_EQ(home.readFile(QStringLiteral("out/") + QFileInfo(target).fileName()), compose(list));
    // Hidden files are counted too, so a temporary file left beside the target would make two.
    EXPECT_EQ(QDir(home.path() + QStringLiteral("out")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(XmlWriterTest, RefusesWhatWouldWriteElsewhereOrCannotBeWritten)
{
    TestHome home;
    NullProgress progress;
    const TReferenceData noSpelling;
    TListSaver saver(noSpelling, progress, home.path());
    // Numbers that climb out of the folder, are one digit short, contain slashes, are empty or end
    // in a newline must each be refused with an AppError that names the field.
    for (const char *num : {"../../../tmp/x", "087-001-00012", "087/001/000123", "", "087-001-000123\n"}) {
        TTheList list = XmlSampleLists::minimal();
        list.num = QString::fromUtf8(num);
        try {
            saver.saveList(home.path(), list, false);
            ADD_FAILURE() << "accepted " << num;
        } catch (const AppError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("Регистрационный номер"))) << e.what();
        }
    }
    // No refused save may leave a file, hidden or not, in the folder.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    try {
        // Saving into a folder that does not exist must fail with a message starting with Папка.
        saver.saveList(home.path() + QStringLiteral("missing"), XmlSampleLists::minimal(), false);
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Папка "))) << e.what();
    }
}

TEST(XmlWriterTest, LinkAtTheTargetNameIsReplacedNotWrittenThrough)
{
    TestHome home;
    NullProgress progress;
    const TTheList list = XmlSampleLists::minimal();
    const QString outside = home.writeFile(QStringLiteral("outside.txt"), "keep");
    QDir().mkpath(home.path() + QStringLiteral("out"));
    const QString target = home.path() + QStringLiteral("out/PERECH-Y-2009-P-0-ORG-087-001-000124.XML");
    // The target name is made a symbolic link to a file outside the output folder.
    ASSERT_TRUE(QFile::link(outside, target));

    TListSaver(TReferenceData(), progress, home.path()).saveList(home.path() + QStringLiteral("out"), list, false);
    // The save must replace the link with a regular file and leave the file it pointed to as it
    // was.
    EXPECT_EQ(home.readFile(QStringLiteral("outside.txt")), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(home.readFile(QStringLiteral("out/PERECH-Y-2009-P-0-ORG-087-001-000124.XML")), compose(list));
}

// An export killed while writing leaves its hidden temporary file; the next export into the
// folder removes it, whichever list it was for, and leaves other files alone.
TEST(XmlWriterTest, TheNextExportRemovesWhatAKilledExportLeft)
{
    TestHome home;
    NullProgress progress;
    // Each leftover is a dot, a list file name and a six-character suffix: one belongs to this
    // list, the other to a different list, year and period.
    const QStringList leftovers{home.writeFile(QStringLiteral("out/.PERECH-Y-2009-P-0-ORG-087-001-000124.XML.Ab3dE9"), "<half"),
                                home.writeFile(QStringLiteral("out/.PERECH-Y-2021-P-3-ORG-071-001-000123.XML.zz00QQ"), "<half")};
    const QString foreign = home.writeFile(QStringLiteral("out/.notes.txt.Ab3dE9"), "someone's");

    TListSaver(TReferenceData(), progress, home.path()).saveList(home.path() + QStringLiteral("out"), XmlSampleLists::minimal(), false);

    for (const QString &leftover : leftovers)
        EXPECT_FALSE(QFileInfo::exists(leftover)) << leftover.toStdString();
    // A hidden file of the same shape whose name is not a list file name stays.
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

// A disk that fills up: the export fails with the reason in Russian and the older file stays.
TEST(XmlWriterTest, AFullDiskLeavesTheOlderFileAndSaysWhy)
{
    TestHome home;
    NullProgress progress;
    const TTheList list = XmlSampleLists::full();
    const QString old = home.writeFile(QStringLiteral("out/") + PerechFileName::forList(list), "old");
    QString message;
    try {
        // Declared inside the try block, so the limit ends before the checks below read the
        // folder.
        const FileSizeLimit limit(64);
        TListSaver(TReferenceData(), progress, home.path()).saveList(home.path() + QStringLiteral("out"), list, false);
    } catch (const AppError &e) {
        message = e.message();
    }
    // The message gives the target's full path with native separators, then the size-limit reason.
    EXPECT_EQ(message, QStringLiteral("Файл %1 не сохранен: ошибка записи: файл превысил наибольший размер, допустимый для "
                                      "этого диска или пользователя.")
                           .arg(QDir::toNativeSeparators(old)))
        << message.toStdString();
    EXPECT_EQ(home.readFile(QStringLiteral("out/") + QFileInfo(old).fileName()), QByteArray("old"));
    EXPECT_EQ(QDir(home.path() + QStringLiteral("out")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(XmlWriterTest, ListOutsideTheSchemaIsNotWrittenAndTheSchemaSaysWhy)
{
    TestHome home;
    NullProgress progress;
    TTheList list = XmlSampleLists::minimal();
    list.period = 7; // another tool's value; the format knows 3, 6, 9 and the whole year
    const QString old = home.writeFile(QStringLiteral("out/PERECH-Y-2009-P-7-ORG-087-001-000124.XML"), "old");
    try {
        TListSaver(TReferenceData(), progress, home.path()).saveList(home.path() + QStringLiteral("out"), list, false);
        ADD_FAILURE() << "wrote a file outside the schema";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("не сохранен"))) << e.what();
        // The schema's finding names the element, the attribute and the refused value.
        EXPECT_TRUE(e.message().contains(QStringLiteral("Элемент «Перечень», атрибут «ОтчетныйПериод»: значение «7»")))
            << e.what();
    }
    // The old file under the same P-7 name is kept, and no other file appears beside it.
    EXPECT_EQ(home.readFile(QStringLiteral("out/") + QFileInfo(old).fileName()), QByteArray("old"));
    EXPECT_EQ(QDir(home.path() + QStringLiteral("out")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Before a save would replace a file of the list's name the user is asked; another file of the
// folder asks nothing.
TEST(XmlWriterTest, AFileOfTheListsNameInTheFolderIsAskedAbout)
{
    TestHome home;
    const TTheList list = XmlSampleLists::minimal();
    const QDir folder(home.path());
    // A file for another period of the same list does not carry the list's name, so no question is
    // asked.
    home.writeFile(QStringLiteral("PERECH-Y-2009-P-3-ORG-087-001-000124.XML"), QByteArray("other period"));
    EXPECT_EQ(PerechFileName::replaceQuestion(home.path(), list), QString());
    home.writeFile(PerechFileName::forList(list), QByteArray("earlier"));
    // Once the list's own file name exists, the question gives the folder's absolute path with
    // native separators and the file name.
    EXPECT_EQ(PerechFileName::replaceQuestion(home.path(), list),
              QStringLiteral("В папке %1 уже есть файл PERECH-Y-2009-P-0-ORG-087-001-000124.XML.\nЗаменить его?")
                  .arg(QDir::toNativeSeparators(folder.absolutePath())));
}
