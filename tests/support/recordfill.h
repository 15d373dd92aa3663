#pragma once
// Records with every field a value of its own, so that a copy shows which
// fields it took and which it kept.
#include <cstddef>

#include "alldata.h"

namespace zptest {

template <class R>
void fillRecord(R &r, int base)
{
    static_assert(sizeof(R) % sizeof(int) == 0, "records of ints only");
    int *p = reinterpret_cast<int *>(&r);
    for (std::size_t k = 0; k < sizeof(R) / sizeof(int); ++k)
        p[k] = base + int(k);
}

// Every input record (unlinked) and bus record filled, each with its own base.
inline void fillInputAndBusRecords()
{
    for (int i = 0; i < AllData::INPUT_COUNT; ++i) {
        fillRecord(AllData::inputParams[i], 1000 * (i + 1));
        AllData::inputParams[i].linkPartner = 100;
    }
    for (int i = 0; i < AllData::OUTPUT_COUNT; ++i)
        fillRecord(AllData::outputParams[i], 100000 + 1000 * i);
}

} // namespace zptest
