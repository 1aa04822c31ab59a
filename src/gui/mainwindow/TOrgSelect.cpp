/*
 * Lets the user pick one stored list from a grid backed by StoredListsModel. Each showing clears
 * the earlier choice and reloads the rows in the order of the checked radio button. Switching the
 * order reloads the rows but keeps the same list current. A double click, Enter or "Выбрать" all
 * go through chooseCurrent. It records the list's id and name and accepts, or warns and leaves the
 * dialog open when no row is current.
 */
#include "mainwindow/TOrgSelect.h"

#include "widgets/EnterKeyFilter.h"
#include "ui_TOrgSelect.h"

#include "workspace/StoredListsModel.h"

#include <QHeaderView>
#include <QMessageBox>

TOrgSelect::TOrgSelect(SqliteConnection &connection, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TOrgSelect>()), m_lists(new StoredListsModel(connection, this))
{
    m_ui->setupUi(this);
    m_ui->gOrgs->setModel(m_lists);
    m_ui->gOrgs->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ui->gOrgs->horizontalHeader()->setSectionResizeMode(StoredListsModel::NameColumn, QHeaderView::Stretch);
    // Toggling one button emits toggled twice, once for the button turning off and once for the
    // one turning on; reacting only to the checked one reloads once per change.
    for (QRadioButton *order : {m_ui->rbRegNum, m_ui->rbName, m_ui->rbYear})
        connect(order, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                reloadLists();
        });
    connect(m_ui->gOrgs, &QTableView::doubleClicked, this, &TOrgSelect::chooseCurrent);
    EnterKeyFilter::runOnEnter(m_ui->gOrgs, [this] { chooseCurrent(); });
    connect(m_ui->bSelect, &QPushButton::clicked, this, &TOrgSelect::chooseCurrent);
    connect(m_ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TOrgSelect::~TOrgSelect() = default;

void TOrgSelect::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Cleared on every showing, so a dialog closed with Cancel reports -1 and an empty name rather
    // than a choice from an earlier showing.
    m_chosenListId = -1;
    m_chosenName.clear();
    reloadLists();
    m_ui->gOrgs->setFocus();
}

StoredListOrder TOrgSelect::checkedOrder() const
{
    if (m_ui->rbRegNum->isChecked())
        return StoredListOrder::ByRegnum;
    if (m_ui->rbYear->isChecked())
        return StoredListOrder::ByYear;
    return StoredListOrder::ByName;
}

void TOrgSelect::reloadLists()
{
    // Taken before reload, because the reload resets the model's rows and with them the view's
    // current index.
    const auto current = m_lists->listAt(m_ui->gOrgs->currentIndex().row());
    m_lists->reload(checkedOrder());
    // Any negative row from rowOfList falls back to 0, the first row. On an empty model row 0
    // fails the next test and no index is set.
    const int row = current ? std::max(m_lists->rowOfList(current->listId), 0) : 0;
    if (row < m_lists->rowCount())
        m_ui->gOrgs->setCurrentIndex(m_lists->index(row, StoredListsModel::NameColumn));
}

void TOrgSelect::chooseCurrent()
{
    const auto list = m_lists->listAt(m_ui->gOrgs->currentIndex().row());
    if (!list) {
        QMessageBox::warning(this, windowTitle(), StoredListsModel::noListChosenMessage());
        return;
    }
    m_chosenListId = list->listId;
    m_chosenName = list->name;
    accept();
}
