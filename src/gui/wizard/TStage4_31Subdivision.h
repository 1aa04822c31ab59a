#pragma once

#include "wizard/TWizardPanel.h"

#include <memory>

namespace Ui {
class TStage4_31Subdivision;
}

// Wizard page 8: whether a named list is filled in for the subdivision.
class TStage4_31Subdivision : public TWizardPanel
{
    Q_OBJECT
public:
    explicit TStage4_31Subdivision(QPushButton *next, QWidget *parent = nullptr);
    ~TStage4_31Subdivision() override;

    void arrive() override;
    bool wantNameList() const;

    Ui::TStage4_31Subdivision *ui() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::TStage4_31Subdivision> m_ui;
};
