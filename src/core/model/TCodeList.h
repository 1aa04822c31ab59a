#pragma once

#include "FoldedText.h"

#include <QSet>
#include <QString>
#include <QStringList>

// An ordered list of codes or choices whose membership is tested without regard to case, as the
// choice lists and code lists of the checks are.
class TCodeList
{
public:
    TCodeList() = default;
    explicit TCodeList(const QStringList &codes);

    bool contains(const QString &code) const { return m_keys.contains(foldedText(code)); }
    const QStringList &codes() const { return m_codes; }
    // The codes joined by commas without blanks.
    const QString &delimitedText() const { return m_delimited; }

private:
    QStringList m_codes;
    QString m_delimited;
    QSet<QString> m_keys;
};
