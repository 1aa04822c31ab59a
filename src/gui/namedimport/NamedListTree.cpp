/*
 * A tree widget whose drags use its own MIME type. The payload is only the tree's object name, not
 * the dragged items, so the receiver finds the source tree by that name and takes its current
 * item.
 */
#include "namedimport/NamedListTree.h"

#include <QMimeData>

const QString &NamedListTree::mimeType()
{
    static const QString type = QStringLiteral("application/x-talven-named-list-node");
    return type;
}

NamedListTree::NamedListTree(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A drop copies by default rather than moving the node.
    setDefaultDropAction(Qt::CopyAction);
}

QStringList NamedListTree::mimeTypes() const
{
    return {mimeType()};
}

QMimeData *NamedListTree::mimeData(const QList<QTreeWidgetItem *> &) const
{
    auto *data = new QMimeData;
    data->setData(mimeType(), objectName().toUtf8());
    return data;
}
