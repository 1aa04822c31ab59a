/*
 * Panel for the list's date and reporting period. Its radio buttons, date field, period combo and
 * progressive box are read into a ListDataStage::Entry. ListDataStage decides the captions, which
 * controls are enabled and whether "Дальше" is allowed. leave passes the entry and today's date to
 * ListDataStage::leave and never refuses.
 */
#include "wizard/TStage1_List.h"
#include "ui_TStage1_List.h"

#include <QPushButton>

TStage1_List::TStage1_List(QPushButton *next, WizardSession &session, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::TStage1_List>()), m_session(session)
{
    m_ui->setupUi(this);
    const QDate today = QDate::currentDate();
    m_ui->rbCurrentDate->setText(ListDataStage::currentDateCaption(today));
    m_ui->rbCurrentDate->setAccessibleName(m_ui->rbCurrentDate->text());
    const auto years = ListDataStage::yearChoices(today);
    // The year buttons take ListDataStage's year captions in this order: past, current, next.
    QRadioButton *yearButtons[] = {m_ui->rbPast, m_ui->rbCurrent, m_ui->rbNext};
    for (int i = 0; i < 3; ++i) {
        yearButtons[i]->setText(years[i]);
        yearButtons[i]->setAccessibleName(years[i]);
    }
    m_ui->ComboBox1->addItems(ListDataStage::periodItems());
    m_ui->ComboBox1->setCurrentIndex(0);
    connect(m_ui->rbCurrentDate, &QRadioButton::clicked, this, &TStage1_List::rbCurrentDateClick);
    connect(m_ui->rbOtherDate, &QRadioButton::clicked, this, &TStage1_List::rbCurrentDateClick);
    connect(m_ui->fDate, &QLineEdit::textChanged, this, &TStage1_List::fDateChange);
    for (QRadioButton *year : yearButtons)
        connect(year, &QRadioButton::toggled, this, &TStage1_List::periodChange);
    connect(m_ui->ComboBox1, &QComboBox::currentIndexChanged, this, &TStage1_List::periodChange);
    connect(m_ui->chbProgrTotal, &QCheckBox::toggled, this, &TStage1_List::periodChange);
    // Run once so the progressive box and the period caption match the initial choice before any
    // signal fires.
    periodChange();
    moveOnEnter({m_ui->rbCurrentDate, m_ui->rbOtherDate, m_ui->fDate, m_ui->rbPast, m_ui->rbCurrent, m_ui->rbNext,
                 m_ui->ComboBox1, m_ui->chbProgrTotal, m_ui->rbYes});
    // Enter on the last control sends the focus to "Дальше" rather than round the panel.
    enterToNext(m_ui->rbNo);
}

TStage1_List::~TStage1_List() = default;

ListDataStage::Entry TStage1_List::entry() const
{
    ListDataStage::Entry entry;
    entry.currentDate = m_ui->rbCurrentDate->isChecked();
    entry.otherDate = m_ui->fDate->displayText();
    // The checked year button's caption becomes the year.
    for (const QRadioButton *year : {m_ui->rbPast, m_ui->rbCurrent, m_ui->rbNext}) {
        if (year->isChecked())
            entry.year = year->text();
    }
    entry.periodIndex = m_ui->ComboBox1->currentIndex();
    entry.progressive = m_ui->chbProgrTotal->isChecked();
    entry.firstTime = m_ui->rbYes->isChecked();
    return entry;
}

bool TStage1_List::correctingList() const
{
    // Answering "No" to first entry means the list corrects an earlier one.
    return m_ui->rbNo->isChecked();
}

void TStage1_List::rbCurrentDateClick()
{
    // The date field is editable only with "other date"; both date buttons land here.
    m_ui->fDate->setEnabled(m_ui->rbOtherDate->isChecked());
    nextButton()->setEnabled(ListDataStage::nextEnabled(entry()));
}

void TStage1_List::periodChange()
{
    const ListDataStage::Entry shown = entry();
    m_ui->chbProgrTotal->setEnabled(ListDataStage::progressiveMatters(shown));
    m_ui->lPeriod->setText(ListDataStage::periodCaption(shown));
}

void TStage1_List::fDateChange()
{
    nextButton()->setEnabled(ListDataStage::nextEnabled(entry()));
}

TWizardPanel::LeaveResult TStage1_List::leave()
{
    ListDataStage::leave(m_session, entry(), QDate::currentDate());
    return {};
}
