#include "slave_mainview.h"

#include "alldata.h"
#include "eqreset.h"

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
void Slavemainview::on_toolButton_Reset_clicked()
{
    const int ch = AllData::currentChannel;
    if (!AllData::isSlaveChannel(ch) || !resetChannelEq(ch))
        return;
    reloadEQ(ch);
    const FramePair pair = AllData::buildCommandPair(CMD_EQ_RESET, MSG_EQ_RESET, -1, -1);
    emit CommunicationWrite(pair.ack, pair.frame);
}
