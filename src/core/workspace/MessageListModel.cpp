/*
 * Mirrors the editor's message list to a view by keeping the ids it last reported. publishChanges
 * compares those ids with the list's current ones, reports removals first, then appended rows, and
 * then marks every remaining row as changed, since texts may change in place.
 */
#include "MessageListModel.h"

#include <algorithm>

MessageListModel::MessageListModel(TMessageList &messages, QObject *parent)
    : QAbstractListModel(parent), m_messages(messages), m_shown(messages.ids())
{
}

int MessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    // A shown id whose message is gone yields null and so an empty value.
    const TMessage *message = index.isValid() ? m_messages.message(idAt(index.row())) : nullptr;
    if (!message)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return message->text;
    case Qt::ForegroundRole:
        return QVariant::fromValue(TMessageList::isWarning(message->text) ? Qt::blue : Qt::red);
    case KindRole:
        return message->kind;
    default:
        return {};
    }
}

TMessageList::Id MessageListModel::idAt(int row) const
{
    return row >= 0 && row < int(m_shown.size()) ? m_shown[std::size_t(row)] : 0;
}

void MessageListModel::publishChanges()
{
    const std::vector<TMessageList::Id> current = m_messages.ids();
    removeVanished(current);
    appendArrived(current);
    if (!m_shown.empty())
        emit dataChanged(index(0), index(int(m_shown.size()) - 1), {Qt::DisplayRole, Qt::ToolTipRole, Qt::ForegroundRole});
}

// Both id lists ascend, so an id shown but no longer current is found in one pass. Runs of
// neighbouring vanished items go to the view as one removal each.
void MessageListModel::removeVanished(const std::vector<TMessageList::Id> &current)
{
    int row = 0;
    auto next = current.begin();
    while (row < int(m_shown.size())) {
        // Each search starts at the previous match, which works because both id lists ascend.
        next = std::lower_bound(next, current.end(), m_shown[std::size_t(row)]);
        if (next != current.end() && *next == m_shown[std::size_t(row)]) {
            ++row;
            continue;
        }
        // Extends the removal over the vanished ids that follow. For example, shown 1,2,3,4
        // against current 1,4 removes rows 1..2 in one call. row is not advanced, because the next
        // id slides into it.
        int end = row + 1;
        while (end < int(m_shown.size()) && !std::binary_search(next, current.end(), m_shown[std::size_t(end)]))
            ++end;
        beginRemoveRows({}, row, end - 1);
        m_shown.erase(m_shown.begin() + row, m_shown.begin() + end);
        endRemoveRows();
    }
}

void MessageListModel::appendArrived(const std::vector<TMessageList::Id> &current)
{
    const std::size_t known = m_shown.size();
    // New messages get larger ids, so after removals the shown ids are a prefix of current and the
    // arrivals are its tail. Equal sizes mean nothing arrived.
    if (current.size() == known)
        return;
    beginInsertRows({}, int(known), int(current.size()) - 1);
    m_shown.assign(current.begin(), current.end());
    endInsertRows();
}
