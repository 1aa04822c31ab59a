#include "TDBData.h"

#include "model/UtClassList.h"

#include <atomic>

namespace {
int nextRowId()
{
    // Row ids stay within 0..9 999 999; a counter keeps them unique where random draws would
    // collide in a named list of some thousands of rows.
    static std::atomic<int> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) % 10000000;
}
}

TDBData::TDBData() : SelectedUT(utTickClasses().size(), false), rowId(nextRowId()) {}

const QStringList &TDBData::utTickClasses()
{
    static const QStringList classes{QStringLiteral("В3.1"), QStringLiteral("В3.2"), QStringLiteral("В3.3"),
                                     QStringLiteral("В3.4"), QStringLiteral("О4")};
    return classes;
}

void TDBData::setSelectedUT(const QString &utClasses)
{
    const QStringList entries = UtClassList::classes(utClasses);
    const QStringList &choices = utTickClasses();
    SelectedUT.assign(choices.size(), false);
    for (int i = 0; i < choices.size(); ++i)
        SelectedUT[i] = entries.contains(choices[i]);
}

void TDBData::clearSelectedUT()
{
    SelectedUT.assign(utTickClasses().size(), false);
}
