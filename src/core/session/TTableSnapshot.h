#pragma once

#include <QHash>
#include <QPair>
#include <QStringList>

class TEditorTable;

// The image of a table's stored rows as they were loaded or last saved: every cell, the fired flag
// of a named-list row and the stored ids. A stored row equal to its image needs no write. Rows are
// found by their stored ids, so rows moved by inserting or deleting others still compare equal.
class TTableSnapshot
{
public:
    void take(const TEditorTable &table);
    void clear() { m_rows.clear(); }
    // Whether the row is stored and still exactly as in the image.
    bool unchanged(const TEditorTable &table, int row) const;

private:
    using Key = QPair<int, int>; // stored id, stored work period id
    static Key keyOf(const TEditorTable &table, int row);
    static QStringList imageOf(const TEditorTable &table, int row);

    QHash<Key, QStringList> m_rows;
};
