#pragma once

#include "model/StoredListSummary.h"

#include <QDialog>
#include <memory>

class SqliteConnection;
class StoredListsModel;

namespace Ui {
class TOrgSelect;
}

// "Выбор Перечня": the stored lists in a grid sorted as the user picks; "Выбрать", a double click or
// Enter on a row closes the dialog with the list chosen.
class TOrgSelect : public QDialog
{
    Q_OBJECT
public:
    explicit TOrgSelect(SqliteConnection &connection, QWidget *parent = nullptr);
    ~TOrgSelect() override;

    // The list chosen when the dialog was accepted; -1 and empty otherwise.
    int chosenListId() const { return m_chosenListId; }
    QString chosenName() const { return m_chosenName; }

    Ui::TOrgSelect *ui() const { return m_ui.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    StoredListOrder checkedOrder() const;
    // Reads the lists in the checked order; the list that was current stays current, otherwise the
    // first one is, so that Enter alone opens it.
    void reloadLists();
    void chooseCurrent();

    std::unique_ptr<Ui::TOrgSelect> m_ui;
    StoredListsModel *m_lists;
    int m_chosenListId = -1;
    QString m_chosenName;
};
