#include "receivewindowsink.h"

#include <QLabel>
#include <QMessageBox>

#include "alldata.h"
#include "mainview.h"
#include "mainwindow.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slaveselectview.h"

bool WindowReceiveSink::linked() const
{
    return m_window->connectedState() != 0;
}

ReceiveSink::Page WindowReceiveSink::pageOnScreen() const
{
    const QWidget *page = m_window->currentPage();
    if (!page)
        return OtherPage;
    if (page == m_window->homePage())
        return HomePage;
    if (page == m_window->overviewPage())
        return OverviewPage;
    if (page == m_window->slaveContainerPage())
        return SlaveHomePage;
    if (page == m_window->slaveOverviewPage())
        return SlaveOverviewPage;
    return OtherPage;
}

void WindowReceiveSink::synchronized(int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    emit m_window->Synchronized_sign(a1, a2, a3, a4, a5, a6, a7);
}

void WindowReceiveSink::fxModeChanged()
{
    emit m_window->FxModeChange();
}

void WindowReceiveSink::writeStatusAck()
{
    m_window->writeStatusAck();
}

void WindowReceiveSink::enableWindow()
{
    m_window->setEnabled(true);
}

void WindowReceiveSink::parseFxModeBlock(int engine, const QByteArray &block, bool slave)
{
    m_window->parseFxModeBlock(engine, block, slave);
}

void WindowReceiveSink::updateLinkModeMenu(int mode)
{
    m_window->updateLinkModeMenu(mode);
}

void WindowReceiveSink::mp3PlayMode(int mode)
{
    m_window->Mp3PlayMode(mode);
}

void WindowReceiveSink::showHomeChannel(int ch)
{
    m_window->homePage()->showChannel(ch);
}

void WindowReceiveSink::reloadHomeEq(int ch)
{
    m_window->homePage()->reloadEQ(ch);
}

void WindowReceiveSink::reloadSlaveEq(int ch)
{
    m_window->slaveContainerPage()->reloadEQ(ch);
}

void WindowReceiveSink::updateHomeLinkState()
{
    m_window->homePage()->updateLinkState();
}

void WindowReceiveSink::updateOverview()
{
    m_window->overviewPage()->updateAll();
}

void WindowReceiveSink::updateOverviewLinkStyle()
{
    m_window->overviewPage()->updateLinkStyle();
}

void WindowReceiveSink::copyDone()
{
    const QString text = QLabel::tr("复制完成! ");
    m_window->showBoxOnce(text, [text] { QMessageBox::about(nullptr, AllData::mixerTitle, text); });
}
