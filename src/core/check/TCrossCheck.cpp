#include "TCrossCheck.h"

#include "TCheckContext.h"
#include "TTest.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "model/BasisCodes.h"

#include <QStringList>

namespace {
QStringList utClassesOf(const QString &cell)
{
    QStringList classes;
    for (const QString &part : cell.split(QLatin1Char(';')))
        if (!part.trimmed().isEmpty())
            classes.append(part.trimmed());
    return classes;
}

void appendOnce(QStringList &list, const QString &value)
{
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
    for (int row = 1; row <= positions.lastDataRow(); ++row)
        m_byProfession[positions.cell(row, PosCol::Profession)].push_back(row);
}

void TCrossCheck::checkRow(const TEditorTable &positions, const TEditorTable &nameList, int row)
{
    if (!m_ctx.isOriginal || !nameList.hasDataInRow(row) || nameList.cell(row, NameCol::PostStaff).isEmpty())
        return;
    int column = NameCol::PostStaff;
    const QString problem = judge(positions, nameList, row, column);
    m_test.setRowError(problem.isEmpty(), suffix(), column, row, nameList, TTest::rowPrefix(nameList, row) + problem);
}

QString TCrossCheck::judge(const TEditorTable &positions, const TEditorTable &nameList, int row, int &column) const
{
    const QString &profession = nameList.cell(row, NameCol::PostStaff);
    const std::vector<int> collected = m_byProfession.value(profession);
    if (collected.empty())
        return QStringLiteral("Профессия \"") + profession + QStringLiteral("\" отсутствует в штатном расписании");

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

    QString utClass = nameList.cell(row, NameCol::UtClass);
    if (utClass.endsWith(QLatin1Char('*')))
        utClass.chop(1);
    QStringList positionClasses;
    QStringList positionCodes;
    bool classFound = false;
    bool codeFound = false;
    for (const int p : collected) {
        appendOnce(positionClasses, positions.cell(p, PosCol::UtClasses));
        appendOnce(positionCodes, positions.cell(p, PosCol::List12));
        classFound = classFound || utClassesOf(positions.cell(p, PosCol::UtClasses)).contains(utClass.trimmed());
        codeFound = codeFound || positions.cell(p, PosCol::List12) == nameList.cell(row, NameCol::List12);
    }
    if (!utClass.trimmed().isEmpty() && !positionClasses.isEmpty() && !classFound) {
        column = NameCol::UtClass;
        if (!m_ctx.allUtClasses.contains(utClass.trimmed()))
            return QStringLiteral("Указан недопустимый класс условий труда.");
        return QStringLiteral("[Предупреждение] Класс условий труда отличается от указанных для данной профессии в "
                              "позициях штатного расписания (")
               + positionClasses.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!codeFound) {
        column = NameCol::List12;
        return QStringLiteral("Код по спискам 1,2 не соответствует указанному для данной профессии в позициях "
                              "штатного расписания (")
               + positionCodes.join(QStringLiteral(", ")) + QLatin1Char(')');
    }

    const QString bases = BasisCodes::sortedCommaText(nameList.cell(row, NameCol::Basis1),
                                                      nameList.cell(row, NameCol::Basis2),
                                                      nameList.cell(row, NameCol::Basis3));
    const bool fullMatch = std::any_of(collected.begin(), collected.end(), [&](int p) {
        return BasisCodes::sortedCommaText(positions.cell(p, PosCol::Basis1), positions.cell(p, PosCol::Basis2),
                                           positions.cell(p, PosCol::Basis3))
                   == bases
               && positions.cell(p, PosCol::TerrCond) == nameList.cell(row, NameCol::TerrCond)
               && positions.cell(p, PosCol::List12) == nameList.cell(row, NameCol::List12);
    });
    column = NameCol::PostStaff;
    return fullMatch ? QString()
                     : QStringLiteral("Позиция полностью соответствующая периоду работы не найдена в штатном расписании");
}
