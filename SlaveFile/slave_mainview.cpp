#include "slave_mainview.h"

#include "alldata.h"

Slavemainview::Slavemainview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Slavemainview"));
}

void Slavemainview::showChannel(int channel)
{
    AllData::currentChannel = channel;
}

void Slavemainview::reloadEQ(int) {}

void Slavemainview::setMeterL(int level)
{
    m_meters.setLeft(level);
}

void Slavemainview::setMeterR(int level)
{
    m_meters.setRight(level);
}

void Slavemainview::setSynchronized(int, int, int, int, int, int, int) {}
void Slavemainview::UpdateVumeter() {}
void Slavemainview::on_toolButton_Reset_clicked() {}
