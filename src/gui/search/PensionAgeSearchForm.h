#pragma once

#include "search/SearchedList.h"

#include <QDialog>
#include <memory>

namespace Ui {
class PensionAgeSearchForm;
}
class SearchResultPanel;
class SqliteConnection;
struct SearchResultRow;

// "Список лиц, выходящих на пенсию": the employees of the current list whose pension date falls
// within the two days chosen, both included. Choosing a found row closes the window with OK and
// tells employeeChosen where the employee works (no work period: -1).
class PensionAgeSearchForm : public QDialog
{
    Q_OBJECT
public:
    // programFolder: where the print's template and settings are (with its trailing '/').
    PensionAgeSearchForm(SqliteConnection &connection, QString programFolder, QWidget *parent = nullptr);
    ~PensionAgeSearchForm() override;

    // The list searched; set by the main window before showing.
    void setSearchedList(const SearchedList &list) { m_list = list; }
    const SearchedList &searchedList() const { return m_list; }

    // The row chosen when the window closed with OK.
    int selectedSub = -1;
    int selectedEmpl = -1;

    Ui::PensionAgeSearchForm *ui() const { return m_ui.get(); }
    const SearchResultPanel &results() const { return *m_results; }

signals:
    // Emitted after the window closed with OK on a chosen row.
    void employeeChosen(int subdivisionId, int employeeId, int periodId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void search();
    void print();
    void choose(const SearchResultRow &row);

    std::unique_ptr<Ui::PensionAgeSearchForm> m_ui;
    SqliteConnection &m_connection;
    QString m_programFolder;
    SearchResultPanel *m_results;
    SearchedList m_list;
};
