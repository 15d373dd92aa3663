// Data items: the bulk blocks of the console (full dump, scene data) and the
// writer of the full dump.
#include "alldata.h"

#include <algorithm>

#include "bytecursor.h"
#include "fxmodeblock.h"
#include "protocol_log.h"
#include "protocol.h"

// Turns the channel bounds of AllData into entry counts. Each bound is an inclusive index, hence
// the + 1: with subChannel1 at 20 and lastSubChannel at 23, S is 23 - 20 + 1 = 4. I, R, X and C
// count from index 0, the others from the first channel of their group. The counts are worked out
// anew on each call, so they follow the bounds as they stand at that moment.
LayoutCounts LayoutCounts::current()
{
    LayoutCounts c;
    c.I = AllData::lastInputChannel + 1;
    c.R = AllData::stereo2Channel + 1;
    c.E = AllData::lastEffChannel - AllData::effChannel1 + 1;
    c.X = AllData::lastEffChannel + 1;
    c.S = AllData::lastSubChannel - AllData::subChannel1 + 1;
    c.A = AllData::lastAuxChannel - AllData::auxChannel1 + 1;
    c.B = AllData::lastAuxChannel - AllData::subChannel1 + 1;
    c.C = AllData::mainChannel + 1;
    return c;
}

namespace {

using A = AllData;

// The marker is built once, on the first call, and shared by packing, searching and the full dump.
// Passing its size explicitly keeps the length right even if the marker holds a zero byte.
const QByteArray &marker()
{
    static const QByteArray m(reinterpret_cast<const char *>(DataItem::dataItemMarker),
                              DataItem::MARKER_SIZE);
    return m;
}

// Record of a unified index by the bulk routing rule: inputs below the first
// effect return, then the effect returns, then the buses up to MAIN.
Input_Param *routedInput(int i)
{
    // The second bound keeps the index inside inputParams when effChannel1 lies beyond the array.
    // An index in such a gap yields nullptr, and so belongs to no record. The pointer refers to
    // the static array; callers don't own it.
    return (i >= 0 && i < A::effChannel1 && i < A::INPUT_COUNT) ? &A::inputParams[i] : nullptr;
}
// The unified index is rebased to the array: effChannel1 maps to effParams[0], effChannel1 + 1 to
// effParams[1].
EFF_Param *routedEff(int i)
{
    return (i >= A::effChannel1 && i <= A::lastEffChannel && i - A::effChannel1 < A::EFF_COUNT)
               ? &A::effParams[i - A::effChannel1]
               : nullptr;
}
// Subs, auxes and MAIN share one array, counted from subChannel1, so MAIN sits at
// outputParams[mainChannel - subChannel1].
Output_Param *routedOutput(int i)
{
    return (i >= A::subChannel1 && i <= A::mainChannel && i - A::subChannel1 < A::OUTPUT_COUNT)
               ? &A::outputParams[i - A::subChannel1]
               : nullptr;
}

// Calls f on the field the routing rule gives for index i (all three record
// types have it); false when the index is dropped.
template <typename F>
bool routed(int i, F &&f)
{
    if (Input_Param *r = routedInput(i)) {
        f(*r);
        return true;
    }
    if (EFF_Param *r = routedEff(i)) {
        f(*r);
        return true;
    }
    if (Output_Param *r = routedOutput(i)) {
        f(*r);
        return true;
    }
    return false;
}

// One debug line for a payload that did not hold the layout.
void checkLength(const ByteReader &r, int id, int payloadSize, int expected)
{
    if (!r.ok() || payloadSize < expected) {
        ZP_PROTO_LOG() << "data item " << id << " cut short: " << payloadSize << " of " << expected
                       << " bytes";
    } else if (payloadSize > expected) {
        ZP_PROTO_LOG() << "data item " << id << ": " << payloadSize - expected << " extra bytes ignored";
    }
}

// ---- EQ entries inside ITEM_EQ (head order differs from the EqBlock) ----

template <typename R>
void writeEqHead(ByteWriter &w, const R &r)
{
    w.u8(r.eqOn);
    w.u16(r.lowCutFreq);
    w.u16(r.highCutFreq);
    w.u8(r.lowCutType);
    w.u8(r.highCutType);
}

template <typename R>
void readEqHead(ByteReader &rd, R &r)
{
    rd.u8(r.eqOn);
    rd.u16(r.lowCutFreq);
    rd.u16(r.highCutFreq);
    rd.u8(r.lowCutType);
    rd.u8(r.highCutType);
}

// Four bytes for each band. The caller picks the count, which must not exceed the record's eqGain,
// eqQ and eqFreq arrays: 5 for channels, 15 for buses, 31 for MAIN.
template <typename R>
void writeBands(ByteWriter &w, const R &r, int bands)
{
    for (int b = 0; b < bands; ++b) {
        w.u8(r.eqGain[b]);
        w.u8(r.eqQ[b]);
        w.u16(r.eqFreq[b]);
    }
}

template <typename R>
void readBands(ByteReader &rd, R &r, int bands)
{
    for (int b = 0; b < bands; ++b) {
        rd.u8(r.eqGain[b]);
        rd.u8(r.eqQ[b]);
        rd.u16(r.eqFreq[b]);
    }
}

template <typename R>
void writeChannelEq(ByteWriter &w, const R &r) // 29 bytes
{
    writeEqHead(w, r);
    w.u8(r.lowShelf);
    w.u8(r.highShelf);
    writeBands(w, r, 5);
}

// Mirror of writeChannelEq: a 7-byte head, two shelf bytes and 5 * 4 band bytes make up the 29.
template <typename R>
void readChannelEq(ByteReader &rd, R &r)
{
    readEqHead(rd, r);
    rd.u8(r.lowShelf);
    rd.u8(r.highShelf);
    readBands(rd, r, 5);
}

// Entry sizes in bytes. A bus has no shelf bytes: 7 + 15 * 4 = 67; MAIN is 7 + 31 * 4 = 131.
// FX_MODE must equal what writeFxModeBlock emits, the mode byte plus its six arrays, or the length
// check of the effect item misreports.
enum { CHANNEL_EQ = 29, BUS_EQ = 67, MAIN_EQ = 131, FX_MODE = 47 };

// One item id carries three layouts, told apart by the first of two leading channel bytes:
// channels up to the last effect return, the buses before MAIN, or MAIN alone. The second byte
// matters only for the buses, where it gives the number of entries.
void readItemEq(int id, ByteReader &rd, int size)
{
    const LayoutCounts c = LayoutCounts::current();
    int first = 0, last = 0;
    rd.u8(first);
    rd.u8(last);
    if (!rd.ok()) {
        checkLength(rd, id, size, 2);
        return;
    }
    // The channel bytes are signed on the wire: 255 becomes -1, which falls into the first branch
    // below.
    first = qint8(first);
    last = qint8(last);
    if (first <= A::lastEffChannel) {
        for (int i = 0; i < c.X; ++i) {
            if (Input_Param *r = routedInput(i))
                readChannelEq(rd, *r);
            else if (EFF_Param *r = routedEff(i))
                readChannelEq(rd, *r);
        }
        checkLength(rd, id, size, 2 + c.X * CHANNEL_EQ);
    } else if (first < A::mainChannel) {
        // Both ends are inclusive: 20 to 27 gives 8 entries. A reversed range is dropped without a
        // log line.
        const int entries = last - first + 1;
        if (entries <= 0)
            return;
        // Entries go to outputParams from index 0, so the count sent is capped both by the model's
        // buses before MAIN and by the array size.
        const int stored = std::min(entries, std::min(c.B, int(A::OUTPUT_COUNT)));
        for (int k = 0; k < stored; ++k) {
            readEqHead(rd, A::outputParams[k]);
            readBands(rd, A::outputParams[k], 15);
        }
        // Too short is judged by the entries stored, too long by the entries announced. With 14
        // announced and 12 stored, payloads from 2 + 12 * 67 = 806 to 2 + 14 * 67 = 940 bytes pass
        // without a message.
        if (!rd.ok() || size < 2 + stored * BUS_EQ)
            checkLength(rd, id, size, 2 + stored * BUS_EQ);
        else if (size > 2 + entries * BUS_EQ)
            checkLength(rd, id, size, 2 + entries * BUS_EQ);
    } else if (first == A::mainChannel) {
        if (Output_Param *r = routedOutput(A::mainChannel)) {
            readEqHead(rd, *r);
            readBands(rd, *r, 31);
        }
        checkLength(rd, id, size, 2 + MAIN_EQ);
    } else {
        ZP_PROTO_LOG() << "EQ item for channel " << first << " ignored";
    }
}

// Two layouts under one id, chosen by the first channel byte: one delay byte for each input, or
// two 16-bit values for each bus. Neither has a fixed entry count; reading goes on until the
// payload or the array ends.
void readItemDelay(int id, ByteReader &rd, int size)
{
    int first = 0, last = 0;
    rd.u8(first);
    rd.u8(last);
    if (!rd.ok()) {
        checkLength(rd, id, size, 2);
        return;
    }
    if (qint8(first) < A::lastInputChannel) {
        int i = 0;
        while (!rd.atEnd() && i < A::INPUT_COUNT)
            rd.u8(A::inputParams[i++].delay);
        // i is the number of bytes consumed, so this can only report bytes left over once the
        // array is full, not a short list. Inputs that got no byte keep their delay.
        checkLength(rd, id, size, 2 + i);
    } else {
        int k = 0;
        // Needs a whole 4-byte record before reading, so a bus never gets a left delay without its
        // right one. One to three trailing bytes are reported as extra.
        while (rd.remaining() >= 4 && k < A::OUTPUT_COUNT) {
            rd.u16(A::outputParams[k].delayLeft);
            rd.u16(A::outputParams[k].delayRight);
            ++k;
        }
        checkLength(rd, id, size, 2 + 4 * k);
    }
}


// Index values that later select records or widgets: 100 (none) or a
// mono input of the model.
bool validInputOrNone(int v, const char *what)
{
    return v == 100 || A::checkIndex(v, 0, A::lastInputChannel, what);
}

} // namespace

// The order of the arrays is the layout itself: no tags or lengths are written, so a change here
// needs the same change in readFxModeBlock and in FX_MODE. Both functions stand outside the
// unnamed namespace and can be linked from other sources.
void writeFxModeBlock(ByteWriter &w, const EFF_Param &r)
{
    w.u8(r.modeId);
    for (quint8 b : r.modeSelect)
        w.u8(b);
    for (quint8 b : r.wahWahParam)
        w.u8(b);
    for (quint8 b : r.distortionParam)
        w.u8(b);
    for (quint8 b : r.pitchShiftParam)
        w.u8(b);
    for (quint8 b : r.reverbDelayParam)
        w.u8(b);
    for (quint8 b : r.modeFxParam)
        w.u8(b);
}

// Takes the bytes in the order writeFxModeBlock puts them. The arrays set the number of bytes
// read, and the caller checks the length once all blocks are done.
void readFxModeBlock(ByteReader &rd, EFF_Param &r)
{
    rd.u8(r.modeId);
    for (quint8 &b : r.modeSelect)
        rd.u8(b);
    for (quint8 &b : r.wahWahParam)
        rd.u8(b);
    for (quint8 &b : r.distortionParam)
        rd.u8(b);
    for (quint8 &b : r.pitchShiftParam)
        rd.u8(b);
    for (quint8 &b : r.reverbDelayParam)
        rd.u8(b);
    for (quint8 &b : r.modeFxParam)
        rd.u8(b);
}

// Lays out marker, id byte, payload. There is no length field: the reader finds an item's end at
// the next marker or at the end of the buffer. Only the low 8 bits of id are kept.
QByteArray AllData::packDataItem(int id, const QByteArray &payload)
{
    QByteArray item;
    item.reserve(DataItem::MARKER_SIZE + 1 + payload.size());
    item.append(marker());
    item.append(char(quint8(id)));
    item.append(payload);
    return item;
}

// Returns the next item without its marker, starting with the id byte, and drops anything before
// that marker. With M for the marker, "M a M b" first gives "a" and leaves "M b", then gives "b"
// and leaves "b", then gives nothing. An empty result means no marker was found or the item was
// empty; without a marker the buffer is unchanged.
QByteArray AllData::takeDataItem(QByteArray &buffer)
{
    const int start = buffer.indexOf(marker());
    if (start < 0)
        return QByteArray();
    buffer.remove(0, start + DataItem::MARKER_SIZE);
    const int next = buffer.indexOf(marker());
    if (next < 0)
        return buffer; // the last item stays; the next search finds no marker
    QByteArray item = buffer.left(next);
    buffer.remove(0, next);
    return item;
}

void AllData::parseDataItems(QByteArray &buffer)
{
    // One pass over the buffer; leaves it as taking the items one by one
    // with takeDataItem would.
    const QByteArray &m = marker();
    // Bytes before the first marker are passed over and removed later with the first cut. With no
    // marker at all the buffer stays as it is.
    int pos = buffer.indexOf(m);
    if (pos < 0)
        return;
    for (;;) {
        const int begin = pos + DataItem::MARKER_SIZE;
        const int next = buffer.indexOf(m, begin);
        if (next < 0) {
            // The last item has no closing marker and runs to the end of the buffer. It stays
            // there after being parsed, but without its marker, so another pass does not parse it
            // again.
            buffer.remove(0, begin);
            if (!buffer.isEmpty())
                DataItemInit(buffer);
            return;
        }
        // Two markers in a row. The cut removes everything up to the second marker, which stays at
        // the front of the buffer together with what follows it.
        if (next == begin) { // an empty item ends the block
            buffer.remove(0, begin);
            return;
        }
        // The item borrows the buffer's memory instead of copying it, so the buffer must not
        // change until DataItemInit returns. That is why the loop only moves positions and cuts
        // the buffer just before leaving.
        DataItemInit(QByteArray::fromRawData(buffer.constData() + begin, next - begin));
        pos = next;
    }
}

// Stores one item, id byte first, straight into the static records. Nothing is staged: a payload
// that ends early leaves the earlier fields updated. Most layouts are purely positional, so bytes
// for an index without a matching record must still be consumed to keep later entries aligned. An
// unknown id is ignored.
void AllData::DataItemInit(const QByteArray &item)
{
    ZP_PROTO_LOG() << "AllData::DataItemInit" << item.toHex(' ');
    if (item.isEmpty())
        return;
    // The cast keeps ids above 127 positive: byte 0x90 is 144, not -112. The reader starts at
    // offset 1, so size counts the payload alone.
    const int id = quint8(item[0]);
    const int size = item.size() - 1;
    ByteReader rd(item, 1);
    const LayoutCounts c = LayoutCounts::current();

    switch (id) {
    case ITEM_FADER:
    case ITEM_MUTE:
    case ITEM_PFL: {
        int i = 0;
        for (; !rd.atEnd(); ++i) {
            // The byte is taken before routing, so an index without a record uses up its byte too.
            // A short list is accepted quietly and leaves the remaining channels unchanged; only
            // excess bytes are logged.
            int v = rd.next();
            routed(i, [&](auto &r) {
                if (id == ITEM_FADER)
                    r.fader = v;
                else if (id == ITEM_MUTE)
                    r.mute = v;
                else
                    r.pfl = v;
            });
        }
        if (size > c.C)
            checkLength(rd, id, size, c.C);
        break;
    }
    case ITEM_EQ:
        readItemEq(id, rd, size);
        break;
    case ITEM_COMPRESSOR:
        // Effect returns hold a place in this layout but have no compressor here, so their 7 bytes
        // are skipped. The skip is capped at what remains, so it never asks for more than the
        // payload holds.
        for (int i = 0; i < c.C && rd.ok(); ++i) {
            auto comp = [&](auto &r) {
                rd.u8(r.compThreshold);
                rd.u8(r.compRatio);
                rd.u8(r.compAttack);
                rd.u8(r.compRelease);
                rd.u8(r.compOn);
                rd.u8(r.compGain);
                rd.u8(r.compType);
            };
            if (Input_Param *r = routedInput(i))
                comp(*r);
            else if (Output_Param *r = routedOutput(i))
                comp(*r);
            else
                rd.skip(std::min(7, rd.remaining()));
        }
        checkLength(rd, id, size, 7 * c.C);
        break;
    case ITEM_GATE:
        // Indexes inputParams directly rather than by the routing rule, so R must not exceed
        // INPUT_COUNT. Five bytes for each channel up to stereo2Channel.
        for (int i = 0; i < c.R; ++i) {
            Input_Param &r = inputParams[i];
            rd.u8(r.gateThreshold);
            rd.u8(r.gateAttack);
            rd.u8(r.gateHold);
            rd.u8(r.gateRelease);
            rd.u8(r.gateOn);
        }
        checkLength(rd, id, size, 5 * c.R);
        break;
    case ITEM_FX_MODE:
        for (int e = 0; e < c.E; ++e)
            readFxModeBlock(rd, effParams[e]);
        checkLength(rd, id, size, FX_MODE * c.E);
        break;
    case ITEM_DCA:
        // Stored by field, not by DCA: all faders, then all mutes, then one run of C member bytes
        // for each DCA. The 16 in the length check stands for the fader and mute bytes of eight
        // DCAs.
        for (DCA_Param &d : dcaParams)
            rd.u8(d.fader);
        for (DCA_Param &d : dcaParams)
            rd.u8(d.mute);
        for (DCA_Param &d : dcaParams)
            for (int i = 0; i < c.C; ++i)
                rd.u8(d.member[i]);
        checkLength(rd, id, size, 16 + DCA_COUNT * c.C);
        break;
    case ITEM_DELAY:
        readItemDelay(id, rd, size);
        break;
    case ITEM_PAN: {
        // MAIN's pan comes before the inputs, although its channel index is the highest.
        if (Output_Param *m = routedOutput(mainChannel))
            rd.u8(m->pan);
        int i = 0;
        while (!rd.atEnd() && i < INPUT_COUNT)
            rd.u8(inputParams[i++].pan);
        checkLength(rd, id, size, 1 + i);
        break;
    }
    case ITEM_FX_SEND:
        ZP_PROTO_LOG() << "================" << digitalChannel << " " << lastEffChannel << " "
                 << effChannel1;
        // Four sends for each channel up to the digital one, on every model,
        // as the writer lays them out.
        for (int i = 0; i <= digitalChannel; ++i)
            for (int &v : inputParams[i].fxSendLevel)
                rd.u8(v);
        checkLength(rd, id, size, 4 * (digitalChannel + 1));
        break;
    case ITEM_MAIN_ASSIGN:
        // Two bytes for each index, MAIN itself excluded. An effect return has a single assign
        // value, so its first byte is used and the second skipped.
        for (int i = 0; i <= lastAuxChannel; ++i) {
            if (Input_Param *r = routedInput(i)) {
                rd.u8(r->assignLeft);
                rd.u8(r->assignRight);
            } else if (EFF_Param *r = routedEff(i)) {
                rd.u8(r->mainAssign);
                rd.skip(std::min(1, rd.remaining()));
            } else if (Output_Param *r = routedOutput(i)) {
                rd.u8(r->assignLeft);
                rd.u8(r->assignRight);
            } else {
                rd.skip(std::min(2, rd.remaining()));
            }
        }
        checkLength(rd, id, size, 2 * (lastAuxChannel + 1));
        break;
    case ITEM_SUB_ASSIGN:
    case ITEM_AUX_SEND_LEVEL:
    case ITEM_AUX_PRE_FADER: {
        // A table with one row for each channel up to the last effect return and one column for
        // each sub or aux.
        const int per = id == ITEM_SUB_ASSIGN ? c.S : c.A;
        for (int i = 0; i < c.X; ++i) {
            int *arr = nullptr;
            if (Input_Param *r = routedInput(i))
                arr = id == ITEM_SUB_ASSIGN ? r->subAssign
                      : id == ITEM_AUX_SEND_LEVEL ? r->auxSendLevel : r->auxPreFader;
            else if (EFF_Param *r = routedEff(i))
                arr = id == ITEM_SUB_ASSIGN ? r->subAssign
                      : id == ITEM_AUX_SEND_LEVEL ? r->auxSendLevel : r->auxPreFader;
            // At most 8 values of a row are stored. The rest are skipped one by one so that the
            // next row starts in the right place: with 10 auxes, 8 bytes are stored and 2 dropped.
            for (int k = 0; k < per; ++k) {
                if (arr && k < 8)
                    rd.u8(arr[k]);
                else
                    rd.skip(std::min(1, rd.remaining()));
            }
        }
        checkLength(rd, id, size, per * c.X);
        break;
    }
    case ITEM_PHANTOM_48V:
    case ITEM_FEEDBACK_SELECT:
    case ITEM_INPUT_GAIN:
    case ITEM_LINK: {
        int i = 0;
        // Four lists of one byte for each input record. The dump writes them with different
        // lengths, so the loop takes what is there and logs only a list longer than INPUT_COUNT. A
        // rejected link partner leaves the previous one in place.
        for (; !rd.atEnd() && i < INPUT_COUNT; ++i) {
            const int v = rd.next();
            Input_Param &r = inputParams[i];
            if (id == ITEM_PHANTOM_48V)
                r.phantom48V = v;
            else if (id == ITEM_INPUT_GAIN)
                r.inputGain = v;
            else if (id == ITEM_FEEDBACK_SELECT)
                r.feedBackSelect = v;
            else if (validInputOrNone(v, "link partner")) {
                r.linkPartner = v;
            }
        }
        if (size > INPUT_COUNT)
            checkLength(rd, id, size, INPUT_COUNT);
        break;
    }
    case ITEM_PHASE: {
        int i = 0;
        // Bytes of effect returns are consumed but not stored; the dump writes 0 for them.
        for (; !rd.atEnd(); ++i) {
            const int v = rd.next();
            if (Input_Param *r = routedInput(i))
                r->phaseInvert = v;
            else if (Output_Param *r = routedOutput(i))
                r->phaseInvert = v;
        }
        if (size > c.C)
            checkLength(rd, id, size, c.C);
        break;
    }
    case ITEM_STATUS:
        rd.u8(currentScene);
        rd.u8(effFootSwitch12);
        rd.u8(effFootSwitch34);
        rd.u8(mp3PlayMode);
        rd.u8(mp3ShowMode);
        rd.u8(autoMixOn);
        checkLength(rd, id, size, 6);
        break;
    case ITEM_AUTO_MIX:
        // Slots are positional: a rejected value uses up its byte and leaves that slot unchanged,
        // so the following slots still line up.
        for (int s = 0; s < AUTO_MIX_SLOTS && !rd.atEnd(); ++s) {
            const int v = rd.next();
            if (validInputOrNone(v, "auto-mixer channel"))
                autoMixSlots[s] = v;
        }
        checkLength(rd, id, size, AUTO_MIX_SLOTS);
        break;
    default:
        break;
    }
}

// Builds the full dump by chaining items in the format parseDataItems takes apart. Each block must
// use the same counts, field order and fillers as its case in DataItemInit. Link, status and
// auto-mix items are not part of the dump.
QByteArray AllData::buildAllDataItems()
{
    const LayoutCounts c = LayoutCounts::current();
    QByteArray out;
    out.reserve(5000);
    QByteArray p;
    p.reserve(1200);
    // Closes the current item: marker, id and the collected payload go to out, then p is emptied
    // for the next one. The writer w keeps filling the same p, so each payload needs its call
    // before the next begins, or the two would run together.
    auto item = [&](int id) {
        out.append(marker());
        out.append(char(quint8(id)));
        out.append(p);
        p.clear();
    };
    ByteWriter w(p);

    // faders, mutes, PFL by the routing rule
    for (int id : {int(ITEM_FADER), int(ITEM_MUTE), int(ITEM_PFL)}) {
        for (int i = 0; i < c.C; ++i) {
            int v = 0;
            // v is reset to 0 for each index, so a channel without a record still gets a byte and
            // the later ones keep their positions.
            routed(i, [&](auto &r) { v = id == ITEM_FADER ? r.fader : id == ITEM_MUTE ? r.mute : r.pfl; });
            w.u8(v);
        }
        item(id);
    }

    // EQ of the input records and effect returns
    w.u8(0);
    // First 0 and last lastEffChannel: readItemEq picks the channel layout from the first byte.
    w.u8(lastEffChannel);
    for (int i = 0; i < c.X; ++i) {
        if (Input_Param *r = routedInput(i))
            writeChannelEq(w, *r);
        else if (EFF_Param *r = routedEff(i))
            writeChannelEq(w, *r);
        else
            p.append(CHANNEL_EQ, '\0');
    }
    item(ITEM_EQ);

    // EQ of the buses before MAIN: twelve entries on every model
    w.u8(subChannel1);
    w.u8(lastAuxChannel);
    // The payload is 2 + 12 * 67 = 806 bytes, whatever range the two channel bytes name.
    for (int k = 0; k < 12; ++k) {
        writeEqHead(w, outputParams[k]);
        writeBands(w, outputParams[k], 15);
    }
    item(ITEM_EQ);

    // EQ of MAIN
    w.u8(mainChannel);
    // Equal first and last bytes name MAIN alone. The payload is 2 + 131 = 133 bytes, zero-filled
    // after the two channel bytes if MAIN has no record.
    w.u8(mainChannel);
    if (Output_Param *m = routedOutput(mainChannel)) {
        writeEqHead(w, *m);
        writeBands(w, *m, 31);
    } else {
        p.append(MAIN_EQ, '\0');
    }
    item(ITEM_EQ);

    // Effect returns get 7 zero bytes, the same span the reader skips.
    for (int i = 0; i < c.C; ++i) {
        auto comp = [&](const auto &r) {
            w.u8(r.compThreshold);
            w.u8(r.compRatio);
            w.u8(r.compAttack);
            w.u8(r.compRelease);
            w.u8(r.compOn);
            w.u8(r.compGain);
            w.u8(r.compType);
        };
        if (Input_Param *r = routedInput(i))
            comp(*r);
        else if (Output_Param *r = routedOutput(i))
            comp(*r);
        else
            p.append(7, '\0');
    }
    item(ITEM_COMPRESSOR);

    for (int i = 0; i < c.R; ++i) {
        const Input_Param &r = inputParams[i];
        w.u8(r.gateThreshold);
        w.u8(r.gateAttack);
        w.u8(r.gateHold);
        w.u8(r.gateRelease);
        w.u8(r.gateOn);
    }
    item(ITEM_GATE);

    for (int e = 0; e < c.E; ++e)
        writeFxModeBlock(w, effParams[e]);
    item(ITEM_FX_MODE);

    for (const DCA_Param &d : dcaParams)
        w.u8(d.fader);
    for (const DCA_Param &d : dcaParams)
        w.u8(d.mute);
    for (const DCA_Param &d : dcaParams)
        for (int i = 0; i < c.C; ++i)
            w.u8(d.member[i]);
    item(ITEM_DCA);

    // Feedback and phantom stop at lastInputChannel, while the gain list between them runs on to
    // stereo2Channel.
    for (int i = 0; i < c.I; ++i)
        w.u8(inputParams[i].feedBackSelect);
    item(ITEM_FEEDBACK_SELECT);

    for (int i = 0; i < c.R; ++i)
        w.u8(inputParams[i].inputGain);
    item(ITEM_INPUT_GAIN);

    for (int i = 0; i < c.I; ++i)
        w.u8(inputParams[i].phantom48V);
    item(ITEM_PHANTOM_48V);

    for (int i = 0; i <= digitalChannel; ++i)
        for (int v : inputParams[i].fxSendLevel)
            w.u8(v);
    item(ITEM_FX_SEND);

    for (int id : {int(ITEM_SUB_ASSIGN), int(ITEM_AUX_SEND_LEVEL), int(ITEM_AUX_PRE_FADER)}) {
        const int per = id == ITEM_SUB_ASSIGN ? c.S : c.A;
        for (int i = 0; i < c.X; ++i) {
            const int *arr = nullptr;
            if (Input_Param *r = routedInput(i))
                arr = id == ITEM_SUB_ASSIGN ? r->subAssign
                      : id == ITEM_AUX_SEND_LEVEL ? r->auxSendLevel : r->auxPreFader;
            else if (EFF_Param *r = routedEff(i))
                arr = id == ITEM_SUB_ASSIGN ? r->subAssign
                      : id == ITEM_AUX_SEND_LEVEL ? r->auxSendLevel : r->auxPreFader;
            // Zeros stand in for a channel without a record and for columns past the eighth, so
            // each row is exactly per bytes long.
            for (int k = 0; k < per; ++k)
                w.u8(arr && k < 8 ? arr[k] : 0);
        }
        if (id == ITEM_SUB_ASSIGN) {
            ZP_PROTO_LOG() << "asdfkjioa" << p.toHex(' ');
        }
        item(id);
    }

    for (int i = 0; i <= lastAuxChannel; ++i) {
        if (Input_Param *r = routedInput(i)) {
            w.u8(r->assignLeft);
            w.u8(r->assignRight);
        } else if (EFF_Param *r = routedEff(i)) {
            // The single assign value is written twice to fill both the left and right places.
            w.u8(r->mainAssign);
            w.u8(r->mainAssign);
        } else if (Output_Param *r = routedOutput(i)) {
            w.u8(r->assignLeft);
            w.u8(r->assignRight);
        } else {
            w.u16(0);
        }
    }
    item(ITEM_MAIN_ASSIGN);

    {
        const Output_Param *m = routedOutput(mainChannel);
        // MAIN's byte is written even without a record, as 0, because the input pans are read from
        // the second byte on.
        w.u8(m ? m->pan : 0);
        for (int i = 0; i < c.R; ++i)
            w.u8(inputParams[i].pan);
    }
    item(ITEM_PAN);

    for (int i = 0; i < c.C; ++i) {
        int v = 0;
        if (Input_Param *r = routedInput(i))
            v = r->phaseInvert;
        else if (Output_Param *r = routedOutput(i))
            v = r->phaseInvert;
        w.u8(v);
    }
    item(ITEM_PHASE);

    // The leading 0 makes readItemDelay take the one-byte input layout; subChannel1 in the next
    // item selects the 4-byte bus layout.
    w.u8(0);
    w.u8(lastInputChannel);
    for (int i = 0; i < c.I; ++i)
        w.u8(inputParams[i].delay);
    item(ITEM_DELAY);

    // bus delays: thirteen records on every model
    w.u8(subChannel1);
    w.u8(mainChannel);
    // Writes the whole array regardless of the model's bus count: 13 * 4 = 52 bytes after the two
    // channel bytes.
    for (const Output_Param &r : outputParams) {
        w.u16(r.delayLeft);
        w.u16(r.delayRight);
    }
    item(ITEM_DELAY);

    // No closing marker follows the last item: the parser lets it run to the end of the buffer.
    return out;
}
