#pragma once

#include <QString>
#include <QVariant>

// One named value of a report: a text, a whole number or a number with a fraction.
struct ReportValue
{
    QString fKey;
    QVariant fValue;
};
