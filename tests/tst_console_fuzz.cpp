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
#include "consolestandin.h"
#include "boxwatch.h"
#include "mainwindow.h"
#include "receivedispatch.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

namespace {

// Every Qt warning, not only those the guard knows; debug lines are dropped
// here (the run makes millions of them).
QtMessageHandler passOn = nullptr;
QStringList warnings;

void countingHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtDebugMsg)
        return;
    // Not faults of the window: the offscreen test platform's notice, and the
    // colour notation, which the look's own tests check.
    const bool known = msg.contains(QLatin1String("does not support propagateSizeHints"))
                       || msg.contains(QLatin1String("QCssParser::parseColorValue"));
    if (type != QtInfoMsg && !known)
        warnings << msg;
    if (passOn)
        passOn(type, ctx, msg);
}

// Processor time of the calling thread in milliseconds: what a stall costs
// the window itself, whatever else the machine runs at the time.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Messages after which the overview restyles or reloads every strip: a dump,
// a scene, a copy, a link pair or the link mode.
bool refreshesEveryStrip(const QByteArray &m)
{
    const int code = quint8(m[0]);
    return code == 0xFC || code == 0xF6 || code == 0xFB || code == 0xF3
           || (code == 0xF2 && m.size() > 1 && quint8(m[1]) == 0x00);
}

// A console message generator: each kind at its layout length, with channel
// and index bytes drawn in range, at the edges of their ranges or anywhere,
// then now and then cut short, lengthened or damaged.
class Fuzzer
{
public:
    explicit Fuzzer(quint32 seed, QByteArray dump) : m_rng(seed), m_dump(std::move(dump)) {}
    // One status report in n of the draws that would make one (they redraw every meter).
    void thinStatusReports(int n) { m_statusShare = n; }

    // linkSafe: no message whose meaning is "the link ended".
    QByteArray next(bool linkSafe)
    {
        QByteArray m = make();
        const int r = below(100);
        if (r < 12 && m.size() > 1)
            m.truncate(1 + below(m.size() - 1));
        else if (r < 18)
            m.append(bytes(1 + below(8)));
        else if (r < 24 && m.size() > 1)
            m[1 + below(m.size() - 1)] = char(m[1 + below(m.size() - 1)] ^ (1 << below(8)));
        if (linkSafe)
            makeSafe(m);
        return m;
    }

private:
    int below(int n) { return n <= 0 ? 0 : int(m_rng() % unsigned(n)); }
    char anyByte() { return char(m_rng() & 0xFF); }
    QByteArray bytes(int n)
    {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(anyByte());
        return b;
    }
    // A channel: mostly a real one, often an edge of a range, sometimes anything.
    char channel()
    {
        static const int edges[] = {0, 15, 16, 23, 24, 31, 32, 34, 35, 38, 39, 42, 43, 50, 51, 52, 53, 54,
                                    55, 62, 63, 64, 99, 100, 115, 116, 117, 118, 119, 126, 127, 128, 200, 255};
        const int r = below(10);
        if (r < 5)
            return char(r < 3 ? below(A::mainChannel + 1) : 100 + below(27));
        if (r < 9)
            return char(edges[below(int(sizeof edges / sizeof edges[0]))]);
        return anyByte();
    }
    // An index byte (band, side, group, row, type ...): small, at an edge, or anything.
    char index()
    {
        static const int edges[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16, 30, 31, 32, 64, 100, 127, 255};
        const int r = below(10);
        if (r < 4)
            return char(below(4));
        if (r < 9)
            return char(edges[below(int(sizeof edges / sizeof edges[0]))]);
        return anyByte();
    }

    QByteArray parameter(bool slave)
    {
        // Code and layout length of every parameter message.
        static const quint8 master[][2] = {
            {0x01, 3}, {0x02, 3}, {0x03, 3}, {0x04, 4}, {0x05, 4}, {0x06, 3}, {0x07, 3}, {0x08, 3}, {0x09, 7},
            {0x0A, 3}, {0x0B, 8}, {0x0C, 3}, {0x0D, 6}, {0x0E, 5}, {0x0F, 4}, {0x10, 3}, {0x11, 4}, {0x12, 4},
            {0x13, 4}, {0x14, 4}, {0x15, 4}, {0x16, 3}, {0x17, 3}, {0x18, 3}, {0x19, 3}, {0x1D, 4}, {0x20, 5},
            {0x22, 3}, {0x27, 4}, {0x28, 4}, {0x2A, 4}, {0x31, 4}, {0x32, 3}, {0x33, 4}, {0x34, 4}, {0x35, 4},
            {0x36, 4}, {0x37, 4}, {0x38, 4}, {0x39, 3}, {0x3E, 3}};
        const auto &row = master[below(int(sizeof master / sizeof master[0]))];
        QByteArray m;
        m.append(char(row[0])).append(slave ? char(100 + below(27)) : channel());
        if (below(4) == 0)
            m[1] = channel();
        for (int i = 2; i < row[1]; ++i)
            m.append(i == 2 || (row[0] == 0x20 && i == 3) ? index() : anyByte());
        return m;
    }

    QByteArray bulk(bool relayed)
    {
        const int r = below(relayed ? 3 : 100);
        if (relayed)
            return hexBytes(r == 0 ? "F2 00" : r == 1 ? "F2 01" : "F2 09") + bytes(below(r == 0 ? 300 : 40));
        if (r < 2) // a dump: the real one, damaged here and there, or junk
            return hexBytes("F2 00") + (below(2) ? damaged(m_dump) : bytes(below(600)));
        if (r < 20) { // fader rows
            QByteArray m = hexBytes("F2 01");
            m.append(below(2) ? char(0) : below(2) ? char(0xC0) : index());
            return m + bytes(below(3) ? (A::mainChannel + 1 + 8) : below(80));
        }
        if (r < 35) {
            QByteArray m = hexBytes("F2 09");
            m.append(channel()).append(index());
            return m + bytes(below(110));
        }
        if (r < 45)
            return hexBytes("F2 11") + index() + bytes(below(3) ? A::lastInputChannel + 1 : below(50));
        if (r < 55)
            return hexBytes("F2 14") + index() + bytes(below(3) ? A::lastEffChannel + 1 : below(50));
        if (r < 65) {
            QByteArray m = hexBytes("F2 A0");
            m.append(channel()).append(char(below(7)));
            return m + bytes(below(60));
        }
        if (r < 68)
            return hexBytes("F2 C0") + bytes(below(700));
        if (r < 95 && below(m_statusShare) == 0) { // status reports
            QByteArray m = hexBytes("F2 F5") + bytes(below(8) ? 64 : below(70));
            m.append(char(below(3) ? 0 : below(2) ? 1 : anyByte()));
            if (below(2))
                m.append(bytes(30));
            m.append(char(below(3))).append(char(below(6)));
            return m + bytes(below(20));
        }
        return hexBytes("F2 F8") + index();
    }

    QByteArray damaged(QByteArray d)
    {
        const int n = below(8);
        for (int i = 0; i < n && !d.isEmpty(); ++i)
            d[below(d.size())] = anyByte();
        if (below(4) == 0)
            d.truncate(below(d.size() + 1));
        return d;
    }

    QByteArray make()
    {
        const int r = below(1000);
        if (r < 560)
            return parameter(false);
        if (r < 760)
            return bulk(false);
        if (r < 860) { // slave relays
            QByteArray m = hexBytes("E2");
            m.append(char(below(8) ? 1 : below(3)));
            const int k = below(10);
            if (k < 7)
                return m + parameter(true);
            if (k < 9)
                return m + bulk(true);
            return m + hexBytes("F1") + index() + char(below(2) ? 0x7F : anyByte());
        }
        if (r < 880) // copies
            return hexBytes("F6") + channel() + bytes(below(6));
        if (r < 895)
            return hexBytes("FD") + channel();
        if (r < 910)
            return hexBytes("FB") + channel() + (below(2) ? char(100) : channel());
        if (r < 915)
            return hexBytes("FC") + index();
        if (r < 935)
            return hexBytes("F8") + char(below(4)) + index() + index() + channel();
        if (r < 945)
            return hexBytes("FE") + char(below(6)) + index();
        if (r < 952)
            return hexBytes("F3") + bytes(2) + (below(2) ? damaged(m_dump).left(800) : bytes(below(200)));
        if (r < 960)
            return hexBytes("F7 14") + char(below(2) ? 0x32 : anyByte());
        if (r < 975) {
            static const char states[] = {0x7F, 0x7E, 0x00};
            return hexBytes("F1") + (below(2) ? char(0xF0) : index()) + char(states[below(3)]);
        }
        if (r < 980)
            return hexBytes("FF") + (below(2) ? char(0xF7) : anyByte());
        if (r < 995) // batch pieces
            return hexBytes("E1") + char(below(5)) + char(below(6)) + bytes(below(20));
        return bytes(1 + below(10)); // anything at all
    }

    // Messages that end the link, and requests whose replies would queue up,
    // are left to the direct part.
    void makeSafe(QByteArray &m)
    {
        const int code = quint8(m[0]);
        if (code == 0xF1 && m.size() >= 3)
            m[2] = char(0x00);
        if (code == 0xE2 && m.size() >= 5 && quint8(m[2]) == 0xF1)
            m[4] = char(0x00);
        if (code == 0xFF)
            m = hexBytes("FE 05");
        // Whole-page refreshes are timed in the direct part only.
        if (refreshesEveryStrip(m))
            m = hexBytes("FE 05");
    }

    std::mt19937 m_rng;
    QByteArray m_dump;
    int m_statusShare = 1;
};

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
        passOn = qInstallMessageHandler(countingHandler);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(passOn);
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
        warnings.clear();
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
        QCOMPARE(warnings, QStringList());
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
        warnings.clear();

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

        QCOMPARE(warnings, QStringList());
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
