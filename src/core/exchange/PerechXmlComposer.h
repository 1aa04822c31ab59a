#pragma once

#include "XmlOutput.h"

#include "model/TCodeList.h"
#include "model/TTheList.h"

#include <QHash>

class IProgress;

// Builds the bytes of a Перечень file (root ПеречниЛьготныхПрофессий, format 1.25) from a list:
// every element and attribute in the format's order, dates normalised, list-position codes
// respelled as the professions classifier spells them.
class PerechXmlComposer
{
public:
    // list12Spelling: lower-cased list-position code -> the classifier's spelling. hoursBases: the
    // basis codes whose actual time is kept in hours and minutes, compared without regard to case.
    PerechXmlComposer(const QHash<QString, QString> &list12Spelling, const TCodeList &hoursBases, IProgress &progress);

    // Writes the document to the device; false when a write failed. checkMark adds
    // ПровереноПриВыгрузке="true" to the Перечень element. The progress position advances before
    // every position and every employee.
    bool compose(const TTheList &list, bool checkMark, QIODevice &device);

    // dd.mm.yy becomes dd.mm.20yy; anything else is only trimmed.
    static QString normalisedDate(const QString &date);

private:
    void writeListElement(const TTheList &list, bool checkMark);
    void writeOrganisation(const TTheList &list);
    void writeOfficial(QStringView element, const std::optional<TOfficial> &official);
    void writePeriod(QStringView element, const QString &beg, const QString &end);
    void writeNavOtPeriods(const TNavOtPeriods &periods);
    void writeSubdivision(const TSubdivision &subdivision);
    void writeSubdivisionParts(const TSubdivision &subdivision);
    void writePosition(const TListPosition &position);
    void writeEmployee(const TEmployee &employee);
    void writeWorkPeriod(const TWorkPeriod &period);
    void writeWorkedTime(const TWorkPeriod &period);
    void writeBases(const std::array<QString, 3> &bases);
    void writeListPosition(const QString &code);
    void writeIfNotEmpty(QStringView element, const QString &text);
    void attributeIfNotEmpty(QStringView name, const QString &value);
    void advanceProgress();

    const QHash<QString, QString> &m_list12Spelling;
    const TCodeList &m_hoursBases;
    IProgress &m_progress;
    int m_position = 0;
    std::optional<XmlOutput> m_out;
};
