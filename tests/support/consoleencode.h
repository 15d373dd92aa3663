#pragma once
// The console's messages encoded by the tests' own code, from the wire
// layouts of the console's messages and the store's records, without the
// program's builders: a test that sends these sees a builder and a reader
// of the program that are wrong the same way.
//
// Everything reads the store as it is (ConsoleState::inConsole puts the
// console's state there) for the model in the store; payloads start at the
// message code, without the frame around them.
#include <QByteArray>
#include <QList>

#include "commandcatalog.h"
#include "records.h"

namespace zptest {
namespace encode {

// The data items of the whole dump (what follows F2 00).
QByteArray dumpItems();
// A scene as the console sends it when one is recalled: F3 01 slot, items.
QByteArray scene(int slot);
// The EQ bands of a channel's block: 5 for inputs and returns, 15 for SUB
// and aux buses, 31 for MAIN, 11 for the slave outputs; 0 for none.
int eqBands(int channel);
// The EQ block of a channel (what follows F2 09 ch 00); empty for a
// channel without EQ.
QByteArray eqBlock(int channel);
// The slave data block (what follows F2 C0).
QByteArray slaveData();
// One effect engine's mode block: modeId, the five selectors, then the
// blocks in the order wah-wah, distortion, pitch shift, reverb/delay, mod-fx.
QByteArray fxModeBlock(const EFF_Param &r);
// The bytes of effect block 0..4 (0 wah-wah, 1 distortion, 2 pitch shift,
// 3 reverb/delay, 4 mod-fx) of an engine; null for another number.
quint8 *fxBlock(EFF_Param &r, int block, int *size);
// An effect engine's mode message, F2 A0 ch sel: sel 0 the mode block,
// sel 1..5 selector sel - 1 and effect block sel - 1; empty for a channel
// that is no engine.
QByteArray fxModeMessage(int channel, int sel);

// The level bytes at the head of a status report for the model, and the
// slave unit's.
int statusLevelCount();
enum { SlaveLevelCount = 30 };
// A status report: F2 F5, the levels, the slave flag, the slave unit's
// levels while it is there, then the MP3 section. Levels are padded with 0
// or cut to their counts.
QByteArray statusReport(const QByteArray &levels, bool slave, const QByteArray &slaveLevels,
                        const QByteArray &mp3 = QByteArray());
// A report with every level at level and every slave level at slaveLevel.
QByteArray statusReport(int level, bool slave, int slaveLevel);

// One parameter edit as the console sends it when it is made there, from
// the store: code, channel and the value bytes, behind the slave route E2
// position when position is not 0 and the message is a parameter's. Empty
// where no such message exists.
QByteArray edit(const CommandArgs &c, int position);
// Every edit the console makes for the model in the store: position 0 the
// master's parameters (and the routing to the slave unit), another the
// slave unit's.
QList<CommandArgs> edits(int position);

// Which parameter a payload sets, in the send queue's sense: the code, the
// channel and every addressing byte; for a routed one the route and the
// inner payload's key. Empty for an action, which replaces nothing.
QByteArray payloadKey(const QByteArray &payload);
// The same of a whole frame.
QByteArray frameKey(const QByteArray &frame);

} // namespace encode
} // namespace zptest
