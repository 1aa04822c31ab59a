#pragma once

#include <QTreeWidget>

// A tree of the named-list copy window. A drag from it carries the tree's object name, so that the
// window can tell which tree's selected node is being dragged, whichever tree it is dropped on.
class NamedListTree : public QTreeWidget
{
    Q_OBJECT
public:
    static const QString &mimeType();

    explicit NamedListTree(QWidget *parent = nullptr);

protected:
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;
};
