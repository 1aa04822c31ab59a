#pragma once

#include "SheetRow.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Reads a table saved as delimited text (.csv) the way spreadsheet programs write it: the separator
// is the one of ";", tab and "," met most often in the first line (";" first on a tie, as Russian
// spreadsheet programs write), a field in double quotes may hold separators, line breaks and
// doubled quotes. The encoding is told as for the text import (UTF-8 or windows-1251), and lines
// are read a piece at a time.
class CsvTableReader
{
public:
    // Hands over the non-empty rows; the problem that stopped the reading, empty when the file was
    // read to its end or the sink wanted no more.
    static QString read(const QString &fileName, const SheetRowSink &sink);

    static QChar separatorOf(const QString &firstLine);
    // The fields of one record (all of its lines joined by LF).
    static QStringList fields(const QString &record, QChar separator);
};
