#pragma once

#include <QString>

// LIKE patterns of the employee search: '%' any text, '_' one character, case ignored; in the
// three names Ё and Е match each other.
struct EmployeeSearchPatterns
{
    QString num = QStringLiteral("%");
    QString fam = QStringLiteral("%");
    QString nam = QStringLiteral("%");
    QString ot = QStringLiteral("%");
    QString basis = QStringLiteral("%");
    QString list12 = QStringLiteral("%");
};
