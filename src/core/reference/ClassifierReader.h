#pragma once

#include "SchemaClassifiers.h"
#include "model/TReferenceData.h"

#include <functional>

// Shows a start-up progress text (the splash window's status line); may be empty.
using StatusCallback = std::function<void(const QString &)>;

// Fills the classifier lists of the reference data from the schema, in a fixed order. A reader
// stops at the first classifier the schema lacks: that one and the later ones stay empty and the
// failure text is kept in mainFailure / editorFailure for the window that shows it.
class ClassifierReader
{
public:
    // The list type, organisation type and activity kind classifiers (the main window's).
    static void readMain(const SchemaClassifiers &schema, TReferenceData &data, const StatusCallback &status);
    // The classifiers of the subdivision editor, from the change types to the professions.
    static void readEditor(const SchemaClassifiers &schema, TReferenceData &data, const StatusCallback &status);

    static QString failurePrefix() { return QStringLiteral("Схема данных не соответствует формату: не найден классификатор "); }
};
