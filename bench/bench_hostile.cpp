// The linked program, every page built, under hostile console input: the
// longest the GUI thread works without coming back to its event loop, per
// kind of input, with the overview, the home page or the slave overview
// shown. A 1 ms timer runs throughout; the longest gap between two of its
// runs is the longest block, in the GUI thread's own processor time (what
// the window costs, whatever else the machine runs) and on the clock.
// The arguments are the kind (0 whole-page refreshes, 1 random and mutated
// frames, 2 dumps and slave blocks of the wrong size, 3 a status flood) and
// the page (0 overview, 1 home page, 2 slave overview, 3 the slave unit's
// input page). Of a status flood the window takes only the newest report
// waiting (delivered counts them); random frames may end slave mode
// (page_shown 0 at the end).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <random>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolefuzzer.h"
#include "linkedbench.h"
#include "mainview.h"
#include "mainwindow.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slaveselectview.h"
#include "testutil.h"

namespace {

QByteArray statusReport(std::mt19937 &rng, bool slave)
{
    QByteArray r("\xF2\xF5", 2);
    for (int i = 0; i < 64; ++i)
        r.append(char(rng() % 128));
    r.append(char(slave ? 1 : 0));
    if (slave)
        for (int i = 0; i < 30; ++i)
            r.append(char(rng() % 128));
    const char mp3[] = {1, 2, 0, 12, 0, 3, 0, 10, 0, char(240), 5};
    r.append(mp3, sizeof mp3);
    return r + "Intro";
}

// A block of the right head and the wrong length or a damaged byte.
QByteArray wrongSize(std::mt19937 &rng, const char *head, const QByteArray &body)
{
    QByteArray b = body;
    const int r = int(rng() % 3);
    if (r == 0)
        b.truncate(int(rng() % unsigned(b.size())));
    else if (r == 1)
        b.append(QByteArray(1 + int(rng() % 300), char(rng())));
    else
        b[int(rng() % unsigned(b.size()))] = char(rng());
    return QByteArray(head, 2) + b;
}

void BM_HostileBlock(benchmark::State &state)
{
    const int kind = int(state.range(0));
    const int page = int(state.range(1));
    zptest::resetStore(0); // each run from the same store, whatever the one before left
    zptest::ConsoleStandIn console;
    QObject owner;
    MainWindow *w = linkedbench::linkedWindow(console, &owner);
    const QByteArray dump = AllData::buildAllDataItems();
    const QByteArray scene = zptest::changedDump();
    std::mt19937 rng(20261215);
    // Every page built and shown once, as a user who has been everywhere.
    for (int ch : {3, AllData::stereo1Channel, AllData::digitalChannel, AllData::effChannel1, AllData::subChannel1,
                   AllData::auxChannel1, AllData::mainChannel}) {
        w->enterInterface(ch);
        QCoreApplication::processEvents();
    }
    w->enterSelectWindow();
    if (page == 1) {
        w->enterInterface(0);
    } else if (page >= 2) {
        console.sendFrame(statusReport(rng, true)); // the console reports its slave unit
        linkedbench::enterSlaveMode(w);
        for (int ch = AllData::slaveInputChannel1; ch <= AllData::slaveOutputChannel1; ch += 8) {
            w->enterInterface(ch);
            QCoreApplication::processEvents();
        }
        if (page == 2)
            w->enterSlaveWindow();
        else
            w->enterInterface(AllData::slaveInputChannel1 + 3);
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    auto *transport = communication::CommunicationExecute::getInstance();
    // Sends the messages in bursts and lets the window take each one: every
    // frame of a burst acknowledged by the transport, and none held back.
    auto run = [&](const QList<QByteArray> &messages, int burst) {
        for (int i = 0; i < messages.size(); i += burst) {
            const QList<QByteArray> part = messages.mid(i, burst);
            const int acks = console.acksReceived().size() + part.size();
            console.sendBurst(part);
            zptest::pumpUntil([&] { return console.acksReceived().size() >= acks && transport->waitingResponses() == 0; },
                              20000);
            zptest::pump(5);
        }
        zptest::pump(20);
    };
    QList<QByteArray> messages;
    int burst = 400;
    const QByteArray slaveHead("\xF2\xC0", 2);
    switch (kind) {
    case 0: // what refreshes every strip of the page shown
        for (int i = 0; i < 30; ++i)
            messages << (page >= 2 ? slaveHead + QByteArray(700, char(i % 2 ? 0x40 : 0))
                                   : QByteArray("\xF2\x00", 2) + (i % 2 ? scene : dump));
        burst = 1;
        break;
    case 1: {
        zptest::Fuzzer fuzz(4242, dump);
        fuzz.thinStatusReports(8);
        for (int i = 0; i < 20000; ++i)
            messages << fuzz.next(true);
        break;
    }
    case 2:
        for (int i = 0; i < 400; ++i)
            messages << (i % 2 == 0 ? wrongSize(rng, "\xF2\x00", i % 4 ? scene : dump)
                                    : wrongSize(rng, "\xF2\xC0", QByteArray(700, char(rng() % 128))));
        burst = 50;
        break;
    default:
        for (int i = 0; i < 5000; ++i)
            messages << statusReport(rng, page >= 2);
        burst = 5000;
        break;
    }

    int delivered = 0;
    // With ZP_BLOCKS set, the longest gaps between two delivered payloads are
    // listed, each with the payload after it: the GUI-thread time of the
    // window's handling of the one before, and of whatever ran between.
    const bool listBlocks = qEnvironmentVariableIsSet("ZP_BLOCKS");
    double lastTaken = zptest::threadCpuMs();
    QList<QPair<double, QByteArray>> costly;
    QObject::connect(transport, &communication::CommunicationExecute::response, &owner,
                     [&](const QByteArray &payload) {
                         ++delivered;
                         const double now = zptest::threadCpuMs();
                         if (listBlocks && now - lastTaken > 5)
                             costly << qMakePair(now - lastTaken, payload.left(6).toHex(' '));
                         lastTaken = now;
                     });
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        zptest::StallMeter watch(1);
        run(messages, burst);
        state.counters["longest_block_cpu_ms"] = watch.longestCpuMs();
        state.counters["longest_block_wall_ms"] = watch.longestWallMs();
        state.counters["messages"] = messages.size();
        state.counters["run_ms"] = double(wall.elapsed());
    }
    std::sort(costly.begin(), costly.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < qMin(12, int(costly.size())); ++i)
        fprintf(stderr, "%.1f ms up to %s\n", costly[i].first, costly[i].second.constData());
    state.counters["delivered"] = delivered;
    state.counters["linked"] = w->connectedState();
    state.counters["page_shown"] = page == 0   ? w->currentPage() == static_cast<QWidget *>(w->overviewPage())
                                   : page == 1 ? w->currentPage() == static_cast<QWidget *>(w->homePage())
                                   : page == 2 ? w->currentPage() == static_cast<QWidget *>(w->slaveOverviewPage())
                                               : w->currentPage() == static_cast<QWidget *>(w->slaveContainerPage());
    linkedbench::closeWindow(w);
}
BENCHMARK(BM_HostileBlock)
    ->ArgNames({"kind", "page"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return linkedbench::runBenchmarks(argc, argv);
}
