#include "mainview.h"

#include <QVBoxLayout>

#include "alldata.h"
#include "chartview.h"
#include "eqreset.h"
#include "inputview.h"

MainView::MainView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MainView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_chart = new Chartview(this);
    m_chart->setObjectName(QStringLiteral("chartView"));
    layout->addWidget(m_chart, 1);
    m_input = new InputView(m_chart, this);
    m_input->hide();
    layout->addWidget(m_input);

    connect(m_input, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(m_input, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    connect(this, SIGNAL(setSynchronized_sign(int,int,int,int,int,int,int)), m_input,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    // The chart is shared: its edits go to the input page only while an
    // input channel is shown.
    connect(m_chart, &Chartview::valueChange, this, [this](GEQ_Param p) {
        if (inputShown())
            m_input->setEQParam(p);
    });
    connect(m_chart, &Chartview::sizeChange, this, [this] {
        if (inputShown())
            m_input->updateCutControls();
    });
    connect(m_chart, &Chartview::selectChang, this, [this](int band) {
        if (inputShown())
            m_input->focusBand(band);
    });
}

bool MainView::inputShown() const
{
    const int ch = AllData::currentChannel;
    return ch >= 0 && ch <= AllData::lastInputChannel;
}

void MainView::showChannel(int channel)
{
    AllData::currentChannel = channel;
    if (inputShown()) {
        m_input->show();
        m_input->loadChannel(channel);
    } else {
        m_input->hide();
    }
}

void MainView::reloadEQ(int channel)
{
    if (channel >= 0 && channel <= AllData::lastInputChannel)
        m_input->reloadEQ();
}

void MainView::hideAllExpand()
{
    m_input->hideExpand();
}

void MainView::showAllExpand()
{
    m_input->showExpand();
}

void MainView::updateLinkState()
{
    m_input->updateControl(115);
}

void MainView::setMeterL(int level)
{
    m_meters.setLeft(level);
}

void MainView::setMeterR(int level)
{
    m_meters.setRight(level);
}

void MainView::setSynchronized(int code, int channel, int d1, int d2, int d3, int d4, int d5)
{
    emit setSynchronized_sign(code, channel, d1, d2, d3, d4, d5);
}

void MainView::UpdateVumeter() {}
void MainView::on_toolButton_Reset_clicked()
{
    const int ch = AllData::currentChannel;
    if (AllData::isSlaveChannel(ch) || !resetChannelEq(ch))
        return;
    const FramePair pair = AllData::buildCommandPair(CMD_EQ_RESET, MSG_EQ_RESET, -1, -1);
    emit CommunicationWrite(pair.ack, pair.frame);
}
