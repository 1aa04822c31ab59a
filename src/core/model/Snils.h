#pragma once

#include <QString>

namespace Snils {
// Whether the insurance number's control number is right. Accepts ddd-ddd-ddd dd or eleven digits;
// anything else is simply not valid.
bool checkSNILS(const QString &text);
// The control number that the first nine digits call for (0 to 99).
int controlNumber(const QString &nineDigits);
// A written insurance number, for sizing what shows one.
inline QString writtenSample()
{
    return QStringLiteral("000-000-000 00");
}
// The start of an insurance number as it is being typed, in the written form: the digits (at most
// eleven) with "-" after the third and sixth and a blank after the ninth, once a digit follows.
QString typedPrefix(const QString &typed);
}
