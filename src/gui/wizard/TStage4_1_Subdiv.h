#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/SubdivisionStage.h"

#include <memory>

namespace Ui {
class TStage4_1_Subdiv;
}

// Wizard page 4: one subdivision (workshop) with its production and section. The pages below it
// (activities, positions, named list) work on the subdivision this page holds.
class TStage4_1_Subdiv : public TWizardPanel
{
    Q_OBJECT
public:
    TStage4_1_Subdiv(QPushButton *next, WizardSession &session, int number, QWidget *parent = nullptr);
    ~TStage4_1_Subdiv() override;

    LeaveResult leave() override;
    void arrive() override;

    SubdivisionStage &stage() { return m_stage; }
    QString typedName() const;

    Ui::TStage4_1_Subdiv *ui() const { return m_ui.get(); }

private:
    SubdivisionStage::Entry entry() const;
    void fNumChange();
    void chManufClick();
    void chSectionClick();

    std::unique_ptr<Ui::TStage4_1_Subdiv> m_ui;
    SubdivisionStage m_stage;
};
