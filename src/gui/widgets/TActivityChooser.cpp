/*
 * Two-list picker: offered activity codes on the left, chosen ones on the right. The choice itself
 * lives in m_choice, and both lists are rebuilt from it after every change. Buttons, double-clicks
 * and Enter move the selected entry across; m_choice may refuse a move with a message, which is
 * shown as a warning. Entries show each code with its caption from m_names.
 */
#include "widgets/TActivityChooser.h"

#include "widgets/EnterKeyFilter.h"
#include "ui_TActivityChooser.h"

#include "model/CodeCaption.h"

#include <QMessageBox>
#include <QStyle>

TActivityChooser::TActivityChooser(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TActivityChooser>())
{
    m_ui->setupUi(this);
    m_ui->bSelect->setIcon(QIcon::fromTheme(QStringLiteral("go-next"), style()->standardIcon(QStyle::SP_ArrowRight)));
    m_ui->bRemove->setIcon(QIcon::fromTheme(QStringLiteral("go-previous"), style()->standardIcon(QStyle::SP_ArrowLeft)));
    connect(m_ui->bSelect, &QPushButton::clicked, this, &TActivityChooser::chooseSelected);
    connect(m_ui->bRemove, &QPushButton::clicked, this, &TActivityChooser::removeSelected);
    connect(m_ui->lstAll, &QListWidget::itemDoubleClicked, this, &TActivityChooser::chooseSelected);
    connect(m_ui->lstSelected, &QListWidget::itemDoubleClicked, this, &TActivityChooser::removeSelected);
    // Enter in either list moves the selected entry instead of reaching the dialog's default
    // button.
    EnterKeyFilter::runOnEnter(m_ui->lstAll, [this] { chooseSelected(); });
    EnterKeyFilter::runOnEnter(m_ui->lstSelected, [this] { removeSelected(); });
}

TActivityChooser::~TActivityChooser() = default;

void TActivityChooser::setOffered(const QStringList &offered)
{
    m_choice.setOffered(offered);
    // nullptr rebuilds both lists without restoring a current row in either.
    showChoice(nullptr, -1);
}

void TActivityChooser::setNames(const QHash<QString, QString> &names)
{
    m_names = names;
    showChoice(nullptr, -1);
}

void TActivityChooser::chooseByName(const QString &name)
{
    m_choice.chooseByName(name);
    showChoice(nullptr, -1);
}

void TActivityChooser::chooseSelected()
{
    const int row = selectedRow(m_ui->lstAll);
    // With nothing selected the row is -1 and m_choice judges it; a non-empty refusal leaves both
    // lists untouched.
    if (const QString refusal = m_choice.choose(row); !refusal.isEmpty()) {
        QMessageBox::warning(this, window()->windowTitle(), refusal);
        return;
    }
    showChoice(m_ui->lstAll, row);
}

void TActivityChooser::removeSelected()
{
    const int row = selectedRow(m_ui->lstSelected);
    if (const QString refusal = m_choice.remove(row); !refusal.isEmpty()) {
        QMessageBox::warning(this, window()->windowTitle(), refusal);
        return;
    }
    showChoice(m_ui->lstSelected, row);
}

void TActivityChooser::showChoice(QListWidget *movedFrom, int row)
{
    fill(m_ui->lstAll, m_choice.available());
    fill(m_ui->lstSelected, m_choice.chosen());
    // The list an entry left keeps a current row at the same position, clamped to its new last
    // row. Example: taking row 4 from 5 entries leaves 4, and row 3 becomes current.
    if (movedFrom && movedFrom->count() > 0)
        movedFrom->setCurrentRow(std::min(row, movedFrom->count() - 1));
}

int TActivityChooser::selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void TActivityChooser::fill(QListWidget *list, const QStringList &codes) const
{
    // clear deletes the old items; each new item is owned by the list it is constructed with.
    list->clear();
    for (const QString &code : codes) {
        auto *item = new QListWidgetItem(CodeCaption::of(code, m_names), list);
        // The tooltip repeats the text, so a long caption cut off by the list's width can still be
        // read whole.
        item->setToolTip(item->text());
    }
}
