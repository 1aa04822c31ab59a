#pragma once

#include "wizard/WizardPageHost.h"
#include "wizard/WizardSession.h"

#include <QDialog>
#include <QHash>
#include <memory>

namespace Ui {
class DataEntryWizard;
}
class QTreeWidgetItem;
class ProtocolWindow;
class WorkPeriodsDialog;
class TProcessForm;
class TWizardPanel;
class WizardFlow;

// "Ввод данных с помощью мастера": a new list entered step by step, page after page, each page
// storing its part as the user leaves it. The stage tree on the left shows the pages; the flow
// decides which page follows and when pages are created. A wizard enters one list: each opening
// gets a window of its own.
class DataEntryWizard : public QDialog, private WizardPageHost
{
    Q_OBJECT
public:
    DataEntryWizard(TListDBModule &module, const TReferenceData &reference, QWidget *parent = nullptr);
    ~DataEntryWizard() override;

    // Shows the window modally; the key of the list entered when the user finished with "Закрыть",
    // otherwise -1 (a list whose organisation had been stored stays in the database all the same).
    int run();

    const WizardFlow &flow() const { return *m_flow; }
    // The panel of a page, for the window tests.
    TWizardPanel *panel(int pageId) const { return m_panels.value(pageId); }
    TWizardPanel *currentPanel() const;
    WorkPeriodsDialog *workPeriods() const { return m_workPeriods; }
    Ui::DataEntryWizard *ui() const { return m_ui.get(); }

public slots:
    void reject() override;

private:
    // WizardPageHost
    void pageCreated(const WizardPage &page) override;
    void pageRemoved(const WizardPage &page) override;
    QString leavePage(const WizardPage &page) override;
    void hidePage(const WizardPage &page) override;
    void showPage(const WizardPage &page) override;
    void refuse(const QString &message) override;
    int organisationActivityCount() override;
    bool nameListWanted(const WizardPage &intro) override;
    bool confirmNextSubdivision() override;

    TWizardPanel *createPanel(const WizardPage &page);
    class WizardSubdivisionPage *subdivisionPanel(int subdivisionPageId) const;
    void setButtons(const WizardPage &shown);
    // In the status line and in the hint of "Дальше".
    void showNextRefusal(const QString &refusal);
    void runMove(const std::function<void()> &step);
    void drawTree();
    void stageTreeClick(QTreeWidgetItem *item);
    void bReadyClick();
    void bHelpClick();

    std::unique_ptr<Ui::DataEntryWizard> m_ui;
    WizardSession m_session;
    WorkPeriodsDialog *m_workPeriods = nullptr;
    TProcessForm *m_progress = nullptr;
    ProtocolWindow *m_protocol = nullptr;
    QHash<int, TWizardPanel *> m_panels;
    std::unique_ptr<WizardFlow> m_flow;
    QString m_nextHint;
    bool m_isOk = false;
    bool m_drawing = false;
};
