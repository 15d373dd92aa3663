// Byte-exact frames of the command table against a fixture store.
#include <QtTest>

#include "alldata.h"
#include "linkstatus.h"
#include "protocol.h"
#include "consolestandin.h"
#include "testcore.h"

namespace {

// fromHex skips characters that are not hex digits, so the tables may group bytes with spaces as
// they like. Empty text gives an empty array, which the table uses to mean that no frame is
// expected.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The frame around a payload, at sequence 42.
QByteArray frameOf(const QByteArray &payload)
{
    return zptest::makeFrame(42, payload);
}

// Gives neighbouring entries different values, so an index that is off by one shows up in the
// payload. With first = 0x70, band 2 holds 0x72. It takes int arrays only; the quint8 effect
// blocks are filled by loops and copies.
void seq(int *arr, int n, int first)
{
    for (int i = 0; i < n; ++i)
        arr[i] = first + i;
}

// Fills the store so that fields sent by different commands mostly hold different values; a frame
// that reads the wrong field or channel then differs from the expected bytes. Fields of channels
// that must give no frame are partly filled too, so that a refusal cannot be mistaken for a zero
// value.
void fixture()
{
    // Has to come first, since it resets the store that the lines below fill in. Model 0 is the
    // ZP32, and the channel numbers noted here belong to that model.
    zptest::resetStore(0);
    Input_Param &in = AllData::inputParams[3];
    in.mute = 0x7F;
    in.pfl = 0x01;
    in.phantom48V = 0x7E;
    in.inputGain = 0x30;
    in.feedBackSelect = 2;
    in.fader = 0x1BE; // only the low byte travels
    in.lowCutFreq = 0x0150;
    in.highCutFreq = 0x4E20;
    in.lowCutType = 3;
    in.highCutType = 4;
    in.eqOn = 0x7D;
    seq(in.eqGain, 5, 0x70);
    seq(in.eqQ, 5, 0x10);
    // Values of 16 bits go out high byte first: band 2 holds 0x0200 and appears as 02 00 at the
    // end of its band payload.
    const int f5[5] = {0x0032, 0x009B, 0x0200, 0x07D0, 0x1D54};
    std::copy(f5, f5 + 5, in.eqFreq);
    in.lowShelf = 0x7F;
    in.highShelf = 0x05;
    in.gateThreshold = 0x21;
    in.gateAttack = 0x22;
    in.gateHold = 0x23;
    in.gateRelease = 0x24;
    in.gateOn = 0x7C;
    in.compThreshold = 0x31;
    in.compRatio = 0x32;
    in.compAttack = 0x33;
    in.compRelease = 0x34;
    in.compOn = 0x7B;
    in.compGain = 0x35;
    in.compType = 2;
    in.delay = 0x44;
    in.phaseInvert = 0x7A;
    in.pan = 0x64;
    seq(in.fxSendLevel, 4, 0x50);
    seq(in.auxPreFader, 8, 0x60);
    seq(in.auxSendLevel, 8, 0x80);
    in.assignLeft = 0x79;
    in.assignRight = 0x78;
    seq(in.subAssign, 8, 0x90);
    // Index 0 belongs to feedback channel 53 and index 1 to channel 54. The frame names the input
    // first and then this index, as in 27 03 01 06.
    in.feedBackAssign[0] = 0x7F;
    in.feedBackAssign[1] = 0x06;
    in.linkPartner = 4;
    in.autoMixFlag = 0xA0;
    in.autoMixGroup = 1;
    in.autoMixSlot = 3;
    AllData::inputParams[32].phantom48V = 0x2A;
    // Set although channel 33 has no 48V frame, so the empty row for it proves that the channel is
    // refused.
    AllData::inputParams[33].phantom48V = 0x2B;

    EFF_Param &fx = AllData::effParams[1]; // channel 36
    fx.mute = 0x0E;
    fx.pfl = 0x0F;
    fx.fader = 0xC8;
    fx.lowCutFreq = 0x0064;
    fx.highCutFreq = 0x2710;
    fx.lowCutType = 1;
    fx.highCutType = 2;
    fx.eqOn = 0x7F;
    seq(fx.eqGain, 5, 0xA0);
    seq(fx.eqQ, 5, 0x20);
    seq(fx.eqFreq, 5, 0x1000);
    fx.lowShelf = 0x11;
    fx.highShelf = 0x12;
    seq(fx.auxSendLevel, 8, 0xB0);
    seq(fx.auxPreFader, 8, 0xC0);
    fx.mainAssign = 0x55;
    seq(fx.subAssign, 8, 0xD0);
    const quint8 sel[5] = {1, 2, 3, 4, 5};
    std::copy(sel, sel + 5, fx.modeSelect);
    fx.modeId = 0x15;
    const quint8 wah[5] = {0x7F, 0x41, 0x42, 0x43, 0x44};
    // Entry 0 of an effect block is its on/off switch and the parameters start at entry 1.
    // CMD_FX_BLOCK_SWITCH sends entry 0, while CMD_FX_PARAM with extra = 0 sends entry 1, here
    // 0x41.
    std::copy(wah, wah + 5, fx.wahWahParam);
    fx.pitchShiftParam[0] = 0x7E;
    for (int i = 1; i < 6; ++i)
        fx.pitchShiftParam[i] = quint8(0x50 + i);
    fx.modeFxParam[0] = 0x7D;
    for (int i = 1; i < 9; ++i)
        fx.modeFxParam[i] = quint8(0x60 + i);
    fx.distortionParam[0] = 0x7C;
    for (int i = 1; i < 9; ++i)
        fx.distortionParam[i] = quint8(0x70 + i);
    fx.reverbDelayParam[0] = 0x7B;
    for (int i = 1; i < 12; ++i)
        fx.reverbDelayParam[i] = quint8(0x80 + i);

    // Output channels are numbered from 39, so entry 12 is channel 51. Their delays are two bytes
    // wide for each side, unlike the single byte of an input.
    Output_Param &sub = AllData::outputParams[0]; // channel 39
    sub.mute = 0x27;
    sub.pfl = 0x28;
    sub.pan = 0x29;
    sub.fader = 0xAA;
    sub.lowCutFreq = 0x0014;
    sub.highCutFreq = 0x5208;
    sub.lowCutType = 5;
    sub.highCutType = 6;
    sub.eqOn = 0x7F;
    seq(sub.eqGain, 31, 0x40);
    seq(sub.eqQ, 31, 0x08);
    seq(sub.eqFreq, 31, 0x0100);
    sub.phaseInvert = 0x7F;
    sub.delayLeft = 0x1234;
    sub.delayRight = 0x5678;
    sub.compThreshold = 0x41;
    sub.compRatio = 0x42;
    sub.compAttack = 0x43;
    sub.compRelease = 0x44;
    sub.compOn = 0x7F;
    sub.compGain = 0x45;
    sub.compType = 1;
    sub.feedBackSelect = 2;
    sub.assignLeft = 0x7F;
    sub.assignRight = 0x00;

    Output_Param &main = AllData::outputParams[12]; // channel 51
    main.pan = 0x63;
    // Index 30 is the last of the 31 output bands and checks the upper end of the band range.
    main.eqGain[30] = 0x5E;
    main.eqQ[30] = 0x26;
    main.eqFreq[30] = 0x4E20;
    main.assignLeft = 0x11;
    main.delayLeft = 0x0102;
    main.delayRight = 0x0304;

    FeedBack_Param &fb = AllData::feedBackParams[0]; // channel 53
    seq(fb.peqSwitch, 7, 0x10);
    seq(fb.notchGain, 6, 0x20);
    seq(fb.notchQ, 6, 0x30);
    seq(fb.notchFreq, 6, 0x0400);
    fb.subAssign[0] = 0x7F;
    seq(fb.auxSendLevel, 8, 0x70);
    fb.mainAssign = 0x7F;

    // DCA channels start at 55 on this model, so group 2 is channel 57. Member 51 is the highest
    // one that can be assigned.
    DCA_Param &dca = AllData::dcaParams[2]; // channel 57
    dca.mute = 0x7F;
    dca.fader = 0xBB;
    dca.member[5] = 0x01;
    dca.member[51] = 0x7F;

    // Slave inputs are numbered from 100, so entry 1 is channel 101 and entry 16 is channel 116.
    Input_Param &sin = AllData::slaveInputParams[1]; // channel 101
    sin.mute = 0x01;
    sin.pfl = 0x02;
    sin.phantom48V = 0x03;
    sin.inputGain = 0x04;
    sin.fader = 0x05;
    sin.lowCutFreq = 0x0606;
    sin.highCutFreq = 0x0707;
    sin.gateThreshold = 0x1C;
    sin.gateAttack = 0x1D;
    sin.gateHold = 0x1E;
    sin.gateRelease = 0x1F;
    sin.compThreshold = 0x21;
    sin.compRatio = 0x22;
    sin.compAttack = 0x23;
    sin.compRelease = 0x24;
    sin.compGain = 0x26;
    sin.compType = 0x27;
    sin.delay = 0x28;
    // No phase frame exists for a slave input, so this value must never show up in a payload.
    sin.phaseInvert = 0x29;
    sin.pan = 0x2A;
    seq(sin.fxSendLevel, 4, 0x2B);
    seq(sin.auxSendLevel, 8, 0x30);
    seq(sin.subAssign, 8, 0x40);
    // Channel 116 sends its 48V state but not its pan. Both fields are set so that the two rows
    // differ by rule and not by content.
    AllData::slaveInputParams[16].pan = 0x77;
    AllData::slaveInputParams[16].phantom48V = 0x66;

    EFF_Param &sfx = AllData::slaveEffParams[1]; // channel 118
    sfx.modeId = 0x33;
    sfx.modeSelect[3] = 0x0B;
    sfx.wahWahParam[0] = 0x7F;
    sfx.distortionParam[8] = 0x99;
    sfx.subAssign[7] = 0xFA;
    sfx.highShelf = 0x7F;

    Output_Param &sout = AllData::slaveOutputParams[1]; // channel 120
    sout.mute = 0x7F;
    // The slave output delay travels as one byte for each side: 0e 78 00 32 for the left, where a
    // local output would need two.
    sout.delayLeft = 0x32;
    sout.delayRight = 0x21;
    sout.phaseInvert = 0x7F;
    sout.compThreshold = 0x51;
    sout.compRatio = 0x52;
    sout.compAttack = 0x53;
    sout.compRelease = 0x54;
    sout.compGain = 0x55;
    sout.compType = 0x56;
    sout.eqGain[10] = 0x88;
    sout.eqQ[10] = 0x0F;
    sout.eqFreq[10] = 0x1E7D;

    // In the two-dimensional slave tables the row comes first and the column is the channel minus
    // 100: slaveSendLR[1][18] is row 1 of channel 118. The bridge tables use the channel number
    // itself as the column, so bridgeOut[7][51] belongs to channel 51.
    SlaveSendTable &t = AllData::slaveSendTable;
    t.slaveSendPfl[1] = 0x7F;
    t.slaveSendLR[1][18] = 0x7E;
    t.slaveSendOut[3][26] = 0x7D;
    t.slaveSendAux[7][2] = 0x7C;
    t.slaveSendAuxLevel[4][1] = 0xC8;
    t.slaveSendFxLevel[3][15] = 0xAB;
    t.slaveSendFxLevel[1][26] = 0xAC;
    t.bridgePfl[51] = 0x7B;
    t.bridgeFx[1][31] = 0x7A;
    t.bridgeOut[7][51] = 0x79;

    AllData::effFootSwitch12 = 2;
    AllData::effFootSwitch34 = 3;
    AllData::mp3PlayMode = 2;
    AllData::autoMixOn = 0x7F;
    AllData::linkMode = 1;
    // Some commands are built without a channel argument and take it from here; 36 appears as 24
    // in the copy, effect mode data and EQ block payloads.
    AllData::currentChannel = 36;
    // Only this slot is filled. The auto mix row for slot 6 expects 64 hex, which is 100, as the
    // last byte to show that the slot is empty.
    AllData::autoMixSlots[5] = 3;
    AllData::copyTargets = hex("0507");
    AllData::fxImportData = hex("010203");
    AllData::batchChunkData = hex("aabb");
}

} // namespace

// A test sets up the AllData store, calls buildCommandFrame with a kind and up to three numbers,
// and compares the bytes. The values sent come from the store, not from the call, so the expected
// payloads can only be read next to fixture. slavePosition and frameSequence are shared state that
// the builder also uses, so tests set them just before building.
class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before each data row as well, so a test that resets the store for another
    // model cannot disturb the next one.
    void init() { fixture(); }

    void table_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("extra");
        QTest::addColumn<QByteArray>("payload"); // empty: no frame
        // True for commands that get the prefix e2 01 when slavePosition is 1. The other commands
        // must produce the same payload in both positions.
        QTest::addColumn<bool>("routable");
        // The defaults cover most commands: routable unless the row says false. The meaning of
        // type and extra depends on the kind; -1 marks an argument that is not used.
        auto row = [](const char *name, int kind, int ch, int type, int extra, const char *payload,
                      bool routable = true) {
            QTest::newRow(name) << kind << ch << type << extra << hex(payload) << routable;
        };
        row("mute input", CMD_MUTE, 3, -1, -1, "02 03 7f");
        row("mute effect", CMD_MUTE, 36, -1, -1, "02 24 0e");
        row("mute sub", CMD_MUTE, 39, -1, -1, "02 27 27");
        row("mute DCA", CMD_MUTE, 57, -1, -1, "02 39 7f");
        row("mute slave input", CMD_MUTE, 101, -1, -1, "02 65 01");
        row("mute slave output", CMD_MUTE, 120, -1, -1, "02 78 7f");
        row("mute feedback", CMD_MUTE, 53, -1, -1, "");
        // Channel 52 lies between the last output, 51, and the first feedback channel, 53, and
        // belongs to nothing.
        row("mute no channel", CMD_MUTE, 52, -1, -1, "");
        row("pfl input", CMD_PFL, 3, -1, -1, "03 03 01");
        row("pfl effect", CMD_PFL, 36, -1, -1, "03 24 0f");
        row("pfl sub", CMD_PFL, 39, -1, -1, "03 27 28");
        row("pfl slave", CMD_PFL, 101, -1, -1, "03 65 02");
        row("pfl DCA", CMD_PFL, 57, -1, -1, "");
        // The stored fader is 0x1BE and only be is sent.
        row("fader input", CMD_FADER, 3, -1, -1, "01 03 be");
        row("fader effect", CMD_FADER, 36, -1, -1, "01 24 c8");
        row("fader sub", CMD_FADER, 39, -1, -1, "01 27 aa");
        row("fader DCA", CMD_FADER, 57, -1, -1, "01 39 bb");
        row("fader slave", CMD_FADER, 101, -1, -1, "01 65 05");
        row("band input", CMD_EQ_BAND, 3, 2, -1, "09 03 02 72 12 02 00");
        row("band effect", CMD_EQ_BAND, 36, 4, -1, "09 24 04 a4 24 10 04");
        // Reads as command, channel, band, gain, Q, and frequency in two bytes: 33 hex is channel
        // 51, 1e is band 30, and 4e 20 is 20000 Hz.
        row("band main 31st", CMD_EQ_BAND, 51, 30, -1, "09 33 1e 5e 26 4e 20");
        row("band feedback notch", CMD_EQ_BAND, 53, 5, -1, "09 35 05 25 35 04 05");
        row("band slave output", CMD_EQ_BAND, 120, 10, -1, "09 78 0a 88 0f 1e 7d");
        // The number of bands depends on the channel: 5 for inputs and effects, 31 for outputs and
        // 6 notches for feedback. One past the end gives no frame instead of reading beyond the
        // array.
        row("band input 6th", CMD_EQ_BAND, 3, 5, -1, "");
        row("band notch 7th", CMD_EQ_BAND, 53, 6, -1, "");
        row("band minus one", CMD_EQ_BAND, 3, -1, -1, "");
        row("band DCA", CMD_EQ_BAND, 57, 0, -1, "");
        row("eq switch input", CMD_EQ_SWITCH, 3, -1, -1, "08 03 7d");
        row("eq switch sub", CMD_EQ_SWITCH, 39, -1, -1, "08 27 7f");
        row("gate input", CMD_GATE, 3, -1, -1, "0d 03 21 22 23 24");
        row("gate slave", CMD_GATE, 101, -1, -1, "0d 65 1c 1d 1e 1f");
        row("gate effect", CMD_GATE, 36, -1, -1, "");
        row("gate switch", CMD_GATE_SWITCH, 3, -1, -1, "0c 03 7c");
        row("comp input", CMD_COMPRESSOR, 3, -1, -1, "0b 03 31 32 33 34 35 02");
        row("comp sub", CMD_COMPRESSOR, 39, -1, -1, "0b 27 41 42 43 44 45 01");
        row("comp slave input", CMD_COMPRESSOR, 101, -1, -1, "0b 65 21 22 23 24 26 27");
        row("comp slave output", CMD_COMPRESSOR, 120, -1, -1, "0b 78 51 52 53 54 55 56");
        row("comp effect", CMD_COMPRESSOR, 36, -1, -1, "");
        row("comp switch input", CMD_COMP_SWITCH, 3, -1, -1, "0a 03 7b");
        row("comp switch sub", CMD_COMP_SWITCH, 39, -1, -1, "0a 27 7f");
        row("high cut input", CMD_HIGH_CUT_FREQ, 3, -1, -1, "05 03 4e 20");
        row("high cut effect", CMD_HIGH_CUT_FREQ, 36, -1, -1, "05 24 27 10");
        row("low cut input", CMD_LOW_CUT_FREQ, 3, -1, -1, "04 03 01 50");
        row("low cut slave", CMD_LOW_CUT_FREQ, 101, -1, -1, "04 65 06 06");
        row("high cut type sub", CMD_HIGH_CUT_TYPE, 39, -1, -1, "07 27 06");
        row("low cut type input", CMD_LOW_CUT_TYPE, 3, -1, -1, "06 03 03");
        row("input gain", CMD_INPUT_GAIN, 3, -1, -1, "19 03 30");
        row("input gain slave", CMD_INPUT_GAIN, 101, -1, -1, "19 65 04");
        row("input gain sub", CMD_INPUT_GAIN, 39, -1, -1, "");
        row("delay input", CMD_DELAY, 3, 0, -1, "0e 03 00 44");
        // type picks the side, 0 for left and 1 for right, and is sent ahead of the two value
        // bytes. Another side number, as in the row for side 2, yields no frame.
        row("delay sub left", CMD_DELAY, 39, 0, -1, "0e 27 00 12 34");
        row("delay sub right", CMD_DELAY, 39, 1, -1, "0e 27 01 56 78");
        row("delay main right", CMD_DELAY, 51, 1, -1, "0e 33 01 03 04");
        row("delay sub side 2", CMD_DELAY, 39, 2, -1, "");
        row("delay slave output left", CMD_DELAY, 120, 0, -1, "0e 78 00 32");
        row("delay slave output right", CMD_DELAY, 120, 1, -1, "0e 78 01 21");
        row("delay slave input", CMD_DELAY, 101, 0, -1, "0e 65 00 28");
        row("delay effect", CMD_DELAY, 36, 0, -1, "");
        row("phase input", CMD_PHASE, 3, -1, -1, "18 03 7a");
        row("phase sub", CMD_PHASE, 39, -1, -1, "18 27 7f");
        row("phase slave output", CMD_PHASE, 120, -1, -1, "18 78 7f");
        row("phase slave input", CMD_PHASE, 101, -1, -1, "");
        row("pan input", CMD_PAN, 3, -1, -1, "10 03 64");
        row("pan main", CMD_PAN, 51, -1, -1, "10 33 63");
        row("pan sub", CMD_PAN, 39, -1, -1, "");
        row("pan slave input 2", CMD_PAN, 101, 0, -1, "10 65 2a");
        // Channel 115 is entry 15, which fixture leaves alone, so a valid channel with value 0 is
        // still sent. Compare the empty payload of channel 116 in the next row.
        row("pan slave input 16", CMD_PAN, 115, 0, -1, "10 73 00");
        row("pan slave digital", CMD_PAN, 116, 0, -1, "");
        row("48V input", CMD_PHANTOM_48V, 3, -1, -1, "16 03 7e");
        row("48V digital", CMD_PHANTOM_48V, 32, -1, -1, "16 20 2a");
        row("48V stereo", CMD_PHANTOM_48V, 33, -1, -1, "");
        row("48V slave", CMD_PHANTOM_48V, 101, -1, -1, "16 65 03");
        row("48V slave digital", CMD_PHANTOM_48V, 116, -1, -1, "16 74 66");
        // Both shelf commands share the first byte 0f; the third byte separates them, 01 for high
        // and 00 for low.
        row("high shelf input", CMD_EQ_HIGH_SHELF, 3, -1, -1, "0f 03 01 05");
        row("high shelf effect", CMD_EQ_HIGH_SHELF, 36, -1, -1, "0f 24 01 12");
        row("high shelf slave effect", CMD_EQ_HIGH_SHELF, 118, -1, -1, "0f 76 01 7f");
        row("high shelf sub", CMD_EQ_HIGH_SHELF, 39, -1, -1, "");
        row("low shelf input", CMD_EQ_LOW_SHELF, 3, -1, -1, "0f 03 00 7f");
        row("low shelf effect", CMD_EQ_LOW_SHELF, 36, -1, -1, "0f 24 00 11");
        row("assign L input", CMD_ASSIGN_L, 3, 0, -1, "12 03 00 79");
        // Inputs have separate left and right assignments, but an effect has a single main
        // assignment, sent as the left one. That is why the right command gives no frame for
        // channel 36.
        row("assign L effect", CMD_ASSIGN_L, 36, 0, -1, "12 24 00 55");
        row("assign L sub", CMD_ASSIGN_L, 39, 0, -1, "12 27 00 7f");
        row("assign L feedback", CMD_ASSIGN_L, 53, 0, -1, "12 35 00 7f");
        row("assign L main", CMD_ASSIGN_L, 51, 0, -1, "");
        row("assign R input", CMD_ASSIGN_R, 3, 1, -1, "12 03 01 78");
        row("assign R sub", CMD_ASSIGN_R, 39, 1, -1, "12 27 01 00");
        row("assign R effect", CMD_ASSIGN_R, 36, 1, -1, "");
        row("aux level input", CMD_AUX_SEND_LEVEL, 3, 7, -1, "14 03 07 87");
        row("aux level effect", CMD_AUX_SEND_LEVEL, 36, 0, -1, "14 24 00 b0");
        row("aux level feedback", CMD_AUX_SEND_LEVEL, 53, 2, -1, "14 35 02 72");
        row("aux level slave", CMD_AUX_SEND_LEVEL, 101, 1, -1, "14 65 01 31");
        row("aux level bus 9", CMD_AUX_SEND_LEVEL, 3, 8, -1, "");
        row("aux pre input", CMD_AUX_PRE_FADER, 3, 6, -1, "15 03 06 66");
        row("aux pre effect", CMD_AUX_PRE_FADER, 36, 7, -1, "15 24 07 c7");
        row("aux pre slave", CMD_AUX_PRE_FADER, 101, 0, -1, "");
        row("sub assign input", CMD_SUB_ASSIGN, 3, 3, -1, "13 03 03 93");
        row("sub assign effect", CMD_SUB_ASSIGN, 36, 2, -1, "13 24 02 d2");
        row("sub assign feedback", CMD_SUB_ASSIGN, 53, 0, -1, "13 35 00 7f");
        // A feedback channel can be assigned to fewer subgroups than an input; index 4 is already
        // past its end.
        row("sub assign feedback 5th", CMD_SUB_ASSIGN, 53, 4, -1, "");
        row("sub assign slave 8th", CMD_SUB_ASSIGN, 101, 7, -1, "13 65 07 47");
        row("sub assign slave effect", CMD_SUB_ASSIGN, 118, 7, -1, "13 76 07 fa");
        row("fx send input", CMD_FX_SEND_LEVEL, 3, 3, -1, "11 03 03 53");
        row("fx send slave", CMD_FX_SEND_LEVEL, 101, 1, -1, "11 65 01 2c");
        row("fx send engine 5", CMD_FX_SEND_LEVEL, 3, 4, -1, "");
        row("feedback select input", CMD_FEEDBACK_SELECT, 3, -1, -1, "17 03 02");
        row("feedback select sub", CMD_FEEDBACK_SELECT, 39, -1, -1, "17 27 02");
        row("feedback select stereo", CMD_FEEDBACK_SELECT, 33, -1, -1, "");
        row("feedback select aux", CMD_FEEDBACK_SELECT, 43, -1, -1, "");
        // Only channels 35 and 38, the first and the last effect, carry a foot switch pair; those
        // between them give no frame.
        row("foot switch 1+2", CMD_FOOT_SWITCH, 35, -1, -1, "22 23 02");
        row("foot switch 3+4", CMD_FOOT_SWITCH, 38, -1, -1, "22 26 03");
        row("foot switch other", CMD_FOOT_SWITCH, 36, -1, -1, "");
        row("mode recall", CMD_FX_MODE_RECALL, 36, -1, -1, "1f 24 15");
        row("mode recall slave", CMD_FX_MODE_RECALL, 118, -1, -1, "1f 76 33");
        row("mode select", CMD_FX_MODE_SELECT, 36, 4, -1, "1e 24 04 05");
        row("mode select slave", CMD_FX_MODE_SELECT, 118, 3, -1, "1e 76 03 0b");
        row("mode select 6th", CMD_FX_MODE_SELECT, 36, 5, -1, "");
        // type is the block and extra counts its parameters from 0, while the frame counts from 1
        // because entry 0 is the switch. For distortion, extra 7 is sent as 08 with the value of
        // entry 8, 0x78.
        row("fx param wah", CMD_FX_PARAM, 36, 0, 0, "20 24 00 01 41");
        row("fx param distortion", CMD_FX_PARAM, 36, 1, 7, "20 24 01 08 78");
        row("fx param pitch", CMD_FX_PARAM, 36, 2, 4, "20 24 02 05 55");
        row("fx param reverb", CMD_FX_PARAM, 36, 3, 10, "20 24 03 0b 8b");
        row("fx param mod", CMD_FX_PARAM, 36, 4, 7, "20 24 04 08 68");
        row("fx param slave", CMD_FX_PARAM, 118, 1, 7, "20 76 01 08 99");
        // The wah block has five entries, so extra 4 would address entry 5, one past the end.
        row("fx param past block", CMD_FX_PARAM, 36, 0, 4, "");
        row("fx param block 6", CMD_FX_PARAM, 36, 5, 0, "");
        row("block switch", CMD_FX_BLOCK_SWITCH, 36, 3, -1, "1d 24 03 7b");
        row("block switch slave", CMD_FX_BLOCK_SWITCH, 118, 0, -1, "1d 76 00 7f");
        row("block switch input", CMD_FX_BLOCK_SWITCH, 3, 0, -1, "");
        // Here type is the input and channel is the feedback channel, and the frame carries the
        // input first.
        row("feedback channel 1", CMD_FEEDBACK_CHANNEL, 53, 3, -1, "27 03 00 7f");
        row("feedback channel 2", CMD_FEEDBACK_CHANNEL, 54, 3, -1, "27 03 01 06");
        row("feedback channel not fb", CMD_FEEDBACK_CHANNEL, 3, 3, -1, "");
        row("feedback channel no input", CMD_FEEDBACK_CHANNEL, 53, 60, -1, "");
        row("peq switch", CMD_FEEDBACK_PEQ_SWITCH, 53, 6, -1, "28 35 06 16");
        row("peq switch 8th", CMD_FEEDBACK_PEQ_SWITCH, 53, 7, -1, "");
        // The channel argument is the group index, not a channel number. Group 2 is turned into
        // channel 57, sent as 39 hex. Groups from 8 up and members from 52 up give no frame.
        row("dca assign", CMD_DCA_ASSIGN, 2, 5, -1, "2a 39 05 01");
        row("dca assign main", CMD_DCA_ASSIGN, 2, 51, -1, "2a 39 33 7f");
        row("dca assign group 9", CMD_DCA_ASSIGN, 8, 0, -1, "");
        row("dca assign member 52", CMD_DCA_ASSIGN, 2, 52, -1, "");
        // Unlike the assign rows, this one passes the DCA channel itself. The value 64 hex, 100,
        // takes the place of a member number.
        row("dca clear", CMD_DCA_CLEAR, 57, -1, -1, "2a 39 64");
        row("slave pfl", CMD_SLAVE_SEND_PFL, 101, -1, -1, "32 65 7f");
        row("slave pfl output 8", CMD_SLAVE_SEND_PFL, 126, -1, -1, "32 7e 00");
        row("slave pfl master", CMD_SLAVE_SEND_PFL, 3, -1, -1, "");
        row("slave LR", CMD_SLAVE_SEND_LR, 118, 1, -1, "33 76 01 7e");
        row("slave LR row 3", CMD_SLAVE_SEND_LR, 118, 2, -1, "");
        row("slave out", CMD_SLAVE_SEND_OUT, 126, 3, -1, "34 7e 03 7d");
        row("slave aux", CMD_SLAVE_SEND_AUX, 102, 7, -1, "31 66 07 7c");
        row("slave aux level", CMD_SLAVE_SEND_AUX_LEVEL, 101, 4, -1, "35 65 04 c8");
        row("slave fx level", CMD_SLAVE_SEND_FX_LEVEL, 115, 3, -1, "36 73 03 ab");
        row("slave fx level digital", CMD_SLAVE_SEND_FX_LEVEL, 116, 0, -1, "36 74 00 00");
        row("slave fx level output 8", CMD_SLAVE_SEND_FX_LEVEL, 126, 1, -1, "36 7e 01 ac");
        row("slave fx level row 5", CMD_SLAVE_SEND_FX_LEVEL, 126, 4, -1, "");
        // 126 is the last slave channel, so 127 must give no frame rather than read past the row.
        row("slave fx level past the slave", CMD_SLAVE_SEND_FX_LEVEL, 127, 0, -1, "");
        row("bridge pfl", CMD_BRIDGE_PFL, 51, -1, -1, "39 33 7b");
        row("bridge fx", CMD_BRIDGE_FX, 31, 1, -1, "38 1f 01 7a");
        row("bridge fx past inputs", CMD_BRIDGE_FX, 32, 1, -1, "");
        row("bridge out", CMD_BRIDGE_OUT, 51, 7, -1, "37 33 07 79");
        row("bridge out row 9", CMD_BRIDGE_OUT, 51, 8, -1, "");
        // From here on the rows set routable to false, so they must not gain the routing prefix
        // when slavePosition is 1.
        row("user mode save", CMD_USER_MODE_SAVE, 36, 25, -1, "21 24 19", false);
        row("scene save", CMD_SCENE_SAVE, 0xF3, 7, -1, "f3 00 07", false);
        row("scene recall", CMD_SCENE_RECALL, 0xF3, 100, -1, "f3 01 64", false);
        row("eq reset", CMD_EQ_RESET, 0xFD, 36, -1, "fd 24", false);
        row("poll", CMD_POLL, 0xFA, -1, -1, "fa", false);
        row("mp3 previous", CMD_MP3_PREVIOUS, -1, -1, -1, "fe 00", false);
        row("mp3 next", CMD_MP3_NEXT, -1, -1, -1, "fe 01", false);
        row("mp3 play", CMD_MP3_PLAY, -1, -1, -1, "fe 02", false);
        row("mp3 record", CMD_MP3_RECORD, -1, -1, -1, "fe 03", false);
        row("mp3 play mode", CMD_MP3_PLAY_MODE, -1, -1, -1, "fe 04 02", false);
        row("auto mix assign", CMD_AUTO_MIX, 3, AUTOMIX_ASSIGN, 5, "f8 a0 01 03 03", false);
        row("auto mix emptied slot", CMD_AUTO_MIX, 3, AUTOMIX_ASSIGN, 6, "f8 a0 01 03 64", false);
        row("auto mix slot 33", CMD_AUTO_MIX, 3, AUTOMIX_ASSIGN, 32, "", false);
        row("auto mix switch", CMD_AUTO_MIX, -1, AUTOMIX_SWITCH, -1, "f8 a1 7f", false);
        // With no type given, the channel argument is the group, and the payload holds one 64 hex
        // for each of the 16 slots of the ZP32. autoMixGroupClearByModel checks the shorter lists.
        row("auto mix clear X", CMD_AUTO_MIX, 1, -1, -1,
            "f2 f8 01 64646464646464646464646464646464", false);
        row("auto mix other", CMD_AUTO_MIX, 3, -1, -1, "", false);
        row("link pair", CMD_LINK_PAIR, 3, -1, -1, "fb 03 04", false);
        row("link pair no input", CMD_LINK_PAIR, 39, -1, -1, "", false);
        row("link mode", CMD_LINK_MODE, -1, -1, -1, "fc 01", false);
        row("interface serial", CMD_IDENTIFY_REPLY, TRANSPORT_SERIAL, -1, -1, "f7 0c 01", false);
        row("interface network", CMD_IDENTIFY_REPLY, TRANSPORT_NETWORK, -1, -1, "f7 0c 02", false);
        row("interface no link", CMD_IDENTIFY_REPLY, TRANSPORT_NONE, -1, -1, "", false);
        row("interface past the kinds", CMD_IDENTIFY_REPLY, TRANSPORT_NETWORK + 1, -1, -1, "", false);
        // For the 0xF7 and 0xF2 requests type is sent before channel, giving ff f7, while the 0xF0
        // rows keep channel first.
        row("device id query", CMD_SYSTEM, 0xF7, 0xFF, -1, "ff f7", false);
        row("link request", CMD_SYSTEM, 0xF0, 0x7F, -1, "f0 7f", false);
        row("link release", CMD_SYSTEM, 0xF0, 0, -1, "f0 00", false);
        row("dump request", CMD_SYSTEM, 0xF2, 0xFF, 0, "ff f2 00", false);
        row("slave data request", CMD_SYSTEM, 0xF2, 0xFF, 0xC0, "ff f2 c0", false);
        row("request other", CMD_SYSTEM, 0xF2, 0xFF, 5, "", false);
        row("copy", CMD_COPY, -1, -1, -1, "f6 24 05 07", false);
        row("effect mode data", CMD_FX_MODE_DATA, -1, -1, -1, "f2 a0 24 00 ff 01 02 03", false);
        // After the switch come low cut frequency and type, high cut frequency and type, the low
        // and high shelf, and then gain, Q and a two-byte frequency for each of the five bands.
        row("eq block", CMD_EQ_BLOCK, -1, -1, -1,
            "f2 09 24 00 7f 0064 01 2710 02 11 12"
            "a0 20 1000 a1 21 1001 a2 22 1002 a3 23 1003 a4 24 1004",
            false);
        row("batch", CMD_BATCH, 0, 3, 2, "e1 03 02 aa bb", false);
    }
    // Builds each row twice, with slavePosition 0 and 1, and resets the sequence to 41 each time
    // so that the frame carries 42.
    void table()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        QFETCH(int, type);
        QFETCH(int, extra);
        QFETCH(QByteArray, payload);
        QFETCH(bool, routable);
        for (int position : {0, 1}) {
            AllData::slavePosition = position;
            AllData::frameSequence = 41;
            const QByteArray f = AllData::buildCommandFrame(kind, channel, type, extra);
            // Checked before the empty case on purpose: the sequence number moves on even when no
            // frame is produced.
            QCOMPARE(AllData::frameSequence, 42);
            if (payload.isEmpty()) {
                QVERIFY(f.isEmpty());
                continue;
            }
            // The prefix is part of the payload that makeFrame wraps, so the length and the
            // closing byte have to cover it.
            const QByteArray expected = frameOf((position && routable ? hex("e201") : QByteArray()) + payload);
            QCOMPARE(f.toHex(' '), expected.toHex(' '));
            // The expected acknowledgement ends in the sequence number of the frame just built, so
            // this must follow the build call.
            QCOMPARE(AllData::buildExpectedAck(), hex("658248") + char(42));
        }
    }

    // The sequence byte is 0 in this frame although the counter still advances to 42. The length
    // 00 03 counts the two payload bytes and the closing byte, and that byte, 74, is the low byte
    // of f5 + 7f = 174 hex. No routing prefix appears even with slavePosition 1.
    void statusAckIsUnsequenced()
    {
        AllData::slavePosition = 1;
        AllData::frameSequence = 41;
        QCOMPARE(AllData::buildCommandFrame(CMD_STATUS_ACK, 0xF5, 0x7F, -1), hex("c56b37333432000003f57f74"));
        QCOMPARE(AllData::frameSequence, 42);
    }

    // DCA numbers depend on the model: group 2 is channel 57 on the ZP32 but 46, 2e hex, on the
    // ZP24. The store is reset first, so the member has to be set again here. The payload starts
    // at byte 9 of a frame.
    void dcaAssignOnZP24()
    {
        zptest::resetStore(1);
        AllData::dcaParams[2].member[7] = 0x7F;
        const QByteArray f = AllData::buildCommandFrame(CMD_DCA_ASSIGN, 2, 7, -1);
        QCOMPARE(f.mid(9, 4), hex("2a 2e 07 7f"));
    }

    void autoMixGroupClearByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("count");
        QTest::newRow("ZP32") << 0 << 16;
        QTest::newRow("ZP24") << 1 << 12;
        QTest::newRow("ZP20") << 2 << 8;
    }
    void autoMixGroupClearByModel()
    {
        QFETCH(int, model);
        QFETCH(int, count);
        zptest::resetStore(model);
        const QByteArray f = AllData::buildCommandFrame(CMD_AUTO_MIX, 2, -1, -1);
        QCOMPARE(f.mid(9, 3), hex("f2 f8 02"));
        // The list starts at byte 12, after nine header bytes and the three bytes checked above.
        // Taking 13 off the frame size also leaves out the closing byte, so a list of the wrong
        // length fails as well.
        QCOMPARE(f.mid(12, f.size() - 13), QByteArray(count, char(100)));
    }

    void fullDumpFrame_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("dumpSize");
        QTest::newRow("ZP32") << 0 << 4764;
        QTest::newRow("ZP24") << 1 << 3843;
        QTest::newRow("ZP20") << 2 << 2934;
    }
    // The dump is compared with what buildAllDataItems returns for the same store, and its size is
    // pinned for each model. slavePosition is 1 to show that the dump starts with f2 00 and has no
    // routing prefix.
    void fullDumpFrame()
    {
        QFETCH(int, model);
        QFETCH(int, dumpSize);
        zptest::resetStore(model);
        AllData::slavePosition = 1;
        AllData::frameSequence = 41;
        const QByteArray f = AllData::buildCommandFrame(CMD_FULL_DUMP, 0xF2, -1, -1);
        QCOMPARE(f.size(), 10 + 2 + dumpSize);
        // Counts the dump, the two bytes f2 00 and the closing byte, stored high byte first. For
        // the ZP32 this is 4764 + 3 = 4767, or 129f hex, so byte 7 is 12 and byte 8 is 9f.
        const int length = dumpSize + 3;
        QCOMPARE(quint8(f[7]), quint8(length >> 8));
        QCOMPARE(quint8(f[8]), quint8(length & 0xFF));
        QCOMPARE(f.mid(9, 2), hex("f2 00"));
        QCOMPARE(f.mid(11, dumpSize), AllData::buildAllDataItems());
        // Wraps the payload taken from the frame again; 10 is the nine header bytes plus the
        // closing byte. Equality confirms the header, the sequence and the closing byte in one
        // step.
        QCOMPARE(f, frameOf(f.mid(9, f.size() - 10)));
    }
};

ZP_CORE_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
