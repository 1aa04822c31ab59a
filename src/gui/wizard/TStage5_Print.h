#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class TStage5_Print;
}

// Wizard page 10: where the Перечень is printed.
class TStage5_Print : public TWizardPanel
{
    Q_OBJECT
public:
    explicit TStage5_Print(QPushButton *next, QWidget *parent = nullptr);
    ~TStage5_Print() override;

private:
    std::unique_ptr<Ui::TStage5_Print> m_ui;
};
