#pragma once

#include "model/TEmployee.h"
#include "model/TListPosition.h"

#include <vector>

// The copy buffer of whole positions and whole employees (with their work periods). The
// application owns one and lends it to every subdivision it opens, so rows copied in one
// subdivision can be pasted into another during the same run.
class RowClipboard
{
public:
    const std::vector<TListPosition> &positions() const { return m_positions; }
    const std::vector<TEmployee> &empls() const { return m_empls; }

    void clearPosBuffer() { m_positions.clear(); }
    void addPosition(TListPosition position) { m_positions.push_back(std::move(position)); }
    void clearNameListBuffer() { m_empls.clear(); }
    void addEmpl(TEmployee employee) { m_empls.push_back(std::move(employee)); }

private:
    std::vector<TListPosition> m_positions;
    std::vector<TEmployee> m_empls;
};
