/*
 * Tests the order and content in which ListLoader reads a stored list back. The fixture saves a
 * list whose subdivisions, positions, employees and work periods are stored out of order, with
 * mixed case, Ё against Е, bad dates and nulls. It loads the list with load() and checks the order
 * at each level, the progress texts, how stored values map onto the model, and what a missing key
 * gives.
 */
#include "db_test_support.h"

#include "app/DateFormat.h"
#include "app/IniFile.h"
#include "app/ProgramSettings.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"

namespace {
// Each test starts with orderingList saved into the test database; listId is its key, or -1 when
// saving failed.
class DbLoadTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // saveListToDB fills the ids in list, which is why list is assigned inside the call and
        // list.list_id is read after it; the tests later take subdivision and position ids from
        // list.
        listId = ListStore(db()).saveListToDB(list = orderingList(), QString(), progress) ? list.list_id : -1;
    }

    // Loads all subdivisions by default, or only the one with subdivId, into a fresh list;
    // progress keeps recording across calls until it is reset.
    TTheList load(int subdivId = ListLoader::allSubdivisions, EmployeeOrder order = EmployeeOrder::ByName)
    {
        TTheList loaded;
        ListLoader(db(), order).loadOrgFromDB(listId, subdivId, loaded, progress);
        return loaded;
    }

    // Subdivisions, positions, employees and periods stored in an order different from the loaded one.
    static TTheList orderingList()
    {
        TTheList list;
        list.num = QStringLiteral("000-000-000001");
        list.year = QStringLiteral("2024");
        list.period = 12;
        // The names differ in case (Цех, цех), in Ё against Е (Ёлочный, Елец) and in section, so
        // the load must sort by name, then by section, ignoring case.
        const char *subdivisions[][3] = {{"1", "Цех", "участок 2"}, {"2", "Жаба", ""}, {"3", "цех", "Участок 1"},
                                         {"4", "Ёлочный", ""},     {"5", "Елец", ""},  {"6", "администрация", ""}};
        for (const auto &s : subdivisions) {
            TSubdivision sub;
            sub.num = QString::fromUtf8(s[0]);
            sub.name = QString::fromUtf8(s[1]);
            sub.sectName = QString::fromUtf8(s[2]);
            list.subdiv.push_back(sub);
        }
        // Only the first stored subdivision gets rows: five positions, four employees, and five
        // work periods for the first employee.
        TSubdivision &first = list.subdiv[0];
        for (const char *profession : {"слесарь", "Ёмкостник", "аппаратчик", "Егерь", "Аппаратчик Б"}) {
            TListPosition p;
            p.proff = QString::fromUtf8(profession);
            first.pos.push_back(p);
        }
        // Insurance numbers sort differently from names: by number the order is 050, 100, 200,
        // 300.
        const char *employees[][4] = {{"200-000-000 01", "иванова", "Анна", "Б"},
                                      {"100-000-000 02", "Иванов", "Яков", "А"},
                                      {"050-000-000 03", "Ёжиков", "Петр", "В"},
                                      {"300-000-000 04", "иванов", "борис", "А"}};
        for (const auto &e : employees) {
            TEmployee employee;
            employee.num = QString::fromUtf8(e[0]);
            employee.fam = QString::fromUtf8(e[1]);
            employee.nam = QString::fromUtf8(e[2]);
            employee.ot = QString::fromUtf8(e[3]);
            first.empl.push_back(employee);
        }
        // The begin dates include a valid date with leading zeros, one without, a 31st of February
        // and an empty one.
        for (const char *beg : {"01.02.2023", "31.2.2023", "1.1.2023", "", "15.12.2022"}) {
            TWorkPeriod w;
            w.period.fBeg = QString::fromUtf8(beg);
            first.empl[0].workPeriod.push_back(w);
        }
        return list;
    }

    TTheList list;
    int listId = -1;
    // Records the texts, maximum and position for the progress checks.
    RecordingProgress progress;
};

// Subdivision display names in loaded order as getName gives them, e.g. "3 цех, Участок 1" for a
// subdivision with a section.
QStringList namesOf(const TTheList &list)
{
    QStringList names;
    for (const TSubdivision &s : list.subdiv)
        names << s.getName();
    return names;
}
}

TEST_F(DbLoadTest, SubdivisionsComeByNameThenSectionIgnoringCaseWithЁBesideЕ)
{
    // Ё counts as Е, so Елец comes before Ёлочный (л-е against л-о), and the two shops fall back
    // to the section: Участок 1 before участок 2.
    EXPECT_EQ(namesOf(load()), (QStringList{QStringLiteral("6 администрация"), QStringLiteral("5 Елец"),
                                            QStringLiteral("4 Ёлочный"), QStringLiteral("2 Жаба"),
                                            QStringLiteral("3 цех, Участок 1"), QStringLiteral("1 Цех, участок 2")}));
}

TEST_F(DbLoadTest, PositionsComeByProfessionIgnoringCase)
{
    QStringList professions;
    const TTheList loaded = load();
    // All positions are in the subdivision sorted last, so back() finds them.
    for (const TListPosition &p : loaded.subdiv.back().pos)
        professions << p.proff;
    // With Ё read as Е, Егерь (е-г) comes before Ёмкостник (е-м).
    EXPECT_EQ(professions, (QStringList{QStringLiteral("аппаратчик"), QStringLiteral("Аппаратчик Б"), QStringLiteral("Егерь"),
                                        QStringLiteral("Ёмкостник"), QStringLiteral("слесарь")}));
}

TEST_F(DbLoadTest, EmployeesComeByNamesOrByInsuranceNumberAsConfigured)
{
    const auto fullNames = [](const TTheList &loaded) {
        QStringList names;
        for (const TEmployee &e : loaded.subdiv.back().empl)
            names << e.fam + QLatin1Char(' ') + e.nam;
        return names;
    };
    // By name: surname, then first name, ignoring case, so иванов борис comes before Иванов Яков
    // and both come before иванова.
    EXPECT_EQ(fullNames(load()), (QStringList{QStringLiteral("Ёжиков Петр"), QStringLiteral("иванов борис"),
                                              QStringLiteral("Иванов Яков"), QStringLiteral("иванова Анна")}));
    EXPECT_EQ(fullNames(load(ListLoader::allSubdivisions, EmployeeOrder::ByNumber)),
              (QStringList{QStringLiteral("Ёжиков Петр"), QStringLiteral("Иванов Яков"), QStringLiteral("иванова Анна"),
                           QStringLiteral("иванов борис")}));

    IniFile(m_home.path() + QStringLiteral("list.ini")).writeString(QStringLiteral("print"), QStringLiteral("sortSubNameListBy"), QStringLiteral("num"));
    EXPECT_EQ(employeeOrderOf(ProgramSettings::inFolder(m_home.path())), EmployeeOrder::ByNumber);
    // The setting is read from list.ini in the test's folder. "num" selects ByNumber, while a
    // value that is not exactly num, here one carrying SQL, falls back to ByName.
    IniFile(m_home.path() + QStringLiteral("list.ini")).writeString(QStringLiteral("print"), QStringLiteral("sortSubNameListBy"), QStringLiteral("num; drop table List"));
    EXPECT_EQ(employeeOrderOf(ProgramSettings::inFolder(m_home.path())), EmployeeOrder::ByName);
}

TEST_F(DbLoadTest, WorkPeriodsComeByBeginDateWithUnreadableDatesLast)
{
    QStringList begins;
    const TTheList loaded = load();
    for (const TEmployee &e : loaded.subdiv.back().empl) {
        for (const TWorkPeriod &w : e.workPeriod)
            begins << w.period.fBeg;
    }
    // Readable dates come in date order; 31.2.2023 and the empty date follow in their stored
    // order.
    EXPECT_EQ(begins, (QStringList{QStringLiteral("15.12.2022"), QStringLiteral("1.1.2023"), QStringLiteral("01.02.2023"),
                                   QStringLiteral("31.2.2023"), QString()}));
}

TEST_F(DbLoadTest, OneSubdivisionAndProgressTexts)
{
    // The ids were filled in at save time; index 2 is the third stored subdivision, not the third
    // loaded one.
    const int shop = list.subdiv[2].subdiv_id; // "3 цех, Участок 1"
    const TTheList one = load(shop);
    EXPECT_EQ(namesOf(one), QStringList{QStringLiteral("3 цех, Участок 1")});
    // Loading one subdivision reports its name with the loading suffix and sets no maximum.
    EXPECT_EQ(progress.texts.last(), QStringLiteral(" 3 цех, Участок 1 (Загрузка)"));
    EXPECT_EQ(progress.maximum, 0);

    // Reset so the whole-list load records from scratch; its last text appends each subdivision in
    // loaded order.
    progress = RecordingProgress();
    const TTheList all = load();
    EXPECT_EQ(progress.maximum, 9);
    EXPECT_EQ(progress.position, 9);
    EXPECT_TRUE(progress.texts.last().startsWith(QStringLiteral(" 6 администрация (Загрузка) 5 Елец (Загрузка)")));
    EXPECT_TRUE(progress.texts.last().endsWith(QStringLiteral(" 1 Цех, участок 2 (Загрузка)")));
}

TEST_F(DbLoadTest, StoredOddsAreReadAsTheModelExpects)
{
    const int shop = list.subdiv[0].subdiv_id;
    const int position = list.subdiv[0].pos[0].position_id;
    // Four bases for one position, while the model holds three; the fourth stored one does not
    // appear.
    for (const char *code : {"27-1", "27-2", "28-ПД", "СЕЛО"})
        db().cached(QStringLiteral("insert into PrivilegeBasis (position_id, name) values (?, ?)")).bindAll(position, QString::fromUtf8(code)).exec();
    // A null manufactureName and a nav1Beg holding the empty-date mask must both load as empty
    // strings.
    db().cached(QStringLiteral("update Subdivision set manufactureName=null, nav1Beg=?, nav1End='31.12.2023' where subdiv_id=?"))
        .bindAll(DateFormat::emptyDateMask(), shop)
        .exec();
    // staff 2.0 must read as "2" and a null fact as empty.
    db().cached(QStringLiteral("update ListPos set staff=2.0, fact=null where position_id=?")).bind(1, position).exec();

    const TTheList loaded = load(shop);
    // слесарь sorts last among the positions.
    const TListPosition &p = loaded.subdiv[0].pos.back(); // "слесарь"
    EXPECT_EQ(p.basis, (std::array<QString, 3>{QStringLiteral("27-1"), QStringLiteral("27-2"), QStringLiteral("28-ПД")}));
    EXPECT_EQ(p.total, QStringLiteral("2"));
    EXPECT_EQ(p.fact, QString());
    EXPECT_EQ(loaded.subdiv[0].manufName, QString());
    EXPECT_EQ(loaded.subdiv[0].nav1beg, QString());
    EXPECT_EQ(loaded.subdiv[0].nav1end, QStringLiteral("31.12.2023"));
}

TEST_F(DbLoadTest, AKeyWithoutAListGivesAnEmptyListAndCountsOfNothingAreZero)
{
    TTheList missing;
    // listId + 100 names no stored list; the loader still sets list_id and leaves the rest empty.
    ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId + 100, ListLoader::allSubdivisions, missing, progress);
    EXPECT_EQ(missing.list_id, listId + 100);
    EXPECT_TRUE(missing.num.isEmpty());
    EXPECT_TRUE(missing.subdiv.empty());
    // An unknown official key gives a default TOfficial.
    EXPECT_EQ(ListLoader(db(), EmployeeOrder::ByName).loadOfficial(12345), TOfficial());

    ListQueries queries(db());
    EXPECT_EQ(queries.getPositionsCount(listId + 100), 0);
    EXPECT_EQ(queries.getPositionsCount(listId), 5);
    // subdiv[1] has no positions, so its count is zero; the counts without a subdivision cover the
    // whole list.
    EXPECT_EQ(queries.getPositionsCount(listId, list.subdiv[1].subdiv_id), 0);
    EXPECT_EQ(queries.getEmplsCount(listId), 4);
    EXPECT_EQ(queries.getEmplsCount(listId, list.subdiv[0].subdiv_id), 4);
    EXPECT_EQ(queries.getWorkPeriodCount(listId), 5);
}

TEST_F(DbLoadTest, ListAndSubdivisionsWithoutTheirRows)
{
    const int first = list.subdiv[0].subdiv_id; // holds the positions and employees
    TTheList headers;
    // Loads the list header and the one subdivision, leaving its positions and employees unloaded
    // even though that subdivision has them.
    ListLoader(db(), EmployeeOrder::ByName).loadListAndSubdivisions(listId, first, headers, progress);
    EXPECT_EQ(headers.list_id, listId);
    EXPECT_EQ(headers.num, QStringLiteral("000-000-000001"));
    EXPECT_EQ(headers.year, QStringLiteral("2024"));
    ASSERT_EQ(namesOf(headers), QStringList{QStringLiteral("1 Цех, участок 2")});
    EXPECT_TRUE(headers.subdiv[0].pos.empty());
    EXPECT_TRUE(headers.subdiv[0].empl.empty());
}
