#pragma once

#include <QString>

class IProgress;
class WizardSession;

// The wizard's page that writes the Перечень file of the list entered so far. No whole-list check
// runs first; the list is written as it was stored.
class XmlSaveStage
{
public:
    // Writes the file into the folder; returns its name. Throws AppError.
    static QString save(WizardSession &session, const QString &folder, IProgress &progress);
    // The question after a successful save whether to look at the file.
    static QString savedMessage(const QString &fileName);
};
