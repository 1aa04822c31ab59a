#include "XmlSaveStage.h"

#include "WizardSession.h"
#include "exchange/TListSaver.h"

QString XmlSaveStage::save(WizardSession &session, const QString &folder, IProgress &progress)
{
    return TListSaver(session.reference(), progress).save(session.db(), folder, session.list().list_id, false);
}

QString XmlSaveStage::savedMessage(const QString &fileName)
{
    return QStringLiteral("Перечень был успешно сохранен в файл \n\r") + fileName + QStringLiteral("\n") + QStringLiteral("\r")
        + QStringLiteral("Хотите просмотреть этот файл?");
}
