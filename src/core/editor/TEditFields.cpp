#include "TEditFields.h"

const QString &TEditFields::value(const QString &field) const
{
    static const QString none;
    const auto it = m_values.constFind(field);
    return it == m_values.constEnd() ? none : it.value();
}
