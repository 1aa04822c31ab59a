#pragma once

#include <QHash>
#include <QStyledItemDelegate>

class QComboBox;

// The entries of a code chooser read "code — name" as the classifier names them, while the
// chooser's own text stays the bare code that is stored; the chooser's hint names the chosen code.
class CodeNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The names must outlive the chooser (they are the program's reference data).
    static void install(QComboBox *combo, const QHash<QString, QString> &names);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    CodeNameDelegate(const QHash<QString, QString> &names, QObject *parent);

    const QHash<QString, QString> &m_names;
};
