/*
 * Asks with one checkbox whether a named list is filled in. The page never blocks Next, and Enter
 * on the checkbox moves to the next page.
 */
#include "wizard/WizardNamedListChoicePage.h"
#include "ui_WizardNamedListChoicePage.h"

#include <QPushButton>

WizardNamedListChoicePage::WizardNamedListChoicePage(QPushButton *next, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardNamedListChoicePage>())
{
    m_ui->setupUi(this);
    enterToNext(m_ui->chWantNameList);
}

WizardNamedListChoicePage::~WizardNamedListChoicePage() = default;

void WizardNamedListChoicePage::arrive()
{
    nextButton()->setEnabled(true);
    m_ui->chWantNameList->setFocus();
}

bool WizardNamedListChoicePage::wantNameList() const
{
    return m_ui->chWantNameList->isChecked();
}
