/*
 * Edits one position of a subdivision. entry() reads every field into a PositionStage::Entry, and
 * fNameChange asks the stage which fields are missing, marks their captions, and gates Next and
 * the add button. Changing any of the three basis combos rebuilds the list-12 combo from the
 * stage's codes for those bases and recomputes the tariff checkbox. Choosing a list code
 * recomputes the tariff and may rewrite the OKPDTR field. leave passes the entry to the stage,
 * while adding and deleting go through the window's callbacks, with deletion after stored data is
 * removed.
 */
#include "wizard/WizardPositionPage.h"
#include "ui_WizardPositionPage.h"

#include "editor/CodeNameDelegate.h"
#include "widgets/DecimalKeyFilter.h"
#include "widgets/UpperCaseInput.h"

#include "model/TReferenceData.h"
#include "wizard/SubdivisionStage.h"
#include "wizard/WizardSession.h"

#include <QMessageBox>
#include <QPushButton>

WizardPositionPage::WizardPositionPage(QPushButton *next, SubdivisionStage &subdivision, std::function<void()> addNewProff,
                                   std::function<void()> delThisProff, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardPositionPage>()), m_stage(subdivision),
      m_addNewProff(std::move(addNewProff)), m_delThisProff(std::move(delThisProff))
{
    m_ui->setupUi(this);
    const TReferenceData &reference = subdivision.session().reference();
    // Each basis combo gets the same codes with nothing selected, upper-case input, and a recheck
    // on every change of its edit text, typed or picked.
    for (QComboBox *basis : {m_ui->cbPosBasis1, m_ui->cbPosBasis2, m_ui->cbPosBasis3}) {
        basis->addItems(reference.basisCodes);
        basis->setCurrentIndex(-1);
        UpperCaseInput::install(basis);
        connect(basis, &QComboBox::editTextChanged, this, &WizardPositionPage::basisChange);
    }
    CodeNameDelegate::install(m_ui->cbPosList12, reference.list12Names);
    m_ui->cbPosChangeType->addItems(reference.changeTypes);
    // The change type starts empty. Whether it is shown at all is set through
    // setChangeTypeComboboxVisible.
    m_ui->cbPosChangeType->setCurrentIndex(-1);
    m_ui->bDelProff->setWhatsThis(QStringLiteral("по причине ошибочного ввода"));
    // fDiscr, the tariff checkbox and the change type are not connected here, so editing them
    // alone does not recheck the page.
    for (QLineEdit *edit : {m_ui->fName, m_ui->fOkpdtr, m_ui->fTotalStaff, m_ui->fTotalFact, m_ui->fBegDate, m_ui->fEndDate,
                            m_ui->fDocs})
        connect(edit, &QLineEdit::textChanged, this, &WizardPositionPage::fNameChange);
    connect(m_ui->cbPosList12, &QComboBox::editTextChanged, this, &WizardPositionPage::listCodeChange);
    // Total staff accepts a decimal number, while the actual count accepts only a whole number.
    DecimalKeyFilter::install(m_ui->fTotalStaff);
    DecimalKeyFilter::installWholeNumber(m_ui->fTotalFact);
    moveOnEnter({m_ui->fName, m_ui->fOkpdtr, m_ui->fTotalStaff, m_ui->fTotalFact, m_ui->fBegDate, m_ui->fEndDate,
                 m_ui->fDiscr, m_ui->cbPosBasis1, m_ui->cbPosBasis2, m_ui->cbPosBasis3, m_ui->cbPosList12,
                 m_ui->ChkAddTariff, m_ui->fDocs, m_ui->cbPosChangeType});
    connect(m_ui->bAddProff, &QPushButton::clicked, this, [this] { m_addNewProff(); });
    connect(m_ui->bDelProff, &QPushButton::clicked, this, &WizardPositionPage::bDelProffClick);
    // Sets the captions and the add button once at construction. Next is not touched because the
    // page is not yet visible.
    fNameChange();
}

WizardPositionPage::~WizardPositionPage() = default;

std::array<QString, 3> WizardPositionPage::bases() const
{
    return {m_ui->cbPosBasis1->currentText(), m_ui->cbPosBasis2->currentText(), m_ui->cbPosBasis3->currentText()};
}

PositionStage::Entry WizardPositionPage::entry() const
{
    PositionStage::Entry entry;
    entry.proff = m_ui->fName->text();
    entry.okpdtr = m_ui->fOkpdtr->text();
    entry.total = m_ui->fTotalStaff->text();
    entry.fact = m_ui->fTotalFact->text();
    entry.begDate = m_ui->fBegDate->displayText();
    entry.endDate = m_ui->fEndDate->displayText();
    entry.discr = m_ui->fDiscr->text();
    entry.basis = bases();
    entry.list12 = m_ui->cbPosList12->currentText();
    entry.addTariff = m_ui->ChkAddTariff->isChecked();
    entry.docs = m_ui->fDocs->text();
    entry.changeType = m_ui->cbPosChangeType->currentText();
    return entry;
}

void WizardPositionPage::setChangeTypeComboboxVisible(bool visible)
{
    m_ui->lChangeType->setVisible(visible);
    m_ui->cbPosChangeType->setVisible(visible);
}

void WizardPositionPage::fNameChange()
{
    using Field = PositionStage::Field;
    const auto missing = m_stage.missing(entry());
    auto isMissing = [&missing](Field field) { return std::find(missing.begin(), missing.end(), field) != missing.end(); };
    // Each caption is paired with the field it marks. The end date, description and change type
    // have no caption here.
    const std::pair<QLabel *, Field> captions[] = {{m_ui->lName, Field::Proff},     {m_ui->lTotalStaff, Field::Total},
                                                   {m_ui->lTotalFact, Field::Fact}, {m_ui->lDocs, Field::Docs},
                                                   {m_ui->lBeg, Field::BegDate},    {m_ui->lBasis, Field::Basis},
                                                   {m_ui->lPos12, Field::List12}};
    for (const auto &[caption, field] : captions)
        markMissing(caption, isMissing(field));
    // The next button comes from outside the page, so it is only set while this page is shown.
    if (isVisible())
        nextButton()->setEnabled(missing.empty());
    m_ui->bAddProff->setEnabled(missing.empty());
}

void WizardPositionPage::refreshTariff()
{
    // The stage decides from the bases whether the tariff is ticked, and from the bases and list
    // code whether the user may untick it.
    m_ui->ChkAddTariff->setChecked(m_stage.tariffDue(bases()));
    m_ui->ChkAddTariff->setEnabled(m_stage.tariffMayBeUnticked(bases(), m_ui->cbPosList12->currentText()));
}

void WizardPositionPage::basisChange()
{
    refreshTariff();
    // The list codes depend on the bases, so the combo is refilled and left with no code selected
    // and empty edit text.
    m_ui->cbPosList12->clear();
    m_ui->cbPosList12->addItems(m_stage.listCodes(bases()));
    m_ui->cbPosList12->setCurrentIndex(-1);
    m_ui->cbPosList12->setEditText(QString());
    fNameChange();
}

void WizardPositionPage::listCodeChange()
{
    refreshTariff();
    const QString code = m_ui->cbPosList12->currentText();
    // OKPDTR is rewritten only once a code is present. Its new text comes from the stage, based on
    // the current OKPDTR and the code.
    if (!code.isEmpty())
        m_ui->fOkpdtr->setText(m_stage.okpdtrAfterListCode(m_ui->fOkpdtr->text(), code));
    fNameChange();
}

void WizardPositionPage::arrive()
{
    fNameChange();
    m_ui->fName->setFocus();
}

TWizardPanel::LeaveResult WizardPositionPage::leave()
{
    m_stage.leave(entry());
    // The position name is returned as the second member of the result.
    return {QString(), m_ui->fName->text()};
}

void WizardPositionPage::bDelProffClick()
{
    const QString question = m_stage.deleteQuestion();
    // An empty question deletes without asking. Otherwise only Ok proceeds, after which stored
    // data is removed and the window drops the page.
    if (!question.isEmpty()
        && QMessageBox::question(this, window()->windowTitle(), question, QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok)
        return;
    m_stage.deleteStored();
    m_delThisProff();
}
