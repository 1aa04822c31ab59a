/*
 * Checks the rule that refuses an official entry giving a phone or post without a surname. refusal
 * returns an empty string to accept and one fixed message to refuse, and text made only of blanks
 * counts as absent in every field.
 */
#include "session/OfficialEntryRule.h"

#include <gtest/gtest.h>

TEST(OfficialEntryRuleTest, APhoneOrPostNeedsAName)
{
    const QString refused = QStringLiteral("Если вы указываете телефон или должность, обязательно укажите и фамилию!");
    const struct
    {
        const char *fio;
        const char *post;
        const char *phone;
        bool taken;
    } cases[] = {
        {"", "", "", true},
        {"Иванов И.И.", "", "", true},
        {"Иванов И.И.", "", "12-34", true},
        {"Иванов И.И.", "Директор", "", true},
        {"Иванов И.И.", "Директор", "12-34", true},
        {"", "", "12-34", false},
        {"", "Директор", "", false},
        {"", "Директор", "12-34", false},
        {"   ", "", "12-34", false}, // blanks are no name
        {"", "  ", " ", true},      // nor a post or a phone
    };
    for (const auto &c : cases) {
        // The first member is -1 in every case; only the three texts vary.
        const TOfficial official{-1, QString::fromUtf8(c.fio), QString::fromUtf8(c.post), QString::fromUtf8(c.phone)};
        EXPECT_EQ(OfficialEntryRule::refusal(official), c.taken ? QString() : refused)
            << c.fio << "|" << c.post << "|" << c.phone;
    }
}
