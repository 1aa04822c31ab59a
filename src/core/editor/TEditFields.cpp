/*
 * Stores the first tab's fields by name and compares two sets of them, reading an unset field as
 * empty.
 */
#include "TEditFields.h"

const QString &TEditFields::value(const QString &field) const
{
    static const QString none;
    const auto it = m_values.constFind(field);
    return it == m_values.constEnd() ? none : it.value();
}

bool TEditFields::sameAs(const TEditFields &other) const
{
    const auto coveredBy = [](const TEditFields &one, const TEditFields &another) {
        for (auto it = one.m_values.cbegin(); it != one.m_values.cend(); ++it)
            if (it.value() != another.value(it.key()))
                return false;
        return true;
    };
    // Checked in both directions, so a field set in only one of the two must be empty for them to
    // match.
    return coveredBy(*this, other) && coveredBy(other, *this);
}
