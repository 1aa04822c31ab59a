#pragma once

#include "TGeneralDataCheck.h"
#include "TSubdivisionSession.h"

#include <QStringList>

class IProgress;
class SqliteConnection;

// The outcome of the whole-list check before export. When the organisation's general data fail
// their check, orgProblem holds the first problem and nothing else was checked. Otherwise lines
// are the protocol: for each subdivision with problems a header line and its "- " lines, then the
// organisation-level lines.
struct WholeListCheckResult
{
    TFieldCheckResult orgProblem;
    QStringList lines;

    bool orgChecked() const { return orgProblem.ok(); }
    // The general data failed, or some line is an error.
    bool hasErrors() const;
};

// The check of a whole stored list before its Перечень file is written: the general data, then
// every subdivision loaded into a session of its own in collecting mode, so that every message of
// every check becomes a protocol line.
class WholeListCheck
{
public:
    WholeListCheck(SqliteConnection &connection, const TReferenceData &reference);

    // The stored list listId.
    WholeListCheckResult run(int listId, IProgress &progress, TSubdivisionSession::Switches switches);
    // The stored list org.list_id with the general data as org holds them: the main window checks
    // what it shows, which it stores only when the file is written.
    WholeListCheckResult run(const TTheList &org, IProgress &progress, TSubdivisionSession::Switches switches);

private:
    struct SubdivisionRow
    {
        int id;
        QString name;
        QString num;
        QString section;
    };
    std::vector<SubdivisionRow> subdivisions(int listId);
    bool hasHeatingPosition(int subdivId);
    bool hasNavigationPosition(int subdivId);
    QStringList checkSubdivision(const TTheList &org, const SubdivisionRow &subdivision, const QString &progressText,
                                 IProgress &progress, TSubdivisionSession::Switches switches);

    SqliteConnection &m_connection;
    const TReferenceData &m_reference;
};
