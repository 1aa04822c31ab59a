#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One row read from an individual-records file or a text file: one work period of one person, every
// field a text, in the import grids' column order.
struct TEmplData
{
    enum Column {
        colInsNum,
        colSurname,
        colName,
        colPatronymic,
        colCode,
        colStart,
        colFinish,
        colListCode,
        colAddCode,
        colRate,
        colProfession,
        colMonthsOrHours,
        colDaysOrMinutes,
        colPensionDate,
        colComment,
        colTerrCond,
        colTeacherHours,
        colUtClass,
        colAddress,
        colBirthDate,
        colFiredInNextPeriod,
        colServiceBase,
        columnCount
    };

    QString InsNum;
    QString Surname;
    QString Name;
    QString Patronymic;
    QString Code;
    QString Start;
    QString Finish;
    QString ListCode;
    QString AddCode;
    QString Rate;
    QString Profession;
    QString MonthsOrHours;
    QString DaysOrMinutes;
    QString PensionDate;
    QString Comment;
    QString TerrCond;
    QString TeacherHours;
    QString UtClass;
    QString Address;
    QString BirthDate;
    QString FiredInNextPeriod;
    QString ServiceBase;

    // Where the row was read: the line of the text file or of the person's element; 0 when not
    // known. Not a grid column: the row's identity is its cells.
    int line = 0;

    // The row as the grids hold it, 22 cells in column order.
    QStringList cells() const;
    const QString &cell(int column) const { return *field(column); }
    QString &cellRef(int column) { return *field(column); }
    // A row taken over from a grid's cells (missing cells are empty); an empty profession becomes a
    // single blank, as a row assigned in the import window is stored.
    static TEmplData From(const QStringList &cells);
    // The grids' column headers.
    static const QStringList &headers();

    bool operator==(const TEmplData &other) const { return cells() == other.cells(); }

private:
    QString *field(int column);
    const QString *field(int column) const;
};

// Where a reader hands its rows, one at a time in file order.
using TEmplDataSink = std::function<void(TEmplData &&row)>;
