#pragma once

#include "ClassifierReader.h"

// Reads the shipped data files of the program folder into the reference data, in the order the
// windows need them: the main window's part first, the subdivision editor's right after.
class ReferenceDataLoader
{
public:
    static QString ruleFilePath();
    static QString schemaPath();

    // The rule file, then the list type, organisation type and activity classifiers.
    static void loadMain(TReferenceData &data, const StatusCallback &status);
    // The classifiers of the subdivision editor.
    static void loadEditor(TReferenceData &data, const StatusCallback &status);
    // Both parts without status texts; throws AppError when a classifier is missing.
    static TReferenceData loadComplete();
    // The same from the given files instead of the program folder's: how a new edition of one of
    // them is read before it is taken.
    static TReferenceData loadComplete(const QString &ruleFile, const QString &schemaFile);

private:
    static void loadMainFrom(const QString &ruleFile, const QString &schemaFile, TReferenceData &data,
                             const StatusCallback &status);
};
