#pragma once

#include <QLineEdit>

class TEditorTable;

// The line edit typed into a cell: each key goes through the cell's typing rules first (digits
// only, a comma taken as a point, one point, no rate where the bases exclude one, ...), so a
// refused key never reaches the text.
class CellLineEdit : public QLineEdit
{
public:
    CellLineEdit(const TEditorTable &table, int row, int column, const QStringList &partRateWarnings,
                 QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    const TEditorTable &m_table;
    int m_row;
    int m_column;
    const QStringList &m_partRateWarnings;
};
