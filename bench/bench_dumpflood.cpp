// A console that floods whole dumps: the given number of ZP32 dumps in one
// burst, then one fader change, to a linked window on the overview.
// Counted: the dumps the window took, the most payloads waiting for it, the
// process's resident memory before, at its peak and once the flood is taken
// (the stand-in's own send buffer, as big as the flood, is in the same
// process), and the time from the flood's last byte leaving the stand-in to
// the fader change being in the store.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>

#include "alldata.h"
#include "communicationexecute.h"
#include "linkedbench.h"
#include "testutil.h"

namespace {

void BM_DumpFlood(benchmark::State &state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        zptest::resetStore(0);
        zptest::ConsoleStandIn console;
        QObject owner;
        MainWindow *w = linkedbench::linkedWindow(console, &owner);
        w->enterSelectWindow();
        auto *link = communication::CommunicationExecute::getInstance();
        int dumpsTaken = 0;
        int mostWaiting = 0;
        QObject::connect(link, &communication::CommunicationExecute::response, &owner, [&](const QByteArray &p) {
            if (p.startsWith(QByteArray("\xF2\x00", 2)))
                ++dumpsTaken;
            mostWaiting = qMax(mostWaiting, link->waitingResponses());
        });
        const QByteArray dump = QByteArray("\xF2\x00", 2) + AllData::buildAllDataItems();
        const double before = linkedbench::residentMb();
        double peak = before;
        QElapsedTimer clock;
        clock.start();
        console.flood(dump, count);
        console.sendFrame(QByteArray("\x01\x00\x96", 3));
        qint64 sentMs = -1;
        linkedbench::processUntil([&] {
            if (sentMs < 0 && console.bytesToSend() == 0)
                sentMs = clock.elapsed();
            peak = qMax(peak, linkedbench::residentMb());
            return AllData::inputParams[0].fader == 150;
        });
        const qint64 shownMs = clock.elapsed();
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        state.counters["dumps_taken"] = dumpsTaken;
        state.counters["most_waiting"] = mostWaiting;
        state.counters["rss_before_MB"] = before;
        state.counters["rss_peak_MB"] = peak;
        state.counters["rss_after_MB"] = linkedbench::residentMb();
        state.counters["flood_sent_ms"] = double(sentMs);
        state.counters["fader_after_flood_ms"] = double(shownMs - sentMs);
        linkedbench::closeWindow(w);
    }
}
BENCHMARK(BM_DumpFlood)->Arg(15000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return linkedbench::runBenchmarks(argc, argv);
}
