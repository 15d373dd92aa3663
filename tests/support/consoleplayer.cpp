#include "consoleplayer.h"

#include <QTimer>

#include <cstring>

#include "alldata.h"
#include "storeimage.h"
#include "consolestandin.h"
#include "consoleencode.h"
#include "protocol.h"

namespace zptest {

// An index outside 0 to 2 gives 0 instead of reading beyond the table.
int modelByte(int model)
{
    static const int bytes[3] = {0x32, 0x24, 0x20};
    return model >= 0 && model <= 2 ? bytes[model] : 0;
}

// The handlers run long after this call, when role may be gone, so they capture finished payloads,
// counts and the console's pointer, never the role itself.
void playConsole(ConsoleStandIn &console, const ConsoleRole &role)
{
    console.clearScript();
    console.greetWith(role.greeting);
    ConsoleStandIn *c = &console;
    if (role.answerIdentify) {
        // The length is given since the two bytes are raw data; for model 1 the reply is F7 14 24.
        const QByteArray reply = QByteArray("\xF7\x14", 2) + char(modelByte(role.model));
        const int copies = role.handshakeCopies;
        console.onPayload(hexBytes("FF F7"), [c, reply, copies](const QByteArray &) {
            for (int i = 0; i < copies; ++i)
                c->sendFrame(reply);
        });
    }
    const QByteArray link = role.acceptLink ? hexBytes("F1 F0 7F") : hexBytes("F1 F0 7E");
    QTimer *status = nullptr;
    // The timer is a child of the console and goes with it. It is only prepared here; the handler
    // of the link request starts it, so no report precedes that request.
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
        // Starting a running timer only restarts its interval, so a repeated link request does not
        // double the reports.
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
        // The third byte keeps this request apart from the dump request, FF F2 00; neither prefix
        // matches the other's payload. Without slave data no handler is set, so the request gets
        // no answer.
        console.onPayload(hexBytes("FF F2 C0"), [c, slave](const QByteArray &) { c->sendFrame(slave); });
    }
}

namespace {

// The fader value the fader law shows as 0 dB.
int unityFader()
{
    // Searched for in the fader law itself, so the fixtures follow a change of the law; 0 when no
    // value reads 0dB.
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

// One body for input, effect and output records, which share these field names. bands must suit
// the record's EQ arrays. Fields not set here, such as assigns and sends, keep their values, which
// is why the block builders zero the records first.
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
    // Below 0 dB the fixtures count 6 steps to a dB (30 for 5 dB, 15 for 2.5 dB), above it 5 (25
    // for 5 dB).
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
        // The image goes back first, then the layout of the model that was current when the copy
        // was made.
        image.restore();
        takeLayout(model);
    }
};

} // namespace

// Walks the channel numbers of the current layout, so the layout has to be taken before. Outputs
// are reached through outputRecord, which must have a record for every channel from the first SUB
// to MAIN.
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
        // The search in unityFader ends at 255, so the cast loses nothing.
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
    // 60, to the left of the centre at 100.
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
    // Has to come before the layout and the records are touched. The return value is encoded
    // before this object is destroyed, so the encoder still sees the fixture.
    const StoreCopy kept;
    takeLayout(model);
    // sizeof covers all records only as long as these are true arrays, and zeroing them this way
    // needs plain data records.
    std::memset(AllData::inputParams, 0, sizeof AllData::inputParams);
    std::memset(AllData::effParams, 0, sizeof AllData::effParams);
    std::memset(AllData::outputParams, 0, sizeof AllData::outputParams);
    std::memset(AllData::dcaParams, 0, sizeof AllData::dcaParams);
    setFactoryValues();
    setShowcaseChannels();
    return encode::dumpItems();
}

QByteArray slaveDataOfStore()
{
    return encode::slaveData();
}

// Leaves the routing table alone; factorySlaveData clears that itself before the showcase adds its
// one route.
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
