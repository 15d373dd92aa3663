// Paced delivery of received payloads, on a link object of the test's own
// thread fed with console frames: a receiver that takes each payload in a
// later turn of its event loop gets them all, in order; of the status reports
// only the newest waiting one, and of the payloads after which the window
// redraws whole pages (dumps, slave blocks, scenes, copies, link changes)
// never two in its queue at once, so that one turn of its loop holds at most
// one such redraw. A newer dump or slave block replaces the held older one,
// and what is held stays under a bound.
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
            link.responseTaken(p);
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
        QTest::newRow("link mode") << hexBytes("FC 01") << false;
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
            QByteArray p = i % 4 == 0 ? refresh : hexBytes("01") + char(i % 16) + char(i);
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
            sent << hexBytes("02 05") + char(i % 2 ? 0x7F : 0); // light, never dropped
        }
        link.parseReceived(frames(sent));
        QVERIFY(link.heldBytes() <= CommunicationExecute::HeldBytesLimit);
        QTRY_COMPARE(link.heldResponses(), 0);
        QTRY_VERIFY(!receiver.taken.isEmpty() && receiver.taken.last() == sent.last());
        QList<QByteArray> lights, taken = receiver.taken.mid(1);
        for (const QByteArray &p : sent)
            if (p.startsWith(hexBytes("02 05")))
                lights << p;
        QList<QByteArray> takenLights;
        for (const QByteArray &p : taken)
            if (p.startsWith(hexBytes("02 05")))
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

    // Refreshes that nothing replaces (scenes) beyond the bound: the oldest
    // held are dropped, with a debug line; the light payloads between stay.
    void heldBytesStayUnderTheBound()
    {
        PacedLink paced;
        QVERIFY(paced.started());
        CommunicationExecute &link = paced.link;
        Receiver &receiver = paced.receiver;
        QList<QByteArray> sent;
        const int scenes = 200;
        for (int i = 0; i < scenes; ++i) {
            sent << hexBytes("F3 01 02") + QByteArray(5000, char(i)); // 1 MB in all
            sent << hexBytes("01 03") + char(i % 200);
        }
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("page refresh dropped"));
        link.parseReceived(frames(sent));
        QVERIFY(link.heldBytes() <= CommunicationExecute::HeldBytesLimit);
        QVERIFY(link.heldBytes() > CommunicationExecute::HeldBytesLimit / 2);
        QTRY_VERIFY(!receiver.taken.isEmpty() && receiver.taken.last() == sent.last());
        QCOMPARE(link.heldBytes(), 0);
        const QList<QByteArray> taken = receiver.taken.mid(1);
        int lights = 0, scenesTaken = 0, at = -1;
        for (const QByteArray &p : taken) {
            at = sent.indexOf(p, at + 1);
            QVERIFY(at >= 0); // in the order sent
            p.startsWith(hexBytes("F3")) ? ++scenesTaken : ++lights;
        }
        QCOMPARE(lights, scenes);
        QVERIFY(scenesTaken < scenes);
        QVERIFY(taken.contains(sent[2 * (scenes - 1)])); // the newest scene is never the one dropped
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
