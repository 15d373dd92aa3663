#include "vumeter2.h"

#include <QPainter>

namespace {
const qreal kBarHeight = 520;
}

Vumeter2::Vumeter2(QWidget *parent)
    : LevelMeter(parent, QColor(60, 60, 60), QStringLiteral("Text"))
{
}

void Vumeter2::drawFace(QPaintDevice *device)
{
    {
        QPainter panel;
        beginPass(panel, device);
        drawPanel(panel, 5);
    }
    QPainter bar;
    beginPass(bar, device);
    bar.setBrush(barGradient(kBarHeight));
    bar.drawRoundedRect(QRectF(20, 10, 60, kBarHeight), 5, 5, Qt::RelativeSize);
}

void Vumeter2::paintEvent(QPaintEvent *event)
{
    paintFace(event);
    QPainter bar;
    beginPass(bar);
    bar.setBrush(QColor(30, 30, 30));
    bar.drawRoundedRect(QRectF(20, 10, 60, coverHeight(leftValue, kBarHeight)), 5, 5,
                        Qt::RelativeSize);
}

// The cover's corners are rounded by a share of its height, so its top rows
// change with it as well as the rows its bottom moves over.
QRegion Vumeter2::levelRegion(double oldLeft, double) const
{
    const double a = coverHeight(oldLeft, kBarHeight), b = coverHeight(leftValue, kBarHeight);
    if (a == b)
        return QRegion(); // only the right level moved, which this meter does not show
    const double corner = 0.025 * qMax(a, b);
    QRegion region(toWidget(QRectF(19.5, 9.5, 61, corner + 1)));
    region += toWidget(QRectF(19.5, 10 + qMin(a, b) - corner - 0.5, 61, qAbs(a - b) + corner + 1));
    return region;
}
