/*
 * Declares the closing page, which owns its generated form and adds no behaviour beyond the base
 * panel's.
 */
#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class WizardReadyPage;
}

// Wizard page 12: the closing page.
class WizardReadyPage : public TWizardPanel
{
    Q_OBJECT
public:
    explicit WizardReadyPage(QPushButton *next, QWidget *parent = nullptr);
    ~WizardReadyPage() override;

private:
    std::unique_ptr<Ui::WizardReadyPage> m_ui;
};
