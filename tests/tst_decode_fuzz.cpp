// Seeded random, truncated, oversized and garbled console data: readers stay
// inside their payloads and arrays (the sanitizers watch), and index values
// that select records stay valid.
#include <QLoggingCategory>
#include <QtTest>
#include <random>

#include "alldata.h"
#include "protocol.h"
#include "testcore.h"

namespace {

// Known item ids for the generators to draw from, so that most random payloads get past the id and
// reach a reader.
const int itemIds[] = {ITEM_FADER,      ITEM_MUTE,           ITEM_PFL,           ITEM_EQ,
                       ITEM_COMPRESSOR, ITEM_GATE,           ITEM_FX_MODE,       ITEM_DCA,
                       ITEM_DELAY,      ITEM_PAN,            ITEM_FX_SEND,       ITEM_MAIN_ASSIGN,
                       ITEM_SUB_ASSIGN, ITEM_AUX_SEND_LEVEL, ITEM_AUX_PRE_FADER, ITEM_PHANTOM_48V,
                       ITEM_FEEDBACK_SELECT, ITEM_PHASE,     ITEM_INPUT_GAIN,    ITEM_STATUS,
                       ITEM_AUTO_MIX,   ITEM_LINK};

// Fills every byte from the low 8 bits of a draw, so the content depends only on the seed and on
// the draws made before. A length of 0 gives an empty array.
QByteArray randomBytes(std::mt19937 &rng, int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (char &c : b)
        c = char(rng());
    return b;
}

// Values that select records or widgets later.
bool indexValuesValid()
{
    // 100 stands for "no partner"; otherwise the value must be a channel from 0 to
    // lastInputChannel. All INPUT_COUNT records are checked, including those beyond the model's
    // last channel.
    for (int i = 0; i < AllData::INPUT_COUNT; ++i) {
        const Input_Param &r = AllData::inputParams[i];
        if (r.linkPartner != 100 && (r.linkPartner < 0 || r.linkPartner > AllData::lastInputChannel))
            return false;
    }
    for (int s : AllData::autoMixSlots)
        if (s != 100 && (s < 0 || s > AllData::lastInputChannel))
            return false;
    return true;
}

// Sets each partner to 100 after the reset, so an invalid one found later can only have come from
// decoded data.
void resetForFuzz(int model)
{
    zptest::resetStore(model);
    for (Input_Param &r : AllData::inputParams)
        r.linkPartner = 100;
}

} // namespace

// Each test seeds its own generator with a fixed number, plus the model where there is one, so a
// failure repeats exactly. The store is reset once per test and not between rounds, so later input
// meets whatever state earlier input left behind.
class TestDecodeFuzz : public QObject
{
    Q_OBJECT
private slots:
    // Keeps debug lines from being formatted in loops of many thousand rounds; cleanupTestCase
    // takes the rule back.
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }
    void cleanupTestCase() { QLoggingCategory::setFilterRules(QString()); }

    void randomItems_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void randomItems()
    {
        QFETCH(int, model);
        resetForFuzz(model);
        std::mt19937 rng(1000 + model);
        int bad = 0;
        for (int n = 0; n < 25000; ++n) {
            QByteArray item;
            // Seven of eight items get a known id, the eighth a random byte.
            item.append(char(rng() % 8 ? itemIds[rng() % std::size(itemIds)] : rng()));
            // short, near the layout sizes and oversized payloads
            const int len = rng() % 4 ? rng() % 64 : rng() % 1600;
            // Three of four payloads have 0 to 63 bytes, the rest up to 1599.
            item.append(randomBytes(rng, len));
            AllData::DataItemInit(item);
            if (!indexValuesValid())
                ++bad;
        }
        QCOMPARE(bad, 0);
    }

    void truncatedAndGarbledDumps_data() { randomItems_data(); }
    void truncatedAndGarbledDumps()
    {
        QFETCH(int, model);
        resetForFuzz(model);
        std::mt19937 rng(2000 + model);
        // Gives the dump varied contents before it is built.
        for (Input_Param &r : AllData::inputParams)
            r.fader = rng() % 256;
        const QByteArray dump = AllData::buildAllDataItems();
        int bad = 0;
        // Tries every prefix, from the empty array to the whole dump, so each possible cut inside
        // an item occurs once.
        for (int len = 0; len <= dump.size(); ++len) {
            QByteArray b = dump.left(len);
            AllData::parseDataItems(b);
            bad += !indexValuesValid();
        }
        for (int n = 0; n < 3000; ++n) {
            QByteArray b = dump;
            const int flips = 1 + rng() % 12;
            for (int k = 0; k < flips; ++k)
                b[int(rng() % b.size())] = char(rng());
            // A third of the rounds drop up to 199 bytes; of the others a third, 2/9 of all,
            // repeat up to 299. The remaining 4/9 keep their length. remove and mid both stop at
            // the end of the array.
            if (rng() % 3 == 0) // drop or repeat a run
                b.remove(int(rng() % b.size()), int(rng() % 200));
            else if (rng() % 3 == 0)
                b.insert(int(rng() % b.size()), b.mid(int(rng() % b.size()), int(rng() % 300)));
            AllData::parseDataItems(b);
            bad += !indexValuesValid();
        }
        QCOMPARE(bad, 0);
    }

    void randomBlocksWithMarkers()
    {
        resetForFuzz(0);
        std::mt19937 rng(3000);
        const QByteArray marker = QByteArray::fromHex("f0f1f2");
        int bad = 0;
        for (int n = 0; n < 25000; ++n) {
            QByteArray b = randomBytes(rng, rng() % 400);
            const int markers = rng() % 6;
            // The empty check avoids a modulo by zero; after the first insertion the block is no
            // longer empty.
            for (int k = 0; k < markers; ++k)
                b.insert(b.isEmpty() ? 0 : int(rng() % b.size()),
                         marker + char(itemIds[rng() % std::size(itemIds)]));
            // Appends one, two or all three marker bytes with no id after them, so the parser
            // meets the end of the data right there.
            if (rng() % 4 == 0)
                b.append(marker.left(1 + rng() % 3)); // a marker cut at the end
            AllData::parseDataItems(b);
            bad += !indexValuesValid();
        }
        QCOMPARE(bad, 0);
    }

    void slaveBlocks_data() { randomItems_data(); }
    void slaveBlocks()
    {
        QFETCH(int, model);
        resetForFuzz(model);
        std::mt19937 rng(4000 + model);
        // The lengths tried below run from 0 to 40 bytes past this size, for model 0 up to 2904,
        // so both sides of the boundary are covered.
        const int size = model == 0 ? 2864 : model == 1 ? 2587 : 2386;
        const QByteArray block = randomBytes(rng, size + 40);
        for (int len = 0; len <= block.size(); ++len)
            AllData::parseSlaveData(block.left(len));
        for (int n = 0; n < 3000; ++n)
            AllData::parseSlaveData(randomBytes(rng, rng() % 6000));
        // There is no result to compare: the test passes by getting here without a crash or a
        // sanitizer report.
        QVERIFY(true);
    }

    void eqBlocks()
    {
        resetForFuzz(0);
        std::mt19937 rng(5000);
        for (int n = 0; n < 60000; ++n) {
            // Gives -5 to 134, so negative and too large channels are tried along with valid ones.
            const int ch = int(rng() % 140) - 5;
            const QByteArray b = randomBytes(rng, rng() % 200);
            if (rng() % 2)
                EqBlock::apply(ch, b);
            else
                EqBlock::applyGains(ch, b);
        }
        QVERIFY(true);
    }

    // Whatever the arguments, the command table reads only what exists.
    void commandArguments_data() { randomItems_data(); }
    void commandArguments()
    {
        QFETCH(int, model);
        resetForFuzz(model);
        std::mt19937 rng(6000 + model);
        int bad = 0;
        for (int n = 0; n < 60000; ++n) {
            // Runs from -2 to 259, past both ends of a byte.
            const int kind = int(rng() % 262) - 2;
            // Seven of eight draws stay near the plausible range, here -5 to 134; the eighth can
            // be any int, negative ones included. type, extra and the current channel are drawn in
            // the same way.
            const int channel = rng() % 8 ? int(rng() % 140) - 5 : int(rng());
            const int type = rng() % 8 ? int(rng() % 70) - 3 : int(rng());
            const int extra = rng() % 8 ? int(rng() % 40) - 3 : int(rng());
            AllData::currentChannel = rng() % 4 ? int(rng() % 140) - 5 : int(rng());
            const FramePair p = AllData::buildCommandPair(kind, channel, type, extra);
            // Checked after every call, even when no frame was built: the sequence number has to
            // stay within 1 to 250.
            if (AllData::frameSequence < 1 || AllData::frameSequence > 250)
                ++bad;
            if (!p.frame.isEmpty()) {
                // The length is stored high byte first: 0x01 and 0x02 give 258, so the frame must
                // have 267 bytes. quint8 keeps bytes from 0x80 up from turning negative.
                const int length = (quint8(p.frame[7]) << 8) | quint8(p.frame[8]);
                if (p.frame.size() != 9 + length || p.ack.size() != 4)
                    ++bad;
            }
        }
        QCOMPARE(bad, 0);
    }
};

ZP_CORE_TEST_MAIN(TestDecodeFuzz)
#include "tst_decode_fuzz.moc"
