/*
 * Checks that the path is a regular file and picks a reader from the file name. Every row passes
 * through a RowIntake, which decides which rows reach the caller's sink. The intake's row counts
 * and lines are then copied into the result.
 */
#include "IndividualRecordsFile.h"

#include "Efs1Reader.h"
#include "InputFile.h"
#include "NewPdReader.h"
#include "Records2016Reader.h"
#include "RowIntake.h"

#include <QFileInfo>

namespace IndividualRecordsFile {
Reader readerFor(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // mid(26, 5) covers characters 27 to 31. The tests run in this order, so an ЕФС-1 name wins
    // even when it also begins with КЦВ.
    if (name.mid(26, 5).toUpper() == QStringLiteral("ЕФС-1"))
        return Reader::Efs1;
    if (name.left(3).toUpper() == QStringLiteral("КЦВ"))
        return Reader::From2017;
    // This test looks at the whole path; the others look only at the file name.
    if (fileName.right(3).toUpper() == QStringLiteral("XML"))
        return Reader::Before2017;
    return Reader::LineForm;
}

namespace {
NamedReadResult readBy(Reader reader, const QString &fileName, const TEmplDataSink &sink)
{
    switch (reader) {
    case Reader::Efs1:
        return Efs1Reader(sink).read(fileName);
    case Reader::From2017: {
        // The 2017 reader loads all records first, and their rows are handed over even when a
        // failure text comes back.
        const NewPdReader::Result result = NewPdReader::LoadFromNewPD(fileName);
        NewPdReader::rows(result.records, sink);
        return result.failure.isEmpty() ? NamedReadResult{} : NamedReadResult::failed(result.failure);
    }
    case Reader::Before2017:
        return Records2016Reader(sink).read(fileName);
    case Reader::LineForm:
        break;
    }
    // The line form reads nothing and returns the default result.
    return {};
}
}

NamedReadResult read(const QString &fileName, const TEmplDataSink &sink)
{
    const QString problem = InputFile::problem(fileName);
    if (!problem.isEmpty())
        return NamedReadResult::notRead(problem);
    RowIntake intake;
    NamedReadResult result = readBy(readerFor(fileName), fileName, [&](TEmplData &&row) {
        if (intake.admit(row))
            sink(std::move(row));
    });
    result.rowsRead = intake.rowsRead();
    result.rowsRefused = intake.rowsRefused();
    result.rowLines = intake.takeLines();
    return result;
}
}
