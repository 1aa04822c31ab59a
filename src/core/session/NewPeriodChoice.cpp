/*
 * Stores the period choice from the dialog's fields and builds its caption through
 * ReportingPeriods.
 */
#include "NewPeriodChoice.h"

#include "model/ReportingPeriods.h"

#include <QRegularExpression>

void NewPeriodChoice::setYearText(const QString &text)
{
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    // The pattern is anchored, so "2024" is kept while "202" or " 2024" clears the year and
    // canCreate turns false.
    m_year = fourDigits.match(text).hasMatch() ? text : QString();
}

void NewPeriodChoice::setPeriodIndex(int index)
{
    m_period = ReportingPeriods::periodCodeOfIndex(index);
}

void NewPeriodChoice::setProgrTotal(bool on)
{
    m_progrTotal = on;
}

QString NewPeriodChoice::caption() const
{
    return ReportingPeriods::getPeriodCaption(m_year, m_period, m_progrTotal);
}
