// Paced delivery of received payloads, on a link object of the test's own
// thread fed with console frames: a receiver that takes each payload in a
// later turn of its event loop gets them all, in order; of the status reports
// only the newest waiting one, and of the payloads after which the window
// redraws whole pages (dumps, slave blocks, scenes, copies, link changes)
// never two in its queue at once, so that one turn of its loop holds at most
// one such redraw.
#include <QtTest>

#include "communicationexecute.h"
#include "consolestandin.h"
#include "testutil.h"

using zptest::hexBytes;
using communication::CommunicationExecute;

namespace {

// Takes each payload queued, as the main window does, and counts the
// page-wide refreshes waiting in its queue.
struct Receiver : QObject {
    CommunicationExecute &link;
    QList<QByteArray> taken;
    int waitingRefreshes = 0;
    int mostWaiting = 0;
    static bool redrawsPages(const QByteArray &p)
    {
        const int code = quint8(p[0]);
        return code == 0xF3 || code == 0xF6 || code == 0xFB || code == 0xFC
               || (code == 0xF2 && (quint8(p[1]) == 0x00 || quint8(p[1]) == 0xC0))
               || p.startsWith(hexBytes("E2 01 F2 00"));
    }
    explicit Receiver(CommunicationExecute &l) : link(l)
    {
        connect(&link, &CommunicationExecute::response, this, [this](const QByteArray &p) {
            if (redrawsPages(p))
                mostWaiting = qMax(mostWaiting, ++waitingRefreshes);
        }, Qt::DirectConnection);
        connect(&link, &CommunicationExecute::response, this, [this](const QByteArray &p) {
            if (redrawsPages(p))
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
        QTest::newRow("dump") << hexBytes("F2 00 01 02 03");
        QTest::newRow("slave block") << hexBytes("F2 C0 00 00 00");
        QTest::newRow("relayed slave dump") << hexBytes("E2 01 F2 00 05");
        QTest::newRow("scene") << hexBytes("F3 01 02");
        QTest::newRow("copy") << hexBytes("F6 03 04");
        QTest::newRow("link pair") << hexBytes("FB 02 03");
        QTest::newRow("link mode") << hexBytes("FC 01");
    }
    void onePageRefreshWaitsAtATime()
    {
        QFETCH(QByteArray, refresh);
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
        // In the receiver's queue: the first refresh and the light payloads
        // after it; the next refresh and all after it wait, in order.
        QCOMPARE(link.heldResponses(), sent.size() - 4);
        QTRY_COMPARE(receiver.taken.size(), 1 + sent.size());
        QCOMPARE(receiver.taken.mid(1), sent);
        QCOMPARE(receiver.mostWaiting, 1);
        QCOMPARE(link.heldResponses(), 0);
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

ZP_TEST_MAIN(TestTransportPacing)
#include "tst_transport_pacing.moc"
