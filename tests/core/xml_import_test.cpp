/*
 * Tests importing lists from XML. PerechXmlImport::check validates a file against the schema,
 * syntax, a size bound, the attribute bound, value lengths, dates and lists already stored, and
 * returns message lines that are empty on success. loadList then stores the checked file and
 * returns the list's id, or throws AppError after a failed check. Files are written by TListSaver
 * from the XmlSampleLists samples, sometimes with one text replaced in their CP1251 bytes. Further
 * tests cover PerechXmlReader reading large subdivisions in bounded parts, XmlFileKind telling
 * files apart by root element, and undoing what was stored when the file changes between check and
 * load.
 */
#include "db_test_support.h"
#include "xml_sample_lists.h"

#include "app/AppError.h"
#include "app/Cp1251.h"
#include "app/ProgramDir.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"
#include "db/ListStore.h"
#include "exchange/PerechXmlReader.h"
#include "exchange/PerechXmlImport.h"
#include "exchange/PerechValueLength.h"
#include "exchange/TListSaver.h"
#include "exchange/XmlFileKind.h"
#include "xml/XmlAttributeGuard.h"
#include "xml/XmlFileReader.h"
#include "xml/XmlStreamReader.h"
#include "reference/ReferenceDataLoader.h"
#include "model/TReferenceData.h"

#include <QElapsedTimer>
#include <QFile>

#include <functional>

namespace {
// A program folder with the shipped data files, an empty database and the shipped classifiers.
class XmlImportTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The shipped data files and schema are put into the home folder, and the reference data
        // used by TListSaver is loaded from there.
        ProgramDir::installMissingDataFiles(m_home.path());
        m_reference = ReferenceDataLoader::loadComplete(m_home.path());
    }

    QString writeList(const TTheList &list, const QString &folder = QStringLiteral("in"))
    {
        QDir().mkpath(m_home.path() + folder);
        // saveList returns only the file name, so it is joined to the folder here.
        return m_home.path() + folder + QLatin1Char('/') + TListSaver(m_reference, m_progress, m_home.path()).saveList(m_home.path() + folder, list, true);
    }
    // The minimal sample's file with one text replaced.
    QString writeChanged(const QString &from, const QString &to)
    {
        // The file holds CP1251 bytes, so both texts are encoded the same way. The EXPECT stops a
        // changed sample from leaving the file silently unchanged.
        QByteArray bytes = readAll(writeList(XmlSampleLists::minimal()));
        const QByteArray source = Cp1251::encode(from);
        EXPECT_TRUE(bytes.contains(source)) << from.toStdString();
        bytes.replace(source, Cp1251::encode(to));
        return m_home.writeFile(QStringLiteral("changed.xml"), bytes);
    }
    int storeList(TTheList list)
    {
        ListStore(db()).saveListToDB(list, QString(), m_progress);
        return list.list_id;
    }
    TTheList load(int listId)
    {
        TTheList list;
        ListLoader(db(), EmployeeOrder::ByName).loadOrgFromDB(listId, ListLoader::allSubdivisions, list, m_progress);
        return list;
    }
    static QByteArray readAll(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every list of the file read whole as the load reads it, its subdivisions put together from
    // their parts; partRows gets the rows of every part in order.
    static std::vector<TTheList> readWhole(const QString &fileName, std::vector<int> *partRows = nullptr)
    {
        XmlStreamReader reader;
        EXPECT_TRUE(reader.open(fileName));
        std::vector<TTheList> lists;
        // The first callback runs once per list. The second runs once per subdivision part: first
        // starts a new subdivision, and later parts append positions and employees to the last one
        // and take over its named list's type, which may arrive only in a later part.
        const PerechXmlReader::ListParts collect{[&lists](TTheList &list) { lists.push_back(list); },
                                                 [&](TSubdivision &part, bool first, int rows) {
                                                     if (partRows)
                                                         partRows->push_back(rows);
                                                     if (first) {
                                                         lists.back().subdiv.push_back(part);
                                                         return;
                                                     }
                                                     TSubdivision &whole = lists.back().subdiv.back();
                                                     whole.byNameListType = part.byNameListType;
                                                     whole.pos.insert(whole.pos.end(), part.pos.begin(), part.pos.end());
                                                     whole.empl.insert(whole.empl.end(), part.empl.begin(), part.empl.end());
                                                 }};
        // nullopt means the reader met no error.
        EXPECT_EQ(PerechXmlReader::readLists(reader, PerechXmlReader::Content::Whole, collect), std::nullopt);
        return lists;
    }
    // The full sample whose subdivision holds more positions and employees than one part takes,
    // so that its named list, with its type, begins in a later part.
    static TTheList withLargeSubdivision()
    {
        TTheList list = XmlSampleLists::full();
        TSubdivision &sub = list.subdiv.at(0);
        sub.byNameListType = QStringLiteral("ПОЛНЫЙ");
        const TListPosition position = sub.pos.at(0);
        const TEmployee employee = sub.empl.at(0);
        // kPartRows + 20 positions and 2 × kPartRows + 30 employees in all, the original one
        // counted, so the rows need at least three parts.
        for (int i = 1; i < PerechXmlReader::kPartRows + 20; ++i) {
            sub.pos.push_back(position);
            sub.pos.back().proff = QStringLiteral("Профессия %1").arg(i);
        }
        for (int i = 1; i < 2 * PerechXmlReader::kPartRows + 30; ++i) {
            sub.empl.push_back(employee);
            sub.empl.back().fam = QStringLiteral("Работник%1").arg(i);
        }
        return list;
    }

    NullProgress m_progress;
    TReferenceData m_reference;
};

TSubdivision subdivision(const char *num, const char *name, const char *section = "")
{
    TSubdivision sub;
    sub.num = QString::fromUtf8(num);
    sub.name = QString::fromUtf8(name);
    sub.sectName = QString::fromUtf8(section);
    return sub;
}
}

TEST_F(XmlImportTest, ExportImportExportGivesIdenticalBytes)
{
    const QString first = writeList(XmlSampleLists::full());
    PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
    ASSERT_EQ(loader.check(first), QStringList());
    EXPECT_FALSE(loader.hasReloadSubdivision());
    // The info text keeps the quote, angle brackets, ampersand and degree sign of the name as they
    // are.
    EXPECT_EQ(loader.getPerechInfo(), QStringLiteral("ООО \"Север\" <Пермь> & К° (Перечень за 9 месяцев 2023 года)\n\r"));
    const int listId = loader.loadList();
    EXPECT_EQ(listId, ListQueries(db()).findList(QStringLiteral("087-001-000123"), QStringLiteral("2023"), 9));

    QDir().mkpath(m_home.path() + QStringLiteral("out"));
    // The list is written back from the database, and the bytes must equal the first file's
    // exactly.
    const QString name = TListSaver(m_reference, m_progress, m_home.path()).save(db(), m_home.path() + QStringLiteral("out"), listId, true);
    EXPECT_EQ(readAll(m_home.path() + QStringLiteral("out/") + name), readAll(first));
}

TEST_F(XmlImportTest, ALargeSubdivisionIsReadInBoundedPartsAndStoredWhole)
{
    const TTheList large = withLargeSubdivision();
    // The writer leaves the named list's type out; a file of another program may carry it.
    QByteArray bytes = readAll(writeList(large));
    const QByteArray named = Cp1251::encode(QStringLiteral("<ПоименныйСписок>"));
    ASSERT_TRUE(bytes.contains(named));
    // Adds the type to the named list, so that it is read from a later part than the subdivision's
    // start.
    bytes.replace(named, Cp1251::encode(QStringLiteral("<ПоименныйСписок Тип=\"ПОЛНЫЙ\">")));
    const QString first = m_home.writeFile(QStringLiteral("large.xml"), bytes);
    std::vector<int> partRows;
    const std::vector<TTheList> read = readWhole(first, &partRows);
    ASSERT_EQ(read.size(), 1u);
    const TSubdivision &sub = read[0].subdiv.at(0);
    const TSubdivision &original = large.subdiv.at(0);
    EXPECT_EQ(sub.byNameListType, QStringLiteral("ПОЛНЫЙ"));
    ASSERT_EQ(sub.pos.size(), original.pos.size());
    ASSERT_EQ(sub.empl.size(), original.empl.size());
    for (size_t i = 0; i < sub.pos.size(); ++i)
        EXPECT_EQ(sub.pos[i].proff, original.pos[i].proff) << i;
    for (size_t i = 0; i < sub.empl.size(); ++i)
        EXPECT_EQ(sub.empl[i].fam, original.empl[i].fam) << i;
    // More than two parts, none above kPartRows rows.
    EXPECT_GT(partRows.size(), 2u);
    for (const int rows : partRows)
        EXPECT_LE(rows, PerechXmlReader::kPartRows);

    // Stored part by part into one subdivision, with the type that came in a later part.
    PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
    ASSERT_EQ(loader.check(first), QStringList());
    // The parts make up one subdivision in lists(), not one per part.
    ASSERT_EQ(loader.lists().at(0).subdiv.size(), 1u);
    loader.loadList();
    EXPECT_EQ(count(QStringLiteral("select count(*) from Subdivision where byNameList_type='ПОЛНЫЙ'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from ListPos")), static_cast<int>(original.pos.size()));
    // Each employee has its own surname, so the distinct count shows no employee was lost or
    // doubled.
    EXPECT_EQ(count(QStringLiteral("select count(distinct fam) from Employee")), static_cast<int>(original.empl.size()));
}

TEST_F(XmlImportTest, AStoredLargeSubdivisionIsSkippedInAllItsParts)
{
    TTheList file = withLargeSubdivision();
    const int employees = file.getEmplCount();
    const int listId = storeList(file);
    // Added after storing, so "Склад" is the only subdivision the database lacks.
    file.subdiv.push_back(subdivision("2", "Склад"));
    PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
    ASSERT_EQ(loader.check(writeList(file)), QStringList());
    ASSERT_TRUE(loader.hasReloadSubdivision());
    EXPECT_EQ(loader.loadList(), listId);
    // Only "Склад" is added and the employee count stays the same: the stored large subdivision is
    // skipped in every one of its parts.
    EXPECT_EQ(count(QStringLiteral("select count(*) from Subdivision")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Employee")), employees);
}

TEST_F(XmlImportTest, SchemaAndSyntaxErrorsAreRefusedWithLineAndPosition)
{
    struct Case
    {
        const char *from;
        const char *to;
        const char *reason;
        const char *place;
    };
    // Each case replaces one fragment of the minimal file. The place line gives the line and
    // column the checker reports.
    const Case cases[] = {
        {" Фамилия=\"Ли\"", "", "Элемент «Работник»: отсутствует обязательный атрибут «Фамилия».", "Строка 14, позиция 1"},
        {"<Позиция ДатаНач=\"01.01.2009\">", "<Позиция ДатаНач=\"1.1.2009\">",
         "Элемент «Позиция», атрибут «ДатаНач»: значение «1.1.2009» не соответствует образцу", "Строка 6, позиция 27"},
        {"Тип=\"ИСХОДНЫЙ\"", "Тип=\"ЧУЖОЙ\"", "Элемент «Перечень», атрибут «Тип»: значение «ЧУЖОЙ» отсутствует в классификаторе.",
         "Строка 3, позиция 1"},
        {"<Профессия>Сварщик</Профессия>",
         "<Профессия>Сварщик</Профессия><ОснованиеЛьготы>27-1</ОснованиеЛьготы><ОснованиеЛьготы>27-2</ОснованиеЛьготы>"
         "<ОснованиеЛьготы>27-3</ОснованиеЛьготы><ОснованиеЛьготы>27-4</ОснованиеЛьготы>",
         "Элемент «ОснованиеЛьготы»: элемент здесь не допускается", "Строка 7, позиция 148"},
        {"<КоличествоШтат>1</КоличествоШтат>", "<КоличествоШтат>один</КоличествоШтат>",
         "Элемент «КоличествоШтат»: значение «один» недопустимо.", "Строка 8, позиция 1"},
        {"</Профессия>\r\n<КоличествоШтат>", "</Профессий>\r\n<КоличествоШтат>",
         "Закрывающий тег «Профессий» не соответствует открывающему тегу «Профессия».", "Строка 7, позиция 31"},
        {"<Перечень ", "<Перечень Перечень=\"&x;\" ", "Ссылка на необъявленную сущность «x».", "Строка 3, позиция 24"},
    };
    // A new loader per case, so no state of an earlier check carries over.
    for (const Case &c : cases) {
        PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
        const QStringList lines = loader.check(writeChanged(QString::fromUtf8(c.from), QString::fromUtf8(c.to)));
        ASSERT_EQ(lines.size(), 3) << c.to;
        EXPECT_EQ(lines[0], QStringLiteral("Несоответствие требуемому формату xml:"));
        EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8(c.reason))) << lines[1].toStdString();
        EXPECT_EQ(lines[2], QString::fromUtf8(c.place)) << c.to;
        // A failed check leaves nothing to load, and no list is stored after all cases.
        EXPECT_THROW(loader.loadList(), AppError);
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from List")), 0);
}

TEST_F(XmlImportTest, ListAlreadyStoredWithAllItsSubdivisionsIsRefused)
{
    struct Case
    {
        TTheList list;
        const char *which;
        const char *organisation;
    };
    // Files tell a whole year by 0 or by leaving the period out; both are stored as 12.
    TTheList yearly = XmlSampleLists::full();
    yearly.period = 12;
    TTheList older = XmlSampleLists::minimal();
    older.period = 12;
    // Each case stores its list first and then checks a file of that same list. The two samples
    // have different numbers, so the stored lists do not clash.
    const Case cases[] = {
        {older, "Это Перечень за 2009 год для организации \n\r087-001-000124", "ЗАО Юг\n\r"},
        {yearly, "Это Перечень за 2023 год (12 месяцев) для организации \n\r087-001-000123",
         "ООО \"Север\" <Пермь> & К°\n\r"},
    };
    for (const Case &c : cases) {
        storeList(c.list);
        PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
        EXPECT_EQ(loader.check(writeList(c.list)),
                  (QStringList{QStringLiteral("В файле, который Вы пытаетесь открыть, присутствует Перечень, данные о "
                                              "котором у Вас уже есть.\n\r"),
                               QString::fromUtf8(c.which), QString::fromUtf8(c.organisation),
                               QStringLiteral("Если Вы все же желаете загрузить этот файл, Вам следует сначала удалить "
                                              "информацию о данном Перечне из программы."),
                               QStringLiteral("(Для этого выберите пункт меню Перечень->Выбрать Перечень, затем выберите "
                                              "пункт меню Перечень->Удалить Перечень)")}));
        EXPECT_THROW(loader.loadList(), AppError);
    }
}

TEST_F(XmlImportTest, MissingSubdivisionsAreOfferedAndOnlyTheyAreLoaded)
{
    TTheList stored = XmlSampleLists::minimal();
    stored.period = 12;
    const int listId = storeList(stored);
    // An empty section in the file matches a stored NULL one.
    db().exec(QStringLiteral("update Subdivision set sectionName=NULL where num='2'"));

    TTheList file = XmlSampleLists::minimal();
    for (const TSubdivision &extra : {subdivision("2", "Гараж", "Бокс"), subdivision("3", "Склад"), subdivision("4", "Депо"),
                                      subdivision("5", "Сушильня")})
        file.subdiv.push_back(extra);
    const QString four = writeList(file, QStringLiteral("four"));
    file.subdiv.push_back(subdivision("6", "Лаборатория"));
    file.subdiv.push_back(subdivision("7", "Мастерская"));
    const QString six = writeList(file, QStringLiteral("six"));

    // "2 Гараж" is offered next to the stored subdivision 2 because its section "Бокс" differs:
    // subdivisions are told apart by number and section.
    const QString header = QStringLiteral("ЗАО Юг (Перечень за 2009 год)\n\r"
                                          "Из файла может быть загружена информация о следующих подразделениях:\n\r"
                                          "  - 2 Гараж\n\r  - 3 Склад\n\r  - 4 Депо\n\r  - 5 Сушильня\n\r");
    PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
    ASSERT_EQ(loader.check(four), QStringList());
    EXPECT_TRUE(loader.hasReloadSubdivision());
    EXPECT_EQ(loader.getReloadInfo(), header);
    ASSERT_EQ(loader.check(six), QStringList());
    // With six missing subdivisions only the first four are named, followed by "  ...". The second
    // check replaces what the first one found.
    EXPECT_EQ(loader.getReloadInfo(), header + QStringLiteral("  ...\n\r"));

    EXPECT_EQ(loader.loadList(), listId);
    QStringList loaded;
    for (const TSubdivision &sub : load(listId).subdiv)
        loaded << sub.num + QLatin1Char('/') + sub.sectName + QLatin1Char('/') + QString::number(sub.empl.size());
    loaded.sort();
    // The loaded subdivisions come in with no employees, while the stored subdivision 2 keeps its
    // one employee: 8 subdivisions in all.
    EXPECT_EQ(loaded, (QStringList{"1//0", "2//1", "2/Бокс/0", "3//0", "4//0", "5//0", "6//0", "7//0"}));
}

TEST_F(XmlImportTest, AbsentAttributesTakeTheirDefaults)
{
    const QString fileName = QStringLiteral(TALVEN_TEST_DATA_DIR "/xml/import-defaults.xml");
    PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
    // The file gives no period, and it is read as 12.
    ASSERT_EQ(loader.check(fileName), QStringList());
    ASSERT_EQ(loader.lists().size(), 1u);
    EXPECT_EQ(loader.lists()[0].year, QStringLiteral("2007"));
    EXPECT_EQ(loader.lists()[0].period, 12);
    EXPECT_EQ(loader.getPerechInfo(), QStringLiteral("ОАО Восток (Перечень за 2007 год)\n\r"));

    const std::vector<TTheList> lists = readWhole(fileName);
    ASSERT_EQ(lists.size(), 1u);
    const TTheList &list = lists[0];
    EXPECT_EQ(list.accPK, 0);
    EXPECT_EQ(list.checkStatus, QStringLiteral("0"));
    EXPECT_EQ(list.listType, QString());
    EXPECT_EQ(list.actTypes, (QStringList{"01.1", "", "02.2"}));
    EXPECT_EQ(list.dir, (TOfficial{-1, QStringLiteral("Орлов О.О."), QString(), QString()}));
    EXPECT_FALSE(list.bossOK.has_value());
    EXPECT_EQ(list.ot1beg + QLatin1Char('|') + list.ot1end + QLatin1Char('|') + list.ot2end, QStringLiteral("01.10.2007||30.04.2009"));
    const TSubdivision &sub = list.subdiv.at(0);
    EXPECT_EQ(sub.actTypes, (QStringList{"01.1", "", "02.2"}));
    EXPECT_EQ(sub.byNameListType, QStringLiteral("ПОЛНЫЙ"));
    EXPECT_EQ(sub.sectName, QString());
    EXPECT_EQ(sub.pos.at(0).fact, QStringLiteral("0"));
    EXPECT_EQ(sub.pos.at(0).period.fEnd, QString());
    const TEmployee &empl = sub.empl.at(0);
    EXPECT_EQ(empl.fam + QLatin1Char('|') + empl.nam + QLatin1Char('|') + empl.ot, QStringLiteral("Орлова|Ольга|"));
    EXPECT_EQ(empl.docCheckResult, QStringLiteral("НЕ-ПРОВЕРЯЛОСЬ"));
    const TWorkPeriod &twoBases = empl.workPeriod.at(0);
    EXPECT_EQ(twoBases.basis, (std::array<QString, 3>{"27-2", "27-1", "СЕЛО"}));
    EXPECT_EQ(twoBases.factMH + QLatin1Char('|') + twoBases.factDM, QStringLiteral("900|2"));
    // No free slot: the three listed bases are kept.
    EXPECT_EQ(empl.workPeriod.at(1).basis, (std::array<QString, 3>{"27-2", "27-1", "КВАЛИФ"}));

    // The list is stored under the year 2007 and period 12 that the file did not spell out.
    const int listId = loader.loadList();
    EXPECT_EQ(ListQueries(db()).findList(QStringLiteral("087-002-000001"), QStringLiteral("2007"), 12), listId);
}

TEST_F(XmlImportTest, FileKindComesFromTheRootElement)
{
    const std::pair<const char *, XmlFileKind::Kind> accepted[] = {
        {"<ЭДКЦВ/>", XmlFileKind::IndividualRecords},
        {"<ФайлКЦВ><А/></ФайлКЦВ>", XmlFileKind::IndividualRecords},
        {"<ПеречниЛьготныхПрофессий/>", XmlFileKind::Perech},
    };
    // Only the root element's name counts; what lies inside the root does not matter.
    for (const auto &[root, kind] : accepted)
        EXPECT_EQ(XmlFileKind::detect(m_home.writeFile(QStringLiteral("k.xml"), QByteArray(root))), kind) << root;

    // A root with a namespace prefix is refused like an unknown one. An empty file and a tag
    // mismatch each get their own reason.
    const std::pair<const char *, const char *> refused[] = {
        {"<Другое/>", "Обработка файла невозможна.\n\rФайл не содержит сведений, предоставляемых в КЦВ"},
        {"<x:ЭДКЦВ xmlns:x=\"urn:x\"/>", "Обработка файла невозможна.\n\rФайл не содержит сведений, предоставляемых в КЦВ"},
        {"", "Обработка файла невозможна.\n\rФайл пуст."},
        {"<a>\n<b></a>", "Обработка файла невозможна.\n\rЗакрывающий тег «a» не соответствует открывающему тегу «b». Строка 2, позиция"},
    };
    for (const auto &[content, message] : refused) {
        try {
            XmlFileKind::detect(m_home.writeFile(QStringLiteral("k.xml"), QByteArray(content)));
            ADD_FAILURE() << "accepted " << content;
        } catch (const AppError &e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(message))) << e.what();
        }
    }
    // A file that does not exist throws as well.
    EXPECT_THROW(XmlFileKind::detect(m_home.path() + QStringLiteral("absent.xml")), AppError);
}

TEST_F(XmlImportTest, HostileFilesAreRefusedWithoutExpandingOrFetchingAnything)
{
    // Sixteen entities a..p, each after the first made of sixteen references to the one before it.
    // &p; would thus expand to 16 characters × 16^15 references, that is 16^16 characters.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE ПеречниЛьготныхПрофессий [\n<!ENTITY a \"aaaaaaaaaaaaaaaa\">\n";
    for (char level = 'b'; level <= 'p'; ++level)
        bomb += QByteArray("<!ENTITY ") + level + " \"" + QByteArray("&").append(level - 1).append(";").repeated(16) + "\">\n";
    bomb += "]>\n<ПеречниЛьготныхПрофессий ВерсияФормата=\"1.25\">&p;</ПеречниЛьготныхПрофессий>";
    QFile sample(QStringLiteral(TALVEN_TEST_DATA_DIR "/xml/import-defaults.xml"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray wholeDocument = sample.readAll();
    // An entity that points at a local file; the check must not read it in.
    const QByteArray external = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>\n"
                                "<ПеречниЛьготныхПрофессий ВерсияФормата=\"1.25\">&e;</ПеречниЛьготныхПрофессий>";
    // 100000 nested elements that never close.
    const QByteArray deep = QByteArray("<ПеречниЛьготныхПрофессий>") + QByteArray("<a>").repeated(100000);
    for (const QByteArray &content : {bomb, external, deep}) {
        QElapsedTimer timer;
        timer.start();
        PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
        const QStringList lines = loader.check(m_home.writeFile(QStringLiteral("hostile.xml"), content));
        // Five seconds is far less than expanding the entities would take, so the document was
        // refused before that.
        EXPECT_LT(timer.elapsed(), 5000);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], QStringLiteral("Несоответствие требуемому формату xml:"));
        EXPECT_FALSE(lines[1].isEmpty());
        // Detecting the kind of file refuses each of these too.
        EXPECT_THROW(XmlFileKind::detect(m_home.path() + QStringLiteral("hostile.xml")), AppError);
    }
    // A file above the size bound is refused before it is read (a sparse file costs no disk).
    QFile huge(m_home.path() + QStringLiteral("huge.xml"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(XmlFileReader::kMaxFileSize + 1));
    huge.close();
    const QStringList lines = PerechXmlImport(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path())).check(huge.fileName());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Файл слишком велик"))) << lines[1].toStdString();
}

TEST_F(XmlImportTest, ATagWithMoreAttributesThanAnyFileHasIsRefusedWithItsLine)
{
    QByteArray content = "<?xml version=\"1.0\"?>\n<ПеречниЛьготныхПрофессий ВерсияФормата=\"1.25\">\n<Перечень";
    // The loop runs to kMaxAttributes inclusive, one attribute over the bound. The reason text
    // expects that bound to read as 1000.
    for (int i = 0; i <= XmlAttributeGuard::kMaxAttributes; ++i)
        content += " a" + QByteArray::number(i) + "=\"1\"";
    content += "/></ПеречниЛьготныхПрофессий>";
    const QString fileName = m_home.writeFile(QStringLiteral("attributes.xml"), content);
    const QString reason = QStringLiteral("У элемента в строке 3 более 1000 атрибутов; файл с таким элементом не обрабатывается.");
    const QStringList lines = PerechXmlImport(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path())).check(fileName);
    // The place names only the line, because this refusal comes before any parser position.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Несоответствие требуемому формату xml:"), reason, QStringLiteral("Строка 3")}));
    try {
        XmlFileKind::detect(fileName);
        ADD_FAILURE() << "the kind was told";
    } catch (const AppError &e) {
        // No column is known, so none is named.
        EXPECT_EQ(e.message(), QStringLiteral("Обработка файла невозможна.\n\r") + reason + QStringLiteral(" Строка 3"));
    }
}

TEST_F(XmlImportTest, MissingSchemaFileIsReportedInsteadOfChecking)
{
    const QString file = writeList(XmlSampleLists::minimal());
    QFile::remove(ReferenceDataLoader::schemaPath(m_home.path()));
    const QStringList lines = PerechXmlImport(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path())).check(file);
    // Without the schema the file is not checked at all; two lines name the missing component and
    // the schema file.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Не удается найти необходимый компонент"));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("perech-vemt.xsd"))) << lines[1].toStdString();
}

TEST_F(XmlImportTest, ImpossibleDatesYearsAndOverlongTextsAreRefusedWithElementLineAndValue)
{
    struct Case
    {
        QString from;
        QString to;
        QString reason;
        const char *place;
    };
    const QString tooLong(PerechValueLength::kMaxLength + 1, QChar(u'ж'));
    // tooLong is one character over the limit, and the message gives both numbers.
    const QString overLimit = QStringLiteral("значение длиннее допустимого (%1 символов при наибольшей длине %2).")
                                  .arg(PerechValueLength::kMaxLength + 1)
                                  .arg(PerechValueLength::kMaxLength);
    // The schema accepts all of these but one.
    const Case cases[] = {
        {"Фамилия=\"Ли\"", "Фамилия=\"" + tooLong + "\"", "Элемент «Работник», атрибут «Фамилия»: " + overLimit, "Строка 14"},
        {"Сварщик</Профессия>", tooLong + "</Профессия>", "Элемент «Профессия»: " + overLimit, "Строка 7"},
        {"Наименование=\"ЗАО Юг\"", "Наименование=\"" + tooLong + "\"", "Элемент «Предприятие», атрибут «Наименование»: " + overLimit,
         "Строка 4"},
        // The schema refuses this one; its message quotes only the beginning of the value.
        {"СтраховойНомер=\"112-233-445 95\"", "СтраховойНомер=\"" + QString(5000, QLatin1Char('1')) + "\"",
         "Элемент «Работник», атрибут «СтраховойНомер»: значение «" + QString(100, QLatin1Char('1')) + "…» не соответствует",
         "Строка 14, позиция 1"},
        {"ДатаСоставления=\"20.01.2010\"", "ДатаСоставления=\"31.02.2023\"",
         "Элемент «Перечень», атрибут «ДатаСоставления»: даты «31.02.2023» нет в календаре.", "Строка 3"},
        {"ОтчетныйГод=\"2009\"", "ОтчетныйГод=\"0000\"",
         "Элемент «Перечень», атрибут «ОтчетныйГод»: отчетный год «0000» невозможен", "Строка 3"},
        {"<Позиция ДатаНач=\"01.01.2009\">", "<Позиция ДатаНач=\"30.02.2009\">",
         "Элемент «Позиция», атрибут «ДатаНач»: даты «30.02.2009» нет в календаре.", "Строка 6"},
        {"ДатаКон=\"31.12.2009\"", "ДатаКон=\"31.12.0000\"", "Элемент «ПериодРаботы», атрибут «ДатаКон»: ", "Строка 15"},
    };
    for (const Case &c : cases) {
        PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
        const QStringList lines = loader.check(writeChanged(c.from, c.to));
        ASSERT_EQ(lines.size(), 3) << c.from.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Несоответствие требуемому формату xml:"));
        EXPECT_TRUE(lines[1].startsWith(c.reason)) << lines[1].toStdString();
        EXPECT_EQ(lines[2], QString::fromUtf8(c.place)) << c.from.toStdString();
        EXPECT_THROW(loader.loadList(), AppError);
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from List")), 0);
}

TEST_F(XmlImportTest, TextsAsLongAsTheLimitAreStoredWhole)
{
    const QString longest(PerechValueLength::kMaxLength, QChar(u'ж'));
    PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
    ASSERT_EQ(loader.check(writeChanged(QStringLiteral("Фамилия=\"Ли\""), "Фамилия=\"" + longest + "\"")), QStringList());
    loader.loadList();
    // The one Employee row's surname keeps all kMaxLength characters.
    EXPECT_EQ(count(QStringLiteral("select length(fam) from Employee")), PerechValueLength::kMaxLength);
}

TEST_F(XmlImportTest, BadInputsGetATrueRussianMessageAndChangeNothing)
{
    storeList(XmlSampleLists::full());
    // Row counts of the five list tables, compared before and after each bad file.
    const auto counts = [this] {
        QStringList result;
        for (const char *table : {"List", "Subdivision", "ListPos", "Employee", "WorkPeriod"})
            result << QString::number(count(QStringLiteral("select count(*) from ") + QString::fromUtf8(table)));
        return result;
    };
    const QStringList before = counts();

    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE ПеречниЛьготныхПрофессий [\n<!ENTITY a \"aaaaaaaaaaaaaaaa\">\n";
    for (char level = 'b'; level <= 'p'; ++level)
        bomb += QByteArray("<!ENTITY ") + level + " \"" + QByteArray("&").append(level - 1).append(";").repeated(16) + "\">\n";
    bomb += "]>\n<ПеречниЛьготныхПрофессий ВерсияФормата=\"1.25\">&p;</ПеречниЛьготныхПрофессий>";
    QFile sample(QStringLiteral(TALVEN_TEST_DATA_DIR "/xml/import-defaults.xml"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray wholeDocument = sample.readAll();
    struct Case
    {
        QByteArray content;
        const char *reason;
    };
    // Empty, non-XML and binary files, a DOCTYPE, a bare '&', an unclosed root, a root with no
    // content, and data after a closed root each get their own reason.
    const Case cases[] = {
        {"", "Файл пуст."},
        {"junk, not a document at all\n", "Файл не является документом XML: в нём нет корневого элемента."},
        {QByteArray("\x01\x02\x03", 3), "Файл не является документом XML: в нём нет корневого элемента."},
        {bomb, "Файл содержит объявление типа документа (DOCTYPE), которое в этом формате не допускается"},
        {"<ПеречниЛьготныхПрофессий ВерсияФормата=\"Север & Юг\"/>",
         "Символ «&» не начинает ссылку на сущность"},
        // libxml2 calls the rest of an unclosed root "extra content at the end".
        {"<ПеречниЛьготныхПрофессий ВерсияФормата=\"1.25\"><![CDATA[x</ПеречниЛьготныхПрофессий>",
         "Документ XML оборван или нарушены правила его записи: корневой элемент не закрыт."},
        {"<ПеречниЛьготныхПрофессий ВерсияФормата=\"1.25\"/>", "Элемент «ПеречниЛьготныхПрофессий»: не хватает вложенного элемента"},
        // A whole document with something after its closed root.
        {wholeDocument + "junk\n", "После корневого элемента есть лишние данные."},
    };
    for (const Case &c : cases) {
        PerechXmlImport loader(db(), m_progress, ReferenceDataLoader::schemaPath(m_home.path()));
        // libxml2's own notices (the schema validator's "Unimplemented block" for the bomb's entity
        // references) must not bypass the message and land on the terminal.
        testing::internal::CaptureStderr();
        const QStringList lines = loader.check(m_home.writeFile(QStringLiteral("bad.xml"), c.content));
        // Nothing may reach stderr while checking; every notice has to end up in the returned
        // lines.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.reason;
        ASSERT_EQ(lines.size(), 3) << c.reason;
        EXPECT_EQ(lines[0], QStringLiteral("Несоответствие требуемому формату xml:"));
        EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8(c.reason))) << lines[1].toStdString();
        EXPECT_THROW(loader.loadList(), AppError);
        // The table counts are unchanged, so a bad file stores nothing, even with a stored list in
        // the database.
        EXPECT_EQ(counts(), before) << c.reason;
    }
}

TEST_F(XmlImportTest, ProgressCountsTheListsPositionsAndEmployeesAndStepsThroughThoseStored)
{
    // The stored list lacks the file's second subdivision, which brings one employee.
    TTheList partial = XmlSampleLists::minimal();
    partial.period = 12;
    partial.subdiv.pop_back();
    storeList(partial);
    const TTheList full = XmlSampleLists::full();
    const int fullSteps = full.getPosCount() + full.getEmplCount();
    struct Case
    {
        TTheList file;
        int maximum;
        int position;
    };
    // The maximum counts the file's positions and employees. For the minimal sample, part of which
    // is already stored, the progress stops at 1 of 2; the full sample, not stored, runs to its
    // end.
    const Case cases[] = {{XmlSampleLists::minimal(), 2, 1}, {full, fullSteps, fullSteps}};
    for (const Case &c : cases) {
        RecordingProgress progress;
        PerechXmlImport loader(db(), progress, ReferenceDataLoader::schemaPath(m_home.path()));
        ASSERT_EQ(loader.check(writeList(c.file)), QStringList()) << c.file.name.toStdString();
        loader.loadList();
        EXPECT_EQ(progress.maximum, c.maximum) << c.file.name.toStdString();
        EXPECT_EQ(progress.position, c.position) << c.file.name.toStdString();
        // One progress text for the whole load.
        EXPECT_EQ(progress.texts, QStringList{QStringLiteral("Загрузка данных...")});
    }
}

TEST_F(XmlImportTest, AFileChangedAfterTheCheckIsRefusedAndWhatWasStoredOfItIsTakenBack)
{
    // Subdivisions are stored while the file is read, so a fault met later must undo the rows
    // already written: the progress shows how many positions and employees were.
    const QByteArray perechStart = Cp1251::encode(QStringLiteral("<Перечень "));
    const QByteArray perechEnd = Cp1251::encode(QStringLiteral("</Перечень>"));
    constexpr int padding = 20; // positions with long texts in the second subdivision, see below
    struct Case
    {
        const char *what;
        std::function<void(QByteArray &)> change;
        int storedBeforeTheFault;
    };
    // Breaking a closing tag in the second subdivision stops the load after one step. Doubling the
    // whole <Перечень> element lets the checked list be stored in full, 2 + padding steps, before
    // the extra list is met.
    const Case cases[] = {
        {"the second subdivision no longer well-formed",
         [](QByteArray &bytes) {
             bytes.replace(Cp1251::encode(QStringLiteral("Водитель</Профессия>")), Cp1251::encode(QStringLiteral("Водитель</Професия>")));
         },
         1},
        {"one list more than was checked",
         [&](QByteArray &bytes) {
             const qsizetype begin = bytes.indexOf(perechStart);
             const qsizetype end = bytes.lastIndexOf(perechEnd) + perechEnd.size();
             bytes.insert(end, bytes.mid(begin, end - begin));
         },
         2 + padding},
    };
    // The reader parses ahead of what it hands over; positions with long texts keep the second
    // subdivision's fault beyond its reach while the first subdivision is being stored.
    TTheList list = XmlSampleLists::minimal();
    TListPosition longPosition = list.subdiv[0].pos.at(0);
    longPosition.proff = QString(PerechValueLength::kMaxLength, QChar(u'ж'));
    // The second subdivision gets padding positions whose texts are kMaxLength characters long.
    list.subdiv[1].pos.assign(padding, longPosition);
    for (const Case &c : cases) {
        const QString fileName = writeList(list);
        RecordingProgress progress;
        PerechXmlImport loader(db(), progress, ReferenceDataLoader::schemaPath(m_home.path()));
        ASSERT_EQ(loader.check(fileName), QStringList()) << c.what;
        QByteArray bytes = readAll(fileName);
        const QByteArray checked = bytes;
        c.change(bytes);
        // Makes sure the change hit the file, or the case would test nothing.
        ASSERT_NE(bytes, checked) << c.what;
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << c.what;
        file.close();
        try {
            loader.loadList();
            ADD_FAILURE() << "loaded with " << c.what;
        } catch (const AppError &e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Файл изменился после проверки; загрузка невозможна.")))
                << e.what();
        }
        // The progress shows how far storing got before the fault, and afterwards every table is
        // empty again.
        EXPECT_EQ(progress.position, c.storedBeforeTheFault) << c.what;
        for (const char *table : {"List", "Subdivision", "ListPos", "Employee", "WorkPeriod"})
            EXPECT_EQ(count(QStringLiteral("select count(*) from ") + QLatin1String(table)), 0) << table << ", " << c.what;
    }
}
