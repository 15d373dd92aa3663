// EQ chart drawing cost: a full redraw, one handle drag step and one press
// that changes the selection, on a shown chart; and the same on the main
// output page, where a load fills 31 bands and redraws once and a drag step
// also writes the record, refreshes the band widgets and builds three frames.
#include <QApplication>
#include <algorithm>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include "alldata.h"
#include "chartview.h"
#include "mainoutputview.h"

namespace {
// Makes the chart's redraw and plot geometry callable from the benchmarks, so they can time a
// redraw directly and aim mouse events at a handle.
class BenchChart : public Chartview
{
public:
    using Chartview::redrawAll;
    using Chartview::plotLeft;
    using Chartview::plotTop;
    using Chartview::xScale;
    using Chartview::yScale;

    QPoint handlePos(int band) const
    {
        const GEQ_Data d = getGEQData();
        // The frequency is cut to whole hertz before it is mapped, and the result is rounded to a
        // pixel, as mouse events take whole positions.
        return QPointF(chartmath::xAtFreq(float(int(d.freq[band])), plotLeft, xScale),
                       chartmath::yAtGain(d.gain[band], plotTop, yScale))
            .toPoint();
    }
};

GEQ_Data mainEq()
{
    static const float freq[31] = {20,   25,   32,   40,   50,   63,   80,    100,   125,   160,  200,
                                   250,  316,  400,  500,  616,  800,   1001,  1250,  1600,  2000, 2500,
                                   3152, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
    GEQ_Data d;
    for (int i = 0; i < 31; ++i) {
        d.freq[i] = freq[i];
        // Gains cycle through -6, -3, 0, 3 and 6, so neighbouring bands differ and the curve is
        // not flat. Band 15, used by the drag benchmarks, gets -6.
        d.gain[i] = float(i % 5 - 2) * 3;
        d.q[i] = 1.0f;
    }
    d.cutFreq[0] = 40;
    d.cutType[0] = 4;
    d.cutFreq[1] = 16000;
    d.cutType[1] = 6;
    d.bandCount = 31;
    return d;
}

// The SUB and aux buses: 15 bands.
GEQ_Data outputEq()
{
    GEQ_Data d = mainEq();
    // Takes every second band in place. The source index 2 * i is never below i, so no value is
    // overwritten before it is read; band 7 becomes old band 14, 500 Hz. The q values are all
    // equal and need no move.
    for (int i = 0; i < 15; ++i) {
        d.freq[i] = d.freq[2 * i];
        d.gain[i] = d.gain[2 * i];
    }
    d.bandCount = 15;
    return d;
}

GEQ_Data inputEq()
{
    GEQ_Data d;
    const float freq[5] = {50, 155, 512, 2000, 7508};
    for (int i = 0; i < 5; ++i) {
        d.freq[i] = freq[i];
        // Gives -4, -2, 0, 2 and 4, so band 2, the one dragged, starts at zero gain.
        d.gain[i] = float(i - 2) * 2;
        d.q[i] = 0.6f;
    }
    d.cutFreq[0] = 20;
    d.cutFreq[1] = 20000;
    d.bandCount = 5;
    return d;
}

void showChart(BenchChart &chart, const GEQ_Data &d, int w, int h)
{
    chart.setCutSelectable(true);
    // Drawing is off while the data and cut types go in, and on again before the chart is sized
    // and shown.
    chart.setDrawEnabled(false);
    chart.setGEQData(d);
    chart.setLowCutType(d.cutType[0]);
    chart.setHighCutType(d.cutType[1]);
    chart.setDrawEnabled(true);
    chart.resize(w, h);
    chart.show();
    // Handles the pending show and resize events now, so they do not fall into the first timed
    // pass.
    QApplication::processEvents();
}

void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once and returns after the handler, so the handler's work is counted
    // inside the timed loop.
    QApplication::sendEvent(w, &ev);
}

void fullRedraw(benchmark::State &state, const GEQ_Data &d, int w, int h)
{
    BenchChart chart;
    // Setup stays outside the state loop and is not timed.
    showChart(chart, d, w, h);
    for (auto _ : state)
        chart.redrawAll();
}

void dragStep(benchmark::State &state, const GEQ_Data &d, int w, int h, int band)
{
    BenchChart chart;
    showChart(chart, d, w, h);
    const QPoint at = chart.handlePos(band);
    // One press before the loop grabs the handle; the loop then times moves alone.
    send(&chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // Offsets are taken from the starting point, so the handle does not drift however long the
        // run. x goes from -10 to 9 and y from 0 to 18 in threes: step 25 gives (-5, 12). The two
        // cycles repeat together after 140 steps.
        const QPoint to = at + QPoint((step % 20) - 10, (step % 7) * 3);
        // A move is caused by no button, but the left one is reported as held, which makes it a
        // drag.
        send(&chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        ++step;
    }
    send(&chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void BM_FullRedraw31Bands1000x300(benchmark::State &state) { fullRedraw(state, mainEq(), 1000, 300); }
void BM_DragStep31Bands1000x300(benchmark::State &state) { dragStep(state, mainEq(), 1000, 300, 15); }
void BM_FullRedraw15Bands1000x300(benchmark::State &state) { fullRedraw(state, outputEq(), 1000, 300); }
void BM_DragStep15Bands1000x300(benchmark::State &state) { dragStep(state, outputEq(), 1000, 300, 7); }
void BM_FullRedraw5Bands670x210(benchmark::State &state) { fullRedraw(state, inputEq(), 670, 210); }
void BM_DragStep5Bands670x210(benchmark::State &state) { dragStep(state, inputEq(), 670, 210, 2); }

// A press that selects another band rebuilds the layer of unselected areas.
void BM_SelectBand31Bands1000x300(benchmark::State &state)
{
    BenchChart chart;
    showChart(chart, mainEq(), 1000, 300);
    const QPoint a = chart.handlePos(10), b = chart.handlePos(20);
    bool flip = false;
    for (auto _ : state) {
        // The first press goes to band 20 and the next to band 10. Alternating makes each press
        // change the selection; pressing one band repeatedly would not. The release is part of the
        // timed pass.
        const QPoint at = flip ? a : b;
        send(&chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(&chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        flip = !flip;
    }
}

// The main output page on a shown 1000 x 300 chart, as the home page holds it.
struct MainPage {
    // The chart must stay declared before the view, which is built with its address; members are
    // destroyed in reverse order, so the chart also outlives the view.
    BenchChart chart;
    MainOutputView view{&chart};
    int frames = 0;
    MainPage()
    {
        // The model layout is set up before the channel numbers and the main bus record are taken
        // from AllData.
        AllData::assignModelLayout(0);
        AllData::currentChannel = AllData::mainChannel;
        Output_Param &r = AllData::outputParams[AllData::mainChannel - AllData::subChannel1];
        const GEQ_Data d = mainEq();
        // The store keeps frequency and gain as converted values, so the bench curve is written in
        // that form and reaches the chart through loadChannel.
        for (int b = 0; b < 31; ++b) {
            r.eqFreq[b] = int(d.freq[b]);
            r.eqGain[b] = AllData::gainToValue(d.gain[b]);
            r.eqQ[b] = 10;
        }
        r.lowCutFreq = 40;
        r.lowCutType = 4;
        r.highCutFreq = 16000;
        r.highCutType = 6;
        r.eqOn = 127;
        r.compGain = 200;
        // Closes the loop from chart to page: a dragged handle reports its new values and the page
        // handles them. Without this link the page's drag benchmark would time the chart alone.
        QObject::connect(&chart, &Chartview::valueChange, &view, [this](GEQ_Param p) { view.setEQParam(p); });
        QObject::connect(&view, &MainOutputView::CommunicationWrite, [this] { ++frames; });
        chart.resize(1000, 300);
        chart.show();
        view.resize(933, 380);
        view.show();
        // Loaded once here, after the record is filled and both widgets are shown, so the timed
        // loops start from a populated page.
        view.loadChannel(AllData::mainChannel);
        QApplication::processEvents();
    }
};

// loadChannel of the main bus: 31 bands into the chart and the widgets, one redraw.
void BM_MainPageLoad31Bands(benchmark::State &state)
{
    MainPage page;
    // Reloads the bus that is already shown; the first load was done while building the page.
    for (auto _ : state)
        page.view.loadChannel(AllData::mainChannel);
}

// A full redraw of the chart while the main page is shown.
void BM_MainPageRedraw31Bands(benchmark::State &state)
{
    MainPage page;
    for (auto _ : state)
        page.chart.redrawAll();
}

// One drag step of band 16 with the page following it.
void BM_MainPageDragStep31Bands(benchmark::State &state)
{
    MainPage page;
    // Index 15 is band 16 counted from one, at 616 Hz.
    const QPoint at = page.chart.handlePos(15);
    send(&page.chart, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPoint to = at + QPoint((step % 20) - 10, (step % 7) * 3);
        send(&page.chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        ++step;
    }
    send(&page.chart, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // The count runs from the page's construction to the release, so frames emitted outside the
    // loop are included and weigh less as steps grow. The lower bound of 1 avoids dividing by zero
    // when no step ran.
    state.counters["frames/step"] = benchmark::Counter(double(page.frames) / double(std::max(step, 1)));
}
} // namespace

BENCHMARK(BM_FullRedraw31Bands1000x300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep31Bands1000x300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectBand31Bands1000x300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw15Bands1000x300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep15Bands1000x300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw5Bands670x210)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep5Bands670x210)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainPageLoad31Bands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainPageRedraw31Bands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainPageDragStep31Bands)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Allows running without a display, while a platform set by the user is kept. It must come
    // before QApplication, which picks the platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Keeps debug output of the default category from adding to the measured times.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
