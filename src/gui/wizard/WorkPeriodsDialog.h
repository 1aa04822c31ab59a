#pragma once

#include "wizard/PeriodEditor.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace Ui {
class WorkPeriodsDialog;
}
class QLineEdit;
class SqliteConnection;
struct TReferenceData;

// "Периоды работы": the work periods of one stored employee, edited one at a time straight in the
// database. A period is written when the user chooses another one, adds one or closes the window
// (then only when it is valid). The professions offered are those of the positions given; choosing
// one takes over its bases and list code.
class WorkPeriodsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WorkPeriodsDialog(const TReferenceData &reference, QWidget *parent = nullptr);
    ~WorkPeriodsDialog() override;

    // Shows the window modally for the employee (who must be stored: empl_id not -1); caption is
    // the employee as the window's title line shows it; a new period is offered as the whole
    // reporting period. Returns when the window is closed.
    void editPeriods(SqliteConnection &db, const TEmployee &employee, const std::vector<TListPosition> &positions,
                     const TPeriod &reporting, const QString &caption);

    Ui::WorkPeriodsDialog *ui() const { return m_ui.get(); }

protected:
    void done(int result) override;

private:
    PeriodEditor::Entry shownEntry() const;
    void showEntry(const PeriodEditor::Entry &entry);
    void showRows();
    void validate();
    void basisChanged();
    void professionChosen();
    void periodClicked(int row);
    void addPeriod();
    void deletePeriod();
    void refillListCodes();
    void filterDecimal(QLineEdit *edit);

    std::unique_ptr<Ui::WorkPeriodsDialog> m_ui;
    const TReferenceData &m_reference;
    std::unique_ptr<PeriodEditor> m_editor;
    TPeriod m_reporting;
    bool m_showing = false;
};
