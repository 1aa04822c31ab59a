#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class WizardSavePage;
}
class ProtocolWindow;
class TProcessForm;
class WizardSession;

// Wizard page 11: the Перечень file of the list entered, saved into a chosen folder after the
// whole-list check, whose protocol the protocol window shows as the main window's save does.
class WizardSavePage : public TWizardPanel
{
    Q_OBJECT
public:
    WizardSavePage(QPushButton *next, WizardSession &session, TProcessForm &progress, ProtocolWindow &protocol,
                 QWidget *parent = nullptr);
    ~WizardSavePage() override;

    Ui::WizardSavePage *ui() const { return m_ui.get(); }

private:
    void bBrowseClick();
    void bSaveClick();

    std::unique_ptr<Ui::WizardSavePage> m_ui;
    WizardSession &m_session;
    TProcessForm &m_progress;
    ProtocolWindow &m_protocol;
};
