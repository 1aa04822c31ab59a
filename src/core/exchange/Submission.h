#pragma once

#include <QDateTime>
#include <QString>

// A Перечень file as it was saved for submission, kept unchanged in the program folder.
struct Submission
{
    QString keptFile;     // the kept copy, full path
    QString originalName; // the name it was saved under (PERECH-Y-...XML)
    QDateTime savedAt;
    int listId = -1;      // the stored list it was saved from
    bool checked = false; // saved with the whole-list check passed (the checked mark)
    QString regNum;
    QString orgName;
    QString year;
    int period = 0;
    QString listType;
};
