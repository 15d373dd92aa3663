#include "levelmeter.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <cmath>

LevelMeter::LevelMeter(QWidget *parent, const QColor &background, const QString &caption)
    : QWidget(parent)
    , leftValue(0)
    , rightValue(0)
    , minValue(0)
    , maxValue(127)
    , valueDim(15)
    , colorBg(background)
    , colorValue(Qt::white)
    , colorHigh(Qt::red)
    , colorMiddle(255, 180, 0)
    , colorLow(80, 255, 0)
    , colorText(210, 210, 210)
    , text(caption)
{
}

QSize LevelMeter::sizeHint() const
{
    return QSize(100, 540);
}

QSize LevelMeter::minimumSizeHint() const
{
    return QSize(10, 54);
}

void LevelMeter::setColorBg(const QColor &color)
{
    colorBg = color;
    faceChanged();
    update();
}

void LevelMeter::setColorValue(const QColor &color)
{
    colorValue = color;
    update();
}

void LevelMeter::setColorHigh(const QColor &color)
{
    colorHigh = color;
    faceChanged();
    update();
}

void LevelMeter::setColorLow(const QColor &color)
{
    colorLow = color;
    faceChanged();
    update();
}

void LevelMeter::setValueDim(int dim)
{
    valueDim = dim;
    update();
}

double LevelMeter::clamp(double value) const
{
    if (value > maxValue)
        return maxValue;
    if (value < minValue)
        return minValue;
    return value;
}

// A level that did not change draws nothing.
void LevelMeter::setLeftValue(double value)
{
    const double v = clamp(value);
    if (v == leftValue)
        return;
    leftValue = v;
    update();
}

void LevelMeter::setRightValue(double value)
{
    const double v = clamp(value);
    if (v == rightValue)
        return;
    rightValue = v;
    update();
}

void LevelMeter::setMinValue(double value)
{
    if (value == minValue)
        return;
    if (value > maxValue) {
        minValue = maxValue;
        maxValue = value;
    } else {
        minValue = value;
    }
    update();
}

void LevelMeter::setMaxValue(double value)
{
    if (value == maxValue)
        return;
    if (value < minValue) {
        maxValue = minValue;
        minValue = value;
    } else {
        maxValue = value;
    }
    update();
}

void LevelMeter::setText(const QString &caption)
{
    if (caption == text)
        return;
    text = caption;
    faceChanged(); // shown at the next repaint
}

double LevelMeter::coverHeight(double v, double fullHeight) const
{
    if (maxValue == minValue)
        return v <= minValue ? fullHeight : 0.0;
    return fullHeight - std::fabs((minValue - v) * fullHeight / (maxValue - minValue));
}

void LevelMeter::paintFace(QPaintEvent *event)
{
    // Where the widget lands on the device; only a raster image whose pixels
    // under the whole widget are being painted can be read back.
    QImage *device = nullptr;
    QRect target;
    qreal ratio = 1;
    if ((QRegion(rect()) - event->region()).isEmpty()) {
        QPainter probe(this);
        QPaintDevice *pixels = probe.paintEngine() ? probe.paintEngine()->paintDevice() : nullptr;
        const QTransform t = probe.deviceTransform();
        if (pixels && pixels->devType() == QInternal::Image && t.type() <= QTransform::TxScale
            && t.m11() == t.m22() && t.m11() > 0) {
            device = static_cast<QImage *>(pixels);
            ratio = t.m11();
            target = t.mapRect(QRectF(rect())).toRect();
            if (!device->rect().contains(target) || QRectF(target) != t.mapRect(QRectF(rect())))
                device = nullptr;
        }
    }
    if (!device) {
        drawFace(this);
        return;
    }
    const QImage under = device->copy(target);
    if (faceValid && under == ground && target == faceTarget && device->format() == face.format()) {
        QPainter copy(this);
        copy.setCompositionMode(QPainter::CompositionMode_Source);
        copy.drawImage(QPointF(0, 0), face);
        return;
    }
    // Drawn where it lands, so the pixels are those of drawing it every time.
    drawFace(this);
    ground = under;
    face = device->copy(target);
    face.setDevicePixelRatio(ratio);
    faceTarget = target;
    faceValid = true;
}

void LevelMeter::beginPass(QPainter &painter, QPaintDevice *device)
{
    painter.begin(device ? device : this);
    painter.setWindow(0, 0, 100, 540);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void LevelMeter::drawPanel(QPainter &painter, qreal roundness) const
{
    painter.setPen(QPen(QBrush(colorBg), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient shade(QPointF(85, 250), QPointF(95, 250));
    shade.setSpread(QGradient::PadSpread);
    shade.setColorAt(0, colorBg.darker(60));
    shade.setColorAt(1, colorBg);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(10, 5, 80, 530), roundness, roundness, Qt::RelativeSize);
}

QLinearGradient LevelMeter::barGradient(qreal bottom) const
{
    QLinearGradient bar(QPointF(50, 0), QPointF(50, bottom));
    bar.setSpread(QGradient::PadSpread);
    bar.setColorAt(0, colorHigh);
    bar.setColorAt(0.3, colorMiddle);
    bar.setColorAt(0.5, colorLow);
    bar.setColorAt(1.0, colorLow);
    return bar;
}
