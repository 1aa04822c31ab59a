/*
 * Dialog listing the submissions that SubmissionStore keeps in the program folder, shown through a
 * SubmissionsTableModel. The constructor wires the buttons and the selection, then reload fills
 * the model and selects the first row. The copy button is enabled only while a row is selected.
 * Copying writes the chosen kept file to a path picked in a save dialog, and opening the folder
 * creates the folder first if needed.
 */
#include "submissions/SubmissionsDialog.h"
#include "ui_SubmissionsDialog.h"

#include "submissions/SubmissionsTableModel.h"

#include "app/DesktopOpen.h"
#include "app/ThemeIcon.h"

#include "app/AppError.h"
#include "exchange/SubmissionStore.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

SubmissionsDialog::SubmissionsDialog(const QString &programFolder, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::SubmissionsDialog>()), m_programFolder(programFolder),
      m_model(new SubmissionsTableModel(this))
{
    m_ui->setupUi(this);
    // setModel must come before the selectionModel connection below, because the view creates its
    // selection model when it is given a model.
    m_ui->tSubmissions->setModel(m_model);
    m_ui->bOpenFolder->setIcon(ThemeIcon::get("folder-open", QStyle::SP_DirOpenIcon));
    m_ui->bCopy->setIcon(ThemeIcon::get("document-save-as", QStyle::SP_DialogSaveButton));
    m_ui->bClose->setIcon(ThemeIcon::get("window-close", QStyle::SP_DialogCloseButton));
    connect(m_ui->bOpenFolder, &QPushButton::clicked, this, &SubmissionsDialog::openFolder);
    connect(m_ui->bCopy, &QPushButton::clicked, this, &SubmissionsDialog::copyChosen);
    connect(m_ui->bClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->tSubmissions->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &SubmissionsDialog::updateButtons);
    reload();
}

SubmissionsDialog::~SubmissionsDialog() = default;

void SubmissionsDialog::reload()
{
    m_model->setSubmissions(SubmissionStore(m_programFolder).submissions());
    m_ui->tSubmissions->resizeColumnsToContents();
    // The first row is selected when any exists; the order SubmissionStore returns decides which
    // submission that is.
    if (m_model->rowCount() > 0)
        m_ui->tSubmissions->selectRow(0);
    // Called directly because an empty table emits no selectionChanged, and the copy button would
    // otherwise keep its designer state.
    updateButtons();
}

void SubmissionsDialog::updateButtons()
{
    m_ui->bCopy->setEnabled(m_ui->tSubmissions->selectionModel()->hasSelection());
}

void SubmissionsDialog::openFolder()
{
    const QString folder = SubmissionStore(m_programFolder).folder();
    // The folder is created first, so opening it works even before any file has been kept.
    QDir().mkpath(folder);
    DesktopOpen::open(this, OpenFailure::Kind::Folder, folder);
}

void SubmissionsDialog::copyChosen()
{
    const QModelIndexList rows = m_ui->tSubmissions->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // Only the first selected row is copied.
    const Submission &chosen = m_model->submission(rows.first().row());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The save dialog proposes the file's original name inside the user's Documents folder.
    QFileDialog dialog(this, QStringLiteral("Сохранить копию сданного Перечня"),
                       QDir(documents).filePath(chosen.originalName), QStringLiteral("файлы xml (*.xml)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    try {
        // A failed copy arrives as an AppError and is reported in a message box; the dialog stays
        // open.
        SubmissionStore::copyTo(chosen, dialog.selectedFiles().constFirst());
    } catch (const AppError &e) {
        QMessageBox::critical(this, windowTitle(), e.message());
    }
}
