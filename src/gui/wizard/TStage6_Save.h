#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class TStage6_Save;
}
class TNameLoadProcess;
class TProcessForm;
class WizardSession;

// Wizard page 11: the Перечень file of the list entered, saved into a chosen folder after the
// whole-list check, whose protocol the protocol window shows as the main window's save does.
class TStage6_Save : public TWizardPanel
{
    Q_OBJECT
public:
    TStage6_Save(QPushButton *next, WizardSession &session, TProcessForm &progress, TNameLoadProcess &protocol,
                 QWidget *parent = nullptr);
    ~TStage6_Save() override;

    Ui::TStage6_Save *ui() const { return m_ui.get(); }

private:
    void bBrowseClick();
    void bSaveClick();

    std::unique_ptr<Ui::TStage6_Save> m_ui;
    WizardSession &m_session;
    TProcessForm &m_progress;
    TNameLoadProcess &m_protocol;
};
