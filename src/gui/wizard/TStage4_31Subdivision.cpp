/*
 * Panel asking whether a named list is filled in: "Дальше" is always allowed, and the window reads
 * the checkbox through wantNameList for the flow.
 */
#include "wizard/TStage4_31Subdivision.h"
#include "ui_TStage4_31Subdivision.h"

#include <QPushButton>

TStage4_31Subdivision::TStage4_31Subdivision(QPushButton *next, QWidget *parent)
    : TWizardPanel(next, parent), m_ui(std::make_unique<Ui::TStage4_31Subdivision>())
{
    m_ui->setupUi(this);
    enterToNext(m_ui->chWantNameList);
}

TStage4_31Subdivision::~TStage4_31Subdivision() = default;

void TStage4_31Subdivision::arrive()
{
    nextButton()->setEnabled(true);
    m_ui->chWantNameList->setFocus();
}

bool TStage4_31Subdivision::wantNameList() const
{
    return m_ui->chWantNameList->isChecked();
}
