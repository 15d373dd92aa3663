/*
 * Draws the EQ chart and turns mouse actions into edits of the channel state in geq. Painting is
 * layered: updateLayout sets the scales and draws gridPixmap, rebuildBandsPixmap adds the areas of
 * the unselected bands, and redrawAll or redrawSelection composes framePixmap, which paintEvent
 * copies to the screen. Setters and mouse handlers change geq first and then redraw.
 * redrawSelection builds on bandsPixmap, so the selection must be set before that layer is remade.
 * The hit rectangles come from drawing the handles, so hitTest answers for handles as they were
 * last drawn.
 */
#include "chartview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <cstdlib>

using namespace chartmath;

// One selection for the whole program: every Chartview reads and writes the same value, -1 for
// none, a band index, or 100 and 200 for the cuts.
int Chartview::chartSelectedPoint = -1;

namespace {
const QColor backgroundColor(25, 25, 25);
const QColor gridColor(255, 255, 255, 100);
const QColor curveColor(0, 255, 0);
const char *const chartFont = "Norasi";
// Slabs for drawing areas and the curve; the margin covers the pen's joins.
constexpr int SlabWidth = 64;
constexpr qreal SlabMargin = 4;

QBrush areaBrush()
{
    return QBrush(QColor(255, 0, 0, 80), Qt::Dense3Pattern);
}

// Sample frequencies and their logarithms do not depend on the layout: computed once.
struct SampleTables {
    enum { BandCount = BandSampleLast - BandSampleFirst + 1, SumCount = SumSampleLast - SumSampleFirst + 1 };
    float band[BandCount], bandLn[BandCount];
    float sum[SumCount], sumLn[SumCount];
    SampleTables()
    {
        for (int i = 0; i < BandCount; ++i) {
            band[i] = bandSampleFreq(i + BandSampleFirst);
            bandLn[i] = std::log(band[i]);
        }
        for (int i = 0; i < SumCount; ++i) {
            sum[i] = sumSampleFreq(i + SumSampleFirst);
            sumLn[i] = std::log(sum[i]);
        }
    }
};

const SampleTables &samples()
{
    static const SampleTables tables;
    return tables;
}
} // namespace

Chartview::Chartview(QWidget *parent)
    : QWidget(parent)
{
    static const int colors[31][3] = {
        {170, 0, 0},    {0, 85, 0},     {170, 0, 127},  {0, 0, 127},     {85, 0, 0},
        {85, 0, 255},   {170, 85, 0},   {170, 85, 127}, {255, 85, 0},    {0, 170, 127},
        {85, 170, 0},   {85, 170, 127}, {129, 129, 0},  {61, 91, 45},    {94, 62, 94},
        {1, 70, 94},    {94, 100, 1},   {180, 62, 94},  {94, 62, 50},    {100, 150, 100},
        {94, 100, 100}, {1, 62, 100},   {95, 95, 10},   {32, 62, 3},     {50, 2, 32},
        {20, 100, 80},  {100, 5, 50},   {50, 70, 94},   {94, 200, 94},   {50, 62, 94},
        {32, 62, 56},
    };
    for (int i = 0; i < MaxBands; ++i)
        bandColors[i] = QColor(colors[i][0], colors[i][1], colors[i][2]);
    resize(670, 210);
}

// ---- operations ----

void Chartview::setGEQData(const GEQ_Data &data)
{
    ++loads;
    geq = data;
    // Band frequencies are brought into range before drawing; gains and Qs are taken as given. The
    // selection is kept, but redrawAll shows no handle as selected.
    for (int i = 0; i < bandsInUse(); ++i) {
        if (geq.freq[i] > maxFreq)
            geq.freq[i] = float(maxFreq);
        else if (geq.freq[i] < minFreq)
            geq.freq[i] = float(minFreq);
    }
    redrawAll();
}

GEQ_Data Chartview::getGEQData() const { return geq; }

void Chartview::setSelectedPoint(int p)
{
    // Stored even while drawing is off. No signal is sent from here; selectChang comes from a
    // mouse press, so a caller can set the selection without hearing back.
    chartSelectedPoint = p;
    qRightGrabbed = false;
    qLeftGrabbed = false;
    if (!drawEnabled)
        return;
    if (p == -1) {
        redrawAll();
    } else {
        // The band layer leaves out the selected band, so it has to be remade for p before
        // redrawSelection draws p on top.
        rebuildBandsPixmap();
        redrawSelection();
    }
}

int Chartview::selectedPoint() const { return chartSelectedPoint; }

void Chartview::setSelectedFreq(float hz)
{
    if (!bandSelected())
        return;
    setBandFreq(chartSelectedPoint, truncInt(hz));
    redrawSelection();
}

void Chartview::setSelectedGain(float dB)
{
    if (!bandSelected())
        return;
    geq.gain[chartSelectedPoint] = dB;
    redrawSelection();
}

void Chartview::setSelectedQ(float q)
{
    if (!bandSelected())
        return;
    geq.q[chartSelectedPoint] = q;
    // Both flags together make drawBandHandle paint the arrows red, as during a Q drag.
    qRightGrabbed = true;
    qLeftGrabbed = true;
    redrawSelection();
}

void Chartview::setSelectedBand(float hz, float dB, float q)
{
    if (!bandSelected())
        return;
    setBandFreq(chartSelectedPoint, truncInt(hz));
    geq.gain[chartSelectedPoint] = dB;
    geq.q[chartSelectedPoint] = q;
    // Inside valueChange of a drag step the values are stored but not drawn, since mouseMoveEvent
    // redraws once the signal returns.
    if (!inDragStep)
        redrawSelection();
}

void Chartview::setCutFreq(int which, int hz)
{
    if (chartSelectedPoint < LowCutPoint || chartSelectedPoint > HighCutPoint)
        return;
    storeCutFreq(which, hz);
    redrawSelection();
}

int Chartview::setCutSliderPos(int which, int pos)
{
    if (chartSelectedPoint < LowCutPoint || chartSelectedPoint > HighCutPoint)
        return 0;
    // No conversion before the plot has a width (the law divides by it).
    if (which < 0 || which > 1 || !(plotWidth > 0))
        return 0;
    storeCutFreq(which, cutSliderFreq(pos, plotWidth, xScale));
    redrawSelection();
    // The stored frequency may differ from the slider's, because storeCutFreq holds it within the
    // limits of this cut. The caller gets the value kept.
    return truncInt(geq.cutFreq[which]);
}

int Chartview::cutSliderPos(int which) const
{
    if (which < 0 || which > 1)
        return 0;
    return chartmath::cutSliderPos(geq.cutFreq[which], plotWidth, xScale);
}

void Chartview::setBandType(int band, int type)
{
    if (band < 0 || band > 4 || geq.type[band] == type)
        return;
    geq.type[band] = type;
    redraw();
}

void Chartview::setBypass(bool on)
{
    if (bypass == on)
        return;
    bypass = on;
    redraw();
}

void Chartview::setDrawEnabled(bool on)
{
    // While drawing is off the setters still store their values and the last frame stays on
    // screen. Switching on drops the selection and draws everything at once, unless no resize has
    // given the widget a width yet.
    if (!on) {
        drawEnabled = false;
        return;
    }
    drawEnabled = true;
    chartSelectedPoint = -1;
    if (widgetWidth >= 0)
        redrawAll();
}

void Chartview::setCutSelectable(bool on) { cutSelectable = on; }
void Chartview::setLowCutVisible(bool on) { lowCutVisible = on; }
void Chartview::setHighCutVisible(bool on) { highCutVisible = on; }

void Chartview::setLowCutType(int t)
{
    geq.cutType[0] = t;
    setCutSections(t, 0);
    redraw();
}

void Chartview::setHighCutType(int t)
{
    geq.cutType[1] = t;
    setCutSections(t, 1);
    redraw();
}

void Chartview::setFreqRange(int min, int max)
{
    if (min < MinFreq) {
        minFreq = MinFreq;
    } else if (max > MaxFreq) {
        maxFreq = MaxFreq;
    } else {
        minFreq = min;
        maxFreq = max;
    }
}

void Chartview::setLowCutRange(int min, int max)
{
    if (min < minFreq) {
        lowCutMin = minFreq;
    } else if (max > maxFreq) {
        lowCutMax = maxFreq;
    } else {
        lowCutMin = min;
        lowCutMax = max;
    }
}

void Chartview::setHighCutRange(int min, int max)
{
    if (min < minFreq) {
        highCutMin = minFreq;
    } else if (max > maxFreq) {
        highCutMax = maxFreq;
    } else {
        highCutMin = min;
        highCutMax = max;
    }
}

void Chartview::setCutFromX(int which, int x)
{
    if (chartSelectedPoint < LowCutPoint || chartSelectedPoint > HighCutPoint)
        return;
    if (applyCutX(which, x))
        redrawSelection();
}

void Chartview::timerPaintIcon() {}

// ---- helpers ----

bool Chartview::bandSelected() const
{
    // False for -1 and for the cut points, so a true result makes chartSelectedPoint a valid index
    // into the band arrays.
    return chartSelectedPoint >= 0 && chartSelectedPoint < bandsInUse();
}

int Chartview::bandsInUse() const
{
    // The count -1 of an empty chart becomes 0, and a count above 31 cannot run past the arrays.
    return qBound(0, int(geq.bandCount), MaxBands);
}

void Chartview::redraw()
{
    if (chartSelectedPoint == -1)
        redrawAll();
    else
        redrawSelection();
}

void Chartview::setBandFreq(int band, int hz)
{
    if (band < 0 || band >= bandsInUse())
        return;
    if (hz > maxFreq)
        hz = maxFreq;
    else if (hz < minFreq)
        hz = minFreq;
    geq.freq[band] = float(hz);
}

void Chartview::storeCutFreq(int which, int hz)
{
    // Each cut has its own limits, apart from the band range. The value is clamped, not refused:
    // 30 Hz with a lower limit of 50 is stored as 50.
    int lo, hi;
    if (which == 0) {
        lo = lowCutMin;
        hi = lowCutMax;
    } else if (which == 1) {
        lo = highCutMin;
        hi = highCutMax;
    } else {
        return;
    }
    if (hz > hi)
        hz = hi;
    else if (hz < lo)
        hz = lo;
    geq.cutFreq[which] = float(hz);
}

// Cut-handle drag rule for x; false when the move is to be ignored.
bool Chartview::applyCutX(int which, int x)
{
    if (which < 0 || which > 1)
        return false;
    int hz;
    if (x <= plotLeft) {
        // A handle already at the edge ignores further moves past it, so dragging on outside the
        // plot causes neither redraws nor signals.
        if (geq.cutFreq[which] == float(MinFreq))
            return false;
        hz = MinFreq;
    } else if (x >= plotLeft + plotWidth) {
        if (geq.cutFreq[which] == float(MaxFreq))
            return false;
        hz = MaxFreq;
    } else {
        hz = chartmath::freqAtX(float(x), plotLeft, xScale);
    }
    storeCutFreq(which, hz);
    return true;
}

void Chartview::emitValueChange()
{
    GEQ_Param param;
    const int p = chartSelectedPoint;
    if (bandSelected()) {
        param.gain = geq.gain[p];
        param.q = geq.q[p];
        param.freq = qint16(truncInt(geq.freq[p]));
    } else {
        // For a cut, gain and q stay 0. Any point other than the low cut reads the high one, so
        // callers make sure that a band or cut is selected. 20000 Hz fits the 16-bit field, whose
        // limit is 32767.
        param.freq = qint16(truncInt(geq.cutFreq[p == LowCutPoint ? 0 : 1]));
    }
    param.index = qint16(p);
    emit valueChange(param);
}

float Chartview::xAtFreq(float f) const { return chartmath::xAtFreq(f, plotLeft, xScale); }

float Chartview::freqAtX(float x) const
{
    return float(std::pow(2.71828, double((x - plotLeft) / xScale + Ln20)));
}

QPointF Chartview::toPoint(float f, float dB) const
{
    return QPointF(xAtFreq(f), yAtGain(dB, plotTop, yScale));
}

int Chartview::bandType(int band) const { return geq.type[band]; }

// ---- layout and layers ----

void Chartview::updateLayout()
{
    plotLeft = marginLeft + 5;
    plotTop = marginTop + 5;
    plotWidth = widgetWidth - marginLeft - marginRight - 10;
    plotHeight = widgetHeight - marginTop - marginBottom - 10;
    plotRight = int(plotLeft + plotWidth);
    // 20 Hz to 20 kHz is three decades, or 3 * Ln10 in natural logarithms, so this scale spreads
    // the range over plotWidth: with 600 pixels a decade takes 200.
    xScale = plotWidth / 3 / Ln10;
    yScale = plotHeight / float(std::abs(dbTop) + std::abs(dbBottom));
    // Equals yAtGain at 0 dB. drawBandArea and fillArea compare curve points with it for exact
    // equality, so both formulas must stay in step.
    zeroY = plotTop + 12 * yScale;
    infoPos.setY(plotTop + 33 * yScale);
    drawGrid();
    emit RangeChange();
}

void Chartview::drawGrid()
{
    const QSize sz(truncInt(widgetWidth), truncInt(widgetHeight));
    // A null grid pixmap marks a widget without area; rebuildBandsPixmap and startFrame test for
    // it and skip drawing.
    if (sz.isEmpty()) {
        gridPixmap = QPixmap();
        return;
    }
    QPixmap pm(sz);
    pm.fill(backgroundColor);
    QPainter p(&pm);
    QFont font(QString::fromLatin1(chartFont));
    font.setPointSize(labelFontSize);
    font.setWeight(QFont::Normal);
    p.setFont(font);

    QPen white(Qt::white);
    white.setWidthF(0.8);
    QPen grid(gridColor);
    grid.setWidthF(0.8);

    float s = 0;
    for (int d = dbTop; d >= dbBottom; d -= 3) {
        // s counts pixels below plotTop, 3 dB per line, and after the loop it is the depth of the
        // last line. gridBottom is taken from it, so curves are cut where the grid ends.
        if (d != dbTop)
            s += 3 * yScale;
        const float y = plotTop + s;
        p.setPen(d == 12 || d == 0 || d == -24 ? white : grid);
        p.drawLine(int(plotLeft), int(y), int(plotLeft + plotWidth), int(y));
        if (d % 6 == 0) {
            p.setPen(Qt::white);
            p.drawText(QRectF(plotLeft - labelWidth, y - labelFontSize, labelWidth, 2 * labelFontSize),
                       Qt::AlignHCenter, QString::number(d));
        }
    }
    gridBottom = int(plotTop + s);
    const int labelTop = int(plotTop + s + 2);

    p.setPen(Qt::white);
    p.drawText(QRect(int(plotLeft - 15), labelTop, 30, 15), Qt::AlignCenter, QStringLiteral("20"));
    p.setPen(white);
    p.drawLine(QLineF(plotLeft, plotTop, plotLeft, plotTop + s));

    for (int i = 3; i <= 31; ++i) {
        const GridLine line = gridLine(i);
        const int dx = truncInt((std::log(line.freq) - Ln20) * xScale);
        if (!line.label.isEmpty()) {
            p.setPen(Qt::white);
            p.drawText(QRect(int(plotLeft + dx - 15), labelTop, 30, 15), Qt::AlignCenter, line.label);
        }
        // The 20 kHz line takes the plot's right edge instead of the truncated dx, so it falls on
        // the same pixel as plotRight.
        if (line.frame) {
            p.setPen(white);
            const int x = int(plotLeft + plotWidth);
            p.drawLine(QLineF(x, plotTop, x, plotTop + s));
        } else {
            p.setPen(grid);
            const int x = int(dx + plotLeft);
            p.drawLine(QLineF(x, plotTop, x, plotTop + s));
        }
    }
    p.end();
    gridPixmap = pm;
}

void Chartview::setCutSections(int type, int which)
{
    // The Qs go through a local array, so an unknown type leaves the current sections in force.
    float qs[4];
    if (!cutSectionQs(type, qs))
        return;
    float *target = which == 0 ? lowCutSections : which == 1 ? highCutSections : nullptr;
    if (!target)
        return;
    for (int k = 0; k < 4; ++k)
        target[k] = qs[k];
}

void Chartview::rebuildBandsPixmap()
{
    if (gridPixmap.isNull()) {
        bandsPixmap = QPixmap();
        return;
    }
    bandsPixmap = QPixmap(gridPixmap.size());
    bandsPixmap.fill(Qt::transparent);
    QPainter p(&bandsPixmap);
    p.drawPixmap(0, 0, gridPixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int b = 0; b < bandsInUse(); ++b) {
        // Left out because redrawSelection paints this band afresh on every step of an edit, while
        // the others come ready from this pixmap.
        if (b == chartSelectedPoint)
            continue;
        buildBandCurve(b);
        drawBandArea(p);
    }
}

// ---- curves ----

// x of a sample from its precomputed logarithm, as xAtFreq computes it.
static inline float sampleX(float lnF, float plotLeft, float xScale)
{
    return float((lnF - Ln20) * xScale + plotLeft);
}

void Chartview::buildBandCurve(int band)
{
    bandCurve.clear();
    if (band < 0 || band >= MaxBands)
        return;
    const float a = bandAmplitude(geq.gain[band]);
    const Shape shape = bandShape(band, bandType(band));
    const float fc = geq.freq[band];
    const float q = geq.q[band];
    BuiltCurve &built = builtCurves[band];
    // The cache holds the finished points with everything they were computed from, layout
    // included; a new input to the curve must be compared here too, or stale points would be
    // drawn. Taking the points over shares their data until one side changes.
    if (built.shape == int(shape) && built.fc == fc && built.a == a && built.q == q && built.left == plotLeft &&
        built.top == plotTop && built.xs == xScale && built.ys == yScale) {
        bandCurve = built.points;
        return;
    }
    const SampleTables &t = samples();
    bandCurve.resize(SampleTables::BandCount);
    QPointF *out = bandCurve.data();
    for (int i = 0; i < SampleTables::BandCount; ++i) {
        const float db = float(bandResponseDb(t.band[i], fc, a, q, shape));
        out[i] = QPointF(sampleX(t.bandLn[i], plotLeft, xScale), yAtGain(db, plotTop, yScale));
    }
    built = BuiltCurve{fc, a, q, plotLeft, plotTop, xScale, yScale, int(shape), bandCurve};
}

void Chartview::buildTotalCurve()
{
    totalCurve.clear();
    const SampleTables &t = samples();
    const int n = bandsInUse();
    BandTerm terms[MaxBands];
    // The powers in bandAmplitude are taken once per band here, not per sample: with 31 bands the
    // loop below makes 717 * 31 = 22227 evaluations.
    for (int b = 0; b < n; ++b)
        terms[b] = BandTerm{geq.freq[b], bandAmplitude(geq.gain[b]), geq.q[b], bandShape(b, bandType(b))};
    totalCurve.resize(SampleTables::SumCount);
    QPointF *out = totalCurve.data();
    for (int i = 0; i < SampleTables::SumCount; ++i) {
        const double total = totalResponseDb(t.sum[i], terms, n, geq.cutFreq[0], lowCutSections,
                                             geq.cutFreq[1], highCutSections);
        out[i] = QPointF(sampleX(t.sumLn[i], plotLeft, xScale), yAtGain(float(total), plotTop, yScale));
    }
}

void Chartview::drawBandArea(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(areaBrush());
    // Subpaths of the area outline; each starts on a move.
    QVector<QPolygonF> path;
    // Starts left of the plot so that the first sample opens an outline. As long as the previous
    // sample is at or left of plotLeft, a new one opens: the first band sample, at 19.7 Hz, leaves
    // two points that fillArea drops, and the next, at 20.3 Hz, begins the outline that is filled.
    lastPoint = QPointF(-1, -1);
    for (const QPointF &pt : qAsConst(bandCurve)) {
        const qreal y = pt.y();
        if (lastPoint.x() <= plotLeft) {
            path.append(QPolygonF());
            if (y == zeroY) {
                path.last() << pt;
            } else {
                path.last() << QPointF(plotLeft, zeroY);
                if (std::isfinite(y))
                    path.last() << pt;
            }
            lastPoint = pt;
            continue;
        }
        // The samples capped at 20000 Hz share one x and are skipped here, which keeps x rising
        // for slabs.
        if (pt.x() <= lastPoint.x())
            continue;
        // Points beyond the plot are moved onto its top or bottom edge; NaN fails both tests and
        // lands on the top.
        if (y >= plotTop && y <= gridBottom)
            path.last() << pt;
        else if (y > gridBottom)
            path.last() << QPointF(pt.x(), gridBottom);
        else
            path.last() << QPointF(pt.x(), plotTop);
        lastPoint = pt;
    }
    if (path.isEmpty())
        return;
    if (lastPoint.y() != zeroY)
        path.last() << QPointF(plotRight, zeroY);
    for (const QPolygonF &outline : qAsConst(path))
        fillArea(painter, outline);
}

// Fills one closed area outline. An outline that runs left to right from the
// 0 dB line back to it is filled slab by slab, each slab with the part of the
// outline near it closed along the 0 dB line.
void Chartview::fillArea(QPainter &painter, const QPolygonF &outline)
{
    const int n = outline.size();
    if (n < 3)
        return; // no area
    // Slabs suit outlines that begin and end on the 0 dB line, because each piece is closed along
    // it. Otherwise, and when slabs refuses the points, the outline is filled whole.
    const QVector<Slab> parts = outline.first().y() == zeroY && outline.last().y() == zeroY
                                    ? slabs(outline.constData(), n, SlabWidth, SlabMargin)
                                    : QVector<Slab>();
    if (parts.isEmpty()) {
        painter.drawPolygon(outline);
        return;
    }
    const int height = painter.device()->height();
    QPolygonF piece;
    for (const Slab &s : parts) {
        piece.clear();
        for (int i = s.first; i <= s.last; ++i)
            piece << outline[i];
        // The vertical closing sides lie in the margin outside the clip, except at the real ends
        // of the outline, so no seam shows between slabs.
        piece << QPointF(outline[s.last].x(), zeroY) << QPointF(outline[s.first].x(), zeroY);
        // The clips touch without overlapping; a shared column would get the translucent brush
        // twice and stand out.
        painter.setClipRect(QRect(s.left, 0, SlabWidth, height));
        painter.drawPolygon(piece);
    }
    painter.setClipping(false);
}

// Strokes one piece of the sum curve, slab by slab.
void Chartview::strokeCurve(QPainter &painter, const QVector<QPointF> &points)
{
    const QVector<Slab> parts = slabs(points.constData(), points.size(), SlabWidth, SlabMargin);
    if (parts.isEmpty()) {
        painter.drawPolyline(points.constData(), points.size());
        return;
    }
    const int height = painter.device()->height();
    for (const Slab &s : parts) {
        painter.setClipRect(QRect(s.left, 0, SlabWidth, height));
        // Each piece repeats the points around its borders, so the joins there come out as in the
        // whole line.
        painter.drawPolyline(points.constData() + s.first, s.last - s.first + 1);
    }
    painter.setClipping(false);
}

void Chartview::drawTotalCurve(QPainter &painter)
{
    painter.setPen(QPen(curveColor, 2));
    painter.setBrush(Qt::NoBrush);
    polyline.clear();
    lastPoint = QPointF(-1, -1);
    // pending says that the latest sample was outside the plot, at pendingX beyond the edge named
    // by topSide. When the curve comes back in, the new piece starts on that edge at that x, so
    // the line appears to run in from the border.
    bool pending = false;
    qreal pendingX = 0;
    bool topSide = false;
    auto boundary = [&] { return topSide ? qreal(plotTop) : qreal(gridBottom); };
    for (const QPointF &pt : qAsConst(totalCurve)) {
        const qreal y = pt.y();
        // lastPoint stays at -1 until the first sample lies inside, so this branch handles the
        // start of the curve and the one below the rest.
        if (lastPoint.x() <= plotLeft) {
            if (y >= plotTop && y <= gridBottom) {
                if (pending)
                    polyline.append(QPointF(pendingX, boundary()));
                polyline.append(pt);
                pending = false;
                lastPoint = pt;
            } else {
                pending = true;
                pendingX = pt.x();
                topSide = !(y > gridBottom);
            }
            continue;
        }
        if (y > plotTop && y < gridBottom) {
            if (polyline.isEmpty() && pending) {
                polyline.append(QPointF(pendingX, boundary()));
                pending = false;
            }
            polyline.append(pt);
            if (pt.x() >= plotRight)
                break;
        } else {
            // At or beyond a boundary (a non-finite value counts as the top).
            const bool bottom = y >= gridBottom;
            const qreal edge = bottom ? qreal(gridBottom) : qreal(plotTop);
            // On leaving, the piece ends on the edge and is stroked at once; further outside
            // samples just move pendingX along.
            if (!polyline.isEmpty()) {
                polyline.append(QPointF(pt.x(), edge));
                strokeCurve(painter, polyline);
                polyline.clear();
            }
            pending = true;
            pendingX = pt.x();
            topSide = !bottom;
        }
    }
    if (!polyline.isEmpty())
        strokeCurve(painter, polyline);
}

// ---- handles and texts ----

void Chartview::drawBandHandle(QPainter &painter, int band, bool selected, int ringWidth)
{
    if (band < 0 || band >= MaxBands)
        return;
    const float cx = xAtFreq(float(truncInt(geq.freq[band])));
    const float cy = yAtGain(geq.gain[band], plotTop, yScale);
    const int icx = truncInt(cx);
    const int icy = truncInt(cy);
    bandRect[band] = QRectF(icx - 11, icy - 11, 22, 22);

    // The arrows belong to the selected band; with a cut handle or nothing
    // selected there is no selected Q, so the band's own Q places them.
    const float qs = bandSelected() ? geq.q[chartSelectedPoint] : geq.q[band];
    const float d = qArrowOffset(qs);
    const float xr = cx + d;
    const float xl = cx - d;
    // Each arrow runs 32 pixels outward from xr or xl. Its hit box is 20 wide and centred 18
    // pixels out, so it spans about 8 to 28 and keeps off the base.
    qRightRect[band] = QRectF(truncInt(xr + 18) - 10, icy - 11, 20, 22);
    qLeftRect[band] = QRectF(truncInt(xl - 18) - 10, icy - 11, 20, 22);

    if (selected) {
        // drawArrow sets a pen but no brush, so the fill has to be chosen before the calls.
        painter.setBrush(qRightGrabbed || qLeftGrabbed ? Qt::red : Qt::green);
        drawArrow(painter, QPointF(truncInt(xl), icy), QPointF(truncInt(xl - 32), icy));
        drawArrow(painter, QPointF(truncInt(xr), icy), QPointF(truncInt(xr + 32), icy));
        painter.setPen(QPen(Qt::green, ringWidth));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(cx - 11, cy - 11, 22, 22));
    }
    painter.setPen(Qt::white);
    painter.setBrush(bandColors[band]);
    const QRectF box(cx - 8, cy - 8, 16, 16);
    painter.drawEllipse(box);
    QFont font(QString::fromLatin1(chartFont));
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, QString::number(band + 1));
}

void Chartview::drawCutHandle(QPainter &painter, int which, bool selected, int ringWidth)
{
    if (which < 0 || which > 1 || which > geq.bandCount)
        return;
    if (!(which == 0 ? lowCutVisible : highCutVisible))
        return;
    const float cx = xAtFreq(geq.cutFreq[which]);
    // 24 dB below the top, the -12 dB row: a cut handle moves along x alone.
    const float cy = plotTop + 24 * yScale;
    QRadialGradient gradient(QPointF(cx, cy), 8);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.895735, which == 0 ? QColor(Qt::red) : QColor(Qt::green));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    if (selected) {
        painter.setPen(QPen(Qt::green, ringWidth));
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(cx - 11, cy - 11, 22, 22));
    }
    painter.setPen(Qt::white);
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(cx - 8, cy - 8, 16, 16));
    // Kept from the last time the handle was shown, which is why hitTest asks for visibility as
    // well.
    cutRect[which] = QRectF(cx - 10, cy - 10, 20, 20);
}

void Chartview::drawArrow(QPainter &painter, QPointF from, QPointF tip)
{
    QPolygonF head, shaft;
    arrowPolygons(from, tip, head, shaft);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::yellow, 1));
    painter.drawPolygon(head);
    painter.drawPolygon(shaft);
}

void Chartview::drawInfoText(QPainter &painter)
{
    if (chartSelectedPoint < 0)
        return;
    const QString text = infoText(geq, chartSelectedPoint);
    // The text is 3 dB high in pixels; a chart too low for one pixel gets no text, as Qt wants a
    // pixel size above 0.
    const int px = truncInt(3 * yScale);
    if (text.isEmpty() || px <= 0)
        return;
    QFont font(QString::fromLatin1(chartFont));
    font.setWeight(75);
    font.setPixelSize(px);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // ln 1.25 above the left edge is the place of 25 Hz.
    infoPos.setX(plotLeft + xScale * std::log(1.25f));
    painter.drawText(infoPos, text);
}

void Chartview::drawBypassText(QPainter &painter)
{
    const int px = truncInt(12 * yScale);
    if (px <= 0)
        return;
    QFont font(QString::fromLatin1(chartFont));
    font.setBold(true);
    font.setPixelSize(px);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(plotLeft, plotTop, plotWidth, plotHeight), Qt::AlignCenter,
                     QStringLiteral("EQ BYPASS"));
}

// The frame starts as a copy of base, drawn into the one frame pixmap kept
// from frame to frame (a pixmap shared and detached would be allocated,
// copied and freed on every frame).
bool Chartview::startFrame(const QPixmap &base)
{
    if (base.isNull()) {
        framePixmap = base;
        return false;
    }
    if (framePixmap.size() != base.size()) {
        framePixmap = QPixmap(base.size());
        framePixmap.fill(Qt::transparent);
    }
    framePixmap.setDevicePixelRatio(base.devicePixelRatio());
    QPainter p(&framePixmap);
    // Source mode overwrites the old pixels, alpha included; blending could leave traces of the
    // previous frame.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawPixmap(0, 0, base);
    return true;
}

// The frame is drawn into the pixmap at once and painted with the rest of
// the window (update, not repaint: a page refresh redraws the chart among
// hundreds of controls, and each repaint would paint and flush on its own).
void Chartview::redrawAll()
{
    if (!drawEnabled)
        return;
    qRightGrabbed = false;
    qLeftGrabbed = false;
    // setGEQData changes the cut types without touching the sections, so they are looked up again
    // here before the sum curve is built.
    setCutSections(geq.cutType[0], 0);
    setCutSections(geq.cutType[1], 1);
    // startFrame runs first, so a chart with nothing loaded still shows the grid.
    if (!startFrame(gridPixmap) || geq.bandCount == -1) {
        update();
        return;
    }
    QPainter p(&framePixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = bandsInUse();
    for (int b = 0; b < n; ++b) {
        // bandCurve is a single buffer, so each area is filled before the next curve is built.
        buildBandCurve(b);
        drawBandArea(p);
    }
    buildTotalCurve();
    drawTotalCurve(p);
    for (int b = 0; b < n; ++b)
        drawBandHandle(p, b, false, 2);
    drawCutHandle(p, 0, false, 2);
    drawCutHandle(p, 1, false, 2);
    if (bypass)
        drawBypassText(p);
    p.end();
    update();
}

void Chartview::redrawSelection()
{
    if (!drawEnabled)
        return;
    // The band layer is remade here when its size no longer matches the grid; with an equal size
    // it is used as it stands.
    if (bandsPixmap.size() != gridPixmap.size())
        rebuildBandsPixmap();
    if (!startFrame(bandsPixmap)) {
        update();
        return;
    }
    const int sel = chartSelectedPoint;
    const bool band = bandSelected();
    QPainter p(&framePixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (band) {
        buildBandCurve(sel);
        drawBandArea(p);
    }
    buildTotalCurve();
    drawTotalCurve(p);
    for (int b = 0; b < bandsInUse(); ++b) {
        if (b != sel)
            drawBandHandle(p, b, false, 2);
    }
    // The selected cut comes last, so it lies above the other when both sit at the same frequency.
    if (sel == LowCutPoint) {
        drawCutHandle(p, 1, false, 2);
        drawCutHandle(p, 0, true, 2);
    } else if (sel == HighCutPoint) {
        drawCutHandle(p, 0, false, 2);
        drawCutHandle(p, 1, true, 2);
    } else {
        drawCutHandle(p, 0, false, 2);
        drawCutHandle(p, 1, false, 2);
    }
    // Drawn after all other handles, so the selected band stays on top where they overlap.
    if (band)
        drawBandHandle(p, sel, true, 2);
    drawInfoText(p);
    if (bypass)
        drawBypassText(p);
    p.end();
    update();
}

// ---- hit test ----

int Chartview::hitTest(QPointF p)
{
    hitList.clear();
    // Width 0 marks the area as empty, so the first growHitArea call replaces it instead of
    // extending the old one.
    if (hitArea.width() > 0 && hitArea.height() > 0)
        hitArea.setWidth(0);
    const bool band = bandSelected();
    const int s = chartSelectedPoint;
    for (int b = 0; b < bandsInUse(); ++b) {
        if (bandRect[b].contains(p)) {
            // Every band handle under the pointer is listed, in rising order; the one returned is
            // the last.
            hitList.append(b);
            qRightGrabbed = false;
            qLeftGrabbed = false;
            growHitArea(bandRect[b]);
        } else if (band && qRightRect[s].contains(p)) {
            qRightGrabbed = true;
            qLeftGrabbed = false;
            hitList.append(s);
            growHitArea(qRightRect[s]);
        } else if (band && qLeftRect[s].contains(p)) {
            qLeftGrabbed = true;
            qRightGrabbed = false;
            hitList.append(s);
            growHitArea(qLeftRect[s]);
        }
    }
    if (cutSelectable) {
        // A hidden cut handle cannot be picked.
        if (lowCutVisible && cutRect[0].contains(p)) {
            qRightGrabbed = false;
            qLeftGrabbed = false;
            // A cut handle beats all bands under the pointer, and the high cut, tested second,
            // beats the low one.
            hitList.clear();
            hitList.append(LowCutPoint);
            growHitArea(cutRect[0]);
        }
        if (highCutVisible && cutRect[1].contains(p)) {
            qRightGrabbed = false;
            qLeftGrabbed = false;
            hitList.clear();
            hitList.append(HighCutPoint);
            growHitArea(cutRect[1]);
        }
    }
    if (hitList.isEmpty())
        return -1;
    return hitList.takeLast();
}

void Chartview::growHitArea(const QRectF &r) { chartmath::growHitArea(hitArea, r); }

// ---- events ----

void Chartview::mousePressEvent(QMouseEvent *event)
{
    mouseDown = true;
    pressPos = QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
    const QPointF p(pressPos);
    // Repeated presses inside the last hit area step through overlapping handles: with bands 2 and
    // 5 listed, the first press took 5, the next takes 2, and when the list is empty a fresh test
    // is made.
    if (!hitList.isEmpty() && hitArea.contains(p))
        chartSelectedPoint = hitList.takeLast();
    else
        chartSelectedPoint = hitTest(p);
    rebuildBandsPixmap();
    // Sent before drawing; the selection is read again below, so a change made by a slot is
    // followed.
    emit selectChang(chartSelectedPoint);
    if (chartSelectedPoint == -1) {
        redrawAll();
        grabbed = false;
        setFocus(Qt::OtherFocusReason);
    } else {
        grabbed = true;
        if (bandSelected())
            pressQ = geq.q[chartSelectedPoint];
        redrawSelection();
    }
}

void Chartview::mouseReleaseEvent(QMouseEvent *event)
{
    releasePos = QPoint(qRound(event->localPos().x()), qRound(event->localPos().y()));
    // Clearing mouseDown ends the drag; grabbed keeps its value until the next press.
    mouseDown = false;
}

void Chartview::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (!bandSelected())
        return;
    const int b = chartSelectedPoint;
    // Toggles the band between flat and its last gain: +6 dB is saved and set to 0, and the next
    // double click brings +6 back. Qt delivers a press before the double click, so the band is
    // already selected.
    if (geq.gain[b] != 0.0f) {
        savedGain[b] = geq.gain[b];
        geq.gain[b] = 0;
    } else {
        geq.gain[b] = savedGain[b];
    }
    redrawSelection();
    emitValueChange();
}

void Chartview::mouseMoveEvent(QMouseEvent *event)
{
    if (!mouseDown || !grabbed || event->buttons() != Qt::LeftButton)
        return;
    const int sel = chartSelectedPoint;
    const bool band = bandSelected();
    if (!band && sel != LowCutPoint && sel != HighCutPoint)
        return;
    const int x = qRound(event->localPos().x());
    const int y = qRound(event->localPos().y());
    if (band) {
        if (qRightGrabbed || qLeftGrabbed) {
            // Outward is positive for both arrows, so pulling either one out lowers Q.
            const int dx = qRightGrabbed ? x - pressPos.x() : pressPos.x() - x;
            if (std::abs(dx) > 1)
                geq.q[sel] = dragQ(pressQ, dx);
        } else {
            // The handle goes to the pointer itself, not by the distance moved, so grabbing it off
            // centre shifts it on the first move.
            geq.gain[sel] = dragGain(y, plotTop, yScale);
            setBandFreq(sel, dragFreq(x, plotLeft, plotWidth, xScale));
        }
    } else if (!applyCutX(sel == LowCutPoint ? 0 : 1, x)) {
        return;
    }
    // The page may set the band to what it sent: drawn once, after.
    inDragStep = true;
    emitValueChange();
    inDragStep = false;
    redrawSelection();
}

void Chartview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, framePixmap);
}

void Chartview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    widgetWidth = float(event->size().width());
    widgetHeight = float(event->size().height());
    // Order matters: redrawAll copies the grid that updateLayout has just drawn for the new size.
    // A selection then needs setSelectedPoint to remake the band layer, whose positions belong to
    // the old layout.
    updateLayout();
    redrawAll();
    if (chartSelectedPoint != -1)
        setSelectedPoint(chartSelectedPoint);
    emit sizeChange();
}
