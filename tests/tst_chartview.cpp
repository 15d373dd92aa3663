// EQ chart operations and mouse interaction on a shown chart.
#include <QtTest>
#include <cmath>

#include "chartview.h"
#include "testcore.h"

using namespace chartmath;

namespace {
// The using-declarations publish the chart's layout values, hit boxes and curve buffer so that
// tests can compare them with separately computed numbers. handleCentre and cutPos work from the
// stored EQ data instead of reading bandRect or cutRect, so a mouse test also notices when the hit
// boxes lag behind the data.
class ProbeChart : public Chartview
{
public:
    using Chartview::Chartview;
    using Chartview::bandRect;
    using Chartview::buildTotalCurve;
    using Chartview::cutRect;
    using Chartview::framePixmap;
    using Chartview::gridBottom;
    using Chartview::highCutSections;
    using Chartview::lowCutSections;
    using Chartview::maxFreq;
    using Chartview::minFreq;
    using Chartview::plotHeight;
    using Chartview::plotLeft;
    using Chartview::plotRight;
    using Chartview::plotTop;
    using Chartview::plotWidth;
    using Chartview::qLeftRect;
    using Chartview::qRightRect;
    using Chartview::totalCurve;
    using Chartview::xScale;
    using Chartview::yScale;
    using Chartview::zeroY;

    // Where the handle of a band belongs according to the stored data. The frequency is cut to
    // whole Hz before it is mapped to x. At 670x210 a band at 512 Hz and 0 dB lands at about
    // (320.7, 73.3).
    QPointF handleCentre(int band) const
    {
        const GEQ_Data d = getGEQData();
        return QPointF(chartmath::xAtFreq(float(int(d.freq[band])), plotLeft, xScale),
                       yAtGain(d.gain[band], plotTop, yScale));
    }
    // toPoint rounds while the hit box is built from the truncated centre, so the two can differ
    // by a pixel: x 381.8 gives 382 here and a box from 370 to 392. The click still falls well
    // inside.
    QPoint handlePos(int band) const { return handleCentre(band).toPoint(); }
    // Takes 0 for the low cut and 1 for the high cut. A cut has no gain, so its handle stays 24 *
    // yScale below plotTop, which is the -12 dB line, because 0 dB lies 12 * yScale below the top.
    // At 670x210 that is y = 131.7.
    QPoint cutPos(int which) const
    {
        return QPointF(chartmath::xAtFreq(getGEQData().cutFreq[which], plotLeft, xScale),
                       plotTop + 24 * yScale)
            .toPoint();
    }
};

// The default input EQ: five peaking bands at 0 dB, Q 0.6, cut filters off.
GEQ_Data inputEq()
{
    // Gains and band types are not assigned below, so GEQ_Data itself has to start them at 0;
    // several tests compare against exactly that.
    GEQ_Data d;
    const float freq[5] = {50, 155, 512, 2000, 7508};
    for (int i = 0; i < 5; ++i) {
        d.freq[i] = freq[i];
        d.q[i] = 0.6f;
    }
    d.cutFreq[0] = 20;
    d.cutFreq[1] = 20000;
    // Marks bands 0 to 4 as in use. The arrays are longer, and tests use index 5 or 10 to show
    // that entries past this count are treated differently.
    d.bandCount = 5;
    return d;
}

// What a page does when it loads a channel into the chart.
void load(Chartview &chart, const GEQ_Data &d)
{
    // load turns both cut handles on and makes them selectable, so a test that wants them hidden
    // or locked has to change that after calling load, not before.
    chart.setCutSelectable(true);
    chart.setHighCutVisible(true);
    chart.setLowCutVisible(true);
    // Drawing stays off while the setters run and is switched on by the last call, so the chart is
    // not redrawn with half of the new values.
    chart.setDrawEnabled(false);
    chart.setGEQData(d);
    chart.setBypass(false);
    chart.setBandType(0, d.type[0]);
    chart.setBandType(4, d.type[4]);
    chart.cutSliderPos(0);
    chart.cutSliderPos(1);
    chart.setLowCutType(d.cutType[0]);
    chart.setHighCutType(d.cutType[1]);
    // Enabling drawing also clears the selected point, so a test has to select its handle after
    // load.
    chart.setDrawEnabled(true);
}

// Sends the move straight to the widget, with the held buttons chosen by the caller. The event's
// own button is NoButton because no button changes during a move. sendEvent returns after
// delivery, so the effects can be checked on the next line.
void moveTo(QWidget *w, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent ev(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// A press and release at one spot with no move in between, so it selects without starting an edit.
void click(QWidget *w, QPoint pos)
{
    QTest::mousePress(w, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
}

// Collects valueChange: GEQ_Param is not a registered meta-type, so only a
// direct connection carries it.
struct Edits {
    QVector<GEQ_Param> list;
    // The lambda captures this and the connection has no context object, so it lasts as long as
    // the chart. The Edits object must therefore stay at its address and outlive the chart it
    // watches.
    void watch(Chartview &chart)
    {
        QObject::connect(&chart, &Chartview::valueChange, [this](GEQ_Param p) { list << p; });
    }
};

// Records every warning so a test can show that nothing complained.
QStringList seenWarnings;
// The handler that was active before recordWarnings was installed. It stays null until
// qInstallMessageHandler has returned, which is why recordWarnings checks it before forwarding.
QtMessageHandler chainedHandler = nullptr;
// Keeps the text of warnings only, but passes messages of every type on, so the usual test output
// is not swallowed while recording.
void recordWarnings(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg)
        seenWarnings << msg;
    if (chainedHandler)
        chainedHandler(type, ctx, msg);
}
} // namespace

// Each test starts with a fresh ProbeChart loaded with inputEq and an Edits list attached to it.
// Tests act through the public setters or through synthetic mouse events, then compare three
// things: the emitted signals, the data returned by getGEQData, and the layout members opened up
// by ProbeChart. Pixel expectations mostly assume the 670x210 size that showChart uses by default.
class TestChartView : public QObject
{
    Q_OBJECT

    ProbeChart *chart = nullptr;
    Edits *edits = nullptr;

    // Qt holds back resize events for a hidden widget until it is shown, so the plot geometry
    // exists only after this call. Tests that need positions, hit boxes or a curve call it first;
    // tests of plain stored values can do without it.
    void showChart(int w = 670, int h = 210)
    {
        chart->resize(w, h);
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
    }

private slots:
    void init()
    {
        // The selection is a static member shared by all charts, so a value left by the previous
        // test would carry over unless it is reset here.
        Chartview::chartSelectedPoint = -1;
        chart = new ProbeChart;
        edits = new Edits;
        edits->watch(*chart);
        load(*chart, inputEq());
    }
    void cleanup()
    {
        // The chart goes first: destroying the sender drops the connection whose lambda points
        // into edits.
        delete chart;
        delete edits;
        chart = nullptr;
        edits = nullptr;
    }

    // ---- layout ----

    void constructedSize()
    {
        QCOMPARE(chart->size(), QSize(670, 210));
        QCOMPARE(chart->selectedPoint(), -1);
    }

    // The plot is the widget minus fixed margins: 670 - 40 = 630 wide and 210 - 35 = 175 high.
    // Three decades span the width, so xScale = 630 / 3 / ln 10 = 91.2 px per natural log unit. 36
    // dB span the height, so yScale = 175 / 36 = 4.861 px per dB, and 0 dB lies at 15 + 12 * 4.861
    // = 73.3.
    void layoutAt670x210()
    {
        GEQ_Data d = inputEq();
        d.freq[3] = 1000;
        load(*chart, d);
        // The spy is attached after load and before the first show, so the single count belongs to
        // the first layout.
        QSignalSpy range(chart, &Chartview::RangeChange);
        showChart();
        QCOMPARE(range.count(), 1);
        QCOMPARE(chart->plotLeft, 25.0f);
        QCOMPARE(chart->plotTop, 15.0f);
        QCOMPARE(chart->plotWidth, 630.0f);
        QCOMPARE(chart->plotHeight, 175.0f);
        QCOMPARE(chart->plotRight, 655);
        QCOMPARE(chart->gridBottom, 190);
        QVERIFY(std::fabs(chart->xScale - 91.2f) < 0.01f);
        QVERIFY(std::fabs(chart->yScale - 4.861f) < 0.001f);
        QVERIFY(std::fabs(chart->zeroY - 73.3f) < 0.05f);
        // The 1000 Hz handle sits at (381.8, 73.3); its hit box starts 11 px
        // before the truncated centre.
        QVERIFY(std::fabs(chart->handleCentre(3).x() - 381.8) < 0.05);
        QCOMPARE(chart->bandRect[3], QRectF(381 - 11, 73 - 11, 22, 22));
        QCOMPARE(chart->cutRect[0].center().y(), double(15 + 24 * chart->yScale));
    }

    // Uses the sample formula given in sumCurveAddsBandsAndCuts. The first point is sample 27,
    // 15.625 * 2^(27/72) = 20.26 Hz, and 716 steps later sample 743 is close to 19963 Hz. The next
    // step would pass 20000 Hz. With all gains at 0 and both cuts off, each point must equal
    // zeroY.
    void flatEqGivesZeroLine()
    {
        showChart();
        chart->buildTotalCurve();
        QCOMPARE(chart->totalCurve.size(), 717);
        for (const QPointF &p : chart->totalCurve)
            QCOMPARE(p.y(), double(chart->zeroY));
        QVERIFY(std::fabs(chart->totalCurve.first().x() - chartmath::xAtFreq(20.26f, 25, chart->xScale)) < 0.1);
        QVERIFY(std::fabs(chart->totalCurve.last().x() - chartmath::xAtFreq(19963, 25, chart->xScale)) < 0.1);
    }

    // Checks the sum at two places where different parts dominate. At 1000 Hz the 6 dB band should
    // stand almost alone; the 0.2 px tolerance is about 0.04 dB and leaves room for the low cut a
    // decade below. Near 100 Hz the cut gives about -3 dB and the band's skirt is added to it.
    void sumCurveAddsBandsAndCuts()
    {
        GEQ_Data d = inputEq();
        d.gain[2] = 6;
        d.freq[2] = 1000;
        d.cutFreq[0] = 100;
        d.cutType[0] = 1;
        load(*chart, d);
        showChart();
        chart->buildTotalCurve();
        // Sample i of the sum curve is 15.625 * 2^(i/72) Hz: 1000 Hz is i = 432, 100 Hz is i = 193.
        const double at1k = chart->totalCurve[432 - SumSampleFirst].y();
        const double at100 = chart->totalCurve[193 - SumSampleFirst].y();
        const double cut100 = cutResponseDb(100, 100, chart->lowCutSections, 20000, chart->highCutSections);
        QVERIFY(std::fabs(cut100 + 3.0) < 0.05);
        QVERIFY(std::fabs(at1k - yAtGain(6, 15, chart->yScale)) < 0.2);
        // Sample 193 lies at about 100.17 Hz, not at 100 Hz. The expected value is computed at the
        // sample's own frequency, otherwise the 0.01 px tolerance could not be met.
        const float f = sumSampleFreq(193);
        const double band = bandResponseDb(f, 1000, bandAmplitude(6), 0.6f, Shape::Peak);
        const double cut = cutResponseDb(f, 100, chart->lowCutSections, 20000, chart->highCutSections);
        QVERIFY(std::fabs(at100 - yAtGain(float(band + cut), 15, chart->yScale)) < 0.01);
    }

    // ---- operations ----

    void beforeFirstResize()
    {
        // A chart that was never shown has no plot: nothing may divide by its width.
        seenWarnings.clear();
        chainedHandler = qInstallMessageHandler(recordWarnings);
        // With no plot width the slider functions answer 0 and leave the stored frequency alone,
        // even with the low cut handle selected below.
        QCOMPARE(chart->cutSliderPos(0), 0);
        QCOMPARE(chart->cutSliderPos(1), 0);
        chart->setSelectedPoint(100);
        QCOMPARE(chart->setCutSliderPos(0, 500), 0);
        QCOMPARE(chart->setCutSliderPos(0, 1000), 0);
        QCOMPARE(chart->getGEQData().cutFreq[0], 20.0f);
        chart->setSelectedPoint(2);
        chart->setSelectedGain(3);
        chart->setBypass(true);
        chart->setDrawEnabled(true);
        QCOMPARE(chart->selectedPoint(), -1);
        QVERIFY(chart->framePixmap.isNull());
        // Puts the previous handler back before the list is judged, so later tests do not keep
        // adding to seenWarnings.
        qInstallMessageHandler(chainedHandler);
        QVERIFY2(seenWarnings.isEmpty(), qPrintable(seenWarnings.join('\n')));
    }

    // The slider runs from 0 to 1000 over three decades: frequency = 20 * 10^(3 * position /
    // 1000), cut to whole Hz. Position 500 gives 632.4, stored as 632. Going back, 632 Hz maps to
    // 499.9, which truncates to 499, so a round trip can lose one step.
    void cutSliderLaw()
    {
        showChart();
        chart->setSelectedPoint(100);
        QCOMPARE(chart->setCutSliderPos(0, 500), 632);
        QCOMPARE(chart->getGEQData().cutFreq[0], 632.0f);
        QCOMPARE(chart->cutSliderPos(0), 499);
        QCOMPARE(chart->setCutSliderPos(0, 0), 20);
        QCOMPARE(chart->cutSliderPos(0), 0);
        QCOMPARE(chart->setCutSliderPos(1, 1000), 20000);
        // The high cut is given whichever cut handle is selected.
        QCOMPARE(chart->getGEQData().cutFreq[1], 20000.0f);
        // Only 0 and 1 name a cut; another index returns 0 and changes nothing.
        QCOMPARE(chart->setCutSliderPos(2, 500), 0);
        // The cut's own range limits the result.
        chart->setHighCutRange(20, 10000);
        QCOMPARE(chart->setCutSliderPos(1, 1000), 10000);
        // The slider position depends on the width, the frequency does not.
        chart->resize(1000, 300);
        QCOMPARE(chart->cutSliderPos(1), chartmath::cutSliderPos(10000, 960, 960 / 3 / Ln10));
    }

    // The cut setters work when the shared selection lies anywhere from 100 to 200, both ends
    // included. The row with 150 pins down that it is a range test and not a comparison with the
    // two handle numbers.
    void cutSettersNeedACutHandle_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<bool>("acts");
        QTest::newRow("nothing") << -1 << false;
        QTest::newRow("band") << 2 << false;
        QTest::newRow("low cut") << 100 << true;
        QTest::newRow("between") << 150 << true;
        QTest::newRow("high cut") << 200 << true;
        QTest::newRow("beyond") << 201 << false;
    }
    void cutSettersNeedACutHandle()
    {
        QFETCH(int, point);
        QFETCH(bool, acts);
        showChart();
        chart->setSelectedPoint(point);
        QCOMPARE(chart->setCutSliderPos(0, 500), acts ? 632 : 0);
        // Index 1 is the high cut, yet the call also works with the low cut handle selected: the
        // selection only opens the gate, the argument picks the cut.
        chart->setCutFreq(1, 8000);
        QCOMPARE(chart->getGEQData().cutFreq[0], acts ? 632.0f : 20.0f);
        QCOMPARE(chart->getGEQData().cutFreq[1], acts ? 8000.0f : 20000.0f);
    }

    // Values outside the range are moved to its nearest end, not refused: 10 becomes 30 and 900
    // becomes 500.
    void cutFreqLimits()
    {
        showChart();
        chart->setSelectedPoint(100);
        chart->setLowCutRange(30, 500);
        chart->setCutFreq(0, 10);
        QCOMPARE(chart->getGEQData().cutFreq[0], 30.0f);
        chart->setCutFreq(0, 900);
        QCOMPARE(chart->getGEQData().cutFreq[0], 500.0f);
        chart->setCutFreq(3, 900); // no such cut
        QCOMPARE(chart->getGEQData().cutFreq[1], 20000.0f);
    }

    // The band setters need a selected index below bandCount. Band 5 exists in the arrays but is
    // not in use, so it must stay unchanged, just as when a cut handle or nothing is selected.
    void bandSettersNeedABand_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<bool>("acts");
        QTest::newRow("nothing") << -1 << false;
        QTest::newRow("first band") << 0 << true;
        QTest::newRow("last band") << 4 << true;
        QTest::newRow("band not in use") << 5 << false;
        QTest::newRow("low cut") << 100 << false;
        QTest::newRow("high cut") << 200 << false;
    }
    void bandSettersNeedABand()
    {
        QFETCH(int, point);
        QFETCH(bool, acts);
        showChart();
        chart->setSelectedPoint(point);
        chart->setSelectedGain(4.5f);
        // A fractional frequency is truncated, not rounded: 999.9 is stored as 999.
        chart->setSelectedFreq(999.9f);
        chart->setSelectedQ(2.5f);
        const GEQ_Data d = chart->getGEQData();
        // Brings the selection into the array range so the comparison can read a band in every
        // row: -1 looks at band 0, and 100 and 200 look at band 30. Those bands must have kept
        // their loaded values.
        const int b = qBound(0, point, 30);
        QCOMPARE(d.gain[b], acts ? 4.5f : 0.0f);
        QCOMPARE(d.freq[b], acts ? 999.0f : inputEq().freq[b]);
        QCOMPARE(d.q[b], acts ? 2.5f : inputEq().q[b]);
    }

    // The limits come from setFreqRange, so the same setter clamps to 20..20000 or to 100..5000.
    // The chart is never shown here, because storing a frequency does not depend on the plot.
    void selectedFreqLimits_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<float>("hz");
        QTest::addColumn<float>("stored");
        QTest::newRow("below 20") << 20 << 20000 << 10.0f << 20.0f;
        QTest::newRow("above 20000") << 20 << 20000 << 25000.0f << 20000.0f;
        QTest::newRow("fraction") << 20 << 20000 << 1000.7f << 1000.0f;
        QTest::newRow("narrow range, below") << 100 << 5000 << 50.0f << 100.0f;
        QTest::newRow("narrow range, above") << 100 << 5000 << 6000.0f << 5000.0f;
    }
    void selectedFreqLimits()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(float, hz);
        QFETCH(float, stored);
        chart->setFreqRange(min, max);
        chart->setSelectedPoint(1);
        chart->setSelectedFreq(hz);
        QCOMPARE(chart->getGEQData().freq[1], stored);
    }

    // A bad bound also keeps the other bound from being taken. Asking for 10..5000 ends as
    // 20..20000, not as 20..5000; the range changes to the requested pair only when both ends are
    // acceptable.
    void rangeRules_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("minFreq");
        QTest::addColumn<int>("maxFreq");
        QTest::newRow("min too low: only the minimum") << 10 << 5000 << 20 << 20000;
        QTest::newRow("max too high: only the maximum") << 100 << 30000 << 20 << 20000;
        QTest::newRow("both valid") << 100 << 5000 << 100 << 5000;
    }
    void rangeRules()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, minFreq);
        QFETCH(int, maxFreq);
        chart->setFreqRange(min, max);
        QCOMPARE(chart->minFreq, minFreq);
        QCOMPARE(chart->maxFreq, maxFreq);
    }

    // Clamping at load covers the bands in use and nothing else. Index 10 lies past bandCount and
    // keeps 5 Hz, and both cut frequencies pass through unchanged.
    void loadLimitsBandFrequenciesOnly()
    {
        GEQ_Data d = inputEq();
        d.freq[0] = 5;
        d.freq[4] = 30000;
        d.freq[10] = 5;        // not in use
        d.cutFreq[0] = 5;      // cut frequencies are not limited
        d.cutFreq[1] = 30000;
        chart->setGEQData(d);
        const GEQ_Data got = chart->getGEQData();
        QCOMPARE(got.freq[0], 20.0f);
        QCOMPARE(got.freq[4], 20000.0f);
        QCOMPARE(got.freq[10], 5.0f);
        QCOMPARE(got.cutFreq[0], 5.0f);
        QCOMPARE(got.cutFreq[1], 30000.0f);
    }

    void bandTypesAndCutTypes()
    {
        chart->setBandType(4, 127);
        // Index 5 equals bandCount and -1 is below the array, so both calls must be ignored rather
        // than written.
        chart->setBandType(5, 127);
        chart->setBandType(-1, 127);
        QCOMPARE(chart->getGEQData().type[4], 127);
        QCOMPARE(chart->getGEQData().type[5], 0);
        chart->setLowCutType(4);
        // The section values are the Q factors of a fourth-order Butterworth filter split into two
        // second-order sections. A 0 marks the end of the used sections.
        QCOMPARE(chart->lowCutSections[0], 1.306f);
        QCOMPARE(chart->lowCutSections[1], 0.5412f);
        QCOMPARE(chart->lowCutSections[2], 0.0f);
        chart->setLowCutType(12); // stored, sections kept
        QCOMPARE(chart->getGEQData().cutType[0], 12);
        QCOMPARE(chart->lowCutSections[0], 1.306f);
        // Type 7 fills the fourth entry as well. Going to type 0 afterwards shows that the
        // sections are really cleared, since the first entry was in use just before.
        chart->setHighCutType(7);
        QCOMPARE(chart->highCutSections[3], 0.51f);
        chart->setHighCutType(0);
        QCOMPARE(chart->highCutSections[0], 0.0f);
    }

    void drawingCanBeStopped()
    {
        showChart();
        // The cache key of a QPixmap changes when its content is replaced or painted on, so an
        // equal key proves that no new frame was drawn.
        const qint64 before = chart->framePixmap.cacheKey();
        chart->setDrawEnabled(false);
        chart->setBypass(true);
        chart->setSelectedPoint(2);
        chart->setSelectedGain(6);
        QCOMPARE(chart->framePixmap.cacheKey(), before);
        chart->setDrawEnabled(true);
        QCOMPARE(chart->selectedPoint(), -1);
        QVERIFY(chart->framePixmap.cacheKey() != before);
    }

    void qArrowsWithoutSelectedBand_data()
    {
        QTest::addColumn<int>("point");
        QTest::newRow("low cut") << 100;
        QTest::newRow("high cut") << 200;
        QTest::newRow("nothing") << -1;
    }
    void qArrowsWithoutSelectedBand()
    {
        // With a cut handle selected there is no selected Q; the arrows' hit
        // boxes come from each band's own Q instead of an index past the bands.
        QFETCH(int, point);
        // Band 1 gets Q 3 while the others stay at 0.6, so the arrow position tells whose Q was
        // used.
        GEQ_Data d = inputEq();
        d.q[1] = 3;
        load(*chart, d);
        showChart();
        chart->setSelectedPoint(point);
        const QPointF c = chart->handleCentre(1);
        // The arrow position is truncated to whole pixels before the 10 px margin of the hit box
        // is taken off. Doing it in the other order could differ when the value is fractional.
        const int xr = int(c.x() + qArrowOffset(3) + 18) - 10;
        QCOMPARE(chart->qRightRect[1].left(), double(xr));
        // A selected band lends its Q to every band's arrows.
        chart->setSelectedPoint(2);
        QCOMPARE(chart->qRightRect[1].left(), double(int(c.x() + qArrowOffset(0.6f) + 18) - 10));
    }

    // ---- mouse ----

    void dragBandHandle_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<float>("gain");
        QTest::addColumn<int>("freq");
        // Gain is limited to +12 and -12 dB although the plot reaches down to -24 dB, so the drag
        // below the plot stops at the middle limit. The expected frequency is that of x = 300,
        // unaffected by the clamped y.
        QTest::newRow("above the plot") << QPoint(300, 2) << 12.0f << dragFreq(300, 25, 630, 630 / 3 / Ln10);
        QTest::newRow("below the plot") << QPoint(300, 205) << -12.0f << dragFreq(300, 25, 630, 630 / 3 / Ln10);
        QTest::newRow("left of the plot") << QPoint(10, 73) << dragGain(73, 15, 175.0f / 36) << 20;
        QTest::newRow("right of the plot") << QPoint(665, 73) << dragGain(73, 15, 175.0f / 36) << 20000;
        // x = 382 gives 20 * exp((382 - 25) / 91.2) = 1002.3, stored as 1002.
        QTest::newRow("inside") << QPoint(382, 50) << dragGain(50, 15, 175.0f / 36) << 1002;
    }
    // Follows a whole drag. The press only selects, and both moves emit one edit carrying gain,
    // frequency and Q together.
    void dragBandHandle()
    {
        QFETCH(QPoint, to);
        QFETCH(float, gain);
        QFETCH(int, freq);
        showChart();
        QSignalSpy select(chart, &Chartview::selectChang);
        const QPoint at = chart->handlePos(2);
        QTest::mousePress(chart, Qt::LeftButton, {}, at);
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(0).toInt(), 2);
        QVERIFY(edits->list.isEmpty());
        moveTo(chart, (at + to) / 2);
        moveTo(chart, to);
        QCOMPARE(edits->list.size(), 2);
        const GEQ_Param p = edits->list.last();
        QCOMPARE(p.index, qint16(2));
        QCOMPARE(p.gain, gain);
        QCOMPARE(int(p.freq), freq);
        QCOMPARE(p.q, 0.6f);
        QCOMPARE(chart->getGEQData().gain[2], gain);
        QCOMPARE(chart->getGEQData().freq[2], float(freq));
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
        // moveTo still reports the left button as held, so this shows that the release ends the
        // drag, not the button state in the move event.
        moveTo(chart, at);
        QCOMPARE(edits->list.size(), 2);
        QCOMPARE(select.count(), 1);
        // The handle's hit box follows the drawing.
        QVERIFY(chart->bandRect[2].contains(chart->handleCentre(2)));
    }

    void pressOnNothing()
    {
        showChart();
        // Keyboard focus needs an active window, so the hasFocus check below would be meaningless
        // without this wait.
        chart->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(chart));
        click(chart, chart->handlePos(2));
        QSignalSpy select(chart, &Chartview::selectChang);
        // An empty spot: the band handles sit at y = 73 and the cut handles at the side edges. The
        // press drops the selection made before and reports it as -1.
        QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(300, 150));
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(0).toInt(), -1);
        QCOMPARE(chart->selectedPoint(), -1);
        QVERIFY(chart->hasFocus());
        moveTo(chart, QPoint(320, 100));
        QVERIFY(edits->list.isEmpty());
        QCOMPARE(chart->getGEQData().gain[2], 0.0f);
    }

    // Bands 2 and 3 lie on the same point. The higher index is picked first, a further click moves
    // on to the one beneath, and the next one returns to the first.
    void overlappingHandlesStepThrough()
    {
        GEQ_Data d = inputEq();
        d.freq[2] = 1000;
        d.freq[3] = 1000;
        load(*chart, d);
        showChart();
        QSignalSpy select(chart, &Chartview::selectChang);
        const QPoint at = chart->handlePos(3);
        click(chart, at);
        click(chart, at);
        click(chart, at);
        QCOMPARE(select.count(), 3);
        QCOMPARE(select.at(0).at(0).toInt(), 3);
        QCOMPARE(select.at(1).at(0).toInt(), 2);
        QCOMPARE(select.at(2).at(0).toInt(), 3);
    }

    // Band 1 at 100 Hz and -12 dB shares its centre with a cut handle at 100 Hz, since cut handles
    // sit on the -12 dB line. The rows show the order of choice: high cut, low cut, then band.
    void cutHandlePrecedence_data()
    {
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<float>("highCut");
        QTest::addColumn<int>("picked");
        QTest::newRow("low cut over a band") << true << 20000.0f << 100;
        QTest::newRow("both cuts over a band") << true << 100.0f << 200;
        QTest::newRow("cuts not selectable") << false << 100.0f << 1;
    }
    void cutHandlePrecedence()
    {
        QFETCH(bool, selectable);
        QFETCH(float, highCut);
        QFETCH(int, picked);
        GEQ_Data d = inputEq();
        d.freq[1] = 100;
        d.gain[1] = -12;
        d.cutFreq[0] = 100;
        d.cutFreq[1] = highCut;
        load(*chart, d);
        chart->setCutSelectable(selectable);
        showChart();
        QSignalSpy select(chart, &Chartview::selectChang);
        QTest::mousePress(chart, Qt::LeftButton, {}, chart->cutPos(0));
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.at(0).at(0).toInt(), picked);
    }

    void hiddenCutHandleIsNotPicked()
    {
        GEQ_Data d = inputEq();
        d.cutFreq[0] = 100;
        load(*chart, d);
        showChart();
        // Hidden after load, which makes it visible. The bands are at 0 dB, far above this spot,
        // so nothing else can take the press.
        chart->setLowCutVisible(false);
        QTest::mousePress(chart, Qt::LeftButton, {}, chart->cutPos(0));
        QCOMPARE(chart->selectedPoint(), -1);
    }

    // A cut drag follows x only and reports 100 or 200 as the index. An edit is emitted only when
    // the stored frequency changes: x = 10, 5 and 0 all clamp to 20 Hz, so just the return from
    // about 136 Hz to 20 Hz counts.
    void dragCutHandle()
    {
        showChart();
        const QPoint at = chart->cutPos(0); // low cut at 20 Hz, on the left edge
        QTest::mousePress(chart, Qt::LeftButton, {}, at);
        QCOMPARE(chart->selectedPoint(), 100);
        moveTo(chart, QPoint(10, at.y()));
        QVERIFY(edits->list.isEmpty()); // already at 20 Hz
        moveTo(chart, QPoint(200, at.y() + 30));
        QCOMPARE(edits->list.size(), 1);
        QCOMPARE(edits->list.last().index, qint16(100));
        QCOMPARE(int(edits->list.last().freq), dragFreq(200, 25, 630, 630 / 3 / Ln10));
        QCOMPARE(chart->getGEQData().cutFreq[0], float(dragFreq(200, 25, 630, 630 / 3 / Ln10)));
        moveTo(chart, QPoint(5, at.y()));
        QCOMPARE(edits->list.size(), 2);
        QCOMPARE(int(edits->list.last().freq), 20);
        moveTo(chart, QPoint(0, at.y()));
        QCOMPARE(edits->list.size(), 2);
        // The high cut the same way at the right edge.
        QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(0, at.y()));
        QTest::mousePress(chart, Qt::LeftButton, {}, chart->cutPos(1));
        QCOMPARE(chart->selectedPoint(), 200);
        moveTo(chart, QPoint(669, at.y()));
        QCOMPARE(edits->list.size(), 2);
        moveTo(chart, QPoint(500, at.y()));
        QCOMPARE(edits->list.size(), 3);
        QCOMPARE(edits->list.last().index, qint16(200));
        QCOMPARE(int(edits->list.last().freq), dragFreq(500, 25, 630, 630 / 3 / Ln10));
        // Band values are not touched by a cut drag.
        QCOMPARE(chart->getGEQData().gain[0], 0.0f);
    }

    // Dragging an arrow away from the handle widens the band and lowers Q, dragging it inward
    // raises Q, and the left arrow mirrors the right one. From Q 1.0, 10 px outward gives 0.3 and
    // 20 px inward gives 3.0. One pixel is too little to change Q, but an edit is still emitted.
    void dragQArrow_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("dx");
        QTest::addColumn<float>("q");
        QTest::newRow("right arrow outward 10") << true << 10 << 0.3f;
        QTest::newRow("right arrow by 1: unchanged") << true << 1 << 1.0f;
        QTest::newRow("right arrow inward 20") << true << -20 << 3.0f;
        QTest::newRow("left arrow outward 10") << false << -10 << 0.3f;
        QTest::newRow("left arrow by -1: unchanged") << false << -1 << 1.0f;
        QTest::newRow("left arrow inward 20") << false << 20 << 3.0f;
    }
    void dragQArrow()
    {
        QFETCH(bool, right);
        QFETCH(int, dx);
        QFETCH(float, q);
        GEQ_Data d = inputEq();
        d.freq[2] = 1000;
        d.q[2] = 1.0f;
        d.gain[2] = 3;
        load(*chart, d);
        showChart();
        // The band is selected first so that its arrows can be grabbed; the press on the arrow
        // must then leave it selected.
        click(chart, chart->handlePos(2));
        QCOMPARE(chart->selectedPoint(), 2);
        const QRectF box = right ? chart->qRightRect[2] : chart->qLeftRect[2];
        const QPoint at = box.center().toPoint();
        QVERIFY(chart->rect().contains(at));
        QTest::mousePress(chart, Qt::LeftButton, {}, at);
        QCOMPARE(chart->selectedPoint(), 2);
        moveTo(chart, at + QPoint(dx, 7));
        QCOMPARE(edits->list.size(), 1);
        QCOMPARE(edits->list.last().q, q);
        QCOMPARE(edits->list.last().index, qint16(2));
        // A Q drag moves neither frequency nor gain.
        QCOMPARE(edits->list.last().gain, 3.0f);
        QCOMPARE(int(edits->list.last().freq), 1000);
    }

    // The first double click stores the gain and sets 0 dB, the second brings it back. The handle
    // moves to the zero line in between, which is why its position is asked for again before the
    // second one.
    void doubleClickTogglesGain()
    {
        GEQ_Data d = inputEq();
        d.gain[2] = -4.5f;
        load(*chart, d);
        showChart();
        const QPoint at = chart->handlePos(2);
        click(chart, at);
        QTest::mouseDClick(chart, Qt::LeftButton, {}, at);
        QCOMPARE(edits->list.size(), 1);
        QCOMPARE(edits->list.last().gain, 0.0f);
        QCOMPARE(edits->list.last().index, qint16(2));
        QCOMPARE(chart->getGEQData().gain[2], 0.0f);
        QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->handlePos(2));
        QCOMPARE(edits->list.size(), 2);
        QCOMPARE(edits->list.last().gain, -4.5f);
        // A band at 0 dB that was never toggled stays at 0 dB.
        click(chart, chart->handlePos(3));
        QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->handlePos(3));
        QCOMPARE(edits->list.size(), 3);
        QCOMPARE(edits->list.last().gain, 0.0f);
        QCOMPARE(edits->list.last().index, qint16(3));
    }

    // The double click works on the selected band, not on the handle under the pointer, so nothing
    // happens without a selection or with a cut handle selected.
    void doubleClickWithoutBand()
    {
        showChart();
        QSignalSpy select(chart, &Chartview::selectChang);
        QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->handlePos(2));
        QVERIFY(edits->list.isEmpty());
        QCOMPARE(select.count(), 0); // the press handler does not run
        QCOMPARE(chart->selectedPoint(), -1);
        chart->setSelectedPoint(100);
        QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->cutPos(0));
        QVERIFY(edits->list.isEmpty());
    }

    // The move reports the left button as held, as when the user keeps it down after the second
    // press. The 40 px shift would change the frequency clearly if a drag had begun.
    void holdAfterDoubleClickDoesNotDrag()
    {
        showChart();
        const QPoint at = chart->handlePos(2);
        click(chart, at);
        QTest::mouseDClick(chart, Qt::LeftButton, {}, at);
        QCOMPARE(edits->list.size(), 1);
        moveTo(chart, at + QPoint(40, -30));
        QCOMPARE(edits->list.size(), 1);
        QCOMPARE(chart->getGEQData().freq[2], 512.0f);
    }

    // The held buttons must be exactly the left one. Testing just the left bit would let the two
    // mixed rows through.
    void moveNeedsTheLeftButtonAlone_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton);
        QTest::newRow("left and middle") << int(Qt::LeftButton | Qt::MiddleButton);
    }
    void moveNeedsTheLeftButtonAlone()
    {
        QFETCH(int, buttons);
        showChart();
        const QPoint at = chart->handlePos(2);
        QTest::mousePress(chart, Qt::LeftButton, {}, at);
        moveTo(chart, at + QPoint(30, 30), Qt::MouseButtons(buttons));
        QVERIFY(edits->list.isEmpty());
        QCOMPARE(chart->getGEQData().gain[2], 0.0f);
    }

    // The handle of band 2 moves from about (321, 73) to (476, 103), so the old spot falls outside
    // the new box. Pressing the selected band again still emits selectChang, giving the second
    // count.
    void resizeKeepsSelectionAndMovesHitBoxes()
    {
        showChart();
        QSignalSpy size(chart, &Chartview::sizeChange);
        QSignalSpy select(chart, &Chartview::selectChang);
        QSignalSpy range(chart, &Chartview::RangeChange);
        const QPoint old = chart->handlePos(2);
        click(chart, old);
        chart->resize(1000, 300);
        QCOMPARE(size.count(), 1);
        QCOMPARE(range.count(), 1);
        QCOMPARE(chart->selectedPoint(), 2);
        QCOMPARE(chart->plotWidth, 960.0f);
        const QPoint now = chart->handlePos(2);
        QVERIFY(now != old);
        QVERIFY(chart->bandRect[2].contains(now));
        QVERIFY(!chart->bandRect[2].contains(old));
        // The selected band's arrows follow too.
        QVERIFY(chart->qRightRect[2].left() > now.x());
        click(chart, now);
        QCOMPARE(select.count(), 2);
        QCOMPARE(select.at(1).at(0).toInt(), 2);
        QVERIFY(edits->list.isEmpty());
    }

    void selectionIsSharedByAllCharts()
    {
        showChart();
        ProbeChart other;
        // Loaded before the click, because load ends with setDrawEnabled(true) and would clear the
        // shared selection.
        load(other, inputEq());
        click(chart, chart->handlePos(1));
        QCOMPARE(other.selectedPoint(), 1);
        other.setSelectedPoint(200);
        QCOMPARE(chart->selectedPoint(), 200);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file
// and not in a header.
ZP_CONTROLS_TEST_MAIN(TestChartView)
#include "tst_chartview.moc"
