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
    // The row number is left out: renumbering after an insert or delete changes no stored data.
    struct Image
    {
        // The row's cells, shared with the table until either is changed; columns 0 and 1 (the
        // mark and the row number) are not compared.
        QStringList cells;
        int id = -1;
        int rowType = 0;
        bool fired = false; // always false in the positions table
    };
    static Key keyOf(const TEditorTable &table, int row);
    static Image imageOf(const TEditorTable &table, int row);
    // Compared in place: a save of an unchanged subdivision asks this of every row.
    static bool matches(const Image &image, const TEditorTable &table, int row);

    QHash<Key, Image> m_rows;
};
