// Random and mutated console messages of every kind against the main window:
// the bulk fed to its receive slot directly, a part through the console
// stand-in on a real link. Nothing may crash or warn, no kind of message
// may cost the window what a whole-page refresh costs, the link's bound
// keeps the window's queue short, and the link must still answer and take a
// clean dump afterwards.
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <time.h>
#include <random>

#include "alldata.h"
#include "communicationexecute.h"
#include "consoleplayer.h"
#include "consolefuzzer.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "deliveryprobe.h"
#include "payloadkinds.h"
#include "boxwatch.h"
#include "mainwindow.h"
#include "receivedispatch.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

namespace {

using zptest::Fuzzer;
using zptest::refreshesEveryStrip;
using zptest::median;
using zptest::threadCpuMs;

// A message's kind: its code, with the second byte of data and routed frames.
QByteArray kindOf(const QByteArray &m)
{
    const int code = m.isEmpty() ? -1 : quint8(m[0]);
    return m.left(code == 0xF2 || code == 0xE2 || code == 0xF1 ? 2 : 1).toHex(' ');
}

// The dispatcher's view of a window that takes everything and shows any page.
struct CountingSink : ReceiveSink {
    int calls = 0;
    int page = 0;
    bool linked() const override { return true; }
    Page pageOnScreen() const override { return Page(page % 5); }
    void synchronized(int, int, int, int, int, int, int) override { ++calls; }
    void fxModeChanged() override { ++calls; }
    void writeStatusAck() override { ++calls; }
    void enableWindow() override { ++calls; }
    void parseFxModeBlock(int, const QByteArray &, bool) override { ++calls; }
    void updateLinkModeMenu(int) override { ++calls; }
    void mp3PlayMode(int) override { ++calls; }
    void showHomeChannel(int) override { ++calls; }
    void reloadHomeEq(int) override { ++calls; }
    void reloadSlaveEq(int) override { ++calls; }
    void updateHomeLinkState() override { ++calls; }
    void updateOverview() override { ++calls; }
    void updateOverviewLinkStyle() override { ++calls; }
    void copyDone() override { ++calls; }
};

} // namespace

class TestConsoleFuzz : public QObject
{
    Q_OBJECT
    zptest::ConsoleStandIn *console = nullptr;
    MainWindow *window = nullptr;
    zptest::BoxWatch *boxes = nullptr;

private slots:
    void initTestCase()
    {
        // The program's own ticks: the stand-in answers from the busy GUI
        // thread, and shorter ones give a frame up sooner.
        communication::CommunicationExecute::getInstance()->setTickInterval(
            communication::CommunicationExecute::TickMs);
        boxes = new zptest::BoxWatch(this);
        zptest::WarningCount::install();
    }

    void cleanupTestCase()
    {
        zptest::WarningCount::remove();
    }

    // The bulk: every dispatched code with indices in and out of range,
    // straight into the dispatcher, so that a few hundred thousand messages
    // stay within seconds under the sanitizers.
    void dispatcherTakesAnything()
    {
        zptest::resetStore(0);
        const QByteArray dumpItems = A::buildAllDataItems();
        CountingSink sink;
        ReceiveDispatch dispatch(sink);
        Fuzzer fuzz(4242, dumpItems);
        zptest::WarningCount::take();
        for (int model = 0; model < 3; ++model) {
            zptest::resetStore(model);
            for (int i = 0; i < 100000; ++i) {
                QByteArray m = fuzz.next(false);
                ++sink.page;
                if (quint8(m[0]) == 0xE2 && m.size() >= 3 && quint8(m[1]) == 1)
                    dispatch.dispatch(m.mid(2), true);
                else
                    dispatch.dispatch(m);
            }
        }
        QVERIFY(sink.calls > 100000);
        QCOMPARE(zptest::WarningCount::take(), QStringList());
    }

    void randomMessagesLeaveTheLinkWorking()
    {
        const int directCount = 30000;
        const int linkedCount = 4000;
        zptest::resetStore(0);
        A::inputParams[3].fader = 150;
        A::outputParams[2].eqFreq[7] = 4321;
        const QByteArray dumpItems = A::buildAllDataItems();
        console = new zptest::ConsoleStandIn;
        QVERIFY(console->listen());
        zptest::ConsoleRole role;
        role.dumpItems = dumpItems;
        zptest::playConsole(*console, role);
        window = zptest::openLinkWindow(0, console->port());
        zptest::WarningCount::take();

        QElapsedTimer clock;
        clock.start();

        // What a whole-page refresh costs the window: clean dumps, every
        // other one with what every strip shows changed.
        const QByteArray changed = zptest::changedDump();
        QVector<double> refreshCosts;
        QVERIFY(zptest::linkThroughSlots(window, true));
        window->CommunicationData(hexBytes("F2 00") + dumpItems); // the link's own dump, with its box
        QTRY_COMPARE(boxes->showing(), 0);
        for (int i = 0; i < 7; ++i) {
            const double started = threadCpuMs();
            window->CommunicationData(hexBytes("F2 00") + (i % 2 ? changed : dumpItems));
            refreshCosts << threadCpuMs() - started;
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(boxes->showing(), 0);

        // Every kind into the window's receive slot, the window linked on a
        // serial link (so batch pieces count), again whenever a message ends
        // the link. The boxes stay open while it runs; a step that opens one
        // has scheduled the next step first, so feeding goes on inside the
        // box. The time of each message is its handling alone, in the GUI
        // thread's processor time (what the window costs, however busy the
        // machine is).
        Fuzzer direct(20261215, dumpItems);
        direct.thinStatusReports(8);
        int fed = 0;
        QHash<QByteArray, QVector<double>> costs; // of each kind but the whole-page ones
        boxes->hold(true);
        std::function<void()> step = [&] {
            if (fed >= directCount) {
                boxes->hold(false); // from inside the boxes, which sit on top of the test
                return;
            }
            const int until = qMin(fed + 20, directCount);
            QTimer::singleShot(0, this, step);
            while (fed < until) {
                const QByteArray m = direct.next(false);
                ++fed;
                if (window->connectedState() != 1 || window->transportInUse() != TRANSPORT_SERIAL)
                    QVERIFY(zptest::linkThroughSlots(window, true));
                const double started = threadCpuMs();
                const int fedBefore = fed;
                window->CommunicationData(m);
                if (fed != fedBefore)
                    continue; // a box opened: the time includes the messages fed inside it
                const double spent = threadCpuMs() - started;
                if (!refreshesEveryStrip(m) && !communication::redrawsPages(m))
                    costs[kindOf(m)] << spent;
            }
        };
        QTimer::singleShot(0, this, step);
        QTRY_VERIFY_WITH_TIMEOUT(fed >= directCount && boxes->showing() == 0, 120000);
        QVERIFY(zptest::runQueuedEvents()); // a box posted by the last messages has opened by now
        QTRY_COMPARE(boxes->showing(), 0);
        // A kind of message costs the window what it costs every time: the
        // median of its samples shows it, whatever one of them met on a busy
        // machine. None costs a tenth of what a whole-page refresh costs
        // (the costliest, a status report, some fiftieth).
        const double refreshCost = median(refreshCosts);
        QByteArray costliest;
        double costliestCost = 0;
        for (auto it = costs.cbegin(); it != costs.cend(); ++it) {
            if (it.value().size() >= 5 && median(it.value()) > costliestCost) {
                costliestCost = median(it.value());
                costliest = it.key();
            }
        }
        qInfo("direct part: %d messages in %lld ms; a whole-page refresh costs %.2f ms (median of %d); the costliest "
              "other kind, %s, %.2f ms",
              fed, clock.elapsed(), refreshCost, int(refreshCosts.size()), costliest.constData(), costliestCost);
        QVERIFY2(costliestCost < refreshCost / 10,
                 qPrintable(QString("messages %1 cost %2 ms each, a whole-page refresh %3 ms")
                                .arg(QString::fromLatin1(costliest))
                                .arg(costliestCost)
                                .arg(refreshCost)));
        QVERIFY2(boxes->mostOfOneText() <= 1, "a box was opened inside another of its kind");

        // The same window links for real afterwards. The reset drops the
        // boxes the messages above left waiting: the one box of the new link
        // is its own.
        window->CommunicationData(hexBytes("F1 01 7E")); // back to the unlinked state
        QCOMPARE(window->connectedState(), 0);
        boxes->clear();
        window->Actoin_Connect();
        QCOMPARE(boxes->next(), QString::fromUtf8("数据更新完成!"));
        QTRY_COMPARE(window->connectedState(), 1);
        QTRY_VERIFY(window->isEnabled());
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(boxes->seen(), QStringList{QString::fromUtf8("数据更新完成!")});
        QCOMPARE(A::inputParams[3].fader, 150);

        // Through the stand-in on the live link, at a pace the window keeps
        // up with; messages that end the link are left out.
        Fuzzer linked(777, dumpItems);
        linked.thinStatusReports(8);
        zptest::DeliveryProbe probe(communication::CommunicationExecute::getInstance());
        int sent = 0;
        QTimer pacer;
        connect(&pacer, &QTimer::timeout, [&] {
            for (int k = 0; k < 10 && sent < linkedCount; ++k, ++sent)
                console->sendFrame(linked.next(true));
        });
        pacer.start(10);
        QTRY_VERIFY_WITH_TIMEOUT(sent >= linkedCount, 60000);
        pacer.stop();
        // Handled in order: once the last message is in the store, so are all.
        A::inputParams[5].inputGain = 0;
        console->sendFrame(hexBytes("19 05 A7"));
        QTRY_VERIFY_WITH_TIMEOUT(A::inputParams[5].inputGain == 0xA7, 60000);
        QTRY_COMPARE(boxes->showing(), 0);
        qInfo("linked part: %d messages; %s", linkedCount, qPrintable(probe.text()));
        // Of what the window has not taken yet, no more than the link's
        // bound waits in its queue.
        QVERIFY2(probe.mostWaiting() <= communication::CommunicationExecute::MaxWaiting, qPrintable(probe.text()));
        QCOMPARE(window->connectedState(), 1);

        // The link still answers ...
        console->clearRecord();
        window->MP3_ButtonSlot(2);
        QTRY_VERIFY(console->goodPayloads().contains(hexBytes("FE 01")));
        // ... and a dump taken now is the console's, whole.
        console->sendFrame(hexBytes("F1 00 7F"));
        QTRY_VERIFY(console->goodPayloads().contains(hexBytes("FF F2 00")));
        QTRY_VERIFY(A::inputParams[3].fader == 150 && window->isEnabled());
        // Whatever the dump carries is in the store: taking it once more
        // changes nothing.
        const QByteArray held = A::buildAllDataItems();
        QByteArray again = dumpItems;
        A::parseDataItems(again);
        QCOMPARE(A::buildAllDataItems(), held);
        QCOMPARE(A::outputParams[2].eqFreq[7], 4321);
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(window->connectedState(), 1);

        QCOMPARE(zptest::WarningCount::take(), QStringList());

        zptest::closeLinkWindow(window);
        delete console;
        console = nullptr;
        zptest::flushDeferredDeletes();
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());
    }
};

ZP_TEST_MAIN(TestConsoleFuzz)
#include "tst_console_fuzz.moc"
