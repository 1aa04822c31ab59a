#include "ReferenceDataLoader.h"

#include "RuleFileReader.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"

QString ReferenceDataLoader::ruleFilePath()
{
    return programDir() + QStringLiteral("perech-vemt-additional.xml");
}

// The schema is taken from the program folder, like every other data file, and not from the
// process's current folder, which a desktop launcher or a shell may set to anything.
QString ReferenceDataLoader::schemaPath()
{
    return programDir() + QStringLiteral("perech-vemt.xsd");
}

void ReferenceDataLoader::loadMain(TReferenceData &data, const StatusCallback &status)
{
    loadMainFrom(ruleFilePath(), schemaPath(), data, status);
}

void ReferenceDataLoader::loadMainFrom(const QString &ruleFile, const QString &schemaFile, TReferenceData &data,
                                       const StatusCallback &status)
{
    RuleFileReader::load(ruleFile, data);
    if (status)
        status(QStringLiteral("Идет загрузка: загрузка схемы"));
    ClassifierReader::readMain(SchemaClassifiers::load(schemaFile), data, status);
}

void ReferenceDataLoader::loadEditor(TReferenceData &data, const StatusCallback &status)
{
    ClassifierReader::readEditor(SchemaClassifiers::load(schemaPath()), data, status);
}

TReferenceData ReferenceDataLoader::loadComplete()
{
    return loadComplete(ruleFilePath(), schemaPath());
}

TReferenceData ReferenceDataLoader::loadComplete(const QString &ruleFile, const QString &schemaFile)
{
    TReferenceData data;
    loadMainFrom(ruleFile, schemaFile, data, {});
    ClassifierReader::readEditor(SchemaClassifiers::load(schemaFile), data, {});
    for (const QString &failure : {data.mainFailure, data.editorFailure}) {
        if (!failure.isEmpty())
            throw AppError(failure);
    }
    return data;
}
