#include "CliCommand.h"

#include "app/IProgress.h"
#include "app/ProgramDir.h"
#include "db/TListDBModule.h"
#include "reference/ReferenceDataLoader.h"
#include "model/TReferenceData.h"
#include "session/TXMLTest.h"

namespace {

bool listExists(SqliteConnection &connection, int listId)
{
    auto query = connection.prepare(QStringLiteral("select count(*) from List where list_id=?"));
    query->bindAll(listId);
    return query->next() && query->integer(0) > 0;
}

} // namespace

// check --list ID: the whole-list check before export. Prints the protocol lines (a header per
// subdivision with problems, then its "- " lines); exit status 1 when the general data fail their
// check (the message on stderr) or any line is an error, 0 for warnings only or nothing.
int runCheck(CliContext &context)
{
    const int listId = context.intOption(QStringLiteral("--list"));
    TReferenceData::setCurrent(ReferenceDataLoader::loadComplete());
    TListDBModule::openCurrent(programDir());
    SqliteConnection &connection = TListDBModule::current().connection();
    if (!listExists(connection, listId)) {
        context.err << QStringLiteral("Перечень с id %1 не найден в базе данных").arg(listId) << "\n";
        return CliFailure;
    }
    NullProgress progress;
    const TXmlTestResult result = TXMLTest(connection).run(listId, progress);
    if (!result.orgChecked()) {
        context.err << result.orgProblem.message << "\n";
        return CliFailure;
    }
    for (const QString &line : result.lines)
        context.out << line << "\n";
    return result.hasErrors() ? CliFailure : CliOk;
}
