/*
 * Finds the record and band count from the channel's kind and passes that record's gain, frequency
 * and Q fields to AllData::defaultEqData.
 */
#include "eqreset.h"

#include "alldata.h"

namespace {
// A template, because input, effect and output records are separate types that share these three
// field names.
template <typename Record>
void resetBands(Record &r, int bands)
{
    AllData::defaultEqData(r.eqGain, r.eqFreq, r.eqQ, bands);
}
} // namespace

bool resetChannelEq(int ch)
{
    switch (AllData::recordKind(ch)) {
    case REC_INPUT: {
        Input_Param &r = AllData::inputParams[ch];
        resetBands(r, 5);
        // 100 is passed over first, so it never reaches checkIndex or indexes inputParams.
        if (r.linkPartner != 100
            && AllData::checkIndex(r.linkPartner, 0, AllData::lastInputChannel, "link partner"))
            resetBands(AllData::inputParams[r.linkPartner], 5);
        return true;
    }
    case REC_SLAVE_INPUT:
        resetBands(*AllData::inputRecord(ch), 5);
        return true;
    case REC_EFF:
    case REC_SLAVE_EFF:
        resetBands(*AllData::effRecord(ch), 5);
        return true;
    case REC_OUTPUT:
        resetBands(*AllData::outputRecord(ch), ch == AllData::mainChannel ? 31 : 15);
        return true;
    case REC_SLAVE_OUTPUT:
        resetBands(*AllData::outputRecord(ch), 11);
        return true;
    default:
        return false;
    }
}
