// The main window's data-entry wizard: a new list entered step by step.
#include "mainwindow/TMainForm.h"

#include "wizard/DataEntryWizard.h"

#include "workspace/MainWindowModel.h"

void TMainForm::runWizard()
{
    DataEntryWizard wizard(m_model->database(), m_reference, this);
    const int listId = wizard.run();
    if (listId == -1)
        return;
    currentListId = listId;
    showCurrentList();
}
