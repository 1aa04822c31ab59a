#pragma once

#include "SheetRow.h"
#include "ZipArchive.h"

#include <QString>
#include <QStringList>

#include <vector>

class XmlElement;
class XmlStreamReader;

// Reads an Office Open XML workbook (.xlsx): the list of its sheets, and one sheet's rows. The
// sheet is streamed element by element and its shared strings are read once, so memory grows with
// the number of distinct texts, not with the sheet's size. Cells formatted as dates become
// dd.mm.yyyy texts.
class XlsxReader
{
public:
    // Why the file is no readable workbook; empty when it is open.
    QString open(const QString &fileName);
    const QStringList &sheetNames() const { return m_sheetNames; }
    // Hands over the non-empty rows of the sheet (0 for the first); the problem that stopped the
    // reading, empty when the sheet was read to its end or the sink wanted no more.
    QString readSheet(int index, const SheetRowSink &sink);

private:
    // Every part is streamed, the small ones too: no entry is ever read whole into memory. A missing
    // or unreadable entry opens as an empty one, which the reader refuses.
    bool openEntry(XmlStreamReader &reader, const QString &entry) const;
    QString readWorkbook();
    QString readStyles();
    QString readSharedStrings();
    QString cellText(const XmlElement &cell) const;
    QString problemOf(const XmlStreamReader &reader, const QString &entry) const;

    QString m_fileName;
    ZipArchive m_zip;
    QStringList m_sheetNames;
    QStringList m_sheetEntries;
    bool m_from1904 = false;
    std::vector<bool> m_dateStyles; // by cell format index
    QStringList m_sharedStrings;
};
