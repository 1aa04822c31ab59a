/*
 * Organisation page panel: its fields are read into an OrgStage::Entry, setBNextEnabled and arrive
 * drive "Дальше", and leave works on the WizardSession, held by reference, which must outlive the
 * page.
 */
#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/OrgStage.h"

#include <memory>

namespace Ui {
class TStage2_Org;
}
class WizardSession;

// Wizard page 2: the organisation and its three officials.
class TStage2_Org : public TWizardPanel
{
    Q_OBJECT
public:
    TStage2_Org(QPushButton *next, WizardSession &session, QWidget *parent = nullptr);
    ~TStage2_Org() override;

    LeaveResult leave() override;
    void arrive() override;

    Ui::TStage2_Org *ui() const { return m_ui.get(); }

private:
    OrgStage::Entry entry() const;
    void setBNextEnabled();

    std::unique_ptr<Ui::TStage2_Org> m_ui;
    WizardSession &m_session;
};
