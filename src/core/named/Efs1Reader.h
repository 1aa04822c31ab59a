#pragma once

#include "NamedReadResult.h"
#include "TEmplData.h"

// Reads the service periods of the unified form ЕФС-1 into rows. The form's namespaces are fixed:
// the form itself, the common types, the ЕФС service-data types and the service types, each of the
// version the program reads. They are plain ASCII names: libxml2 refuses a namespace that is not a
// valid URI.
class Efs1Reader
{
public:
    static constexpr const char *kFormUri = "urn:pension-records:efs-1:2022-09-22";
    static constexpr const char *kCommonTypesUri = "urn:pension-records:common-types:2017-08-21";
    static constexpr const char *kServiceDataUri = "urn:pension-records:efs-service-data:2022-09-22";
    static constexpr const char *kServiceTypesUri = "urn:pension-records:service-types:2017-10-23";

    explicit Efs1Reader(TEmplDataSink sink) : m_sink(std::move(sink)) {}

    NamedReadResult read(const QString &fileName);
    // The class of working conditions of a СОУТ code: "3…" as "В3…", "4…" as "О4…", anything else empty.
    static QString utClass(const QString &code);

private:
    void readPerson(const class NsElement &person);

    TEmplDataSink m_sink;
};
