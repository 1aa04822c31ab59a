#pragma once

#include "model/TTheList.h"

#include <QStringList>

#include <optional>
#include <vector>

class IProgress;
class SqliteConnection;

// Imports a Перечень file: check() validates it against the schema as it streams by (also refusing
// impossible dates) and compares its lists with the stored ones; loadList() then reads the checked
// file again and stores every list in one transaction (a list already stored gets only the
// subdivisions it lacks). Neither holds the file, its whole tree, a whole list or a whole
// subdivision in memory: the load stores each part of a subdivision (a bounded number of its
// positions and employees) as soon as it has been read.
class PerechXmlImport
{
public:
    // schemaFile: the document schema the file is checked against (the program folder's).
    PerechXmlImport(SqliteConnection &connection, IProgress &progress, QString schemaFile);

    // The lines that refuse the file (schema violation with line and position, or a list that is
    // already stored with all its subdivisions); empty when the file may be imported.
    QStringList check(const QString &fileName);
    bool hasReloadSubdivision() const { return !m_subdivList.empty(); }
    // The texts of the confirmation question: every list of the file, or the stored list with the
    // subdivisions the file may add.
    QString getPerechInfo() const;
    QString getReloadInfo() const;
    // Stores every list of the file that the last check() accepted; returns the id of the list
    // stored last. Throws AppError when no file was accepted or the store fails (nothing is kept).
    int loadList();

    // The list headers of the last checked file, one per Перечень element.
    const std::vector<TTheList> &lists() const { return m_lists; }

private:
    QStringList refusalLines(const TTheList &header) const;
    // The subdivisions of the header that the stored list lacks.
    std::vector<TSubdivision> missingSubdivisions(int listId, const TTheList &header);

    SqliteConnection &m_connection;
    IProgress &m_progress;
    QString m_schemaFile;
    // The file the last check() accepted; empty when it refused.
    QString m_fileName;
    std::vector<TTheList> m_lists;
    // Per list of the file, its positions plus employees: the progress maximum of its store.
    std::vector<int> m_steps;
    std::optional<TTheList> m_orgForReload;
    std::vector<TSubdivision> m_subdivList;
};
