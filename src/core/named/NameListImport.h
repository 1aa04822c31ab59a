#pragma once

#include "NamedReadResult.h"
#include "SheetColumnMap.h"
#include "TNameListOnSubdiv.h"

#include <QDate>

#include <optional>
#include <vector>

class SqliteConnection;

// What the named-list import window decides: the rows read from a file and not yet assigned
// ("found"), the rows assigned to each subdivision of the list, moving rows between them, the
// search among the found rows, and the messages to show. The window only shows these.
class NameListImport
{
public:
    // A message box the window shows after a reading.
    struct Message
    {
        enum class Icon { Information, Error };
        Icon icon;
        QString text;
    };

    explicit NameListImport(SqliteConnection &connection) : m_connection(connection) {}

    // Empties everything and takes the subdivisions of the list, by name and section.
    void reset(int listId);
    // Reads an individual-records file into the found rows; returns the messages in the order shown.
    std::vector<Message> loadFromIS(const QString &fileName);
    // Reads a text file: a row naming a subdivision of the list (number and section) goes to it,
    // every other row to the found rows.
    std::vector<Message> loadFromFile(const QString &fileName);
    // Reads a sheet of a spreadsheet with the mapping chosen for its header; its rows are placed as
    // a text file's are.
    std::vector<Message> loadFromTable(const QString &fileName, const QString &sheet, const SheetColumnMap &map);

    // The subdivisions (their indices) a text row names by number and section, letter case not
    // regarded; none when the number is empty.
    std::vector<int> subdivsNamed(const QString &subdivNum, const QString &sectionName) const;

    int listId() const { return m_listId; }
    // The year offered when the rows are stored: the list's own reporting year, as the rows' dates
    // take the year typed; this year when the list has none.
    QString offeredYear(const QDate &today) const;
    const std::vector<TEmplData> &found() const { return m_found; }
    const std::vector<TNameListOnSubdiv> &subdivs() const { return m_subdivs; }
    // Whether the reading gave any row, found or placed.
    bool anythingRead() const { return !m_found.empty() || anyAssigned(); }
    // Rows the text reader placed in subdivisions by itself.
    int addedEmplCount() const { return m_addedEmplCount; }
    // The information shown when the window opens; empty when nothing was placed by itself.
    QString placedInformation() const;

    // Moves the found rows of these indices (taken from the top, up to the first without an
    // insurance number) to the subdivision of this index, at the end of its rows.
    void add(std::vector<int> foundRows, int subdivIndex);
    // Moves the subdivision's rows of these indices (taken from the bottom, up to the first without
    // an insurance number) back to the end of the found rows.
    void remove(std::vector<int> subdivRows, int subdivIndex);
    // Whether there is anything to store: some subdivision has rows, moved there by the user or
    // placed by the reader. Rows still in the found list are not stored.
    bool anyAssigned() const;

    // The search fields: insurance number, surname, name, patronymic.
    struct Search
    {
        QString insNum;
        QString surname;
        QString name;
        QString patronymic;
        bool isEmpty() const;
    };
    // The first found row from this one on that each non-empty field begins, letter case regarded;
    // none when all are empty.
    std::optional<int> search(const Search &fields, int from = 0) const;
    // The insurance-number field after a change: the separators of ddd-ddd-ddd dd are added as the
    // number is typed, and taken away with the character before them when it is erased.
    static QString typedInsNum(const QString &text, bool erasing);

    static QString nothingAssignedMessage();
    // The year offered for the load: the current one.
    static QString defaultYear(const QDate &today);
    // The year typed for the load, trimmed, when it is four digits; none otherwise (every date of
    // the load is built with it, so "2O24" would make each one unreadable).
    static std::optional<QString> typedYear(const QString &text);
    static QString wrongYearMessage();

private:
    void place(TEmplData &&row, const QString &subdivNum, const QString &sectionName);

    SqliteConnection &m_connection;
    int m_listId = -1;
    QString m_listYear;
    std::vector<TEmplData> m_found;
    std::vector<TNameListOnSubdiv> m_subdivs;
    int m_addedEmplCount = 0;
};
