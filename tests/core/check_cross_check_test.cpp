/*
 * Tests TCrossCheck, which compares a named-list row with the positions of the staff schedule. The
 * fixture's two welder positions differ in Basis2, list code and working-condition classes. run()
 * clears the list, adds one named-list row, calls prepare on the positions and then checkRow,
 * collects that row's messages and removes the row. Every case therefore starts from an empty list
 * and row 1. Every message carries the p1 prefix and the discrepancy suffix.
 */
#include "check/TCrossCheck.h"
#include "check_test_support.h"

namespace {
struct CrossCheck : CheckFixture
{
    TCrossCheck checks{test, ctx};

    CrossCheck()
    {
        addRow(positions, {{PosCol::Profession, "Сварщик"}, {PosCol::Basis1, "27-1"}, {PosCol::List12, "1010100а"},
                           {PosCol::UtClasses, "В3.1; В3.2"}});
        addRow(positions, {{PosCol::Profession, "Сварщик"}, {PosCol::Basis1, "27-1"}, {PosCol::Basis2, "27-ГД"},
                           {PosCol::List12, "1010200а"}, {PosCol::UtClasses, "В3.3"}});
    }
    QStringList run(const std::map<int, QString> &cells)
    {
        // Clearing first keeps earlier cases' messages out of this result; removing the row
        // afterwards keeps the next case at row 1.
        list.clear();
        const int row = addRow(nameList, cells);
        checks.prepare(positions);
        checks.checkRow(positions, nameList, row);
        const QStringList result = rowTexts(nameList, row);
        nameList.removeRow(row);
        return result;
    }
};
const QString suffix = QStringLiteral(" (Расхождение поименного списка и позиций штатного расписания)");
const QString p1 = QStringLiteral("Поименный список, строка 1: ");
}

TEST_F(CrossCheck, Outcomes)
{
    struct Case
    {
        QString profession, basis2, code, ut, message;
    };
    // The cases, in order: "В3.2*" matches once the star is dropped, and 27-ГД with 1010200а
    // matches the second position. An unknown profession is reported. A different Basis2 is
    // reported with the row's own bases. A class outside every welder position warns, listing each
    // position's classes joined by ", ". "Х9" is no valid class. A code outside the welder codes
    // lists both. 1010200а without 27-ГД matches no single position.
    const Case cases[] = {
        {"Сварщик", "", "1010100а", "В3.2*", ""},
        {"Сварщик", "27-ГД", "1010200а", "", ""},
        {"Токарь", "", "1010100а", "", "Профессия \"Токарь\" отсутствует в штатном расписании"},
        {"Сварщик", "27-2", "1010100а", "",
         "Основания льготы отличаются от указанных для данной профессии в позициях штатного расписания (27-2)"},
        {"Сварщик", "", "1010100а", "В3.4",
         "[Предупреждение] Класс условий труда отличается от указанных для данной профессии в позициях штатного "
         "расписания (В3.1; В3.2, В3.3)"},
        {"Сварщик", "", "1010100а", "Х9", "Указан недопустимый класс условий труда."},
        {"Сварщик", "", "2010100а", "",
         "Код по спискам 1,2 не соответствует указанному для данной профессии в позициях штатного расписания "
         "(1010100а, 1010200а)"},
        {"Сварщик", "", "1010200а", "", "Позиция полностью соответствующая периоду работы не найдена в штатном расписании"},
    };
    for (const Case &c : cases) {
        const QStringList expected = c.message.isEmpty() ? QStringList() : QStringList{p1 + c.message + suffix};
        EXPECT_EQ(run({{NameCol::PostStaff, c.profession}, {NameCol::Basis1, "27-1"}, {NameCol::Basis2, c.basis2},
                       {NameCol::List12, c.code}, {NameCol::UtClass, c.ut}}),
                  expected)
            << c.message.toStdString();
    }
    // With isOriginal false the check reports nothing, even for an unknown profession.
    ctx.isOriginal = false;
    EXPECT_TRUE(run({{NameCol::PostStaff, "Токарь"}}).isEmpty());
}

TEST_F(CrossCheck, AnOutcomeReplacesThePreviousOne)
{
    const int row = addRow(nameList, {{NameCol::PostStaff, "Токарь"}, {NameCol::Basis1, "27-1"},
                                      {NameCol::List12, "1010100а"}});
    // prepare runs once here, and the later checkRow calls on the same row rely on it.
    checks.prepare(positions);
    checks.checkRow(positions, nameList, row);
    nameList.setCell(row, NameCol::PostStaff, "Сварщик");
    nameList.setCell(row, NameCol::List12, "2010100а");
    checks.checkRow(positions, nameList, row);
    // The code mismatch replaced the unknown-profession message, so exactly one remains.
    ASSERT_EQ(list.size(), 1);
    EXPECT_TRUE(texts().first().startsWith(p1 + "Код по спискам 1,2"));
    nameList.setCell(row, NameCol::List12, "1010100а");
    // A fully matching row clears the remaining message.
    checks.checkRow(positions, nameList, row);
    EXPECT_TRUE(texts().isEmpty());
}
