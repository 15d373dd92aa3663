#pragma once
// The main window as the receive dispatcher's sink, through its public
// members only. Replies, boxes and the window's state act at once; page
// refreshes are noted with the window and run once for many.
#include <QByteArray>

#include "pendingedits.h"
#include "receivedispatch.h"

class MainWindow;

class WindowReceiveSink : public ReceiveSink
{
public:
    explicit WindowReceiveSink(MainWindow *window) : m_window(window) {}

    // The payload whose announcements follow. Those of a value are told
    // apart by its parameter (a newer value's replace them), any other's by
    // all they say.
    void begin(const QByteArray &payload);
    // Where what a message stores is noted; none, nothing is noted.
    void setTouch(communication::PendingEdits::Touch *t) { m_touch = t; }
    // While held edits are applied again, nothing is told to the console.
    void setPuttingBack(bool on) { m_puttingBack = on; }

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
    QByteArray m_valueKey;
    int m_announced = 0;
    communication::PendingEdits::Touch *m_touch = nullptr;
    bool m_puttingBack = false;
};
