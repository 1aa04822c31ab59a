#pragma once

#include <QString>

// One subdivision of a stored list as the main window's table shows it: its names and how many
// positions and employees it has.
struct SubdivisionSummary
{
    int subdivId = -1;
    QString num;
    QString name;
    QString sectionName;
    int posCount = 0;
    int emplCount = 0;
};

// The orders of the main window's subdivision table: by number (numbers held as text by their
// value, then as text), by name, by section, by the number of positions or of employees; ties
// fall back to the section name and then to the order of entry.
enum class SubdivisionOrder { ByNumber, ByName, BySection, ByPositions, ByEmployees };
