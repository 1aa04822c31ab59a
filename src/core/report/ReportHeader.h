#pragma once

#include "model/TTheList.h"

#include <optional>

class SqliteConnection;

// The list row of a stored list as the prints name it: the organisation, its officials, the
// reporting period and the program version.
class ReportHeader
{
public:
    // Throws AppError when the list is not stored.
    ReportHeader(SqliteConnection &connection, int listId);

    const TTheList &list() const { return m_list; }
    // The official's post, or the usual title when the official or the post is absent.
    static QString post(const std::optional<TOfficial> &official, const QString &usualTitle);
    // The official's name; empty when absent.
    static QString fio(const std::optional<TOfficial> &official);
    QString period() const;
    static QString version();

private:
    TTheList m_list;
};
