#include "receivewindowsink.h"

#include <QLabel>
#include <QMessageBox>

#include "alldata.h"
#include "payloadkinds.h"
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

void WindowReceiveSink::begin(const QByteArray &payload)
{
    m_valueKey = communication::valueKey(payload);
    m_announced = 0;
}

void WindowReceiveSink::synchronized(int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    QByteArray key;
    if (!m_valueKey.isEmpty()) {
        key = 'v' + m_valueKey + QByteArray::number(m_announced++);
    } else {
        const int args[7] = {a1, a2, a3, a4, a5, a6, a7};
        key = 's' + QByteArray(reinterpret_cast<const char *>(args), sizeof args);
    }
    MainWindow *w = m_window;
    m_window->noteRefresh(key, [=] { emit w->Synchronized_sign(a1, a2, a3, a4, a5, a6, a7); });
}

void WindowReceiveSink::fxModeChanged()
{
    MainWindow *w = m_window;
    m_window->noteRefresh(QByteArrayLiteral("effect mode"), [w] { emit w->FxModeChange(); });
}

void WindowReceiveSink::writeStatusAck()
{
    if (!m_puttingBack)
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
    MainWindow *w = m_window;
    m_window->noteRefresh(QByteArrayLiteral("home channel"), [w, ch] { w->homePage()->showChannel(ch); });
}

void WindowReceiveSink::reloadHomeEq(int ch)
{
    MainWindow *w = m_window;
    m_window->noteRefresh("home eq " + QByteArray::number(ch), [w, ch] { w->homePage()->reloadEQ(ch); });
}

void WindowReceiveSink::reloadSlaveEq(int ch)
{
    MainWindow *w = m_window;
    m_window->noteRefresh("slave eq " + QByteArray::number(ch), [w, ch] { w->slaveContainerPage()->reloadEQ(ch); });
}

void WindowReceiveSink::updateHomeLinkState()
{
    MainWindow *w = m_window;
    m_window->noteRefresh(QByteArrayLiteral("home link state"), [w] { w->homePage()->updateLinkState(); });
}

void WindowReceiveSink::updateOverview()
{
    MainWindow *w = m_window;
    m_window->noteRefresh(QByteArrayLiteral("overview"), [w] { w->overviewPage()->updateAll(); });
}

void WindowReceiveSink::updateOverviewLinkStyle()
{
    MainWindow *w = m_window;
    m_window->noteRefresh(QByteArrayLiteral("overview link style"), [w] { w->overviewPage()->updateLinkStyle(); });
}

void WindowReceiveSink::copyDone()
{
    const QString text = QLabel::tr("复制完成! ");
    m_window->showBoxOnce(text, [text] { QMessageBox::about(nullptr, AllData::mixerTitle, text); });
}

void WindowReceiveSink::touchedKey(const QByteArray &key)
{
    if (m_touch)
        m_touch->keys.insert(key);
}

void WindowReceiveSink::touchedChannel(int channel)
{
    if (m_touch)
        m_touch->channels.insert(channel);
}

void WindowReceiveSink::touchedAll()
{
    if (m_touch)
        m_touch->all = true;
}
