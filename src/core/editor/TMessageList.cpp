/*
 * Keeps the editor's messages in a map keyed by id, with two indexes: by text, and by table and
 * row identity for messages tied to a table cell. Each add, text change or removal keeps both
 * indexes in step and notes the message's cell in that table's change log. locate and followRows
 * find a moved row by its identity and rewrite the row number in the text. A one-entry memo
 * remembers the last row found without messages and is forgotten whenever the row index changes.
 */
#include "TMessageList.h"

#include "TEditorTable.h"

#include <QRegularExpression>
#include <iterator>

TMessageList::Id TMessageList::append(const QString &text, int kind, std::optional<TMessageLocator> locator)
{
    // Each message takes the next counter value; remove, idAt and firstWithText treat 0 as no
    // message.
    const Id id = m_nextId++;
    if (locator && locator->table) {
        m_byRow[RowKey(locator->table, locator->rowId)].insert(id);
        // The row index changed, so the memo of a row without messages may now be wrong.
        forgetRowSet();
    }
    indexText(id, text);
    const TMessage &item = m_items.emplace(id, TMessage{text, kind, std::move(locator)}).first->second;
    noteCellChange(item);
    return id;
}

void TMessageList::noteCellChange(const TMessage &item)
{
    if (!item.locator || !item.locator->table)
        return;
    if (TTableChangeLog *log = item.locator->table->changeLog())
        log->messageChanged(item.locator->row, item.locator->rowId, item.locator->column);
}

void TMessageList::setText(Id id, const QString &text)
{
    const auto it = m_items.find(id);
    // Unknown ids and unchanged text do nothing, so nothing is logged.
    if (it == m_items.end() || it->second.text == text)
        return;
    unindexText(id, it->second.text);
    it->second.text = text;
    indexText(id, text);
    noteCellChange(it->second);
}

void TMessageList::remove(Id id)
{
    if (id == 0)
        return;
    const auto it = m_items.find(id);
    if (it == m_items.end())
        return;
    unindexText(id, it->second.text);
    // Logged before erasing, while the locator still names the cell.
    noteCellChange(it->second);
    const auto &locator = it->second.locator;
    if (locator && locator->table) {
        const RowKey key(locator->table, locator->rowId);
        auto rowIt = m_byRow.find(key);
        if (rowIt != m_byRow.end()) {
            rowIt->erase(id);
            if (rowIt->empty())
                m_byRow.erase(rowIt);
        }
        forgetRowSet();
    }
    m_items.erase(it);
}

void TMessageList::clear()
{
    // Each table holding a row message is told all its cells changed before the indexes are
    // emptied and the table pointers are lost.
    for (auto it = m_byRow.cbegin(); it != m_byRow.cend(); ++it)
        if (TTableChangeLog *log = it.key().first->changeLog())
            log->allCellsChanged();
    m_items.clear();
    m_byText.clear();
    m_byRow.clear();
    forgetRowSet();
}

const TMessage *TMessageList::message(Id id) const
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : &it->second;
}

std::vector<TMessageList::Id> TMessageList::ids() const
{
    std::vector<Id> result;
    result.reserve(m_items.size());
    for (const auto &entry : m_items)
        result.push_back(entry.first);
    return result;
}

TMessageList::Id TMessageList::idAt(int index) const
{
    if (index < 0 || index >= size())
        return 0;
    return std::next(m_items.begin(), index)->first;
}

TMessageList::Id TMessageList::firstWithText(const QString &text) const
{
    const auto it = m_byText.constFind(textKey(text));
    return it == m_byText.constEnd() ? 0 : *it->begin();
}

std::vector<TMessageList::Id> TMessageList::rowItems(const TEditorTable *table, int rowId) const
{
    const std::set<Id> *items = rowSet(table, rowId);
    if (!items)
        return {};
    return std::vector<Id>(items->begin(), items->end());
}

TMessageList::Id TMessageList::firstRowItemContaining(const TEditorTable *table, int rowId, const QString &part) const
{
    if (const std::set<Id> *items = rowSet(table, rowId))
        for (const Id id : *items)
            if (m_items.at(id).text.contains(part))
                return id;
    return 0;
}

const std::set<TMessageList::Id> *TMessageList::rowSet(const TEditorTable *table, int rowId) const
{
    const RowKey key(table, rowId);
    // A repeated query for the same row without messages skips the hash lookup.
    if (m_lastRowWithoutItems == key)
        return nullptr;
    const auto it = m_byRow.constFind(key);
    if (it != m_byRow.constEnd())
        return &*it;
    m_lastRowWithoutItems = key;
    return nullptr;
}

TMessageList::Severity TMessageList::cellSeverity(const TEditorTable *table, int rowId, int column) const
{
    const std::set<Id> *items = rowSet(table, rowId);
    if (!items)
        return Severity::None;
    Severity severity = Severity::None;
    for (const Id id : *items) {
        const TMessage &item = m_items.at(id);
        if (item.locator->column != column)
            continue;
        // Any error on the cell wins at once; a warning only sets Warning, and the loop keeps
        // looking for an error.
        if (!isWarning(item.text))
            return Severity::Error;
        severity = Severity::Warning;
    }
    return severity;
}

bool TMessageList::isWarning(const QString &text)
{
    // A message counts as a warning when its text contains this word; errorCount counts every
    // other message as an error.
    return text.contains(QStringLiteral("Предупреждение"));
}

int TMessageList::warningCount() const
{
    int count = 0;
    for (const auto &entry : m_items)
        count += isWarning(entry.second.text) ? 1 : 0;
    return count;
}

int TMessageList::errorCount() const
{
    return size() - warningCount();
}

TMessageTarget TMessageList::locate(Id id)
{
    TMessageTarget target;
    const auto it = m_items.find(id);
    // Unknown ids and messages whose locator names no component give an empty target.
    if (it == m_items.end() || !it->second.locator || !it->second.locator->namesComponent())
        return target;
    const TMessageLocator &locator = *it->second.locator;
    // A locator without a table points to an edit field on page 0; table messages go to page 1.
    if (!locator.table) {
        target.page = 0;
        target.field = locator.field;
        return target;
    }
    target.page = 1;
    target.table = locator.table;
    int row = locator.row;
    // When the stored row no longer carries the message's identity, the row is searched by
    // identity and the message moved there. If the row is gone, the target keeps its table but
    // gets no row.
    if (locator.table->rowIdOf(row) != locator.rowId) {
        row = locator.table->rowOfRowId(locator.rowId);
        if (row < 0)
            return target;
        relocateRow(it->second, id, row);
    }
    target.row = row;
    target.column = locator.column;
    return target;
}

void TMessageList::followRows()
{
    // Where each row identity is now, per table, found in one pass over the table's rows.
    QHash<const TEditorTable *, QHash<int, int>> rowsOf;
    const auto rowNow = [&rowsOf](const TEditorTable *table, int rowId) {
        auto it = rowsOf.find(table);
        if (it == rowsOf.end()) {
            QHash<int, int> rows;
            // Walking from the bottom means that, if an identity appears twice, the topmost row
            // wins, as in rowOfRowId.
            for (int row = table->rowCount() - 1; row >= 1; --row)
                rows.insert(table->rowIdOf(row), row);
            it = rowsOf.insert(table, rows);
        }
        return it->value(rowId, -1);
    };
    // Iterates a copy of the ids, because remove erases from the map during the loop.
    for (const Id id : ids()) {
        TMessage &item = m_items.at(id);
        if (!item.locator || !item.locator->table || item.locator->table->rowIdOf(item.locator->row) == item.locator->rowId)
            continue;
        const int row = rowNow(item.locator->table, item.locator->rowId);
        if (row < 0)
            remove(id);
        else
            relocateRow(item, id, row);
    }
}

void TMessageList::relocateRow(TMessage &item, Id id, int newRow)
{
    // "строка 5" must not also match inside "строка 52".
    const QRegularExpression oldRow(QStringLiteral("строка %1(?!\\d)").arg(item.locator->row),
                                    QRegularExpression::CaseInsensitiveOption);
    QString text = item.text;
    // For example, a message on row 5 whose row is now 7 turns "строка 5" into "строка 7" and
    // leaves "строка 52" alone.
    text.replace(oldRow, QStringLiteral("строка %1").arg(newRow));
    // The row is updated before setText, so the change is logged at the new row. If the text holds
    // no row number, setText changes and logs nothing.
    item.locator->row = newRow;
    setText(id, text);
}

void TMessageList::indexText(Id id, const QString &text)
{
    m_byText[textKey(text)].insert(id);
}

void TMessageList::unindexText(Id id, const QString &text)
{
    auto it = m_byText.find(textKey(text));
    if (it == m_byText.end())
        return;
    it->erase(id);
    // An emptied set is erased, so firstWithText never takes begin() of an empty set.
    if (it->empty())
        m_byText.erase(it);
}
