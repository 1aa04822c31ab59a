/*
 * Reads a spreadsheet's rows into named-list rows through SheetColumnMap and RowIntake, and gives
 * the mapping dialog a short preview. read() takes the first row it is handed as the header, fixes
 * the mapping there and keeps it in m_map for mapping(). Each later row is mapped, numbered with
 * its sheet row and handed to the sink if RowIntake admits it.
 */
#include "SheetListReader.h"

#include "InputFile.h"
#include "RowIntake.h"
#include "SpreadsheetFile.h"

NamedReadResult SheetListReader::read(const QString &fileName, const QString &sheet)
{
    if (const QString problem = InputFile::problem(fileName); !problem.isEmpty())
        return NamedReadResult::notRead(problem);
    SpreadsheetFile file(fileName);
    RowIntake intake;
    bool headerRead = false;
    QString refusal;
    // Returning false from the header row stops the sheet when the mapping lacks a required
    // column, so no data row is mapped with it.
    const bool read = file.read(sheet, [&](SheetRow &&sheetRow) {
        if (!headerRead) {
            headerRead = true;
            m_map = m_choice ? m_choice(sheetRow.cells) : SheetColumnMap::matched(sheetRow.cells);
            refusal = m_map.missingText();
            return refusal.isEmpty();
        }
        TextListReader::Row row = m_map.rowOf(sheetRow.cells);
        row.data.line = sheetRow.number;
        if (intake.admit(row.data))
            m_sink(std::move(row));
        return true;
    });
    NamedReadResult result;
    // A read failure is reported first, then a refused mapping, then a sheet that handed over no
    // row; the row counts are filled in every case.
    if (!read)
        result = NamedReadResult::failed(file.problem());
    else if (!refusal.isEmpty())
        result = NamedReadResult::refused(refusal);
    else if (!headerRead)
        result = NamedReadResult::refused(QStringLiteral("Файл %1 не содержит ни одной строки.").arg(fileName));
    result.rowsRead = intake.rowsRead();
    result.rowsRefused = intake.rowsRefused();
    result.rowLines = intake.takeLines();
    return result;
}

SheetListReader::Preview SheetListReader::preview(const QString &fileName, const QString &sheet, int rowCount)
{
    Preview preview;
    SpreadsheetFile file(fileName);
    preview.sheetNames = file.sheetNames();
    if (preview.sheetNames.isEmpty()) {
        preview.problem = file.problem();
        return preview;
    }
    bool headerRead = false;
    const bool read = file.read(sheet, [&](SheetRow &&row) {
        if (!headerRead) {
            headerRead = true;
            preview.headers = std::move(row.cells);
            // With rowCount 3 the header and the next three rows are kept: after the third push 3
            // < 3 is false and reading stops. rowCount 0 keeps only the header.
            return rowCount > 0;
        }
        preview.rows.push_back(std::move(row.cells));
        return static_cast<int>(preview.rows.size()) < rowCount;
    });
    if (!read)
        preview.problem = file.problem();
    return preview;
}
