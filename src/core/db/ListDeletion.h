#pragma once

#include <initializer_list>

class SqliteConnection;

// Deletes stored lists and their parts together with every row that depends on them (the database
// declares no references, so the program removes dependants itself). Each call is one
// transaction: all or nothing.
class ListDeletion
{
public:
    explicit ListDeletion(SqliteConnection &connection) : m_connection(connection) {}

    // The list with its subdivisions, positions, employees, work periods, basis codes, activities
    // and officials. Deleting a key that is not stored changes nothing.
    void deleteList(int listId);
    // One subdivision with its positions, employees, work periods, basis codes and activities.
    void deleteSubdivision(int subdivId);
    // Row-level deletions for the subdivision editor, each with its basis codes (and an employee
    // with its work periods).
    void deletePosition(int positionId);
    void deleteEmployee(int emplId);
    void deleteWorkPeriod(int periodId);

private:
    // Runs the statements in one transaction, the key bound to each "?1".
    void run(std::initializer_list<const char *> statements, int key);

    SqliteConnection &m_connection;
};
