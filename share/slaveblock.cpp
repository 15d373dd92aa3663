// The slave unit's parameter block (the bytes after F2 C0).
#include "alldata.h"

#include "bytecursor.h"
#include "fxmodeblock.h"
#include "protocol_log.h"
#include "protocol.h"

namespace {

using A = AllData;

// Loops up to SLAVE_INPUTS leave out the digital channel, which is among the SLAVE_CHANNELS of the
// mute and routing rows and comes last in step 17.
enum { SLAVE_CHANNELS = 27, SLAVE_INPUTS = 16 };

// Works for input, effect and output records because they share these field names. The order of
// the calls is the order of the bytes, so no line may be moved.
template <typename R>
void readFilters(ByteReader &rd, R &r)
{
    rd.u8(r.fader);
    rd.u16(r.lowCutFreq);
    rd.u8(r.lowCutType);
    rd.u16(r.highCutFreq);
    rd.u8(r.highCutType);
    rd.u8(r.eqOn);
}

// Gains of every band, then Qs, then frequencies.
template <typename R>
void readBandRows(ByteReader &rd, R &r, int bands)
{
    // bands is 5 for inputs and effects and 11 for outputs, and the record's arrays must hold at
    // least that many.
    for (int b = 0; b < bands; ++b)
        rd.u8(r.eqGain[b]);
    for (int b = 0; b < bands; ++b)
        rd.u8(r.eqQ[b]);
    for (int b = 0; b < bands; ++b)
        rd.u16(r.eqFreq[b]);
}

// n is the row's width in the block, not the size of the array; the caller makes sure that row has
// room for it.
void readRow(ByteReader &rd, quint8 *row, int n)
{
    for (int i = 0; i < n; ++i)
        rd.u8(row[i]);
}

} // namespace

// One reader walks through the whole block without any offsets, so each step starts where the one
// before stopped, and a wrong count shifts everything after it. The length is not checked first:
// values go into the store as they are read, and a short block has been partly applied by the time
// it is logged.
void AllData::parseSlaveData(const QByteArray &data)
{
    // These counts follow the current layout, while the slave unit's own sizes are constants, so
    // the expected length of the block is not fixed.
    const LayoutCounts c = LayoutCounts::current();
    SlaveSendTable &t = slaveSendTable;
    ByteReader rd(data);

    // 1, 2: mute and PFL of every slave channel
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass takes 27 mute bytes, at 0..26, and the second 27 PFL bytes, at 27..53. A
        // byte is read before its record is looked up, so a channel without a record does not
        // shift the ones behind it.
        for (int ch = slaveInputChannel1; ch < slaveInputChannel1 + SLAVE_CHANNELS; ++ch) {
            int v = 0;
            if (!rd.u8(v))
                break;
            int *field = nullptr;
            if (Input_Param *r = inputRecord(ch))
                field = pass ? &r->pfl : &r->mute;
            else if (EFF_Param *r = effRecord(ch))
                field = pass ? &r->pfl : &r->mute;
            else if (Output_Param *r = outputRecord(ch))
                field = pass ? &r->pfl : &r->mute;
            if (field)
                *field = v;
        }
    }
    // 3, 4: gain and 48 V of the slave inputs
    for (int i = 0; i < SLAVE_INPUTS; ++i)
        rd.u8(slaveInputParams[i].inputGain);
    for (int i = 0; i < SLAVE_INPUTS; ++i)
        rd.u8(slaveInputParams[i].phantom48V);

    // 5 .. 13: routing tables
    readRow(rd, t.bridgePfl, c.C);
    // Here the number of rows is that of the table's declaration; only the width comes from the
    // layout.
    for (auto &row : t.bridgeFx)
        readRow(rd, row, c.I);
    for (auto &row : t.bridgeOut)
        readRow(rd, row, c.C);
    readRow(rd, t.slaveSendPfl, SLAVE_CHANNELS);
    for (auto &row : t.slaveSendLR)
        readRow(rd, row, SLAVE_CHANNELS);
    // In this table and the ones below that loop up to a count from c, that count sets the number
    // of rows, so the tables must be declared with at least as many.
    for (int r = 0; r < c.E; ++r)
        readRow(rd, t.slaveSendFxLevel[r], SLAVE_INPUTS);
    for (int r = 0; r < c.S; ++r)
        readRow(rd, t.slaveSendOut[r], SLAVE_CHANNELS);
    for (int r = 0; r < c.A; ++r)
        readRow(rd, t.slaveSendAuxLevel[r], SLAVE_CHANNELS);
    for (int r = 0; r < c.A; ++r)
        readRow(rd, t.slaveSendAux[r], SLAVE_CHANNELS);

    // 14, 15: effect sends and pan of the slave inputs
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < SLAVE_INPUTS; ++i)
            rd.u8(slaveInputParams[i].fxSendLevel[e]);
    for (int i = 0; i < SLAVE_INPUTS; ++i)
        rd.u8(slaveInputParams[i].pan);

    // 16: routing of slave channels 100..120 to slave output 1..8
    for (int out = 0; out < 8; ++out) {
        // Each output has one byte for each of the 21 channels, 168 bytes in all. Slave output
        // channels are within the range but have no such field here, so their byte is skipped to
        // keep the next row in place.
        for (int ch = slaveInputChannel1; ch <= slaveOutputChannel2; ++ch) {
            if (Input_Param *r = inputRecord(ch))
                rd.u8(r->subAssign[out]);
            else if (EFF_Param *r = effRecord(ch))
                rd.u8(r->subAssign[out]);
            else
                rd.skip(1);
        }
    }

    // 17: slave inputs and the digital channel
    for (int i = 0; i < SLAVE_INPUT_COUNT; ++i) {
        Input_Param &r = slaveInputParams[i];
        readFilters(rd, r);
        rd.u8(r.lowShelf);
        rd.u8(r.highShelf);
        readBandRows(rd, r, 5);
        rd.u8(r.gateThreshold);
        rd.u8(r.gateAttack);
        rd.u8(r.gateHold);
        rd.u8(r.gateRelease);
        rd.u8(r.gateOn);
        rd.u8(r.compThreshold);
        rd.u8(r.compRatio);
        rd.u8(r.compAttack);
        rd.u8(r.compRelease);
        rd.u8(r.compOn);
        rd.u8(r.delay);
    }
    // 18: slave effect returns; their last 11 bytes carry nothing stored
    for (int e = 0; e < 2; ++e) {
        EFF_Param &r = slaveEffParams[e];
        readFilters(rd, r);
        rd.u8(r.lowShelf);
        rd.u8(r.highShelf);
        readBandRows(rd, r, 5);
        // An input record has its 5 gate, 5 compressor and 1 delay bytes at this place, which
        // makes the same 11.
        rd.skip(11);
    }
    // 19: slave outputs
    for (int o = 0; o < 8; ++o) {
        Output_Param &r = slaveOutputParams[o];
        readFilters(rd, r);
        // Unlike inputs and effects, outputs have no shelf bytes between the filters and the
        // bands.
        readBandRows(rd, r, 11);
        rd.u8(r.compThreshold);
        rd.u8(r.compRatio);
        rd.u8(r.compAttack);
        rd.u8(r.compRelease);
        rd.u8(r.compOn);
        rd.u8(r.delayLeft);
        rd.u8(r.phaseInvert);
    }
    // 20: slave effect engines
    for (int e = 0; e < 2; ++e) {
        readFxModeBlock(rd, slaveEffParams[e]);
    }

    if (!rd.ok()) {
        ZP_PROTO_LOG() << "slave data cut short: " << data.size() << " bytes, the rest kept";
    } else if (!rd.atEnd()) {
        ZP_PROTO_LOG() << "slave data: " << rd.remaining() << " extra bytes ignored";
    }
}
