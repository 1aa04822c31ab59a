/*
 * Converts an individual-records entry into a grid row. The bases go to Code and AddCode, the
 * list-position code goes to ListCode, and the month and day counts are always written, 0 as '0'.
 */
#include "TNewPdData.h"

#include "ReadValues.h"

TEmplData TNewPdData::row() const
{
    TEmplData row;
    row.InsNum = InsNum;
    row.Surname = Surname;
    row.Name = Name;
    row.Patronymic = Patronymic;
    row.Code = FirstBase;
    row.Start = PeriodStart;
    row.Finish = PeriodEnd;
    row.ListCode = ProfessionCode;
    row.AddCode = SecondBase;
    row.Rate = Rate;
    row.MonthsOrHours = QString::number(MonthsAndHours);
    row.DaysOrMinutes = QString::number(DaysAndMinutes);
    row.Comment = Comment;
    row.TerrCond = FTerrCond;
    // Teacher hours are written only when non-zero, so a record without them leaves the cell
    // empty.
    if (Hours != 0)
        row.TeacherHours = ReadValues::hundredths(Hours);
    row.ServiceBase = StagCalcBase;
    row.line = line;
    return row;
}
