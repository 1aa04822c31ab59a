#pragma once

#include "TEmplData.h"

#include <QStringList>

#include <utility>

// What every row read from a named-list file passes before a reader hands it over: control
// characters are taken out, each field is held to the length its document allows (a name, post,
// comment or address longer than that is cut; a longer code, number or date is no value and refuses
// the row), and a row without an insurance number, with a work period that is no period of one year,
// or with worked time or a rate that is negative or no number is refused. Dates written d.m.yyyy are
// spelt dd.mm.yyyy. Every refusal and every cut leaves a protocol line naming the file's line.
class RowIntake
{
public:
    // False when the row is refused.
    bool admit(TEmplData &row);

    int rowsRead() const { return m_read; }
    int rowsRefused() const { return m_refused; }
    QStringList takeLines() { return std::exchange(m_lines, {}); }

    // The longest text a field may hold, by grid column.
    static int limit(int column);

private:
    void warn(const TEmplData &row, const QString &what);
    // Cuts or clears what does not fit; the reason to refuse the row, empty when it fits.
    QString fitFields(TEmplData &row);

    int m_read = 0;
    int m_refused = 0;
    QStringList m_lines;
};
