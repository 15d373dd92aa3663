#pragma once
// Store set-ups for the tests of linked mono inputs.
#include "alldata.h"
#include "testutil.h"

namespace zptest {

// The store of a model at program start with every input unlinked.
inline void resetStoreUnlinked(int model)
{
    resetStore(model);
    for (Input_Param &r : AllData::inputParams)
        r.linkPartner = 100;
}

// Links inputs a and b with each other.
inline void linkInputs(int a, int b)
{
    AllData::inputParams[a].linkPartner = b;
    AllData::inputParams[b].linkPartner = a;
}

} // namespace zptest
