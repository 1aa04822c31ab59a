/*
 * Tests the correction commands of talven-cli: export-xml, submissions, compare and
 * make-correcting. The fixture installs the data files, stores CorrectionTestLists::submitted() as
 * a new list, releases the database and creates the output folder. Each test first exports a
 * stored list with export-xml and then runs the other commands on that file or on the kept copy.
 * Results are checked on stdout, stderr, the exit status and the lists command.
 */
#include "cli_test_support.h"
#include "correction_test_lists.h"
#include "db_test_support.h"

#include "app/ProgramDir.h"
#include "db/ListStore.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// A program folder with the shipped data files and the submitted list; talven-cli runs on it with
// the database closed.
class CorrectionCliTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ProgramDir::installMissingDataFiles(m_home.path());
        listId = store(CorrectionTestLists::submitted());
        // m_module is reset before any command runs so the child process can open the database.
        // out() is created afterwards, for export-xml to write into.
        m_module.reset();
        QDir().mkpath(out());
    }

    // saveAsNewList sets list_id on the copy passed in, and that id is returned as text for the
    // command arguments.
    QString store(TTheList list)
    {
        NullProgress progress;
        ListStore(db()).saveAsNewList(list, QString(), progress);
        return QString::number(list.list_id);
    }
    // "out" is appended to m_home.path() with no separator, like the other paths built in these
    // tests.
    QString out() const { return m_home.path() + u("out"); }
    CliRun cli(const QStringList &args) { return runCli(m_home.path(), args); }

    QString listId;
};
}

// Every file export-xml writes is kept; submissions lists it under the captions of the window.
TEST_F(CorrectionCliTest, ExportedFilesAreListedAsSubmissions)
{
    const CliRun exported = cli({u("export-xml"), u("--list"), listId, u("--dir"), out()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // export-xml prints only the name of the written file, which the tests then join to out().
    EXPECT_EQ(exported.out, u("PERECH-Y-2021-P-0-ORG-000-000-065754.XML\n"));

    const CliRun all = cli({u("submissions")});
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    // SkipEmptyParts drops the empty piece after the last newline, leaving the header and one line
    // for the single export.
    const QStringList lines = all.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], u("Организация\tГод\tПериод\tТип\tСохранен\tПроверен\tКод Перечня\tФайл"));
    const QStringList cells = lines[1].split(u'\t');
    ASSERT_EQ(cells.size(), 8);
    EXPECT_EQ(cells.mid(0, 4), (QStringList{u("000-000-065754 ООО Ромашка"), u("2021"), u("год"), u("ИСХОДНЫЙ")}));
    // Cell 4, the save time, is not compared. Cells 5 and 6 are the checked mark "нет" and the
    // list id.
    EXPECT_EQ(cells.mid(5, 2), (QStringList{u("нет"), listId}));
    // The kept name ends with _L, the list id, _unchecked_ and the exported name. Only that ending
    // is fixed.
    EXPECT_TRUE(cells[7].endsWith(u("_L") + listId + u("_unchecked_PERECH-Y-2021-P-0-ORG-000-000-065754.XML"))) << cells[7].toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_home.path() + u("submitted/") + cells[7]));

    // Filtering by the list's own id gives the same table, and an unknown id leaves only the
    // header line.
    EXPECT_EQ(cli({u("submissions"), u("--list"), listId}).out, all.out);
    EXPECT_EQ(cli({u("submissions"), u("--list"), u("999")}).out, lines[0] + u("\n"));
}

// make-correcting prints the new list's key first, then the protocol; compare prints the protocol
// alone and stores nothing.
TEST_F(CorrectionCliTest, MakeCorrectingAndCompareAgainstTheSubmittedFile)
{
    ASSERT_EQ(cli({u("export-xml"), u("--list"), listId, u("--dir"), out()}).exitCode, 0);
    const QString file = out() + u("/PERECH-Y-2021-P-0-ORG-000-000-065754.XML");

    // compare prints a header with the file path in native separators, one counts line for
    // positions, one line for each position, and one counts line for employees.
    const CliRun compared = cli({u("compare"), u("--list"), listId, u("--with"), file});
    ASSERT_EQ(compared.exitCode, 0) << compared.err.toStdString();
    EXPECT_EQ(compared.out, u("Сравнение Перечня с файлом %1\n"
                              "Позиции: не изменены 3, исправлены 0, добавлены 0, удалены 0\n"
                              "  НЕ ИЗМЕНЕНА: 2 Кузнечный цех, Участок 1 / Кузнец, «2010100а», с «01.01.2000»\n"
                              "  НЕ ИЗМЕНЕНА: 1 Сварочный цех / Резчик, «2010100а», с «01.01.2000»\n"
                              "  НЕ ИЗМЕНЕНА: 1 Сварочный цех / Сварщик, «2010100а», с «01.01.2000»\n"
                              "Работники: не изменены 1, изменены 0, добавлены 0, удалены 0\n")
                                .arg(QDir::toNativeSeparators(file)));

    const CliRun made = cli({u("make-correcting"), u("--list"), listId, u("--from"), file});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // lines[0] is the new list's key. The rest must equal compare's output without its first line,
    // so both commands produce the same protocol body.
    const QStringList lines = made.out.split(u'\n');
    bool isNumber = false;
    const int newId = lines[0].toInt(&isNumber);
    ASSERT_TRUE(isNumber) << lines[0].toStdString();
    EXPECT_NE(QString::number(newId), listId);
    EXPECT_EQ(lines[1], u("Корректирующий Перечень (код %1) по файлу %2").arg(newId).arg(QDir::toNativeSeparators(file)));
    EXPECT_EQ(lines.mid(2).join(u'\n'), compared.out.section(u'\n', 1));

    const CliRun lists = cli({u("lists")});
    // The registration number now appears twice in lists: once for the source and once for the
    // correcting list.
    EXPECT_EQ(lists.out.count(u("000-000-065754")), 2) << lists.out.toStdString();
}

TEST_F(CorrectionCliTest, AFileOfAnotherOrganisationIsRefused)
{
    TTheList other = CorrectionTestLists::submitted();
    other.num = u("000-000-065755");
    other.name = u("ООО Лютик");
    // SetUp released the database, so it is opened again to store the other list, then released
    // again for the child process.
    reopen();
    const QString otherId = store(other);
    m_module.reset();
    ASSERT_EQ(cli({u("export-xml"), u("--list"), otherId, u("--dir"), out()}).exitCode, 0);
    const QString file = out() + u("/PERECH-Y-2021-P-0-ORG-000-000-065755.XML");
    for (const char *command : {"compare", "make-correcting"}) {
        // The first letter of the command picks the option: compare takes --with, and
        // make-correcting takes --from.
        const CliRun run = cli({u(command), u("--list"), listId, command[0] == 'c' ? u("--with") : u("--from"), file});
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_TRUE(run.err.contains(u("Перечень другой организации (000-000-065755 ООО Лютик)"))) << run.err.toStdString();
        EXPECT_EQ(run.out, QString()) << command;
    }
    // lists prints one line per list. Two lines mean neither refused command stored a list.
    EXPECT_EQ(cli({u("lists")}).out.count(u'\n'), 2);
}
