/*
 * Declares the organisation page, which keeps the session by reference, owns its generated form,
 * and recomputes Next from OrgStage on arrive and on edits.
 */
#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/OrgStage.h"

#include <memory>

namespace Ui {
class WizardOrgPage;
}
class WizardSession;

// Wizard page 2: the organisation and its three officials.
class WizardOrgPage : public TWizardPanel
{
    Q_OBJECT
public:
    WizardOrgPage(QPushButton *next, WizardSession &session, QWidget *parent = nullptr);
    ~WizardOrgPage() override;

    LeaveResult leave() override;
    void arrive() override;

    Ui::WizardOrgPage *ui() const { return m_ui.get(); }

private:
    OrgStage::Entry entry() const;
    void setBNextEnabled();

    std::unique_ptr<Ui::WizardOrgPage> m_ui;
    WizardSession &m_session;
};
