#pragma once

#include "model/EmployeeSearchPatterns.h"

#include <QString>

// What the employee search is asked for. A text condition may hold "*" for any text; without one a
// filled condition must match the whole value. Letters match without regard to case, and Ё matches Е.
// An empty condition matches everything; basis and listCode are whole codes chosen from lists.
struct EmployeeSearchConditions
{
    QString snils;
    QString fam;
    QString nam;
    QString ot;
    QString basis;
    QString listCode;

    bool isEmpty() const;
    // The LIKE patterns of the search query. Blanks around a condition are not part of it.
    EmployeeSearchPatterns patterns() const;
    // The conditions as the printed result states them: each filled one as "фамилия=Ив*, ", or
    // "все записи о работниках всех подразделений" when none is filled.
    QString printedText() const;
};
