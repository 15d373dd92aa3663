/*
 * Turns the records of AllData into the payloads of the console's protocol: the full dump, scenes,
 * EQ and effect blocks, the slave block, status reports and single parameter messages. Settings
 * are read at the moment of the call, so the store has to hold the wanted values first. recordOf()
 * maps a unified channel index to its record, visit() runs one generic lambda on whichever record
 * type that is, and Out gathers the bytes. edits() lists commands for which edit() yields a
 * message, and payloadKey() and frameKey() reduce a message to the bytes that name its setting.
 */
#include "consoleencode.h"

#include <initializer_list>
#include <iterator>
#include <type_traits>

#include "alldata.h"

namespace zptest {
namespace encode {

namespace {

using A = AllData;

// ---- bytes ----

struct Out {
    QByteArray b;
    void u8(int v) { b.append(char(quint8(v))); }
    void u16(int v) { u8(v >> 8); u8(v); }
    void zeros(int n) { b.append(n, '\0'); }
    // N is deduced from the array, so without n the whole array goes out. A smaller n writes just
    // the first cells, which lets callers trim a table to the model's buses; n must not exceed N.
    template <std::size_t N>
    void bytes(const quint8 (&a)[N], int n = int(N))
    {
        for (int k = 0; k < n; ++k)
            u8(a[k]);
    }
    template <std::size_t N>
    void ints(const int (&a)[N], int n = int(N))
    {
        for (int k = 0; k < n; ++k)
            u8(a[k]);
    }
};

QByteArray of(std::initializer_list<int> v)
{
    Out o;
    for (int x : v)
        o.u8(x);
    return o.b;
}

// ---- the layout of the model in the store ----

struct Counts {
    // Sizes are worked out from AllData's channel limits when a Counts is created. Both ends of a
    // range count, hence the + 1: a first sub at 40 and a last at 43 would give S = 4. R, X and C
    // count from index 0, so they also serve as loop limits.
    int I = A::lastInputChannel + 1;             // mono inputs
    int R = A::stereo2Channel + 1;               // input records
    int E = A::lastEffChannel - A::effChannel1 + 1; // effect engines
    int X = A::lastEffChannel + 1;               // channels up to the last return
    int S = A::lastSubChannel - A::subChannel1 + 1;
    int Aux = A::lastAuxChannel - A::auxChannel1 + 1;
    int C = A::mainChannel + 1;                  // channels up to MAIN
};

// The record a unified index selects, the ranges tested in order.
enum Kind { NONE = 0, IN = 1, EFF = 2, OUT = 4, FB = 8, DCA = 16, SIN = 32, SEFF = 64, SOUT = 128 };
// With kind NONE all pointers are null; otherwise the one matching kind is set and points into
// AllData, so a write through it changes the store. The kinds are single bits so that a mask can
// name several at once.
struct Rec {
    Kind kind = NONE;
    Input_Param *in = nullptr;
    EFF_Param *eff = nullptr;
    Output_Param *out = nullptr;
    FeedBack_Param *fb = nullptr;
    DCA_Param *dca = nullptr;
};

// An index outside every range gives NONE. The slave unit's ranges are fixed numbers while the
// master's come from AllData: 121, for example, falls into 119 to 126 and selects
// slaveOutputParams[2].
Rec recordOf(int ch)
{
    Rec r;
    if (ch >= 0 && ch <= A::stereo2Channel) {
        r.kind = IN;
        r.in = &A::inputParams[ch];
    } else if (ch >= A::effChannel1 && ch <= A::lastEffChannel) {
        r.kind = EFF;
        r.eff = &A::effParams[ch - A::effChannel1];
    } else if (ch >= A::subChannel1 && ch <= A::mainChannel) {
        r.kind = OUT;
        r.out = &A::outputParams[ch - A::subChannel1];
    } else if (ch >= A::feedBackChannel1 && ch <= A::feedBackChannel2) {
        r.kind = FB;
        r.fb = &A::feedBackParams[ch - A::feedBackChannel1];
    } else if (ch >= A::dcaChannel1 && ch <= A::dcaChannel8) {
        r.kind = DCA;
        r.dca = &A::dcaParams[ch - A::dcaChannel1];
    } else if (ch >= 100 && ch <= 116) {
        r.kind = SIN;
        r.in = &A::slaveInputParams[ch - 100];
    } else if (ch >= 117 && ch <= 118) {
        r.kind = SEFF;
        r.eff = &A::slaveEffParams[ch - 117];
    } else if (ch >= 119 && ch <= 126) {
        r.kind = SOUT;
        r.out = &A::slaveOutputParams[ch - 119];
    }
    return r;
}

// Calls f with the input, effect or output record of ch when its kind is in mask.
template <class F>
bool visit(const Rec &r, int mask, F &&f)
{
    if (!(r.kind & mask))
        return false;
    // f is compiled for all three record types, since the choice falls at run time; a lambda
    // reading a field that one type lacks has to guard it with if constexpr. Suppressor and DCA
    // records have no branch and end in false.
    if (r.in)
        f(*r.in);
    else if (r.eff)
        f(*r.eff);
    else if (r.out)
        f(*r.out);
    else
        return false;
    return true;
}

// The count bounds the band index of an edit as well as the loops over an EQ block. For a
// suppressor it is the number of notches, and 0 for a DCA or an index without a record makes every
// band invalid.
int bandsOf(int ch)
{
    const Rec r = recordOf(ch);
    switch (r.kind) {
    case IN:
    case EFF:
    case SIN:
    case SEFF: return 5;
    case OUT: return ch == A::mainChannel ? 31 : 15;
    case SOUT: return 11;
    case FB: return 6;
    default: return 0;
    }
}

// ---- effect blocks ----

struct Block {
    quint8 *bytes;
    int size;
};

// The pointer leads into r itself. Byte 0 of a block is its switch and size includes it, so block
// 1 with 9 bytes has parameters 1 to 8. Another number gives a null pointer and size 0, to be
// tested before use.
Block blockOf(EFF_Param &r, int block)
{
    switch (block) {
    case 0: return {r.wahWahParam, 5};
    case 1: return {r.distortionParam, 9};
    case 2: return {r.pitchShiftParam, 6};
    case 3: return {r.reverbDelayParam, 12};
    case 4: return {r.modeFxParam, 9};
    default: return {nullptr, 0};
    }
}

// Mode id, the selectors, then the blocks back to back, 5 + 9 + 6 + 12 + 9 = 41 bytes. The dump,
// the slave block and the full mode message share this layout, so a change here changes all three.
void fxMode(Out &o, const EFF_Param &r)
{
    o.u8(r.modeId);
    o.bytes(r.modeSelect);
    for (int block : {0, 1, 2, 3, 4}) {
        const Block b = blockOf(const_cast<EFF_Param &>(r), block);
        for (int k = 0; k < b.size; ++k)
            o.u8(b.bytes[k]);
    }
}

// ---- the dump ----

const QByteArray itemMarker = QByteArray::fromHex("f0f1f2");

// An item with one entry for each channel 0 .. last, the entry written by
// the record the channel's index selects in the dump (inputs below the
// first return, the returns, the buses up to MAIN); a record kind without a
// writer writes width zero bytes.
struct ChannelItem {
    int id;
    int (*last)(const Counts &);
    // Used only for the filler, so it has to equal the number of bytes the item's writers produce.
    // The items with 0 have entries as long as the model's bus count and end at the last return,
    // where each channel has a writer and no filler is needed.
    int width;
    void (*in)(Out &, const Input_Param &, const Counts &);
    void (*eff)(Out &, const EFF_Param &, const Counts &);
    void (*out)(Out &, const Output_Param &, const Counts &);
};

int upToMain(const Counts &c) { return c.C - 1; }
int upToLastInputRecord(const Counts &c) { return c.R - 1; }
int upToLastMono(const Counts &c) { return c.I - 1; }
int upToDigital(const Counts &c) { return c.I; }
int upToLastReturn(const Counts &c) { return c.X - 1; }
int upToLastAux(const Counts &) { return A::lastAuxChannel; }

template <class R>
void compressor(Out &o, const R &r, const Counts &)
{
    for (int v : {r.compThreshold, r.compRatio, r.compAttack, r.compRelease, r.compOn, r.compGain, r.compType})
        o.u8(v);
}

// clang-format off
const ChannelItem channelItems[] = {
    {0x01, upToMain, 1, [](Out &o, const Input_Param &r, const Counts &) { o.u8(r.fader); },
                        [](Out &o, const EFF_Param &r, const Counts &) { o.u8(r.fader); },
                        [](Out &o, const Output_Param &r, const Counts &) { o.u8(r.fader); }},
    {0x02, upToMain, 1, [](Out &o, const Input_Param &r, const Counts &) { o.u8(r.mute); },
                        [](Out &o, const EFF_Param &r, const Counts &) { o.u8(r.mute); },
                        [](Out &o, const Output_Param &r, const Counts &) { o.u8(r.mute); }},
    {0x03, upToMain, 1, [](Out &o, const Input_Param &r, const Counts &) { o.u8(r.pfl); },
                        [](Out &o, const EFF_Param &r, const Counts &) { o.u8(r.pfl); },
                        [](Out &o, const Output_Param &r, const Counts &) { o.u8(r.pfl); }},
    {0x05, upToMain, 7, compressor<Input_Param>, nullptr, compressor<Output_Param>},
    {0x06, upToLastInputRecord, 5,
        [](Out &o, const Input_Param &r, const Counts &) {
            for (int v : {r.gateThreshold, r.gateAttack, r.gateHold, r.gateRelease, r.gateOn})
                o.u8(v);
        }, nullptr, nullptr},
    {0x17, upToLastMono, 1, [](Out &o, const Input_Param &r, const Counts &) { o.u8(r.feedBackSelect); }, nullptr, nullptr},
    {0x19, upToLastInputRecord, 1, [](Out &o, const Input_Param &r, const Counts &) { o.u8(r.inputGain); }, nullptr, nullptr},
    {0x16, upToLastMono, 1, [](Out &o, const Input_Param &r, const Counts &) { o.u8(r.phantom48V); }, nullptr, nullptr},
    {0x11, upToDigital, 4, [](Out &o, const Input_Param &r, const Counts &) { o.ints(r.fxSendLevel, 4); }, nullptr, nullptr},
    {0x13, upToLastReturn, 0, [](Out &o, const Input_Param &r, const Counts &c) { o.ints(r.subAssign, c.S); },
                              [](Out &o, const EFF_Param &r, const Counts &c) { o.ints(r.subAssign, c.S); }, nullptr},
    {0x14, upToLastReturn, 0, [](Out &o, const Input_Param &r, const Counts &c) { o.ints(r.auxSendLevel, c.Aux); },
                              [](Out &o, const EFF_Param &r, const Counts &c) { o.ints(r.auxSendLevel, c.Aux); }, nullptr},
    {0x15, upToLastReturn, 0, [](Out &o, const Input_Param &r, const Counts &c) { o.ints(r.auxPreFader, c.Aux); },
                              [](Out &o, const EFF_Param &r, const Counts &c) { o.ints(r.auxPreFader, c.Aux); }, nullptr},
    {0x12, upToLastAux, 2, [](Out &o, const Input_Param &r, const Counts &) { o.u8(r.assignLeft); o.u8(r.assignRight); },
                           [](Out &o, const EFF_Param &r, const Counts &) { o.u8(r.mainAssign); o.u8(r.mainAssign); },
                           [](Out &o, const Output_Param &r, const Counts &) { o.u8(r.assignLeft); o.u8(r.assignRight); }},
    {0x18, upToMain, 1, [](Out &o, const Input_Param &r, const Counts &) { o.u8(r.phaseInvert); }, nullptr,
                        [](Out &o, const Output_Param &r, const Counts &) { o.u8(r.phaseInvert); }},
};
// clang-format on

const ChannelItem &channelItem(int id)
{
    for (const ChannelItem &i : channelItems)
        if (i.id == id)
            return i;
    return channelItems[0];
}

void item(Out &all, int id, const QByteArray &payload)
{
    all.b += itemMarker;
    all.u8(id);
    all.b += payload;
}

QByteArray channelPayload(const ChannelItem &item, const Counts &c)
{
    Out o;
    // Channels go out in index order without their numbers, so a channel's place in the payload
    // tells which it is. That is why a missing writer is replaced by zeros rather than skipped:
    // item 0x05 writes 7 zeros for each return, and the buses keep their places.
    for (int ch = 0; ch <= item.last(c); ++ch) {
        if (ch < A::effChannel1) {
            if (item.in)
                item.in(o, A::inputParams[ch], c);
            else
                o.zeros(item.width);
        } else if (ch <= A::lastEffChannel) {
            if (item.eff)
                item.eff(o, A::effParams[ch - A::effChannel1], c);
            else
                o.zeros(item.width);
        } else if (ch >= A::subChannel1 && ch <= A::mainChannel) {
            if (item.out)
                item.out(o, A::outputParams[ch - A::subChannel1], c);
            else
                o.zeros(item.width);
        }
    }
    return o.b;
}

// The shelves of inputs and returns; buses have none.
template <class R>
void shelves(Out &o, const R &r)
{
    // if constexpr discards the two lines for Output_Param, so they need not compile for it. R is
    // deduced without const here, which is why is_same works without decay.
    if constexpr (!std::is_same<R, Output_Param>::value) {
        o.u8(r.lowShelf);
        o.u8(r.highShelf);
    }
}

// Gain, Q and frequency of every band in turn.
template <class R>
void bandsByBand(Out &o, const R &r, int bands)
{
    for (int b = 0; b < bands; ++b) {
        o.u8(r.eqGain[b]);
        o.u8(r.eqQ[b]);
        o.u16(r.eqFreq[b]);
    }
}

// The EQ of one record as a dump entry: the switch, the cuts' frequencies,
// their types, the shelves, then the bands.
template <class R>
void dumpEq(Out &o, const R &r, int bands)
{
    // Both frequencies come before both types, while eqBlock() and slaveEq() put each type right
    // after its frequency. An input takes 1 + 4 + 2 + 2 + 5 * 4 = 29 bytes, a bus with 15 bands
    // and no shelves 1 + 4 + 2 + 60 = 67.
    o.u8(r.eqOn);
    o.u16(r.lowCutFreq);
    o.u16(r.highCutFreq);
    o.u8(r.lowCutType);
    o.u8(r.highCutType);
    shelves(o, r);
    bandsByBand(o, r, bands);
}

// ---- the slave block ----

// A slave channel's fader and EQ as the slave block lays them out: the cuts
// each with its type, the switch, the shelves, then the gains, the Qs and
// the frequencies as three rows.
template <class R>
void slaveEq(Out &o, const R &r, int bands)
{
    // With 5 bands and shelves this is 1 + 3 + 3 + 1 + 2 + 5 + 5 + 10 = 30 bytes; with the 11
    // bands of an output it is 1 + 3 + 3 + 1 + 11 + 11 + 22 = 52.
    o.u8(r.fader);
    o.u16(r.lowCutFreq);
    o.u8(r.lowCutType);
    o.u16(r.highCutFreq);
    o.u8(r.highCutType);
    o.u8(r.eqOn);
    shelves(o, r);
    o.ints(r.eqGain, bands);
    o.ints(r.eqQ, bands);
    for (int b = 0; b < bands; ++b)
        o.u16(r.eqFreq[b]);
}

// A routing table's rows, cols cells each.
template <std::size_t Rows, std::size_t Cols>
void rows(Out &o, const quint8 (&t)[Rows][Cols], int n, int cols)
{
    for (int r = 0; r < n && r < int(Rows); ++r)
        o.bytes(t[r], cols);
}

} // namespace

// ---- public ----

QByteArray dumpItems()
{
    const Counts c;
    Out all;
    for (int id : {0x01, 0x02, 0x03})
        item(all, id, channelPayload(channelItem(id), c));

    // The EQ goes out as three items with the same id, one for each band count: 5 for inputs and
    // returns, 15 for the buses, 31 for MAIN. The first two bytes name the first and last channel
    // covered, which is what tells the items apart.
    Out eq;
    eq.u8(0);
    eq.u8(A::lastEffChannel);
    for (int ch = 0; ch < c.X; ++ch) {
        if (ch < A::effChannel1)
            dumpEq(eq, A::inputParams[ch], 5);
        else
            dumpEq(eq, A::effParams[ch - A::effChannel1], 5);
    }
    item(all, 0x04, eq.b);
    eq = Out();
    eq.u8(A::subChannel1);
    eq.u8(A::lastAuxChannel);
    for (int k = 0; k < 12; ++k)
        dumpEq(eq, A::outputParams[k], 15);
    item(all, 0x04, eq.b);
    eq = Out();
    eq.u8(A::mainChannel);
    eq.u8(A::mainChannel);
    dumpEq(eq, A::outputParams[A::mainChannel - A::subChannel1], 31);
    item(all, 0x04, eq.b);

    for (int id : {0x05, 0x06})
        item(all, id, channelPayload(channelItem(id), c));

    Out fx;
    for (int e = 0; e < c.E; ++e)
        fxMode(fx, A::effParams[e]);
    item(all, 0x07, fx.b);

    // Grouped by field, not by DCA: all faders, all mutes, then one member row per DCA with a byte
    // for each channel up to MAIN.
    Out dca;
    for (const DCA_Param &d : A::dcaParams)
        dca.u8(d.fader);
    for (const DCA_Param &d : A::dcaParams)
        dca.u8(d.mute);
    for (const DCA_Param &d : A::dcaParams)
        dca.bytes(d.member, c.C);
    item(all, 0x08, dca.b);

    for (int id : {0x17, 0x19, 0x16, 0x11, 0x13, 0x14, 0x15, 0x12})
        item(all, id, channelPayload(channelItem(id), c));

    Out pan;
    pan.u8(A::outputParams[A::mainChannel - A::subChannel1].pan);
    for (int i = 0; i < c.R; ++i)
        pan.u8(A::inputParams[i].pan);
    item(all, 0x10, pan.b);

    item(all, 0x18, channelPayload(channelItem(0x18), c));

    // Input delays take one byte and output delays two 16-bit values, left and right, so they go
    // out as two items with the same id, each headed by its channel range.
    Out delay;
    delay.u8(0);
    delay.u8(A::lastInputChannel);
    for (int i = 0; i < c.I; ++i)
        delay.u8(A::inputParams[i].delay);
    item(all, 0x0E, delay.b);
    delay = Out();
    delay.u8(A::subChannel1);
    delay.u8(A::mainChannel);
    for (const Output_Param &r : A::outputParams) {
        delay.u16(r.delayLeft);
        delay.u16(r.delayRight);
    }
    item(all, 0x0E, delay.b);
    return all.b;
}

QByteArray scene(int slot)
{
    return of({0xF3, 0x01, slot}) + dumpItems();
}

int eqBands(int channel)
{
    const Kind k = recordOf(channel).kind;
    // A suppressor's notches can be edited through CMD_EQ_BAND, so bandsOf() counts them, but they
    // have no EQ block and are reported as 0 here.
    return k == FB || k == DCA ? 0 : bandsOf(channel);
}

// Empty for a channel whose kind the mask leaves out. An input's block is 1 + 3 + 3 + 2 + 20 = 29
// bytes, as long as its dumpEq() entry but in another order, so the two cannot be swapped.
QByteArray eqBlock(int channel)
{
    const int bands = eqBands(channel);
    Out o;
    // the switch, each cut's frequency with its type, the shelves, the bands
    visit(recordOf(channel), IN | EFF | OUT | SIN | SEFF | SOUT, [&](const auto &r) {
        if (!bands)
            return;
        o.u8(r.eqOn);
        o.u16(r.lowCutFreq);
        o.u8(r.lowCutType);
        o.u16(r.highCutFreq);
        o.u8(r.highCutType);
        shelves(o, r);
        bandsByBand(o, r, bands);
    });
    return o.b;
}

QByteArray slaveData()
{
    // The block has no ids or lengths: a section is found by the sizes of those before it, so
    // changing the bounds of one loop moves all that follows. The sections sized by c vary with
    // the master's model.
    const Counts c;
    const SlaveSendTable &t = A::slaveSendTable;
    Out o;
    for (int pass = 0; pass < 2; ++pass)
        for (int ch = 100; ch <= 126; ++ch)
            visit(recordOf(ch), SIN | SEFF | SOUT, [&](const auto &r) { o.u8(pass ? r.pfl : r.mute); });
    for (int i = 0; i < 16; ++i)
        o.u8(A::slaveInputParams[i].inputGain);
    for (int i = 0; i < 16; ++i)
        o.u8(A::slaveInputParams[i].phantom48V);
    o.bytes(t.bridgePfl, c.C);
    rows(o, t.bridgeFx, 2, c.I);
    rows(o, t.bridgeOut, 8, c.C);
    o.bytes(t.slaveSendPfl, 27);
    // In the slave send tables a row is a destination and a column a slave channel counted from
    // 100, so 27 columns reach channel 126; the effect levels stop after the first 16 inputs.
    rows(o, t.slaveSendLR, 2, 27);
    rows(o, t.slaveSendFxLevel, c.E, 16);
    rows(o, t.slaveSendOut, c.S, 27);
    rows(o, t.slaveSendAuxLevel, c.Aux, 27);
    rows(o, t.slaveSendAux, c.Aux, 27);
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < 16; ++i)
            o.u8(A::slaveInputParams[i].fxSendLevel[e]);
    for (int i = 0; i < 16; ++i)
        o.u8(A::slaveInputParams[i].pan);
    // One row of 21 bytes per output, for channels 100 to 120. Channels 119 and 120 are output
    // records, which the mask refuses, so visit() returns false and a 0 fills their two places to
    // keep the rows equally long.
    for (int out = 0; out < 8; ++out)
        for (int ch = 100; ch <= 120; ++ch)
            if (!visit(recordOf(ch), SIN | SEFF, [&](const auto &r) {
                    // The lambda is compiled for Output_Param too, though it never runs for it
                    // here; the guard leaves its body empty for that type.
                    if constexpr (!std::is_same<std::decay_t<decltype(r)>, Output_Param>::value)
                        o.u8(r.subAssign[out]);
                }))
                o.u8(0);
    for (int i = 0; i < 17; ++i) {
        const Input_Param &r = A::slaveInputParams[i];
        slaveEq(o, r, 5);
        for (int v : {r.gateThreshold, r.gateAttack, r.gateHold, r.gateRelease, r.gateOn, r.compThreshold,
                      r.compRatio, r.compAttack, r.compRelease, r.compOn, r.delay})
            o.u8(v);
    }
    for (int e = 0; e < 2; ++e) {
        slaveEq(o, A::slaveEffParams[e], 5);
        // Eleven zeros take the place of an input's gate, compressor and delay bytes, so a
        // return's entry has the same 30 + 11 = 41 bytes.
        o.zeros(11);
    }
    for (int k = 0; k < 8; ++k) {
        const Output_Param &r = A::slaveOutputParams[k];
        slaveEq(o, r, 11);
        for (int v : {r.compThreshold, r.compRatio, r.compAttack, r.compRelease, r.compOn, r.delayLeft, r.phaseInvert})
            o.u8(v);
    }
    for (int e = 0; e < 2; ++e)
        fxMode(o, A::slaveEffParams[e]);
    return o.b;
}

QByteArray fxModeBlock(const EFF_Param &r)
{
    Out o;
    fxMode(o, r);
    return o.b;
}

// The result points into r, so it lives as long as r and writing through it edits the record. size
// may be null; a block number outside 0 to 4 gives null and a size of 0.
quint8 *fxBlock(EFF_Param &r, int block, int *size)
{
    const Block b = blockOf(r, block);
    if (size)
        *size = b.size;
    return b.bytes;
}

QByteArray fxModeMessage(int channel, int sel)
{
    const Rec r = recordOf(channel);
    // sel counts the blocks from 1, with 0 for the whole mode: sel 3 sends modeSelect[2] and the 6
    // bytes of block 2, 4 + 1 + 6 = 11 bytes in all. A channel without an effect record gives an
    // empty message.
    if (!r.eff || sel < 0 || sel > 5)
        return QByteArray();
    QByteArray p = of({0xF2, 0xA0, channel, sel});
    if (sel == 0)
        return p + fxModeBlock(*r.eff);
    p.append(char(r.eff->modeSelect[sel - 1]));
    const Block b = blockOf(*r.eff, sel - 1);
    p.append(reinterpret_cast<const char *>(b.bytes), b.size);
    return p;
}

int statusLevelCount()
{
    // The inputs start at index 0, so effChannel1 is their number. With 20 inputs, 4 returns, 13
    // outputs and 2 channels from the first aux pair on, for example, the sum is 20 + 4 + 13 + 1 +
    // 3 + 4 + 2 + 1 + 1 = 49.
    const Counts c;
    const int outs = A::mainChannel - A::subChannel1 + 1;
    const int pairs = A::lastAuxChannel - A::firstAuxPairChannel + 1;
    // input lefts, return lefts, bus lefts, main left; digital and stereo
    // rights, return rights, aux pair rights, main bus right, main right
    return A::effChannel1 + c.E + outs + 1 + 3 + c.E + pairs + 1 + 1;
}

QByteArray statusReport(const QByteArray &levels, bool slave, const QByteArray &slaveLevels, const QByteArray &mp3)
{
    // levels is cut or padded with zeros to exactly n bytes, so the slave flag sits at byte 2 + n
    // whatever the caller passes: with n = 49 and 10 levels given, 39 zeros follow. The slave
    // levels are treated the same way but are present only when the flag is 1, and mp3 is appended
    // as it comes.
    const int n = statusLevelCount();
    QByteArray p = of({0xF2, 0xF5}) + levels.left(n);
    p.append(n - qMin(n, int(levels.size())), '\0');
    p.append(char(slave ? 1 : 0));
    if (slave) {
        p += slaveLevels.left(SlaveLevelCount);
        p.append(SlaveLevelCount - qMin(int(SlaveLevelCount), int(slaveLevels.size())), '\0');
    }
    return p + mp3;
}

QByteArray statusReport(int level, bool slave, int slaveLevel)
{
    return statusReport(QByteArray(statusLevelCount(), char(level)), slave, QByteArray(SlaveLevelCount, char(slaveLevel)));
}

// ---- edits ----

namespace {

// A parameter message: code, channel, value bytes.
QByteArray param(int code, int channel, std::initializer_list<int> data)
{
    return of({code, channel}) + of(data);
}

// decltype of a const auto & parameter is a const reference; decay strips both, as otherwise the
// comparison would fail for Output_Param too.
template <class R>
constexpr bool isOutput() { return std::is_same<std::decay_t<R>, Output_Param>::value; }

// What a parameter message carries, from the record; empty where the
// record kind has no such parameter.
QByteArray paramEdit(const CommandArgs &c)
{
    const int ch = c.channel, type = c.type;
    const Rec r = recordOf(ch);
    const int common = IN | EFF | OUT | SIN | SEFF | SOUT;
    QByteArray p;
    // field is compiled for every record type visit() handles, whatever the mask, so it may read
    // only members that inputs, effects and outputs share.
    auto one = [&](int code, int mask, auto field) {
        visit(r, mask, [&](const auto &rec) { p = param(code, ch, {field(rec)}); });
    };
    auto freq = [&](int code, auto field) {
        visit(r, common, [&](const auto &rec) { p = param(code, ch, {field(rec) >> 8, field(rec)}); });
    };
    switch (c.kind) {
    case CMD_MUTE:
        if (r.dca)
            return param(0x02, ch, {r.dca->mute});
        one(0x02, common, [](const auto &x) { return x.mute; });
        break;
    case CMD_PFL: one(0x03, common, [](const auto &x) { return x.pfl; }); break;
    case CMD_FADER:
        if (r.dca)
            return param(0x01, ch, {r.dca->fader});
        one(0x01, common, [](const auto &x) { return x.fader; });
        break;
    case CMD_EQ_BAND:
        // The band is checked against the channel's own count before it indexes the arrays: band
        // 10 is valid on a bus with 15 bands but gives no message on an input with 5.
        if (type < 0 || type >= bandsOf(ch))
            return QByteArray();
        if (r.fb)
            return param(0x09, ch, {type, r.fb->notchGain[type], r.fb->notchQ[type], r.fb->notchFreq[type] >> 8,
                                    r.fb->notchFreq[type]});
        visit(r, common, [&](const auto &x) {
            p = param(0x09, ch, {type, x.eqGain[type], x.eqQ[type], x.eqFreq[type] >> 8, x.eqFreq[type]});
        });
        break;
    case CMD_EQ_SWITCH: one(0x08, common, [](const auto &x) { return x.eqOn; }); break;
    case CMD_GATE:
        if (r.kind & (IN | SIN))
            return param(0x0D, ch, {r.in->gateThreshold, r.in->gateAttack, r.in->gateHold, r.in->gateRelease});
        break;
    case CMD_GATE_SWITCH:
        if (r.kind & (IN | SIN))
            return param(0x0C, ch, {r.in->gateOn});
        break;
    case CMD_COMPRESSOR:
        // the slave unit's too carry all six bytes of the record
        visit(r, IN | OUT | SIN | SOUT, [&](const auto &x) {
            if constexpr (!std::is_same<std::decay_t<decltype(x)>, EFF_Param>::value)
                p = param(0x0B, ch, {x.compThreshold, x.compRatio, x.compAttack, x.compRelease, x.compGain, x.compType});
        });
        break;
    case CMD_COMP_SWITCH:
        visit(r, IN | OUT | SIN | SOUT, [&](const auto &x) {
            if constexpr (!std::is_same<std::decay_t<decltype(x)>, EFF_Param>::value)
                p = param(0x0A, ch, {x.compOn});
        });
        break;
    case CMD_HIGH_CUT_FREQ: freq(0x05, [](const auto &x) { return x.highCutFreq; }); break;
    case CMD_LOW_CUT_FREQ: freq(0x04, [](const auto &x) { return x.lowCutFreq; }); break;
    case CMD_HIGH_CUT_TYPE: one(0x07, common, [](const auto &x) { return x.highCutType; }); break;
    case CMD_LOW_CUT_TYPE: one(0x06, common, [](const auto &x) { return x.lowCutType; }); break;
    case CMD_INPUT_GAIN:
        if (r.kind & (IN | SIN))
            return param(0x19, ch, {r.in->inputGain});
        break;
    case CMD_DELAY:
        // Inputs have one delay, sent as one byte, and type is merely passed along. On the
        // master's outputs type picks the side, 0 left and 1 right, with two value bytes; a slave
        // output sends one value byte.
        if (r.kind & (IN | SIN))
            return param(0x0E, ch, {type, r.in->delay});
        if (r.kind == OUT && (type == 0 || type == 1)) {
            const int v = type ? r.out->delayRight : r.out->delayLeft;
            return param(0x0E, ch, {type, v >> 8, v});
        }
        if (r.kind == SOUT)
            return param(0x0E, ch, {type, type == 0 ? r.out->delayLeft : r.out->delayRight});
        break;
    case CMD_PHASE:
        if (r.kind == IN)
            return param(0x18, ch, {r.in->phaseInvert});
        if (r.kind & (OUT | SOUT))
            return param(0x18, ch, {r.out->phaseInvert});
        break;
    case CMD_PAN:
        // Slave input 116 has no pan message, and MAIN is the one output that has.
        if (r.kind == IN || (r.kind == SIN && ch <= 115))
            return param(0x10, ch, {r.in->pan});
        if (r.kind == OUT && ch == A::mainChannel)
            return param(0x10, ch, {r.out->pan});
        break;
    case CMD_PHANTOM_48V:
        if ((r.kind == IN && ch < A::stereo1Channel) || r.kind == SIN)
            return param(0x16, ch, {r.in->phantom48V});
        break;
    case CMD_EQ_HIGH_SHELF:
    case CMD_EQ_LOW_SHELF: {
        const bool high = c.kind == CMD_EQ_HIGH_SHELF;
        visit(r, IN | EFF | SIN | SEFF, [&](const auto &x) {
            if constexpr (!isOutput<decltype(x)>())
                p = param(0x0F, ch, {high ? 1 : 0, high ? x.highShelf : x.lowShelf});
        });
        break;
    }
    case CMD_ASSIGN_L:
        if (r.kind == IN)
            return param(0x12, ch, {type, r.in->assignLeft});
        // Returns and suppressors hold one main assign for both sides, so they answer to
        // CMD_ASSIGN_L and have no case under CMD_ASSIGN_R.
        if (r.kind == EFF)
            return param(0x12, ch, {type, r.eff->mainAssign});
        if (r.kind == OUT && ch != A::mainChannel)
            return param(0x12, ch, {type, r.out->assignLeft});
        if (r.kind == FB)
            return param(0x12, ch, {type, r.fb->mainAssign});
        break;
    case CMD_ASSIGN_R:
        if (r.kind == IN)
            return param(0x12, ch, {type, r.in->assignRight});
        if (r.kind == OUT && ch != A::mainChannel)
            return param(0x12, ch, {type, r.out->assignRight});
        break;
    case CMD_AUX_SEND_LEVEL:
    case CMD_AUX_PRE_FADER:
    case CMD_SUB_ASSIGN: {
        if (type < 0 || type > 7)
            return QByteArray();
        const int code = c.kind == CMD_AUX_SEND_LEVEL ? 0x14 : c.kind == CMD_AUX_PRE_FADER ? 0x15 : 0x13;
        // A suppressor's send levels go up to bus 7 but its group switches stop at 3. The
        // pre-fader kind skips this branch and comes out empty, since the mask below has no
        // suppressors.
        if (r.fb && c.kind != CMD_AUX_PRE_FADER) {
            if (c.kind == CMD_SUB_ASSIGN && type > 3)
                return QByteArray();
            return param(code, ch, {type, c.kind == CMD_SUB_ASSIGN ? r.fb->subAssign[type] : r.fb->auxSendLevel[type]});
        }
        const int mask = c.kind == CMD_AUX_PRE_FADER ? IN | EFF : IN | EFF | SIN | SEFF;
        visit(r, mask, [&](const auto &x) {
            if constexpr (!isOutput<decltype(x)>())
                p = param(code, ch, {type, c.kind == CMD_AUX_SEND_LEVEL ? x.auxSendLevel[type]
                                           : c.kind == CMD_AUX_PRE_FADER ? x.auxPreFader[type] : x.subAssign[type]});
        });
        break;
    }
    case CMD_FX_SEND_LEVEL:
        if ((r.kind & (IN | SIN)) && type >= 0 && type < 4)
            return param(0x11, ch, {type, r.in->fxSendLevel[type]});
        break;
    case CMD_FEEDBACK_SELECT:
        if (ch >= 0 && ch <= A::lastInputChannel)
            return param(0x17, ch, {r.in->feedBackSelect});
        if (ch >= A::subChannel1 && ch <= A::subChannel4)
            return param(0x17, ch, {r.out->feedBackSelect});
        break;
    case CMD_FOOT_SWITCH:
        if (ch == A::effChannel1)
            return param(0x22, ch, {A::effFootSwitch12});
        if (ch == A::lastEffChannel)
            return param(0x22, ch, {A::effFootSwitch34});
        break;
    case CMD_FX_MODE_SELECT:
        if ((r.kind & (EFF | SEFF)) && type >= 0 && type < 5)
            return param(0x1E, ch, {type, r.eff->modeSelect[type]});
        break;
    case CMD_FX_BLOCK_SWITCH:
    case CMD_FX_PARAM: {
        if (!(r.kind & (EFF | SEFF)))
            break;
        const Block b = blockOf(*r.eff, type);
        if (!b.bytes)
            break;
        if (c.kind == CMD_FX_BLOCK_SWITCH)
            return param(0x1D, ch, {type, b.bytes[0]});
        // extra counts the parameters behind the switch byte, hence the + 1: block 0 has 5 bytes,
        // so extra runs from 0 to 3, and 3 sends byte 4.
        if (c.extra < 0 || c.extra + 1 >= b.size)
            break;
        return param(0x20, ch, {type, c.extra + 1, b.bytes[c.extra + 1]});
    }
    case CMD_FEEDBACK_CHANNEL:
        // the channel byte is the input, the first value the suppressor
        if (r.kind == FB && recordOf(type).kind == IN) {
            const int unit = ch - A::feedBackChannel1;
            return param(0x27, type, {unit, A::inputParams[type].feedBackAssign[unit]});
        }
        break;
    case CMD_FEEDBACK_PEQ_SWITCH:
        if (r.fb && type >= 0 && type < 7)
            return param(0x28, ch, {type, r.fb->peqSwitch[type]});
        break;
    case CMD_DCA_ASSIGN:
        // the channel argument is the DCA's number, the message names its index
        if (ch >= 0 && ch < 8 && type >= 0 && type < 52)
            return param(0x2A, A::dcaChannel1 + ch, {type, A::dcaParams[ch].member[type]});
        break;
    case CMD_SLAVE_SEND_PFL:
        if (ch >= 100 && ch <= 126)
            return param(0x32, ch, {A::slaveSendTable.slaveSendPfl[ch - 100]});
        break;
    case CMD_SLAVE_SEND_LR:
    case CMD_SLAVE_SEND_OUT:
    case CMD_SLAVE_SEND_AUX:
    case CMD_SLAVE_SEND_AUX_LEVEL:
    case CMD_SLAVE_SEND_FX_LEVEL: {
        if (ch < 100 || ch > 126 || type < 0)
            break;
        const SlaveSendTable &t = A::slaveSendTable;
        const int col = ch - 100;
        switch (c.kind) {
        case CMD_SLAVE_SEND_LR: return type < 2 ? param(0x33, ch, {type, t.slaveSendLR[type][col]}) : p;
        case CMD_SLAVE_SEND_OUT: return type < 4 ? param(0x34, ch, {type, t.slaveSendOut[type][col]}) : p;
        case CMD_SLAVE_SEND_AUX: return type < 8 ? param(0x31, ch, {type, t.slaveSendAux[type][col]}) : p;
        case CMD_SLAVE_SEND_AUX_LEVEL: return type < 8 ? param(0x35, ch, {type, t.slaveSendAuxLevel[type][col]}) : p;
        default: return type < 4 ? param(0x36, ch, {type, t.slaveSendFxLevel[type][col]}) : p;
        }
    }
    case CMD_BRIDGE_PFL:
        if (ch >= 0 && ch < 69)
            return param(0x39, ch, {A::slaveSendTable.bridgePfl[ch]});
        break;
    case CMD_BRIDGE_FX:
        if (ch >= 0 && ch < 32 && type >= 0 && type < 2)
            return param(0x38, ch, {type, A::slaveSendTable.bridgeFx[type][ch]});
        break;
    case CMD_BRIDGE_OUT:
        if (ch >= 0 && ch < 52 && type >= 0 && type < 8)
            return param(0x37, ch, {type, A::slaveSendTable.bridgeOut[type][ch]});
        break;
    default:
        break;
    }
    return p;
}

// The assigned slot an input's record addresses in its group, or -1.
int addressedSlot(const Input_Param &r)
{
    // Only a record flagged 0xA0 counts as assigned. Group 1 has the slots 0 to half and group 2
    // those after it. With lastInputChannel 15, half is 7: slot 7 of group 1 stays 7, slot 0 of
    // group 2 becomes 8 and its slot 7 becomes 15, while slot 8 is out of range in either group.
    if (r.autoMixFlag != 0xA0)
        return -1;
    const int half = A::lastInputChannel / 2;
    if (r.autoMixGroup == 1 && r.autoMixSlot >= 0 && r.autoMixSlot <= half)
        return r.autoMixSlot;
    if (r.autoMixGroup == 2 && r.autoMixSlot >= 0 && r.autoMixSlot <= A::lastInputChannel - half - 1)
        return half + 1 + r.autoMixSlot;
    return -1;
}

// The edits a kind makes: its channels and, per channel, its addressing.
struct EditSpan {
    int kind;
    int (*types)(int ch); // addressing bytes 0 .. types - 1 (1 where none)
    int (*extras)(int ch, int type);
};

int single(int) { return 1; }
int noExtra(int, int) { return 1; }
int bands(int ch) { return bandsOf(ch); }
// The 0 keeps aux edits of slave channels out of the list, although paramEdit() would build their
// levels.
int auxBuses(int ch) { return ch < 100 ? A::lastAuxChannel - A::auxChannel1 + 1 : 0; }
int subGroups(int ch) { return ch < 100 ? A::lastSubChannel - A::subChannel1 + 1 : 8; }
int engines(int ch) { return ch < 100 ? A::lastEffChannel - A::effChannel1 + 1 : 2; }
int sides(int ch) { return recordOf(ch).kind & (IN | SIN) ? 1 : 2; }
int selectors(int) { return 5; }
int fxParams(int, int type)
{
    // Block sizes do not depend on the record's values, so an empty record will do. The switch
    // byte is taken off: block 3 with 12 bytes gives 11 parameters.
    EFF_Param dummy{};
    return blockOf(dummy, type).size - 1;
}
int filters(int) { return 7; }
int monoInputs(int) { return A::lastInputChannel + 1; }
int dcaMembers(int) { return A::mainChannel + 1; }
int two(int) { return 2; }
int four(int) { return 4; }
int eight(int) { return 8; }
// Counts the master's engines even for slave channels, unlike engines(), because the rows of the
// slave's send tables are the master's destinations.
int masterEngines(int) { return A::lastEffChannel - A::effChannel1 + 1; }
int masterAux(int) { return A::lastAuxChannel - A::auxChannel1 + 1; }

// clang-format off
const EditSpan editSpans[] = {
    {CMD_MUTE, single, noExtra}, {CMD_PFL, single, noExtra}, {CMD_FADER, single, noExtra},
    {CMD_EQ_BAND, bands, noExtra}, {CMD_EQ_SWITCH, single, noExtra},
    {CMD_GATE, single, noExtra}, {CMD_GATE_SWITCH, single, noExtra},
    {CMD_COMPRESSOR, single, noExtra}, {CMD_COMP_SWITCH, single, noExtra},
    {CMD_HIGH_CUT_FREQ, single, noExtra}, {CMD_LOW_CUT_FREQ, single, noExtra},
    {CMD_HIGH_CUT_TYPE, single, noExtra}, {CMD_LOW_CUT_TYPE, single, noExtra},
    {CMD_INPUT_GAIN, single, noExtra}, {CMD_DELAY, sides, noExtra}, {CMD_PHASE, single, noExtra},
    {CMD_PAN, single, noExtra}, {CMD_PHANTOM_48V, single, noExtra},
    {CMD_EQ_HIGH_SHELF, single, noExtra}, {CMD_EQ_LOW_SHELF, single, noExtra},
    {CMD_ASSIGN_L, single, noExtra}, {CMD_ASSIGN_R, single, noExtra},
    {CMD_AUX_SEND_LEVEL, auxBuses, noExtra}, {CMD_AUX_PRE_FADER, auxBuses, noExtra},
    {CMD_SUB_ASSIGN, subGroups, noExtra}, {CMD_FX_SEND_LEVEL, engines, noExtra},
    {CMD_FEEDBACK_SELECT, single, noExtra}, {CMD_FOOT_SWITCH, single, noExtra},
    {CMD_FX_MODE_SELECT, selectors, noExtra}, {CMD_FX_BLOCK_SWITCH, selectors, noExtra},
    {CMD_FX_PARAM, selectors, fxParams},
    {CMD_FEEDBACK_CHANNEL, monoInputs, noExtra}, {CMD_FEEDBACK_PEQ_SWITCH, filters, noExtra},
    {CMD_DCA_ASSIGN, dcaMembers, noExtra},
    {CMD_SLAVE_SEND_PFL, single, noExtra}, {CMD_SLAVE_SEND_LR, two, noExtra},
    {CMD_SLAVE_SEND_OUT, four, noExtra}, {CMD_SLAVE_SEND_AUX, masterAux, noExtra},
    {CMD_SLAVE_SEND_AUX_LEVEL, masterAux, noExtra}, {CMD_SLAVE_SEND_FX_LEVEL, masterEngines, noExtra},
    {CMD_BRIDGE_PFL, single, noExtra}, {CMD_BRIDGE_FX, two, noExtra}, {CMD_BRIDGE_OUT, eight, noExtra},
};
// clang-format on

// Channels of an edit kind beyond what its message takes: the slave
// digital channel has no gain, 48 V or routing to the master (the effect
// levels have a column for every other slave channel); a foot switch
// of the second pair only where there are four engines; the bridge rows
// have the master's mono inputs (effects) or its channels up to MAIN.
bool served(int kind, int ch, int type)
{
    switch (kind) {
    case CMD_INPUT_GAIN:
    case CMD_PHANTOM_48V:
    case CMD_SLAVE_SEND_LR:
    case CMD_SLAVE_SEND_OUT:
    case CMD_SLAVE_SEND_AUX:
    case CMD_SLAVE_SEND_AUX_LEVEL:
    case CMD_SLAVE_SEND_FX_LEVEL:
        return ch != 116;
    case CMD_FOOT_SWITCH: return ch != A::lastEffChannel || A::lastEffChannel > A::effChannel2;
    case CMD_BRIDGE_PFL:
    case CMD_BRIDGE_OUT: return ch <= A::mainChannel;
    case CMD_BRIDGE_FX: return ch <= A::lastInputChannel;
    case CMD_DCA_ASSIGN: return ch < 8 && type <= A::mainChannel;
    default: return true;
    }
}

} // namespace

QByteArray edit(const CommandArgs &c, int position)
{
    // The kinds in this switch have message forms of their own and go out without a route,
    // whatever position is.
    switch (c.kind) {
    case CMD_MP3_PLAY_MODE: return of({0xFE, 0x04, A::mp3PlayMode});
    case CMD_AUTO_MIX:
        if (c.type == 0xA1)
            return of({0xF8, 0xA1, A::autoMixOn});
        if (c.type == 0xA0 && c.channel >= 0 && c.channel <= A::stereo2Channel && c.extra >= 0 && c.extra < 32) {
            const Input_Param &r = A::inputParams[c.channel];
            // extra indexes the slots of both groups together, as addressedSlot() numbers them.
            // The last byte is the input, or 100 while the store holds 100 in that slot.
            return of({0xF8, r.autoMixFlag, r.autoMixGroup, r.autoMixSlot,
                       A::autoMixSlots[c.extra] == 100 ? 100 : c.channel});
        }
        return QByteArray();
    case CMD_LINK_PAIR:
        if (c.channel >= 0 && c.channel <= A::stereo2Channel)
            return of({0xFB, c.channel, A::inputParams[c.channel].linkPartner});
        return QByteArray();
    case CMD_LINK_MODE: return of({0xFC, A::linkMode});
    default: break;
    }
    const QByteArray p = paramEdit(c);
    // An empty result is passed on as it is, since a bare route would look like a message. With
    // position 1 the fader of slave channel 100 becomes E2 01 01 64 and its value.
    if (p.isEmpty() || position == 0)
        return p;
    return of({0xE2, position}) + p;
}

QList<CommandArgs> edits(int position)
{
    QList<CommandArgs> out;
    const bool master = position == 0;
    const int first = master ? 0 : 100;
    const int last = master ? 99 : 126;
    for (const EditSpan &s : editSpans) {
        const bool bridge = s.kind == CMD_BRIDGE_PFL || s.kind == CMD_BRIDGE_FX || s.kind == CMD_BRIDGE_OUT;
        // Relies on the slave send kinds lying next to each other in the enum, from PFL to effect
        // level.
        const bool slaveTable = s.kind >= CMD_SLAVE_SEND_PFL && s.kind <= CMD_SLAVE_SEND_FX_LEVEL;
        if ((bridge && !master) || (slaveTable && master))
            continue;
        for (int ch = first; ch <= last; ++ch)
            for (int type = 0; type < s.types(ch); ++type)
                for (int extra = 0; extra < s.extras(ch, type); ++extra) {
                    // the left switch's side byte is 0, the right one's 1
                    const int t = s.kind == CMD_ASSIGN_R ? 1 : type;
                    const CommandArgs c{s.kind, ch, t, extra};
                    // The loops offer more combinations than there are messages, so each is
                    // encoded once as a trial; whether the result is empty depends on the address,
                    // not on the stored values.
                    if (served(s.kind, ch, t) && !paramEdit(c).isEmpty())
                        out << c;
                }
    }
    if (!master)
        return out;
    out << CommandArgs{CMD_MP3_PLAY_MODE, 0, 0, 0} << CommandArgs{CMD_AUTO_MIX, 0, 0xA1, 0}
        << CommandArgs{CMD_LINK_MODE, 0, 0, 0};
    for (int ch = 0; ch <= A::lastInputChannel; ++ch)
        out << CommandArgs{CMD_LINK_PAIR, ch, 0, 0};
    for (int ch = 0; ch <= A::lastInputChannel; ++ch) {
        // These entries depend on the store: an input whose record holds no valid assignment adds
        // none, so the list has to be taken after the store is filled.
        const int slot = addressedSlot(A::inputParams[ch]);
        if (slot >= 0)
            out << CommandArgs{CMD_AUTO_MIX, ch, 0xA0, slot};
    }
    return out;
}

// ---- keys ----

namespace {

// The key is the start of the message that names the setting, without its value: 01 05 64 and 01
// 05 20 both give 01 05, so they are seen as the same setting. An empty key marks a message that
// is no setting, such as a scene or a copy.
QByteArray keyOf(const QByteArray &p)
{
    if (p.isEmpty())
        return QByteArray();
    const int code = quint8(p[0]);
    const int sub = p.size() > 1 ? quint8(p[1]) : -1;
    auto first = [&p](int n) { return p.left(n); };
    switch (code) {
    case 0xE2: { // the route, then what it carries
        if (p.size() <= 2)
            return first(2);
        const QByteArray inner = keyOf(p.mid(2));
        // An inner message without a key makes the whole one keyless; with the route alone as key,
        // every action sent to that unit would share one.
        return inner.isEmpty() ? QByteArray() : first(2) + inner;
    }
    // actions: scenes, copies, EQ resets, link requests, mode recalls and saves
    case 0xF0: case 0xF3: case 0xF6: case 0xFD: case 0x1F: case 0x21:
        return QByteArray();
    case 0x20: // block and parameter number
        return first(4);
    case 0x2A: // a member; the clear (dca, 100) is an action
        return p.size() == 3 ? QByteArray() : first(3);
    case 0xF2: // a dump, one channel's EQ block or effect mode; the rest are not settings
        return sub == 0x00 ? first(2) : sub == 0x09 || sub == 0xA0 ? first(3) : QByteArray();
    case 0xF8: // an assignment by group and slot, the switch
        // The input is left out of the key because it is the value: two inputs put into the same
        // slot share a key.
        return sub == 0xA0 ? first(4) : sub == 0xA1 ? first(2) : QByteArray();
    case 0xFE: // the play mode; the rest are buttons
        return sub == 0x04 ? first(2) : QByteArray();
    case 0xFA: case 0xFC: // poll, link mode
        return first(1);
    case 0xF7: // the interface reply
        return first(2);
    case 0xFF: // requests: identify, dump, slave data
        return sub == 0xF2 ? first(3) : first(2);
    default:
        break;
    }
    // code, channel and one addressing byte: band, side, engine, group, bus,
    // block, selector, suppressor, filter, row
    static const int addressed[] = {0x09, 0x0E, 0x0F, 0x11, 0x12, 0x13, 0x14, 0x15, 0x1D, 0x1E, 0x27,
                                    0x28, 0x31, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38};
    // Here the third byte belongs to the name: band 2 and band 3 of channel 5 have the keys 09 05
    // 02 and 09 05 03.
    for (int a : addressed)
        if (a == code)
            return first(3);
    return first(2); // code and channel
}

} // namespace

QByteArray payloadKey(const QByteArray &payload)
{
    return keyOf(payload);
}

QByteArray frameKey(const QByteArray &frame)
{
    // magic (6), sequence, length (2), payload, checksum
    if (frame.size() <= 10)
        return QByteArray();
    // Nine bytes go before the payload and one after it, so a 15-byte frame holds 5 payload bytes
    // from index 9; with 10 bytes or fewer none is left.
    return keyOf(frame.mid(9, frame.size() - 10));
}

} // namespace encode
} // namespace zptest
