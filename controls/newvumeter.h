#pragma once
// Level meters of the title strips: a panel, one or two bars with fourteen
// tick lines, and a caption under the bars.
//   NewVumeter1  one bar (mono channels and buses)
//   NewVumeter2  left and right bars (stereo channels and buses)
//   NewVumeter3  as NewVumeter2 with a smaller caption (stereo inputs)
#include <QRectF>

#include "levelmeter.h"

class TitleMeter : public LevelMeter
{
    Q_OBJECT
protected:
    struct Layout {
        int bars;
        int captionPointSize;
        QRectF captionRect;
    };

    TitleMeter(QWidget *parent, const Layout &layout);
    void drawFace(QPaintDevice *device) override;
    void paintEvent(QPaintEvent *event) override;
    QRegion levelRegion(double oldLeft, double oldRight) const override;

    // Logical y of tick line i (2..15).
    static int tickY(int i);

private:
    Layout layout;
};

class NewVumeter1 : public TitleMeter
{
    Q_OBJECT
public:
    explicit NewVumeter1(QWidget *parent = nullptr);
};

class NewVumeter2 : public TitleMeter
{
    Q_OBJECT
public:
    explicit NewVumeter2(QWidget *parent = nullptr);
};

class NewVumeter3 : public TitleMeter
{
    Q_OBJECT
public:
    explicit NewVumeter3(QWidget *parent = nullptr);
};
