/*
 * Checks that each listed table, built under a 15-point application font, gives every visible
 * column enough width for its header title, plus a sample date or insurance number where the row
 * names that column. The data function adds one row per table, each with a factory that builds its
 * window afresh. The test calls the factory with a stack object whose destruction deletes the
 * window. The shared folder, database module, reference data, protocol and progress windows live
 * in one Home made after the font is enlarged, and they are dropped before the font is restored.
 */
#include "search/TFindEmplForm.h"
#include "namedimport/TNameListLoadForm.h"
#include "progress/ProtocolWindow.h"
#include "wizard/WorkPeriodsDialog.h"
#include "progress/TProcessForm.h"
#include "search/PensionAgeSearchForm.h"
#include "TestHome.h"
#include "ui_TFindEmplForm.h"
#include "ui_TNameListLoadForm.h"
#include "ui_WorkPeriodsDialog.h"
#include "ui_PensionAgeSearchForm.h"

#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/TListDBModule.h"
#include "model/TReferenceData.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <functional>

// The tables of the windows with a large desktop font: every title, date and insurance number
// shows whole, as in the subdivision editor's tables. Widths given in pixels of a small font would
// cut them ("ата окончани", "112-233-...").
class ColumnWidthsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void titlesDatesAndNumbersShowWhole_data();
    void titlesDatesAndNumbersShowWhole();

private:
    // The application font from before the test, put back in cleanupTestCase.
    QFont m_font;
};

namespace {
// One table of a window made afresh, and the columns that hold dates and insurance numbers.
struct Table
{
    // Builds the window, ties its lifetime to owner, and returns the table to measure; the window
    // is built inside the test, so it takes the enlarged font.
    std::function<QTableView *(QObject *owner)> make;
    // Model column indexes that must also fit the sample date or the sample insurance number.
    QList<int> dateColumns;
    QList<int> numberColumns;
};

// Members are destroyed in reverse order of declaration, so the windows and the module go before
// folder.
struct Home
{
    TestHome folder;
    std::unique_ptr<TListDBModule> module;
    TReferenceData reference;
    ProtocolWindow protocol;
    TProcessForm progress{nullptr};

    // The data files are installed into the folder before the module is opened on it.
    Home()
    {
        TLogger::instance().clearForTesting();
        ProgramDir::installMissingDataFiles(folder.path());
        module = std::make_unique<TListDBModule>(folder.path(), TLogger::instance());
    }
};

// Made with the test case and gone before the application: it holds widgets.
std::unique_ptr<Home> shared;

// Valid only between initTestCase and cleanupTestCase, which is when the data rows' factories run.
Home &home()
{
    return *shared;
}

// The window is the connection's context object, so if it is deleted first, Qt drops the
// connection and the lambda never runs on a dangling pointer.
template <typename Window>
Window *owned(QObject *owner, Window *window)
{
    QObject::connect(owner, &QObject::destroyed, window, [window] { delete window; });
    return window;
}
}

// Required for QTest::addColumn<Table> and QFETCH to carry the struct through QVariant.
Q_DECLARE_METATYPE(Table)

void ColumnWidthsTest::initTestCase()
{
    m_font = QApplication::font();
    QFont large = m_font;
    large.setPointSize(15);
    // Set before Home is made, so the shared protocol and progress windows are also built with the
    // large font.
    QApplication::setFont(large);
    shared = std::make_unique<Home>();
}

void ColumnWidthsTest::cleanupTestCase()
{
    // The widgets are destroyed while the large font is still set and before the application
    // object ends.
    shared.reset();
    QApplication::setFont(m_font);
}

void ColumnWidthsTest::titlesDatesAndNumbersShowWhole_data()
{
    QTest::addColumn<Table>("table");
    QTest::newRow("work periods") << Table{[](QObject *owner) {
        return owned(owner, new WorkPeriodsDialog(home().reference))->ui()->DBPeriodGrid;
    }, {1, 2}, {}};
    QTest::newRow("employee search") << Table{[](QObject *owner) {
        auto *form = new TFindEmplForm(home().module->connection(), home().reference, home().folder.path());
        return owned(owner, form)->ui()->tResult;
    }, {}, {2}};
    QTest::newRow("pension search") << Table{[](QObject *owner) {
        auto *form = new PensionAgeSearchForm(home().module->connection(), home().folder.path());
        return owned(owner, form)->ui()->tResult;
    }, {6}, {2}};
    // Shared by the two import rows; each call builds a new window, so the rows don't affect each
    // other.
    const auto importWindow = [](QObject *owner) {
        return owned(owner, new TNameListLoadForm(home().module->connection(), home().protocol, home().progress));
    };
    QTest::newRow("import: found") << Table{[importWindow](QObject *owner) { return importWindow(owner)->ui()->sgFound; },
                                            {5, 6, 13, 19}, {0}};
    QTest::newRow("import: to load") << Table{[importWindow](QObject *owner) { return importWindow(owner)->ui()->sgToLoad; },
                                              {5, 6, 13, 19}, {0}};
}

void ColumnWidthsTest::titlesDatesAndNumbersShowWhole()
{
    QFETCH(Table, table);
    QObject owner;
    QTableView *view = table.make(&owner);
    // Cells and header can have different fonts, so the sample values and the titles are measured
    // separately.
    const QFontMetrics cells = view->fontMetrics();
    const QFontMetrics titles = view->horizontalHeader()->fontMetrics();
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        // Hidden columns are skipped, since their width is never seen.
        if (view->isColumnHidden(column))
            continue;
        const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
        int needed = titles.horizontalAdvance(title);
        if (table.dateColumns.contains(column))
            needed = qMax(needed, cells.horizontalAdvance(QStringLiteral("31.12.2024")));
        if (table.numberColumns.contains(column))
            needed = qMax(needed, cells.horizontalAdvance(QStringLiteral("112-233-445 95")));
        // Each column needs 4 pixels beyond the widest text: for example, a title measuring 70 and
        // a date measuring 80 give needed 80, so the width must be at least 84.
        QVERIFY2(view->columnWidth(column) >= needed + 4,
                 qPrintable(QStringLiteral("column %1 \"%2\": %3 pixels for %4")
                                .arg(column)
                                .arg(title)
                                .arg(view->columnWidth(column))
                                .arg(needed)));
    }
}

QTEST_MAIN(ColumnWidthsTest)
#include "gui_column_widths_test.moc"
