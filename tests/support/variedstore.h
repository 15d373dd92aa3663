#pragma once
// A store whose every field holds a value of its own, in the ranges a
// console sends (0 .. 127), with two linked input pairs: what a page's
// action or a frame changes stands out against it.
#include <cstddef>
#include <cstring>

#include "alldata.h"

namespace zptest {

inline int variedValue(int seed, int k)
{
    return (seed * 31 + k * 17 + 5) % 128;
}

template <class R>
void fillVariedInts(R &r, int seed, std::size_t bytes = sizeof(R))
{
    int *p = reinterpret_cast<int *>(&r);
    for (std::size_t k = 0; k < bytes / sizeof(int); ++k)
        p[k] = variedValue(seed, int(k));
}

inline void fillVariedBytes(void *region, std::size_t bytes, int seed)
{
    auto *p = static_cast<quint8 *>(region);
    for (std::size_t k = 0; k < bytes; ++k)
        p[k] = quint8(variedValue(seed, int(k)));
}

// Every region StoreImage holds: records, routing cells, auto-mixer slots
// and status values. Inputs 1/2 and 5/6 are linked (link mode 0), the
// others not; a few auto-mixer slots are assigned.
inline void fillVariedStore()
{
    using A = AllData;
    int seed = 1;
    for (Input_Param &r : A::inputParams)
        fillVariedInts(r, seed++);
    for (Input_Param &r : A::slaveInputParams)
        fillVariedInts(r, seed++);
    for (EFF_Param *records : {A::effParams, A::slaveEffParams})
        for (int i = 0; i < 4; ++i) {
            EFF_Param &r = records[i];
            fillVariedInts(r, seed, offsetof(EFF_Param, modeSelect));
            fillVariedBytes(&r.modeSelect, offsetof(EFF_Param, meterLeft) - offsetof(EFF_Param, modeSelect), seed);
            for (quint8 &m : r.modeSelect)
                m %= 4;
            r.meterLeft = r.meterRight = 0;
            ++seed;
        }
    for (Output_Param &r : A::outputParams)
        fillVariedInts(r, seed++);
    for (Output_Param &r : A::slaveOutputParams)
        fillVariedInts(r, seed++);
    for (FeedBack_Param &r : A::feedBackParams)
        fillVariedInts(r, seed++);
    for (DCA_Param &r : A::dcaParams) {
        fillVariedBytes(&r, sizeof r, seed++);
        for (quint8 &m : r.member)
            m %= 2;
    }
    fillVariedBytes(&A::slaveSendTable, sizeof A::slaveSendTable, seed++);
    for (Input_Param &r : A::slaveInputParams)
        r.linkPartner = 100;
    for (Input_Param &r : A::inputParams) {
        r.linkPartner = 100;
        r.autoMixFlag = 0;
        r.autoMixGroup = 0;
        r.autoMixSlot = 0;
    }
    for (int pair : {0, 4}) {
        A::inputParams[pair].linkPartner = pair + 1;
        A::inputParams[pair + 1].linkPartner = pair;
    }
    for (int i = 0; i < A::AUTO_MIX_SLOTS; ++i) {
        A::autoMixSlots[i] = i % 3 == 0 && i <= A::lastInputChannel ? i : 100;
        A::autoMixSlotUsed[i] = i % 3 == 0 ? 1 : 0;
    }
    A::linkMode = 0;
    A::effFootSwitch12 = 1;
    A::effFootSwitch34 = 0;
    A::mp3PlayMode = 2;
    A::autoMixOn = 127;
}

} // namespace zptest
