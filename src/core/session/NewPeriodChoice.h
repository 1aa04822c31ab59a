#pragma once

#include <QString>

// The reporting period a list is carried into, as it is being chosen: the year, the period code and
// the progressive total, with the caption of the resulting interval and whether the choice can be
// taken. Only a complete four-digit year counts: a year still being typed ("202") would otherwise
// make a list for a year nobody meant.
class NewPeriodChoice
{
public:
    // The year field's text; the year is empty unless the text is four digits.
    void setYearText(const QString &text);
    // The period chooser's index; -1 (nothing selected) gives the code -1, which reads as the year.
    void setPeriodIndex(int index);
    void setProgrTotal(bool on);

    const QString &year() const { return m_year; }
    int period() const { return m_period; }
    bool isProgrTotal() const { return m_progrTotal; }

    // "Сведения за период с ... по ..." of the chosen interval.
    QString caption() const;
    // A new list can be made once the year is known.
    bool canCreate() const { return !m_year.isEmpty(); }

private:
    QString m_year;
    int m_period = -1;
    bool m_progrTotal = false;
};
