/*
 * Holds an editor table as a vector of Row values: row 0 is the header built from the column
 * titles, and at least one row follows it. positions and nameList fix the titles and so the column
 * count. Every later row gets that many empty cells and a fresh TDBData. Each change is reported
 * to the attached TTableChangeLog, if any, after it is made. Cell and check-box changes are
 * reported only when the value really differs.
 */
#include "TEditorTable.h"

#include "TableColumns.h"

#include <utility>

TEditorTable::TEditorTable(Kind kind, const QStringList &titles) : m_kind(kind), m_columnCount(int(titles.size()))
{
    Row header = emptyRow();
    header.cells = titles;
    m_rows.push_back(std::move(header));
    // The second row is the empty entry row, which lastDataRow() leaves out.
    m_rows.push_back(emptyRow());
}

TEditorTable TEditorTable::positions()
{
    return TEditorTable(Kind::Positions,
                        {QString(), QStringLiteral("№ п/п"), QStringLiteral("Профессия"),
                         QStringLiteral("По ОКПДТР с учетом списка"),
                         QStringLiteral("Численность по штатному расписанию"),
                         QStringLiteral("Фактическая численность"), QStringLiteral("Основание льготы 1"),
                         QStringLiteral("Основание льготы 2"), QStringLiteral("Основание льготы 3"),
                         QStringLiteral("Позиция по списку №1,2"), QStringLiteral("Доп. тариф"),
                         QStringLiteral("Классы УТ"), QStringLiteral("Территориальные условия"),
                         QStringLiteral("Подтвержд. документы"), QStringLiteral("Дата ввода в шт. расписание"),
                         QStringLiteral("Дата вывода из шт. расписания"), QStringLiteral("Характер работы"),
                         QStringLiteral("Дата аттестации позиции"), QStringLiteral("Дата специальной оценки"),
                         QStringLiteral("Тип изменения позиции перечня")});
}

TEditorTable TEditorTable::nameList()
{
    return TEditorTable(Kind::NameList,
                        {QString(), QStringLiteral("№ п/п"), QStringLiteral("Страховой номер"),
                         QStringLiteral("Фамилия"), QStringLiteral("Имя"), QStringLiteral("Отчество"),
                         QStringLiteral("Дата выхода на пенсию"), QStringLiteral("Дата рождения"),
                         QStringLiteral("Дата начала периода работы"),
                         QStringLiteral("Дата окончания периода работы"), QStringLiteral("Должность"),
                         QStringLiteral("Профессия по штатному расписанию"), QStringLiteral("Основание льготы 1"),
                         QStringLiteral("Основание льготы 2"), QStringLiteral("Основание льготы 3"),
                         QStringLiteral("Позиция по списку №1,2"), QStringLiteral("Доп. тариф"),
                         QStringLiteral("Класс УТ"), QStringLiteral("Территориальные условия"),
                         QStringLiteral("Основание исчисления стажа"),
                         QStringLiteral("Месяцев или часов (прыжков)"), QStringLiteral("Дней или минут"),
                         QStringLiteral("Ставка"), QStringLiteral("Часы"), QStringLiteral("Адрес"),
                         QStringLiteral("Примечание"), QStringLiteral("Увольнение в следующем периоде")});
}

TEditorTable::Row TEditorTable::emptyRow() const
{
    Row row;
    // Default-constructing Row gives it a fresh TDBData, and with it a new rowId; the cells are
    // sized to the column count.
    row.cells.resize(m_columnCount);
    return row;
}

const QString &TEditorTable::noCell()
{
    // A single shared empty string lets cell() return a reference for positions outside the table.
    static const QString none;
    return none;
}

void TEditorTable::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columnCount)
        return;
    // Compared before the cells are written to: a row's cells may be shared with a snapshot of
    // the table, and writing would copy them even when nothing changes.
    QStringList &cells = m_rows[row].cells;
    if (std::as_const(cells)[column] == text)
        return;
    cells[column] = text;
    if (m_changeLog)
        m_changeLog->cellChanged(row, column);
}

void TEditorTable::setMarked(int row, bool marked)
{
    Row &target = m_rows.at(row);
    if (target.marked == marked)
        return;
    target.marked = marked;
    if (m_changeLog)
        m_changeLog->cellChanged(row, PosCol::Mark);
}

void TEditorTable::setFired(int row, bool fired)
{
    Row &target = m_rows.at(row);
    if (target.fired == fired)
        return;
    target.fired = fired;
    if (m_changeLog)
        m_changeLog->cellChanged(row, NameCol::Fired);
}

int TEditorTable::rowIdOf(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return m_rows[row].data.rowId;
}

int TEditorTable::rowOfRowId(int rowId) const
{
    // Starts at 1, so the header's TDBData is never matched; the entry row can be.
    for (int row = 1; row < rowCount(); ++row)
        if (m_rows[row].data.rowId == rowId)
            return row;
    return -1;
}

bool TEditorTable::hasDataInRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    for (const QString &text : m_rows[row].cells)
        if (!text.isEmpty())
            return true;
    return false;
}

int TEditorTable::insertRow(int before)
{
    // Out-of-range positions are clamped. With 3 rows, insertRow(0) inserts at 1, keeping the
    // header first, and insertRow(9) inserts at 3, appending.
    if (before < 1)
        before = 1;
    if (before > rowCount())
        before = rowCount();
    m_rows.insert(m_rows.begin() + before, emptyRow());
    if (m_changeLog)
        m_changeLog->rowsInserted(before, 1);
    return before;
}

int TEditorTable::appendRow()
{
    m_rows.push_back(emptyRow());
    if (m_changeLog)
        m_changeLog->rowsInserted(rowCount() - 1, 1);
    return rowCount() - 1;
}

void TEditorTable::removeRow(int row)
{
    // Rows outside 1..rowCount()-1 are ignored, and nothing is removed once only the header and
    // one row remain. For example, with 3 rows removeRow(2) leaves the header and row 1.
    if (row < 1 || row >= rowCount() || rowCount() <= 2)
        return;
    m_rows.erase(m_rows.begin() + row);
    if (m_changeLog)
        m_changeLog->rowsRemoved(row, 1);
}

void TEditorTable::clearRows()
{
    // Keeps only the header, then adds a new entry row with a new rowId.
    m_rows.resize(1);
    m_rows.push_back(emptyRow());
    if (m_changeLog)
        m_changeLog->rowsReset();
}

void TEditorTable::restoreRows(const Rows &rows)
{
    // Replaces every row, identities included, and reports one reset, since any row may differ.
    m_rows = rows;
    if (m_changeLog)
        m_changeLog->rowsReset();
}
