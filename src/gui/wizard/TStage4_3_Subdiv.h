#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/EmployeeStage.h"

#include <functional>
#include <memory>

namespace Ui {
class TStage4_3_Subdiv;
}
class TPeriodForm;

// Wizard page 9: one employee of a subdivision with the periods worked.
class TStage4_3_Subdiv : public TWizardPanel
{
    Q_OBJECT
public:
    // periodForm is the window's work-periods editor; addNewEmpl and delThisEmpl are the window's.
    TStage4_3_Subdiv(QPushButton *next, SubdivisionStage &subdivision, TPeriodForm &periodForm,
                     std::function<void()> addNewEmpl, std::function<void()> delThisEmpl, QWidget *parent = nullptr);
    ~TStage4_3_Subdiv() override;

    LeaveResult leave() override;
    void arrive() override;

    Ui::TStage4_3_Subdiv *ui() const { return m_ui.get(); }

private:
    EmployeeStage::Entry entry() const;
    void fRegNumChange();
    void updateEmplButtons();
    void showPeriods();
    void bPeriodClick();
    void bDelEmplClick();

    std::unique_ptr<Ui::TStage4_3_Subdiv> m_ui;
    SubdivisionStage &m_subdivision;
    EmployeeStage m_stage;
    TPeriodForm &m_periodForm;
    std::function<void()> m_addNewEmpl;
    std::function<void()> m_delThisEmpl;
    QString m_regNumHint; // the field's own hint, shown while the number is right
};
