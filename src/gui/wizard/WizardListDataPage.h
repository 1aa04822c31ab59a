#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/ListDataStage.h"

#include <memory>

namespace Ui {
class WizardListDataPage;
}
class WizardSession;

// Wizard page 1: the date of drawing up, the reporting year and period, and whether the list is
// handed in for the first time.
class WizardListDataPage : public TWizardPanel
{
    Q_OBJECT
public:
    WizardListDataPage(QPushButton *next, WizardSession &session, QWidget *parent = nullptr);
    ~WizardListDataPage() override;

    LeaveResult leave() override;
    // The list is a correcting one ("Нет"): its positions carry a change type.
    bool correctingList() const;

    Ui::WizardListDataPage *ui() const { return m_ui.get(); }

private:
    ListDataStage::Entry entry() const;
    void rbCurrentDateClick();
    void fDateChange();
    // The reporting period as chosen so far; "Нарастающим итогом" only where it changes it.
    void periodChange();

    std::unique_ptr<Ui::WizardListDataPage> m_ui;
    WizardSession &m_session;
};
