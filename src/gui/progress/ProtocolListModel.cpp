/*
 * Presents a ProtocolLines as a flat list model: the rows are the lines currently shown, the text
 * is the line itself and the colour follows the kind ProtocolLines gives it. Every change to the
 * lines goes through this model, so that views are told of each reset or insertion.
 */
#include "progress/ProtocolListModel.h"

#include <QColor>

namespace {
// Plain lines get no foreground, so the view's palette colour is used.
QVariant foregroundOf(ProtocolLines::Kind kind)
{
    switch (kind) {
    case ProtocolLines::Kind::Error:
        return QColor(Qt::red);
    case ProtocolLines::Kind::Warning:
        return QColor(Qt::blue);
    case ProtocolLines::Kind::Plain:
        break;
    }
    return {};
}
}

int ProtocolListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invalid root has children.
    return parent.isValid() ? 0 : int(m_protocol.shown().size());
}

QVariant ProtocolListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString &line = m_protocol.shown().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return line;
    case Qt::ForegroundRole:
        return foregroundOf(ProtocolLines::kindOf(line));
    default:
        return {};
    }
}

void ProtocolListModel::setLines(const QStringList &lines)
{
    beginResetModel();
    m_protocol.setLines(lines);
    endResetModel();
}

void ProtocolListModel::append(const QString &line)
{
    // The new row goes after the last shown one, counted before the append.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_protocol.append(line);
    endInsertRows();
}

void ProtocolListModel::setWarningsHidden(bool hidden)
{
    // Hiding or showing warnings changes which lines are shown and at which rows, so the whole
    // model is reset.
    beginResetModel();
    if (hidden)
        m_protocol.hideWarnings();
    else
        m_protocol.showWarnings();
    endResetModel();
}
