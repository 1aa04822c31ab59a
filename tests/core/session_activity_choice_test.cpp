/*
 * Tests ActivityChoice, which moves kinds of activity by row index between an available list and a
 * chosen list. choose and remove return an empty string on success and a refusal message when the
 * row selects nothing. A refused move leaves both lists unchanged. setOffered replaces the offer
 * and empties the chosen list. chooseByName adds a kind by its text, even one the offer does not
 * hold. The tests read the state back through available(), chosen() and chosenAsString().
 */
#include "session/ActivityChoice.h"

#include <gtest/gtest.h>

namespace {
// Refusals differ by direction: one message for choosing from the left list and another for
// removing from the right list.
const QString noneToChoose = QStringLiteral("Выберите вид деятельности из левого списка!");
const QString noneToRemove = QStringLiteral("Выберите вид деятельности, который нужно убрать, из правого списка!");

// Returns a new choice whose available list is the given kinds, in the given order, with nothing
// chosen.
ActivityChoice offering(const QStringList &kinds)
{
    ActivityChoice choice;
    choice.setOffered(kinds);
    return choice;
}
}

TEST(ActivityChoiceTest, ChoosingMovesTheEntryAndRemovingPutsItBackInItsPlace)
{
    ActivityChoice choice = offering({QStringLiteral("01.1"), QStringLiteral("02.2"), QStringLiteral("03.3"), QStringLiteral("04.4")});
    // Each row index refers to the available list as it stands after the previous move. Row 2
    // takes "03.3", and row 0 then takes "01.1".
    EXPECT_EQ(choice.choose(2), QString());
    EXPECT_EQ(choice.choose(0), QString());
    EXPECT_EQ(choice.available(), (QStringList{QStringLiteral("02.2"), QStringLiteral("04.4")}));
    // The chosen list keeps the order of choosing, not the offer order, and chosenAsString ends
    // each kind with a space.
    EXPECT_EQ(choice.chosen(), (QStringList{QStringLiteral("03.3"), QStringLiteral("01.1")}));
    EXPECT_EQ(choice.chosenAsString(), QStringLiteral("03.3 01.1 "));

    // Removing chosen row 0 puts "03.3" back between "02.2" and "04.4", in its offer position,
    // rather than at the end.
    EXPECT_EQ(choice.remove(0), QString());
    EXPECT_EQ(choice.available(), (QStringList{QStringLiteral("02.2"), QStringLiteral("03.3"), QStringLiteral("04.4")}));
    EXPECT_EQ(choice.chosen(), QStringList{QStringLiteral("01.1")});
}

TEST(ActivityChoiceTest, MovingWithoutASelectionIsRefusedAndChangesNothing)
{
    ActivityChoice choice = offering({QStringLiteral("01.1"), QStringLiteral("02.2")});
    // After this move each list holds one entry at row 0, so row 1 and row -1 are out of range in
    // both lists.
    ASSERT_EQ(choice.choose(1), QString());
    const struct
    {
        bool toChosen;
        int row;
        QString message;
    } cases[] = {{true, -1, noneToChoose}, {true, 1, noneToChoose}, {false, -1, noneToRemove}, {false, 1, noneToRemove}};
    for (const auto &c : cases) {
        // Every refusal must return its message and leave both lists as they were.
        EXPECT_EQ(c.toChosen ? choice.choose(c.row) : choice.remove(c.row), c.message) << c.toChosen << " " << c.row;
        EXPECT_EQ(choice.available(), QStringList{QStringLiteral("01.1")});
        EXPECT_EQ(choice.chosen(), QStringList{QStringLiteral("02.2")});
    }
    // With an empty offer even row 0 selects nothing.
    EXPECT_EQ(offering({}).choose(0), noneToChoose);
}

TEST(ActivityChoiceTest, NewOfferEmptiesTheChosenList)
{
    ActivityChoice choice = offering({QStringLiteral("01.1"), QStringLiteral("02.2")});
    choice.chooseByName(QStringLiteral("02.2"));
    // The new offer repeats "02.2", and the available list keeps only its first occurrence. The
    // kind chosen before the new offer appears again as available.
    choice.setOffered({QStringLiteral("02.2"), QStringLiteral("05.5"), QStringLiteral("02.2")});
    EXPECT_TRUE(choice.chosen().isEmpty());
    EXPECT_EQ(choice.chosenAsString(), QString());
    EXPECT_EQ(choice.available(), (QStringList{QStringLiteral("02.2"), QStringLiteral("05.5")}));
}

TEST(ActivityChoiceTest, ChoosingByNameKeepsAKindTheOfferLacks)
{
    ActivityChoice choice = offering({QStringLiteral("01.1"), QStringLiteral("02.2")});
    // Expected result: the first "02.2" is chosen, "99.9" is taken although the offer lacks it,
    // the repeated "02.2" is ignored, and the empty and blank names add nothing.
    for (const QString &name : {QStringLiteral("02.2"), QStringLiteral("99.9"), QStringLiteral("02.2"), QString(), QStringLiteral(" ")})
        choice.chooseByName(name);
    EXPECT_EQ(choice.chosen(), (QStringList{QStringLiteral("02.2"), QStringLiteral("99.9")}));
    EXPECT_EQ(choice.available(), QStringList{QStringLiteral("01.1")});

    // Given back, the kind stays on offer so that it can be chosen again.
    ASSERT_EQ(choice.remove(1), QString());
    // A kind the offer never held goes after the offered ones when it is given back.
    EXPECT_EQ(choice.available(), (QStringList{QStringLiteral("01.1"), QStringLiteral("99.9")}));
}
