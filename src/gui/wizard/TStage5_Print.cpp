/*
 * Print hint panel: only its form; it keeps the base leave and arrive and stores nothing.
 */
#include "wizard/TStage5_Print.h"
#include "ui_TStage5_Print.h"

TStage5_Print::TStage5_Print(QPushButton *next, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::TStage5_Print>())
{
    m_ui->setupUi(this);
}

TStage5_Print::~TStage5_Print() = default;
