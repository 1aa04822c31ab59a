/*
 * Builds the print page from its generated form only, overriding neither arrive nor leave.
 */
#include "wizard/WizardPrintPage.h"
#include "ui_WizardPrintPage.h"

WizardPrintPage::WizardPrintPage(QPushButton *next, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardPrintPage>())
{
    m_ui->setupUi(this);
}

WizardPrintPage::~WizardPrintPage() = default;
