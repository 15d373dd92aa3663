// What the EQ chart draws: background, grid, sum curve, handles, clipping,
// information and bypass texts, read back from the widget's picture.
#include <QPainter>
#include <QtTest>
#include <cmath>

#include "chartview.h"
#include "testcore.h"

using namespace chartmath;

namespace {
const float xs670 = 630.0f / 3 / Ln10;
const float ys210 = 175.0f / 36;

// Truncates to the pixel column that contains the position: 1000 Hz lies at 381.8, so column 381.
// Tests near a thin edge keep the float instead.
int px(float f) { return int(chartmath::xAtFreq(f, 25, xs670)); }
int py(float dB) { return int(yAtGain(dB, 15, ys210)); }

// A flat five-band setting with the cuts at the two ends of the axis. The tests change single
// values of it, so what differs in the picture comes from that change.
GEQ_Data inputEq()
{
    GEQ_Data d;
    const float freq[5] = {50, 155, 512, 2000, 7508};
    for (int i = 0; i < 5; ++i) {
        d.freq[i] = freq[i];
        d.q[i] = 0.6f;
    }
    d.cutFreq[0] = 20;
    d.cutFreq[1] = 20000;
    d.bandCount = 5;
    return d;
}

// Makes protected members of Chartview public through using-declarations, so that a test can run
// the build and draw steps one at a time and read the curves between them.
class ProbeChart : public Chartview
{
public:
    using Chartview::bandCurve;
    using Chartview::buildBandCurve;
    using Chartview::buildTotalCurve;
    using Chartview::drawBandArea;
    using Chartview::drawTotalCurve;
    using Chartview::plotLeft;
    using Chartview::plotRight;
    using Chartview::redrawAll;
    using Chartview::totalCurve;
    using Chartview::zeroY;
};

// The colour tests use wide limits because antialiasing blends edge pixels with the background.
// isWhite is the exception: it takes full white only, which leaves blended edges out of the count.
bool isGreen(QRgb c) { return qGreen(c) > 150 && qRed(c) < 100 && qBlue(c) < 100; }
bool isWhite(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }
bool isBright(QRgb c) { return qRed(c) > 180 && qGreen(c) > 180 && qBlue(c) > 180; }
bool isReddish(QRgb c) { return qRed(c) > qGreen(c) + 30 && qRed(c) > qBlue(c) + 30; }

// QRect::bottom() and right() name the last row and column inside the rectangle, so both loops run
// up to and including them.
int count(const QImage &img, const QRect &r, bool (*pred)(QRgb))
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += pred(img.pixel(x, y)) ? 1 : 0;
    return n;
}
} // namespace

class TestChartRender : public QObject
{
    Q_OBJECT

    ProbeChart *chart = nullptr;

    // grab() renders the widget at the time of the call, so a test need not wait for a paint
    // event. The fixed RGB32 format makes pixels comparable with qRgb() values and whole images
    // with each other.
    QImage picture() { return chart->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Applies a setting to whatever chart points at. Drawing is off while the setters run, so
    // half-applied settings are not drawn, and must be switched on again at the end. Types are
    // passed for bands 0 and 4, the two that bandShape() can turn into shelves.
    void load(const GEQ_Data &d)
    {
        chart->setCutSelectable(true);
        chart->setDrawEnabled(false);
        chart->setGEQData(d);
        chart->setBandType(0, d.type[0]);
        chart->setBandType(4, d.type[4]);
        chart->setLowCutType(d.cutType[0]);
        chart->setHighCutType(d.cutType[1]);
        chart->setDrawEnabled(true);
    }

private slots:
    // Runs before each test function and each data row, so a test starts with a new, visible chart
    // and cannot inherit a selection, a size or bypass from the one before.
    void init()
    {
        chart = new ProbeChart;
        load(inputEq());
        chart->show();
        QVERIFY(QTest::qWaitForWindowExposed(chart));
    }
    void cleanup()
    {
        delete chart;
        chart = nullptr;
    }

    // A chart that has shown other values draws the bands it shows now as a
    // chart that only ever showed them: a curve built before for a band's old
    // frequency, gain, Q, type or size does not stay.
    void redrawnAfterChangesAsLoadedOnce_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("one band's gain") << 0;
        QTest::newRow("one band's frequency") << 1;
        QTest::newRow("one band's Q") << 2;
        QTest::newRow("a shelf's type") << 3;
        QTest::newRow("the chart's size") << 4;
        QTest::newRow("gain there and back") << 5;
    }
    // Shows the settings before and after on one chart, draws the final settings on a second chart
    // that has seen nothing else, and expects identical pictures.
    void redrawnAfterChangesAsLoadedOnce()
    {
        QFETCH(int, change);
        GEQ_Data before = inputEq();
        // Gains of -6, -3, 0, 3 and 6 dB, so four of the five bands have a visible area and a
        // curve left over from earlier values would change the picture.
        for (int i = 0; i < 5; ++i)
            before.gain[i] = float(3 * i - 6);
        GEQ_Data after = before;
        QSize size(670, 210);
        switch (change) {
        case 0: after.gain[2] = 9; break;
        case 1: after.freq[3] = 900; break;
        case 2: after.q[1] = 4; break;
        case 3: after.type[0] = 1; break;
        case 4: size = QSize(800, 260); break;
        default: break;
        }
        load(before);
        chart->redrawAll();
        // Band 2 goes from 0 to 11 dB and back. The final values equal the first ones, so a curve
        // kept from the 11 dB step would show.
        if (change == 5) {
            GEQ_Data other = before;
            other.gain[2] = 11;
            load(other);
            chart->redrawAll();
        }
        chart->resize(size);
        load(after);
        chart->redrawAll();
        const QImage shown = picture();

        // load() and picture() work on the member, so it points at the fresh chart for a while and
        // the same helpers serve both charts.
        ProbeChart *used = chart;
        ProbeChart fresh;
        chart = &fresh;
        fresh.resize(size);
        load(after);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        fresh.redrawAll();
        const QImage once = picture();
        chart = used;
        QCOMPARE(shown.size(), size);
        QVERIFY(shown == once);
    }

    void backgroundGridAndCurve()
    {
        const QImage img = picture();
        QCOMPARE(img.size(), QSize(670, 210));
        QCOMPARE(img.pixel(3, 3), qRgb(25, 25, 25));
        QCOMPARE(img.pixel(668, 100), qRgb(25, 25, 25));
        // Frame lines are white (0.8 px wide), grid lines a translucent white.
        QVERIFY(isBright(img.pixel(25, 120)));
        QVERIFY(isBright(img.pixel(655, 120)));
        QVERIFY(isBright(img.pixel(300, 190)));
        QCOMPARE(img.pixel(26, 120), qRgb(25, 25, 25));
        // A translucent white over the background value of 25 ends up between the two, here from
        // 91 to 139, while an opaque line would read far higher.
        const QRgb grid = img.pixel(px(1100), 120);
        QVERIFY(qRed(grid) > 90 && qRed(grid) < 140);
        QCOMPARE(img.pixel(px(1100) + 3, 120), qRgb(25, 25, 25));
        // The flat sum curve runs along 0 dB.
        for (int x : {60, 300, 420, 640})
            QVERIFY2(count(img, QRect(x, py(0) - 1, 1, 3), isGreen) > 0, qPrintable(QString::number(x)));
        // These ten rows, 58 to 67, lie just above the 0 dB row 73, so a curve drawn too thick or
        // too high is caught.
        QCOMPARE(count(img, QRect(300, py(3), 1, 10), isGreen), 0);
        // No band area is visible with all gains at 0.
        QCOMPARE(count(img, QRect(40, 20, 600, py(0) - 33), isReddish), 0);
        QCOMPARE(count(img, QRect(40, py(0) + 12, 600, 40), isReddish), 0);
        // Labels below the plot.
        QVERIFY(count(img, QRect(px(1000) - 10, 193, 20, 14), isBright) > 5);
    }

    void handles()
    {
        const QImage img = picture();
        // Band 1 at 50 Hz in its own colour, with a white outline.
        QCOMPARE(img.pixel(px(50) - 5, py(0) + 4), qRgb(170, 0, 0));
        QCOMPARE(img.pixel(px(2000) - 5, py(0) + 4), qRgb(0, 0, 127));
        // The cut handles sit on the -12 dB line: red at 20 Hz, green at 20 kHz.
        const QRgb low = img.pixel(25 + 6, py(-12));
        const QRgb high = img.pixel(655 - 6, py(-12));
        QVERIFY(qRed(low) > 200 && qGreen(low) < 150);
        QVERIFY(qGreen(high) > 200 && qRed(high) < 150);
    }

    void selectionRingArrowsAndInfo()
    {
        GEQ_Data d = inputEq();
        d.freq[3] = 1000;
        d.gain[3] = -3.47f;
        d.q[3] = 1.4f;
        load(d);
        // The place of the information text, at the lower left of the plot: rows 161 to 176. It is
        // checked empty first, so the white pixels found later come from the selection.
        const QRect info(40, py(-21) - 14, 220, 16);
        QCOMPARE(count(picture(), info, isWhite), 0);
        chart->setSelectedPoint(3);
        const QImage img = picture();
        QVERIFY(count(img, info, isWhite) > 30);
        // Green ring around the handle, black between ring and handle.
        const float cxf = chartmath::xAtFreq(1000, 25, xs670);
        const int cx = px(1000), cy = py(-3.47f);
        QVERIFY(isGreen(img.pixel(int(cxf - 10.5f), cy)));
        const QRgb between = img.pixel(int(cxf + 9.7f), cy);
        QVERIFY(qRed(between) == 0 && qBlue(between) == 0 && qGreen(between) < 100);
        // Green arrows at both sides, as far as the Q puts them.
        const int d3 = int(qArrowOffset(1.4f));
        QVERIFY(isGreen(img.pixel(cx + d3 + 20, cy)));
        QVERIFY(isGreen(img.pixel(cx - d3 - 20, cy)));
        // A Q set from a page paints them red.
        chart->setSelectedQ(1.4f);
        const QRgb red = picture().pixel(cx + d3 + 20, cy);
        QVERIFY(qRed(red) > 200 && qGreen(red) < 50);
        // Back to nothing selected: no text, no ring.
        chart->setSelectedPoint(-1);
        const QImage plain = picture();
        QCOMPARE(count(plain, info, isWhite), 0);
        QVERIFY(!isGreen(plain.pixel(int(cxf - 10.5f), cy)));
    }

    void cutSelectionShowsFrequency()
    {
        chart->setSelectedPoint(100);
        const QImage img = picture();
        QVERIFY(count(img, QRect(40, py(-21) - 14, 60, 16), isWhite) > 10);
        // The low cut handle is centred at x = 25 for 20 Hz, so its ring is looked for 11 px to
        // the left, outside the plot.
        QVERIFY(isGreen(img.pixel(25 - 11, py(-12))));
    }

    void bypassText()
    {
        const QRect centre(150, 80, 370, 45);
        // A small number of white pixels is allowed, because the handles on the 0 dB line are
        // outlined in white and can reach into the top of this area.
        QVERIFY(count(picture(), centre, isWhite) < 20);
        chart->setBypass(true);
        QVERIFY(count(picture(), centre, isWhite) > 1000);
        // Selecting a band while bypassed must not remove the bypass text.
        chart->setSelectedPoint(2);
        QVERIFY(count(picture(), centre, isWhite) > 1000);
        chart->setBypass(false);
        QVERIFY(count(picture(), centre, isWhite) < 20);
    }

    // Two bands of +12 dB at the same frequency add up to +24 dB at 1000 Hz, far above the +12 dB
    // top line at y = 15. Their low Q of 0.3 keeps the sum out of the plot over a wide range.
    void boostIsClippedAtTheTop()
    {
        GEQ_Data d = inputEq();
        d.freq[2] = 1000;
        d.gain[2] = 12;
        d.q[2] = 0.3f;
        d.freq[3] = 1000;
        d.gain[3] = 12;
        d.q[3] = 0.3f;
        load(d);
        const QImage img = picture();
        // Nothing of the area or the curve above the top line.
        QCOMPARE(count(img, QRect(40, 0, 600, 13), isReddish), 0);
        QCOMPARE(count(img, QRect(40, 0, 600, 13), isGreen), 0);
        // The area is flattened at the top line; the curve is interrupted there.
        QVERIFY(count(img, QRect(px(1000) - 60, 17, 40, 3), isReddish) > 10);
        // Columns 321 to 440 cover roughly 520 to 1930 Hz, where the sum is above +12 dB. A curve
        // clamped to the top line would leave green here.
        QCOMPARE(count(img, QRect(px(1000) - 60, 18, 120, 40), isGreen), 0);
        // It is drawn again where it comes back into the plot.
        QVERIFY(count(img, QRect(40, 20, 150, py(0) - 20), isGreen) > 20);
    }

    void piecewiseDrawingMatchesWholeDrawing()
    {
        // Areas and the curve are drawn in narrow clipped slabs for speed; the
        // picture must equal a single whole drawing.
        GEQ_Data d = inputEq();
        const float gain[5] = {6, -4.5f, 9, -3, 5};
        for (int i = 0; i < 5; ++i) {
            d.gain[i] = gain[i];
            d.q[i] = 1.4f;
        }
        load(d);
        chart->resize(1000, 300);
        // The resize may take effect later, so the check repeats until the grabbed size is right.
        // The curves built below depend on that size.
        QTRY_COMPARE(chart->grab().size(), QSize(1000, 300));
        QImage pieces(1000, 300, QImage::Format_RGB32), whole(1000, 300, QImage::Format_RGB32);
        pieces.fill(QColor(25, 25, 25));
        whole.fill(QColor(25, 25, 25));
        QPainter p(&pieces), w(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        w.setRenderHint(QPainter::Antialiasing);
        for (int b = 0; b < 5; ++b) {
            // bandCurve is refilled for each band, so the drawing and the reference outline must
            // both use it before the next band is built.
            chart->buildBandCurve(b);
            chart->drawBandArea(p);
            QPolygonF outline;
            outline << QPointF(chart->plotLeft, chart->zeroY);
            qreal lastX = chart->plotLeft;
            for (const QPointF &pt : chart->bandCurve) {
                // Takes over points that advance in x and skips those at or left of the last one,
                // so the outline starts on the plot's left edge and does not run back.
                if (pt.x() > lastX) {
                    outline << pt;
                    lastX = pt.x();
                }
            }
            outline << QPointF(chart->plotRight, chart->zeroY);
            w.setPen(Qt::NoPen);
            // Pen, colour, alpha and pattern must match what drawBandArea() uses, since the two
            // images are compared exactly at the end.
            w.setBrush(QBrush(QColor(255, 0, 0, 80), Qt::Dense3Pattern));
            w.drawPolygon(outline);
        }
        chart->buildTotalCurve();
        chart->drawTotalCurve(p);
        w.setPen(QPen(QColor(0, 255, 0), 2));
        w.setBrush(Qt::NoBrush);
        w.drawPolyline(chart->totalCurve.constData(), chart->totalCurve.size());
        p.end();
        w.end();
        // Two empty images would be equal as well, so both colours must first be present in
        // quantity.
        QVERIFY(count(pieces, pieces.rect(), isGreen) > 1000);
        QVERIFY(count(pieces, pieces.rect(), isReddish) > 1000);
        QCOMPARE(pieces, whole);
    }

    void outputEqWith31Bands()
    {
        GEQ_Data d;
        const float freq[31] = {20,   25,   32,   40,   50,   63,   80,   100,   125,   160,   200,
                                250,  316,  400,  500,  616,  800,  1001, 1250,  1600,  2000,  2500,
                                3152, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
        for (int i = 0; i < 31; ++i) {
            d.freq[i] = freq[i];
            d.q[i] = 1;
        }
        d.cutFreq[0] = 20;
        d.cutFreq[1] = 20000;
        d.bandCount = 31;
        load(d);
        chart->resize(1000, 300);
        QTRY_COMPARE(chart->grab().size(), QSize(1000, 300));
        const QImage img = picture();
        // The scales for a 1000 x 300 chart: the same borders take 40 px of the width and 35 px of
        // the height, which leaves 960 x 265 px.
        const float xs = 960.0f / 3 / Ln10, ys = 265.0f / 36;
        auto at = [&](float f) { return int(chartmath::xAtFreq(f, 25, xs)); };
        const int y0 = int(yAtGain(0, 15, ys));
        // Band 18 counts from one; it is index 17, at 1001 Hz.
        QCOMPARE(img.pixel(at(1001) - 5, y0 + 4), qRgb(180, 62, 94));  // band 18
        QCOMPARE(img.pixel(at(20000) - 5, y0 + 4), qRgb(32, 62, 56));  // band 31
        // The right frame line lies at 25 + 960 = 985, so the grid has followed the new width.
        QVERIFY(isBright(img.pixel(985, 200)));
        QVERIFY(count(img, QRect(at(10000) - 12, 283, 24, 15), isBright) > 5);
    }
};

ZP_CONTROLS_TEST_MAIN(TestChartRender)
#include "tst_chartrender.moc"
