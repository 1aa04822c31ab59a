/*
 * Lets the user map a spreadsheet's columns to fields before its rows are read. open stores the
 * file name, empties the sheet list and calls showSheet. showSheet reads a preview through
 * SheetListReader, lists the sheet names once, takes the mapping remembered for the sheet's
 * headers and fills the preview model. showMapping then relabels every column header and enables
 * "Далее" only while no required field is missing. Picking a field in the combo writes it into
 * m_map for the current column. accept stores the mapping in m_memory only when it is complete.
 */
#include "namedimport/TSheetMappingForm.h"
#include "ui_TSheetMappingForm.h"

#include "named/SheetListReader.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QStandardItemModel>

namespace {
// "A", "B", ... "AA": the column as the spreadsheet names it.
QString columnLetters(int column)
{
    // Letters count from 1 like a bijective base 26. Column 25 gives rest 26, then 'Z', then rest
    // 0, so "Z". Column 27 gives rest 28, then 'B', then rest 1, then 'A', so "AB".
    QString letters;
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}
}

TSheetMappingForm::TSheetMappingForm(SheetMappingMemory memory, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::TSheetMappingForm>()), m_memory(std::move(memory)),
      m_rows(new QStandardItemModel(this))
{
    m_ui->setupUi(this);
    m_ui->tPreview->setModel(m_rows);
    // Each entry's data is the field number, starting with None so a column can be left unmapped.
    // findData and currentData convert between entry and field.
    for (int field = SheetFields::None; field < SheetFields::count; ++field)
        m_ui->cbField->addItem(SheetFields::caption(field), field);
    connect(m_ui->cbSheet, &QComboBox::activated, this, [this] { showSheet(); });
    connect(m_ui->tPreview->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { showCurrentField(); });
    connect(m_ui->cbField, &QComboBox::activated, this, [this] { fieldChosen(); });
    connect(m_ui->bOk, &QPushButton::clicked, this, &TSheetMappingForm::accept);
    connect(m_ui->bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TSheetMappingForm::~TSheetMappingForm() = default;

bool TSheetMappingForm::open(const QString &fileName)
{
    m_fileName = fileName;
    m_ui->lFile->setText(QStringLiteral("Файл: ") + QFileInfo(fileName).fileName());
    // With the list empty, showSheet names no sheet to the reader and fills the list from the
    // preview.
    m_ui->cbSheet->clear();
    return showSheet();
}

QString TSheetMappingForm::sheet() const
{
    // The sheet is passed on as the 1-based position of the chosen entry, as text.
    return QString::number(m_ui->cbSheet->currentIndex() + 1);
}

bool TSheetMappingForm::showSheet()
{
    const SheetListReader::Preview preview = SheetListReader::preview(m_fileName, m_ui->cbSheet->count() ? sheet() : QString(),
                                                                      kPreviewRows);
    if (!preview.problem.isEmpty()) {
        // The form is left as it was, and the caller gets false.
        QMessageBox::critical(parentWidget(), windowTitle(), preview.problem);
        return false;
    }
    // Names are added only on the first read, so choosing another sheet keeps the list and its
    // selection.
    if (m_ui->cbSheet->count() == 0)
        m_ui->cbSheet->addItems(preview.sheetNames);
    // Each sheet shown starts again from what memory recalls for its headers. Unaccepted edits
    // made on another sheet are dropped.
    m_map = m_memory.recall(preview.headers);
    m_rows->clear();
    m_rows->setColumnCount(static_cast<int>(preview.headers.size()));
    for (const QStringList &cells : preview.rows) {
        QList<QStandardItem *> items;
        // value() gives an empty text past a short row's end, so every row has exactly one cell
        // per header.
        for (int column = 0; column < preview.headers.size(); ++column)
            items << new QStandardItem(cells.value(column));
        m_rows->appendRow(items);
    }
    showMapping();
    // Starts the combo on column 0. With no rows the index is invalid and currentColumn still
    // gives 0.
    m_ui->tPreview->setCurrentIndex(m_rows->index(0, 0));
    showCurrentField();
    return true;
}

// Each column's header: its letter and header text, and the field it goes to.
void TSheetMappingForm::showMapping()
{
    for (int column = 0; column < m_map.columnCount(); ++column)
        m_rows->setHeaderData(column, Qt::Horizontal,
                              QStringLiteral("%1: %2\n→ %3")
                                  .arg(columnLetters(column), m_map.headers().at(column), SheetFields::caption(m_map.fieldOf(column))));
    const QString missing = m_map.missingText();
    m_ui->lMissing->setText(missing);
    // This keeps the button in step with accept, which refuses the same case.
    m_ui->bOk->setEnabled(missing.isEmpty());
    // A column shows its whole title (letter, header, field) and its first rows' texts.
    m_ui->tPreview->resizeColumnsToContents();
}

int TSheetMappingForm::currentColumn() const
{
    return m_ui->tPreview->currentIndex().isValid() ? m_ui->tPreview->currentIndex().column() : 0;
}

void TSheetMappingForm::showCurrentField()
{
    m_ui->cbField->setCurrentIndex(m_ui->cbField->findData(m_map.fieldOf(currentColumn())));
    // A sheet without columns has nothing to map.
    m_ui->cbField->setEnabled(m_map.columnCount() > 0);
}

void TSheetMappingForm::fieldChosen()
{
    // Changing one field can change which required fields are missing, so all headers and the
    // missing text are redone.
    m_map.set(currentColumn(), m_ui->cbField->currentData().toInt());
    showMapping();
}

void TSheetMappingForm::accept()
{
    // The dialog stays open while any required field is missing.
    if (!m_map.missingText().isEmpty())
        return;
    m_memory.remember(m_map);
    QDialog::accept();
}
