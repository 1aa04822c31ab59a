// The main window's print commands.
#include "mainwindow/TMainForm.h"

#include "progress/ProgressShown.h"
#include "preview/ReportPreview.h"
#include "progress/TProcessForm.h"

#include "app/AppError.h"
#include "report/StoredListReports.h"
#include "workspace/GeneralDataChanges.h"
#include "workspace/MainWindowModel.h"

#include <QMessageBox>

// The reports are built from the database by currentListId, so general data typed but not saved
// would not appear in them. Returns true when nothing is unsaved. If the user chooses Yes, the
// data is saved and the result of that save decides. No prints the stored version, but with
// currentListId at -1 nothing is stored, so the user is told there is nothing to print and the
// function returns false. Cancel or Escape returns false.
bool TMainForm::storedAsShownForPrint()
{
    const TTheList shown = getOrg();
    if (!GeneralDataChanges::unsaved(db(), shown))
        return true;
    switch (QMessageBox::question(this, windowTitle(), GeneralDataChanges::printQuestion(shown),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return saveGeneralData();
    case QMessageBox::No:
        if (currentListId != -1)
            return true;
        QMessageBox::information(this, windowTitle(), GeneralDataChanges::nothingToPrintMessage());
        return false;
    default:
        return false;
    }
}

void TMainForm::printCurrentList(const QString &reportName)
{
    if (!storedAsShownForPrint())
        return;
    try {
        RenderedReport report;
        {
            // The inner scope removes the progress display once the report is built, before the
            // preview window opens.
            ProgressShown shown(*m_progress, QString(), 0);
            report = StoredListReports::make(reportName, db(), currentListId, *m_progress, m_model->programFolder());
        }
        ReportPreview::show(this, std::move(report), m_model->settings().getFormatPrint());
    } catch (const AppError &e) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("Возникла ошибка при формировании протокола: ") + e.message());
    }
}

void TMainForm::miPrintListClick()
{
    // Each print command differs only in the report name it passes to StoredListReports::make.
    printCurrentList(QStringLiteral("list"));
}

void TMainForm::miPrintNameListClick()
{
    printCurrentList(QStringLiteral("nameList"));
}

void TMainForm::miPrintReportClick()
{
    printCurrentList(QStringLiteral("include"));
}

void TMainForm::miPrintNameListReportClick()
{
    printCurrentList(QStringLiteral("nameListReport"));
}
