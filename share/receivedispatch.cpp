/*
 * Decodes one received payload, writes its values into the static AllData records and tells a
 * ReceiveSink what changed. receive() takes the whole parameter sets and unwraps messages relayed
 * from the slave unit; the rest goes to dispatch(), which looks the code up in constant tables,
 * one group for the console and one for relayed messages. A parameter row runs through runParam():
 * resolve() turns the channel into a record, the row's store writes it, touchParam() reports the
 * send queue key and announce() passes the values on. Bulk data and channel operations have a
 * handler function each. A row or handler runs only after the sink has said that the link is up,
 * and lengths are tested before the data bytes are stored.
 */
#include "receivedispatch.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

#include "alldata.h"
#include "bytecursor.h"
#include "fxmodeblock.h"
#include "protocol_log.h"
#include "protocol.h"
#include "sendqueue.h"

namespace {

using A = AllData;
using Result = ReceiveDispatch::Result;
using Page = ReceiveSink::Page;

// The length comes from the array's type, so a pointer does not compile here. It is returned as
// int to compare with the signed indexes used throughout.
template <typename T, std::size_t N>
constexpr int countOf(const T (&)[N])
{
    return int(N);
}

// The detour through quint8 keeps the value in 0 to 255 where char is signed: a byte FF reads as
// 255, not -1. The index is not tested here, so the caller has to know the message length.
int byteAt(const QByteArray &p, int i)
{
    return quint8(p[i]);
}

// Turns a count into the inclusive upper limit that checkIndex is given: a count of 5 accepts 0 to
// 4. Stores call this before their first write, so a refused index leaves the record as it was.
bool pick(int v, int count, const char *what)
{
    return A::checkIndex(v, 0, count - 1, what);
}

// Here the limit is itself a channel number, so it is passed without the minus one that pick()
// applies to a count.
bool validMono(int v, const char *what)
{
    return A::checkIndex(v, 0, A::lastInputChannel, what);
}

// 100 stands for no channel in link and auto-mixer messages. It is tested first because it lies
// outside the mono range and would be refused there.
bool validMonoOrNone(int v, const char *what)
{
    return v == 100 || validMono(v, what);
}

// The linked partner of the mono input a DCA assignment (2A ch m f) names,
// or -1.
int dcaPartner(const QByteArray &p)
{
    // Needs at least three bytes in p, which the DCA row's minimum length has ensured before its
    // store runs. The clear form carries 100 here, which is no mono input, and so yields -1.
    const int m = byteAt(p, 2);
    if (m < 0 || m > A::lastInputChannel || m >= A::INPUT_COUNT || p.size() < 4)
        return -1;
    // A link of 100 (none), to the input itself or outside the mono inputs counts as no partner,
    // so the result can be used as a member index without another range test.
    const int partner = A::inputParams[m].linkPartner;
    return partner != 100 && partner != m && partner >= 0 && partner <= A::lastInputChannel ? partner : -1;
}

// The send queue's key of a message made of these bytes: the keys the
// dispatcher reports are formed as the queue forms them.
QByteArray keyOf(std::initializer_list<int> bytes)
{
    // Only the bytes listed enter the message. Fader callers give code and channel and leave the
    // value out, because the key names the parameter and not its setting.
    QByteArray p;
    for (int b : bytes)
        p.append(char(quint8(b)));
    return communication::payloadKey(p);
}

// An empty key means the message has none; it is filtered here so that callers can pass on
// whatever payloadKey returns.
void touchKey(ReceiveSink &sink, const QByteArray &key)
{
    if (!key.isEmpty())
        sink.touchedKey(key);
}

// Returns Dropped so that a handler can log and leave in one statement. left(2) copes with
// messages of fewer than two bytes.
Result tooShort(const QByteArray &p, int need)
{
    ZP_PROTO_LOG() << "message " << p.left(2).toHex(' ') << " dropped: " << p.size() << " bytes, "
                   << need << " needed";
    return ReceiveDispatch::Dropped;
}

// ---- parameter messages: code -> ranges -> store ----

// Channel ranges of the unified index a parameter message may address.
enum Range : quint8 {
    // Must stay zero: table slots that a row leaves out are zero-initialised and so read as R_END,
    // which is where runParam() stops looking.
    R_END = 0,
    R_IN,     // 0 .. stereo2Channel
    R_MONO,   // 0 .. lastInputChannel
    R_FX,     // effChannel1 .. lastEffChannel
    R_OUT,    // subChannel1 .. mainChannel
    R_SUB,    // subChannel1 .. lastSubChannel
    R_FB,     // feedBackChannel1 .. feedBackChannel2
    R_DCA,    // dcaChannel1 .. dcaChannel8
    R_SIN,    // slave inputs and slave digital channel, 100 .. 116
    R_SIN16,  // slave inputs, 100 .. 115
    R_SFX,    // slave effect returns, 117 .. 118
    R_SOUT,   // slave outputs, 119 .. 126
    R_SALL,   // 100 .. 115 and 117 .. 126: slave routing columns
    R_SLAVE,  // 100 .. 126: every slave channel, the digital one too
    R_MASTER  // 0 .. mainChannel: bridge columns
};

// The record a message's channel selected, and the message.
struct Hit {
    // A reference, not a copy: a Hit must not outlive the message it was built from. Copies of a
    // Hit share the same message.
    const QByteArray &p;
    int ch;
    int col = 0; // column of a routing table
    // resolve() sets at most one of these pointers, the one that suits the matched range, and the
    // routing ranges set none. A store in the tables must therefore use just the pointer belonging
    // to its own range.
    Input_Param *in = nullptr;
    EFF_Param *fx = nullptr;
    Output_Param *out = nullptr;
    FeedBack_Param *fb = nullptr;
    DCA_Param *dca = nullptr;

    int b(int i) const { return byteAt(p, i); }
    // High byte first: 01 2C gives 300. The row's minimum length has to cover byte i + 1 as well.
    int be16(int i) const { return (b(i) << 8) | b(i + 1); }
};

// Tests the channel against the range and also against the size of the array behind it, so the
// record index ch - lo fits even if the channel constants span more than the array holds. For 118
// in 117 to 118 with two records the index is 1, which passes.
bool within(int ch, int lo, int hi, int count)
{
    return ch >= lo && ch <= hi && ch - lo < count;
}

// Tries one range for the channel in h. On success it fills the record pointer, the routing column
// or both; on failure it leaves h untouched, so runParam() can try the next range with the same
// Hit.
bool resolve(Range r, Hit &h)
{
    const int ch = h.ch;
    switch (r) {
    // The two input ranges share one array and differ just in the last channel they accept; the
    // same holds for R_OUT and R_SUB, and for R_SIN and R_SIN16.
    case R_IN:
    case R_MONO:
        if (!within(ch, 0, r == R_IN ? A::stereo2Channel : A::lastInputChannel, A::INPUT_COUNT))
            return false;
        h.in = &A::inputParams[ch];
        return true;
    case R_FX:
        if (!within(ch, A::effChannel1, A::lastEffChannel, A::EFF_COUNT))
            return false;
        h.fx = &A::effParams[ch - A::effChannel1];
        return true;
    case R_OUT:
    case R_SUB:
        if (!within(ch, A::subChannel1, r == R_OUT ? A::mainChannel : A::lastSubChannel, A::OUTPUT_COUNT))
            return false;
        h.out = &A::outputParams[ch - A::subChannel1];
        return true;
    case R_FB:
        if (!within(ch, A::feedBackChannel1, A::feedBackChannel2, A::FEEDBACK_COUNT))
            return false;
        h.fb = &A::feedBackParams[ch - A::feedBackChannel1];
        return true;
    case R_DCA:
        if (!within(ch, A::dcaChannel1, A::dcaChannel8, A::DCA_COUNT))
            return false;
        h.dca = &A::dcaParams[ch - A::dcaChannel1];
        return true;
    case R_SIN:
    case R_SIN16:
        if (!within(ch, A::slaveInputChannel1, r == R_SIN ? A::slaveDigitalChannel : A::slaveInputChannel16,
                    A::SLAVE_INPUT_COUNT))
            return false;
        h.in = &A::slaveInputParams[ch - A::slaveInputChannel1];
        // The column is kept beside the record because main assigns of slave inputs go into a
        // routing table and not into the record.
        h.col = ch - A::slaveInputChannel1;
        return true;
    case R_SFX:
        if (!within(ch, A::slaveEffChannel1, A::slaveEffChannel2, 2))
            return false;
        h.fx = &A::slaveEffParams[ch - A::slaveEffChannel1];
        // Routing columns count from the first slave input whatever the kind of channel, while
        // records count within their kind: channel 117 is effect record 0 but column 17.
        h.col = ch - A::slaveInputChannel1;
        return true;
    case R_SOUT:
        if (!within(ch, A::slaveOutputChannel1, A::slaveOutputChannel8, 8))
            return false;
        h.out = &A::slaveOutputParams[ch - A::slaveOutputChannel1];
        // Likewise channel 119 is output record 0 but column 19.
        h.col = ch - A::slaveInputChannel1;
        return true;
    case R_SALL:
    case R_SLAVE:
        // Both ranges yield a column and no record. R_SALL leaves out the digital channel, 116,
        // although its column number stays reserved, so the columns after it do not shift.
        if (!within(ch, A::slaveInputChannel1, A::slaveOutputChannel8, 29)
            || (r == R_SALL && ch == A::slaveDigitalChannel))
            return false;
        h.col = ch - A::slaveInputChannel1;
        return true;
    case R_MASTER:
        if (!within(ch, 0, A::mainChannel, 52))
            return false;
        // Bridge tables are indexed by the master channel number itself, with no offset.
        h.col = ch;
        return true;
    case R_END:
        break;
    }
    return false;
}

// Stores the message into the record of h; false when an index in the
// message addresses nothing (then nothing was stored).
using StoreFn = bool (*)(Hit &h);

// Another message whose parameter the store also changes (a cell two codes
// address, a value one code addresses for any side): its code, and its side
// byte when it is fixed (-1: the message's own).
struct Alias {
    // Zero means no alias; touchParam() tests just this field.
    quint8 code = 0;
    // Wider than a byte so that -1 cannot collide with a side value taken from a message.
    qint16 side = -1;
};

// One channel range of a row and the store for it. The targets of a row are tried in table order
// and the first range that holds the channel is the one used.
struct Target {
    Range range;
    StoreFn store;
    // Valid only with a range that sets Hit::in to a master input, since runParam() reads the
    // partner from that record.
    bool partner = false; // the linked partner of an input takes the same store
    // Tested on top of the row's own minimum once the range has matched; zero adds no demand.
    quint8 minLen = 0;    // longer layout for this range than the row's
    Alias alias = {};
};

// How a row's announcement is formed.
enum Form : quint8 {
    F_BYTES,    // the first `passed` data bytes (0: all of the row's layout)
    F_FREQ,     // one 16-bit frequency
    F_DELAY,    // side and the delay value stored
    F_FB_INPUT, // feedBackChannel1, the input channel, the value
    F_DCA,      // 100, or member and flag
    F_SILENT    // no announcement
};

// All that is known about one message code: how long it must be, where its value goes for each
// kind of channel and what listeners are told. A new parameter normally needs just a new row.
struct ParamRow {
    // Must be unique within its table, as findRow() returns the first match.
    quint8 code;
    // Counts the whole message with its code and channel bytes, so the data bytes number minLen -
    // 2. It has to cover each byte that the row's stores read, because they do not test the length
    // again.
    quint8 minLen;
    Form form;
    quint8 passed;
    bool quietOutside; // a channel in no range: no announcement
    // Seven slots are as many as the fullest rows use, mute among them. A row with fewer ends at
    // the first R_END.
    Target targets[7];
};

// Fills the partner field of a Target, so that rows which carry a linked input along stand out in
// the tables.
constexpr bool P = true;

// For stores that cannot refuse a value: wraps one statement and reports success. The lambda
// captures nothing, which lets it convert to the plain function pointer StoreFn. Stores that check
// an index are written as lambdas of their own so they can return false.
#define STORE(body) [](Hit & h) -> bool { body; return true; }

// ---- record helpers shared by the rows ----

template <typename R>
bool storeBand(R &r, const Hit &h, int bands)
{
    // The band is checked before the first write, so a refused message leaves gain, Q and
    // frequency as they were together.
    const int band = h.b(2);
    if (!pick(band, bands, "EQ band"))
        return false;
    r.eqGain[band] = h.b(3);
    r.eqQ[band] = h.b(4);
    // The frequency takes bytes 5 and 6, which is why the band rows ask for seven bytes.
    r.eqFreq[band] = h.be16(5);
    return true;
}

template <typename R>
bool storeShelf(R &r, const Hit &h)
{
    // Byte 2 selects the shelf: 0 the low one, 1 the high one, anything else stores nothing.
    const int which = h.b(2);
    if (!pick(which, 2, "EQ shelf"))
        return false;
    (which == 0 ? r.lowShelf : r.highShelf) = h.b(3);
    return true;
}

template <typename R>
void storeComp(R &r, const Hit &h, bool all)
{
    // No value is range-checked here; the eight-byte minimum of the compressor rows covers bytes 2
    // to 7.
    r.compThreshold = h.b(2);
    r.compRatio = h.b(3);
    r.compAttack = h.b(4);
    r.compRelease = h.b(5);
    // The console's table passes false for slave channels, which keeps the gain and type already
    // in their records. The relayed table passes true and takes both from the message.
    if (all) {
        r.compGain = h.b(6);
        r.compType = h.b(7);
    }
}

// Shared by console and slave inputs. The row's minimum of six bytes covers the four read here.
void storeGate(Input_Param &r, const Hit &h)
{
    r.gateThreshold = h.b(2);
    r.gateAttack = h.b(3);
    r.gateHold = h.b(4);
    r.gateRelease = h.b(5);
}

template <typename T, std::size_t N>
bool storeAt(T (&arr)[N], int index, int v, const char *what)
{
    // The limit comes from the array's own type, so a resized record array needs no change here.
    if (!pick(index, int(N), what))
        return false;
    // The cast lets one template serve arrays of different integer types.
    arr[index] = T(v);
    return true;
}

// One byte of an effect parameter block: type 0 wah-wah, 1 distortion,
// 2 pitch shift, 3 reverb/delay, 4 mode effect; byte 0 is the block switch.
bool storeFxBlockByte(EFF_Param &r, int type, int index, int v)
{
    // Switch messages come here with index 0 and parameter messages with an index of their own, so
    // a parameter message for byte 0 changes the switch as well.
    const FxBlockBytes block = fxBlockBytes(r, type);
    if (!pick(type, FX_BLOCK_COUNT, "effect block") || !pick(index, block.size, "effect block byte"))
        return false;
    block.bytes[index] = quint8(v);
    return true;
}

// An effect selector; a new algorithm of the reverb/delay or mod-fx block
// brings its default parameters, as the effect pages write them.
bool storeFxAlgorithm(Hit &h)
{
    // The defaults must wait for this check: a selector index outside the array changes neither
    // the selector nor the parameters.
    if (!storeAt(h.fx->modeSelect, h.b(2), h.b(3), "effect selector"))
        return false;
    // Changes values that the message does not name. For this reason runParam() reports the whole
    // channel as touched after an algorithm message and not just the selector's key.
    applyFxAlgorithmDefaults(*h.fx, h.b(2), h.b(3));
    return true;
}

bool storeSide(int &left, int &right, int side, int v)
{
    // Side 0 is left and 1 is right. The check matters because the assignment below would take any
    // other number for the right side.
    if (!pick(side, 2, "side"))
        return false;
    (side == 0 ? left : right) = v;
    return true;
}

// One switch for both sides of the main bus (effect returns, feedback units):
// byte 2 is still a side and must be one.
bool storeBothSides(int &assign, const Hit &h)
{
    // Sides 0 and 1 write the same value. Rows using this store carry an alias with side 0, so a
    // message for side 1 also touches the key of side 0.
    if (!pick(h.b(2), 2, "side"))
        return false;
    assign = h.b(3);
    return true;
}

// A master channel's sub-group assign: only the console's four groups, even
// where the record has room for the slave unit's eight.
template <std::size_t N>
bool storeMasterGroup(int (&groups)[N], const Hit &h)
{
    // The smaller of the record's room and the number of group buses. A record with eight places
    // and four buses gives 4, so group 5 is refused although the array could hold it.
    const int count = std::min(int(N), A::lastSubChannel - A::subChannel1 + 1);
    const int g = h.b(2);
    if (!pick(g, count, "sub group"))
        return false;
    groups[g] = h.b(3);
    return true;
}

int bandsOf(const Hit &h)
{
    // Output channels do not all have the same number of bands, so the count is asked per channel;
    // the rows for inputs and effect returns pass a fixed 5.
    return EqBlock::bandCount(h.ch);
}

SlaveSendTable &sendTable()
{
    // Returned by reference because the stores write through it into the one shared table.
    return A::slaveSendTable;
}

// Routing table cell [row][col] for the slave columns.
template <std::size_t Rows, std::size_t Cols>
bool storeCell(quint8 (&table)[Rows][Cols], const Hit &h, int row, int v, const char *what)
{
    // The row comes from the message and the column from the channel. Both are checked before the
    // write, so the cell is either stored whole or left alone.
    if (!pick(row, int(Rows), what) || !pick(h.col, int(Cols), "routing column"))
        return false;
    table[row][h.col] = quint8(v);
    return true;
}

// clang-format off
// Messages the console sends for its own parameters (and echoes of ours).
const ParamRow masterRows[] = {
    {MSG_FADER, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->fader = h.b(2)), P},
        {R_FX, STORE(h.fx->fader = h.b(2))},
        {R_OUT, STORE(h.out->fader = h.b(2))},
        {R_DCA, STORE(h.dca->fader = quint8(h.b(2)))}}},
    {MSG_MUTE, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->mute = h.b(2)), P},
        {R_FX, STORE(h.fx->mute = h.b(2))},
        {R_OUT, STORE(h.out->mute = h.b(2))},
        {R_DCA, STORE(h.dca->mute = quint8(h.b(2)))},
        {R_SIN, STORE(h.in->mute = h.b(2))},
        {R_SFX, STORE(h.fx->mute = h.b(2))},
        {R_SOUT, STORE(h.out->mute = h.b(2))}}},
    {MSG_PFL, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->pfl = h.b(2)), P},
        {R_FX, STORE(h.fx->pfl = h.b(2))},
        {R_OUT, STORE(h.out->pfl = h.b(2))},
        {R_SIN, STORE(h.in->pfl = h.b(2))},
        {R_SFX, STORE(h.fx->pfl = h.b(2))},
        {R_SOUT, STORE(h.out->pfl = h.b(2))}}},
    {MSG_LOW_CUT_FREQ, 4, F_FREQ, 0, false, {
        {R_IN, STORE(h.in->lowCutFreq = h.be16(2)), P},
        {R_FX, STORE(h.fx->lowCutFreq = h.be16(2))},
        {R_OUT, STORE(h.out->lowCutFreq = h.be16(2))},
        {R_SIN, STORE(h.in->lowCutFreq = h.be16(2))},
        {R_SFX, STORE(h.fx->lowCutFreq = h.be16(2))},
        {R_SOUT, STORE(h.out->lowCutFreq = h.be16(2))}}},
    {MSG_HIGH_CUT_FREQ, 4, F_FREQ, 0, false, {
        {R_IN, STORE(h.in->highCutFreq = h.be16(2)), P},
        {R_FX, STORE(h.fx->highCutFreq = h.be16(2))},
        {R_OUT, STORE(h.out->highCutFreq = h.be16(2))},
        {R_SIN, STORE(h.in->highCutFreq = h.be16(2))},
        {R_SFX, STORE(h.fx->highCutFreq = h.be16(2))},
        {R_SOUT, STORE(h.out->highCutFreq = h.be16(2))}}},
    {MSG_LOW_CUT_TYPE, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->lowCutType = h.b(2)), P},
        {R_FX, STORE(h.fx->lowCutType = h.b(2))},
        {R_OUT, STORE(h.out->lowCutType = h.b(2))},
        {R_SIN, STORE(h.in->lowCutType = h.b(2))},
        {R_SFX, STORE(h.fx->lowCutType = h.b(2))},
        {R_SOUT, STORE(h.out->lowCutType = h.b(2))}}},
    {MSG_HIGH_CUT_TYPE, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->highCutType = h.b(2)), P},
        {R_FX, STORE(h.fx->highCutType = h.b(2))},
        {R_OUT, STORE(h.out->highCutType = h.b(2))},
        {R_SIN, STORE(h.in->highCutType = h.b(2))},
        {R_SFX, STORE(h.fx->highCutType = h.b(2))},
        {R_SOUT, STORE(h.out->highCutType = h.b(2))}}},
    {MSG_EQ_SWITCH, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->eqOn = h.b(2)), P},
        {R_FX, STORE(h.fx->eqOn = h.b(2))},
        {R_OUT, STORE(h.out->eqOn = h.b(2))},
        {R_SIN, STORE(h.in->eqOn = h.b(2))},
        {R_SFX, STORE(h.fx->eqOn = h.b(2))},
        {R_SOUT, STORE(h.out->eqOn = h.b(2))}}},
    {MSG_EQ_BAND, 7, F_BYTES, 0, false, {
        {R_IN, [](Hit &h) { return storeBand(*h.in, h, 5); }, P},
        {R_FX, [](Hit &h) { return storeBand(*h.fx, h, 5); }},
        {R_OUT, [](Hit &h) { return storeBand(*h.out, h, bandsOf(h)); }},
        {R_SIN, [](Hit &h) { return storeBand(*h.in, h, 5); }},
        {R_SFX, [](Hit &h) { return storeBand(*h.fx, h, 5); }},
        {R_SOUT, [](Hit &h) { return storeBand(*h.out, h, bandsOf(h)); }},
        {R_FB, [](Hit &h) {
            // Feedback units reuse the EQ band layout for their notches. The number of notches is
            // taken from the array and not from a band count.
            const int band = h.b(2);
            if (!pick(band, countOf(h.fb->notchGain), "notch band"))
                return false;
            h.fb->notchGain[band] = h.b(3);
            h.fb->notchQ[band] = h.b(4);
            h.fb->notchFreq[band] = h.be16(5);
            return true; }}}},
    {MSG_COMP_SWITCH, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->compOn = h.b(2)), P},
        {R_OUT, STORE(h.out->compOn = h.b(2))},
        {R_SIN, STORE(h.in->compOn = h.b(2))},
        {R_SOUT, STORE(h.out->compOn = h.b(2))}}},
    {MSG_COMPRESSOR, 8, F_BYTES, 4, false, {
        {R_IN, STORE(storeComp(*h.in, h, true)), P},
        {R_OUT, STORE(storeComp(*h.out, h, true))},
        {R_SIN, STORE(storeComp(*h.in, h, false))},
        {R_SOUT, STORE(storeComp(*h.out, h, false))}}},
    {MSG_GATE_SWITCH, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->gateOn = h.b(2)), P},
        {R_SIN, STORE(h.in->gateOn = h.b(2))}}},
    {MSG_GATE, 6, F_BYTES, 0, false, {
        {R_IN, STORE(storeGate(*h.in, h)), P},
        {R_SIN, STORE(storeGate(*h.in, h))}}},
    {MSG_DELAY, 4, F_DELAY, 0, false, {
        {R_IN, STORE(h.in->delay = h.b(3)), false, 0, {MSG_DELAY, 0}},
        {R_OUT, [](Hit &h) { return storeSide(h.out->delayLeft, h.out->delayRight, h.b(2), h.be16(3)); },
         false, 5},
        {R_SIN, STORE(h.in->delay = h.b(3)), false, 0, {MSG_DELAY, 0}},
        {R_SOUT, [](Hit &h) { return storeSide(h.out->delayLeft, h.out->delayRight, h.b(2), h.b(3)); }}}},
    {MSG_EQ_SHELF, 4, F_BYTES, 0, false, {
        {R_IN, [](Hit &h) { return storeShelf(*h.in, h); }, P},
        {R_FX, [](Hit &h) { return storeShelf(*h.fx, h); }},
        {R_SIN, [](Hit &h) { return storeShelf(*h.in, h); }},
        {R_SFX, [](Hit &h) { return storeShelf(*h.fx, h); }}}},
    {MSG_PAN, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->pan = h.b(2))},
        {R_OUT, STORE(h.out->pan = h.b(2))},
        {R_SIN, STORE(h.in->pan = h.b(2))},
        {R_SOUT, STORE(h.out->pan = h.b(2))}}},
    {MSG_FX_SEND_LEVEL, 4, F_BYTES, 0, false, {
        {R_IN, [](Hit &h) { return storeAt(h.in->fxSendLevel, h.b(2), h.b(3), "effect send"); }, P},
        {R_SIN, [](Hit &h) { return storeAt(h.in->fxSendLevel, h.b(2), h.b(3), "effect send"); }}}},
    {MSG_MAIN_ASSIGN, 4, F_BYTES, 0, false, {
        {R_IN, [](Hit &h) { return storeSide(h.in->assignLeft, h.in->assignRight, h.b(2), h.b(3)); }},
        {R_FX, [](Hit &h) { return storeBothSides(h.fx->mainAssign, h); }, false, 0, {MSG_MAIN_ASSIGN, 0}},
        {R_OUT, [](Hit &h) { return storeSide(h.out->assignLeft, h.out->assignRight, h.b(2), h.b(3)); }},
        {R_FB, [](Hit &h) { return storeBothSides(h.fb->mainAssign, h); }, false, 0, {MSG_MAIN_ASSIGN, 0}},
        {R_SIN, [](Hit &h) { return storeCell(sendTable().slaveSendLR, h, h.b(2), h.b(3), "side"); },
         false, 0, {MSG_SLAVE_SEND_LR}},
        {R_SOUT, [](Hit &h) { return storeCell(sendTable().slaveSendLR, h, h.b(2), h.b(3), "side"); },
         false, 0, {MSG_SLAVE_SEND_LR}},
        {R_SFX, [](Hit &h) { return storeBothSides(h.fx->mainAssign, h); }, false, 0, {MSG_MAIN_ASSIGN, 0}}}},
    {MSG_SUB_ASSIGN, 4, F_BYTES, 0, false, {
        {R_IN, [](Hit &h) { return storeMasterGroup(h.in->subAssign, h); }, P},
        {R_FX, [](Hit &h) { return storeMasterGroup(h.fx->subAssign, h); }},
        {R_OUT, [](Hit &h) { return storeSide(h.out->assignLeft, h.out->assignRight, h.b(2), h.b(3)); },
         false, 0, {MSG_MAIN_ASSIGN}},
        {R_FB, [](Hit &h) { return storeMasterGroup(h.fb->subAssign, h); }},
        {R_SIN, [](Hit &h) { return storeAt(h.in->subAssign, h.b(2), h.b(3), "sub group"); }},
        {R_SFX, [](Hit &h) { return storeAt(h.fx->subAssign, h.b(2), h.b(3), "sub group"); }}}},
    {MSG_AUX_SEND_LEVEL, 4, F_BYTES, 0, false, {
        {R_IN, [](Hit &h) { return storeAt(h.in->auxSendLevel, h.b(2), h.b(3), "aux send"); }, P},
        {R_FX, [](Hit &h) { return storeAt(h.fx->auxSendLevel, h.b(2), h.b(3), "aux send"); }},
        {R_FB, [](Hit &h) { return storeAt(h.fb->auxSendLevel, h.b(2), h.b(3), "aux send"); }}}},
    {MSG_AUX_PRE_FADER, 4, F_BYTES, 0, false, {
        {R_IN, [](Hit &h) { return storeAt(h.in->auxPreFader, h.b(2), h.b(3), "aux send"); }, P},
        {R_FX, [](Hit &h) { return storeAt(h.fx->auxPreFader, h.b(2), h.b(3), "aux send"); }}}},
    {MSG_PHANTOM_48V, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->phantom48V = h.b(2)), P},
        {R_SIN16, STORE(h.in->phantom48V = h.b(2))}}},
    {MSG_FEEDBACK_SELECT, 3, F_BYTES, 0, false, {
        {R_MONO, STORE(h.in->feedBackSelect = h.b(2))},
        {R_SUB, STORE(h.out->feedBackSelect = h.b(2))}}},
    {MSG_PHASE, 3, F_BYTES, 0, false, {
        {R_IN, STORE(h.in->phaseInvert = h.b(2))},
        {R_OUT, STORE(h.out->phaseInvert = h.b(2))},
        {R_SOUT, STORE(h.out->phaseInvert = h.b(2))}}},
    {MSG_INPUT_GAIN, 3, F_BYTES, 0, true, {
        {R_IN, STORE(h.in->inputGain = h.b(2)), P}}},
    {MSG_FX_BLOCK_SWITCH, 4, F_BYTES, 0, false, {
        {R_FX, [](Hit &h) { return storeFxBlockByte(*h.fx, h.b(2), 0, h.b(3)); }},
        {R_SFX, [](Hit &h) { return storeFxBlockByte(*h.fx, h.b(2), 0, h.b(3)); }}}},
    {MSG_FX_MODE_SELECT, 4, F_BYTES, 0, false, {
        {R_FX, storeFxAlgorithm},
        {R_SFX, storeFxAlgorithm}}},
    {MSG_FX_MODE_RECALL, 3, F_BYTES, 0, false, {
        {R_FX, STORE(h.fx->modeId = quint8(h.b(2)))},
        {R_SFX, STORE(h.fx->modeId = quint8(h.b(2)))}}},
    {MSG_FX_PARAM, 5, F_BYTES, 0, false, {
        {R_FX, [](Hit &h) { return storeFxBlockByte(*h.fx, h.b(2), h.b(3), h.b(4)); }},
        {R_SFX, [](Hit &h) { return storeFxBlockByte(*h.fx, h.b(2), h.b(3), h.b(4)); }}}},
    {MSG_FEEDBACK_CHANNEL, 4, F_FB_INPUT, 0, true, {
        {R_MONO, [](Hit &h) { return storeAt(h.in->feedBackAssign, h.b(2), h.b(3), "feedback unit"); }}}},
    {MSG_FEEDBACK_PEQ_SWITCH, 4, F_BYTES, 0, false, {
        {R_FB, [](Hit &h) { return storeAt(h.fb->peqSwitch, h.b(2), h.b(3), "feedback switch"); }}}},
    {MSG_DCA_ASSIGN, 3, F_DCA, 0, false, {
        {R_DCA, [](Hit &h) {
            // 100 in the member's place empties the whole group; this form has no flag byte.
            if (h.b(2) == 100) {
                // The last index to clear is the main channel's or the array's last, whichever
                // comes first. std::fill excludes its end, hence the + 1 in the next line.
                const int last = std::min(A::mainChannel, countOf(h.dca->member) - 1);
                std::fill(h.dca->member, h.dca->member + last + 1, quint8(0));
                return true;
            }
            if (!storeAt(h.dca->member, h.b(2), h.b(3), "DCA member"))
                return false;
            // A linked input's partner joins or leaves with it, as the DCA
            // dialog assigns it with the one frame.
            const int partner = dcaPartner(h.p);
            // The result is not needed: the member named in the message is stored by now, and that
            // decides the row's success. runParam() reports the partner's key separately.
            if (partner >= 0)
                storeAt(h.dca->member, partner, h.b(3), "DCA member");
            return true; }}}},
    {MSG_SLAVE_SEND_AUX, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendAux, h, h.b(2), h.b(3), "aux row"); }}}},
    {MSG_SLAVE_SEND_PFL, 3, F_BYTES, 0, false, {
        {R_SLAVE, STORE(sendTable().slaveSendPfl[h.col] = quint8(h.b(2)))}}},
    {MSG_SLAVE_SEND_LR, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendLR, h, h.b(2), h.b(3), "side"); }}}},
    {MSG_SLAVE_SEND_OUT, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendOut, h, h.b(2), h.b(3), "sub row"); }}}},
    {MSG_SLAVE_SEND_AUX_LEVEL, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendAuxLevel, h, h.b(2), h.b(3), "aux row"); }}}},
    {MSG_SLAVE_SEND_FX_LEVEL, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendFxLevel, h, h.b(2), h.b(3), "effect row"); }}}},
    {MSG_BRIDGE_OUT, 4, F_BYTES, 1, false, {
        {R_MASTER, [](Hit &h) { return storeCell(sendTable().bridgeOut, h, h.b(2), h.b(3), "output row"); }}}},
    {MSG_BRIDGE_FX, 4, F_BYTES, 1, false, {
        {R_MONO, [](Hit &h) { h.col = h.ch; return storeCell(sendTable().bridgeFx, h, h.b(2), h.b(3), "effect row"); }}}},
    {MSG_BRIDGE_PFL, 3, F_BYTES, 0, false, {
        {R_MASTER, [](Hit &h) { return storeAt(sendTable().bridgePfl, h.col, h.b(2), "bridge column"); }}}},
};

// Messages of the slave unit's channels, relayed from slave position 1.
const ParamRow slaveRows[] = {
    {MSG_FADER, 3, F_SILENT, 0, false, {
        {R_SIN, STORE(h.in->fader = h.b(2))},
        {R_SFX, STORE(h.fx->fader = h.b(2))},
        {R_SOUT, STORE(h.out->fader = h.b(2))}}},
    {MSG_MUTE, 3, F_BYTES, 0, false, {
        {R_SIN, STORE(h.in->mute = h.b(2))},
        {R_SFX, STORE(h.fx->mute = h.b(2))},
        {R_SOUT, STORE(h.out->mute = h.b(2))}}},
    {MSG_PFL, 3, F_BYTES, 0, false, {
        {R_SIN, STORE(h.in->pfl = h.b(2))},
        {R_SFX, STORE(h.fx->pfl = h.b(2))},
        {R_SOUT, STORE(h.out->pfl = h.b(2))}}},
    {MSG_LOW_CUT_FREQ, 4, F_FREQ, 0, false, {
        {R_SIN, STORE(h.in->lowCutFreq = h.be16(2))},
        {R_SFX, STORE(h.fx->lowCutFreq = h.be16(2))},
        {R_SOUT, STORE(h.out->lowCutFreq = h.be16(2))}}},
    {MSG_HIGH_CUT_FREQ, 4, F_FREQ, 0, false, {
        {R_SIN, STORE(h.in->highCutFreq = h.be16(2))},
        {R_SFX, STORE(h.fx->highCutFreq = h.be16(2))},
        {R_SOUT, STORE(h.out->highCutFreq = h.be16(2))}}},
    {MSG_LOW_CUT_TYPE, 3, F_BYTES, 0, false, {
        {R_SIN, STORE(h.in->lowCutType = h.b(2))},
        {R_SFX, STORE(h.fx->lowCutType = h.b(2))},
        {R_SOUT, STORE(h.out->lowCutType = h.b(2))}}},
    {MSG_HIGH_CUT_TYPE, 3, F_BYTES, 0, false, {
        {R_SIN, STORE(h.in->highCutType = h.b(2))},
        {R_SFX, STORE(h.fx->highCutType = h.b(2))},
        {R_SOUT, STORE(h.out->highCutType = h.b(2))}}},
    {MSG_EQ_SWITCH, 3, F_BYTES, 0, false, {
        {R_SIN, STORE(h.in->eqOn = h.b(2))},
        {R_SFX, STORE(h.fx->eqOn = h.b(2))},
        {R_SOUT, STORE(h.out->eqOn = h.b(2))}}},
    {MSG_EQ_BAND, 7, F_BYTES, 0, false, {
        {R_SIN, [](Hit &h) { return storeBand(*h.in, h, 5); }},
        {R_SFX, [](Hit &h) { return storeBand(*h.fx, h, 5); }},
        {R_SOUT, [](Hit &h) { return storeBand(*h.out, h, bandsOf(h)); }}}},
    {MSG_COMP_SWITCH, 3, F_BYTES, 0, false, {
        {R_SIN, STORE(h.in->compOn = h.b(2))},
        {R_SOUT, STORE(h.out->compOn = h.b(2))}}},
    {MSG_COMPRESSOR, 8, F_BYTES, 4, false, {
        {R_SIN, STORE(storeComp(*h.in, h, true))},
        {R_SOUT, STORE(storeComp(*h.out, h, true))}}},
    {MSG_GATE_SWITCH, 3, F_BYTES, 0, false, {
        {R_SIN, STORE(h.in->gateOn = h.b(2))}}},
    {MSG_GATE, 6, F_BYTES, 0, false, {
        {R_SIN, STORE(storeGate(*h.in, h))}}},
    {MSG_DELAY, 4, F_DELAY, 0, false, {
        {R_SIN, STORE(h.in->delay = h.b(3)), false, 0, {MSG_DELAY, 0}},
        {R_SOUT, [](Hit &h) { return storeSide(h.out->delayLeft, h.out->delayRight, h.b(2), h.b(3)); }}}},
    {MSG_EQ_SHELF, 4, F_BYTES, 0, false, {
        {R_SIN, [](Hit &h) { return storeShelf(*h.in, h); }},
        {R_SFX, [](Hit &h) { return storeShelf(*h.fx, h); }}}},
    {MSG_PAN, 3, F_BYTES, 0, false, {
        {R_SIN, STORE(h.in->pan = h.b(2))},
        {R_SOUT, STORE(h.out->pan = h.b(2))}}},
    {MSG_FX_SEND_LEVEL, 4, F_BYTES, 0, false, {
        {R_SIN, [](Hit &h) { return storeAt(h.in->fxSendLevel, h.b(2), h.b(3), "effect send"); }}}},
    {MSG_MAIN_ASSIGN, 4, F_BYTES, 0, false, {
        {R_SIN, [](Hit &h) { return storeCell(sendTable().slaveSendLR, h, h.b(2), h.b(3), "side"); },
         false, 0, {MSG_SLAVE_SEND_LR}},
        {R_SOUT, [](Hit &h) { return storeCell(sendTable().slaveSendLR, h, h.b(2), h.b(3), "side"); },
         false, 0, {MSG_SLAVE_SEND_LR}},
        {R_SFX, [](Hit &h) { return storeBothSides(h.fx->mainAssign, h); }, false, 0, {MSG_MAIN_ASSIGN, 0}}}},
    {MSG_SUB_ASSIGN, 4, F_BYTES, 0, false, {
        {R_SIN, [](Hit &h) { return storeAt(h.in->subAssign, h.b(2), h.b(3), "sub group"); }},
        {R_SFX, [](Hit &h) { return storeAt(h.fx->subAssign, h.b(2), h.b(3), "sub group"); }}}},
    {MSG_PHANTOM_48V, 3, F_BYTES, 0, false, {
        {R_SIN16, STORE(h.in->phantom48V = h.b(2))}}},
    {MSG_PHASE, 3, F_BYTES, 0, false, {
        {R_SOUT, STORE(h.out->phaseInvert = h.b(2))}}},
    {MSG_INPUT_GAIN, 3, F_BYTES, 0, false, {
        {R_SIN16, STORE(h.in->inputGain = h.b(2))}}},
    {MSG_FX_BLOCK_SWITCH, 4, F_BYTES, 0, false, {
        {R_SFX, [](Hit &h) { return storeFxBlockByte(*h.fx, h.b(2), 0, h.b(3)); }}}},
    {MSG_FX_MODE_SELECT, 4, F_BYTES, 0, false, {
        {R_SFX, storeFxAlgorithm}}},
    {MSG_FX_MODE_RECALL, 3, F_BYTES, 0, false, {
        {R_SFX, STORE(h.fx->modeId = quint8(h.b(2)))}}},
    {MSG_FX_PARAM, 5, F_BYTES, 0, false, {
        {R_SFX, [](Hit &h) { return storeFxBlockByte(*h.fx, h.b(2), h.b(3), h.b(4)); }}}},
    {MSG_SLAVE_SEND_AUX, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendAux, h, h.b(2), h.b(3), "aux row"); }}}},
    {MSG_SLAVE_SEND_PFL, 3, F_BYTES, 0, false, {
        {R_SLAVE, STORE(sendTable().slaveSendPfl[h.col] = quint8(h.b(2)))}}},
    {MSG_SLAVE_SEND_LR, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendLR, h, h.b(2), h.b(3), "side"); }}}},
    {MSG_SLAVE_SEND_OUT, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendOut, h, h.b(2), h.b(3), "sub row"); }}}},
    {MSG_SLAVE_SEND_AUX_LEVEL, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendAuxLevel, h, h.b(2), h.b(3), "aux row"); }}}},
    {MSG_SLAVE_SEND_FX_LEVEL, 4, F_BYTES, 0, false, {
        {R_SALL, [](Hit &h) { return storeCell(sendTable().slaveSendFxLevel, h, h.b(2), h.b(3), "effect row"); }}}},
    {MSG_SLAVE_PARAM_62, 3, F_BYTES, 0, false, {
        {R_SIN16, STORE(h.in->pan = h.b(2)), false, 0, {MSG_PAN}}}},
};
// clang-format on

#undef STORE

template <std::size_t N>
const ParamRow *findRow(const ParamRow (&rows)[N], int code)
{
    // A plain linear search over a few dozen rows. No match gives null, which dispatch() turns
    // into NotHandled.
    for (const ParamRow &r : rows)
        if (r.code == code)
            return &r;
    return nullptr;
}

// Builds the five values of the sink's notification from the message. matched is needed because
// the delay message has a wider value for console outputs than for other channels.
void announce(ReceiveSink &sink, const ParamRow &row, const Hit &h, Range matched)
{
    int a[5] = {0, 0, 0, 0, 0};
    int channel = h.ch;
    switch (row.form) {
    case F_BYTES: {
        // By default all data bytes are passed: an EQ band row of seven bytes gives five. The
        // compressor row limits itself to the first four of its six, as the notification has room
        // for five.
        const int n = row.passed ? row.passed : row.minLen - 2;
        for (int i = 0; i < n && i < 5; ++i)
            a[i] = h.b(2 + i);
        break;
    }
    case F_FREQ:
        a[0] = h.be16(2);
        break;
    case F_DELAY:
        a[0] = h.b(2);
        // Must follow the stores of the delay rows: console outputs take bytes 3 and 4 as one
        // number, the others byte 3 alone.
        a[1] = matched == R_OUT ? h.be16(3) : h.b(3);
        break;
    case F_FB_INPUT:
        // The roles are swapped here: the notification goes out under the first feedback channel
        // and the input travels as the first value.
        channel = A::feedBackChannel1;
        a[0] = h.ch;
        a[1] = h.b(3);
        break;
    case F_DCA:
        a[0] = h.b(2);
        // The clear form may be just three bytes long, so byte 3 is read only when a member is
        // named.
        if (a[0] != 100)
            a[1] = h.b(3);
        break;
    case F_SILENT:
        return;
    }
    sink.synchronized(row.code, channel, a[0], a[1], a[2], a[3], a[4]);
}

// Tells the sink what a row stored for channel ch: the message's key with
// that channel, and the key of its alias; a DCA clear changes every member.
void touchParam(ReceiveSink &sink, const ParamRow &row, const Target &t, const QByteArray &p, int ch)
{
    // The clear form writes every member and no single key covers that, so the whole DCA channel
    // is reported.
    if (row.form == F_DCA && byteAt(p, 2) == 100) {
        sink.touchedChannel(ch);
        return;
    }
    // Works on a copy because the channel byte is replaced. For a linked partner the same message
    // is turned into the partner's own key this way.
    QByteArray m = p;
    m[1] = char(quint8(ch));
    touchKey(sink, communication::payloadKey(m));
    // A main assign for a slave input, for example, lands in the slave routing table, which has a
    // message code of its own. Its key is touched too, with the channel and, unless the alias
    // fixes it, the side kept.
    if (t.alias.code) {
        m[0] = char(t.alias.code);
        if (t.alias.side >= 0)
            m[2] = char(quint8(t.alias.side));
        touchKey(sink, communication::payloadKey(m));
    }
}

// Runs one parameter row: length, range, store, reports to the sink, then the announcement. A
// message that is too short returns before anything is stored.
Result runParam(ReceiveSink &sink, const ParamRow &row, const QByteArray &p)
{
    int need = row.minLen;
    // The DCA row asks for three bytes so that the clear form passes; naming a member needs the
    // flag byte as well. The size test comes first because byte 2 is read to decide.
    if (row.form == F_DCA && p.size() >= 3 && byteAt(p, 2) != 100)
        need = 4;
    if (p.size() < need)
        return tooShort(p, need);

    Hit h{p, byteAt(p, 1)};
    Range matched = R_END;
    for (const Target &t : row.targets) {
        if (t.range == R_END)
            break;
        if (!resolve(t.range, h))
            continue;
        // Console output delays need five bytes where the row asks for four, as their value is 16
        // bits wide. The test has to wait until the range is known.
        if (t.minLen && p.size() < t.minLen)
            return tooShort(p, t.minLen);
        // Set before the store runs, so a matching channel whose index is then refused still
        // counts as matched and is announced.
        matched = t.range;
        if (t.store(h)) {
            touchParam(sink, row, t, p, h.ch);
            if (row.code == MSG_FX_MODE_SELECT)
                sink.touchedChannel(h.ch); // the algorithm's defaults too
            // The DCA store has also changed the linked partner's membership, so the message is
            // rewritten with the partner as member and that key is touched as well.
            if (row.code == MSG_DCA_ASSIGN && dcaPartner(p) >= 0) {
                QByteArray m = p;
                m[2] = char(dcaPartner(p));
                touchKey(sink, communication::payloadKey(m));
            }
            // h.in is read only for targets flagged for it, where resolve() has set the pointer.
            // The other targets take 100 and skip the partner.
            const int partner = t.partner ? h.in->linkPartner : 100;
            if (partner != 100 && partner != h.ch && validMono(partner, "link partner")) {
                // The partner gets the same store with just the record swapped. ch keeps the
                // channel of the message, so a partner store must write through hp.in and not
                // through the channel number.
                Hit hp = h;
                hp.in = &A::inputParams[partner];
                if (t.store(hp))
                    touchParam(sink, row, t, p, partner);
            }
        }
        // One message belongs to one range, so later targets are not tried, even after a refused
        // store.
        break;
    }
    if (matched == R_END) {
        ZP_PROTO_LOG() << "message " << p.left(1).toHex() << " for channel " << h.ch << " stores nothing";
        // Only rows marked quietOutside end here. For the others the announcement below goes out
        // although nothing was stored.
        if (row.quietOutside)
            return ReceiveDispatch::Handled;
    }
    announce(sink, row, h, matched);
    return ReceiveDispatch::Handled;
}

// ---- bulk rows ----

using Handler = Result (*)(ReceiveSink &, const QByteArray &);

// Pairs a code with the function that handles it. In the block tables the code is the payload's
// second byte, in the operations table its first.
struct HandlerRow {
    quint8 code;
    Handler run;
};

// Writes 27 consecutive fader bytes to the slave channels 100 to 126. from is where the first one
// sits: 3 when the console sends them, 2 when they are relayed. The caller has tested the length.
void storeSlaveFaders(ReceiveSink &sink, const QByteArray &p, int from)
{
    for (int i = 0; i < 27; ++i) {
        const int ch = A::slaveInputChannel1 + i;
        const int v = byteAt(p, from + i);
        // The record accessors are tried in turn until one knows the channel. Byte 17 of the row,
        // for instance, belongs to channel 117 and reaches an effect record. A channel without a
        // record is skipped but still uses up its byte.
        if (Input_Param *r = A::inputRecord(ch))
            r->fader = v;
        else if (EFF_Param *r = A::effRecord(ch))
            r->fader = v;
        else if (Output_Param *r = A::outputRecord(ch))
            r->fader = v;
        else
            continue;
        touchKey(sink, keyOf({MSG_FADER, ch}));
    }
}

// Byte 2 tells whose faders follow: 0 the console's own channels and DCAs, DATA_SLAVE the slave
// unit's.
Result faderRow(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 3)
        return tooShort(p, 3);
    const int which = byteAt(p, 2);
    if (which == 0x00) {
        const int channels = A::mainChannel + 1;
        // Three leading bytes, one for each channel up to the main bus and one for each DCA. The
        // full length is tested first, so a short row does not leave half of the faders updated.
        const int need = 3 + channels + A::DCA_COUNT;
        if (p.size() < need)
            return tooShort(p, need);
        for (int i = 0; i < channels; ++i) {
            // The channel number gives the position in the row, so a channel with no record leaves
            // a gap and does not shift the ones behind it.
            const int v = byteAt(p, 3 + i);
            if (A::recordKind(i) == REC_INPUT)
                A::inputParams[i].fader = v;
            else if (A::recordKind(i) == REC_EFF)
                A::effParams[i - A::effChannel1].fader = v;
            else if (A::recordKind(i) == REC_OUTPUT)
                A::outputParams[i - A::subChannel1].fader = v;
            else
                continue;
            touchKey(sink, keyOf({MSG_FADER, i}));
        }
        for (int k = 0; k < A::DCA_COUNT; ++k) {
            A::dcaParams[k].fader = quint8(byteAt(p, 3 + channels + k));
            touchKey(sink, keyOf({MSG_FADER, A::dcaChannel1 + k}));
        }
        // One announcement stands for the whole row, where single fader messages announce each
        // channel; the keys above were still touched one by one.
        sink.synchronized(MSG_FADER, A::mainChannel, MSG_DATA, 0, 0, 0, 0);
    } else if (which == DATA_SLAVE) {
        if (p.size() < 3 + 27)
            return tooShort(p, 3 + 27);
        storeSlaveFaders(sink, p, 3);
        sink.synchronized(MSG_FADER, A::slaveOutputChannel8, 0, 0, 0, 0, 0);
    } else {
        ZP_PROTO_LOG() << "fader row " << which << " ignored";
    }
    return ReceiveDispatch::Handled;
}

// The relayed form has no selector byte, so the faders start one byte earlier than in faderRow().
Result slaveFaderRow(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 2 + 27)
        return tooShort(p, 2 + 27);
    storeSlaveFaders(sink, p, 2);
    sink.synchronized(MSG_FADER, A::slaveOutputChannel8, 0, 0, 0, 0, 0);
    return ReceiveDispatch::Handled;
}

// EQ block of a channel whose record kind is in kinds; sel 0 whole EQ,
// sel 1 (allowGains) the band gains.
Result eqBlock(ReceiveSink &sink, const QByteArray &p, std::initializer_list<RecordKind> kinds, bool allowGains)
{
    if (p.size() < 4)
        return tooShort(p, 4);
    const int ch = byteAt(p, 2);
    const int sel = byteAt(p, 3);
    const RecordKind kind = A::recordKind(ch);
    // Kinds outside the caller's list store nothing, but the message still counts as handled and
    // is announced at the end.
    const bool stored = std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    if (stored && sel == 0) {
        // The block size depends on the channel, so the length can be checked only after the
        // channel is known. The same goes for the gains, with one byte per band.
        const int n = EqBlock::size(ch);
        if (p.size() < 4 + n)
            return tooShort(p, 4 + n);
        EqBlock::apply(ch, p.mid(4, n));
        sink.touchedChannel(ch);
    } else if (stored && sel == 1 && allowGains) {
        const int n = EqBlock::bandCount(ch);
        if (p.size() < 4 + n)
            return tooShort(p, 4 + n);
        EqBlock::applyGains(ch, p.mid(4, n));
        sink.touchedChannel(ch);
    } else {
        ZP_PROTO_LOG() << "EQ block " << sel << " for channel " << ch << " not stored";
    }
    sink.synchronized(MSG_DATA, ch, DATA_EQ_BLOCK, 0, 0, 0, 0);
    return ReceiveDispatch::Handled;
}

Result masterEqBlock(ReceiveSink &sink, const QByteArray &p)
{
    return eqBlock(sink, p, {REC_INPUT, REC_EFF, REC_OUTPUT}, true);
}

Result slaveEqBlock(ReceiveSink &sink, const QByteArray &p)
{
    // Relayed blocks are accepted for slave inputs and effect returns in the whole form alone;
    // slave outputs and gain rows fall through to the log line.
    return eqBlock(sink, p, {REC_SLAVE_INPUT, REC_SLAVE_EFF}, false);
}

Result fxSendRow(ReceiveSink &sink, const QByteArray &p)
{
    const int need = 3 + A::lastInputChannel + 1;
    if (p.size() < need)
        return tooShort(p, need);
    const int n = byteAt(p, 2);
    // A row number outside the array skips the store, but the announcement below still goes out.
    if (pick(n, countOf(A::inputParams[0].fxSendLevel), "effect send row"))
        for (int i = 0; i <= A::lastInputChannel; ++i) {
            A::inputParams[i].fxSendLevel[n] = byteAt(p, 3 + i);
            touchKey(sink, keyOf({MSG_FX_SEND_LEVEL, i, n}));
        }
    sink.synchronized(MSG_DATA, A::lastInputChannel, DATA_FX_SEND_ROW, 0, 0, 0, 0);
    return ReceiveDispatch::Handled;
}

// One aux row covers the channels from 0 to the last effect return, each with its byte at 3 + i.
// Unlike the effect send row it is announced channel by channel.
Result auxSendRow(ReceiveSink &sink, const QByteArray &p)
{
    const int need = 3 + A::lastEffChannel + 1;
    if (p.size() < need)
        return tooShort(p, need);
    const int n = byteAt(p, 2);
    const bool valid = pick(n, countOf(A::inputParams[0].auxSendLevel), "aux send row");
    for (int i = 0; i <= A::lastEffChannel; ++i) {
        // The number is checked once before the loop; with a bad one the loop still runs for its
        // announcements and stores nothing.
        if (valid) {
            const int v = byteAt(p, 3 + i);
            bool stored = true;
            if (Input_Param *r = A::inputRecord(i))
                r->auxSendLevel[n] = v;
            else if (EFF_Param *r = A::effRecord(i))
                r->auxSendLevel[n] = v;
            else
                stored = false;
            // Keys are touched just for channels that have a record, so none is reported for a
            // value that was not written.
            if (stored)
                touchKey(sink, keyOf({MSG_AUX_SEND_LEVEL, i, n}));
        }
        sink.synchronized(MSG_DATA, i, DATA_AUX_SEND_ROW, 0, 0, 0, 0);
    }
    return ReceiveDispatch::Handled;
}

// The console's mode block is the mode id and the engine's 46 mode bytes;
// the program sends the same layout with FF in place of the mode id (an
// imported mode has none), and that form keeps the engine's mode id.
enum { FX_MODE_BLOCK_SIZE = 47, FX_MODE_NO_ID = 0xFF };

// Byte 3 selects the part: 0 is the whole mode block, 1 to 5 one effect block with its algorithm
// in front. The same code serves the engines of the console and of the slave unit.
Result fxMode(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 4)
        return tooShort(p, 4);
    const int ch = byteAt(p, 2);
    const int sel = byteAt(p, 3);
    // Stays null for a channel that is no effect return. The length demand then remains at four
    // bytes.
    EFF_Param *r = nullptr;
    int engine = -1;
    bool slave = false;
    if (A::recordKind(ch) == REC_EFF) {
        engine = ch - A::effChannel1;
        r = &A::effParams[engine];
    } else if (A::recordKind(ch) == REC_SLAVE_EFF) {
        engine = ch - A::slaveEffChannel1;
        r = &A::slaveEffParams[engine];
        slave = true;
    }
    int need = 4;
    int blockSize = 0;
    if (r && sel == 0) {
        // Four leading bytes and the 47 of the block make 51.
        need = 4 + FX_MODE_BLOCK_SIZE;
    } else if (r && sel >= 1 && sel <= 5) {
        // Parts count from 1 and block types from 0, so part 4 is type 3, reverb/delay. The extra
        // byte in the need below is the algorithm at byte 4.
        blockSize = fxBlockBytes(*r, sel - 1).size;
        need = 5 + blockSize;
    }
    // Comes before the acknowledgement, so a message cut short is dropped without one.
    if (p.size() < need)
        return tooShort(p, need);

    // Given before the channel is judged, so a message for a channel that is no effect return is
    // acknowledged too.
    sink.writeStatusAck();
    sink.enableWindow();
    if (!r) {
        ZP_PROTO_LOG() << "effect mode data for channel " << ch << " ignored";
        return ReceiveDispatch::Handled;
    }
    if (sel == 0 && byteAt(p, 4) == FX_MODE_NO_ID) {
        QByteArray block = p.mid(4, FX_MODE_BLOCK_SIZE);
        // Puts the engine's present mode id in place of FF, so that reading the block back into
        // the record leaves the id unchanged.
        block[0] = char(r->modeId);
        ByteReader rd(block);
        readFxModeBlock(rd, *r);
        sink.touchedChannel(ch);
    } else if (sel == 0) {
        // A block with a real mode id goes through the sink with the engine counted from 0 within
        // its unit; the flag tells which unit that is.
        sink.parseFxModeBlock(engine, p.mid(4, FX_MODE_BLOCK_SIZE), slave);
        sink.touchedChannel(ch);
    } else if (sel <= 5) {
        // Written directly and without the algorithm's defaults, because the parameters for it
        // follow from byte 5 in the same message.
        r->modeSelect[sel - 1] = quint8(byteAt(p, 4));
        for (int i = 0; i < blockSize; ++i)
            storeFxBlockByte(*r, sel - 1, i, byteAt(p, 5 + i));
        sink.touchedChannel(ch);
    } else {
        ZP_PROTO_LOG() << "effect mode part " << sel << " ignored";
    }
    sink.fxModeChanged();
    return ReceiveDispatch::Handled;
}

// Resets the auto-mixer slots of one group, which is one half of the mono inputs. Each slot of
// that half ends up empty and carries the group's number.
Result autoMixGroup(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 3)
        return tooShort(p, 3);
    const int group = byteAt(p, 2);
    // The last index of the first half: with a last input of 31 it is 15, so group 1 is 0 to 15
    // and group 2 is 16 to 31.
    const int h = A::lastInputChannel / 2;
    // An empty span to start with, so an unknown group passes the loop without a change and is
    // just announced.
    int first = 0, last = -1;
    if (group == 1) {
        last = h;
    } else if (group == 2) {
        first = h + 1;
        last = A::lastInputChannel;
    } else {
        ZP_PROTO_LOG() << "auto-mixer group " << group << " ignored";
    }
    // Keeps the loop inside the slot arrays, which are indexed by the same i as the inputs; the -1
    // of an unknown group stays as it is.
    last = std::min(last, A::AUTO_MIX_SLOTS - 1);
    for (int i = first; i <= last; ++i) {
        Input_Param &r = A::inputParams[i];
        r.autoMixFlag = 160;
        r.autoMixGroup = group;
        r.autoMixSlot = i;
        // 100 marks a slot with no channel; the used flag must be cleared along with it.
        A::autoMixSlots[i] = 100;
        A::autoMixSlotUsed[i] = 0;
        sink.touchedChannel(i);
        // Slots in a key count within their group: with the halves above, index 16 is slot 0 of
        // group 2.
        touchKey(sink, keyOf({MSG_AUTO_MIX, AUTOMIX_ASSIGN, group, i - first}));
    }
    sink.synchronized(MSG_DATA, 0, DATA_AUTO_MIX_GROUP, 0, 0, 0, 0);
    return ReceiveDispatch::Handled;
}

// Bulk blocks from the console, chosen by the byte after MSG_DATA. Whole parameter sets are not
// listed because receive() takes them before dispatch() is reached.
const HandlerRow masterBlocks[] = {
    {DATA_FADER_ROW, faderRow},
    {DATA_EQ_BLOCK, masterEqBlock},
    {DATA_FX_SEND_ROW, fxSendRow},
    {DATA_AUX_SEND_ROW, auxSendRow},
    {DATA_FX_MODE, fxMode},
    {DATA_AUTO_MIX_GROUP, autoMixGroup},
};

// The blocks accepted in relayed form. Others, such as effect modes, find no entry and come back
// as NotHandled.
const HandlerRow slaveBlocks[] = {
    {DATA_FADER_ROW, slaveFaderRow},
    {DATA_EQ_BLOCK, slaveEqBlock},
};

// ---- channel operations ----

Result copyChannel(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 2)
        return tooShort(p, 2);
    // Master inputs and SUB buses, slave inputs and slave outputs.
    const int source = byteAt(p, 1);
    // Byte 1 is the source and each byte after it a target, so one message can copy to several
    // channels.
    for (int k = 2; k < p.size(); ++k) {
        const int target = byteAt(p, k);
        // A target that the copy refuses is passed over and the remaining ones are still done.
        if (!A::copyChannelSettings(source, target))
            continue;
        sink.touchedChannel(target);
        // The linked partner of a console input is reported along with it. The upper limit also
        // rules out 100, the mark for no link; slave inputs are excluded because partner numbers
        // refer to console inputs.
        if (const Input_Param *r = A::inputRecord(target)) {
            const int partner = r->linkPartner;
            if (!A::isSlaveChannel(target) && partner != target && partner >= 0 && partner <= A::lastInputChannel)
                sink.touchedChannel(partner);
        }
    }
    const Page page = sink.pageOnScreen();
    // The home page is refreshed for the channel it shows now, which need not be a target of the
    // copy. copyDone() below is called on whatever page is up.
    if (page == ReceiveSink::HomePage)
        sink.showHomeChannel(A::currentChannel);
    if (page == ReceiveSink::OverviewPage)
        sink.updateOverview();
    sink.copyDone();
    return ReceiveDispatch::Handled;
}

template <typename R>
void defaultEq(R &r, int bands)
{
    // Works for each record type because they all name their EQ arrays alike; bands says how many
    // entries are reset.
    A::defaultEqData(r.eqGain, r.eqFreq, r.eqQ, bands);
}

// Puts one channel's EQ back to defaults and, for a console input, its linked partner's as well.
// Shelves and the EQ switch are not passed to the reset.
Result eqReset(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 2)
        return tooShort(p, 2);
    const int ch = byteAt(p, 1);
    const int bands = EqBlock::bandCount(ch);
    switch (A::recordKind(ch)) {
    case REC_INPUT: {
        Input_Param &r = A::inputParams[ch];
        defaultEq(r, 5);
        const int partner = r.linkPartner;
        if (partner != 100 && validMono(partner, "link partner")) {
            defaultEq(A::inputParams[partner], 5);
            sink.touchedChannel(partner);
            sink.reloadHomeEq(partner);
        }
        break;
    }
    case REC_EFF:
    case REC_SLAVE_EFF:
        // The record accessor covers console and slave returns alike, so one case serves both; its
        // pointer is used untested because the record kind has just been established.
        defaultEq(*A::effRecord(ch), bands);
        break;
    case REC_OUTPUT:
    case REC_SLAVE_OUTPUT:
        defaultEq(*A::outputRecord(ch), bands);
        break;
    case REC_SLAVE_INPUT:
        defaultEq(*A::inputRecord(ch), bands);
        break;
    default:
        ZP_PROTO_LOG() << "EQ reset for channel " << ch << " ignored";
        // Leaves before the reports below, as nothing was changed.
        return ReceiveDispatch::Handled;
    }
    sink.touchedChannel(ch);
    const Page page = sink.pageOnScreen();
    // Only the two pages that show an EQ need a reload; elsewhere the touched channel is report
    // enough.
    if (page == ReceiveSink::HomePage)
        sink.reloadHomeEq(ch);
    else if (page == ReceiveSink::SlaveHomePage)
        sink.reloadSlaveEq(ch);
    return ReceiveDispatch::Handled;
}

// A former partner of either input of a link message is left unlinked, so
// no input keeps pointing at one that is linked elsewhere.
void unlinkFormer(ReceiveSink &sink, int former, int ch, int partner)
{
    // An old partner that is itself one of the new pair must keep its link, so it is left out. If
    // 3 was linked to 4 and is now linked to 5, input 4 is set to 100.
    if (former == 100 || former == ch || former == partner || !validMono(former, "old link partner"))
        return;
    A::inputParams[former].linkPartner = 100;
    sink.touchedChannel(former);
}

Result linkPair(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 2)
        return tooShort(p, 2);
    // 100 in the channel's place dissolves all links and needs no third byte, which is why the
    // length is tested in two steps.
    if (byteAt(p, 1) == 100) {
        for (int i = 0; i <= A::lastInputChannel; ++i) {
            A::inputParams[i].linkPartner = 100;
            sink.touchedChannel(i);
            // Each input is announced on its own with partner 100, so listeners need no special
            // case for the clear form.
            sink.synchronized(MSG_LINK_PAIR, i, 100, 0, 0, 0, 0);
        }
        if (sink.pageOnScreen() != ReceiveSink::HomePage)
            sink.updateOverview();
        return ReceiveDispatch::Handled;
    }
    if (p.size() < 3)
        return tooShort(p, 3);
    const int ch = byteAt(p, 1);
    const int partner = byteAt(p, 2);
    // Both numbers are checked before any record is touched; a bad one ends the message as handled
    // with all links unchanged.
    if (!validMono(ch, "link channel") || !validMonoOrNone(partner, "link partner"))
        return ReceiveDispatch::Handled;
    Input_Param &r = A::inputParams[ch];
    sink.touchedChannel(ch);
    // The pair the message makes or breaks takes the channel's record but
    // keeps its own pan, delay and main assigns.
    const int former = r.linkPartner;
    r.linkPartner = partner;
    if (partner != 100) {
        unlinkFormer(sink, former, ch, partner);
        // The new partner may have had a link of its own, read here before copyToLinkPartner()
        // gets its record. With 1-2 and 3-4 linked, a message joining 1 and 3 leaves both 2 and 4
        // unlinked.
        unlinkFormer(sink, A::inputParams[partner].linkPartner, ch, partner);
        sink.touchedChannel(partner);
        A::copyToLinkPartner(ch, partner, ch);
    } else if (former != 100 && former != ch && validMono(former, "old link partner")) {
        sink.touchedChannel(former);
        // Breaking a link: the former partner is given the channel's settings once more, with 100
        // as the last argument where a new pair passes the channel.
        A::copyToLinkPartner(ch, former, 100);
    }
    if (sink.pageOnScreen() != ReceiveSink::HomePage)
        sink.updateOverview();
    sink.synchronized(MSG_LINK_PAIR, ch, partner, 0, 0, 0, 0);
    return ReceiveDispatch::Handled;
}

Result linkModeChange(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 2)
        return tooShort(p, 2);
    const int mode = byteAt(p, 1);
    A::linkMode = mode;
    touchKey(sink, keyOf({MSG_LINK_MODE, mode}));
    // A change of mode dissolves all links; the inputs keep their other settings and are reported
    // one by one.
    for (int i = 0; i <= A::lastInputChannel; ++i) {
        A::inputParams[i].linkPartner = 100;
        sink.touchedChannel(i);
    }
    // No synchronized() call is made for this message. The menu is updated on any page, the home
    // and overview pages only while they are on screen.
    sink.updateLinkModeMenu(mode);
    const Page page = sink.pageOnScreen();
    if (page == ReceiveSink::HomePage)
        sink.updateHomeLinkState();
    if (page == ReceiveSink::OverviewPage)
        sink.updateOverviewLinkStyle();
    return ReceiveDispatch::Handled;
}

Result footSwitch(ReceiveSink &sink, const QByteArray &p)
{
    if (p.size() < 3)
        return tooShort(p, 3);
    const int ch = byteAt(p, 1);
    // Channels up to the second effect return belong to the first pair of engines, the rest to the
    // second.
    const bool first = ch <= A::effChannel2;
    (first ? A::effFootSwitch12 : A::effFootSwitch34) = byteAt(p, 2);
    // One switch for a pair of engines, sent on the pair's first or last return.
    touchKey(sink, keyOf({MSG_FOOT_SWITCH, first ? A::effChannel1 : A::lastEffChannel}));
    // The switch value is not in the announcement, so a listener has to read it from AllData; it
    // must be stored before this call.
    sink.synchronized(MSG_FOOT_SWITCH, ch, 0, 0, 0, 0, 0);
    return ReceiveDispatch::Handled;
}

Result autoMix(ReceiveSink &sink, const QByteArray &p)
{
    ZP_LOG() << "上传的自动混音数据：" << p.toHex(' ');
    // Tested here because dispatch() hands this code over ahead of its common link test. The
    // message above is logged even when the link is down.
    if (!sink.linked())
        return ReceiveDispatch::Dropped;
    if (p.size() < 2)
        return tooShort(p, 2);
    const int what = byteAt(p, 1);
    if (what == AUTOMIX_ASSIGN) {
        if (p.size() < 5)
            return tooShort(p, 5);
        const int group = byteAt(p, 2);
        const int slot = byteAt(p, 3);
        const int channel = byteAt(p, 4);
        // Group 1 holds slots 0 to h and group 2 the remaining inputs, renumbered from 0. With a
        // last input of 31, h is 15 and slot 3 of group 2 becomes index 19.
        const int h = A::lastInputChannel / 2;
        int index = -1;
        if (group == 1 && A::checkIndex(slot, 0, h, "auto-mixer slot"))
            index = slot;
        else if (group == 2 && A::checkIndex(slot, 0, A::lastInputChannel - h - 1, "auto-mixer slot"))
            index = h + 1 + slot;
        else if (group != 1 && group != 2) {
            ZP_PROTO_LOG() << "auto-mixer group " << group << " ignored";
        }
        // A bad group, slot or channel stores nothing but is still announced, under index 0.
        if (index < 0 || index >= A::AUTO_MIX_SLOTS || !validMonoOrNone(channel, "auto-mixer channel")) {
            sink.synchronized(MSG_AUTO_MIX, 0, AUTOMIX_ASSIGN, 0, 0, 0, 0);
            return ReceiveDispatch::Handled;
        }
        Input_Param &r = A::inputParams[index];
        r.autoMixFlag = 160;
        r.autoMixGroup = group;
        r.autoMixSlot = slot;
        A::autoMixSlots[index] = channel;
        // Assigning 100 frees the slot, so the flag follows the channel and the two are always
        // written together.
        A::autoMixSlotUsed[index] = channel == 100 ? 0 : 1;
        touchKey(sink, keyOf({MSG_AUTO_MIX, AUTOMIX_ASSIGN, group, slot}));
        sink.touchedChannel(index);
        sink.synchronized(MSG_AUTO_MIX, index, AUTOMIX_ASSIGN, 0, 0, 0, 0);
    } else if (what == AUTOMIX_SWITCH) {
        if (p.size() < 3)
            return tooShort(p, 3);
        A::autoMixOn = byteAt(p, 2);
        touchKey(sink, keyOf({MSG_AUTO_MIX, AUTOMIX_SWITCH}));
        sink.synchronized(MSG_AUTO_MIX, 0, AUTOMIX_SWITCH, 0, 0, 0, 0);
    } else {
        // Other sub-commands store nothing here; they are passed on by number for the listener to
        // act on.
        sink.synchronized(MSG_AUTO_MIX, 0, what, 0, 0, 0, 0);
    }
    return ReceiveDispatch::Handled;
}

// Operations on whole channels, matched on the first payload byte. dispatch() consults this table
// for console messages alone, so the same codes in relayed form are NotHandled.
const HandlerRow operations[] = {
    {MSG_COPY, copyChannel},
    {MSG_EQ_RESET, eqReset},
    {MSG_LINK_PAIR, linkPair},
    {MSG_LINK_MODE, linkModeChange},
    {MSG_FOOT_SWITCH, footSwitch},
};

template <std::size_t N>
const HandlerRow *findHandler(const HandlerRow (&rows)[N], int code)
{
    for (const HandlerRow &r : rows)
        if (r.code == code)
            return &r;
    return nullptr;
}

} // namespace

ReceiveDispatch::Result ReceiveDispatch::dispatch(const QByteArray &payload, bool relayed)
{
    if (payload.isEmpty())
        return NotHandled;
    const int code = byteAt(payload, 0);

    // Codes of their own link gate first.
    if (!relayed && code == MSG_AUTO_MIX)
        return autoMix(m_sink, payload);
    if (!relayed && code == MSG_MP3) {
        // Of the MP3 messages just sub-command 4, the play mode, is used. The others count as
        // handled, whether the link is up or not.
        if (payload.size() < 2 || byteAt(payload, 1) != 0x04)
            return Handled;
        if (!m_sink.linked())
            return Dropped;
        if (payload.size() < 3)
            return tooShort(payload, 3);
        AllData::mp3PlayMode = byteAt(payload, 2);
        touchKey(m_sink, keyOf({MSG_MP3, 0x04}));
        m_sink.mp3PlayMode(AllData::mp3PlayMode);
        return Handled;
    }

    const HandlerRow *handler = nullptr;
    const ParamRow *row = nullptr;
    if (code == MSG_DATA) {
        // Without a second byte a data message names no block, so no table can be searched.
        if (payload.size() < 2)
            return NotHandled;
        handler = relayed ? findHandler(slaveBlocks, byteAt(payload, 1))
                          : findHandler(masterBlocks, byteAt(payload, 1));
    } else if (!relayed) {
        // Handlers take precedence: a code present in both tables would never reach its parameter
        // row.
        handler = findHandler(operations, code);
        if (!handler)
            row = findRow(masterRows, code);
    } else {
        row = findRow(slaveRows, code);
    }
    // Comes before the link test, so an unknown code is reported as NotHandled even while the link
    // is down, and Dropped is kept for known messages.
    if (!handler && !row)
        return NotHandled;
    if (!m_sink.linked())
        return Dropped;
    // One of the two pointers is set at this point, and the test above has ruled out that both are
    // null.
    return handler ? handler->run(m_sink, payload) : runParam(m_sink, *row, payload);
}

ReceiveDispatch::Result ReceiveDispatch::receive(const QByteArray &payload)
{
    const int code = byteAt(payload, 0);
    if (code == MSG_SLAVE_ROUTE) {
        // Relayed messages are taken from slave position 1 alone. Those from other positions, or
        // with too few bytes, are swallowed as handled.
        if (byteAt(payload, 1) != 1 || payload.size() < 3)
            return Handled;
        // Removes the routing header, so the inner message starts with its own code at byte 0 like
        // a direct one.
        const QByteArray inner = payload.mid(SlaveRoute::SIZE);
        // A full data set of the slave unit is parsed at once and never reaches dispatch(), so the
        // sink is not asked about the link on this path. The two bytes cut off are the code and
        // the block number.
        if (byteAt(inner, 0) == MSG_DATA && byteAt(inner, 1) == DATA_DUMP) {
            AllData::parseSlaveData(inner.mid(2));
            m_sink.touchedAll();
            return Handled;
        }
        // The flag selects the slave tables and keeps console operations, auto-mixer and MP3
        // messages out of reach of a relayed message.
        return dispatch(inner, true);
    }
    if (code == MSG_SCENE) {
        // A recall names its memory; the scene data follow it.
        const int scene = byteAt(payload, 2);
        // A memory number outside 1 to 100, or another sub-command, keeps the current scene
        // number; the data items that follow are parsed all the same.
        if (payload.size() >= 3 && byteAt(payload, 1) == 0x01 && scene >= 1 && scene <= 100)
            AllData::currentScene = scene;
        QByteArray items = payload.mid(3);
        AllData::parseDataItems(items);
        // Any parameter may have changed, so everything is reported at once and not key by key.
        m_sink.touchedAll();
        return Handled;
    }
    // Whole sets are caught here because the block table of dispatch() has no entry for them. Like
    // scenes, they are stored without asking the sink about the link.
    if (code == MSG_DATA && (byteAt(payload, 1) == DATA_DUMP || byteAt(payload, 1) == DATA_SLAVE)) {
        if (byteAt(payload, 1) == DATA_DUMP) {
            // A whole parameter set: the mono inputs are linked only as its
            // link item says (the program's own upload after a scene import
            // has none and leaves them unlinked, as the import does).
            for (int i = 0; i <= AllData::lastInputChannel && i < AllData::INPUT_COUNT; ++i)
                AllData::inputParams[i].linkPartner = 100;
            QByteArray items = payload.mid(2);
            // Must come after the loop that clears the links, or the links carried by the set
            // itself would be wiped again.
            AllData::parseDataItems(items);
        } else {
            AllData::parseSlaveData(payload.mid(2));
        }
        m_sink.touchedAll();
        return Handled;
    }
    return dispatch(payload, false);
}
