/*
 * Builds a boxed pop-up editor with a read-only line of text above a list of checkable classes.
 * The caller sets the text and the ticks with setTicked. A mouse click on a class, or Space on the
 * current class (caught by the event filter), asks the toggle callback for the new text, shows it,
 * flips that item's tick and marks the editor touched. Focus always goes to the list, and its
 * first row starts out current.
 */
#include "editor/UtClassEditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

UtClassEditor::UtClassEditor(const QStringList &choices, std::function<QString(const QString &)> toggle, QWidget *parent)
    : QFrame(parent), m_text(new QLineEdit(this)), m_list(new QListWidget(this)), m_toggle(std::move(toggle))
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    m_text->setObjectName(QStringLiteral("Edit1"));
    m_text->setReadOnly(true);
    m_text->setFrame(false);
    // The text line never takes focus, so keyboard focus stays on the list where Space and Enter
    // are handled.
    m_text->setFocusPolicy(Qt::NoFocus);
    m_list->setObjectName(QStringLiteral("cbPosChangeUTClass"));
    m_list->setAccessibleName(QStringLiteral("Классы УТ"));
    for (const QString &choice : choices) {
        auto *item = new QListWidgetItem(choice, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_text);
    layout->addWidget(m_list);
    // Focus given to the frame is passed on to the list.
    setFocusProxy(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &UtClassEditor::itemClicked);
    m_list->installEventFilter(this);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void UtClassEditor::setTicked(const QString &text, const QStringList &ticked)
{
    m_text->setText(text);
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem *item = m_list->item(row);
        item->setCheckState(ticked.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
}

QString UtClassEditor::text() const
{
    return m_text->text();
}

int UtClassEditor::listHeight() const
{
    // Every row is assumed to be as tall as the first one, and an empty list still counts as one
    // row. For example, three classes with 20-pixel rows give 20 × 3 + 4 = 64.
    return m_list->sizeHintForRow(0) * std::max(1, m_list->count()) + 4;
}

void UtClassEditor::itemClicked(QListWidgetItem *item)
{
    m_touched = true;
    // The shown text comes from the callback, which is called before the item's own tick flips.
    // The text and the ticks agree only if the callback toggles the same class.
    m_text->setText(m_toggle(item->text()));
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool UtClassEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space && m_list->currentItem()) {
        itemClicked(m_list->currentItem());
        // Returning true stops the list from handling Space a second time.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
