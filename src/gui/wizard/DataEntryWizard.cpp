/*
 * Runs the data-entry dialog. WizardFlow decides which pages exist and which one is shown, and it
 * calls back through the WizardPageHost overrides below. For each page the flow creates, this
 * class builds a panel, keeps it in m_panels under the page id and adds it to the pClient stack.
 * Every move, whether from a button, a tree click or a panel's own add or remove button, goes
 * through runMove: the flow acts, then the stage tree is redrawn from the flow's tree lines. run
 * returns the list key only after "Закрыть".
 */
#include "wizard/DataEntryWizard.h"
#include "ui_DataEntryWizard.h"

#include "widgets/AbbreviationHints.h"
#include "app/DesktopOpen.h"
#include "widgets/EnterKeyFilter.h"
#include "progress/ProtocolWindow.h"
#include "wizard/WorkPeriodsDialog.h"
#include "progress/TProcessForm.h"
#include "wizard/WizardListDataPage.h"
#include "wizard/WizardOrgPage.h"
#include "wizard/WizardActivityPage.h"
#include "wizard/WizardSubdivisionPage.h"
#include "wizard/WizardPositionsIntroPage.h"
#include "wizard/WizardPositionPage.h"
#include "wizard/WizardNamedListChoicePage.h"
#include "wizard/WizardEmployeePage.h"
#include "wizard/WizardPrintPage.h"
#include "wizard/WizardSavePage.h"
#include "wizard/WizardReadyPage.h"
#include "app/ThemeIcon.h"

#include "app/ProgramDir.h"
#include "wizard/WizardFlow.h"

#include <QMessageBox>
#include <QScreen>

DataEntryWizard::DataEntryWizard(TListDBModule &module, const TReferenceData &reference, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::DataEntryWizard>()), m_session(module, reference)
{
    m_ui->setupUi(this);
    m_ui->lPicture->setPixmap(ThemeIcon::get("system-run", QStyle::SP_CommandLink).pixmap(32, 32));
    m_ui->bHelp->setIcon(ThemeIcon::get("help-contents", QStyle::SP_DialogHelpButton));
    m_ui->bReady->hide();
    // Kept so showNextRefusal can put back the designed hint of "Дальше" once a refusal clears.
    m_nextHint = m_ui->bNext->toolTip();
    // Parented to the dialog; createPanel hands references to these to the employee and save
    // panels.
    m_workPeriods = new WorkPeriodsDialog(reference, this);
    m_progress = new TProcessForm(this);
    m_protocol = new ProtocolWindow(this);
    connect(m_ui->bNext, &QPushButton::clicked, this, [this] { runMove([this] { m_flow->next(); }); });
    connect(m_ui->bPrev, &QPushButton::clicked, this, [this] { runMove([this] { m_flow->back(); }); });
    connect(m_ui->bCancel, &QPushButton::clicked, this, &DataEntryWizard::reject);
    connect(m_ui->bReady, &QPushButton::clicked, this, &DataEntryWizard::bReadyClick);
    connect(m_ui->bHelp, &QPushButton::clicked, this, &DataEntryWizard::bHelpClick);
    connect(m_ui->StageTree, &QTreeWidget::itemClicked, this, &DataEntryWizard::stageTreeClick);
    // Enter on a focused button presses it, as Space does: the keys that move through a page also
    // move through the wizard.
    for (QPushButton *button : {m_ui->bHelp, m_ui->bCancel, m_ui->bPrev, m_ui->bNext, m_ui->bReady})
        EnterKeyFilter::runOnEnter(button, [button] {
            if (button->isEnabled())
                button->click();
        });
    // From here on the flow's calls arrive in the private WizardPageHost overrides.
    m_flow = std::make_unique<WizardFlow>(static_cast<WizardPageHost &>(*this));
    setButtons(m_flow->currentPage());
    drawTree();
    // Centres the window on the primary screen; if there is no screen, it stays where Qt put it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

DataEntryWizard::~DataEntryWizard() = default;

int DataEntryWizard::run()
{
    exec();
    // The result of exec is not used: only bReadyClick sets m_isOk, so Cancel, Esc or the close
    // box give -1.
    return m_isOk ? m_session.list().list_id : -1;
}

TWizardPanel *DataEntryWizard::currentPanel() const
{
    // QHash::value gives null for an id that has no panel.
    return m_panels.value(m_flow->currentPage().id);
}

void DataEntryWizard::runMove(const std::function<void()> &step)
{
    // The tree is redrawn after every step, because a step can add or remove pages, rename nodes
    // or change the selected one.
    step();
    drawTree();
}

WizardSubdivisionPage *DataEntryWizard::subdivisionPanel(int subdivisionPageId) const
{
    // The cast assumes the id is that of a Subdivision page's panel.
    return static_cast<WizardSubdivisionPage *>(m_panels.value(subdivisionPageId));
}

TWizardPanel *DataEntryWizard::createPanel(const WizardPage &page)
{
    // Every panel gets "Дальше" so it can enable the button from its own completeness test.
    QPushButton *next = m_ui->bNext;
    switch (page.kind) {
    case WizardPageKind::ListData:
        return new WizardListDataPage(next, m_session);
    case WizardPageKind::Organisation:
        return new WizardOrgPage(next, m_session);
    case WizardPageKind::OrgActivity:
        return new WizardActivityPage(next, m_session);
    case WizardPageKind::Subdivision:
        return new WizardSubdivisionPage(next, m_session, page.subdivisionNumber);
    case WizardPageKind::SubdivActivity: {
        // The subdivision's activity page works on the stage of its parent subdivision page and
        // shows the name typed there, so that panel must already be in m_panels.
        WizardSubdivisionPage *subdivision = subdivisionPanel(page.parentId);
        return new WizardActivityPage(next, subdivision->stage(), subdivision->typedName());
    }
    case WizardPageKind::PositionsIntro:
        return new WizardPositionsIntroPage(next);
    case WizardPageKind::Position:
        // The add and remove callbacks go through runMove, so the tree reflects the page added
        // after this one or this page's removal.
        return new WizardPositionPage(
            next, subdivisionPanel(page.parentId)->stage(), [this] { runMove([this] { m_flow->addPosition(); }); },
            [this] { runMove([this] { m_flow->removeCurrentPage(); }); });
    case WizardPageKind::NameListIntro:
        return new WizardNamedListChoicePage(next);
    case WizardPageKind::Employee:
        return new WizardEmployeePage(
            next, subdivisionPanel(page.parentId)->stage(), *m_workPeriods,
            [this] { runMove([this] { m_flow->addEmployee(); }); }, [this] { runMove([this] { m_flow->removeCurrentPage(); }); });
    case WizardPageKind::PrintHint:
        return new WizardPrintPage(next);
    case WizardPageKind::XmlSave:
        return new WizardSavePage(next, m_session, *m_progress, *m_protocol);
    case WizardPageKind::Ready:
        return new WizardReadyPage(next);
    }
    return nullptr;
}

void DataEntryWizard::pageCreated(const WizardPage &page)
{
    TWizardPanel *panel = createPanel(page);
    m_panels.insert(page.id, panel);
    // Refusals come only from the panel on screen; a refusal emitted by a panel that is not shown
    // is dropped.
    AbbreviationHints::install(panel);
    connect(panel, &TWizardPanel::nextRefusalChanged, this, [this, panel](const QString &refusal) {
        if (panel == m_ui->pClient->currentWidget())
            showNextRefusal(refusal);
    });
    m_ui->pClient->addWidget(panel);
}

void DataEntryWizard::pageRemoved(const WizardPage &page)
{
    // The panel's own button may be the one whose click is running: it goes once the click is over.
    if (TWizardPanel *panel = m_panels.take(page.id)) {
        m_ui->pClient->removeWidget(panel);
        panel->deleteLater();
    }
}

QString DataEntryWizard::leavePage(const WizardPage &page)
{
    // The panel stores its data. A non-empty nodeText renames the page's tree node, and the
    // refusal goes back to the flow; empty means the page may be left.
    const TWizardPanel::LeaveResult result = m_panels.value(page.id)->leave();
    if (!result.nodeText.isEmpty())
        m_flow->setNodeText(page.id, result.nodeText);
    return result.refusal;
}

// Nothing to do: showPage's setCurrentWidget replaces the panel on screen.
void DataEntryWizard::hidePage(const WizardPage &) {}

void DataEntryWizard::showPage(const WizardPage &page)
{
    TWizardPanel *panel = m_panels.value(page.id);
    m_ui->pClient->setCurrentWidget(panel);
    if (page.kind == WizardPageKind::Position) {
        // The flow's first page is taken to be the list-data page; its "No" to first entry marks a
        // correcting list, the only case where the change type is asked.
        const auto *listData = static_cast<WizardListDataPage *>(m_panels.value(m_flow->pages().front().id));
        static_cast<WizardPositionPage *>(panel)->setChangeTypeComboboxVisible(listData->correctingList());
    }
    // Buttons are set and the old refusal is cleared before arrive, so the state of "Дальше" that
    // arrive sets, and any refusal it emits, is what remains.
    setButtons(page);
    showNextRefusal(QString());
    panel->arrive();
}

void DataEntryWizard::showNextRefusal(const QString &refusal)
{
    m_ui->lStatus->setText(refusal);
    m_ui->bNext->setToolTip(refusal.isEmpty() ? m_nextHint : refusal);
}

void DataEntryWizard::setButtons(const WizardPage &shown)
{
    // m_flow is still null while WizardFlow's constructor runs; a page shown then counts as the
    // first.
    const bool first = !m_flow || m_flow->indexOf(shown.id) == 0;
    // On the Ready page "Дальше" is disabled and "Закрыть" (bReady) appears in its place.
    const bool last = shown.kind == WizardPageKind::Ready;
    m_ui->bPrev->setEnabled(!first);
    m_ui->bNext->setEnabled(!last);
    m_ui->bReady->setVisible(last);
}

void DataEntryWizard::refuse(const QString &message)
{
    QMessageBox::critical(this, windowTitle(), message);
}

int DataEntryWizard::organisationActivityCount()
{
    // The number of activity kinds chosen for the organisation, as stored in the session's list.
    return static_cast<int>(m_session.list().actTypes.size());
}

bool DataEntryWizard::nameListWanted(const WizardPage &intro)
{
    return static_cast<WizardNamedListChoicePage *>(m_panels.value(intro.id))->wantNameList();
}

bool DataEntryWizard::confirmNextSubdivision()
{
    return QMessageBox::question(this, windowTitle(), WizardFlow::nextSubdivisionQuestion(),
                                 QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

// The selected node is bold, the nodes of pages not reached yet are grey.
void DataEntryWizard::drawTree()
{
    // The tree is rebuilt from scratch; stageTreeClick ignores clicks while this flag is set.
    m_drawing = true;
    QTreeWidget *tree = m_ui->StageTree;
    tree->clear();
    std::vector<QTreeWidgetItem *> parents;
    std::vector<QTreeWidgetItem *> collapsed;
    QTreeWidgetItem *selected = nullptr;
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    for (const WizardFlow::TreeLine &line : m_flow->tree()) {
        // parents is the path of the last item at each depth; cutting it to the line's depth
        // leaves the parent at the back. For depths 0, 1, 1, 0, the second and third lines hang
        // under the first, and the fourth is top-level again.
        parents.resize(line.depth);
        auto *item = parents.empty() ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, line.text);
        // The page id lets a click on the node be turned back into a flow move.
        item->setData(0, Qt::UserRole, line.pageId);
        QFont font = item->font(0);
        font.setBold(line.selected);
        item->setFont(0, font);
        if (!line.reached)
            item->setForeground(0, grey);
        if (line.selected)
            selected = item;
        parents.push_back(item);
        if (line.collapsed)
            collapsed.push_back(item);
    }
    // Everything is expanded first; then only the nodes the flow marks as collapsed are closed.
    tree->expandAll();
    for (QTreeWidgetItem *item : collapsed)
        item->setExpanded(false);
    if (selected)
        tree->setCurrentItem(selected);
    m_drawing = false;
}

void DataEntryWizard::stageTreeClick(QTreeWidgetItem *item)
{
    if (m_drawing || !item)
        return;
    const int pageId = item->data(0, Qt::UserRole).toInt();
    runMove([this, pageId] { m_flow->clickNode(pageId); });
}

void DataEntryWizard::bReadyClick()
{
    // Set before accept, so run returns the list key and reject does not cancel the session.
    m_isOk = true;
    accept();
}

void DataEntryWizard::reject()
{
    // Cancel, Esc and the close box all end here; the session is cancelled unless the user had
    // finished.
    if (!m_isOk)
        m_session.cancel();
    QDialog::reject();
}

void DataEntryWizard::bHelpClick()
{
    // Opens the manual found in the session's program folder with the desktop's default handler.
    DesktopOpen::open(this, OpenFailure::Kind::Manual, ProgramDir::manualFile(m_session.programFolder()));
}
