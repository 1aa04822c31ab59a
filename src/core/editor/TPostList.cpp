/*
 * Builds the list of staff professions from the positions table and answers questions about it.
 * getPostList must run first: it clears and refills the entries, the name index and the full-name
 * flag together, and offeredNames, find and setClassUT only read what it left. Each entry's
 * position in m_entries is what m_byName stores, so both always describe the same rebuild.
 */
#include "TPostList.h"

#include "TEditorTable.h"
#include "TableColumns.h"
#include "model/UtClassList.h"

#include <QSet>

void TPostList::getPostList(const TEditorTable &positions)
{
    m_entries.clear();
    m_byName.clear();
    m_needFullPostName = false;
    QSet<QString> fullNames;
    // Rows run from 1 because row 0 is the header; rows without a profession give no entry.
    for (int row = 1; row <= positions.lastDataRow(); ++row) {
        const QString &profession = positions.cell(row, PosCol::Profession);
        if (profession.isEmpty())
            continue;
        QStringList classes = UtClassList::classes(positions.cell(row, PosCol::UtClasses));
        // A row without UT classes still yields one entry, with an empty ClassUT.
        if (classes.isEmpty())
            classes.append(QString());
        for (const QString &utClass : classes) {
            Entry e;
            e.Name = profession;
            e.basis1 = positions.cell(row, PosCol::Basis1);
            e.basis2 = positions.cell(row, PosCol::Basis2);
            e.basis3 = positions.cell(row, PosCol::Basis3);
            e.list12 = positions.cell(row, PosCol::List12);
            e.TerrCond = positions.cell(row, PosCol::TerrCond);
            e.ClassUT = utClass;
            e.id_name = profession + e.basis1 + e.basis2 + e.basis3 + e.TerrCond;
            QStringList details{e.basis1, e.basis2, e.basis3, e.list12, e.TerrCond, e.ClassUT};
            // Empty parts are dropped before joining, so profession "A" with basis1 "X" and
            // TerrCond "T" gives "A (X,T)", and a row with no details gives "A ()".
            details.removeAll(QString());
            e.FullName = profession + QStringLiteral(" (") + details.join(QLatin1Char(',')) + QLatin1Char(')');
            // The first row with a given full name wins; later identical rows add nothing to the
            // name index either.
            if (fullNames.contains(e.FullName))
                continue;
            fullNames.insert(e.FullName);
            auto &sameName = m_byName[profession];
            // Turns true as soon as a second distinct full name shares a profession, and stays
            // true for the rest of the rebuild.
            m_needFullPostName = m_needFullPostName || !sameName.empty();
            sameName.push_back(int(m_entries.size()));
            m_entries.push_back(std::move(e));
        }
    }
}

QStringList TPostList::offeredNames() const
{
    QStringList names;
    for (const Entry &e : m_entries) {
        const QString &name = m_needFullPostName ? e.FullName : e.Name;
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

const TPostList::Entry *TPostList::find(const QString &choice) const
{
    // An exact full-name match comes first; otherwise the first entry stored under the bare name
    // is returned.
    for (const Entry &e : m_entries)
        if (e.FullName == choice)
            return &e;
    const auto it = m_byName.constFind(choice);
    return it == m_byName.constEnd() ? nullptr : &m_entries[it->front()];
}

QStringList TPostList::setClassUT(TEditorTable &nameList, int row, bool forced) const
{
    QStringList classes;
    // An unknown profession yields an empty index list, so no classes and no change to the cell.
    for (const int index : m_byName.value(nameList.cell(row, NameCol::PostStaff))) {
        const QString &utClass = m_entries[index].ClassUT;
        if (!utClass.isEmpty() && !classes.contains(utClass))
            classes.append(utClass);
    }
    if (forced && classes.size() == 1 && nameList.cell(row, NameCol::UtClass).isEmpty())
        nameList.setCell(row, NameCol::UtClass, classes.first());
    return classes;
}
