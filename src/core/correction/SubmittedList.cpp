/*
 * Reads every list in a submitted file, validated against the schema, and returns the one for the
 * current list's organisation. Organisations are matched by number. A file with no list for that
 * organisation is an AppError.
 */
#include "SubmittedList.h"

#include "app/AppError.h"
#include "exchange/PerechFileLists.h"
#include "exchange/PerechFileName.h"

#include <QDir>

namespace SubmittedList {

TTheList readFor(const QString &fileName, const TTheList &current, const QString &schemaFile)
{
    std::vector<TTheList> lists = PerechFileLists::read(fileName, PerechXmlReader::Content::Whole, schemaFile);
    TTheList *found = nullptr;
    for (TTheList &list : lists) {
        if (list.num != current.num)
            continue;
        // The first list with the right number is taken. A later one replaces it only if its year
        // and period code also match, so a matching reporting period wins. Example: for current
        // list X 2024 Q2 and a file holding X 2023 Q1 and X 2024 Q2, the second is returned.
        if (!found || (list.year == current.year
                       && PerechFileName::periodCode(list.period) == PerechFileName::periodCode(current.period)))
            found = &list;
    }
    if (!found)
        throw AppError(QStringLiteral("В файле %1 Перечень другой организации (%2 %3). С Перечнем организации %4 %5 "
                                      "можно сравнивать только ее собственные сданные Перечни.")
                           .arg(QDir::toNativeSeparators(fileName), lists.front().num, lists.front().name, current.num,
                                current.name));
    // The chosen list is moved out of the local vector before it is destroyed.
    return std::move(*found);
}
}
