#include "mainview.h"

#include "alldata.h"
#include "eqreset.h"

MainView::MainView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainView"));
}

void MainView::showChannel(int channel)
{
    AllData::currentChannel = channel;
}

void MainView::reloadEQ(int) {}
void MainView::hideAllExpand() {}
void MainView::showAllExpand() {}
void MainView::updateLinkState() {}

void MainView::setMeterL(int level)
{
    m_meters.setLeft(level);
}

void MainView::setMeterR(int level)
{
    m_meters.setRight(level);
}

void MainView::setSynchronized(int, int, int, int, int, int, int) {}
void MainView::UpdateVumeter() {}
void MainView::on_toolButton_Reset_clicked()
{
    const int ch = AllData::currentChannel;
    if (AllData::isSlaveChannel(ch) || !resetChannelEq(ch))
        return;
    const FramePair pair = AllData::buildCommandPair(CMD_EQ_RESET, MSG_EQ_RESET, -1, -1);
    emit CommunicationWrite(pair.ack, pair.frame);
}
