#include "CheckMessages.h"

#include "model/TCodeList.h"
#include "TCollectedLines.h"
#include "app/DateFormat.h"
#include "editor/TEditorTable.h"

#include <vector>

namespace {
QString builtPrefix(const TEditorTable &table, int row)
{
    return CheckMessages::gridTitle(table) + QStringLiteral(", строка ") + QString::number(row) + QStringLiteral(": ");
}

// The text a message about a table row shows: the same text for two rows would be two identical
// lines that cannot be told apart, so a text that does not name its row gets the row prefix.
QString shownRowText(const TEditorTable &table, int row, const QString &text)
{
    if (text.contains(CheckMessages::gridTitle(table) + QStringLiteral(", строка ")))
        return text;
    return CheckMessages::rowPrefix(table, row) + text.trimmed();
}
}

CheckMessages::Id CheckMessages::collect(const QString &info, const QString &base)
{
    m_collector->add(QStringLiteral("- ") + info + base);
    // A caller that sets the text afterwards needs an item to set.
    return m_list.append(QString(), 0, std::nullopt);
}

CheckMessages::Id CheckMessages::addError(const QString &info, const QString &base, int column, int row,
                          const TEditorTable &table, int kind)
{
    if (lightMode())
        return collect(info, base);
    if (const Id found = findRowError(base, row, table))
        return found;
    const int rowId = table.rowIdOf(row);
    const QString text = shownRowText(table, row, info + base);
    // An identical text counts as the same message only within the same row: another row's item
    // may carry a stale row number after rows moved.
    for (const Id id : m_list.rowItems(&table, rowId))
        if (m_list.message(id)->text.compare(text, Qt::CaseInsensitive) == 0)
            return id;
    if (kind == KindOfTable)
        kind = table.isPositions() ? KindPosition : KindNameList;
    TMessageLocator locator;
    locator.table = &table;
    locator.row = row;
    locator.column = column;
    locator.rowId = rowId;
    return m_list.append(text, kind, locator);
}

CheckMessages::Id CheckMessages::addFieldError(const QString &info, const QString &base, const QString &field, int kind)
{
    if (lightMode())
        return collect(info, base);
    const QString text = info + base;
    if (const Id found = m_list.firstWithText(text))
        return found;
    TMessageLocator locator;
    locator.field = field;
    return m_list.append(text, kind, locator);
}

void CheckMessages::removeErrorByText(const QString &text)
{
    if (lightMode())
        return;
    m_list.remove(m_list.firstWithText(text));
}

CheckMessages::Id CheckMessages::findRowError(const QString &base, int row, const TEditorTable &table) const
{
    if (base.isEmpty())
        return 0;
    const int rowId = table.rowIdOf(row);
    if (rowId < 0)
        return 0;
    return m_list.firstRowItemContaining(&table, rowId, base);
}

void CheckMessages::removeError(const QString &base, const TEditorTable &table, int row)
{
    if (lightMode())
        return;
    m_list.remove(findRowError(base, row, table));
}

void CheckMessages::removeErrorsForAllString(const TEditorTable &table, int row)
{
    const int rowId = table.rowIdOf(row);
    if (rowId < 0)
        return;
    for (const Id id : m_list.rowItems(&table, rowId))
        m_list.remove(id);
}

void CheckMessages::setRowError(bool ok, const QString &base, int column, int row, const TEditorTable &table,
                        const QString &info)
{
    if (ok) {
        removeError(base, table, row);
        return;
    }
    setText(addError(info, base, column, row, table, KindOfTable), shownRowText(table, row, info + base));
}

bool CheckMessages::findInList(const TCodeList &choices, const QString &value)
{
    return value.isEmpty() || choices.contains(value);
}

QDate CheckMessages::readDate(const QString &text)
{
    QDate date;
    if (text.isEmpty() || !DateFormat::tryStrToDateInYears(text, 1850, 2100, date))
        return QDate();
    return date;
}

bool CheckMessages::periodWithin(const QString &begin, const QString &end, const QDate &from, const QDate &to)
{
    const QDate first = readDate(begin);
    const QDate last = readDate(end);
    if (!first.isValid() || !last.isValid())
        return true;
    return from >= first && to <= last;
}

bool CheckMessages::hasDataInRow(const TEditorTable &table, int row)
{
    return table.hasDataInRow(row);
}

bool CheckMessages::isEmptyDate(const QString &text)
{
    return text.isEmpty() || text == DateFormat::emptyDateMask();
}

QString CheckMessages::gridTitle(const TEditorTable &table)
{
    return table.isPositions() ? QStringLiteral("Позиции шт. расписания") : QStringLiteral("Поименный список");
}

QString CheckMessages::rowPrefix(const TEditorTable &table, int row)
{
    // Every check of a row starts its texts with this; each one is built once per table kind and row.
    thread_local std::vector<QString> built[2];
    std::vector<QString> &prefixes = built[table.isPositions() ? 0 : 1];
    if (row < 0)
        return builtPrefix(table, row);
    if (std::size_t(row) >= prefixes.size())
        prefixes.resize(std::size_t(row) + 1);
    QString &prefix = prefixes[std::size_t(row)];
    if (prefix.isEmpty())
        prefix = builtPrefix(table, row);
    return prefix;
}
