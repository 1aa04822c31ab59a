// The main window's Перечень file commands: saving the shown list as the file to submit, and
// loading a file into the database.
#include "mainwindow/TMainForm.h"
#include "ui_TMainForm.h"

#include "app/DesktopOpen.h"
#include "progress/ExportProtocol.h"
#include "progress/ProgressShown.h"
#include "progress/TProcessForm.h"

#include "app/AppError.h"
#include "reference/ReferenceDataLoader.h"
#include "app/WritableFolder.h"
#include "exchange/PerechXmlImport.h"
#include "exchange/TListSaver.h"
#include "exchange/XmlFileKind.h"
#include "session/ExportVerdict.h"
#include "workspace/MainWindowModel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

// The steps run in a fixed order and any refusal stops with nothing written. First the general
// data is checked, then the list is verified and the protocol confirmed. Then a folder is chosen
// and replacing an existing file approved. Finally the general data is saved, so the file matches
// what is shown and currentListId points to stored data.
void TMainForm::miSaveClick()
{
    if (!testMain())
        return;
    // The lambda is invoked immediately, so the progress display ends as soon as the verdict is
    // ready, before the confirmation dialog opens.
    const ExportVerdict verdict = [this] {
        ProgressShown shown(*m_progress, QStringLiteral("Проверка данных организации"), 0);
        return ExportVerdict::ofShownList(db(), m_reference, getOrg(), *m_progress, TSubdivisionSession::Switches::of(m_model->settings()));
    }();
    if (!ExportProtocol::confirm(this, *m_protocol, verdict))
        return;
    const QString folder = askExportFolder();
    if (folder.isEmpty() || !ExportProtocol::mayReplace(this, folder, getOrg()) || !saveGeneralData())
        return;
    QString fileName;
    TListSaver saver(m_reference, *m_progress, m_model->programFolder());
    {
        ProgressShown shown(*m_progress, QStringLiteral("Сохранение в файл..."), 0);
        fileName = saver.save(db(), folder, currentListId, m_model->settings().getCheckBeforeSaveSub());
    }
    // A non-empty keepFailure produces only a warning; the file is still reported as saved.
    if (!saver.keepFailure().isEmpty())
        QMessageBox::warning(this, windowTitle(), saver.keepFailure());
    setStatus(QStringLiteral("Данные сохранены в файл ") + fileName);
    if (QMessageBox::information(this, windowTitle(),
                                 QStringLiteral("Перечень был успешно сохранен в файл \n\r") + fileName
                                     + QStringLiteral("\n\rХотите открыть папку с файлом для просмотра?"),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        == QMessageBox::Ok)
        DesktopOpen::open(this, OpenFailure::Kind::Folder, folder);
}

// The folder for the file; empty when the user gave up. A folder the program cannot write into is
// refused and asked for again.
QString TMainForm::askExportFolder()
{
    // The first dialog starts in the user's Documents folder when it exists; otherwise the start
    // folder is empty and the dialog picks its own. After a refusal the next dialog opens at the
    // refused folder, so the user can choose a nearby one.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString start = QDir(documents).exists() ? documents : QString();
    for (;;) {
        const QString folder = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Выберите папку для сохранения перечня"), start, QFileDialog::ShowDirsOnly);
        // Cancelling returns the empty string at once. Only a folder that passes
        // WritableFolder::check ends the loop otherwise.
        if (folder.isEmpty() || WritableFolder::check(folder))
            return folder;
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("Нет права записи и/или чтения для выбранной папки! Выберите другую!"));
        start = folder;
    }
}

// XmlFileKind::detect may throw AppError, which is shown as a message and ends the command. An
// individual-records file goes to the named-list load with its name, so no second file dialog
// opens. Any other kind is imported as a Перечень.
void TMainForm::miOpenFileClick()
{
    const QString fileName = QFileDialog::getOpenFileName(this, QStringLiteral("Выбор файла для загрузки перечня"),
                                                          QString(), QStringLiteral("файлы xml (*.xml)"));
    if (fileName.isEmpty())
        return;
    XmlFileKind::Kind kind;
    try {
        kind = XmlFileKind::detect(fileName);
    } catch (const AppError &e) {
        QMessageBox::critical(this, windowTitle(), e.message());
        return;
    }
    if (kind == XmlFileKind::IndividualRecords) {
        loadNameListFromIS(fileName);
        return;
    }
    importPerechFile(fileName);
}

void TMainForm::importPerechFile(const QString &fileName)
{
    PerechXmlImport loader(db(), *m_progress, ReferenceDataLoader::schemaPath(m_model->programFolder()));
    QStringList refusal;
    {
        ProgressShown shown(*m_progress, QStringLiteral("Проверка файла ") + QFileInfo(fileName).fileName(), 0);
        // check returns the list of refusal messages; an empty list means the file may be loaded.
        refusal = loader.check(fileName);
    }
    if (!refusal.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), QStringLiteral("Ошибка в файле: ") + refusal.join(QStringLiteral("\r\n")));
        setStatus(QStringLiteral("При чтении файла xml обнаружены ошибки"));
        return;
    }
    // The confirmation text describes either a single subdivision being reloaded or the whole
    // list, depending on what the file holds.
    const QString info = loader.hasReloadSubdivision() ? loader.getReloadInfo() : loader.getPerechInfo();
    if (QMessageBox::question(this, windowTitle(),
                              QStringLiteral("В файле находится \r\n") + info + QStringLiteral("Загрузить информацию?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        != QMessageBox::Ok)
        return;
    int listId = -1;
    {
        ProgressShown shown(*m_progress, QStringLiteral("Загрузка данных..."), 0);
        listId = loader.loadList();
    }
    currentListId = listId;
    showCurrentList();
}
