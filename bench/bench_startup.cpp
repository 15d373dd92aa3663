// Start-up to the main window shown (offscreen), and how the time splits.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTranslator>
#include <QWidget>

#include "alldata.h"
#include "mainwindow.h"
#include "platform.h"
#include "resourceinit.h"
#include "titelalllevel.h"

namespace {

void closeWindow(MainWindow *w)
{
    w->skipCloseConfirm = true;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whole start-up after the model choice: window built, translated, shown and painted.
void BM_MainWindowShown(benchmark::State &state)
{
    AllData::assignModelLayout(int(state.range(0)));
    for (auto _ : state) {
        auto *w = new MainWindow;
        QTranslator tr;
        tr.load(QStringLiteral(":/translations/en.qm"));
        QCoreApplication::installTranslator(&tr);
        w->setTranslator(&tr, 1);
        w->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->grab());
        state.PauseTiming();
        QCoreApplication::removeTranslator(&tr);
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowShown)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Construction alone: forms, pages, dialogs, style sheets set but not yet polished.
void BM_MainWindowConstructed(benchmark::State &state)
{
    AllData::assignModelLayout(0);
    for (auto _ : state) {
        auto *w = new MainWindow;
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowConstructed)->Unit(benchmark::kMillisecond);

// The first show: style sheets polished, layouts run, first paint.
void BM_FirstShowAndPaint(benchmark::State &state)
{
    AllData::assignModelLayout(0);
    for (auto _ : state) {
        state.PauseTiming();
        auto *w = new MainWindow;
        state.ResumeTiming();
        w->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->grab());
        state.PauseTiming();
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShowAndPaint)->Unit(benchmark::kMillisecond);

// Loading and installing a translation, with the language change it sends.
void BM_TranslationSwitch(benchmark::State &state)
{
    AllData::assignModelLayout(0);
    auto *w = new MainWindow;
    w->show();
    QCoreApplication::processEvents();
    QTranslator tr;
    QCoreApplication::installTranslator(&tr);
    bool english = true;
    for (auto _ : state) {
        tr.load(english ? QStringLiteral(":/translations/en.qm") : QStringLiteral(":/translations/ch.qm"));
        QCoreApplication::processEvents();
        english = !english;
    }
    QCoreApplication::removeTranslator(&tr);
    closeWindow(w);
}
BENCHMARK(BM_TranslationSwitch)->Unit(benchmark::kMillisecond);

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
