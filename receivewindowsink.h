#pragma once
// The main window as the receive dispatcher's sink, through its public
// members only. Replies, boxes and the window's state act at once; a change
// of what pages show marks them to be redrawn from the store, once for many.
#include <QByteArray>

#include "receivedispatch.h"

class MainWindow;

class WindowReceiveSink : public ReceiveSink
{
public:
    explicit WindowReceiveSink(MainWindow *window) : m_window(window) {}

    // While the window's own frames are applied again, only the store
    // changes: nothing is told to the console or the user.
    void setQuiet(bool on) { m_quiet = on; }

    bool linked() const override;
    Page pageOnScreen() const override;
    void synchronized(int a1, int a2, int a3, int a4, int a5, int a6, int a7) override;
    void fxModeChanged() override;
    void writeStatusAck() override;
    void enableWindow() override;
    void parseFxModeBlock(int engine, const QByteArray &block, bool slave) override;
    void updateLinkModeMenu(int mode) override;
    void mp3PlayMode(int mode) override;
    void showHomeChannel(int ch) override;
    void reloadHomeEq(int ch) override;
    void reloadSlaveEq(int ch) override;
    void updateHomeLinkState() override;
    void updateOverview() override;
    void updateOverviewLinkStyle() override;
    void copyDone() override;
    void touchedKey(const QByteArray &key) override;
    void touchedChannel(int channel) override;
    void touchedAll() override;

private:
    MainWindow *m_window;
    bool m_quiet = false;
};
