#pragma once

#include <QString>

// Why an XML file could not be read or does not match its schema, and where (1-based; 0 when the
// place is unknown).
struct XmlProblem
{
    QString reason;
    int line = 0;
    int column = 0;
};
