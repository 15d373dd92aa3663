// What the link hands on, on a link object of the test's own thread fed
// with console frames: every payload, in the order it arrived, however many
// of one kind come and whatever they are; nothing is held back to be
// replaced or dropped. A receiver that falls behind has at most MaxWaiting
// payloads waiting for it, reassembled batches included; the rest stays
// unread until it catches up. An acknowledgement reaches it in its place
// between the payloads.
#include <QtTest>

#include "communicationexecute.h"
#include "consolestandin.h"
#include "protocol.h"
#include "testcore.h"

using zptest::hexBytes;
using communication::CommunicationExecute;

namespace {

// Takes each payload queued, as the main window does; acknowledgements are
// noted in their place among them.
struct Receiver : QObject {
    CommunicationExecute &link;
    QList<QByteArray> taken;
    explicit Receiver(CommunicationExecute &l) : link(l)
    {
        connect(&link, &CommunicationExecute::response, this, [this](const QByteArray &p) {
            taken << p;
            link.responseTaken();
        }, Qt::QueuedConnection);
        connect(&link, &CommunicationExecute::acknowledged, this,
                [this](const QByteArray &frame) { taken << "ack " + frame.toHex(); }, Qt::QueuedConnection);
    }
};

QByteArray frames(const QList<QByteArray> &payloads)
{
    QByteArray out;
    for (int i = 0; i < payloads.size(); ++i)
        out += zptest::makeFrame(1 + i % 250, payloads.at(i));
    return out;
}

// A link of the test's thread whose receiver has taken one payload, so the
// bound applies.
struct BoundLink {
    CommunicationExecute link;
    Receiver receiver{link};
    BoundLink()
    {
        link.setTickInterval(0);
        link.parseReceived(frames({hexBytes("01 00 10")}));
    }
    bool started()
    {
        if (!QTest::qWaitFor([this] { return receiver.taken.size() == 1; }))
            return false;
        receiver.taken.clear();
        return true;
    }
    // Lets the receiver take what waits and the link go on, as its tick
    // does, until count payloads are taken; the most that waited at once.
    int drain(int count)
    {
        int most = link.waitingResponses();
        for (int turns = 0; receiver.taken.size() < count && turns < 100000; ++turns) {
            QCoreApplication::processEvents();
            link.parseReceived(QByteArray());
            most = qMax(most, link.waitingResponses());
        }
        return most;
    }
};

QByteArray repeatRow(const char *head, int bytes, int fill)
{
    return hexBytes(head) + QByteArray(bytes, char(fill));
}

} // namespace

class TestTransportHandoff : public QObject
{
    Q_OBJECT

private slots:
    // Floods of one shape each, three times the bound: nothing is held or
    // replaced, whatever keys or repeats it has.
    void everyPayloadInArrivalOrder_data()
    {
        QTest::addColumn<QList<QByteArray>>("sent");
        const int n = 3 * CommunicationExecute::MaxWaiting;
        auto make = [n](const std::function<QByteArray(int)> &f) {
            QList<QByteArray> out;
            for (int i = 0; i < n; ++i)
                out << f(i);
            return out;
        };
        QTest::newRow("copies back and forth") << make([](int i) {
            return i % 2 ? hexBytes("F6 01 00") : hexBytes("F6 00 01");
        });
        QTest::newRow("one copy repeated") << make([](int) { return hexBytes("F6 06 07"); });
        QTest::newRow("link toggles") << make([](int i) {
            const char a = char(2 * ((i / 2) % 15));
            return i % 2 ? QByteArray(1, char(MSG_LINK_PAIR)) + a + char(100)
                         : QByteArray(1, char(MSG_LINK_PAIR)) + a + char(a + 1);
        });
        QTest::newRow("fader rows") << make([](int i) { return repeatRow("F2 01 00", 60, i % 200); });
        QTest::newRow("codes the window ignores") << make([](int i) {
            return i % 2 ? hexBytes("77 01 02") + char(i % 100) : hexBytes("E2 02 01 00") + char(i % 100);
        });
        QTest::newRow("whole and gains EQ blocks") << make([](int i) {
            return i % 2 ? repeatRow("F2 09 00 01", 5, i % 90) : repeatRow("F2 09 00 00", 20, i % 90);
        });
        QTest::newRow("values around link changes") << make([](int i) {
            switch (i % 4) {
            case 0: return hexBytes("01 02") + char(i % 200);
            case 1: return hexBytes("FC 01");
            case 2: return hexBytes("01 03") + char(i % 200);
            default: return hexBytes("FB 64");
            }
        });
        QTest::newRow("a mix with a copy in every 30") << make([](int i) {
            if (i % 30 == 29)
                return hexBytes("F6 04 05");
            if (i % 30 == 10)
                return hexBytes("F2 F5") + QByteArray(65, char(i % 50));
            return QByteArray(1, char(1 + i % 3)) + char(i % 32) + char(i % 150);
        });
    }
    void everyPayloadInArrivalOrder()
    {
        QFETCH(QList<QByteArray>, sent);
        BoundLink bound;
        QVERIFY(bound.started());
        bound.link.parseReceived(frames(sent));
        // The receiver has taken nothing yet: the link stopped at its bound.
        QCOMPARE(bound.link.waitingResponses(), int(CommunicationExecute::MaxWaiting));
        const int most = bound.drain(sent.size());
        QCOMPARE(bound.receiver.taken.size(), sent.size());
        QVERIFY(bound.receiver.taken == sent);
        QVERIFY2(most <= CommunicationExecute::MaxWaiting, qPrintable(QString::number(most)));
        QVERIFY(bound.link.mostWaitingResponses() <= CommunicationExecute::MaxWaiting);
        QCOMPARE(bound.link.waitingResponses(), 0);
    }

    // The console's acknowledgement of a frame of ours comes to the receiver
    // between the payloads it came between, also behind a backlog.
    void acknowledgementsComeInTheirPlace_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("alone") << 1;
        QTest::newRow("behind a backlog") << 2 * int(CommunicationExecute::MaxWaiting);
    }
    void acknowledgementsComeInTheirPlace()
    {
        QFETCH(int, before);
        BoundLink bound;
        QVERIFY(bound.started());
        const QByteArray frame = zptest::makeFrame(9, hexBytes("01 04 50"));
        bound.link.queueState().enqueue(bound.link.ackFrame(9), frame, communication::SendQueue::WriteRule);
        QList<QByteArray> first;
        for (int i = 0; i < before; ++i)
            first << hexBytes("02") + char(i % 32) + char(i % 2);
        const QList<QByteArray> after{hexBytes("01 04 51")};
        bound.link.parseReceived(frames(first) + bound.link.ackFrame(9) + frames(after));
        bound.drain(before + 2);
        QList<QByteArray> expected = first;
        expected << "ack " + frame.toHex() << after;
        QVERIFY(bound.receiver.taken == expected);
    }

    // Reassembled batches count against the bound like the device's
    // payloads and go before them; batches held at the bound wait in order,
    // each parsed on its own (a frame cut off at the end of one is dropped,
    // never completed from the next).
    void batchesHeldAtTheBound()
    {
        BoundLink bound;
        QVERIFY(bound.started());
        QList<QByteArray> first, second;
        for (int i = 0; i < CommunicationExecute::MaxWaiting + 10; ++i)
            first << hexBytes("02") + char(i % 32) + char(i % 2);
        for (int i = 0; i < 20; ++i)
            second << hexBytes("01") + char(i % 32) + char(i);
        const QByteArray cut = zptest::makeFrame(3, hexBytes("F2 01 50 60 70 80"));
        const QList<QByteArray> device{hexBytes("01 04 50")};
        bound.link.parseReceived(frames(device).left(5));
        bound.link.dataBatches(frames(first) + cut.left(cut.size() - 3));
        QCOMPARE(bound.link.waitingResponses(), int(CommunicationExecute::MaxWaiting));
        QVERIFY(bound.link.readingHeldBack());
        bound.link.dataBatches(cut.right(3) + frames(second));
        QCOMPARE(bound.link.waitingResponses(), int(CommunicationExecute::MaxWaiting));
        bound.link.parseReceived(frames(device).mid(5));
        const int most = bound.drain(first.size() + second.size() + 1);
        QVERIFY2(most <= CommunicationExecute::MaxWaiting, qPrintable(QString::number(most)));
        QVERIFY(bound.receiver.taken == first + second + device);
        QCOMPARE(bound.link.waitingResponses(), 0);
        QVERIFY(!bound.link.readingHeldBack());
    }

    // Before the receiver takes its first payload the link does not know it
    // counts: everything is handed on.
    void noBoundBeforeTheFirstTaken()
    {
        CommunicationExecute link;
        link.setTickInterval(0);
        Receiver receiver(link);
        QList<QByteArray> sent;
        for (int i = 0; i < 2 * CommunicationExecute::MaxWaiting; ++i)
            sent << hexBytes("02 01") + char(i % 2);
        link.parseReceived(frames(sent));
        QCOMPARE(link.waitingResponses(), sent.size());
        QTRY_COMPARE(receiver.taken.size(), sent.size());
        QCOMPARE(link.waitingResponses(), 0);
    }
};

ZP_CORE_TEST_MAIN(TestTransportHandoff)
#include "tst_transport_handoff.moc"
