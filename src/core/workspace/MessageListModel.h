#pragma once

#include "editor/TMessageList.h"

#include <QAbstractListModel>
#include <vector>

// The subdivision editor's message list as a list model for its view. The messages keep their
// order of arrival and each gets a larger id than the ones before, so after any number of changes
// the model finds what was removed and what was appended by walking the old and new ids side by
// side; the view keeps its current item and scroll position.
class MessageListModel : public QAbstractListModel
{
public:
    enum Role {
        // The message's kind (1 field or subdivision, 2 positions row, 3 named-list row, 4 no
        // tables filled): the view draws the kind's picture.
        KindRole = Qt::UserRole + 1,
    };

    explicit MessageListModel(TMessageList &messages, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // DisplayRole the text; ForegroundRole Qt::blue for a warning, Qt::red for an error, as a
    // Qt::GlobalColor (the view makes the brush); KindRole.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    TMessageList::Id idAt(int row) const;
    // Reports to the view what changed in the message list since the last report: removed
    // items, appended items and texts changed in place.
    void publishChanges();

private:
    void removeVanished(const std::vector<TMessageList::Id> &current);
    void appendArrived(const std::vector<TMessageList::Id> &current);

    TMessageList &m_messages;
    std::vector<TMessageList::Id> m_shown;
};
