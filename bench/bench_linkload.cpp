// The whole program linked to a console stand-in that sends ten status
// reports a second (moving meters, MP3 bar): CPU time of the process, both
// threads, as a share of one core, with the overview, the home page or the
// slave overview shown. The arguments are the run length in seconds and the
// page (0 overview, 1 home page, 2 slave overview).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <sys/resource.h>

#include "alldata.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "linkedbench.h"
#include "mainwindow.h"
#include "selectview.h"
#include "mainview.h"
#include "slaveselectview.h"
#include "platform.h"
#include "resourceinit.h"

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_LinkedWithStatusReports(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    const int page = int(state.range(1));
    zptest::ConsoleStandIn console;
    QObject owner;
    MainWindow *w = linkedbench::linkedWindow(console, &owner);

    int tick = 0;
    QTimer reports;
    QObject::connect(&reports, &QTimer::timeout,
                     [&]() { console.sendFrame(QByteArray("\xF2\xF5", 2) + linkedbench::statusReport(tick++, page == 2)); });
    reports.start(100);
    if (page == 1) {
        w->enterInterface(0);
    } else if (page == 2) {
        linkedbench::enterSlaveMode(w);
    }
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    for (auto _ : state) {
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop; // waits for events instead of spinning
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        state.counters["cpu_percent_of_core"] = 100.0 * (cpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
    }
    state.counters["reports"] = tick;
    state.counters["linked"] = w->connectedState();
    state.counters["page_shown"] = page == 0   ? w->currentPage() == static_cast<QWidget *>(w->overviewPage())
                                   : page == 1 ? w->currentPage() == static_cast<QWidget *>(w->homePage())
                                               : w->currentPage() == static_cast<QWidget *>(w->slaveOverviewPage());
    reports.stop();
    linkedbench::closeWindow(w);
}
BENCHMARK(BM_LinkedWithStatusReports)
    ->ArgNames({"seconds", "page"})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({60, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    return linkedbench::runBenchmarks(argc, argv);
}
