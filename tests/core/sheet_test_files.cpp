/*
 * Writes minimal spreadsheet packages that the sheet-reading tests open. write turns an Xlsx
 * description into an OOXML zip: one worksheet part per sheet, a workbook listing the sheets, the
 * matching relationships, optional shared strings and a styles part. writeOds writes an ODF
 * spreadsheet with a mimetype entry and one content.xml holding all tables. Both create the file
 * through TestHome and fill it with ZipPackage. They report a failed close as a non-fatal test
 * failure and return the path either way.
 */
#include "sheet_test_files.h"

#include "TestHome.h"

#include "report/ZipPackage.h"

#include <gtest/gtest.h>

namespace SheetTestFiles {
QString write(const TestHome &home, const QString &name, const Xlsx &book)
{
    // writeFile with empty bytes creates the file and yields its path, which ZipPackage then
    // fills.
    const QString path = home.writeFile(name, QByteArray());
    ZipPackage zip(path);
    QString sheets;
    QString relations;
    for (int index = 0; index < book.sheets.size(); ++index) {
        // One number serves as sheetId, relationship id and part name, so the workbook entry, its
        // relationship and the part find each other. The second sheet, for example, gets sheetId
        // 2, rId2 and worksheets/sheet2.xml.
        const QString number = QString::number(index + 1);
        // The sheet name and the row markup are inserted without escaping, so callers must pass
        // text that is already valid XML.
        sheets += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>").arg(book.sheets[index].first, number);
        relations += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                    "relationships/worksheet\" Target=\"worksheets/sheet%1.xml\"/>")
                         .arg(number);
        zip.add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(number),
                (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"http://schemas.openxmlformats.org/"
                                "spreadsheetml/2006/main\"><sheetData>")
                 + book.sheets[index].second + QStringLiteral("</sheetData></worksheet>"))
                    .toUtf8());
    }
    // from1904 picks the workbook's date base; false is written as date1904="0".
    zip.add(QStringLiteral("xl/workbook.xml"),
            QStringLiteral("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                           "<workbookPr date1904=\"%1\"/><sheets>%2</sheets></workbook>")
                .arg(book.from1904 ? QStringLiteral("1") : QStringLiteral("0"), sheets)
                .toUtf8());
    zip.add(QStringLiteral("xl/_rels/workbook.xml.rels"),
            (QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">") + relations
             + QStringLiteral("</Relationships>"))
                .toUtf8());
    // The shared strings part exists only when strings are given. Each item is wrapped in si as
    // is, so it must already be the markup an si element holds.
    if (!book.sharedStrings.isEmpty()) {
        QString items;
        for (const QString &item : book.sharedStrings)
            items += QStringLiteral("<si>") + item + QStringLiteral("</si>");
        zip.add(QStringLiteral("xl/sharedStrings.xml"),
                (QStringLiteral("<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">") + items
                 + QStringLiteral("</sst>"))
                    .toUtf8());
    }
    QString formats;
    // Each entry reads "id=code": the id is the text before the first '=' and the code is
    // everything after it, so a code may itself contain '='. "164=dd.mm.yyyy", for example,
    // becomes numFmtId 164 with formatCode dd.mm.yyyy, escaped for the attribute.
    for (const QString &custom : book.customFormats)
        formats += QStringLiteral("<numFmt numFmtId=\"%1\" formatCode=\"%2\"/>").arg(custom.section(QLatin1Char('='), 0, 0),
                                                                                    custom.section(QLatin1Char('='), 1).toHtmlEscaped());
    QString xfs;
    // cellFormats entries become xf elements in their given order, so a cell with style index s=N
    // uses the N-th entry, counting from 0.
    for (const QString &format : book.cellFormats)
        xfs += QStringLiteral("<xf numFmtId=\"%1\"/>").arg(format);
    // numFmts and cellXfs are written even when empty, giving every book a styles part.
    zip.add(QStringLiteral("xl/styles.xml"),
            QStringLiteral("<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts>%1</numFmts>"
                           "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs><cellXfs>%2</cellXfs></styleSheet>")
                .arg(formats, xfs)
                .toUtf8());
    // ADD_FAILURE does not stop the test, so the path is returned even when the package could not
    // be written.
    if (const QString problem = zip.close(); !problem.isEmpty())
        ADD_FAILURE() << "the test file was not written: " << problem.toStdString();
    return path;
}

QString writeOds(const TestHome &home, const QString &name, const QList<std::pair<QString, QString>> &sheets)
{
    const QString path = home.writeFile(name, QByteArray());
    ZipPackage zip(path);
    // The mimetype entry is added first and stored uncompressed, as ODF packages require.
    zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", ZipPackage::Compression::Store);
    QString tables;
    // Each pair is a table name and its row markup, inserted unescaped after a single table-column
    // element.
    for (const auto &[sheetName, rows] : sheets)
        tables += QStringLiteral("<table:table table:name=\"%1\"><table:table-column/>%2</table:table>").arg(sheetName, rows);
    zip.add(QStringLiteral("content.xml"),
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
                            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>")
             + tables + QStringLiteral("</office:spreadsheet></office:body></office:document-content>"))
                .toUtf8());
    if (const QString problem = zip.close(); !problem.isEmpty())
        ADD_FAILURE() << "the test file was not written: " << problem.toStdString();
    return path;
}
}
