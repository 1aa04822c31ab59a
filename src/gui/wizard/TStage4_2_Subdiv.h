#pragma once

#include "wizard/TWizardPanel.h"
#include "wizard/PositionStage.h"

#include <functional>
#include <memory>

namespace Ui {
class TStage4_2_Subdiv;
}
class QComboBox;

// Wizard page 7: one position of a subdivision, with its bases, list code and additional tariff.
class TStage4_2_Subdiv : public TWizardPanel
{
    Q_OBJECT
public:
    // addNewProff and delThisProff are the window's: another position page after this one, and this
    // page removed from the flow (after its position was deleted here).
    TStage4_2_Subdiv(QPushButton *next, SubdivisionStage &subdivision, std::function<void()> addNewProff,
                     std::function<void()> delThisProff, QWidget *parent = nullptr);
    ~TStage4_2_Subdiv() override;

    LeaveResult leave() override;
    void arrive() override;
    // The change type is asked only in a correcting list.
    void setChangeTypeComboboxVisible(bool visible);

    Ui::TStage4_2_Subdiv *ui() const { return m_ui.get(); }

private:
    PositionStage::Entry entry() const;
    std::array<QString, 3> bases() const;
    void fNameChange();
    void basisChange();
    void listCodeChange();
    void refreshTariff();
    void bDelProffClick();

    std::unique_ptr<Ui::TStage4_2_Subdiv> m_ui;
    PositionStage m_stage;
    std::function<void()> m_addNewProff;
    std::function<void()> m_delThisProff;
};
