/*
 * Shows the positions introduction form. Arriving always enables Next, as the page has no input to
 * check.
 */
#include "wizard/WizardPositionsIntroPage.h"
#include "ui_WizardPositionsIntroPage.h"

#include <QPushButton>

WizardPositionsIntroPage::WizardPositionsIntroPage(QPushButton *next, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardPositionsIntroPage>())
{
    m_ui->setupUi(this);
}

WizardPositionsIntroPage::~WizardPositionsIntroPage() = default;

void WizardPositionsIntroPage::arrive()
{
    nextButton()->setEnabled(true);
}
