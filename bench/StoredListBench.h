#pragma once

// A stored list generated for the benchmarks of the subdivision editor: a temporary program folder
// whose database holds subdivisions of the given size, each position with its bases and list code,
// each employee with three work periods that pass every check.
#include "SampleList.h"
#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "app/TLogger.h"
#include "db/ListStore.h"
#include "db/TListDBModule.h"
#include "session/RowClipboard.h"
#include "session/TSubdivisionSession.h"

#include <QTemporaryDir>
#include <memory>

namespace StoredListBench {

// A yearly list of 2021 with a progressive total, whose checks find no error.
inline TTheList generatedList(int subdivisions, int positions, int employees)
{
    SampleList::Organisation organisation = SampleList::romashka(QStringLiteral("2021"));
    organisation.progressiveTotal = true;
    return SampleList::generate({.subdivisions = subdivisions,
                                 .positionsPerSubdivision = positions,
                                 .employeesPerSubdivision = employees,
                                 .organisation = organisation,
                                 .values = SampleList::Values::PassingChecks});
}

// A database in a temporary program folder holding one generated list.
struct StoredList
{
    StoredList(int subdivisions, int positions, int employees)
    {
        module = std::make_unique<TListDBModule>(ProgramDir::folderPath(dir.path()), TLogger::instance());
        list = generatedList(subdivisions, positions, employees);
        NullProgress progress;
        ListStore(module->connection()).saveListToDB(list, QString(), progress);
    }

    QTemporaryDir dir;
    std::unique_ptr<TListDBModule> module;
    TTheList list;
    TReferenceData ref = SampleList::reference();
    RowClipboard buffer;
    NullProgress progress;
    const TSubdivisionSession::Switches switches{true, false};
};

} // namespace StoredListBench
