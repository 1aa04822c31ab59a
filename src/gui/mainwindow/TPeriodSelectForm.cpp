/*
 * Collects the year, reporting period and progressive-total flag into a NewPeriodChoice. Any edit
 * of the three controls pushes all of them into it, shows its caption and enables OK only when
 * canCreate() allows. The year field is filled with the current year on each showing.
 */
#include "mainwindow/TPeriodSelectForm.h"

#include "widgets/EnterKeyFilter.h"
#include "ui_TPeriodSelectForm.h"

#include "model/ReportingPeriods.h"

#include <QDate>
#include <QRegularExpressionValidator>

TPeriodSelectForm::TPeriodSelectForm(QWidget *parent)
    : QDialog(parent, Qt::Tool), m_ui(std::make_unique<Ui::TPeriodSelectForm>())
{
    m_ui->setupUi(this);
    // Up to four digits, none allowed, so partial years pass while typing.
    m_ui->fYear->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), m_ui->fYear));
    m_ui->cbPeriod->addItems(ReportingPeriods::periodNames());
    // Starts with no period selected.
    m_ui->cbPeriod->setCurrentIndex(-1);
    EnterKeyFilter::moveOnEnter(m_ui->fYear);
    connect(m_ui->fYear, &QLineEdit::textChanged, this, &TPeriodSelectForm::choiceChanged);
    connect(m_ui->cbPeriod, &QComboBox::currentIndexChanged, this, &TPeriodSelectForm::choiceChanged);
    connect(m_ui->chbProgrTotal, &QCheckBox::toggled, this, &TPeriodSelectForm::choiceChanged);
    connect(m_ui->bOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Run once here so the caption and OK state match the initial controls before any signal
    // fires.
    choiceChanged();
}

TPeriodSelectForm::~TPeriodSelectForm() = default;

void TPeriodSelectForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // setText emits textChanged, so choiceChanged runs with the new year.
    m_ui->fYear->setText(QString::number(QDate::currentDate().year()));
    m_ui->fYear->setFocus();
}

void TPeriodSelectForm::choiceChanged()
{
    m_choice.setYearText(m_ui->fYear->text());
    m_choice.setPeriodIndex(m_ui->cbPeriod->currentIndex());
    m_choice.setProgrTotal(m_ui->chbProgrTotal->isChecked());
    m_ui->lPeriod->setText(m_choice.caption());
    m_ui->bOK->setEnabled(m_choice.canCreate());
}
