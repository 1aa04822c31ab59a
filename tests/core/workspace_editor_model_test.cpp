/*
 * Tests a table model that puts a session's positions table or named list in front of a Qt view.
 * Edits made through the model must reach the session, and the model must emit the dataChanged,
 * row, reset and header signals a view needs to repaint. HeardSignals records those signals. The
 * fixture builds one model per table over the same session and pairs them. Model row r shows table
 * row r + 1, so the model's row count is the table's minus one, and its last row is the entry row.
 * Changes made on the session directly reach the model only after publishChanges.
 */
#include "opened_session_test.h"
#include "app/IProgress.h"
#include "db/SqliteConnection.h"
#include "session/CellEditor.h"
#include "session/RowClipboard.h"
#include "session/TSubdivisionSession.h"
#include "workspace/EditorTableModel.h"

#include <memory>

namespace {

// What a view hears from a model: the changed ranges with their roles, the row insertions and
// removals in order, and the resets.
struct HeardSignals
{
    // One dataChanged emission; an empty roles list means every role, as covers treats it.
    struct Changed
    {
        QModelIndex topLeft;
        QModelIndex bottomRight;
        QList<int> roles;
    };
    // One rowsInserted or rowsRemoved emission; first and last are model rows, inclusive.
    struct Rows
    {
        bool inserted;
        int first;
        int last;
        // Read inside the slot, so it is the count after the insertion or removal took effect: one
        // row added to a count of 1 gives 2.
        int rowCountAfter;
    };

    // The slots capture this and the model, so the recorder has to be built after the model it
    // listens to.
    explicit HeardSignals(QAbstractItemModel &model)
    {
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                             changed.push_back({from, to, roles});
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this, &model](const QModelIndex &, int from, int to) {
            // The model's row count is asked for at delivery, which is what fills rowCountAfter.
            rows.push_back({true, from, to, model.rowCount()});
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this, &model](const QModelIndex &, int from, int to) {
            rows.push_back({false, from, to, model.rowCount()});
        });
        // Resets are only counted, since a reset carries no range.
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        // Stores the first and last header section of each change; the orientation is dropped.
        QObject::connect(&model, &QAbstractItemModel::headerDataChanged,
                         [this](Qt::Orientation, int from, int to) { headers.push_back({from, to}); });
    }

    // Whether a reported change covers the cell (and, when given, names the role or all roles).
    bool covers(int row, int column, int role = -1) const
    {
        // A cell counts when it lies inside the reported rectangle and the role matches; a role of
        // -1 matches anything. Example: a change over row 0, columns Basis2 to Basis2, with no
        // roles covers (0, Basis2, ForegroundRole) but not (0, Discr).
        for (const Changed &c : changed)
            if (row >= c.topLeft.row() && row <= c.bottomRight.row() && column >= c.topLeft.column()
                && column <= c.bottomRight.column() && (role < 0 || c.roles.isEmpty() || c.roles.contains(role)))
                return true;
        return false;
    }

    // Lets a test start a new phase in which only the signals after this call are checked.
    void clear()
    {
        changed.clear();
        rows.clear();
        headers.clear();
        resets = 0;
    }

    std::vector<Changed> changed;
    std::vector<Rows> rows;
    std::vector<std::pair<int, int>> headers;
    int resets = 0;
};

class EditorModelTest : public OpenedSessionTest
{
protected:
    void SetUp() override
    {
        OpenedSessionTest::SetUp();
        // Both models wrap the one session, so a setData on either one changes the same tables.
        positionModel = std::make_unique<EditorTableModel>(*session, session->positions());
        nameModel = std::make_unique<EditorTableModel>(*session, session->nameList());
        // Pairing lets an edit in one model be reported by the other, as the head-count test below
        // relies on.
        EditorTableModel::pair(*positionModel, *nameModel);
    }

    QModelIndex pos(int row, int column) const { return positionModel->index(row, column); }
    QModelIndex name(int row, int column) const { return nameModel->index(row, column); }

    // An employee typed into the named list's entry row; returns its model row.
    int typeEmployee(const QString &snils, const QString &surname)
    {
        // The last model row is the entry row; typing into it makes the session append a fresh
        // entry row, so the returned row becomes an employee. The period start is filled so that
        // the row has a period.
        const int row = nameModel->rowCount() - 1;
        nameModel->setData(name(row, NameCol::Snils), snils);
        nameModel->setData(name(row, NameCol::Surname), surname);
        nameModel->setData(name(row, NameCol::PeriodBeg), QStringLiteral("01.01.2021"));
        return row;
    }

    std::unique_ptr<EditorTableModel> positionModel;
    std::unique_ptr<EditorTableModel> nameModel;
};

} // namespace

TEST_F(EditorModelTest, ShowsTheSessionsCellsTitlesAndWidths)
{
    EXPECT_EQ(positionModel->columnCount(), PosCol::Count);
    EXPECT_EQ(nameModel->columnCount(), NameCol::Count);
    // A fresh session holds no data, only the entry row.
    EXPECT_EQ(positionModel->rowCount(), 1); // the entry row
    EXPECT_EQ(positionModel->headerData(PosCol::Okpdtr, Qt::Horizontal).toString(),
              QStringLiteral("По ОКПДТР с учетом списка"));
    EXPECT_EQ(nameModel->headerData(NameCol::Fired, Qt::Horizontal).toString(),
              QStringLiteral("Увольнение в следующем периоде"));
    EXPECT_TRUE(positionModel->headerData(PosCol::Mark, Qt::Horizontal).toString().isEmpty());

    // Column widths come through header data under a custom role; an invalid value leaves the
    // view's default width.
    const int widthRole = EditorTableModel::ColumnWidthRole;
    EXPECT_EQ(positionModel->headerData(PosCol::UtClasses, Qt::Horizontal, widthRole).toInt(), 180);
    EXPECT_EQ(positionModel->headerData(PosCol::ChangeType, Qt::Horizontal, widthRole).toInt(), 64);
    EXPECT_EQ(nameModel->headerData(NameCol::Snils, Qt::Horizontal, widthRole).toInt(), 83);
    EXPECT_EQ(nameModel->headerData(NameCol::Fired, Qt::Horizontal, widthRole).toInt(), 80);
    EXPECT_FALSE(nameModel->headerData(NameCol::Surname, Qt::Horizontal, widthRole).isValid()); // view's default

    // finishCellEdit goes around the model, so nothing shows until publishChanges reports it.
    session->finishCellEdit(session->positions(), 1, PosCol::Profession, QStringLiteral("Сварщик"));
    positionModel->publishChanges();
    ASSERT_EQ(positionModel->rowCount(), session->positions().rowCount() - 1);
    EXPECT_EQ(positionModel->data(pos(0, PosCol::Profession)).toString(), QStringLiteral("Сварщик"));
    // The Number column is filled in for a row once the row has data.
    EXPECT_EQ(positionModel->data(pos(0, PosCol::Number)).toString(), QStringLiteral("1"));
    // Model row 1 is the new entry row and is still empty.
    EXPECT_TRUE(positionModel->data(pos(1, PosCol::Profession)).toString().isEmpty());
}

// "ДТ*" and a lone "*" in the tariff column are the program's own marks: the column's title says so.
TEST_F(EditorModelTest, TheTariffColumnsTitleExplainsItsMarks)
{
    // Both tables carry a tariff column, and each is checked against its own model.
    for (const auto &[model, column] : {std::pair{positionModel.get(), int(PosCol::DopTariff)},
                                        std::pair{nameModel.get(), int(NameCol::DopTariff)}}) {
        const QString hint = model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
        EXPECT_TRUE(hint.contains(QStringLiteral("ДТ* — тариф проставлен программой"))) << hint.toStdString();
        EXPECT_TRUE(hint.contains(QStringLiteral("\n* — тариф был указан"))) << hint.toStdString();
        // The column to the left has no tooltip, so the hint belongs to the tariff column alone.
        EXPECT_FALSE(model->headerData(column - 1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
}

TEST_F(EditorModelTest, WorkedTimeColumnsAreHiddenUntilAStagBasisNeedsThem)
{
    HeardSignals heard(*nameModel);
    const int widthRole = EditorTableModel::ColumnWidthRole;
    // A width of 0 is how a column is kept hidden.
    EXPECT_EQ(nameModel->headerData(NameCol::FactMH, Qt::Horizontal, widthRole).toInt(), 0);
    const int row = typeEmployee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"));

    // This stag basis is one that needs worked time, so the two columns get real widths.
    ASSERT_TRUE(nameModel->setData(name(row, NameCol::Stag), QStringLiteral("ВОДОЛАЗ")));
    EXPECT_EQ(nameModel->headerData(NameCol::FactMH, Qt::Horizontal, widthRole).toInt(), 85);
    EXPECT_EQ(nameModel->headerData(NameCol::FactDM, Qt::Horizontal, widthRole).toInt(), 40);
    ASSERT_EQ(heard.headers.size(), 1u);
    // The reveal comes as a single header change spanning FactMH to FactDM.
    EXPECT_EQ(heard.headers[0], std::make_pair(int(NameCol::FactMH), int(NameCol::FactDM)));
}

TEST_F(EditorModelTest, AnEditLandsInTheSessionAndReportsTheCellsItChanged)
{
    HeardSignals heard(*positionModel);
    // Model row 0 maps to table row 1, which is why the table is read at row 1 below.
    const int row = 0; // the entry row
    ASSERT_TRUE(positionModel->setData(pos(row, PosCol::Basis2), QStringLiteral("27-1")));

    const TEditorTable &table = session->positions();
    EXPECT_EQ(table.cell(1, PosCol::Basis2), QStringLiteral("27-1"));
    // The rules require the additional tariff for 27-1: the system sets it in another cell.
    EXPECT_EQ(table.cell(1, PosCol::DopTariff), QStringLiteral("ДТ*"));
    EXPECT_EQ(positionModel->data(pos(row, PosCol::DopTariff)).toString(), QStringLiteral("ДТ*"));
    EXPECT_TRUE(heard.covers(row, PosCol::Basis2));
    EXPECT_TRUE(heard.covers(row, PosCol::DopTariff));
    // The row's number is set when the entry row turns into a data row, so that cell is reported
    // too.
    EXPECT_TRUE(heard.covers(row, PosCol::Number));
    // Only the cells that actually changed are reported, not the whole row.
    EXPECT_FALSE(heard.covers(row, PosCol::Discr));

    // The edit was in the entry row, so the session appended a new one, and the view heard of it.
    ASSERT_EQ(heard.rows.size(), 1u);
    EXPECT_TRUE(heard.rows[0].inserted);
    // The new entry row is announced at model row 1, below the edited row.
    EXPECT_EQ(heard.rows[0].first, 1);
    EXPECT_EQ(heard.rows[0].last, 1);
    EXPECT_EQ(heard.rows[0].rowCountAfter, 2);
    EXPECT_EQ(positionModel->rowCount(), table.rowCount() - 1);

    // A list code the rules exempt takes the tariff away again.
    heard.clear();
    ASSERT_TRUE(positionModel->setData(pos(row, PosCol::List12), QStringLiteral("1010200а")));
    EXPECT_EQ(table.cell(1, PosCol::DopTariff), QStringLiteral("*"));
    EXPECT_TRUE(heard.covers(row, PosCol::DopTariff));
    // Row 0 is no longer the entry row, so this edit appends nothing.
    EXPECT_TRUE(heard.rows.empty());
}

TEST_F(EditorModelTest, AnEmployeeEditReportsThePeriodRowsItWasCopiedInto)
{
    const int first = typeEmployee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"));
    // addPeriod returns the model row of the new period row, which sits right below the employee's
    // first row.
    const int period = nameModel->addPeriod(first);
    ASSERT_EQ(period, first + 1);
    const int other = typeEmployee(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"));
    HeardSignals heard(*nameModel);

    ASSERT_TRUE(nameModel->setData(name(first, NameCol::Surname), QStringLiteral("Петровский")));
    EXPECT_EQ(nameModel->data(name(period, NameCol::Surname)).toString(), QStringLiteral("Петровский"));
    EXPECT_TRUE(heard.covers(first, NameCol::Surname));
    // The employee's data is copied into the period row, and that row is repainted as well.
    EXPECT_TRUE(heard.covers(period, NameCol::Surname));
    // Another employee's row with the same column is left unreported.
    EXPECT_FALSE(heard.covers(other, NameCol::Surname));
    EXPECT_TRUE(heard.rows.empty());
    // The period row's employee cells are edited on the first row only.
    EXPECT_FALSE(nameModel->setData(name(period, NameCol::Surname), QStringLiteral("Иванов")));
    // tableRowOf maps a model row to its table row, which is the model row plus one.
    EXPECT_EQ(session->nameList().cell(EditorTableModel::tableRowOf(period), NameCol::Surname),
              QStringLiteral("Петровский"));
}

TEST_F(EditorModelTest, ACellTiedToAMessageIsColouredAndRepaintedWhenTheMessageComesAndGoes)
{
    HeardSignals heard(*positionModel);
    // A profession without a staffing head count is an error of the head-count cell.
    ASSERT_TRUE(positionModel->setData(pos(0, PosCol::Profession), QStringLiteral("Сварщик")));
    // The error is tied to the Staff cell, not to the edited Profession cell, so only Staff turns
    // red.
    EXPECT_EQ(positionModel->data(pos(0, PosCol::Staff), Qt::ForegroundRole).value<Qt::GlobalColor>(), Qt::red);
    // The repaint names ForegroundRole for the cell that took the colour.
    EXPECT_TRUE(heard.covers(0, PosCol::Staff, Qt::ForegroundRole));
    EXPECT_FALSE(positionModel->data(pos(0, PosCol::Profession), Qt::ForegroundRole).isValid());

    heard.clear();
    ASSERT_TRUE(positionModel->setData(pos(0, PosCol::Staff), QStringLiteral("2")));
    EXPECT_FALSE(positionModel->data(pos(0, PosCol::Staff), Qt::ForegroundRole).isValid());
    // When the message goes away, the same cell is reported again so that the view drops the
    // colour.
    EXPECT_TRUE(heard.covers(0, PosCol::Staff, Qt::ForegroundRole));
}

TEST_F(EditorModelTest, AWarningIsBlueAndAnErrorOutweighsIt)
{
    TEditorTable &table = session->positions();
    session->finishCellEdit(table, 1, PosCol::Docs, QStringLiteral("Приказ"));
    // The model has to see the Docs edit before messages are attached to the row.
    positionModel->publishChanges();
    // Clears whatever messages the edit produced, so that only the three added below count.
    session->messages().clear();
    const int rowId = table.rowIdOf(1);
    const auto add = [&](const QString &text, int column) {
        // The locator names the positions table, table row 1 and that row's id, which ties each
        // message to one cell of this table only.
        session->messages().append(text, 2, TMessageLocator{&table, QString(), 1, column, rowId});
    };
    add(QStringLiteral("[Предупреждение] Проверьте дату"), PosCol::DateIn);
    add(QStringLiteral("[Предупреждение] Проверьте документ"), PosCol::Docs);
    add(QStringLiteral("Не указан подтверждающий документ"), PosCol::Docs);

    // DateIn has only a warning, so it is blue. Docs has a warning and an error, and the error
    // wins with red. DateOut has no message and gets no colour and severity None.
    const struct
    {
        int column;
        QVariant colour;
        TMessageList::Severity severity;
    } cases[] = {
        {PosCol::DateIn, QVariant::fromValue(Qt::blue), TMessageList::Severity::Warning},
        {PosCol::Docs, QVariant::fromValue(Qt::red), TMessageList::Severity::Error},
        {PosCol::DateOut, QVariant(), TMessageList::Severity::None},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(positionModel->data(pos(0, c.column), Qt::ForegroundRole), c.colour) << c.column;
        EXPECT_EQ(positionModel->data(pos(0, c.column), EditorTableModel::MessageSeverityRole).toInt(), int(c.severity))
            << c.column;
    }
    // The same messages about the other table's row with the same number colour nothing here.
    EXPECT_FALSE(nameModel->data(name(0, PosCol::Docs), Qt::ForegroundRole).isValid());
}

TEST_F(EditorModelTest, RowsAddedAndDeletedThroughTheSessionKeepTheRowCountWithTheirSignals)
{
    const int petrov = typeEmployee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"));
    const int sidorov = typeEmployee(QStringLiteral("112-233-446 96"), QStringLiteral("Сидоров"));
    HeardSignals heard(*nameModel);

    const int period = nameModel->addPeriod(petrov);
    // The period row goes right below Petrov's first row.
    EXPECT_EQ(period, petrov + 1);
    const int added = nameModel->addEmployee(petrov);
    // addEmployee given Petrov's row inserts after his whole block, that is after the period row.
    EXPECT_EQ(added, period + 1);
    ASSERT_EQ(heard.rows.size(), 2u);
    EXPECT_TRUE(heard.rows[0].inserted);
    EXPECT_EQ(heard.rows[0].first, period);
    EXPECT_TRUE(heard.rows[1].inserted);
    EXPECT_EQ(heard.rows[1].first, added);
    EXPECT_EQ(nameModel->rowCount(), session->nameList().rowCount() - 1);
    EXPECT_EQ(nameModel->data(name(added + 1, NameCol::Surname)).toString(), QStringLiteral("Сидоров"));
    // Sidorov moved down one row, and his Number cell is reported because the rows below an
    // insertion are renumbered.
    EXPECT_TRUE(heard.covers(added + 1, NameCol::Number)); // renumbered below the insertion

    // Deleting Petrov's first row takes his period row with it: one removal of two rows.
    heard.clear();
    nameModel->deleteRows(petrov);
    ASSERT_EQ(heard.rows.size(), 1u);
    EXPECT_FALSE(heard.rows[0].inserted);
    EXPECT_EQ(heard.rows[0].first, petrov);
    // A single rowsRemoved spans Petrov's first row and his period row, with no reset.
    EXPECT_EQ(heard.rows[0].last, period);
    EXPECT_EQ(heard.resets, 0);
    EXPECT_EQ(nameModel->rowCount(), session->nameList().rowCount() - 1);
    // The employee added above now stands at Petrov's old row, so Sidorov comes right after it.
    EXPECT_EQ(nameModel->data(name(petrov + 1, NameCol::Surname)).toString(), QStringLiteral("Сидоров"));
    (void)sidorov;

    // Whatever the window asks of the session directly is reported by publishChanges.
    heard.clear();
    // clearNameList works on the session directly, so the model learns of it only from
    // publishChanges.
    session->clearNameList();
    nameModel->publishChanges();
    EXPECT_EQ(nameModel->rowCount(), 1);
    // The clearing may be reported either as one removal or as one reset; exactly one of the two
    // is required.
    EXPECT_EQ(heard.rows.size() + std::size_t(heard.resets), 1u);
}

TEST_F(EditorModelTest, CopiedEmployeesArePastedAsInsertedRows)
{
    const int petrov = typeEmployee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"));
    nameModel->addPeriod(petrov);
    // Copies through the session from Petrov's table row, not his model row.
    session->copyRows(session->nameList(), EditorTableModel::tableRowOf(petrov));
    HeardSignals heard(*nameModel);
    const int before = nameModel->rowCount();

    // Pastes at the entry row, the model's last row.
    nameModel->pasteRows(nameModel->rowCount() - 1);
    EXPECT_EQ(nameModel->rowCount(), session->nameList().rowCount() - 1);
    EXPECT_GT(nameModel->rowCount(), before);
    int inserted = 0;
    for (const auto &rows : heard.rows)
        inserted += rows.inserted ? rows.last - rows.first + 1 : -(rows.last - rows.first + 1);
    EXPECT_EQ(inserted, nameModel->rowCount() - before);
    // The paste has to come as row insertions, not a reset that would lose the view's position.
    EXPECT_EQ(heard.resets, 0);
}

TEST_F(EditorModelTest, CheckBoxesTakeClicksWithShiftRanges)
{
    for (const QString &profession : {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"), QStringLiteral("Г")})
        positionModel->setData(pos(positionModel->rowCount() - 1, PosCol::Profession), profession);
    HeardSignals heard(*positionModel);

    EXPECT_EQ(positionModel->data(pos(0, PosCol::Mark), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_FALSE(positionModel->flags(pos(0, PosCol::Mark)).testFlag(Qt::ItemIsEditable));
    // The Mark column changes only through clickBox; both editing and a direct CheckStateRole
    // write are refused.
    EXPECT_FALSE(positionModel->setData(pos(0, PosCol::Mark), int(Qt::Checked), Qt::CheckStateRole));

    positionModel->clickBox(pos(0, PosCol::Mark), false);
    // A shift-click from row 0 marks every row from 0 to 2.
    positionModel->clickBox(pos(2, PosCol::Mark), true);
    const Qt::CheckState expected[] = {Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(positionModel->data(pos(row, PosCol::Mark), Qt::CheckStateRole).toInt(), int(expected[row])) << row;
        EXPECT_EQ(heard.covers(row, PosCol::Mark), expected[row] == Qt::Checked) << row;
    }
    // Table row 3 is model row 2, the last row the range reached.
    EXPECT_TRUE(session->positions().isMarked(3));

    // Shift from the same start to a nearer row undoes the part of the range no longer covered.
    heard.clear();
    // The range anchor is still row 0, so shift-clicking row 1 shrinks the range and unmarks row
    // 2.
    positionModel->clickBox(pos(1, PosCol::Mark), true);
    EXPECT_EQ(positionModel->data(pos(2, PosCol::Mark), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_TRUE(heard.covers(2, PosCol::Mark));

    // The named list's "fired" column is a check box of its own.
    typeEmployee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"));
    nameModel->clickBox(name(0, NameCol::Fired), false);
    // Clicking the Fired box leaves the Mark box of the same row alone.
    EXPECT_EQ(nameModel->data(name(0, NameCol::Fired), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(nameModel->data(name(0, NameCol::Mark), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Model row 0 is table row 1.
    EXPECT_TRUE(session->nameList().isFired(1));
    // Columns that are not check boxes give no check state.
    EXPECT_FALSE(nameModel->data(name(0, NameCol::Surname), Qt::CheckStateRole).isValid());
}

TEST_F(EditorModelTest, ReadOnlyCellsStayReadOnly)
{
    positionModel->setData(pos(0, PosCol::Basis1), QStringLiteral("27-1")); // tariff required: UT classes open
    // After the first edit, model row 1 is the new entry row, so this fills it and leaves row 2 as
    // the entry row.
    positionModel->setData(pos(1, PosCol::Basis1), QStringLiteral("27-2")); // no tariff: UT classes closed
    const struct
    {
        const EditorTableModel *model;
        int row;
        int column;
        bool editable;
    } cases[] = {
        {positionModel.get(), 0, PosCol::Number, false},    {positionModel.get(), 0, PosCol::DopTariff, false},
        {positionModel.get(), 0, PosCol::UtClasses, true},  {positionModel.get(), 1, PosCol::UtClasses, false},
        {positionModel.get(), 0, PosCol::Profession, true}, {positionModel.get(), 2, PosCol::Docs, true},
        {nameModel.get(), 0, NameCol::Number, false},       {nameModel.get(), 0, NameCol::DopTariff, false},
        {nameModel.get(), 0, NameCol::Surname, true},       {nameModel.get(), 0, NameCol::Post, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.model->flags(c.model->index(c.row, c.column)).testFlag(Qt::ItemIsEditable), c.editable)
            << c.row << ", " << c.column;
    // The view learns which editor a cell takes: a combo for a basis, typing for a profession.
    EXPECT_EQ(positionModel->data(pos(0, PosCol::Basis1), EditorTableModel::CellEditorRole).toInt(),
              int(CellEditor::Choice));
    EXPECT_EQ(positionModel->data(pos(0, PosCol::Profession), EditorTableModel::CellEditorRole).toInt(),
              int(CellEditor::Text));
    const int before = positionModel->rowCount();
    // The refused write must leave both the program's tariff mark and the row count unchanged.
    EXPECT_FALSE(positionModel->setData(pos(0, PosCol::DopTariff), QStringLiteral("ДТ")));
    EXPECT_EQ(session->positions().cell(1, PosCol::DopTariff), QStringLiteral("ДТ*"));
    EXPECT_EQ(positionModel->rowCount(), before);
}

TEST_F(EditorModelTest, AnEditInTheNamedListRepaintsTheActualHeadCountOfThePosition)
{
    TSubdivisionSession::Switches automatic{true, true};
    // Opens the subdivision again with both automatic switches on; publishChanges then brings each
    // model in line with the session.
    session->prepareSubdivToOpen(list, -1, -1, -1, automatic);
    session->show(progress);
    positionModel->publishChanges();
    nameModel->publishChanges();
    positionModel->setData(pos(0, PosCol::Profession), QStringLiteral("Сварщик"));
    positionModel->setData(pos(0, PosCol::DateIn), QStringLiteral("01.01.2000"));
    // The head-count figure is only kept by the program while this mode is on.
    ASSERT_TRUE(session->autoFactShown());
    HeardSignals heardPositions(*positionModel);

    const int row = typeEmployee(QStringLiteral("112-233-445 95"), QStringLiteral("Петров"));
    nameModel->setData(name(row, NameCol::PeriodEnd), QStringLiteral("31.12.2021"));
    // Posting the employee to the position's profession gives that position an actual head count
    // of 1.
    ASSERT_TRUE(nameModel->setData(name(row, NameCol::PostStaff), QStringLiteral("Сварщик")));
    EXPECT_EQ(session->positions().cell(1, PosCol::Fact), QStringLiteral("1"));
    // The edit went through the name model, but its paired position model reports the Fact cell.
    EXPECT_TRUE(heardPositions.covers(0, PosCol::Fact));
}

TEST_F(EditorModelTest, OpeningAnotherSubdivisionStartsTheViewOver)
{
    positionModel->setData(pos(0, PosCol::Profession), QStringLiteral("Сварщик"));
    HeardSignals heard(*positionModel);
    // Reloading the subdivision replaces the table, so publishChanges reports it as one reset.
    session->show(progress);
    positionModel->publishChanges();
    EXPECT_EQ(heard.resets, 1);
    EXPECT_EQ(positionModel->rowCount(), 1);
    // After the reset only the empty entry row remains.
    EXPECT_TRUE(positionModel->data(pos(0, PosCol::Profession)).toString().isEmpty());
}
