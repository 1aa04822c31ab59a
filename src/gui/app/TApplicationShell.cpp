#include "app/TApplicationShell.h"

#include "app/TAboutBox.h"
#include "app/TErrorWithStackTraceForm.h"
#include "app/TGateForm.h"
#include "mainwindow/TMainForm.h"
#include "mainwindow/TParamForm.h"
#include "app/TalvenApplication.h"
#include "app/ThemeIcon.h"

#include "app/AppError.h"
#include "app/DateFormat.h"
#include "app/ProgramDir.h"
#include "app/ProgramFolderLock.h"
#include "app/TEXEVersionData.h"
#include "app/TLogger.h"
#include "db/DatabaseDamagedError.h"
#include "db/ProfessionsTable.h"
#include "db/TListDBModule.h"
#include "reference/ReferenceDataLoader.h"

#include <QMessageBox>
#include <QTimer>

TApplicationShell::TApplicationShell(TalvenApplication &app, QString homeOption)
    : m_app(app), m_homeOption(std::move(homeOption))
{
}

TApplicationShell::~TApplicationShell() = default;

namespace {
// Opens the database module; a damaged database is offered to be replaced by its backup (the
// damaged file is kept beside it). Declining, or any other failure, ends the start-up.
void openDatabaseModule()
{
    try {
        TListDBModule::openCurrent(programDir());
    } catch (const DatabaseDamagedError &e) {
        if (!e.backupAvailable()
            || QMessageBox::question(nullptr, QApplication::applicationName(),
                                     e.message() + QStringLiteral("\n\nВосстановить базу данных из резервной копии?"))
                   != QMessageBox::Yes)
            throw;
        const QString kept = TListDBModule::restoreCurrentFromBackup(programDir());
        TLogger::instance().AddEntry(QStringLiteral("База данных восстановлена из резервной копии, повреждённый файл сохранён как ") + kept);
    }
}

// The module found no list in the database but some in the backup (the file was emptied or lost):
// the user decides whether the lists come back or the database stays as it is.
void offerRestoreOfLostLists()
{
    TListDBModule &module = TListDBModule::current();
    if (module.restoreAdvice().isEmpty())
        return;
    if (QMessageBox::question(nullptr, QApplication::applicationName(),
                              module.restoreAdvice() + QStringLiteral("\n\nВосстановить базу данных из резервной копии?"))
        != QMessageBox::Yes) {
        module.keepDatabaseWithoutLists();
        return;
    }
    const QString kept = TListDBModule::restoreCurrentFromBackup(programDir());
    TLogger::instance().AddEntry(QStringLiteral("База данных восстановлена из резервной копии, прежний файл сохранён как ") + kept);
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
    log.AddEntry(QStringLiteral("Установка разделителей дат и времени"));
    DateFormat::setDateFormat(0);
    log.AddEntry(QStringLiteral("Запуск программы (") + programVersionText() + QLatin1Char(')'));

    log.AddEntry(QStringLiteral("Инициализация"));
    m_app.setApplicationName(QStringLiteral("Программа для подготовки перечня"));
    ProgramDir::resolve(m_homeOption, TalvenApplication::applicationDirPath());
    lockProgramFolder();
    ProgramDir::installMissingDataFiles();

    // The keyboard layout belongs to the desktop session here; there is nothing to switch.
    log.AddEntry(QStringLiteral("Установка региональных стандартов"));

    m_splash = std::make_unique<TGateForm>(programVersionText());
    m_splash->show();
    log.AddEntry(QStringLiteral("Отображение окна запуска программы"));

    m_splash->setStatus(QStringLiteral("Идет загрузка: Установка соединения с БД"));
    log.AddEntry(QStringLiteral("Установка соединения с БД"));
    openDatabaseModule();
    offerRestoreOfLostLists();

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
    m_folderLock = std::make_unique<ProgramFolderLock>(ProgramDir::path());
    if (m_folderLock->tryLock())
        return;
    // Working on a copy of the database read-only would still let the two copies' settings, backups
    // and temporary files collide, so the second copy only says why and ends.
    const QString message = ProgramFolderLock::inUseMessage(m_folderLock->folder());
    m_folderLock.reset();
    m_folderInUse = true;
    QMessageBox::warning(nullptr, m_app.applicationName(), message);
    throw AppError(message);
}

void TApplicationShell::createForms()
{
    const StatusCallback status = [this](const QString &text) { m_splash->setStatus(text); };
    m_mainForm = std::make_unique<TMainForm>(m_reference, status);
    loadEditorClassifiers(status);
    m_errorForm = std::make_unique<TErrorWithStackTraceForm>(m_mainForm.get());
    m_app.setErrorHandler([this](const QString &message, const QStringList &stack) { FormCallStack(message, stack); });
    m_paramForm = std::make_unique<TParamForm>(m_mainForm.get());
    m_aboutBox = std::make_unique<TAboutBox>(m_mainForm.get());
    m_paramForm->setDatabasePath(TListDBModule::current().databaseFile());
    m_mainForm->setDialogs(m_paramForm.get(), m_aboutBox.get());
    QObject::connect(m_mainForm.get(), &TMainForm::firstShown, m_mainForm.get(), [this] { onFirstShow(); });
}

// The subdivision editor's classifiers are read right after the main window's, while the splash
// window is still up; a missing one is kept in editorFailure for the editor to report.
void TApplicationShell::loadEditorClassifiers(const StatusCallback &status)
{
    ReferenceDataLoader::loadEditor(m_reference, status);
    m_reference.list12Names = ProfessionsTable::allNames(TListDBModule::current().classifConnection());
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
    const bool wizard = m_wizardWhenNoList;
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
