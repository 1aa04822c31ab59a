#pragma once

#include "NamedReadResult.h"
#include "TEmplData.h"

// Reads the individual-records files up to 2016 (root ФайлКЦВ or ЭДКЦВ): the kind of report from the
// first ТипДокумента, then one row per period of work with a privilege basis. The elements are
// found without prefix or in the older schemas' namespace (kOlderSchemasUri), whichever the file
// uses.
class Records2016Reader
{
public:
    static constexpr const char *kOlderSchemasUri = "urn:pension-records:kcv:2014-01-01";

    explicit Records2016Reader(TEmplDataSink sink) : m_sink(std::move(sink)) {}

    NamedReadResult read(const QString &fileName);

private:
    TEmplDataSink m_sink;
};
