#pragma once

#include "SheetColumnMap.h"

#include "app/IniFile.h"

// The column mappings a user chose, remembered by the set of headers they were chosen for (letter
// case, punctuation and order of the headers aside from their positions kept), so that the next
// spreadsheet of the same shape opens mapped the same way. Kept in the settings file, section
// [SheetColumns].
class SheetMappingMemory
{
public:
    explicit SheetMappingMemory(IniFile ini) : m_ini(std::move(ini)) {}

    // The mapping remembered for these headers, else the one the headers tell.
    SheetColumnMap recall(const QStringList &headers) const;
    void remember(const SheetColumnMap &map) const;

    // The key of a header set: a digest of the normalized headers in their order.
    static QString keyOf(const QStringList &headers);

private:
    IniFile m_ini;
};
