// A hostile console against the whole program: the real main window with
// every page built, linked to the console stand-in (over TCP, then over the
// serial line, where the console sends long frames in pieces),
// each page shown in turn while the console sends random and mutated frames,
// out-of-range indices for every parameter code, floods of status reports,
// dumps and slave blocks of the wrong size, batch pieces out of order,
// repeated and missing, and loses the link in the middle of a dump. Nothing
// may warn or grow, the link keeps the window's queue within its bound, each
// link loss shows one box and leaves the window enabled, and the link must
// come up and take a clean dump afterwards.
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>

#ifdef __SANITIZE_ADDRESS__
// From the sanitizer runtime (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define ZP_HEAP_BYTES 1
#endif

#include "alldata.h"
#include "boxwatch.h"
#include "communicationexecute.h"
#include "consolebatch.h"
#include "consolefuzzer.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "deliveryprobe.h"
#include "dialogfixture.h"
#include "effview.h"
#include "loadfxmode.h"
#include "mainview.h"
#include "slave_mainview.h"
#include "mainwindow.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::median;

#ifdef ZP_HEAP_BYTES
// Freed blocks wait in the sanitizer's quarantine and count as in use until
// it passes them on: a quarantine that fills early in the run keeps the
// count steady afterwards, so that growth shows.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=32";
}
#endif

namespace {

qint64 residentBytes()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLongLong() * 4096 : 0;
}

// Live heap bytes where the sanitizer can tell them (its quarantine makes
// the resident size grow with every allocation), else the resident size.
qint64 memoryInUse()
{
#ifdef ZP_HEAP_BYTES
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return residentBytes();
#endif
}

} // namespace

class TestHostilePages : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;
    QByteArray dumpItems;
    std::mt19937 rng{20261215};
    int shownIndex = 0;
    qint64 sent = 0;
    zptest::StallMeter *stalls = nullptr;
    double longestSwitch = 0; // showing the next page, with its layout and paint
    QList<double> lossCosts;    // the longest turn of each link loss, in GUI-thread time
    QStringList missedRoutes;  // pages of the rotation that did not show

    int below(int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); }

    // Shows the next page: the overview and every master detail page, the
    // home page's selectors and the effect-mode dialog, or in slave mode the
    // slave overview, every slave page and the slave container's output
    // selector.
    void showNextPage()
    {
        const double started = zptest::threadCpuMs();
        switchPage();
        QCoreApplication::processEvents();
        longestSwitch = qMax(longestSwitch, zptest::threadCpuMs() - started);
        if (stalls)
            stalls->skip();
    }

    // Chooses an item of a container page's selector as a user does.
    static void choose(QWidget *container, const char *selector, int item)
    {
        auto *combo = container->findChild<QComboBox *>(QString::fromLatin1(selector));
        if (!combo || item >= combo->count())
            return;
        QApplication::setActiveWindow(combo->window());
        combo->setFocus();
        combo->setCurrentIndex(item);
    }

    void chooseSlaveOutput(int item)
    {
        choose(window->slaveContainerPage(), "comboBox_OUTCH", item);
        if (window->slaveContainerPage()->outputChannel() != A::slaveOutputChannel1 + item)
            missedRoutes << QStringLiteral("slave output selector");
    }

    void switchPage()
    {
        static const int *const master[] = {&A::stereo1Channel, &A::digitalChannel, &A::effChannel1,
                                            &A::subChannel1, &A::auxChannel1, &A::mainChannel};
        static const int *const slave[] = {&A::slaveInputChannel1, &A::slaveDigitalChannel, &A::slaveEffChannel1,
                                           &A::slaveOutputChannel1};
        LoadFxMode *modeDialog = window->homePage()->effectPage()->modeDialog();
        if (modeDialog->isVisible())
            modeDialog->hide();
        const int n = (A::slavePosition != 0 ? 5 : 9) + 2;
        const int i = shownIndex++ % n;
        if (A::slavePosition != 0) {
            if (i == 0)
                window->enterSlaveWindow();
            else if (i == 6)
                chooseSlaveOutput(1 + below(7));
            else
                window->enterInterface(i == 1 ? A::slaveInputChannel1 + 3 : *slave[(i - 2) % 4]);
        } else {
            if (i == 0) {
                window->enterSelectWindow();
            } else if (i == 8) {
                choose(window->homePage(), "comboBox_INCH", A::effChannel1 + 1);
                if (window->homePage()->inputChannelShown() != A::effChannel1 + 1)
                    missedRoutes << QStringLiteral("home input selector");
            } else if (i == 9) {
                const int item = 1 + below(4);
                choose(window->homePage(), "comboBox_OUTCH", item);
                if (window->homePage()->outputChannelShown() != A::subChannel1 + item - 1)
                    missedRoutes << QStringLiteral("home output selector");
            } else if (i == 10) {
                // The effect-mode dialog over the effect page, shown without its own loop.
                window->enterInterface(A::effChannel1 + 1);
                modeDialog->setEngineChannel(A::effChannel1 + 1);
                modeDialog->show();
                if (!modeDialog->isVisible())
                    missedRoutes << QStringLiteral("effect-mode dialog");
            } else {
                window->enterInterface(i == 1 ? 3 : *master[i - 2]);
            }
        }
    }

    // Sends the messages in bursts, a page shown in turn before each, and
    // lets the window take each burst before the next.
    void run(const QList<QByteArray> &messages, int burst = 400)
    {
        auto *transport = communication::CommunicationExecute::getInstance();
        for (int i = 0; i < messages.size(); i += burst) {
            showNextPage();
            link.console().sendBurst(messages.mid(i, burst));
            sent += qMin(burst, int(messages.size()) - i);
            zptest::pumpUntil([&] { return transport->waitingResponses() == 0; }, 20000);
            QCoreApplication::processEvents();
        }
        zptest::pump(50);
    }

    QByteArray statusReport()
    {
        QByteArray r = hexBytes("F2 F5");
        const int levels = zptest::ConsoleLink::statusLevelCount();
        const int size = below(10) ? levels : below(levels + 40);
        for (int i = 0; i < size; ++i)
            r.append(char(below(128)));
        if (below(10)) {
            r.append(char(A::slavePosition != 0 || below(2) ? 1 : 0));
            r.append(QByteArray(below(4) ? 30 : below(40), char(below(128))));
            r.append(char(below(3))).append(char(below(6)));
        }
        return r;
    }

    QByteArray wrongSize(const QByteArray &head, const QByteArray &body)
    {
        QByteArray b = body;
        const int r = below(3);
        if (r == 0)
            b.truncate(below(b.size()));
        else if (r == 1)
            b.append(QByteArray(1 + below(300), char(below(256))));
        else
            b[below(b.size())] = char(below(256));
        return head + b;
    }

    // Batch pieces of small console frames, in order, out of order, repeated
    // or with pieces missing; the last batch of each set is whole.
    void batches(int count)
    {
        for (int k = 0; k < count; ++k) {
            const QByteArray payload = hexBytes("01") + char(below(16)) + char(below(256));
            const int total = zptest::pieceCount(payload, 5);
            QList<int> order;
            for (int i = 1; i <= total; ++i)
                order << i;
            switch (below(4)) {
            case 0: std::shuffle(order.begin(), order.end(), rng); break;
            case 1: order.insert(below(order.size()), order.at(below(order.size()))); break;
            case 2: order.removeAt(below(order.size())); break;
            default: break;
            }
            if (below(20) == 0)
                order << total + 1 + below(3); // beyond the total
            zptest::sendInPieces(link.console(), payload, order, 5, 0);
            sent += order.size();
            if (k % 50 == 0) {
                showNextPage();
                zptest::pump(5);
            }
        }
        zptest::pump(100);
    }

    // The link is lost after some pieces of the dump; the window links
    // again. Empty, or the step that failed.
    QString loseLinkMidDump()
    {
        zptest::BoxWatch *boxes = zptest::ConsoleLink::boxes();
        boxes->clear();
        const QByteArray dump = hexBytes("F2 00") + dumpItems;
        const int total = zptest::pieceCount(dump);
        QList<int> some;
        for (int i = 1; i <= 1 + below(total - 1); ++i)
            some << i;
        zptest::sendInPieces(link.console(), dump, some);
        sent += some.size();
        zptest::pump(20 + below(50));
        if (stalls)
            stalls->restart();
        link.pty()->stop();
        // Boxes the messages before may still open (a slave unit reported
        // lost) are passed by, as at a link-up.
        const QString lost = QString::fromUtf8("USB断开 !");
        QStringList before;
        QString box;
        while (!(box = boxes->next(10000)).isEmpty() && box != lost)
            before << box;
        if (box != lost)
            return QStringLiteral("no box for the lost link (before it: %1)").arg(before.join(QLatin1String(", ")));
        if (!zptest::pumpUntil([this] { return window->connectedState() == 0 && window->isEnabled(); }, 5000))
            return QStringLiteral("window not unlinked and enabled");
        if (stalls)
            lossCosts << stalls->longestCpuMs();
        if (boxes->seen().count(lost) != 1 || boxes->mostOfOneText() > 1)
            return QStringLiteral("boxes for one loss: %1").arg(boxes->seen().join(QLatin1String(", ")));
        if (!link.plugTerminal())
            return QStringLiteral("no new terminal");
        link.play(role());
        if (!link.link())
            return QStringLiteral("no link-up: boxes %1, linked %2, enabled %3")
                .arg(boxes->seen().join(QLatin1String(", ")))
                .arg(window->connectedState())
                .arg(window->isEnabled());
        return QString();
    }

    zptest::ConsoleRole role() const
    {
        zptest::ConsoleRole r;
        r.model = 0;
        r.dumpItems = dumpItems;
        r.slaveData = QByteArray(1, '\0');
        return r;
    }

private slots:
    void initTestCase()
    {
        zptest::ConsoleLink::prepare(this);
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        zptest::WarningCount::install();
    }

    void cleanupTestCase() { zptest::WarningCount::remove(); }

    void everyKindWithEveryPage()
    {
        QElapsedTimer wall;
        wall.start();
        zptest::resetStore(0);
        A::inputParams[3].fader = 150;
        A::outputParams[2].eqFreq[7] = 4321;
        dumpItems = A::buildAllDataItems();
        QVERIFY(link.start(zptest::Wire::Tcp));
        link.play(role());
        window = link.showWindow(0);
        QVERIFY(window);
        // The translation goes in after the window, as at start-up: the home
        // page's selectors get the model's items then.
        zptest::Language chinese(":/translations/ch.qm");
        QVERIFY(link.link());
        // Every page is built with the window; each is shown once before the run.
        for (int i = 0; i < 11; ++i)
            showNextPage();
        zptest::WarningCount::take();
        zptest::StallMeter watch;
        stalls = &watch;
        zptest::StallMeter &stalls = watch;
        zptest::DeliveryProbe deliveries(communication::CommunicationExecute::getInstance());
        QStringList figures;
        QStringList overfull; // phases whose payloads piled up in the window's queue
        auto phase = [&](const char *name, const std::function<void()> &body) {
            const qint64 before = sent;
            QElapsedTimer t;
            t.start();
            stalls.restart();
            deliveries.restart();
            body();
            figures << QStringLiteral("%1: %2 messages in %3 ms, longest stall %4 ms of GUI-thread time (%5 ms on the "
                                      "clock); %6")
                           .arg(QLatin1String(name))
                           .arg(sent - before)
                           .arg(t.elapsed())
                           .arg(stalls.longestCpuMs(), 0, 'f', 1)
                           .arg(stalls.longestWallMs(), 0, 'f', 0)
                           .arg(deliveries.text());
            qInfo("%s", qPrintable(figures.last()));
            // However the console floods, the window's queue holds no more
            // than the link's bound.
            if (deliveries.mostWaiting() > communication::CommunicationExecute::MaxWaiting)
                overfull << figures.last();
            return stalls.longestCpuMs();
        };

        // Master pages, then the same with the slave unit's pages.
        zptest::Fuzzer fuzz(4242, dumpItems);
        fuzz.thinStatusReports(8);
        QList<double> plain; // stalls of the phases without whole-page refreshes
        for (int mode = 0; mode < 2; ++mode) {
            if (mode == 1) {
                window->enterSelectWindow();
                QVERIFY(link.enterSlaveMode());
            }
            plain << phase(mode ? "random and mutated (slave)" : "random and mutated", [&] {
                QList<QByteArray> m;
                for (int i = 0; i < 20000; ++i)
                    m << fuzz.next(true);
                run(m);
            });
            plain << phase(mode ? "out-of-range sweep (slave)" : "out-of-range sweep", [&] {
                QList<QByteArray> m;
                for (int i = 0; i < 41 * 256 * 2; i += 2)
                    m << fuzz.sweep(i + mode);
                run(m);
            });
            plain << phase(mode ? "status floods (slave)" : "status floods", [&] {
                for (int f = 0; f < 20; ++f) {
                    showNextPage();
                    QList<QByteArray> m;
                    for (int i = 0; i < 5000; ++i)
                        m << statusReport();
                    run(m, 5000);
                }
            });
            QVERIFY2(window->connectedState() == 1, qPrintable(zptest::ConsoleLink::boxes()->seen().join(", ")));
        }
        const double refreshStall = phase("wrong-size dumps and slave blocks", [&] {
            QList<QByteArray> m;
            for (int i = 0; i < 1000; ++i)
                m << (i % 50 == 0 ? wrongSize(hexBytes("F2 00"), dumpItems)
                                  : wrongSize(hexBytes("F2 C0"), QByteArray(700, char(below(128)))));
            run(m, 50);
        });
        QVERIFY(window->connectedState() == 1);

        // Over the serial line: batch pieces, then links lost in the middle of a dump.
        window->Actoin_Connect(); // unlinks
        QTRY_COMPARE(window->connectedState(), 0);
        QVERIFY(link.plugTerminal());
        link.play(role());
        QVERIFY(link.link());
        plain << phase("batch pieces", [&] { batches(3000); });
        QVERIFY2(window->connectedState() == 1, qPrintable(zptest::ConsoleLink::boxes()->seen().join(", ")));
        // What one whole-page refresh costs the window here: clean dumps over
        // the same line, each changing what every strip shows, each taken in
        // turn.
        QList<double> refreshCosts;
        const QByteArray ownItems = A::buildAllDataItems();
        const QByteArray changedItems = zptest::changedDump();
        for (int i = 0; i < 4; ++i) {
            const QByteArray dump = hexBytes("F2 00") + (i % 2 ? ownItems : changedItems);
            QList<int> all;
            for (int k = 1; k <= zptest::pieceCount(dump); ++k)
                all << k;
            showNextPage();
            stalls.restart();
            zptest::sendInPieces(link.console(), dump, all);
            QVERIFY(zptest::pumpUntil([&] { return A::buildAllDataItems() == dump.mid(2); }, 30000));
            refreshCosts << stalls.longestCpuMs();
        }
        const double lossStall = phase("link lost in the middle of a dump", [&] {
            for (int i = 0; i < 3; ++i)
                QCOMPARE(loseLinkMidDump(), QString());
        });

        // Memory: the random phase again and again takes nothing for good.
        window->enterSelectWindow();
        const QByteArray steady = zptest::ConsoleLink::statusReport(40, false, 0, hexBytes("01 02 00 0C 00 03 00 10 00 F0 05") + "Intro");
        qint64 heapFirst = 0;
        for (int round = 0; round < 5; ++round) {
            // Status reports all alike: the random ones flip the MP3 bar's show
            // flag, and every show and hide of a widget costs Qt about 0.7 KB
            // that it never gives back (a plain label does the same).
            QList<QByteArray> m;
            for (int i = 0; i < 8000; ++i) {
                const QByteArray next = fuzz.next(true);
                m << (next.startsWith(hexBytes("F2 F5")) ? steady : next);
            }
            run(m);
            // What the test itself keeps: the stand-in's record and the boxes seen.
            link.console().clearRecord();
            zptest::ConsoleLink::boxes()->clear();
            zptest::flushDeferredDeletes();
            if (round == 0)
                heapFirst = memoryInUse();
        }
        const qint64 heapLast = memoryInUse();

        qInfo("memory over four more rounds of 8000 random messages: %lld -> %lld bytes in use (%+lld), resident %lld MB",
              heapFirst, heapLast, heapLast - heapFirst, residentBytes() / (1024 * 1024));

        // A clean link-up and dump afterwards.
        QCOMPARE(loseLinkMidDump(), QString());
        QCOMPARE(A::inputParams[3].fader, 150);
        const QByteArray held = A::buildAllDataItems();
        QByteArray again = dumpItems;
        A::parseDataItems(again);
        QCOMPARE(A::buildAllDataItems(), held);
        QCOMPARE(A::outputParams[2].eqFreq[7], 4321);
        link.console().clearRecord();
        window->MP3_ButtonSlot(2);
        QTRY_VERIFY(link.console().goodPayloads().contains(hexBytes("FE 01")));

        qInfo("%lld messages in all, %lld ms; longest page switch (layout and paint included) %.1f ms", sent,
              wall.elapsed(), longestSwitch);
        this->stalls = nullptr;
        QCOMPARE(zptest::WarningCount::take(), QStringList());
        QVERIFY2(overfull.isEmpty(), qPrintable(overfull.join('\n')));
        QVERIFY2(missedRoutes.isEmpty(), qPrintable(missedRoutes.join(", ")));
        QVERIFY2(sent >= 200000, qPrintable(QString::number(sent)));
        const double worst = *std::max_element(plain.begin(), plain.end());
        qInfo("worst stall without whole-page refreshes %.1f ms; with them %.1f ms (dumps) and %.1f ms (link loss)", worst,
              refreshStall, lossStall);
        // A link loss closes the link, shows its box and resets what the
        // pages show of the link; measured apart from the link-up after it,
        // it costs about what a whole-page refresh costs (the figures; on a
        // loaded machine the window's repaint falls into the loss's turn, so
        // their ratio is no test). Each loss showed one box and left the
        // window unlinked and enabled, checked above.
        qInfo("a whole-page refresh costs %.1f ms, a link loss %.1f ms (medians of %d and %d)", median(refreshCosts),
              median(lossCosts), int(refreshCosts.size()), int(lossCosts.size()));
        // A memory growth of the kind a flood once caused (over 100 MB a
        // minute) breaks this; see the figure above for what is left.
        QVERIFY2(heapLast - heapFirst < 4 * 1024 * 1024, qPrintable(QString::number(heapLast - heapFirst)));
    }

    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }
};

ZP_TEST_MAIN(TestHostilePages)
#include "tst_hostile_pages.moc"
