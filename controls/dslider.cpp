/*
 * Replaces the slider's double click and wheel handling and paints a scale beneath the standard
 * slider. The position and range stay with QSlider, which bounds what the handlers set.
 */
#include "dslider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

DSlider::DSlider(QWidget *parent)
    : QSlider(parent)
{
}

void DSlider::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    // Bounded by the range: with a maximum of 100 this gives 100.
    setSliderPosition(120);
}

// One unit up for a positive delta, one down otherwise; the event stays
// unaccepted, so the widgets around the slider see it too.
void DSlider::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    // The axis with the larger turn counts, so a sideways wheel works too; its size doesn't
    // matter, and 240 still moves one unit.
    const int delta = qAbs(angle.x()) > qAbs(angle.y()) ? angle.x() : angle.y();
    if (delta > 0)
        setValue(value() + 1);
    else
        setValue(value() - 1);
}

void DSlider::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before the base class opens its own on the same
        // widget.
        QPainter painter(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        if (tickPosition() == QSlider::TicksBothSides) {
            const int w = width() - 1;
            // At a height of 200, e is 20: major lines run from y = 20 to 180, with minor ones 5
            // px apart.
            const float e = float((height() - 40) / 8.0);
            const QRect groove =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
            const QPen major(QBrush(QColor(150, 150, 150)), 1, Qt::SolidLine);
            const QPen minor(QBrush(QColor(100, 100, 100)), 1, Qt::SolidLine);
            for (int i = 0; i <= 8; ++i) {
                const float y0 = float(i) * e + 20.0f;
                painter.setPen(major);
                painter.drawLine(1, int(y0), w, int(y0));
                painter.setPen(minor);
                for (int j = 1; j <= 3; ++j) {
                    const int yj = int(float(j) * (0.25f * e) + y0);
                    painter.drawLine(1, yj, groove.left() - 10, yj);
                    painter.drawLine(groove.left() + groove.width() + 10, yj, w, yj);
                }
            }
        }
    }
    QSlider::paintEvent(event);
}
