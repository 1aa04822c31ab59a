#include "BasisCodes.h"

#include "RussianCollation.h"

#include <QStringList>
#include <algorithm>

namespace BasisCodes {
namespace {
QString quoted(const QString &text)
{
    const bool needsQuotes = std::any_of(text.begin(), text.end(), [](QChar ch) {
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
    QStringList codes{a, b, c};
    std::stable_sort(codes.begin(), codes.end(), RussianCollation::less);
    for (QString &code : codes)
        code = quoted(code);
    return codes.join(QLatin1Char(','));
}
}
