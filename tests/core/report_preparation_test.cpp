/*
 * Stores lists in the test database, runs the preparation classes on them, and checks what each
 * puts into a TReportManager: named variables and the record tables fDataReport1 to fDataReport3.
 * The helpers variableKeys and column flatten these into string lists for whole-list comparisons.
 * The tests cover variable keys and values, grouping of subdivisions and positions, the orders
 * chosen in the settings, the effective-count note, insurance numbers entered twice, refusal of
 * unstored lists, the text helpers for basis and rate, the summary reports, and the grouping of
 * search results.
 */
#include "ReportSampleList.h"
#include "db_test_support.h"

#include "app/AppError.h"
#include "db/ListStore.h"
#include "report/ListReportPreparation.h"
#include "report/NameListReportPreparation.h"
#include "report/SearchPrintPreparation.h"
#include "report/SummaryReportPreparation.h"
#include "report/TReportManager.h"

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Keys in the order fVariables holds them, so the comparisons check order as well as presence.
QStringList variableKeys(const TReportManager &report)
{
    QStringList keys;
    for (const ReportValue &variable : report.fVariables())
        keys << variable.fKey;
    return keys;
}

// One value per record, in table order, read by field key.
QStringList column(const ReportTable &table, const char *key)
{
    QStringList values;
    for (const ReportRecord &record : table.records())
        values << record.text(QString::fromLatin1(key));
    return values;
}

class ReportPreparationTest : public DbTest
{
protected:
    // Keeps the saved list so that later checks can read the ids assigned by the save, such as
    // subdivision ids.
    int store(TTheList list)
    {
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        m_stored = list;
        return list.list_id;
    }

    // Subdivisions are ordered by name unless a test asks for another order.
    TReportManager listReport(int listId, const QString &order = u("name"))
    {
        TReportManager report;
        ListReportPreparation(db(), m_progress).prepareListReport(listId, order, report);
        return report;
    }

    // Indexes the subdivisions in their stored order, which can differ from the order the report
    // shows them in.
    QString subdivisionId(int index) const { return QString::number(m_stored.subdiv[static_cast<size_t>(index)].subdiv_id); }

    // One subdivision with positions of one profession (begin date, actual number) and a number of
    // employees.
    TTheList oneSubdivision(std::vector<std::pair<QString, QString>> positions, int employees)
    {
        TTheList list = ReportSampleList::make();
        // Keeps only the first subdivision, the foundry, and replaces its positions with the given
        // ones.
        list.subdiv.resize(1);
        TSubdivision &sub = list.subdiv.front();
        sub.pos.clear();
        for (const auto &[begin, fact] : positions)
            sub.pos.push_back(ReportSampleList::position(u("Плавильщик"), begin, fact, {u("27-1"), QString(), QString()}));
        // Every employee copies the first one. Each gets its own insurance number, so none would
        // appear as entered twice.
        sub.empl.resize(static_cast<size_t>(employees), sub.empl.front());
        for (int i = 0; i < employees; ++i)
            sub.empl[static_cast<size_t>(i)].num = u("100-000-00%1 00").arg(i);
        return list;
    }

    RecordingProgress m_progress;
    TTheList m_stored;
};
}

TEST_F(ReportPreparationTest, ListReportHasItsVariablesInOrderAndTheOrganisationAsTyped)
{
    const TReportManager report = listReport(store(ReportSampleList::make()));
    // Fifteen variables in this order. The values checked next include the organisation name with
    // its quotes and angle brackets kept as typed.
    EXPECT_EQ(variableKeys(report),
              QStringList({u("directorPost"), u("directorFIO"), u("profkomFIO"), u("dateList"), u("version"), u("listType"),
                           u("orgName"), u("regNum"), u("orgType"), u("activityType"), u("year"), u("period"),
                           u("amountZlBySub"), u("postOK"), u("fioOK")}));
    EXPECT_EQ(report.variable(u("orgName")), u("ООО \"Завод 'Прогресс' <Север>\""));
    EXPECT_EQ(report.variable(u("listType")), u("ПЕРЕЧЕНЬ"));
    EXPECT_EQ(report.variable(u("directorPost")), u("Генеральный директор"));
    EXPECT_EQ(report.variable(u("postOK")), u("Начальник отдела кадров")) << "the head of personnel has no post";
    EXPECT_EQ(report.variable(u("profkomFIO")), u("Сидоров Олег Петрович"));
    EXPECT_EQ(report.variable(u("activityType")), u("24.10 25.11"));
    EXPECT_EQ(report.variable(u("period")), u("год (с 01.10.2023 по 31.12.2023)"));
    // Six is the number of employees in the sample's subdivisions (2 + 4, none in the third).
    EXPECT_EQ(report.variable(u("amountZlBySub")), u("Фактическое количество работников по поименным спискам подразделений - 6"));
}

// A correcting list adds its type after "ПЕРЕЧЕНЬ". Without a director, the post falls back to a
// generic title and the name is empty. Without employees there is no count line and no duplicates
// table.
TEST_F(ReportPreparationTest, ACorrectingListAndAListWithoutOfficialsOrEmployees)
{
    TTheList list = ReportSampleList::make();
    list.listType = u("КОРРЕКТИРУЮЩИЙ");
    list.dir.reset();
    list.bossOK.reset();
    for (TSubdivision &sub : list.subdiv)
        sub.empl.clear();
    const TReportManager report = listReport(store(list));
    EXPECT_EQ(report.variable(u("listType")), u("ПЕРЕЧЕНЬ КОРРЕКТИРУЮЩИЙ"));
    EXPECT_EQ(report.variable(u("directorPost")), u("Руководитель организации (учреждения)"));
    EXPECT_EQ(report.variable(u("directorFIO")), QString());
    EXPECT_EQ(report.variable(u("amountZlBySub")), QString());
    EXPECT_EQ(report.fDataReport3.count(), 0);
}

TEST_F(ReportPreparationTest, GroupsPositionsAndTheNoteOfASubdivisionWhoseNamedListCountsOtherwise)
{
    const TReportManager report = listReport(store(ReportSampleList::make()));
    // By name: Аппаратный (no employees), Водолазная (2 employees, 2 actual), Литейный (4 employees,
    // effective 2 + 1 = 3 since the later Плавильщик position counts).
    EXPECT_EQ(column(report.fDataReport1, "subDivision"),
              QStringList({u("(10) Аппаратный цех / Участок 3"), u("(2) Водолазная станция"),
                           u("(1) Литейный цех / Участок плавки")}));
    EXPECT_EQ(column(report.fDataReport1, "subManuf"), QStringList({QString(), QString(), u("Производство: Литейное производство")}));
    EXPECT_EQ(column(report.fDataReport1, "noteSub"),
              QStringList({QString(), QString(), u("(фактическое количество работников по поименному списку - 4)")}));
    // Positions are numbered 1 to 5 across the whole report, not from 1 again in each subdivision.
    EXPECT_EQ(column(report.fDataReport2, "nn"), QStringList({u("1"), u("2"), u("3"), u("4"), u("5")}));
    EXPECT_EQ(column(report.fDataReport2, "postName"),
              QStringList({u("Аппаратчик"), u("Водолаз"), u("Плавильщик"), u("Плавильщик"), u("Формовщик")}));
    // id ties each position to its subdivision's group. Ordering by name reverses the stored order
    // (foundry 0, divers 1, apparatus 2).
    EXPECT_EQ(column(report.fDataReport2, "id"),
              QStringList({subdivisionId(2), subdivisionId(1), subdivisionId(0), subdivisionId(0), subdivisionId(0)}));
    // Each basis code is followed by a space, including the last.
    EXPECT_EQ(column(report.fDataReport2, "base"), QStringList({u("27-2 "), u("ВОДОЛАЗ "), u("27-1 "), u("27-1 27-ГД "), u("27-2 ")}));
    EXPECT_EQ(column(report.fDataReport2, "amount").first(), u("3.5"));
    // The fourth position is the later Плавильщик position, which starts on 01.07.2022.
    EXPECT_EQ(column(report.fDataReport2, "dateIn").at(3), u("01.07.2022"));
}

// "number" orders the subdivision numbers as numbers: 1, 2, 10 rather than 1, 10, 2. An unknown
// order falls back to the name order.
TEST_F(ReportPreparationTest, SubdivisionOrdersOfTheSettings)
{
    const int listId = store(ReportSampleList::make());
    const struct
    {
        const char *order;
        QStringList numbers;
    } cases[] = {
        {"number", {u("(1)"), u("(2)"), u("(10)")}},
        {"sectionName", {u("(2)"), u("(10)"), u("(1)")}},
        {"name", {u("(10)"), u("(2)"), u("(1)")}},
        {"неизвестно", {u("(10)"), u("(2)"), u("(1)")}},
    };
    for (const auto &c : cases) {
        QStringList numbers;
        for (const QString &caption : column(listReport(listId, QString::fromUtf8(c.order)).fDataReport1, "subDivision"))
            numbers << caption.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(numbers, c.numbers) << c.order;
    }
}

// Subdivisions and employees typed in either letter case come in Russian alphabetical order in
// every list report, the letter case making no difference.
TEST_F(ReportPreparationTest, ListReportsOrderAlphabeticallyWhateverTheLetterCase)
{
    TTheList list = ReportSampleList::make();
    const TSubdivision foundry = list.subdiv.front();
    list.subdiv.clear();
    // Mixed letter case, plus a name starting with ё, which must sort with е at the start of the
    // alphabet and not after я.
    const QStringList names{u("Цех сборочный"), u("цех литейный"), u("Цех механический"), u("ёмкостный участок")};
    for (int i = 0; i < names.size(); ++i) {
        TSubdivision sub = foundry;
        sub.num = QString::number(i + 1);
        sub.name = names[i];
        sub.sectName.clear();
        list.subdiv.push_back(sub);
    }
    // Lower-case "борисов" must sort among the capitalised surnames, before Воронов and Воронцов.
    list.subdiv[1].empl[0].fam = u("борисов");
    list.subdiv[1].empl[1].fam = u("Воронцов");
    const int listId = store(list);
    const QStringList expected{u("ёмкостный участок"), u("цех литейный"), u("Цех механический"), u("Цех сборочный")};
    // Captions can carry a number prefix, so a subdivision is recognised by how its caption ends.
    const auto namesIn = [&](const QStringList &captions) {
        QStringList found;
        for (const QString &caption : captions) {
            for (const QString &name : names) {
                if (caption.endsWith(name))
                    found << name;
            }
        }
        return found;
    };
    TReportManager named;
    NameListReportPreparation(db(), m_progress).prepareNameListReport(listId, u("name"), u("FIO"), named);
    TReportManager staff;
    SummaryReportPreparation(db(), m_progress).prepareStatReport(listId, staff);
    EXPECT_EQ(namesIn(column(listReport(listId).fDataReport1, "subDivision")), expected) << "list";
    EXPECT_EQ(namesIn(column(named.fDataReport1, "subDivision")), expected) << "named list";
    EXPECT_EQ(namesIn(column(staff.fDataReport1, "subDivision")), expected) << "include";
    QStringList surnames;
    for (const ReportRecord &record : named.fDataReport2.records()) {
        // Only the employees of the second subdivision, "цех литейный", are compared.
        if (record.text(u("id")) == QString::number(m_stored.subdiv[1].subdiv_id))
            surnames << record.text(u("fio")).section(QLatin1Char(' '), 0, 0);
    }
    EXPECT_EQ(surnames, QStringList({u("борисов"), u("Воронов"), u("Воронцов"), u("Гусев")}));
}

// The later position sets the effective count; on the same day, the larger one does. A note with
// the employee count appears only when that count differs from the effective count and there are
// employees. Positions of 3 (2020) then 2 (2022) give 2: two employees match, three give a note of
// 3. On the same day, 3 and 5 give 5 in either order: 5 employees match, 3 give a note. With no
// employees, no note appears.
TEST_F(ReportPreparationTest, TheEffectiveCountTakesTheLaterPositionOrOnTheSameDayTheLargerOne)
{
    const struct
    {
        std::vector<std::pair<QString, QString>> positions;
        int employees;
        QString note;
    } cases[] = {
        {{{u("01.01.2020"), u("3")}, {u("01.07.2022"), u("2")}}, 2, QString()},
        {{{u("01.01.2020"), u("3")}, {u("01.07.2022"), u("2")}}, 3, u("3")},
        {{{u("01.01.2020"), u("3")}, {u("01.07.2022"), u("4")}}, 4, QString()},
        {{{u("01.07.2022"), u("3")}, {u("01.07.2022"), u("5")}}, 5, QString()},
        {{{u("01.07.2022"), u("5")}, {u("01.07.2022"), u("3")}}, 5, QString()},
        {{{u("01.07.2022"), u("5")}, {u("01.07.2022"), u("3")}}, 3, u("3")},
        {{{u("01.01.2020"), u("5")}}, 0, QString()},
    };
    // Each case stores a list of another year, starting from 2001.
    int year = 2000;
    for (const auto &c : cases) {
        TTheList list = oneSubdivision(c.positions, c.employees);
        list.year = QString::number(++year); // another list each time, not the one stored before
        const TReportManager report = listReport(store(list));
        const QString expected =
            c.note.isEmpty() ? QString() : u("(фактическое количество работников по поименному списку - %1)").arg(c.note);
        EXPECT_EQ(report.fDataReport1.at(0).text(u("noteSub")), expected)
            << c.positions.back().first.toStdString() << " " << c.positions.back().second.toStdString() << " employees "
            << c.employees;
    }
}

TEST_F(ReportPreparationTest, AnInsuranceNumberEnteredTwiceListsEveryPlace)
{
    TTheList list = ReportSampleList::make();
    // The divers' station's first employee, Антонов, already appears in the foundry. Copying him
    // there again makes his number appear three times.
    list.subdiv[1].empl.push_back(list.subdiv[1].empl.front()); // twice in the divers' station as well
    const TReportManager report = listReport(store(list));
    // One record per insurance number, however many times it appears. subList names every place,
    // including the repeat in the same subdivision.
    ASSERT_EQ(report.fDataReport3.count(), 1);
    const ReportRecord &twice = report.fDataReport3.at(0);
    EXPECT_EQ(twice.text(u("sn")), u("112-233-445 95"));
    EXPECT_EQ(twice.text(u("fio")), u("Антонов Пётр Ильич"));
    EXPECT_EQ(twice.text(u("subList")),
              u("(1) Литейный цех Участок плавки; (2) Водолазная станция; (2) Водолазная станция; "));
    // RTF file creation is the last progress step announced, after the duplicates step.
    EXPECT_EQ(m_progress.texts.last(), u("Формирование файла RTF..."));
    EXPECT_TRUE(m_progress.texts.contains(u("Подготовка данных для печати. \"Двойники\".")));
}

TEST_F(ReportPreparationTest, AListThatIsNotStoredIsRefused)
{
    TReportManager report;
    // Id 999 is never stored. Each of the three preparations refuses it by throwing AppError.
    EXPECT_THROW(ListReportPreparation(db(), m_progress).prepareListReport(999, u("name"), report), AppError);
    EXPECT_THROW(NameListReportPreparation(db(), m_progress).prepareNameListReport(999, u("name"), u("staff"), report),
                 AppError);
    EXPECT_THROW(SummaryReportPreparation(db(), m_progress).prepareStatReport(999, report), AppError);
}

TEST(NameListTextsTest, BasisTextWithTheWorkedTimeInItsUnits)
{
    using W = NameListReportPreparation::WorkedTime;
    const struct
    {
        QStringList codes;
        W worked;
        QString expected;
    } cases[] = {
        {{u("27-1"), u("27-ГД")}, {}, u("27-1 27-ГД ")},
        {{u("27-ПД")}, {u("ЗП12Б"), u("3"), u("4")}, u("27-ПД  (ЗП12Б)")},
        {{u("ВОДОЛАЗ")}, {u("ВОДОЛАЗ"), u("120"), u("30")}, u("ВОДОЛАЗ  (водолаз 120 ч 30 мин)")},
        {{u("ВОДОЛАЗ")}, {u("ВОДОЛАЗ"), QString(), u("30")}, u("ВОДОЛАЗ  (водолаз 30 мин)")},
        {{u("27-1"), u("САМОЛЕТ")}, {u("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"), u("10"), u("5")}, u("27-1 САМОЛЕТ  (ФАКТ 10 ч 5 мин)")},
        {{u("САМОЛЕТ"), u("27-1")}, {u("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"), u("10"), u("5")}, u("САМОЛЕТ 27-1  (ФАКТ 10 мес 5 д)")},
        {{u("РЕАКТИВН")}, {u("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"), u("10"), u("5")}, u("РЕАКТИВН  (ФАКТ 10 прыж.)")},
        {{}, {u("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ"), QString(), u("5")}, u(" (ФАКТ 5 д)")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NameListReportPreparation::basisText(c.codes, c.worked), c.expected) << c.expected.toStdString();
}

TEST(NameListTextsTest, RateTextWithItsHours)
{
    // A rate with hours shows the hours in parentheses, and hours alone show as "18ч". When both
    // are empty, the text is "ПЗ".
    EXPECT_EQ(NameListReportPreparation::rateText(u("0.5"), u("18")), u("0.5 (18ч)"));
    EXPECT_EQ(NameListReportPreparation::rateText(u("1"), QString()), u("1"));
    EXPECT_EQ(NameListReportPreparation::rateText(QString(), u("18")), u("18ч"));
    EXPECT_EQ(NameListReportPreparation::rateText(QString(), QString()), u("ПЗ"));
}

// For this sample, FIO and SNILS give the same order. The staff order moves Борисова to the end of
// the foundry's employees.
TEST_F(ReportPreparationTest, NamedListRecordsInTheEmployeeOrderOfTheSettings)
{
    const int listId = store(ReportSampleList::make());
    const struct
    {
        const char *order;
        QStringList names;
    } cases[] = {
        {"FIO", {u("Антонов"), u("Дёмин"), u("Антонов"), u("Борисова"), u("Воронов"), u("Гусев")}},
        {"SNILS", {u("Антонов"), u("Дёмин"), u("Антонов"), u("Борисова"), u("Воронов"), u("Гусев")}},
        {"staff", {u("Антонов"), u("Дёмин"), u("Антонов"), u("Воронов"), u("Гусев"), u("Борисова")}},
    };
    for (const auto &c : cases) {
        TReportManager report;
        NameListReportPreparation(db(), m_progress).prepareNameListReport(listId, u("name"), QString::fromUtf8(c.order), report);
        QStringList names;
        for (const QString &fio : column(report.fDataReport2, "fio"))
            names << fio.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(names, c.names) << c.order;
        EXPECT_EQ(column(report.fDataReport1, "subDivision"),
                  QStringList({u("(2) Водолазная станция"), u("(1) Литейный цех / Участок плавки")}))
            << "a subdivision without employees has no group";
    }
}

TEST_F(ReportPreparationTest, NamedListRecordFields)
{
    const int listId = store(ReportSampleList::make());
    TReportManager report;
    // Ordered by subdivision name, so the two divers come first and numbering continues into the
    // foundry.
    NameListReportPreparation(db(), m_progress).prepareNameListReport(listId, u("name"), u("FIO"), report);
    EXPECT_EQ(variableKeys(report), QStringList({u("orgName"), u("regNum"), u("year"), u("period"), u("version"),
                                                 u("postOK"), u("fioOK")}));
    EXPECT_EQ(m_progress.texts.first(), u("Подготовка данных для печати. Поименный список."));
    // The progress maximum is the sample's 6 employees plus its 5 positions.
    EXPECT_EQ(m_progress.maximum, 6 + 5);
    const ReportRecord &first = report.fDataReport2.at(2); // Антонов in the foundry
    EXPECT_EQ(first.text(u("nn")), u("3"));
    EXPECT_EQ(first.text(u("id")), subdivisionId(0));
    EXPECT_EQ(first.text(u("sn")), u("112-233-445 95"));
    EXPECT_EQ(first.text(u("fio")), u("Антонов Пётр Ильич"));
    EXPECT_EQ(first.text(u("base")), u("27-1 27-ГД "));
    EXPECT_EQ(first.text(u("rate")), u("0.5 (18ч)"));
    EXPECT_EQ(first.text(u("beginDate")), u("01.01.2023"));
    EXPECT_EQ(first.text(u("pDate")), u("12.04.2025"));
    // A diver's basis shows the diving hours and minutes from the worked time.
    EXPECT_EQ(report.fDataReport2.at(0).text(u("base")), u("ВОДОЛАЗ  (водолаз 120 ч 30 мин)"));
    // An empty patronymic still leaves the space before it.
    EXPECT_EQ(report.fDataReport2.at(5).text(u("fio")), u("Гусев Олег ")) << "no patronymic";
}

TEST_F(ReportPreparationTest, SummariesCountStaffAndEmployeesPerSubdivisionAndBasis)
{
    const int listId = store(ReportSampleList::make());
    TReportManager staff;
    SummaryReportPreparation(db(), m_progress).prepareStatReport(listId, staff);
    EXPECT_EQ(variableKeys(staff), QStringList({u("orgName"), u("regNum"), u("year"), u("period"), u("version"),
                                                u("subDivTotal"), u("postTotal")}));
    EXPECT_EQ(staff.variable(u("subDivTotal")), u("3"));
    // Two open Плавильщик positions of 3.5 count once: same subdivision, profession and staff.
    EXPECT_EQ(column(staff.fDataReport2, "sSum"), QStringList({u("3.5"), u("3.5"), u("3.5"), u("3.5")}));
    EXPECT_EQ(staff.variable(u("postTotal")), u("14"));
    // The summary's captions carry no number prefix.
    EXPECT_EQ(column(staff.fDataReport1, "subDivision"),
              QStringList({u("Аппаратный цех / Участок 3"), u("Водолазная станция"), u("Литейный цех / Участок плавки")}));

    TReportManager employees;
    SummaryReportPreparation(db(), m_progress).prepareStatNameListReport(listId, employees);
    EXPECT_EQ(variableKeys(employees),
              QStringList({u("orgName"), u("regNum"), u("year"), u("period"), u("version"), u("total")}));
    EXPECT_EQ(employees.variable(u("total")), u("6"));
    // Employees are counted per basis code, so an employee with two codes counts under both. 3 + 1
    // + 1 + 2 = 7 over 6 employees.
    EXPECT_EQ(column(employees.fDataReport3, "pbName"), QStringList({u("27-1"), u("27-2"), u("27-ГД"), u("ВОДОЛАЗ")}));
    EXPECT_EQ(column(employees.fDataReport3, "pbCount"), QStringList({u("3"), u("1"), u("1"), u("2")}));
}

// A new group starts whenever the caption differs from the previous row. Its id is the 1-based
// number of its first row, so returning to "Цех 1" at row 4 makes a new group 4.
TEST(SearchPrintTest, ResultsAreGroupedByCaptionUnderTheNumberOfTheGroupsFirstRow)
{
    const std::vector<QStringList> rows{
        {u("Цех 1"), u("Участок"), u("111"), u("Иванов"), u("Иван"), u("Иванович"), u("Слесарь"), u("27-1"), u("1010")},
        {u("Цех 1"), u("Участок"), u("222"), u("Петров"), u("Пётр"), u(""), u("Слесарь"), u("27-2"), u("1020")},
        {u("Цех 2"), u(""), u("333"), u("Сидоров"), u("Олег"), u("Ильич"), u("Токарь"), u("27-1"), u("1030")},
        {u("Цех 1"), u("Участок"), u("444"), u("Котов"), u("Лев"), u("Ильич"), u("Токарь"), u("27-1"), u("1040")},
    };
    RecordingProgress progress;
    TReportManager report;
    SearchPrintPreparation(progress).prepareFindEmplReport({u("ООО 'Ромашка'"), u("071-001-000123"), u("2023"), u("по ФИО")},
                                                           rows, report);
    EXPECT_EQ(report.variable(u("orgName")), u("ООО 'Ромашка'"));
    EXPECT_EQ(variableKeys(report), QStringList({u("orgName"), u("regNum"), u("year"), u("condition"), u("version")}));
    EXPECT_EQ(column(report.fDataReport1, "id"), QStringList({u("1"), u("3"), u("4")}));
    EXPECT_EQ(column(report.fDataReport1, "subDivision"), QStringList({u("Цех 1 / Участок"), u("Цех 2"), u("Цех 1 / Участок")}));
    EXPECT_EQ(column(report.fDataReport2, "id"), QStringList({u("1"), u("1"), u("3"), u("4")}));
    // A missing patronymic leaves a trailing space after the first name.
    EXPECT_EQ(column(report.fDataReport2, "fio").at(1), u("Петров Пётр "));
    // list12 takes the ninth column of a result row.
    EXPECT_EQ(column(report.fDataReport2, "list12").at(2), u("1030"));
    EXPECT_EQ(progress.maximum, 4 + 6);

    TReportManager pension;
    // Empty particulars are accepted. The seventh column becomes pensDate, and an empty second
    // caption part leaves the subdivision caption as "Цех" alone.
    SearchPrintPreparation(progress).prepareFindToPensReport({}, {{u("Цех"), u(""), u("555"), u("Ким"), u("Ян"), u("Ли"), u("01.02.2025")}},
                                                             pension);
    EXPECT_EQ(column(pension.fDataReport2, "pensDate"), QStringList({u("01.02.2025")}));
    EXPECT_EQ(column(pension.fDataReport1, "subDivision"), QStringList({u("Цех")}));
}
