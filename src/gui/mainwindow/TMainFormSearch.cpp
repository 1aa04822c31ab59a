// The main window's "Поиск" menu: the employee search and the employees reaching pension.
#include "mainwindow/TMainForm.h"
#include "ui_TMainForm.h"

#include "search/TFindEmplForm.h"
#include "search/PensionAgeSearchForm.h"

#include "workspace/MainWindowModel.h"

SearchedList TMainForm::searchedList() const
{
    return {currentListId, ui->eName->text(), ui->fRegNum->displayText().trimmed(), ui->fYear->displayText().trimmed(),
            periodCode()};
}

// The chosen employee is announced once the search window has closed, so whatever opens on it
// does not open over the search window.
void TMainForm::miFindEmplClick()
{
    if (!m_findEmplForm) {
        m_findEmplForm = new TFindEmplForm(db(), m_reference, m_model->programFolder(), this);
        connect(m_findEmplForm, &TFindEmplForm::employeeChosen, this, &TMainForm::employeeChosen, Qt::QueuedConnection);
    }
    m_findEmplForm->setSearchedList(searchedList());
    m_findEmplForm->exec();
}

void TMainForm::miToPensionClick()
{
    if (!m_pensionAgeSearch) {
        m_pensionAgeSearch = new PensionAgeSearchForm(db(), m_model->programFolder(), this);
        connect(m_pensionAgeSearch, &PensionAgeSearchForm::employeeChosen, this, &TMainForm::employeeChosen, Qt::QueuedConnection);
    }
    m_pensionAgeSearch->setSearchedList(searchedList());
    m_pensionAgeSearch->exec();
}
