#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/PositionStage.h"

#include <functional>
#include <memory>

namespace Ui {
class WizardPositionPage;
}
class QComboBox;

// Wizard page 7: one position of a subdivision, with its bases, list code and additional tariff.
class WizardPositionPage : public TWizardPanel
{
    Q_OBJECT
public:
    // addNewProff and delThisProff are the window's: another position page after this one, and this
    // page removed from the flow (after its position was deleted here).
    WizardPositionPage(QPushButton *next, SubdivisionStage &subdivision, std::function<void()> addNewProff,
                     std::function<void()> delThisProff, QWidget *parent = nullptr);
    ~WizardPositionPage() override;

    LeaveResult leave() override;
    void arrive() override;
    // The change type is asked only in a correcting list.
    void setChangeTypeComboboxVisible(bool visible);

    Ui::WizardPositionPage *ui() const { return m_ui.get(); }

private:
    PositionStage::Entry entry() const;
    std::array<QString, 3> bases() const;
    void fNameChange();
    void basisChange();
    void listCodeChange();
    void refreshTariff();
    void bDelProffClick();

    std::unique_ptr<Ui::WizardPositionPage> m_ui;
    PositionStage m_stage;
    std::function<void()> m_addNewProff;
    std::function<void()> m_delThisProff;
};
