#pragma once

#include "ListComparison.h"

#include <QStringList>

// The comparison as lines of plain text for the protocol window and talven-cli: a count of each
// kind of change, then every position with its change and, under a corrected one, each field that
// changed; then the employees added, removed and changed.
namespace ComparisonProtocol {
// title: the first line, saying what was compared with what.
QStringList lines(const QString &title, const ListComparison::Result &result);
}
