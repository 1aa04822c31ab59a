#pragma once

#include "ReportValue.h"

#include <vector>

// One record of a report table: named values in the order added. A key may be added more than
// once; reading it gives its last value.
class ReportRecord
{
public:
    void add(const QString &key, const QVariant &value);
    // The last value added under the key; an invalid (empty) value when the key is absent.
    QVariant value(const QString &key) const;
    // The value as the report prints it: numbers in their shortest form, empty when absent.
    QString text(const QString &key) const;
    // Replaces the last value of the key, or adds it when absent.
    void setValue(const QString &key, const QVariant &value);

    const std::vector<ReportValue> &values() const { return m_list; }

private:
    std::vector<ReportValue> m_list;
};

// A value as a report prints it: 2.5 -> "2.5", 3.0 -> "3", a text unchanged.
QString reportText(const QVariant &value);
