#pragma once

#include "named/SheetColumnMap.h"
#include "named/SheetMappingMemory.h"

#include <QDialog>

#include <memory>

class QStandardItemModel;

namespace Ui {
class TSheetMappingForm;
}

// The mapping of a spreadsheet's columns before its rows are read: the sheet chosen, its first rows
// shown with the field each column goes to under its header, the field of the current column
// changeable, the required fields still missing named (and "Далее" refused while any is). The
// mapping starts as remembered for the sheet's headers (else as the headers tell) and is remembered
// when accepted. What is matched and required is decided by SheetColumnMap.
class TSheetMappingForm : public QDialog
{
    Q_OBJECT
public:
    TSheetMappingForm(SheetMappingMemory memory, QWidget *parent = nullptr);
    ~TSheetMappingForm() override;

    // Shows the file's first sheet; false with a message box when the file cannot be read.
    bool open(const QString &fileName);

    QString sheet() const;
    const SheetColumnMap &mapping() const { return m_map; }
    Ui::TSheetMappingForm *ui() const { return m_ui.get(); }

    static constexpr int kPreviewRows = 20;

private:
    bool showSheet();
    void showMapping();
    void showCurrentField();
    void fieldChosen();
    int currentColumn() const;
    void accept() override;

    std::unique_ptr<Ui::TSheetMappingForm> m_ui;
    SheetMappingMemory m_memory;
    QStandardItemModel *m_rows;
    QString m_fileName;
    SheetColumnMap m_map;
};
