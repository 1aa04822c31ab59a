#pragma once

#include <QHash>
#include <QString>

// The edit fields of the subdivision editor's first tab as named texts. A field that was never set
// reads as empty. Messages about a field name it by its control name (fNum, fNav1Beg, ...).
class TEditFields
{
public:
    static inline const QString fNum = QStringLiteral("fNum");
    static inline const QString fName = QStringLiteral("fName");
    static inline const QString fDiscription = QStringLiteral("fDiscription");
    static inline const QString fAddress = QStringLiteral("fAddress");
    static inline const QString fMName = QStringLiteral("fMName");
    static inline const QString fMDiscription = QStringLiteral("fMDiscription");
    static inline const QString fSectionName = QStringLiteral("fSectionName");
    static inline const QString fSectionDiscription = QStringLiteral("fSectionDiscription");
    static inline const QString fNav1Beg = QStringLiteral("fNav1Beg");
    static inline const QString fNav1End = QStringLiteral("fNav1End");
    static inline const QString fNav2Beg = QStringLiteral("fNav2Beg");
    static inline const QString fNav2End = QStringLiteral("fNav2End");
    static inline const QString fOt1Beg = QStringLiteral("fOt1Beg");
    static inline const QString fOt1End = QStringLiteral("fOt1End");
    static inline const QString fOt2Beg = QStringLiteral("fOt2Beg");
    static inline const QString fOt2End = QStringLiteral("fOt2End");
    static inline const QString fAttest = QStringLiteral("fAttest");
    static inline const QString fSpec = QStringLiteral("fSpec");

    const QString &value(const QString &field) const;
    void setValue(const QString &field, const QString &text) { m_values.insert(field, text); }
    void clear() { m_values.clear(); }
    // The same texts in every field; a field never set equals an empty one.
    bool sameAs(const TEditFields &other) const;

private:
    QHash<QString, QString> m_values;
};
