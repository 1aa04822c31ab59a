/*
 * Measures each attribute value and the own text of one element in characters, and reports the
 * first one longer than kMaxLength as an Invalid problem at the element's line. Attributes are
 * checked in their order before the element's text. Child elements are not visited here, so a
 * caller that wants a subtree checked walks it itself.
 */
#include "PerechValueLength.h"

#include <libxml/xmlstring.h>

namespace {
// The characters of the text nodes in the list (an attribute's value, or an element's own text).
int lengthOf(const xmlNode *nodes)
{
    int length = 0;
    for (const xmlNode *node = nodes; node; node = node->next)
        if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content)
            length += xmlUTF8Strlen(node->content);
    return length;
}

XmlProblem tooLong(const XmlElement &element, const QString &what, int length)
{
    return XmlProblem{QStringLiteral("Элемент «%1»%2: значение длиннее допустимого (%3 символов при наибольшей длине %4).")
                          .arg(element.tagName(), what)
                          .arg(length)
                          .arg(PerechValueLength::kMaxLength),
                      element.line(), 0, XmlProblem::Kind::Invalid};
}

std::optional<XmlProblem> checkElement(const xmlNode *node)
{
    const XmlElement element(node);
    for (const xmlAttr *attr = node->properties; attr; attr = attr->next) {
        const int length = lengthOf(attr->children);
        if (length > PerechValueLength::kMaxLength)
            return tooLong(element, QStringLiteral(", атрибут «%1»").arg(QString::fromUtf8(reinterpret_cast<const char *>(attr->name))),
                           length);
    }
    // Only the direct text and CDATA children are summed, so a child element's text does not add
    // to its parent's length.
    const int length = lengthOf(node->children);
    if (length > PerechValueLength::kMaxLength)
        return tooLong(element, QString(), length);
    return std::nullopt;
}

}

namespace PerechValueLength {

std::optional<XmlProblem> firstTooLong(const XmlElement &element)
{
    // A null element has no value to check and yields no problem.
    return element.isNull() ? std::nullopt : checkElement(element.node());
}

}
