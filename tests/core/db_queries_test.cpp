/*
 * Checks the database layer against a real test database: the text helpers that SQL statements
 * call (day-first dates, leading numbers, case-insensitive LIKE), the RUSSIAN collation, the list
 * and report queries, and cascading deletions. The DbQueriesTest fixture builds on DbTest, which
 * supplies the db() and count() it uses. Each test edits a copy of sampleList(), saves it through
 * store(), and reads it back through ListQueries, ReportQueries or raw SQL. The tests rely on
 * saveListToDB writing the new list, position, employee and period ids back into the list it was
 * given, so those ids can be compared with query results. The last test opens the file through the
 * bare sqlite3 API to check that it stays readable without the program's functions and collations.
 */
#include "db_test_support.h"

#include "db/JetFunctions.h"
#include "db/ListDeletion.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "db/ReportQueries.h"

#include <sqlite3.h>

namespace {
class DbQueriesTest : public DbTest
{
protected:
    // Saves the list with an empty second argument and a NullProgress, then returns the id
    // saveListToDB wrote into list.list_id. Afterwards the caller's list also carries the ids
    // given to its subdivisions, positions, employees and periods.
    int store(TTheList &list)
    {
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        return list.list_id;
    }
    QStringList column(const QString &sql)
    {
        // Collects column 0 of every row as text, in the order the statement returns them; numbers
        // come back as their text, so count(*) gives "2".
        auto rows = db().prepare(sql);
        QStringList values;
        while (rows->next())
            values << rows->text(0);
        return values;
    }

    // The position always begins on 01.01.2020. An empty end leaves it open, which the staff
    // report below treats as current.
    static TListPosition position(const QString &profession, const QString &staff, const QString &end)
    {
        TListPosition p;
        p.proff = profession;
        p.total = staff;
        p.period = TPeriod(QStringLiteral("01.01.2020"), end);
        return p;
    }
    // The period begins on 01.01.2023 and takes up to three basis codes; empty slots add no code,
    // as the report tests below show.
    static TWorkPeriod period(const QString &postStaff, const QString &end, std::array<QString, 3> basis)
    {
        TWorkPeriod w;
        w.post_staff = postStaff;
        w.period = TPeriod(QStringLiteral("01.01.2023"), end);
        w.basis = std::move(basis);
        return w;
    }
};
}

// Only day.month.four-digit-year passes, with one- or two-digit day and month. An impossible day
// (31 February), ISO order, a two-digit year, the blank input mask and a trailing dot all give no
// value.
TEST(DbFunctionsTest, DateValueReadsDayFirstDatesAndRefusesTheRest)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {{"01.02.2023", true}, {"1.2.2023", true}, {"31.02.2023", false}, {"", false},
                 {"2023-02-01", false}, {"01.02.23", false}, {"  .  .    ", false}, {"1.2.2023.", false}};
    for (const auto &c : cases)
        EXPECT_EQ(JetFunctions::dateValue(QString::fromUtf8(c.text)).has_value(), c.valid) << c.text;
    // Both spellings give the same value, and values order as dates: 31.12.2022 comes before
    // 01.01.2023, though as text it would come after.
    EXPECT_EQ(JetFunctions::dateValue(QStringLiteral("1.2.2023")), JetFunctions::dateValue(QStringLiteral("01.02.2023")));
    EXPECT_LT(*JetFunctions::dateValue(QStringLiteral("31.12.2022")), *JetFunctions::dateValue(QStringLiteral("01.01.2023")));
}

// val reads a number from the start of the text. Leading spaces are skipped and a space between
// digits is dropped, so "1 2" gives 12. An exponent counts ("2e3x" gives 2000) unless it has no
// digits ("7e" gives 7). Text with no leading number gives 0.
TEST(DbFunctionsTest, ValTakesTheNumberAtTheStart)
{
    const struct
    {
        const char *text;
        double value;
    } cases[] = {{"12", 12}, {" 12.5abc", 12.5}, {"1 2", 12}, {"-3", -3}, {"abc", 0}, {"", 0}, {"2e3x", 2000}, {"7e", 7}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(JetFunctions::val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// % matches any run of characters, including none, and _ matches exactly one character. A pattern
// without % must match the whole text, so "ив" misses Иванов and "27-1" misses 27-10. Case is
// ignored for Cyrillic, but ё and е stay different letters.
TEST(DbFunctionsTest, LikeIgnoresCaseForCyrillicAndKnowsItsWildcards)
{
    const struct
    {
        const char *pattern;
        const char *text;
        bool match;
    } cases[] = {{"ёлкин", "ЁЛКИН", true}, {"ив%", "Иванов", true}, {"%нов", "ИВАНОВ", true}, {"и_анов", "Иванов", true},
                 {"и_анов", "Ианов", false}, {"%", "", true}, {"ив", "Иванов", false}, {"%а%б%", "xАyБz", true},
                 {"27-1", "27-10", false}, {"%е%", "Ёж", false}};
    for (const auto &c : cases)
        EXPECT_EQ(JetFunctions::like(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text)), c.match) << c.pattern << " " << c.text;
    // With '!' as the escape character, !% matches only a literal percent sign, so 1000 no longer
    // matches.
    EXPECT_TRUE(JetFunctions::like(QStringLiteral("100!%"), QStringLiteral("100%"), QLatin1Char('!')));
    EXPECT_FALSE(JetFunctions::like(QStringLiteral("100!%"), QStringLiteral("1000"), QLatin1Char('!')));
}

TEST_F(DbQueriesTest, SqlFunctionsAndCollationWorkInStatements)
{
    // The column declares COLLATE RUSSIAN, so the ordering and the = below go through the
    // program's collation.
    db().exec(QStringLiteral("create temp table t (v TEXT COLLATE RUSSIAN)"));
    for (const char *v : {"цех", "Ёж", "Цех", "елка", "Жук", "10", "9", "abc"})
        db().cached(QStringLiteral("insert into t values (?)")).bind(1, QString::fromUtf8(v)).exec();
    // Expected order: digits compare as text (10 before 9), Latin comes before Cyrillic, and е
    // comes before ё before ж. цех and Цех compare equal, so rowid decides and the one inserted
    // first stays first.
    EXPECT_EQ(column(QStringLiteral("select v from t order by v, rowid")),
              (QStringList{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("abc"), QStringLiteral("елка"), QStringLiteral("Ёж"),
                           QStringLiteral("Жук"), QStringLiteral("цех"), QStringLiteral("Цех")}));
    // Val turns text into numbers inside SQL: abc and the words give 0 and drop out, and 9 sorts
    // before 10 numerically.
    EXPECT_EQ(column(QStringLiteral("select v from t where Val(v) > 0 order by Val(v)")), (QStringList{QStringLiteral("9"), QStringLiteral("10")}));
    // The column collation ignores case, so both цех spellings equal ЦЕХ.
    EXPECT_EQ(column(QStringLiteral("select count(*) from t where v = 'ЦЕХ'")), QStringList{QStringLiteral("2")});
    // like keeps ё apart from е, so елка does not match ё%.
    EXPECT_EQ(column(QStringLiteral("select v from t where v like 'ё%'")), QStringList{QStringLiteral("Ёж")});
    // UCASE and LCASE handle Cyrillic and CStr(2.0) gives 2. UCASE of null stays null, so ifnull
    // supplies the dash.
    EXPECT_EQ(column(QStringLiteral("select UCASE('ёлка') || LCASE('ЦЕХ') || IIF(null is null, CStr(2.0), 'x') || ifnull(UCASE(null), '-')")),
              QStringList{QStringLiteral("ЁЛКАцех2-")});
}

TEST_F(DbQueriesTest, ListsComeInTheirThreeOrdersWithPeriodNames)
{
    // Three lists: a (Яблоко, regnum 001-…, period 3), b (арбуз, year 2024, period 9, the sample
    // regnum) and c (Арбуз, regnum 002-…, period 6). a and c keep the sample's year.
    TTheList a = sampleList();
    a.name = QStringLiteral("Яблоко");
    a.num = QStringLiteral("001-001-000001");
    a.period = 3;
    TTheList b = sampleList();
    b.name = QStringLiteral("арбуз");
    b.year = QStringLiteral("2024");
    b.period = 9;
    TTheList c = sampleList();
    c.name = QStringLiteral("Арбуз");
    c.num = QStringLiteral("002-001-000001");
    c.period = 6;
    const int ia = store(a), ib = store(b), ic = store(c);

    const auto ids = [](const std::vector<ListQueries::ListRow> &rows) {
        std::vector<int> result;
        for (const auto &row : rows)
            result.push_back(row.listId);
        return result;
    };
    ListQueries queries(db());
    // By name, both Арбуз spellings come before Яблоко. By year, c and a share a year and then
    // follow name order, and b comes last. By regnum, the prefixes 001, 002 and 071 decide.
    EXPECT_EQ(ids(queries.lists(ListQueries::ListOrder::ByName)), (std::vector<int>{ic, ib, ia}));
    EXPECT_EQ(ids(queries.lists(ListQueries::ListOrder::ByYear)), (std::vector<int>{ic, ia, ib}));
    EXPECT_EQ(ids(queries.lists(ListQueries::ListOrder::ByRegnum)), (std::vector<int>{ia, ic, ib}));
    QStringList periods;
    for (const auto &row : queries.lists(ListQueries::ListOrder::ByRegnum))
        periods << row.periodName;
    // periodName follows the period number: 3 gives I квартал, 6 gives полугодие and 9 gives 9
    // месяцев.
    EXPECT_EQ(periods, (QStringList{QStringLiteral("I квартал"), QStringLiteral("полугодие"), QStringLiteral("9 месяцев")}));
    // findList matches regnum, year and period together; only b kept the sample regnum after a and
    // c were renumbered.
    EXPECT_EQ(queries.findList(QStringLiteral("071-001-000123"), QStringLiteral("2024"), 9), ib);

    // Subdivision rows come back with position and employee counts; the second one holds the
    // sample's single position and employee.
    const auto subdivisions = queries.subdivisions(ia);
    ASSERT_EQ(subdivisions.size(), 2u);
    EXPECT_EQ(subdivisions[1].sectionName, QStringLiteral("Участок 1"));
    EXPECT_EQ(subdivisions[1].posCount, 1);
    EXPECT_EQ(subdivisions[1].emplCount, 1);
}

TEST_F(DbQueriesTest, StaffReportCountsOnlyOpenOrLatestPositions)
{
    TTheList list = sampleList();
    TSubdivision &shop = list.subdiv[0];
    // Сварщик has a closed row with 2 and an open row with 3, under two spellings. Токарь has two
    // identical rows ending 30.06.2023 with 4 and an older row with 5.
    shop.pos = {position(QStringLiteral("Сварщик"), QStringLiteral("2"), QStringLiteral("31.12.2022")),
                position(QStringLiteral("сварщик"), QStringLiteral("3"), QString()),
                position(QStringLiteral("Токарь"), QStringLiteral("4"), QStringLiteral("30.06.2023")),
                position(QStringLiteral("Токарь"), QStringLiteral("5"), QStringLiteral("31.12.2022")),
                position(QStringLiteral("Токарь"), QStringLiteral("4"), QStringLiteral("30.06.2023"))};
    const int listId = store(list);

    QStringList rows;
    // Names are lowercased because Сварщик and сварщик form one report row, and either spelling
    // may be the one it carries.
    for (const auto &row : ReportQueries(db()).forIncludeReport(listId))
        rows << row.professionName.toLower() + QLatin1Char(' ') + QString::number(row.sSum);
    // The open Сварщик row wins over the closed one, giving 3. For Токарь only the latest end date
    // counts: the two identical rows there give 4, not 8, and the older 5 is dropped.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("сварщик 3"), QStringLiteral("токарь 4")}));
}

TEST_F(DbQueriesTest, NameListReportsCountEmployeesOncePerProfessionAndCode)
{
    TTheList list = sampleList();
    TEmployee &first = list.subdiv[0].empl[0];
    // The first employee works as Сварщик in two periods; 27-1 appears in both and 28-ПД only in
    // the second.
    first.workPeriod = {period(QStringLiteral("Сварщик"), QStringLiteral("30.06.2023"), {QStringLiteral("27-1"), QString(), QString()}),
                        period(QStringLiteral("Сварщик"), QStringLiteral("31.12.2023"), {QStringLiteral("27-1"), QStringLiteral("28-ПД"), QString()})};
    TEmployee second = first;
    second.num = QStringLiteral("200-000-000 00");
    // The second employee has a Токарь period with 27-2 and a period with no codes at all.
    second.workPeriod = {period(QStringLiteral("Токарь"), QStringLiteral("31.12.2023"), {QStringLiteral("27-2"), QString(), QString()}),
                         period(QStringLiteral("Без льготы"), QStringLiteral("31.12.2023"), {QString(), QString(), QString()})};
    list.subdiv[0].empl.push_back(second);
    const int listId = store(list);
    ReportQueries queries(db());

    QStringList byProfession;
    for (const auto &row : queries.nameListReport(listId))
        byProfession << row.professionName + QLatin1Char(' ') + QString::number(row.eCount);
    // Each profession counts an employee once, so two Сварщик periods still give 1; the profession
    // without codes still gets its row.
    EXPECT_EQ(byProfession, (QStringList{QStringLiteral("Без льготы 1"), QStringLiteral("Сварщик 1"), QStringLiteral("Токарь 1")}));

    QStringList byCode;
    for (const auto &row : queries.nameListReport2(listId))
        byCode << row.pbName + QLatin1Char(' ') + QString::number(row.pbCount);
    // Codes are also counted once per employee: 27-1 in two periods of one employee gives 1, and
    // empty code slots produce no row.
    EXPECT_EQ(byCode, (QStringList{QStringLiteral("27-1 1"), QStringLiteral("27-2 1"), QStringLiteral("28-ПД 1")}));
}

TEST_F(DbQueriesTest, EmployeeSearchNeedsABasisCodeAndIgnoresCase)
{
    TTheList list = sampleList();
    // A copy of the sample employee with a new number and one period without any basis code; the
    // searches below leave it out.
    TEmployee without = list.subdiv[0].empl[0];
    without.num = QStringLiteral("300-000-000 00");
    without.workPeriod = {period(QStringLiteral("Токарь"), QString(), {QString(), QString(), QString()})};
    list.subdiv[0].empl.push_back(without);
    const int listId = store(list);
    ReportQueries queries(db());

    // Empty patterns return the sample employee once, with its first period, its post and its
    // subdivision name.
    const auto all = queries.findEmployees(listId, {});
    ASSERT_EQ(all.size(), 1u);
    const TEmployee &stored = list.subdiv[0].empl[0];
    EXPECT_EQ(all[0].e_id, stored.empl_id);
    EXPECT_EQ(all[0].p_id, stored.workPeriod[0].period_id);
    EXPECT_EQ(all[0].post, QStringLiteral("Слесарь-ремонтник"));
    EXPECT_EQ(all[0].sName, QStringLiteral("Участок 1"));

    ReportQueries::SearchPatterns patterns;
    // fam is a like pattern, so ёлк% matches a surname starting with those letters in any case.
    // The basis pattern "село" matches the stored СЕЛО code, and the match comes from the second
    // period.
    patterns.fam = QStringLiteral("ёлк%");
    patterns.basis = QStringLiteral("село");
    const auto found = queries.findEmployees(listId, patterns);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].p_id, stored.workPeriod[1].period_id);
    // A quote in a pattern is taken as a character: д'арк still finds the employee, and a pattern
    // shaped like an SQL condition finds nothing.
    patterns.ot = QStringLiteral("д'арк");
    EXPECT_EQ(queries.findEmployees(listId, patterns).size(), 1u);
    patterns.ot = QStringLiteral("x' or '1'='1");
    EXPECT_TRUE(queries.findEmployees(listId, patterns).empty());

    // basisOfPeriod returns the period's codes in this order, СЕЛО included.
    EXPECT_EQ(queries.basisOfPeriod(stored.workPeriod[1].period_id),
              (QStringList{QStringLiteral("27-2"), QStringLiteral("28-ПД"), QStringLiteral("СЕЛО")}));
}

TEST_F(DbQueriesTest, PrintFormOrdersPositionsByProfessionAndBeginDate)
{
    TTheList list = sampleList();
    // Two open Электрогазосварщик positions are added, beginning 1.2.2023 and 15.12.2022.
    TListPosition later = position(QStringLiteral("Электрогазосварщик"), QStringLiteral("1"), QString());
    later.period.fBeg = QStringLiteral("1.2.2023");
    TListPosition earlier = later;
    earlier.period.fBeg = QStringLiteral("15.12.2022");
    list.subdiv[0].pos.push_back(later);
    list.subdiv[0].pos.push_back(earlier);
    const int listId = store(list);
    QStringList begins;
    for (const auto &row : ReportQueries(db()).printForm(listId))
        begins << row.d1;
    // d1 keeps the begin date as stored, without padding. The rows follow date order; compared as
    // text, 1.2.2023 would sort before 15.12.2022.
    EXPECT_EQ(begins, (QStringList{QStringLiteral("15.12.2022"), QStringLiteral("01.01.2023"), QStringLiteral("1.2.2023")}));
}

TEST_F(DbQueriesTest, DeletingAListOrASubdivisionRemovesEveryDependentRowAndNothingElse)
{
    TTheList keptList = sampleList();
    const int kept = store(keptList);
    TTheList other = sampleList();
    other.year = QStringLiteral("2024");
    const int deleted = store(other);
    // Row counts of the nine tables, as text and in the order of the names.
    const auto counts = [this] {
        QStringList result;
        for (const char *table : {"List", "Official", "Org_ActType", "Subdivision", "Subdiv_ActType", "ListPos", "Employee", "WorkPeriod",
                                  "PrivilegeBasis"})
            result << QString::number(count(QStringLiteral("select count(*) from ") + QLatin1String(table)));
        return result;
    };
    // The counts that one stored sample list leaves in those tables.
    const QStringList one = {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("1"),
                             QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("6")};

    // Deleting the second list removes all of its rows, leaving exactly the kept list's counts.
    ListDeletion(db()).deleteList(deleted);
    EXPECT_EQ(counts(), one);
    // An id with no list deletes nothing and throws nothing.
    ListDeletion(db()).deleteList(deleted + 100);
    EXPECT_EQ(counts(), one);
    // count() here returns the first column of the first row, which is the surviving list's id.
    EXPECT_EQ(count(QStringLiteral("select list_id from List")), kept);

    // Deleting the subdivision that holds the position and employee removes its action type,
    // position, employee, periods and all six basis codes. The other subdivision and the
    // list-level rows stay.
    ListDeletion(db()).deleteSubdivision(ListQueries(db()).subdivisions(kept)[1].subdivId);
    EXPECT_EQ(counts(), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(DbQueriesTest, RowDeletionsTakeTheirBasisCodesAndWorkPeriodsAlong)
{
    TTheList list = sampleList();
    store(list);
    const TSubdivision &shop = list.subdiv[0];
    ListDeletion deletion(db());

    // Deleting the second period takes its three basis codes with it, and the first period keeps
    // its one code.
    deletion.deleteWorkPeriod(shop.empl[0].workPeriod[1].period_id);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WorkPeriod")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PrivilegeBasis where period_id is not null")), 1);

    // Deleting the position takes its basis codes, leaving none tied to a position.
    deletion.deletePosition(shop.pos[0].position_id);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ListPos")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PrivilegeBasis where position_id is not null")), 0);

    // Deleting the employee removes its remaining period and that period's code, so no basis rows
    // are left, while both subdivisions stay.
    deletion.deleteEmployee(shop.empl[0].empl_id);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from WorkPeriod")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PrivilegeBasis")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Subdivision")), 2);
}

// Users keep their data readable without the program: a plain SQLite connection, without any of
// the program's functions or collations (as the sqlite3 shell or a database browser opens it),
// can compare and sort the text columns of a database the program made.
TEST_F(DbQueriesTest, TheDatabaseFileIsQueryableWithoutTheProgramsCollation)
{
    TTheList list = sampleList();
    store(list);
    sqlite3 *plain = nullptr;
    // A separate read-only connection made by sqlite3_open_v2 alone, so none of the program's
    // functions or collations are registered on it.
    ASSERT_EQ(sqlite3_open_v2(m_module->databaseFile().toUtf8().constData(), &plain, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Returns the first column of the first row as text. When preparing or stepping fails it
    // returns the engine's error message instead, so an unknown collation shows up as that text in
    // the failed expectation.
    const auto firstText = [plain](const char *sql) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(plain, sql, -1, &statement, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(plain));
        const int step = sqlite3_step(statement);
        const QString value = step == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)))
                                                 : QString::fromUtf8(sqlite3_errmsg(plain));
        sqlite3_finalize(statement);
        return value;
    };
    const QString surname = list.subdiv[0].empl[0].fam;
    // The = compares through the column's declared collation, which SQLite must be able to resolve
    // on this plain connection.
    const QByteArray count = "select count(*) from Employee where fam = '" + surname.toUtf8() + "'";
    EXPECT_EQ(firstText(count.constData()), QStringLiteral("1"));
    // ORDER BY and GROUP BY on text columns use the column collation too, so these fail with an
    // error text unless the plain connection knows it.
    EXPECT_EQ(firstText("select count(*) from (select name from Subdivision order by name)"), QStringLiteral("2"));
    EXPECT_EQ(firstText("select count(*) from (select fam from Employee group by fam order by fam)"), QStringLiteral("1"));
    sqlite3_close(plain);
}
