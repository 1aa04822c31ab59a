#pragma once

#include <QString>

// The texts the named-list import shows in more than one place.
namespace NamedMessages {
// A file whose root element is not one of individual records.
QString noRecords();
// A reading that gave no row.
QString noBeneficiaries();
// The heading of a reading error of an individual-records file before 2017.
QString analysisError(const QString &reason);
// A text-file line of the wrong shape.
// The refusal of a text file, with the line (from 1) that is not of the format.
QString wrongTextFormat(int lineNumber);
// The last line of a protocol whose storing failed and was undone.
QString storingFailed(const QString &reason);
// The last line of a load's protocol: the file's rows, those stored, those refused, and the
// periods that were there already.
QString loadTotals(int read, int loaded, int skipped, int present);
}
