#pragma once

#include "xml/XmlFileReader.h"

#include "model/TTheList.h"

#include <QStringList>

#include <optional>
#include <vector>

class IProgress;
class SqliteConnection;

// Imports a Перечень file: check() validates it against the schema and compares its lists with the
// stored ones; loadList() then stores every list of the checked file in one transaction (a list
// already stored gets only the subdivisions it lacks).
class PerechXmlImport
{
public:
    PerechXmlImport(SqliteConnection &connection, IProgress &progress);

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
    XmlFileReader m_doc;
    bool m_accepted = false;
    std::vector<TTheList> m_lists;
    std::optional<TTheList> m_orgForReload;
    std::vector<TSubdivision> m_subdivList;
};
