#pragma once

#include "model/TTheList.h"

// Lists for the Перечень file tests.
namespace XmlSampleLists {
// Every field of the format filled, with the characters that need escaping in free texts, dates in
// short and padded forms and the worked-time variants; classifier values are those of the shipped
// schema, so the written file validates.
TTheList full();
// Only what the format requires: no optional element or attribute, a subdivision without section
// and without employees, an employee without patronymic, period 0.
TTheList minimal();
// The list12Spelling of the tests: the classifier's spelling of the list codes the samples use.
QHash<QString, QString> list12Spelling();
}
