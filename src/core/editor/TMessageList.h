#pragma once

#include "model/FoldedText.h"
#include "TMessageLocator.h"
#include "TMessageTarget.h"

#include <QHash>
#include <QPair>
#include <QString>
#include <map>
#include <optional>
#include <set>
#include <vector>

// One message of the list: its text, its kind (1 field or subdivision, 2 positions row, 3
// named-list row, 4 no tables filled) and, unless it is a bare collected item, its locator.
struct TMessage
{
    QString text;
    int kind = 1;
    std::optional<TMessageLocator> locator;
};

// The subdivision editor's message list without its view. Items keep their insertion order (new
// ones at the end). Lookups by exact text (without regard to case) and by table row go through
// indexes, so adding, finding and removing never walks the list.
class TMessageList
{
public:
    using Id = quint64; // 0 = no item

    Id append(const QString &text, int kind, std::optional<TMessageLocator> locator);
    void setText(Id id, const QString &text);
    void remove(Id id);
    void clear();

    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    const TMessage *message(Id id) const;
    // Every item id, top to bottom.
    std::vector<Id> ids() const;
    // The item shown at a position of the list, 0 when there is none.
    Id idAt(int index) const;

    // The first item (from the top) whose text equals the text without regard to case.
    Id firstWithText(const QString &text) const;
    // The items about one table row (by its identity), top to bottom.
    std::vector<Id> rowItems(const TEditorTable *table, int rowId) const;
    // The first of them whose text contains the part; 0 when none does.
    Id firstRowItemContaining(const TEditorTable *table, int rowId, const QString &part) const;

    // A message is a warning when its text contains "Предупреждение"; any other is an error.
    static bool isWarning(const QString &text);
    // What the messages tied to one cell (the column a click selects) make of it: an error
    // outweighs any number of warnings.
    enum class Severity { None, Warning, Error };
    Severity cellSeverity(const TEditorTable *table, int rowId, int column) const;
    int warningCount() const;
    int errorCount() const;

    // After rows were inserted or removed: each table message names the row its row is on now,
    // and a message whose row is gone goes too.
    void followRows();

    // The click on an item: where to go. A table row that moved is found again by its identity;
    // the row number in the text and the locator then follow it.
    TMessageTarget locate(Id id);

private:
    using RowKey = QPair<const TEditorTable *, int>;

    static QString textKey(const QString &text) { return foldedText(text); }
    void indexText(Id id, const QString &text);
    void unindexText(Id id, const QString &text);
    void relocateRow(TMessage &item, Id id, int newRow);
    // Tells the table's change log, if it has one, that the message's cell may look different.
    static void noteCellChange(const TMessage &item);
    // The row's item set, null when it has none. The checks ask about one row many times in a
    // row, and most rows have no items: the last row found without any is remembered until the
    // row index changes.
    const std::set<Id> *rowSet(const TEditorTable *table, int rowId) const;
    void forgetRowSet() { m_lastRowWithoutItems.reset(); }

    std::map<Id, TMessage> m_items;
    QHash<QString, std::set<Id>> m_byText;
    QHash<RowKey, std::set<Id>> m_byRow;
    Id m_nextId = 1;
    mutable std::optional<RowKey> m_lastRowWithoutItems;
};
