/*
 * Tests the single-cell checks of TCellChecks on the positions table and the named list. Each test
 * adds a row through CheckFixture, calls one check and compares texts() with the expected
 * messages. Every message starts with the table name and a 1-based row number. A check run again
 * on the same row and column replaces its earlier message instead of adding one, so a sequence of
 * cases on one row leaves only the latest outcome. Some checks also rewrite cells; for example,
 * date masks with no digits become empty.
 */
#include "check/TCellChecks.h"
#include "check_test_support.h"

namespace {
struct CellChecks : CheckFixture
{
    // checks is built over the fixture's test and ctx, so a later change to ctx, such as ctx.year,
    // reaches the following calls.
    TCellChecks checks{test, ctx};
};
}

TEST_F(CellChecks, DatesOfAPositionRow)
{
    // The withdrawal and special dates hold only the empty mask "  .  .    ".
    const int row = addRow(positions, {{PosCol::DateIn, QStringLiteral("01.01.1949")},
                                       {PosCol::DateOut, QStringLiteral("  .  .    ")},
                                       {PosCol::SpecDate, QStringLiteral("  .  .    ")}});
    checks.testDates(positions, row, false, PosCol::DateIn);
    // Table dates accept years from 1850; empty masks are emptied; the withdrawal date may stay empty.
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_TRUE(positions.cell(row, PosCol::DateOut).isEmpty());
    EXPECT_TRUE(positions.cell(row, PosCol::SpecDate).isEmpty());

    positions.setCell(row, PosCol::DateIn, QStringLiteral("31.12.2021"));
    positions.setCell(row, PosCol::DateOut, QStringLiteral("01.12.2021"));
    // A withdrawal date earlier than the entry date gives one message quoting both dates,
    // withdrawal first.
    checks.testDates(positions, row, false, PosCol::DateIn);
    const QString order = QStringLiteral("Позиции шт. расписания, строка 1: 01.12.2021 ранее 31.12.2021. Дата вывода из "
                                         "штатного расписания не может быть раньше чем дата ввода в штатное расписание");
    EXPECT_EQ(texts(), QStringList{order});
    // An item already present keeps its text.
    positions.setCell(row, PosCol::DateOut, QStringLiteral("02.12.2021"));
    checks.testDates(positions, row, false, PosCol::DateIn);
    EXPECT_EQ(texts(), QStringList{order});
    // Passing true as the third argument leaves the same single message.
    checks.testDates(positions, row, true, PosCol::DateIn);
    EXPECT_EQ(texts(), QStringList{order});
    // Clearing the withdrawal date removes the message, since that date may be empty.
    positions.setCell(row, PosCol::DateOut, QString());
    checks.testDates(positions, row, false, PosCol::DateIn);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(CellChecks, DatesOfANamedListRow)
{
    // 31.02.2021 is not a real date, so the start of the period is reported as wrongly filled. The
    // empty end of the period adds a separate "not filled" message, which is listed first.
    const int row = addRow(nameList, {{NameCol::PeriodBeg, QStringLiteral("31.02.2021")}});
    checks.testDates(nameList, row, false, NameCol::PeriodBeg);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Поименный список, строка 1: Не заполнено поле \"Окончание периода "
                                                   "работы\""),
                                    QStringLiteral("Поименный список, строка 1, значение \"31.02.2021\": Неверно "
                                                   "заполнено поле \"Начало периода работы\". Даты заполняются в "
                                                   "формате ДД.ММ.ГГГГ, например, 31.12.2006")}));
    // Messages raised on the named list carry KindNameList.
    EXPECT_EQ(list.message(list.idAt(0))->kind, CheckMessages::KindNameList);
}

TEST_F(CellChecks, ListCodeOutcomesReplaceOneAnotherOnOneItem)
{
    // One row serves every case, and each call replaces the previous outcome, so texts() holds at
    // most one message per case.
    const int row = addRow(positions, {{PosCol::Basis1, QStringLiteral("27-1")}});
    const QString base = QStringLiteral(" (столбец \"Позиция по спискам 1,2\")");
    const QString head = QStringLiteral("Позиции шт. расписания, строка 1: ");
    struct Case
    {
        QString basis1, basis2, code, info;
    };
    // Each case gives Basis1, Basis2, the list code and the expected message body, where an empty
    // body means no message. A code with no 27-1/27-2 basis must be absent. 27-1 needs a code
    // starting with "1" and 27-2 one starting with "2", a mismatch being a warning. A code with
    // the right leading digit that is missing from the classifier is an error. With both bases
    // set, the warning names Basis1's 27-1. The upper-case А variant passes.
    const Case cases[] = {
        {"", "", "1010100а", "Код профессии должен отсутствовать"},
        {"27-1", "", "", "Не указан код профессии"},
        {"27-1", "", "2010100а", "[Предупреждение] Для 27-1 код профессии должен начинаться с \"1\""},
        {"27-1", "", "2999999а", "Значение \"2999999а\" отсутствует в классификаторе"},
        {"27-2", "", "1010100а", " [Предупреждение] Для 27-2 код профессии должен начинаться с \"2\""},
        {"27-1", "27-2", "2010100а", "[Предупреждение] Для 27-1 код профессии должен начинаться с \"1\""},
        {"27-1", "", "1010100А", ""},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        positions.setCell(row, PosCol::Basis1, c.basis1);
        positions.setCell(row, PosCol::Basis2, c.basis2);
        positions.setCell(row, PosCol::List12, c.code);
        checks.testList12(positions, row, ctx.list12, PosCol::List12, PosCol::Basis1);
        // The expected text is the row prefix, the body, then the column suffix.
        const QStringList expected = c.info.isEmpty() ? QStringList() : QStringList{head + c.info + base};
        EXPECT_EQ(texts(), expected) << c.code.toStdString();
    }
}

// Rule 13 with the shipped (incomplete) professions classifier and with a complete one: only a
// code missing from an incomplete classifier that has the list-code form turns the classifier
// error into a warning. The cases run on one row, so each outcome replaces the one before.
TEST_F(CellChecks, ListCodeMissingFromAnIncompleteClassifierIsAWarning)
{
    struct Case
    {
        // what labels the case in failure output; complete and incomplete are the texts expected
        // under each classifier state, empty meaning no message.
        const char *what, *basis, *code, *complete, *incomplete;
    };
    // Under the incomplete classifier, only the well-formed missing code becomes a warning. The
    // Latin-letter code and the empty code with 27-1 give the same error in both states.
    const Case cases[] = {
        {"code in the classifier", "27-2", "2010100а", "", ""},
        {"right form, not in the classifier", "27-2", "2140000а-18455",
         "Позиции шт. расписания, строка 1: Значение \"2140000а-18455\" отсутствует в классификаторе (столбец "
         "\"Позиция по спискам 1,2\")",
         "Позиции шт. расписания, строка 1: [Предупреждение] Значение \"2140000а-18455\" отсутствует в поставляемом "
         "классификаторе; проверьте код по Спискам № 1 и № 2 или обновите справочники (столбец \"Позиция по спискам "
         "1,2\")"},
        {"wrong form (a Latin letter)", "27-2", "2140000a-18455",
         "Позиции шт. расписания, строка 1: Значение \"2140000a-18455\" отсутствует в классификаторе (столбец "
         "\"Позиция по спискам 1,2\")",
         "Позиции шт. расписания, строка 1: Значение \"2140000a-18455\" отсутствует в классификаторе (столбец "
         "\"Позиция по спискам 1,2\")"},
        {"empty code with 27-1", "27-1", "",
         "Позиции шт. расписания, строка 1: Не указан код профессии (столбец \"Позиция по спискам 1,2\")",
         "Позиции шт. расписания, строка 1: Не указан код профессии (столбец \"Позиция по спискам 1,2\")"},
    };
    const int row = addRow(positions, {});
    for (const bool incomplete : {false, true}) {
        // The same cases run first with a complete classifier and then with the incomplete one.
        reference.list12Incomplete = incomplete;
        for (const Case &c : cases) {
            positions.setCell(row, PosCol::Basis1, QString::fromUtf8(c.basis));
            positions.setCell(row, PosCol::List12, QString::fromUtf8(c.code));
            checks.testList12(positions, row, ctx.list12, PosCol::List12, PosCol::Basis1);
            const QString expected = QString::fromUtf8(incomplete ? c.incomplete : c.complete);
            EXPECT_EQ(texts(), expected.isEmpty() ? QStringList() : QStringList{expected})
                << (incomplete ? "incomplete: " : "complete: ") << c.what;
        }
    }
}

TEST_F(CellChecks, ListCodeFormIsTheSchemaForm)
{
    // These accepted codes start with 1 or 2 and have eight characters of digits and Cyrillic а in
    // either case. Some add a hyphen and five more such characters, as in "2290000а-12680" and
    // "22600000-1754а".
    for (const char *code : {"1010100а", "10104000", "2290000а-12680", "22600000-1754а", "2140000а-18455",
                             "1080А010", "23200000-19905"})
        EXPECT_TRUE(TCellChecks::hasListCodeForm(QString::fromUtf8(code))) << code;
    // These are rejected: the empty string, a Latin a, a leading 3, six characters, a bare hyphen,
    // four or six characters after the hyphen, and any leading, inner or trailing space.
    for (const char *code : {"", "2140000a-18455", "3140000а", "214000", "2140000а-", "2140000а-1845",
                             "2140000а-184555", " 2140000а", "2140000а 18455", "2140000а-18455 "})
        EXPECT_FALSE(TCellChecks::hasListCodeForm(QString::fromUtf8(code))) << code;
}

TEST_F(CellChecks, UtClassWarningAndErrorReplaceEachOther)
{
    const int row = addRow(positions, {{PosCol::DopTariff, QStringLiteral("ДТ")}});
    const QString warning = QStringLiteral("Позиции шт. расписания, строка 1: [Предупреждение]  Не указан класс условий "
                                           "труда");
    const QString error = QStringLiteral("Позиции шт. расписания, строка 1: [Ошибка]  Неправомерно указан класс условий "
                                         "труда, необходимо указать дополнительноый тариф");
    // A tariff with no class gives the warning.
    checks.testClassUT(positions, row, PosCol::DopTariff, PosCol::UtClasses);
    EXPECT_EQ(texts(), QStringList{warning});
    positions.setCell(row, PosCol::UtClasses, QStringLiteral("В3.1"));
    checks.testClassUT(positions, row, PosCol::DopTariff, PosCol::UtClasses);
    EXPECT_TRUE(texts().isEmpty());
    // "*" does not count as a tariff, so the class now present becomes an error that replaces the
    // empty outcome.
    positions.setCell(row, PosCol::DopTariff, QStringLiteral("*"));
    checks.testClassUT(positions, row, PosCol::DopTariff, PosCol::UtClasses);
    EXPECT_EQ(texts(), QStringList{error});
    positions.setCell(row, PosCol::UtClasses, QString());
    // With the class cleared as well, the check returns to the original warning and drops the
    // error.
    checks.testClassUT(positions, row, PosCol::DopTariff, PosCol::UtClasses);
    EXPECT_EQ(texts(), QStringList{warning});
}

TEST_F(CellChecks, BasesAndTheirCurrencyInTheYear)
{
    const int row = addRow(nameList, {{NameCol::Basis2, QStringLiteral("27-СТАР")}});
    // Only Basis2 is filled; a basis in any of the columns satisfies TestBasis.
    checks.TestBasis(nameList, row, NameCol::Basis1);
    EXPECT_TRUE(texts().isEmpty());
    const QString base = QStringLiteral(" (Неверно заполнено поле \"Код основания льготы 2\")");
    // In the fixture's year 2021, 27-СТАР gives a warning naming 27-НОВ. The suffix names field 2,
    // matching the "2" argument.
    checks.testBasisForActual(nameList, row, QStringLiteral("27-СТАР"), QStringLiteral("2"), NameCol::Basis2);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Поименный список, строка 1: [Предупреждение] Вместо основания "
                                                  "льготы 27-СТАР в 2021 году должно быть использовано 27-НОВ")
                                   + base});
    ctx.year = 1999;
    // In 1999 the same basis is reported as not current in that year, replacing the warning.
    checks.testBasisForActual(nameList, row, QStringLiteral("27-СТАР"), QStringLiteral("2"), NameCol::Basis2);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Поименный список, строка 1: Основание льготы 27-СТАР не актуально в "
                                                  "1999 году")
                                   + base});
    ctx.year = 2010;
    // In 2010, 27-СТАР is current and an unknown code gives no message, so neither call leaves a
    // message.
    checks.testBasisForActual(nameList, row, QStringLiteral("27-СТАР"), QStringLiteral("2"), NameCol::Basis2);
    checks.testBasisForActual(nameList, row, QStringLiteral("НЕИЗВЕСТНО"), QStringLiteral("2"), NameCol::Basis2);
    EXPECT_TRUE(texts().isEmpty());

    nameList.setCell(row, NameCol::Basis2, QString());
    // With every basis empty, the row is reported as having none.
    checks.TestBasis(nameList, row, NameCol::Basis1);
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Поименный список, строка 1: Не указано ни одно из оснований "
                                                  "пенсионной льготы")});
    nameList.setCell(row, NameCol::TerrCond, QStringLiteral("РКС"));
    // A TerrCond of "РКС" satisfies TestBasis with no basis at all and clears the message.
    checks.TestBasis(nameList, row, NameCol::Basis1);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(CellChecks, AdditionalTariff)
{
    const int row = addRow(nameList, {{NameCol::Basis1, QStringLiteral("27-2")}, {NameCol::DopTariff, QStringLiteral("*")}});
    const QString needless = QStringLiteral("Поименный список, строка 1: В штатном расписании неправомерно указан "
                                            "\"Дополнительный тариф\"");
    const QString missing = QStringLiteral("Поименный список, строка 1: В штатном расписании должен быть указан "
                                           "\"Дополнительный тариф\"");
    // A lone "*" is no tariff.
    checks.testDopTariff(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
    nameList.setCell(row, NameCol::DopTariff, QStringLiteral("ДТ"));
    // Under 27-2, a real tariff "ДТ" is reported as needless.
    checks.testDopTariff(nameList, row);
    EXPECT_EQ(texts(), QStringList{needless});

    nameList.setCell(row, NameCol::Basis1, QStringLiteral("27-1"));
    // Under 27-1 the tariff is expected: "ДТ" passes, and an empty one is reported as missing.
    checks.testDopTariff(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
    nameList.setCell(row, NameCol::DopTariff, QString());
    checks.testDopTariff(nameList, row);
    EXPECT_EQ(texts(), QStringList{missing});
    // The exempted list code needs no tariff.
    nameList.setCell(row, NameCol::List12, QStringLiteral("1010200а"));
    checks.testDopTariff(nameList, row);
    EXPECT_TRUE(texts().isEmpty());
}

TEST_F(CellChecks, ClassifierValuesAreLookedUpPartByPart)
{
    const int row = addRow(positions, {{PosCol::UtClasses, QStringLiteral("В3.1; В3.9*")}});
    // The cell holds parts separated by "; ". Each part is looked up with any trailing "*"
    // dropped, and only the missing В3.9 is named.
    checks.testOnCorrectValue(positions, row, PosCol::UtClasses, ctx.allUtClasses, QStringLiteral("Класс условий труда"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Позиции шт. расписания, строка 1: Значения \"В3.9\" нет в "
                                                  "классификаторе \"Класс условий труда\"")});
    positions.setCell(row, PosCol::UtClasses, QStringLiteral("в3.1; В3.2*"));
    // Lower-case "в3.1" passes, so the lookup ignores letter case.
    checks.testOnCorrectValue(positions, row, PosCol::UtClasses, ctx.allUtClasses, QStringLiteral("Класс условий труда"));
    EXPECT_TRUE(texts().isEmpty());
}
