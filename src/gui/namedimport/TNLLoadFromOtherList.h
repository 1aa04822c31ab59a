#pragma once

#include "model/EmployeeOrder.h"
#include "model/TTheList.h"

#include <QDialog>

#include <memory>

class QMimeData;
class QTreeWidget;
class QTreeWidgetItem;
class SqliteConnection;
class TProcessForm;

namespace Ui {
class TNLLoadFromOtherList;
}

// "Загрузка поименного списка из другого Перечня": the source list's tree on the left, the target
// list's on the right; named lists dragged from the left onto subdivisions on the right are copied
// there by "Начать загрузку". Delete takes back a list dropped by mistake. The rules and the copying
// are OtherListCopy's.
class TNLLoadFromOtherList : public QDialog
{
    Q_OBJECT
public:
    TNLLoadFromOtherList(SqliteConnection &connection, TProcessForm &progress, QWidget *parent = nullptr);
    ~TNLLoadFromOtherList() override;

    // Loads both lists completely, their employees in the order given, and builds their trees; -1
    // for none.
    void setLists(int fromListId, int toListId, EmployeeOrder order);

    Ui::TNLLoadFromOtherList *ui() const { return m_ui.get(); }

    // What the drag handlers of both trees decide: whether the dragged node (told by the drag's
    // data) may be dropped at this point of the tree's viewport, and the drop itself.
    bool acceptsDrop(QTreeWidget *tree, const QMimeData *data, const QPoint &at) const;
    bool dropAt(QTreeWidget *tree, const QMimeData *data, const QPoint &at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void bStartClick();

private:
    void buildTree(QTreeWidget *tree, const TTheList &list, bool source);
    QTreeWidgetItem *draggedNode(const QMimeData *data) const;
    // The node a drop at this point would add to, when the drop is allowed.
    QTreeWidgetItem *dropTarget(QTreeWidget *tree, const QMimeData *data, const QPoint &at) const;
    void deleteDropped();

    std::unique_ptr<Ui::TNLLoadFromOtherList> m_ui;
    SqliteConnection &m_connection;
    TProcessForm &m_progress;
    TTheList m_fromOrg;
    TTheList m_toOrg;
};
