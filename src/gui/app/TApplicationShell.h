#pragma once

#include "app/FolderAccess.h"
#include "model/TReferenceData.h"

#include "reference/ClassifierReader.h"

#include <QString>
#include <memory>

class TAboutBox;
class TErrorWithStackTraceForm;
class TGateForm;
class TMainForm;
class TParamForm;
class ProgramDatabase;
class ProgramFolderLock;
class TalvenApplication;

// The program's start-up sequence and the windows that live for the whole run.
class TApplicationShell
{
public:
    TApplicationShell(TalvenApplication &app, QString homeOption);
    ~TApplicationShell();

    // Runs the start-up up to the event loop. On an error returns false with failureText set and
    // the failure lines logged; the caller then offers to save the log and ends the program.
    bool start();
    const QString &failureText() const { return m_failureText; }
    // The start stopped because another running copy uses the program folder and the user chose
    // not to look on; there is no log worth offering.
    bool folderInUse() const { return m_folderInUse; }
    // Another running copy uses the program folder and this run only looks at it.
    bool viewOnly() const { return m_access == FolderAccess::ViewOnly; }

    // With no list stored, the first showing of the main window opens the data-entry wizard. The
    // program asks for it; window tests that start on an empty folder for other reasons do not.
    void openWizardWhenNoList(bool open) { m_wizardWhenNoList = open; }

    TMainForm *mainForm() const { return m_mainForm.get(); }
    // The database of the run, open once the start-up got past it.
    ProgramDatabase *database() const { return m_database.get(); }
    // The classifiers and rules read at the start, which every window of this run works with.
    const TReferenceData &reference() const { return m_reference; }
    TErrorWithStackTraceForm *errorForm() const { return m_errorForm.get(); }
    TParamForm *paramForm() const { return m_paramForm.get(); }

    // What the error window shows for an error no command handled.
    void FormCallStack(const QString &message, const QStringList &stack);

private:
    void runSequence();
    void createForms();
    void loadEditorClassifiers(const StatusCallback &status);
    void onFirstShow();
    // Takes the program folder for this run. When another copy has it the user chooses between
    // a view-only run and ending this one (throws AppError then).
    void lockProgramFolder();
    bool askToViewOnly(const QString &question);

    TalvenApplication &m_app;
    QString m_homeOption;
    QString m_programFolder;
    QString m_failureText;
    bool m_wizardWhenNoList = false;
    bool m_folderInUse = false;
    FolderAccess m_access = FolderAccess::ReadWrite;
    std::unique_ptr<ProgramFolderLock> m_folderLock;
    TReferenceData m_reference;
    std::unique_ptr<ProgramDatabase> m_database;
    std::unique_ptr<TGateForm> m_splash;
    std::unique_ptr<TMainForm> m_mainForm;
    std::unique_ptr<TErrorWithStackTraceForm> m_errorForm;
    std::unique_ptr<TParamForm> m_paramForm;
    std::unique_ptr<TAboutBox> m_aboutBox;
};
