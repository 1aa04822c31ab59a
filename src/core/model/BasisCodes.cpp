/*
 * Builds an order-independent key for three basis codes by sorting them with RussianCollation and
 * joining them with commas. Each code is quoted when its text could blur the joined key.
 */
#include "BasisCodes.h"

#include "RussianCollation.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>

namespace BasisCodes {
namespace {
QString quoted(const QString &text)
{
    const bool needsQuotes = std::any_of(text.begin(), text.end(), [](QChar ch) {
        // A code is quoted when it holds a character at or below a blank, a comma or a double
        // quote. For example, a,b becomes "a,b" and x"y becomes "x""y". An empty code has none of
        // these characters, so empty slots add nothing between the commas.
        return ch.unicode() <= ' ' || ch == QLatin1Char(',') || ch == QLatin1Char('"');
    });
    if (!needsQuotes)
        return text;
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}
}

QString sortedCommaText(const QString &a, const QString &b, const QString &c)
{
    // The checks make a key for every row, so the three codes are ordered in place.
    std::array<const QString *, 3> codes{&a, &b, &c};
    // The sort moves pointers rather than strings. Being stable, it keeps codes that are equal but
    // for case in argument order.
    std::stable_sort(codes.begin(), codes.end(),
                     [](const QString *x, const QString *y) { return RussianCollation::less(*x, *y); });
    return quoted(*codes[0]) % QLatin1Char(',') % quoted(*codes[1]) % QLatin1Char(',') % quoted(*codes[2]);
}
}
