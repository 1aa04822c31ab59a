// The main window's named-list commands: loading it from individual records, from a text file and
// from another stored list.
#include "mainwindow/TMainForm.h"
#include "ui_TMainForm.h"

#include "namedimport/TNLLoadFromOtherList.h"
#include "namedimport/TNameListLoadForm.h"
#include "mainwindow/TOrgSelect.h"
#include "namedimport/TSheetMappingForm.h"

#include "named/SpreadsheetFile.h"

#include "workspace/MainWindowModel.h"
#include "workspace/SubdivisionTableModel.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {
// One window of each kind, made at first use and kept for the whole run.
template <class Window, class... Arguments>
Window *reused(QWidget *owner, Arguments &&...arguments)
{
    // findChild matches any direct child of the window type, with any object name. The arguments
    // are used only when the window is first created; later calls return the existing window and
    // ignore them. Because the owner is the parent, Qt deletes the window together with the owner.
    if (auto *window = owner->findChild<Window *>(QString(), Qt::FindDirectChildrenOnly))
        return window;
    return new Window(std::forward<Arguments>(arguments)..., owner);
}
}

// Returns true when the list has at least one subdivision. Otherwise it offers to create one;
// clicking bNewSubdiv runs bNewSubdivClick as if the user had pressed it. It still returns false,
// so the load stops even if a subdivision is then added.
bool TMainForm::hasSubdivisionOrOffersOne()
{
    if (m_model->subdivisionCount() > 0)
        return true;
    if (QMessageBox::question(this, windowTitle(),
                              QStringLiteral("Чтобы загрузить поименный список нужно, чтобы в\n\rПеречне было не менее одного "
                                             "подразделения.\n\rОткрыть форму для создания подразделения?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok)
        ui->bNewSubdiv->click();
    return false;
}

void TMainForm::miLoadFromISClick()
{
    loadNameListFromIS(QString());
}

// An empty name means the user is asked for a file. miOpenFileClick passes a name after detecting
// an individual-records file, which skips the dialog. The table is refreshed only when the load
// succeeded and the dialog was accepted.
void TMainForm::loadNameListFromIS(QString fileName)
{
    if (!hasSubdivisionOrOffersOne())
        return;
    if (fileName.isEmpty())
        fileName = QFileDialog::getOpenFileName(this, QStringLiteral("Выбор файла индивидуальных сведений для загрузки поименного списка"));
    if (fileName.isEmpty())
        return;
    auto *form = reused<TNameListLoadForm>(this, db(), *m_protocol, *m_progress);
    if (form->LoadFromIS(currentListId, fileName) && form->exec() == QDialog::Accepted)
        m_subdivisions->refresh();
}

void TMainForm::miLoadFromFileClick()
{
    if (!hasSubdivisionOrOffersOne())
        return;
    const QString fileName = QFileDialog::getOpenFileName(this, QStringLiteral("Выбор файла для загрузки поименного списка"));
    if (fileName.isEmpty())
        return;
    auto *form = reused<TNameListLoadForm>(this, db(), *m_protocol, *m_progress);
    // The result of LoadFromFile is not checked here: the dialog is shown and the table refreshed
    // in every case.
    form->LoadFromFile(currentListId, fileName);
    form->exec();
    m_subdivisions->refresh();
}

void TMainForm::loadNameListFromTable(QString fileName)
{
    if (!hasSubdivisionOrOffersOne())
        return;
    if (fileName.isEmpty())
        fileName = QFileDialog::getOpenFileName(this, QStringLiteral("Выбор электронной таблицы для загрузки поименного списка"),
                                                QString(), SpreadsheetFile::dialogFilter());
    if (fileName.isEmpty())
        return;
    // The mapping form takes its remembered choices from the ini settings, and only when it is
    // first created. If the file cannot be opened or the mapping is cancelled, nothing is loaded.
    auto *mapping = reused<TSheetMappingForm>(this, SheetMappingMemory(m_model->settings().ini()));
    if (!mapping->open(fileName) || mapping->exec() != QDialog::Accepted)
        return;
    auto *form = reused<TNameListLoadForm>(this, db(), *m_protocol, *m_progress);
    form->LoadFromTable(currentListId, fileName, mapping->sheet(), mapping->mapping());
    form->exec();
    m_subdivisions->refresh();
}

// Unlike the other loads, this one does not check for a subdivision first.
void TMainForm::miLoadFromOtherListClick()
{
    if (m_orgSelect->exec() != QDialog::Accepted)
        return;
    auto *form = reused<TNLLoadFromOtherList>(this, db(), *m_progress);
    form->setLists(m_orgSelect->chosenListId(), currentListId, employeeOrderOf(m_model->settings()));
    if (form->exec() != QDialog::Accepted)
        return;
    // The row is read before refresh, because refresh resets the selection. It is -1 when no row
    // was current, and then no row is reselected.
    const int row = ui->SubdivDBGrid->currentIndex().row();
    m_subdivisions->refresh();
    if (row >= 0)
        ui->SubdivDBGrid->selectRow(row);
}
