#include "mainview.h"

#include <QVBoxLayout>

#include "alldata.h"
#include "chartview.h"
#include "digitalview.h"
#include "effview.h"
#include "eqreset.h"
#include "inputview.h"
#include "mainoutputview.h"
#include "outputview.h"
#include "auxoutputview.h"
#include "stereoview.h"

namespace {
const int FirstInput = 0;
}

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
    m_stereo = new StereoView(m_chart, this);
    m_digital = new DigitalView(m_chart, this);
    addPage(m_input, m_input, &FirstInput, &AllData::lastInputChannel);
    addPage(m_stereo, m_stereo, &AllData::stereo1Channel, &AllData::stereo2Channel);
    addPage(m_digital, m_digital, &AllData::digitalChannel, &AllData::digitalChannel);
    connect(m_input, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    m_output = new OutputView(m_chart, this);
    addPage(m_output, m_output, &AllData::subChannel1, &AllData::lastSubChannel);
    connect(m_output, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    auto *aux = new AuxOutputView(m_chart, this);
    addPage(aux, aux, &AllData::auxChannel1, &AllData::lastAuxChannel);
    auto *effects = new EFF_View(m_chart, this);
    addPage(effects, effects, &AllData::effChannel1, &AllData::lastEffChannel);
    connect(this, SIGNAL(FxModechange()), effects, SLOT(onParamInit()));
    auto *mainOutput = new MainOutputView(m_chart, this);
    addPage(mainOutput, mainOutput, &AllData::mainChannel, &AllData::mainChannel);

    // The chart is shared: its edits go only to the page of the channel on show.
    connect(m_chart, &Chartview::valueChange, this, [this](GEQ_Param p) {
        if (DetailPage *page = shownPage())
            page->setEQParam(p);
    });
    connect(m_chart, &Chartview::sizeChange, this, [this] {
        if (DetailPage *page = shownPage())
            page->updateCutControls();
    });
    connect(m_chart, &Chartview::selectChang, this, [this](int band) {
        if (DetailPage *page = shownPage())
            page->focusBand(band);
    });
    // Shown only while a slave unit is connected.
    hideAllExpand();
}

void MainView::addPage(DetailPage *page, QWidget *widget, const int *first, const int *last)
{
    widget->hide();
    layout()->addWidget(widget);
    connect(widget, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(setSynchronized_sign(int,int,int,int,int,int,int)), widget,
            SLOT(setSynchronized(int,int,int,int,int,int,int)));
    m_pages.add(page, first, last);
}

DetailPage *MainView::pageFor(int channel) const
{
    return m_pages.pageFor(channel);
}

DetailPage *MainView::shownPage() const
{
    return pageFor(AllData::currentChannel);
}

void MainView::showChannel(int channel)
{
    AllData::currentChannel = channel;
    DetailPage *page = pageFor(channel);
    for (DetailPage *p : m_pages.pages())
        if (p != page)
            p->pageWidget()->hide();
    if (page) {
        page->pageWidget()->show();
        page->loadChannel(channel);
    }
}

void MainView::reloadEQ(int channel)
{
    // Only the page on show: the shared chart never takes another page's EQ.
    DetailPage *page = pageFor(channel);
    if (page && page == shownPage())
        page->reloadEQ();
}

void MainView::hideAllExpand()
{
    for (DetailPage *p : m_pages.pages())
        p->hideExpand();
}

void MainView::showAllExpand()
{
    for (DetailPage *p : m_pages.pages())
        p->showExpand();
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
