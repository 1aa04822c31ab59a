/*
 * Appends to a text one line for each known abbreviation it holds as a whole word, in the order of
 * the table, and supplies the fixed legend of additional-tariff marks.
 */
#include "Abbreviations.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
struct Abbreviation
{
    const char16_t *letters;
    const char16_t *meaning;
};

const Abbreviation known[] = {
    {u"ЗЛ", u"застрахованное лицо, то есть работник"},
    {u"ИС", u"индивидуальные сведения персонифицированного учета"},
    {u"КЦВ", u"территориальный орган, принимающий сведения персонифицированного учета"},
    {u"ДТ", u"дополнительный тариф страховых взносов"},
    {u"ПЗ", u"полная занятость"},
    {u"УТ", u"условия труда"},
};
}

QString Abbreviations::additionalTariffMarks()
{
    return QStringLiteral("ДТ — дополнительный тариф страховых взносов\n"
                          "ДТ* — тариф проставлен программой: его требуют основания льготы строки\n"
                          "* — тариф был указан, но основания льготы строки его не требуют");
}

QString Abbreviations::explained(const QString &text)
{
    QStringList lines;
    for (const Abbreviation &abbreviation : known) {
        const QString letters = QString::fromUtf16(abbreviation.letters);
        // The lookarounds use Unicode \w, so Cyrillic letters count as word characters: "КЦВ"
        // inside "ЭДКЦВ" is not matched. The letters go into the pattern unescaped.
        const QRegularExpression word(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(letters),
                                      QRegularExpression::UseUnicodePropertiesOption);
        const QString line = letters + QStringLiteral(" — ") + QString::fromUtf16(abbreviation.meaning);
        // A line that is already in the text is not added again, so explaining an explained text
        // returns it unchanged.
        if (text.contains(word) && !text.contains(line))
            lines << line;
    }
    // A blank line separates the text from its explanations.
    return lines.isEmpty() ? text : text + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
}
