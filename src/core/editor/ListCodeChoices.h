#pragma once

#include <QString>
#include <QStringList>

struct TReferenceData;

namespace ListCodeChoices {
// The list-position codes offered for a row with these three bases: all codes with both 27-1 and
// 27-2, the list No. 1 codes with 27-1 only, the list No. 2 codes with 27-2 only, none otherwise.
const QStringList &forBases(const TReferenceData &reference, const QString &basis1, const QString &basis2,
                            const QString &basis3);
}
