// EQ blocks, default EQ, data items and the full dump.
#include <QtTest>
#include <cstring>
#include <random>

#include "alldata.h"
#include "consoleplayer.h"
#include "protocol.h"
#include "testcore.h"

namespace {
// fromHex skips characters that are no hex digits, so the texts in the tests can be spaced to show
// field borders: "7f 012c" gives the three bytes 7F 01 2C.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Fills the EQ fields shared by the record types with values that tell the bands apart. With seed
// 0, band index 2 gets gain 102, Q 12 and 3000 Hz. The seed moves just the frequencies, so two
// fills with the same seed are equal. The shelf fields are left alone, and a caller that compares
// them has to set them itself. The record must hold at least as many bands as are asked for.
template <typename R>
void fillEq(R &r, int seed, int bands)
{
    r.eqOn = 127;
    r.lowCutFreq = 300 + seed;
    r.highCutFreq = 18000 + seed;
    r.lowCutType = 2;
    r.highCutType = 5;
    for (int b = 0; b < bands; ++b) {
        r.eqGain[b] = 100 + b;
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 1000 * (b + 1) + seed;
    }
}

// A store of random values that the dump can carry: one-byte fields within
// 0..255, 16-bit fields within 0..65535.
void randomStore(unsigned seed)
{
    // The generator's sequence is fixed by the C++ standard, so a seed stands for the same store
    // on every run and a failing row can be repeated.
    std::mt19937 rng(seed);
    // Treats a record as a plain array of int, so it may be used only over memory made up of int
    // fields. Each value stays within one byte, as that is what the dump carries for most fields.
    auto ints = [&](void *p, size_t bytes) {
        int *v = static_cast<int *>(p);
        for (size_t i = 0; i < bytes / sizeof(int); ++i)
            v[i] = rng() % 256;
    };
    // Widens the cut and band frequencies to the full 16 bits. It has to run after ints(), which
    // would otherwise overwrite them with one-byte values.
    auto eq16 = [&](auto &r) {
        r.lowCutFreq = rng() % 65536;
        r.highCutFreq = rng() % 65536;
        for (int &f : r.eqFreq)
            f = rng() % 65536;
    };
    for (Input_Param &r : AllData::inputParams) {
        ints(&r, sizeof r);
        eq16(r);
        r.feedBackSelect = rng() % 3;
    }
    for (Output_Param &r : AllData::outputParams) {
        ints(&r, sizeof r);
        eq16(r);
        r.delayLeft = rng() % 65536;
        r.delayRight = rng() % 65536;
    }
    // An effect record is not int throughout: the stretch from modeSelect up to meterLeft is
    // filled byte by byte, and the int fields on both sides of it are filled as ints. A field
    // moved across one of these borders needs this split changed too.
    for (EFF_Param &r : AllData::effParams) {
        ints(&r, offsetof(EFF_Param, modeSelect));
        auto *b = reinterpret_cast<unsigned char *>(&r) + offsetof(EFF_Param, modeSelect);
        for (size_t i = 0; i < offsetof(EFF_Param, meterLeft) - offsetof(EFF_Param, modeSelect); ++i)
            b[i] = rng() % 256;
        r.meterLeft = rng() % 256;
        r.meterRight = rng() % 256;
        eq16(r);
    }
    for (DCA_Param &d : AllData::dcaParams) {
        auto *b = reinterpret_cast<unsigned char *>(&d);
        for (size_t i = 0; i < sizeof d; ++i)
            b[i] = rng() % 256;
    }
}

// Counts the item markers F0 F1 F2 anywhere in the data, inside payloads as well. A count above
// the number of items written therefore means that some payload happens to contain the marker.
int markerCount(const QByteArray &data)
{
    int n = 0;
    for (int at = data.indexOf(hex("f0f1f2")); at >= 0; at = data.indexOf(hex("f0f1f2"), at + 1))
        ++n;
    return n;
}

// Joins the raw bytes of the master arrays into one image, so that two states of the store can be
// compared with a single ==. Fields that no item carries are part of the image too.
QByteArray masterStore()
{
    QByteArray s;
    s.append(reinterpret_cast<const char *>(AllData::inputParams), sizeof AllData::inputParams);
    s.append(reinterpret_cast<const char *>(AllData::effParams), sizeof AllData::effParams);
    s.append(reinterpret_cast<const char *>(AllData::outputParams), sizeof AllData::outputParams);
    s.append(reinterpret_cast<const char *>(AllData::dcaParams), sizeof AllData::dcaParams);
    s.append(reinterpret_cast<const char *>(AllData::autoMixSlots), sizeof AllData::autoMixSlots);
    return s;
}


// A byte image of the slave half of the store. take() and put() must name the same arrays in the
// same order, since the image holds no borders. Tests also rely on that order: the first slave
// input record lies at offset 0 and the send table takes up the last bytes.
struct SlaveStore {
    QByteArray bytes;
    static SlaveStore take()
    {
        SlaveStore s;
        s.bytes.append(reinterpret_cast<const char *>(AllData::slaveInputParams), sizeof AllData::slaveInputParams);
        s.bytes.append(reinterpret_cast<const char *>(AllData::slaveEffParams), sizeof AllData::slaveEffParams);
        s.bytes.append(reinterpret_cast<const char *>(AllData::slaveOutputParams), sizeof AllData::slaveOutputParams);
        s.bytes.append(reinterpret_cast<const char *>(&AllData::slaveSendTable), sizeof AllData::slaveSendTable);
        return s;
    }
    void put() const
    {
        // The pointer moves on by the size of each array copied, so the calls below depend on
        // their order and on an image that take() has sized.
        const char *p = bytes.constData();
        auto copy = [&](void *to, size_t n) {
            std::memcpy(to, p, n);
            p += n;
        };
        copy(AllData::slaveInputParams, sizeof AllData::slaveInputParams);
        copy(AllData::slaveEffParams, sizeof AllData::slaveEffParams);
        copy(AllData::slaveOutputParams, sizeof AllData::slaveOutputParams);
        copy(&AllData::slaveSendTable, sizeof AllData::slaveSendTable);
    }
    static SlaveStore random(unsigned seed)
    {
        // take() serves here to get an image of the right length; every byte of it is then
        // replaced.
        SlaveStore s = take();
        std::mt19937 rng(seed);
        for (char &c : s.bytes)
            c = char(rng());
        return s;
    }
    // Gives an image that differs from this one in every byte, as 255 wraps to 0 and no value maps
    // to itself. slaveBlock() needs this to tell written bytes from untouched ones.
    SlaveStore plusOne() const
    {
        SlaveStore s = *this;
        for (char &c : s.bytes)
            c = char(c + 1);
        return s;
    }
};

// Gives the same bytes as hex(). The tests use it for the variables that takeDataItem() and
// parseDataItems() take as a buffer and may shorten.
QByteArray buffer(const char *text)
{
    return hex(text);
}
} // namespace

// Checks the byte layouts of the console protocol against the global store in AllData, in both
// directions: records are filled, built into bytes, and bytes are applied or parsed back into
// records. The tests cover single EQ blocks, the marker-framed items of the full dump, the
// unframed slave block and the default EQ tables. All of them share that one static store, so they
// depend on init() resetting it and on a further reset wherever another model is wanted. Channel
// numbers select the record, and the model decides where the channel ranges end.
class TestDataItems : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and each data row, so no row sees the store left
    // by the one before. Model 0 is the ZP32; rows for another model reset again with their own
    // number.
    void init() { zptest::resetStore(0); }

    // ---- EQ block ----

    void eqBlockSizes_data()
    {
        // The sizes follow from the bands at four bytes each plus a head. Inputs and effects have
        // a 9-byte head with two shelf bytes: 9 + 5 * 4 = 29. Outputs have a 7-byte head without
        // them: 7 + 15 * 4 = 67, 7 + 31 * 4 = 131 for MAIN, and 7 + 11 * 4 = 51 for a slave
        // output. Channels without an EQ give 0.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("size");
        QTest::newRow("ZP32 mono") << 0 << 0 << 29;
        QTest::newRow("ZP32 stereo 2") << 0 << 34 << 29;
        QTest::newRow("ZP32 effect") << 0 << 38 << 29;
        QTest::newRow("ZP32 sub") << 0 << 39 << 67;
        QTest::newRow("ZP32 aux 8") << 0 << 50 << 67;
        QTest::newRow("ZP32 main") << 0 << 51 << 131;
        QTest::newRow("ZP32 no channel") << 0 << 52 << 0;
        QTest::newRow("ZP32 DCA") << 0 << 55 << 0;
        QTest::newRow("ZP20 main") << 2 << 29 << 131;
        QTest::newRow("ZP20 last aux") << 2 << 28 << 67;
        QTest::newRow("slave input") << 0 << 100 << 29;
        QTest::newRow("slave effect") << 0 << 118 << 29;
        QTest::newRow("slave output") << 0 << 126 << 51;
        QTest::newRow("minus one") << 0 << -1 << 0;
    }
    void eqBlockSizes()
    {
        // The announced size and the length of the block really built are checked apart, so that
        // the two cannot drift from each other.
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(int, size);
        zptest::resetStore(model);
        QCOMPARE(EqBlock::size(channel), size);
        QCOMPARE(EqBlock::build(channel).size(), size);
    }

    void eqBlockBytes()
    {
        // The bytes are spelled out here, because a round trip alone would also pass if build and
        // apply shared the same wrong order.
        Input_Param &r = AllData::inputParams[4];
        fillEq(r, 0, 5);
        r.lowShelf = 127;
        r.highShelf = 0;
        r.eqFreq[4] = 0x1234;
        // The head is on, low cut frequency and type, high cut frequency and type, low shelf, high
        // shelf. Then each band follows as gain, Q and frequency. 16-bit values go high byte
        // first: 300 is 012C and 18000 is 4650.
        const QByteArray expected = hex("7f 012c 02 4650 05 7f 00"
                                        "64 0a 03e8  65 0b 07d0  66 0c 0bb8  67 0d 0fa0  68 0e 1234");
        QCOMPARE(EqBlock::build(4).toHex(' '), expected.toHex(' '));
        AllData::currentChannel = 4;
        QCOMPARE(AllData::buildEqBlock(), expected);

        Output_Param &o = AllData::outputParams[0];
        fillEq(o, 1, 15);
        const QByteArray bus = EqBlock::build(39);
        // An output block goes straight from the high cut type to the first band. The seed of 1
        // shows in the low bytes: 301 is 012D and 18001 is 4651.
        QCOMPARE(bus.left(7), hex("7f 012d 02 4651 05"));
        QCOMPARE(bus.mid(7, 4), hex("64 0a 03e9"));
        // The fifteenth band, index 14, closes the block: gain 114 is 72, Q 24 is 18 and 15001 Hz
        // is 3A99.
        QCOMPARE(bus.right(4), hex("72 18 3a99"));
    }

    // The master-only rule of the command's EQ block.
    void buildEqBlockOfCurrentChannel_data()
    {
        // Channel 100 is the row that matters: EqBlock::size(100) is 29, but buildEqBlock() gives
        // an empty array for a slave channel. Callers must be ready for an empty block.
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("size");
        QTest::newRow("effect") << 35 << 29;
        QTest::newRow("main") << 51 << 131;
        QTest::newRow("DCA") << 55 << 0;
        QTest::newRow("slave input") << 100 << 0;
        QTest::newRow("minus one") << -1 << 0;
    }
    void buildEqBlockOfCurrentChannel()
    {
        QFETCH(int, channel);
        QFETCH(int, size);
        AllData::currentChannel = channel;
        QCOMPARE(AllData::buildEqBlock().size(), size);
    }

    void eqBlockRoundTrip_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("input") << 2;
        QTest::newRow("effect") << 36;
        QTest::newRow("aux") << 45;
        QTest::newRow("main") << 51;
        QTest::newRow("slave digital") << 116;
        QTest::newRow("slave output") << 120;
    }
    // A block built from one record and applied over another record gives
    // the first record's EQ fields and leaves every other field alone.
    void eqBlockRoundTrip()
    {
        QFETCH(int, channel);
        // Seeded with the channel, so each row has its own values and yet repeats exactly.
        std::mt19937 rng(channel);
        // Fills the whole record with random bytes, the fields outside the EQ included, so that an
        // apply that touches one of them shows. The masks then cut the EQ fields to what the block
        // can carry; without them the values could not come back equal. The shelves are masked by
        // the caller, as output records are handled without them.
        auto randomRecord = [&](auto &r) {
            auto *bytes = reinterpret_cast<unsigned char *>(&r);
            for (size_t i = 0; i < sizeof r; ++i)
                bytes[i] = rng() % 256;
            // one-byte fields within 0..255, 16-bit ones within 0..65535
            r.eqOn &= 0xFF;
            r.lowCutFreq &= 0xFFFF;
            r.highCutFreq &= 0xFFFF;
            r.lowCutType &= 0xFF;
            r.highCutType &= 0xFF;
            for (int &v : r.eqGain)
                v &= 0xFF;
            for (int &v : r.eqQ)
                v &= 0xFF;
            for (int &v : r.eqFreq)
                v &= 0xFFFF;
        };
        // Models what apply should do, limited to the bands that the channel really has. Bands of
        // the array beyond that count must keep what the record held before.
        auto copyEq = [](auto &to, const auto &from, int bands) {
            to.eqOn = from.eqOn;
            to.lowCutFreq = from.lowCutFreq;
            to.highCutFreq = from.highCutFreq;
            to.lowCutType = from.lowCutType;
            to.highCutType = from.highCutType;
            for (int b = 0; b < bands; ++b) {
                to.eqGain[b] = from.eqGain[b];
                to.eqQ[b] = from.eqQ[b];
                to.eqFreq[b] = from.eqFreq[b];
            }
        };
        // Works for the input and effect records, which have shelf fields. The steps are: build a
        // block from a source, put other random values into the record, apply the block, and
        // compare the whole record with the expected mix of both. A failing check inside the
        // lambda leaves only the lambda, which is harmless as nothing follows its call.
        auto check = [&](auto *rec) {
            auto source = *rec;
            randomRecord(source);
            source.lowShelf &= 0xFF;
            source.highShelf &= 0xFF;
            *rec = source;
            const QByteArray block = EqBlock::build(channel);
            auto expected = source;
            randomRecord(expected); // what the record holds before the apply
            *rec = expected;
            copyEq(expected, source, EqBlock::bandCount(channel));
            expected.lowShelf = source.lowShelf;
            expected.highShelf = source.highShelf;
            QVERIFY(EqBlock::apply(channel, block));
            QCOMPARE(std::memcmp(rec, &expected, sizeof expected), 0);
        };
        // The lookups return null for a channel of another kind, so the first that gives a record
        // decides the type. Channel 116 is found as an input record, 36 as an effect and 120 falls
        // through to the outputs.
        if (Input_Param *r = AllData::inputRecord(channel)) {
            check(r);
        } else if (EFF_Param *r = AllData::effRecord(channel)) {
            check(r);
        } else {
            Output_Param *o = AllData::outputRecord(channel);
            Output_Param source = *o;
            randomRecord(source);
            *o = source;
            // The same steps as in check(), written out because the shelf lines there do not fit
            // an output block.
            const QByteArray block = EqBlock::build(channel);
            Output_Param expected = source;
            randomRecord(expected);
            *o = expected;
            copyEq(expected, source, EqBlock::bandCount(channel));
            QVERIFY(EqBlock::apply(channel, block));
            QCOMPARE(std::memcmp(o, &expected, sizeof expected), 0);
        }
    }

    // apply() reports true only for a block of exactly the channel's length. A false result does
    // not mean that nothing was stored: the complete fields at the front have been written by
    // then.
    void eqBlockShortAndLong()
    {
        Input_Param &r = AllData::inputParams[0];
        fillEq(r, 0, 5);
        const Input_Param before = r;
        // 10 bytes: the 9 head bytes and the first band's gain
        QVERIFY(!EqBlock::apply(0, hex("00 0001 01 0002 02 03 04 05")));
        QCOMPARE(r.eqOn, 0);
        QCOMPARE(r.lowCutFreq, 1);
        QCOMPARE(r.highCutFreq, 2);
        QCOMPARE(r.highShelf, 4);
        QCOMPARE(r.eqGain[0], 5);
        // The data ends after the first band's gain, so its Q is still the 10 that fillEq() gave
        // it.
        QCOMPARE(r.eqQ[0], before.eqQ[0]);
        QCOMPARE(r.eqFreq[4], before.eqFreq[4]);
        // a 16-bit value cut in half is not stored
        fillEq(r, 0, 5);
        // The second byte is only the high half of the low cut frequency, so that field stays at
        // 300 while the on value before it is taken.
        QVERIFY(!EqBlock::apply(0, hex("00 01")));
        QCOMPARE(r.eqOn, 0);
        QCOMPARE(r.lowCutFreq, before.lowCutFreq);
        // longer than the layout: the block is stored, the rest ignored
        QByteArray longer = EqBlock::build(0);
        // Changed from the 127 that the record holds, so that the check below can tell a stored
        // block from an ignored one.
        longer[0] = 0x11;
        longer.append(hex("ffffff"));
        QVERIFY(!EqBlock::apply(0, longer));
        QCOMPARE(r.eqOn, 0x11);
        QCOMPARE(r.eqFreq[4], before.eqFreq[4]);
        QVERIFY(!EqBlock::apply(55, EqBlock::build(0))); // a DCA has no EQ
    }

    void eqGainsOnly()
    {
        // Channel 51 is MAIN on a ZP32, thirteenth of the outputs that start at channel 39, hence
        // index 12.
        Output_Param &m = AllData::outputParams[12];
        fillEq(m, 0, 31);
        QByteArray gains;
        // Gains run down from 200 to 170 for band 31. The Q of that band stays at 10 + 30 = 40,
        // which shows that the gains do not spill into the other fields.
        for (int b = 0; b < 31; ++b)
            gains.append(char(200 - b));
        QVERIFY(EqBlock::applyGains(51, gains));
        QCOMPARE(m.eqGain[0], 200);
        QCOMPARE(m.eqGain[30], 170);
        QCOMPARE(m.eqQ[30], 40);
        // Three gains for a channel of 31 bands are reported as incomplete.
        QVERIFY(!EqBlock::applyGains(51, gains.left(3)));
    }


    // ---- data items and the full dump ----

    void dumpSizes_data()
    {
        // The model changes the lengths of the payloads, not the number of items: all three dumps
        // hold 22 markers and open with item 01.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("size");
        QTest::newRow("ZP32") << 0 << 4764;
        QTest::newRow("ZP24") << 1 << 3843;
        QTest::newRow("ZP20") << 2 << 2934;
    }
    void dumpSizes()
    {
        QFETCH(int, model);
        QFETCH(int, size);
        zptest::resetStore(model);
        const QByteArray dump = AllData::buildAllDataItems();
        QCOMPARE(dump.size(), size);
        QCOMPARE(markerCount(dump), 22);
        QCOMPARE(dump.left(4), hex("f0f1f201"));
    }

    // Writing a random store and reading it back gives the same store; a
    // dump read into another store writes out as the same dump.
    void dumpRoundTrip_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<unsigned>("seed");
        for (int model = 0; model < 3; ++model)
            for (unsigned seed : {1u, 2u, 3u})
                QTest::newRow(qPrintable(QString("model %1 seed %2").arg(model).arg(seed))) << model << seed;
    }
    void dumpRoundTrip()
    {
        QFETCH(int, model);
        QFETCH(unsigned, seed);
        zptest::resetStore(model);
        QByteArray dump;
        // The data has no escape for the marker, so a store whose payload contains F0 F1 F2 cannot
        // make the trip. Such a store is thrown away and the next one is drawn from a seed moved
        // on by 7919.
        do { // a payload holding a marker would end its item early
            randomStore(seed);
            dump = AllData::buildAllDataItems();
            seed += 7919;
        } while (markerCount(dump) != 22);
        const QByteArray written = masterStore();

        // parseDataItems() works on the buffer it is given, so it gets a copy and the dump stays
        // whole for the second half. The two bytes in front look like part of a marker and must
        // not disturb the search.
        QByteArray input = hex("f2 00") + dump; // leading message bytes are skipped
        AllData::parseDataItems(input);
        // Parsing a dump into the store it came from must be without effect, even for the fields
        // that no item carries.
        QVERIFY(masterStore() == written);

        // Into another store: what the dump carries comes back. The bus EQ
        // entries past the model's buses are written but not read; carry
        // them over by hand.
        Output_Param buses[AllData::OUTPUT_COUNT];
        std::copy(std::begin(AllData::outputParams), std::end(AllData::outputParams), buses);
        randomStore(seed + 1);
        // The loop starts at the first output record past MAIN. On a ZP20 that is index 9, so 9 to
        // 11 are copied; on a ZP24 it is 10; on a ZP32 it is 13 and nothing is copied.
        for (int k = AllData::mainChannel - AllData::subChannel1 + 1; k < 12; ++k)
            AllData::outputParams[k] = buses[k];
        input = dump;
        AllData::parseDataItems(input);
        // The dumps are compared, not the stores, since fields outside the dump now hold the
        // values of the second random store.
        QCOMPARE(AllData::buildAllDataItems().toHex(), dump.toHex());
    }

    void itemFraming()
    {
        // one empty item stores nothing
        QByteArray b = buffer("f0f1f2 02");
        AllData::parseDataItems(b);
        QCOMPARE(AllData::inputParams[0].mute, 0);

        // Two items: 02 carries the mutes of channels 0 and 1, and 03 carries the PFL of channel
        // 0. The second marker is what ends the mutes; read as data, F0 would land in the next
        // channel.
        b = buffer("f0f1f2 02 7f 00 f0f1f2 03 7f");
        AllData::parseDataItems(b);
        QCOMPARE(AllData::inputParams[0].mute, 127);
        QCOMPARE(AllData::inputParams[1].mute, 0);
        QCOMPARE(AllData::inputParams[0].pfl, 127);

        // no marker: nothing taken, nothing stored
        b = buffer("02 7f 7f");
        QVERIFY(AllData::takeDataItem(b).isEmpty());
        QCOMPARE(b, buffer("02 7f 7f"));
        AllData::parseDataItems(b);
        QCOMPARE(AllData::inputParams[1].mute, 0);

        // items come out one by one; the last one stays in the buffer
        b = buffer("aa f0f1f2 01 05 f0f1f2 02 06");
        // The item comes back without its marker, the stray AA before it is dropped, and the
        // buffer now begins at the next marker.
        QCOMPARE(AllData::takeDataItem(b), buffer("01 05"));
        QCOMPARE(b, buffer("f0f1f2 02 06"));
        QCOMPARE(AllData::takeDataItem(b), buffer("02 06"));
        // The last item is left in the buffer with its marker gone. The next call thus finds no
        // marker and returns an empty array, which is what ends a loop that takes items until none
        // is left.
        QCOMPARE(b, buffer("02 06"));
        QVERIFY(AllData::takeDataItem(b).isEmpty());

        // an empty item between two others ends the block
        b = buffer("f0f1f2 01 09 f0f1f2 f0f1f2 02 7f");
        AllData::parseDataItems(b);
        QCOMPARE(AllData::inputParams[0].fader, 9);
        QCOMPARE(AllData::inputParams[0].mute, 127); // from the earlier case
        // The mute was already 127, so the first pass cannot show whether item 02 was read.
        // Cleared and parsed again, it has to stay 0.
        AllData::inputParams[0].mute = 0;
        b = buffer("f0f1f2 01 09 f0f1f2 f0f1f2 02 7f");
        AllData::parseDataItems(b);
        QCOMPARE(AllData::inputParams[0].mute, 0);

        // unknown ids are skipped, the next item is read
        b = buffer("f0f1f2 99 01 02 f0f1f2 01 33");
        AllData::parseDataItems(b);
        QCOMPARE(AllData::inputParams[0].fader, 0x33);
    }

    void routingRule()
    {
        // ZP20: 21 channels up to the last effect return, MAIN at 29
        zptest::resetStore(2);
        // Item 01 holds one fader byte per channel, and byte i is i + 1, so the fader found in a
        // record is its channel number plus one.
        QByteArray item = hex("01");
        for (int i = 0; i < 40; ++i)
            item.append(char(i + 1));
        AllData::DataItemInit(item);
        // The channels are spread over the record arrays in order: 0 to 18 are inputs, 19 and 20
        // effect returns, 21 to 29 outputs. Channel 29 carries 30, and the ten bytes after it have
        // no record to go to.
        QCOMPARE(AllData::inputParams[18].fader, 19);
        QCOMPARE(AllData::effParams[0].fader, 20);
        QCOMPARE(AllData::effParams[1].fader, 21);
        QCOMPARE(AllData::outputParams[0].fader, 22);
        QCOMPARE(AllData::outputParams[8].fader, 30); // MAIN
        QCOMPARE(AllData::outputParams[9].fader, 0);  // past MAIN: dropped
        QCOMPARE(AllData::dcaParams[0].fader, 0);
    }

    void eqItemBranches()
    {
        // header 05 0A on a ZP32 still fills channels 0 .. 38 from channel 0
        QByteArray item = hex("04 05 0a");
        // Each 29-byte entry is filled with its own channel number, so any field tells which entry
        // it came from. Channel 34 is the last input and 38 the fourth effect.
        for (int ch = 0; ch < 39; ++ch) {
            QByteArray e(29, char(ch));
            item.append(e);
        }
        AllData::DataItemInit(item);
        QCOMPARE(AllData::inputParams[0].eqOn, 0);
        QCOMPARE(AllData::inputParams[4].eqOn, 4);
        QCOMPARE(AllData::inputParams[4].lowCutFreq, 0x0404);
        QCOMPARE(AllData::inputParams[34].eqFreq[4], 0x2222);
        QCOMPARE(AllData::effParams[3].eqGain[0], 38);

        // ZP24: header subChannel1, lastAuxChannel stores 9 entries of the 12
        zptest::resetStore(1);
        // On a ZP24, MAIN is output index 9. The item still has 12 entries of 67 bytes, and the
        // tenth, full of 0A, must not end up in the MAIN record.
        item = hex("04") + char(AllData::subChannel1) + char(AllData::lastAuxChannel);
        for (int k = 0; k < 12; ++k)
            item.append(QByteArray(67, char(k + 1)));
        AllData::DataItemInit(item);
        QCOMPARE(AllData::outputParams[0].eqOn, 1);
        QCOMPARE(AllData::outputParams[8].eqFreq[14], 0x0909);
        QCOMPARE(AllData::outputParams[9].eqOn, 0); // MAIN untouched
        QCOMPARE(AllData::outputParams[9].eqGain[0], 0);

        // MAIN entry, and a channel past MAIN ignored
        item = hex("04") + char(AllData::mainChannel) + char(AllData::mainChannel) + QByteArray(131, char(0x11));
        AllData::DataItemInit(item);
        QCOMPARE(AllData::outputParams[9].eqFreq[30], 0x1111);
        // Were this entry taken for MAIN, its on value would turn from 11 to 22.
        item = hex("04") + char(AllData::mainChannel + 1) + char(0) + QByteArray(131, char(0x22));
        AllData::DataItemInit(item);
        QCOMPARE(AllData::outputParams[9].eqOn, 0x11);

        // a 29-byte entry cut short: the complete fields are stored
        zptest::resetStore(0);
        AllData::inputParams[1].eqQ[0] = 77;
        // Channel 0 gets a full entry and channel 1 only ten bytes: nine of head and the first
        // gain, 0A. The Q set to 77 beforehand shows where storing stops, and channel 2 gets
        // nothing.
        item = hex("04 00 26") + QByteArray(29, char(1)) + hex("05 0102 0304 06 07 08 09 0a");
        AllData::DataItemInit(item);
        QCOMPARE(AllData::inputParams[1].lowCutFreq, 0x0102);
        QCOMPARE(AllData::inputParams[1].eqGain[0], 0x0a);
        QCOMPARE(AllData::inputParams[1].eqQ[0], 77);
        QCOMPARE(AllData::inputParams[2].eqOn, 0);
    }

    void delayItemBranches()
    {
        // the first header byte equal to lastInputChannel means bus delays
        QByteArray item = hex("0e") + char(AllData::lastInputChannel) + char(0) + hex("0102 0304 0506 0708");
        AllData::DataItemInit(item);
        QCOMPARE(AllData::outputParams[0].delayLeft, 0x0102);
        QCOMPARE(AllData::outputParams[1].delayRight, 0x0708);
        QCOMPARE(AllData::inputParams[0].delay, 0);

        // a last group cut short is not stored; groups past 13 records neither
        item = hex("0e 27 33") + QByteArray(13 * 4, char(0x10)) + hex("ffff ffff");
        AllData::DataItemInit(item);
        QCOMPARE(AllData::outputParams[12].delayRight, 0x1010);
        // The lone 4444 would be the left delay of output 1. A group counts as a whole, so that
        // record keeps the 1010 from the item before.
        item = hex("0e 27 33 2222 3333 4444");
        AllData::DataItemInit(item);
        QCOMPARE(AllData::outputParams[0].delayLeft, 0x2222);
        QCOMPARE(AllData::outputParams[0].delayRight, 0x3333);
        QCOMPARE(AllData::outputParams[1].delayLeft, 0x1010);

        // input delays, bounded by the 35 input records
        item = hex("0e 00 1f") + QByteArray(40, char(9));
        AllData::DataItemInit(item);
        QCOMPARE(AllData::inputParams[34].delay, 9);
    }

    // The sends travel as four per channel, the mono inputs and the digital
    // channel, on every model (ZP20 has two engines), and read back into
    // the same records; the digital channel's too.
    void fxSendOfEveryModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void fxSendOfEveryModel()
    {
        QFETCH(int, model);
        zptest::resetStore(model);
        const int digital = AllData::digitalChannel;
        // The level for channel i and engine k is 2 * i + k + 1, so channel 0 sends 1 to 4 and
        // channel 1 sends 3 to 6. Neighbouring channels differ, which exposes a shift by a whole
        // channel.
        for (int i = 0; i <= digital; ++i)
            for (int k = 0; k < 4; ++k)
                AllData::inputParams[i].fxSendLevel[k] = 2 * i + k + 1;
        const QByteArray dump = AllData::buildAllDataItems();
        // Three marker bytes and the id 11 come first, so the levels start at offset 4 and channel
        // i starts at 4 + 4 * i.
        const int at = dump.indexOf(hex("f0f1f2 11"));
        QVERIFY(at > 0);
        QCOMPARE(dump.mid(at + 4, 8), hex("01020304 03040506"));
        QCOMPARE(dump.mid(at + 4 + 4 * digital, 4),
                 QByteArray(1, char(2 * digital + 1)) + char(2 * digital + 2) + char(2 * digital + 3) +
                     char(2 * digital + 4));
        // The next marker follows right after the digital channel's four levels, which proves that
        // the item ends there.
        QCOMPARE(dump.mid(at + 4 + 4 * (digital + 1), 4), hex("f0f1f213"));
        // A filler that was not written anywhere, so a record that still holds it was not reached
        // by the parse.
        for (Input_Param &r : AllData::inputParams)
            std::fill(std::begin(r.fxSendLevel), std::end(r.fxSendLevel), 0xE3);
        QByteArray b = dump;
        AllData::parseDataItems(b);
        QCOMPARE(AllData::inputParams[1].fxSendLevel[0], 3);
        QCOMPARE(AllData::inputParams[1].fxSendLevel[3], 6);
        QCOMPARE(AllData::inputParams[digital - 1].fxSendLevel[2], 2 * (digital - 1) + 3);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(AllData::inputParams[digital].fxSendLevel[k], 2 * digital + k + 1);
        // The stereo channels are not in the item.
        QCOMPARE(AllData::inputParams[digital + 1].fxSendLevel[0], 0xE3);
    }

    // Values that later select records or widgets are range-checked.
    void indexValuesChecked()
    {
        AllData::inputParams[0].linkPartner = 100;
        AllData::inputParams[1].linkPartner = 100;
        AllData::inputParams[2].linkPartner = 100;
        // One partner per mono input: 01 is stored for the first, 20 is 32 and lies past the last
        // mono input, index 31, so the second keeps its 100. 64 is 100, the value already there,
        // and 00 is a valid partner.
        AllData::DataItemInit(hex("fb 01 20 64 00"));
        QCOMPARE(AllData::inputParams[0].linkPartner, 1);
        QCOMPARE(AllData::inputParams[1].linkPartner, 100); // 32 is no mono input on ZP32
        QCOMPARE(AllData::inputParams[2].linkPartner, 100);
        QCOMPARE(AllData::inputParams[3].linkPartner, 0);

        AllData::DataItemInit(hex("17 02 03 ff 01"));
        // Selections are values, not indexes: each is stored as it comes.
        QCOMPARE(AllData::inputParams[0].feedBackSelect, 2);
        QCOMPARE(AllData::inputParams[1].feedBackSelect, 3);
        QCOMPARE(AllData::inputParams[2].feedBackSelect, 255);
        QCOMPARE(AllData::inputParams[3].feedBackSelect, 1);

        zptest::resetStore(2); // 16 mono inputs
        // The valid indexes on a ZP20 are 0 to 15. The bytes 10, 64 and FF leave their slots at
        // 100, the value that slot 6 shows without any data, and the 05 after them is still read
        // into its own slot.
        AllData::DataItemInit(hex("f8 00 0f 10 64 ff 05"));
        QCOMPARE(AllData::autoMixSlots[0], 0);
        QCOMPARE(AllData::autoMixSlots[1], 15);
        QCOMPARE(AllData::autoMixSlots[2], 100); // 16: no mono input on ZP20
        QCOMPARE(AllData::autoMixSlots[3], 100);
        QCOMPARE(AllData::autoMixSlots[4], 100);
        QCOMPARE(AllData::autoMixSlots[5], 5);
        QCOMPARE(AllData::autoMixSlots[6], 100); // short item: the rest keeps its value
    }

    void statusAndLongPerRecordItems()
    {
        AllData::DataItemInit(hex("f0 07 02 03 01 00 7f"));
        QCOMPARE(AllData::currentScene, 7);
        QCOMPARE(AllData::effFootSwitch12, 2);
        QCOMPARE(AllData::effFootSwitch34, 3);
        QCOMPARE(AllData::mp3PlayMode, 1);
        QCOMPARE(AllData::mp3ShowMode, 0);
        QCOMPARE(AllData::autoMixOn, 127);
        // A short status item updates just the fields it reaches. The scene becomes 9, while the
        // second foot switch value keeps the 3 of the longer item.
        AllData::DataItemInit(hex("f0 09 01"));
        QCOMPARE(AllData::currentScene, 9);
        QCOMPARE(AllData::effFootSwitch34, 3);

        // The 60 values are more than there are records; they must fill the inputs to the last
        // one, index 34, and stop at the end of the arrays.
        AllData::DataItemInit(hex("19") + QByteArray(60, char(0x2F)));
        QCOMPARE(AllData::inputParams[34].inputGain, 0x2F);
        // Item 10 has one byte before the channel values, and it goes to the pan of MAIN. The
        // inputs start after it, so they hold 44 and not 55.
        AllData::DataItemInit(hex("10 55") + QByteArray(60, char(0x44)));
        QCOMPARE(AllData::outputParams[12].pan, 0x55);
        QCOMPARE(AllData::inputParams[34].pan, 0x44);
    }


    // ---- slave block ----

    // The block of each model fills exactly the fields it carries: parsed
    // over two stores that differ in every byte, the covered bytes agree and
    // all others keep what each store held.
    void slaveBlock_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("coveredBytes");
        // 1278 int fields, plus the table cells and the 94 effect-mode bytes
        QTest::newRow("ZP32") << 0 << 2864 << 1278 * 4 + 1217 + 94;
        QTest::newRow("ZP24") << 1 << 2587 << 1278 * 4 + (41 + 48 + 328 + 27 + 54 + 64 + 108 + 270) + 94;
        QTest::newRow("ZP20") << 2 << 2386 << 1278 * 4 + (30 + 32 + 240 + 27 + 54 + 32 + 108 + 216) + 94;
    }
    void slaveBlock()
    {
        QFETCH(int, model);
        QFETCH(int, size);
        QFETCH(int, coveredBytes);
        zptest::resetStore(model);
        SlaveStore::random(11).put();
        // The block is made from one random store and then parsed over two others, so none of its
        // values can be there by chance of the setup.
        const QByteArray block = zptest::slaveDataOfStore();
        QCOMPARE(block.size(), size);

        const SlaveStore first = SlaveStore::random(12);
        const SlaveStore second = first.plusOne();
        first.put();
        AllData::parseSlaveData(block);
        QCOMPARE(zptest::slaveDataOfStore().toHex(), block.toHex());
        const SlaveStore afterFirst = SlaveStore::take();
        second.put();
        AllData::parseSlaveData(block);
        const SlaveStore afterSecond = SlaveStore::take();
        int covered = 0;
        for (int i = 0; i < afterFirst.bytes.size(); ++i) {
            // The two stores differed here before the parses, so an equal byte must have been
            // written by the block. A byte that still differs has to be exactly what each store
            // held, which rules out a write derived from the old value.
            if (afterFirst.bytes[i] == afterSecond.bytes[i]) {
                ++covered;
            } else {
                QCOMPARE(afterFirst.bytes[i], first.bytes[i]);
                QCOMPARE(afterSecond.bytes[i], second.bytes[i]);
            }
        }
        QCOMPARE(covered, coveredBytes);
    }

    void slaveBlockOffsets()
    {
        QByteArray b(2864, 0);
        // Neighbouring bytes differ by 7 and the pattern repeats only after 256 bytes, so a field
        // read from a place slightly off gets another value.
        for (int i = 0; i < b.size(); ++i)
            b[i] = char(i * 7 + 3);
        auto at = [&](int i) { return int(quint8(b[i])); };
        // The block carries effect levels of the slave inputs only; those of
        // the effect returns and outputs keep their values.
        AllData::slaveSendTable.slaveSendFxLevel[0][16] = 0x44;
        AllData::slaveSendTable.slaveSendFxLevel[0][17] = 0x55;
        AllData::slaveSendTable.slaveSendFxLevel[3][26] = 0x66;
        AllData::parseSlaveData(b);
        const SlaveSendTable &t = AllData::slaveSendTable;
        QCOMPARE(int(t.slaveSendFxLevel[0][16]), 0x44);
        QCOMPARE(int(t.slaveSendFxLevel[0][17]), 0x55);
        QCOMPARE(int(t.slaveSendFxLevel[3][26]), 0x66);
        // The rows of this table are 16 bytes apart in the block: row 0 starts at 699, row 1 at
        // 715, and row 3 ends at 762.
        QCOMPARE(int(t.slaveSendFxLevel[1][0]), at(715));
        QCOMPARE(AllData::slaveInputParams[0].mute, at(0));
        QCOMPARE(AllData::slaveEffParams[1].mute, at(18));
        QCOMPARE(AllData::slaveOutputParams[7].pfl, at(53));
        QCOMPARE(AllData::slaveInputParams[15].phantom48V, at(85));
        // The bridge tables of a ZP32 follow one another: 52 PFL cells end at 137, 2 * 32 effect
        // cells at 201, and 8 * 52 output cells at 617. Changing the size of one moves everything
        // behind it.
        QCOMPARE(int(t.bridgePfl[51]), at(137));
        QCOMPARE(int(t.bridgeFx[1][31]), at(201));
        QCOMPARE(int(t.bridgeOut[7][51]), at(617));
        QCOMPARE(int(t.slaveSendLR[1][26]), at(698));
        QCOMPARE(int(t.slaveSendFxLevel[3][15]), at(762));
        QCOMPARE(int(t.slaveSendAux[7][26]), at(1302));
        QCOMPARE(AllData::slaveInputParams[15].fxSendLevel[1], at(1334));
        QCOMPARE(AllData::slaveInputParams[16].subAssign[7], at(1514));
        QCOMPARE(AllData::slaveEffParams[1].subAssign[7], at(1516));
        QCOMPARE(AllData::slaveInputParams[0].fader, at(1519));
        // Frequencies go high byte first here as well, and the fader in front of this one takes a
        // single byte.
        QCOMPARE(AllData::slaveInputParams[0].lowCutFreq, at(1520) * 256 + at(1521));
        QCOMPARE(AllData::slaveInputParams[0].eqQ[0], at(1519 + 15));
        QCOMPARE(AllData::slaveInputParams[16].delay, at(2215));
        QCOMPARE(AllData::slaveEffParams[1].eqFreq[4], at(2257 + 28) * 256 + at(2257 + 29));
        QCOMPARE(AllData::slaveOutputParams[7].phaseInvert, at(2769));
        QCOMPARE(int(AllData::slaveEffParams[0].modeId), at(2770));
        // The 94 mode bytes of the two effects run from 2770 to 2863, which is the end of the
        // 2864-byte block.
        QCOMPARE(int(AllData::slaveEffParams[1].modeFxParam[8]), at(2863));
    }

    void slaveBlockShortAndLong()
    {
        const QByteArray full = [] {
            SlaveStore::random(5).put();
            return zptest::slaveDataOfStore();
        }();
        // A second random store, so that the fields which the short block does not reach can be
        // recognised by their old values.
        const SlaveStore before = SlaveStore::random(6);
        before.put();
        AllData::parseSlaveData(full.left(100));
        // The PFL cells start at offset 86, so cell 13 is byte 99, the last of the 100 given. Cell
        // 14 must still hold the value from before, which is read from the send table at the end
        // of the image.
        QCOMPARE(int(AllData::slaveSendTable.bridgePfl[13]), int(quint8(full[99])));
        SlaveStore now = SlaveStore::take();
        QCOMPARE(AllData::slaveSendTable.bridgePfl[14],
                 reinterpret_cast<const SlaveSendTable *>(before.bytes.constData() + now.bytes.size()
                                                          - sizeof(SlaveSendTable))->bridgePfl[14]);
        // a 16-bit value cut in half keeps its old value
        before.put();
        // This cuts after offset 1520, the high half of the first low cut frequency. The fader at
        // 1519 is complete and is stored.
        AllData::parseSlaveData(full.left(1520 + 1));
        QCOMPARE(AllData::slaveInputParams[0].fader, int(quint8(full[1519])));
        // The first slave input record opens the image, so the field's offset in the record is
        // also its offset in the image.
        QCOMPARE(std::memcmp(&AllData::slaveInputParams[0].lowCutFreq,
                             before.bytes.constData() + offsetof(Input_Param, lowCutFreq), sizeof(int)),
                 0);
        // longer: the block is stored whole, the rest ignored
        before.put();
        AllData::parseSlaveData(full + QByteArray(50, char(1)));
        QCOMPARE(zptest::slaveDataOfStore(), full);
        // Empty data is a valid call that leaves the store as it is.
        AllData::parseSlaveData(QByteArray());
        QCOMPARE(zptest::slaveDataOfStore(), full);
    }

    // The console stand-in's slave unit after a factory reset: a block of the
    // model's size that the parser takes whole, faders at 0 dB, pans centred,
    // cut filters open, the store's default EQ and nothing routed, but for the
    // few channels set apart; building it leaves the store as it was.
    void factorySlaveBlock_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("size");
        QTest::newRow("ZP32") << 0 << 2864;
        QTest::newRow("ZP24") << 1 << 2587;
        QTest::newRow("ZP20") << 2 << 2386;
    }
    void factorySlaveBlock()
    {
        QFETCH(int, model);
        QFETCH(int, size);
        zptest::resetStore(model);
        // Random content, so that a factory block which leaked into the store, or took values from
        // it, would show.
        SlaveStore::random(9).put();
        const SlaveStore before = SlaveStore::take();
        const int mainChannel = AllData::mainChannel;
        const QByteArray block = zptest::factorySlaveData(model);
        QCOMPARE(block.size(), size);
        QVERIFY(SlaveStore::take().bytes == before.bytes);
        QCOMPARE(AllData::mainChannel, mainChannel);

        // The block does not carry every cell of the table. Without the clearing, random bytes
        // left in those cells would count as routings further down.
        std::memset(&AllData::slaveSendTable, 0, sizeof AllData::slaveSendTable);
        AllData::parseSlaveData(block);
        // Deviations are gathered as text and checked at the end, so one run names every channel
        // that is wrong and not just the first.
        QStringList problems;
        // lowCut: where the low cut filter is on (0: open)
        auto strip = [&](const QString &name, const auto &r, int bands, const char *fader, int lowCut = 0) {
            if (AllData::faderText(r.fader) != QLatin1String(fader) || r.mute || r.pfl || r.eqOn)
                problems << name + ": fader " + AllData::faderText(r.fader) + ", mute, PFL or EQ on";
            if (r.lowCutFreq != (lowCut ? lowCut : 20) || r.lowCutType != (lowCut ? 1 : 0) || r.highCutFreq != 20000
                || r.highCutType != 0)
                problems << name + QStringLiteral(": cuts at %1 Hz and %2 Hz").arg(r.lowCutFreq).arg(r.highCutFreq);
            // Frequencies and Q are compared with defaultEqData() for the same number of bands.
            // The gains are left out here, since a few bands are set on purpose and are checked
            // one by one below.
            int gain[31], freq[31], q[31];
            AllData::defaultEqData(gain, freq, q, bands);
            for (int b = 0; b < bands; ++b)
                if (r.eqFreq[b] != freq[b] || r.eqQ[b] != q[b])
                    problems << name + QStringLiteral(": band %1 at %2 Hz, Q %3").arg(b + 1).arg(r.eqFreq[b]).arg(r.eqQ[b]);
        };
        for (int i = 0; i < AllData::SLAVE_INPUT_COUNT; ++i) {
            const Input_Param &r = AllData::slaveInputParams[i];
            // The first slave input is one of the channels set apart: it stands at -5 dB with its
            // low cut on at 80 Hz. The others are at 0 dB with an open filter.
            strip(QStringLiteral("slave input %1").arg(i + 1), r, 5, i == 0 ? "-5.0dB" : "0dB", i == 0 ? 80 : 0);
            // A pan of 100 is the centre, and the third input is set to 60. Gain and phantom power
            // are checked for the first 16 inputs only.
            if (i < 16 && (r.pan != (i == 2 ? 60 : 100) || r.inputGain || r.phantom48V))
                problems << QStringLiteral("slave input %1: pan %2, gain or 48 V").arg(i + 1).arg(r.pan);
            for (int out = 0; out < 8; ++out)
                if (r.subAssign[out] != (i == 0 && out == 0 ? 127 : 0))
                    problems << QStringLiteral("slave input %1 on slave output %2").arg(i + 1).arg(out + 1);
        }
        for (int e = 0; e < 2; ++e)
            strip(QStringLiteral("slave effect return %1").arg(e + 1), AllData::slaveEffParams[e], 5, "0dB");
        for (int o = 0; o < 8; ++o)
            strip(QStringLiteral("slave output %1").arg(o + 1), AllData::slaveOutputParams[o], 11, "0dB");
        const Input_Param &in1 = AllData::slaveInputParams[0];
        QCOMPARE(AllData::valueToGain(in1.eqGain[1]), 6.0f);
        QCOMPARE(AllData::valueToGain(in1.eqGain[3]), -4.5f);
        QCOMPARE(AllData::valueToGain(AllData::slaveOutputParams[1].eqGain[5]), -5.0f);
        QCOMPARE(AllData::valueToGain(AllData::slaveOutputParams[0].eqGain[5]), 0.0f);
        // Routed to the master: slave input 1 on main L/R, nothing else.
        const SlaveSendTable &t = AllData::slaveSendTable;
        // Counts the cells of the whole table that are not 0. Two in all, together with the two
        // cells checked below, proves that every other cell is 0.
        int routed = 0;
        for (const quint8 v : QByteArray(reinterpret_cast<const char *>(&t), sizeof t))
            routed += v != 0;
        QCOMPARE(routed, 2);
        QCOMPARE(int(t.slaveSendLR[0][0]), 127);
        QCOMPARE(int(t.slaveSendLR[1][0]), 127);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // ---- default EQ ----

    void defaultEq_data()
    {
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("q");
        QTest::addColumn<QList<int>>("freqs");
        QTest::newRow("5") << 5 << 6 << QList<int>{50, 155, 512, 2000, 7508};
        // 11 bands from the stored text of the console's defaults
        const QByteArray text = "78787878787878787878780A0A0A0A0A0A0A0A0A0A0A00220039006000a6011901e50396062e0afa12c51e7d";
        QList<int> f11;
        for (int k = 0; k < 11; ++k) {
            QCOMPARE(text.mid(2 * k, 2).toInt(nullptr, 16), 120);
            QCOMPARE(text.mid(2 * k + 22, 2).toInt(nullptr, 16), 10);
            f11 << text.mid(4 * k + 44, 4).toInt(nullptr, 16);
        }
        QTest::newRow("11") << 11 << 10 << f11;
        QTest::newRow("15") << 15 << 10
                            << QList<int>{35, 45, 65, 100, 145, 210, 319, 497, 793, 1244, 1986, 3247, 5237, 8429, 13303};
        QTest::newRow("31") << 31 << 10
                            << QList<int>{20,   25,   32,   40,   50,   63,    80,    100,   125,   160,  200,
                                          250,  316,  400,  500,  616,  800,   1001,  1250,  1600,  2000, 2500,
                                          3152, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
    }
    void defaultEq()
    {
        // The arrays are filled with 1, 2 and 3 first, so that an entry written past the asked
        // number of bands is noticed. That matters because the caller passes bare pointers, and a
        // five-band record has no room for more.
        QFETCH(int, bands);
        QFETCH(int, q);
        QFETCH(QList<int>, freqs);
        Output_Param &r = AllData::outputParams[12];
        for (int b = 0; b < 31; ++b) {
            r.eqGain[b] = 1;
            r.eqQ[b] = 2;
            r.eqFreq[b] = 3;
        }
        r.eqOn = 127;
        r.lowCutFreq = 99;
        AllData::defaultEqData(r.eqGain, r.eqFreq, r.eqQ, bands);
        for (int b = 0; b < 31; ++b) {
            if (b < bands) {
                QCOMPARE(r.eqGain[b], 120);
                QCOMPARE(r.eqQ[b], q);
                QCOMPARE(r.eqFreq[b], freqs[b]);
            } else {
                QCOMPARE(r.eqGain[b], 1);
                QCOMPARE(r.eqQ[b], 2);
                QCOMPARE(r.eqFreq[b], 3);
            }
        }
        // The function sets the band arrays alone. A caller that wants the EQ switched off or the
        // cut filters opened has to do that itself.
        QCOMPARE(r.eqOn, 127);
        QCOMPARE(r.lowCutFreq, 99);
    }

    void defaultEqOtherCountsChangeNothing()
    {
        Input_Param &r = AllData::inputParams[0];
        fillEq(r, 0, 5);
        const Input_Param before = r;
        // Only 5, 11, 15 and 31 are tried as known layouts above. A count such as 7 is not rounded
        // to a near one: the arrays stay as they are.
        for (int bands : {0, 7, -1, 32})
            AllData::defaultEqData(r.eqGain, r.eqFreq, r.eqQ, bands);
        QCOMPARE(std::memcmp(&r, &before, sizeof r), 0);
        AllData::defaultEqData(nullptr, nullptr, nullptr, 5); // no crash
    }

};

// The class is declared in a .cpp file, so the moc output has to be included below; without it the
// Q_OBJECT members would be undefined at link time.
ZP_CORE_TEST_MAIN(TestDataItems)
#include "tst_dataitems.moc"
