// Channel copies: what a copy takes from the source and what the target
// keeps. The copy dialog and the console's copy message both come here.
#include "alldata.h"

#include "log.h"

namespace {

using A = AllData;

void copyInput(int source, int target)
{
    Input_Param &r = A::inputParams[target];
    const Input_Param kept = r;
    r = A::inputParams[source];
    r.mute = kept.mute;
    r.pfl = kept.pfl;
    r.fader = kept.fader;
    r.linkPartner = kept.linkPartner;

    // The linked partner follows, except where it differs from the target by
    // the link itself. Only a real mono input other than the target counts.
    const int partner = r.linkPartner;
    if (partner == 100 || partner == target || !A::checkIndex(partner, 0, A::lastInputChannel, "link partner"))
        return;
    A::copyToLinkPartner(target, partner, A::inputParams[partner].linkPartner);
}

void copyBus(int source, int target)
{
    Output_Param &r = A::outputParams[target - A::subChannel1];
    const Output_Param kept = r;
    r = A::outputParams[source - A::subChannel1];
    r.mute = kept.mute;
    r.pfl = kept.pfl;
    r.fader = kept.fader;
}

// A slave input over another slave input, a slave output over another: the
// target keeps its mute, PFL and fader.
template <typename R>
void copyKeepingStrip(R &target, const R &source)
{
    const R kept = target;
    target = source;
    target.mute = kept.mute;
    target.pfl = kept.pfl;
    target.fader = kept.fader;
}

bool copySlave(int source, int target)
{
    const RecordKind kind = A::recordKind(source);
    if (source == target || A::recordKind(target) != kind)
        return false;
    if (kind == REC_SLAVE_INPUT)
        copyKeepingStrip(*A::inputRecord(target), *A::inputRecord(source));
    else if (kind == REC_SLAVE_OUTPUT)
        copyKeepingStrip(*A::outputRecord(target), *A::outputRecord(source));
    else
        return false;
    return true;
}

} // namespace

void AllData::copyToLinkPartner(int source, int partner, int link)
{
    Input_Param &q = inputParams[partner];
    const Input_Param own = q;
    q = inputParams[source];
    q.linkPartner = link;
    q.pan = own.pan;
    q.delay = own.delay;
    q.assignLeft = own.assignLeft;
    q.assignRight = own.assignRight;
}

AllData::CopyKind AllData::copySourceKind(int source)
{
    if (source >= 0 && source <= lastInputChannel && source < INPUT_COUNT)
        return COPY_INPUT;
    if (source >= subChannel1 && source <= subChannel4 && source - subChannel1 < OUTPUT_COUNT)
        return COPY_SUB;
    return COPY_NONE;
}

bool AllData::copyChannelSettings(int source, int target)
{
    switch (copySourceKind(source)) {
    case COPY_INPUT:
        if (!checkIndex(target, 0, qMin(int(stereo2Channel), INPUT_COUNT - 1), "copy target"))
            return false;
        copyInput(source, target);
        return true;
    case COPY_SUB:
        if (!checkIndex(target, subChannel1, qMin(int(mainChannel), subChannel1 + OUTPUT_COUNT - 1), "copy target"))
            return false;
        copyBus(source, target);
        return true;
    case COPY_NONE:
        if (copySlave(source, target))
            return true;
        break;
    }
    ZP_LOG() << "copy from channel " << source << " to " << target << " ignored";
    return false;
}
