/*
 * Runs the pension-age search dialog: two dates bound the search, ReachingPensionFinder finds the
 * rows, and a SearchResultPanel shows them, prints them and reports the chosen row. Each showing
 * clears the previous result and choice. Choosing a row stores its subdivision and employee,
 * closes the dialog with OK and then emits employeeChosen with -1 as the period.
 */
#include "search/PensionAgeSearchForm.h"

#include "widgets/EnterKeyFilter.h"
#include "search/SearchResultPanel.h"
#include "ui_PensionAgeSearchForm.h"

#include "app/IProgress.h"
#include "app/ProgramSettings.h"
#include "report/SearchPrintPreparation.h"
#include "search/ReachingPensionFinder.h"

PensionAgeSearchForm::PensionAgeSearchForm(SqliteConnection &connection, QString programFolder, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::PensionAgeSearchForm>()), m_connection(connection),
      m_programFolder(std::move(programFolder))
{
    m_ui->setupUi(this);
    // The panel calls choose on a double click, Enter or its go-to button.
    m_results = new SearchResultPanel(m_ui->tResult, m_ui->lResult, m_ui->bGoToSubdiv, ReachingPensionFinder::columns(),
                                      [this](const SearchResultRow &row) { choose(row); }, this);
    const QDate today = QDate::currentDate();
    // The default range comes from the finder, counted from today.
    m_ui->fFormDate->setDate(ReachingPensionFinder::defaultFrom(today));
    m_ui->fToDate->setDate(ReachingPensionFinder::defaultTo(today));
    // As in the employee search: Enter in a condition searches.
    for (QWidget *date : {m_ui->fFormDate, m_ui->fToDate})
        EnterKeyFilter::runOnEnter(date, [this] { search(); });
    connect(m_ui->bFind, &QPushButton::clicked, this, &PensionAgeSearchForm::search);
    connect(m_ui->bPrint, &QPushButton::clicked, this, &PensionAgeSearchForm::print);
    connect(m_ui->bClose, &QPushButton::clicked, this, &QDialog::reject);
}

PensionAgeSearchForm::~PensionAgeSearchForm() = default;

void PensionAgeSearchForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A reopened window starts with no choice and no rows, so an earlier result cannot be chosen
    // for another list.
    selectedSub = selectedEmpl = -1;
    m_results->clear();
    m_ui->fFormDate->setFocus();
}

void PensionAgeSearchForm::search()
{
    // Searches the list set by setSearchedList before showing.
    m_results->show(ReachingPensionFinder(m_connection).find(m_list.listId, m_ui->fFormDate->date(), m_ui->fToDate->date()));
}

void PensionAgeSearchForm::print()
{
    const SearchPrintPreparation::Particulars particulars{
        m_list.orgName, m_list.orgNum, m_list.year,
        ReachingPensionFinder::printedText(m_ui->fFormDate->date(), m_ui->fToDate->date())};
    const auto report = [&](const std::vector<QStringList> &rows) {
        // The report is built with no visible progress.
        NullProgress progress;
        return SearchPrintPreparation::toPensReport(m_programFolder, particulars, rows, progress);
    };
    m_results->print(this, report, ProgramSettings::inFolder(m_programFolder).getFormatPrint());
}

void PensionAgeSearchForm::choose(const SearchResultRow &row)
{
    selectedSub = row.subdivId;
    selectedEmpl = row.employeeId;
    // accept comes before the signal, so receivers find the dialog closed and selectedSub and
    // selectedEmpl already set.
    accept();
    emit employeeChosen(selectedSub, selectedEmpl, -1);
}
