#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class TStage4_21_Subdiv;
}

// Wizard page 6: the introduction to a subdivision's positions.
class TStage4_21_Subdiv : public TWizardPanel
{
    Q_OBJECT
public:
    explicit TStage4_21_Subdiv(QPushButton *next, QWidget *parent = nullptr);
    ~TStage4_21_Subdiv() override;

    void arrive() override;

private:
    std::unique_ptr<Ui::TStage4_21_Subdiv> m_ui;
};
