/*
 * One function-local static holds the shared reference data; setCurrent overwrites it and current
 * reads it.
 */
#include "TReferenceData.h"

namespace {
TReferenceData &instance()
{
    static TReferenceData data;
    return data;
}
}

const TReferenceData &TReferenceData::current()
{
    return instance();
}

void TReferenceData::setCurrent(TReferenceData data)
{
    instance() = std::move(data);
}
