#pragma once

#include <QString>

namespace BasisCodes {
// A comparison key of up to three basis codes: sorted without regard to case and joined by commas
// (a text with a blank, comma or double quote is quoted, inner quotes doubled; empty stays empty).
// The same codes in any order give the same key.
QString sortedCommaText(const QString &a, const QString &b, const QString &c);
}
