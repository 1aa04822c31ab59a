/*
 * Builds the rule file and schema paths of a program folder and reads them in two stages. loadMain
 * reads the rule file and the main classifiers, and loadEditor reads the editor classifiers from
 * its own load of the schema. loadComplete runs both stages on fresh data and throws for a stored
 * failure.
 */
#include "ReferenceDataLoader.h"

#include "RuleFileReader.h"

#include "app/AppError.h"

QString ReferenceDataLoader::ruleFilePath(const QString &programFolder)
{
    // Plain concatenation, so the folder must end with '/'.
    return programFolder + QStringLiteral("perech-vemt-additional.xml");
}

// The schema is taken from the program folder, like every other data file, and not from the
// process's current folder, which a desktop launcher or a shell may set to anything.
QString ReferenceDataLoader::schemaPath(const QString &programFolder)
{
    return programFolder + QStringLiteral("perech-vemt.xsd");
}

void ReferenceDataLoader::loadMain(const QString &programFolder, TReferenceData &data, const StatusCallback &status)
{
    loadMainFrom(ruleFilePath(programFolder), schemaPath(programFolder), data, status);
}

void ReferenceDataLoader::loadMainFrom(const QString &ruleFile, const QString &schemaFile, TReferenceData &data,
                                       const StatusCallback &status)
{
    // The rule file is read first, so a bad one throws before the schema is opened.
    RuleFileReader::load(ruleFile, data);
    if (status)
        status(QStringLiteral("Идет загрузка: загрузка схемы"));
    ClassifierReader::readMain(SchemaClassifiers::load(schemaFile), data, status);
}

void ReferenceDataLoader::loadEditor(const QString &programFolder, TReferenceData &data, const StatusCallback &status)
{
    ClassifierReader::readEditor(SchemaClassifiers::load(schemaPath(programFolder)), data, status);
}

TReferenceData ReferenceDataLoader::loadComplete(const QString &programFolder)
{
    return loadComplete(ruleFilePath(programFolder), schemaPath(programFolder));
}

TReferenceData ReferenceDataLoader::loadComplete(const QString &ruleFile, const QString &schemaFile)
{
    TReferenceData data;
    loadMainFrom(ruleFile, schemaFile, data, {});
    ClassifierReader::readEditor(SchemaClassifiers::load(schemaFile), data, {});
    // The main failure is checked first, so it is the one reported when both stages failed.
    for (const QString &failure : {data.mainFailure, data.editorFailure}) {
        if (!failure.isEmpty())
            throw AppError(failure);
    }
    return data;
}
