#pragma once

#include "session/ProtocolLines.h"

#include <QAbstractListModel>

// The protocol's lines for a list view, in the colours that tell errors (red) from warnings
// (blue); a protocol of thousands of lines costs one string per line.
class ProtocolListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const ProtocolLines &protocol() const { return m_protocol; }
    void setLines(const QStringList &lines);
    void append(const QString &line);
    void setWarningsHidden(bool hidden);

private:
    ProtocolLines m_protocol;
};
