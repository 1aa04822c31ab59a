/*
 * Closing page panel; it adds no leave or arrive, so the base versions apply and nothing is
 * stored.
 */
#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class TStage7_Ready;
}

// Wizard page 12: the closing page.
class TStage7_Ready : public TWizardPanel
{
    Q_OBJECT
public:
    explicit TStage7_Ready(QPushButton *next, QWidget *parent = nullptr);
    ~TStage7_Ready() override;

private:
    std::unique_ptr<Ui::TStage7_Ready> m_ui;
};
