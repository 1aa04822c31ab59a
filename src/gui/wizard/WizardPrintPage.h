#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class WizardPrintPage;
}

// Wizard page 10: where the Перечень is printed.
class WizardPrintPage : public TWizardPanel
{
    Q_OBJECT
public:
    explicit WizardPrintPage(QPushButton *next, QWidget *parent = nullptr);
    ~WizardPrintPage() override;

private:
    std::unique_ptr<Ui::WizardPrintPage> m_ui;
};
