/*
 * Rebuilds the style option a slider paints with and asks the style for the rectangles, so
 * positions match what is drawn. The handle's present place and its place at another value share
 * this one option. Coordinates are the slider's own, as the mouse moves sent to a widget expect.
 */
#pragma once
// Where a slider's handle stands, and mouse moves with buttons held, for
// tests that hold sliders with the mouse.
#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace zptest {

inline QStyleOptionSlider sliderOption(const QSlider *s)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.subControls = QStyle::SC_None;
    opt.activeSubControls = QStyle::SC_None;
    opt.orientation = s->orientation();
    opt.maximum = s->maximum();
    opt.minimum = s->minimum();
    opt.tickPosition = s->tickPosition();
    opt.tickInterval = s->tickInterval();
    // Has to read the direction before it is set to LeftToRight below: a horizontal, non-inverted
    // slider in a right-to-left layout gives false != true, so its minimum lies at the right.
    opt.upsideDown = s->orientation() == Qt::Horizontal ? (s->invertedAppearance() != (opt.direction == Qt::RightToLeft))
                                                        : !s->invertedAppearance();
    opt.direction = Qt::LeftToRight;
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    if (s->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return opt;
}

inline QPoint sliderHandle(const QSlider *s)
{
    const QStyleOptionSlider opt = sliderOption(s);
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
}

// Where a slider's handle centre stands at value v.
inline QPoint sliderPointAt(const QSlider *s, int v)
{
    QStyleOptionSlider opt = sliderOption(s);
    const QRect groove = s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, s);
    const QRect handle = s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
    const bool horizontal = s->orientation() == Qt::Horizontal;
    const int len = horizontal ? handle.width() : handle.height();
    const int start = horizontal ? groove.x() : groove.y();
    // The handle's leading edge travels the groove less its own length: groove 100 from 0, handle
    // 10, range 0 to 100, v 50 give span 90, at 45 and centre 50.
    const int span = (horizontal ? groove.width() : groove.height()) - len;
    const int at = QStyle::sliderPositionFromValue(s->minimum(), s->maximum(), v, span, opt.upsideDown);
    return horizontal ? QPoint(start + at + len / 2, handle.center().y()) : QPoint(handle.center().x(), start + at + len / 2);
}

inline void sendMove(QWidget *w, QPoint pos, Qt::MouseButtons buttons)
{
    // A move has no causing button, so the held ones go in buttons alone.
    QMouseEvent ev(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

} // namespace zptest
