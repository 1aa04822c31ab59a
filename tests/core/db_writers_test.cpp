/*
 * Tests the four database writers by writing through each one and reading the raw stored columns
 * back with small queries on the fixture's connection. The helpers bases, basisNames and row turn
 * stored rows into text lists, with "NULL" set apart from an empty text, so one list comparison
 * checks every column at once. The Fields value given to insert or update picks the columns
 * written. The tests check that unpicked columns keep their stored value, or hold NULL or a
 * default on insert, and that updating a key with no row returns false.
 */
#include "db_test_support.h"

#include "db/EmployeeWriter.h"
#include "db/PositionWriter.h"
#include "db/PrivilegeBasisWriter.h"
#include "db/SqliteConnection.h"
#include "db/WorkPeriodWriter.h"

#include <QRegularExpression>

namespace {
class DbWritersTest : public DbTest
{
protected:
    // "name:key" of each stored basis row of the owner, in key order.
    QStringList bases(const char *ownerColumn, int ownerId)
    {
        // The owner column name is pasted into the SQL, so one helper serves position_id and
        // period_id; ordering by privBasis_id gives key order, which the sync cases compare
        // against.
        SqliteStatement &query = db().cached(
            QStringLiteral("select name, privBasis_id from PrivilegeBasis where %1=? order by privBasis_id")
                .arg(QLatin1String(ownerColumn)));
        query.bind(1, ownerId);
        QStringList rows;
        // The loop reads until next() gives no more rows; row() below stops after its first row
        // and so calls reset itself.
        while (query.next())
            rows << query.text(0) + QLatin1Char(':') + QString::number(query.integer(1));
        return rows;
    }
    QStringList basisNames(const char *ownerColumn, int ownerId)
    {
        QStringList names;
        // section(':', 0, 0) keeps the text before the first colon: "27-2:5" gives "27-2".
        for (const QString &row : bases(ownerColumn, ownerId))
            names << row.section(QLatin1Char(':'), 0, 0);
        return names;
    }
    // The stored texts of the columns of one row, "NULL" for a NULL.
    QStringList row(const QString &table, const QString &key, int id, const QStringList &columns)
    {
        // The columns joined by commas form the select list: {"post","rate"} on WorkPeriod gives
        // "select post,rate from WorkPeriod where period_id=?".
        SqliteStatement &query =
            db().cached(QStringLiteral("select %1 from %2 where %3=?").arg(columns.join(QLatin1Char(',')), table, key));
        query.bind(1, id);
        QStringList values;
        // When no row has the key, the list stays empty, so a comparison fails instead of reading
        // past the result.
        if (query.next()) {
            for (int i = 0; i < columns.size(); ++i)
                values << (query.isNull(i) ? QStringLiteral("NULL") : query.text(i));
        }
        query.reset();
        return values;
    }
};

// The second and third slots default to empty, so basisOf("27-2") fills only the first slot.
BasisSlots basisOf(const QString &a, const QString &b = {}, const QString &c = {})
{
    BasisSlots s;
    s.basis = {a, b, c};
    return s;
}

// Every column gets a distinct value, and fired is 1 rather than the 0 a Personal insert stores,
// so each column left out by a field set shows in the row.
TEmployee employee()
{
    TEmployee e;
    e.num = QStringLiteral("112-233-445 95");
    e.fam = QStringLiteral("Ёлкина");
    e.nam = QStringLiteral("Анна");
    e.ot = QStringLiteral("Петровна");
    e.pensionDate = QStringLiteral("01.02.2030");
    e.address = QStringLiteral("ул. \"Мира\", 1");
    e.docCheckResult = QStringLiteral("проверено");
    e.birthDate = QStringLiteral("01.02.1975");
    e.fired = 1;
    return e;
}

// factMH, factDM, rate and hours are numeric texts, so the test can check that they are stored as
// numbers and not as text.
TWorkPeriod period()
{
    TWorkPeriod p;
    p.period.fBeg = QStringLiteral("01.01.2024");
    p.period.fEnd = QStringLiteral("31.12.2024");
    p.post = QStringLiteral("Сварщик");
    p.post_staff = QStringLiteral("Электросварщик");
    p.list12 = QStringLiteral("1010100а-11620");
    p.stag = QStringLiteral("27-1");
    p.factMH = QStringLiteral("12");
    p.factDM = QStringLiteral("0");
    p.rate = QStringLiteral("0.5");
    p.hours = QStringLiteral("18");
    p.comment = QStringLiteral("примечание");
    p.TerrCond = QStringLiteral("РКС");
    return p;
}
}

// Each case gets its own owner id, 1 to 4, and a new writer, so rows stored by earlier cases never
// enter a later comparison.
TEST_F(DbWritersTest, BasisSyncKeepsMatchingRowsAndTheirKeysRemovesGoneAndAddsNewCodes)
{
    struct Case
    {
        QStringList stored;
        BasisSlots codes;
        QStringList expected; // names after the sync, in key order
        QStringList kept;     // stored names whose rows keep their keys
    };
    // In the first case "27-1" is removed, "27-2" keeps its row and key, and "27-3" gets a new row
    // after it in key order; in the last, a single empty slot removes every stored row.
    const Case cases[] = {
        {{"27-1", "27-2"}, basisOf("27-2", "27-3"), {"27-2", "27-3"}, {"27-2"}},
        // Codes compare without regard to case: the stored spelling stays.
        {{"ЗП12а"}, basisOf("зп12А"), {"ЗП12а"}, {"ЗП12а"}},
        // An empty slot between two codes is passed over, not an end.
        {{}, basisOf("27-1", "", "27-3"), {"27-1", "27-3"}, {}},
        {{"27-1", "27-2"}, basisOf(""), {}, {}},
    };
    int owner = 0;
    for (const Case &c : cases) {
        ++owner;
        PrivilegeBasisWriter writer(db());
        for (const QString &code : c.stored)
            writer.insert(BasisOwner::Position, owner, code);
        // The keys are captured before the sync so the kept rows can be checked for the same
        // "name:key" text afterwards.
        const QStringList before = bases("position_id", owner);
        writer.sync(BasisOwner::Position, owner, c.codes);
        EXPECT_EQ(basisNames("position_id", owner), c.expected) << "case " << owner;
        const QStringList after = bases("position_id", owner);
        for (const QString &name : c.kept) {
            // The regular expression "^name:" picks the stored row of the kept name; finding that
            // exact text after the sync proves both its spelling and its key survived.
            const QString keyed = before.filter(QRegularExpression(QLatin1Char('^') + name + QLatin1Char(':'))).value(0);
            EXPECT_TRUE(after.contains(keyed)) << "case " << owner << ": " << keyed.toStdString();
        }
        // Writing with BasisOwner::Position fills only position_id, so the same owner number has
        // no period rows.
        EXPECT_TRUE(basisNames("period_id", owner).isEmpty()) << "a position's codes are no period's";
    }
}

TEST_F(DbWritersTest, BasisInsertAllStopsAtTheFirstEmptySlotAndRenameAndRemoveWorkOnOneRow)
{
    PrivilegeBasisWriter writer(db());
    // Unlike sync, which passes over an empty middle slot, insertAll stops there, so owner 7 gets
    // only "27-1".
    writer.insertAll(BasisOwner::WorkPeriod, 7, basisOf("27-1", "", "27-3"));
    EXPECT_EQ(basisNames("period_id", 7), QStringList{"27-1"});

    writer.insertAll(BasisOwner::WorkPeriod, 8, basisOf("27-1", "27-2", "27-3"));
    // at(1) is the second row in key order, and the text after its colon is its key.
    const int second = bases("period_id", 8).at(1).section(QLatin1Char(':'), 1).toInt();
    writer.rename(second, QStringLiteral("27-5"));
    EXPECT_EQ(basisNames("period_id", 8), (QStringList{"27-1", "27-5", "27-3"}));
    writer.remove(second);
    EXPECT_EQ(basisNames("period_id", 8), (QStringList{"27-1", "27-3"}));
    // Renaming and removing by key touched one row of owner 8 only; owner 7 is unchanged.
    EXPECT_EQ(basisNames("period_id", 7), QStringList{"27-1"});
}

// The editor leaves the check status to the whole-list check; the wizard enters neither the status
// nor the territorial conditions, and its empty end date keeps the stored one.
TEST_F(DbWritersTest, PositionFieldsChooseTheColumnsWrittenAndTheOthersKeepTheirValues)
{
    const QStringList columns{"subdiv_id", "profession", "endDate", "checkStatus", "terr_cond", "staff"};
    TListPosition position;
    position.proff = QStringLiteral("Сварщик");
    position.period = TPeriod(QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"));
    position.chStatus = QStringLiteral("1");
    position.TerrCond = QStringLiteral("РКС");
    position.total = QStringLiteral("2.5");
    PositionWriter writer(db());
    // With Fields::All every listed column is written, including checkStatus and terr_cond.
    const int id = writer.insert(7, position, PositionWriter::Fields::All);
    EXPECT_EQ(row("ListPos", "position_id", id, columns), (QStringList{"7", "Сварщик", "31.12.2024", "1", "РКС", "2.5"}));

    TListPosition changed = position;
    changed.proff = QStringLiteral("Резчик");
    changed.chStatus = QStringLiteral("0");
    changed.TerrCond = QStringLiteral("МКС");
    changed.period.fEnd.clear();
    // With Entered only the profession changes: the empty end date keeps "31.12.2024", and
    // checkStatus and terr_cond keep "1" and "РКС".
    ASSERT_TRUE(writer.update(id, changed, PositionWriter::Fields::Entered));
    EXPECT_EQ(row("ListPos", "position_id", id, columns), (QStringList{"7", "Резчик", "31.12.2024", "1", "РКС", "2.5"}));
    // AllButCheckStatus writes the empty end date as "" and terr_cond as "МКС" but still leaves
    // checkStatus at "1".
    ASSERT_TRUE(writer.update(id, changed, PositionWriter::Fields::AllButCheckStatus));
    EXPECT_EQ(row("ListPos", "position_id", id, columns), (QStringList{"7", "Резчик", "", "1", "МКС", "2.5"}));

    const int entered = writer.insert(8, position, PositionWriter::Fields::Entered);
    // An Entered insert leaves checkStatus and terr_cond NULL but still writes staff as "2.5".
    EXPECT_EQ(row("ListPos", "position_id", entered, columns), (QStringList{"8", "Сварщик", "31.12.2024", "NULL", "NULL", "2.5"}));
    // No row has the key id + 100, so update reports false.
    EXPECT_FALSE(writer.update(id + 100, changed, PositionWriter::Fields::All));
}

TEST_F(DbWritersTest, EmployeeFieldsChooseTheColumnsWrittenAndTheOthersKeepTheirValues)
{
    const QStringList columns{"subdiv_id", "num", "fam", "address", "docCheckResult", "birthDate", "fired"};
    EmployeeWriter writer(db());
    const int all = writer.insert(3, employee(), EmployeeWriter::Fields::All);
    EXPECT_EQ(row("Employee", "empl_id", all, columns),
              (QStringList{"3", "112-233-445 95", "Ёлкина", "ул. \"Мира\", 1", "проверено", "01.02.1975", "1"}));

    const int entered = writer.insert(3, employee(), EmployeeWriter::Fields::Personal);
    // A Personal insert leaves docCheckResult and birthDate NULL and fired at 0, though the
    // employee passed in has all three set.
    EXPECT_EQ(row("Employee", "empl_id", entered, columns),
              (QStringList{"3", "112-233-445 95", "Ёлкина", "ул. \"Мира\", 1", "NULL", "NULL", "0"}));

    TEmployee changed = employee();
    changed.fam = QStringLiteral("Иванова");
    changed.docCheckResult = QStringLiteral("другое");
    changed.birthDate = QStringLiteral("02.03.1976");
    changed.fired = 0;
    // Personal writes the new surname but keeps the stored check result, birth date and fired
    // flag.
    ASSERT_TRUE(writer.update(all, changed, EmployeeWriter::Fields::Personal));
    EXPECT_EQ(row("Employee", "empl_id", all, columns),
              (QStringList{"3", "112-233-445 95", "Иванова", "ул. \"Мира\", 1", "проверено", "01.02.1975", "1"}));
    // AllButDocCheck also writes the birth date and fired 0, yet "проверено" stays.
    ASSERT_TRUE(writer.update(all, changed, EmployeeWriter::Fields::AllButDocCheck));
    EXPECT_EQ(row("Employee", "empl_id", all, columns),
              (QStringList{"3", "112-233-445 95", "Иванова", "ул. \"Мира\", 1", "проверено", "02.03.1976", "0"}));

    EXPECT_FALSE(writer.update(all + 100, changed, EmployeeWriter::Fields::All));
}

TEST_F(DbWritersTest, WorkPeriodStoresNumbersAsNumbersAndTheEnteredFieldsKeepWhatTheyDoNotName)
{
    const QStringList columns{"empl_id", "post", "stagCalcBasis", "factMH", "factDM", "rate", "hours", "comment"};
    WorkPeriodWriter writer(db());
    const int id = writer.insert(4, period(), WorkPeriodWriter::Fields::All);
    EXPECT_EQ(row("WorkPeriod", "period_id", id, columns),
              (QStringList{"4", "Сварщик", "27-1", "12", "0", "0.5", "18", "примечание"}));
    // typeof shows rate stored as real and factMH as integer; only one row exists, so the count is
    // 1.
    EXPECT_EQ(db().scalarInt(QStringLiteral("select count(*) from WorkPeriod where typeof(rate)='real' and typeof(factMH)='integer'")), 1);

    TWorkPeriod entered = period();
    entered.post = QStringLiteral("Резчик");
    entered.stag.clear();
    entered.comment.clear();
    entered.rate.clear(); // an empty rate or hours keeps the stored one
    // Hours of only a space count as empty, so like the cleared rate they keep the stored "18";
    // the cleared stag and comment also keep theirs under Entered.
    entered.hours = QStringLiteral(" ");
    ASSERT_TRUE(writer.update(id, entered, WorkPeriodWriter::Fields::Entered));
    EXPECT_EQ(row("WorkPeriod", "period_id", id, columns),
              (QStringList{"4", "Резчик", "27-1", "12", "0", "0.5", "18", "примечание"}));

    TWorkPeriod cleared = period();
    cleared.rate.clear();
    cleared.factMH.clear();
    cleared.comment.clear();
    // updateOf moves the period to employee 5 and writes every field, so the empty rate, factMH
    // and comment become NULL instead of keeping old values.
    ASSERT_TRUE(writer.updateOf(5, id, cleared));
    EXPECT_EQ(row("WorkPeriod", "period_id", id, columns),
              (QStringList{"5", "Сварщик", "27-1", "NULL", "0", "NULL", "18", "NULL"}));

    EXPECT_FALSE(writer.update(id + 100, entered, WorkPeriodWriter::Fields::Entered));
}

TEST_F(DbWritersTest, AnImportedPeriodStoresUnnamedPostsClassAndTariffAsNullWhereTheOthersStoreEmptyTexts)
{
    const QStringList columns{"post", "post_staff", "utClass", "dopTariff", "list1_2", "comment"};
    TWorkPeriod unnamed = period();
    for (QString *text : {&unnamed.post, &unnamed.post_staff, &unnamed.utClass, &unnamed.dopTariff, &unnamed.list12,
                          &unnamed.comment})
        text->clear();
    WorkPeriodWriter writer(db());
    // With Imported the empty post, post_staff, utClass, dopTariff and comment are stored as NULL,
    // while list1_2 stays "".
    const int imported = writer.insert(4, unnamed, WorkPeriodWriter::Fields::Imported);
    EXPECT_EQ(row("WorkPeriod", "period_id", imported, columns),
              (QStringList{"NULL", "NULL", "NULL", "NULL", "", "NULL"}));
    const int entered = writer.insert(4, unnamed, WorkPeriodWriter::Fields::All);
    // With All the same empty fields are stored as "", except comment, which is NULL under either
    // field set.
    EXPECT_EQ(row("WorkPeriod", "period_id", entered, columns), (QStringList{"", "", "", "", "", "NULL"}));
}
