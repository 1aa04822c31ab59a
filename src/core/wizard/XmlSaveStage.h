#pragma once

#include "session/ExportVerdict.h"

#include <QString>

class IProgress;
class WizardSession;

// The wizard's page that writes the Перечень file of the list entered so far: the same whole-list
// check as the main window's save (general data, then every subdivision) judges the stored list
// first, and a file is written only when it allows.
class XmlSaveStage
{
public:
    // The whole-list check of the list as stored.
    static ExportVerdict check(WizardSession &session, IProgress &progress, TSubdivisionSession::Switches switches);
    struct Saved
    {
        QString fileName;
        // Why the file could not be kept among the submitted files; empty when it was.
        QString keepFailure;
    };
    // Writes the file into the folder. checkMark as TListSaver's. Throws AppError.
    static Saved save(WizardSession &session, const QString &folder, IProgress &progress, bool checkMark);
    // The question after a successful save whether to look at the file; it also tells when the
    // file could not be kept among the submitted files.
    static QString savedMessage(const Saved &saved);
};
