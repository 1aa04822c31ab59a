// The main window's way into the subdivision editor: adding a subdivision, opening the current one,
// and opening one on a given employee.
#include "mainwindow/TMainForm.h"
#include "ui_TMainForm.h"

#include "progress/ProgressShown.h"
#include "progress/TProcessForm.h"
#include "editor/TSubdivisionForm.h"

#include "session/RowClipboard.h"
#include "workspace/MainWindowModel.h"
#include "workspace/SubdivisionTableModel.h"

#include <QMessageBox>

TSubdivisionForm &TMainForm::subdivisionForm()
{
    if (!m_subdivisionForm) {
        m_clipBoard = std::make_unique<RowClipboard>();
        m_subdivisionForm = new TSubdivisionForm(db(), m_model->classifierConnection(), *m_clipBoard,
                                                 m_reference, *m_progress, m_model->settings(), this);
    }
    return *m_subdivisionForm;
}

void TMainForm::bEditSubdivClick()
{
    if (refusedAsViewOnly())
        return;
    const QModelIndex current = ui->SubdivDBGrid->currentIndex();
    if (!current.isValid())
        return;
    if (QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Вы уверены в корректности общих данных перечня, в частности "
                                                "выставленного отчетного периода?"),
                                 QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes) {
        ui->PageControl1->setCurrentIndex(0);
        return;
    }
    openSubdivisionEditor(m_subdivisions->rowAt(current.row()).subdivId);
}

void TMainForm::bNewSubdivClick()
{
    if (currentListId == -1) {
        if (QMessageBox::question(this, windowTitle(),
                                  QStringLiteral("Перед добавлением первой записи о подразделении требуется выполнить "
                                                 "сохранение. Сохранить?"),
                                  QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
            != QMessageBox::Ok)
            return;
        if (!saveGeneralData())
            return;
    }
    ui->PageControl1->setCurrentIndex(1);
    openSubdivisionEditor(-1);
}

// After a save in the editor the subdivision table is read again and the row that was current
// stays current (the first row when there was none).
void TMainForm::openSubdivisionEditor(int subdivId, int employeeId, int periodId)
{
    if (refusedAsViewOnly())
        return;
    const int currentRow = qMax(0, ui->SubdivDBGrid->currentIndex().row());
    TSubdivisionForm &form = subdivisionForm();
    bool saved = false;
    {
        // Gone on every way out, a subdivision that cannot be read included.
        ProgressShown shown(*m_progress, QStringLiteral("Ожидайте. Идет чтение данных о подразделении..."), 100);
        const QString caption = ui->fRegNum->displayText().trimmed() + QLatin1Char(' ') + ui->eName->text();
        form.prepareSubdivToOpen(getOrg(), caption, subdivId, employeeId, periodId);
        m_progress->setPosition(5);
        saved = form.openModal() == QDialog::Accepted;
    }
    if (!saved)
        return;
    m_subdivisions->refresh();
    ui->SubdivDBGrid->selectRow(qMin(currentRow, m_subdivisions->rowCount() - 1));
}
