/*
 * Runs the whole-list export check and writes the list's file through TListSaver, then words the
 * message shown after a save. Both read the list from the database by its list key.
 */
#include "XmlSaveStage.h"

#include "WizardSession.h"
#include "exchange/TListSaver.h"

ExportVerdict XmlSaveStage::check(WizardSession &session, IProgress &progress, TSubdivisionSession::Switches switches)
{
    return ExportVerdict::ofStoredList(session.db(), session.reference(), session.list().list_id, progress, switches);
}

XmlSaveStage::Saved XmlSaveStage::save(WizardSession &session, const QString &folder, IProgress &progress, bool checkMark)
{
    TListSaver saver(session.reference(), progress, session.programFolder());
    const QString fileName = saver.save(session.db(), folder, session.list().list_id, checkMark);
    // keepFailure is read from the same saver after save returns, so it describes the file just
    // written.
    return {fileName, saver.keepFailure()};
}

QString XmlSaveStage::savedMessage(const Saved &saved)
{
    // Each break is written as \n followed by \r, the same order as in the first line's text.
    const QString lineBreak = QStringLiteral("\n") + QStringLiteral("\r");
    QString message = QStringLiteral("Перечень был успешно сохранен в файл \n\r") + saved.fileName + lineBreak;
    // An empty keepFailure adds no line, so a kept file gets only its name and the question.
    if (!saved.keepFailure.isEmpty())
        message += saved.keepFailure + lineBreak;
    return message + QStringLiteral("Хотите просмотреть этот файл?");
}
