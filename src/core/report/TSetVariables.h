#pragma once

#include "TVariable.h"

#include <vector>

// One record of a report table: named values in the order added. A key may be added more than
// once; reading it gives its last value.
class TSetVariables
{
public:
    void AddVariable(const QString &key, const QVariant &value);
    // The last value added under the key; an invalid (empty) value when the key is absent.
    QVariant GetValue(const QString &key) const;
    // The value as the report prints it: numbers in their shortest form, empty when absent.
    QString text(const QString &key) const;
    // Replaces the last value of the key, or adds it when absent.
    void setValue(const QString &key, const QVariant &value);

    const std::vector<TVariable> &fList() const { return m_list; }

private:
    std::vector<TVariable> m_list;
};

// A value as a report prints it: 2.5 -> "2.5", 3.0 -> "3", a text unchanged.
QString reportText(const QVariant &value);
