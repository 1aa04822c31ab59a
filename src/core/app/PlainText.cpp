/*
 * Finds control characters and replaces them with blanks. Each replacing function scans first and
 * returns the text unchanged when nothing matches.
 */
#include "PlainText.h"

#include <algorithm>

namespace PlainText {
bool isControl(QChar ch)
{
    const char16_t code = ch.unicode();
    // C0 is 0x00–0x1F, DEL is 0x7F and C1 is 0x80–0x9F. A tab (0x09) counts; a space (0x20) does
    // not.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool hasControl(const QString &text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

QString withoutControl(QString text)
{
    if (hasControl(text))
        std::replace_if(text.begin(), text.end(), isControl, QLatin1Char(' '));
    return text;
}

QString forDocument(QString text)
{
    const auto unfit = [](QChar ch) {
        return (isControl(ch) && ch != QLatin1Char('\t') && ch != QLatin1Char('\n') && ch != QLatin1Char('\r'))
            || ch.unicode() == 0xFFFE || ch.unicode() == 0xFFFF;
    };
    if (std::any_of(text.cbegin(), text.cend(), unfit))
        std::replace_if(text.begin(), text.end(), unfit, QLatin1Char(' '));
    return text;
}
}
