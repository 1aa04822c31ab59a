/*
 * Builds the closing page from its form. Its picture is a 48 by 48 pixmap of a theme icon, with a
 * standard style icon passed as the second choice.
 */
#include "wizard/WizardReadyPage.h"
#include "ui_WizardReadyPage.h"

#include "app/ThemeIcon.h"

WizardReadyPage::WizardReadyPage(QPushButton *next, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::WizardReadyPage>())
{
    m_ui->setupUi(this);
    m_ui->lPicture->setPixmap(ThemeIcon::get("emblem-default", QStyle::SP_DialogApplyButton).pixmap(48, 48));
}

WizardReadyPage::~WizardReadyPage() = default;
