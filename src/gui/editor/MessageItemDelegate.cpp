/*
 * Decorates each message row from the model's KindRole with a themed icon, or a Qt standard icon
 * when the theme has none, always at 16×16. Text takes the row's ForegroundRole colour, and base
 * and selection colours are fixed instead of following the desktop palette.
 */
#include "editor/MessageItemDelegate.h"

#include "app/ThemeIcon.h"

#include "workspace/MessageListModel.h"

MessageItemDelegate::MessageItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QIcon MessageItemDelegate::kindIcon(int kind) const
{
    switch (kind) {
    // Kinds 2, 3 and 4 have their own icons. Any other value, including a missing KindRole that
    // reads as 0, gets the default icon.
    case 2:
        return ThemeIcon::get("view-list-details", QStyle::SP_FileDialogDetailedView);
    case 3:
        return ThemeIcon::get("system-users", QStyle::SP_DirHomeIcon);
    case 4:
        return ThemeIcon::get("dialog-warning", QStyle::SP_MessageBoxWarning);
    default:
        return ThemeIcon::get("document-properties", QStyle::SP_FileDialogInfoView);
    }
}

void MessageItemDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->icon = kindIcon(index.data(MessageListModel::KindRole).toInt());
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(16, 16);
    option->palette.setColor(QPalette::Text, QColor(index.data(Qt::ForegroundRole).value<Qt::GlobalColor>()));
    option->palette.setColor(QPalette::Base, Qt::white);
    option->palette.setColor(QPalette::Highlight, QColor(Qt::lightGray));
    option->palette.setColor(QPalette::HighlightedText, Qt::black);
}
