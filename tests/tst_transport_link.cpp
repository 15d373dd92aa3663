// The link object on real devices: TCP to the console stand-in on 127.0.0.1
// and a pseudo-terminal pair for the serial path; ticks driven by the test.
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QThread>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolestandin.h"
#include "testcore.h"

using communication::CommunicationExecute;
using zptest::ConsoleStandIn;
using zptest::hexBytes;
using zptest::makeAck;
using zptest::makeFrame;
using zptest::pump;
using zptest::pumpUntil;

namespace {

// The link in the test thread with a hand-driven tick, and the stand-in.
struct Rig
{
    ConsoleStandIn console;
    CommunicationExecute link;
    QList<int> inits;
    QList<int> errors;
    QList<QByteArray> responses;

    Rig()
    {
        link.setTickInterval(0);
        console.listen();
        QObject::connect(&link, &CommunicationExecute::InitStatus, [this](int s) { inits << s; });
        QObject::connect(&link, &CommunicationExecute::exception_signals, [this](int e) { errors << e; });
        QObject::connect(&link, &CommunicationExecute::response, [this](const QByteArray &p) { responses << p; });
    }
    ~Rig()
    {
        link.Close();
        console.closeConnection();
        zptest::flushDeferredDeletes();
    }
    bool openTcp()
    {
        link.init(QStringLiteral("127.0.0.1"), console.port());
        return !inits.isEmpty() && inits.last() == INIT_NETWORK_OPEN && console.waitForClient();
    }
    // Sends a frame with its acknowledgement the way the pages do.
    QByteArray send(int seq, const QByteArray &payload)
    {
        const QByteArray f = makeFrame(seq, payload);
        link.onWrite(makeAck(seq), f);
        return f;
    }
    // Starts the pty pair and links both ends to it.
    bool openSerial(zptest::PtyPair &pty)
    {
        if (!pty.start() || !console.openSerial(pty.consoleEnd()))
            return false;
        link.init(pty.programEnd());
        return link.isOpen();
    }
    bool consoleGets(int frames) { return pumpUntil([&]() { return console.frameCount() >= frames; }); }
    // Waits until the link's device holds n unread bytes.
    bool linkHolds(int n)
    {
        return pumpUntil([&]() { return link.device() && link.device()->bytesAvailable() >= n; });
    }
    // Takes the events that are due, then one tick. Bytes a tick must see
    // are waited for first (linkHolds).
    void tick()
    {
        QCoreApplication::processEvents();
        link.timerReadData();
    }
    // A marker written straight to the device behind everything the link
    // wrote so far; once the console has it, all of that has arrived.
    bool allArrived()
    {
        const int seen = console.markersSeen();
        link.onWrite(makeFrame(0, zptest::ConsoleStandIn::markerPayload()));
        return pumpUntil([&]() { return console.markersSeen() > seen; });
    }
};

QByteArray longPayload(int size, char fill)
{
    QByteArray p = hexBytes("F2 00");
    p.append(QByteArray(size - 2, fill));
    for (int i = 2; i < p.size(); ++i)
        p[i] = char(fill + i);
    return p;
}

} // namespace

class TestTransportLink : public QObject
{
    Q_OBJECT
private slots:
    void init() { zptest::resetStore(0); }

    void tcpOpenAndClose();
    void failedOpens_data();
    void failedOpens();
    void serialThatCannotOpen();
    void serialOpenClosesTcpFirst();
    void resendScheduleOverTcp();
    void ackInTimeoutTickReleasesFirst();
    void ackReleasesNextUnmatchedChangesNothing();
    void consoleFramesAcknowledgedBeforeResponse();
    void badConsoleFrameNotAcknowledged();
    void badHeadDoesNotStallTheLink_data();
    void badHeadDoesNotStallTheLink();
    void batchResponseNotAcknowledged();
    void rawWrite();
    void shortFrameDropped();
    void linkReleaseWrittenBeforeClose();
    void lostTcpPeer();
    void sentFramesLoggedButNotPolls();
    void serialBatches();
    void serialLongFramesReplaceWhole();
    void closedSerialStillSplits();
    void lostPty_data();
    void lostPty();
    void otherSerialErrorsChangeNothing();
    void fullLineIsNoUnplug_data();
    void fullLineIsNoUnplug();
    void ownThread();
};

void TestTransportLink::tcpOpenAndClose()
{
    Rig r;
    r.link.setTickInterval(CommunicationExecute::TickMs);
    QCOMPARE(r.link.deviceState(), -1);
    QVERIFY(!r.link.isOpen());
    QVERIFY(r.openTcp());
    QCOMPARE(r.inits, QList<int>{INIT_NETWORK_OPEN});
    QCOMPARE(r.link.deviceState(), 0);
    QVERIFY(r.link.isOpen());
    QVERIFY(r.link.tickRunning());
    QCOMPARE(r.link.transportKind(), TRANSPORT_NETWORK);

    QSignalSpy gone(&r.console, &ConsoleStandIn::clientDisconnected);
    zptest::turnOnDebugLines();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("comm Close$"));
    r.link.Close();
    QCOMPARE(r.link.deviceState(), -1);
    QVERIFY(!r.link.isOpen());
    QVERIFY(!r.link.tickRunning());
    QCOMPARE(r.link.transportKind(), TRANSPORT_NETWORK);
    QVERIFY(pumpUntil([&]() { return gone.count() == 1; }));
    QVERIFY(r.errors.isEmpty());

    // The tick of a closed link does nothing.
    r.link.timerReadData();
    QVERIFY(!r.link.isOpen());
    r.link.Close(); // closing twice is harmless
}

void TestTransportLink::failedOpens_data()
{
    QTest::addColumn<int>("port");
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const int refused = probe.serverPort();
    probe.close();
    QTest::newRow("refused port") << refused;
    QTest::newRow("port 0") << 0;
    QTest::newRow("port 65536") << 65536;
    QTest::newRow("negative port") << -1;
}

void TestTransportLink::failedOpens()
{
    QFETCH(int, port);
    Rig r;
    r.link.setTickInterval(CommunicationExecute::TickMs);
    zptest::turnOnDebugLines();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("can not  connect to network $"));
    r.link.init(QStringLiteral("127.0.0.1"), port);
    QCOMPARE(r.inits, QList<int>{INIT_NETWORK_FAILED});
    QVERIFY(!r.link.isOpen());
    QCOMPARE(r.link.deviceState(), -1);
    QVERIFY(!r.link.tickRunning());
    QCOMPARE(r.link.transportKind(), TRANSPORT_NONE);
}

void TestTransportLink::serialThatCannotOpen()
{
    Rig r;
    r.link.setTickInterval(CommunicationExecute::TickMs);
    r.link.init(QStringLiteral("/nonexistent/ttyZP0"));
    QCOMPARE(r.inits, QList<int>{INIT_SERIAL_FAILED});
    QVERIFY(!r.link.isOpen());
    QVERIFY(r.link.device() == nullptr);
    QVERIFY(!r.link.tickRunning());
}

// init for a serial port while TCP is open closes TCP first, then opens the port.
void TestTransportLink::serialOpenClosesTcpFirst()
{
    zptest::PtyPair pty;
    QVERIFY(pty.start());
    Rig r;
    QVERIFY(r.openTcp());
    QSignalSpy gone(&r.console, &ConsoleStandIn::clientDisconnected);
    zptest::turnOnDebugLines();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("comm Close$"));
    r.link.init(pty.programEnd());
    QCOMPARE(r.inits, (QList<int>{INIT_NETWORK_OPEN, INIT_SERIAL_OPEN}));
    QVERIFY(pumpUntil([&]() { return gone.count() == 1; }));
    QCOMPARE(r.link.transportKind(), TRANSPORT_SERIAL);
    auto *port = qobject_cast<QSerialPort *>(r.link.device());
    QVERIFY(port);
    QCOMPARE(port->baudRate(), 115200);
    QCOMPARE(port->dataBits(), QSerialPort::Data8);
    QCOMPARE(port->parity(), QSerialPort::NoParity);
    QCOMPARE(port->stopBits(), QSerialPort::OneStop);
    QCOMPARE(port->flowControl(), QSerialPort::NoFlowControl);
}

// An unanswered frame is resent on ticks 9, 18, 27 and 36 and given up on 45.
void TestTransportLink::resendScheduleOverTcp()
{
    Rig r;
    QVERIFY(r.openTcp());
    r.console.setAutoAck(false);
    const QByteArray f = r.send(2, hexBytes("01 05 BE"));
    r.send(3, hexBytes("02 05 7F")); // queued, lost with the give-up
    const QString hexFrame = QString::fromLatin1(f.toHex(' '));
    zptest::turnOnDebugLines();
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\]数据重发：") + hexFrame + "$"));
    // The give-up line carries no source prefix.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^超时数据：") + hexFrame + "$"));
    QVERIFY(r.consoleGets(1));
    const QList<int> expected{9, 18, 27, 36};
    QList<int> resends;
    for (int t = 1; t <= 45 && r.errors.isEmpty(); ++t) {
        const int before = r.console.frameCount();
        r.tick();
        if (expected.contains(t))
            QVERIFY(r.consoleGets(before + 1));
        else if (r.link.isOpen()) // given up, the link writes nothing more
            QVERIFY(r.allArrived()); // a resend of this tick would be there
        if (r.console.frameCount() > before) {
            resends << t;
            QCOMPARE(r.console.arrivals().last().payload, hexBytes("01 05 BE"));
            QCOMPARE(r.console.arrivals().last().sequence, 2);
        }
        if (t < 45)
            QVERIFY2(r.errors.isEmpty(), qPrintable(QString::number(t)));
    }
    QCOMPARE(resends, expected);
    QCOMPARE(r.errors, QList<int>{COMM_TIMEOUT});
    QVERIFY(!r.link.isOpen());
    QVERIFY(r.link.queueState().idle());
    QCOMPARE(r.link.queueState().size(), 0);
    QCOMPARE(r.console.frameCount(), 5);

    // The next link starts where the pacing stopped.
    QCOMPARE(r.link.queueState().resendPhase, 25);
    QVERIFY(r.openTcp());
    QCOMPARE(r.link.queueState().resendPhase, 25);
}

// An acknowledgement read in the tick on which its frame times out still
// releases it before any resend.
void TestTransportLink::ackInTimeoutTickReleasesFirst()
{
    Rig r;
    QVERIFY(r.openTcp());
    r.console.setAutoAck(false);
    r.link.queueState().resendPhase = 5; // a resend would come on the first timed-out tick
    r.send(7, hexBytes("01 05 BE"));
    QVERIFY(r.consoleGets(1));
    for (int t = 1; t <= 4; ++t)
        r.tick();
    QCOMPARE(r.link.queueState().waitTicks, 4);
    r.console.sendAck(7);
    QVERIFY(r.linkHolds(4));
    r.tick();
    QVERIFY(r.link.queueState().idle());
    for (int t = 0; t < 15; ++t)
        r.tick();
    QCOMPARE(r.console.frameCount(), 1);
    QVERIFY(r.errors.isEmpty());
}

void TestTransportLink::ackReleasesNextUnmatchedChangesNothing()
{
    Rig r;
    QVERIFY(r.openTcp());
    r.console.setAutoAck(false);
    r.send(4, hexBytes("01 05 BE"));
    r.send(5, hexBytes("02 06 7F"));
    QVERIFY(r.consoleGets(1));
    r.tick();
    r.console.sendAck(5); // matches a queued frame, not the one in flight
    r.console.sendAck(9);
    QVERIFY(r.linkHolds(8));
    r.tick();
    QCOMPARE(r.link.queueState().inFlight, makeFrame(4, hexBytes("01 05 BE")));
    QCOMPARE(r.link.queueState().size(), 1);
    QCOMPARE(r.link.queueState().waitTicks, 2);
    QVERIFY(r.allArrived());
    QCOMPARE(r.console.frameCount(), 1);

    r.console.sendAck(4);
    QVERIFY(r.linkHolds(4));
    r.tick();
    QVERIFY(r.consoleGets(2));
    QCOMPARE(r.console.arrivals().last().payload, hexBytes("02 06 7F"));
    r.console.sendAck(5);
    QVERIFY(r.linkHolds(4));
    r.tick();
    QVERIFY(r.link.queueState().idle());
}

// Two sequenced frames and an unsequenced one in one read: each sequenced
// frame is acknowledged, and its acknowledgement is written before its response.
void TestTransportLink::consoleFramesAcknowledgedBeforeResponse()
{
    Rig r;
    QVERIFY(r.openTcp());
    QList<bool> ackedFirst;
    QObject::connect(&r.link, &CommunicationExecute::response, [&](const QByteArray &p) {
        const int seq = quint8(p[1]);
        if (quint8(p[0]) == 0x01)
            ackedFirst << pumpUntil([&]() { return r.console.acksReceived().contains(seq); }, 2000);
    });
    const QByteArray three = makeFrame(21, hexBytes("01 15 BE")) + makeFrame(0, hexBytes("F1 01"))
                             + makeFrame(22, hexBytes("01 16 BE"));
    r.console.sendRaw(three);
    QVERIFY(r.linkHolds(three.size()));
    r.tick();
    QCOMPARE(r.responses, (QList<QByteArray>{hexBytes("01 15 BE"), hexBytes("F1 01"), hexBytes("01 16 BE")}));
    QCOMPARE(ackedFirst, (QList<bool>{true, true}));
    QVERIFY(r.allArrived()); // an acknowledgement of the unsequenced frame would be there
    QCOMPARE(r.console.acksReceived(), (QList<int>{21, 22}));
}

void TestTransportLink::badConsoleFrameNotAcknowledged()
{
    Rig r;
    QVERIFY(r.openTcp());
    QByteArray bad = makeFrame(30, hexBytes("02 03 7F"));
    bad[bad.size() - 1] = char(quint8(bad[bad.size() - 1]) + 1);
    r.console.sendRaw(bad + makeFrame(31, hexBytes("02 04 7F")));
    QVERIFY(r.linkHolds(bad.size() * 2));
    r.tick();
    QCOMPARE(r.responses, QList<QByteArray>{hexBytes("02 04 7F")});
    QVERIFY(pumpUntil([&]() { return !r.console.acksReceived().isEmpty(); }));
    QVERIFY(r.allArrived()); // an acknowledgement of the bad frame would be there
    QCOMPARE(r.console.acksReceived(), QList<int>{31});
}

// A frame head whose length no console frame has: what follows it (the
// acknowledgement of the frame in flight, console changes) is still seen, and
// the link goes on without a resend.
void TestTransportLink::badHeadDoesNotStallTheLink_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("FF FF") << 0xFFFF;
    QTest::newRow("one above the longest frame") << 8193;
    QTest::newRow("below 2") << 1;
}

void TestTransportLink::badHeadDoesNotStallTheLink()
{
    QFETCH(int, length);
    Rig r;
    QVERIFY(r.openTcp());
    r.console.setAutoAck(false);
    r.send(5, hexBytes("01 05 BE"));
    r.send(6, hexBytes("01 06 BE"));
    QVERIFY(r.consoleGets(1));
    r.console.sendBadHead(length, 9);
    r.console.sendAck(5);
    r.console.sendFrame(hexBytes("02 03 7F"), 33);
    QVERIFY(r.linkHolds(9 + 4 + 12));
    r.tick();
    QCOMPARE(r.responses, QList<QByteArray>{hexBytes("02 03 7F")});
    QCOMPARE(r.link.queueState().inFlight, makeFrame(6, hexBytes("01 06 BE")));
    QVERIFY(r.consoleGets(2));
    QVERIFY(pumpUntil([&]() { return r.console.acksReceived() == QList<int>{33}; }));
    r.console.sendAck(6);
    QVERIFY(r.linkHolds(4));
    r.tick();
    QVERIFY(r.link.queueState().idle());
    QVERIFY(r.errors.isEmpty());
    QCOMPARE(r.link.parserState().buffered(), 0);
}

void TestTransportLink::batchResponseNotAcknowledged()
{
    Rig r;
    QVERIFY(r.openTcp());
    zptest::turnOnDebugLines();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("经过分批处理处$"));
    r.link.dataBatches(makeFrame(40, hexBytes("F2 01 10 20")));
    QCOMPARE(r.responses, QList<QByteArray>{hexBytes("F2 01 10 20")});
    QVERIFY(r.allArrived()); // an acknowledgement would be there
    QVERIFY(r.console.acksReceived().isEmpty());
    QCOMPARE(r.console.pendingInput(), QByteArray());
}

void TestTransportLink::rawWrite()
{
    Rig r;
    const QByteArray statusAck = hexBytes("C5 6B 37 33 34 32 00 00 03 F5 7F 74");
    r.link.onWrite(statusAck); // closed: nothing
    QVERIFY(r.openTcp());
    r.link.onWrite(statusAck);
    QVERIFY(r.consoleGets(1));
    QCOMPARE(r.console.arrivals().first().payload, hexBytes("F5 7F"));
    QCOMPARE(r.console.arrivals().first().sequence, 0);
    QVERIFY(r.link.queueState().idle()); // not queued, nothing awaited
    QCOMPARE(r.console.acksSent(), 0);

    // A console that does not read: the device's output backs up. An
    // acknowledgement still waiting there is not queued again behind itself.
    // What the link handed the device: what waits there plus what the
    // system has taken since (more, the more the machine lets it drain).
    r.console.clearRecord();
    QIODevice *d = r.link.device();
    qint64 left = 0;
    connect(d, &QIODevice::bytesWritten, d, [&left](qint64 n) { left += n; });
    auto handed = [&]() { return d->bytesToWrite() + left; };
    r.link.onWrite(QByteArray(32 * 1024 * 1024, char(0x11)));
    QVERIFY(d->bytesToWrite() > 0);
    const qint64 backlog = handed();
    for (int i = 0; i < 1000; ++i)
        r.link.onWrite(statusAck);
    QCOMPARE(handed(), backlog + statusAck.size());
    r.link.onWrite(hexBytes("AA BB"));
    r.link.onWrite(statusAck); // another write stands between: a second one
    QCOMPARE(handed(), backlog + 2 * statusAck.size() + 2);
    // However long the backlog takes to drain, it keeps moving until both
    // acknowledgements are through.
    QVERIFY(zptest::pumpWhileMoving([&]() { return r.console.frameCount() >= 2; },
                                    [&]() { return r.console.bytesReceived() + d->bytesToWrite(); }));
    QVERIFY(r.allArrived()); // a third acknowledgement would be there
    QCOMPARE(r.console.frameCount(), 2);
}

void TestTransportLink::shortFrameDropped()
{
    Rig r;
    QVERIFY(r.openTcp());
    zptest::turnOnDebugLines();
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("too short"));
    r.link.onWrite(makeAck(3), makeFrame(3, QByteArray()));
    QVERIFY(r.allArrived()); // the short frame, had it been written, would be there
    QVERIFY(r.link.queueState().idle());
    QCOMPARE(r.console.frameCount(), 0);
    QCOMPARE(r.console.pendingInput(), QByteArray());
}

// LinkRelease followed by a close: the frame leaves before the link closes.
void TestTransportLink::linkReleaseWrittenBeforeClose()
{
    Rig r;
    QVERIFY(r.openTcp());
    r.send(9, hexBytes("F0 00"));
    r.link.Close();
    QVERIFY(r.consoleGets(1));
    QCOMPARE(r.console.arrivals().first().payload, hexBytes("F0 00"));
}

// A vanished TCP peer is a lost link at once: no tick runs, so no time-out
// can end it. What was queued for it is dropped, and it is reported once.
void TestTransportLink::lostTcpPeer()
{
    Rig r;
    QVERIFY(r.openTcp());
    r.console.setAutoAck(false);
    r.send(2, hexBytes("01 05 BE"));
    r.send(3, hexBytes("01 06 BE"));
    QVERIFY(r.consoleGets(1));
    r.console.closeConnection();
    QVERIFY(pumpUntil([&]() { return !r.errors.isEmpty(); }));
    QVERIFY(zptest::runQueuedEvents()); // what the loss queued has run: no second report
    QCOMPARE(r.errors, QList<int>{COMM_NETWORK_LOST});
    QVERIFY(!r.link.isOpen());
    QCOMPARE(r.link.deviceState(), -1);
    QVERIFY(r.link.queueState().idle());
    QCOMPARE(r.link.queueState().size(), 0);
    zptest::flushDeferredDeletes();
}

// A frame is logged as sent once it was written to an open device, never
// while closed; a poll is queued and acknowledged like any frame but not
// logged.
void TestTransportLink::sentFramesLoggedButNotPolls()
{
    Rig r;
    QStringList lines;
    static QStringList *sink = nullptr;
    sink = &lines;
    zptest::turnOnDebugLines();
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (sink)
            sink->append(m);
    });
    const QByteArray closedFrame = r.send(2, hexBytes("01 05 BE"));
    QVERIFY(r.openTcp());
    const QByteArray fader = r.send(3, hexBytes("01 05 BF"));
    QVERIFY(r.consoleGets(1));
    QVERIFY(r.linkHolds(4));
    r.tick();
    r.send(4, hexBytes("FA"));
    QVERIFY(r.consoleGets(2));
    QVERIFY(r.linkHolds(4));
    r.tick();
    qInstallMessageHandler(previous);
    sink = nullptr;

    QCOMPARE(r.console.arrivals().last().payload, hexBytes("FA"));
    QVERIFY(r.link.queueState().idle()); // the poll was acknowledged
    const QStringList sent = lines.filter(QStringLiteral("发送的数据："));
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent[0].endsWith(QString::fromLatin1(fader.toHex(' '))));
    const QStringList closed = lines.filter(QString::fromLatin1(closedFrame.toHex(' ')));
    QCOMPARE(closed.size(), 1);
    QVERIFY(closed[0].contains(QStringLiteral("not sent")));
}

// Serial link: a frame longer than 200 bytes goes out as batch pieces of 200
// bytes, each with its own sequence and acknowledgement; 200 bytes are not
// split; over TCP the long frame goes whole.
void TestTransportLink::serialBatches()
{
    zptest::PtyPair pty;
    Rig r;
    QVERIFY(r.openSerial(pty));
    QCOMPARE(r.inits, QList<int>{INIT_SERIAL_OPEN});

    AllData::frameSequence = 100;
    const QByteArray longFrame = makeFrame(60, longPayload(440, 'a'));
    QCOMPARE(longFrame.size(), 450);
    QList<QByteArray> acknowledged;
    QObject::connect(&r.link, &CommunicationExecute::acknowledged,
                     [&](const QByteArray &frame) { acknowledged << frame; });
    r.link.onWrite(makeAck(60), longFrame);
    QVERIFY(AllData::batchChunkData.isEmpty()); // the last piece's data is not kept
    QList<QByteArray> pieces;
    for (int piece = 1; piece <= 3; ++piece) {
        QVERIFY(r.consoleGets(piece));
        const auto a = r.console.arrivals().last();
        QVERIFY(a.good);
        QCOMPARE(a.sequence, 100 + piece);
        QCOMPARE(quint8(a.payload[0]), quint8(0xE1));
        QCOMPARE(int(a.payload[1]), 3);
        QCOMPARE(int(a.payload[2]), piece);
        QCOMPARE(a.payload.size() - 3, piece < 3 ? 200 : 50);
        QCOMPARE(r.link.queueState().expectedAck, makeAck(100 + piece));
        pieces << r.link.queueState().inFlight;
        QVERIFY(r.linkHolds(4));
        r.tick();
    }
    QVERIFY(r.link.queueState().idle()); // the long frame's own ack is never awaited
    // Each piece is acknowledged, and the long frame with its last one.
    QCOMPARE(acknowledged, (QList<QByteArray>{pieces.at(0), pieces.at(1), pieces.at(2), longFrame}));
    QCOMPARE(r.console.batches(), QList<QByteArray>{longFrame});

    const QByteArray exact = makeFrame(61, longPayload(190, 'b'));
    QCOMPARE(exact.size(), 200);
    r.link.onWrite(makeAck(61), exact);
    QVERIFY(r.consoleGets(4));
    QCOMPARE(r.console.arrivals().last().payload, longPayload(190, 'b'));
    QCOMPARE(r.console.arrivals().last().sequence, 61);

    // Over TCP the same long frame is written whole.
    Rig t;
    QVERIFY(t.openTcp());
    t.link.onWrite(makeAck(60), longFrame);
    QVERIFY(t.consoleGets(1));
    QCOMPARE(t.console.arrivals().first().payload, longPayload(440, 'a'));
    QCOMPARE(t.link.queueState().expectedAck, makeAck(60));
}

// Two long frames of one kind while the link is busy: the second replaces the
// queued pieces of the first as a whole.
void TestTransportLink::serialLongFramesReplaceWhole()
{
    zptest::PtyPair pty;
    Rig r;
    QVERIFY(r.openSerial(pty));
    r.console.setAutoAck(false);
    r.send(2, hexBytes("01 05 BE"));
    r.link.onWrite(makeAck(60), makeFrame(60, longPayload(440, 'a')));
    r.link.onWrite(makeAck(61), makeFrame(61, longPayload(440, 'k')));
    const auto &q = r.link.queueState();
    QCOMPARE(q.size(), 3);
    QByteArray joined;
    for (const QByteArray &piece : q.sendQueue)
        joined += piece.mid(12, piece.size() - 13);
    QCOMPARE(joined, makeFrame(61, longPayload(440, 'k')));
}

// After a serial link closed, a long frame is still split, its pieces take
// sequence numbers, and they are dropped.
void TestTransportLink::closedSerialStillSplits()
{
    zptest::PtyPair pty;
    QVERIFY(pty.start());
    Rig r;
    r.link.init(pty.programEnd());
    r.link.Close();
    AllData::frameSequence = 10;
    r.link.onWrite(makeAck(60), makeFrame(60, longPayload(440, 'c')));
    QCOMPARE(AllData::frameSequence, 13);
    QVERIFY(AllData::batchChunkData.isEmpty());
    QVERIFY(r.link.queueState().idle());
    QCOMPARE(r.link.queueState().size(), 0);
}

// The pty's far end vanishes while the port is open (adapter unplugged):
// everything queued is dropped and COMM_PORT_LOST is reported once.
void TestTransportLink::lostPty_data()
{
    QTest::addColumn<bool>("busy");
    QTest::newRow("idle") << false;
    QTest::newRow("frames queued") << true;
}

void TestTransportLink::lostPty()
{
    QFETCH(bool, busy);
    zptest::PtyPair pty;
    Rig r;
    QVERIFY(r.openSerial(pty));
    if (busy) {
        r.console.setAutoAck(false);
        r.send(2, hexBytes("01 05 BE"));
        r.send(3, hexBytes("01 06 BE"));
        r.send(4, hexBytes("01 07 BE"));
        QVERIFY(r.consoleGets(1));
        r.console.sendRaw(makeFrame(0, hexBytes("F1")).left(7)); // half a frame buffered
        QVERIFY(r.linkHolds(7));
        r.tick();
        QCOMPARE(r.link.parserState().buffered(), 7);
    }
    r.console.closeConnection();
    pty.stop();
    QVERIFY(pumpUntil([&]() {
        if (busy)
            r.link.timerReadData();
        return !r.errors.isEmpty();
    }, 5000));
    QVERIFY(zptest::runQueuedEvents()); // what the loss queued has run: no second report
    QCOMPARE(r.errors, QList<int>{COMM_PORT_LOST});
    QVERIFY(!r.link.isOpen());
    QCOMPARE(r.link.deviceState(), -1);
    QVERIFY(r.link.queueState().idle());
    QCOMPARE(r.link.queueState().size(), 0);
    QCOMPARE(r.link.parserState().buffered(), 0);
    zptest::flushDeferredDeletes();
}

// A parity or framing error, or a read error on a live port, changes nothing.
void TestTransportLink::otherSerialErrorsChangeNothing()
{
    zptest::PtyPair pty;
    Rig r;
    QVERIFY(r.openSerial(pty));
    r.console.setAutoAck(false);
    r.send(2, hexBytes("01 05 BE"));
    r.send(3, hexBytes("01 06 BE"));
    QVERIFY(r.consoleGets(1));
    for (auto e : {QSerialPort::ParityError, QSerialPort::FramingError, QSerialPort::BreakConditionError,
                   QSerialPort::WriteError, QSerialPort::TimeoutError, QSerialPort::UnknownError})
        r.link.SerialError(e);
    QVERIFY(zptest::runQueuedEvents()); // what the errors queued has run
    QVERIFY(r.link.isOpen());
    QCOMPARE(r.link.queueState().size(), 1);
    QCOMPARE(r.link.queueState().expectedAck, makeAck(2));
    QVERIFY(r.errors.isEmpty());
}

// Writes faster than the far end reads fill the line: the port then reports
// the would-block write as a resource error. The link stays up and every
// byte still reaches the console, in order.
void TestTransportLink::fullLineIsNoUnplug_data()
{
    QTest::addColumn<bool>("consoleFlood");
    QTest::newRow("program bursts") << false;
    QTest::newRow("both ways") << true;
}

void TestTransportLink::fullLineIsNoUnplug()
{
    QFETCH(bool, consoleFlood);
    zptest::PtyPair pty;
    Rig r;
    QVERIFY(r.openSerial(pty));
    int fullReports = 0;
    QObject::connect(qobject_cast<QSerialPort *>(r.link.device()), &QSerialPort::errorOccurred,
                     [&](QSerialPort::SerialPortError e) { fullReports += e == QSerialPort::ResourceError; });
    if (consoleFlood) {
        for (int i = 0; i < 2000; ++i)
            r.console.sendFrame(longPayload(120, char(i)));
    }
    // No events run here: nothing reads the console's end until the line is full.
    QList<QByteArray> sent;
    int extra = -1;
    while (sent.size() < 20000 && extra != 0 && r.link.isOpen()) {
        const QByteArray payload = longPayload(200, char(sent.size()));
        r.link.onWrite(makeFrame(1 + sent.size() % 250, payload));
        sent << payload;
        if (extra < 0 && r.link.device()->bytesToWrite() > 0)
            extra = 50; // the line is full: a few more behind it
        else if (extra > 0)
            --extra;
    }
    QVERIFY2(extra == 0 || !r.link.isOpen(), "the line never filled");
    QVERIFY(r.errors.isEmpty());
    QVERIFY(r.link.isOpen());
    QVERIFY(pumpUntil([&]() {
        r.link.timerReadData();
        return r.console.frameCount() >= sent.size();
    }, 20000));
    QCOMPARE(r.console.goodPayloads(), sent);
    QVERIFY(r.errors.isEmpty());
    QVERIFY(r.link.isOpen());
    if (consoleFlood)
        QVERIFY(r.responses.size() > 0);
    // Whether the port reports the full line depends on how fast the far end
    // drains it; a run in which it never did has shown nothing about reports.
    if (fullReports == 0)
        QSKIP("the port did not report the full line this run");
}

// The process-wide link: its own thread at time-critical priority, queued
// calls both ways, status calls from this thread, and a stop that waits.
void TestTransportLink::ownThread()
{
    ConsoleStandIn console;
    QVERIFY(console.listen());
    CommunicationExecute *link = CommunicationExecute::getInstance();
    QCOMPARE(CommunicationExecute::getInstance(), link);
    QThread *thread = link->thread();
    QVERIFY(thread != QThread::currentThread());
    QVERIFY(thread->isRunning());
    QCOMPARE(thread->priority(), QThread::TimeCriticalPriority);
    QCOMPARE(link->tickInterval(), int(CommunicationExecute::TickMs));

    QSignalSpy inits(link, &CommunicationExecute::InitStatus);
    QSignalSpy responses(link, &CommunicationExecute::response);
    QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("127.0.0.1")),
                              Q_ARG(int, console.port()));
    QVERIFY(inits.wait(3000));
    QCOMPARE(inits.first().first().toInt(), int(INIT_NETWORK_OPEN));
    QVERIFY(link->isOpen());
    QCOMPARE(link->deviceState(), 0);
    QVERIFY(console.waitForClient());

    const FramePair pair = AllData::buildCommandPair(CMD_MUTE, 3, -1, -1);
    QMetaObject::invokeMethod(link, "onWrite", Qt::QueuedConnection, Q_ARG(QByteArray, pair.ack),
                              Q_ARG(QByteArray, pair.frame));
    QVERIFY(pumpUntil([&]() { return console.frameCount() == 1; }));
    console.sendFrame(hexBytes("02 04 7F"));
    QVERIFY(responses.wait(3000)); // read by the transport thread's own tick
    QCOMPARE(responses.first().first().toByteArray(), hexBytes("02 04 7F"));

    link->stopThread();
    QCOMPARE(link->thread(), QThread::currentThread());
    QVERIFY(!link->isOpen());
    QCOMPARE(link->deviceState(), -1);
    QVERIFY(!link->tickRunning());
}

ZP_CORE_TEST_MAIN(TestTransportLink)
#include "tst_transport_link.moc"
