/*
 * Runs the checks of one named-list row, each reading that row's cells and setting or withdrawing
 * a message in CheckMessages under a fixed base text. Most checks pass a pass flag to setRowError;
 * others call addError with removeError or removeErrorByText, and some return early without
 * touching their message. Basis codes are matched against the shared BasisCodeLists through
 * basesOf and basisIn. The reporting period, organisation and subdivision come from the
 * TCheckContext. testSNILS is the only check that writes to the table.
 */
#include "TNameListChecks.h"

#include "model/BasisCodeLists.h"
#include "TCheckContext.h"
#include "TFieldChecks.h"
#include "TPartTimeRules.h"
#include "CheckMessages.h"
#include "app/DateFormat.h"
#include "editor/TEditorTable.h"
#include "editor/TableColumns.h"
#include "model/Snils.h"
#include "model/TTheList.h"

namespace {
// The two стаж basis values that send testFactStag into its full check; ВОДОЛАЗ also counts there
// as a time basis, so its days are read as minutes.
const QString factTime = QStringLiteral("ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ");
const QString diver = QStringLiteral("ВОДОЛАЗ");
// The periods for which the стаж basis ВИРУС may be given, and the first day of СЕЛО.
const QDate virusFirst(2020, 1, 1);
// Both ВИРУС bounds are inclusive: a period ending on 30.09.2020 passes, and one ending on
// 01.10.2020 fails.
const QDate virusLast(2020, 9, 30);
// testStag and TestTerrCond compare against these dates directly; only the date of СЕЛО is also
// printed in its message.
const QDate villageFirst(2022, 1, 1);

// Empty cells stay in the list, so an all_of or none_of over it also sees the blank bases.
QStringList basesOf(const TEditorTable &nameList, int row)
{
    return {nameList.cell(row, NameCol::Basis1), nameList.cell(row, NameCol::Basis2),
            nameList.cell(row, NameCol::Basis3)};
}

// True when the text parses as a number, which is then written to rate; callers treat a false
// result as a malformed rate.
bool readRate(const QString &text, double &rate)
{
    return DateFormat::tryStrToFloat(text, rate);
}
}

// With begin "01.02.2020" and end "31.03.2020" the result is "с 01.02.2020 по 31.03.2020". With an
// unreadable end it is just "с 01.02.2020", and with neither date readable it is empty.
QString TNameListChecks::periodText(const QString &begin, const QString &end)
{
    const bool begDate = CheckMessages::readDate(begin).isValid();
    const bool endDate = CheckMessages::readDate(end).isValid();
    QString text;
    if (begDate)
        text += QStringLiteral("с ") + begin;
    if (begDate && endDate)
        text += QLatin1Char(' ');
    if (endDate)
        text += QStringLiteral("по ") + end;
    return text;
}

// Basis cells are tried in the order 1, 2, 3, so the first listed basis wins when several match.
// An empty result means none matched.
QString TNameListChecks::basisIn(const TEditorTable &nameList, int row, const TCodeList &codes) const
{
    for (const QString &basis : basesOf(nameList, row))
        if (!basis.isEmpty() && codes.contains(basis))
            return basis;
    return QString();
}

void TNameListChecks::testSNILS(TEditorTable &nameList, int row)
{
    // The input mask leaves this blank form in the cell. Emptying it lets the required check
    // report the number as missing rather than as malformed.
    if (nameList.cell(row, NameCol::Snils) == QStringLiteral("   -   -      "))
        nameList.setCell(row, NameCol::Snils, QString());
    m_cells.testData(nameList, row, QStringLiteral("Не указан страховой номер работника"), NameCol::Snils);
    const QString &number = nameList.cell(row, NameCol::Snils);
    // An empty number passes here, so only the required message is raised for it and never both.
    m_messages.setRowError(number.isEmpty() || Snils::checkSNILS(number),
                       QStringLiteral("не является верным страховым номером"), NameCol::Snils, row, nameList, [&] {
                           return CheckMessages::rowPrefix(nameList, row) + QStringLiteral("Значение \"") + number
                                  + QStringLiteral("\" ");
                       });
}

TNameListChecks::NumberCounts TNameListChecks::countNumbers(const TEditorTable &nameList)
{
    NumberCounts counts;
    // Row 0 is skipped here as in every row loop of this file. Only employee rows are counted. An
    // empty number gets its own key, which testSNILSUniqueness never looks up.
    for (int row = 1; row < nameList.rowCount(); ++row)
        if (nameList.data(row).rowType == 1)
            ++counts[nameList.cell(row, NameCol::Snils)];
    return counts;
}

void TNameListChecks::testSNILSUniqueness(const TEditorTable &nameList, int row, const NumberCounts *counts)
{
    const QString &number = nameList.cell(row, NameCol::Snils);
    bool repeated = false;
    if (!number.isEmpty()) {
        // The row's own entry is taken out of the count. Say the number sits on employee rows 3
        // and 7: the count is 2, and 2 - 1 = 1 > 0, so each of those rows is flagged. A
        // non-employee row with the same number is flagged too, since 1 - 0 > 0.
        const int own = nameList.data(row).rowType == 1 ? 1 : 0;
        if (counts) {
            repeated = counts->value(number) - own > 0;
        } else {
            // This scan gives the same verdict as the counts path; it stops at the first other
            // employee row with the number.
            for (int other = 1; other < nameList.rowCount() && !repeated; ++other)
                repeated = other != row && nameList.data(other).rowType == 1
                           && nameList.cell(other, NameCol::Snils) == number;
        }
    }
    m_messages.setRowError(!repeated,
                       QStringLiteral("встречается в списке более одного раза. Используйте возможность ввода "
                                      "периодов работы."),
                       NameCol::Snils, row, nameList, [&] {
                           return CheckMessages::rowPrefix(nameList, row) + QStringLiteral("Работник со страховым номером \"")
                                  + number + QStringLiteral("\" ");
                       });
}

void TNameListChecks::testPeriod(const TEditorTable &nameList, int row)
{
    const QString &begText = nameList.cell(row, NameCol::PeriodBeg);
    const QString &endText = nameList.cell(row, NameCol::PeriodEnd);
    const QDate begin = CheckMessages::readDate(begText);
    const QDate end = CheckMessages::readDate(endText);
    const QDate periodBegin = CheckMessages::readDate(m_ctx.boundPeriod.fBeg);
    const QDate periodEnd = CheckMessages::readDate(m_ctx.boundPeriod.fEnd);
    // Only a fully dated row is judged, and each reporting bound only when it is readable. With a
    // reporting period 01.01.2023-31.12.2023, the row 15.12.2022-10.01.2023 fails on its begin.
    const bool outside = begin.isValid() && end.isValid()
                         && ((periodBegin.isValid() && begin < periodBegin) || (periodEnd.isValid() && end > periodEnd));
    m_messages.setRowError(!outside, QStringLiteral(", указанного для Перечня"), NameCol::PeriodBeg, row, nameList, [&] {
        return CheckMessages::rowPrefix(nameList, row) + QStringLiteral("Период работы ") + begText + QLatin1Char('-') + endText
               + QStringLiteral(" выходит за пределы отчетного периода (") + m_ctx.boundPeriod.fBeg + QLatin1Char('-')
               + m_ctx.boundPeriod.fEnd + QLatin1Char(')');
    });
}

void TNameListChecks::testRate(const TEditorTable &nameList, int row)
{
    const QString &rateText = nameList.cell(row, NameCol::Rate);
    const QStringList bases = basesOf(nameList, row);
    const BasisCodeLists &codes = BasisCodeLists::get();
    bool rangeOk = true;
    bool presenceOk = true;
    double rate = 0;
    // An empty rate fails the range message when any basis demands a rate, so that message also
    // covers a missing required rate.
    if (rateText.isEmpty()) {
        rangeOk = std::none_of(bases.begin(), bases.end(),
                               [&codes](const QString &b) { return codes.forcedDoRate.contains(b); });
    } else if (!readRate(rateText, rate)) {
        // Unparsable text fails both messages at once.
        rangeOk = presenceOk = false;
    } else {
        rangeOk = rate >= 0 && rate <= 2;
        // A given rate is forbidden only when every one of the three basis cells, blank ones
        // included, is in forcedNoRate.
        presenceOk = !std::all_of(bases.begin(), bases.end(),
                                  [&codes](const QString &b) { return codes.forcedNoRate.contains(b); });
    }
    const auto info = [&] {
        return CheckMessages::rowPrefix(nameList, row) + QStringLiteral("Значение поля \"Ставка\" (") + rateText
               + QStringLiteral(") неверное. ");
    };
    m_messages.setRowError(rangeOk, QStringLiteral("Ставка должна быть числом от 0 до 2"), NameCol::Rate, row, nameList,
                       info);
    m_messages.setRowError(presenceOk, QStringLiteral("Ставка не должна указываться"), NameCol::Rate, row, nameList,
                       info);
}

void TNameListChecks::testStag(const TEditorTable &nameList, int row)
{
    const QString period = QStringLiteral("Код \"ВИРУС\" проставляется для периодов работы с 01.01.2020 до 30.09.2020");
    const QString combination =
        QStringLiteral("Код \"ВИРУС\" должен сочетаться с кодами 27-1/27-2 или 27-ГД/27-ГДХР/27-СМ/27-СМХР");
    // Both messages are withdrawn whenever the basis is not ВИРУС, so errors left from an earlier
    // value vanish when the cell is changed.
    if (nameList.cell(row, NameCol::Stag) != QStringLiteral("ВИРУС")) {
        m_messages.removeError(period, nameList, row);
        m_messages.removeError(combination, nameList, row);
        return;
    }
    const QString &begText = nameList.cell(row, NameCol::PeriodBeg);
    const QString &endText = nameList.cell(row, NameCol::PeriodEnd);
    const QString info = CheckMessages::rowPrefix(nameList, row) + QStringLiteral("Период работы ")
                         + periodText(begText, endText) + QStringLiteral(" :");
    const QDate begin = CheckMessages::readDate(begText);
    const QDate end = CheckMessages::readDate(endText);
    // An unreadable date is not judged. For 15.09.2020-15.10.2020 the end falls after 30.09.2020
    // and the period message is added.
    if ((begin.isValid() && begin < virusFirst) || (end.isValid() && end > virusLast))
        m_messages.addError(info, period, NameCol::Stag, row, nameList, CheckMessages::KindNameList);
    else
        m_messages.removeError(period, nameList, row);

    static const QStringList partners{QStringLiteral("27-1"), QStringLiteral("27-2"), QStringLiteral("27-ГД"),
                                      QStringLiteral("27-СМ"), QStringLiteral("27-ГДХР"), QStringLiteral("27-СМХР")};
    const QStringList bases = basesOf(nameList, row);
    // One partner basis in any of the three cells is enough.
    if (std::any_of(bases.begin(), bases.end(), [](const QString &b) { return partners.contains(b); }))
        m_messages.removeError(combination, nameList, row);
    else
        m_messages.addError(info, combination, NameCol::Stag, row, nameList, CheckMessages::KindNameList);
}

void TNameListChecks::TestTerrCond(const TEditorTable &nameList, int row)
{
    const QString &condition = nameList.cell(row, NameCol::TerrCond);
    // For any other value the method returns without withdrawing the message.
    if (condition != QStringLiteral("СЕЛО"))
        return;
    const QString &begText = nameList.cell(row, NameCol::PeriodBeg);
    const QString base = QStringLiteral("Основание \"") + condition
                         + QStringLiteral("\" может быть указано только для периодов начиная с ")
                         + villageFirst.toString(QStringLiteral("dd.MM.yyyy"));
    const QDate begin = CheckMessages::readDate(begText);
    // Only the begin is compared: 15.12.2021-31.03.2022 fails, and 01.01.2022 onward passes
    // whatever the end.
    if (begin.isValid() && begin < villageFirst)
        m_messages.addError(CheckMessages::rowPrefix(nameList, row) + QStringLiteral("Период работы ")
                            + periodText(begText, nameList.cell(row, NameCol::PeriodEnd)) + QStringLiteral(" :"),
                        base, NameCol::TerrCond, row, nameList, CheckMessages::KindNameList);
    else
        m_messages.removeError(base, nameList, row);
}

// testNegativeTime sets this base and testFactStag withdraws it, so the two checks never leave it
// set together for the worked-time bases.
QString TNameListChecks::negativeTimeBase()
{
    return QStringLiteral(" (Отрицательное фактически отработанное время)");
}

// Worked time is never negative, whatever the period's basis for calculating service (the checks of
// a period of actually worked time say it in their own words).
void TNameListChecks::testNegativeTime(const TEditorTable &nameList, int row)
{
    // Blank or non-numeric text counts as not negative; malformed numbers are testFactStag's
    // concern.
    const auto negative = [&](int column) {
        bool number = false;
        const int value = nameList.cell(row, column).trimmed().toInt(&number);
        return number && value < 0;
    };
    const bool months = negative(NameCol::FactMH);
    // When the months are negative the message goes on that column; otherwise it goes on the days
    // column. Because of the short-circuit, days are read only when the months are not negative.
    m_messages.setRowError(!months && !negative(NameCol::FactDM), negativeTimeBase(), months ? NameCol::FactMH : NameCol::FactDM,
                       row, nameList,
                       CheckMessages::rowPrefix(nameList, row)
                           + QStringLiteral(" Фактически отработанное время не может быть отрицательным"));
}

void TNameListChecks::testFactStag(const TEditorTable &nameList, int row)
{
    const QString wrongBasis = QStringLiteral(" (Ошибка в поле фактически отработанного времени)");
    const QString wrongMonths = QStringLiteral(" (Ошибка заполнения месяцев/часов)");
    const QString wrongDays = QStringLiteral(" (Ошибка заполнения дней/минут)");
    const QString &stag = nameList.cell(row, NameCol::Stag);
    // Other bases drop all three worked-time messages and fall back to the plain negativity check.
    if (stag != factTime && stag != diver) {
        m_messages.removeError(wrongBasis, nameList, row);
        m_messages.removeError(wrongMonths, nameList, row);
        m_messages.removeError(wrongDays, nameList, row);
        testNegativeTime(nameList, row);
        return;
    }
    // The branch below reports negative values in its own words, so the shared negative-time
    // message is withdrawn first.
    m_messages.removeError(negativeTimeBase(), nameList, row);
    const BasisCodeLists &codes = BasisCodeLists::get();
    const QStringList bases = basesOf(nameList, row);
    // The worked-time basis is justified by any non-blank basis outside forcedNotFact. If every
    // basis is blank or in that list, the стаж basis itself is wrong.
    const bool needFact = std::any_of(bases.begin(), bases.end(), [&codes](const QString &b) {
        return !b.trimmed().isEmpty() && !codes.forcedNotFact.contains(b);
    });
    const bool hoursBasis = !basisIn(nameList, row, codes.forcedFactHours).isEmpty();
    const QString prefix = CheckMessages::rowPrefix(nameList, row);
    const QString &monthsText = nameList.cell(row, NameCol::FactMH);
    const QString &daysText = nameList.cell(row, NameCol::FactDM);
    // A wrong стаж basis or two empty time fields end the check with one message on the basis. The
    // months and days messages are withdrawn because their values are not judged.
    if (!needFact || (monthsText.isEmpty() && daysText.isEmpty())) {
        const QString info = needFact ? prefix + QStringLiteral("Не заполнено поле \"Отработано месяцев/часов\" или "
                                                                "\"Отработано дней/минут\"")
                                      : CheckMessages::gridTitle(nameList) + QStringLiteral(", строка ")
                                            + QString::number(row) + QStringLiteral(":Ошибочно указано основание \"")
                                            + stag + QLatin1Char('"');
        m_messages.setRowError(false, wrongBasis, NameCol::Stag, row, nameList, info);
        m_messages.removeError(wrongMonths, nameList, row);
        m_messages.removeError(wrongDays, nameList, row);
        return;
    }

    // info collects every failure found, so each later message also carries the texts of the
    // earlier failures.
    QString info = prefix;
    bool basisOk = true;
    bool monthsOk = true;
    bool daysOk = true;
    // An empty field counts as 0. A non-numeric field resets both values to 0, so no range check
    // below runs on stale numbers.
    int months = monthsText.isEmpty() ? 0 : monthsText.trimmed().toInt(&monthsOk);
    int days = daysText.isEmpty() ? 0 : daysText.trimmed().toInt(&daysOk);
    if (!monthsOk || !daysOk) {
        months = days = 0;
        info += QStringLiteral(" Фактически отработанное время должно быть числом");
        basisOk = false;
    }
    // Time bases read the two fields as hours and minutes, and hour bases as hours; only the
    // remaining bases read months and days.
    const bool timeBasis = !basisIn(nameList, row, codes.forcedFactTime).isEmpty() || stag == diver;
    if (months < 0) {
        info += QStringLiteral(" Количество фактически отработанных месяцев/часов должно быть положительным целым "
                               "числом");
        basisOk = false;
    }
    // The 12-month cap applies only to month-and-day bases with a positive month count.
    if (months > 0 && !timeBasis && !hoursBasis)
        m_messages.setRowError(months <= 12, wrongMonths, NameCol::FactMH, row, nameList,
                           info + QStringLiteral(" Количество фактически отработанных месяцев не должно превышать 12"));
    if (days < 0) {
        info += QStringLiteral(" Количество фактически отработанных дней/минут должно быть положительным целым числом");
        basisOk = false;
    }
    int basisColumn = NameCol::Stag;
    if (days > 0) {
        // With an hours basis, the final basis message goes on the days column instead of the стаж
        // column.
        if (hoursBasis)
            basisColumn = NameCol::FactDM;
        if (timeBasis) {
            // The minutes cap is 59, so 60 minutes must be written as one more hour.
            m_messages.setRowError(days <= 59, wrongDays, NameCol::FactDM, row, nameList,
                               info + QStringLiteral(" Количество фактически отработанных минут не должно превышать 59"));
        } else {
            const QDate begin = CheckMessages::readDate(nameList.cell(row, NameCol::PeriodBeg));
            const QDate end = CheckMessages::readDate(nameList.cell(row, NameCol::PeriodEnd));
            // Without a readable period the days cannot be judged, and the method stops here,
            // before the final basis message is set.
            if (!begin.isValid() || !end.isValid())
                return;
            // The count includes both ends: 01.03.2023-31.03.2023 gives 30 + 1 = 31, so 31 days
            // pass and 32 fail.
            const qint64 periodDays = begin.daysTo(end) + 1;
            m_messages.setRowError(days <= periodDays, wrongDays, NameCol::FactDM, row, nameList,
                               info + QStringLiteral(" Количество фактически отработанных дней не должно превышать ")
                                   + QString::number(periodDays));
        }
    }
    m_messages.setRowError(basisOk, wrongBasis, basisColumn, row, nameList, info);
}

void TNameListChecks::tNameListDoHoursTest(const TEditorTable &nameList, int row)
{
    // Only the first basis in forcedFact is named. The row number and code are built into the
    // text, so the message is found again by that exact text.
    const QString code = basisIn(nameList, row, BasisCodeLists::get().forcedFact);
    if (code.isEmpty())
        return;
    const QString text = QStringLiteral("Поименный список, строка ") + QString::number(row)
                         + QStringLiteral(": При наличии кода ") + code
                         + QStringLiteral(" в поименном списке должно быть выбрано основание исчисления стажа "
                                          "\"ФАКТИЧЕСКИ-ОТРАБОТАННОЕ-ВРЕМЯ\" и указаны значения в графах \"часов\" "
                                          "и/или \"минут\".");
    if (nameList.cell(row, NameCol::Stag) == factTime)
        m_messages.removeErrorByText(text);
    else
        m_messages.addError(QString(), text, NameCol::Rate, row, nameList, CheckMessages::KindOfTable);
}

void TNameListChecks::tNameListNoFieldTest(const TEditorTable &nameList, int row)
{
    // Only the ПОЛЕ basis is judged; any other value leaves the message as it is.
    if (nameList.cell(row, NameCol::Stag) != QStringLiteral("ПОЛЕ"))
        return;
    const QString code = basisIn(nameList, row, BasisCodeLists::get().forcedNoField);
    // It fails when any basis is in forcedNoField, and the message names the first such basis.
    m_messages.setRowError(code.isEmpty(), QStringLiteral("основание ИС \"ПОЛЕ\" не должно указываться"), NameCol::Stag,
                       row, nameList, QStringLiteral("Для льготы ") + code + QLatin1Char(' '));
}

void TNameListChecks::TestWrongTeacherHours(const TEditorTable &nameList, int row)
{
    const TCodeList &teachers = BasisCodeLists::get().TeacherBases;
    // Being static, the text is built once from the teacher list at the first call and is not
    // rebuilt later.
    static const QString rule = QStringLiteral("Графа \"Часы\" предназначена для указания выработки педагогического "
                                               "персонала (")
                                + teachers.delimitedText() + QLatin1Char(')');
    const QString text = CheckMessages::rowPrefix(nameList, row) + rule;
    // Non-empty hours with no teacher basis in any of the three cells raise a field-kind message.
    if (!nameList.cell(row, NameCol::Hours).isEmpty() && basisIn(nameList, row, teachers).isEmpty())
        m_messages.addError(QString(), text, NameCol::Hours, row, nameList, CheckMessages::KindField);
    else
        m_messages.removeErrorByText(text);
}

void TNameListChecks::testStavkaADV1(const TEditorTable &nameList, int row)
{
    const QString base = QStringLiteral("Ставка должна быть числом от 1 до 2");
    const QString &rateText = nameList.cell(row, NameCol::Rate);
    double rate = 0;
    int verdict = TPartTimeRules::Allowed;
    // Only a readable rate below 1 goes to the part-time rules, and a rate of 0 comes back Allowed
    // from them. The bases are passed in the order 1, 3, 2, which matches the parameter order of
    // checkIncRabDay.
    if (!rateText.isEmpty() && readRate(rateText, rate) && rate < 1)
        verdict = TPartTimeRules::checkIncRabDay(nameList.cell(row, NameCol::List12), nameList.cell(row, NameCol::Basis1),
                                                 nameList.cell(row, NameCol::Basis3),
                                                 nameList.cell(row, NameCol::Basis2), rate);
    // Warning and Error both fail here under the same base; a Warning only adds the marker to the
    // text.
    m_messages.setRowError(verdict == TPartTimeRules::Allowed, base, NameCol::Rate, row, nameList, [&] {
        const QString warning = verdict == TPartTimeRules::Warning ? QStringLiteral("[Предупреждение] ") : QString();
        return CheckMessages::rowPrefix(nameList, row) + warning + QStringLiteral("Значение поля \"Ставка\" (") + rateText
               + QStringLiteral(") неверное. ");
    });
}

TNameListChecks::PeriodVerdict TNameListChecks::judgePeriods(const TNavOtPeriods &subdivision, bool heating,
                                                             const QString &prefix, const QString &begText,
                                                             const QString &endText) const
{
    // The heating flag picks the heating-season getters or the navigation-period getters, so the
    // same logic serves both kinds.
    const auto beg = [heating](const TNavOtPeriods &p, int n) { return heating ? p.getOtBeg(n) : p.getNavBeg(n); };
    const auto end = [heating](const TNavOtPeriods &p, int n) { return heating ? p.getOtEnd(n) : p.getNavEnd(n); };
    const auto complete = [&](const TNavOtPeriods &p, int n) { return !beg(p, n).isEmpty() && !end(p, n).isEmpty(); };
    // The subdivision's periods are used when at least one of its two periods of this kind has
    // both dates; otherwise the organisation's periods are used.
    const bool own = complete(subdivision, 1) || complete(subdivision, 2);
    const TNavOtPeriods &periods = own ? subdivision : static_cast<const TNavOtPeriods &>(*m_ctx.org);
    const QDate from = CheckMessages::readDate(begText);
    const QDate to = CheckMessages::readDate(endText);
    PeriodVerdict verdict;
    // The verdict starts as failed, and one complete period that passes periodWithin for the row's
    // dates is enough to pass it.
    verdict.ok = false;
    for (int n = 1; n <= 2; ++n)
        if (complete(periods, n) && CheckMessages::periodWithin(beg(periods, n), end(periods, n), from, to))
            verdict.ok = true;
    // The text names whether the subdivision's or the organisation's periods were used, and lists
    // both of them, even incomplete ones.
    verdict.info = prefix + QStringLiteral("[Предупреждение] Период работы ") + begText + QLatin1Char('-') + endText
                   + (own ? QStringLiteral(" не соответствует указанному для Подразделения ")
                          : QStringLiteral(" не соответствует указанному для Перечня "))
                   + (heating ? QStringLiteral("отопительному периоду (") : QStringLiteral("навигационному периоду ("))
                   + beg(periods, 1) + QLatin1Char('-') + end(periods, 1) + QLatin1Char(' ') + beg(periods, 2)
                   + QLatin1Char('-') + end(periods, 2) + QLatin1Char(')');
    return verdict;
}

void TNameListChecks::testOtAndNavigationPeriods(const TEditorTable &nameList, int row)
{
    const QString base = QStringLiteral(" (Период работы не соответствует общей информации по Перечню)");
    const QString &code = nameList.cell(row, NameCol::List12);
    const QStringList bases = basesOf(nameList, row);
    const bool navBasis = bases.contains(QStringLiteral("27-9")) || bases.contains(QStringLiteral("27-12"));
    const QString &begText = nameList.cell(row, NameCol::PeriodBeg);
    const QString &endText = nameList.cell(row, NameCol::PeriodEnd);
    // Rows without a list code or navigation basis, and rows without two readable dates, are not
    // judged, and their message is withdrawn.
    if ((code.isEmpty() && !navBasis) || !CheckMessages::readDate(begText).isValid() || !CheckMessages::readDate(endText).isValid()) {
        m_messages.removeError(base, nameList, row);
        return;
    }
    // Without an organisation or a matching subdivision, the method returns and leaves any earlier
    // message in place.
    if (!m_ctx.org)
        return;
    const auto &subdivisions = m_ctx.org->subdiv;
    const auto subdivision = std::find_if(subdivisions.begin(), subdivisions.end(),
                                          [this](const TSubdivision &s) { return s.subdiv_id == m_ctx.subdivId; });
    if (subdivision == subdivisions.end())
        return;
    const QString prefix = CheckMessages::rowPrefix(nameList, row);
    // PeriodVerdict starts with ok true. A row whose code is neither heating nor navigation
    // therefore passes.
    PeriodVerdict result;
    if (code == QStringLiteral("23200000-13786"))
        result = judgePeriods(*subdivision, true, prefix, begText, endText);
    if (TFieldChecks::isNavigationCode(code) || navBasis) {
        const PeriodVerdict navigation = judgePeriods(*subdivision, false, prefix, begText, endText);
        // Both kinds must pass when both apply. The navigation text then replaces the heating one.
        result.ok = result.ok && navigation.ok;
        result.info = navigation.info;
    }
    m_messages.setRowError(result.ok, base, NameCol::PeriodBeg, row, nameList, result.info);
}
