// Send queue: coalescing keys, batch sets, time-outs and the resend schedule,
// driven tick by tick without a device.
#include <QtTest>

#include "consolestandin.h"
#include "sendqueue.h"
#include "testcore.h"

using communication::commandKey;
using communication::SendQueue;
using zptest::hexBytes;
using zptest::makeAck;
using zptest::makeFrame;

// QTest::addColumn and QFETCH pass table values through the Qt meta-type system, and the
// coalescing table has two columns of this list type.
Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

// A queue whose writes are recorded with the tick they happen on.
struct Rig
{
    // The rules under test live in q; the rest of the rig numbers the frames, supplies the clock
    // and records what comes out. Ticks advance only through step(), so a write made by send() or
    // release() is booked on the tick that is current at that moment, 0 for a fresh rig.
    SendQueue q;
    int tick = 0;
    QList<int> writeTicks;
    QList<QByteArray> written;
    int seq = 1;

    Rig()
    {
        // The callback captures this, so it keeps writing into the rig it was created in. A copied
        // Rig would still report to the original.
        q.write = [this](const QByteArray &f) {
            writeTicks << tick;
            written << f;
        };
    }
    // Each frame uses up a sequence number, even if it is later replaced in the queue. In a fresh
    // rig the first frame is therefore 1 and the second 2, which is why tests can write makeAck(1)
    // and makeAck(2) directly.
    QByteArray frame(const QByteArray &payload) { return makeFrame(seq++, payload); }
    void send(const QByteArray &payload, SendQueue::StartRule rule = SendQueue::WriteRule)
    {
        const QByteArray f = frame(payload);
        // Byte 6 of a frame holds its sequence number. The cast to quint8 keeps numbers from 128
        // up from turning negative where char is signed.
        q.enqueue(makeAck(quint8(f[6])), f, rule);
    }
    // One tick without any acknowledgement: wait count, resend check.
    SendQueue::ResendResult step()
    {
        // The tick moves first so that a resend is recorded under the new tick. Counting comes
        // before the check, so a wait that times out on this tick can be resent on the same tick,
        // as in the schedule row that starts at phase 45.
        ++tick;
        q.countWait();
        return q.checkResend();
    }
    // The payload starts at byte 9 and one byte follows it, hence size minus 10. Sequence numbers
    // drop out, so the lists compare by content and order alone.
    QList<QByteArray> queuedPayloads() const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : q.sendQueue)
            out << f.mid(9, f.size() - 10);
        return out;
    }
};

} // namespace

// QtTest runs each private slot as a test, except those ending in _data, which fill the table for
// the slot of the same name. Each test, and each table row, builds its own Rig, so no queue state
// carries over from one to the next.
class TestTransportQueue : public QObject
{
    Q_OBJECT
private slots:
    void resendSchedule_data();
    void resendSchedule();
    void phaseWrapsAfter200();
    void waitCountTimesOut();
    void timeoutRules_data();
    void timeoutRules();
    void acknowledgementReleasesNext();
    void unmatchedAckChangesNothing();
    void coalescing_data();
    void coalescing();
    void inFlightIsNotCoalesced();
    void batchSets();
};

// Writes of an unanswered frame, tick by tick, until the give-up.
void TestTransportQueue::resendSchedule_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("phase");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<int>("giveUp");
    QTest::addColumn<int>("phaseAfter");

    // The wait counts 1 to 4 on ticks 1 to 4 and times out on tick 5. From there the phase moves
    // once per tick, and a write falls due when it is a multiple of 5: phases 1 to 5 on ticks 5 to
    // 9 give the write on tick 9. Each round takes 9 ticks, and the fifth one, on tick 45, gives
    // up at phase 25 instead of writing again.
    QTest::newRow("3 ticks, phase 1") << hexBytes("01 05 10") << 1 << QList<int>{0, 9, 18, 27, 36} << 45 << 25;
    // Phase 45 is already a multiple of 5 when the wait times out on tick 5, so the first resend
    // comes at once. Later rounds take the full 9 ticks: 14, 23, 32, then the give-up on tick 41
    // at phase 65.
    QTest::newRow("3 ticks, phase on a multiple of 5")
        << hexBytes("01 05 10") << 45 << QList<int>{0, 5, 14, 23, 32} << 41 << 65;
    // With a time-out of 20 the wait counts up to 21 and runs out on tick 22. Phases 1 to 5 then
    // cover ticks 22 to 26, so a round takes 26 ticks and the give-up comes at 5 times 26, or 130.
    QTest::newRow("20 ticks (dump request)")
        << hexBytes("FF F2 00") << 1 << QList<int>{0, 26, 52, 78, 104} << 130 << 25;
}

void TestTransportQueue::resendSchedule()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, phase);
    QFETCH(QList<int>, writes);
    QFETCH(int, giveUp);
    QFETCH(int, phaseAfter);

    Rig r;
    // The phase belongs to the queue, not to a frame, and keeps its value from one frame to the
    // next. It has to be set before the first tick to give a known schedule.
    r.q.resendPhase = phase;
    r.send(payload);
    r.send(hexBytes("02 07 7F")); // queued behind, lost with the give-up
    const QByteArray first = r.written.first();
    int gaveUpAt = -1;
    // The limit of 400 lies well above the longest expected give-up at 130. If the queue never
    // gave up, the loop would still end and gaveUpAt would stay -1 and fail the comparison.
    while (r.tick < 400 && gaveUpAt < 0) {
        if (r.step() == SendQueue::GaveUp)
            gaveUpAt = r.tick;
    }
    QCOMPARE(r.writeTicks, writes);
    for (const QByteArray &w : r.written)
        QCOMPARE(w, first); // resent unchanged, same sequence
    QCOMPARE(gaveUpAt, giveUp);
    // Giving up empties everything: the frame in flight, its expected acknowledgement and the
    // frame queued behind it, which was never written. The phase alone is kept.
    QVERIFY(r.q.idle());
    QCOMPARE(r.q.size(), 0);
    QVERIFY(r.q.expectedAck.isEmpty());
    QCOMPARE(r.q.resendPhase, phaseAfter);
}

void TestTransportQueue::phaseWrapsAfter200()
{
    Rig r;
    r.q.resendPhase = 201;
    r.send(hexBytes("01 05 10"));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(r.step(), SendQueue::NoResend); // counts 1..4, timed out on tick 5: 201 -> 2
    QCOMPARE(r.q.resendPhase, 2);
    QCOMPARE(r.step(), SendQueue::NoResend);
    QCOMPARE(r.step(), SendQueue::NoResend);
    QCOMPARE(r.step(), SendQueue::NoResend);
    // After the wrap the phase is 2 at the end of tick 5, so ticks 6 to 8 check 2, 3 and 4 without
    // a write and tick 9 reaches the multiple of 5.
    QCOMPARE(r.step(), SendQueue::Resent); // phase 5 on tick 9
    QCOMPARE(r.writeTicks, (QList<int>{0, 9}));
}

void TestTransportQueue::waitCountTimesOut()
{
    Rig r;
    // With nothing in flight a tick must not count, or the next frame would start with part of its
    // wait already used up.
    r.q.countWait();
    QCOMPARE(r.q.waitTicks, 0); // idle
    r.send(hexBytes("01 05 10"));
    QList<int> counts;
    for (int i = 0; i < 6; ++i) {
        r.q.countWait();
        counts << r.q.waitTicks;
    }
    // The time-out of 3 ticks is exceeded only by the fifth count: 4 is still reached, then -1
    // marks the wait as timed out. Further calls leave it at -1 rather than starting a new count.
    QCOMPARE(counts, (QList<int>{1, 2, 3, 4, -1, -1}));
}

void TestTransportQueue::timeoutRules_data()
{
    // The same payload can get a different time-out depending on how it comes to be written:
    // onWrite applies when it is handed to an idle queue, afterAck when an acknowledgement
    // releases it from the queue.
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("onWrite");
    QTest::addColumn<int>("afterAck");

    QTest::newRow("fader") << hexBytes("01 05 BE") << 3 << 3;
    QTest::newRow("dump request") << hexBytes("FF F2 00") << 20 << 20;
    QTest::newRow("slave data request") << hexBytes("FF F2 C0") << 20 << 20;
    // This row and the EQ block are the ones where the two paths differ: 3 ticks when written
    // directly, 20 when released by an acknowledgement.
    QTest::newRow("full dump data") << hexBytes("F2 00 01 02") << 3 << 20;
    QTest::newRow("EQ block") << hexBytes("F2 09 03 00 01") << 3 << 20;
    QTest::newRow("routed fader") << hexBytes("E2 01 01 64 BE") << 3 << 3;
    QTest::newRow("poll") << hexBytes("FA") << 3 << 3;
}

void TestTransportQueue::timeoutRules()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, onWrite);
    QFETCH(int, afterAck);

    Rig idle;
    idle.send(payload);
    QCOMPARE(idle.q.timeoutTicks, onWrite);

    Rig busy;
    // The fader takes sequence 1 and goes in flight, so the payload waits as sequence 2 until
    // makeAck(1) releases it.
    busy.send(hexBytes("01 00 10"));
    busy.send(payload);
    QVERIFY(busy.q.release(makeAck(1)));
    QCOMPARE(busy.q.inFlight.mid(9, payload.size()), payload);
    QCOMPARE(busy.q.timeoutTicks, afterAck);
}

void TestTransportQueue::acknowledgementReleasesNext()
{
    Rig r;
    QList<QByteArray> acked;
    r.q.acknowledged = [&](const QByteArray &f) { acked << f; };
    r.send(hexBytes("01 05 10"));
    r.send(hexBytes("02 05 7F"));
    QCOMPARE(r.written.size(), 1);
    r.step();
    r.step();
    QVERIFY(r.q.release(makeAck(1)));
    QCOMPARE(r.written.size(), 2); // next frame written at once
    QCOMPARE(r.written.last(), makeFrame(2, hexBytes("02 05 7F")));
    // The two ticks spent on the first frame must not count against the second, so the wait
    // restarts at 0. The retry count stands at 1 after a first write.
    QCOMPARE(r.q.waitTicks, 0);
    QCOMPARE(r.q.retryCount, 1);
    // The callback receives the frame that was acknowledged, not the one written in its place.
    QCOMPARE(acked, QList<QByteArray>{makeFrame(1, hexBytes("01 05 10"))});
    QVERIFY(r.q.release(makeAck(2)));
    QVERIFY(r.q.idle());
    QCOMPARE(r.written.size(), 2);
}

void TestTransportQueue::unmatchedAckChangesNothing()
{
    Rig r;
    r.send(hexBytes("01 05 10"));
    r.send(hexBytes("02 05 7F"));
    r.step();
    r.step();
    // The copy is only read for comparison. Its write callback still points at the rig r.
    const SendQueue before = r.q;
    // Tried in turn: the acknowledgement of the frame that is still queued, one for sequence 0,
    // which the rig does not hand out, and two byte strings of three and five bytes. A match on
    // the queued frame would release the wrong one.
    for (const QByteArray &ack : {makeAck(2), makeAck(0), hexBytes("65 82 48"), hexBytes("65 82 48 01 00")}) {
        QVERIFY(!r.q.release(ack));
        QCOMPARE(r.q.inFlight, before.inFlight);
        QCOMPARE(r.q.expectedAck, before.expectedAck);
        QCOMPARE(r.q.waitTicks, before.waitTicks);
        QCOMPARE(r.q.sendQueue, before.sendQueue);
    }
    QCOMPARE(r.written.size(), 1);
    SendQueue idle;
    QVERIFY(!idle.release(makeAck(1))); // nothing in flight
}

// Frames handed in while another is in flight: what stays queued.
void TestTransportQueue::coalescing_data()
{
    // The payloads in sent go in one after another behind a frame in flight; queued is what must
    // then be waiting, front first.
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QList<QByteArray>>("queued");
    using L = QList<QByteArray>;
    auto h = hexBytes;

    // The newest value takes over the place of the oldest copy, so 01 05 30 ends up ahead of 02 06
    // 7F although it was sent last.
    QTest::newRow("three faders of channel 5 keep the first place")
        << L{h("01 05 10"), h("02 06 7F"), h("01 05 20"), h("01 05 30")} << L{h("01 05 30"), h("02 06 7F")};
    // The first two bytes are equal here, so the third has to be part of the key, or an edit of
    // one band would swallow the other.
    QTest::newRow("EQ bands 1 and 2") << L{h("09 00 00 78 0A 03 E8"), h("09 00 01 78 0A 03 E8")}
                                      << L{h("09 00 00 78 0A 03 E8"), h("09 00 01 78 0A 03 E8")};
    QTest::newRow("EQ band 1 twice") << L{h("09 00 00 78 0A 03 E8"), h("09 00 00 80 0A 03 E8")}
                                     << L{h("09 00 00 80 0A 03 E8")};
    QTest::newRow("sub assign groups 1 and 2") << L{h("13 04 00 7F"), h("13 04 01 7F")}
                                               << L{h("13 04 00 7F"), h("13 04 01 7F")};
    QTest::newRow("sub assign group 1 twice") << L{h("13 04 00 7F"), h("13 04 00 00")} << L{h("13 04 00 00")};
    QTest::newRow("aux sends of two buses") << L{h("14 02 03 40"), h("14 02 04 41"), h("14 02 03 42")}
                                            << L{h("14 02 03 42"), h("14 02 04 41")};
    QTest::newRow("aux pre-fader of two buses") << L{h("15 02 00 7F"), h("15 02 01 7F")}
                                                << L{h("15 02 00 7F"), h("15 02 01 7F")};
    QTest::newRow("main assign left and right") << L{h("12 02 00 7F"), h("12 02 01 7F")}
                                                << L{h("12 02 00 7F"), h("12 02 01 7F")};
    QTest::newRow("output delay left and right") << L{h("0E 2F 00 00 10"), h("0E 2F 01 00 20")}
                                                 << L{h("0E 2F 00 00 10"), h("0E 2F 01 00 20")};
    // These payloads differ first in the fourth byte, so the key must reach that far.
    QTest::newRow("effect parameters of one block") << L{h("20 24 00 01 10"), h("20 24 00 02 20"), h("20 24 00 01 30")}
                                                    << L{h("20 24 00 01 30"), h("20 24 00 02 20")};
    // The clear 2A 2C 64 stands between two settings of member 03. Merging the last one into the
    // first place would put it before the clear.
    QTest::newRow("DCA members, then clear") << L{h("2A 2C 03 7F"), h("2A 2C 04 7F"), h("2A 2C 64"), h("2A 2C 03 00")}
                                             << L{h("2A 2C 03 7F"), h("2A 2C 04 7F"), h("2A 2C 64"), h("2A 2C 03 00")};
    QTest::newRow("auto-mix slots") << L{h("F8 A0 01 00 03"), h("F8 A0 01 01 04"), h("F8 A0 01 00 05")}
                                    << L{h("F8 A0 01 00 05"), h("F8 A0 01 01 04")};
    QTest::newRow("routed fader, then routed mute")
        << L{h("E2 01 01 64 BE"), h("E2 01 02 64 7F")} << L{h("E2 01 01 64 BE"), h("E2 01 02 64 7F")};
    QTest::newRow("two routed slave channels")
        << L{h("E2 01 01 64 BE"), h("E2 01 01 65 BE"), h("E2 01 01 64 10")} << L{h("E2 01 01 64 10"), h("E2 01 01 65 BE")};
    // The routing prefix keeps the two apart even though the inner command, index and value are
    // the same.
    QTest::newRow("routed and direct fader of one index")
        << L{h("E2 01 01 05 BE"), h("01 05 BE")} << L{h("E2 01 01 05 BE"), h("01 05 BE")};
    QTest::newRow("slave routing rows") << L{h("33 64 00 7F"), h("33 64 01 7F")} << L{h("33 64 00 7F"), h("33 64 01 7F")};
    QTest::newRow("dump request and slave data request")
        << L{h("FF F2 00"), h("FF F2 C0")} << L{h("FF F2 00"), h("FF F2 C0")};
    QTest::newRow("a waiting request is replaced") << L{h("FF F2 00"), h("01 00 10"), h("FF F2 00")}
                                                   << L{h("FF F2 00"), h("01 00 10")};
    QTest::newRow("identify queries and replies")
        << L{h("FF F7"), h("F7 0C 02"), h("FF F7"), h("F7 0C 02"), h("F7 0C 01")} << L{h("FF F7"), h("F7 0C 01")};
    // Actions are not values: each store or recall must run in the order given, so none is merged.
    QTest::newRow("scene store and recall") << L{h("F3 00 03"), h("F3 01 03"), h("F3 00 05")}
                                            << L{h("F3 00 03"), h("F3 01 03"), h("F3 00 05")};
    // Two equal button presses are two presses. Dropping one would change the outcome, unlike the
    // play mode in the next row, where the last value is enough.
    QTest::newRow("MP3 buttons") << L{h("FE 01"), h("FE 01"), h("FE 02")} << L{h("FE 01"), h("FE 01"), h("FE 02")};
    QTest::newRow("MP3 play mode is a setting") << L{h("FE 04 01"), h("FE 04 02")} << L{h("FE 04 02")};
    QTest::newRow("copies") << L{h("F6 01 02 03"), h("F6 01 04")} << L{h("F6 01 02 03"), h("F6 01 04")};
    QTest::newRow("EQ blocks of two channels") << L{h("F2 09 01 00 11"), h("F2 09 02 00 22")}
                                               << L{h("F2 09 01 00 11"), h("F2 09 02 00 22")};
    QTest::newRow("link mode keeps the latest") << L{h("FC 01"), h("01 00 10"), h("FC 00")}
                                                << L{h("FC 00"), h("01 00 10")};
    QTest::newRow("polls") << L{h("FA"), h("FA")} << L{h("FA")};
    QTest::newRow("effect mode recalls") << L{h("1F 24 02"), h("1F 24 03")} << L{h("1F 24 02"), h("1F 24 03")};

    // A newer value never overtakes an action queued after its older copy.
    QTest::newRow("band edit, EQ reset, band edit")
        << L{h("09 03 01 80 0A 03 E8"), h("FD 03"), h("09 03 01 90 0A 03 E8")}
        << L{h("09 03 01 80 0A 03 E8"), h("FD 03"), h("09 03 01 90 0A 03 E8")};
    // The recall stops the search for an older copy. Value 10 stays before it, while 20 and 30
    // both come after it and merge into 30.
    QTest::newRow("fader, scene recall, fader, fader")
        << L{h("01 05 10"), h("F3 01 02"), h("01 05 20"), h("01 05 30")}
        << L{h("01 05 10"), h("F3 01 02"), h("01 05 30")};
    QTest::newRow("fader, copy, fader") << L{h("01 05 10"), h("F6 05 06"), h("01 05 20")}
                                        << L{h("01 05 10"), h("F6 05 06"), h("01 05 20")};
    QTest::newRow("other parameters between do not hold a value back")
        << L{h("01 05 10"), h("02 05 7F"), h("09 05 00 80 0A 03 E8"), h("01 05 20")}
        << L{h("01 05 20"), h("02 05 7F"), h("09 05 00 80 0A 03 E8")};
    // An EQ block and a single band edit of channel 03 have different keys but touch the same
    // settings, so neither kind may be moved across the other. The next row checks the reverse
    // order.
    QTest::newRow("band edit, EQ block, band edit")
        << L{h("09 03 01 80 0A 03 E8"), h("F2 09 03 00 11"), h("09 03 01 90 0A 03 E8")}
        << L{h("09 03 01 80 0A 03 E8"), h("F2 09 03 00 11"), h("09 03 01 90 0A 03 E8")};
    QTest::newRow("EQ block, band edit, EQ block")
        << L{h("F2 09 03 00 11"), h("09 03 01 80 0A 03 E8"), h("F2 09 03 00 22")}
        << L{h("F2 09 03 00 11"), h("09 03 01 80 0A 03 E8"), h("F2 09 03 00 22")};
    QTest::newRow("EQ blocks of one channel in a row") << L{h("F2 09 03 00 11"), h("F2 09 03 00 22")}
                                                       << L{h("F2 09 03 00 22")};
    // A reset wrapped in a routed frame holds back later values just as the direct FD reset does.
    QTest::newRow("routed edit, routed reset, routed edit")
        << L{h("E2 01 01 64 10"), h("E2 01 FD 64"), h("E2 01 01 64 20")}
        << L{h("E2 01 01 64 10"), h("E2 01 FD 64"), h("E2 01 01 64 20")};
    // Merged into the first place, the second request would go out before the recall instead of
    // after it.
    QTest::newRow("dump request after a scene recall")
        << L{h("FF F2 00"), h("F3 01 02"), h("FF F2 00")} << L{h("FF F2 00"), h("F3 01 02"), h("FF F2 00")};
}

void TestTransportQueue::coalescing()
{
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QList<QByteArray>, queued);
    Rig r;
    r.send(hexBytes("08 1F 7F")); // in flight
    for (const QByteArray &p : sent)
        r.send(p);
    QCOMPARE(r.queuedPayloads(), queued);
    // Frames and acknowledgements sit in parallel lists. A replacement has to swap both at the
    // same index, or the queue would wait for the sequence number of a frame it never wrote.
    QCOMPARE(r.q.ackQueue.size(), queued.size());
    for (int i = 0; i < r.q.sendQueue.size(); ++i) // each frame kept with its own acknowledgement
        QCOMPARE(r.q.ackQueue[i], makeAck(quint8(r.q.sendQueue[i][6])));
    QCOMPARE(r.written.size(), 1);
}

void TestTransportQueue::inFlightIsNotCoalesced()
{
    Rig r;
    r.send(hexBytes("01 05 10"));
    r.send(hexBytes("01 05 20"));
    QCOMPARE(r.q.size(), 1);
    // The comparison frame has another sequence number and another value, so an equal key shows
    // that neither of them is part of it.
    QCOMPARE(r.q.keyQueue.first(), commandKey(makeFrame(9, hexBytes("01 05 77"))));
    QCOMPARE(r.queuedPayloads(), QList<QByteArray>{hexBytes("01 05 20")});
}

// Pieces of long frames: a queued set is replaced whole and only while none
// of its pieces has been written.
void TestTransportQueue::batchSets()
{
    // Builds count pieces with payload E1, count, index and filler, 200 bytes each and 50 for the
    // last. The matching acknowledgements are appended to acks as a side effect, and the
    // enqueueBatch calls name that same list as their first argument.
    auto pieces = [](int firstSeq, int count, char fill, QList<QByteArray> *acks) {
        QList<QByteArray> out;
        for (int i = 1; i <= count; ++i) {
            QByteArray p = hexBytes("E1");
            p.append(char(count));
            p.append(char(i));
            p.append(QByteArray(i == count ? 50 : 200, fill));
            out << makeFrame(firstSeq + i - 1, p);
            *acks << makeAck(firstSeq + i - 1);
        }
        return out;
    };
    const QByteArray dumpKey = hexBytes("F2 00");
    const QByteArray eqKey = hexBytes("F2 09 03");

    { // queued whole at the end: replaced in place
        Rig r;
        r.send(hexBytes("01 05 10"));
        QList<QByteArray> a1, a2;
        r.send(hexBytes("02 05 7F"));
        r.q.enqueueBatch(a1, pieces(10, 3, 'a', &a1), dumpKey);
        r.q.enqueueBatch(a2, pieces(20, 3, 'b', &a2), dumpKey);
        // One fader plus three pieces: the second set took the places of the first instead of
        // adding three more.
        QCOMPARE(r.q.size(), 4);
        QCOMPARE(r.queuedPayloads().first(), hexBytes("02 05 7F"));
        for (int i = 0; i < 3; ++i) {
            // pieces() is called again only to rebuild the expected frames. The acknowledgements
            // it adds to a1 are not used any more.
            QCOMPARE(r.q.sendQueue[1 + i], pieces(20, 3, 'b', &a1)[i]);
            QCOMPARE(r.q.ackQueue[1 + i], makeAck(20 + i));
        }
    }
    { // an edit queued behind the set: the newer set goes after the edit
        Rig r;
        r.send(hexBytes("01 05 10"));
        QList<QByteArray> a1, a2;
        r.q.enqueueBatch(a1, pieces(10, 3, 'a', &a1), dumpKey);
        r.send(hexBytes("02 05 7F"));
        r.q.enqueueBatch(a2, pieces(20, 3, 'b', &a2), dumpKey);
        // Three old pieces, the edit and three new pieces. The old set stays because replacing it
        // in place would put newer data ahead of the edit at index 3.
        QCOMPARE(r.q.size(), 7);
        QCOMPARE(r.queuedPayloads()[3], hexBytes("02 05 7F"));
        QCOMPARE(r.q.sendQueue[4], pieces(20, 3, 'b', &a1)[0]);
        // and an edit after a set never moves ahead of it
        r.send(hexBytes("02 05 00"));
        // The new edit has the same key as the one at index 3, but the second set lies between
        // them, so it is appended as an eighth entry.
        QCOMPARE(r.q.size(), 8);
        QCOMPARE(r.queuedPayloads().last(), hexBytes("02 05 00"));
    }
    { // the first piece is in flight: the new set is appended
        Rig r;
        QList<QByteArray> a1, a2;
        r.q.enqueueBatch(a1, pieces(10, 3, 'a', &a1), dumpKey);
        QCOMPARE(r.written.size(), 1);
        QCOMPARE(r.q.timeoutTicks, 3);
        r.q.enqueueBatch(a2, pieces(20, 3, 'b', &a2), dumpKey);
        // Two pieces of the first set are still waiting and three new ones follow. Replacing the
        // rest would leave the first set broken off after piece 1.
        QCOMPARE(r.q.size(), 5);
        QVERIFY(r.q.release(makeAck(10)));
        QVERIFY(r.q.release(makeAck(11)));
        QVERIFY(r.q.release(makeAck(12)));
        QCOMPARE(r.q.inFlight, pieces(20, 3, 'b', &a1).first());
    }
    { // first set partly written, second whole: a third replaces the second
        Rig r;
        QList<QByteArray> a1, a2, a3;
        r.q.enqueueBatch(a1, pieces(10, 3, 'a', &a1), dumpKey);
        r.q.enqueueBatch(a2, pieces(20, 3, 'b', &a2), dumpKey);
        r.q.enqueueBatch(a3, pieces(30, 2, 'c', &a3), dumpKey);
        // Two pieces left of the first set plus the two of the third. The replaced set had three,
        // so a replacement may change the length of the queue.
        QCOMPARE(r.q.size(), 4);
        QCOMPARE(r.q.sendQueue[2], pieces(30, 2, 'c', &a1)[0]);
        QCOMPARE(r.q.sendQueue[3], pieces(30, 2, 'c', &a1)[1]);
    }
    { // two different long frames with the same piece count are both kept
        Rig r;
        r.send(hexBytes("01 05 10"));
        QList<QByteArray> a1, a2;
        r.q.enqueueBatch(a1, pieces(10, 3, 'a', &a1), eqKey);
        r.q.enqueueBatch(a2, pieces(20, 3, 'b', &a2), dumpKey);
        // The payloads of both sets start with the same E1 03 and index bytes, so only the key
        // passed to enqueueBatch tells them apart.
        QCOMPARE(r.q.size(), 6);
    }
    { // sets with an empty key (copies) are never replaced
        Rig r;
        r.send(hexBytes("01 05 10"));
        QList<QByteArray> a1, a2;
        r.q.enqueueBatch(a1, pieces(10, 2, 'a', &a1), QByteArray());
        r.q.enqueueBatch(a2, pieces(20, 2, 'b', &a2), QByteArray());
        QCOMPARE(r.q.size(), 4);
    }
    { // an ordinary frame never replaces a piece
        Rig r;
        r.send(hexBytes("01 05 10"));
        QList<QByteArray> a1;
        r.q.enqueueBatch(a1, pieces(10, 2, 'a', &a1), dumpKey);
        r.send(hexBytes("F2 00 01 02 03"));
        // Two pieces plus the ordinary frame, although its payload starts with the same F2 00 as
        // the key of the set.
        QCOMPARE(r.q.size(), 3);
    }
}

ZP_CORE_TEST_MAIN(TestTransportQueue)
#include "tst_transport_queue.moc"
