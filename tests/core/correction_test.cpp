/*
 * Tests the correction code in process. ListComparison::compare is run between a list read back
 * from a saved file through SubmittedList::readFor and a current list. ListCorrection's compare
 * and makeCorrecting are tested, including their refusals, as is SubmissionStore's keeping of
 * saved files. The fixture installs the data files, loads the reference data, stores the submitted
 * list and saves it to the out folder through TListSaver; that save also leaves one kept copy in
 * the store. Tests then change copies of the loaded list and check which positions and employees
 * are reported, with which kind of change and which fields.
 */
#include "correction_test_lists.h"
#include "db_test_support.h"
#include "session_test_lists.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "correction/ComparisonProtocol.h"
#include "correction/CorrectingList.h"
#include "correction/ListComparison.h"
#include "correction/ListCorrection.h"
#include "correction/SubmittedList.h"
#include "db/ListDeletion.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "exchange/PerechXmlImport.h"
#include "exchange/SubmissionStore.h"
#include "exchange/TListSaver.h"
#include "model/TReferenceData.h"
#include "reference/ReferenceDataLoader.h"
#include "session/ExportVerdict.h"

#include <QFile>

#include <functional>
#include <stdexcept>

using ListComparison::Change;

namespace ListComparison {
// gtest finds this PrintTo in FieldChange's namespace and prints a field change as "field: before
// -> after" in failure messages.
void PrintTo(const FieldChange &field, std::ostream *out)
{
    *out << (field.field + QStringLiteral(": ") + field.before + QStringLiteral(" -> ") + field.after).toStdString();
}
}

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so the result of comparing two byte arrays also
    // depends on both files being there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder with the shipped data files: the submitted list is stored and saved as a file.
class CorrectionTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ProgramDir::installMissingDataFiles(m_home.path());
        m_reference = ReferenceDataLoader::loadComplete(m_home.path());
        m_submittedId = store(CorrectionTestLists::submitted());
        m_submittedFile = save(m_submittedId, QStringLiteral("out"));
    }

    int store(TTheList list)
    {
        // saveAsNewList stores the list under a new id and sets list_id on this copy, which is
        // returned.
        ListStore(db()).saveAsNewList(list, QString(), m_progress);
        return list.list_id;
    }
    TTheList load(int listId)
    {
        TTheList list;
        // Loads every subdivision of the list, with employees ordered by name.
        ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, m_progress);
        return list;
    }
    QString save(int listId, const QString &folder)
    {
        // folder is a single name appended to the program folder, such as "out" or "again". mkpath
        // creates it before TListSaver writes into it.
        QDir().mkpath(m_home.path() + folder);
        const QString dir = m_home.path() + folder;
        // save returns only the file name, which is joined to the folder here to give the full
        // path. The trailing false is passed as it stands.
        return dir + QLatin1Char('/') + TListSaver(m_reference, m_progress, m_home.path()).save(db(), dir, listId, false);
    }
    bool checkPasses(int listId)
    {
        // Runs the whole-list verdict on the stored list with default switches. allowed() tells
        // whether that list may be exported.
        return ExportVerdict::ofStoredList(db(), m_reference, listId, m_progress, TSubdivisionSession::Switches{}).allowed();
    }

    TReferenceData m_reference;
    NullProgress m_progress;
    int m_submittedId = -1;
    QString m_submittedFile;
};

// The lists come from the database with their subdivisions and positions sorted by name: the
// forge (Кузнец) first, then the welding shop (Резчик, Сварщик).
TSubdivision &subdivision(TTheList &list, const QString &name)
{
    for (TSubdivision &s : list.subdiv)
        if (s.name == name)
            return s;
    // A name that is not found throws, so a test naming a missing subdivision fails with this
    // message instead of using an invalid reference.
    throw std::runtime_error("no such subdivision");
}

TSubdivision &forge(TTheList &list)
{
    return subdivision(list, QString::fromUtf8("Кузнечный цех"));
}

TSubdivision &welding(TTheList &list)
{
    return subdivision(list, QString::fromUtf8("Сварочный цех"));
}

TListPosition &position(TTheList &list, const QString &profession)
{
    for (TSubdivision &s : list.subdiv)
        for (TListPosition &p : s.pos)
            if (p.proff == profession)
                return p;
    throw std::runtime_error("no such position");
}

// Pairs a change kind with a profession. The defaulted == lets whole vectors be compared with
// EXPECT_EQ.
struct Expected
{
    Change change;
    QString profession;
    bool operator==(const Expected &) const = default;
};

void PrintTo(const Expected &expected, std::ostream *out)
{
    *out << ListComparison::changeTypeText(expected.change).toStdString() << " " << expected.profession.toStdString();
}

// Keeps only the change kind and profession of each position, in the order compare reported them.
std::vector<Expected> found(const ListComparison::Result &result)
{
    std::vector<Expected> kinds;
    for (const ListComparison::PositionChange &change : result.positions)
        kinds.push_back({change.change, change.position.proff});
    return kinds;
}

QString u(const char *text)
{
    return QString::fromUtf8(text);
}
}

// Saved and read back, a list differs in nothing from itself: the file loses no field the
// comparison looks at.
TEST_F(CorrectionTest, TheSavedFileComparesUnchangedWithItsList)
{
    const TTheList current = load(m_submittedId);
    // readFor reads the saved file with the schema from the program folder, taking the current
    // list as a second argument.
    const ListComparison::Result result = ListComparison::compare(SubmittedList::readFor(m_submittedFile, current, ReferenceDataLoader::schemaPath(m_home.path())), current);
    EXPECT_EQ(found(result), (std::vector<Expected>{{Change::Unchanged, u("Кузнец")},
                                                    {Change::Unchanged, u("Резчик")},
                                                    {Change::Unchanged, u("Сварщик")}}));
    // The submitted list holds one employee, who matches himself unchanged.
    ASSERT_EQ(result.employees.size(), 1u);
    EXPECT_EQ(result.employees[0].change, Change::Unchanged);
}

// Each kind of change, position by position: the current list's positions in its order, then the
// submitted ones it no longer has.
TEST_F(CorrectionTest, EachChangeOfTheListIsFoundWithItsFields)
{
    struct Case
    {
        const char *name;
        std::function<void(TTheList &)> change;
        std::vector<Expected> positions;
        std::vector<ListComparison::FieldChange> fields; // of the first corrected position
    };
    // The three positions left unchanged. Cases reuse them where a change does not touch them.
    const Expected forgeSmith{Change::Unchanged, u("Кузнец")};
    const Expected cutter{Change::Unchanged, u("Резчик")};
    const Expected welder{Change::Unchanged, u("Сварщик")};
    // The cases show what identifies a position. A new profession, entry date, list code,
    // subdivision number or section name reports the position as added, with the old one deleted
    // at the end of the list. Counts, end date, basis and documents report it as corrected. The
    // change type alone changes nothing. An exact duplicate matches once and is reported added the
    // second time.
    const Case cases[] = {
        {"actual count and end date changed", [](TTheList &list) {
             position(list, u("Сварщик")).fact = u("2");
             position(list, u("Сварщик")).period.fEnd = u("31.12.2021");
         },
         {forgeSmith, cutter, {Change::Corrected, u("Сварщик")}},
         {{u("Фактическая численность"), u("1"), u("2")}, {u("Дата вывода из шт. расписания"), QString(), u("31.12.2021")}}},
        {"position added", [](TTheList &list) {
             forge(list).pos.push_back(forge(list).pos[0]);
             forge(list).pos[1].proff = u("Штамповщик");
         },
         {forgeSmith, {Change::Added, u("Штамповщик")}, cutter, welder},
         {}},
        {"position removed", [](TTheList &list) { welding(list).pos.erase(welding(list).pos.begin()); },
         {forgeSmith, welder, {Change::Deleted, u("Резчик")}},
         {}},
        {"profession renamed", [](TTheList &list) { position(list, u("Резчик")).proff = u("Газорезчик"); },
         {forgeSmith, {Change::Added, u("Газорезчик")}, welder, {Change::Deleted, u("Резчик")}},
         {}},
        {"date of entry changed", [](TTheList &list) { position(list, u("Кузнец")).period.fBeg = u("01.02.2000"); },
         {{Change::Added, u("Кузнец")}, cutter, welder, {Change::Deleted, u("Кузнец")}},
         {}},
        {"list code changed", [](TTheList &list) { position(list, u("Кузнец")).list12 = u("2010100б-11618"); },
         {{Change::Added, u("Кузнец")}, cutter, welder, {Change::Deleted, u("Кузнец")}},
         {}},
        {"subdivision moved to another number", [](TTheList &list) { forge(list).num = u("3"); },
         {{Change::Added, u("Кузнец")}, cutter, welder, {Change::Deleted, u("Кузнец")}},
         {}},
        {"section renamed", [](TTheList &list) { forge(list).sectName = u("Участок 2"); },
         {{Change::Added, u("Кузнец")}, cutter, welder, {Change::Deleted, u("Кузнец")}},
         {}},
        {"basis and documents changed", [](TTheList &list) {
             position(list, u("Кузнец")).basis[1] = u("27-1");
             position(list, u("Кузнец")).docs = u("Приказ №6");
         },
         {{Change::Corrected, u("Кузнец")}, cutter, welder},
         {{u("Основание льготы 2"), QString(), u("27-1")}, {u("Подтвержд. документы"), u("Приказ №5"), u("Приказ №6")}}},
        {"a second position of the same profession, code and date",
         [](TTheList &list) { forge(list).pos.push_back(forge(list).pos[0]); },
         {forgeSmith, {Change::Added, u("Кузнец")}, cutter, welder},
         {}},
        {"only the change type differs", [](TTheList &list) { position(list, u("Сварщик")).posType = u("ДОБАВЛЕНА"); },
         {forgeSmith, cutter, welder},
         {}},
    };
    // The file is read once. Each case changes its own copy of the stored list.
    const TTheList stored = load(m_submittedId);
    const TTheList submitted = SubmittedList::readFor(m_submittedFile, stored, ReferenceDataLoader::schemaPath(m_home.path()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTheList current = stored;
        c.change(current);
        const ListComparison::Result result = ListComparison::compare(submitted, current);
        EXPECT_EQ(found(result), c.positions);
        // Only the fields of the first corrected position are compared. If none is corrected, the
        // expected fields must be empty.
        const auto corrected = std::find_if(result.positions.begin(), result.positions.end(),
                                            [](const auto &p) { return p.change == Change::Corrected; });
        EXPECT_EQ(corrected == result.positions.end() ? std::vector<ListComparison::FieldChange>() : corrected->fields,
                  c.fields);
    }
}

TEST_F(CorrectionTest, EmployeesAddedRemovedAndChangedAreFound)
{
    const TTheList stored = load(m_submittedId);
    TTheList current = stored;
    // at(0) throws if the welding shop has no employee, instead of reading past the end.
    TEmployee &kept = welding(current).empl.at(0);
    kept.fam = u("Петров-Водкин");
    kept.workPeriod[0].period.fEnd = u("30.11.2021");
    TEmployee added = kept;
    // A changed surname still counts as corrected, so the number is what matches an employee. This
    // copy, with another number, is reported added.
    added.num = u("112-233-446 96");
    forge(current).empl.push_back(added);
    const ListComparison::Result result = ListComparison::compare(SubmittedList::readFor(m_submittedFile, stored, ReferenceDataLoader::schemaPath(m_home.path())), current);
    ASSERT_EQ(result.employees.size(), 2u);
    // The added employee comes first because the forge precedes the welding shop in the list's
    // order.
    EXPECT_EQ(result.employees[0].change, Change::Added);
    EXPECT_EQ(result.employees[0].subdivision, u("2 Кузнечный цех, Участок 1"));
    EXPECT_EQ(result.employees[1].change, Change::Corrected);
    EXPECT_EQ(result.employees[1].fields,
              (std::vector<ListComparison::FieldChange>{{u("Фамилия"), u("Петров"), u("Петров-Водкин")},
                                                        {u("Период работы 1: Дата окончания периода работы"),
                                                         u("31.12.2021"), u("30.11.2021")}}));

    // With the welding shop emptied, the submitted employee is reported deleted, after the one
    // added in the forge.
    welding(current).empl.clear();
    const ListComparison::Result removed = ListComparison::compare(SubmittedList::readFor(m_submittedFile, stored, ReferenceDataLoader::schemaPath(m_home.path())), current);
    ASSERT_EQ(removed.employees.size(), 2u);
    EXPECT_EQ(removed.employees[0].change, Change::Added);
    EXPECT_EQ(removed.employees[1].change, Change::Deleted);
    EXPECT_EQ(removed.employees[1].employee.fam, u("Петров"));
}

TEST_F(CorrectionTest, AFileOfAnotherOrganisationIsRefusedWithAMessage)
{
    TTheList other = CorrectionTestLists::submitted();
    other.num = u("000-000-065755");
    other.name = u("ООО Лютик");
    // The other organisation differs from the submitted list only in number and name. Its file is
    // saved to the folder other.
    const QString otherFile = save(store(other), QStringLiteral("other"));
    ListCorrection correction(db(), m_progress, m_home.path());
    for (const bool make : {false, true}) {
        try {
            // The comma expression gives both branches the type int so the conditional compiles.
            // compare's result is discarded.
            make ? correction.makeCorrecting(m_submittedId, otherFile) : (correction.compare(m_submittedId, otherFile), 0);
            ADD_FAILURE() << "the file of another organisation was taken";
        } catch (const AppError &e) {
            EXPECT_TRUE(e.message().contains(u("Перечень другой организации (000-000-065755 ООО Лютик)"))) << e.what();
        }
    }
    // Still two lists, the submitted and the other one, so the refused makeCorrecting stored
    // nothing.
    EXPECT_EQ(count(QStringLiteral("select count(*) from List")), 2);
}

TEST_F(CorrectionTest, AFileThatIsNoPerechIsRefusedWithAMessage)
{
    // writeFile returns the path of the written file: well-formed XML that is not a list.
    const QString broken = m_home.writeFile(QStringLiteral("broken.xml"), "<not-a-list/>");
    try {
        ListCorrection(db(), m_progress, m_home.path()).compare(m_submittedId, broken);
        ADD_FAILURE() << "a file that is no Перечень was taken";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().startsWith(u("Файл ") + QDir::toNativeSeparators(broken) + u(" не прочитан"))) << e.what();
    }
}

// The correcting list states every position's change, brings deleted ones back with no actual
// count, passes the whole-list check the source passed, and survives its own file.
TEST_F(CorrectionTest, TheCorrectingListIsStoredBesideItsSourceAndRoundTrips)
{
    // The source differs from the submitted list in four ways. Сварщик's total goes from 1 to 2,
    // Резчик is removed, Газосварщик is added with actual count 0 and no change type, and the
    // forge with Кузнец is gone.
    TTheList now = load(m_submittedId);
    position(now, u("Сварщик")).total = u("2");
    welding(now).pos.erase(welding(now).pos.begin()); // Резчик
    welding(now).pos.push_back(testPosition(u("Газосварщик"), u("0")));
    welding(now).pos.back().posType.clear();
    now.subdiv.erase(now.subdiv.begin()); // the forge, with Кузнец
    const int sourceId = store(now);
    const TTheList sourceBefore = load(sourceId);
    // The source must pass the whole-list check, because the correcting list made from it is
    // expected to pass too.
    ASSERT_TRUE(checkPasses(sourceId));

    ListCorrection correction(db(), m_progress, m_home.path());
    const int correctingId = correction.makeCorrecting(sourceId, m_submittedFile);
    // makeCorrecting must leave the source list in the database as it was.
    EXPECT_EQ(load(sourceId), sourceBefore);
    TTheList correcting = load(correctingId);
    EXPECT_EQ(correcting.listType, u("КОРРЕКТИРУЮЩИЙ"));
    // Two subdivisions, because the forge is brought back to hold its deleted position.
    ASSERT_EQ(correcting.subdiv.size(), 2u);
    std::vector<std::pair<QString, QString>> types;
    for (const TSubdivision &subdivision : correcting.subdiv)
        for (const TListPosition &p : subdivision.pos)
            types.emplace_back(p.proff, p.posType + u("/") + p.fact);
    // Deleted positions get УДАЛЕНА with actual count 0. Газосварщик is ДОБАВЛЕНА, and Сварщик is
    // ИСПРАВЛЕНА keeping count 1. The order follows the sorting by name: the forge first, then
    // Газосварщик, Резчик and Сварщик.
    EXPECT_EQ(types, (std::vector<std::pair<QString, QString>>{{u("Кузнец"), u("УДАЛЕНА/0")},
                                                               {u("Газосварщик"), u("ДОБАВЛЕНА/0")},
                                                               {u("Резчик"), u("УДАЛЕНА/0")},
                                                               {u("Сварщик"), u("ИСПРАВЛЕНА/1")}}));
    // The restored forge has no employees but keeps its section name.
    EXPECT_TRUE(forge(correcting).empl.empty());
    EXPECT_EQ(forge(correcting).sectName, u("Участок 1"));
    EXPECT_EQ(welding(correcting).empl.size(), 1u);
    EXPECT_EQ(correction.protocol().at(1), u("Позиции: не изменены 0, исправлены 1, добавлены 1, удалены 2"));
    EXPECT_TRUE(correction.protocol().contains(u("      Численность по штатному расписанию: «1» -> «2»")));
    EXPECT_TRUE(checkPasses(correctingId));

    const QString file = save(correctingId, QStringLiteral("correcting"));
    // All three lists are deleted before the import, so the imported list is the only one stored.
    for (const int listId : {m_submittedId, sourceId, correctingId})
        ListDeletion(db()).deleteList(listId);
    PerechXmlImport import(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
    // check returns the problems found in the file, and an empty list lets loadList go on.
    ASSERT_EQ(import.check(file), QStringList());
    const int imported = import.loadList();
    // Saved again after the import, the file must be byte for byte the file it came from.
    EXPECT_EQ(readAll(save(imported, QStringLiteral("again"))), readAll(file));
}

TEST_F(CorrectionTest, EverySavedFileIsKeptWithItsListAndMark)
{
    // At this point only the file saved in SetUp is kept.
    const std::vector<Submission> kept = SubmissionStore(m_home.path()).submissions();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readAll(kept[0].keptFile), readAll(m_submittedFile));
    EXPECT_EQ(kept[0].listId, m_submittedId);
    EXPECT_EQ(kept[0].orgName, u("ООО Ромашка"));
    EXPECT_EQ(kept[0].regNum, u("000-000-065754"));
    EXPECT_EQ(kept[0].year, u("2021"));
    EXPECT_EQ(kept[0].period, 12);
    EXPECT_EQ(kept[0].listType, u("ИСХОДНЫЙ"));
    EXPECT_FALSE(kept[0].checked);
}

// The index only spares reading the files: damaged or gone, every kept file is still listed, its
// organisation and type read from the file itself.
TEST_F(CorrectionTest, ADamagedOrMissingIndexLosesNoKeptFile)
{
    const SubmissionStore store(m_home.path());
    // The first pass writes a truncated JSON index, and the second removes the index. Both times
    // the one kept file must be listed with its data read from the file itself.
    for (const QByteArray &index : {QByteArray("{\"broken"), QByteArray()}) {
        if (index.isEmpty())
            QFile::remove(store.folder() + u("/index.json"));
        else
            m_home.writeFile(u("submitted/index.json"), index);
        const std::vector<Submission> kept = store.submissions();
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].orgName, u("ООО Ромашка"));
        EXPECT_EQ(kept[0].listType, u("ИСХОДНЫЙ"));
        EXPECT_EQ(kept[0].listId, m_submittedId);
    }
    // The next copy writes a whole index again, the damaged entry's file still listed beside it.
    SubmissionStore(m_home.path()).keep(m_submittedFile, load(m_submittedId), true);
    EXPECT_EQ(SubmissionStore(m_home.path()).submissions().size(), 2u);
}

TEST_F(CorrectionTest, TheNewestFileOfTheOrganisationYearAndPeriodIsProposed)
{
    SubmissionStore store(m_home.path());
    TTheList list = load(m_submittedId);
    // later is one day ahead, so this copy is newer than the one from SetUp.
    const QDateTime later = QDateTime::currentDateTime().addDays(1);
    ASSERT_EQ(store.keep(m_submittedFile, list, true, later), QString());
    list.list_id = 99;
    // A second copy under list id 99, unchecked, dated two days before now. The newest of the
    // three is the checked copy at later.
    ASSERT_EQ(store.keep(m_submittedFile, list, false, later.addDays(-3)), QString());

    const Submission newest = store.newestOf(u("000-000-065754"), u("2021"), 12);
    EXPECT_EQ(newest.savedAt, later);
    EXPECT_TRUE(newest.checked);
    // Another year or another registration number finds nothing, which shows as an empty keptFile.
    EXPECT_TRUE(store.newestOf(u("000-000-065754"), u("2022"), 12).keptFile.isEmpty());
    EXPECT_TRUE(store.newestOf(u("000-000-065755"), u("2021"), 12).keptFile.isEmpty());
    ASSERT_EQ(store.submissions(99).size(), 1u);
    EXPECT_FALSE(store.submissions(99)[0].checked);
    // Three entries: the one from SetUp and the two kept here.
    EXPECT_EQ(store.submissions().size(), 3u);
}

TEST_F(CorrectionTest, AKeptFileIsCopiedWholeOrNotAtAll)
{
    const Submission kept = SubmissionStore(m_home.path()).submissions().at(0);
    const QString target = m_home.path() + u("copy.xml");
    // Copying into an existing folder gives the same bytes. Copying into a missing folder throws
    // AppError and leaves no file behind.
    SubmissionStore::copyTo(kept, target);
    EXPECT_EQ(readAll(target), readAll(m_submittedFile));
    const QString missing = m_home.path() + u("no-such-folder/copy.xml");
    EXPECT_THROW(SubmissionStore::copyTo(kept, missing), AppError);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A program folder where the copies cannot be kept still gets its file saved; the reason is told.
TEST_F(CorrectionTest, AFileThatCannotBeKeptIsSavedAllTheSame)
{
    QDir(m_home.path() + u("submitted")).removeRecursively();
    // A plain file named submitted stops the store from creating its folder there.
    m_home.writeFile(u("submitted"), QByteArray()); // a file where the folder should be
    TListSaver saver(m_reference, m_progress, m_home.path());
    QDir().mkpath(m_home.path() + u("again"));
    const QString name = saver.save(db(), m_home.path() + u("again"), m_submittedId, false);
    EXPECT_TRUE(QFileInfo::exists(m_home.path() + u("again/") + name));
    // keepFailure holds the reason the copy was not kept, while save still wrote the file and
    // returned its name.
    EXPECT_TRUE(saver.keepFailure().startsWith(u("Не удалось создать папку"))) << saver.keepFailure().toStdString();
}
