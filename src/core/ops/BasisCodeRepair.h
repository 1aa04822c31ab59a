#pragma once

#include "model/TSameLgotGroup.h"

#include <QString>

#include <functional>

class SqliteConnection;

// Replaces every privilege-basis code of a stored list (of its positions and of its employees'
// work periods) by the code that the same-name rules name for the list's reporting year, and
// writes a protocol line for each subdivision and each replacement. All replacements are made in
// one transaction: an error leaves the list as it was.
class BasisCodeRepair
{
public:
    using LineSink = std::function<void(const QString &)>;

    BasisCodeRepair(SqliteConnection &connection, const TSameLgotGroup &rules)
        : m_connection(connection), m_rules(rules)
    {
    }

    // Returns the number of codes replaced.
    int run(int listId, int year, const LineSink &addLine);

    // The reporting year of a stored list; throws AppError when the list does not exist.
    static int listYear(SqliteConnection &connection, int listId);

private:
    SqliteConnection &m_connection;
    const TSameLgotGroup &m_rules;
};
