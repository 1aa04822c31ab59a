/*
 * Copies named lists between the subdivisions of two lists. setLists loads both lists and builds
 * trees whose items keep their kind, a subdivision index and a "carries" flag in item data roles.
 * The event filter takes over the drag events of both trees' viewports, and a drop adds a new
 * carrying named-list node under the target. Delete on the target tree removes such nodes.
 * bStartClick turns every carrying node under the target's subdivisions into a plan entry, asks
 * for confirmation and runs the copy.
 */
#include "namedimport/TNLLoadFromOtherList.h"
#include "ui_TNLLoadFromOtherList.h"

#include "namedimport/NamedListTree.h"
#include "progress/ProgressShown.h"
#include "progress/TProcessForm.h"
#include "app/ThemeIcon.h"

#include "app/AppError.h"
#include "named/OtherListCopy.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>

namespace {
using Kind = OtherListCopy::NodeKind;

// What a node stands for: its kind, and for a subdivision or a named list the subdivision's index in
// its list (for a named list of the source tree, the subdivision whose employees it carries).
constexpr int kKindRole = Qt::UserRole;
constexpr int kSubdivRole = Qt::UserRole + 1;
// Set on a named-list node that carries employees to copy (source nodes and the ones dropped).
constexpr int kCarriesRole = Qt::UserRole + 2;

// The kind is stored as an int in kKindRole and cast back here.
Kind kindOf(const QTreeWidgetItem *item)
{
    return static_cast<Kind>(item->data(0, kKindRole).toInt());
}

// Creates an unparented item; the caller adds it to a tree, which then owns it.
QTreeWidgetItem *node(Kind kind, const QString &text, int subdiv)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kKindRole, static_cast<int>(kind));
    item->setData(0, kSubdivRole, subdiv);
    return item;
}
}

TNLLoadFromOtherList::TNLLoadFromOtherList(SqliteConnection &connection, TProcessForm &progress, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TNLLoadFromOtherList>()), m_connection(connection), m_progress(progress)
{
    m_ui->setupUi(this);
    m_ui->bStart->setIcon(ThemeIcon::get("document-save", QStyle::SP_DialogSaveButton));
    m_ui->bCancel->setIcon(ThemeIcon::get("dialog-cancel", QStyle::SP_DialogCancelButton));
    for (QTreeWidget *tree : {static_cast<QTreeWidget *>(m_ui->twFrom), static_cast<QTreeWidget *>(m_ui->twTo)})
        tree->viewport()->installEventFilter(this);
    m_ui->twTo->installEventFilter(this);
    connect(m_ui->bStart, &QPushButton::clicked, this, &TNLLoadFromOtherList::bStartClick);
    connect(m_ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TNLLoadFromOtherList::~TNLLoadFromOtherList() = default;

void TNLLoadFromOtherList::setLists(int fromListId, int toListId, EmployeeOrder order)
{
    // Both lists are emptied first, so a -1 id leaves an empty list and an empty tree, and later
    // indices always refer to what was just loaded.
    m_fromOrg = TTheList();
    m_toOrg = TTheList();
    m_ui->twFrom->clear();
    m_ui->twTo->clear();
    OtherListCopy loader(m_connection);
    // The progress window is shown while the scoped object lives, covering both loads.
    ProgressShown shown(m_progress, QStringLiteral("Загрузка Перечня"), 0);
    if (fromListId != -1) {
        loader.load(fromListId, m_fromOrg, order, m_progress);
        buildTree(m_ui->twFrom, m_fromOrg, true);
    }
    if (toListId != -1) {
        loader.load(toListId, m_toOrg, order, m_progress);
        buildTree(m_ui->twTo, m_toOrg, false);
    }
}

void TNLLoadFromOtherList::buildTree(QTreeWidget *tree, const TTheList &list, bool source)
{
    QTreeWidgetItem *root = node(Kind::Root, OtherListCopy::rootText(list), -1);
    tree->addTopLevelItem(root);
    // A node's kSubdivRole is its position in list.subdiv; bStartClick uses it to index
    // m_toOrg.subdiv and m_fromOrg.subdiv.
    for (size_t index = 0; index < list.subdiv.size(); ++index) {
        const TSubdivision &subdivision = list.subdiv[index];
        QTreeWidgetItem *item = node(Kind::Subdivision, OtherListCopy::subdivisionText(subdivision), static_cast<int>(index));
        root->addChild(item);
        // A subdivision with no employees gets no named-list child, so there is nothing to drag
        // from it.
        if (subdivision.empl.empty())
            continue;
        QTreeWidgetItem *names = node(Kind::NamedList, OtherListCopy::namedListText(static_cast<int>(subdivision.empl.size())),
                                      static_cast<int>(index));
        // Only the source tree's own named lists carry. The target's own named lists are never
        // copied by bStartClick and cannot be removed with Delete.
        names->setData(0, kCarriesRole, source);
        item->addChild(names);
    }
    root->setExpanded(true);
}

QTreeWidgetItem *TNLLoadFromOtherList::draggedNode(const QMimeData *data) const
{
    if (!data || !data->hasFormat(NamedListTree::mimeType()))
        return nullptr;
    // The tree is looked up among this dialog's children by the name in the drag data, and its
    // current item is taken as the node being dragged.
    const auto *source = findChild<QTreeWidget *>(QString::fromUtf8(data->data(NamedListTree::mimeType())));
    return source ? source->currentItem() : nullptr;
}

QTreeWidgetItem *TNLLoadFromOtherList::dropTarget(QTreeWidget *tree, const QMimeData *data, const QPoint &at) const
{
    const QTreeWidgetItem *dragged = draggedNode(data);
    QTreeWidgetItem *target = tree->itemAt(at);
    if (!dragged || !target)
        return nullptr;
    // The drop place tells canDrop whether the tree is the target tree, what kind the node under
    // the pointer is and how many children it already has.
    const OtherListCopy::DropPlace place{tree == m_ui->twTo, kindOf(target), target->childCount()};
    return OtherListCopy::canDrop(kindOf(dragged), dragged->data(0, kCarriesRole).toBool(), place) ? target : nullptr;
}

bool TNLLoadFromOtherList::acceptsDrop(QTreeWidget *tree, const QMimeData *data, const QPoint &at) const
{
    return dropTarget(tree, data, at) != nullptr;
}

bool TNLLoadFromOtherList::dropAt(QTreeWidget *tree, const QMimeData *data, const QPoint &at)
{
    QTreeWidgetItem *target = dropTarget(tree, data, at);
    if (!target)
        return false;
    const QTreeWidgetItem *dragged = draggedNode(data);
    // The new node keeps the dragged node's text and its subdivision index, which points into the
    // source list, and is marked as carrying.
    QTreeWidgetItem *copy = node(Kind::NamedList, dragged->text(0), dragged->data(0, kSubdivRole).toInt());
    copy->setData(0, kCarriesRole, true);
    target->addChild(copy);
    target->setExpanded(true);
    return true;
}

bool TNLLoadFromOtherList::eventFilter(QObject *watched, QEvent *event)
{
    // Delete is watched on the tree itself, while drag events arrive at its viewport; that is why
    // both kinds of object have this filter installed.
    if (watched == m_ui->twTo && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        deleteDropped();
        return true;
    }
    const bool dragEvent = event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop;
    if (!dragEvent)
        return QDialog::eventFilter(watched, event);
    QTreeWidget *tree = watched == m_ui->twTo->viewport() ? static_cast<QTreeWidget *>(m_ui->twTo)
                                                          : static_cast<QTreeWidget *>(m_ui->twFrom);
    auto *drop = static_cast<QDropEvent *>(event);
    const QPoint at = drop->position().toPoint();
    // Every drag is accepted on entry so that DragMove events follow; DragMove then accepts or
    // ignores each place.
    if (event->type() == QEvent::DragEnter)
        drop->acceptProposedAction(); // the place is judged while the pointer moves
    else if (event->type() == QEvent::DragMove ? acceptsDrop(tree, drop->mimeData(), at) : dropAt(tree, drop->mimeData(), at))
        drop->acceptProposedAction();
    else
        drop->ignore();
    // Drag events are always consumed, so the trees' own drag-and-drop handling never moves or
    // copies items.
    return true;
}

void TNLLoadFromOtherList::deleteDropped()
{
    QTreeWidgetItem *item = m_ui->twTo->currentItem();
    // Only carrying named-list nodes are removed. Subdivisions, the root and the target's own
    // lists stay whatever is current.
    if (item && kindOf(item) == Kind::NamedList && item->data(0, kCarriesRole).toBool())
        delete item;
}

void TNLLoadFromOtherList::bStartClick()
{
    std::vector<OtherListCopy::PlanEntry> plan;
    QTreeWidgetItem *root = m_ui->twTo->topLevelItem(0);
    // With no target list loaded there is no root, the plan stays empty and the "nothing to copy"
    // message is shown.
    for (int s = 0; root && s < root->childCount(); ++s) {
        QTreeWidgetItem *subdivision = root->child(s);
        // The subdivision's index picks the target subdivision id. Its children that do not carry
        // are the target's own lists and are skipped.
        const int target = m_toOrg.subdiv[static_cast<size_t>(subdivision->data(0, kSubdivRole).toInt())].subdiv_id;
        for (int c = 0; c < subdivision->childCount(); ++c) {
            const QTreeWidgetItem *names = subdivision->child(c);
            if (names->data(0, kCarriesRole).toBool())
                plan.push_back({target, &m_fromOrg.subdiv[static_cast<size_t>(names->data(0, kSubdivRole).toInt())]});
        }
    }
    // Checked by employee count rather than plan size.
    if (OtherListCopy::employeeCount(plan) == 0) {
        QMessageBox::information(this, windowTitle(), OtherListCopy::nothingToCopyMessage());
        return;
    }
    if (QMessageBox::question(this, windowTitle(), OtherListCopy::question(plan), QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::Ok)
        != QMessageBox::Ok)
        return;
    // Only AppError is caught: its message is shown and the dialog stays open with its trees as
    // they were.
    try {
        OtherListCopy(m_connection).copy(plan);
    } catch (const AppError &error) {
        QMessageBox::critical(this, windowTitle(), error.message());
        return;
    }
    accept();
}
