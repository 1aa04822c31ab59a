#pragma once

#include "Submission.h"

#include <QJsonObject>

#include <optional>
#include <vector>

struct TTheList;

// The Перечень files the program saved, each kept unchanged in the folder "submitted" of the program
// folder. The kept file's own name holds what is known only at saving (the moment, the list's key,
// the checked mark) in front of the name it was saved under; an index beside the files holds what
// the file tells only when read (organisation, year, period, type), so that listing reads no file.
// A damaged or missing index loses nothing: an entry it lacks is read from the kept file itself.
class SubmissionStore
{
public:
    // programFolder: the program folder (with its trailing '/'); its schema reads a kept file
    // the index lacks.
    explicit SubmissionStore(const QString &programFolder);

    QString folder() const { return m_folder; }

    // Keeps a copy of the saved file of list. Returns why it could not be kept, in Russian; empty
    // when it was kept. The copy and the index are each written whole or not at all.
    QString keep(const QString &savedFile, const TTheList &list, bool checked,
                 const QDateTime &savedAt = QDateTime::currentDateTime());

    // Every kept file, the newest first; listId -1 gives all, otherwise those saved from that list.
    std::vector<Submission> submissions(int listId = -1) const;
    // The newest kept file of the organisation, year and period; empty keptFile when none.
    Submission newestOf(const QString &regNum, const QString &year, int period) const;

    // Copies the kept file to target (replacing a file there); throws AppError.
    static void copyTo(const Submission &submission, const QString &target);

private:
    QJsonObject readIndex() const;
    void writeIndex(const QJsonObject &index) const;
    std::optional<Submission> fromKeptName(const QString &keptName) const;

    QString m_folder;
    QString m_schemaFile;
};
