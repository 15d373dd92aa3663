#pragma once
// Parametric EQ chart: log frequency axis 20 Hz..20 kHz, +12..-24 dB, one
// numbered handle per band, the summed response and the two cut handles.
// Drawn in three off-screen layers so a drag redraws only what changes.
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QVector>
#include <QWidget>

#include "chartmath.h"

class Chartview : public QWidget
{
    Q_OBJECT
public:
    explicit Chartview(QWidget *parent = nullptr);

    // Selected handle of every chart: -1 none, a band, 100 low cut, 200 high cut.
    static int chartSelectedPoint;

    void setGEQData(const GEQ_Data &data);
    GEQ_Data getGEQData() const;
    // A band frequency as setGEQData keeps it: inside the chart's range.
    float shownFreq(float hz) const { return hz > maxFreq ? float(maxFreq) : hz < minFreq ? float(minFreq) : hz; }
    // How many times setGEQData has run: who loaded the chart last can tell
    // whether another has since.
    int loadCount() const { return loads; }
    void setSelectedPoint(int p);
    int selectedPoint() const;
    // A mouse button went down on a handle and is not up yet.
    bool isDragging() const { return mouseDown && grabbed; }
    void setSelectedFreq(float hz);
    void setSelectedGain(float dB);
    void setSelectedQ(float q);
    // The selected band's handle to these values; a drag goes on as it was.
    void setSelectedBand(float hz, float dB, float q);
    bool isBypassed() const { return bypass; }
    void setCutFreq(int which, int hz);
    int setCutSliderPos(int which, int pos);
    int cutSliderPos(int which) const;
    void setBandType(int band, int type);
    void setBypass(bool on);
    void setDrawEnabled(bool on);
    void setCutSelectable(bool on);
    void setLowCutVisible(bool on);
    void setHighCutVisible(bool on);
    void setLowCutType(int t);
    void setHighCutType(int t);
    void setFreqRange(int min, int max);
    void setLowCutRange(int min, int max);
    void setHighCutRange(int min, int max);
    void setCutFromX(int which, int x);

signals:
    void valueChange(GEQ_Param);
    void RangeChange();
    void selectChang(int);
    void sizeChange();

public slots:
    void timerPaintIcon();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Rendering.
    void updateLayout();
    void drawGrid();
    void setCutSections(int type, int which);
    void buildBandCurve(int band);
    void buildTotalCurve();
    void drawBandArea(QPainter &painter);
    void drawTotalCurve(QPainter &painter);
    void drawBandHandle(QPainter &painter, int band, bool selected, int ringWidth);
    void drawCutHandle(QPainter &painter, int which, bool selected, int ringWidth);
    void drawArrow(QPainter &painter, QPointF from, QPointF tip);
    void drawInfoText(QPainter &painter);
    void drawBypassText(QPainter &painter);
    void redrawAll();
    void redrawSelection();
    bool startFrame(const QPixmap &base);

    float xAtFreq(float f) const;
    float freqAtX(float x) const;
    QPointF toPoint(float f, float dB) const;
    int bandType(int band) const;

    // Interaction.
    int hitTest(QPointF p);
    void growHitArea(const QRectF &r);
    void setBandFreq(int band, int hz);
    void storeCutFreq(int which, int hz);

    QPixmap gridPixmap;
    QPixmap bandsPixmap;
    QPixmap framePixmap;
    int maxFreq = 20000, minFreq = 20;
    int highCutMin = 20, highCutMax = 20000;
    int lowCutMax = 20000, lowCutMin = 20;
    bool lowCutVisible = true, highCutVisible = true;
    QColor bandColors[31];
    QRectF bandRect[31];
    QRectF qRightRect[31], qLeftRect[31];
    QRectF cutRect[2];
    bool bypass = false;
    bool drawEnabled = true;
    int dbTop = 12, dbBottom = -24;
    float widgetHeight = -1, widgetWidth = -1;
    float plotLeft = 0, plotTop = 0, plotWidth = 0, plotHeight = 0;
    int labelFontSize = 8, labelWidth = 20;
    float marginLeft = 20, marginRight = 10, marginBottom = 15, marginTop = 10;
    float yScale = 0, xScale = 0;
    float zeroY = 0;
    int gridBottom = 0, plotRight = 0;
    QPointF infoPos{0, 0};
    float lowCutSections[4] = {};
    float highCutSections[4] = {};
    QPointF lastPoint{-1, -1};
    QVector<QPointF> totalCurve, bandCurve;
    // Each band's curve as last built, and what it was built from: a redraw
    // builds again only the bands that moved.
    struct BuiltCurve {
        float fc = 0, a = 0, q = 0, left = 0, top = 0, xs = 0, ys = 0;
        int shape = -1;
        QVector<QPointF> points;
    };
    BuiltCurve builtCurves[chartmath::MaxBands];
    QVector<QPointF> polyline;
    GEQ_Data geq;

    bool mouseDown = false;
    // A drag step is telling the page its values; the step draws after.
    bool inDragStep = false;
    int loads = 0;
    bool grabbed = false;
    bool qRightGrabbed = false, qLeftGrabbed = false;
    bool cutSelectable = false;
    QPoint pressPos{0, 0};
    QPoint releasePos{0, 0};
    float pressQ = 0;
    float savedGain[31] = {};
    QList<int> hitList;
    QRectF hitArea;

private:
    bool bandSelected() const;
    int bandsInUse() const;
    void redraw();
    void fillArea(QPainter &painter, const QPolygonF &outline);
    void strokeCurve(QPainter &painter, const QVector<QPointF> &points);
    void rebuildBandsPixmap();
    void emitValueChange();
    bool applyCutX(int which, int x);
};
