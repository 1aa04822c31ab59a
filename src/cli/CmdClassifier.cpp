#include "CliContext.h"

#include "reference/ReferenceDataLoader.h"

// classifier NAME: the entries of one classifier of the schema file, one per line.
int runClassifier(CliContext &context)
{
    const QString name = context.argument(0);
    const std::optional<QStringList> entries = SchemaClassifiers::load(ReferenceDataLoader::schemaPath(context.programFolder())).entries(name);
    if (!entries) {
        context.err << "talven-cli: в схеме данных нет классификатора «" << name << "»\n";
        return CliFailure;
    }
    for (const QString &entry : *entries)
        context.out << entry << "\n";
    return CliOk;
}
