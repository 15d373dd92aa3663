// The tests' own encoders of the console's messages (consoleencode) against
// the program's builders, on stores whose every field holds a value of its
// own: the same bytes for the dump, a scene, every EQ block, the effect
// mode blocks, the status report and every parameter edit, the same send
// queue key for every frame; the slave block, which the program only
// reads, read back into the same store.
#include <QtTest>

#include <cstring>

#include "alldata.h"
#include "commandcatalog.h"
#include "consoleencode.h"
#include "consoleplayer.h"
#include "fxmodeblock.h"
#include "protocol.h"
#include "sendqueue.h"
#include "statusreport.h"
#include "storeimage.h"
#include "testcore.h"
#include "variedstore.h"

using A = AllData;
using namespace zptest;

namespace {

// Indexed by model number, as are the three-entry size and count tables in the tests below, so the
// orders must stay in step. The names become part of the data row tags.
const char *const modelNames[3] = {"ZP32", "ZP24", "ZP20"};

// Frequencies across 20 Hz .. 20 kHz and master delays across 16 bits, so
// that the high bytes of two-byte values differ from 0 and from each other.
void widenTwoByteFields()
{
    // One counter feeds both the frequencies and the delays, so the order of the loops below
    // decides which value lands where. Both encoders read the same store, so a new order changes
    // the values but not what the tests expect.
    int k = 0;
    // Stays within 20 to 20000: the remainder is at most 19980. The first calls give 20, 4119,
    // 8218, 12317, 16416 and then 534, where 5 * 4099 = 20495 wraps round. 4099 and 19981 share no
    // factor, so a frequency can come back only after 19981 steps of the counter.
    auto f = [&k]() { return 20 + (k++ * 4099) % 19981; };
    // The auto parameter lets one lambda serve input, effect and output records, which have these
    // three members in common. The caller passes the number of bands to fill: 5 for inputs and
    // effects, 31 for outputs, 11 for the slave unit's outputs.
    auto strip = [&](auto &r, int bands) {
        r.lowCutFreq = f();
        r.highCutFreq = f();
        for (int b = 0; b < bands; ++b)
            r.eqFreq[b] = f();
    };
    for (Input_Param &r : A::inputParams)
        strip(r, 5);
    for (Input_Param &r : A::slaveInputParams)
        strip(r, 5);
    for (EFF_Param &r : A::effParams)
        strip(r, 5);
    for (EFF_Param &r : A::slaveEffParams)
        strip(r, 5);
    for (Output_Param &r : A::outputParams) {
        strip(r, 31);
        // 7919 is odd, so multiples of it run through all 65536 values before one repeats. Left
        // and right each take a step of the counter and so differ within a record.
        r.delayLeft = (k++ * 7919) % 65536;
        r.delayRight = (k++ * 7919) % 65536;
    }
    // Only the frequencies are widened here. The delays of these records keep what the fill gave
    // them.
    for (Output_Param &r : A::slaveOutputParams)
        strip(r, 11);
    for (FeedBack_Param &r : A::feedBackParams)
        for (int &v : r.notchFreq)
            v = f();
}

// Puts the global store into the state a data row asks for. The order matters: the reset selects
// the model, the fill gives the fields their values, the widening replaces some of them, and the
// auto-mixer fields come last so that no earlier step can overwrite them.
void takeStore(int model, bool wide)
{
    resetStore(model);
    fillVariedStore();
    if (wide)
        widenTwoByteFields();
    // an auto-mixer assignment that addresses a slot in each group
    A::inputParams[2].autoMixFlag = AUTOMIX_ASSIGN;
    A::inputParams[2].autoMixGroup = 1;
    A::inputParams[2].autoMixSlot = 0;
    A::inputParams[3].autoMixFlag = AUTOMIX_ASSIGN;
    A::inputParams[3].autoMixGroup = 2;
    A::inputParams[3].autoMixSlot = 1;
}

// Six rows, each model with and without the wide values, tagged for example "ZP32" and "ZP32
// wide". The tests that take these rows must fetch both columns and pass them to takeStore.
void storeRows()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("wide");
    for (int m = 0; m < 3; ++m)
        for (bool wide : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(modelNames[m], wide ? " wide" : "")))
                << m << wide;
}

// Spells out a command for failure messages, where the bytes alone would not tell which edit went
// wrong.
QString argsText(const CommandArgs &c)
{
    return QStringLiteral("kind %1 channel %2 type %3 extra %4").arg(c.kind).arg(c.channel).arg(c.type).arg(c.extra);
}

} // namespace

// Each test sets up the global store, has the tests' encoder and the program's code work from it,
// and compares the results. Fixed sizes and counts stand beside many comparisons, because two
// encoders that left out the same field would still agree with each other.
class TestConsoleEncode : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetStore(0); }
    // Edits and keys set this global. Qt Test runs cleanup even when a check has failed and
    // returned early, so the next row or test does not inherit the slave position.
    void cleanup() { A::slavePosition = 0; }

    void dumpAndScene_data()
    {
        storeRows();
    }
    void dumpAndScene()
    {
        QFETCH(int, model);
        QFETCH(bool, wide);
        takeStore(model, wide);
        // Compared as spaced hex so that a mismatch prints as readable bytes.
        const QByteArray items = encode::dumpItems();
        QCOMPARE(items.toHex(' '), A::buildAllDataItems().toHex(' '));
        static const int sizes[3] = {4764, 3843, 2934};
        QCOMPARE(items.size(), sizes[model]);
        // Scene number 42 is 0x2a, the last of the three header bytes. The items behind the header
        // are the same as those of the dump.
        QCOMPARE(encode::scene(42), QByteArray::fromHex("f3012a") + A::buildAllDataItems());
    }

    void eqBlocks_data() { storeRows(); }
    void eqBlocks()
    {
        QFETCH(int, model);
        QFETCH(bool, wide);
        takeStore(model, wide);
        int blocks = 0;
        // The range deliberately takes in channels that have no EQ block. For those both builders
        // must return nothing, and only the non-empty blocks are counted.
        for (int ch = 0; ch <= 126; ++ch) {
            const QByteArray own = encode::eqBlock(ch);
            QVERIFY2(own == EqBlock::build(ch), qPrintable(QStringLiteral("channel %1").arg(ch)));
            QCOMPARE(encode::eqBands(ch), EqBlock::bandCount(ch));
            if (!own.isEmpty()) {
                QCOMPARE(own.size(), EqBlock::size(ch));
                ++blocks;
            }
        }
        // inputs and returns, the buses to MAIN, the slave unit's 27 channels
        QCOMPARE(blocks, A::lastEffChannel + 1 + A::mainChannel - A::subChannel1 + 1 + 27);
    }

    void fxModeBlocks_data() { storeRows(); }
    void fxModeBlocks()
    {
        QFETCH(int, model);
        QFETCH(bool, wide);
        takeStore(model, wide);
        for (EFF_Param *records : {A::effParams, A::slaveEffParams})
            for (int e = 0; e < 2; ++e) {
                QByteArray program;
                ByteWriter w(program);
                writeFxModeBlock(w, records[e]);
                QCOMPARE(encode::fxModeBlock(records[e]).toHex(' '), program.toHex(' '));
                QCOMPARE(program.size(), 47);
                for (int block = 0; block < FX_BLOCK_COUNT; ++block) {
                    int size = 0;
                    const quint8 *own = encode::fxBlock(records[e], block, &size);
                    const FxBlockBytes b = fxBlockBytes(records[e], block);
                    // This compares pointers, not contents: both functions must name the same
                    // place in the record. The size is checked separately on the next line.
                    QCOMPARE(own, b.bytes);
                    QCOMPARE(size, b.size);
                }
            }
    }

    // The program reads the slave block; read back, the block the tests
    // encode leaves every field it carries as it was, and has the size the
    // layout gives for the model.
    void slaveBlock_data() { storeRows(); }
    void slaveBlock()
    {
        QFETCH(int, model);
        QFETCH(bool, wide);
        takeStore(model, wide);
        // A larger value would lose its high byte on the way, 0x1234 coming back as 0x34, and the
        // two images would differ. The mask therefore has to come before the first capture.
        for (Output_Param &r : A::slaveOutputParams)
            r.delayLeft &= 0xFF; // one byte in the block
        const StoreImage before = StoreImage::capture();
        const QByteArray block = encode::slaveData();
        static const int sizes[3] = {2864, 2587, 2386};
        QCOMPARE(block.size(), sizes[model]);
        A::parseSlaveData(block);
        const StoreImage after = StoreImage::capture();
        // This shows that reading the block changes nothing, which a parser that wrote nothing
        // would also pass. The second read, into a freshly reset store, closes that gap.
        QVERIFY(before == after);
        // and every slave field the block carries came from it
        resetStore(model);
        A::parseSlaveData(block);
        const StoreImage fromBlock = StoreImage::capture();
        before.restore();
        // Samples from each record rather than a full comparison, since the reset store also holds
        // fields that the block does not carry. Index 4 is the last of an input's five bands, as
        // index 10 is the last of a slave output's eleven.
        for (int i = 0; i < 17; ++i) {
            const Input_Param &a = before.slaveInputParams[i], &b = fromBlock.slaveInputParams[i];
            QCOMPARE(b.mute, a.mute);
            QCOMPARE(b.fader, a.fader);
            QCOMPARE(b.eqFreq[4], a.eqFreq[4]);
            QCOMPARE(b.delay, a.delay);
        }
        for (int k = 0; k < 8; ++k) {
            QCOMPARE(fromBlock.slaveOutputParams[k].phaseInvert, before.slaveOutputParams[k].phaseInvert);
            QCOMPARE(fromBlock.slaveOutputParams[k].eqQ[10], before.slaveOutputParams[k].eqQ[10]);
        }
        QCOMPARE(fromBlock.slaveEffParams[1].reverbDelayParam[11], before.slaveEffParams[1].reverbDelayParam[11]);
        QCOMPARE(fromBlock.slaveSendTable.bridgeOut[7][A::mainChannel], before.slaveSendTable.bridgeOut[7][A::mainChannel]);
    }

    void statusReports_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("slave");
        for (int m = 0; m < 3; ++m)
            for (bool slave : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(modelNames[m], slave ? " slave" : ""))) << m << slave;
    }
    void statusReports()
    {
        QFETCH(int, model);
        QFETCH(bool, slave);
        resetStore(model);
        static const int counts[3] = {64, 56, 42};
        QCOMPARE(encode::statusLevelCount(), counts[model]);
        QCOMPARE(encode::statusLevelCount(), StatusReport::levelCount());
        for (int level : {0, 7, 59})
            QCOMPARE(encode::statusReport(level, slave, level + 3).toHex(' '),
                     StatusReport::build(level, slave, level + 3).toHex(' '));
        // levels of their own land in the meters the report's layout names
        QByteArray levels, slaveLevels;
        // Each level is its own index plus one, so a meter's value tells which position of the
        // report it was read from.
        for (int i = 0; i < encode::statusLevelCount(); ++i)
            levels.append(char(i + 1));
        // The slave levels start at 100 in the same way: index 16 gives 116 and index 26 gives
        // 126. Index 29 gives 129, which only comes back whole if the byte is read as unsigned.
        for (int i = 0; i < encode::SlaveLevelCount; ++i)
            slaveLevels.append(char(100 + i));
        const QByteArray report = encode::statusReport(levels, slave, slaveLevels, QByteArray::fromHex("01"));
        int left = 0, right = 0;
        QByteArray tail;
        // Skips the two header bytes. The call writes the channel meters into the store, returns
        // the two master levels through left and right, and hands over what follows the levels as
        // tail.
        QVERIFY(StatusReport::readLevels(report.mid(2), left, right, tail));
        const StatusReport::Tail t = StatusReport::readTail(tail);
        const int e = A::lastEffChannel - A::effChannel1 + 1, outs = A::mainChannel - A::subChannel1 + 1;
        // The expected values follow the report's order: inputs, effect returns, buses and the
        // left master level, then the right-hand levels from the digital channel on, with the
        // right master level last. For ZP32, with 64 levels, the last bus must read 63 on the
        // right and the right master level 64.
        QCOMPARE(A::inputParams[A::stereo2Channel].meterLeft, A::effChannel1);
        QCOMPARE(A::effParams[e - 1].meterLeft, A::effChannel1 + e);
        QCOMPARE(A::outputParams[outs - 1].meterLeft, A::effChannel1 + e + outs);
        QCOMPARE(left, A::effChannel1 + e + outs + 1);
        QCOMPARE(A::inputParams[A::digitalChannel].meterRight, left + 1);
        QCOMPARE(A::outputParams[outs - 1].meterRight, encode::statusLevelCount() - 1);
        QCOMPARE(right, encode::statusLevelCount());
        QCOMPARE(t.slavePresent, slave ? 1 : 0);
        QCOMPARE(t.mp3, QByteArray::fromHex("01"));
        if (slave) {
            QCOMPARE(A::slaveInputParams[16].meterLeft, 116);
            QCOMPARE(A::slaveOutputParams[7].meterLeft, 126);
            QCOMPARE(A::slaveEffParams[1].meterRight, 129);
        }
    }

    // Every edit of the program's catalogue and every edit the tests
    // encode, master and slave unit, built by both with the same bytes.
    void edits_data()
    {
        // Twelve rows: three models, narrow and wide values, master and slave position. The keys
        // test reuses them.
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("position");
        for (int m = 0; m < 3; ++m)
            for (bool wide : {false, true})
                for (int position : {0, 1})
                    QTest::newRow(qPrintable(QStringLiteral("%1%2%3").arg(modelNames[m], wide ? " wide" : "",
                                                                           position ? " slave" : "")))
                        << m << wide << position;
    }
    void edits()
    {
        QFETCH(int, model);
        QFETCH(bool, wide);
        QFETCH(int, position);
        takeStore(model, wide);
        // The program's builder takes no position argument, unlike encode::edit, so this global
        // must match the position passed there. It is set before either list of edits is built.
        A::slavePosition = position;
        QStringList wrong;
        const QList<CommandArgs> catalogue = editCommands();
        const QList<CommandArgs> own = encode::edits(position);
        // Guards against a catalogue that comes back empty or nearly so, with which the loop below
        // would prove little.
        QVERIFY(catalogue.size() > 100);
        for (const QList<CommandArgs> *list : {&catalogue, &own})
            for (const CommandArgs &c : *list) {
                const QByteArray mine = encode::edit(c, position);
                const QByteArray program = A::commandPayload(c.kind, c.channel, c.type, c.extra);
                // Two empty payloads would compare equal, so an edit that neither side can build
                // is counted as wrong too.
                if (mine != program || mine.isEmpty())
                    wrong << QStringLiteral("%1: own %2, program %3")
                                 .arg(argsText(c), QString::fromLatin1(mine.toHex(' ')),
                                      QString::fromLatin1(program.toHex(' ')));
            }
        // every kind the program edits the tests encode; the catalogue adds
        // buses, engines and members past the model's, which no console sends
        QSet<int> kinds, ownKinds;
        for (const CommandArgs &c : catalogue)
            kinds << c.kind;
        for (const CommandArgs &c : own)
            ownKinds << c.kind;
        QCOMPARE(ownKinds, kinds);
        // Mismatches are collected instead of stopping at the first, so that one run shows a
        // pattern. The message is cut to the first 20.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(QLatin1Char('\n'))));
    }

    // The key of every frame the window sends: its edits (a frame of each,
    // master and slave unit) and its actions and requests.
    void keys_data() { edits_data(); }
    void keys()
    {
        QFETCH(int, model);
        QFETCH(bool, wide);
        QFETCH(int, position);
        takeStore(model, wide);
        A::slavePosition = position;
        QList<CommandArgs> frames = encode::edits(position);
        // Frames that are not parameter edits. CMD_SYSTEM and CMD_AUTO_MIX appear several times
        // with different arguments, so that the keys are compared for each variant and not just
        // once per kind.
        frames << CommandArgs{CMD_STATUS_ACK, 0xF5, 0x7F, -1} << CommandArgs{CMD_POLL, 0xFA, -1, -1}
               << CommandArgs{CMD_SCENE_SAVE, 0xF3, 5, -1} << CommandArgs{CMD_SCENE_RECALL, 0xF3, 5, -1}
               << CommandArgs{CMD_EQ_RESET, 0xFD, -1, -1} << CommandArgs{CMD_COPY, 0, -1, -1}
               << CommandArgs{CMD_FULL_DUMP, 0xF2, -1, -1} << CommandArgs{CMD_FX_MODE_DATA, 0, -1, -1}
               << CommandArgs{CMD_EQ_BLOCK, 0, -1, -1} << CommandArgs{CMD_DCA_CLEAR, A::dcaChannel1 + 2, -1, -1}
               << CommandArgs{CMD_FX_MODE_RECALL, A::effChannel1, -1, -1}
               << CommandArgs{CMD_FX_MODE_RECALL, A::slaveEffChannel1, -1, -1}
               << CommandArgs{CMD_USER_MODE_SAVE, A::effChannel1, 3, -1}
               << CommandArgs{CMD_MP3_PREVIOUS, 0, -1, -1} << CommandArgs{CMD_MP3_NEXT, 0, -1, -1}
               << CommandArgs{CMD_MP3_PLAY, 0, -1, -1} << CommandArgs{CMD_MP3_RECORD, 0, -1, -1}
               << CommandArgs{CMD_AUTO_MIX, 1, 0, -1} << CommandArgs{CMD_AUTO_MIX, 2, 0, -1}
               << CommandArgs{CMD_IDENTIFY_REPLY, 1, -1, -1} << CommandArgs{CMD_SYSTEM, MSG_IDENTIFY, 0xFF, -1}
               << CommandArgs{CMD_SYSTEM, MSG_LINK, 0x7F, -1} << CommandArgs{CMD_SYSTEM, MSG_LINK, 0x00, -1}
               << CommandArgs{CMD_SYSTEM, MSG_DATA, 0xFF, DATA_DUMP} << CommandArgs{CMD_SYSTEM, MSG_DATA, 0xFF, DATA_SLAVE};
        // These byte arrays have no place in CommandArgs, which carries only four numbers, so they
        // are set as globals before the loop builds the frames. The 47 bytes match the size of an
        // effect mode block.
        A::copyTargets = QByteArray::fromHex("0304");
        A::fxImportData = QByteArray(47, '\x05');
        A::batchChunkData = QByteArray::fromHex("0102030405");
        frames << CommandArgs{CMD_BATCH, 0, 3, 1};
        QStringList wrong;
        for (const CommandArgs &c : frames) {
            // The program builds the frame and both key functions read that same frame, so a
            // difference lies in the keys and not in the bytes. An empty frame fails at once, as
            // its key would say nothing.
            const QByteArray frame = A::buildCommandFrame(c.kind, c.channel, c.type, c.extra);
            QVERIFY2(!frame.isEmpty(), qPrintable(argsText(c)));
            if (encode::frameKey(frame) != communication::commandKey(frame))
                wrong << QStringLiteral("%1 (%2): own %3, program %4")
                             .arg(argsText(c), QString::fromLatin1(frame.mid(9).toHex(' ')),
                                  QString::fromLatin1(encode::frameKey(frame).toHex(' ')),
                                  QString::fromLatin1(communication::commandKey(frame).toHex(' ')));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

ZP_CORE_TEST_MAIN(TestConsoleEncode)
#include "tst_console_encode.moc"
