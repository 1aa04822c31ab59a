#pragma once

#include "ListComparison.h"

#include <QStringList>

class IProgress;
class SqliteConnection;

// A stored list against a submitted Перечень file of its organisation: the comparison alone, or the
// correcting list made from it and stored as a new list (the stored list is left as it was). The
// file is read into memory only. Failures are AppErrors with the text the user is shown.
class ListCorrection
{
public:
    // programFolder: the folder whose settings order the list's employees and whose schema checks
    // the file (with its trailing '/').
    ListCorrection(SqliteConnection &connection, IProgress &progress, QString programFolder);

    // Compares; protocol() then tells what was found.
    ListComparison::Result compare(int listId, const QString &fileName);
    // Stores the correcting list and returns its key; protocol() tells what each position became.
    int makeCorrecting(int listId, const QString &fileName);

    const QStringList &protocol() const { return m_protocol; }

private:
    TTheList loadStored(int listId);

    SqliteConnection &m_connection;
    IProgress &m_progress;
    QString m_programFolder;
    QStringList m_protocol;
};
