/*
 * Converts hertz and decibels to chart pixels and back, evaluates the band and cut filters, and
 * shapes the texts, hit areas, arrows and drawing slabs. The functions keep no state: the caller
 * passes the plot's origin and scales with each call, so both directions of a mapping need the
 * same ones. A band goes through bandShape and bandAmplitude first; their results feed
 * bandMagnitude2, which bandResponseDb and totalResponseDb share.
 */
#include "chartmath.h"

#include <cmath>
#include <limits>

#include "alldata.h"

namespace chartmath {

namespace {
// Slightly below e, so an exact position can come back one hertz lower: the exponent for 1000 Hz
// gives about 999.995, which freqAtX truncates to 999.
constexpr double DragBase = 2.71828;
constexpr float Ln20f = 2.9957323f;

// Squared magnitude of N / D, formed as N * conj(D) / |D|^2.
float ratioMagnitude2(float nr, float ni, float dr, float di, float scale)
{
    const float den = dr * dr + di * di;
    const float re = (nr * dr + ni * di) * scale / den;
    const float im = (ni * dr - nr * di) * scale / den;
    return re * re + im * im;
}

double magnitudeDb(float magnitude2)
{
    return 20.0 * std::log(std::sqrt(double(magnitude2))) / double(Ln10);
}

// Squared magnitude of one second-order cut section, w = corner / f (low cut)
// or f / corner (high cut).
double cutSection2(float w, float q)
{
    // At the corner w is 1, so a is 0 and the result is q squared: q = 0.707 gives 0.5, about -3
    // dB.
    const float a = 1.0f - w * w;
    const float b = w / q;
    return 1.0 / double(a * a + b * b);
}

double cutSectionDb(float w, float q)
{
    const float a = 1.0f - w * w;
    const float b = w / q;
    return 20.0 * std::log(1.0 / std::sqrt(double(a * a + b * b))) / double(Ln10);
}
} // namespace

int truncInt(double v)
{
    // Converting NaN or an out-of-range double to int is undefined in C++, so those cases are
    // settled before the cast.
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

float xAtFreq(float f, float plotLeft, float xScale)
{
    return float((std::log(f) - Ln20) * xScale + plotLeft);
}

float yAtGain(float dB, float plotTop, float yScale)
{
    return (12.0f - dB) * yScale + plotTop;
}

int freqAtX(float x, float plotLeft, float xScale)
{
    const float e = (x - plotLeft) / xScale + Ln20f;
    return truncInt(float(std::pow(DragBase, double(e))));
}

int dragFreq(int x, float plotLeft, float plotWidth, float xScale)
{
    // The edges return the limits directly, because the power in freqAtX could truncate to 19 or
    // 19999 there.
    if (x <= plotLeft)
        return MinFreq;
    if (x >= plotLeft + plotWidth)
        return MaxFreq;
    return freqAtX(float(x), plotLeft, xScale);
}

float dragGain(int y, float plotTop, float yScale)
{
    const float g = 12.0f - (float(y) - plotTop) / yScale;
    if (g > 12.0f)
        return 12.0f;
    if (g < -12.0f)
        return -12.0f;
    return g;
}

float dragQ(float pressQ, int dx)
{
    // Ten pixels change Q by 1, counted from the Q at the press so that steps do not add up: 5
    // dragged 20 pixels outward gives 3.
    const float q = pressQ - float(dx) / 10.0f;
    if (q < 0.3f)
        return 0.3f;
    if (q > 15.0f)
        return 15.0f;
    return q;
}

float bandSampleFreq(int i)
{
    // The integer quotient picks the octave and the remainder the step in it: i = 24 gives 31.25
    // Hz. From i = 248 on the value exceeds 20000 and is capped, so the last five band samples are
    // equal.
    const float f = 15.625f * std::pow(2.0f, float(i / 24)) * std::pow(2.0f, float(i % 24) / 24.0f);
    return f > 20000.0f ? 20000.0f : f;
}

float sumSampleFreq(int i)
{
    const float f = 15.625f * std::pow(2.0f, float(i / 72)) * std::pow(2.0f, float(i % 72) / 72.0f);
    return f > 20000.0f ? 20000.0f : f;
}

Shape bandShape(int band, int type)
{
    if (type == ShelfType && band == 0)
        return Shape::LowShelf;
    if (type == ShelfType && band == 4)
        return Shape::HighShelf;
    return Shape::Peak;
}

float bandAmplitude(float gainDb)
{
    // Dividing by 40 makes a the fourth root of the power gain: +12 dB gives 1.995, and a to the
    // fourth is 15.85, which is 12 dB again.
    return std::pow(10.0f, gainDb / 40.0f);
}

float bandMagnitude2(float f, float fc, float a, float q, Shape shape)
{
    if (shape == Shape::Peak) {
        // At f = fc r is 0 and the ratio is (a / q) / (1 / (a * q)) = a squared, so the full gain
        // is reached there whatever q is.
        const float w = f / fc;
        const float r = 1.0f - w * w;
        return ratioMagnitude2(r, w * a / q, r, w / (a * q), 1.0f);
    }
    // Swapping the quotient mirrors one shelf formula. As w goes to 0 the ratio tends to a, times
    // scale a, which is the full gain; as w grows it tends to 1 / a, and scale brings it to 0 dB.
    const float w = shape == Shape::LowShelf ? f / fc : fc / f;
    const float w2 = w * w;
    const float i = w * std::sqrt(a) / q;
    return ratioMagnitude2(a - w2, i, 1.0f - a * w2, i, a);
}

double bandResponseDb(float f, float fc, float a, float q, Shape shape)
{
    return magnitudeDb(bandMagnitude2(f, fc, a, q, shape));
}

double totalResponseDb(float f, const BandTerm *bands, int count, float lowFreq, const float lowQs[4],
                       float highFreq, const float highQs[4])
{
    double product = 1;
    for (int b = 0; b < count; ++b)
        product *= double(bandMagnitude2(f, bands[b].fc, bands[b].a, bands[b].q, bands[b].shape));
    for (int k = 0; k < 4; ++k) {
        // A Q of 0 marks an absent section and would divide by zero.
        if (lowQs[k] != 0.0f)
            product *= cutSection2(lowFreq / f, lowQs[k]);
        if (highQs[k] != 0.0f)
            product *= cutSection2(f / highFreq, highQs[k]);
    }
    return 10.0 * std::log(product) / double(Ln10);
}

bool cutSectionQs(int type, float qs[4])
{
    static const float table[10][4] = {
        {0, 0, 0, 0},
        {0.707f, 0, 0, 0},
        {0.577f, 0, 0, 0},
        {0.5f, 0, 0, 0},
        {1.306f, 0.5412f, 0, 0},
        {0.577f, 0.577f, 0, 0},
        {0.707f, 0.707f, 0, 0},
        {2.536f, 0.9f, 0.601f, 0.51f},
        {0.577f, 0.577f, 0.577f, 0.577f},
        {0.5412f, 1.306f, 0.5412f, 1.306f},
    };
    if (type < 0 || type > 9)
        return false;
    for (int k = 0; k < 4; ++k)
        qs[k] = table[type][k];
    return true;
}

double cutResponseDb(float f, float lowFreq, const float lowQs[4], float highFreq,
                     const float highQs[4])
{
    double db = 0;
    for (int k = 0; k < 4; ++k) {
        if (lowQs[k] != 0.0f)
            db += cutSectionDb(lowFreq / f, lowQs[k]);
        if (highQs[k] != 0.0f)
            db += cutSectionDb(f / highFreq, highQs[k]);
    }
    return db;
}

int cutSliderPos(float hz, float plotWidth, float xScale)
{
    if (!(plotWidth > 0.0f))
        return 0;
    // xScale grows with plotWidth, so the width cancels out and the position depends on the
    // frequency alone: 200 Hz is one of three decades up and gives 333.
    return truncInt((std::log(hz) - Ln20f) * xScale / (plotWidth / 1000.0f));
}

int cutSliderFreq(int pos, float plotWidth, float xScale)
{
    if (!(plotWidth > 0.0f))
        return 0;
    // The end positions skip the power, which would truncate below the exact limits. Position 500
    // is half of the three decades and gives 632 Hz.
    if (pos == 0)
        return MinFreq;
    if (pos == 1000)
        return MaxFreq;
    const float e = float(pos) * (plotWidth / 1000.0f) / xScale;
    return truncInt(float(std::pow(DragBase, double(e) + 2.995732307434082)));
}

float qArrowOffset(float q)
{
    return (15.0f - q / 1.2f) * 10.0f;
}

QString infoText(const GEQ_Data &data, int point)
{
    if (point >= 0 && point < data.bandCount && point < MaxBands) {
        const float shown = AllData::valueToGain(AllData::gainToValue(data.gain[point]));
        return QStringLiteral("F:") + QString::number(truncInt(data.freq[point]))
               + QStringLiteral("  G:") + QString::number(double(shown), 'f', 1)
               + QStringLiteral("  Q:") + QString::number(double(data.q[point]), 'f', 1);
    }
    if (point == LowCutPoint)
        return QStringLiteral("F:") + QString::number(truncInt(data.cutFreq[0]));
    if (point == HighCutPoint)
        return QStringLiteral("F:") + QString::number(truncInt(data.cutFreq[1]));
    return QString();
}

void growHitArea(QRectF &area, const QRectF &r)
{
    if (!(area.width() > 0) || !(area.height() > 0)) {
        area = r;
        return;
    }
    if (r.left() < area.left())
        area.setLeft(r.left());
    else if (r.top() < area.top())
        area.setTop(r.top());
    else if (r.right() > area.right())
        area.setRight(r.right());
    else if (r.bottom() > area.bottom())
        area.setBottom(r.bottom());
}

void arrowPolygons(QPointF from, QPointF tip, QPolygonF &head, QPolygonF &shaft)
{
    const double theta = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    double c = std::cos(theta);
    double s = std::sin(theta);
    // Horizontal and vertical arrows must be exact mirror images.
    if (std::fabs(c) < 1e-9)
        c = 0;
    // For an arrow to the left sin(pi) is about 1.2e-16, enough to make 10 * c + 20 * s truncate
    // to -9 instead of -10.
    if (std::fabs(s) < 1e-9)
        s = 0;
    const int a = int(20 * c / 3);
    const int b = int(20 * s / 3);
    head.clear();
    head << tip << tip + QPointF(int(-20 * c - 10 * s), int(10 * c - 20 * s))
         << tip + QPointF(int(-20 * c + 10 * s), -int(10 * c + 20 * s));
    shaft.clear();
    shaft << QPointF(tip.x() + int(-20 * c + 10 * s - b), tip.y() - int(10 * c + 20 * s) + a)
          << QPointF(tip.x() + int(-20 * c - 10 * s) + b, tip.y() + int(10 * c - 20 * s) - a)
          << QPointF(from.x(), tip.y() + int(10 * c - 20 * s) - a)
          << QPointF(from.x(), tip.y() - int(10 * c + 20 * s) + a);
}

QVector<Slab> slabs(const QPointF *points, int count, int width, qreal margin)
{
    QVector<Slab> out;
    if (count < 2 || width <= 0)
        return out;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(points[i].x()) || !std::isfinite(points[i].y()))
            return out;
        // Backward steps over 0.01 pixel, like non-finite points, return an empty list, and the
        // callers then draw the outline whole.
        if (i > 0 && points[i].x() < points[i - 1].x() - 0.01)
            return out;
    }
    const qreal end = points[count - 1].x() + margin;
    int first = 0;
    for (qreal x0 = std::floor(points[0].x() - margin); x0 < end; x0 += width) {
        const qreal x1 = x0 + width;
        // first stops at the last point at or left of the margin, so the segment that enters the
        // slab is kept. It moves on from its previous value because x0 only grows.
        while (first + 1 < count && points[first + 1].x() <= x0 - margin)
            ++first;
        int last = first;
        while (last + 1 < count && points[last].x() < x1 + margin)
            ++last;
        out.append(Slab{int(x0), first, last});
    }
    return out;
}

GridLine gridLine(int i)
{
    float f;
    if (i <= 10)
        f = 10.0f * i;
    else if (i <= 20)
        f = (i - 9) * 100.0f;
    else if (i <= 30)
        f = 1000.0f * i - 19000.0f;
    else
        f = 20000.0f;
    // The label needs the leading digit and the decade: i = 24 is m 5 in decade 3, giving 5000 and
    // the text 5K.
    int m, decade;
    if (i <= 10) {
        m = i;
        decade = 1;
    } else if (i <= 19) {
        m = i - 9;
        decade = 2;
    } else if (i <= 29) {
        m = i - 19;
        decade = 3;
    } else {
        m = i - 29;
        decade = 4;
    }
    GridLine line{f, QString(), false};
    if (m == 2 || m == 5 || m == 10) {
        const int v = int(std::pow(10.0, decade) * m);
        line.label = v < 1000 ? QString::number(v) : QString::number(v / 1000) + QStringLiteral("K");
    }
    line.frame = m * std::pow(10.0, decade - 3) == 20.0;
    return line;
}

} // namespace chartmath
