#pragma once

#include "SheetRow.h"
#include "ZipArchive.h"

#include <QString>
#include <QStringList>

class XmlStreamReader;

// Reads an OpenDocument spreadsheet (.ods): the list of its sheets, and one sheet's rows. The
// document's content is streamed row by row; repeated rows and cells (how such files write runs of
// empty cells) are counted, not spelt out.
class OdsReader
{
public:
    // Why the file is no readable spreadsheet; empty when it is open.
    QString open(const QString &fileName);
    const QStringList &sheetNames() const { return m_sheetNames; }
    // Hands over the non-empty rows of the sheet (0 for the first); the problem that stopped the
    // reading, empty when the sheet was read to its end or the sink wanted no more.
    QString readSheet(int index, const SheetRowSink &sink);

private:
    // The content streamed up to the start of the sheet, or to the end when index is -1 (the sheet
    // names are gathered on the way).
    bool openContent(XmlStreamReader &content, int index);
    QString problemOf(const XmlStreamReader &reader) const;

    QString m_fileName;
    ZipArchive m_zip;
    QStringList m_sheetNames;
};
