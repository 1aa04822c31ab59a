/*
 * Tests that SchemaClassifiers turns a classifier schema into code lists. It checks that
 * ClassifierReader's main and editor readers copy those lists into one shared TReferenceData,
 * along with status texts and a failure message for each reader. It also checks that
 * RuleFileReader fills the rule sections of the same structure. The helpers read fixtures from the
 * test data folder, cut one simple type out of the fixture schema to make a classifier missing,
 * and run the rule parser to capture its AppError message. Each classifier test calls readMain
 * before readEditor on a single TReferenceData.
 */
#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "model/CodeCaption.h"
#include "reference/ClassifierReader.h"
#include "reference/RuleFileReader.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
QString fixturePath(const char *name)
{
    // The folder macro is a plain string literal. The preprocessor joins it with "/ref/" before
    // QStringLiteral wraps the result, so every fixture is looked up in the ref subfolder.
    return QStringLiteral(TALVEN_TEST_DATA_DIR "/ref/") + QString::fromUtf8(name);
}

QByteArray fixture(const char *name)
{
    QFile file(fixturePath(name));
    // This is EXPECT rather than ASSERT, so a missing fixture only records a failure. readAll() on
    // the unopened file then returns empty bytes, and the caller goes on with empty content.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The fixture schema without the simple type of that name.
SchemaClassifiers schemaWithout(const char *typeName)
{
    QString text = QString::fromUtf8(fixture("classifiers.xsd"));
    // The lazy .*? together with DotMatchesEverythingOption spans line breaks but stops at the
    // first closing tag. Only the named type is cut, even though the schema holds many simple
    // types.
    const QRegularExpression type(QStringLiteral("<xs:simpleType name=\"%1\">.*?</xs:simpleType>")
                                      .arg(QString::fromUtf8(typeName)),
                                  QRegularExpression::DotMatchesEverythingOption);
    // Checking first that the type is present means a renamed fixture type cannot make the
    // missing-classifier test pass without removing anything.
    EXPECT_TRUE(text.contains(type));
    text.remove(type);
    return SchemaClassifiers::parse(text.toUtf8(), QStringLiteral("test.xsd"));
}

// Returns the message of the AppError thrown by RuleFileReader::parse, or an empty string when
// parsing succeeds. Exceptions of any other type propagate and fail the test. The parsed data is
// local and is thrown away.
QString ruleFailure(const QByteArray &content)
{
    TReferenceData data;
    try {
        RuleFileReader::parse(content, QStringLiteral("rules.xml"), data);
    } catch (const AppError &e) {
        return e.message();
    }
    return {};
}

// The source literals are UTF-8, so the Cyrillic text has to go through fromUtf8.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}
}

TEST(ClassifierReaderTest, ReadsBothReadersInOrderWithStatusTexts)
{
    const SchemaClassifiers schema = SchemaClassifiers::load(fixturePath("classifiers.xsd"));
    TReferenceData data;
    QStringList shown;
    // The callback appends every status text to the list, so the test sees both the texts and
    // their order across the two readers.
    const StatusCallback status = [&](const QString &text) { shown << text; };
    ClassifierReader::readMain(schema, data, status);
    ClassifierReader::readEditor(schema, data, status);

    // The main reader's lists come before the editor's lists in these checks, matching the order
    // of the calls above.
    EXPECT_EQ(data.listTypes, (QStringList{u("ИСХОДНЫЙ"), u("КОРРЕКТИРУЮЩИЙ")}));
    EXPECT_EQ(data.activityTypes, (QStringList{u("01.1"), u("02.2")}));
    EXPECT_EQ(data.changeTypes, (QStringList{u("НЕ ИЗМЕНЕНА"), u("УДАЛЕНА")}));
    EXPECT_EQ(data.allUtClasses, (QStringList{u("О4"), u("В3.1")}));
    // The editor reader puts the additional-tariff classifier values straight into the rule group.
    // RuleFileReader must keep them later (see ReadsTheThreeSections).
    EXPECT_EQ(data.dopTariffRules.fValues, QStringList{u("ДТ")});
    // The readers report problems through these two fields, not by throwing. Empty fields mean
    // both readers finished.
    EXPECT_TRUE(data.mainFailure.isEmpty());
    EXPECT_TRUE(data.editorFailure.isEmpty());
    // Seven texts are expected: the three main classifiers, then the editor's. Not every
    // classifier the editor reads has its own text, and only the professions step ends with a
    // completion text.
    EXPECT_EQ(shown, (QStringList{
                         u("Идет загрузка: загрузка классификатора типов перечня"),
                         u("Идет загрузка: загрузка классификатора типов предприятия"),
                         u("Идет загрузка: загрузка классификатора видов деятельности"),
                         u("Идет загрузка: загрузка классификатора типов изменения"),
                         u("Идет загрузка: загрузка классификатора классов УТ"),
                         u("Идет загрузка: загрузка классификатора профессий"),
                         u("Идет загрузка: загрузка классификатора профессий завершена"),
                     }));
}

// The classifier names its codes in their documentation; the choosers show both.
TEST(ClassifierReaderTest, ActivityKindsKeepTheirNames)
{
    TReferenceData data;
    ClassifierReader::readMain(SchemaClassifiers::load(fixturePath("classifiers.xsd")), data, {});
    // Only 01.1 carries documentation in the fixture, so 02.2 has no entry. CodeCaption::of then
    // falls back to the bare code. lines() keeps the order it is given, joins with a newline, and
    // returns a null QString for an empty list.
    EXPECT_EQ(data.activityNames, (QHash<QString, QString>{{u("01.1"), u("Выращивание однолетних культур")}}));
    EXPECT_EQ(CodeCaption::of(u("01.1"), data.activityNames), u("01.1 — Выращивание однолетних культур"));
    EXPECT_EQ(CodeCaption::of(u("02.2"), data.activityNames), u("02.2"));
    EXPECT_EQ(CodeCaption::lines({u("02.2"), u("01.1")}, data.activityNames),
              u("02.2\n01.1 — Выращивание однолетних культур"));
    EXPECT_EQ(CodeCaption::lines({}, data.activityNames), QString());
}

// Every activity kind of the shipped schema has its name.
TEST(ClassifierReaderTest, TheShippedActivityKindsAreAllNamed)
{
    // This schema comes from the shipped data folder, not the fixtures, so the test checks what
    // the program actually ships with.
    const SchemaClassifiers schema =
        SchemaClassifiers::load(ProgramDir::shippedDataDir() + QStringLiteral("/perech-vemt.xsd"));
    TReferenceData data;
    ClassifierReader::readMain(schema, data, {});
    // Asserting a non-empty list keeps the loop below from passing with nothing to check.
    ASSERT_FALSE(data.activityTypes.isEmpty());
    for (const QString &code : data.activityTypes)
        EXPECT_FALSE(data.activityNames.value(code).isEmpty()) << code.toStdString();
}

TEST(ClassifierReaderTest, ProfessionsSkipTheFirstValue)
{
    TReferenceData data;
    ClassifierReader::readEditor(SchemaClassifiers::load(fixturePath("classifiers.xsd")), data, {});
    // The first enumeration value is left out of list12 and out of the spelling map. X-1 lands in
    // neither split list. A lookup keyed by 2010100а returns the classifier's spelling 2010100А.
    EXPECT_EQ(data.list12, (QStringList{u("1010100а"), u("2010100А"), u("X-1")}));
    EXPECT_EQ(data.list1only, QStringList{u("1010100а")});
    EXPECT_EQ(data.list2only, QStringList{u("2010100А")});
    EXPECT_EQ(data.list12Spelling.value(u("2010100а")), u("2010100А"));
    EXPECT_FALSE(data.list12Spelling.contains(u("позиция списка")));
}

// The shipped professions classifier marks itself incomplete with an xs:appinfo of a known source
// in its annotation; the authority's edition (like the fixture) has no such marker.
TEST(ClassifierReaderTest, IncompletenessMarkerOfTheProfessionsClassifier)
{
    // Inserts an annotation right after the opening tag of the given type, with an appinfo
    // carrying the given source. It then runs the editor reader and returns the flag. Checking
    // list12 shows that the annotation leaves the codes that are read unchanged.
    const auto incomplete = [](const QString &annotatedType, const QString &source) {
        QString text = QString::fromUtf8(fixture("classifiers.xsd"));
        const QString open = u("<xs:simpleType name=\"%1\">").arg(annotatedType);
        EXPECT_TRUE(text.contains(open));
        text.replace(open, open + u("<xs:annotation><xs:documentation>Коды</xs:documentation>"
                                    "<xs:appinfo source=\"%1\">Подмножество</xs:appinfo></xs:annotation>")
                                      .arg(source));
        TReferenceData data;
        ClassifierReader::readEditor(SchemaClassifiers::parse(text.toUtf8(), u("test.xsd")), data, {});
        EXPECT_EQ(data.list12, (QStringList{u("1010100а"), u("2010100А"), u("X-1")})) << "the entries stay the same";
        return data.list12Incomplete;
    };
    const QString professions = SchemaClassifiers::professionsType();
    EXPECT_EQ(SchemaClassifiers::incompleteMarker(), u("urn:talven:classifier:incomplete"));
    // Only the exact marker source on the professions type sets the flag. A different source, or
    // the marker on another classifier, leaves the flag false.
    EXPECT_TRUE(incomplete(professions, SchemaClassifiers::incompleteMarker()));
    EXPECT_FALSE(incomplete(professions, u("urn:other"))) << "another appinfo is no marker";
    EXPECT_FALSE(incomplete(u("КлассификаторОснованийЛьготы"), SchemaClassifiers::incompleteMarker()))
        << "the marker of another classifier";

    TReferenceData data;
    // The flag is set to true before reading, so the test proves the reader also clears it, not
    // only sets it.
    data.list12Incomplete = true;
    ClassifierReader::readEditor(SchemaClassifiers::load(fixturePath("classifiers.xsd")), data, {});
    EXPECT_FALSE(data.list12Incomplete) << "a schema without the marker is complete";
}

TEST(ClassifierReaderTest, MissingClassifierStopsItsReader)
{
    // Each case names the removed type, which reader should fail, and the tail of the expected
    // message. The other reader's failure must stay empty, so one reader's failure never shows up
    // in the other's field.
    struct Case { const char *typeName; bool main; const char *failure; };
    const Case cases[] = {
        {"КлассификаторТиповПеречня", true, "типов перечня"},
        {"КлассификаторТиповПредприятий", true, "типов предприятия"},
        {"КлассификаторВидовДеятельности", true, "видов деятельности"},
        {"КлассификаторТиповИзмененияПеречня", false, "типов изменения перечня"},
        {"КлассификаторОснованийЛьготы", false, "оснований льготы"},
        {"КлассификаторДополнительныйТариф", false, "дополнительных тарифов"},
        {"КлассификаторПрофессий", false, "профессий"},
    };
    for (const Case &c : cases) {
        TReferenceData data;
        const SchemaClassifiers schema = schemaWithout(c.typeName);
        ClassifierReader::readMain(schema, data, {});
        ClassifierReader::readEditor(schema, data, {});
        const QString expected = u("Схема данных не соответствует формату: не найден классификатор ") + u(c.failure);
        EXPECT_EQ(c.main ? data.mainFailure : data.editorFailure, expected) << c.typeName;
        EXPECT_TRUE((c.main ? data.editorFailure : data.mainFailure).isEmpty()) << c.typeName;
    }
    // With the basis classifier removed, the UT classes read before it are kept while the later
    // fields stay empty. The editor reader therefore stops at the first missing classifier and
    // does not go on past it.
    TReferenceData data;
    ClassifierReader::readEditor(schemaWithout("КлассификаторОснованийЛьготы"), data, {});
    EXPECT_EQ(data.allUtClasses.size(), 2) << "read before the missing one";
    EXPECT_TRUE(data.stagBases.isEmpty() && data.dopTariffs.isEmpty() && data.list12.isEmpty()) << "later ones stay empty";
}

TEST(ClassifierReaderTest, BrokenSchemaIsAClearError)
{
    // Covers three failure modes: a missing file, truncated XML, and well-formed XML that is not a
    // schema. Each must throw AppError from SchemaClassifiers itself.
    EXPECT_THROW(SchemaClassifiers::load(fixturePath("absent.xsd")), AppError);
    EXPECT_THROW(SchemaClassifiers::parse("<xs:schema xmlns:xs='x'><xs:simpleType", u("a.xsd")), AppError);
    EXPECT_THROW(SchemaClassifiers::parse("<root/>", u("a.xsd")), AppError);
}

TEST(RuleFileReaderTest, ReadsTheThreeSections)
{
    TReferenceData data;
    // The value is set before loading, so the test can prove that loading the rule file does not
    // overwrite what the classifier supplied.
    data.dopTariffRules.fValues = QStringList{u("ДТ")};
    RuleFileReader::load(fixturePath("rules.xml"), data);

    // The fixture repeats a section name. Only the first such section is read, which gives two
    // groups.
    ASSERT_EQ(data.sameLgotRules.group.size(), 2u) << "only the first section of a name is read";
    const std::vector<TLgot> &pd = data.sameLgotRules.group[0].lgots;
    ASSERT_EQ(pd.size(), 2u);
    EXPECT_EQ(pd[0].period, TPeriod(u("01.01.2002"), u("31.12.2008")));
    EXPECT_EQ(pd[1].period, TPeriod(u("01.01.2009"), QString())) << "no ДействуетПо: open end";
    EXPECT_EQ(data.sameLgotRules.group[1].lgots[0].period, TPeriod()) << "empty ДействуетПо stays empty here";

    const TDopTariffLgotGroup &tariff = data.dopTariffRules;
    EXPECT_EQ(tariff.getVersionFormat(), u("1.25"));
    EXPECT_EQ(tariff.fValues, QStringList{u("ДТ")}) << "the classifier values survive";
    ASSERT_EQ(tariff.group.size(), 3u);
    // The two sections treat an empty ДействуетПо differently. In the tariff section it becomes
    // 01.01.2070, an absent one stays an empty string, and in the same-basis section an empty one
    // leaves a default TPeriod.
    EXPECT_EQ(tariff.group[0].period.fEnd, u("01.01.2070")) << "empty ДействуетПо in the tariff section";
    EXPECT_EQ(tariff.group[1].period.fEnd, QString()) << "absent ДействуетПо";
    EXPECT_EQ(tariff.group[2].period.fEnd, u("31.12.2020"));
    EXPECT_EQ(tariff.group[0].fExclusion, QStringList{u("1010100а")});
    EXPECT_EQ(tariff.group[0].FUTClasses, (QStringList{u("О4"), u("В3.4")}));

    // Warnings are kept as raw strings of three fields separated by semicolons. The middle field
    // may be empty, as in the second entry.
    EXPECT_EQ(data.partRateWarnings, (QStringList{u("27-1;12300000-17541;27-ГД"), u("27-ОС;;27-ПД")}));
}

TEST(RuleFileReaderTest, BrokenRuleFileIsAClearError)
{
    const QByteArray good = fixture("rules.xml");
    struct Case { QByteArray content; const char *messagePart; };
    // Each case breaks the good fixture, or supplies a small document of its own, and expects a
    // fragment of the message. QByteArray::replace changes every occurrence, so a removed
    // attribute is reported with the line of the element that lacks it. The last case expects a
    // document with a DTD declaration to be refused.
    const Case cases[] = {
        {QByteArray("<a><b></a>"), "не является правильным XML-документом"},
        {QByteArray(good).replace("ПредупрежденияНеполнойСтавки", "Другое"), "не найден раздел «ПредупрежденияНеполнойСтавки»"},
        {QByteArray(good).replace("Наименование=\"27-2\"", ""), "строка 29: у элемента «Льгота» нет атрибута «Наименование»"},
        {QByteArray(good).replace("Код=\"\"", ""), "нет атрибута «Код»"},
        {QByteArray("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>"),
         "содержит объявление DTD"},
    };
    for (const Case &c : cases) {
        const QString message = ruleFailure(c.content);
        EXPECT_TRUE(message.contains(u(c.messagePart))) << c.messagePart << " / " << message.toStdString();
    }
    TReferenceData data;
    // A missing rule file is checked only by exception type, because load reads the file itself
    // before parsing.
    EXPECT_THROW(RuleFileReader::load(fixturePath("absent.xml"), data), AppError);
}
