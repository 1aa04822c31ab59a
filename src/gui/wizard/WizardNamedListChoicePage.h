#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class WizardNamedListChoicePage;
}

// Wizard page 8: whether a named list is filled in for the subdivision.
class WizardNamedListChoicePage : public TWizardPanel
{
    Q_OBJECT
public:
    explicit WizardNamedListChoicePage(QPushButton *next, QWidget *parent = nullptr);
    ~WizardNamedListChoicePage() override;

    void arrive() override;
    bool wantNameList() const;

    Ui::WizardNamedListChoicePage *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::WizardNamedListChoicePage> m_ui;
};
