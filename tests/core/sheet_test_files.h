#pragma once

#include <QString>
#include <QStringList>

class TestHome;

// Small spreadsheet files written part by part, so that a test shows exactly what a reader meets.
namespace SheetTestFiles {
// An Excel book with these sheets (name, the content of <sheetData>), shared strings (each the
// content of an <si>) and cell formats (the numFmtId of each <xf> of cellXfs, with custom formats
// as "id=code").
struct Xlsx
{
    QList<std::pair<QString, QString>> sheets;
    QStringList sharedStrings;
    QStringList cellFormats;
    QStringList customFormats;
    bool from1904 = false;
};
QString write(const TestHome &home, const QString &name, const Xlsx &book);

// An OpenDocument table with these sheets (name, the rows as <table:table-row> elements).
QString writeOds(const TestHome &home, const QString &name, const QList<std::pair<QString, QString>> &sheets);
}
