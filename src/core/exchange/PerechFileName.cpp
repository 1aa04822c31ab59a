/*
 * Builds the name a list's file is saved under and the question asked before it would overwrite a
 * file. forList checks the registration number and year before formatting them into one fixed
 * pattern. replaceQuestion goes through forList, so it throws the same AppError for a bad list.
 * anyList puts asterisks into the same pattern to get a wildcard.
 */
#include "PerechFileName.h"

#include "app/AppError.h"
#include "model/TTheList.h"

#include <QDir>
#include <QRegularExpression>

namespace {
bool isRegistrationNumber(const QString &num)
{
    // anchoredPattern makes the whole string match, so "123-456-123456x" or a leading blank fails.
    // The static is compiled once.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{3}-[0-9]{3}-[0-9]{6}")));
    return pattern.match(num).hasMatch();
}

bool isYear(const QString &year)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{4}")));
    return pattern.match(year).hasMatch();
}

QString nameOf(const QString &year, const QString &period, const QString &num)
{
    return QStringLiteral("PERECH-Y-%1-P-%2-ORG-%3.XML").arg(year, period, num);
}
}

namespace PerechFileName {

QString forList(const TTheList &list)
{
    if (!isRegistrationNumber(list.num))
        throw AppError(QStringLiteral("Регистрационный номер организации «%1» не имеет вид 000-000-000000 "
                                      "(три, три и шесть цифр через дефис). Файл не сохранен.")
                           .arg(list.num));
    if (!isYear(list.year))
        throw AppError(QStringLiteral("Отчетный год «%1» не является четырехзначным числом. Файл не сохранен.")
                           .arg(list.year));
    // Example: year "2023", period 12 and number 001-002-000003 give
    // PERECH-Y-2023-P-0-ORG-001-002-000003.XML.
    return nameOf(list.year, QString::number(periodCode(list.period)), list.num);
}

QString anyList()
{
    return nameOf(QStringLiteral("*"), QStringLiteral("*"), QStringLiteral("*"));
}

QString replaceQuestion(const QString &folder, const TTheList &list)
{
    const QString fileName = forList(list);
    const QDir dir(folder);
    // exists() with a relative name looks inside the folder. An empty return means no question
    // needs to be asked.
    if (!dir.exists(fileName))
        return {};
    return QStringLiteral("В папке %1 уже есть файл %2.\nЗаменить его?").arg(QDir::toNativeSeparators(dir.absolutePath()), fileName);
}

int periodCode(int period)
{
    // Example: 3, 6 and 9 stay as they are; 12 and -1 become 0. Any other value passes through
    // unchanged.
    return period == 12 || period == -1 ? 0 : period;
}

}
