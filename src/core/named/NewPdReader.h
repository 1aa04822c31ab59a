#pragma once

#include "TNewPdData.h"

#include <QString>

#include <vector>

// Reads the individual-records files from 2017 (root ЭДКЦВ; the forms СЗВ-СТАЖ, СЗВ-КОРР and
// СЗВ-ИСХ, told by the file name). The namespaces are those the root declares: its default one and
// the prefixes of the subformat it declares.
class NewPdReader
{
public:
    struct Result
    {
        std::vector<TNewPdData> records;
        QString failure; // empty when the file was read
    };

    static Result LoadFromNewPD(const QString &fileName);
    // Hands the grid rows of the records that carry a basis to the sink, in order.
    static void rows(const std::vector<TNewPdData> &records, const TEmplDataSink &sink);
};
