// Resident memory of the whole program linked to a console stand-in, with
// every page built and shown once, and whether it grows over a long run of
// ten status reports a second and console changes (parameter messages on
// every page, the pages shown in turn). The argument is the run length in
// seconds; the counters give the resident size after start-up, after the
// first minute and at the end, and the largest seen.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>
#include <cmath>

#include "alldata.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "linkedbench.h"
#include "mainwindow.h"
#include "platform.h"
#include "resourceinit.h"

namespace {

double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLongLong() * 4096 / (1024.0 * 1024.0) : 0;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QByteArray report(int tick)
{
    QByteArray r("\xF2\xF5", 2);
    for (int i = 0; i < 64; ++i)
        r.append(char(int(63 + 60 * std::sin(tick * 0.3 + i * 0.2))));
    r.append(char(1)); // the slave unit, with its levels
    for (int i = 0; i < 30; ++i)
        r.append(char(int(63 + 60 * std::sin(tick * 0.2 + i * 0.3))));
    return r;
}

// A console change on one of the pages: faders, mutes, EQ bands and
// switches, sends, of master and slave channels in turn.
QByteArray change(int n)
{
    const int ch = n % 52;
    const int v = (n / 52) % 200;
    switch (n % 6) {
    case 0: return QByteArray(1, char(0x01)) + char(ch) + char(v);
    case 1: return QByteArray(1, char(0x02)) + char(ch) + char(v % 2 ? 0x7F : 0);
    case 2: return QByteArray(1, char(0x09)) + char(ch % 32) + char(n % 5) + char(v) + char(10) + char(3) + char(0xE8);
    case 3: return QByteArray(1, char(0x08)) + char(ch) + char(v % 2 ? 0x7F : 0);
    case 4: return QByteArray(1, char(0x14)) + char(ch % 32) + char(n % 8) + char(v);
    default: return QByteArray("\xE2\x01\x01", 3) + char(100 + n % 27) + char(v);
    }
}

void BM_LinkedMemory(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    zptest::ConsoleStandIn console;
    QObject owner;
    const double bare = residentMb();
    MainWindow *w = linkedbench::linkedWindow(console, &owner);

    // Every page shown once: master pages, then the slave unit's.
    const int master[] = {0, AllData::stereo1Channel, AllData::digitalChannel, AllData::effChannel1,
                          AllData::subChannel1, AllData::auxChannel1, AllData::mainChannel};
    for (int ch : master) {
        w->enterInterface(ch);
        wait(100);
    }
    w->enterSelectWindow();
    console.sendFrame(report(0));
    linkedbench::enterSlaveMode(w);
    for (int ch : {AllData::slaveInputChannel1, AllData::slaveDigitalChannel, AllData::slaveEffChannel1,
                   AllData::slaveOutputChannel1}) {
        w->enterInterface(ch);
        wait(100);
    }
    w->enterSlaveWindow();
    wait(500);
    const double started = residentMb();

    int tick = 0;
    int changes = 0;
    QTimer reports;
    QObject::connect(&reports, &QTimer::timeout, [&]() { console.sendFrame(report(++tick)); });
    QTimer changer;
    QObject::connect(&changer, &QTimer::timeout, [&]() {
        for (int k = 0; k < 4; ++k)
            console.sendFrame(change(changes++));
    });
    // Pages in turn: the overview and the slave overview, and a detail page
    // of each, every five seconds.
    int shown = 0;
    QTimer pages;
    QObject::connect(&pages, &QTimer::timeout, [&]() {
        const int step = shown++ % 4;
        if (step == 0) {
            if (AllData::slavePosition != 0)
                w->enterInterface(AllData::slaveInputChannel1 + shown % 16);
            else
                w->enterInterface(master[shown % 7]);
        } else if (step == 2) {
            if (auto *b = w->findChild<QAbstractButton *>(QStringLiteral("toolButton_MAIN_SLAVE")))
                b->click(); // between master and slave mode
        }
    });

    double afterMinute = 0;
    double largest = started;
    for (auto _ : state) {
        reports.start(100);
        changer.start(100);
        pages.start(5000);
        QElapsedTimer wall;
        wall.start();
        while (wall.elapsed() < seconds * 1000) {
            wait(1000);
            const double now = residentMb();
            largest = qMax(largest, now);
            if (afterMinute == 0 && wall.elapsed() >= 60000)
                afterMinute = now;
            if (wall.elapsed() / 1000 % 60 == 0)
                fprintf(stderr, "%lld s: %.1f MB resident\n", wall.elapsed() / 1000, now);
        }
        reports.stop();
        changer.stop();
        pages.stop();
    }
    wait(500);
    state.counters["rss_before_window_mb"] = bare;
    state.counters["rss_linked_all_pages_mb"] = started;
    state.counters["rss_after_first_minute_mb"] = afterMinute;
    state.counters["rss_end_mb"] = residentMb();
    state.counters["rss_largest_mb"] = largest;
    state.counters["reports"] = tick;
    state.counters["changes"] = changes;
    state.counters["linked"] = w->connectedState();
    linkedbench::closeWindow(w);
}
BENCHMARK(BM_LinkedMemory)->ArgName("seconds")->Arg(600)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    return linkedbench::runBenchmarks(argc, argv);
}
