#pragma once

#include <QString>

// One stored list as the list selection shows it.
struct StoredListSummary
{
    int listId = -1;
    int year = 0;
    QString periodName; // "I квартал", "полугодие", "9 месяцев" or "год"
    QString regNum;
    QString name;
    // "ИСХОДНЫЙ" or "КОРРЕКТИРУЮЩИЙ": a correcting list shares its organisation, year and period
    // with the list it corrects.
    QString listType;
};

// The orders of the list selection: by name (then year), by year (then name), by registration
// number (then year).
enum class StoredListOrder { ByName, ByYear, ByRegnum };
