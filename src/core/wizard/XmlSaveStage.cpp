#include "XmlSaveStage.h"

#include "WizardSession.h"
#include "exchange/TListSaver.h"

ExportVerdict XmlSaveStage::check(WizardSession &session, IProgress &progress, TSubdivisionSession::Switches switches)
{
    return ExportVerdict::ofStoredList(session.db(), session.reference(), session.list().list_id, progress, switches);
}

QString XmlSaveStage::save(WizardSession &session, const QString &folder, IProgress &progress, bool checkMark)
{
    return TListSaver(session.reference(), progress).save(session.db(), folder, session.list().list_id, checkMark);
}

QString XmlSaveStage::savedMessage(const QString &fileName)
{
    return QStringLiteral("Перечень был успешно сохранен в файл \n\r") + fileName + QStringLiteral("\n") + QStringLiteral("\r")
        + QStringLiteral("Хотите просмотреть этот файл?");
}
