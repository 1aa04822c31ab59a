/*
 * Gives the wizard's pages the list they build, the module's database connection, folder and
 * reference data. It also undoes an unfinished run when the user cancels.
 */
#include "WizardSession.h"

#include "db/ListDeletion.h"
#include "db/ObjectStore.h"
#include "db/TListDBModule.h"
#include "model/ReportingPeriods.h"

WizardSession::WizardSession(TListDBModule &module, const TReferenceData &reference)
    : m_module(module), m_reference(reference)
{
}

SqliteConnection &WizardSession::db()
{
    return m_module.connection();
}

const QString &WizardSession::programFolder() const
{
    return m_module.folder();
}

ObjectStore WizardSession::store()
{
    return ObjectStore(m_module.connection());
}

QString WizardSession::okpdtrName(const QString &code)
{
    return m_module.okpdtrName(code);
}

TPeriod WizardSession::reportingPeriod() const
{
    // A year that gives no period falls back to a default TPeriod through value_or.
    return ReportingPeriods::getReportingPeriod(m_list.year, m_list.period, m_list.isProgrTotal).value_or(TPeriod());
}

void WizardSession::cancel()
{
    // A stored director (off_id other than -1) marks the organisation as stored, so the list stays
    // and the session keeps its key.
    if (m_list.dir && m_list.dir->off_id != -1)
        return;
    // A list never stored has key -1 and nothing to delete; the key is cleared in both cases.
    if (m_list.list_id != -1)
        ListDeletion(db()).deleteList(m_list.list_id);
    m_list.list_id = -1;
}
