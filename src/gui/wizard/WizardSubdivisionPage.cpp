/*
 * Collects one subdivision entry from the page's fields and checks it against SubdivisionStage.
 * Every text edit and checkbox click runs fNumChange, which asks SubdivisionStage::missing which
 * required fields are empty, marks their captions and enables the next button only when nothing is
 * missing. arrive reruns that check and focuses the number field. leave hands the typed entry to
 * the stage and returns the stage's result together with its node text. The production and section
 * panels start hidden and then follow their checkboxes.
 */
#include "wizard/WizardSubdivisionPage.h"
#include "ui_WizardSubdivisionPage.h"

#include <QPushButton>

WizardSubdivisionPage::WizardSubdivisionPage(QPushButton *next, WizardSession &session, int number, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardSubdivisionPage>()), m_stage(session, number)
{
    // setupUi creates every widget in m_ui, so it must run before any of the hide, connect or
    // caption calls below.
    m_ui->setupUi(this);
    m_ui->pManufacture->hide();
    m_ui->pSection->hide();
    for (QLineEdit *edit : {m_ui->fNum, m_ui->fName, m_ui->fMName, m_ui->fSectionName})
        connect(edit, &QLineEdit::textChanged, this, &WizardSubdivisionPage::fNumChange);
    connect(m_ui->chManuf, &QCheckBox::clicked, this, &WizardSubdivisionPage::chManufClick);
    connect(m_ui->chSection, &QCheckBox::clicked, this, &WizardSubdivisionPage::chSectionClick);
    moveOnEnter({m_ui->fNum, m_ui->fName, m_ui->chManuf, m_ui->fMName, m_ui->fMDiscription, m_ui->chSection,
                 m_ui->fSectionName, m_ui->fSectionDiscription});
    enterToNext(m_ui->fDiscription);
    // The four required captions start marked, matching the empty fields, until the first check on
    // arrive replaces this.
    for (QLabel *caption : {m_ui->lNum, m_ui->lName, m_ui->lMName, m_ui->lSectionName})
        markMissing(caption, true);
}

WizardSubdivisionPage::~WizardSubdivisionPage() = default;

QString WizardSubdivisionPage::typedName() const
{
    return m_ui->fName->text();
}

SubdivisionStage::Entry WizardSubdivisionPage::entry() const
{
    SubdivisionStage::Entry entry;
    entry.num = m_ui->fNum->text();
    entry.name = m_ui->fName->text();
    entry.discript = m_ui->fDiscription->toPlainText();
    entry.manufacture = m_ui->chManuf->isChecked();
    entry.manufName = m_ui->fMName->text();
    entry.manufDiscr = m_ui->fMDiscription->text();
    entry.section = m_ui->chSection->isChecked();
    entry.sectName = m_ui->fSectionName->text();
    entry.sectDiscr = m_ui->fSectionDiscription->text();
    return entry;
}

void WizardSubdivisionPage::fNumChange()
{
    using Field = SubdivisionStage::Field;
    const auto missing = SubdivisionStage::missing(entry());
    auto isMissing = [&missing](Field field) { return std::find(missing.begin(), missing.end(), field) != missing.end(); };
    markMissing(m_ui->lNum, isMissing(Field::Num));
    markMissing(m_ui->lName, isMissing(Field::Name));
    // These two captions follow their own field's emptiness rather than the stage's list, so they
    // turn red even while their panel is hidden. Only `missing` decides the next button.
    markMissing(m_ui->lMName, m_ui->fMName->text().trimmed().isEmpty());
    markMissing(m_ui->lSectionName, m_ui->fSectionName->text().trimmed().isEmpty());
    nextButton()->setEnabled(missing.empty());
}

void WizardSubdivisionPage::chManufClick()
{
    m_ui->pManufacture->setVisible(m_ui->chManuf->isChecked());
    // The check is rerun because entry() passes the checkbox state to the stage, so a click can
    // change which fields count as missing.
    fNumChange();
}

void WizardSubdivisionPage::chSectionClick()
{
    m_ui->pSection->setVisible(m_ui->chSection->isChecked());
    fNumChange();
}

void WizardSubdivisionPage::arrive()
{
    fNumChange();
    m_ui->fNum->setFocus();
}

TWizardPanel::LeaveResult WizardSubdivisionPage::leave()
{
    const SubdivisionStage::Entry typed = entry();
    // The entry is read once, so leave and nodeText both see the same values.
    return {m_stage.leave(typed), m_stage.nodeText(typed)};
}
