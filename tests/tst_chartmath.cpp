// Plain maths of the EQ chart: axis mapping, responses, cut filters, slider
// law, drag rules, information text and hit-area/arrow geometry.
#include <QtTest>
#include <cmath>

#include "chartmath.h"
#include "testcore.h"

using namespace chartmath;

namespace {
// Layout of a 670 x 210 chart.
const float left670 = 25, top210 = 15;
// The fixture plot is 40 px narrower than its 670 px widget: 25 px lie to the left and 15 px to
// the right, so the plot runs from x = 25 to x = 655.
const float width670 = 630;
// Pixels per unit of natural logarithm. The axis spans three decades, 20 Hz to 20 kHz, so 630 px /
// 3 / 2.3026 gives about 91.2.
const float xScale670 = 630.0f / 3 / Ln10;
// Pixels per dB. The 175 px of plot height cover 36 dB, from +12 at the top to -24 at the bottom,
// about 4.86 px each.
const float yScale210 = 175.0f / 36;
} // namespace

// Checks the chartmath functions without creating a widget. A slot whose name ends in _data fills
// the rows for the slot of the same name, which Qt Test then runs once per row.
class TestChartMath : public QObject
{
    Q_OBJECT
private slots:
    void axisMapping()
    {
        QVERIFY(std::fabs(xScale670 - 91.2f) < 0.01f);
        // ln(1000 / 20) is 3.912, so the line lies 3.912 * 91.2 = 356.8 px right of the plot's
        // left edge, at 381.8.
        QVERIFY(std::fabs(xAtFreq(1000, left670, xScale670) - 381.8f) < 0.05f);
        QVERIFY(std::fabs(yAtGain(0, top210, yScale210) - 73.3f) < 0.05f);
        QCOMPARE(xAtFreq(20, left670, xScale670), left670);
        QVERIFY(std::fabs(xAtFreq(20000, left670, xScale670) - (left670 + width670)) < 0.01f);
        QCOMPARE(yAtGain(12, top210, yScale210), top210);
        QVERIFY(std::fabs(yAtGain(-24, top210, yScale210) - (top210 + 175)) < 0.01f);
    }

    // Pixels outside the plot clamp to the ends of the axis, so a drag past either edge gives 20
    // or 20000 Hz and no value beyond them.
    void dragFrequency_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("hz");
        QTest::newRow("left of plot") << 10 << 20;
        QTest::newRow("plot left edge") << 25 << 20;
        QTest::newRow("plot right edge") << 655 << 20000;
        QTest::newRow("right of plot") << 700 << 20000;
        // 2.71828^((382 - 25) / 91.2 + ln 20), truncated
        QTest::newRow("near 1 kHz") << 382 << 1002;
    }
    void dragFrequency()
    {
        QFETCH(int, x);
        QFETCH(int, hz);
        QCOMPARE(dragFreq(x, left670, width670, xScale670), hz);
    }

    void dragFrequencyInvertsAxis()
    {
        // The inverse truncates, and its base 2.71828 sits a little below e.
        for (int f : {30, 100, 632, 1000, 5000, 15000}) {
            // The allowed error is one hertz for the truncation plus f / 5000 in integer division,
            // which adds 3 Hz at 15000 and nothing below 5000. A result above f fails, because
            // neither error source named above can raise it.
            const int back = freqAtX(xAtFreq(f, left670, xScale670), left670, xScale670);
            QVERIFY2(back <= f && back >= f - 1 - f / 5000, qPrintable(QString::number(f)));
        }
    }

    void dragGainLimits_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<float>("dB");
        QTest::newRow("above plot") << 0 << 12.0f;
        QTest::newRow("top line") << 15 << 12.0f;
        // y = 73 is 58 px below the top line, and 58 / 4.861 = 11.93 dB, so the gain is about 0.07
        // dB and not exactly zero: whole pixels do not hit the 0 dB line at 73.3.
        QTest::newRow("zero line") << 73 << 12.0f - 58.0f / yScale210;
        // y = 160 would read 12 - 145 / 4.861 = -17.8 dB on the axis. The axis goes down to -24,
        // but a dragged gain stops at -12.
        QTest::newRow("lower half") << 160 << -12.0f;
        QTest::newRow("below widget") << 400 << -12.0f;
    }
    void dragGainLimits()
    {
        QFETCH(int, y);
        QFETCH(float, dB);
        QCOMPARE(dragGain(y, top210, yScale210), dB);
    }

    // The rows fit q = pressQ - dx / 10, held between 0.3 and 15, where a positive dx means
    // outward. From Q 1, 5 px outward gives 0.5, 10 px would give 0 and stops at 0.3, and 400 px
    // inward would give 41 and stops at 15.
    void dragQLaw_data()
    {
        QTest::addColumn<float>("pressQ");
        QTest::addColumn<int>("dx");
        QTest::addColumn<float>("q");
        QTest::newRow("outward 10 px hits the floor") << 1.0f << 10 << 0.3f;
        QTest::newRow("outward 5 px") << 1.0f << 5 << 0.5f;
        QTest::newRow("inward 20 px") << 1.0f << -20 << 3.0f;
        QTest::newRow("inward far hits the ceiling") << 1.0f << -400 << 15.0f;
    }
    void dragQLaw()
    {
        QFETCH(float, pressQ);
        QFETCH(int, dx);
        QFETCH(float, q);
        QCOMPARE(dragQ(pressQ, dx), q);
    }

    void sampleFrequencies()
    {
        QVERIFY(std::fabs(bandSampleFreq(BandSampleFirst) - 19.69f) < 0.01f);
        QCOMPARE(bandSampleFreq(BandSampleLast), 20000.0f);
        // Twenty-four steps up from index 8 double the frequency, so band samples are a 24th of an
        // octave apart there.
        QVERIFY(std::fabs(bandSampleFreq(8 + 24) - 2 * bandSampleFreq(8)) < 0.01f);
        QCOMPARE(BandSampleLast - BandSampleFirst + 1, 245);
        QVERIFY(std::fabs(sumSampleFreq(SumSampleFirst) - 20.26f) < 0.01f);
        QVERIFY(sumSampleFreq(SumSampleLast) > 19900 && sumSampleFreq(SumSampleLast) < 20000);
        QCOMPARE(SumSampleLast - SumSampleFirst + 1, 717);
        // Strictly rising frequencies give strictly rising x positions. slabs() returns nothing
        // for points whose x falls back, as slabsNeedRisingX shows.
        for (int i = SumSampleFirst; i < SumSampleLast; ++i)
            QVERIFY(sumSampleFreq(i) < sumSampleFreq(i + 1));
    }

    // A shelf needs both the type value 127 and an end band of the five: band 0 becomes a low
    // shelf and band 4 a high shelf. The other combinations listed fall back to a peak.
    void shapes_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("shape");
        QTest::newRow("band 0 shelf") << 0 << 127 << int(Shape::LowShelf);
        QTest::newRow("band 4 shelf") << 4 << 127 << int(Shape::HighShelf);
        QTest::newRow("band 0 peak") << 0 << 0 << int(Shape::Peak);
        QTest::newRow("band 2 shelf flag ignored") << 2 << 127 << int(Shape::Peak);
        QTest::newRow("band 5 shelf flag ignored") << 5 << 127 << int(Shape::Peak);
        QTest::newRow("band 4 other flag") << 4 << 1 << int(Shape::Peak);
    }
    void shapes()
    {
        QFETCH(int, band);
        QFETCH(int, type);
        QFETCH(int, shape);
        QCOMPARE(int(bandShape(band, type)), shape);
    }

    // The expected values are for a band at 1000 Hz with Q 0.7. 20 Hz and 20 kHz are far enough
    // away for a shelf to have reached its full gain or 0 dB within the 0.05 dB tolerance.
    void bandResponses_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<float>("f");
        QTest::addColumn<float>("gain");
        QTest::addColumn<double>("dB");
        const int peak = int(Shape::Peak), low = int(Shape::LowShelf), high = int(Shape::HighShelf);
        QTest::newRow("peak at centre") << peak << 1000.0f << 6.0f << 6.0;
        QTest::newRow("peak cut at centre") << peak << 1000.0f << -4.5f << -4.5;
        QTest::newRow("peak far below") << peak << 20.0f << 6.0f << 0.0;
        QTest::newRow("peak far above") << peak << 20000.0f << 6.0f << 0.0;
        QTest::newRow("flat band") << peak << 300.0f << 0.0f << 0.0;
        QTest::newRow("low shelf below") << low << 20.0f << 6.0f << 6.0;
        QTest::newRow("low shelf above") << low << 20000.0f << 6.0f << 0.0;
        // At its corner a shelf has reached half of its gain in dB, here 3 of 6. This pins fc to
        // the middle of the slope, not to its start or end.
        QTest::newRow("low shelf at corner is half") << low << 1000.0f << 6.0f << 3.0;
        QTest::newRow("high shelf above") << high << 20000.0f << -8.0f << -8.0;
        QTest::newRow("high shelf below") << high << 20.0f << -8.0f << 0.0;
    }
    void bandResponses()
    {
        QFETCH(int, shape);
        QFETCH(float, f);
        QFETCH(float, gain);
        QFETCH(double, dB);
        const double got = bandResponseDb(f, 1000, bandAmplitude(gain), 0.7f, Shape(shape));
        QVERIFY2(std::fabs(got - dB) < 0.05, qPrintable(QString::number(got)));
    }

    // Both responses are taken at 1500 Hz, off the centre of a 12 dB peak. A formula that ignored
    // Q would give the same value twice, which cannot be both below 3 and above 9.
    void peakWidthFollowsQ()
    {
        const float a = bandAmplitude(12);
        const double narrow = bandResponseDb(1500, 1000, a, 10.0f, Shape::Peak);
        const double wide = bandResponseDb(1500, 1000, a, 0.5f, Shape::Peak);
        QVERIFY(narrow < 3);
        QVERIFY(wide > 9);
    }

    // At the corner frequency a second-order section has a magnitude equal to its Q, so its level
    // there is 20 * log10(Q): Q 0.707 gives -3 dB, 0.5 gives -6 dB and 0.577 gives -4.8 dB.
    // Sections in series add their dB values.
    void cutResponses_data()
    {
        QTest::addColumn<int>("lowType");
        QTest::addColumn<int>("highType");
        QTest::addColumn<float>("f");
        QTest::addColumn<double>("dB");
        // low cut at 100 Hz, high cut at 10 kHz
        QTest::newRow("bypass") << 0 << 0 << 100.0f << 0.0;
        QTest::newRow("Bworth-12dB at corner") << 1 << 0 << 100.0f << -3.0;
        QTest::newRow("Lnkwtz-12dB at corner") << 3 << 0 << 100.0f << -6.0;
        QTest::newRow("Bwoth-24dB at corner") << 4 << 0 << 100.0f << -3.0;
        QTest::newRow("Bessel-12dB at corner") << 2 << 0 << 100.0f << 20 * std::log10(0.577);
        // 10 Hz is one decade below the 100 Hz corner. A 12 dB per octave slope falls 40 dB per
        // decade and a 24 dB slope 80 dB.
        QTest::newRow("12 dB per octave far below") << 1 << 0 << 10.0f << -40.0;
        QTest::newRow("24 dB per octave far below") << 6 << 0 << 10.0f << -80.0;
        QTest::newRow("pass band") << 4 << 4 << 1000.0f << 0.0;
        QTest::newRow("high cut at corner") << 0 << 1 << 10000.0f << -3.0;
        // At 1000 Hz each filter is a decade from its corner. With Q 0.5 its magnitude is 1 /
        // sqrt((1 - 0.01)^2 + (0.1 / 0.5)^2) = 1 / 1.01, or -0.086 dB, and two of them give -0.17
        // dB.
        QTest::newRow("both filters add") << 3 << 3 << 1000.0f
                                          << 2 * 20 * std::log10(1 / std::sqrt(0.99 * 0.99 + 0.04));
        // Four sections with Q 0.577 give 4 * -4.78 = -19.1 dB at the corner, so this row needs
        // all four slots of the Q array.
        QTest::newRow("type 8, four sections") << 8 << 0 << 100.0f << 4 * 20 * std::log10(0.577);
    }
    void cutResponses()
    {
        QFETCH(int, lowType);
        QFETCH(int, highType);
        QFETCH(float, f);
        QFETCH(double, dB);
        float low[4], high[4];
        // The arrays start uninitialised. QVERIFY leaves the test when a type is refused, so
        // cutResponseDb() does not run on unset Qs.
        QVERIFY(cutSectionQs(lowType, low));
        QVERIFY(cutSectionQs(highType, high));
        const double got = cutResponseDb(f, 100, low, 10000, high);
        QVERIFY2(std::fabs(got - dB) < 0.1, qPrintable(QString::number(got)));
    }

    // Adds up the single responses by hand and compares them with totalResponseDb(). The bands mix
    // shapes, signs and Qs, and the frequencies reach from near 20 Hz to near 20 kHz, so a term
    // left out or counted twice shows up.
    void totalIsTheSumOfAllResponses()
    {
        const BandTerm bands[4] = {{50, bandAmplitude(6), 0.7f, Shape::LowShelf},
                                   {400, bandAmplitude(-9), 3.0f, Shape::Peak},
                                   {1000, bandAmplitude(12), 0.3f, Shape::Peak},
                                   {8000, bandAmplitude(-4), 1.0f, Shape::HighShelf}};
        float low[4], high[4];
        QVERIFY(cutSectionQs(7, low));
        QVERIFY(cutSectionQs(4, high));
        for (float f : {20.26f, 63.0f, 400.0f, 1000.0f, 5000.0f, 19963.0f}) {
            double sum = cutResponseDb(f, 80, low, 12000, high);
            for (const BandTerm &b : bands)
                sum += bandResponseDb(f, b.fc, b.a, b.q, b.shape);
            const double total = totalResponseDb(f, bands, 4, 80, low, 12000, high);
            QVERIFY2(std::fabs(total - sum) < 1e-6, qPrintable(QString("%1: %2 %3").arg(f).arg(total).arg(sum)));
        }
        // No bands and no cuts: 0 dB.
        float none[4];
        QVERIFY(cutSectionQs(0, none));
        // The bands array is still passed in, but with a count of 0, so the result also shows that
        // the count decides and not the array's contents.
        QCOMPARE(totalResponseDb(1000, bands, 0, 80, none, 12000, none), 0.0);
    }

    void slabsCoverEverySegment_data()
    {
        QTest::addColumn<QPolygonF>("points");
        QTest::addColumn<int>("width");
        QPolygonF curve;
        // 717 points at 1.34 px run from x = 25.4 to about 984.8. A slab of 64 px then holds some
        // 48 points, and one of 8 px about 6.
        for (int i = 0; i < 717; ++i)
            curve << QPointF(25.4 + i * 1.34, 100 + 40 * std::sin(i / 30.0));
        QTest::newRow("sum curve") << curve << 64;
        QTest::newRow("narrow slabs") << curve << 8;
        QPolygonF sparse;
        // The first and last segments are about 190 and 501 px long, so some 64 px slabs contain
        // no point at all and must still name both ends of the segment that crosses them. The two
        // points at x = 200.2 show that an equal x is accepted.
        sparse << QPointF(10.5, 5) << QPointF(200.2, 50) << QPointF(200.2, 90) << QPointF(700.9, 3);
        QTest::newRow("long segments and a vertical one") << sparse << 64;
        QTest::newRow("two points") << QPolygonF(QVector<QPointF>{QPointF(3, 3), QPointF(4, 9)}) << 64;
    }
    // Checks what a caller needs to draw a polyline piece by piece: the slabs span the curve plus
    // the margin on both sides, and each slab's first..last range holds the points that can touch
    // it.
    void slabsCoverEverySegment()
    {
        QFETCH(QPolygonF, points);
        QFETCH(int, width);
        const qreal margin = 4;
        const QVector<Slab> parts = slabs(points.constData(), points.size(), width, margin);
        QVERIFY(!parts.isEmpty());
        QVERIFY(parts.first().left <= points.first().x() - margin);
        QVERIFY(parts.last().left + width >= points.last().x() + margin);
        for (int k = 0; k < parts.size(); ++k) {
            const Slab &s = parts[k];
            // Slabs must join exactly. A gap would leave columns unpainted, and an overlap would
            // paint a translucent fill twice.
            if (k > 0)
                QCOMPARE(s.left, parts[k - 1].left + width);
            QVERIFY(s.first >= 0 && s.first <= s.last && s.last < points.size());
            // Every segment that comes within the margin of the slab is in the range.
            for (int i = 0; i + 1 < points.size(); ++i) {
                // A segment counts as near when its right end lies beyond the slab's left margin
                // and its left end before the right margin. This also catches a segment that
                // crosses the whole slab with both ends outside.
                const bool near = points[i + 1].x() > s.left - margin && points[i].x() < s.left + width + margin;
                if (near)
                    QVERIFY2(i >= s.first && i + 1 <= s.last, qPrintable(QString("slab %1 segment %2").arg(k).arg(i)));
            }
            // The range ends at least the margin outside the slab (or at the ends).
            QVERIFY(s.first == 0 || points[s.first].x() <= s.left - margin);
            // With the range ending this far out, the end cap and the missing join of a cut-off
            // polyline fall outside the clipped slab.
            QVERIFY(s.last == points.size() - 1 || points[s.last].x() >= s.left + width + margin);
        }
    }

    // An empty result is the refusal for input that cannot be cut into slabs: x going back from 20
    // to 15, a NaN, or a single point, which has no segment.
    void slabsNeedRisingX()
    {
        QPolygonF back(QVector<QPointF>{QPointF(10, 0), QPointF(20, 0), QPointF(15, 0)});
        QVERIFY(slabs(back.constData(), back.size(), 64, 4).isEmpty());
        // Comparisons such as < and > with NaN are false, so a test that only asks whether x falls
        // would let this point through.
        QPolygonF bad(QVector<QPointF>{QPointF(10, 0), QPointF(20, std::nan(""))});
        QVERIFY(slabs(bad.constData(), bad.size(), 64, 4).isEmpty());
        QPolygonF one(QVector<QPointF>{QPointF(10, 0)});
        QVERIFY(slabs(one.constData(), one.size(), 64, 4).isEmpty());
    }

    // A refused type must leave the caller's Qs as they were, so that earlier settings stay
    // usable. The types just outside the range on both sides are tried, then the last valid one,
    // 9.
    void cutTypesOutsideTableChangeNothing()
    {
        float qs[4] = {1, 2, 3, 4};
        QVERIFY(!cutSectionQs(10, qs));
        QVERIFY(!cutSectionQs(-1, qs));
        QCOMPARE(qs[0], 1.0f);
        QCOMPARE(qs[3], 4.0f);
        QVERIFY(cutSectionQs(9, qs));
        // For this fourth-order pair the product of the two Qs is 0.5412 * 1.306 = 0.707, which
        // gives -3 dB at the corner.
        QCOMPARE(qs[0], 0.5412f);
        QCOMPARE(qs[1], 1.306f);
    }

    // Positions 0 to 1000 run evenly along the logarithmic axis. The middle is 20 * 10^1.5 =
    // 632.46, truncated to 632, whatever the plot width; position 1 is 20 * 10^0.003 = 20.14 and
    // still reads 20.
    void cutSliderLaw_data()
    {
        QTest::addColumn<float>("plotWidth");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("hz");
        QTest::newRow("670: middle") << width670 << 500 << 632;
        QTest::newRow("670: start") << width670 << 0 << 20;
        QTest::newRow("670: end") << width670 << 1000 << 20000;
        QTest::newRow("1000: middle") << 960.0f << 500 << 632;
        QTest::newRow("1000: first step") << 960.0f << 1 << 20;
        // With no width the scale is 0 too, and a plain formula would divide 0 by 0. The answer
        // must be 0 Hz at any position, and the same holds for a negative width.
        QTest::newRow("no width: middle") << 0.0f << 500 << 0;
        QTest::newRow("no width: start") << 0.0f << 0 << 0;
        QTest::newRow("no width: end") << 0.0f << 1000 << 0;
        QTest::newRow("negative width") << -20.0f << 500 << 0;
    }
    void cutSliderLaw()
    {
        QFETCH(float, plotWidth);
        QFETCH(int, pos);
        QFETCH(int, hz);
        QCOMPARE(cutSliderFreq(pos, plotWidth, plotWidth / 3 / Ln10), hz);
    }

    void cutSliderPosition()
    {
        // log10(632 / 20) / 3 * 1000 = 499.9, truncated to 499. Position 500 reads as 632 Hz, but
        // 632 Hz does not lead back to 500, so setting a slider from its own frequency can move it
        // one step down.
        QCOMPARE(cutSliderPos(632, width670, xScale670), 499);
        QCOMPARE(cutSliderPos(20, width670, xScale670), 0);
        // 20 kHz is the exact end of the scale, where float rounding decides whether truncation
        // gives 999 or 1000; both are accepted.
        const int end = cutSliderPos(20000, width670, xScale670);
        QVERIFY(end == 999 || end == 1000);
        // Before the first layout the width and the scale are 0.
        QCOMPARE(cutSliderPos(632, 0, 0), 0);
        QCOMPARE(cutSliderPos(20000, 0, 0), 0);
        // The position of a frequency is the last step at or below it, for any width.
        for (float w : {630.0f, 960.0f, 333.0f}) {
            const float xs = w / 3 / Ln10;
            for (int hz : {25, 100, 632, 1000, 5000, 19000}) {
                const int pos = cutSliderPos(float(hz), w, xs);
                // For 100 Hz the position is 232.99, so 232: that step reads 99 Hz and the next
                // one 100 Hz. The spare hertz on the upper side covers the truncation inside
                // cutSliderFreq().
                QVERIFY2(cutSliderFreq(pos, w, xs) <= hz && cutSliderFreq(pos + 1, w, xs) >= hz - 1,
                         qPrintable(QString("%1 %2").arg(w).arg(hz)));
            }
        }
    }

    // Converting NaN or an out-of-range double to int is undefined in C++, so truncInt() must
    // define these cases itself: NaN gives 0 and too large values stop at the limits of int.
    void truncation()
    {
        QCOMPARE(truncInt(2.9), 2);
        QCOMPARE(truncInt(-2.9), -2);
        QCOMPARE(truncInt(std::nan("")), 0);
        QCOMPARE(truncInt(-INFINITY), std::numeric_limits<int>::min());
        QCOMPARE(truncInt(1e30), std::numeric_limits<int>::max());
    }

    // Point numbers 0 to 4 are the bands in use here, 100 is the low cut and 200 the high cut.
    // Other numbers in the rows give an empty text.
    void info_data()
    {
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("text");
        QTest::newRow("band") << 3 << "F:1000  G:-3.5  Q:1.4";
        // The gain is rounded down to a tenth, not to the nearest: 3.47 shows as 3.4, while -3.47
        // shows as -3.5. Frequencies lose their fraction, so 512.9 shows as 512.
        QTest::newRow("boost") << 1 << "F:155  G:3.4  Q:0.6";
        QTest::newRow("flat") << 0 << "F:50  G:0.0  Q:2.0";
        QTest::newRow("fraction of a hertz") << 2 << "F:512  G:-12.0  Q:15.0";
        QTest::newRow("low cut") << 100 << "F:632";
        QTest::newRow("high cut") << 200 << "F:12000";
        QTest::newRow("nothing") << -1 << "";
        QTest::newRow("band not in use") << 7 << "";
        QTest::newRow("between the cuts") << 150 << "";
    }
    void info()
    {
        QFETCH(int, point);
        QFETCH(QString, text);
        GEQ_Data d;
        d.bandCount = 5;
        const float freq[5] = {50, 155, 512.9f, 1000, 7508};
        const float gain[5] = {0, 3.47f, -12, -3.47f, 0};
        const float q[5] = {2, 0.6f, 15, 1.4f, 0.6f};
        for (int i = 0; i < 5; ++i) {
            d.freq[i] = freq[i];
            d.gain[i] = gain[i];
            d.q[i] = q[i];
        }
        // Band 7 gets a gain although only five bands are in use, so its empty text must come from
        // bandCount and not from zero data.
        d.gain[7] = 5;
        d.cutFreq[0] = 632.7f;
        d.cutFreq[1] = 12000;
        QCOMPARE(infoText(d, point), text);
    }

    // One call moves at most one edge. When the new rectangle sticks out at two sides, left goes
    // before top and right before bottom, and the opposite edge stays where it was.
    void hitArea_data()
    {
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<QRectF>("r");
        QTest::addColumn<QRectF>("grown");
        const QRectF a(100, 100, 22, 22);
        QTest::newRow("empty takes the rect") << QRectF() << a << a;
        QTest::newRow("zero width takes the rect") << QRectF(5, 5, 0, 30) << a << a;
        // The left edge moves from 100 to 90 and the right edge stays at 122, so the width becomes
        // 32. The part above y = 100 is not taken in.
        QTest::newRow("left and above: left edge only")
            << a << QRectF(90, 90, 22, 22) << QRectF(90, 100, 32, 22);
        QTest::newRow("above: top edge only") << a << QRectF(100, 90, 22, 22) << QRectF(100, 90, 22, 32);
        QTest::newRow("right and below: right edge only")
            << a << QRectF(110, 110, 22, 22) << QRectF(100, 100, 32, 22);
        QTest::newRow("below") << a << QRectF(100, 110, 22, 22) << QRectF(100, 100, 22, 32);
        QTest::newRow("inside: unchanged") << a << QRectF(105, 105, 5, 5) << a;
    }
    void hitArea()
    {
        QFETCH(QRectF, area);
        QFETCH(QRectF, r);
        QFETCH(QRectF, grown);
        growHitArea(area, r);
        QCOMPARE(area, grown);
    }

    // QPolygonF compares point by point, so the order of the corners counts as well as the shape.
    // The same two polygons are passed in twice, so the second call must replace the old points
    // and not append to them.
    void arrows()
    {
        QPolygonF head, shaft;
        arrowPolygons(QPointF(100, 50), QPointF(132, 50), head, shaft);
        // The head is 20 px long and 10 px to each side of the axis. The shaft fills the rest,
        // from x = 112 back to the start at 100, 4 px to each side.
        QCOMPARE(head, QPolygonF({QPointF(132, 50), QPointF(112, 60), QPointF(112, 40)}));
        QCOMPARE(shaft, QPolygonF({QPointF(112, 46), QPointF(112, 54), QPointF(100, 54), QPointF(100, 46)}));
        // The left arrow is the exact mirror image.
        arrowPolygons(QPointF(100, 50), QPointF(68, 50), head, shaft);
        // Each corner is the right arrow's corner turned by 180 degrees about (100, 50): (112, 60)
        // becomes (88, 40).
        QCOMPARE(head, QPolygonF({QPointF(68, 50), QPointF(88, 40), QPointF(88, 60)}));
        QCOMPARE(shaft, QPolygonF({QPointF(88, 54), QPointF(88, 46), QPointF(100, 46), QPointF(100, 54)}));
    }

    // The offset shrinks as Q grows, which matches dragQ(), where moving outward lowers Q.
    void qArrowDistance()
    {
        QCOMPARE(qArrowOffset(15), 25.0f);
        QCOMPARE(qArrowOffset(1.2f), 140.0f);
        QVERIFY(qArrowOffset(0.3f) > qArrowOffset(1));
    }

    // Walks the line numbers 3 to 31 and sorts them into labelled and unlabelled ones. The label
    // list is compared in order, so it also checks that the labelled lines come in rising
    // frequency.
    void gridLines()
    {
        QStringList labels;
        QList<float> unlabelled;
        int frames = 0;
        for (int i = 3; i <= 31; ++i) {
            const GridLine line = gridLine(i);
            if (!line.label.isEmpty())
                labels << line.label;
            else
                unlabelled << line.freq;
            if (line.frame) {
                ++frames;
                QCOMPARE(line.freq, 20000.0f);
            }
        }
        QCOMPARE(labels, QStringList({"50", "100", "200", "500", "1K", "2K", "5K", "10K", "20K"}));
        QCOMPARE(frames, 1);
        QVERIFY(unlabelled.contains(1100.0f));
        QVERIFY(unlabelled.contains(11000.0f));
        QCOMPARE(gridLine(3).freq, 30.0f);
        // Ten line numbers further on, at 21, the frequency is ten times as high.
        QCOMPARE(gridLine(11).freq, 200.0f);
        QCOMPARE(gridLine(21).freq, 2000.0f);
        QCOMPARE(gridLine(14).label, QString("500"));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp file;
// without it the class's meta-object code would be missing at link time.
ZP_CONTROLS_TEST_MAIN(TestChartMath)
#include "tst_chartmath.moc"
