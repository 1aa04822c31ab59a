/*
 * Tests TGeneralDataCheck, which checks a list's general-data fields and reports the first
 * failure. Each failure is given as a message, a widget to focus and a follow-up action.
 * completeData builds a set of values that passes. Each field case spoils exactly one value of a
 * fresh copy and expects that field's message, focus and action. Separate tests cover the year
 * range and validity checks of checkDatePair and how TGeneralData::fromList maps a stored list
 * onto tab values.
 */
#include "model/TTheList.h"
#include "session/TGeneralDataCheck.h"

#include <gtest/gtest.h>

namespace {

// An unfilled masked date. CompleteDataPass shows that date pairs left like this count as not
// entered and do not fail.
const QString mask = QStringLiteral("  .  .    ");

TGeneralData completeData()
{
    TGeneralData data;
    data.listType = QStringLiteral("ИСХОДНЫЙ");
    data.coord = QStringLiteral("Да");
    data.name = QStringLiteral("ООО Ромашка");
    data.year = QStringLiteral("2023");
    data.regNum = QStringLiteral("000-000-065754");
    data.activityText = QStringLiteral("01.1 ");
    data.orgType = QStringLiteral("ЮЛ");
    data.bossName = QStringLiteral("Иванов И.И.");
    data.bossPhone = QStringLiteral("123");
    data.bossOKName = QStringLiteral("Петрова П.П.");
    data.bossOKPhone = QStringLiteral("456");
    for (QString *date : {&data.nav1Beg, &data.nav1End, &data.nav2Beg, &data.nav2End, &data.ot1Beg, &data.ot1End,
                          &data.ot2Beg, &data.ot2End})
        *date = mask;
    return data;
}

// Built with the allowed list types and organisation types. A listType outside the first set, such
// as the spoiled value below, fails with the list-type message.
const TGeneralDataCheck check({QStringLiteral("ИСХОДНЫЙ"), QStringLiteral("КОРРЕКТИРУЮЩИЙ")},
                              {QStringLiteral("ЮЛ"), QStringLiteral("ИП")});

// spoil changes one field of complete data. focus is empty wherever the check answers with a
// follow-up action instead of a widget to focus.
struct FieldCase
{
    void (*spoil)(TGeneralData &);
    const char *message;
    const char *focus;
    GeneralDataFollowUp followUp;
};

} // namespace

TEST(GeneralDataCheckTest, CompleteDataPass)
{
    EXPECT_TRUE(check.checkFields(completeData()).ok());
}

TEST(GeneralDataCheckTest, EachMissingValueGivesItsMessageFocusAndAction)
{
    // The registration number cases split in two. A wrong group length, the blank mask or trailing
    // spaces give the "specify" message; for example, 123-456-7890 has a last group of four digits
    // instead of six. The right length with spaces for dashes, or a non-digit character, gives the
    // "must be in the form" message. A date pair with only one side filled names the missing side
    // and focuses it: an end without a begin focuses fNav1Beg.
    const FieldCase cases[] = {
        {[](TGeneralData &d) { d.listType = QStringLiteral("ДРУГОЙ"); }, "Выберите тип перечня!", "cbListType", GeneralDataFollowUp::DropDownListTypes},
        {[](TGeneralData &d) { d.coord.clear(); },
         "Вы не указали, согласован ли перечень с профсоюзным комитетом!", "", GeneralDataFollowUp::DropDownTradeUnionAgreement},
        {[](TGeneralData &d) { d.name.clear(); }, "Укажите наименование организации!", "eName", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.year.clear(); }, "Укажите отчетный год!", "fYear", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.year = QStringLiteral("20x3"); }, "Вы неверно заполнили поле отчетный год!", "fYear", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.regNum = QStringLiteral("123-456-7890"); },
         "Укажите регистрационный номер организации в виде XXX-XXX-XXXXXX. (Например, 000-000-065754)!", "fRegNum", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.regNum = QStringLiteral("   -   -      "); },
         "Укажите регистрационный номер организации в виде XXX-XXX-XXXXXX. (Например, 000-000-065754)!", "fRegNum", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.regNum = QStringLiteral("123-456-7890  "); },
         "Укажите регистрационный номер организации в виде XXX-XXX-XXXXXX. (Например, 000-000-065754)!", "fRegNum", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.regNum = QStringLiteral("123 456 789012"); },
         "Регистрационный номер организации должен быть в виде XXX-XXX-XXXXXX. (Например, 000-000-065754)!",
         "fRegNum", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.regNum = QStringLiteral("123-45_-789012"); },
         "Регистрационный номер организации должен быть в виде XXX-XXX-XXXXXX. (Например, 000-000-065754)!",
         "fRegNum", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.activityText.clear(); }, "Укажите вид деятельности организации", "", GeneralDataFollowUp::OpenActivityDialog},
        {[](TGeneralData &d) { d.orgType.clear(); }, "Выберите из списка тип организации", "", GeneralDataFollowUp::DropDownOrgTypes},
        {[](TGeneralData &d) { d.bossName.clear(); }, "Укажите ФИО руководителя!", "fBoss", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.bossPhone.clear(); }, "Укажите телефон руководителя!", "", GeneralDataFollowUp::OpenDirectorDialog},
        {[](TGeneralData &d) { d.bossOKName.clear(); }, "Укажите ФИО начальника отдела кадров!", "fBossOK", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.bossOKPhone.clear(); }, "Укажите телефон начальника отдела кадров!", "", GeneralDataFollowUp::OpenPersonnelHeadDialog},
        {[](TGeneralData &d) { d.nav1End = QStringLiteral("31.10.2023"); },
         "Вы должны указать дату начала навигационного периода\n\r(должны быть введены как начальная, так и кончная даты)!",
         "fNav1Beg", GeneralDataFollowUp::None},
        {[](TGeneralData &d) { d.ot2Beg = QStringLiteral("01.10.2023"); },
         "Вы должны указать дату окончания отопительного сезона\n\r(должны быть введены как начальная, так и кончная даты)!",
         "fOt2End", GeneralDataFollowUp::None},
    };
    // Each case starts from fresh complete data, so only the spoiled field can be the one that
    // fails.
    for (const auto &c : cases) {
        TGeneralData data = completeData();
        c.spoil(data);
        const auto result = check.checkFields(data);
        EXPECT_EQ(result.message, QString::fromUtf8(c.message)) << c.message;
        EXPECT_EQ(result.focus, QString::fromUtf8(c.focus)) << c.message;
        EXPECT_EQ(result.followUp, c.followUp) << c.message;
    }
}

// Three faults at once. The name message wins, so the name is checked before the director's phone
// and before the heating-season dates.
TEST(GeneralDataCheckTest, TheFirstFailingCheckWins)
{
    TGeneralData data = completeData();
    data.name.clear();
    data.bossPhone.clear();
    data.ot1Beg = QStringLiteral("01.10.2023");
    EXPECT_EQ(check.checkFields(data).message, QStringLiteral("Укажите наименование организации!"));
}

TEST(GeneralDataCheckTest, DatePairYearsFrom1950To2080)
{
    const QString name = QStringLiteral("отопительного сезона");
    // checkDatePair returns whichever focus name it was passed for the date that fails. Years 1949
    // and 2081 fall outside the range while 1950 and 2080 pass. Day 32 fails as an invalid date,
    // and two empty strings pass.
    const struct
    {
        const char *beg;
        const char *end;
        const char *message;
        const char *focus;
    } cases[] = {
        {"01.01.1950", "31.12.2080", "", ""},
        {"01.01.1949", "15.05.2024", "Вы неверно заполнили поле даты начала отопительного сезона!", "b"},
        {"01.10.2023", "01.01.2081", "Вы неверно заполнили поле даты окончания отопительного сезона!", "e"},
        {"32.10.2023", "15.05.2024", "Вы неверно заполнили поле даты начала отопительного сезона!", "b"},
        {"", "", "", ""},
        // The order of begin and end is not this check's concern.
        {"15.05.2024", "01.10.2023", "", ""},
    };
    for (const auto &c : cases) {
        const auto result = TGeneralDataCheck::checkDatePair(QString::fromUtf8(c.beg), QString::fromUtf8(c.end),
                                                             QStringLiteral("b"), QStringLiteral("e"), name);
        EXPECT_EQ(result.message, QString::fromUtf8(c.message)) << c.beg << " " << c.end;
        EXPECT_EQ(result.focus, QString::fromUtf8(c.focus)) << c.beg << " " << c.end;
    }
}

TEST(GeneralDataCheckTest, StoredListGivesTheTabValues)
{
    // accPK 0 yields coord "Нет". The activity codes are joined with a single space. The
    // director's fourth field becomes bossPhone. With no personnel head set, bossOKName stays
    // empty.
    TTheList list;
    list.listType = QStringLiteral("ИСХОДНЫЙ");
    list.accPK = 0;
    list.actTypes = {QStringLiteral("01.1"), QStringLiteral("02.2")};
    list.dir = TOfficial{5, QStringLiteral("Иванов"), QStringLiteral("Директор"), QStringLiteral("123")};
    list.ot1beg = QStringLiteral("01.10.2023");
    const TGeneralData data = TGeneralData::fromList(list);
    EXPECT_EQ(data.coord, QStringLiteral("Нет"));
    EXPECT_EQ(data.activityText, QStringLiteral("01.1 02.2"));
    EXPECT_EQ(data.bossPhone, QStringLiteral("123"));
    EXPECT_TRUE(data.bossOKName.isEmpty());
    // listType is allowed and coord is filled, so the unset name is the first check to fail.
    EXPECT_EQ(check.checkFields(data).message, QStringLiteral("Укажите наименование организации!"));
}
