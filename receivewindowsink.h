#pragma once
// The main window as the receive dispatcher's sink, through its public
// members only.
#include "receivedispatch.h"

class MainWindow;

class WindowReceiveSink : public ReceiveSink
{
public:
    explicit WindowReceiveSink(MainWindow *window) : m_window(window) {}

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

private:
    MainWindow *m_window;
};
