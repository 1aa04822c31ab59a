#pragma once

#include <QString>

// Whether files can be created, written and read in a folder: tried with a temporary file that is
// removed again, so nothing is left behind whatever the outcome.
class WritableFolder
{
public:
    static bool check(const QString &folder);
};
