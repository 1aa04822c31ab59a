#include "CliCommand.h"

#include "reference/ReferenceDataLoader.h"

// classifier NAME: the entries of one classifier of the schema file, one per line.
int runClassifier(CliContext &context)
{
    if (context.args.size() != 1)
        throw CliUsageError{QStringLiteral("укажите одно имя классификатора (имя простого типа схемы)")};
    const QString name = context.args.first();
    const std::optional<QStringList> entries = SchemaClassifiers::load(ReferenceDataLoader::schemaPath()).entries(name);
    if (!entries) {
        context.err << "talven-cli: в схеме данных нет классификатора «" << name << "»\n";
        return CliFailure;
    }
    for (const QString &entry : *entries)
        context.out << entry << "\n";
    return CliOk;
}
