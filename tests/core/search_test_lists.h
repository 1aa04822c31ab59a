#pragma once

#include "model/TTheList.h"

#include <array>

// Small lists for the search tests: employees with the names, numbers, work periods and pension
// dates the searches must tell apart.
namespace SearchTestLists {

TWorkPeriod workPeriod(const QString &profession, const QString &listCode, std::array<QString, 3> basis);
TEmployee employee(const QString &snils, const QString &fam, const QString &nam, const QString &ot,
                   std::vector<TWorkPeriod> periods, const QString &pensionDate = QString());
TSubdivision subdivision(const QString &name, const QString &section, std::vector<TEmployee> employees);
TTheList list(const QString &regNum, std::vector<TSubdivision> subdivisions);

// Two subdivisions: "Цех 2" without a section holds Ёлкин Пётр Семёнович (two work periods of one
// profession and code, the second adding 28-ПД), Иванова Анна Сергеевна (Токарь and Слесарь under
// different codes) and Бельский with no basis code at all; "Цех 1", "Участок 1" holds Елкина
// Мария Петровна.
TTheList employeeSearchList();
}
