/*
 * Exercises TFieldChecks, which validates the subdivision's edit fields: the two navigation
 * periods, how they compare with the organisation's periods, the number field and the address. The
 * navigation helper writes both begin/end pairs into fields and returns the verdict of
 * testPeriodFields, while the messages it raises are read back through texts(). Most tests run a
 * check, look at the messages, change a value and run the check again, expecting the message for
 * that field to be replaced or withdrawn rather than added to. The last test covers the table-wide
 * checks on empty tables and on positions tied to a season.
 */
#include "check/TFieldChecks.h"
#include "check_test_support.h"

namespace {
struct FieldChecks : CheckFixture
{
    TFieldChecks checks{test, fields};

    // The cases show that the returned boolean is true only when both first-period dates are
    // filled and within range, even if they are in the wrong order.
    bool navigation(const QString &b1, const QString &e1, const QString &b2 = QString(), const QString &e2 = QString())
    {
        fields.setValue(TEditFields::fNav1Beg, b1);
        fields.setValue(TEditFields::fNav1End, e1);
        fields.setValue(TEditFields::fNav2Beg, b2);
        fields.setValue(TEditFields::fNav2End, e2);
        return checks.testPeriodFields(TEditFields::fNav1Beg, TEditFields::fNav1End,
                                       QStringLiteral("Навигационный период"), TEditFields::fNav2Beg,
                                       TEditFields::fNav2End);
    }
};

// An unfilled date input with spaces around the two dots of a dd.MM.yyyy layout; the checks treat
// it like an empty field.
const QString mask = QStringLiteral("  .  .    ");
}

TEST_F(FieldChecks, PeriodFields)
{
    const QString n = QStringLiteral("Навигационный период: ");
    struct Case
    {
        QString b1, e1, b2, e2;
        bool complete;
        QStringList messages;
    };
    // A reversed pair still counts as complete, and only the order is reported. A begin of
    // 01.01.1949 or an end of 01.01.2081 is out of the accepted range. A second period that starts
    // on 15.05.2021, the day the first one ends, overlaps it, while one that starts the next day
    // does not.
    const Case cases[] = {
        {mask, mask, {}, {}, false, {}},
        {"01.05.2021", "01.05.2021", {}, {}, true, {}},
        {"02.05.2021", "01.05.2021", {}, {}, true, {n + "дата окончания не может быть раньше даты начала!"}},
        {mask, "01.05.2021", {}, {}, false,
         {n + "не указана дата начала (должны быть введены как начальная, так и конечная даты)!"}},
        {"01.05.2021", "", {}, {}, false,
         {n + "не указана дата окончания (должны быть введены как начальная, так и конечная даты)!"}},
        {"01.01.1949", "01.05.2021", {}, {}, false, {n + "неверно заполнено поле даты начала!"}},
        {"01.01.2021", "01.01.2081", {}, {}, false, {n + "неверно заполнено поле даты окончания!"}},
        {"01.01.2021", "15.05.2021", "15.05.2021", "31.12.2021", true, {n + "периоды не должны пересекаться!"}},
        {"01.01.2021", "14.05.2021", "15.05.2021", "31.12.2021", true, {}},
    };
    for (const Case &c : cases) {
        // Cleared for each case so that a message left by one case cannot satisfy the next.
        list.clear();
        EXPECT_EQ(navigation(c.b1, c.e1, c.b2, c.e2), c.complete) << c.b1.toStdString() << "-" << c.e1.toStdString();
        EXPECT_EQ(texts(), c.messages) << c.b1.toStdString() << "-" << c.e1.toStdString();
    }
}

TEST_F(FieldChecks, OrderMessageStaysWhileTheDatesAreUnreadableAndGoesWhenFixed)
{
    // The first call leaves the order message. The second makes the end date unreadable, and the
    // message is expected to stay rather than be dropped.
    navigation(QStringLiteral("02.05.2021"), QStringLiteral("01.05.2021"));
    navigation(QStringLiteral("02.05.2021"), QStringLiteral("1.0"));
    EXPECT_TRUE(texts().contains(QStringLiteral("Навигационный период: дата окончания не может быть раньше даты начала!")));
    // Once both dates read and are in order, the message is withdrawn.
    navigation(QStringLiteral("02.05.2021"), QStringLiteral("03.05.2021"));
    EXPECT_TRUE(texts().isEmpty());
    // The message is placed on the first begin field.
    navigation(QStringLiteral("02.05.2021"), QStringLiteral("01.05.2021"));
    EXPECT_EQ(list.locate(list.idAt(0)).field, TEditFields::fNav1Beg);
}

TEST_F(FieldChecks, PeriodsEqualToTheOrganisationsAreReported)
{
    const QString text = QStringLiteral("Навигационный период: периоды подразделения не должны совпадать с периодами "
                                        "организации! ");
    // periodsText joins the pairs as begin/end|begin/end and writes the mask as an empty date,
    // which gives the expected string below.
    const QString orgText = TFieldChecks::periodsText(QStringLiteral("01.04.2021"), QStringLiteral("31.10.2021"), mask,
                                                      QString());
    EXPECT_EQ(orgText, QStringLiteral("01.04.2021/31.10.2021|/"));
    fields.setValue(TEditFields::fNav1Beg, QStringLiteral("01.04.2021"));
    fields.setValue(TEditFields::fNav1End, QStringLiteral("31.10.2021"));
    const auto run = [&] {
        checks.testPeriodOrg(TEditFields::fNav1Beg, TEditFields::fNav1End, QStringLiteral("Навигационный период"),
                             orgText, TEditFields::fNav2Beg, TEditFields::fNav2End);
    };
    run();
    EXPECT_EQ(texts(), QStringList{text});
    // Ending one day earlier breaks the match with the organisation's period, so the message goes.
    fields.setValue(TEditFields::fNav1End, QStringLiteral("30.10.2021"));
    run();
    EXPECT_TRUE(texts().isEmpty());
    // No periods on either side is no repetition.
    fields.clear();
    checks.testPeriodOrg(TEditFields::fNav1Beg, TEditFields::fNav1End, QStringLiteral("Навигационный период"),
                         QStringLiteral("/|/"), TEditFields::fNav2Beg, TEditFields::fNav2End);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(FieldChecks, NumberNameAndAddress)
{
    // An empty number field is reported under the label passed in.
    checks.testField(TEditFields::fNum, QStringLiteral("Номер подразделения"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Не заполнено поле \"Номер подразделения\"")});
    fields.setValue(TEditFields::fNum, QStringLiteral("12"));
    checks.testField(TEditFields::fNum, QStringLiteral("Номер подразделения"));
    EXPECT_TRUE(texts().isEmpty());

    fields.setValue(TEditFields::fAddress, QStringLiteral("Москва"));
    // An address equal to the organisation's is reported. A different organisation address, or two
    // empty addresses, are not.
    checks.testAddress(TEditFields::fAddress, QStringLiteral("Москва"), QStringLiteral("Адрес подразделения"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Адрес подразделения: адреса подразделения и организации не должны "
                                                  "совпадать")});
    checks.testAddress(TEditFields::fAddress, QStringLiteral("Тула"), QStringLiteral("Адрес подразделения"));
    EXPECT_TRUE(texts().isEmpty());
    fields.setValue(TEditFields::fAddress, QString());
    checks.testAddress(TEditFields::fAddress, QString(), QStringLiteral("Адрес подразделения"));
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(FieldChecks, EmptyTablesAndSeasonPositions)
{
    // Both tables are empty, which gives exactly one message, of kind 4.
    checks.testPosAndNameListCount(positions, nameList);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.message(list.idAt(0))->kind, 4);

    // Two positions are enough to clear it, even though the name list stays empty.
    addRow(positions, {{PosCol::List12, QStringLiteral("23200000-13786")}});
    addRow(positions, {{PosCol::List12, QStringLiteral("1010100а")}});
    checks.testPosAndNameListCount(positions, nameList);
    EXPECT_TRUE(texts().isEmpty());

    const QString heatingNeeded = QStringLiteral("В штатном расписании указана позиция, которой должен соответствовать "
                                                 "отопительный сезон");
    // The first row's list code calls for a heating season. With the first flag false its absence
    // is reported; with true it is accepted.
    checks.testPositionPeriods(positions, false, false);
    EXPECT_EQ(texts(), QStringList{heatingNeeded});
    checks.testPositionPeriods(positions, true, false);
    EXPECT_TRUE(texts().isEmpty());

    const QString navigationUnused = QStringLiteral("В подразделении указан навигационный период, но в штатном "
                                                    "расписании нет ни одной соответствующей позиции");
    // With both flags set, only the navigation period is reported as having no matching position.
    checks.testSezonPeriods(positions, true, true);
    EXPECT_EQ(texts(), QStringList{navigationUnused});
    // Row 2 is the second row added, in the same numbering the messages use; the basis 27-12 gives
    // the navigation period a position.
    positions.setCell(2, PosCol::Basis2, QStringLiteral("27-12"));
    checks.testSezonPeriods(positions, true, true);
    EXPECT_TRUE(texts().isEmpty());
}
