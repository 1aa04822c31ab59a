/*
 * Dialog that searches the employees of the list set through setSearchedList. The conditions typed
 * into its fields are gathered by conditions() and passed, with the list's key, to an
 * EmployeeFinder built over the shared connection; the rows it finds go to the SearchResultPanel.
 * Choosing a row there stores that row's subdivision, employee and period keys, closes the dialog
 * with OK and emits employeeChosen. Each time the dialog is shown, the previous choice and results
 * are cleared and focus returns to the insurance number field.
 */
#include "search/TFindEmplForm.h"

#include "editor/CodeNameDelegate.h"
#include "widgets/EnterKeyFilter.h"
#include "search/SearchResultPanel.h"
#include "app/ThemeIcon.h"
#include "ui_TFindEmplForm.h"

#include "app/IProgress.h"
#include "app/ProgramSettings.h"
#include "model/TReferenceData.h"
#include "report/SearchPrintPreparation.h"
#include "search/EmployeeFinder.h"

#include <QLineEdit>

TFindEmplForm::TFindEmplForm(SqliteConnection &connection, const TReferenceData &reference, QString programFolder,
                             QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TFindEmplForm>()), m_connection(connection),
      m_programFolder(std::move(programFolder))
{
    m_ui->setupUi(this);
    // The panel drives the result table, its label and the go-to-subdivision button; the lambda
    // routes the row picked there to choose.
    m_results = new SearchResultPanel(m_ui->tResult, m_ui->lResult, m_ui->bGoToSubdiv, EmployeeFinder::columns(),
                                      [this](const SearchResultRow &row) { choose(row); }, this);
    m_ui->bClear->setIcon(ThemeIcon::get("edit-clear", QStyle::SP_DialogResetButton));
    fillChoices(reference);
    // Enter in any text condition or in either combo box starts a search instead of reaching the
    // dialog's default button.
    for (QWidget *condition : std::initializer_list<QWidget *>{m_ui->fSNILS, m_ui->fFam, m_ui->fNam, m_ui->fOt, m_ui->cbBasis,
                                                                m_ui->cbList12})
        EnterKeyFilter::runOnEnter(condition, [this] { search(); });
    connect(m_ui->bFind, &QPushButton::clicked, this, &TFindEmplForm::search);
    connect(m_ui->bClear, &QToolButton::clicked, this, &TFindEmplForm::clearConditions);
    connect(m_ui->bPrint, &QPushButton::clicked, this, &TFindEmplForm::print);
    connect(m_ui->bClose, &QPushButton::clicked, this, &QDialog::reject);
}

TFindEmplForm::~TFindEmplForm() = default;

void TFindEmplForm::fillChoices(const TReferenceData &reference)
{
    m_ui->cbBasis->addItems(reference.basisCodes);
    m_ui->cbList12->addItems(reference.list12);
    // Index -1 leaves both combos with no code preselected, so neither the basis nor the list code
    // restricts a search until the user picks one.
    m_ui->cbBasis->setCurrentIndex(-1);
    m_ui->cbList12->setCurrentIndex(-1);
    CodeNameDelegate::install(m_ui->cbList12, reference.list12Names);
}

void TFindEmplForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Reset on every show, so a dialog reused after an earlier choice reports -1 until a new row
    // is chosen.
    selectedSub = selectedEmpl = selectedPeriod = -1;
    m_results->clear();
    m_ui->fSNILS->setFocus();
}

EmployeeSearchConditions TFindEmplForm::conditions() const
{
    return {m_ui->fSNILS->text(), m_ui->fFam->text(),           m_ui->fNam->text(),
            m_ui->fOt->text(),    m_ui->cbBasis->currentText(), m_ui->cbList12->currentText()};
}

void TFindEmplForm::search()
{
    // A new finder is built for each search, and the list key comes from m_list, so
    // setSearchedList must run before the first search.
    m_results->show(EmployeeFinder(m_connection).find(m_list.listId, conditions()));
}

void TFindEmplForm::clearConditions()
{
    for (QLineEdit *field : {m_ui->fSNILS, m_ui->fFam, m_ui->fNam, m_ui->fOt})
        field->clear();
    for (QComboBox *choice : {m_ui->cbBasis, m_ui->cbList12}) {
        choice->setCurrentIndex(-1);
        // clearEditText also wipes text typed into an editable combo, which index -1 alone may
        // leave behind.
        choice->clearEditText();
    }
    m_results->clear();
}

void TFindEmplForm::print()
{
    // The conditions are read again at print time, so the printed heading shows what the fields
    // hold now, even if they were edited after the last search.
    const SearchPrintPreparation::Particulars particulars{m_list.orgName, m_list.orgNum, m_list.year,
                                                          conditions().printedText()};
    // The panel supplies the rows to print; the report is built with a NullProgress, so no
    // progress is shown while it is prepared.
    const auto report = [&](const std::vector<QStringList> &rows) {
        NullProgress progress;
        return SearchPrintPreparation::findEmplReport(m_programFolder, particulars, rows, progress);
    };
    m_results->print(this, report, ProgramSettings::inFolder(m_programFolder).getFormatPrint());
}

void TFindEmplForm::choose(const SearchResultRow &row)
{
    selectedSub = row.subdivId;
    selectedEmpl = row.employeeId;
    selectedPeriod = row.periodId;
    // accept() comes before the signal, so receivers find the dialog already closed with OK and
    // the selected fields already set.
    accept();
    emit employeeChosen(selectedSub, selectedEmpl, selectedPeriod);
}
