/*
 * Looks up a channel's link partner among the input records, giving null for an invalid channel, a
 * self-link or a rejected index.
 */
#include "detaildynamics.h"

namespace DetailCore {

Input_Param *compGainPartner(int channel)
{
    if (channel < 0 || channel > AllData::stereo2Channel)
        return nullptr;
    const int p = AllData::inputParams[channel].linkPartner;
    if (p == 100 || p == channel || !AllData::checkIndex(p, 0, AllData::stereo2Channel, "link partner"))
        return nullptr;
    return &AllData::inputParams[p];
}

} // namespace DetailCore
