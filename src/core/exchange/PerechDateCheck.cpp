#include "PerechDateCheck.h"

#include <QDate>

#include <cstring>

namespace {
// The years a list, a work period or a birth can sensibly have.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

bool sensibleYear(int year)
{
    return year >= kFirstYear && year <= kLastYear;
}

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// dd.mm.yyyy with every digit in place, as the files write their dates, is read directly: Qt's
// parser of a date format costs more than all the rest of a file's checks. Any other text goes to
// that parser, which decides as before.
QDate dateOf(QStringView text)
{
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return QDate::fromString(text.toString(), kDateFormat);
    int parts[3] = {0, 0, 0};
    const int ends[3] = {2, 5, 10};
    int part = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == ends[part]) {
            ++part;
            continue;
        }
        const char16_t unit = text[i].unicode();
        if (unit < u'0' || unit > u'9')
            return QDate::fromString(text.toString(), kDateFormat);
        parts[part] = parts[part] * 10 + (unit - u'0');
    }
    return QDate(parts[2], parts[1], parts[0]);
}

bool startsWith(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// attribute: the attribute's name in UTF-8.
std::optional<QString> problemOf(const char *attribute, const QString &value)
{
    if (std::strcmp(attribute, "ОтчетныйГод") == 0) {
        bool number = false;
        if (sensibleYear(value.toInt(&number)) && number)
            return std::nullopt;
        return QStringLiteral("отчетный год «%1» невозможен (допускаются годы с %2 по %3).").arg(value).arg(kFirstYear).arg(kLastYear);
    }
    if (!startsWith(attribute, "Дата"))
        return std::nullopt;
    const QStringView trimmed = QStringView(value).trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QDate date = dateOf(trimmed);
    if (!date.isValid())
        return QStringLiteral("даты «%1» нет в календаре.").arg(value);
    if (!sensibleYear(date.year()))
        return QStringLiteral("год даты «%1» невозможен (допускаются годы с %2 по %3).").arg(value).arg(kFirstYear).arg(kLastYear);
    return std::nullopt;
}

std::optional<XmlProblem> checkAttributes(const xmlNode *node)
{
    for (const xmlAttr *attr = node->properties; attr; attr = attr->next) {
        const char *name = reinterpret_cast<const char *>(attr->name);
        const XmlElement element(node);
        if (const auto problem = problemOf(name, element.attributeOr(name)))
            return XmlProblem{QStringLiteral("Элемент «%1», атрибут «%2»: %3").arg(element.tagName(), QString::fromUtf8(name), *problem),
                              element.line(), 0, XmlProblem::Kind::Invalid};
    }
    return std::nullopt;
}

}

namespace PerechDateCheck {

std::optional<XmlProblem> firstImpossible(const XmlElement &element)
{
    return element.isNull() ? std::nullopt : checkAttributes(element.node());
}

}
