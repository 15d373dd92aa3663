#pragma once
// The dispatcher's view of a linked main window that shows nothing: every
// message goes into the store, no page is told.
#include "receivedispatch.h"

namespace zptest {

struct StoreOnlySink : ReceiveSink {
    bool linked() const override { return true; }
    Page pageOnScreen() const override { return OtherPage; }
    void synchronized(int, int, int, int, int, int, int) override {}
    void fxModeChanged() override {}
    void writeStatusAck() override {}
    void enableWindow() override {}
    void parseFxModeBlock(int, const QByteArray &, bool) override {}
    void updateLinkModeMenu(int) override {}
    void mp3PlayMode(int) override {}
    void showHomeChannel(int) override {}
    void reloadHomeEq(int) override {}
    void reloadSlaveEq(int) override {}
    void updateHomeLinkState() override {}
    void updateOverview() override {}
    void updateOverviewLinkStyle() override {}
    void copyDone() override {}
};

} // namespace zptest
