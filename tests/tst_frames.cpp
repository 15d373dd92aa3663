// Frame builders, the sequence rule, acknowledgements and the locked pairs.
#include <QThread>
#include <QtTest>
#include <atomic>
#include <set>

#include "alldata.h"
#include "protocol.h"
#include "testcore.h"

namespace {
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}
} // namespace

// The frames spelled out here have six fixed bytes, the sequence at offset 6, a big-endian length
// at 7 and 8, the payload, and a checksum. The length counts the checksum byte, and the checksum
// is the low byte of the payload sum.
class TestFrames : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so values left in AllData's
    // static fields don't reach the next row.
    void init() { zptest::resetStore(0); }

    void builders_data()
    {
        QTest::addColumn<int>("builder");
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("expected");
        // raw 0, code 1, param 2, band 3, direct 4; frameSequence 9
        QTest::newRow("raw") << 0 << 0 << hex("c56b37333432090003f57f74");
        QTest::newRow("code") << 1 << 0 << hex("c56b37333432090004 21 f5 7f 95");
        // Payload 21 03 f5 7f sums to 0x198, so the checksum is 98 and the length is 4 + 1 = 5. In
        // the routed row, slavePosition 1 puts e2 01 in front: the length grows to 7 and the sum
        // to 0x27b, hence 7b.
        QTest::newRow("param") << 2 << 0 << hex("c56b37333432090005 21 03 f5 7f 98");
        QTest::newRow("param routed") << 2 << 1 << hex("c56b37333432090007 e2 01 21 03 f5 7f 7b");
        QTest::newRow("band") << 3 << 0 << hex("c56b37333432090008 09 00 02 78 0a 03 e8 78");
        QTest::newRow("band routed") << 3 << 1 << hex("c56b3733343209000a e2 01 09 00 02 78 0a 03 e8 5b");
        QTest::newRow("direct") << 4 << 0 << hex("c56b37333432090004 ff f2 00 f1");
        QTest::newRow("direct never routed") << 4 << 1 << hex("c56b37333432090004 ff f2 00 f1");
    }
    void builders()
    {
        QFETCH(int, builder);
        QFETCH(int, position);
        QFETCH(QByteArray, expected);
        AllData::frameSequence = 9;
        AllData::slavePosition = position;
        const quint8 two[2] = {0xF5, 0x7F};
        const quint8 band[4] = {0x78, 0x0A, 0x03, 0xE8};
        const quint8 zero[1] = {0x00};
        QByteArray f;
        // The first argument is the number of data bytes taken from the array. Argument order is
        // not wire order: the param frame sends 0x21 before 0x03, and the direct frame 0xFF before
        // 0xF2.
        switch (builder) {
        case 0: f = AllData::buildRawFrame(2, two); break;
        case 1: f = AllData::buildCodeFrame(2, 0x21, two); break;
        case 2: f = AllData::buildParamFrame(2, 0x03, 0x21, two); break;
        case 3: f = AllData::buildBandFrame(4, 0, MSG_EQ_BAND, 2, band); break;
        case 4: f = AllData::buildDirectFrame(1, 0xF2, 0xFF, zero); break;
        }
        QCOMPARE(f.toHex(' '), expected.toHex(' '));
        QCOMPARE(AllData::frameSequence, 9); // builders only copy the sequence
    }

    // Covers lengths above 255. 300 payload bytes plus the checksum give 301 = 0x012D, split as 01
    // 2D, and the frame is 9 + 300 + 1 = 310 bytes. Each payload byte is 1, so the checksum is 300
    // & 0xFF = 0x2C.
    void longFrameHasTrueLength()
    {
        AllData::frameSequence = 3;
        const QByteArray payload(300, char(1));
        const QByteArray f = AllData::buildLongFrame(payload);
        QCOMPARE(f.size(), 310);
        QCOMPARE(quint8(f[7]), quint8(301 >> 8));
        QCOMPARE(quint8(f[8]), quint8(301 & 0xFF));
        QCOMPARE(quint8(f[309]), quint8(300 & 0xFF));
        // With the checksum, 0xFFFF payload bytes would need length 0x10000, one more than two
        // bytes can hold. An empty frame reports that, and an empty payload gets the same answer.
        QVERIFY(AllData::buildLongFrame(QByteArray(0xFFFF, 'a')).isEmpty());
        QVERIFY(AllData::buildLongFrame(QByteArray()).isEmpty());
    }

    // Valid sequences run from 1 to 250. Zero is never handed out, so -1 leads to 1 and not to 0,
    // and values outside the range restart at 1.
    void sequenceRule_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("start") << 1 << 2;
        QTest::newRow("middle") << 9 << 10;
        QTest::newRow("249") << 249 << 250;
        QTest::newRow("wrap") << 250 << 1;
        QTest::newRow("minus one") << -1 << 1;
        QTest::newRow("zero") << 0 << 1;
        QTest::newRow("garbage above") << 1000 << 1;
        QTest::newRow("garbage below") << -7 << 1;
    }
    void sequenceRule()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        QCOMPARE(AllData::nextFrameSequence(before), after);
        AllData::frameSequence = before;
        // buildCommandFrame advances first and then stamps the frame, so the frame, the stored
        // sequence and the acknowledgement all show the new value.
        const QByteArray f = AllData::buildCommandFrame(CMD_POLL, MSG_POLL, -1, -1);
        QCOMPARE(AllData::frameSequence, after);
        QCOMPARE(int(quint8(f[6])), after);
        QCOMPARE(AllData::buildExpectedAck(), hex("658248") + char(after));
    }

    // After the reset in init the first frame carries 2. Index 248 therefore reaches 2 + 248 =
    // 250, index 249 wraps to 1, and index 250 starts the second round.
    void sequenceRunsFullCycle()
    {
        QList<int> seen;
        for (int i = 0; i < 251; ++i)
            seen << quint8(AllData::buildCommandFrame(CMD_POLL, MSG_POLL, -1, -1)[6]);
        QCOMPARE(seen.first(), 2);
        QCOMPARE(seen[248], 250);
        QCOMPARE(seen[249], 1);
        QCOMPARE(seen[250], 2);
    }

    void kindWithoutFrameStillAdvances_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("type");
        QTest::newRow("unknown 13") << 13 << 0 << -1;
        QTest::newRow("unknown 45") << 45 << 0 << -1;
        QTest::newRow("system unknown") << int(CMD_SYSTEM) << 0x11 << -1;
        QTest::newRow("delay bad side") << int(CMD_DELAY) << 39 << 2;
        QTest::newRow("pan slave digital") << int(CMD_PAN) << 116 << 0;
    }
    // A number is used up even when no frame comes out: the sequence goes from 40 to 41 while the
    // result is empty.
    void kindWithoutFrameStillAdvances()
    {
        QFETCH(int, kind);
        QFETCH(int, channel);
        QFETCH(int, type);
        AllData::frameSequence = 40;
        QVERIFY(AllData::buildCommandFrame(kind, channel, type, -1).isEmpty());
        QCOMPARE(AllData::frameSequence, 41);
    }

    // The examples: StatusAck, a mute at sequence 9, routed and not.
    void examples()
    {
        AllData::frameSequence = 5;
        QCOMPARE(AllData::buildCommandFrame(CMD_STATUS_ACK, 0xF5, 0x7F, -1),
                 hex("c56b37333432000003f57f74"));
        QCOMPARE(AllData::frameSequence, 6);

        // The mute value is read from inputParams at build time, 127 becoming 7f. Payload 02 03 7f
        // sums to 0x84; routing adds e2 + 01 = 0xe3, giving 0x167 and checksum 67.
        AllData::inputParams[3].mute = 127;
        AllData::frameSequence = 8;
        QCOMPARE(AllData::buildCommandFrame(CMD_MUTE, 3, -1, -1), hex("c56b3733343209000402037f84"));
        QCOMPARE(AllData::buildExpectedAck(), hex("65824809"));
        AllData::frameSequence = 8;
        AllData::slavePosition = 1;
        QCOMPARE(AllData::buildCommandFrame(CMD_MUTE, 3, -1, -1),
                 hex("c56b373334320900 06 e2 01 02 03 7f 67"));
    }

    // The requests and pieces the transport builds.
    void transportFrames()
    {
        AllData::slavePosition = 1; // none of these is ever routed
        AllData::frameSequence = 1;
        QCOMPARE(AllData::buildCommandFrame(CMD_POLL, 0xFA, -1, -1), hex("c56b37333432020002fafa"));
        QCOMPARE(AllData::buildCommandFrame(CMD_SYSTEM, 0xF2, 0xFF, 0),
                 hex("c56b37333432030004fff200f1"));
        QCOMPARE(AllData::buildCommandFrame(CMD_SYSTEM, 0xF2, 0xFF, 0xC0),
                 hex("c56b37333432040004fff2c0b1"));
        // The chunk bytes reach the builder through batchChunkData, not as an argument, so it must
        // be set before the build. They follow e1 03 02 in the frame.
        AllData::batchChunkData = hex("0102");
        QCOMPARE(AllData::buildCommandFrame(CMD_BATCH, 0, 3, 2), hex("c56b37333432050006e103020102e9"));
    }

    void pairs()
    {
        AllData::frameSequence = 20;
        FramePair p = AllData::buildCommandPair(CMD_POLL, 0xFA, -1, -1);
        QCOMPARE(p.frame, hex("c56b37333432150002fafa"));
        QCOMPARE(p.ack, hex("65824815"));

        const QByteArray piece(200, char(0x5A));
        // The arguments 1 and 3 appear as 03 01 behind e1. These three bytes make the payload 203
        // long, so the length field is 204 = 00cc and the piece starts at 9 + 3 = 12.
        p = AllData::buildBatchChunkPair(piece, 1, 3);
        QCOMPARE(p.frame.size(), 10 + 3 + 200);
        QCOMPARE(p.frame.mid(6, 6), hex("1600cce10301"));
        QCOMPARE(p.frame.mid(12, 200), piece);
        QCOMPARE(p.ack, hex("65824816"));
        QCOMPARE(AllData::batchChunkData, piece);
    }

    // The GUI thread and the transport thread build at once: every frame gets
    // a sequence of its own run, and every acknowledgement matches its frame,
    // for the pair call and for the two separate calls alike.
    void concurrentBuildsStayPaired()
    {
        const int perThread = 3000;
        // Counted here and checked after the threads have ended, since a failing QVERIFY inside
        // the worker would only return from the lambda.
        std::atomic<int> mismatches{0};
        auto worker = [&](bool pairs, QVector<int> *seqs) {
            for (int i = 0; i < perThread; ++i) {
                QByteArray frame, ack;
                if (pairs) {
                    const FramePair p = AllData::buildBatchChunkPair(QByteArray(8, char(i)), 1, 1);
                    frame = p.frame;
                    ack = p.ack;
                } else {
                    frame = AllData::buildCommandFrame(CMD_POLL, 0xFA, -1, -1);
                    // The acknowledgement must belong to the frame this thread built, although
                    // other threads may advance the sequence between the two calls.
                    ack = AllData::buildExpectedAck();
                }
                if (frame.size() < 11 || ack.size() != 4 || ack[3] != frame[6])
                    ++mismatches;
                seqs->append(quint8(frame[6]));
            }
        };
        QVector<int> a, b, c;
        QThread *t1 = QThread::create(worker, true, &a);
        QThread *t2 = QThread::create(worker, false, &b);
        t1->start();
        t2->start();
        worker(false, &c);
        t1->wait();
        t2->wait();
        delete t1;
        delete t2;
        QCOMPARE(mismatches.load(), 0);
        // Within every window of 250 consecutive builds each sequence is used
        // once: no two threads ever got the same number from one advance.
        const int total = 3 * perThread;
        QCOMPARE(a.size() + b.size() + c.size(), total);
        // Indexed by sequence, with entry 0 unused. The 9000 builds are 9000 / 250 = 36 full
        // rounds, and the check accepts 36 or 37 uses of each number.
        std::vector<int> uses(251, 0);
        for (const QVector<int> *v : {&a, &b, &c})
            for (int s : *v) {
                QVERIFY(s >= 1 && s <= 250);
                ++uses[s];
            }
        for (int s = 1; s <= 250; ++s)
            QVERIFY2(uses[s] == total / 250 || uses[s] == total / 250 + 1, qPrintable(QString::number(s)));
    }
};

ZP_CORE_TEST_MAIN(TestFrames)
#include "tst_frames.moc"
