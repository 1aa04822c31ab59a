#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class TEditorTable;

// The staff professions the named list offers, built from the positions table: one entry per
// position and UT class (territorial condition included), duplicates by full name dropped.
class TPostList
{
public:
    struct Entry
    {
        QString Name;     // profession
        QString FullName; // "<profession> (<bases, list code, territorial condition, UT class>)"
        QString basis1, basis2, basis3;
        QString list12;
        QString TerrCond;
        QString ClassUT;
        QString id_name; // profession + the three bases + territorial condition
    };

    // Rebuilds the entries from the data rows of the positions table.
    void getPostList(const TEditorTable &positions);

    const std::vector<Entry> &entries() const { return m_entries; }
    // Some profession occurs with more than one full name: the combo offers full names.
    bool needFullPostName() const { return m_needFullPostName; }
    // What the profession combo offers: full names, or each bare name once.
    QStringList offeredNames() const;
    // The entry chosen by its full name (or, failing that, by its bare name); null when none.
    const Entry *find(const QString &choice) const;
    // How many entries carry the profession.
    int countOf(const QString &profession) const
    {
        const auto it = m_byName.constFind(profession);
        return it == m_byName.constEnd() ? 0 : int(it->size());
    }

    // UT class from the staff list (setClassUT): the distinct non-empty UT classes of the entries of
    // the row's profession, offered by the UT-class combo. With exactly one class, an empty cell and
    // a forced refresh, the cell receives it.
    QStringList setClassUT(TEditorTable &nameList, int row, bool forced) const;

private:
    std::vector<Entry> m_entries;
    QHash<QString, std::vector<int>> m_byName;
    bool m_needFullPostName = false;
};
