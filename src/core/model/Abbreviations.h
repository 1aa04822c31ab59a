#pragma once

#include <QString>

// The abbreviations of the program's texts ("ЗЛ", "ИС", "КЦВ"...), spelt out for hints: the texts
// themselves stay as they are, their hints explain them.
namespace Abbreviations {
// The text followed by a line for each abbreviation it holds as a word (an abbreviation inside a
// longer word, such as ЭДКЦВ, is not one); the text alone when it holds none. A text explained
// already stays as it is.
QString explained(const QString &text);
// What the marks of an additional-tariff cell mean: the program writes "*" after the tariff it set
// itself and puts a lone "*" where a tariff was given that the row's bases do not require.
QString additionalTariffMarks();
}
