/*
 * Checks the first tab's texts in a fixed order: list type and organisation, then officials, then
 * the four date periods. It returns the first problem with the control to focus and a follow-up.
 * Each check returns an empty result when it passes. checkFields returns the first non-empty
 * message.
 */
#include "TGeneralDataCheck.h"

#include "app/DateFormat.h"

namespace {

// A non-empty message is what marks the result as a problem; focus and follow-up default to none.
TFieldCheckResult problem(const QString &message, const QString &focus = QString(), GeneralDataFollowUp followUp = GeneralDataFollowUp::None)
{
    return TFieldCheckResult{message, focus, followUp};
}

// An untouched masked date edit holds the mask text rather than an empty string, so both count as
// no date.
bool isEmptyDate(const QString &text)
{
    return text.isEmpty() || text == DateFormat::emptyDateMask();
}

// The text must parse as a date and its year must lie from 1950 to 2080 inclusive; a date in 1949
// fails, one in 2080 passes.
bool isDateOfWorkingYears(const QString &text)
{
    QDate date;
    return DateFormat::tryStrToDate(text, date) && date.year() >= 1950 && date.year() <= 2080;
}

const QString &formatHint()
{
    static const QString hint = QStringLiteral("\n\r(должны быть введены как начальная, так и кончная даты)!");
    return hint;
}

} // namespace

TGeneralDataCheck::TGeneralDataCheck(QStringList listTypes, QStringList orgTypes)
    : m_listTypes(std::move(listTypes)), m_orgTypes(std::move(orgTypes))
{
}

TFieldCheckResult TGeneralDataCheck::checkFields(const TGeneralData &data) const
{
    // All three checks are evaluated while the initializer list is built, before the loop looks at
    // any of them; only the first failing one in this order is returned.
    for (const auto &result : {checkListAndOrganisation(data), checkOfficials(data), checkPeriods(data)})
        if (!result.ok())
            return result;
    return {};
}

TFieldCheckResult TGeneralDataCheck::checkListAndOrganisation(const TGeneralData &data) const
{
    // Exact, case-sensitive match against the classifier items, so an empty or typed-in text
    // fails.
    if (!m_listTypes.contains(data.listType))
        return problem(QStringLiteral("Выберите тип перечня!"), QStringLiteral("cbListType"), GeneralDataFollowUp::DropDownListTypes);
    // Only the two item texts count; anything else, an empty text included, means nothing was
    // chosen.
    if (data.coord != TGeneralData::coordText(0) && data.coord != TGeneralData::coordText(1))
        return problem(QStringLiteral("Вы не указали, согласован ли перечень с профсоюзным комитетом!"),
                       QString(), GeneralDataFollowUp::DropDownTradeUnionAgreement);
    if (data.name.isEmpty())
        return problem(QStringLiteral("Укажите наименование организации!"), QStringLiteral("eName"));
    if (data.year.isEmpty())
        return problem(QStringLiteral("Укажите отчетный год!"), QStringLiteral("fYear"));
    bool wholeNumber = false;
    // Only whether the trimmed text converts to an integer is tested, not its range.
    data.year.trimmed().toInt(&wholeNumber);
    if (!wholeNumber)
        return problem(QStringLiteral("Вы неверно заполнили поле отчетный год!"), QStringLiteral("fYear"));
    if (const auto regNum = checkRegNum(data.regNum); !regNum.ok())
        return regNum;
    if (data.activityText.trimmed().isEmpty())
        return problem(QStringLiteral("Укажите вид деятельности организации"), QString(), GeneralDataFollowUp::OpenActivityDialog);
    if (!m_orgTypes.contains(data.orgType))
        return problem(QStringLiteral("Выберите из списка тип организации"), QString(), GeneralDataFollowUp::DropDownOrgTypes);
    return {};
}

// The number must be complete: a masked field left partly blank still has 14 characters and its
// hyphens, so every other position must hold a digit as well.
TFieldCheckResult TGeneralDataCheck::checkRegNum(const QString &text)
{
    const QString regNum = text.trimmed();
    // Trimmed first, so surrounding spaces do not change the length; "000-000-065754" has exactly
    // 14 characters.
    if (regNum.size() != 14)
        return problem(QStringLiteral("Укажите регистрационный номер организации в виде XXX-XXX-XXXXXX. "
                                      "(Например, 000-000-065754)!"),
                       QStringLiteral("fRegNum"));
    for (int i = 0; i < regNum.size(); ++i) {
        // Zero-based positions 3 and 7 must be hyphens and the other twelve must be digits; "000
        // 000-065754" fails at position 3.
        const bool hyphenPlace = i == 3 || i == 7;
        if (hyphenPlace ? regNum.at(i) != QLatin1Char('-') : !regNum.at(i).isDigit())
            return problem(QStringLiteral("Регистрационный номер организации должен быть в виде XXX-XXX-XXXXXX. "
                                          "(Например, 000-000-065754)!"),
                           QStringLiteral("fRegNum"));
    }
    return {};
}

TFieldCheckResult TGeneralDataCheck::checkOfficials(const TGeneralData &data)
{
    // Each official's name is checked before the phone, director first. A missing phone opens that
    // official's dialog instead of focusing a field.
    if (data.bossName.isEmpty())
        return problem(QStringLiteral("Укажите ФИО руководителя!"), QStringLiteral("fBoss"));
    if (data.bossPhone.isEmpty())
        return problem(QStringLiteral("Укажите телефон руководителя!"), QString(), GeneralDataFollowUp::OpenDirectorDialog);
    if (data.bossOKName.isEmpty())
        return problem(QStringLiteral("Укажите ФИО начальника отдела кадров!"), QStringLiteral("fBossOK"));
    if (data.bossOKPhone.isEmpty())
        return problem(QStringLiteral("Укажите телефон начальника отдела кадров!"), QString(), GeneralDataFollowUp::OpenPersonnelHeadDialog);
    return {};
}

TFieldCheckResult TGeneralDataCheck::checkPeriods(const TGeneralData &data)
{
    const QString nav = QStringLiteral("навигационного периода");
    const QString ot = QStringLiteral("отопительного сезона");
    // All four pairs are evaluated up front. The order navigation before heating, and first before
    // second, decides which problem is reported.
    for (const auto &result :
         {checkDatePair(data.nav1Beg, data.nav1End, QStringLiteral("fNav1Beg"), QStringLiteral("fNav1End"), nav),
          checkDatePair(data.nav2Beg, data.nav2End, QStringLiteral("fNav2Beg"), QStringLiteral("fNav2End"), nav),
          checkDatePair(data.ot1Beg, data.ot1End, QStringLiteral("fOt1Beg"), QStringLiteral("fOt1End"), ot),
          checkDatePair(data.ot2Beg, data.ot2End, QStringLiteral("fOt2Beg"), QStringLiteral("fOt2End"), ot)})
        if (!result.ok())
            return result;
    return {};
}

TFieldCheckResult TGeneralDataCheck::checkDatePair(const QString &beg, const QString &end,
                                                   const QString &begField, const QString &endField,
                                                   const QString &name)
{
    const bool noBeg = isEmptyDate(beg);
    const bool noEnd = isEmptyDate(end);
    // A pair with neither date passes. With exactly one missing, the missing side is named and
    // focused.
    if (noBeg && !noEnd)
        return problem(QStringLiteral("Вы должны указать дату начала ") + name + formatHint(), begField);
    if (!noBeg && noEnd)
        return problem(QStringLiteral("Вы должны указать дату окончания ") + name + formatHint(), endField);
    // Reached only when both dates are present or both are missing, so each present date is tested
    // here, the beginning first.
    if (!noBeg && !isDateOfWorkingYears(beg))
        return problem(QStringLiteral("Вы неверно заполнили поле даты начала ") + name + QStringLiteral("!"),
                       begField);
    if (!noEnd && !isDateOfWorkingYears(end))
        return problem(QStringLiteral("Вы неверно заполнили поле даты окончания ") + name + QStringLiteral("!"),
                       endField);
    return {};
}
