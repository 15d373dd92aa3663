/*
 * Draws the meters in two layers on LevelMeter's 100 x 540 logical window. drawFace supplies what
 * does not depend on the levels, and paintEvent has paintFace put it down first, then darkens the
 * unlit top of each bar and draws the ticks. levelRegion tells the base class which rows a level
 * change touches, so its rectangles must keep to the geometry paintEvent uses.
 */
#include "newvumeter.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace {
const qreal kBarTop = 15;
const qreal kBarHeight = 445;
} // namespace

TitleMeter::TitleMeter(QWidget *parent, const Layout &layout)
    : LevelMeter(parent, QColor(55, 55, 55), QStringLiteral("25"))
    , layout(layout)
{
}

int TitleMeter::tickY(int i)
{
    return 500 - 445 * i / 15;
}

void TitleMeter::drawFace(QPaintDevice *device)
{
    {
        // This painter has a scope of its own because a device takes one active painter at a time;
        // it must end before bars begins.
        QPainter panel;
        beginPass(panel, device);
        drawPanel(panel, 3);
        panel.setPen(QPen(QBrush(colorText), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        panel.setFont(QFont(QStringLiteral("Microsoft Yahei"), layout.captionPointSize, 57, false));
        panel.drawText(layout.captionRect, Qt::AlignCenter, text);
    }

    QPainter bars;
    beginPass(bars, device);
    bars.setBrush(barGradient(500));
    if (layout.bars == 1) {
        bars.drawRect(QRectF(17, kBarTop, 65, kBarHeight));
    } else {
        bars.drawRect(QRectF(17, kBarTop, 31, kBarHeight));
        bars.drawRect(QRectF(50, kBarTop, 31, kBarHeight));
    }
}

// The cover and the tick lines over it follow the levels; the rest is the
// face drawn once.
void TitleMeter::paintEvent(QPaintEvent *event)
{
    paintFace(event);
    QPainter bars;
    beginPass(bars);
    if (layout.bars == 1) {
        // The cover hangs from the bar's top, so the lit part stays at the bottom. With the range
        // 0 to 127, level 63.5 gives a cover of 222.5 and leaves the bar lit from y 237.5 to 460.
        bars.setBrush(QColor(40, 40, 40, 225));
        bars.drawRect(QRectF(17, kBarTop, 65, coverHeight(leftValue, kBarHeight)));
    } else {
        bars.setBrush(QColor(40, 40, 40, 225));
        bars.drawRect(QRectF(17, kBarTop, 30, coverHeight(leftValue, kBarHeight)));
        bars.drawRect(QRectF(50, kBarTop, 30, coverHeight(rightValue, kBarHeight)));
    }

    bars.setPen(QPen(QBrush(QColor(20, 20, 20)), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 2; i <= 15; ++i) {
        const qreal y = tickY(i);
        // The rectangle includes the pen: 1.5 above and below the line, and square caps 1.5 beyond
        // x 21 and 79.
        if (!inPaint(event, QRectF(19.5, y - 1.5, 61, 3)))
            continue; // nothing of it is painted
        if (layout.bars == 1) {
            bars.drawLine(QLineF(21, y, 79, y));
        } else {
            bars.drawLine(QLineF(21, y, 44, y));
            bars.drawLine(QLineF(52, y, 79, y));
        }
    }
}

// The rows each cover's bottom moves over.
QRegion TitleMeter::levelRegion(double oldLeft, double oldRight) const
{
    // The half unit on each side holds the cover's one-unit outline. Going from 0 to 63.5 in the
    // range 0 to 127 moves the bottom from 445 to 222.5, which gives y 237 and height 223.5.
    auto moved = [this](double x, double w, double from, double to) {
        const double a = coverHeight(from, kBarHeight), b = coverHeight(to, kBarHeight);
        if (a == b)
            return QRegion();
        return QRegion(toWidget(QRectF(x - 0.5, kBarTop + qMin(a, b) - 0.5, w + 1, qAbs(a - b) + 1)));
    };
    // A change of the right level alone gives an empty region here, and levelsMoved then schedules
    // no paint.
    if (layout.bars == 1)
        return moved(17, 65, oldLeft, leftValue);
    return moved(17, 30, oldLeft, leftValue) + moved(50, 30, oldRight, rightValue);
}

NewVumeter1::NewVumeter1(QWidget *parent)
    : TitleMeter(parent, {1, 38, QRectF(0, 475, 100, 50)})
{
}

NewVumeter2::NewVumeter2(QWidget *parent)
    : TitleMeter(parent, {2, 38, QRectF(20, 465, 60, 70)})
{
}

NewVumeter3::NewVumeter3(QWidget *parent)
    : TitleMeter(parent, {2, 28, QRectF(20, 465, 60, 70)})
{
}
