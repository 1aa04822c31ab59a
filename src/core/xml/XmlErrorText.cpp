/*
 * Turns a libxml2 error into a Russian reason for the user. translate() chooses the path by
 * domain. Schema-validation messages are split into subject element, optional attribute and
 * detail, and the detail is matched against a table of known phrases. Any other error takes the
 * parser path: a few specific codes first, then words in the message that signal size limits, then
 * one fixed text per code. An unrecognized error keeps libxml2's own words in parentheses.
 * readable() shortens every result before it is returned.
 */
#include "XmlErrorText.h"

#include <QRegularExpression>

#include <utility>
#include <vector>

namespace {
QString fromLibxml(const char *text)
{
    // A null message becomes an empty string, and the trailing newline libxml2 puts on its
    // messages is trimmed off.
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

// Well-formedness errors whose meaning does not depend on the message's details.
QString parserReason(int code)
{
    switch (code) {
    // libxml2 says "empty" for any file that does not start with markup, junk included.
    case XML_ERR_DOCUMENT_EMPTY: return QStringLiteral("Файл не является документом XML: в нём нет корневого элемента.");
    // Both codes mean data after the root element, so they share one text.
    case XML_ERR_DOCUMENT_END:
    case XML_ERR_EXTRA_CONTENT: return QStringLiteral("После корневого элемента есть лишние данные.");
    case XML_ERR_TAG_NOT_FINISHED: return QStringLiteral("Элемент не закрыт до конца файла.");
    case XML_ERR_LT_IN_ATTRIBUTE: return QStringLiteral("Символ «<» в значении атрибута.");
    case XML_ERR_ATTRIBUTE_REDEFINED: return QStringLiteral("Атрибут указан дважды.");
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_CHARREF: return QStringLiteral("Недопустимый символ (возможно, кодировка файла не совпадает с объявленной).");
    case XML_ERR_UNSUPPORTED_ENCODING: return QStringLiteral("Кодировка файла не поддерживается.");
    // libxml2 gives this code both to entities that refer to themselves and to ones whose
    // substitution grows beyond its bound (an "entity bomb").
    case XML_ERR_ENTITY_LOOP: return QStringLiteral("Подстановка сущностей замыкается по кругу или разрастается сверх допустимого.");
    case XML_ERR_ENTITYREF_SEMICOL_MISSING: return QStringLiteral("Символ «&» не начинает ссылку на сущность (в тексте он записывается как &amp;).");
    // These codes all mean a tag or attribute written wrongly and share one general reason.
    case XML_ERR_LTSLASH_REQUIRED:
    case XML_ERR_GT_REQUIRED:
    case XML_ERR_NAME_REQUIRED:
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
    case XML_ERR_LT_REQUIRED: return QStringLiteral("Нарушена разметка: тег или атрибут записан неверно.");
    // An empty result makes parserText fall back to the general reason followed by libxml2's
    // words.
    default: return {};
    }
}

// A value is quoted whole only while a message can show it: a hostile file may hold megabytes in
// one value, and libxml2 quotes up to 64,000 characters of it.
constexpr int kQuotedLength = 100;
// After long quotes are shortened, the whole message is cut to this many characters.
constexpr int kMessageLength = 1000;

QString readable(QString text)
{
    // Matches a «…» quote longer than kQuotedLength characters and keeps only its first 100. A
    // 5,000-character value therefore shows as 100 characters and an ellipsis, while a quote of
    // exactly 100 characters needs one more to match and is left whole.
    static const QRegularExpression longValue(QStringLiteral("«([^»]{%1})[^»]+»").arg(kQuotedLength));
    text.replace(longValue, QStringLiteral("«\\1…»"));
    // Example: a 1,200-character message keeps its first 1,000 characters plus an ellipsis.
    return text.size() > kMessageLength ? text.left(kMessageLength) + QStringLiteral("…") : text;
}

// The untranslated reason follows the Russian one for whoever has to look into the file.
QString withOriginal(const QString &message)
{
    return QStringLiteral(" (libxml2: %1)").arg(message);
}

QString parserText(const xmlError &error)
{
    // str2 fills the first place in the text and str1 the second. If either is null, the error
    // takes the general path below.
    if (error.code == XML_ERR_TAG_NAME_MISMATCH && error.str1 && error.str2)
        return QStringLiteral("Закрывающий тег «%1» не соответствует открывающему тегу «%2».")
            .arg(fromLibxml(error.str2), fromLibxml(error.str1));
    // The error code and the warning code share one text naming the entity; a null str1 gives
    // empty quotes.
    if (error.code == XML_ERR_UNDECLARED_ENTITY || error.code == XML_WAR_UNDECLARED_ENTITY)
        return QStringLiteral("Ссылка на необъявленную сущность «%1».").arg(fromLibxml(error.str1));
    // NAME_REQUIRED raised while parsing an entity reference (the message begins with that
    // function's name) means a bare '&'. It gets the '&' reason instead of the broken-markup one.
    if (error.code == XML_ERR_NAME_REQUIRED && fromLibxml(error.message).startsWith(QStringLiteral("xmlParseEntityRef")))
        return parserReason(XML_ERR_ENTITYREF_SEMICOL_MISSING);
    const QString message = fromLibxml(error.message);
    // Size limits are found by words in the message, checked before the per-code table and
    // ignoring case, so such an error gets the size reason whatever its code.
    if (message.contains(QStringLiteral("huge"), Qt::CaseInsensitive)
        || message.contains(QStringLiteral("Excessive depth"), Qt::CaseInsensitive)
        || message.contains(QStringLiteral("amplification"), Qt::CaseInsensitive))
        return QStringLiteral("Файл превышает допустимые размеры: слишком длинный текст, слишком глубокая "
                              "вложенность элементов или слишком много подстановок.");
    const QString reason = parserReason(error.code);
    return reason.isEmpty() ? QStringLiteral("Нарушены правила записи XML") + withOriginal(message) : reason;
}

// Schema errors: "Element 'X'[, attribute 'Y']: <what>" with the <what> translated.
const std::vector<std::pair<QRegularExpression, QString>> &schemaPhrases()
{
    // Built once, on first use. Each libxml2 detail is tried against these anchored patterns in
    // order, and the first that matches wins.
    static const std::vector<std::pair<QRegularExpression, QString>> phrases = [] {
        // The replacements use \1, \2, \3 for the pattern's captures, so the names and values
        // libxml2 quoted carry over into the Russian text. The lazy capture in the enumeration
        // pattern stops before the listed set, which is dropped.
        const std::vector<std::pair<const char *, const char *>> texts{
            {R"(^This element is not expected\. Expected is one of \( (.*) \)\.$)",
             "элемент здесь не допускается; ожидается один из элементов: \\1."},
            {R"(^This element is not expected\. Expected is \( (.*) \)\.$)",
             "элемент здесь не допускается; ожидается элемент \\1."},
            {R"(^This element is not expected\.$)", "элемент здесь не допускается."},
            {R"(^Missing child element\(s\)\. Expected is one of \( (.*) \)\.$)",
             "не хватает вложенного элемента; ожидается один из элементов: \\1."},
            {R"(^Missing child element\(s\)\. Expected is \( (.*) \)\.$)",
             "не хватает вложенного элемента \\1."},
            {R"(^The attribute '(.*)' is required but missing\.$)", "отсутствует обязательный атрибут «\\1»."},
            {R"(^The attribute is not allowed\.$)", "атрибут не допускается."},
            {R"(^\[facet 'pattern'\] The value '(.*)' is not accepted by the pattern '(.*)'\.$)",
             "значение «\\1» не соответствует образцу \\2."},
            {R"(^\[facet 'enumeration'\] The value '(.*?)' is not an element of the set .*$)",
             "значение «\\1» отсутствует в классификаторе."},
            {R"(^\[facet 'maxLength'\] The value '(.*)' has a length of '(\d+)'; this exceeds the allowed maximum length of '(\d+)'\.$)",
             "значение «\\1» длиннее допустимого (\\2 символов при наибольшей длине \\3)."},
            {R"(^\[facet 'minLength'\] The value '(.*)' has a length of '(\d+)'; this underruns the allowed minimum length of '(\d+)'\.$)",
             "значение «\\1» короче допустимого (\\2 символов при наименьшей длине \\3)."},
            {R"(^'(.*)' is not a valid value of the .*$)", "значение «\\1» недопустимо."},
            {R"(^Character content other than whitespace is not allowed.*$)", "текст внутри элемента не допускается."},
            {R"(^Element content is not allowed.*$)", "вложенные элементы не допускаются."},
        };
        std::vector<std::pair<QRegularExpression, QString>> built;
        for (const auto &[pattern, replacement] : texts)
            built.emplace_back(QRegularExpression(QString::fromUtf8(pattern)), QString::fromUtf8(replacement));
        return built;
    }();
    return phrases;
}

const QRegularExpression &subjectPattern()
{
    // Capture 1 is the element and capture 3 the detail. DotMatchesEverythingOption lets the
    // detail run across line breaks, and capture 2 (the attribute) is optional.
    static const QRegularExpression subject(QStringLiteral("^Element '([^']*)'(?:, attribute '([^']*)')?: (.*)$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return subject;
}

QString schemaText(const xmlError &error)
{
    const QString message = fromLibxml(error.message);
    // A message that begins with this phrase gets a fixed text and skips the subject split.
    if (message.startsWith(QStringLiteral("No matching global declaration")))
        return QStringLiteral("Корневой элемент не описан в схеме.");
    const auto match = subjectPattern().match(message);
    // A message not in the "Element '…':" form keeps its whole original text after a general
    // reason.
    if (!match.hasMatch())
        return QStringLiteral("Документ не соответствует схеме") + withOriginal(message);
    const QString original = match.captured(3);
    QString what = QStringLiteral("нарушено описание схемы") + withOriginal(original);
    for (const auto &[pattern, replacement] : schemaPhrases()) {
        if (pattern.match(original).hasMatch()) {
            // The patterns are anchored at both ends, so replace() turns the whole detail into the
            // replacement. Example: "The attribute 'id' is required but missing." becomes the
            // required-attribute text with «id».
            what = QString(original).replace(pattern, replacement);
            break;
        }
    }
    QString text = QStringLiteral("Элемент «%1»").arg(match.captured(1));
    // The length is tested rather than the captured text, so a missing attribute part or an empty
    // name '' adds nothing.
    if (match.capturedLength(2) > 0)
        text += QStringLiteral(", атрибут «%1»").arg(match.captured(2));
    return text + QStringLiteral(": ") + what;
}
}

namespace XmlErrorText {

QString translate(const xmlError &error)
{
    return readable(error.domain == XML_FROM_SCHEMASV ? schemaText(error) : parserText(error));
}

QString subjectElement(const xmlError &error)
{
    // When the message does not match the pattern, captured(1) is an empty string.
    return subjectPattern().match(fromLibxml(error.message)).captured(1);
}

}
