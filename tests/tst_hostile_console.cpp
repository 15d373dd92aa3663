// A console on 127.0.0.1 that links properly and then misbehaves: bursts of
// messages that each ask for a message box, boxes of different kinds, a flood
// of whole dumps, and bytes out of range.
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "dslider.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "deliveryprobe.h"
#include "boxwatch.h"
#include "mainwindow.h"
#include "selectview.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

class TestHostileConsole : public QObject
{
    Q_OBJECT
    zptest::LinkBench bench;
    zptest::ConsoleStandIn *&console = bench.console;
    MainWindow *&window = bench.window;
    zptest::BoxWatch *&boxes = bench.boxes;

    void linkUp()
    {
        QVERIFY(bench.linkUp());
        boxes->clear();
    }

private slots:
    void initTestCase() { bench.start(this); }
    void init() { QVERIFY(bench.init()); }
    void cleanup() { QVERIFY(bench.cleanup()); }

    // Each message of a burst asks for the same box; the boxes are left
    // open while the burst is handled.
    void burstOpensOneBoxOfAKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("copies") << "copy" << QString::fromUtf8("复制完成! ");
        QTest::newRow("refused links") << "refused" << QString::fromUtf8("联机失败!");
        QTest::newRow("wrong model") << "model" << QString::fromUtf8("请检查当前机型!");
        QTest::newRow("slave unit lost") << "slave" << QString::fromUtf8("从机连接已断开!");
        QTest::newRow("data errors") << "dataError" << QString::fromUtf8("数据更新异常!");
    }
    void burstOpensOneBoxOfAKind()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        const int burst = 60;
        zptest::resetStore(0);
        A::inputParams[0].inputGain = 99; // the copy source, as the console holds it
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        role.acceptLink = kind != "refused";
        role.model = kind == "model" ? 1 : 0;
        if (kind == "refused" || kind == "model")
            role.handshakeCopies = burst;
        bench.link.play(role);
        QVERIFY(bench.openWindow(0));
        // The burst's copies, counted as the window takes them.
        zptest::DeliveryProbe taken(communication::CommunicationExecute::getInstance());
        taken.watch(kind == "refused" ? hexBytes("F1 F0 7E") : hexBytes("F7 14 24"));
        if (kind == "refused" || kind == "model") {
            boxes->hold(true);
            window->Actoin_Connect();
        } else {
            linkUp();
            boxes->hold(true);
            for (int i = 0; i < burst; ++i) {
                if (kind == "copy") {
                    console->sendFrame(hexBytes("F6 00") + char(1 + i % 30));
                } else if (kind == "slave") {
                    console->sendFrame(hexBytes("F2 C0"));
                    console->sendFrame(hexBytes("F2 F5") + QByteArray(64, '\0') + hexBytes("00"));
                } else {
                    console->sendFrame(hexBytes("F1 F2 7E"));
                }
            }
        }
        // The whole burst is handled before its one box opens; the box is
        // let go from the event loop once nothing of the burst is left. Still linked (copies, the slave
        // unit lost), a later message is handled after every message of the
        // burst (the link hands them on in order). Of a refused link or a
        // wrong model, every copy of the reply has been taken. A data error
        // closes the link before its box opens: once it is closed and holds
        // nothing back, what it handed on runs ahead of a marker queued
        // behind it.
        const bool staysLinked = kind == "copy" || kind == "slave";
        if (staysLinked)
            console->sendFrame(hexBytes("01 00 5A")); // input 1's fader
        auto *link = communication::CommunicationExecute::getInstance();
        auto burstHandled = [&] {
            // The box opens from a timer of its own, which may come after
            // the marker: it is waited for too.
            if (staysLinked)
                return A::inputParams[0].fader == 0x5A && !boxes->seen().isEmpty();
            if (boxes->seen().isEmpty())
                return false;
            return kind == "dataError" ? !link->isOpen() && link->waitingResponses() == 0 : taken.markerTaken() >= burst;
        };
        int most = -1;
        int sameText = -1;
        bool gaveUp = false;
        QElapsedTimer waited;
        waited.start();
        QTimer release;
        release.setInterval(20);
        connect(&release, &QTimer::timeout, this, [&] {
            gaveUp = waited.elapsed() > 60000;
            if (!burstHandled() && !gaveUp)
                return;
            release.stop();
            // A box opens after the payload that asked for it: let go, the
            // one queued opens now and is answered.
            boxes->hold(false);
            zptest::runQueuedEvents();
            most = boxes->mostOfOneText();
            sameText = boxes->seen().count(text);
        });
        release.start();
        QTRY_VERIFY_WITH_TIMEOUT(most >= 0 && boxes->showing() == 0, 90000);
        QVERIFY2(!gaveUp, "the burst was not handled");
        QCOMPARE(most, 1);
        QCOMPARE(sameText, 1);
        // Let go, a box of the burst is seen and answered before the marker.
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(boxes->seen().count(text), 1);
        QVERIFY(window->isEnabled());
        if (kind == "copy") {
            // Every copy was carried out, not only the one with the box.
            for (int t = 1; t <= 30; ++t)
                QCOMPARE(A::inputParams[t].inputGain, 99);
            QCOMPARE(window->connectedState(), 1);
        } else if (kind == "slave") {
            QVERIFY(window->isSlaveDataPending());
            QCOMPARE(window->connectedState(), 1);
        } else {
            QCOMPARE(window->connectedState(), 0);
        }
    }

    // A refused link and a failed data update back to back: the link ends
    // with the first, closed before its box opens; the second is about the
    // link that has ended and opens nothing.
    void aMessageOfAnEndedLinkOpensNoBox()
    {
        bench.link.play(zptest::ConsoleLink::roleOf(0));
        QVERIFY(bench.openWindow(0));
        linkUp();
        auto *transport = communication::CommunicationExecute::getInstance();
        boxes->hold(true);
        // Looked at from a timer, since the box runs on top of the test.
        bool closedWhenShown = false;
        bool looked = false;
        QTimer probe;
        connect(&probe, &QTimer::timeout, this, [&] {
            if (!looked && !boxes->seen().isEmpty()) {
                looked = true;
                closedWhenShown = !transport->isOpen() && window->connectedState() == 0;
                boxes->hold(false);
            }
        });
        probe.start(20);
        console->sendFrame(hexBytes("F1 F0 7E"));
        console->sendFrame(hexBytes("F1 F2 7E"));
        QTRY_VERIFY_WITH_TIMEOUT(looked && boxes->showing() == 0, 20000);
        QVERIFY(zptest::runQueuedEvents());
        zptest::pump(300);
        QVERIFY(closedWhenShown);
        QCOMPARE(boxes->mostAtOnce(), 1);
        QCOMPARE(boxes->seen(), QStringList({QString::fromUtf8("联机失败!")}));
        QCOMPARE(window->connectedState(), 0);
        QVERIFY(window->isEnabled());
    }

    // 3,000 whole dumps in one burst, then a fader change: the window takes
    // every dump, no more than the link's bound wait for it, its pages
    // refresh far fewer times than dumps came; the fader change shows once
    // the flood is taken, and mute clicks made then stand.
    void dumpFloodIsTakenBounded()
    {
        zptest::resetStore(0);
        const zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        bench.link.play(role);
        QVERIFY(bench.openWindow(0));
        linkUp();
        auto *transport = communication::CommunicationExecute::getInstance();
        int dumpsTaken = 0;
        int mostWaiting = 0;
        const QByteArray dump = hexBytes("F2 00") + role.dumpItems;
        QObject counting; // the count ends with the test
        connect(transport, &communication::CommunicationExecute::response, &counting, [&](const QByteArray &p) {
            if (p.startsWith(hexBytes("F2 00")))
                ++dumpsTaken;
            mostWaiting = qMax(mostWaiting, transport->waitingResponses());
        });
        const int flood = 3000;
        const qint64 refreshesBefore = window->pageRefreshCount();
        console->flood(dump, flood);
        console->sendFrame(hexBytes("01 00 96")); // input 1's fader to 150
        QVERIFY(zptest::pumpWhileMoving([] { return A::inputParams[0].fader == 150; },
                                        [&] { return qint64(dumpsTaken); }));
        qInfo("%d of %d dumps taken, at most %d waiting, %lld page refreshes", dumpsTaken, flood, mostWaiting,
              window->pageRefreshCount() - refreshesBefore);
        // Every dump is applied, in order; the pages follow once for many.
        QCOMPARE(dumpsTaken, flood);
        QVERIFY2(mostWaiting <= communication::CommunicationExecute::MaxWaiting, qPrintable(QString::number(mostWaiting)));
        QVERIFY2(window->pageRefreshCount() - refreshesBefore < flood / 2,
                 qPrintable(QString::number(window->pageRefreshCount() - refreshesBefore)));
        SelectView *overview = window->overviewPage();
        QTRY_COMPARE(overview->findChild<DSlider *>("horizontalSlider_CH1")->value(), 150);

        auto *mute = overview->findChild<QToolButton *>("toolButton_mute_CH1");
        QVERIFY(mute);
        int standing = A::inputParams[0].mute;
        for (int i = 0; i < 4; ++i) {
            mute->click();
            QVERIFY(A::inputParams[0].mute != standing);
            standing = A::inputParams[0].mute;
            // Reached the console before the next click.
            QTRY_COMPARE(console->value(hexBytes("02 00")), QByteArray(1, char(standing)));
        }
        // Everything the console sent before is taken once a later change shows.
        console->sendFrame(hexBytes("01 01 77"));
        QTRY_COMPARE(A::inputParams[1].fader, 0x77);
        QCOMPARE(A::inputParams[0].mute, standing);
        QCOMPARE(window->connectedState(), 1);
    }

    void outOfRangeBytesAreNotStored()
    {
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        bench.link.play(role);
        QVERIFY(bench.openWindow(0));
        linkUp();
        console->sendFrame(hexBytes("FB 00 01")); // inputs 1 and 2 linked
        QTRY_COMPARE(A::inputParams[1].linkPartner, 0);
        const int fxAssign = A::effParams[0].mainAssign;
        const int fbAssign = A::feedBackParams[0].mainAssign;
        console->sendFrame(hexBytes("13 00 05 7F")); // group 6 of a master input
        console->sendFrame(hexBytes("13 23 04 7F")); // group 5 of an effect return
        console->sendFrame(hexBytes("12 23 05 7F")); // side 5 of an effect return
        console->sendFrame(hexBytes("12 35 09 7F")); // side 9 of a feedback unit
        console->sendFrame(hexBytes("13 00 03 6E")); // group 4: stored for both
        console->sendFrame(hexBytes("13 64 07 6F")); // the slave unit has eight groups
        QTRY_COMPARE(A::slaveInputParams[0].subAssign[7], 0x6F);
        QCOMPARE(A::inputParams[0].subAssign[3], 0x6E);
        QCOMPARE(A::inputParams[1].subAssign[3], 0x6E);
        QCOMPARE(A::inputParams[0].subAssign[5], 0);
        QCOMPARE(A::inputParams[1].subAssign[5], 0);
        QCOMPARE(A::effParams[0].subAssign[4], 0);
        QCOMPARE(A::effParams[0].mainAssign, fxAssign);
        QCOMPARE(A::feedBackParams[0].mainAssign, fbAssign);
        QCOMPARE(window->connectedState(), 1);
    }
};

ZP_TEST_MAIN(TestHostileConsole)
#include "tst_hostile_console.moc"
