#pragma once

#include "app/ProgramSettings.h"

#include "CliArguments.h"

#include "model/TReferenceData.h"

#include <QTextStream>

#include <memory>
#include <optional>

class SqliteConnection;
class TListDBModule;

// What a running command works with: its checked arguments, the output streams, and the program
// folder's database and reference data, each opened or read once when the command first asks.
class CliContext
{
public:
    // programFolder: the program folder of the run (with its trailing '/').
    CliContext(const CliArguments &arguments, QString programFolder, QTextStream &out, QTextStream &err);
    ~CliContext();

    QTextStream &out;
    QTextStream &err;

    bool isSet(const QString &name) const;
    // The option's value; empty when it was not given.
    QString value(const QString &name) const;
    // The option's value as a whole number, `absent` when it was not given; throws CliUsageError
    // when it is no number.
    int number(const QString &name, int absent = 0) const;
    // The positional argument at index (main has checked that it was given).
    QString argument(int index) const;

    const QString &programFolder() const { return m_programFolder; }
    ProgramSettings settings() const;

    // Opened at the first call; lists lost from the database while its backup has some are told on
    // err, the restore being the window program's to offer.
    SqliteConnection &database();
    // The --list value, which must name a stored list: the one "not found" answer of every command.
    int storedList();
    // Throws AppError when the schema or the rule file cannot be read.
    const TReferenceData &reference();

private:
    const CliArguments &m_arguments;
    QString m_programFolder;
    std::unique_ptr<TListDBModule> m_database;
    std::optional<TReferenceData> m_reference;
};
