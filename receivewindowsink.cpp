/*
 * Turns what the receive dispatcher reports into actions on the main window. Whatever alters the
 * content of a page ends in notePagesChanged(), so nothing is drawn from here, however many
 * messages arrive in a row. The flag set through setQuiet() holds back the EQ pick, the write
 * acknowledgement, the enabling of the window and the copy box. Page marks, FX blocks, the link
 * mode menu and the MP3 mode pass whether it is set or not.
 */
#include "receivewindowsink.h"

#include <QLabel>
#include <QMessageBox>

#include "alldata.h"
#include "eqpick.h"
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
    // The null test comes first: a null current page would otherwise match any page pointer that
    // is itself null and be reported as that page.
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

void WindowReceiveSink::synchronized(int code, int channel, int value, int, int, int, int)
{
    // The console's own EQ change selects its handle on the chart; the
    // window's frames applied again select nothing.
    if (!m_quiet)
        EqPick::noteConsole(code, channel, value);
    m_window->notePagesChanged();
}

void WindowReceiveSink::fxModeChanged()
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::writeStatusAck()
{
    if (!m_quiet)
        m_window->writeStatusAck();
}

void WindowReceiveSink::enableWindow()
{
    if (!m_quiet)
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

// The pages on show are redrawn whole from the store, so what a message
// concerns is decided as it is applied: every page on show.
void WindowReceiveSink::showHomeChannel(int)
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::reloadHomeEq(int)
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::reloadSlaveEq(int)
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::updateHomeLinkState()
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::updateOverview()
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::updateOverviewLinkStyle()
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::copyDone()
{
    // A copy frame applied again must not announce the copy to the user once more.
    if (m_quiet)
        return;
    const QString text = QLabel::tr("复制完成! ");
    // The lambda holds its own copy of the text, which stays valid even if it runs after this
    // method has returned.
    m_window->showBoxOnce(text, [text] { QMessageBox::about(nullptr, AllData::mixerTitle, text); });
}

void WindowReceiveSink::touchedKey(const QByteArray &)
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::touchedChannel(int)
{
    m_window->notePagesChanged();
}

void WindowReceiveSink::touchedAll()
{
    m_window->notePagesChanged();
}
