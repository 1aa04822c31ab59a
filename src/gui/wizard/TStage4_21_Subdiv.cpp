/*
 * Positions introduction panel: it asks nothing, so "Дальше" is enabled on every arrival, whatever
 * state the previous page left it in.
 */
#include "wizard/TStage4_21_Subdiv.h"
#include "ui_TStage4_21_Subdiv.h"

#include <QPushButton>

TStage4_21_Subdiv::TStage4_21_Subdiv(QPushButton *next, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::TStage4_21_Subdiv>())
{
    m_ui->setupUi(this);
}

TStage4_21_Subdiv::~TStage4_21_Subdiv() = default;

void TStage4_21_Subdiv::arrive()
{
    nextButton()->setEnabled(true);
}
