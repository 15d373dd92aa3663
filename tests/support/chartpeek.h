#pragma once
// Where a chart laid out its band handles, for tests that drag them.
#include <QRectF>

#include "chartview.h"

namespace zptest {

struct ChartPeek : Chartview {
    // The handle rectangle of band b as the chart last drew it; empty when
    // not drawn.
    static QRectF band(const Chartview *c, int b)
    {
        QRectF(Chartview::*rects)[31] = &ChartPeek::bandRect;
        return (c->*rects)[b];
    }
};

} // namespace zptest
