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
