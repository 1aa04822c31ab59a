#pragma once

#include <QStringList>

#include <functional>

// One row of a spreadsheet as text cells, column A first: numbers written with a point in their
// shortest form, cells formatted as dates written dd.mm.yyyy, empty cells empty. number is the row's
// number as the spreadsheet shows it (1 for the first row).
struct SheetRow
{
    int number = 0;
    QStringList cells;

    bool isEmpty() const
    {
        for (const QString &cell : cells)
            if (!cell.trimmed().isEmpty())
                return false;
        return true;
    }
};

// Where a spreadsheet reader hands its non-empty rows, in order; false when no more are wanted.
using SheetRowSink = std::function<bool(SheetRow &&row)>;
