/*
 * Gathers the organisation's registration number, name, type and three officials into an
 * OrgStage::Entry. After each edit of a required field, it asks OrgStage::missing which fields are
 * still lacking, marks their captions, and enables Next only when none are. leave passes the entry
 * and the session to OrgStage.
 */
#include "wizard/WizardOrgPage.h"
#include "ui_WizardOrgPage.h"

#include "model/TReferenceData.h"
#include "wizard/WizardSession.h"

#include <QPushButton>

WizardOrgPage::WizardOrgPage(QPushButton *next, WizardSession &session, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardOrgPage>()), m_session(session)
{
    m_ui->setupUi(this);
    m_ui->cbOrgType->addItems(session.reference().orgTypes);
    // No type is preselected, so the type stays missing until one is picked. The allowed types are
    // also passed to OrgStage::missing.
    m_ui->cbOrgType->setCurrentIndex(-1);
    // Only required fields are connected. The director's post and phone and the whole PK official
    // do not trigger a recheck.
    for (QLineEdit *edit : {m_ui->fRegNum, m_ui->fName, m_ui->fDirFIO, m_ui->fBossOKFIO, m_ui->fBossOKPhone})
        connect(edit, &QLineEdit::textChanged, this, &WizardOrgPage::setBNextEnabled);
    connect(m_ui->cbOrgType, &QComboBox::currentTextChanged, this, &WizardOrgPage::setBNextEnabled);
    moveOnEnter({m_ui->fRegNum, m_ui->fName, m_ui->cbOrgType, m_ui->fDirFIO, m_ui->fDirPost, m_ui->fDirPhone,
                 m_ui->fBossOKFIO, m_ui->fBossOKPost, m_ui->fBossOKPhone, m_ui->fBossPKFIO, m_ui->fBossPKPost});
    enterToNext(m_ui->fBossPKPhone);
    // All required captions start marked before any check runs, and arrive reruns the check.
    for (QLabel *caption : {m_ui->lRegNum, m_ui->lName, m_ui->lOrgType, m_ui->lDirFIO, m_ui->lBossOKFIO, m_ui->lBossOKPhone})
        markMissing(caption, true);
}

WizardOrgPage::~WizardOrgPage() = default;

OrgStage::Entry WizardOrgPage::entry() const
{
    OrgStage::Entry entry;
    // Only the registration number is trimmed. The other fields go to the stage as typed.
    entry.regNum = m_ui->fRegNum->displayText().trimmed();
    entry.name = m_ui->fName->text();
    entry.orgType = m_ui->cbOrgType->currentText();
    entry.dir = TOfficial{-1, m_ui->fDirFIO->text(), m_ui->fDirPost->text(), m_ui->fDirPhone->text()};
    entry.bossOK = TOfficial{-1, m_ui->fBossOKFIO->text(), m_ui->fBossOKPost->text(), m_ui->fBossOKPhone->text()};
    entry.bossPK = TOfficial{-1, m_ui->fBossPKFIO->text(), m_ui->fBossPKPost->text(), m_ui->fBossPKPhone->text()};
    return entry;
}

void WizardOrgPage::setBNextEnabled()
{
    using Field = OrgStage::Field;
    const auto missing = OrgStage::missing(entry(), m_session.reference().orgTypes);
    auto isMissing = [&missing](Field field) { return std::find(missing.begin(), missing.end(), field) != missing.end(); };
    markMissing(m_ui->lRegNum, isMissing(Field::RegNum));
    markMissing(m_ui->lName, isMissing(Field::Name));
    markMissing(m_ui->lOrgType, isMissing(Field::OrgType));
    markMissing(m_ui->lDirFIO, isMissing(Field::DirFio));
    markMissing(m_ui->lBossOKFIO, isMissing(Field::BossOKFio));
    markMissing(m_ui->lBossOKPhone, isMissing(Field::BossOKPhone));
    // Next is enabled exactly when no required field is missing.
    nextButton()->setEnabled(missing.empty());
}

void WizardOrgPage::arrive()
{
    setBNextEnabled();
    m_ui->fRegNum->setFocus();
}

TWizardPanel::LeaveResult WizardOrgPage::leave()
{
    OrgStage::leave(m_session, entry());
    return {};
}
