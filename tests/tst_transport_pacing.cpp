// Paced delivery of received payloads, on a link object of the test's own
// thread fed with console frames: a receiver that takes each payload in a
// later turn of its event loop gets them all, in order; of the status reports
// only the newest waiting one, and of the payloads after which the window
// redraws whole pages (dumps, slave blocks, scenes, copies, link changes)
// never two in its queue at once, so that one turn of its loop holds at most
// one such redraw. What is held is bounded by the parameters: a newer value
// or dump replaces the held one, nothing else is dropped, and a user's edit
// supersedes the console's older values of that parameter.
#include <QtTest>

#include "communicationexecute.h"
#include "consolestandin.h"
#include "testcore.h"
#include "payloadkinds.h"

using zptest::hexBytes;
using communication::CommunicationExecute;

namespace {

// Takes each payload queued, as the main window does, and counts the
// page-wide refreshes in its queue, the one being taken among them.
struct Receiver : QObject {
    CommunicationExecute &link;
    QList<QByteArray> taken;
    QList<QByteArray> stale; // taken, but older than a user's edit
    int waitingRefreshes = 0;
    int mostWaiting = 0;
    explicit Receiver(CommunicationExecute &l) : link(l)
    {
        connect(&link, &CommunicationExecute::response, this, [this](const QByteArray &p) {
            if (communication::redrawsPages(p))
                mostWaiting = qMax(mostWaiting, ++waitingRefreshes);
        }, Qt::DirectConnection);
        connect(&link, &CommunicationExecute::response, this, [this](const QByteArray &p) {
            if (communication::redrawsPages(p))
                --waitingRefreshes;
            taken << p;
            if (!link.responseTaken(p))
                stale << p;
        }, Qt::QueuedConnection);
    }
};

QByteArray frames(const QList<QByteArray> &payloads);

// A link of the test's thread, paced from its first payload taken on.
struct PacedLink {
    CommunicationExecute link;
    Receiver receiver{link};
    PacedLink()
    {
        link.setTickInterval(0);
        link.parseReceived(frames({hexBytes("01 00 10")}));
    }
    bool started() { return QTest::qWaitFor([this] { return receiver.taken.size() == 1; }); }
};

QByteArray frames(const QList<QByteArray> &payloads)
{
    QByteArray out;
    for (int i = 0; i < payloads.size(); ++i)
        out += zptest::makeFrame(1 + i % 250, payloads.at(i));
    return out;
}

// Two whole-page payloads: the receiver takes the first in a later turn of
// its loop, so what follows the second is held until then.
const QList<QByteArray> holdBehind{hexBytes("F2 00 00"), hexBytes("F2 C0 00")};

// An edit of the user's as the link sends it: superseding the console's
// values of its parameter, then queued to go out (no device here) until
// acknowledged().
struct Edit {
    CommunicationExecute &link;
    int sequence;
    QByteArray frame;
    Edit(CommunicationExecute &l, int seq, const QByteArray &payload)
        : link(l), sequence(seq), frame(zptest::makeFrame(seq, payload))
    {
        link.userEdit(QByteArray(), frame);
        link.queueState().enqueue(link.ackFrame(seq), frame, communication::SendQueue::WriteRule);
    }
    void acknowledged() { link.parseReceived(link.ackFrame(sequence)); }
};

// Where each of these payloads was taken, in order; -1 for one never taken.
QList<int> positions(const QList<QByteArray> &taken, const QList<QByteArray> &payloads)
{
    QList<int> at;
    for (const QByteArray &p : payloads)
        at << taken.indexOf(p);
    return at;
}

} // namespace

class TestTransportPacing : public QObject
{
    Q_OBJECT

private slots:
    void onePageRefreshWaitsAtATime_data()
    {
        QTest::addColumn<QByteArray>("refresh");
        QTest::addColumn<bool>("replaced"); // a newer one replaces the one held
        QTest::newRow("dump") << hexBytes("F2 00 01 02 03") << true;
        QTest::newRow("slave block") << hexBytes("F2 C0 00 00 00") << true;
        QTest::newRow("relayed slave dump") << hexBytes("E2 01 F2 00 05") << true;
        QTest::newRow("scene") << hexBytes("F3 01 02") << false;
        QTest::newRow("copy") << hexBytes("F6 03 04") << false;
        QTest::newRow("link pair") << hexBytes("FB 02 03") << false;
        QTest::newRow("link mode") << hexBytes("FC 01") << true; // a setting: the newest stands
    }
    void onePageRefreshWaitsAtATime()
    {
        QFETCH(QByteArray, refresh);
        QFETCH(bool, replaced);
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;

        QList<QByteArray> sent;
        for (int i = 0; i < 40; ++i) {
            QByteArray p = i % 4 == 0 ? refresh : hexBytes("01") + char(i) + char(i); // each its own fader
            p.append(char(i)); // each one told apart
            sent << p;
        }
        link.parseReceived(frames(sent));
        QList<QByteArray> expected = sent;
        if (replaced) {
            // Each refresh held is replaced by the next: the light payloads
            // behind it go on, and of the held refreshes only the last is left,
            // with the light payloads after it.
            for (int i = 4; i < 36; i += 4)
                expected.removeOne(sent[i]);
            QCOMPARE(link.heldResponses(), 4);
        } else {
            // In the receiver's queue: the first refresh and the light payloads
            // after it; the next refresh and all after it wait, in order.
            QCOMPARE(link.heldResponses(), sent.size() - 4);
        }
        QTRY_COMPARE(receiver.taken.size(), 1 + expected.size());
        QCOMPARE(receiver.taken.mid(1), expected);
        QCOMPARE(receiver.mostWaiting, 1);
        QCOMPARE(link.heldResponses(), 0);
        QCOMPARE(link.heldBytes(), 0);
    }

    // A flood of whole dumps and slave blocks mixed, with the user's own
    // kind of light payload between: one of each kind is held at a time, the
    // newest, behind every light payload that came before it.
    void newestWholeStateOfEachKindIsHeld()
    {
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;
        const QList<QByteArray> kinds{hexBytes("F2 00"), hexBytes("F2 C0"), hexBytes("E2 01 F2 00"),
                                      hexBytes("E2 02 F2 00")};
        QList<QByteArray> sent;
        for (int i = 0; i < 400; ++i) {
            sent << kinds[i % 4] + QByteArray(1000, char(i));
            sent << hexBytes("09") + char(i / 8) + char(i % 8) + char(i); // each its own EQ band
        }
        link.parseReceived(frames(sent));
        QVERIFY2(link.heldBytes() < 4 * 1002 + 400 * 4, qPrintable(QString::number(link.heldBytes())));
        QTRY_COMPARE(link.heldResponses(), 0);
        QTRY_VERIFY(!receiver.taken.isEmpty() && receiver.taken.last() == sent.last());
        QList<QByteArray> lights, taken = receiver.taken.mid(1);
        for (const QByteArray &p : sent)
            if (p.startsWith(hexBytes("09")))
                lights << p;
        QList<QByteArray> takenLights;
        for (const QByteArray &p : taken)
            if (p.startsWith(hexBytes("09")))
                takenLights << p;
        QCOMPARE(takenLights, lights);
        // Of the whole states, each kind's last one arrived, and far fewer than sent.
        const int wholeTaken = taken.size() - takenLights.size();
        QVERIFY2(wholeTaken < 20, qPrintable(QString::number(wholeTaken)));
        for (int k = 0; k < 4; ++k)
            QVERIFY(taken.contains(sent[2 * (396 + k)]));
        // The order of what was taken is the order it arrived in.
        int at = -1;
        for (const QByteArray &p : taken) {
            at = sent.indexOf(p, at + 1);
            QVERIFY(at >= 0);
        }
        QCOMPARE(receiver.mostWaiting, 1);
    }

    // A flood of values over a few parameters: each parameter is held once,
    // the newest value behind everything held before it, so what is held
    // does not grow with the flood; each parameter's values are taken in the
    // order sent and its last one is always among them.
    void valuesAreHeldOncePerParameter()
    {
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;
        QList<QByteArray> sent = holdBehind;
        const int parameters = 64, count = 100000;
        for (int i = 0; i < count; ++i) {
            const int p = i % parameters;
            // faders of inputs and outputs, mutes, EQ bands
            QByteArray m = p < 16 ? hexBytes("01") + char(p) : p < 32 ? hexBytes("01") + char(40 + p)
                           : p < 48 ? hexBytes("02") + char(p) : hexBytes("09 03") + char(p - 48);
            m.append(char(i / parameters % 250)).append(char(i / parameters / 250));
            sent << m;
        }
        link.parseReceived(frames(sent));
        QCOMPARE(link.heldResponses(), 1 + parameters);
        QTRY_VERIFY(receiver.taken.size() >= 1 + 2 + parameters && link.heldResponses() == 0);
        const QList<QByteArray> taken = receiver.taken.mid(3);
        QCOMPARE(taken.size(), parameters);
        QCOMPARE(taken, sent.mid(sent.size() - parameters)); // the last value of each, in the order sent
        QVERIFY(receiver.stale.isEmpty());
    }

    // What no newer payload carries is never dropped, whatever was held
    // before or after it: scenes, copies, links, link states, batch pieces,
    // a dump amid a burst of values. A dump's values stand where no newer
    // value follows.
    void nothingIsDroppedThatNothingReplaces()
    {
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;
        QList<QByteArray> sent = holdBehind;
        QList<QByteArray> kept;
        const QList<QByteArray> actions{hexBytes("FB 02 03"), hexBytes("F6 04 05 06"), hexBytes("F1 00 7F"),
                                        hexBytes("E1 01 02 00"), hexBytes("FD 07"), hexBytes("FF F7")};
        for (int i = 0; i < 100000; ++i) {
            sent << hexBytes("01") + char(i % 16) + char(i % 200);
            if (i == 25000) {
                const QByteArray dump = hexBytes("F2 00") + QByteArray(3000, char(0x77));
                sent << dump;
                kept << dump;
            }
            if (i % 5000 == 2500) {
                for (const QByteArray &a : actions)
                    sent << a;
                sent << hexBytes("F3 01 02") + QByteArray(5000, char(i / 5000)); // scenes, told apart
                kept << sent.mid(sent.size() - actions.size() - 1);
            }
        }
        link.parseReceived(frames(sent));
        QTRY_VERIFY(link.heldResponses() == 0 && receiver.taken.endsWith(sent.last()));
        const QList<QByteArray> taken = receiver.taken.mid(1);
        // Each one, and in the order sent.
        int at = -1;
        for (const QByteArray &p : kept) {
            at = taken.indexOf(p, at + 1);
            QVERIFY2(at >= 0, qPrintable(p.left(4).toHex(' ')));
        }
        for (int ch = 0; ch < 16; ++ch)
            QVERIFY(taken.contains(sent[sent.size() - 16 + ch]));
    }

    // A copy reads its source when the window takes it, a link its first
    // channel: an older value of what they read stays in front of them, the
    // newer one follows. A value of another channel is replaced as ever.
    // Inputs count as one, as a value of a linked input reaches its partner.
    void aValueReadByACopyStaysAheadOfIt_data()
    {
        QTest::addColumn<QByteArray>("older");
        QTest::addColumn<QByteArray>("reader");
        QTest::addColumn<QByteArray>("newer");
        QTest::addColumn<bool>("kept");
        QTest::newRow("copy from its channel") << hexBytes("01 05 10") << hexBytes("F6 05 06") << hexBytes("01 05 20") << true;
        QTest::newRow("link of its channel") << hexBytes("09 05 02 10") << hexBytes("FB 05 06") << hexBytes("09 05 02 20") << true;
        QTest::newRow("copy from another input") << hexBytes("01 06 10") << hexBytes("F6 05 07") << hexBytes("01 06 20") << true;
        QTest::newRow("copy from an output") << hexBytes("01 28 10") << hexBytes("F6 28 29") << hexBytes("01 28 20") << true;
        QTest::newRow("copy elsewhere") << hexBytes("01 28 10") << hexBytes("F6 05 06") << hexBytes("01 28 20") << false;
        QTest::newRow("slave copy") << hexBytes("E2 01 01 64 10") << hexBytes("E2 01 F6 64 65") << hexBytes("E2 01 01 64 20") << true;
        QTest::newRow("slave copy, master value") << hexBytes("01 05 10") << hexBytes("E2 01 F6 05 06") << hexBytes("01 05 20") << false;
        QTest::newRow("unlink of every pair") << hexBytes("01 05 10") << hexBytes("FB 64") << hexBytes("01 05 20") << false;
    }
    void aValueReadByACopyStaysAheadOfIt()
    {
        QFETCH(QByteArray, older);
        QFETCH(QByteArray, reader);
        QFETCH(QByteArray, newer);
        QFETCH(bool, kept);
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;
        const QList<QByteArray> sent = holdBehind + QList<QByteArray>{older, reader, newer};
        link.parseReceived(frames(sent));
        QTRY_VERIFY(link.heldResponses() == 0 && receiver.taken.endsWith(newer));
        if (kept)
            QCOMPARE(positions(receiver.taken, {older, reader, newer}), QList<int>({3, 4, 5}));
        else
            QCOMPARE(positions(receiver.taken, {older, reader, newer}), QList<int>({-1, 3, 4}));
    }

    // An edit of the user's supersedes the console's values of the same
    // parameter that arrived before it: held ones are dropped, and those
    // already in the receiver's queue are told stale as they are taken. So
    // are those that arrive before the console acknowledges the edit: it sent
    // them before it took the edit. Values of other parameters, and values
    // sent after the console took the edit, stand.
    void aUserEditSupersedesOlderConsoleValues()
    {
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;
        const QByteArray queued = hexBytes("01 00 10"), held = hexBytes("01 00 11"), slave = hexBytes("E2 01 01 64 13"),
                         beforeAck = hexBytes("01 00 14"), afterAck = hexBytes("01 00 15");
        QList<QByteArray> sent{queued};
        for (int i = 1; i < 40; ++i) // the receiver's queue full: the last ones held
            sent << hexBytes("02") + char(i) + char(1);
        sent << held << slave;
        link.parseReceived(frames(sent));
        QCOMPARE(link.heldResponses(), sent.size() - CommunicationExecute::MaxUndelivered);
        Edit fader(link, 7, hexBytes("01 00 96")); // input 1's fader
        QCOMPARE(link.heldResponses(), sent.size() - CommunicationExecute::MaxUndelivered - 1);
        Edit slaveFader(link, 8, hexBytes("E2 01 01 64 40")); // the slave input's
        Edit request(link, 9, hexBytes("FF F2 00")); // a request supersedes nothing
        QCOMPARE(link.heldResponses(), sent.size() - CommunicationExecute::MaxUndelivered - 2);
        QTRY_VERIFY(link.heldResponses() == 0 && receiver.taken.endsWith(sent[39]));
        link.parseReceived(frames({beforeAck}));
        fader.acknowledged();
        link.parseReceived(frames({afterAck}));
        QTRY_VERIFY(receiver.taken.endsWith(afterAck));
        QList<QByteArray> expected = sent.mid(0, 40);
        expected << afterAck;
        QCOMPARE(receiver.taken.mid(1), expected);
        QCOMPARE(receiver.stale, QList<QByteArray>({queued}));
    }

    // A dump that arrived before an edit, or before the console took it,
    // sets the edited value too: the edit is handed on again behind it, in
    // the console's words, wherever the dump waits.
    void aUserEditFollowsAnOlderDump()
    {
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;
        const QByteArray other = hexBytes("01 01 12");
        link.parseReceived(frames({holdBehind[0], holdBehind[1], other}));
        QCOMPARE(link.heldResponses(), 2);
        const QByteArray edit = hexBytes("01 00 96"), slaveEdit = hexBytes("E2 01 01 64 40");
        Edit fader(link, 7, edit);
        Edit slaveFader(link, 8, slaveEdit);
        Edit mode(link, 9, hexBytes("FE 04 01")); // not a channel's value
        QTRY_VERIFY(link.heldResponses() == 0 && receiver.taken.endsWith(slaveEdit));
        QCOMPARE(receiver.taken.mid(1), QList<QByteArray>({holdBehind[0], holdBehind[1], other, edit, slaveEdit}));
        // A dump before the console took the edit: the edit follows it.
        fader.acknowledged();
        const QByteArray dump = hexBytes("E2 01 F2 00 01");
        link.parseReceived(frames({dump}));
        QTRY_COMPARE(receiver.taken.size(), 8);
        QCOMPARE(receiver.taken.mid(6), QList<QByteArray>({dump, slaveEdit}));
        slaveFader.acknowledged();
        link.parseReceived(frames({dump, other}));
        QTRY_COMPARE(receiver.taken.size(), 10);
        QCOMPARE(receiver.taken.mid(8), QList<QByteArray>({dump, other})); // taken: not handed on again
        QVERIFY(receiver.stale.isEmpty());
    }

    // The light payloads between two refreshes go on in one turn, up to
    // the limit of the queue.
    void lightPayloadsAreNotHeld()
    {
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;
        QList<QByteArray> sent;
        for (int i = 0; i < 20; ++i)
            sent << hexBytes("02") + char(i) + char(i);
        link.parseReceived(frames(sent));
        QCOMPARE(link.heldResponses(), 0);
        QTRY_COMPARE(receiver.taken.size(), 1 + sent.size());
        QCOMPARE(receiver.taken.mid(1), sent);
    }
};

ZP_CORE_TEST_MAIN(TestTransportPacing)
#include "tst_transport_pacing.moc"
