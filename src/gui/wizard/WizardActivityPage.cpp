/*
 * Activity chooser page, used for the organisation and for each subdivision. The organisation form
 * offers every classifier kind and stores through OrgStage into the session. The subdivision form
 * offers only the kinds chosen for the list and stores through the SubdivisionStage. Each
 * constructor sets one of m_session and m_subdivision, and leave picks the path by it. "Дальше"
 * follows the chosen list's model.
 */
#include "wizard/WizardActivityPage.h"
#include "ui_TActivityChooser.h"
#include "ui_WizardActivityPage.h"

#include "model/TReferenceData.h"
#include "wizard/OrgStage.h"
#include "wizard/SubdivisionStage.h"
#include "wizard/WizardSession.h"

#include <QPushButton>

WizardActivityPage::WizardActivityPage(QPushButton *next, WizardSession &session, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardActivityPage>()), m_session(&session)
{
    setUp(session.reference().activityTypes, session.reference().activityNames);
}

WizardActivityPage::WizardActivityPage(QPushButton *next, SubdivisionStage &subdivision, const QString &subdivisionName,
                               QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardActivityPage>()), m_subdivision(&subdivision)
{
    setUp(subdivision.session().list().actTypes, subdivision.session().reference().activityNames);
    // The subdivision form replaces the designed organisation texts after setUp.
    m_ui->lTitle->setText(QStringLiteral("Этап 4. Сбор сведений о подразделениях"));
    m_ui->lText->setText(QStringLiteral("Используя кнопки \"Выбрать\" и \"Убрать\" сформируйте в правом поле список видов "
                                        "деятельности, характерных для подразделения (цеха) ")
                         + subdivisionName);
}

// The chooser's lists are emptied when the chooser goes, after this panel: they must no longer
// reach it.
WizardActivityPage::~WizardActivityPage()
{
    m_ui->chooser->ui()->lstSelected->model()->disconnect(this);
}

void WizardActivityPage::setUp(const QStringList &offered, const QHash<QString, QString> &names)
{
    m_ui->setupUi(this);
    Ui::TActivityChooser *chooser = m_ui->chooser->ui();
    chooser->lAll->hide();
    chooser->lstAll->setToolTip(QStringLiteral("Виды деятельности по классификатору"));
    chooser->lstAll->setAccessibleName(m_ui->lAllCaption->text());
    chooser->lstSelected->setAccessibleName(m_ui->lSelectCaption->text());
    // Names are set before the offer, so the entries read "code — name" as they are filled.
    m_ui->chooser->setNames(names);
    m_ui->chooser->setOffered(offered);
    QAbstractItemModel *chosen = chooser->lstSelected->model();
    // Connected after setOffered, so emptying the chosen list during setup does not reach
    // setBNextEnabled.
    connect(chosen, &QAbstractItemModel::rowsInserted, this, &WizardActivityPage::setBNextEnabled);
    connect(chosen, &QAbstractItemModel::rowsRemoved, this, &WizardActivityPage::setBNextEnabled);
    connect(chosen, &QAbstractItemModel::modelReset, this, &WizardActivityPage::setBNextEnabled);
}

void WizardActivityPage::setBNextEnabled()
{
    // Only while shown: a hidden page must not change the "Дальше" of the page on screen. arrive
    // sets it when the page is shown.
    if (isVisible())
        nextButton()->setEnabled(!m_ui->chooser->chosen().isEmpty());
}

void WizardActivityPage::arrive()
{
    nextButton()->setEnabled(!m_ui->chooser->chosen().isEmpty());
    QListWidget *all = m_ui->chooser->ui()->lstAll;
    all->setFocus();
    // The first entry is selected so "Выбрать" or Enter works at once; an empty list is left
    // alone.
    if (all->count() > 0)
        all->setCurrentRow(0);
}

TWizardPanel::LeaveResult WizardActivityPage::leave()
{
    if (m_subdivision)
        m_subdivision->leaveActivities(m_ui->chooser->chosen());
    else
        OrgStage::leaveActivities(*m_session, m_ui->chooser->chosen());
    return {};
}
