/*
 * Reads the professions text table into code and name pairs, and fills or replaces the OKPDTR
 * table of the classifier connection with them. fillWhenEmpty reads the whole file before it opens
 * its transaction, so a file that cannot be read or parsed leaves the table untouched. names and
 * allNames read the table back for one code or for all codes.
 */
#include "ProfessionsTable.h"

#include "app/AppError.h"
#include "app/FileErrorText.h"
#include "SqlTransaction.h"
#include "SqliteConnection.h"

#include <QFile>

QString ProfessionsTable::textTablePath(const QString &programFolder)
{
    // Plain concatenation: the folder text must already end with a separator.
    return programFolder + QStringLiteral("professions.tsv");
}

std::vector<ProfessionsTable::Entry> ProfessionsTable::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw AppError(QStringLiteral("Не удалось открыть классификатор профессий %1: %2").arg(path, FileErrorText::ofFailedRead(file)));
    std::vector<Entry> entries;
    int lineNo = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // With no tab, indexOf gives -1, left(-1) the whole line and mid(0) the whole line too;
        // the check below rejects it all the same.
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString code = line.left(tab).trimmed();
        const QString name = line.mid(tab + 1).trimmed();
        if (tab < 0 || code.isEmpty() || name.isEmpty())
            throw AppError(QStringLiteral("Классификатор профессий %1, строка %2: ожидается код позиции, табуляция и наименование")
                               .arg(path)
                               .arg(lineNo));
        entries.emplace_back(code, name);
    }
    return entries;
}

int ProfessionsTable::fillWhenEmpty(SqliteConnection &classif, const QString &path)
{
    // A table that has any row is left as it stands, even a partial one.
    if (classif.scalarInt(QStringLiteral("SELECT count(*) FROM OKPDTR")) > 0)
        return 0;
    const std::vector<Entry> entries = read(path);
    SqlTransaction transaction(classif);
    insert(classif, entries);
    transaction.commit();
    return int(entries.size());
}

void ProfessionsTable::replaceAll(SqliteConnection &classif, const std::vector<Entry> &entries)
{
    SqlTransaction transaction(classif);
    classif.exec(QStringLiteral("DELETE FROM OKPDTR"));
    insert(classif, entries);
    transaction.commit();
}

void ProfessionsTable::insert(SqliteConnection &classif, const std::vector<Entry> &entries)
{
    SqliteStatement &statement = classif.cached(QStringLiteral("INSERT INTO OKPDTR (kod, name) VALUES (:kod, :name)"));
    for (const Entry &entry : entries) {
        // Each row reuses the one prepared statement, so it is reset before its values are bound
        // again.
        statement.reset();
        statement.bind(":kod", entry.first).bind(":name", entry.second).exec();
    }
}

QStringList ProfessionsTable::names(SqliteConnection &classif, const QString &code)
{
    // The code compares under the RUSSIAN collation, so codes differing only in letter case match.
    SqliteStatement &query = classif.cached(QStringLiteral("SELECT name FROM OKPDTR where kod=? collate RUSSIAN"));
    query.bindAll(code);
    QStringList names;
    while (query.next())
        names.append(query.text(0));
    query.reset();
    return names;
}

QHash<QString, QString> ProfessionsTable::allNames(SqliteConnection &classif)
{
    SqliteStatement &query = classif.cached(QStringLiteral("SELECT kod, name FROM OKPDTR order by rowid"));
    QHash<QString, QString> names;
    while (query.next()) {
        // The first name of a code finds an empty text and is stored bare; a code read with "X"
        // then "Y" ends as "X; Y", in the order rowid gives.
        QString &known = names[query.text(0)];
        known += (known.isEmpty() ? QString() : QStringLiteral("; ")) + query.text(1);
    }
    query.reset();
    return names;
}
