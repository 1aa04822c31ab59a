#pragma once

#include <QString>

class IProgress;
class SqliteConnection;
struct TReferenceData;
struct TTheList;

// Saves a stored list as a Перечень file (windows-1251) in a chosen folder. The file is written to
// a temporary file beside the target, checked against the document schema and renamed over the
// target at the end (replacing a link there rather than writing through it), so a failure or a
// value outside the format leaves neither a partial file nor a damaged older one; failures are
// AppErrors the caller reports. Every file written is also kept, unchanged, among the submitted
// files of the program folder (SubmissionStore).
class TListSaver
{
public:
    // reference gives the spelling of the list codes; programFolder (with its trailing '/') the
    // schema the file is checked against, the employees' order of its settings and the place the
    // file is kept.
    TListSaver(const TReferenceData &reference, IProgress &progress, QString programFolder);

    // Loads the whole list listId from the database and writes it (see saveList).
    QString save(SqliteConnection &db, const QString &folder, int listId, bool checkMark);
    // Writes the list; returns the file name without folder. checkMark adds
    // ПровереноПриВыгрузке="true".
    QString saveList(const QString &folder, const TTheList &list, bool checkMark);
    // Why the last file written could not be kept among the submitted files; empty when it was.
    // The file itself was saved all the same.
    QString keepFailure() const { return m_keepFailure; }

private:
    const TReferenceData &m_reference;
    IProgress &m_progress;
    QString m_programFolder;
    QString m_keepFailure;
};
