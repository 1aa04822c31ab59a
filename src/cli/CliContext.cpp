/*
 * Holds a command's parsed arguments and opens the program folder's database and reference data on
 * first use, keeping each in a member so later calls reuse it. Option lookups go straight to the
 * arguments. number() and storedList() build on them, so a malformed --list value becomes a usage
 * error before the database is opened.
 */
#include "CliContext.h"

#include "app/TLogger.h"
#include "db/ListQueries.h"
#include "db/TListDBModule.h"
#include "reference/ReferenceDataLoader.h"

CliContext::CliContext(const CliArguments &arguments, QString programFolder, QTextStream &out, QTextStream &err)
    : out(out), err(err), m_arguments(arguments), m_programFolder(std::move(programFolder))
{
}

ProgramSettings CliContext::settings() const
{
    return ProgramSettings::inFolder(m_programFolder);
}

CliContext::~CliContext() = default;

bool CliContext::isSet(const QString &name) const
{
    return m_arguments.isSet(name);
}

QString CliContext::value(const QString &name) const
{
    return m_arguments.value(name);
}

int CliContext::number(const QString &name, int absent) const
{
    // An option left out yields `absent` without parsing, so number("list") gives 0 when --list is
    // missing.
    if (!isSet(name))
        return absent;
    const QString text = value(name);
    bool ok = false;
    const int result = text.toInt(&ok);
    // Text such as "12a" or an empty value fails toInt and becomes a usage error naming both the
    // option and the text.
    if (!ok)
        throw CliUsageError{QStringLiteral("--%1 ожидает целое число, получено «%2»").arg(name, text)};
    return result;
}

QString CliContext::argument(int index) const
{
    return m_arguments.positional().at(index);
}

SqliteConnection &CliContext::database()
{
    // Only the first call opens the database, so the restore advice is written to err at most once
    // per run.
    if (!m_database) {
        m_database = std::make_unique<TListDBModule>(m_programFolder, TLogger::instance());
        if (!m_database->restoreAdvice().isEmpty())
            err << "talven-cli: " << m_database->restoreAdvice()
                << " Восстановить их предложит оконная программа при запуске.\n";
    }
    return m_database->connection();
}

int CliContext::storedList()
{
    // Without --list the id is 0, which is passed on to requireList like any other id.
    const int listId = number(QStringLiteral("list"));
    ListQueries(database()).requireList(listId);
    return listId;
}

const TReferenceData &CliContext::reference()
{
    // If loadComplete throws, m_reference stays empty, so a later call tries the load again.
    if (!m_reference)
        m_reference = ReferenceDataLoader::loadComplete(m_programFolder);
    return *m_reference;
}
