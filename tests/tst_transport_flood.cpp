// The linked main window against a console stand-in on 127.0.0.1 that floods
// it: requests, status reports and parameter messages far faster than a
// console sends them. Edits still go out at once, the window stays
// responsive, and every parameter message is handled in order.
#include <QElapsedTimer>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "linkedwindow.h"
#include "mainwindow.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::countPayload;
using zptest::LinkedWindow;

class TestTransportFlood : public QObject
{
    Q_OBJECT
    LinkedWindow rig;
    zptest::ConsoleStandIn *console = nullptr;
    MainWindow *window = nullptr;

    void linkWindow()
    {
        zptest::resetStore(0);
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        zptest::playConsole(*console, role);
        QVERIFY(rig.openWindow(0));
        window = rig.window;
        window->Actoin_Connect();
        QTRY_COMPARE_WITH_TIMEOUT(window->connected, 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 10000);
        QTRY_COMPARE(LinkedWindow::boxesShown(), 1); // "数据更新完成!"
        console->clearRecord();
    }

    // A fader edit as a page sends it; ms until the console has it.
    qint64 editReachesConsole(int channel, int value, int timeoutMs)
    {
        A::inputParams[channel].fader = value;
        const FramePair pair = A::buildCommandPair(CMD_FADER, channel, -1, -1);
        const QByteArray address = QByteArray(1, char(MSG_FADER)) + char(channel);
        QElapsedTimer t;
        t.start();
        emit window->CommunicationWrite(pair.ack, pair.frame);
        if (!zptest::pumpUntil([&]() { return console->value(address) == QByteArray(1, char(value)); }, timeoutMs))
            return -1;
        return t.elapsed();
    }

private slots:
    void initTestCase()
    {
        communication::CommunicationExecute::getInstance()->setTickInterval(10);
        LinkedWindow::answerBoxesFrom(this);
        // Thousands of messages: keep their debug lines out of the run.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void init()
    {
        QVERIFY(rig.setUp());
        console = rig.console;
    }

    void cleanup()
    {
        window = nullptr;
        console = nullptr;
        QVERIFY(rig.tearDown());
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());
    }

    // 3,000 console requests queue one reply each time, not 3,000: a user
    // edit made after them reaches the console at once.
    void editAfterRequestFlood_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("interface requests FF F7") << hexBytes("FF F7") << hexBytes("F7 0C");
        QTest::newRow("DSP ready F1 00 7F") << hexBytes("F1 00 7F") << hexBytes("FF F2 00");
    }
    void editAfterRequestFlood()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        linkWindow();
        auto *link = communication::CommunicationExecute::getInstance();
        console->flood(request, 3000);
        // Wait until the window has handled every request.
        QVERIFY(zptest::pumpUntil([&]() { return countPayload(*console, reply) > 0; }, 10000));
        QVERIFY(zptest::pumpUntil([&]() { return link->heldResponses() == 0; }, 20000));
        zptest::pump(300);
        const qint64 ms = editReachesConsole(3, 123, 20000);
        qInfo("edit reached the console %lld ms after it was made; %d replies sent", ms,
              countPayload(*console, reply));
        QVERIFY(ms >= 0);
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
        QVERIFY(countPayload(*console, reply) < 100);
        QCOMPARE(window->connected, 1);
    }

    // Status reports faster than the window takes them: only the newest of
    // those waiting is handled, and the meters show it.
    void statusFlood()
    {
        linkWindow();
        QSignalSpy redraw(window, SIGNAL(vumeterChange()));
        QList<QByteArray> reports;
        for (int i = 0; i < 3000; ++i) {
            QByteArray r = hexBytes("F2 F5") + QByteArray(64, char(1 + i % 90));
            r.append(char(0)); // no slave unit
            reports << r;
        }
        reports.last()[2] = char(99);
        zptest::StallMeter stalls;
        QElapsedTimer t;
        t.start();
        console->sendBurst(reports);
        QTRY_COMPARE_WITH_TIMEOUT(A::inputParams[0].meterLeft, 99, 10000);
        const qint64 ms = t.elapsed();
        zptest::pump(300);
        qInfo("newest report shown after %lld ms; %d of 3000 reports handled; longest stall %s", ms,
              redraw.count(), qPrintable(stalls.text()));
        QVERIFY(redraw.count() < 300);
        QCOMPARE(A::inputParams[0].meterLeft, 99);
        // Handling all 3000 in one go takes seconds of processor time; a
        // wait in the GUI thread shows on the clock.
        QVERIFY2(stalls.longestCpuMs() < 500 && stalls.longestWallMs() < 3000, qPrintable(stalls.text()));
        QCOMPARE(editReachesConsole(4, 77, 5000) >= 0, true);
    }

    // Parameter messages faster than the window takes them: every one is
    // handled, in order, and the window keeps running its timers meanwhile.
    void parameterFlood()
    {
        linkWindow();
        QSignalSpy announced(window, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
        const int count = 40000;
        QList<QByteArray> messages;
        QList<QPair<int, int>> expected; // channel, value
        for (int i = 0; i < count; ++i) {
            const int ch = i % 16;
            const int value = (i / 16) % 200;
            QByteArray m = hexBytes("01");
            m.append(char(ch)).append(char(value));
            messages << m;
            expected << qMakePair(ch, value);
        }
        zptest::StallMeter stalls;
        console->sendBurst(messages);
        QTRY_COMPARE_WITH_TIMEOUT(announced.count(), count, 60000);
        qInfo("longest stall while %d messages were handled: %s", count, qPrintable(stalls.text()));
        for (int i = 0; i < count; ++i) {
            const QList<QVariant> &a = announced.at(i);
            QCOMPARE(a.at(0).toInt(), int(MSG_FADER));
            QCOMPARE(a.at(1).toInt(), expected[i].first);
            QCOMPARE(a.at(2).toInt(), expected[i].second);
        }
        for (int ch = 0; ch < 16; ++ch)
            QCOMPARE(A::inputParams[ch].fader, expected[count - 16 + ch].second);
        // Paced, the window works some 50 ms at a time (loaded or not); taking
        // each read of the link in one go costs it over 300 ms. A wait in the
        // GUI thread shows on the clock.
        QVERIFY2(stalls.longestCpuMs() < 200 && stalls.longestWallMs() < 3000, qPrintable(stalls.text()));
        QCOMPARE(window->connected, 1);
    }
};

ZP_TEST_MAIN(TestTransportFlood)
#include "tst_transport_flood.moc"
