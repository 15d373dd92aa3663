// The linked main window against a console stand-in on 127.0.0.1 that floods
// it: requests, status reports and parameter messages far faster than a
// console sends them. Edits still go out next, the window's queue never
// holds more than the link's bound, every message is applied in order, and
// the pages show a parameter's values in order and the last one always.
#include <QSlider>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "deliveryprobe.h"
#include "linkedwindow.h"
#include "mainwindow.h"
#include "receiveapplication.h"
#include "selectview.h"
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
        QTRY_COMPARE_WITH_TIMEOUT(window->connectedState(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 10000);
        QTRY_COMPARE(LinkedWindow::boxesShown(), 1); // "数据更新完成!"
        console->clearRecord();
    }

    // A fader edit as a page sends it; false when the console does not get
    // it while frames still arrive.
    bool editReachesConsole(int channel, int value)
    {
        A::inputParams[channel].fader = value;
        const FramePair pair = A::buildCommandPair(CMD_FADER, channel, -1, -1);
        const QByteArray address = QByteArray(1, char(MSG_FADER)) + char(channel);
        emit window->CommunicationWrite(pair.ack, pair.frame);
        return zptest::pumpWhileMoving([&]() { return console->value(address) == QByteArray(1, char(value)); },
                                       [&]() { return qint64(console->frameCount()); });
    }

    // The console's marker (a status report) taken by the window: it takes
    // payloads in order, so it has taken all before.
    bool consoleMarker()
    {
        if (rig.link().consoleThrough(60000))
            return true;
        qWarning("marker not taken: linked %d, %d boxes shown", window->connectedState(), LinkedWindow::boxesShown());
        return false;
    }

private slots:
    void initTestCase()
    {
        // The program's own ticks: the stand-in answers from the GUI thread,
        // which the flood keeps busy, and a shorter tick gives a frame up
        // sooner than a loaded machine lets the stand-in acknowledge it.
        communication::CommunicationExecute::getInstance()->setTickInterval(
            communication::CommunicationExecute::TickMs);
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
        console->flood(request, 3000);
        QVERIFY(consoleMarker()); // every request taken
        // The replies still to go out are written before the edit; each
        // reply waiting replaces the one before it, so they are few.
        const int repliesBefore = countPayload(*console, reply);
        QVERIFY(editReachesConsole(3, 123));
        const QList<QByteArray> got = console->goodPayloads();
        const QByteArray edit = hexBytes("01 03 7B");
        int repliesAhead = 0;
        for (int i = 0, seen = 0; i < got.size() && got.at(i) != edit; ++i)
            if (got.at(i).startsWith(reply) && ++seen > repliesBefore)
                ++repliesAhead;
        qInfo("%d replies sent in all, %d of them written after the edit was made and before it",
              countPayload(*console, reply), repliesAhead);
        QVERIFY2(repliesAhead <= 2, qPrintable(QString::number(repliesAhead)));
        QVERIFY(countPayload(*console, reply) < 100);
        QCOMPARE(window->connectedState(), 1);
    }

    // Status reports faster than the window redraws meters: each one is
    // taken, the meters are redrawn for the newest, and show the last.
    void statusFlood()
    {
        linkWindow();
        QSignalSpy redraw(window, SIGNAL(vumeterChange()));
        QList<int> shown; // the first level at each redraw
        QObject scope;
        connect(window, &MainWindow::vumeterChange, &scope, [&shown] { shown << A::inputParams[0].meterLeft; });
        QList<QByteArray> reports;
        for (int i = 0; i < 3000; ++i) {
            QByteArray r = hexBytes("F2 F5") + QByteArray(64, char(1 + i % 90));
            r.append(char(0)); // no slave unit
            reports << r;
        }
        reports.last()[2] = char(99);
        zptest::DeliveryProbe probe(communication::CommunicationExecute::getInstance());
        console->sendBurst(reports);
        QTRY_COMPARE_WITH_TIMEOUT(A::inputParams[0].meterLeft, 99, 30000);
        QVERIFY(consoleMarker()); // nothing of the flood left to take
        qInfo("%d of 3000 reports handled; %s", redraw.count(), qPrintable(probe.text()));
        QVERIFY(redraw.count() < 300);
        QVERIFY(shown.size() >= 2);
        QCOMPARE(shown.at(shown.size() - 2), 99); // the last report of the flood handled before the marker
        // Every report is taken; the meters are redrawn for the newest.
        QCOMPARE(probe.taken() >= 3000, true);
        QVERIFY2(probe.mostWaiting() <= communication::CommunicationExecute::MaxWaiting, qPrintable(probe.text()));
        QVERIFY(editReachesConsole(4, 77));
    }

    // Parameter messages faster than the pages redraw: the window applies
    // each fader's values in the order sent, its pages show some of them in
    // that order and always the last of each.
    void parameterFlood()
    {
        linkWindow();
        // What the overview's first 16 faders show at each redraw, where it changed.
        QList<QPair<int, int>> announced;
        QVector<int> shown(16, -1);
        QObject scope;
        connect(&window->receiveApplication(), &ReceiveApplication::pagesRedrawn, &scope, [&] {
            for (int ch = 0; ch < 16; ++ch) {
                const QSlider *s = window->overviewPage()->findChild<QSlider *>(QString("horizontalSlider_CH%1").arg(ch + 1));
                if (s && s->value() != shown[ch]) {
                    shown[ch] = s->value();
                    announced << qMakePair(ch, s->value());
                }
            }
        });
        const qint64 redrawsBefore = window->receiveApplication().pageRedrawCount();
        auto *transport = communication::CommunicationExecute::getInstance();
        const int count = 40000;
        QList<QByteArray> messages;
        for (int i = 0; i < count; ++i) {
            QByteArray m = hexBytes("01");
            m.append(char(i % 16)).append(char((i / 16) % 200));
            messages << m;
        }
        zptest::DeliveryProbe probe(transport);
        console->sendBurst(messages);
        QVERIFY(consoleMarker()); // every message taken
        qInfo("%d messages, %d announced: %s", count, int(announced.count()), qPrintable(probe.text()));
        QVector<int> lastAt(16, -1); // per fader, where the values handled so far fit in the flood
        QVector<int> lastValue(16, -1);
        for (const QPair<int, int> &a : announced) {
            const int ch = a.first;
            int at = lastAt[ch] + 1;
            while (at < count && !(messages[at][1] == char(ch) && quint8(messages[at][2]) == a.second))
                ++at;
            if (lastAt[ch] < 0 && at >= count)
                continue; // the value it showed before the flood
            QVERIFY2(at < count, "a value shown out of order, or never sent");
            lastAt[ch] = at;
            lastValue[ch] = a.second;
        }
        for (int ch = 0; ch < 16; ++ch) {
            QCOMPARE(lastValue[ch], int(quint8(messages[count - 16 + ch][2]))); // the last value of each handled
            QCOMPARE(A::inputParams[ch].fader, int(quint8(messages[count - 16 + ch][2])));
        }
        // Every value is taken, no more than the link's bound wait at once,
        // and the pages follow a fader once for many of its values.
        QVERIFY(probe.taken() >= count);
        QVERIFY2(probe.mostWaiting() <= communication::CommunicationExecute::MaxWaiting, qPrintable(probe.text()));
        QVERIFY(probe.mostWaiting() > 1); // the flood did fill the queue
        const qint64 redraws = window->receiveApplication().pageRedrawCount() - redrawsBefore;
        QVERIFY2(redraws < count / 4, qPrintable(QString::number(redraws)));
        QCOMPARE(window->connectedState(), 1);
    }

    // A burst of light messages with a dump and a channel link amid them,
    // and the user's edit of a fader made while the burst is on its way:
    // the dump's values and the link stand where nothing newer follows, and
    // neither the console's older values of that fader nor the dump sent
    // before the console took the edit revert it.
    void burstWithADumpALinkAndAnEdit()
    {
        linkWindow();
        const int standing = A::inputParams[9].fader;
        A::inputParams[9].fader = 0x77; // input 10's fader in the dump
        const QByteArray dump = hexBytes("F2 00") + A::buildAllDataItems();
        A::inputParams[9].fader = standing == 0x77 ? 0x10 : standing;
        QList<QByteArray> burst{hexBytes("01 00 10")};
        for (int i = 0; i < 100000; ++i) {
            const int ch = 16 + i % 16; // mutes and pans of inputs 17..32
            burst << hexBytes(i % 2 ? "02" : "10") + char(ch) + char(i % 2 ? (i / 32) % 2 : (i / 32) % 200);
            if (i == 25000)
                burst << dump << hexBytes("FB 02 03"); // inputs 3 and 4 linked
            if (i == 50000)
                burst << hexBytes("01 00 11");
        }
        // What the overview's first fader shows at each redraw once the user moved it.
        QList<int> shownAfterEdit;
        bool edited = false;
        QObject scope;
        connect(&window->receiveApplication(), &ReceiveApplication::pagesRedrawn, &scope, [&] {
            if (edited)
                shownAfterEdit << window->overviewPage()->findChild<QSlider *>("horizontalSlider_CH1")->value();
        });
        console->sendBurst(burst);
        // The edit as the overview's fader sends it, before the window has
        // taken anything of the burst.
        A::inputParams[0].fader = 150;
        const FramePair pair = A::buildCommandPair(CMD_FADER, 0, -1, -1);
        emit window->CommunicationWrite(pair.ack, pair.frame);
        edited = true;
        QVERIFY(consoleMarker());
        QTRY_COMPARE(console->value(hexBytes("01 00")), QByteArray(1, char(150)));
        QVERIFY(consoleMarker());
        QCOMPARE(A::inputParams[0].fader, 150);
        QVERIFY(!shownAfterEdit.isEmpty());
        for (int v : shownAfterEdit)
            QCOMPARE(v, 150); // never the console's older values
        QCOMPARE(A::inputParams[9].fader, 0x77);
        QCOMPARE(A::inputParams[2].linkPartner, 3);
        QCOMPARE(A::inputParams[3].linkPartner, 2);
        QCOMPARE(window->overviewPage()->findChild<QSlider *>("horizontalSlider_CH1")->value(), 150);
        QCOMPARE(window->connectedState(), 1);
    }
};

ZP_TEST_MAIN(TestTransportFlood)
#include "tst_transport_flood.moc"
