// The whole program linked to a console stand-in that sends ten status
// reports a second (moving meters, MP3 bar): CPU time of the process, both
// threads, as a share of one core. The run length in seconds is the argument.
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
#include "mainwindow.h"
#include "platform.h"
#include "resourceinit.h"

namespace {

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

QByteArray report(int tick)
{
    QByteArray r;
    for (int i = 0; i < 64; ++i)
        r.append(char(int(63 + 60 * std::sin(tick * 0.3 + i * 0.2))));
    r.append(char(0)); // no slave unit
    const int elapsed = tick / 10;
    const char mp3[] = {1, 2, 0, 12, 0, 3, char(elapsed >> 8), char(elapsed & 0xFF), 0, char(240), 5};
    r.append(mp3, sizeof mp3);
    r.append("Intro");
    return r;
}

void BM_LinkedWithStatusReports(benchmark::State &state)
{
    const int seconds = int(state.range(0));
    zptest::ConsoleStandIn console;
    console.listen();
    AllData::assignModelLayout(0);
    QDir().mkpath("translations");
    writeIniConfig(userIniPath, "IP", "127.0.0.1");
    writeIniConfig(userIniPath, "PORT", QString::number(console.port()));
    zptest::ConsoleRole role;
    role.dumpItems = AllData::buildAllDataItems();
    zptest::playConsole(console, role);

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, []() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            if (!box->buttons().isEmpty())
                box->buttons().first()->click();
    });
    answer.start(20);

    auto *w = new MainWindow;
    w->setWindowState(Qt::WindowNoState);
    w->resize(1400, 800);
    w->show();
    w->Actoin_Connect();
    while (w->connected == 0 || !w->isEnabled())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    int tick = 0;
    QTimer reports;
    QObject::connect(&reports, &QTimer::timeout, [&]() { console.sendFrame(QByteArray("\xF2\xF5", 2) + report(tick++)); });
    reports.start(100);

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
    state.counters["linked"] = w->connected;
    reports.stop();
    w->skipCloseConfirm = true;
    w->close();
}
BENCHMARK(BM_LinkedWithStatusReports)->Arg(60)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initZpResources();
    installPlatformLayer();
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
