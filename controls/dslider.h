#pragma once
// Slider of the forms: one unit per wheel event, 120 on a double click, and
// its own fader scale when the ticks are on both sides.
#include <QSlider>

class DSlider : public QSlider
{
    Q_OBJECT
public:
    explicit DSlider(QWidget *parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
