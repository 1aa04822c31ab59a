#pragma once

#include "model/TReferenceData.h"

class QWidget;
class SqliteConnection;

// "Программа" → "Обновить справочники...": asks for a new edition of the document schema, the rule
// file or the professions table, lets the core take it (ReferenceFileUpdate) and tells the user
// what came of it: which file was replaced and where the old one is kept, or why nothing changed.
class TReferenceUpdateCommand
{
public:
    // reference: the data the program's windows work with; replaced when a new edition is taken.
    // classifiers: the classifier database that holds the professions table; programFolder: the
    // folder whose file is replaced.
    static void run(QWidget *parent, TReferenceData &reference, SqliteConnection &classifiers,
                    const QString &programFolder);
};
