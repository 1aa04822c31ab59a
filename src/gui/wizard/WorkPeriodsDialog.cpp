/*
 * Edits one employee's work periods through a PeriodEditor that lives only while the dialog is
 * open. editPeriods creates the editor, fills the profession list, shows the period grid and the
 * entry the editor opens, runs the dialog modally and then drops the editor. shownEntry reads the
 * form into a PeriodEditor::Entry and showEntry writes one back. A grid click, add, delete or
 * profession choice each passes the shown entry to the editor and shows what it returns. done
 * hands the shown entry to the editor's close before the dialog finishes. m_showing keeps
 * validation and list refills quiet while showEntry fills the controls.
 */
#include "wizard/WorkPeriodsDialog.h"
#include "ui_WorkPeriodsDialog.h"

#include "editor/CodeNameDelegate.h"
#include "widgets/ColumnWidths.h"
#include "widgets/DecimalKeyFilter.h"
#include "widgets/EnterKeyFilter.h"

#include "model/TReferenceData.h"

#include <QMessageBox>

namespace {
// The fixed order of the three basis slots; shownEntry and showEntry index entry.basis by it.
std::array<QComboBox *, 3> basisCombos(Ui::WorkPeriodsDialog &ui)
{
    return {ui.cbPosBasis1, ui.cbPosBasis2, ui.cbPosBasis3};
}

void markMissing(QLabel *caption, bool missing)
{
    // An empty style sheet returns the caption to its inherited colour.
    caption->setStyleSheet(missing ? QStringLiteral("color: red;") : QString());
}

void replaceItems(QComboBox *combo, const QStringList &items)
{
    // The typed text is kept because clear() drops it. Index -1 leaves no item selected, so
    // setEditText restores the old text instead of showing the first new item.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}
}

WorkPeriodsDialog::WorkPeriodsDialog(const TReferenceData &reference, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::WorkPeriodsDialog>()), m_reference(reference)
{
    m_ui->setupUi(this);
    m_ui->DBPeriodGrid->setColumnCount(3);
    m_ui->DBPeriodGrid->setHorizontalHeaderLabels({QStringLiteral("period_id"), QStringLiteral("Дата начала"),
                                                   QStringLiteral("Дата окончания")});
    // The hidden column 0 holds the period_id that periodClicked reads back.
    m_ui->DBPeriodGrid->setColumnHidden(0, true);
    ColumnWidths::apply(*m_ui->DBPeriodGrid, {{1, 88}, {2, 88}});
    CodeNameDelegate::install(m_ui->cbPosList12, reference.list12Names);
    for (QComboBox *combo : basisCombos(*m_ui)) {
        combo->addItems(reference.basisCodes);
        connect(combo, &QComboBox::editTextChanged, this, &WorkPeriodsDialog::basisChanged);
    }
    connect(m_ui->cbProf, &QComboBox::textActivated, this, &WorkPeriodsDialog::professionChosen);
    for (QLineEdit *edit : {m_ui->fBegDate, m_ui->fEndDate, m_ui->fPost, m_ui->fRate, m_ui->fHours})
        connect(edit, &QLineEdit::textChanged, this, &WorkPeriodsDialog::validate);
    for (QComboBox *combo : {m_ui->cbProf, m_ui->cbPosList12})
        connect(combo, &QComboBox::editTextChanged, this, &WorkPeriodsDialog::validate);
    DecimalKeyFilter::install(m_ui->fRate);
    DecimalKeyFilter::install(m_ui->fHours);
    for (QWidget *control : {static_cast<QWidget *>(m_ui->fBegDate), static_cast<QWidget *>(m_ui->fEndDate),
                             static_cast<QWidget *>(m_ui->cbProf), static_cast<QWidget *>(m_ui->fPost),
                             static_cast<QWidget *>(m_ui->cbPosBasis1), static_cast<QWidget *>(m_ui->cbPosBasis2),
                             static_cast<QWidget *>(m_ui->cbPosBasis3), static_cast<QWidget *>(m_ui->cbPosList12),
                             static_cast<QWidget *>(m_ui->fRate), static_cast<QWidget *>(m_ui->fHours)})
        EnterKeyFilter::moveOnEnter(control);
    // cellClicked also passes a column, which the lambda drops.
    connect(m_ui->DBPeriodGrid, &QTableWidget::cellClicked, this, [this](int row) { periodClicked(row); });
    connect(m_ui->bAddPeriod, &QPushButton::clicked, this, &WorkPeriodsDialog::addPeriod);
    connect(m_ui->bDelPeriod, &QPushButton::clicked, this, &WorkPeriodsDialog::deletePeriod);
    connect(m_ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
}

WorkPeriodsDialog::~WorkPeriodsDialog() = default;

void WorkPeriodsDialog::editPeriods(SqliteConnection &db, const TEmployee &employee, const std::vector<TListPosition> &positions,
                              const TPeriod &reporting, const QString &caption)
{
    m_reporting = reporting;
    // Handlers other than validate, refillListCodes and done use m_editor unchecked. They can run
    // only while the dialog is shown, between this line and the reset below.
    m_editor = std::make_unique<PeriodEditor>(db, m_reference, employee, positions);
    m_ui->lEmpl->setText(caption);
    m_ui->cbProf->clear();
    m_ui->cbProf->addItems(m_editor->professions());
    showRows();
    showEntry(m_editor->open(m_reporting));
    exec();
    // done has already passed the shown entry to close. After the reset, later validate or done
    // calls do nothing to the editor.
    m_editor.reset();
}

void WorkPeriodsDialog::done(int result)
{
    // Every way of closing (bClose's accept, or a reject such as Escape) passes through done, so
    // the editor receives the shown entry in each case.
    if (m_editor)
        m_editor->close(shownEntry());
    QDialog::done(result);
}

PeriodEditor::Entry WorkPeriodsDialog::shownEntry() const
{
    PeriodEditor::Entry entry;
    entry.begDate = m_ui->fBegDate->displayText();
    entry.endDate = m_ui->fEndDate->displayText();
    entry.profession = m_ui->cbProf->currentText();
    entry.post = m_ui->fPost->text();
    const auto combos = basisCombos(*m_ui);
    for (int slot = 0; slot < 3; ++slot)
        entry.basis[slot] = combos[slot]->currentText().toUpper();
    entry.list12 = m_ui->cbPosList12->currentText();
    entry.rate = m_ui->fRate->text();
    entry.hours = m_ui->fHours->text();
    return entry;
}

void WorkPeriodsDialog::showEntry(const PeriodEditor::Entry &entry)
{
    // Each setText or setEditText below emits a signal. While m_showing is set, validate and
    // basisChanged return at once, so nothing runs on a half-filled form; validate runs once at
    // the end.
    m_showing = true;
    m_ui->fBegDate->setText(entry.begDate);
    m_ui->fEndDate->setText(entry.endDate);
    // Clearing the index first makes the combo show the entry's profession text rather than a list
    // item.
    m_ui->cbProf->setCurrentIndex(-1);
    m_ui->cbProf->setEditText(entry.profession);
    m_ui->fPost->setText(entry.post);
    const auto combos = basisCombos(*m_ui);
    for (int slot = 0; slot < 3; ++slot)
        combos[slot]->setEditText(entry.basis[slot]);
    // The list codes are rebuilt from the bases just shown before the list code text is set.
    // replaceItems would otherwise keep the previous entry's text.
    refillListCodes();
    m_ui->cbPosList12->setEditText(entry.list12);
    m_ui->fRate->setText(entry.rate);
    m_ui->fHours->setText(entry.hours);
    m_showing = false;
    validate();
}

void WorkPeriodsDialog::showRows()
{
    const auto rows = m_editor->rows();
    m_ui->DBPeriodGrid->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        m_ui->DBPeriodGrid->setItem(row, 0, new QTableWidgetItem(QString::number(rows[row].periodId)));
        m_ui->DBPeriodGrid->setItem(row, 1, new QTableWidgetItem(rows[row].begDate));
        m_ui->DBPeriodGrid->setItem(row, 2, new QTableWidgetItem(rows[row].endDate));
        // The editor's current period is selected. The current row afterwards decides whose
        // postStaff is shown; -1 or an out-of-range row shows empty text.
        if (rows[row].periodId == m_editor->currentPeriodId())
            m_ui->DBPeriodGrid->selectRow(row);
    }
    const int current = m_ui->DBPeriodGrid->currentRow();
    m_ui->mPostStaff->setPlainText(current >= 0 && current < static_cast<int>(rows.size()) ? rows[current].postStaff : QString());
}

void WorkPeriodsDialog::validate()
{
    if (m_showing || !m_editor)
        return;
    using Field = PeriodEditor::Field;
    // The editor returns the fields it finds invalid; each caption turns red only when its field
    // is in that list.
    const auto invalid = m_editor->invalid(shownEntry());
    auto wrong = [&invalid](Field field) { return std::find(invalid.begin(), invalid.end(), field) != invalid.end(); };
    markMissing(m_ui->lProf, wrong(Field::Profession));
    markMissing(m_ui->lBeg, wrong(Field::BegDate));
    markMissing(m_ui->lEnd, wrong(Field::EndDate));
    markMissing(m_ui->lBasis, wrong(Field::Basis));
    markMissing(m_ui->lPos12, wrong(Field::List12));
    markMissing(m_ui->lRate, wrong(Field::Rate));
    // Adding is possible only when the editor reports no invalid field.
    m_ui->bAddPeriod->setEnabled(invalid.empty());
}

void WorkPeriodsDialog::refillListCodes()
{
    if (!m_editor)
        return;
    replaceItems(m_ui->cbPosList12, m_editor->listCodes(shownEntry().basis));
}

void WorkPeriodsDialog::basisChanged()
{
    if (m_showing)
        return;
    refillListCodes();
    validate();
}

void WorkPeriodsDialog::professionChosen()
{
    PeriodEditor::Entry entry = shownEntry();
    // The editor updates the entry in place from the chosen profession. Showing it then refills
    // the list codes and revalidates.
    m_editor->takeProfession(entry);
    showEntry(entry);
}

void WorkPeriodsDialog::periodClicked(int row)
{
    const QTableWidgetItem *key = m_ui->DBPeriodGrid->item(row, 0);
    if (!key)
        return;
    // The shown entry goes along with the chosen id, so the editor also receives the period being
    // left.
    const PeriodEditor::Entry chosen = m_editor->choose(key->text().toInt(), shownEntry());
    showRows();
    showEntry(chosen);
}

void WorkPeriodsDialog::addPeriod()
{
    const PeriodEditor::Entry entry = shownEntry();
    // The add button is already disabled for invalid input, and this check repeats that rule
    // before anything is written.
    if (!m_editor->valid(entry))
        return;
    showEntry(m_editor->add(entry, m_reporting));
    showRows();
    m_ui->fBegDate->setFocus();
}

void WorkPeriodsDialog::deletePeriod()
{
    // -1 means no current period, so there is nothing to delete.
    if (m_editor->currentPeriodId() == -1)
        return;
    if (QMessageBox::question(this, windowTitle(), PeriodEditor::deleteQuestion(shownEntry()),
                              QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    // The editor returns the entry to show after the deletion, and the grid is rebuilt from its
    // rows.
    showEntry(m_editor->deleteCurrent(m_reporting));
    showRows();
}
