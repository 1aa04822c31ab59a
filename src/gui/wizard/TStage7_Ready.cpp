/*
 * Closing panel: its form, with a 48-pixel theme icon that falls back to the style's apply icon.
 */
#include "wizard/TStage7_Ready.h"
#include "ui_TStage7_Ready.h"

#include "app/ThemeIcon.h"

TStage7_Ready::TStage7_Ready(QPushButton *next, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::TStage7_Ready>())
{
    m_ui->setupUi(this);
    m_ui->lPicture->setPixmap(ThemeIcon::get("emblem-default", QStyle::SP_DialogApplyButton).pixmap(48, 48));
}

TStage7_Ready::~TStage7_Ready() = default;
