#pragma once
// Single-bar level meter of the overview and channel pages. Only the left
// level is drawn; a stereo display uses two meters.
#include "levelmeter.h"

class Vumeter2 : public LevelMeter
{
    Q_OBJECT
public:
    explicit Vumeter2(QWidget *parent = nullptr);

protected:
    void drawFace(QPaintDevice *device) override;
    void paintEvent(QPaintEvent *event) override;
    QRegion levelRegion(double oldLeft, double oldRight) const override;
};
