/*
 * Remembers, by record address, the last EQ message that selects a handle, stamped from one
 * running counter. noteConsole stores it, of reads it back, and handleOf turns it into a handle
 * for the chart at hand, so the value is range-checked only there, where the band count is known.
 */
#include "eqpick.h"

#include <QHash>

#include "alldata.h"
#include "chartmath.h"
#include "protocol.h"

namespace EqPick {

namespace {
QHash<const void *, Pick> &picks()
{
    static QHash<const void *, Pick> p;
    return p;
}
quint64 serial = 0;

const void *recordOf(int channel)
{
    if (const Input_Param *r = AllData::inputRecord(channel))
        return r;
    if (const EFF_Param *r = AllData::effRecord(channel))
        return r;
    return AllData::outputRecord(channel);
}
} // namespace

void noteConsole(int code, int channel, int value)
{
    if (code != MSG_EQ_BAND && code != MSG_LOW_CUT_FREQ && code != MSG_HIGH_CUT_FREQ && code != MSG_EQ_SHELF)
        return;
    const void *record = recordOf(channel);
    if (!record)
        return;
    // The counter grows before it is stored, so the first pick gets 1 and 0 stays free to mean
    // none.
    const Pick pick{code, value, ++serial};
    picks().insert(record, pick);
    if (channel < 0 || channel > AllData::lastInputChannel)
        return;
    const int partner = AllData::inputParams[channel].linkPartner;
    if (partner != channel && partner >= 0 && partner <= AllData::lastInputChannel)
        picks().insert(&AllData::inputParams[partner], pick);
}

Pick of(const void *record)
{
    return picks().value(record);
}

quint64 count()
{
    return serial;
}

int handleOf(const Pick &pick, int bandCount, bool shelves)
{
    switch (pick.code) {
    case MSG_EQ_BAND:
        return pick.value >= 0 && pick.value < bandCount ? pick.value : -1;
    case MSG_LOW_CUT_FREQ:
        return chartmath::LowCutPoint;
    case MSG_HIGH_CUT_FREQ:
        return chartmath::HighCutPoint;
    case MSG_EQ_SHELF:
        if (!shelves || bandCount <= 0 || (pick.value != 0 && pick.value != 1))
            return -1;
        // Side 0 is the first band and side 1 the last: with 5 bands, handles 0 and 4.
        return pick.value == 0 ? 0 : bandCount - 1;
    default:
        return -1;
    }
}

} // namespace EqPick
