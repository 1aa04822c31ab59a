/*
 * Declares the introduction page, which owns its generated form and overrides only arrive. It has
 * no ui() accessor and keeps the base leave.
 */
#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class WizardPositionsIntroPage;
}

// Wizard page 6: the introduction to a subdivision's positions.
class WizardPositionsIntroPage : public TWizardPanel
{
    Q_OBJECT
public:
    explicit WizardPositionsIntroPage(QPushButton *next, QWidget *parent = nullptr);
    ~WizardPositionsIntroPage() override;

    void arrive() override;

private:
    std::unique_ptr<Ui::WizardPositionsIntroPage> m_ui;
};
