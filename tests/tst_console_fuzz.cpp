// Random and mutated console messages of every kind against the main window:
// the bulk fed to its receive slot directly, a part through the console
// stand-in on a real link. Nothing may crash, warn or hold up the event
// loop, and the link must still answer and take a clean dump afterwards.
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <time.h>
#include <random>

#include "alldata.h"
#include "communicationexecute.h"
#include "consoleplayer.h"
#include "consolefuzzer.h"
#include "consolestandin.h"
#include "boxwatch.h"
#include "mainwindow.h"
#include "receivedispatch.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

namespace {

using zptest::Fuzzer;
using zptest::refreshesEveryStrip;
using zptest::threadCpuMs;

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
        communication::CommunicationExecute::getInstance()->setTickInterval(10);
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

        // The most work the window did between two runs of a 5 ms timer
        // (processor time of the GUI thread, so that a busy machine does not
        // count as a stall of the window).
        QElapsedTimer clock;
        clock.start();
        double last = threadCpuMs(), longest = 0;
        QTimer monitor;
        connect(&monitor, &QTimer::timeout, [&] {
            const double now = threadCpuMs();
            longest = qMax(longest, now - last);
            last = now;
        });
        monitor.start(5);

        // Every kind into the window's receive slot, the window taken as
        // linked on a serial link (so batch pieces count). The boxes stay
        // open while it runs; a step that opens one has scheduled the next
        // step first, so feeding goes on inside the box. The time of each
        // message is its handling alone.
        Fuzzer direct(20261215, dumpItems);
        direct.thinStatusReports(8);
        int fed = 0;
        double longestMessage = 0;
        double longestRefresh = 0;
        QByteArray slowest;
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
                window->connected = 1;
                window->transportKind = 0;
                const double started = threadCpuMs();
                const int fedBefore = fed;
                window->CommunicationData(m);
                if (fed != fedBefore)
                    continue; // a box opened: the time includes the messages fed inside it
                const double spent = threadCpuMs() - started;
                if (refreshesEveryStrip(m)) {
                    longestRefresh = qMax(longestRefresh, spent);
                } else if (spent > longestMessage) {
                    longestMessage = spent;
                    slowest = m.left(4);
                }
            }
        };
        QTimer::singleShot(0, this, step);
        QTRY_VERIFY_WITH_TIMEOUT(fed >= directCount && boxes->showing() == 0, 120000);
        QTest::qWait(100);
        QTRY_COMPARE(boxes->showing(), 0);
        qInfo("direct part: %d messages in %lld ms, longest %.1f ms (%s), longest whole-page refresh %.1f ms", fed,
              clock.elapsed(), longestMessage, slowest.toHex(' ').constData(), longestRefresh);
        QVERIFY2(boxes->mostOfOneText() <= 1, "a box was opened inside another of its kind");

        // The same window links for real afterwards.
        window->connected = 0;
        window->transportKind = -1;
        window->CommunicationData(hexBytes("F1 01 7E")); // back to the unlinked state
        boxes->clear();
        window->Actoin_Connect();
        QCOMPARE(boxes->next(), QString::fromUtf8("数据更新完成!"));
        QTRY_COMPARE(window->connected, 1);
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(A::inputParams[3].fader, 150);

        // Through the stand-in on the live link, at a pace the window keeps
        // up with; messages that end the link are left out.
        Fuzzer linked(777, dumpItems);
        linked.thinStatusReports(8);
        longest = 0;
        last = threadCpuMs();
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
        const double linkedStall = longest;
        qInfo("linked part: %d messages, longest stall %.1f ms", linkedCount, linkedStall);
        QCOMPARE(window->connected, 1);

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
        QCOMPARE(window->connected, 1);

        QCOMPARE(zptest::WarningCount::take(), QStringList());
        QVERIFY2(longestMessage < 100, qPrintable(QString("one message held the window %1 ms").arg(longestMessage)));
        QVERIFY2(linkedStall < 100, qPrintable(QString("event loop held %1 ms").arg(linkedStall)));

        zptest::closeLinkWindow(window);
        delete console;
        console = nullptr;
        zptest::flushDeferredDeletes();
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());
    }
};

ZP_TEST_MAIN(TestConsoleFuzz)
#include "tst_console_fuzz.moc"
