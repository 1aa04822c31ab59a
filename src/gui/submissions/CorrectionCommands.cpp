/*
 * Main-window commands that compare the shown list with a submitted XML file or build a correcting
 * list from it. Both run the same chain. hasList rejects a list whose key is -1. chooseFile then
 * offers the newest kept submission for the list's number, year and period, or falls back to a
 * file dialog. ListCorrection does the work under a progress display, and showProtocol loads its
 * protocol lines into the shared protocol window. An AppError from the core is shown as a critical
 * message and ends the command before any protocol appears.
 */
#include "submissions/CorrectionCommands.h"

#include "progress/ProgressShown.h"
#include "progress/ProtocolWindow.h"
#include "progress/TProcessForm.h"

#include "app/AppError.h"
#include "correction/ListCorrection.h"
#include "exchange/SubmissionStore.h"
#include "model/TTheList.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

CorrectionCommands::CorrectionCommands(QWidget *parent, SqliteConnection &connection, QString programFolder,
                                       ProtocolWindow &protocol, TProcessForm &progress)
    : m_parent(parent), m_connection(connection), m_programFolder(std::move(programFolder)), m_protocol(protocol),
      m_progress(progress)
{
}

bool CorrectionCommands::hasList(const TTheList &shown)
{
    // A key of -1 means there is no stored list to work on, so the user is told to choose or save
    // one first.
    if (shown.list_id != -1)
        return true;
    QMessageBox::warning(m_parent, m_parent->windowTitle(), QStringLiteral("Сначала выберите или сохраните Перечень."));
    return false;
}

QString CorrectionCommands::chooseFile(const TTheList &shown)
{
    const SubmissionStore store(m_programFolder);
    const Submission newest = store.newestOf(shown.num, shown.year, shown.period);
    // With no kept file for this organisation, year and period, the file dialog opens directly,
    // starting in the store's folder.
    if (newest.keptFile.isEmpty())
        return chooseAnyFile(store.folder());
    // Yes uses the kept file, No opens the file dialog, and Cancel returns an empty string, which
    // both callers treat as giving up.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        m_parent, m_parent->windowTitle(),
        QStringLiteral("Сравнить с последним сданным файлом этой организации за тот же период, сохраненным %1?\n%2\n\n"
                       "«Нет» — выбрать другой файл.")
            .arg(newest.savedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")), newest.originalName),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return newest.keptFile;
    return answer == QMessageBox::No ? chooseAnyFile(store.folder()) : QString();
}

QString CorrectionCommands::chooseAnyFile(const QString &startFolder)
{
    // The dialog starts in the store's folder only if that folder exists; otherwise the empty
    // start folder leaves the choice to QFileDialog.
    QFileDialog dialog(m_parent, QStringLiteral("Выбор сданного файла с Перечнем"),
                       QDir(startFolder).exists() ? startFolder : QString(), QStringLiteral("файлы xml (*.xml *.XML)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void CorrectionCommands::showProtocol(const QString &title, const QStringList &lines)
{
    // One protocol window serves both commands, so its title, text colour and save-button texts
    // are set again each time, before the lines.
    m_protocol.prepare(title, m_parent->palette().color(QPalette::WindowText), QStringLiteral("Сохранить протокол..."),
                       QStringLiteral("Сохранить протокол сравнения в текстовый файл"));
    m_protocol.setLines(lines);
    m_protocol.setButtonsEnabled(true);
    m_protocol.show();
}

int CorrectionCommands::makeCorrecting(const TTheList &shown)
{
    if (!hasList(shown))
        return -1;
    const QString file = chooseFile(shown);
    if (file.isEmpty())
        return -1;
    // The correction object is declared outside the try block because its protocol is read after
    // the work succeeds.
    ListCorrection correction(m_connection, m_progress, m_programFolder);
    int listId = -1;
    try {
        // ProgressShown is scoped to the try block, so it is destroyed before the error box or the
        // protocol window opens.
        ProgressShown progress(m_progress, QStringLiteral("Создание корректирующего Перечня..."), 0);
        // If makeCorrecting throws, the catch branch returns -1, so the caller sees that no
        // correcting list was stored.
        listId = correction.makeCorrecting(shown.list_id, file);
    } catch (const AppError &e) {
        QMessageBox::critical(m_parent, m_parent->windowTitle(), e.message());
        return -1;
    }
    showProtocol(QStringLiteral("Корректирующий Перечень создан"), correction.protocol());
    return listId;
}

void CorrectionCommands::compare(const TTheList &shown)
{
    if (!hasList(shown))
        return;
    const QString file = chooseFile(shown);
    if (file.isEmpty())
        return;
    ListCorrection correction(m_connection, m_progress, m_programFolder);
    try {
        ProgressShown progress(m_progress, QStringLiteral("Сравнение со сданным Перечнем..."), 0);
        correction.compare(shown.list_id, file);
    } catch (const AppError &e) {
        QMessageBox::critical(m_parent, m_parent->windowTitle(), e.message());
        return;
    }
    showProtocol(QStringLiteral("Сравнение со сданным Перечнем"), correction.protocol());
}
