/*
 * Checks that ListJsonWriter writes a small list as exactly the text of a golden file, and that
 * Qt's JSON reader parses that text back into the same strings. smallList builds the fixture: one
 * subdivision holds a position and an employee, and a second holds neither, so both the filled and
 * the empty array cases get written. json runs the writer over a QTextStream into a QString and
 * returns the whole text. The two tests then compare that text once character for character and
 * once through a parser.
 */
#include "exchange/ListJsonWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {
// One subdivision with a position and an employee, one without either; texts with the characters
// JSON must escape (quote, backslash, line breaks, tab, a control character).
TTheList smallList()
{
    TTheList list;
    list.list_id = 7;
    list.setNav1(QStringLiteral("01.05.2023"), QStringLiteral("31.10.2023"));
    list.year = QStringLiteral("2023");
    list.period = 12;
    list.isProgrTotal = true;
    list.num = QStringLiteral("071-001-000123");
    // The name holds a double quote and a backslash, and both must be escaped in JSON output.
    list.name = QStringLiteral("ООО \"Ромашка\" \\ филиал");
    // CR, LF and tab must come out as escapes, or the string would break across lines of the
    // output.
    list.discript = QStringLiteral("строка 1\r\nстрока 2\tконец");
    // QChar(0x01) is a control character, which JSON allows in a string only in escaped form.
    list.address = QStringLiteral("знак") + QChar(0x01);
    list.actTypes = {QStringLiteral("01.1")};
    list.dir = TOfficial{3, QStringLiteral("Иванов И.И."), QStringLiteral("Директор"), QString()};

    TSubdivision shop;
    shop.subdiv_id = 11;
    shop.num = QStringLiteral("1");
    shop.name = QStringLiteral("Цех");
    TListPosition welder;
    welder.position_id = 21;
    welder.period = TPeriod(QStringLiteral("01.01.2023"), QString());
    welder.proff = QStringLiteral("Сварщик");
    welder.basis = {QStringLiteral("27-2"), QString(), QString()};
    // Only the first basis carries an id; -1 is the unstored default that model_list_test expects
    // for each entry of basisID.
    welder.basisID = {31, -1, -1};
    shop.pos.push_back(welder);
    TEmployee employee;
    employee.empl_id = 41;
    employee.num = QStringLiteral("112-233-445 95");
    employee.fam = QStringLiteral("Петров");
    employee.fired = 1;
    TWorkPeriod work;
    work.period_id = 51;
    work.period = TPeriod(QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"));
    work.post = QStringLiteral("Сварщик");
    work.rate = QStringLiteral("1");
    employee.workPeriod.push_back(work);
    shop.empl.push_back(employee);
    list.subdiv.push_back(shop);

    // The office gets no positions and no employees, so the writer has to emit empty arrays; the
    // second test checks its empl array is empty.
    TSubdivision office;
    office.subdiv_id = 12;
    office.name = QStringLiteral("Контора");
    list.subdiv.push_back(office);
    return list;
}

QString json(const TTheList &list)
{
    QString text;
    QTextStream out(&text);
    ListJsonWriter(out).write(list);
    // QTextStream buffers its writes, so without this flush the returned string could lack the end
    // of the output.
    out.flush();
    return text;
}
}

TEST(ListJsonWriterTest, SmallListMatchesTheGoldenFile)
{
    // TALVEN_TEST_DATA_DIR is a string literal, so it joins the path suffix at compile time.
    QFile golden(QStringLiteral(TALVEN_TEST_DATA_DIR "/json/small-list.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    // The whole text is compared, so any change in key order, spacing or escape form fails this
    // test until the golden file is updated.
    EXPECT_EQ(json(smallList()), QString::fromUtf8(golden.readAll()));
}

TEST(ListJsonWriterTest, AJsonReaderGetsTheTextsBack)
{
    const TTheList list = smallList();
    QJsonParseError error;
    // If parsing fails, object() is just empty, so the ASSERT on error.error below gives the real
    // cause instead of a series of empty-string mismatches.
    const QJsonObject read = QJsonDocument::fromJson(json(list).toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(read.value(QStringLiteral("name")).toString(), list.name);
    EXPECT_EQ(read.value(QStringLiteral("discript")).toString(), list.discript);
    EXPECT_EQ(read.value(QStringLiteral("address")).toString(), list.address);
    // isNull is true only for a key that is present with the value null; a missing key would be
    // Undefined. So bossOK must be written as null even though smallList never sets it.
    EXPECT_TRUE(read.value(QStringLiteral("bossOK")).isNull());
    const QJsonArray subdivisions = read.value(QStringLiteral("subdiv")).toArray();
    ASSERT_EQ(subdivisions.size(), 2);
    // Index 1 is the office, the subdivision pushed second.
    EXPECT_TRUE(subdivisions.at(1).toObject().value(QStringLiteral("empl")).toArray().isEmpty());
}
