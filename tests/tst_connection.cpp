// The main window linking to a console stand-in on 127.0.0.1.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consoleplayer.h"
#include "boxwatch.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "linkstatus.h"
#include "linkup.h"
#include "mainwindow.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::countPayload;
using zptest::sawPayload;

class TestConnection : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    zptest::ConsoleStandIn *console = nullptr;
    MainWindow *window = nullptr;

    void openWindow(int model)
    {
        window = link.showWindow(model);
        QVERIFY(window);
        QCOMPARE(A::netAddress[0], QString("127.0.0.1"));
    }

    // Connects; the message box of a successful link is answered.
    void linkUp() { QVERIFY(link.link()); }

    // Text of the next message box; empty when none came in time.
    static QString answerBox(int timeoutMs = 30000) { return zptest::ConsoleLink::boxes()->next(timeoutMs); }

private slots:
    void initTestCase() { zptest::ConsoleLink::prepare(this); }

    void init()
    {
        QVERIFY(link.start());
        console = &link.console();
    }

    void cleanup()
    {
        window = nullptr;
        console = nullptr;
        QVERIFY(link.finish());
    }

    // A signal queued while the fixture closes the window would open a box
    // on it: the fixture's teardown must not free that box with the window
    // (a bad free of a stack address under the sanitizer).
    void boxWhileTheWindowCloses()
    {
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        link.play(role);
        openWindow(0);
        linkUp();
        struct LateTimeout : QObject {
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Close)
                    QMetaObject::invokeMethod(o, "CommunicationCheckout", Qt::QueuedConnection,
                                              Q_ARG(int, COMM_TIMEOUT));
                return false;
            }
        } late;
        window->installEventFilter(&late);
        QVERIFY(link.finish());
        QVERIFY(link.start());
        console = &link.console();
    }

    void linksAndLoadsTheDump_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void linksAndLoadsTheDump()
    {
        QFETCH(int, model);
        // Fixture: the console's store differs from the start values.
        zptest::resetStore(model);
        A::inputParams[3].fader = 150;
        A::inputParams[A::lastInputChannel].pan = 40;
        A::outputParams[A::mainChannel - A::subChannel1].mute = 0;
        zptest::ConsoleRole role;
        role.model = model;
        role.dumpItems = A::buildAllDataItems();
        link.play(role);

        openWindow(model);
        QCOMPARE(A::inputParams[3].fader, 0); // start values
        linkUp();
        QCOMPARE(A::inputParams[3].fader, 150);
        QCOMPARE(A::inputParams[A::lastInputChannel].pan, 40);
        QCOMPARE(A::outputParams[A::mainChannel - A::subChannel1].mute, 0);
        QVERIFY(window->windowTitle().endsWith(" (Connect)"));
        QCOMPARE(window->connectActionItem()->text(), QString::fromUtf8("断开"));
        QVERIFY(window->overlay()->isHidden());
        QVERIFY(sawPayload(*console, hexBytes("FF F7")));
        QVERIFY(sawPayload(*console, hexBytes("F0 7F")));
        // The dump was answered with an unsequenced status acknowledgement.
        QTRY_VERIFY([&] {
            for (const auto &a : console->arrivals())
                if (a.sequence == 0 && a.payload == hexBytes("F5 7F"))
                    return true;
            return false;
        }());

        // A change made on the console reaches the store and the pages.
        QSignalSpy announced(window, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
        A::inputParams[3].mute = 127;
        console->sendFrame(hexBytes("02 03 00"));
        QTRY_COMPARE(A::inputParams[3].mute, 0);
        QTRY_COMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).toInt(), 2);
        QCOMPARE(announced.at(0).at(1).toInt(), 3);
        QCOMPARE(announced.at(0).at(2).toInt(), 0);

        // A second dump refreshes without another message box.
        console->sendFrame(hexBytes("F2 00") + role.dumpItems);
        QCOMPARE(answerBox(600), QString());

        // Disconnecting releases the link.
        window->Actoin_Connect();
        QTRY_VERIFY(sawPayload(*console, hexBytes("F0 00")));
        QCOMPARE(window->connectedState(), 0);
        QCOMPARE(window->windowTitle(), A::mixerTitle + " Control V1.7.10");
        QCOMPARE(window->connectActionItem()->text(), QString::fromUtf8("连接"));
    }

    void repeatedDumpShowsOneBox()
    {
        // A console answering the dump request twice (as after a resend)
        // must not stack a second completion box on the first.
        zptest::ConsoleRole role;
        role.model = 0;
        role.dumpItems = A::buildAllDataItems();
        role.dumpCopies = 2;
        link.play(role);
        openWindow(0);
        linkUp();
        QCOMPARE(answerBox(600), QString());
    }

    void repeatedHandshakeLinksOnce()
    {
        // Replies to resent identify and link requests arrive twice: the
        // program links once, asks for one dump and shows one box.
        zptest::ConsoleRole role;
        role.model = 0;
        role.dumpItems = A::buildAllDataItems();
        role.handshakeCopies = 2;
        link.play(role);
        openWindow(0);
        linkUp();
        QCOMPARE(answerBox(600), QString());
        // Distinct sequence numbers: a transport resend is the same request.
        QSet<int> linkRequests, dumpRequests;
        for (const auto &a : console->arrivals()) {
            if (a.payload == hexBytes("F0 7F"))
                linkRequests << a.sequence;
            if (a.payload == hexBytes("FF F2 00"))
                dumpRequests << a.sequence;
        }
        QCOMPARE(linkRequests.size(), 1);
        QCOMPARE(dumpRequests.size(), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("consoleModel");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("message");
        QTest::newRow("other model") << 1 << true << QString::fromUtf8("请检查当前机型!");
        QTest::newRow("link refused") << 0 << false << QString::fromUtf8("联机失败!");
    }
    void refusals()
    {
        QFETCH(int, consoleModel);
        QFETCH(bool, accept);
        QFETCH(QString, message);
        zptest::ConsoleRole role;
        role.model = consoleModel;
        role.acceptLink = accept;
        link.play(role);
        openWindow(0);
        window->Actoin_Connect();
        QVERIFY(!window->isEnabled());
        QCOMPARE(answerBox(), message);
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(window->connectedState(), 0);
        QVERIFY(window->overlay()->isHidden());
        QTRY_VERIFY(!communication::CommunicationExecute::getInstance()->isOpen());
        QCOMPARE(window->linkCandidates().networkAttempts(), 0);
        QCOMPARE(sawPayload(*console, hexBytes("FF F2 00")), false);
    }

    // A console that acknowledges a link-up request and then falls silent
    // (the keep-alive polls still acknowledged): the wait for the answer ends
    // the attempt as a refused link does, and the next Connect starts afresh.
    void silentAfterAcknowledging_data()
    {
        QTest::addColumn<QString>("silentAt");
        QTest::newRow("identify query") << "identify";
        QTest::newRow("link request") << "link";
        QTest::newRow("dump request") << "dump";
    }
    void silentAfterAcknowledging()
    {
        QFETCH(QString, silentAt);
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        role.answerIdentify = silentAt != "identify";
        role.answerLink = silentAt != "link";
        role.answerDump = silentAt != "dump";
        link.play(role);
        openWindow(0);
        LinkUp &steps = window->linkUpSteps();
        steps.setModelReplyTimeout(300);
        steps.setLinkStateTimeout(300);
        steps.setDumpTimeout(300);
        window->Actoin_Connect();
        QCOMPARE(answerBox(10000), QString::fromUtf8("联机失败!"));
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(window->connectedState(), 0);
        QCOMPARE(steps.step(), LinkUp::Idle);
        QVERIFY(window->overlay()->isHidden());
        QVERIFY(!window->windowTitle().endsWith(" (Connect)"));
        QCOMPARE(window->connectActionItem()->text(), QString::fromUtf8("连接"));
        QTRY_VERIFY(!communication::CommunicationExecute::getInstance()->isOpen());
        const QByteArray request = silentAt == "identify" ? hexBytes("FF F7")
                                   : silentAt == "link"   ? hexBytes("F0 7F")
                                                          : hexBytes("FF F2 00");
        QVERIFY(sawPayload(*console, request));
        QCOMPARE(answerBox(300), QString()); // no other box

        // The next attempt goes through every step again.
        link.play(zptest::ConsoleLink::roleOf(0));
        console->clearRecord();
        linkUp();
        QVERIFY(sawPayload(*console, hexBytes("FF F7")));
        QVERIFY(sawPayload(*console, hexBytes("F0 7F")));
        QCOMPARE(window->connectedState(), 1);
        QCOMPARE(steps.step(), LinkUp::Linked);
    }

    // A link state the console sends before a link was asked for (right
    // after the connection is accepted) is ignored: the model check decides.
    void unaskedLinkStateIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("unasked");
        QTest::addColumn<int>("consoleModel");
        QTest::addColumn<QString>("box");
        QTest::newRow("acceptance, then another model") << hexBytes("F1 F0 7F") << 1
                                                         << QString::fromUtf8("请检查当前机型!");
        QTest::newRow("acceptance, then the model") << hexBytes("F1 F0 7F") << 0
                                                     << QString::fromUtf8("数据更新完成!");
        QTest::newRow("refusal, then the model") << hexBytes("F1 F0 7E") << 0 << QString::fromUtf8("数据更新完成!");
    }
    void unaskedLinkStateIsIgnored()
    {
        QFETCH(QByteArray, unasked);
        QFETCH(int, consoleModel);
        QFETCH(QString, box);
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        role.model = consoleModel;
        role.greeting = {unasked};
        link.play(role);
        openWindow(0);
        window->Actoin_Connect();
        QCOMPARE(answerBox(), box);
        const bool linked = consoleModel == 0;
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(window->connectedState(), linked ? 1 : 0);
        // The link was asked for only after the model matched, and the dump only once linked.
        QCOMPARE(sawPayload(*console, hexBytes("F0 7F")), linked);
        QCOMPARE(sawPayload(*console, hexBytes("FF F2 00")), linked);
        QCOMPARE(answerBox(300), QString());
    }

    void silentConsoleTimesOutAfterTwoAttempts()
    {
        zptest::ConsoleRole role;
        role.answerIdentify = false;
        link.play(role);
        console->setAutoAck(false); // accepts the connection, never answers
        openWindow(0);
        window->Actoin_Connect();
        QCOMPARE(answerBox(), QString::fromUtf8("通信超时，请检查相应的接口 !"));
        QVERIFY(window->isEnabled());
        QCOMPARE(window->connectedState(), 0);
        // Two network attempts, each with its resends of the identify query.
        QVERIFY(countPayload(*console, hexBytes("FF F7")) >= 2);
        QCOMPARE(window->linkCandidates().networkAttempts(), 0);
    }

    void refusedPortFailsAtOnceAndRetriesFresh()
    {
        openWindow(0);
        console->stopListening(); // nothing listens on the port any more
        window->Actoin_Connect();
        QCOMPARE(answerBox(), QString("conn err!"));
        QVERIFY(window->isEnabled());
        QCOMPARE(window->linkCandidates().networkAttempts(), 0);
        window->Actoin_Connect();
        QCOMPARE(answerBox(), QString("conn err!"));
        QCOMPARE(window->linkCandidates().networkAttempts(), 0);
    }

    void keepAlivePollAndLinkLoss()
    {
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        link.play(role);
        openWindow(0);
        window->setKeepAliveInterval(300);
        linkUp();
        // Silence for a keep-alive period: a poll goes out.
        QTRY_VERIFY_WITH_TIMEOUT(sawPayload(*console, hexBytes("FA")), 5000);
        // The console vanishes: the poll is never acknowledged.
        console->setAutoAck(false);
        QCOMPARE(answerBox(), QString::fromUtf8("通信超时，请检查相应的接口 !"));
        QCOMPARE(window->connectedState(), 0);
        QVERIFY(window->isEnabled());
        QVERIFY(window->windowTitle().endsWith("Control V1.7.10"));
    }

    void steadyStatusReportsDriveTheMeters()
    {
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        QByteArray report(64, char(77));
        report.append(char(0)); // no slave unit
        role.statusReport = report;
        role.statusEveryMs = 50;
        link.play(role);
        openWindow(0);
        // Short enough to wait for a few periods, long enough that a loaded
        // machine's GUI thread, which also runs the stand-in's report timer,
        // is not held that long between two reports.
        const int keepAliveMs = 2000;
        window->setKeepAliveInterval(keepAliveMs);
        QSignalSpy redraw(window, SIGNAL(vumeterChange()));
        linkUp();
        QTRY_VERIFY(redraw.count() >= 3);
        QCOMPARE(A::inputParams[0].meterLeft, 77);
        QCOMPARE(A::outputParams[12].meterRight, 77);
        // Reports keep the link alive: no poll is needed. The stand-in's
        // timer sends a report at most every 50 ms (a coarse timer is at
        // most 5 % early), so this many reports taken span over two
        // keep-alive periods.
        const int taken = redraw.count();
        QTRY_VERIFY_WITH_TIMEOUT(redraw.count() >= taken + 3 * keepAliveMs / role.statusEveryMs, 60000);
        // A poll sent before a frame the window writes now reaches the
        // console first.
        QVERIFY(link.writtenThrough());
        QCOMPARE(countPayload(*console, hexBytes("FA")), 0);
        QCOMPARE(window->connectedState(), 1);
    }

    void serialLinkWithBatchedDump()
    {
        // The console sends its dump as a long frame in pieces of up to 200 bytes.
        QVERIFY(link.finish());
        QVERIFY(link.start(zptest::Wire::Serial));
        console = &link.console();
        zptest::resetStore(0);
        A::inputParams[7].fader = 211;
        A::outputParams[5].eqFreq[14] = 9999;
        link.play(zptest::ConsoleLink::roleOf(0, zptest::Dump::Store));
        openWindow(0);
        linkUp();
        QCOMPARE(window->transportInUse(), 0);
        QCOMPARE(A::inputParams[7].fader, 211);
        QCOMPARE(A::outputParams[5].eqFreq[14], 9999);

        // Unplugging the adapter ends the link.
        link.pty()->stop();
        QCOMPARE(answerBox(), QString::fromUtf8("USB断开 !"));
        QCOMPARE(window->connectedState(), 0);
        QVERIFY(window->isEnabled());
        QVERIFY(window->windowTitle().endsWith("Control V1.7.10"));
    }

    void messagesBeforeTheLinkAreIgnored()
    {
        openWindow(0);
        A::inputParams[2].mute = 127;
        window->CommunicationData(hexBytes("02 02 00"));
        window->CommunicationData(hexBytes("F2 00"));
        QCOMPARE(A::inputParams[2].mute, 127);
    }

    void batchPieces_data()
    {
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<int>("total");
        QTest::addColumn<QByteArray>("expected"); // handed on, empty when none
        QTest::newRow("in order") << QList<int>{1, 2, 3} << 3 << QByteArray("abc");
        QTest::newRow("repeat dropped once") << QList<int>{1, 2, 2, 3} << 3 << QByteArray("abc");
        QTest::newRow("repeat never appended") << QList<int>{1, 2, 2, 2, 3} << 3 << QByteArray("abc");
        QTest::newRow("one piece") << QList<int>{1} << 1 << QByteArray("a");
        QTest::newRow("gap drops the batch") << QList<int>{1, 3} << 3 << QByteArray();
        QTest::newRow("restart at one") << QList<int>{1, 2, 1, 2, 3} << 3 << QByteArray("abc");
        QTest::newRow("index past total") << QList<int>{1, 4} << 3 << QByteArray();
    }
    void batchPieces()
    {
        QFETCH(QList<int>, indices);
        QFETCH(int, total);
        QFETCH(QByteArray, expected);
        openWindow(0);
        window->CommInitStatus(INIT_SERIAL_OPEN);
        QSignalSpy handed(window, SIGNAL(dataBatches(QByteArray)));
        for (int index : indices) {
            QByteArray piece = hexBytes("E1");
            piece.append(char(total)).append(char(index)).append(char('a' + index - 1));
            window->CommunicationData(piece);
        }
        if (expected.isEmpty()) {
            QCOMPARE(handed.count(), 0);
        } else {
            QCOMPARE(handed.count(), 1);
            QCOMPARE(handed.at(0).at(0).toByteArray(), expected);
        }
    }

    void batchOnNetworkIgnoredAndBounded()
    {
        openWindow(0);
        window->CommInitStatus(INIT_NETWORK_OPEN);
        QSignalSpy handed(window, SIGNAL(dataBatches(QByteArray)));
        window->CommunicationData(hexBytes("E1 01 01 41"));
        QCOMPARE(handed.count(), 0);
        window->CommInitStatus(INIT_SERIAL_OPEN);
        // A piece larger than 200 bytes per piece cannot grow the buffer.
        window->CommunicationData(hexBytes("E1 02 01") + QByteArray(201, 'x') + QByteArray(200, 'y'));
        window->CommunicationData(hexBytes("E1 02 02 41"));
        QCOMPARE(handed.count(), 0);
        QVERIFY(window->batchPieces().bufferedBytes() <= 400);
    }

    void portLostWhileSearchingTriesTheNextCandidate()
    {
        openWindow(0);
        window->linkCandidates().setPortSource([] { return QStringList{"ttyFAKE0", "ttyFAKE1"}; });
        window->Actoin_Connect(); // tries ttyFAKE0
        QSignalSpy serial(window, SIGNAL(Init(QString)));
        window->CommunicationCheckout(COMM_PORT_LOST);
        QCOMPARE(serial.count(), 1);
        QCOMPARE(serial.at(0).at(0).toString(), QString("ttyFAKE1"));
        QVERIFY(window->linkCandidates().portsLeft().isEmpty());
        QSignalSpy network(window, SIGNAL(Init(QString,int)));
        window->CommunicationCheckout(COMM_PORT_LOST);
        QCOMPARE(network.count(), 1);
        QCOMPARE(network.at(0).at(1).toInt(), int(console->port()));
        QCOMPARE(answerBox(300), QString()); // no message while searching
        window->CommInitStatus(INIT_NETWORK_FAILED);
        QCOMPARE(answerBox(), QString("conn err!"));
        QVERIFY(window->isEnabled());
    }
};

ZP_TEST_MAIN(TestConnection)
#include "tst_connection.moc"
