// Start-up to the main window shown (offscreen), and how the time splits.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QTranslator>
#include <QVector>
#include <QWidget>
#include <functional>

#include "alldata.h"
#include "auto_mixer.h"
#include "auxoutputview.h"
#include "chartview.h"
#include "dca.h"
#include "digitalview.h"
#include "feedbackdialog.h"
#include "inputview.h"
#include "load_save.h"
#include "mainoutputview.h"
#include "mainview.h"
#include "mainwindow.h"
#include "outputview.h"
#include "platform.h"
#include "resourceinit.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slaveselectview.h"
#include "slavetitelalllevel.h"
#include "stereoview.h"
#include "titelalllevel.h"

namespace {

// Deferred deletes normally wait for a running event loop, and none runs between iterations.
// Sending them here frees what closing has queued, so old windows do not pile up and weigh on
// later iterations.
void closeWindow(MainWindow *w)
{
    w->closeWithoutQuestion();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whole start-up after the model choice: window built, translated, shown and painted.
void BM_MainWindowShown(benchmark::State &state)
{
    AllData::assignModelLayout(int(state.range(0)));
    for (auto _ : state) {
        auto *w = new MainWindow;
        QTranslator tr;
        // The translator lives for one iteration, so it is loaded and installed within the
        // measured time. It is taken out again while the timer is paused, because removing it
        // sends another language change to the window.
        tr.load(QStringLiteral(":/translations/en.qm"));
        QCoreApplication::installTranslator(&tr);
        w->setTranslator(&tr, 1);
        w->show();
        QCoreApplication::processEvents();
        // Grabbing renders the whole window into a pixmap, so a full paint is part of the time
        // even if the platform has not asked for one.
        benchmark::DoNotOptimize(w->grab());
        state.PauseTiming();
        QCoreApplication::removeTranslator(&tr);
        closeWindow(w);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowShown)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The floor: a bare main window of the same size, shown and painted the same way.
void BM_BareMainWindowShown(benchmark::State &state)
{
    for (auto _ : state) {
        auto *w = new QMainWindow;
        w->resize(1050, 700);
        w->show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w->grab());
        state.PauseTiming();
        // A plain window on the heap with no close handling of its own, so it is deleted directly
        // instead of going through closeWindow().
        delete w;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareMainWindowShown)->Unit(benchmark::kMillisecond);

// Construction alone: forms, pages, dialogs, style sheets set but not yet polished.
void BM_MainWindowConstructed(benchmark::State &state)
{
    AllData::assignModelLayout(0);
    for (auto _ : state) {
        auto *w = new MainWindow;
        // The window is never shown here, and tearing it down is kept out of the time.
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
        // Each iteration starts with the timer running, so it is paused first to leave
        // construction out. What remains is the show, the pending events and one full paint.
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

// Where construction goes: each page and dialog of the window alone (ZP32).
struct PagePart {
    const char *name;
    // Whatever this builds must be parented to the host, since the benchmark deletes the host and
    // nothing else. The chart is for the detail pages that take one; the other entries ignore it.
    std::function<QWidget *(QWidget *host, Chartview *chart)> make;
};
const QVector<PagePart> &pageParts()
{
    // The position in this list is the benchmark's argument, 0 for the home page up to 12 for the
    // main output page. A new entry also needs the range at the registration raised, or it is
    // never run.
    static const QVector<PagePart> parts = {
        {"home page (all seven detail pages)", [](QWidget *h, Chartview *) { return new MainView(h); }},
        {"overview", [](QWidget *h, Chartview *) { return new SelectView(h); }},
        {"slave container", [](QWidget *h, Chartview *) { return new Slavemainview(h); }},
        {"slave overview", [](QWidget *h, Chartview *) { return new Slaveselectview(h); }},
        {"title strip", [](QWidget *h, Chartview *) { return new ZP32_TitelAllLevel(h); }},
        {"slave title strip", [](QWidget *h, Chartview *) { return new SlaveTitelalllevel(h); }},
        {"dialogs", [](QWidget *h, Chartview *) {
             // Four dialogs are timed as one entry. Just the last is returned, so the first three
             // can be reached and freed only through the host.
             new FeedBackDialog(AllData::feedBackChannel1, h);
             new DCA(h);
             new Auto_Mixer(h);
             return new Load_Save(h);
         }},
        {"input page", [](QWidget *h, Chartview *c) { return new InputView(c, h); }},
        {"stereo page", [](QWidget *h, Chartview *c) { return new StereoView(c, h); }},
        {"digital page", [](QWidget *h, Chartview *c) { return new DigitalView(c, h); }},
        {"SUB page", [](QWidget *h, Chartview *c) { return new OutputView(c, h); }},
        {"aux page", [](QWidget *h, Chartview *c) { return new AuxOutputView(c, h); }},
        {"main output page", [](QWidget *h, Chartview *c) { return new MainOutputView(c, h); }},
    };
    return parts;
}

void BM_PageConstructed(benchmark::State &state)
{
    AllData::assignModelLayout(0);
    const PagePart &part = pageParts().at(int(state.range(0)));
    state.SetLabel(part.name);
    for (auto _ : state) {
        state.PauseTiming();
        // Host and chart are made for every entry while the timer is paused, so the chart's cost
        // is not charged to the page that uses it.
        auto *host = new QWidget;
        auto *chart = new Chartview(host);
        state.ResumeTiming();
        benchmark::DoNotOptimize(part.make(host, chart));
        state.PauseTiming();
        // Takes the chart and the built page along as children, outside the measured time.
        delete host;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PageConstructed)->DenseRange(0, 12)->Unit(benchmark::kMillisecond);

// Loading and installing a translation, with the language change it sends.
void BM_TranslationSwitch(benchmark::State &state)
{
    AllData::assignModelLayout(0);
    auto *w = new MainWindow;
    w->show();
    QCoreApplication::processEvents();
    QTranslator tr;
    // Installed while still empty. Loading a file into a translator that is already installed
    // makes Qt post a language change to the application, and the processEvents() call in the loop
    // delivers it within the measured time.
    QCoreApplication::installTranslator(&tr);
    bool english = true;
    for (auto _ : state) {
        // English and the other file take turns, so every pass really changes the texts. The
        // result is an average over both directions.
        tr.load(english ? QStringLiteral(":/translations/en.qm") : QStringLiteral(":/translations/ch.qm"));
        QCoreApplication::processEvents();
        english = !english;
    }
    // Done before the window closes and while the translator still exists, after the last measured
    // pass.
    QCoreApplication::removeTranslator(&tr);
    closeWindow(w);
}
BENCHMARK(BM_TranslationSwitch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Set before the QApplication is built and without regard to the caller's environment, so
    // these times are always taken offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initZpResources();
    installPlatformLayer();
    // Turns off plain qDebug() output, which would otherwise add printing time to the
    // measurements.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
