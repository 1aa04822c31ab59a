/*
 * Keeps the offered and chosen activity kinds and derives the available list anew on each call by
 * filtering the offered ones, so a kind taken back reappears in its offered position.
 */
#include "ActivityChoice.h"

void ActivityChoice::setOffered(const QStringList &offered)
{
    m_offered = offered;
    // Dropping duplicates makes each kind appear once in the left list.
    m_offered.removeDuplicates();
    m_chosen.clear();
}

QStringList ActivityChoice::available() const
{
    QStringList result;
    for (const QString &kind : m_offered)
        if (!m_chosen.contains(kind))
            result << kind;
    return result;
}

QString ActivityChoice::choose(int availableRow)
{
    // The row indexes this filtered list, not m_offered, because the left list shows only the
    // unchosen kinds.
    const QStringList left = available();
    if (availableRow < 0 || availableRow >= left.size())
        return QStringLiteral("Выберите вид деятельности из левого списка!");
    m_chosen << left[availableRow];
    return {};
}

QString ActivityChoice::remove(int chosenRow)
{
    if (chosenRow < 0 || chosenRow >= m_chosen.size())
        return QStringLiteral("Выберите вид деятельности, который нужно убрать, из правого списка!");
    m_chosen.removeAt(chosenRow);
    return {};
}

void ActivityChoice::chooseByName(const QString &name)
{
    if (name.trimmed().isEmpty() || m_chosen.contains(name))
        return;
    if (!m_offered.contains(name))
        m_offered << name;
    m_chosen << name;
}

QString ActivityChoice::asText(const QStringList &kinds)
{
    QString result;
    for (const QString &kind : kinds)
        result += kind + QLatin1Char(' ');
    return result;
}
