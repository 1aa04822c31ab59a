/*
 * Collects the first page's answers: the drawing-up date (today or a typed one), the reporting
 * year from three radio buttons, the period from the combo, the progressive-total flag and
 * first-time or correcting. Captions for today and the years come from ListDataStage, based on
 * today's date at construction. Next follows ListDataStage::nextEnabled whenever the date choice
 * or the typed date changes, while year, period and progressive changes only update the period
 * caption and the checkbox's enabled state. leave passes the entry and the current date to
 * ListDataStage.
 */
#include "wizard/WizardListDataPage.h"
#include "ui_WizardListDataPage.h"

#include <QPushButton>

WizardListDataPage::WizardListDataPage(QPushButton *next, WizardSession &session, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardListDataPage>()), m_session(session)
{
    m_ui->setupUi(this);
    const QDate today = QDate::currentDate();
    m_ui->rbCurrentDate->setText(ListDataStage::currentDateCaption(today));
    m_ui->rbCurrentDate->setAccessibleName(m_ui->rbCurrentDate->text());
    const auto years = ListDataStage::yearChoices(today);
    // The buttons take years[0], years[1] and years[2] in the order past, current, next, so
    // yearChoices must supply at least three captions.
    QRadioButton *yearButtons[] = {m_ui->rbPast, m_ui->rbCurrent, m_ui->rbNext};
    for (int i = 0; i < 3; ++i) {
        yearButtons[i]->setText(years[i]);
        yearButtons[i]->setAccessibleName(years[i]);
    }
    m_ui->ComboBox1->addItems(ListDataStage::periodItems());
    m_ui->ComboBox1->setCurrentIndex(0);
    connect(m_ui->rbCurrentDate, &QRadioButton::clicked, this, &WizardListDataPage::rbCurrentDateClick);
    // Both date radio buttons share one handler, which enables the date field only for the
    // other-date choice.
    connect(m_ui->rbOtherDate, &QRadioButton::clicked, this, &WizardListDataPage::rbCurrentDateClick);
    connect(m_ui->fDate, &QLineEdit::textChanged, this, &WizardListDataPage::fDateChange);
    for (QRadioButton *year : yearButtons)
        connect(year, &QRadioButton::toggled, this, &WizardListDataPage::periodChange);
    connect(m_ui->ComboBox1, &QComboBox::currentIndexChanged, this, &WizardListDataPage::periodChange);
    connect(m_ui->chbProgrTotal, &QCheckBox::toggled, this, &WizardListDataPage::periodChange);
    // Runs once so the caption and checkbox match the initial choices before any signal fires.
    periodChange();
    moveOnEnter({m_ui->rbCurrentDate, m_ui->rbOtherDate, m_ui->fDate, m_ui->rbPast, m_ui->rbCurrent, m_ui->rbNext,
                 m_ui->ComboBox1, m_ui->chbProgrTotal, m_ui->rbYes});
    // Enter on rbNo moves to the next page instead of the next field.
    enterToNext(m_ui->rbNo);
}

WizardListDataPage::~WizardListDataPage() = default;

ListDataStage::Entry WizardListDataPage::entry() const
{
    ListDataStage::Entry entry;
    entry.currentDate = m_ui->rbCurrentDate->isChecked();
    entry.otherDate = m_ui->fDate->displayText();
    // The year is the caption of the checked button. If none is checked, it stays empty.
    for (const QRadioButton *year : {m_ui->rbPast, m_ui->rbCurrent, m_ui->rbNext}) {
        if (year->isChecked())
            entry.year = year->text();
    }
    entry.periodIndex = m_ui->ComboBox1->currentIndex();
    entry.progressive = m_ui->chbProgrTotal->isChecked();
    entry.firstTime = m_ui->rbYes->isChecked();
    return entry;
}

bool WizardListDataPage::correctingList() const
{
    return m_ui->rbNo->isChecked();
}

void WizardListDataPage::rbCurrentDateClick()
{
    m_ui->fDate->setEnabled(m_ui->rbOtherDate->isChecked());
    nextButton()->setEnabled(ListDataStage::nextEnabled(entry()));
}

void WizardListDataPage::periodChange()
{
    const ListDataStage::Entry shown = entry();
    m_ui->chbProgrTotal->setEnabled(ListDataStage::progressiveMatters(shown));
    m_ui->lPeriod->setText(ListDataStage::periodCaption(shown));
}

void WizardListDataPage::fDateChange()
{
    nextButton()->setEnabled(ListDataStage::nextEnabled(entry()));
}

TWizardPanel::LeaveResult WizardListDataPage::leave()
{
    // The date is read again at leave time, not taken from the construction-time captions.
    ListDataStage::leave(m_session, entry(), QDate::currentDate());
    return {};
}
