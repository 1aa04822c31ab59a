#pragma once

#include "model/TTheList.h"

class ObjectStore;
class SqliteConnection;
class TListDBModule;
struct TReferenceData;

// The list a wizard run enters and the database it grows in: each page stores its part as the user
// leaves it. Subdivisions, positions and employees are held by the pages that enter them; the list
// object carries the list row, the organisation, its officials and its activity kinds.
class WizardSession
{
public:
    WizardSession(TListDBModule &module, const TReferenceData &reference);

    TTheList &list() { return m_list; }
    const TTheList &list() const { return m_list; }
    const TReferenceData &reference() const { return m_reference; }
    SqliteConnection &db();
    // The program folder of the database (with its trailing '/').
    const QString &programFolder() const;
    ObjectStore store();
    // The ОКПДТР name of a list-position code; empty when the code is unknown.
    QString okpdtrName(const QString &code);

    // The list's reporting period as chosen on the first page (its year, period and progressive
    // total); empty bounds while the year is no number.
    TPeriod reportingPeriod() const;

    // Whether the list row has been stored (page 1 left with its entries complete).
    bool listStored() const { return m_list.list_id != -1; }

    // "Отмена" or closing the window before finishing: a list whose organisation has not been
    // stored (no director stored yet) is removed with everything stored under it, and the session
    // forgets its key. A list with its organisation stored stays.
    void cancel();

private:
    TListDBModule &m_module;
    const TReferenceData &m_reference;
    TTheList m_list;
};
