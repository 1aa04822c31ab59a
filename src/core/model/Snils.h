#pragma once

#include <QString>

namespace Snils {
// Whether the insurance number's control number is right. Accepts ddd-ddd-ddd dd or eleven digits;
// anything else is simply not valid.
bool checkSNILS(const QString &text);
}
