/*
 * Loads the list row of a stored list once, at construction, after checking the list is stored;
 * the static helpers pick an official's post or name, with a fallback when it is absent.
 */
#include "ReportHeader.h"

#include "app/TEXEVersionData.h"
#include "db/ListLoader.h"
#include "db/ListQueries.h"

ReportHeader::ReportHeader(SqliteConnection &connection, int listId)
{
    // Checked first, so a list that is not stored fails with AppError rather than leaving m_list
    // unfilled.
    ListQueries(connection).requireList(listId);
    ListLoader(connection, EmployeeOrder::ByName).loadListHeader(listId, m_list);
}

QString ReportHeader::post(const std::optional<TOfficial> &official, const QString &usualTitle)
{
    return official && !official->post.isEmpty() ? official->post : usualTitle;
}

QString ReportHeader::fio(const std::optional<TOfficial> &official)
{
    return official ? official->fio : QString();
}

QString ReportHeader::period() const
{
    return m_list.getPeriodInStr();
}

QString ReportHeader::version()
{
    return programVersion();
}
