#include "CliCommand.h"

#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "db/TListDBModule.h"
#include "exchange/TListSaver.h"
#include "reference/ReferenceDataLoader.h"
#include "model/TReferenceData.h"

// export-xml --list ID --dir DIR [--check-mark]: writes the list's Перечень file into DIR and
// prints the file's name.
int runExportXml(CliContext &context)
{
    const int listId = context.intOption(QStringLiteral("--list"));
    const QString folder = context.option(QStringLiteral("--dir"));
    if (folder.isEmpty())
        throw CliUsageError{QStringLiteral("не указан параметр --dir")};
    TReferenceData::setCurrent(ReferenceDataLoader::loadComplete());
    TListDBModule::openCurrent(programDir());
    NullProgress progress;
    const QString fileName = TListSaver(progress).save(TListDBModule::current().connection(), folder, listId,
                                                       context.flag(QStringLiteral("--check-mark")));
    context.out << fileName << "\n";
    return CliOk;
}
