#pragma once
// Members, slots and drawing pieces shared by the level meters. Each meter
// class draws itself on top of these.
#include <QColor>
#include <QLinearGradient>
#include <QString>
#include <QWidget>

#include <QImage>
#include <QPointer>

class QPaintDevice;
class QPainter;
class MeterSync;

class LevelMeter : public QWidget
{
    Q_OBJECT
public:
    ~LevelMeter() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Part of the meters' interface; never emitted.
    void valueLChanged(double value);
    void valueRChanged(double value);

public slots:
    void setColorBg(const QColor &color);
    void setColorValue(const QColor &color);
    void setColorHigh(const QColor &color);
    void setColorLow(const QColor &color);
    void setValueDim(int dim);
    void setLeftValue(double value);
    void setRightValue(double value);
    void setMinValue(double value);
    void setMaxValue(double value);
    void setText(const QString &caption);

protected:
    LevelMeter(QWidget *parent, const QColor &background, const QString &caption);

    // Height of the cover over a bar of the given full height at level v:
    // the whole bar at the minimum, nothing at the maximum. An empty range
    // covers a level at or below its bound and lights one above it.
    double coverHeight(double v, double fullHeight) const;

    // Opens a pass on the device (the widget by default): logical window
    // 100 x 540, antialiased.
    void beginPass(QPainter &painter, QPaintDevice *device = nullptr);
    // What does not follow the levels (panel, lit bars, caption) is drawn by
    // drawFace, in passes of its own on the given device. paintFace draws it
    // on the widget: on a raster image it is drawn once, read back, and copied
    // in again while the ground under the widget, its place on the image and
    // the face stay the same; the pixels are those of drawing it every time.
    virtual void drawFace(QPaintDevice *device) = 0;
    void paintFace(QPaintEvent *event);
    // The face is drawn again at the next paint.
    void faceChanged() { faceValid = false; }

    // A level change repaints only what it changes: the region of the widget
    // that differs between the old levels and the present ones (the whole
    // widget by default). While the face kept from the window's back buffer
    // still lies where it was taken, the window paints such a change with the
    // meter opaque: nothing under the meter is painted again, the meter copies
    // its kept face (the ground and its static parts) into the changed region
    // and draws its levels over it.
    virtual QRegion levelRegion(double oldLeft, double oldRight) const;
    // Whether a rectangle of the logical window meets the paint.
    bool inPaint(const QPaintEvent *event, const QRectF &logical) const;
    // The widget rectangle that holds a logical one, a pixel more each side.
    QRect toWidget(const QRectF &logical) const;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The rounded panel with its lighter left part.
    void drawPanel(QPainter &painter, qreal roundness) const;
    // Red at the top, orange, then green over the lower half.
    QLinearGradient barGradient(qreal bottom) const;

    double leftValue;
    double rightValue;
    double minValue;
    double maxValue;
    int valueDim;
    QColor colorBg;
    QColor colorValue;
    QColor colorHigh;
    QColor colorMiddle;
    QColor colorLow;
    QColor colorText;
    QString text;

private:
    friend class MeterSync;
    double clamp(double value) const;
    void levelsMoved(double oldLeft, double oldRight);
    // Whether the kept face can stand for what the window's back buffer would
    // show under and of the meter now.
    bool keptFaceFits() const;

    QImage ground;    // what lay under the widget when the face was drawn
    QImage face;      // the ground with the face drawn over it
    QRect faceTarget; // where on the image, in its pixels
    bool faceValid = false;
    // The face was taken from the window's back buffer, the meter at facePos
    // of faceWindow.
    QPointer<QWidget> faceWindow;
    QPoint facePos;
    QSize faceSize;
    QPointer<MeterSync> sync;
    bool chainWatched = false; // the sync watches the widgets under the meter
};
