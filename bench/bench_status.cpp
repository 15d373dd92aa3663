// One status report handled by the linked program and painted: the time from
// the report's arrival to the end of the paints it asks for, with the
// overview, the home page or the slave overview shown (meters moving on every
// report, as under a flood). Under callgrind with --collect-atstart=no only the
// reports are measured.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <cmath>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include "alldata.h"
#include "linkedbench.h"
#include "mainwindow.h"
#include "platform.h"
#include "resourceinit.h"

namespace {

void BM_StatusReport(benchmark::State &state)
{
    const int page = int(state.range(0));
    zptest::ConsoleStandIn console;
    QObject owner;
    MainWindow *w = linkedbench::linkedWindow(console, &owner);
    if (page == 1)
        w->enterInterface(0);
    else if (page == 2) {
        w->parseStatusReport(linkedbench::statusReport(0, true)); // the console reports its slave unit
        linkedbench::enterSlaveMode(w);
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    int tick = 0;
    CALLGRIND_TOGGLE_COLLECT;
    for (auto _ : state) {
        w->parseStatusReport(linkedbench::statusReport(tick++, page == 2));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    CALLGRIND_TOGGLE_COLLECT;
    linkedbench::closeWindow(w);
}
BENCHMARK(BM_StatusReport)->ArgNames({"page"})->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return linkedbench::runBenchmarks(argc, argv);
}
