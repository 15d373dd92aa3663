#pragma once
// Value types and plain maths of the EQ chart: axis mapping, band and cut
// filter responses, the cut-slider law, drag rules, the information text and
// the hit-area and arrow geometry. No widget state; Chartview calls these.
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QtGlobal>

// Whole EQ state of one channel as the chart holds it.
struct GEQ_Data {
    float freq[31] = {};   // Hz
    float gain[31] = {};   // dB
    float q[31] = {};
    qint32 type[31] = {};  // 127 = shelf (bands 0 and 4 only), else peaking
    float cutFreq[2] = {}; // [0] low cut, [1] high cut, Hz
    qint32 cutType[2] = {};
    qint32 bandCount = -1; // bands in use; -1 = nothing loaded
};

// One edit reported by the chart.
struct GEQ_Param {
    float gain = 0;   // dB
    float q = 0;
    qint16 freq = 0;  // Hz
    qint16 index = 0; // 0..30 band, 100 low cut, 200 high cut
};

namespace chartmath {

constexpr int MaxBands = 31;
constexpr int LowCutPoint = 100;
constexpr int HighCutPoint = 200;
constexpr int ShelfType = 127;
constexpr double Ln20 = 2.995732273553991;
constexpr float Ln10 = 2.30258509f;
constexpr int MinFreq = 20;
constexpr int MaxFreq = 20000;

constexpr int BandSampleFirst = 8;   // 24 samples per octave
constexpr int BandSampleLast = 252;
constexpr int SumSampleFirst = 27;   // 72 samples per octave
constexpr int SumSampleLast = 743;

// Truncates toward zero; NaN gives 0 and values beyond the int range saturate.
int truncInt(double v);

// Axis mapping: x = (ln f - ln 20) * xScale + plotLeft, y = (12 - dB) * yScale + plotTop.
float xAtFreq(float f, float plotLeft, float xScale);
float yAtGain(float dB, float plotTop, float yScale);
// Drag inverse of xAtFreq with the base 2.71828, truncated to whole hertz.
int freqAtX(float x, float plotLeft, float xScale);
// Frequency of a drag to x: 20 at or left of the plot, 20000 at or right of it.
int dragFreq(int x, float plotLeft, float plotWidth, float xScale);
// Gain of a drag to y, limited to -12..+12 dB.
float dragGain(int y, float plotTop, float yScale);
// Q of a Q-arrow drag by dx pixels outward, limited to 0.3..15.
float dragQ(float pressQ, int dx);

// Sample frequencies of the band curves (i = 8..252) and the sum curve (i = 27..743).
float bandSampleFreq(int i);
float sumSampleFreq(int i);

enum class Shape { Peak, LowShelf, HighShelf };
// Band 0 with type 127 is a low shelf, band 4 with type 127 a high shelf.
Shape bandShape(int band, int type);
// A = 10^(gain / 40).
float bandAmplitude(float gainDb);
// Squared magnitude and response in dB of one band at f (centre fc, amplitude A, quality q).
float bandMagnitude2(float f, float fc, float a, float q, Shape shape);
double bandResponseDb(float f, float fc, float a, float q, Shape shape);

// Section Qs of cut filter type 0..9 (0 = section absent). False for any other type.
bool cutSectionQs(int type, float qs[4]);
// Summed response in dB of the present sections of both cut filters at f.
double cutResponseDb(float f, float lowFreq, const float lowQs[4], float highFreq,
                     const float highQs[4]);

// One band of the sum: centre, amplitude, quality and shape.
struct BandTerm {
    float fc;
    float a;
    float q;
    Shape shape;
};
// Sum in dB of the bands' responses and cutResponseDb at f, formed as the dB
// of the product of the squared magnitudes (one logarithm per frequency).
double totalResponseDb(float f, const BandTerm *bands, int count, float lowFreq, const float lowQs[4],
                       float highFreq, const float highQs[4]);

// Cut slider law (0..1000 over the log axis); both give 0 while the plot has no width.
int cutSliderPos(float hz, float plotWidth, float xScale);
int cutSliderFreq(int pos, float plotWidth, float xScale);

// Distance of the Q arrows' bases from the handle centre.
float qArrowOffset(float q);

// Text written for the selected handle; empty when it names no band or cut handle.
QString infoText(const GEQ_Data &data, int point);

// Grows the hit area by r, one edge at most (see Chartview::hitTest).
void growHitArea(QRectF &area, const QRectF &r);

// Head triangle and shaft quadrilateral of an arrow from `from` to `tip`.
void arrowPolygons(QPointF from, QPointF tip, QPolygonF &head, QPolygonF &shaft);

// Drawing a long outline in narrow clipped slabs keeps each rasterisation
// small (much faster) while every pixel comes out as if drawn whole. A slab
// starts at whole pixel `left`; points first..last (indices) are all whose
// segments come within `margin` pixels of it. Empty unless x never decreases.
struct Slab {
    int left;
    int first;
    int last;
};
QVector<Slab> slabs(const QPointF *points, int count, int width, qreal margin);

// Vertical grid line i (3..31): its frequency and label ("" for none).
struct GridLine {
    float freq;
    QString label;
    bool frame; // the right frame line (20 kHz)
};
GridLine gridLine(int i);

} // namespace chartmath
