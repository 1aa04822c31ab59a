/*
 * Compares each named-list row with the positions rows that have the same staff profession.
 * prepare must run first: it groups the positions rows by their profession cell and caches, for
 * each profession, the sorted bases, the distinct UT-class cells, the distinct list codes and the
 * set of UT classes. checkRow asks judge for at most one problem and stores it under the shared
 * suffix base, so a new outcome overwrites the previous one and an empty one removes it. judge's
 * checks run in order: unknown profession, unknown basis, UT class, list code, then no position
 * matching in full.
 */
#include "TCrossCheck.h"

#include "TCheckContext.h"
#include "CheckMessages.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "model/BasisCodes.h"
#include "model/UtClassList.h"

#include <QStringList>

namespace {
void appendOnce(QStringList &list, const QString &value)
{
    // Blank or whitespace-only values are skipped; only the test uses the trimmed value, and the
    // value is stored as it is.
    if (!value.trimmed().isEmpty() && !list.contains(value))
        list.append(value);
}
}

const QString &TCrossCheck::suffix()
{
    static const QString text = QStringLiteral(" (Расхождение поименного списка и позиций штатного расписания)");
    return text;
}

void TCrossCheck::prepare(const TEditorTable &positions)
{
    m_byProfession.clear();
    // Rows 1 to lastDataRow. rows and sortedBases grow in step, so index i of one belongs to index
    // i of the other, which judge relies on.
    for (int row = 1; row <= positions.lastDataRow(); ++row) {
        // operator[] creates a group on the first sight of a profession; an empty profession cell
        // forms its own group under the empty key.
        Profession &profession = m_byProfession[positions.cell(row, PosCol::Profession)];
        profession.rows.push_back(row);
        profession.sortedBases.push_back(BasisCodes::sortedCommaText(
            positions.cell(row, PosCol::Basis1), positions.cell(row, PosCol::Basis2), positions.cell(row, PosCol::Basis3)));
        appendOnce(profession.classCells, positions.cell(row, PosCol::UtClasses));
        appendOnce(profession.codes, positions.cell(row, PosCol::List12));
        for (const QString &utClass : UtClassList::classes(positions.cell(row, PosCol::UtClasses)))
            profession.classes.insert(utClass);
    }
}

void TCrossCheck::checkRow(const TEditorTable &positions, const TEditorTable &nameList, int row)
{
    // For a list that is not ИСХОДНЫЙ, an empty row or a row without a staff profession, it
    // returns at once and leaves any earlier cross-check message as it was.
    if (!m_ctx.isOriginal || !nameList.hasDataInRow(row) || nameList.cell(row, NameCol::PostStaff).isEmpty())
        return;
    int column = NameCol::PostStaff;
    // judge moves column to the cell its problem belongs to, and setRowError points the message
    // there.
    const QString problem = judge(positions, nameList, row, column);
    m_messages.setRowError(problem.isEmpty(), suffix(), column, row, nameList,
                       [&] { return CheckMessages::rowPrefix(nameList, row) + problem; });
}

QString TCrossCheck::judge(const TEditorTable &positions, const TEditorTable &nameList, int row, int &column) const
{
    const QString &professionName = nameList.cell(row, NameCol::PostStaff);
    const auto found = m_byProfession.constFind(professionName);
    if (found == m_byProfession.constEnd())
        return QStringLiteral("Профессия \"") + professionName + QStringLiteral("\" отсутствует в штатном расписании");
    const Profession &profession = *found;
    const std::vector<int> &collected = profession.rows;

    // Each filled basis cell of the row must appear in some basis column of some position of the
    // profession; the first basis that does not is named in the message.
    for (column = NameCol::Basis1; column <= NameCol::Basis3; ++column) {
        const QString &basis = nameList.cell(row, column);
        const bool known = basis.isEmpty() || std::any_of(collected.begin(), collected.end(), [&](int p) {
                               return positions.cell(p, PosCol::Basis1) == basis
                                      || positions.cell(p, PosCol::Basis2) == basis
                                      || positions.cell(p, PosCol::Basis3) == basis;
                           });
        if (!known)
            return QStringLiteral("Основания льготы отличаются от указанных для данной профессии в позициях штатного "
                                  "расписания (")
                   + basis + QLatin1Char(')');
    }

    // A trailing '*' and surrounding spaces are dropped before the class is compared with the
    // classes the positions name.
    QString utClass = nameList.cell(row, NameCol::UtClass);
    if (utClass.endsWith(QLatin1Char('*')))
        utClass.chop(1);
    utClass = utClass.trimmed();
    const QString &code = nameList.cell(row, NameCol::List12);
    const bool codeFound = std::any_of(collected.begin(), collected.end(),
                                       [&](int p) { return positions.cell(p, PosCol::List12) == code; });
    // The class check applies only when some position of the profession has a UT-class cell. A
    // class the classifier does not know is an error; one these positions merely do not use is a
    // warning that lists their cells.
    if (!utClass.isEmpty() && !profession.classCells.isEmpty() && !profession.classes.contains(utClass)) {
        column = NameCol::UtClass;
        if (!m_ctx.allUtClasses.contains(utClass))
            return QStringLiteral("Указан недопустимый класс условий труда.");
        return QStringLiteral("[Предупреждение] Класс условий труда отличается от указанных для данной профессии в "
                              "позициях штатного расписания (")
               + profession.classCells.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // The code must equal the code of some position exactly; an empty code matches only a position
    // whose code is empty.
    if (!codeFound) {
        column = NameCol::List12;
        return QStringLiteral("Код по спискам 1,2 не соответствует указанному для данной профессии в позициях "
                              "штатного расписания (")
               + profession.codes.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    // Last, a single position must match the row in bases, territorial condition and list code all
    // at once; bases are compared as BasisCodes::sortedCommaText on both sides, the form prepare
    // cached.
    const QString bases = BasisCodes::sortedCommaText(nameList.cell(row, NameCol::Basis1),
                                                      nameList.cell(row, NameCol::Basis2),
                                                      nameList.cell(row, NameCol::Basis3));
    bool fullMatch = false;
    for (std::size_t i = 0; i < collected.size() && !fullMatch; ++i) {
        const int p = collected[i];
        fullMatch = profession.sortedBases[i] == bases
                    && positions.cell(p, PosCol::TerrCond) == nameList.cell(row, NameCol::TerrCond)
                    && positions.cell(p, PosCol::List12) == code;
    }
    // column goes back to the profession cell for the final outcome, the empty one included.
    column = NameCol::PostStaff;
    return fullMatch ? QString()
                     : QStringLiteral("Позиция полностью соответствующая периоду работы не найдена в штатном расписании");
}
