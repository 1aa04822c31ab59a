#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/EmployeeStage.h"

#include <functional>
#include <memory>

namespace Ui {
class WizardEmployeePage;
}
class WorkPeriodsDialog;

// Wizard page 9: one employee of a subdivision with the periods worked.
class WizardEmployeePage : public TWizardPanel
{
    Q_OBJECT
public:
    // workPeriods is the window's work-periods editor; addNewEmpl and delThisEmpl are the window's.
    WizardEmployeePage(QPushButton *next, SubdivisionStage &subdivision, WorkPeriodsDialog &workPeriods,
                     std::function<void()> addNewEmpl, std::function<void()> delThisEmpl, QWidget *parent = nullptr);
    ~WizardEmployeePage() override;

    LeaveResult leave() override;
    void arrive() override;

    Ui::WizardEmployeePage *ui() const { return m_ui.get(); }

private:
    EmployeeStage::Entry entry() const;
    void fRegNumChange();
    void updateEmplButtons();
    void showPeriods();
    void bPeriodClick();
    void bDelEmplClick();

    std::unique_ptr<Ui::WizardEmployeePage> m_ui;
    SubdivisionStage &m_subdivision;
    EmployeeStage m_stage;
    WorkPeriodsDialog &m_workPeriods;
    std::function<void()> m_addNewEmpl;
    std::function<void()> m_delThisEmpl;
    QString m_regNumHint; // the field's own hint, shown while the number is right
};
