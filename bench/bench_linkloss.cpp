// A link lost in the middle of a dump, over the serial line, against a
// whole-page refresh on the same line and the link-up after it: the longest
// the GUI thread works without coming back to its event loop (its own
// processor time, medians of five) while one whole dump that changes what
// every strip shows is taken (refresh_cpu_ms), from the moment the line
// goes until the window is unlinked and enabled with its box up
// (loss_cpu_ms), and while it links again (linkup_cpu_ms). The argument is
// the page shown: 0 the overview, 1 the home page.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "alldata.h"
#include "boxwatch.h"
#include "consolebatch.h"
#include "consolefuzzer.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "linkedbench.h"
#include "mainwindow.h"
#include "testutil.h"

using zptest::median;

namespace {

QList<int> firstPieces(int n)
{
    QList<int> out;
    for (int i = 1; i <= n; ++i)
        out << i;
    return out;
}

void BM_LinkLoss(benchmark::State &state)
{
    using A = AllData;
    static QObject *owner = new QObject; // the box watch lives as long as the program
    zptest::ConsoleLink::prepare(owner);
    zptest::resetStore(0);
    zptest::ConsoleLink link;
    if (!link.start(zptest::Wire::Serial)) {
        state.SkipWithError("no pseudo-terminal (socat)");
        return;
    }
    link.play(zptest::ConsoleLink::roleOf(0));
    MainWindow *w = link.showWindow(0);
    if (!w || !link.link()) {
        state.SkipWithError("no link");
        return;
    }
    if (state.range(0) == 1)
        w->enterInterface(0);
    else
        w->enterSelectWindow();
    zptest::pump(200);
    zptest::BoxWatch *boxes = zptest::ConsoleLink::boxes();
    const QByteArray own = A::buildAllDataItems();
    const QByteArray changed = zptest::changedDump();

    QList<double> refreshes, losses, linkups;
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round) {
            for (const QByteArray &items : {changed, own}) {
                const QByteArray dump = QByteArray("\xF2\x00", 2) + items;
                zptest::StallMeter stalls(1);
                zptest::sendInPieces(link.console(), dump, firstPieces(zptest::pieceCount(dump)));
                zptest::pumpUntil([&] { return A::buildAllDataItems() == items; }, 30000);
                refreshes << stalls.longestCpuMs();
            }
            const QByteArray dump = QByteArray("\xF2\x00", 2) + changed;
            zptest::sendInPieces(link.console(), dump, firstPieces(zptest::pieceCount(dump) / 2));
            zptest::pump(50);
            boxes->clear();
            {
                zptest::StallMeter stalls(1);
                link.pty()->stop();
                zptest::pumpUntil([&] { return boxes->showing() > 0 && w->connectedState() == 0 && w->isEnabled(); }, 30000);
                losses << stalls.longestCpuMs();
            }
            boxes->next(10000);
            zptest::pump(50);
            link.plugTerminal();
            link.play(zptest::ConsoleLink::roleOf(0));
            {
                zptest::StallMeter stalls(1);
                link.link();
                linkups << stalls.longestCpuMs();
            }
        }
    }
    state.counters["refresh_cpu_ms"] = median(refreshes);
    state.counters["loss_cpu_ms"] = median(losses);
    state.counters["loss_max_cpu_ms"] = *std::max_element(losses.begin(), losses.end());
    state.counters["linkup_cpu_ms"] = median(linkups);
    link.close();
}
BENCHMARK(BM_LinkLoss)->ArgName("home")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return linkedbench::runBenchmarks(argc, argv);
}
