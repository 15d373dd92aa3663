#pragma once
// Scripts a console stand-in to play a console of one model: the model reply,
// link acceptance or refusal, the full dump of a fixture store, or silence.
#include <QByteArray>
#include <QList>

namespace zptest {
class ConsoleStandIn;

struct ConsoleRole {
    int model = 0;            // 0 ZP32, 1 ZP24, 2 ZP20: the model byte of the reply
    bool answerIdentify = true;
    bool acceptLink = true;   // F1 F0 7F, otherwise F1 F0 7E
    bool answerLink = true;   // false: the link request is acknowledged, never answered
    QList<QByteArray> greeting; // sent unasked as soon as a client connects
    QByteArray dumpItems;     // data items sent as F2 00 on a dump request
    bool answerDump = true;
    int dumpCopies = 1;       // how many times each dump request is answered
    int handshakeCopies = 1;  // how many times the identify and link requests are answered
    QByteArray slaveData;     // F2 C0 payload on a slave data request (empty: no answer)
    QByteArray statusReport;  // sent as F2 F5 every statusEveryMs once linked (0: never)
    int statusEveryMs = 0;
};

void playConsole(ConsoleStandIn &console, const ConsoleRole &role);

// The data items a console of the model sends after a factory reset: faders
// at 0 dB, nothing muted or on PFL, pans centred, cut filters off at 20 Hz
// and 20 kHz, every EQ band at the store's defaults. A few channels differ, so
// pages show levels, assigns and curves (showcaseChannels). Builds on the
// store and leaves it as it was.
QByteArray factoryDumpItems(int model);
// The store's records of the current model set to that factory state.
void setFactoryValues();
// What differs from the factory state in the dump: input 1 at -5 dB on main
// L/R and SUB 1 with a boost, a cut and its low cut on; input 2 on main L/R;
// input 3 at +5 dB panned left; effect return 1 at -2.5 dB on main; SUB 1 on
// main L/R with a cut; MAIN with a boost, a cut and its high cut on. None of
// them is muted or has its EQ on.
void setShowcaseChannels();
// Names of the first channels, as a PC's channel-name file holds them.
void nameShowcaseChannels();

// The slave data block (the bytes after F2 C0) that carries the store's
// slave records and routing tables, laid out for the store's model; the
// bytes nothing is stored from are 0.
QByteArray slaveDataOfStore();
// The slave data block of a slave unit after a factory reset behind a console
// of the model, by the rules of factoryDumpItems: nothing routed between
// master and slave, no gain or 48 V. A few slave channels differ
// (setSlaveShowcaseChannels). Builds on the store and leaves it as it was.
QByteArray factorySlaveData(int model);
// The store's slave records and routing tables set to that factory state.
void setSlaveFactoryValues();
// What differs in the slave block: slave input 1 at -5 dB on slave output 1
// and the master's main L/R, with a boost, a cut and its low cut on; slave
// input 3 panned left; slave output 2 with a cut. None of them is muted or
// has its EQ on.
void setSlaveShowcaseChannels();
// The model byte a console of the model sends in its identify reply.
int modelByte(int model);
} // namespace zptest
