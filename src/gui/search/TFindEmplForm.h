#pragma once

#include "search/EmployeeSearchConditions.h"
#include "search/SearchedList.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TFindEmplForm;
}
class SearchResultPanel;
class SqliteConnection;
struct SearchResultRow;
struct TReferenceData;

// "Поиск работника": employees of the current list found by insurance number, name parts, basis
// code and list code across all its subdivisions. "Найти!" or Enter in a condition searches;
// choosing a found row closes the window with OK and tells employeeChosen where the employee works.
class TFindEmplForm : public QDialog
{
    Q_OBJECT
public:
    // programFolder: where the print's template and settings are (with its trailing '/').
    TFindEmplForm(SqliteConnection &connection, const TReferenceData &reference, QString programFolder,
                  QWidget *parent = nullptr);
    ~TFindEmplForm() override;

    // The list searched; set by the main window before showing.
    void setSearchedList(const SearchedList &list) { m_list = list; }
    const SearchedList &searchedList() const { return m_list; }

    EmployeeSearchConditions conditions() const;
    // The row chosen when the window closed with OK.
    int selectedSub = -1;
    int selectedEmpl = -1;
    int selectedPeriod = -1;

    Ui::TFindEmplForm *ui() const { return m_ui.get(); }
    const SearchResultPanel &results() const { return *m_results; }

signals:
    // Emitted after the window closed with OK on a chosen row.
    void employeeChosen(int subdivisionId, int employeeId, int periodId);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fillChoices(const TReferenceData &reference);
    void search();
    void clearConditions();
    void print();
    void choose(const SearchResultRow &row);

    std::unique_ptr<Ui::TFindEmplForm> m_ui;
    SqliteConnection &m_connection;
    QString m_programFolder;
    SearchResultPanel *m_results;
    SearchedList m_list;
};
