/*
 * Turns the search fields into patterns in which "%" stands for any text, the wildcard of SQL's
 * LIKE. It also tells whether every field is blank and writes the conditions as a printable line.
 */
#include "EmployeeSearchConditions.h"

namespace {
QString pattern(const QString &condition)
{
    // Surrounding blanks are dropped, so " Ив* " becomes "Ив%" and a field of blanks alone becomes
    // "%", which matches any value.
    const QString text = condition.trimmed();
    if (text.isEmpty())
        return QStringLiteral("%");
    QString result = text;
    return result.replace(QLatin1Char('*'), QLatin1Char('%'));
}
}

bool EmployeeSearchConditions::isEmpty() const
{
    // A field holding only blanks counts as empty here as well, matching how pattern treats it.
    for (const QString *condition : {&snils, &fam, &nam, &ot, &basis, &listCode}) {
        if (!condition->trimmed().isEmpty())
            return false;
    }
    return true;
}

EmployeeSearchPatterns EmployeeSearchConditions::patterns() const
{
    return {pattern(snils), pattern(fam), pattern(nam), pattern(ot), pattern(basis), pattern(listCode)};
}

QString EmployeeSearchConditions::printedText() const
{
    if (isEmpty())
        return QStringLiteral("все записи о работниках всех подразделений");
    // Conditions print in this order, each under its Russian name.
    const std::pair<const char *, const QString *> named[] = {
        {"Стр.номер=", &snils}, {"фамилия=", &fam},          {"имя=", &nam},
        {"отчество=", &ot},     {"основание льготы=", &basis}, {"код по спискам 1,2=", &listCode}};
    QString text;
    for (const auto &[name, condition] : named) {
        if (!condition->trimmed().isEmpty())
            text += QString::fromUtf8(name) + condition->trimmed() + QStringLiteral(", ");
    }
    return text;
}
