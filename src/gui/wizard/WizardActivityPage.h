#pragma once

#include "wizard/TWizardPanel.h"

#include <QHash>
#include <memory>

namespace Ui {
class WizardActivityPage;
}
class SubdivisionStage;
class WizardSession;

// Wizard pages 3 and 5: the activity kinds of the organisation, or of one subdivision (then the
// kinds offered are those the organisation chose).
class WizardActivityPage : public TWizardPanel
{
    Q_OBJECT
public:
    // The organisation's page.
    WizardActivityPage(QPushButton *next, WizardSession &session, QWidget *parent = nullptr);
    // A subdivision's page: the kinds the organisation chose so far are offered; subdivisionName is
    // the name typed on the subdivision's page.
    WizardActivityPage(QPushButton *next, SubdivisionStage &subdivision, const QString &subdivisionName,
                   QWidget *parent = nullptr);
    ~WizardActivityPage() override;

    LeaveResult leave() override;
    void arrive() override;

    Ui::WizardActivityPage *ui() const { return m_ui.get(); }

private:
    void setUp(const QStringList &offered, const QHash<QString, QString> &names);
    void setBNextEnabled();

    std::unique_ptr<Ui::WizardActivityPage> m_ui;
    WizardSession *m_session = nullptr;
    SubdivisionStage *m_subdivision = nullptr;
};
