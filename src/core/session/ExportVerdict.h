#pragma once

#include "WholeListCheck.h"

// Whether a stored list may be written as a Перечень file with the checked mark
// (ПровереноПриВыгрузке), judged by the whole-list check: an error line refuses, warnings alone
// let it go on. The main window's save and talven-cli export-xml --check-mark both judge here, so
// the mark in a file always means that the check passed.
class ExportVerdict
{
public:
    // Runs the whole-list check of the stored list listId.
    static ExportVerdict ofStoredList(SqliteConnection &connection, const TReferenceData &reference, int listId,
                                      IProgress &progress, TSubdivisionSession::Switches switches);
    // The same for the list the main window shows: org's general data as shown, its subdivisions
    // as stored.
    static ExportVerdict ofShownList(SqliteConnection &connection, const TReferenceData &reference, const TTheList &org,
                                     IProgress &progress, TSubdivisionSession::Switches switches);
    explicit ExportVerdict(WholeListCheckResult result);

    bool allowed() const;
    // The problem of the general data when they failed their check (then nothing else was
    // checked and the protocol is empty); empty otherwise.
    const QString &generalDataProblem() const;
    // The protocol lines: per subdivision with problems a header and its "- " lines, then the
    // organisation-level lines.
    const QStringList &protocol() const;
    // The protocol window's title, e.g. "Имеются следующие ошибки и предупреждения. Перечень не
    // может быть сохранен."; empty when the protocol holds no problem.
    QString title() const;

private:
    WholeListCheckResult m_result;
};
