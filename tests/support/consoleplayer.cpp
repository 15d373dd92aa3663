#include "consoleplayer.h"

#include <QTimer>

#include <cstring>

#include "alldata.h"
#include "storeimage.h"
#include "bytecursor.h"
#include "consolestandin.h"
#include "fxmodeblock.h"
#include "protocol.h"

namespace zptest {

int modelByte(int model)
{
    static const int bytes[3] = {0x32, 0x24, 0x20};
    return model >= 0 && model <= 2 ? bytes[model] : 0;
}

void playConsole(ConsoleStandIn &console, const ConsoleRole &role)
{
    console.clearScript();
    console.greetWith(role.greeting);
    ConsoleStandIn *c = &console;
    if (role.answerIdentify) {
        const QByteArray reply = QByteArray("\xF7\x14", 2) + char(modelByte(role.model));
        const int copies = role.handshakeCopies;
        console.onPayload(hexBytes("FF F7"), [c, reply, copies](const QByteArray &) {
            for (int i = 0; i < copies; ++i)
                c->sendFrame(reply);
        });
    }
    const QByteArray link = role.acceptLink ? hexBytes("F1 F0 7F") : hexBytes("F1 F0 7E");
    QTimer *status = nullptr;
    if (role.statusEveryMs > 0 && role.acceptLink) {
        status = new QTimer(&console);
        const QByteArray report = hexBytes("F2 F5") + role.statusReport;
        QObject::connect(status, &QTimer::timeout, c, [c, report]() {
            if (c->isConnected())
                c->sendFrame(report);
        });
        status->setInterval(role.statusEveryMs);
    }
    const int linkCopies = role.answerLink ? role.handshakeCopies : 0;
    console.onPayload(hexBytes("F0 7F"), [c, link, status, linkCopies](const QByteArray &) {
        for (int i = 0; i < linkCopies; ++i)
            c->sendFrame(link);
        if (status)
            status->start();
    });
    if (role.answerDump) {
        const QByteArray dump = hexBytes("F2 00") + role.dumpItems;
        const int copies = role.dumpCopies;
        console.onPayload(hexBytes("FF F2 00"), [c, dump, copies](const QByteArray &) {
            for (int i = 0; i < copies; ++i)
                c->sendFrame(dump);
        });
    }
    if (!role.slaveData.isEmpty()) {
        const QByteArray slave = hexBytes("F2 C0") + role.slaveData;
        console.onPayload(hexBytes("FF F2 C0"), [c, slave](const QByteArray &) { c->sendFrame(slave); });
    }
}

namespace {

// The fader value the fader law shows as 0 dB.
int unityFader()
{
    for (int v = 0; v <= 255; ++v)
        if (AllData::faderText(v) == QLatin1String("0dB"))
            return v;
    return 0;
}

const int panCentre = 100; // "L = R"
const int on = 127;
// The ends of the frequency range, where a bypassed cut filter rests.
const int lowestFreq = 20;
const int highestFreq = 20000;

template <typename R>
void setStrip(R &r, int bands)
{
    r.mute = 0;
    r.pfl = 0;
    r.fader = unityFader();
    r.lowCutFreq = lowestFreq;
    r.highCutFreq = highestFreq;
    r.lowCutType = 0; // bypass
    r.highCutType = 0;
    r.eqOn = 0;
    AllData::defaultEqData(r.eqGain, r.eqFreq, r.eqQ, bands);
}

// Input 1 of the console and of the slave unit: -5 dB on the first SUB (slave
// output), with a boost, a cut and its low cut on.
void setShowcaseInput(Input_Param &r)
{
    r.fader = unityFader() - 30; // -5 dB
    r.subAssign[0] = on;
    r.eqGain[1] = AllData::gainToValue(6.0f);
    r.eqGain[3] = AllData::gainToValue(-4.5f);
    r.lowCutType = 1;
    r.lowCutFreq = 80;
}

// The layout of the model in the store: every layout global, then the model's.
void takeLayout(int model)
{
    AllData::assignModelLayout(0);
    AllData::assignModelLayout(model);
}

// The store as it was, put back with the model's layout when the scope ends:
// the dump and the slave block are built from records set up for them.
struct StoreCopy {
    const StoreImage image = StoreImage::capture();
    const int model = AllData::mixerModel;
    ~StoreCopy()
    {
        image.restore();
        takeLayout(model);
    }
};

// A slave channel's fader, cut filters and EQ switch, in the block's order.
template <typename R>
void writeFilters(ByteWriter &w, const R &r)
{
    w.u8(r.fader);
    w.u16(r.lowCutFreq);
    w.u8(r.lowCutType);
    w.u16(r.highCutFreq);
    w.u8(r.highCutType);
    w.u8(r.eqOn);
}

// Gains of every band, then Qs, then frequencies.
template <typename R>
void writeBandRows(ByteWriter &w, const R &r, int bands)
{
    for (int b = 0; b < bands; ++b)
        w.u8(r.eqGain[b]);
    for (int b = 0; b < bands; ++b)
        w.u8(r.eqQ[b]);
    for (int b = 0; b < bands; ++b)
        w.u16(r.eqFreq[b]);
}

void writeRow(ByteWriter &w, const quint8 *row, int n)
{
    for (int i = 0; i < n; ++i)
        w.u8(row[i]);
}

} // namespace

void setFactoryValues()
{
    using A = AllData;
    for (int ch = 0; ch <= A::stereo2Channel; ++ch) {
        Input_Param &r = A::inputParams[ch];
        setStrip(r, 5);
        r.pan = panCentre;
        r.compGain = unityFader();
    }
    for (int e = 0; e <= A::lastEffChannel - A::effChannel1; ++e) {
        EFF_Param &r = A::effParams[e];
        setStrip(r, 5);
        r.modeId = 1;
    }
    for (int ch = A::subChannel1; ch <= A::mainChannel; ++ch) {
        Output_Param &r = *A::outputRecord(ch);
        setStrip(r, ch == A::mainChannel ? 31 : 15);
        r.pan = panCentre;
        r.compGain = unityFader();
    }
    for (DCA_Param &d : A::dcaParams) {
        d.mute = 0;
        d.fader = quint8(unityFader());
    }
}

void setShowcaseChannels()
{
    using A = AllData;
    Input_Param &in1 = A::inputParams[0];
    setShowcaseInput(in1);
    in1.assignLeft = in1.assignRight = on;
    Input_Param &in2 = A::inputParams[1];
    in2.assignLeft = in2.assignRight = on;
    Input_Param &in3 = A::inputParams[2];
    in3.fader = unityFader() + 25; // +5 dB
    in3.pan = panCentre - 40;
    EFF_Param &fx1 = A::effParams[0];
    fx1.fader = unityFader() - 15; // -2.5 dB
    fx1.mainAssign = on;
    Output_Param &sub1 = *A::outputRecord(A::subChannel1);
    sub1.assignLeft = sub1.assignRight = on;
    sub1.eqGain[7] = A::gainToValue(-5.0f);
    Output_Param &main = *A::outputRecord(A::mainChannel);
    main.eqGain[4] = A::gainToValue(3.0f);
    main.eqGain[23] = A::gainToValue(-6.0f);
    main.highCutType = 1;
    main.highCutFreq = 16000;
}

void nameShowcaseChannels()
{
    AllData::chNames[0] = QStringLiteral("Vocal");
    AllData::chNames[1] = QStringLiteral("Guitar");
    AllData::chNames[2] = QStringLiteral("Keys");
}

QByteArray factoryDumpItems(int model)
{
    const StoreCopy kept;
    takeLayout(model);
    std::memset(AllData::inputParams, 0, sizeof AllData::inputParams);
    std::memset(AllData::effParams, 0, sizeof AllData::effParams);
    std::memset(AllData::outputParams, 0, sizeof AllData::outputParams);
    std::memset(AllData::dcaParams, 0, sizeof AllData::dcaParams);
    setFactoryValues();
    setShowcaseChannels();
    return AllData::buildAllDataItems();
}

QByteArray slaveDataOfStore()
{
    using A = AllData;
    enum { SLAVE_CHANNELS = 27, SLAVE_INPUTS = 16, SLAVE_OUTPUTS = 8, SLAVE_ENGINES = 2 };
    const LayoutCounts c = LayoutCounts::current();
    const SlaveSendTable &t = A::slaveSendTable;
    QByteArray b;
    ByteWriter w(b);
    const int first = A::slaveInputChannel1;
    for (int pass = 0; pass < 2; ++pass) {
        for (int ch = first; ch < first + SLAVE_CHANNELS; ++ch) {
            if (const Input_Param *r = A::inputRecord(ch))
                w.u8(pass ? r->pfl : r->mute);
            else if (const EFF_Param *r = A::effRecord(ch))
                w.u8(pass ? r->pfl : r->mute);
            else if (const Output_Param *r = A::outputRecord(ch))
                w.u8(pass ? r->pfl : r->mute);
            else
                w.u8(0);
        }
    }
    for (int i = 0; i < SLAVE_INPUTS; ++i)
        w.u8(A::slaveInputParams[i].inputGain);
    for (int i = 0; i < SLAVE_INPUTS; ++i)
        w.u8(A::slaveInputParams[i].phantom48V);

    writeRow(w, t.bridgePfl, c.C);
    for (const auto &row : t.bridgeFx)
        writeRow(w, row, c.I);
    for (const auto &row : t.bridgeOut)
        writeRow(w, row, c.C);
    writeRow(w, t.slaveSendPfl, SLAVE_CHANNELS);
    for (const auto &row : t.slaveSendLR)
        writeRow(w, row, SLAVE_CHANNELS);
    for (int r = 0; r < c.E; ++r)
        writeRow(w, t.slaveSendFxLevel[r], SLAVE_INPUTS);
    for (int r = 0; r < c.S; ++r)
        writeRow(w, t.slaveSendOut[r], SLAVE_CHANNELS);
    for (int r = 0; r < c.A; ++r)
        writeRow(w, t.slaveSendAuxLevel[r], SLAVE_CHANNELS);
    for (int r = 0; r < c.A; ++r)
        writeRow(w, t.slaveSendAux[r], SLAVE_CHANNELS);

    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < SLAVE_INPUTS; ++i)
            w.u8(A::slaveInputParams[i].fxSendLevel[e]);
    for (int i = 0; i < SLAVE_INPUTS; ++i)
        w.u8(A::slaveInputParams[i].pan);

    // Slave channels up to the second output to each slave output; the
    // outputs' own two bytes carry nothing.
    for (int out = 0; out < SLAVE_OUTPUTS; ++out) {
        for (int ch = first; ch <= A::slaveOutputChannel2; ++ch) {
            if (const Input_Param *r = A::inputRecord(ch))
                w.u8(r->subAssign[out]);
            else if (const EFF_Param *r = A::effRecord(ch))
                w.u8(r->subAssign[out]);
            else
                w.u8(0);
        }
    }

    for (const Input_Param &r : A::slaveInputParams) {
        writeFilters(w, r);
        w.u8(r.lowShelf);
        w.u8(r.highShelf);
        writeBandRows(w, r, 5);
        for (int v : {r.gateThreshold, r.gateAttack, r.gateHold, r.gateRelease, r.gateOn, r.compThreshold,
                      r.compRatio, r.compAttack, r.compRelease, r.compOn, r.delay})
            w.u8(v);
    }
    for (int e = 0; e < SLAVE_ENGINES; ++e) {
        const EFF_Param &r = A::slaveEffParams[e];
        writeFilters(w, r);
        w.u8(r.lowShelf);
        w.u8(r.highShelf);
        writeBandRows(w, r, 5);
        for (int i = 0; i < 11; ++i)
            w.u8(0);
    }
    for (int o = 0; o < SLAVE_OUTPUTS; ++o) {
        const Output_Param &r = A::slaveOutputParams[o];
        writeFilters(w, r);
        writeBandRows(w, r, 11);
        for (int v : {r.compThreshold, r.compRatio, r.compAttack, r.compRelease, r.compOn, r.delayLeft, r.phaseInvert})
            w.u8(v);
    }
    for (int e = 0; e < SLAVE_ENGINES; ++e)
        writeFxModeBlock(w, A::slaveEffParams[e]);
    return b;
}

void setSlaveFactoryValues()
{
    using A = AllData;
    for (Input_Param &r : A::slaveInputParams) {
        setStrip(r, 5);
        r.pan = panCentre;
    }
    for (EFF_Param &r : A::slaveEffParams) {
        setStrip(r, 5);
        r.modeId = 1;
    }
    for (Output_Param &r : A::slaveOutputParams)
        setStrip(r, 11);
}

void setSlaveShowcaseChannels()
{
    using A = AllData;
    setShowcaseInput(A::slaveInputParams[0]);
    A::slaveSendTable.slaveSendLR[0][0] = A::slaveSendTable.slaveSendLR[1][0] = on;
    Input_Param &in3 = A::slaveInputParams[2];
    in3.pan = panCentre - 40;
    Output_Param &out2 = A::slaveOutputParams[1];
    out2.eqGain[5] = A::gainToValue(-5.0f);
}

QByteArray factorySlaveData(int model)
{
    const StoreCopy kept;
    takeLayout(model);
    std::memset(AllData::slaveInputParams, 0, sizeof AllData::slaveInputParams);
    std::memset(AllData::slaveEffParams, 0, sizeof AllData::slaveEffParams);
    std::memset(AllData::slaveOutputParams, 0, sizeof AllData::slaveOutputParams);
    std::memset(&AllData::slaveSendTable, 0, sizeof AllData::slaveSendTable);
    setSlaveFactoryValues();
    setSlaveShowcaseChannels();
    return slaveDataOfStore();
}

} // namespace zptest
