#pragma once

#include "ClassifierReader.h"

// Reads the shipped data files of a program folder (given with its trailing '/') into the reference
// data, in the order the windows need them: the main window's part first, the subdivision editor's
// right after.
class ReferenceDataLoader
{
public:
    static QString ruleFilePath(const QString &programFolder);
    // The document schema: files are checked against it and the classifiers are read from it.
    static QString schemaPath(const QString &programFolder);

    // The rule file, then the list type, organisation type and activity classifiers.
    static void loadMain(const QString &programFolder, TReferenceData &data, const StatusCallback &status);
    // The classifiers of the subdivision editor.
    static void loadEditor(const QString &programFolder, TReferenceData &data, const StatusCallback &status);
    // Both parts without status texts; throws AppError when a classifier is missing.
    static TReferenceData loadComplete(const QString &programFolder);
    // The same from the given files instead of the program folder's: how a new edition of one of
    // them is read before it is taken.
    static TReferenceData loadComplete(const QString &ruleFile, const QString &schemaFile);

private:
    static void loadMainFrom(const QString &ruleFile, const QString &schemaFile, TReferenceData &data,
                             const StatusCallback &status);
};
