#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/SubdivisionStage.h"

#include <memory>

namespace Ui {
class WizardSubdivisionPage;
}

// Wizard page 4: one subdivision (workshop) with its production and section. The pages below it
// (activities, positions, named list) work on the subdivision this page holds.
class WizardSubdivisionPage : public TWizardPanel
{
    Q_OBJECT
public:
    WizardSubdivisionPage(QPushButton *next, WizardSession &session, int number, QWidget *parent = nullptr);
    ~WizardSubdivisionPage() override;

    LeaveResult leave() override;
    void arrive() override;

    SubdivisionStage &stage() { return m_stage; }
    QString typedName() const;

    Ui::WizardSubdivisionPage *ui() const { return m_ui.get(); }

private:
    SubdivisionStage::Entry entry() const;
    void fNumChange();
    void chManufClick();
    void chSectionClick();

    std::unique_ptr<Ui::WizardSubdivisionPage> m_ui;
    SubdivisionStage m_stage;
};
