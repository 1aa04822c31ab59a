#pragma once

#include "SheetRow.h"

#include <QString>
#include <QStringList>

// A spreadsheet a named list is taken from, its kind told by the file's extension: an Excel book
// (.xlsx), an OpenDocument table (.ods) or delimited text (.csv, .txt; one sheet). A sheet is chosen
// by its number from 1 or by its name; none chooses the first.
class SpreadsheetFile
{
public:
    explicit SpreadsheetFile(QString fileName) : m_fileName(std::move(fileName)) {}

    static bool isSpreadsheet(const QString &fileName);
    // The filter of the open-file dialog.
    static QString dialogFilter();

    // The names of the sheets; empty with problem() when the file cannot be read.
    QStringList sheetNames();
    // Hands over the non-empty rows of the sheet; false with problem() when the file or the sheet
    // cannot be read (the rows handed over before stay handed over).
    bool read(const QString &sheet, const SheetRowSink &sink);
    const QString &problem() const { return m_problem; }

private:
    template <class Reader>
    bool readBook(const QString &sheet, const SheetRowSink &sink);
    int sheetIndex(const QStringList &names, const QString &sheet);

    QString m_fileName;
    QString m_problem;
};
