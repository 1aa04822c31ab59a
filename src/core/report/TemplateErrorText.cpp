/*
 * Turns failure messages of the template engine and of the XHTML reader into Russian reasons.
 * ofTemplate picks its reason by matching the engine's text, while ofPage picks it by Qt's error
 * kind. Either way the engine's own message is added in parentheses.
 */
#include "TemplateErrorText.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {
QString withOriginal(const QString &reason, const QString &engineMessage)
{
    return reason + QStringLiteral(" (") + engineMessage + QLatin1Char(')');
}
}

QString TemplateErrorText::ofTemplate(const QString &engineMessage)
{
    // For `Unclosed section "groups" at 120` the captures are "Unclosed", "groups" and "120". That
    // gives "раздел «groups» открыт, но не закрыт (нет {{/groups}}), знак 120" followed by the
    // original message in parentheses.
    static const QRegularExpression section(QStringLiteral("^(Unclosed|Unopened) section \"(.*)\" at (\\d+)$"));
    static const QRegularExpression place(QStringLiteral(" at (\\d+)$"));
    const auto sectionMatch = section.match(engineMessage);
    QString reason;
    if (sectionMatch.hasMatch()) {
        reason = sectionMatch.captured(1) == u"Unclosed"
            ? QStringLiteral("раздел «%1» открыт, но не закрыт (нет {{/%1}}), знак %2")
            : QStringLiteral("раздел «%1» закрыт, но не открыт (нет {{#%1}}), знак %2");
        reason = reason.arg(sectionMatch.captured(2), sectionMatch.captured(3));
    } else if (engineMessage.startsWith(QStringLiteral("Unclosed tag"))) {
        // When the message does not end in " at " and a number, the capture is empty and the
        // reason ends at "знак".
        reason = QStringLiteral("тег {{ не закрыт знаками }}, знак %1").arg(place.match(engineMessage).captured(1));
    } else if (engineMessage.startsWith(QStringLiteral("Invalid set delimiter"))) {
        reason = QStringLiteral("неверно записана смена разделителей тегов, знак %1").arg(place.match(engineMessage).captured(1));
    } else {
        // Any other engine message gets this general reason, still followed by the engine's text.
        reason = QStringLiteral("шаблон записан неверно");
    }
    return withOriginal(reason, engineMessage);
}

QString TemplateErrorText::ofPage(int xmlError, const QString &engineMessage)
{
    switch (xmlError) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return withOriginal(QStringLiteral("документ оборван: не все элементы закрыты"), engineMessage);
    case QXmlStreamReader::NotWellFormedError:
        return withOriginal(QStringLiteral("нарушены правила записи XHTML"), engineMessage);
    case QXmlStreamReader::UnexpectedElementError:
        return withOriginal(QStringLiteral("элемент стоит не на своём месте"), engineMessage);
    // Every other error kind, including those without a reason of their own, is reported as an
    // unreadable document.
    default:
        return withOriginal(QStringLiteral("документ не читается"), engineMessage);
    }
}
