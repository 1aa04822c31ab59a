#include "app/TApplicationShell.h"

#include "app/TAboutBox.h"
#include "app/TErrorWithStackTraceForm.h"
#include "app/TGateForm.h"
#include "mainwindow/TMainForm.h"
#include "mainwindow/TParamForm.h"
#include "app/TalvenApplication.h"
#include "app/ThemeIcon.h"

#include "app/AppError.h"
#include "app/ProgramDir.h"
#include "app/ProgramFolderLock.h"
#include "app/ProgramSettings.h"
#include "app/TEXEVersionData.h"
#include "app/TLogger.h"
#include "reference/ReferenceDataLoader.h"
#include "workspace/ProgramDatabase.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

TApplicationShell::TApplicationShell(TalvenApplication &app, QString homeOption)
    : m_app(app), m_homeOption(std::move(homeOption))
{
}

TApplicationShell::~TApplicationShell() = default;

namespace {
bool userAgrees(const QString &question)
{
    return QMessageBox::question(nullptr, QApplication::applicationName(), question) == QMessageBox::Yes;
}
}

bool TApplicationShell::start()
{
    try {
        runSequence();
        return true;
    } catch (const AppError &e) {
        m_failureText = e.message();
    } catch (const std::exception &e) {
        m_failureText = QString::fromUtf8(e.what());
    }
    m_splash.reset();
    TLogger &log = TLogger::instance();
    log.AddEntry(QStringLiteral("Ошибка при инициализации!!!"));
    log.AddEntry(m_failureText);
    return false;
}

void TApplicationShell::runSequence()
{
    TLogger &log = TLogger::instance();
    log.AddEntry(QStringLiteral("Логгер успешно создан"));
    // The formats are fixed (DateFormat); the line stays, as the log's readers know it.
    log.AddEntry(QStringLiteral("Установка разделителей дат и времени"));
    log.AddEntry(QStringLiteral("Запуск программы (") + programVersionText() + QLatin1Char(')'));

    log.AddEntry(QStringLiteral("Инициализация"));
    m_app.setApplicationName(QStringLiteral("Программа для подготовки перечня"));
    m_programFolder = ProgramDir::resolve(m_homeOption, TalvenApplication::applicationDirPath());
    lockProgramFolder();
    if (m_access == FolderAccess::ReadWrite)
        ProgramDir::installMissingDataFiles(m_programFolder);

    // The keyboard layout belongs to the desktop session here; there is nothing to switch.
    log.AddEntry(QStringLiteral("Установка региональных стандартов"));

    m_splash = std::make_unique<TGateForm>(programVersionText());
    m_splash->show();
    log.AddEntry(QStringLiteral("Отображение окна запуска программы"));

    m_splash->setStatus(QStringLiteral("Идет загрузка: Установка соединения с БД"));
    log.AddEntry(QStringLiteral("Установка соединения с БД"));
    m_database = std::make_unique<ProgramDatabase>(m_programFolder, userAgrees, m_access);

    ThemeIcon::chooseThemeWhenNoneIsSet();
    m_splash->setStatus(QStringLiteral("Идет загрузка: Создание форм"));
    log.AddEntry(QStringLiteral("Создание форм"));
    createForms();

    m_splash->hide();
    m_splash.reset();
    log.AddEntry(QStringLiteral("Инициализация завершена"));
    m_mainForm->show();
}

void TApplicationShell::lockProgramFolder()
{
    m_folderLock = std::make_unique<ProgramFolderLock>(m_programFolder);
    if (m_folderLock->tryLock())
        return;
    const QString question = ProgramFolderLock::inUseQuestion(m_folderLock->folder());
    m_folderLock.reset();
    if (askToViewOnly(question)) {
        m_access = FolderAccess::ViewOnly;
        return;
    }
    m_folderInUse = true;
    throw AppError(question);
}

bool TApplicationShell::askToViewOnly(const QString &question)
{
    QMessageBox box(QMessageBox::Question, m_app.applicationName(), question);
    QPushButton *view = box.addButton(QMessageBox::Open);
    view->setText(QStringLiteral("Только просмотр"));
    box.addButton(QMessageBox::Close)->setText(QStringLiteral("Выход"));
    box.setDefaultButton(view);
    box.exec();
    return box.clickedButton() == view;
}

void TApplicationShell::createForms()
{
    const StatusCallback status = [this](const QString &text) { m_splash->setStatus(text); };
    m_mainForm = std::make_unique<TMainForm>(m_database->module(), m_reference, status);
    loadEditorClassifiers(status);
    m_errorForm = std::make_unique<TErrorWithStackTraceForm>(m_mainForm.get());
    m_app.setErrorHandler([this](const QString &message, const QStringList &stack) { FormCallStack(message, stack); });
    m_paramForm = std::make_unique<TParamForm>(ProgramSettings::inFolder(m_programFolder), m_mainForm.get());
    m_aboutBox = std::make_unique<TAboutBox>(m_mainForm.get());
    m_paramForm->setDatabasePath(m_database->databaseFile());
    m_mainForm->setDialogs(m_paramForm.get(), m_aboutBox.get());
    QObject::connect(m_mainForm.get(), &TMainForm::firstShown, m_mainForm.get(), [this] { onFirstShow(); });
}

// The subdivision editor's classifiers are read right after the main window's, while the splash
// window is still up; a missing one is kept in editorFailure for the editor to report.
void TApplicationShell::loadEditorClassifiers(const StatusCallback &status)
{
    ReferenceDataLoader::loadEditor(m_programFolder, m_reference, status);
    m_reference.list12Names = m_database->list12Names();
}

// Without the main window's classifiers no list can be edited: the message is shown once the
// window is up and closing the window ends the program. A missing classifier of the subdivision
// editor is shown as well, since the editor is not open yet, and the program goes on. With several
// stored lists the user chooses one; cancelling that choice ends the program. With none, the
// wizard leads the user through a first list.
void TApplicationShell::onFirstShow()
{
    const bool fatal = !m_reference.mainFailure.isEmpty();
    const QString failure = fatal ? m_reference.mainFailure : m_reference.editorFailure;
    TMainForm *form = m_mainForm.get();
    const bool wizard = m_wizardWhenNoList && m_access == FolderAccess::ReadWrite;
    QTimer::singleShot(0, form, [form, failure, fatal, wizard] {
        if (!failure.isEmpty())
            QMessageBox::critical(form, QApplication::applicationName(), failure);
        if (fatal || (form->storedListsAtStart() > 1 && !form->chooseAndShowList()))
            form->close();
        else if (wizard && form->storedListsAtStart() == 0)
            form->runWizard();
    });
}

void TApplicationShell::FormCallStack(const QString &message, const QStringList &stack)
{
    m_errorForm->SetError(message, stack);
    m_errorForm->exec();
}
