// The main window against a console stand-in on 127.0.0.1 that leaves it
// waiting after the link request was answered: the DSP initialising (F1 00
// 00) with nothing after it, the data ready (F1 00 7F) with no dump, either
// of them repeated, at link-up and on a standing link, straight and relayed
// from the slave unit. Every wait ends; one that runs out ends the link as a
// refused link-up does.
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "connectiontest.h"
#include "consoleplayer.h"
#include "linkup.h"
#include "testutil.h"

using zptest::hexBytes;
using zptest::requestCount;

namespace {

// A wait that does not run out while a test looks, and one that soon does.
const int longWaitMs = 10 * 60 * 1000;
const int shortWaitMs = 300;
// A console repeating its state: far more often than the short wait lasts.
const int repeatEveryMs = 40;

QByteArray dumpRequest()
{
    return hexBytes("FF F2 00");
}

} // namespace

class TestLinkWaits : public zptest::ConnectionTest
{
    Q_OBJECT
private slots:
    // At link-up (as the answer to the first dump request) or on a standing
    // link. The wait that applies runs out; the other one is set not to.
    void waitThatRunsOutEndsTheLink_data()
    {
        QTest::addColumn<bool>("standing");
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("wait"); // "dsp" or "dump"
        const QByteArray busy = hexBytes("F1 00 00");
        const QByteArray ready = hexBytes("F1 00 7F");
        const QByteArray relayed = hexBytes("E2 01");
        QTest::newRow("DSP initialising at link-up") << false << QList<QByteArray>{busy} << "dsp";
        QTest::newRow("DSP ready at link-up, no dump") << false << QList<QByteArray>{busy, ready} << "dump";
        QTest::newRow("DSP initialising") << true << QList<QByteArray>{busy} << "dsp";
        QTest::newRow("data ready, no dump") << true << QList<QByteArray>{ready} << "dump";
        QTest::newRow("DSP ready, no dump") << true << QList<QByteArray>{busy, ready} << "dump";
        QTest::newRow("relayed DSP initialising") << true << QList<QByteArray>{relayed + busy} << "dsp";
        QTest::newRow("relayed data ready, no dump") << true << QList<QByteArray>{relayed + ready} << "dump";
    }
    void waitThatRunsOutEndsTheLink()
    {
        QFETCH(bool, standing);
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, wait);
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        role.answerDump = standing;
        link.play(role);
        if (!standing) {
            zptest::ConsoleStandIn *c = console;
            auto answered = std::make_shared<bool>(false);
            console->onPayload(dumpRequest(), [c, sent, answered](const QByteArray &) {
                if (*answered)
                    return;
                *answered = true;
                for (const QByteArray &p : sent)
                    c->sendFrame(p);
            });
        }
        openWindow(0);
        LinkUp &steps = window->linkUpSteps();
        if (standing) {
            linkUp();
            console->clearScript(); // from now on it acknowledges and answers nothing
        }
        steps.setDspInitTimeout(wait == "dsp" ? shortWaitMs : longWaitMs);
        steps.setDumpTimeout(wait == "dump" ? shortWaitMs : longWaitMs);
        const int requestsBefore = requestCount(*console, dumpRequest());
        if (standing) {
            for (const QByteArray &p : sent)
                console->sendFrame(p);
        } else {
            window->Actoin_Connect();
        }
        QCOMPARE(answerBox(10000), QString::fromUtf8("联机失败!"));
        checkLinkGivenUp();
        if (QTest::currentTestFailed())
            return;
        // The link's own dump request, and one for the data ready.
        const bool dataReady = sent.last().endsWith(hexBytes("00 7F"));
        QCOMPARE(requestCount(*console, dumpRequest()) - requestsBefore, (standing ? 0 : 1) + (dataReady ? 1 : 0));
        QCOMPARE(answerBox(300), QString()); // no other box
    }

    // A console that repeats its state while the window waits, faster than
    // the wait lasts: the initialisation keeps the deadline of its first
    // report and asks for its dump once, the repeats restart no wait, and
    // the wait that applies runs out and ends the link. At link-up the
    // initialisation's request follows the link's own.
    void repeatsRestartNoWait_data()
    {
        QTest::addColumn<bool>("standing");
        QTest::addColumn<QList<QByteArray>>("cycle"); // sent in turn, over and over
        QTest::addColumn<QString>("wait");           // the one that runs out: "dsp" or "dump"
        QTest::addColumn<int>("dumpRequests");       // the link's own included
        const QByteArray busy = hexBytes("F1 00 00");
        const QByteArray ready = hexBytes("F1 00 7F");
        const QByteArray relayed = hexBytes("E2 01");
        using L = QList<QByteArray>;
        QTest::newRow("data ready") << true << L{ready} << "dsp" << 1;
        QTest::newRow("data ready, the dump's wait") << true << L{ready} << "dump" << 1;
        QTest::newRow("initialising and ready in turn") << true << L{busy, ready} << "dsp" << 1;
        QTest::newRow("initialising") << true << L{busy} << "dsp" << 0;
        QTest::newRow("relayed data ready") << true << L{relayed + ready} << "dsp" << 1;
        QTest::newRow("relayed, in turn") << true << L{relayed + busy, relayed + ready} << "dsp" << 1;
        QTest::newRow("at link-up: data ready") << false << L{ready} << "dsp" << 2;
        QTest::newRow("at link-up: initialising and ready in turn") << false << L{busy, ready} << "dsp" << 2;
    }
    void repeatsRestartNoWait()
    {
        QFETCH(bool, standing);
        QFETCH(QList<QByteArray>, cycle);
        QFETCH(QString, wait);
        QFETCH(int, dumpRequests);
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        role.answerDump = standing;
        link.play(role);
        // Three rounds at once, then one report at a time. The repeater
        // lives as long as the stand-in's script that starts it.
        zptest::ConsoleStandIn *c = console;
        auto repeater = std::make_shared<QTimer>();
        auto sent = std::make_shared<int>(0);
        connect(repeater.get(), &QTimer::timeout, this, [c, cycle, sent] { c->sendFrame(cycle.at((*sent)++ % cycle.size())); });
        auto startRepeating = [c, cycle, sent, repeater] {
            for (int i = 0; i < 3 * cycle.size(); ++i)
                c->sendFrame(cycle.at((*sent)++ % cycle.size()));
            repeater->start(repeatEveryMs);
        };
        if (!standing) {
            console->onPayload(dumpRequest(), [repeater, startRepeating](const QByteArray &) {
                if (!repeater->isActive())
                    startRepeating();
            });
        }
        openWindow(0);
        LinkUp &steps = window->linkUpSteps();
        if (standing) {
            linkUp();
            console->clearScript(); // from now on it acknowledges and answers nothing
        }
        steps.setDspInitTimeout(wait == "dsp" ? shortWaitMs : longWaitMs);
        steps.setDumpTimeout(wait == "dump" ? shortWaitMs : longWaitMs);
        const int requestsBefore = requestCount(*console, dumpRequest());
        if (standing)
            startRepeating();
        else
            window->Actoin_Connect();
        QCOMPARE(answerBox(30000), QString::fromUtf8("联机失败!"));
        repeater->stop();
        checkLinkGivenUp();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(requestCount(*console, dumpRequest()) - requestsBefore, dumpRequests);
        QCOMPARE(answerBox(300), QString()); // no other box
    }

    // On a standing link the DSP's wait runs from its "initialising" (the
    // console's own or relayed from the slave unit) under its overlay, no
    // dump is waited for meanwhile, and the data ready, a dump or the link's
    // end stops it. The data ready asks for the dump once.
    void dspWaitEnds_data()
    {
        QTest::addColumn<QByteArray>("busy");
        QTest::addColumn<QByteArray>("end"); // empty: the user disconnects
        QTest::addColumn<int>("dumpRequests");
        const QByteArray relayed = hexBytes("E2 01");
        QTest::newRow("data ready") << hexBytes("F1 00 00") << hexBytes("F1 00 7F") << 1;
        QTest::newRow("relayed") << relayed + hexBytes("F1 00 00") << relayed + hexBytes("F1 00 7F") << 1;
        QTest::newRow("a dump") << hexBytes("F1 00 00") << hexBytes("F2 00") + zptest::factoryDumpItems(0) << 0;
        QTest::newRow("disconnect") << hexBytes("F1 00 00") << QByteArray() << 0;
    }
    void dspWaitEnds()
    {
        QFETCH(QByteArray, busy);
        QFETCH(QByteArray, end);
        QFETCH(int, dumpRequests);
        link.play(zptest::ConsoleLink::roleOf(0));
        openWindow(0);
        LinkUp &steps = window->linkUpSteps();
        steps.setDspInitTimeout(longWaitMs);
        steps.setDumpTimeout(longWaitMs);
        linkUp();
        const int requestsBefore = requestCount(*console, dumpRequest());

        console->sendFrame(busy);
        QTRY_VERIFY(steps.dspInitialising());
        QVERIFY(!steps.waiting());
        QVERIFY(!window->overlay()->isHidden());
        QCOMPARE(window->overlay()->text(), QString::fromUtf8("正在初始化DSP，请稍等。"));
        QCOMPARE(window->connectedState(), 1);

        if (end.isEmpty()) {
            window->Actoin_Connect();
            QVERIFY(!steps.dspInitialising());
            QCOMPARE(steps.step(), LinkUp::Idle);
            QCOMPARE(window->connectedState(), 0);
            QVERIFY(window->overlay()->isHidden());
            return;
        }
        console->sendFrame(end);
        QTRY_VERIFY(!steps.dspInitialising());
        QTRY_VERIFY(window->overlay()->isHidden());
        QTRY_COMPARE(steps.step(), LinkUp::Linked);
        QVERIFY(!steps.waiting());
        QVERIFY(window->isEnabled());
        QCOMPARE(window->connectedState(), 1);
        QCOMPARE(requestCount(*console, dumpRequest()) - requestsBefore, dumpRequests);
        QCOMPARE(answerBox(300), QString());
    }
};

ZP_TEST_MAIN(TestLinkWaits)
#include "tst_link_waits.moc"
