// The main window against a console stand-in on 127.0.0.1 that refuses,
// falls silent, answers unasked, vanishes or closes the connection: each
// attempt ends with its box and leaves the window enabled and unlinked.
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "connectiontest.h"
#include "consoleplayer.h"
#include "linksession.h"
#include "linkup.h"
#include "selectview.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::countPayload;
using zptest::sawPayload;

class TestConnectionFailures : public zptest::ConnectionTest
{
    Q_OBJECT
private slots:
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

    // The console closes the connection at a step of the link-up or on a
    // standing link. Every wait outlasts the test, so only the close can end
    // the link: at once, as a refused attempt during the link-up and as a
    // lost link once it stands, with nothing dialled again. An edit made
    // after it is not queued for the dead connection.
    void consoleClosesTheConnection_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("box");
        const QString refused = QString::fromUtf8("联机失败!");
        const QString lost = QString::fromUtf8("通信超时，请检查相应的接口 !");
        QTest::newRow("identify query") << "identify" << int(LinkSession::Refused) << refused;
        QTest::newRow("link request") << "link" << int(LinkSession::Refused) << refused;
        QTest::newRow("dump request") << "dump" << int(LinkSession::Closed) << lost;
        QTest::newRow("DSP initialising") << "dsp" << int(LinkSession::Closed) << lost;
        QTest::newRow("slave data request") << "slave data" << int(LinkSession::Closed) << lost;
        QTest::newRow("standing link") << "linked" << int(LinkSession::Closed) << lost;
    }
    void consoleClosesTheConnection()
    {
        QFETCH(QString, at);
        QFETCH(int, end);
        QFETCH(QString, box);
        const int longWaitMs = 60000;
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        role.answerIdentify = at != "identify";
        role.answerLink = at != "link";
        role.answerDump = at != "dump";
        role.slaveData.clear();
        link.play(role);
        // It closes once it has acknowledged the request.
        const QByteArray request = at == "identify" ? hexBytes("FF F7")
                                   : at == "link"   ? hexBytes("F0 7F")
                                   : at == "dump"   ? hexBytes("FF F2 00")
                                                    : hexBytes("FF F2 C0");
        zptest::ConsoleStandIn *c = console;
        console->onPayload(request, [c](const QByteArray &) { c->closeConnection(); });
        QSignalSpy connects(console, &zptest::ConsoleStandIn::clientConnected);
        openWindow(0);
        LinkUp &steps = window->linkUpSteps();
        steps.setModelReplyTimeout(longWaitMs);
        steps.setLinkStateTimeout(longWaitMs);
        steps.setDumpTimeout(longWaitMs);
        steps.setDspInitTimeout(longWaitMs);
        steps.setSlaveDataTimeout(longWaitMs);
        window->setKeepAliveInterval(longWaitMs);
        QObject watch;
        QList<int> ends;
        connect(&window->linkSession(), &LinkSession::ended, &watch, [&ends](LinkSession::End why) { ends << int(why); });
        if (at == "identify" || at == "link" || at == "dump") {
            window->Actoin_Connect();
        } else {
            linkUp();
            if (at == "linked") {
                console->closeConnection();
            } else if (at == "dsp") {
                console->sendFrame(hexBytes("F1 00 00"));
                QTRY_VERIFY(steps.dspInitialising());
                console->closeConnection();
            } else {
                console->sendFrame(zptest::ConsoleLink::statusReport(0, true));
                QTRY_COMPARE(A::slavePresent, 1);
                auto *slaveButton = window->findChild<QToolButton *>(QStringLiteral("toolButton_MAIN_SLAVE"));
                QVERIFY(slaveButton);
                slaveButton->click();
                QVERIFY(window->isSlaveDataPending());
            }
        }
        // Well before any wait could run out.
        QTRY_VERIFY_WITH_TIMEOUT(!ends.isEmpty(), longWaitMs / 2);
        QCOMPARE(ends, QList<int>{end});
        QCOMPARE(answerBox(10000), box);
        checkLinkGivenUp();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->overviewPage()));
        QCOMPARE(window->linkCandidates().networkAttempts(), 0);
        QCOMPARE(connects.count(), 1);

        // An edit now goes nowhere: the link holds no device and queues nothing.
        auto *mute = window->overviewPage()->findChild<QToolButton *>(QStringLiteral("toolButton_mute_CH1"));
        QVERIFY(mute);
        QSignalSpy sent(window->overviewPage(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        mute->click();
        QCOMPARE(sent.count(), 1);
        auto *transport = communication::CommunicationExecute::getInstance();
        bool open = true;
        int queued = -1;
        QMetaObject::invokeMethod(
            transport,
            [&] {
                open = transport->isOpen();
                queued = transport->queueState().size() + (transport->queueState().idle() ? 0 : 1);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(!open);
        QCOMPARE(queued, 0);
        QCOMPARE(answerBox(300), QString()); // no other box
    }

    // An acceptance the console sends before a link was asked for (right
    // after the connection is accepted) is ignored: the model check decides.
    // A refusal is a loss report, which ends the attempt at any step.
    void unaskedLinkStateIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("unasked");
        QTest::addColumn<int>("consoleModel");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("linked");
        QTest::newRow("acceptance, then another model") << hexBytes("F1 F0 7F") << 1
                                                         << QString::fromUtf8("请检查当前机型!") << false;
        QTest::newRow("acceptance, then the model") << hexBytes("F1 F0 7F") << 0
                                                     << QString::fromUtf8("数据更新完成!") << true;
        QTest::newRow("refusal, then the model") << hexBytes("F1 F0 7E") << 0 << QString::fromUtf8("联机失败!")
                                                  << false;
    }
    void unaskedLinkStateIsIgnored()
    {
        QFETCH(QByteArray, unasked);
        QFETCH(int, consoleModel);
        QFETCH(QString, box);
        QFETCH(bool, linked);
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        role.model = consoleModel;
        role.greeting = {unasked};
        link.play(role);
        openWindow(0);
        window->Actoin_Connect();
        QCOMPARE(answerBox(), box);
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

    void portLostWhileSearchingTriesTheNextCandidate()
    {
        openWindow(0);
        window->linkCandidates().setPortSource([] { return QStringList{"ttyFAKE0", "ttyFAKE1"}; });
        window->Actoin_Connect(); // tries ttyFAKE0
        QSignalSpy serial(window, SIGNAL(Init(QString)));
        // A port goes away once it has opened: the transport reports the
        // open first.
        window->CommInitStatus(INIT_SERIAL_OPEN);
        window->CommunicationCheckout(COMM_PORT_LOST);
        QCOMPARE(serial.count(), 1);
        QCOMPARE(serial.at(0).at(0).toString(), QString("ttyFAKE1"));
        QVERIFY(window->linkCandidates().portsLeft().isEmpty());
        QSignalSpy network(window, SIGNAL(Init(QString,int)));
        // A fault reported before the next port's open is the old port's.
        window->CommunicationCheckout(COMM_PORT_LOST);
        QCOMPARE(network.count(), 0);
        window->CommInitStatus(INIT_SERIAL_OPEN);
        window->CommunicationCheckout(COMM_PORT_LOST);
        QCOMPARE(network.count(), 1);
        QCOMPARE(network.at(0).at(1).toInt(), int(console->port()));
        QCOMPARE(answerBox(300), QString()); // no message while searching
        window->CommInitStatus(INIT_NETWORK_FAILED);
        QCOMPARE(answerBox(), QString("conn err!"));
        QVERIFY(window->isEnabled());
    }
};

ZP_TEST_MAIN(TestConnectionFailures)
#include "tst_connection_failures.moc"
