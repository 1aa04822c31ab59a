/*
 * Shows and edits one employee of a subdivision. entry() gathers the typed fields into an
 * EmployeeStage::Entry, and every edit reruns updateEmplButtons, which asks EmployeeStage which
 * fields are missing, whether the registration number has a problem, and which buttons apply. The
 * periods grid is filled from m_stage.periods() on arrive and again after the work-periods dialog
 * closes, and selecting a row shows that row's post-staff text in the memo. Leaving hands the
 * entry to the stage, while adding and deleting an employee go through the window's callbacks,
 * with deletion first removing what is stored.
 */
#include "wizard/WizardEmployeePage.h"
#include "ui_WizardEmployeePage.h"

#include "widgets/ColumnWidths.h"
#include "wizard/WorkPeriodsDialog.h"

#include "model/Abbreviations.h"
#include "wizard/SubdivisionStage.h"
#include "wizard/WizardSession.h"

#include <QMessageBox>
#include <QPushButton>

WizardEmployeePage::WizardEmployeePage(QPushButton *next, SubdivisionStage &subdivision, WorkPeriodsDialog &workPeriods,
                                   std::function<void()> addNewEmpl, std::function<void()> delThisEmpl, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardEmployeePage>()), m_subdivision(subdivision),
      m_stage(subdivision), m_workPeriods(workPeriods), m_addNewEmpl(std::move(addNewEmpl)),
      m_delThisEmpl(std::move(delThisEmpl))
{
    m_ui->setupUi(this);
    // The form's own tooltip is kept, passed through Abbreviations::explained, so
    // updateEmplButtons can put it back once the number has no problem.
    m_regNumHint = Abbreviations::explained(m_ui->fRegNum->toolTip());
    m_ui->DBGrid1->setColumnCount(3);
    m_ui->DBGrid1->setHorizontalHeaderLabels({QStringLiteral("period_id"), QStringLiteral("Дата начала"),
                                              QStringLiteral("Дата окончания")});
    // Column 0 holds the period id and carries the post-staff text under Qt::UserRole. It is
    // hidden, but the currentCellChanged handler reads it.
    m_ui->DBGrid1->setColumnHidden(0, true);
    ColumnWidths::apply(*m_ui->DBGrid1, {{1, 88}, {2, 88}});
    // Only the new row is used. item() gives null for a row of -1 or a row with no item, and then
    // the memo is emptied.
    connect(m_ui->DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        const QTableWidgetItem *item = m_ui->DBGrid1->item(row, 0);
        m_ui->DBMemo1->setPlainText(item ? item->data(Qt::UserRole).toString() : QString());
    });
    // The registration number and all three name fields recheck the page on each keystroke.
    // fPensionDate is not connected, so its edits alone do not refresh captions or buttons.
    for (QLineEdit *edit : {m_ui->fRegNum, m_ui->fFam, m_ui->fNam, m_ui->fOt})
        connect(edit, &QLineEdit::textChanged, this, &WizardEmployeePage::fRegNumChange);
    // Toggling chNoOt also goes through fRegNumChange, which empties the patronymic while the box
    // is ticked.
    connect(m_ui->chNoOt, &QCheckBox::toggled, this, &WizardEmployeePage::fRegNumChange);
    moveOnEnter({m_ui->fRegNum, m_ui->fPensionDate, m_ui->fFam, m_ui->fNam, m_ui->fOt});
    connect(m_ui->bPeriod, &QPushButton::clicked, this, &WizardEmployeePage::bPeriodClick);
    connect(m_ui->bAddEmpl, &QPushButton::clicked, this, [this] { m_addNewEmpl(); });
    connect(m_ui->bDelEmpl, &QPushButton::clicked, this, &WizardEmployeePage::bDelEmplClick);
    // Sets captions and buttons once at construction. Next is left alone here because the page is
    // not yet visible.
    updateEmplButtons();
}

WizardEmployeePage::~WizardEmployeePage() = default;

EmployeeStage::Entry WizardEmployeePage::entry() const
{
    EmployeeStage::Entry entry;
    // displayText is used for the two masked-looking fields, so any input-mask blanks appear as
    // shown. The name fields use text().
    entry.regNum = m_ui->fRegNum->displayText();
    entry.pensionDate = m_ui->fPensionDate->displayText();
    entry.fam = m_ui->fFam->text();
    entry.nam = m_ui->fNam->text();
    entry.ot = m_ui->fOt->text();
    entry.noOt = m_ui->chNoOt->isChecked();
    return entry;
}

void WizardEmployeePage::fRegNumChange()
{
    updateEmplButtons();
    // Clearing fOt emits textChanged, which calls this method again. On that second pass the field
    // is already empty, so the recursion stops there.
    if (m_ui->chNoOt->isChecked() && !m_ui->fOt->text().isEmpty())
        m_ui->fOt->clear();
}

void WizardEmployeePage::updateEmplButtons()
{
    using Field = EmployeeStage::Field;
    const EmployeeStage::Entry typed = entry();
    const auto missing = EmployeeStage::missing(typed);
    auto isMissing = [&missing](Field field) { return std::find(missing.begin(), missing.end(), field) != missing.end(); };
    markMissing(m_ui->lRegNum, isMissing(Field::RegNum));
    markMissing(m_ui->lFam, isMissing(Field::Fam));
    markMissing(m_ui->lNam, isMissing(Field::Nam));
    markMissing(m_ui->lOt, isMissing(Field::Ot));
    const QString numberProblem = EmployeeStage::regNumProblem(typed.regNum);
    // While the number has a problem, the problem text replaces the field's hint and also becomes
    // the caption's tooltip. Otherwise the caption's tooltip is emptied.
    m_ui->fRegNum->setToolTip(numberProblem.isEmpty() ? m_regNumHint : numberProblem);
    m_ui->lRegNum->setToolTip(numberProblem);
    const EmployeeStage::Buttons buttons = m_stage.buttons(typed);
    // The next button is passed in from outside the page, so it and the refusal signal are only
    // driven while this page is shown.
    if (isVisible()) {
        nextButton()->setEnabled(buttons.next);
        emit nextRefusalChanged(buttons.refusal);
    }
    // Adding another employee is allowed exactly when moving on is.
    m_ui->bAddEmpl->setEnabled(buttons.next);
    m_ui->bPeriod->setEnabled(buttons.periods);
}

void WizardEmployeePage::showPeriods()
{
    const auto rows = m_stage.periods();
    // setRowCount drops surplus rows from an earlier call. The new items are then owned by the
    // table.
    m_ui->DBGrid1->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        auto *key = new QTableWidgetItem(QString::number(rows[row].periodId));
        key->setData(Qt::UserRole, rows[row].postStaff);
        m_ui->DBGrid1->setItem(row, 0, key);
        m_ui->DBGrid1->setItem(row, 1, new QTableWidgetItem(rows[row].begDate));
        m_ui->DBGrid1->setItem(row, 2, new QTableWidgetItem(rows[row].endDate));
    }
    // Selecting cell (0,1) lets the currentCellChanged handler fill the memo from the first row.
    // With no rows there is no such cell, so the memo is cleared directly.
    if (!rows.empty())
        m_ui->DBGrid1->setCurrentCell(0, 1);
    else
        m_ui->DBMemo1->clear();
}

void WizardEmployeePage::arrive()
{
    // Buttons are refreshed first because the page is now visible, so Next and the refusal state
    // are set here.
    updateEmplButtons();
    m_ui->fRegNum->setFocus();
    showPeriods();
}

TWizardPanel::LeaveResult WizardEmployeePage::leave()
{
    m_stage.leave(entry());
    // The family name is returned as the second member of the result.
    return {QString(), m_ui->fFam->text()};
}

void WizardEmployeePage::bPeriodClick()
{
    const EmployeeStage::Entry typed = entry();
    const TEmployee &employee = m_stage.prepareForPeriods(typed);
    // An employee id of -1 from prepareForPeriods stops the edit with the stage's message that the
    // subdivision is not stored.
    if (employee.empl_id == -1) {
        QMessageBox::warning(this, window()->windowTitle(), EmployeeStage::subdivisionNotStoredMessage());
        return;
    }
    m_workPeriods.editPeriods(m_subdivision.session().db(), employee, m_subdivision.positions(),
                             m_subdivision.session().reportingPeriod(), EmployeeStage::periodsCaption(typed));
    // The periods may have changed in the dialog, so the grid and the button states are both
    // rebuilt.
    showPeriods();
    updateEmplButtons();
}

void WizardEmployeePage::bDelEmplClick()
{
    const QString question = m_stage.deleteQuestion(entry());
    // An empty question deletes without asking. Otherwise only Ok proceeds.
    if (!question.isEmpty()
        && QMessageBox::question(this, window()->windowTitle(), question, QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    // Stored data is removed before the window's callback takes the page out of the flow.
    m_stage.deleteStored();
    m_delThisEmpl();
}
