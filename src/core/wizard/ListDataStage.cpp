/*
 * Helpers for the wizard's first page. leave copies the entries into the session's list and saves
 * the list only when nextEnabled accepts the date.
 */
#include "ListDataStage.h"

#include "WizardSession.h"
#include "app/DateFormat.h"
#include "db/ObjectStore.h"
#include "model/ReportingPeriods.h"

std::array<QString, 3> ListDataStage::yearChoices(const QDate &today)
{
    // Before June the base year is last year: on 15 May 2024 the choices are 2022, 2023 and 2024;
    // in July 2024 they are 2023, 2024 and 2025.
    const int year = today.month() < 6 ? today.year() - 1 : today.year();
    return {QString::number(year - 1), QString::number(year), QString::number(year + 1)};
}

QString ListDataStage::currentDateCaption(const QDate &today)
{
    return QStringLiteral("текущую дату (") + DateFormat::dateToStr(today) + QLatin1Char(')');
}

const QStringList &ListDataStage::periodItems()
{
    static const QStringList items{QStringLiteral("1 квартал"), QStringLiteral("полугодие"), QStringLiteral("9 месяцев"),
                                   QStringLiteral("год")};
    return items;
}

bool ListDataStage::progressiveMatters(const Entry &entry)
{
    return entry.periodIndex > 0;
}

QString ListDataStage::periodCaption(const Entry &entry)
{
    return ReportingPeriods::getPeriodCaption(entry.year, ReportingPeriods::periodCodeOfIndex(entry.periodIndex),
                                              entry.progressive && progressiveMatters(entry));
}

bool ListDataStage::nextEnabled(const Entry &entry)
{
    QDate date;
    return entry.currentDate || DateFormat::tryStrToDate(entry.otherDate, date);
}

void ListDataStage::leave(WizardSession &session, const Entry &entry, const QDate &today)
{
    TTheList &list = session.list();
    list.date = entry.currentDate ? DateFormat::dateToStr(today) : entry.otherDate;
    list.listType = entry.firstTime ? QStringLiteral("ИСХОДНЫЙ") : QStringLiteral("КОРРЕКТИРУЮЩИЙ");
    list.year = entry.year;
    const int code = ReportingPeriods::periodCodeOfIndex(entry.periodIndex);
    // Code -1 means no period is chosen, and the list keeps the period it had.
    if (code != -1)
        list.period = code;
    list.isProgrTotal = entry.progressive && progressiveMatters(entry);
    // The fields above are copied even when the date is invalid; only the save waits for a valid
    // date.
    if (nextEnabled(entry))
        session.store().saveListData(list);
}
