// The command table: every outgoing console message is composed here, and
// the frame sequence with its lock lives here.
#include "alldata.h"

#include <QMutex>
#include <QRecursiveMutex>
#include <QThread>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "linkstatus.h"
#include "protocol_log.h"
#include "protocol.h"

namespace {

// Sequence advance, frame and acknowledgement are built under this lock; it
// is recursive so that the pair builders can call the single builders.
QRecursiveMutex frameMutex;
// Thread that built the last frame, and per thread the sequence of the last
// frame that thread built, so that an acknowledgement asked for after
// another thread's build still carries the caller's own sequence.
Qt::HANDLE lastBuilder = nullptr;
// Stays -1 until this thread has built a frame, which buildExpectedAck tests for.
thread_local int ownLastSequence = -1;

// Counts from 1 to MAX_SEQUENCE and then starts again at 1. The result is never 0, the number the
// status acknowledgement writes into its own frame; a start of 0 or below also leads to 1.
int nextSequence(int current)
{
    const int next = current + 1;
    return (next > CommandFrame::MAX_SEQUENCE || next < 1) ? 1 : next;
}

// An empty array is the sign of refusal for every command composed here, so callers have to test
// for it before sending. The reason goes to the protocol log only.
QByteArray noFrame(int kind, int channel, const char *why)
{
    ZP_PROTO_LOG() << "no frame for command " << kind << " channel " << channel << ": " << why;
    return QByteArray();
}

// Keeps the low 8 bits, so 300 becomes 44. Together with hi16 it splits a 16-bit value: 1000
// becomes 3 and 232.
quint8 lo(int v) { return quint8(v); }
quint8 hi16(int v) { return quint8(v >> 8); }

// Each list entry becomes one data byte, cut to its low 8 bits, so a wider value has to be split
// by the caller. The buffer holds 16 entries and the length is not checked; the longest list in
// use is the compressor's six.
QByteArray param(int channel, int code, std::initializer_list<int> data)
{
    quint8 buf[16];
    int n = 0;
    for (int v : data)
        buf[n++] = lo(v);
    return AllData::buildParamFrame(n, channel, code, buf);
}

// Like param, but without a separate channel and code: the list itself supplies the leading bytes.
// It may hold at most 8 entries; longer data has to go to buildRawFrame directly, as the
// auto-mixer group clear does.
QByteArray raw(std::initializer_list<int> data)
{
    quint8 buf[8];
    int n = 0;
    for (int v : data)
        buf[n++] = lo(v);
    return AllData::buildRawFrame(n, buf);
}

// Calls f on the record of a channel when its kind is one of those enabled:
// input records, effect returns, output buses (master and slave unit).
template <bool In, bool Eff, bool Out, typename F>
bool withRecord(int ch, F &&f)
{
    // The compile-time test matters beyond speed: f is instantiated only for the enabled record
    // types, so a lambda may name a field that the disabled ones lack. When no enabled lookup
    // finds a record, f is not called and the result is false.
    if constexpr (In) {
        if (Input_Param *r = AllData::inputRecord(ch)) {
            f(*r);
            return true;
        }
    }
    if constexpr (Eff) {
        if (EFF_Param *r = AllData::effRecord(ch)) {
            f(*r);
            return true;
        }
    }
    if constexpr (Out) {
        if (Output_Param *r = AllData::outputRecord(ch)) {
            f(*r);
            return true;
        }
    }
    return false;
}

// Fields that input records, effect returns and output buses share.
template <typename F>
bool withCommon(int ch, F &&f)
{
    return withRecord<true, true, true>(ch, std::forward<F>(f));
}

// For fields the effect returns are left out of, such as the compressor.
template <typename F>
bool withInOut(int ch, F &&f)
{
    return withRecord<true, false, true>(ch, std::forward<F>(f));
}

// For fields the output buses are left out of: the shelves, aux sends and sub assigns.
template <typename F>
bool withInEff(int ch, F &&f)
{
    return withRecord<true, true, false>(ch, std::forward<F>(f));
}

// The length comes from the array's type, so a pointer does not compile here. Bounds taken this
// way follow the structs when an array there changes size.
template <typename T, size_t N>
constexpr int count(const T (&)[N])
{
    return int(N);
}

// Both ends belong to the range, which is why the array checks pass the count minus one.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// One cell of a slave-to-master table: row type, column = slave index.
template <size_t Rows, size_t Cols>
QByteArray slaveCell(int kind, int channel, int type, int code, const quint8 (&table)[Rows][Cols])
{
    // Table columns count from the first slave input. The column and the row are both checked
    // before the table is read; the data then carries the row and the cell, while the column
    // travels only as the frame's channel.
    const int col = channel - AllData::slaveInputChannel1;
    if (!AllData::isSlaveChannel(channel) || col >= int(Cols))
        return noFrame(kind, channel, "no cell for this channel");
    if (!inRange(type, 0, int(Rows) - 1))
        return noFrame(kind, channel, "row out of range");
    return param(channel, code, {type, table[type][col]});
}

// One cell of a master-to-slave table: row type, column = master index.
template <size_t Rows, size_t Cols>
QByteArray bridgeCell(int kind, int channel, int type, int code, const quint8 (&table)[Rows][Cols])
{
    // Unlike slaveCell, the master channel number is the column itself, with no offset.
    if (!inRange(channel, 0, int(Cols) - 1))
        return noFrame(kind, channel, "no cell for this channel");
    if (!inRange(type, 0, int(Rows) - 1))
        return noFrame(kind, channel, "row out of range");
    return param(channel, code, {type, table[type][channel]});
}

// Turns one command into a frame from the values now in the store, so an edit has to be stored
// before its command is built. What channel, type and extra mean depends on the kind: in some
// cases channel is a DCA number, a group or a message code. The caller holds frameMutex.
QByteArray composeCommand(int kind, int channel, int type, int extra)
{
    using A = AllData;
    // Looked up once for the cases that tell record kinds apart. Where channel is not a channel
    // number the result goes unused.
    const RecordKind rk = A::recordKind(channel);
    int v = 0;

    switch (kind) {
    case CMD_STATUS_ACK: {
        QByteArray f = raw({channel, type});
        // Overwrites the sequence with 0, a number nextSequence does not give to any command.
        f[CommandFrame::SEQUENCE_POS] = 0;
        return f;
    }
    case CMD_MUTE:
        // DCA records are not among those withCommon visits, so they are tried first. Here channel
        // is the DCA's channel number, unlike in CMD_DCA_ASSIGN.
        if (DCA_Param *d = A::dcaRecord(channel))
            return param(channel, MSG_MUTE, {d->mute});
        if (withCommon(channel, [&](auto &r) { v = r.mute; }))
            return param(channel, MSG_MUTE, {v});
        return noFrame(kind, channel, "no mute");
    case CMD_PFL:
        if (withCommon(channel, [&](auto &r) { v = r.pfl; }))
            return param(channel, MSG_PFL, {v});
        return noFrame(kind, channel, "no pfl");
    case CMD_FADER:
        if (DCA_Param *d = A::dcaRecord(channel))
            return param(channel, MSG_FADER, {d->fader});
        if (withCommon(channel, [&](auto &r) { v = r.fader; }))
            return param(channel, MSG_FADER, {v});
        return noFrame(kind, channel, "no fader");
    case CMD_EQ_BAND: {
        int bands = 0, g = 0, q = 0, f = 0;
        // The band count depends on the record kind, so the lambda reports it along with the
        // values. It reads the arrays only for a valid band; otherwise the zeros stay and the
        // check after it refuses the command.
        auto read = [&](const int *gain, const int *qs, const int *freq, int n) {
            bands = n;
            if (inRange(type, 0, n - 1)) {
                g = gain[type];
                q = qs[type];
                f = freq[type];
            }
        };
        // Feedback suppressors keep their bands in the notch arrays and are not covered by
        // withCommon, so they need their own branch.
        if (FeedBack_Param *fb = A::feedBackRecord(channel))
            read(fb->notchGain, fb->notchQ, fb->notchFreq, count(fb->notchGain));
        else if (!withCommon(channel, [&](auto &r) { read(r.eqGain, r.eqQ, r.eqFreq, count(r.eqGain)); }))
            return noFrame(kind, channel, "no EQ");
        if (!inRange(type, 0, bands - 1))
            return noFrame(kind, channel, "band out of range");
        // The frequency takes two bytes, high byte first: 1000 is sent as 3, 232. The band number
        // is not part of the data but is handed over separately.
        const quint8 data[4] = {lo(g), lo(q), hi16(f), lo(f)};
        return A::buildBandFrame(4, channel, MSG_EQ_BAND, type, data);
    }
    case CMD_EQ_SWITCH:
        if (withCommon(channel, [&](auto &r) { v = r.eqOn; }))
            return param(channel, MSG_EQ_SWITCH, {v});
        return noFrame(kind, channel, "no EQ");
    case CMD_GATE:
        // The four gate settings travel together, so changing one sends the stored values of the
        // other three again.
        if (Input_Param *r = A::inputRecord(channel))
            return param(channel, MSG_GATE, {r->gateThreshold, r->gateAttack, r->gateHold, r->gateRelease});
        return noFrame(kind, channel, "no gate");
    case CMD_GATE_SWITCH:
        if (Input_Param *r = A::inputRecord(channel))
            return param(channel, MSG_GATE_SWITCH, {r->gateOn});
        return noFrame(kind, channel, "no gate");
    case CMD_COMPRESSOR: {
        QByteArray f;
        // The lambda builds the whole frame, since six fields are needed and the record's type is
        // known only inside it.
        if (withInOut(channel, [&](auto &r) {
                f = param(channel, MSG_COMPRESSOR, {r.compThreshold, r.compRatio, r.compAttack,
                                                    r.compRelease, r.compGain, r.compType});
            }))
            return f;
        return noFrame(kind, channel, "no compressor");
    }
    case CMD_COMP_SWITCH:
        if (withInOut(channel, [&](auto &r) { v = r.compOn; }))
            return param(channel, MSG_COMP_SWITCH, {v});
        return noFrame(kind, channel, "no compressor");
    case CMD_HIGH_CUT_FREQ:
        // Two data bytes, high byte first; param cuts the second to the low byte.
        if (withCommon(channel, [&](auto &r) { v = r.highCutFreq; }))
            return param(channel, MSG_HIGH_CUT_FREQ, {hi16(v), v});
        return noFrame(kind, channel, "no filter");
    case CMD_LOW_CUT_FREQ:
        if (withCommon(channel, [&](auto &r) { v = r.lowCutFreq; }))
            return param(channel, MSG_LOW_CUT_FREQ, {hi16(v), v});
        return noFrame(kind, channel, "no filter");
    case CMD_HIGH_CUT_TYPE:
        if (withCommon(channel, [&](auto &r) { v = r.highCutType; }))
            return param(channel, MSG_HIGH_CUT_TYPE, {v});
        return noFrame(kind, channel, "no filter");
    case CMD_LOW_CUT_TYPE:
        if (withCommon(channel, [&](auto &r) { v = r.lowCutType; }))
            return param(channel, MSG_LOW_CUT_TYPE, {v});
        return noFrame(kind, channel, "no filter");
    case CMD_INPUT_GAIN:
        if (Input_Param *r = A::inputRecord(channel))
            return param(channel, MSG_INPUT_GAIN, {r->inputGain});
        return noFrame(kind, channel, "no input gain");
    case CMD_DELAY:
        // Covers master and slave inputs. They have one delay in a single byte, and type is passed
        // on as the side byte without a check.
        if (Input_Param *r = A::inputRecord(channel))
            return param(channel, MSG_DELAY, {type, r->delay});
        // Master buses have a delay for each side, sent in two bytes. A side other than 0 or 1 is
        // refused.
        if (rk == REC_OUTPUT) {
            const Output_Param *r = A::outputRecord(channel);
            if (type == 0)
                return param(channel, MSG_DELAY, {0, hi16(r->delayLeft), r->delayLeft});
            if (type == 1)
                return param(channel, MSG_DELAY, {1, hi16(r->delayRight), r->delayRight});
            return noFrame(kind, channel, "delay side out of range");
        }
        // The slave's buses send each delay in one byte, so only the low 8 bits go out. Any type
        // other than 0 takes the right-hand value and is itself sent as the side.
        if (rk == REC_SLAVE_OUTPUT) {
            const Output_Param *r = A::outputRecord(channel);
            if (type == 0)
                return param(channel, MSG_DELAY, {0, r->delayLeft});
            return param(channel, MSG_DELAY, {type, r->delayRight});
        }
        return noFrame(kind, channel, "no delay");
    case CMD_PHASE:
        // The kind is tested rather than the record pointer because inputRecord also finds slave
        // inputs, which have no phase command.
        if (rk == REC_INPUT)
            return param(channel, MSG_PHASE, {A::inputRecord(channel)->phaseInvert});
        if (rk == REC_OUTPUT || rk == REC_SLAVE_OUTPUT)
            return param(channel, MSG_PHASE, {A::outputRecord(channel)->phaseInvert});
        return noFrame(kind, channel, "no phase");
    case CMD_PAN:
        // Slave inputs beyond slaveInputChannel16 have no pan command, and among the output buses
        // only the main one has.
        if (rk == REC_INPUT || (rk == REC_SLAVE_INPUT && channel <= A::slaveInputChannel16))
            return param(channel, MSG_PAN, {A::inputRecord(channel)->pan});
        if (rk == REC_OUTPUT && channel == A::mainChannel)
            return param(channel, MSG_PAN, {A::outputRecord(channel)->pan});
        return noFrame(kind, channel, "no pan");
    case CMD_PHANTOM_48V:
        // Master inputs qualify only below stereo1Channel; for slave inputs there is no such
        // limit.
        if ((rk == REC_INPUT && channel < A::stereo1Channel) || rk == REC_SLAVE_INPUT)
            return param(channel, MSG_PHANTOM_48V, {A::inputRecord(channel)->phantom48V});
        return noFrame(kind, channel, "no 48 V");
    case CMD_EQ_HIGH_SHELF:
        // Both shelves share one message; the first data byte tells them apart, 1 for high and 0
        // for low.
        if (withInEff(channel, [&](auto &r) { v = r.highShelf; }))
            return param(channel, MSG_EQ_SHELF, {1, v});
        return noFrame(kind, channel, "no shelf");
    case CMD_EQ_LOW_SHELF:
        if (withInEff(channel, [&](auto &r) { v = r.lowShelf; }))
            return param(channel, MSG_EQ_SHELF, {0, v});
        return noFrame(kind, channel, "no shelf");
    // The type goes out as the side byte but does not choose the field: this case always reads the
    // left switch and CMD_ASSIGN_R the right one. Callers therefore pass 0 here and 1 there.
    // Effect returns and feedback suppressors have a single mainAssign, so only this case serves
    // them.
    case CMD_ASSIGN_L:
        if (rk == REC_INPUT)
            return param(channel, MSG_MAIN_ASSIGN, {type, A::inputRecord(channel)->assignLeft});
        if (rk == REC_EFF)
            return param(channel, MSG_MAIN_ASSIGN, {type, A::effRecord(channel)->mainAssign});
        if (rk == REC_OUTPUT && channel != A::mainChannel)
            return param(channel, MSG_MAIN_ASSIGN, {type, A::outputRecord(channel)->assignLeft});
        if (rk == REC_FEEDBACK)
            return param(channel, MSG_MAIN_ASSIGN, {type, A::feedBackRecord(channel)->mainAssign});
        return noFrame(kind, channel, "no main assign");
    case CMD_ASSIGN_R:
        if (rk == REC_INPUT)
            return param(channel, MSG_MAIN_ASSIGN, {type, A::inputRecord(channel)->assignRight});
        if (rk == REC_OUTPUT && channel != A::mainChannel)
            return param(channel, MSG_MAIN_ASSIGN, {type, A::outputRecord(channel)->assignRight});
        return noFrame(kind, channel, "no main assign");
    case CMD_AUX_SEND_LEVEL: {
        const int *arr = nullptr;
        int n = 0;
        // The array and its length are picked up together, because the bound for type has to be
        // that of the record actually found.
        if (FeedBack_Param *fb = A::feedBackRecord(channel)) {
            arr = fb->auxSendLevel;
            n = count(fb->auxSendLevel);
        } else if (!withInEff(channel, [&](auto &r) { arr = r.auxSendLevel; n = count(r.auxSendLevel); })) {
            return noFrame(kind, channel, "no aux send");
        }
        if (!inRange(type, 0, n - 1))
            return noFrame(kind, channel, "aux bus out of range");
        return param(channel, MSG_AUX_SEND_LEVEL, {type, arr[type]});
    }
    case CMD_AUX_PRE_FADER: {
        const int *arr = nullptr;
        if (rk == REC_INPUT)
            arr = A::inputRecord(channel)->auxPreFader;
        else if (rk == REC_EFF)
            arr = A::effRecord(channel)->auxPreFader;
        else
            return noFrame(kind, channel, "no aux send");
        // The bound comes from the input record but is applied to the effect return's array too,
        // so that array must not become shorter than the input's.
        if (!inRange(type, 0, count(A::inputParams[0].auxPreFader) - 1))
            return noFrame(kind, channel, "aux bus out of range");
        return param(channel, MSG_AUX_PRE_FADER, {type, arr[type]});
    }
    case CMD_SUB_ASSIGN: {
        const int *arr = nullptr;
        int n = 0;
        // Same pattern as the aux send level: find the array and its length first, then check the
        // group.
        if (FeedBack_Param *fb = A::feedBackRecord(channel)) {
            arr = fb->subAssign;
            n = count(fb->subAssign);
        } else if (!withInEff(channel, [&](auto &r) { arr = r.subAssign; n = count(r.subAssign); })) {
            return noFrame(kind, channel, "no sub assign");
        }
        if (!inRange(type, 0, n - 1))
            return noFrame(kind, channel, "group out of range");
        return param(channel, MSG_SUB_ASSIGN, {type, arr[type]});
    }
    case CMD_FX_SEND_LEVEL:
        if (Input_Param *r = A::inputRecord(channel)) {
            if (!inRange(type, 0, count(r->fxSendLevel) - 1))
                return noFrame(kind, channel, "effect engine out of range");
            return param(channel, MSG_FX_SEND_LEVEL, {type, r->fxSendLevel[type]});
        }
        return noFrame(kind, channel, "no effect send");
    case CMD_FEEDBACK_SELECT:
        // Decided by channel number, not by record kind: inputs up to lastInputChannel and the
        // buses subChannel1 to subChannel4 have the selection, the other channels do not.
        if (inRange(channel, 0, A::lastInputChannel))
            return param(channel, MSG_FEEDBACK_SELECT, {A::inputParams[channel].feedBackSelect});
        if (inRange(channel, A::subChannel1, A::subChannel4))
            return param(channel, MSG_FEEDBACK_SELECT, {A::outputRecord(channel)->feedBackSelect});
        return noFrame(kind, channel, "no feedback selection");
    case CMD_FOOT_SWITCH:
        // The two foot switch values belong to no effect record. Each goes out under one fixed
        // channel, the first effect return or the last, and the returns between them get no frame.
        if (channel == A::effChannel1)
            return param(channel, MSG_FOOT_SWITCH, {A::effFootSwitch12});
        if (channel == A::lastEffChannel)
            return param(channel, MSG_FOOT_SWITCH, {A::effFootSwitch34});
        return noFrame(kind, channel, "no foot switch");
    case CMD_FX_MODE_RECALL:
        if (EFF_Param *r = A::effRecord(channel))
            return param(channel, MSG_FX_MODE_RECALL, {r->modeId});
        return noFrame(kind, channel, "no effect engine");
    case CMD_FX_MODE_SELECT:
        if (EFF_Param *r = A::effRecord(channel)) {
            if (!inRange(type, 0, count(r->modeSelect) - 1))
                return noFrame(kind, channel, "selector out of range");
            return param(channel, MSG_FX_MODE_SELECT, {type, r->modeSelect[type]});
        }
        return noFrame(kind, channel, "no effect engine");
    case CMD_FX_PARAM:
    case CMD_FX_BLOCK_SWITCH: {
        EFF_Param *r = A::effRecord(channel);
        if (!r)
            return noFrame(kind, channel, "no effect engine");
        // Type selects the block. Null bytes mean there is no such block and have to be ruled out
        // before bytes[0] is read.
        const FxBlockBytes block = fxBlockBytes(*r, type);
        if (!block.bytes)
            return noFrame(kind, channel, "effect block out of range");
        // Byte 0 of a block is its on/off switch; the parameters start at byte 1.
        if (kind == CMD_FX_BLOCK_SWITCH)
            return param(channel, MSG_FX_BLOCK_SWITCH, {type, block.bytes[0]});
        // Extra counts parameters from 0 while the block and the frame count from 1. With a block
        // size of 12, extra 0 reads byte 1, extra 10 reads byte 11 and extra 11 is refused.
        if (!inRange(extra + 1, 1, block.size - 1))
            return noFrame(kind, channel, "effect parameter out of range");
        return param(channel, MSG_FX_PARAM, {type, extra + 1, block.bytes[extra + 1]});
    }
    case CMD_FEEDBACK_CHANNEL: {
        if (rk != REC_FEEDBACK)
            return noFrame(kind, channel, "not a feedback suppressor");
        // Channel names the suppressor and type the input. The frame is addressed to the input and
        // the suppressor becomes a unit number counted from 0, so a refusal at this point logs
        // type as the channel.
        if (A::recordKind(type) != REC_INPUT)
            return noFrame(kind, type, "not an input");
        const int unit = channel - A::feedBackChannel1;
        return param(type, MSG_FEEDBACK_CHANNEL, {unit, A::inputParams[type].feedBackAssign[unit]});
    }
    case CMD_FEEDBACK_PEQ_SWITCH:
        if (FeedBack_Param *fb = A::feedBackRecord(channel)) {
            if (!inRange(type, 0, count(fb->peqSwitch) - 1))
                return noFrame(kind, channel, "switch out of range");
            return param(channel, MSG_FEEDBACK_PEQ_SWITCH, {type, fb->peqSwitch[type]});
        }
        return noFrame(kind, channel, "not a feedback suppressor");
    case CMD_DCA_ASSIGN: {
        // Channel is the DCA number counted from 0 and type the member. The frame needs a real
        // channel number, hence the offset from dcaChannel1.
        if (!inRange(channel, 0, A::DCA_COUNT - 1))
            return noFrame(kind, channel, "DCA number out of range");
        const DCA_Param &d = A::dcaParams[channel];
        if (!inRange(type, 0, count(d.member) - 1))
            return noFrame(kind, channel, "member out of range");
        return param(A::dcaChannel1 + channel, MSG_DCA_ASSIGN, {type, d.member[type]});
    }
    case CMD_DCA_CLEAR:
        // Shares its code with the assignment but sends the single byte 100 instead of a member
        // and its state. Channel is used as given, without the offset the assignment adds, so the
        // caller passes the DCA's channel number.
        return param(channel, MSG_DCA_ASSIGN, {100});
    case CMD_SLAVE_SEND_PFL: {
        // The PFL table has a single row, so slaveCell does not fit and the data is the cell
        // alone, without a row byte.
        const int col = channel - A::slaveInputChannel1;
        if (!A::isSlaveChannel(channel) || col >= count(A::slaveSendTable.slaveSendPfl))
            return noFrame(kind, channel, "no cell for this channel");
        return param(channel, MSG_SLAVE_SEND_PFL, {A::slaveSendTable.slaveSendPfl[col]});
    }
    case CMD_SLAVE_SEND_LR:
        return slaveCell(kind, channel, type, MSG_SLAVE_SEND_LR, A::slaveSendTable.slaveSendLR);
    case CMD_SLAVE_SEND_OUT:
        return slaveCell(kind, channel, type, MSG_SLAVE_SEND_OUT, A::slaveSendTable.slaveSendOut);
    case CMD_SLAVE_SEND_AUX:
        return slaveCell(kind, channel, type, MSG_SLAVE_SEND_AUX, A::slaveSendTable.slaveSendAux);
    case CMD_SLAVE_SEND_AUX_LEVEL:
        return slaveCell(kind, channel, type, MSG_SLAVE_SEND_AUX_LEVEL, A::slaveSendTable.slaveSendAuxLevel);
    case CMD_SLAVE_SEND_FX_LEVEL:
        return slaveCell(kind, channel, type, MSG_SLAVE_SEND_FX_LEVEL, A::slaveSendTable.slaveSendFxLevel);
    case CMD_BRIDGE_PFL:
        // Also a single row, indexed directly by the master channel number.
        if (!inRange(channel, 0, count(A::slaveSendTable.bridgePfl) - 1))
            return noFrame(kind, channel, "no cell for this channel");
        return param(channel, MSG_BRIDGE_PFL, {A::slaveSendTable.bridgePfl[channel]});
    case CMD_BRIDGE_FX:
        return bridgeCell(kind, channel, type, MSG_BRIDGE_FX, A::slaveSendTable.bridgeFx);
    case CMD_BRIDGE_OUT:
        return bridgeCell(kind, channel, type, MSG_BRIDGE_OUT, A::slaveSendTable.bridgeOut);
    case CMD_USER_MODE_SAVE: {
        const quint8 data[2] = {lo(channel), lo(type)};
        return A::buildCodeFrame(2, MSG_USER_MODE_SAVE, data);
    }
    case CMD_SCENE_SAVE:
        // The caller's channel is the first byte here. The fixed second byte separates saving,
        // 0x00, from recalling, 0x01.
        return raw({channel, 0x00, type});
    case CMD_SCENE_RECALL:
        return raw({channel, 0x01, type});
    case CMD_EQ_RESET:
        // The second byte is the channel currently selected in the store, not an argument, so
        // currentChannel has to be set before the build.
        return raw({channel, A::currentChannel});
    case CMD_POLL:
        return raw({channel});
    case CMD_MP3_PREVIOUS:
        // The second byte picks the operation: 0x00 to 0x03 are plain buttons, while 0x04 is
        // followed by the stored play mode.
        return raw({MSG_MP3, 0x00});
    case CMD_MP3_NEXT:
        return raw({MSG_MP3, 0x01});
    case CMD_MP3_PLAY:
        return raw({MSG_MP3, 0x02});
    case CMD_MP3_RECORD:
        return raw({MSG_MP3, 0x03});
    case CMD_MP3_PLAY_MODE:
        return raw({MSG_MP3, 0x04, A::mp3PlayMode});
    case CMD_AUTO_MIX:
        // Flag, group and slot come from the input's record, while extra only says which entry of
        // autoMixSlots to look at. The last byte is 100 if that entry is 100, otherwise the
        // channel. The caller updates the record and the entry first and passes the slot that the
        // record addresses.
        if (type == AUTOMIX_ASSIGN) {
            if (A::recordKind(channel) != REC_INPUT)
                return noFrame(kind, channel, "not an input");
            if (!inRange(extra, 0, A::AUTO_MIX_SLOTS - 1))
                return noFrame(kind, channel, "slot out of range");
            const Input_Param &r = A::inputParams[channel];
            return raw({MSG_AUTO_MIX, r.autoMixFlag, r.autoMixGroup, r.autoMixSlot,
                        A::autoMixSlots[extra] == 100 ? 100 : channel});
        }
        if (type == AUTOMIX_SWITCH)
            return raw({MSG_AUTO_MIX, AUTOMIX_SWITCH, A::autoMixOn});
        // Any remaining type clears a group, with channel 1 or 2 naming it. The group's places are
        // all sent as 100: with lastInputChannel 15 that is 15 / 2 + 1 = 8 of them after three
        // leading bytes, more than raw can hold.
        if (channel == 1 || channel == 2) {
            QByteArray p;
            p.append(char(MSG_DATA));
            p.append(char(DATA_AUTO_MIX_GROUP));
            p.append(char(lo(channel)));
            p.append(A::lastInputChannel / 2 + 1, char(100));
            return A::buildRawFrame(p.size(), reinterpret_cast<const quint8 *>(p.constData()));
        }
        return noFrame(kind, channel, "unknown auto-mixer operation");
    case CMD_LINK_PAIR:
        if (A::recordKind(channel) != REC_INPUT)
            return noFrame(kind, channel, "not an input");
        // The partner comes from this input's own record; the partner's record is not consulted.
        return raw({MSG_LINK_PAIR, channel, A::inputParams[channel].linkPartner});
    case CMD_LINK_MODE:
        return raw({MSG_LINK_MODE, A::linkMode});
    case CMD_IDENTIFY_REPLY: // channel: the TransportKind of the link
        // Only the two real link kinds can be reported, and the value itself is sent as the last
        // byte.
        if (channel != TRANSPORT_SERIAL && channel != TRANSPORT_NETWORK)
            return noFrame(kind, channel, "no link");
        return raw({MSG_IDENTIFY, IDENTIFY_INTERFACE, channel});
    case CMD_SYSTEM:
        // Channel holds a message code that picks the frame, and type fills a different place in
        // each. In the identify frame type comes first and the code second.
        switch (channel) {
        case MSG_IDENTIFY:
            return raw({type, MSG_IDENTIFY});
        case MSG_LINK:
            return raw({MSG_LINK, type});
        case MSG_DATA:
            // Only these two requests are composed; another value of extra is refused instead of
            // being sent on.
            if (extra == DATA_DUMP || extra == DATA_SLAVE) {
                const quint8 data[1] = {lo(extra)};
                return A::buildDirectFrame(1, MSG_DATA, type, data);
            }
            return noFrame(kind, channel, "unknown request");
        default:
            return noFrame(kind, channel, "unknown system frame");
        }
    case CMD_COPY: {
        // The arguments are not used: the source is currentChannel and the targets are the bytes
        // of copyTargets, so both have to be set before the build.
        QByteArray p;
        p.reserve(A::copyTargets.size() + 2);
        p.append(char(MSG_COPY));
        p.append(char(lo(A::currentChannel)));
        p.append(A::copyTargets);
        return A::buildLongFrame(p);
    }
    case CMD_FULL_DUMP: {
        // The state is serialised first so that its size is known for the reserve. The two extra
        // bytes are the caller's channel and the dump marker.
        const QByteArray dump = A::buildAllDataItems();
        QByteArray p;
        p.reserve(dump.size() + 2);
        p.append(char(lo(channel)));
        p.append(char(DATA_DUMP));
        p.append(dump);
        return A::buildLongFrame(p);
    }
    case CMD_FX_MODE_DATA: {
        // Five leading bytes, then fxImportData unchanged. The engine is taken from
        // currentChannel, not from the channel argument.
        QByteArray p;
        p.reserve(A::fxImportData.size() + 5);
        p.append(char(MSG_DATA));
        p.append(char(DATA_FX_MODE));
        p.append(char(lo(A::currentChannel)));
        p.append(char(0x00));
        p.append(char(0xFF));
        p.append(A::fxImportData);
        return A::buildLongFrame(p);
    }
    case CMD_EQ_BLOCK: {
        // The block comes from buildEqBlock and is labelled with currentChannel, so that must not
        // change between the two steps.
        const QByteArray block = A::buildEqBlock();
        QByteArray p;
        p.reserve(block.size() + 4);
        p.append(char(MSG_DATA));
        p.append(char(DATA_EQ_BLOCK));
        p.append(char(lo(A::currentChannel)));
        p.append(char(0x00));
        p.append(block);
        return A::buildLongFrame(p);
    }
    case CMD_BATCH: {
        // Type is the total and extra the index of the piece, each cut to one byte, so neither can
        // exceed 255 on the wire. The piece itself waits in batchChunkData, where
        // buildBatchChunkPair puts it.
        QByteArray p;
        p.reserve(A::batchChunkData.size() + 3);
        p.append(char(MSG_BATCH));
        p.append(char(lo(type)));
        p.append(char(lo(extra)));
        p.append(A::batchChunkData);
        return A::buildLongFrame(p);
    }
    default:
        return noFrame(kind, channel, "unknown command");
    }
}

} // namespace

// Only computes the number that would follow; frameSequence stays as it is and no lock is taken.
int AllData::nextFrameSequence(int current)
{
    return nextSequence(current);
}

QByteArray AllData::buildCommandFrame(int kind, int channel, int type, int extra)
{
    QMutexLocker lock(&frameMutex);
    // The number advances before the frame is composed, and the two notes for buildExpectedAck are
    // made under the same lock. A command that is refused still uses up a number, so gaps in the
    // sequence are normal.
    frameSequence = nextSequence(frameSequence);
    ownLastSequence = frameSequence;
    lastBuilder = QThread::currentThreadId();
    return composeCommand(kind, channel, type, extra);
}

QByteArray AllData::commandPayload(int kind, int channel, int type, int extra)
{
    // Composes the frame as for sending but leaves the sequence and the builder notes alone.
    // Asking for a payload, as the catalogue does for many commands, therefore does not disturb an
    // acknowledgement another caller is about to ask for.
    QMutexLocker lock(&frameMutex);
    return CommandFrame::payloadOf(composeCommand(kind, channel, type, extra));
}

QByteArray AllData::buildExpectedAck()
{
    QMutexLocker lock(&frameMutex);
    // Suppose this thread built frame 7 and another then built 8: the shared counter says 8, but
    // the answer must be for 7. A thread that has built nothing yet gets the shared number.
    const bool otherBuiltSince = ownLastSequence >= 0 && lastBuilder != QThread::currentThreadId();
    return AckFrame::make(otherBuiltSince ? ownLastSequence : frameSequence);
}

FramePair AllData::buildCommandPair(int kind, int channel, int type, int extra)
{
    // Held across both calls so that no other thread can build a frame between this one and its
    // acknowledgement. The inner calls take the same lock again, which works because it is
    // recursive.
    QMutexLocker lock(&frameMutex);
    FramePair pair;
    pair.frame = buildCommandFrame(kind, channel, type, extra);
    pair.ack = buildExpectedAck();
    return pair;
}

FramePair AllData::buildMasterCommandPair(int kind, int channel, int type, int extra)
{
    // The position is set to 0 for this one build and put back before the lock is released, so
    // other builders do not compose under the borrowed value. Moving either assignment outside the
    // lock would let their frames be built for the wrong position.
    QMutexLocker lock(&frameMutex);
    const int position = slavePosition;
    slavePosition = 0;
    const FramePair pair = buildCommandPair(kind, channel, type, extra);
    slavePosition = position;
    return pair;
}

FramePair AllData::buildBatchChunkPair(const QByteArray &piece, int index, int total)
{
    // The command table takes only integers, so the piece is handed over through batchChunkData.
    // The lock has to cover both the store and the build, or another thread's piece could end up
    // in this frame. Note the order in the call: total goes in as type, index as extra.
    QMutexLocker lock(&frameMutex);
    batchChunkData = piece;
    return buildCommandPair(CMD_BATCH, 0, total, index);
}
