#pragma once

#include <QStyledItemDelegate>

// Draws an item of the subdivision editor's message list: the picture of its kind (a field, a
// position, an employee, an empty subdivision), blue text for a warning and red for an error on
// white, and the current item black on silver.
class MessageItemDelegate : public QStyledItemDelegate
{
public:
    explicit MessageItemDelegate(QObject *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QIcon kindIcon(int kind) const;
};
