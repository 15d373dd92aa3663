// One channel's EQ as bytes, and the built-in default EQ settings.
#include "alldata.h"

#include <iterator>

#include "bytecursor.h"
#include "protocol_log.h"
#include "protocol.h"

namespace {

// The EQ fields of one record, wherever the record type keeps them.
struct EqFields {
    int *eqOn = nullptr;
    int *lowCutFreq = nullptr, *lowCutType = nullptr;
    int *highCutFreq = nullptr, *highCutType = nullptr;
    int *lowShelf = nullptr, *highShelf = nullptr; // null for buses
    int *gain = nullptr, *q = nullptr, *freq = nullptr;
    // Zero bands is the mark for a channel without EQ. The pointers are then all null, so callers
    // test this before they dereference anything.
    int bands = 0;
};

// The record types name these members alike, so one template serves them all. The pointers lead
// into r itself: writing through e changes the record.
template <typename R>
void common(EqFields &e, R &r, int bands)
{
    e.eqOn = &r.eqOn;
    e.lowCutFreq = &r.lowCutFreq;
    e.lowCutType = &r.lowCutType;
    e.highCutFreq = &r.highCutFreq;
    e.highCutType = &r.highCutType;
    e.gain = r.eqGain;
    e.q = r.eqQ;
    e.freq = r.eqFreq;
    e.bands = bands;
}

// Tries the input, effect and output lookups in turn and takes the first record found. If none
// matches, the result keeps its defaults, with bands at 0.
EqFields fieldsOf(int ch)
{
    EqFields e;
    if (Input_Param *r = AllData::inputRecord(ch)) {
        common(e, *r, 5);
        e.lowShelf = &r->lowShelf;
        e.highShelf = &r->highShelf;
    } else if (EFF_Param *r = AllData::effRecord(ch)) {
        common(e, *r, 5);
        e.lowShelf = &r->lowShelf;
        e.highShelf = &r->highShelf;
    } else if (Output_Param *r = AllData::outputRecord(ch)) {
        // An output record whose kind is not REC_OUTPUT keeps 11 bands. Among the REC_OUTPUT ones,
        // mainChannel has 31 and the others 15.
        int bands = 11;
        if (AllData::recordKind(ch) == REC_OUTPUT)
            bands = ch == AllData::mainChannel ? 31 : 15;
        common(e, *r, bands);
    }
    return e;
}

} // namespace

int EqBlock::bandCount(int ch)
{
    return fieldsOf(ch).bands;
}

bool EqBlock::hasShelves(int ch)
{
    return fieldsOf(ch).lowShelf != nullptr;
}

int EqBlock::size(int ch)
{
    const EqFields e = fieldsOf(ch);
    if (!e.bands)
        return 0;
    // The 7 is the switch, two 16-bit frequencies and two type bytes: 1 + 2 + 1 + 2 + 1. An input
    // record gives 7 + 2 + 4 * 5 = 29, MAIN gives 7 + 4 * 31 = 131.
    return 7 + (e.lowShelf ? 2 : 0) + 4 * e.bands;
}

QByteArray EqBlock::build(int ch)
{
    const EqFields e = fieldsOf(ch);
    QByteArray out;
    if (!e.bands)
        return out;
    out.reserve(size(ch));
    ByteWriter w(out);
    w.u8(*e.eqOn);
    w.u16(*e.lowCutFreq);
    w.u8(*e.lowCutType);
    w.u16(*e.highCutFreq);
    w.u8(*e.highCutType);
    // The shelf bytes are left out for buses, not sent as zeros, so the first band starts at byte
    // 9 with shelves and at byte 7 without.
    if (e.lowShelf) {
        w.u8(*e.lowShelf);
        w.u8(*e.highShelf);
    }
    for (int b = 0; b < e.bands; ++b) {
        w.u8(e.gain[b]);
        w.u8(e.q[b]);
        w.u16(e.freq[b]);
    }
    return out;
}

bool EqBlock::apply(int ch, const QByteArray &bytes)
{
    const EqFields e = fieldsOf(ch);
    if (!e.bands) {
        ZP_PROTO_LOG() << "EQ block for channel " << ch << " without EQ ignored";
        return false;
    }
    // Reads go straight into the live record, in the same order as the writes in build(). Change
    // both together, and size() with them.
    ByteReader r(bytes);
    r.u8(*e.eqOn);
    r.u16(*e.lowCutFreq);
    r.u8(*e.lowCutType);
    r.u16(*e.highCutFreq);
    r.u8(*e.highCutType);
    if (e.lowShelf) {
        r.u8(*e.lowShelf);
        r.u8(*e.highShelf);
    }
    for (int b = 0; b < e.bands; ++b) {
        r.u8(e.gain[b]);
        r.u8(e.q[b]);
        r.u16(e.freq[b]);
    }
    // Two tests are needed: ok() catches a block that is too short, atEnd() one that is too long.
    // The fields were stored before this point, so false does not mean the record is unchanged.
    if (!r.ok() || !r.atEnd()) {
        ZP_PROTO_LOG() << "EQ block for channel " << ch << ": " << bytes.size() << " bytes, "
                 << size(ch) << " expected";
        return false;
    }
    return true;
}

bool EqBlock::applyGains(int ch, const QByteArray &bytes)
{
    const EqFields e = fieldsOf(ch);
    if (!e.bands) {
        ZP_PROTO_LOG() << "EQ gains for channel " << ch << " without EQ ignored";
        return false;
    }
    ByteReader r(bytes);
    for (int b = 0; b < e.bands; ++b)
        r.u8(e.gain[b]);
    if (!r.ok() || !r.atEnd()) {
        ZP_PROTO_LOG() << "EQ gains for channel " << ch << ": " << bytes.size() << " bytes, "
                 << e.bands << " expected";
        return false;
    }
    return true;
}

// Works on currentChannel. The 11-band outputs fall under default and give an empty array here,
// though EqBlock::build() itself handles them.
QByteArray AllData::buildEqBlock()
{
    switch (recordKind(currentChannel)) {
    case REC_INPUT:
    case REC_EFF:
    case REC_OUTPUT:
        return EqBlock::build(currentChannel);
    default:
        return QByteArray();
    }
}

namespace {
// One table per band count that fieldsOf() can give, indexed by band and rising in frequency.
const int freq5[5] = {50, 155, 512, 2000, 7508};
const int freq11[11] = {34, 57, 96, 166, 281, 485, 918, 1582, 2810, 4805, 7805};
const int freq15[15] = {35, 45, 65, 100, 145, 210, 319, 497, 793, 1244, 1986, 3247, 5237, 8429, 13303};
const int freq31[31] = {20,   25,   32,   40,   50,   63,    80,    100,   125,   160,  200,
                        250,  316,  400,  500,  616,  800,   1001,  1250,  1600,  2000, 2500,
                        3152, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
} // namespace

// Each array needs room for bandCount values. Frequency comes before Q in the arguments, and as
// all three are int pointers the compiler will not notice a swap. A count other than 5, 11, 15 or
// 31, or a null array, leaves everything untouched.
void AllData::defaultEqData(int *gain, int *freq, int *q, int bandCount)
{
    const int *freqs = nullptr;
    int qValue = 10;
    switch (bandCount) {
    case 5:
        freqs = freq5;
        qValue = 6;
        break;
    case 11:
        freqs = freq11;
        break;
    case 15:
        freqs = freq15;
        break;
    case 31:
        freqs = freq31;
        break;
    default:
        return;
    }
    if (!gain || !freq || !q)
        return;
    for (int b = 0; b < bandCount; ++b) {
        gain[b] = 120;
        q[b] = qValue;
        freq[b] = freqs[b];
    }
}
