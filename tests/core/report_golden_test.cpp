#include "ReportSampleList.h"
#include "db_test_support.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "app/TEXEVersionData.h"
#include "db/ListStore.h"
#include "report/ReportRenderer.h"
#include "report/SearchPrintPreparation.h"
#include "report/StoredListReports.h"

#include <QDir>
#include <QFile>

// The text of each shipped report for the sample list, as a reader of the pages sees it, against
// the expected text kept in tests/data/reports/<report>.txt. A template or a preparation that
// loses, moves or garbles a value shows here as a line-by-line difference.
namespace {
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

QString expectedText(const QString &report)
{
    QFile file(QStringLiteral(TALVEN_TEST_DATA_DIR "/reports/") + report + QStringLiteral(".txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

// The program version changes with every build; the expected texts show it as "<версия>".
QString comparable(const RenderedReport &report)
{
    return report.document.plainText().replace(programVersion(), u("<версия>"));
}

// Compares with the expected text; on a difference the text got is written beside the test's
// temporary files, so that the difference can be read (and, when intended, taken as expected).
void expectText(const RenderedReport &report, const QString &name)
{
    const QString got = comparable(report);
    const QString expected = expectedText(name);
    if (got == expected)
        return;
    QFile actual(QDir::temp().filePath(name + u(".actual.txt")));
    if (actual.open(QIODevice::WriteOnly))
        actual.write(got.toUtf8());
    ADD_FAILURE() << name.toStdString() << ": the text differs from the expected one; got " << actual.fileName().toStdString();
}

class ReportGoldenTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        ProgramDir::installMissingDataFiles(m_home.path());
        TTheList list = ReportSampleList::make();
        NullProgress progress;
        ListStore(db()).saveListToDB(list, QString(), progress);
        m_listId = list.list_id;
    }

    int m_listId = -1;
    NullProgress m_progress;
};

const SearchPrintPreparation::Particulars particulars{u("ООО \"Завод 'Прогресс' <Север>\""), u("071-001-000123"),
                                                      u("2023"), u("фамилия: Ан*")};
}

TEST_F(ReportGoldenTest, ReportsOfAStoredListReadAsExpected)
{
    for (const QString &name : StoredListReports::names()) {
        expectText(StoredListReports::make(name, db(), m_listId, m_progress, m_home.path()), name);
    }
}

TEST_F(ReportGoldenTest, SearchPrintsReadAsExpected)
{
    const std::vector<QStringList> found{
        {u("Водолазная станция"), u(""), u("112-233-445 95"), u("Антонов"), u("Пётр"), u("Ильич"), u("Водолаз"),
         u("ВОДОЛАЗ"), u("")},
        {u("Литейный цех"), u("Участок плавки"), u("112-233-445 95"), u("Антонов"), u("Пётр"), u("Ильич"),
         u("Плавильщик"), u("27-1, 27-ГД"), u("1110100а-1753а")},
    };
    expectText(SearchPrintPreparation::findEmplReport(m_home.path(), particulars, found, m_progress), u("findEmpl"));
    const std::vector<QStringList> leaving{
        {u("Литейный цех"), u("Участок плавки"), u("123-456-789 64"), u("Борисова"), u("Елена"), u("Юрьевна"),
         u("12.04.2025")},
    };
    expectText(SearchPrintPreparation::toPensReport(m_home.path(), particulars, leaving, m_progress), u("toPens"));
}

TEST_F(ReportGoldenTest, AMissingTemplateIsNamed)
{
    QFile::remove(ReportRenderer::templateFile(m_home.path(), u("include")));
    try {
        StoredListReports::make(u("include"), db(), m_listId, m_progress, m_home.path());
        ADD_FAILURE() << "no error";
    } catch (const AppError &e) {
        EXPECT_TRUE(e.message().startsWith(u("Не удалось открыть шаблон отчета ") + ReportRenderer::templateFile(m_home.path(), u("include"))))
            << e.message().toStdString();
    }
}

TEST_F(ReportGoldenTest, ATemplateAboveTheSizeLimitIsRefusedAndNamed)
{
    const QString fileName = ReportRenderer::templateFile(m_home.path(), u("include"));
    QFile shipped(fileName);
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray page = shipped.readAll();
    shipped.close();
    // White space after the page's end keeps the template what it was, only larger.
    for (const qint64 size : {ReportRenderer::kMaxTemplateSize, ReportRenderer::kMaxTemplateSize + 1}) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(page + QByteArray(size - page.size(), ' ')), size);
        file.close();
        try {
            expectText(StoredListReports::make(u("include"), db(), m_listId, m_progress, m_home.path()), u("include"));
            EXPECT_EQ(size, ReportRenderer::kMaxTemplateSize);
        } catch (const AppError &e) {
            EXPECT_GT(size, ReportRenderer::kMaxTemplateSize);
            EXPECT_EQ(e.message(), u("Шаблон отчета %1 слишком велик (1025 КБ); допускается не более 1024 КБ.").arg(fileName));
        }
    }
}

