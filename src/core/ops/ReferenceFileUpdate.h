#pragma once

#include "model/TReferenceData.h"
#include "reference/ReferenceFileKind.h"

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

class SqliteConnection;

// Takes a new edition of a reference file into the program folder: the document schema
// (perech-vemt.xsd), the rule file (perech-vemt-additional.xml) or the professions table
// (professions.tsv). The chosen file is read by the same readers and with the same messages as at
// start-up, and taken only when it reads; then it replaces the folder's file (written beside it
// and renamed into place), the old one stays beside it as "<name>.<yyyy-MM-dd_hh-mm-ss>", and the
// new edition is used at once: the reference data are reloaded, or, for the professions table, the
// table OKPDTR of classif.db is filled from it anew. A file that does not read changes nothing.
class ReferenceFileUpdate
{
public:
    struct Outcome
    {
        bool replaced = false;
        QString message; // what to tell the user, in either case
    };

    // reference: the data every window works with, replaced when a schema or rule file is taken.
    // programFolder: the folder whose file is replaced (with its trailing '/').
    ReferenceFileUpdate(TReferenceData &reference, SqliteConnection &classif, QString programFolder);

    Outcome apply(const QString &chosenFile);

private:
    struct Replacement
    {
        QString target;
        QString kept; // where the old edition went; empty when the folder had none
    };

    static QByteArray readChosen(const QString &chosenFile);
    QString targetFile(ReferenceFileKind::Kind kind) const;
    void check(ReferenceFileKind::Kind kind, const QString &chosenFile);
    Replacement replace(ReferenceFileKind::Kind kind, const QByteArray &content);
    void takeEdition(ReferenceFileKind::Kind kind);
    static QString keepOld(const QString &target, const QDateTime &now);
    static QString keptName(const QString &target, const QDateTime &now);
    static void putBack(const Replacement &done);
    QString successMessage(ReferenceFileKind::Kind kind, const QString &chosenFile, const Replacement &done) const;

    TReferenceData &m_reference;
    SqliteConnection &m_classif;
    QString m_programFolder;
    // What the checked file holds, ready to be taken.
    TReferenceData m_checkedReference;
    std::vector<std::pair<QString, QString>> m_checkedProfessions; // code, name as ProfessionsTable reads them
};
