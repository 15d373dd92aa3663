// EQ blocks, default EQ, data items and the full dump.
#include <QtTest>
#include <cstring>
#include <random>

#include "alldata.h"
#include "protocol.h"
#include "testutil.h"

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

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
} // namespace

class TestDataItems : public QObject
{
    Q_OBJECT
private slots:
    void init() { zptest::resetStore(0); }

    // ---- EQ block ----

    void eqBlockSizes_data()
    {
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
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(int, size);
        zptest::resetStore(model);
        QCOMPARE(EqBlock::size(channel), size);
        QCOMPARE(EqBlock::build(channel).size(), size);
    }

    void eqBlockBytes()
    {
        Input_Param &r = AllData::inputParams[4];
        fillEq(r, 0, 5);
        r.lowShelf = 127;
        r.highShelf = 0;
        r.eqFreq[4] = 0x1234;
        const QByteArray expected = hex("7f 012c 02 4650 05 7f 00"
                                        "64 0a 03e8  65 0b 07d0  66 0c 0bb8  67 0d 0fa0  68 0e 1234");
        QCOMPARE(EqBlock::build(4).toHex(' '), expected.toHex(' '));
        AllData::currentChannel = 4;
        QCOMPARE(AllData::buildEqBlock(), expected);

        Output_Param &o = AllData::outputParams[0];
        fillEq(o, 1, 15);
        const QByteArray bus = EqBlock::build(39);
        QCOMPARE(bus.left(7), hex("7f 012d 02 4651 05"));
        QCOMPARE(bus.mid(7, 4), hex("64 0a 03e9"));
        QCOMPARE(bus.right(4), hex("72 18 3a99"));
    }

    // The master-only rule of the command's EQ block.
    void buildEqBlockOfCurrentChannel_data()
    {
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
        std::mt19937 rng(channel);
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
        if (Input_Param *r = AllData::inputRecord(channel)) {
            check(r);
        } else if (EFF_Param *r = AllData::effRecord(channel)) {
            check(r);
        } else {
            Output_Param *o = AllData::outputRecord(channel);
            Output_Param source = *o;
            randomRecord(source);
            *o = source;
            const QByteArray block = EqBlock::build(channel);
            Output_Param expected = source;
            randomRecord(expected);
            *o = expected;
            copyEq(expected, source, EqBlock::bandCount(channel));
            QVERIFY(EqBlock::apply(channel, block));
            QCOMPARE(std::memcmp(o, &expected, sizeof expected), 0);
        }
    }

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
        QCOMPARE(r.eqQ[0], before.eqQ[0]);
        QCOMPARE(r.eqFreq[4], before.eqFreq[4]);
        // a 16-bit value cut in half is not stored
        fillEq(r, 0, 5);
        QVERIFY(!EqBlock::apply(0, hex("00 01")));
        QCOMPARE(r.eqOn, 0);
        QCOMPARE(r.lowCutFreq, before.lowCutFreq);
        // longer than the layout: the block is stored, the rest ignored
        QByteArray longer = EqBlock::build(0);
        longer[0] = 0x11;
        longer.append(hex("ffffff"));
        QVERIFY(!EqBlock::apply(0, longer));
        QCOMPARE(r.eqOn, 0x11);
        QCOMPARE(r.eqFreq[4], before.eqFreq[4]);
        QVERIFY(!EqBlock::apply(55, EqBlock::build(0))); // a DCA has no EQ
    }

    void eqGainsOnly()
    {
        Output_Param &m = AllData::outputParams[12];
        fillEq(m, 0, 31);
        QByteArray gains;
        for (int b = 0; b < 31; ++b)
            gains.append(char(200 - b));
        QVERIFY(EqBlock::applyGains(51, gains));
        QCOMPARE(m.eqGain[0], 200);
        QCOMPARE(m.eqGain[30], 170);
        QCOMPARE(m.eqQ[30], 40);
        QVERIFY(!EqBlock::applyGains(51, gains.left(3)));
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
        QCOMPARE(r.eqOn, 127);
        QCOMPARE(r.lowCutFreq, 99);
    }

    void defaultEqOtherCountsChangeNothing()
    {
        Input_Param &r = AllData::inputParams[0];
        fillEq(r, 0, 5);
        const Input_Param before = r;
        for (int bands : {0, 7, -1, 32})
            AllData::defaultEqData(r.eqGain, r.eqFreq, r.eqQ, bands);
        QCOMPARE(std::memcmp(&r, &before, sizeof r), 0);
        AllData::defaultEqData(nullptr, nullptr, nullptr, 5); // no crash
    }

};

ZP_TEST_MAIN(TestDataItems)
#include "tst_dataitems.moc"
