// Receive parser: frames and acknowledgements cut from the byte stream.
#include <QSignalSpy>
#include <QtTest>

#include <random>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolestandin.h"
#include "frameparser.h"
#include "testcore.h"

using communication::CommunicationExecute;
using communication::FrameParser;
using communication::SendQueue;
using zptest::hexBytes;
using zptest::makeAck;
using zptest::makeFrame;

namespace {

// One parser result in comparable form. For an ack, bytes holds all four bytes with the marker;
// for a frame it holds the payload alone, without head and checksum.
struct Event
{
    bool ack;
    int sequence;
    QByteArray bytes;
    bool operator==(const Event &o) const { return ack == o.ack && sequence == o.sequence && bytes == o.bytes; }
};

// Takes items until the parser has no complete one left. Bytes of an unfinished frame or ack stay
// in the parser, so a test can append more and drain again.
QList<Event> drain(FrameParser &p)
{
    QList<Event> out;
    FrameParser::Item item;
    while (p.next(item))
        out.append({item.kind == FrameParser::Item::Ack, item.sequence, item.bytes});
    return out;
}

Event frameEvent(int seq, const QByteArray &payload) { return {false, seq, payload}; }
Event ackEvent(int seq) { return {true, seq, makeAck(seq)}; }

// Reference reading of a whole stream with the same rules, written plainly.
QList<Event> referenceParse(const QByteArray &s)
{
    const QByteArray magic = FrameParser::frameMagic;
    const QByteArray marker = FrameParser::ackMarker;
    QList<Event> out;
    int pos = 0;
    while (pos < s.size()) {
        // A view without a copy: copying the remaining megabytes at each step would make the
        // stress test very slow. It is valid only while s lives, so the events below take deep
        // copies.
        const QByteArray rest = QByteArray::fromRawData(s.constData() + pos, s.size() - pos);
        // The second half catches a marker cut by the end of the stream, such as a lone 65 82. It
        // must wait for more bytes and not be skipped as junk.
        if (rest.startsWith(marker) || (rest.size() < 3 && marker.startsWith(rest))) {
            if (rest.size() < 4)
                break;
            out.append({true, quint8(rest[3]), QByteArray(rest.constData(), 4)});
            pos += 4;
        } else if (rest.startsWith(magic) || (rest.size() < 6 && magic.startsWith(rest))) {
            // The same rule for a cut magic: up to five matching bytes at the end are held back.
            if (rest.size() < 9)
                break;
            // Big-endian, counting payload and checksum together: 00 04 stands for three payload
            // bytes and one checksum byte.
            const int length = (quint8(rest[7]) << 8) | quint8(rest[8]);
            // Below 2 there is no room for a payload byte and the checksum.
            if (length < 2 || length > FrameParser::MaxLength) {
                // Only the magic is passed over, not the claimed length. The bytes behind it are
                // read again, so an ack or frame following a corrupt head is still found.
                pos += 6;
                continue;
            }
            if (rest.size() < 9 + length)
                break;
            // The checksum is the payload sum modulo 256, without the head: 02 + 03 + 7F gives 84.
            // A changed sequence byte therefore goes unnoticed.
            quint8 sum = 0;
            for (int i = 0; i < length - 1; ++i)
                sum = quint8(sum + quint8(rest[9 + i]));
            if (sum == quint8(rest[8 + length]))
                out.append({false, quint8(rest[6]), QByteArray(rest.constData() + 9, length - 1)});
            // A frame with a wrong checksum is skipped at full length too, along with anything
            // that lies inside that length.
            pos += 9 + length;
        } else {
            ++pos;
        }
    }
    return out;
}

} // namespace

// Data columns carry their values as meta types, and a list of reads is one of the columns.
Q_DECLARE_METATYPE(QList<QByteArray>)

class TestParser : public QObject
{
    Q_OBJECT
private slots:
    void cutsFramesAndAcks_data();
    void cutsFramesAndAcks();
    void frameSplitAtEveryPoint();
    void boundedJunk();
    void waitingFrameIsBoundedByItsLength();
    void ackReleasesOnlyTheFrameInFlight();
    void ackAndFramesInStreamOrder();
    void ackInsidePayloadIsPayload();
    void splitMarkerWaitsForItsSequence();
    void emptyReadParsesNothing();
    void batchParsedOnItsOwn();
    void randomisedStress();
};

// Each row gives the reads as they arrive and what must come out of them. The column for bytes
// left over tells input that was dropped from input still waiting for its end.
void TestParser::cutsFramesAndAcks_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    QTest::addColumn<int>("frames");   // good frames expected
    QTest::addColumn<QByteArray>("firstPayload");
    QTest::addColumn<int>("acks");
    QTest::addColumn<int>("left");     // bytes still buffered

    const QByteArray mute = hexBytes("02 03 7F");
    const QByteArray good = makeFrame(9, mute);
    // A copy of the good frame with its last byte raised from 84 to 85, so that only the checksum
    // is wrong.
    QByteArray badSum = good;
    badSum[badSum.size() - 1] = char(quint8(badSum[badSum.size() - 1]) + 1);

    QTest::newRow("one frame") << QList<QByteArray>{good} << 1 << mute << 0 << 0;
    // The same frame spelled out byte by byte, so the layout is not checked through makeFrame
    // alone.
    QTest::newRow("mute of channel 3, seq 9")
        << QList<QByteArray>{hexBytes("C5 6B 37 33 34 32 09 00 04 02 03 7F 84")} << 1 << mute << 0 << 0;
    QTest::newRow("two frames in one read")
        << QList<QByteArray>{good + makeFrame(10, hexBytes("01 05 BE"))} << 2 << mute << 0 << 0;
    QTest::newRow("unsequenced frame") << QList<QByteArray>{makeFrame(0, hexBytes("F5 7F"))} << 1
                                       << hexBytes("F5 7F") << 0 << 0;
    QTest::newRow("checksum off by one, good frame behind")
        << QList<QByteArray>{badSum + makeFrame(11, hexBytes("03 01 7F"))} << 1 << hexBytes("03 01 7F") << 0 << 0;
    QTest::newRow("routed console frame") << QList<QByteArray>{makeFrame(3, hexBytes("E2 01 02 03 7F"))} << 1
                                          << hexBytes("E2 01 02 03 7F") << 0 << 0;
    // C5 6B is a true start of the magic that 99 then breaks; the parser has to give it up and go
    // on searching.
    QTest::newRow("junk before the magic") << QList<QByteArray>{hexBytes("00 11 C5 6B 99") + good} << 1 << mute
                                           << 0 << 0;
    // Here the junk ends in 65 82, the start of an ack marker, and the next frame's C5 disproves
    // it.
    QTest::newRow("junk between frames") << QList<QByteArray>{good + hexBytes("AA BB 65 82") + good} << 2 << mute
                                         << 0 << 0;
    QTest::newRow("length 0 is corrupt")
        << QList<QByteArray>{hexBytes("C5 6B 37 33 34 32 05 00 00") + good} << 1 << mute << 0 << 0;
    // The checksum 00 would even be right for an empty payload; it is the length rule that refuses
    // this frame.
    QTest::newRow("length 1 is corrupt")
        << QList<QByteArray>{hexBytes("C5 6B 37 33 34 32 05 00 01 00") + good} << 1 << mute << 0 << 0;
    // The ack right behind the bad head must come out, which works because no more than the magic
    // is skipped.
    QTest::newRow("length FF FF is corrupt")
        << QList<QByteArray>{hexBytes("C5 6B 37 33 34 32 05 FF FF") + makeAck(7) + good} << 1 << mute << 1 << 0;
    // 20 01 is 8193, one more than the 8192 accepted in the next row.
    QTest::newRow("length one above the longest frame is corrupt")
        << QList<QByteArray>{hexBytes("C5 6B 37 33 34 32 05 20 01") + good} << 1 << mute << 0 << 0;
    // 8192 is a legal length, so the good frame behind it counts as its content: 9 head bytes and
    // 13 more stay buffered and nothing is given out.
    QTest::newRow("the longest frame's length is waited for")
        << QList<QByteArray>{hexBytes("C5 6B 37 33 34 32 05 20 00") + good} << 0 << QByteArray() << 0
        << 9 + int(good.size());
    // The byte after the marker, 07, is the sequence and belongs to the ack; the 02 after it is
    // junk again.
    QTest::newRow("ack between junk") << QList<QByteArray>{hexBytes("01 65 82 48 07 02")} << 0 << QByteArray()
                                      << 1 << 0;
    QTest::newRow("ack inside a payload")
        << QList<QByteArray>{makeFrame(4, hexBytes("F2 01 65 82 48 07 10"))} << 1 << hexBytes("F2 01 65 82 48 07 10")
        << 0 << 0;
    // The leading 00 can start nothing and goes; the five bytes of the magic stay.
    QTest::newRow("partial magic kept") << QList<QByteArray>{hexBytes("00 C5 6B 37 33 34")} << 0 << QByteArray()
                                        << 0 << 5;
    // Eight bytes end in the middle of the length field, so the frame's size is not known yet.
    QTest::newRow("partial header kept") << QList<QByteArray>{good.left(8)} << 0 << QByteArray() << 0 << 8;
    QTest::newRow("partial marker kept") << QList<QByteArray>{hexBytes("10 20 65 82 48")} << 0 << QByteArray()
                                         << 0 << 3;
    // The cuts fall inside the magic and right behind the nine head bytes.
    QTest::newRow("frame completed by a later read")
        << QList<QByteArray>{good.left(5), good.mid(5, 4), good.mid(9)} << 1 << mute << 0 << 0;
}

void TestParser::cutsFramesAndAcks()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(int, frames);
    QFETCH(QByteArray, firstPayload);
    QFETCH(int, acks);
    QFETCH(int, left);

    FrameParser p;
    QList<Event> events;
    for (const QByteArray &r : reads) {
        p.append(r);
        // Drained after each read, as on a live link, so state carried from one read to the next
        // is tested too.
        events += drain(p);
    }
    int f = 0, a = 0;
    QByteArray first;
    for (const Event &e : events) {
        if (e.ack) {
            ++a;
        } else {
            if (f++ == 0)
                first = e.bytes;
        }
    }
    QCOMPARE(f, frames);
    QCOMPARE(a, acks);
    if (frames > 0)
        QCOMPARE(first, firstPayload);
    QCOMPARE(p.buffered(), left);
}

// A frame that arrives in two reads is given out once, when its last byte is in.
void TestParser::frameSplitAtEveryPoint()
{
    const QByteArray payload = hexBytes("09 00 02 78 0A 03 E8");
    // 4 + 17 + 4 bytes make 25, so the cuts run from 1 to 24 and fall in both acks as well as in
    // each field of the frame.
    const QByteArray stream = makeAck(7) + makeFrame(12, payload) + makeAck(8);
    const QList<Event> expected{ackEvent(7), frameEvent(12, payload), ackEvent(8)};
    for (int cut = 1; cut < stream.size(); ++cut) {
        FrameParser p;
        p.append(stream.left(cut));
        QList<Event> got = drain(p);
        for (const Event &e : got) // nothing complete is given out before its end
            QVERIFY2(stream.indexOf(e.bytes) + e.bytes.size() <= cut || e.ack, qPrintable(QString::number(cut)));
        p.append(stream.mid(cut));
        got += drain(p);
        QCOMPARE(got, expected);
        QCOMPARE(p.buffered(), 0);
    }
}

// Junk without a magic never piles up.
void TestParser::boundedJunk()
{
    FrameParser p;
    std::mt19937 rng(5);
    for (int i = 0; i < 2000; ++i) {
        QByteArray junk(64, 0);
        // C5 starts the magic; replacing it rules out even a partial one. An ack marker can still
        // turn up by chance, which is why drained items are ignored here.
        for (char &c : junk) {
            c = char(rng() % 256);
            if (quint8(c) == 0xC5)
                c = 0x11;
        }
        p.append(junk);
        drain(p);
        QVERIFY(p.buffered() <= 5);
    }
    p.append(makeFrame(1, hexBytes("01 00 10")));
    const QList<Event> got = drain(p);
    QVERIFY(!got.isEmpty());
    QCOMPARE(got.last(), frameEvent(1, hexBytes("01 00 10")));
}

// A damaged length within reach keeps the parser waiting, but never past that
// length; one beyond the longest console frame is dropped at once.
void TestParser::waitingFrameIsBoundedByItsLength()
{
    FrameParser p;
    // The length 20 00 asks for 8192 bytes behind the nine of the head, and only one has come.
    p.append(hexBytes("C5 6B 37 33 34 32 01 20 00 01"));
    QByteArray filler(1000, char(0x22));
    // After eight fillers 8010 of the 8201 bytes are in and the parser still waits. The ninth
    // completes the frame, whose checksum does not fit: the sum is BD, the last byte 22.
    for (int i = 0; i < 10; ++i) {
        p.append(filler);
        drain(p);
        QVERIFY(p.buffered() <= FrameParser::MaxBuffered);
    }
    // The damaged frame has been dropped whole; the stream goes on.
    QVERIFY(p.droppedFrames() >= 1);
    p.append(makeFrame(2, hexBytes("02 01 00")));
    QList<Event> got = drain(p);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.first(), frameEvent(2, hexBytes("02 01 00")));

    // The full dump of the biggest model, head and route included, still fits.
    zptest::resetStore(0);
    const QByteArray dump = hexBytes("E2 01 F2 00") + AllData::buildAllDataItems();
    // The length field also counts the checksum byte, hence the + 1.
    QVERIFY(dump.size() + 1 < FrameParser::MaxLength);
    p.append(makeFrame(3, dump));
    got = drain(p);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got.first().bytes, dump);

    // FF FF: nothing behind the bad head waits for 65,535 bytes.
    p.append(hexBytes("C5 6B 37 33 34 32 04 FF FF 01 02") + makeAck(9) + makeFrame(5, hexBytes("02 02 7F")));
    // Once the magic is skipped, 04 FF FF 01 02 is plain junk, and the ack and frame behind it
    // come out in the same drain.
    got = drain(p);
    QCOMPARE(got, (QList<Event>{ackEvent(9), frameEvent(5, hexBytes("02 02 7F"))}));
    QCOMPARE(p.buffered(), 0);
}

// 65 82 48 07 releases frame 7 and starts the next queued; with 8 in flight it is dropped.
void TestParser::ackReleasesOnlyTheFrameInFlight()
{
    CommunicationExecute link;
    SendQueue &q = link.queueState();
    // The queue was idle, so frame 7 goes in flight at once; frame 8 has to wait for its ack.
    q.enqueue(makeAck(7), makeFrame(7, hexBytes("01 05 10")), SendQueue::WriteRule);
    q.enqueue(makeAck(8), makeFrame(8, hexBytes("02 05 7F")), SendQueue::WriteRule);
    QCOMPARE(q.inFlight, makeFrame(7, hexBytes("01 05 10")));

    // An ack for a number that is not in flight changes nothing: 7 is still expected and 8 still
    // waits.
    link.parseReceived(hexBytes("65 82 48 09"));
    QCOMPARE(q.expectedAck, makeAck(7));
    QCOMPARE(q.size(), 1);

    // The size counts waiting frames alone, so it drops to 0 while frame 8 is in flight.
    link.parseReceived(hexBytes("65 82 48 07"));
    QCOMPARE(q.expectedAck, makeAck(8));
    QCOMPARE(q.inFlight, makeFrame(8, hexBytes("02 05 7F")));
    QCOMPARE(q.size(), 0);

    // A repeated ack 7 arrives when 8 is in flight and must not release it.
    link.parseReceived(hexBytes("65 82 48 07"));
    QCOMPARE(q.expectedAck, makeAck(8));
    link.parseReceived(hexBytes("65 82 48 08"));
    QVERIFY(q.idle());
}

// Frame, ack, frame in one read: the ack takes effect between the two frames.
void TestParser::ackAndFramesInStreamOrder()
{
    CommunicationExecute link;
    SendQueue &q = link.queueState();
    q.enqueue(makeAck(5), makeFrame(5, hexBytes("01 00 20")), SendQueue::WriteRule);
    QList<bool> inFlightAtResponse;
    // Sender and context object live in the same thread, so the lambda runs inside parseReceived
    // and sees the queue exactly as it is when each frame is delivered.
    connect(&link, &CommunicationExecute::response, this,
            [&](const QByteArray &) { inFlightAtResponse << !q.idle(); });
    // The ack for 5 lies between the frames: the first response still finds frame 5 in flight, the
    // second finds the queue idle.
    link.parseReceived(makeFrame(0, hexBytes("F1 01")) + makeAck(5) + makeFrame(0, hexBytes("F1 02")));
    QCOMPARE(inFlightAtResponse, (QList<bool>{true, false}));
}

void TestParser::ackInsidePayloadIsPayload()
{
    CommunicationExecute link;
    SendQueue &q = link.queueState();
    q.enqueue(makeAck(7), makeFrame(7, hexBytes("01 05 10")), SendQueue::WriteRule);
    QSignalSpy spy(&link, &CommunicationExecute::response);
    // The payload contains 65 82 48 07, the very ack the queue is waiting for.
    const QByteArray payload = hexBytes("F2 01 00 65 82 48 07 33");
    const QByteArray frame = makeFrame(0, payload);
    // Delivered in two reads, cut right after the marker.
    const int cut = frame.indexOf(FrameParser::ackMarker) + 3;
    // The first read now ends like a marker waiting for its sequence, and the second starts with
    // the matching 07. The parser must remember that it is inside a frame.
    link.parseReceived(frame.left(cut));
    link.parseReceived(frame.mid(cut));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toByteArray(), payload);
    QCOMPARE(q.expectedAck, makeAck(7)); // not released by the payload bytes
}

void TestParser::splitMarkerWaitsForItsSequence()
{
    CommunicationExecute link;
    SendQueue &q = link.queueState();
    q.enqueue(makeAck(7), makeFrame(7, hexBytes("01 05 10")), SendQueue::WriteRule);
    link.parseReceived(hexBytes("65 82"));
    link.parseReceived(hexBytes("48"));
    // The marker is complete but its sequence is missing, so there is no telling which frame it
    // would release.
    QVERIFY(!q.idle());
    link.parseReceived(hexBytes("07"));
    QVERIFY(q.idle());
}

void TestParser::emptyReadParsesNothing()
{
    CommunicationExecute link;
    QSignalSpy spy(&link, &CommunicationExecute::response);
    const QByteArray frame = makeFrame(3, hexBytes("01 02 03"));
    // Six bytes are just the magic. The empty read that follows must neither drop them nor give
    // anything out.
    link.parseReceived(frame.left(6));
    link.parseReceived(QByteArray());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(link.parserState().buffered(), 6);
    link.parseReceived(frame.mid(6));
    QCOMPARE(spy.count(), 1);
}

// A reassembled batch is parsed alone: a frame still arriving on the device is
// not mixed with it, and neither loses its bytes; a frame cut off at the end
// of a batch is dropped, never completed from the next batch.
void TestParser::batchParsedOnItsOwn()
{
    CommunicationExecute link;
    QSignalSpy spy(&link, &CommunicationExecute::response);
    const QByteArray device = makeFrame(6, hexBytes("01 04 50"));
    // Magic and sequence are in, the length is not. This rest has to survive the batch parsed in
    // between.
    link.parseReceived(device.left(7));
    link.dataBatches(makeFrame(9, hexBytes("F2 01 10 20 30")) + makeFrame(10, hexBytes("F2 01 40")));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toByteArray(), hexBytes("F2 01 10 20 30"));
    QCOMPARE(spy.at(1).at(0).toByteArray(), hexBytes("F2 01 40"));
    link.parseReceived(device.mid(7));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(2).at(0).toByteArray(), hexBytes("01 04 50"));
    link.dataBatches(QByteArray());
    QCOMPARE(spy.count(), 3);

    const QByteArray cut = makeFrame(11, hexBytes("F2 01 50 60 70 80"));
    // The first batch lacks the last three bytes of frame 11 and the next one starts with them.
    // Were the rest carried over, frame 11 would be completed and six responses counted, not five.
    link.dataBatches(makeFrame(12, hexBytes("02 01 01")) + cut.left(cut.size() - 3));
    link.dataBatches(cut.right(3) + makeFrame(13, hexBytes("02 01 02")));
    QCOMPARE(spy.count(), 5);
    QCOMPARE(spy.at(3).at(0).toByteArray(), hexBytes("02 01 01"));
    QCOMPARE(spy.at(4).at(0).toByteArray(), hexBytes("02 01 02"));
}

// A million chunks of random and damaged bytes, cut at random points: the
// parser agrees with a plain reading of the whole stream, stays bounded, and
// finds every good frame that no damaged frame can swallow. A damaged length
// field holds the parser until that many bytes have arrived, so only frames
// within one longest frame behind damage may be lost.
void TestParser::randomisedStress()
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(20240611);
    // Gives 0 to n - 1; n must be above zero.
    auto rnd = [&](int n) { return int(rng() % uint(n)); };
    struct Good
    {
        int offset;
        int sequence;
        QByteArray payload;
    };
    QList<Good> goods;
    QByteArray stream;
    stream.reserve(12 * 1024 * 1024);
    const QByteArray marker = FrameParser::ackMarker;
    int lastDamage = -1;
    int serial = 0;
    // Runs parallel to goods: the same index describes the same frame.
    QList<bool> mustFind;
    // Long clean stretches between short damaged ones.
    int stretchEnd = 0;
    // The first pass of the loop flips this, so the stream opens with a clean stretch of about
    // 300000 bytes.
    bool damaging = true;
    while (stream.size() < 9 * 1024 * 1024) {
        if (stream.size() >= stretchEnd) {
            damaging = !damaging;
            stretchEnd = stream.size() + (damaging ? 30000 : 300000);
        }
        // Out of 1000 rolls 450 make a good frame, 200 an ack and 320 junk. The last 30 make a
        // damaged frame, or more junk within a clean stretch.
        const int kind = rnd(1000);
        if (kind < 450) { // good frame, numbered, sometimes with the ack marker inside
            // At least four bytes, because the serial number is written over the first four.
            QByteArray payload(4 + (rnd(10) == 0 ? rnd(300) : rnd(24)), 0);
            for (char &c : payload)
                c = char(rnd(256));
            // Counted from 1, so the frame with serial n is goods[n - 1]. The number also makes
            // each payload unique.
            ++serial;
            payload[0] = char(serial >> 24);
            payload[1] = char(serial >> 16);
            payload[2] = char(serial >> 8);
            payload[3] = char(serial);
            // The position lies between 4 and the payload's end, so the marker never splits the
            // serial number.
            if (rnd(8) == 0)
                payload.insert(4 + rnd(payload.size() - 3), marker + char(rnd(256)));
            const int seq = rnd(251);
            goods.append({int(stream.size()), seq, payload});
            // Measured from the start of the latest damaged frame. A nearer good frame may be
            // swallowed by a false length, so its loss is allowed.
            mustFind.append(lastDamage < 0 || stream.size() - lastDamage > FrameParser::MaxBuffered + 9);
            stream += makeFrame(seq, payload);
        } else if (kind < 650) { // acknowledgement
            stream += makeAck(rnd(256));
        } else if (kind < 970 || !damaging) { // junk
            QByteArray junk(1 + rnd(24), 0);
            for (char &c : junk)
                c = char(rnd(256));
            stream += junk;
        } else { // damaged frame: a byte changed, dropped or cut short
            QByteArray f = makeFrame(rnd(251), QByteArray(1 + rnd(30), char(rnd(256))));
            const int at = rnd(f.size());
            const int how = rnd(3);
            // Flipping one bit always changes the byte. If it is the sequence byte the frame still
            // passes its checksum and is delivered.
            if (how == 0)
                f[at] = char(quint8(f[at]) ^ (1 << rnd(8)));
            else if (how == 1)
                f.remove(at, 1);
            else
                f.truncate(at);
            // Taken before the append, so it marks where the damage begins.
            lastDamage = stream.size();
            stream += f;
        }
    }

    const QList<Event> expected = referenceParse(stream);
    FrameParser p;
    QList<Event> got;
    got.reserve(expected.size());
    int pos = 0;
    int chunks = 0;
    while (pos < stream.size()) {
        // One to fifteen bytes, eight on average: about 9.4 million bytes give some 1.18 million
        // chunks, enough for the check on a million below.
        const int len = std::min(int(stream.size()) - pos, 1 + rnd(15));
        // The chunk is only a view. The stream is not changed any more and outlives the parser, so
        // the bytes stay valid.
        p.append(QByteArray::fromRawData(stream.constData() + pos, len));
        pos += len;
        ++chunks;
        got += drain(p);
        // Checked after each chunk, since a short peak would not show at the end.
        if (p.buffered() > FrameParser::MaxBuffered)
            QFAIL("receive buffer grew past one frame");
    }
    QVERIFY(chunks >= 1000000);
    QCOMPARE(got.size(), expected.size());
    QVERIFY(got == expected);

    // Walk the good frames in order against what was found.
    int cursor = 0;
    int found = 0;
    int required = 0;
    int withMarker = 0;
    for (int i = 0; i < goods.size(); ++i) {
        const Good &g = goods[i];
        // The search starts behind the last match. The cursor moves only on a hit, so a lost frame
        // does not cost the place of the next one.
        int at = cursor;
        bool hit = false;
        for (; at < got.size(); ++at) {
            const Event &e = got[at];
            // Payloads under four bytes come from damaged frames that still passed, and hold no
            // serial number.
            if (e.ack || e.bytes.size() < 4)
                continue;
            if (e.bytes == g.payload) {
                hit = true;
                break;
            }
            const int n = (quint8(e.bytes[0]) << 24) | (quint8(e.bytes[1]) << 16) | (quint8(e.bytes[2]) << 8)
                          | quint8(e.bytes[3]);
            // Looking for index 4, serial 5, and meeting serial 6 means that 5 was lost. Comparing
            // the payload as well keeps a damaged frame whose first bytes merely look like a
            // serial from ending the search.
            if (n > i + 1 && n <= goods.size() && goods[n - 1].payload == e.bytes)
                break; // a later good frame: this one was lost
        }
        if (mustFind[i])
            ++required;
        if (hit) {
            QCOMPARE(got[at].sequence, g.sequence);
            ++found;
            // Searched from index 4 so that the serial bytes cannot count as a marker.
            if (g.payload.indexOf(marker, 4) >= 0)
                ++withMarker;
            cursor = at + 1;
        } else if (mustFind[i]) {
            QFAIL(qPrintable(QStringLiteral("good frame at offset %1 not found").arg(g.offset)));
        }
    }
    qInfo("%d chunks, %d of %d good frames found (%d beyond reach of damage), %d with a marker inside",
          chunks, found, int(goods.size()), required, withMarker);
    // Guards the test itself: if damage were too dense, hardly any frame would be required and the
    // walk above would prove little.
    QVERIFY(required > goods.size() / 4);
    QVERIFY(withMarker > 1000);
}

ZP_CORE_TEST_MAIN(TestParser)
#include "tst_parser.moc"
