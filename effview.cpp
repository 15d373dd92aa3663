#include "effview.h"

#include "alldata.h"

EFF_View::EFF_View(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
{
    setObjectName(QStringLiteral("EFF_View"));
}

void EFF_View::loadChannel(int ch)
{
    setFocus(Qt::OtherFocusReason);
    if (ch >= AllData::effChannel1 && ch <= AllData::lastEffChannel)
        channel = ch;
}

void EFF_View::setSynchronized(int, int, int, int, int, int, int) {}
