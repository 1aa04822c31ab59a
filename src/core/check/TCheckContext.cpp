/*
 * Keeps a reference to the reference data and builds the context's four choice lists from it.
 */
#include "TCheckContext.h"

TCheckContext::TCheckContext(const TReferenceData &reference)
    : ref(reference), list12(reference.list12), basisCodes(reference.basisCodes),
      changeTypes(reference.changeTypes), allUtClasses(reference.allUtClasses)
{
}
