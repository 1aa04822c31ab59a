#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class SqliteConnection;

// The professions classifier shipped as a text table (list-position code, tab, profession name;
// UTF-8; '#' starts a comment line), from which the table OKPDTR (kod, name) of classif.db is
// built when that table is empty.
class ProfessionsTable
{
public:
    using Entry = std::pair<QString, QString>; // code, name

    // The program folder's text table of professions, from which OKPDTR is filled.
    static QString textTablePath(const QString &programFolder);
    // Throws AppError when the file cannot be read or a line is not "code<TAB>name".
    static std::vector<Entry> read(const QString &path);
    // Fills OKPDTR from the text table, in one transaction, when it has no rows; returns the
    // number of rows added (0 when the table already had rows).
    static int fillWhenEmpty(SqliteConnection &classif, const QString &path);
    // Makes OKPDTR hold exactly these entries, in one transaction (part of the caller's when it has
    // one open): a new edition of the text table replaces the old one's rows.
    static void replaceAll(SqliteConnection &classif, const std::vector<Entry> &entries);
    // The profession names of a list-position code, in the order stored.
    static QStringList names(SqliteConnection &classif, const QString &code);
    // Every code with its names, "; " between two names of one code.
    static QHash<QString, QString> allNames(SqliteConnection &classif);

private:
    static void insert(SqliteConnection &classif, const std::vector<Entry> &entries);
};
