// A console operator turns a knob: the console sends 50 values a second of
// one parameter (each at a point of its own 20 ms slot) to a linked window
// over 127.0.0.1, with 20 status reports a second (moving meters, a playing
// MP3 track) alongside, while one page is on show. Counted: the GUI thread's
// processor time over the run as a share of one core (gui_cpu_percent), the
// whole process's (process_cpu_percent: the link's thread too), the page
// refreshes that ran, and whether the store holds the last value sent once
// the run ends.
// The knobs: none (status reports alone), input 1's fader (01 ch v), the
// gain of input 1's EQ band 2 (09 ch band gain q freq), slave input 1's
// fader (E2 01 01 ch v, in slave mode). The pages: the overview, the home
// page on input 1, the slave overview. The console stand-in runs in a thread
// of its own, so the GUI thread's time is the window's alone.
// KnobPaint: the same knob on a fader, timed from the console's socket write
// of each value to the paint of the fader that shows it (median, 90th
// percentile and most, over the paints), and how many paints showed a value
// older than the newest one written before them.
// Redraw: the page on show redrawn from the store with nothing changed, as
// after a message that changes nothing the page shows (time a redraw).
// DragStep: on the main bus page the user drags EQ band 16 on the chart, 50
// mouse moves a second, while the console sends its status reports and
// acknowledges every frame; counted: the GUI thread's time per move and the
// frames sent per move.
//   bench_knobturn [--benchmark_filter=ZP32/home]
//   ZP_KNOB_SECONDS=2 bench_knobturn      a shorter run (10 s by default)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include <sys/resource.h>

#include "alldata.h"
#include "chartmath.h"
#include "chartview.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "dslider.h"
#include "linkedbench.h"
#include "mainview.h"
#include "mainwindow.h"
#include "protocol.h"
#include "selectview.h"
#include "slaveselectview.h"
#include "storeredraw.h"
#include "testcore.h"

namespace {

enum class Page { Overview, Home, SlaveOverview };
enum class Knob { None, Fader, EqGain, SlaveFader };

constexpr int ValuesPerSecond = 50;
constexpr int ReportsPerSecond = 20;
constexpr int Channel = 0;  // input 1
constexpr int EqBand = 1;   // its second band

int runSeconds()
{
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("ZP_KNOB_SECONDS", &ok);
    return ok && s > 0 ? s : 10;
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

// The i-th position of a knob turned back and forth between lo and hi, one
// step a message.
int sweep(int i, int lo, int hi)
{
    const int span = hi - lo;
    const int k = i % (2 * span);
    return k < span ? lo + k : hi - (k - span);
}

// A status report as the console sends it: the model's layout from the
// fixture, every meter at a level of its own that moves from report to report.
QByteArray movingReport(int tick, bool slave)
{
    const int levels = zptest::ConsoleLink::statusLevelCount();
    const int elapsed = tick / ReportsPerSecond;
    const char mp3[] = {1, 1, 0, 12, 0, 3, char(elapsed >> 8), char(elapsed & 0xFF), 0, char(240), 5};
    const QByteArray tail = QByteArray(mp3, sizeof mp3) + "Intro";
    QByteArray r = zptest::ConsoleLink::statusReport(0, slave, 0, tail);
    for (int i = 0; i < levels; ++i)
        r[2 + i] = char(int(63 + 60 * std::sin(tick * 0.3 + i * 0.2)));
    if (slave)
        for (int i = 0; i < 30; ++i)
            r[2 + levels + 1 + i] = char(int(63 + 60 * std::sin(tick * 0.2 + i * 0.3)));
    return r;
}

// The console's side of the run, in a thread of its own: the stand-in moved
// there with its socket, a timer that sends what is due by the clock.
class ConsoleThread
{
public:
    ConsoleThread(zptest::ConsoleStandIn *console, bool slave) : m_console(console), m_slave(slave)
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        m_console->moveToThread(&m_thread);
        inThread([this] {
            m_tick = new QTimer(&m_context);
            m_tick->setTimerType(Qt::PreciseTimer);
            QObject::connect(m_tick, &QTimer::timeout, &m_context, [this] { send(); });
            m_clock.start();
            m_tick->start(2);
        });
    }

    ~ConsoleThread()
    {
        QThread *home = QCoreApplication::instance()->thread();
        inThread([this, home] {
            delete m_tick;
            m_console->moveToThread(home);
            m_context.moveToThread(home);
        });
        m_thread.quit();
        m_thread.wait();
    }

    // The knob turns from now on; value(i) is the payload of its i-th message.
    void turn(std::function<QByteArray(int)> value)
    {
        inThread([this, value] {
            m_value = value;
            m_knobClock.start();
            m_valuesSent = 0;
        });
    }
    void stop()
    {
        inThread([this] { m_value = nullptr; });
    }
    int valuesSent() const { return m_valuesSent.load(std::memory_order_acquire); }
    // When the i-th value went to the socket (i below valuesSent()).
    qint64 writtenAt(int i) const { return m_writtenAt[std::size_t(i)]; }
    int reportsSent() const { return m_reportsSent; }

private:
    void inThread(const std::function<void()> &f)
    {
        QMetaObject::invokeMethod(&m_context, f, Qt::BlockingQueuedConnection);
    }

    void send()
    {
        const qint64 reportsDue = m_clock.elapsed() * ReportsPerSecond / 1000;
        while (m_reportsSent < reportsDue)
            m_console->sendFrame(movingReport(m_reportsSent++, m_slave));
        if (!m_value)
            return;
        const qint64 now = m_knobClock.elapsed();
        while (m_valuesSent < int(m_writtenAt.size()) && dueMs(m_valuesSent) <= now) {
            const int i = m_valuesSent;
            m_console->sendFrame(m_value(i));
            m_writtenAt[std::size_t(i)] = nowNs();
            m_valuesSent.store(i + 1, std::memory_order_release);
        }
    }

    // The i-th value is due in its own slot of the second, at a point of
    // the slot that changes from value to value: whatever the phase of the
    // window's read tick, the newest value is of every age in a run.
    static qint64 dueMs(int i)
    {
        constexpr int slot = 1000 / ValuesPerSecond;
        const quint32 mixed = quint32(i) * 2654435761u;
        return qint64(i) * slot + qint64((mixed >> 16) % slot);
    }

    zptest::ConsoleStandIn *m_console;
    const bool m_slave;
    QThread m_thread;
    QObject m_context;
    QTimer *m_tick = nullptr;
    QElapsedTimer m_clock, m_knobClock;
    std::function<QByteArray(int)> m_value;
    std::vector<qint64> m_writtenAt = std::vector<qint64>(std::size_t(runSeconds() + 5) * ValuesPerSecond);
    std::atomic<int> m_valuesSent{0};
    std::atomic<int> m_reportsSent{0};
};

// The knob's payloads and the store value that shows its last one came.
struct KnobPlay {
    std::function<QByteArray(int)> payload;
    std::function<int()> stored;
    std::function<int(int)> valueAt;
};

KnobPlay knobPlay(Knob knob)
{
    using A = AllData;
    KnobPlay k;
    switch (knob) {
    case Knob::None:
        break;
    case Knob::Fader:
        k.valueAt = [](int i) { return sweep(i, 40, 200); };
        k.payload = [v = k.valueAt](int i) { return QByteArray(1, char(MSG_FADER)) + char(Channel) + char(v(i)); };
        k.stored = [] { return A::inputParams[Channel].fader; };
        break;
    case Knob::EqGain: {
        const int q = A::inputParams[Channel].eqQ[EqBand];
        const int freq = A::inputParams[Channel].eqFreq[EqBand];
        const int lo = A::gainToValue(-12.0f), hi = A::gainToValue(12.0f);
        k.valueAt = [lo, hi](int i) { return sweep(i, qMin(lo, hi), qMax(lo, hi)); };
        k.payload = [v = k.valueAt, q, freq](int i) {
            QByteArray p(1, char(MSG_EQ_BAND));
            p += char(Channel);
            p += char(EqBand);
            p += char(v(i));
            p += char(q);
            p += char(freq >> 8);
            p += char(freq & 0xFF);
            return p;
        };
        k.stored = [] { return A::inputParams[Channel].eqGain[EqBand]; };
        break;
    }
    case Knob::SlaveFader: {
        const int ch = A::slaveInputChannel1;
        k.valueAt = [](int i) { return sweep(i, 40, 200); };
        k.payload = [v = k.valueAt, ch](int i) {
            return QByteArray(1, char(MSG_SLAVE_ROUTE)) + char(1) + char(MSG_FADER) + char(ch) + char(v(i));
        };
        k.stored = [] { return A::slaveInputParams[0].fader; };
        break;
    }
    }
    return k;
}

// Links a window to a console and shows the page; null (the run skipped)
// when the window does not link.
QWidget *openPage(zptest::ConsoleLink &link, benchmark::State &state, int model, Page page)
{
    static QObject *owner = new QObject; // the box watch lives as long as the program
    zptest::ConsoleLink::prepare(owner);
    if (!link.open(model, zptest::Wire::Tcp, page == Page::SlaveOverview)) {
        state.SkipWithError("no link");
        link.close();
        return nullptr;
    }
    MainWindow *w = link.window();
    if (page == Page::Overview)
        w->enterSelectWindow();
    else if (page == Page::Home)
        w->enterInterface(Channel);
    return page == Page::Overview ? static_cast<QWidget *>(w->overviewPage())
           : page == Page::Home   ? static_cast<QWidget *>(w->homePage())
                                  : static_cast<QWidget *>(w->slaveOverviewPage());
}

// Every widget paint of the run, and the area it painted.
class PaintTally : public QObject
{
public:
    PaintTally() { qApp->installEventFilter(this); }
    ~PaintTally() override { qApp->removeEventFilter(this); }
    qint64 paints = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const QRect r = static_cast<QPaintEvent *>(event)->rect();
            pixels += double(r.width()) * r.height();
        }
        return false;
    }
};

void BM_KnobTurn(benchmark::State &state, int model, Page page, Knob knob)
{
    const bool slave = page == Page::SlaveOverview;
    const int seconds = runSeconds();
    zptest::ConsoleLink link;
    QWidget *shown = openPage(link, state, model, page);
    if (!shown)
        return;
    MainWindow *w = link.window();
    const KnobPlay play = knobPlay(knob);

    for (auto _ : state) {
        ConsoleThread console(link.consolePtr(), slave);
        zptest::pump(1000); // the meters move before the knob does

        const double gui0 = zptest::threadCpuMs();
        const double process0 = processCpuMs();
        const qint64 refreshes0 = w->pageRefreshCount();
        const int reports0 = console.reportsSent();
        QElapsedTimer wall;
        wall.start();
        PaintTally tally;
        if (play.payload)
            console.turn(play.payload);
        QEventLoop loop; // waits for events instead of spinning
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        console.stop();
        const double wallMs = double(wall.elapsed());
        const double guiMs = zptest::threadCpuMs() - gui0;
        const double processMs = processCpuMs() - process0;
        const qint64 refreshes = w->pageRefreshCount() - refreshes0;
        const int values = console.valuesSent();
        const int reports = console.reportsSent() - reports0;

        // The last value sent stands in the store (outside the measurement).
        bool inStep = true;
        if (play.stored && values > 0) {
            const int last = play.valueAt(values - 1);
            inStep = zptest::pumpUntil([&] { return play.stored() == last; }, 5000);
        }

        state.counters["seconds"] = wallMs / 1000.0;
        state.counters["gui_cpu_ms"] = guiMs;
        state.counters["gui_cpu_percent"] = 100.0 * guiMs / wallMs;
        state.counters["process_cpu_percent"] = 100.0 * processMs / wallMs;
        state.counters["paints_per_s"] = double(tally.paints) * 1000.0 / wallMs;
        state.counters["painted_kpx_per_s"] = tally.pixels / wallMs;
        state.counters["page_refreshes"] = double(refreshes);
        state.counters["refreshes_per_s"] = double(refreshes) * 1000.0 / wallMs;
        state.counters["values_sent"] = values;
        state.counters["reports_sent"] = reports;
        state.counters["store_in_step"] = inStep ? 1 : 0;
    }
    state.counters["linked"] = w->connectedState();
    state.counters["page_shown"] = w->currentPage() == shown ? 1 : 0;
    link.close();
}


// Paints of the knob's fader: for each, how old the value it shows is, from
// the socket write of that value.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *slider, const ConsoleThread &console, const KnobPlay &play)
        : m_slider(static_cast<DSlider *>(slider)), m_console(console), m_play(play)
    {
        slider->installEventFilter(this);
    }
    std::vector<double> agesMs;
    int olderThanNewest = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_slider || event->type() != QEvent::Paint)
            return false;
        const qint64 now = nowNs();
        const int written = m_console.valuesSent();
        const int v = m_slider->value();
        // The newest value written so far that this paint shows.
        for (int i = written - 1; i >= m_shown && i >= 0; --i) {
            if (m_play.valueAt(i) != v)
                continue;
            if (i == m_shown && !agesMs.empty())
                return false; // the same value painted again
            agesMs.push_back(double(now - m_console.writtenAt(i)) / 1e6);
            if (i != written - 1)
                ++olderThanNewest;
            m_shown = i;
            break;
        }
        return false;
    }

private:
    DSlider *m_slider;
    const ConsoleThread &m_console;
    const KnobPlay &m_play;
    int m_shown = 0;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5))];
}

void BM_KnobPaint(benchmark::State &state, int model, Page page, Knob knob)
{
    const bool slave = page == Page::SlaveOverview;
    zptest::ConsoleLink link;
    QWidget *shown = openPage(link, state, model, page);
    if (!shown)
        return;
    QWidget *fader = shown->findChild<QWidget *>(page == Page::Home ? QStringLiteral("horizontalSlider_Input")
                                                                    : QStringLiteral("horizontalSlider_CH1"));
    if (!fader) {
        state.SkipWithError("no fader");
        link.close();
        return;
    }
    const KnobPlay play = knobPlay(knob);
    for (auto _ : state) {
        ConsoleThread console(link.consolePtr(), slave);
        zptest::pump(1000);
        PaintWatch watch(fader, console, play);
        console.turn(play.payload);
        QEventLoop loop;
        QTimer::singleShot(runSeconds() * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        console.stop();
        zptest::pump(300);
        state.counters["values_sent"] = console.valuesSent();
        state.counters["paints"] = double(watch.agesMs.size());
        state.counters["age_median_ms"] = percentile(watch.agesMs, 0.5);
        state.counters["age_p90_ms"] = percentile(watch.agesMs, 0.9);
        state.counters["age_max_ms"] = percentile(watch.agesMs, 1.0);
        state.counters["older_than_newest"] = watch.olderThanNewest;
    }
    link.close();
}

void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Where a band's handle sits on a chart (its layout is the chart's own).
struct ChartPeek : Chartview {
    static QPoint handlePos(const Chartview &c, int band)
    {
        const GEQ_Data d = c.getGEQData();
        return QPointF(chartmath::xAtFreq(float(int(d.freq[band])), c.*(&ChartPeek::plotLeft), c.*(&ChartPeek::xScale)),
                       chartmath::yAtGain(d.gain[band], c.*(&ChartPeek::plotTop), c.*(&ChartPeek::yScale)))
            .toPoint();
    }
};

void BM_DragStep(benchmark::State &state, int model)
{
    zptest::ConsoleLink link;
    if (!openPage(link, state, model, Page::Home))
        return;
    MainWindow *w = link.window();
    w->enterInterface(AllData::mainChannel);
    zptest::pump(300);
    Chartview *chart = nullptr;
    for (Chartview *c : w->homePage()->findChildren<Chartview *>())
        if (c->isVisible())
            chart = c;
    if (!chart) {
        state.SkipWithError("no chart on the main bus page");
        link.close();
        return;
    }
    constexpr int MovesPerSecond = 50;
    for (auto _ : state) {
        const int frames0 = link.console().frameCount();
        int moves = 0;
        double guiMs = 0;
        {
            ConsoleThread console(link.consolePtr(), false);
            zptest::pump(1000);
            const QPoint at = ChartPeek::handlePos(*chart, 15);
            mouse(chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            const double gui0 = zptest::threadCpuMs();
            QTimer step;
            step.setTimerType(Qt::PreciseTimer);
            QObject::connect(&step, &QTimer::timeout, chart, [&] {
                const QPoint to = at + QPoint((moves % 20) - 10, (moves % 7) * 3);
                mouse(chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
                ++moves;
            });
            step.start(1000 / MovesPerSecond);
            QEventLoop loop;
            QTimer::singleShot(runSeconds() * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
            step.stop();
            guiMs = zptest::threadCpuMs() - gui0;
            mouse(chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            zptest::pump(300);
        }
        const int frames = link.console().frameCount() - frames0;
        state.counters["moves"] = moves;
        state.counters["gui_ms_per_move"] = moves ? guiMs / moves : 0;
        state.counters["frames_per_move"] = moves ? double(frames) / moves : 0;
    }
    link.close();
}

void BM_Redraw(benchmark::State &state, int model, Page page)
{
    zptest::ConsoleLink link;
    if (!openPage(link, state, model, page))
        return;
    zptest::pump(500);
    StoreRedraw::redrawShown();
    // Between two messages the meters and the rest run: each redraw starts
    // with the caches holding something else.
    std::vector<char> other(std::size_t(32) << 20);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < other.size(); i += 64)
            other[i] = char(other[i] + 1);
        state.ResumeTiming();
        StoreRedraw::redrawShown();
    }
    benchmark::DoNotOptimize(other.data());
    link.close();
}

void registerAll()
{
    const struct {
        int model;
        const char *name;
    } models[] = {{0, "ZP32"}, {1, "ZP24"}, {2, "ZP20"}};
    const struct {
        Page page;
        Knob knob;
        const char *name;
    } runs[] = {
        {Page::Overview, Knob::None, "overview/meters_only"},
        {Page::Overview, Knob::Fader, "overview/fader"},
        {Page::Overview, Knob::EqGain, "overview/eq_gain"},
        {Page::Home, Knob::None, "home/meters_only"},
        {Page::Home, Knob::Fader, "home/fader"},
        {Page::Home, Knob::EqGain, "home/eq_gain"},
        {Page::SlaveOverview, Knob::None, "slave_overview/meters_only"},
        {Page::SlaveOverview, Knob::SlaveFader, "slave_overview/slave_fader"},
    };
    for (const auto &m : models)
        for (const auto &r : runs) {
            const std::string name = std::string("KnobTurn/") + m.name + "/" + r.name;
            benchmark::RegisterBenchmark(name.c_str(), BM_KnobTurn, m.model, r.page, r.knob)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    const struct {
        Page page;
        Knob knob;
        const char *name;
    } paints[] = {
        {Page::Overview, Knob::Fader, "overview/fader"},
        {Page::Home, Knob::Fader, "home/fader"},
        {Page::SlaveOverview, Knob::SlaveFader, "slave_overview/slave_fader"},
    };
    for (const auto &r : paints) {
        const std::string name = std::string("KnobPaint/ZP32/") + r.name;
        benchmark::RegisterBenchmark(name.c_str(), BM_KnobPaint, 0, r.page, r.knob)->Iterations(1)->Unit(benchmark::kSecond);
    }
    const struct {
        Page page;
        const char *name;
    } redraws[] = {{Page::Overview, "overview"}, {Page::Home, "home"}, {Page::SlaveOverview, "slave_overview"}};
    for (const auto &r : redraws) {
        const std::string name = std::string("Redraw/ZP32/") + r.name;
        benchmark::RegisterBenchmark(name.c_str(), BM_Redraw, 0, r.page)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("DragStep/ZP32/main_bus", BM_DragStep, 0)->Iterations(1)->Unit(benchmark::kSecond);
}

} // namespace

int main(int argc, char **argv)
{
    registerAll();
    return linkedbench::runBenchmarks(argc, argv);
}
