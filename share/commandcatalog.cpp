#include "commandcatalog.h"

#include <QHash>
#include <QMutex>
#include <QVector>
#include <iterator>

#include "alldata.h"
#include "protocol.h"
#include "sendqueue.h"

namespace {

using A = AllData;

// Where the builder takes more than the pages send and the console knows.
enum Limit {
    ANY,
    BANDS,         // the channel's own band count
    MASTER_GROUPS, // a master channel: the console's sub groups only
    MASTER,        // master channels only
    MONO_TYPE,     // the type is a mono input
    MONO,          // mono inputs only
    SECOND_PAIR,   // the last return only where a second pair of engines is
    UP_TO_MAIN,    // master index up to MAIN
    NOT_DIGITAL,   // not the slave digital channel: it has no such control
    INPUT_SIDE0    // an input's one delay is sent as side 0
};

// The addressing a kind takes: type and extra are tried over these ranges
// on every channel, and what the store can build is kept.
struct Span {
    int kind;
    int typeLo, typeHi;
    int extraLo = 0, extraHi = 0;
    bool anyChannel = false; // the channel is not part of the frame: tried once
    Limit limit = ANY;
};

// clang-format off
const Span spans[] = {
    {CMD_MUTE, 0, 0},
    {CMD_PFL, 0, 0},
    {CMD_FADER, 0, 0},
    {CMD_EQ_BAND, 0, 30, 0, 0, false, BANDS},
    {CMD_EQ_SWITCH, 0, 0},
    {CMD_GATE, 0, 0},
    {CMD_GATE_SWITCH, 0, 0},
    {CMD_COMPRESSOR, 0, 0},
    {CMD_COMP_SWITCH, 0, 0},
    {CMD_HIGH_CUT_FREQ, 0, 0},
    {CMD_LOW_CUT_FREQ, 0, 0},
    {CMD_HIGH_CUT_TYPE, 0, 0},
    {CMD_LOW_CUT_TYPE, 0, 0},
    {CMD_INPUT_GAIN, 0, 0, 0, 0, false, NOT_DIGITAL},
    {CMD_DELAY, 0, 1, 0, 0, false, INPUT_SIDE0},     // side
    {CMD_PHASE, 0, 0},
    {CMD_PAN, 0, 0},
    {CMD_PHANTOM_48V, 0, 0, 0, 0, false, NOT_DIGITAL},
    {CMD_EQ_HIGH_SHELF, 0, 0},
    {CMD_EQ_LOW_SHELF, 0, 0},
    {CMD_ASSIGN_L, 0, 0},                            // side byte of the left switch
    {CMD_ASSIGN_R, 1, 1},                            // and of the right one
    {CMD_AUX_SEND_LEVEL, 0, 7, 0, 0, false, MASTER}, // aux bus
    {CMD_AUX_PRE_FADER, 0, 7},
    {CMD_SUB_ASSIGN, 0, 7, 0, 0, false, MASTER_GROUPS},
    {CMD_FX_SEND_LEVEL, 0, 3},                       // engine
    {CMD_FEEDBACK_SELECT, 0, 0},
    {CMD_FOOT_SWITCH, 0, 0, 0, 0, false, SECOND_PAIR},
    {CMD_FX_MODE_SELECT, 0, 4},                      // selector
    {CMD_FX_BLOCK_SWITCH, 0, 4},                     // block
    {CMD_FX_PARAM, 0, 4, 0, 11},                     // block, parameter number - 1
    {CMD_FEEDBACK_CHANNEL, 0, 99, 0, 0, false, MONO_TYPE},
    {CMD_FEEDBACK_PEQ_SWITCH, 0, 6},                 // filter
    {CMD_DCA_ASSIGN, 0, 51},                         // channel: DCA number, type: member
    {CMD_SLAVE_SEND_PFL, 0, 0},
    {CMD_SLAVE_SEND_LR, 0, 1, 0, 0, false, NOT_DIGITAL}, // row
    {CMD_SLAVE_SEND_OUT, 0, 3, 0, 0, false, NOT_DIGITAL},
    {CMD_SLAVE_SEND_AUX, 0, 7, 0, 0, false, NOT_DIGITAL},
    {CMD_SLAVE_SEND_AUX_LEVEL, 0, 7, 0, 0, false, NOT_DIGITAL},
    {CMD_SLAVE_SEND_FX_LEVEL, 0, 3, 0, 0, false, NOT_DIGITAL},
    {CMD_BRIDGE_PFL, 0, 0, 0, 0, false, UP_TO_MAIN},
    {CMD_BRIDGE_FX, 0, 1, 0, 0, false, MONO},
    {CMD_BRIDGE_OUT, 0, 7, 0, 0, false, UP_TO_MAIN},
    {CMD_MP3_PLAY_MODE, 0, 0, 0, 0, true},
    {CMD_AUTO_MIX, AUTOMIX_SWITCH, AUTOMIX_SWITCH, 0, 0, true},
    {CMD_LINK_PAIR, 0, 0, 0, 0, false, MONO},
    {CMD_LINK_MODE, 0, 0, 0, 0, true},
};
// clang-format on
// Not edits: the status acknowledgement, the poll, the system frames and
// the identify reply, requests and actions (copies, scenes, EQ resets, DCA
// clears, mode recalls and saves, MP3 buttons, auto-mixer group clears),
// batch chunks and the long frames named in the header.

bool within(const Span &s, int ch, int type)
{
    const auto mono = [](int c) { return c >= 0 && c <= A::lastInputChannel; };
    switch (s.limit) {
    case ANY:
        return true;
    case BANDS:
        return type < (A::recordKind(ch) == REC_FEEDBACK ? int(std::size(A::feedBackParams[0].notchGain))
                                                         : EqBlock::bandCount(ch));
    case MASTER_GROUPS:
        return A::isSlaveChannel(ch) || type <= A::lastSubChannel - A::subChannel1;
    case MASTER:
        return !A::isSlaveChannel(ch);
    case MONO_TYPE:
        return mono(type);
    case MONO:
        return mono(ch);
    case SECOND_PAIR:
        return ch != A::lastEffChannel || A::lastEffChannel > A::effChannel2;
    case UP_TO_MAIN:
        return ch <= A::mainChannel;
    case NOT_DIGITAL:
        return ch != A::slaveDigitalChannel;
    case INPUT_SIDE0:
        return type == 0 || !A::inputRecord(ch);
    }
    return false;
}

bool isEdit(const QByteArray &payload)
{
    if (payload.isEmpty())
        return false;
    const bool routed = quint8(payload[0]) == MSG_SLAVE_ROUTE;
    if (routed && payload.size() < 3)
        return false;
    const int code = quint8(payload[routed ? 2 : 0]);
    if (code == MSG_POLL || code == MSG_IDENTIFY || code == MSG_REQUEST)
        return false;
    return !communication::payloadKey(payload).isEmpty();
}

// Whatever the layout and the route make of the arguments.
QVector<int> signature()
{
    return {A::slavePosition,   A::mixerModel,      A::lastInputChannel, A::digitalChannel, A::stereo1Channel,
            A::stereo2Channel,  A::effChannel1,     A::effChannel2,      A::effChannel3,    A::lastEffChannel,
            A::subChannel1,     A::subChannel4,     A::lastSubChannel,  A::mainChannel,      A::feedBackChannel1,
            A::feedBackChannel2, A::dcaChannel1,    A::dcaChannel8,      A::slaveInputChannel1,
            A::slaveInputChannel16, A::slaveDigitalChannel, A::slaveEffChannel1, A::slaveEffChannel2,
            A::slaveOutputChannel1, A::slaveOutputChannel8};
}

QList<CommandArgs> layoutCommands()
{
    QList<CommandArgs> out;
    const bool master = A::slavePosition == 0;
    const int first = master ? 0 : 100;
    const int last = master ? 99 : 126;
    for (const Span &s : spans)
        for (int ch = first; ch <= (s.anyChannel ? first : last); ++ch)
            for (int type = s.typeLo; type <= s.typeHi; ++type)
                for (int extra = s.extraLo; extra <= s.extraHi; ++extra) {
                    if (!within(s, ch, type))
                        continue;
                    const QByteArray p = A::commandPayload(s.kind, ch, type, extra);
                    if (isEdit(p) && (master || quint8(p[0]) == MSG_SLAVE_ROUTE))
                        out << CommandArgs{s.kind, ch, type, extra};
                }
    return out;
}

// The slot an input's record addresses, or -1.
int addressedSlot(const Input_Param &r)
{
    if (r.autoMixFlag != AUTOMIX_ASSIGN)
        return -1;
    const int h = A::lastInputChannel / 2;
    int slot = -1;
    if (r.autoMixGroup == 1 && r.autoMixSlot >= 0 && r.autoMixSlot <= h)
        slot = r.autoMixSlot;
    else if (r.autoMixGroup == 2 && r.autoMixSlot >= 0 && r.autoMixSlot <= A::lastInputChannel - h - 1)
        slot = h + 1 + r.autoMixSlot;
    return slot < A::AUTO_MIX_SLOTS ? slot : -1;
}

// The layout-given entries of the catalogue, by layout and position.
QMutex cacheMutex;
QHash<QVector<int>, QList<CommandArgs>> cache;

} // namespace

QList<CommandArgs> editCommands()
{
    QList<CommandArgs> out;
    {
        QMutexLocker lock(&cacheMutex);
        const QVector<int> sig = signature();
        auto it = cache.constFind(sig);
        if (it == cache.cend()) {
            if (cache.size() >= 16)
                cache.clear();
            it = cache.insert(sig, layoutCommands());
        }
        out = *it;
    }
    // Auto-mixer assignments are master frames whatever the position.
    if (A::slavePosition == 0)
        for (int ch = 0; ch <= A::lastInputChannel && ch < A::INPUT_COUNT; ++ch) {
            const int slot = addressedSlot(A::inputParams[ch]);
            if (slot >= 0)
                out << CommandArgs{CMD_AUTO_MIX, ch, AUTOMIX_ASSIGN, slot};
        }
    return out;
}
