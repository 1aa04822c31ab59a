#include "PerechDateCheck.h"

#include <QDate>

namespace {
// The years a list, a work period or a birth can sensibly have.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

bool sensibleYear(int year)
{
    return year >= kFirstYear && year <= kLastYear;
}

std::optional<QString> problemOf(const char *attribute, const QString &value)
{
    const QString name = QString::fromUtf8(attribute);
    if (name == QStringLiteral("ОтчетныйГод")) {
        bool number = false;
        if (sensibleYear(value.toInt(&number)) && number)
            return std::nullopt;
        return QStringLiteral("отчетный год «%1» невозможен (допускаются годы с %2 по %3).").arg(value).arg(kFirstYear).arg(kLastYear);
    }
    if (!name.startsWith(QStringLiteral("Дата")) || value.trimmed().isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(value.trimmed(), QStringLiteral("dd.MM.yyyy"));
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
