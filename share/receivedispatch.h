#pragma once
// Receive side of the console's parameter messages, bulk rows and channel
// operations: every message is stored into the parameter store and announced
// to the pages through a sink that the main window implements.
#include <QByteArray>
#include <QtGlobal>

// What the dispatcher needs of the main window.
class ReceiveSink
{
public:
    enum Page { OtherPage, HomePage, OverviewPage, SlaveHomePage, SlaveOverviewPage };

    virtual ~ReceiveSink() = default;
    virtual bool linked() const = 0;      // the console link is accepted
    virtual Page pageOnScreen() const = 0; // current page of the page stack
    virtual void synchronized(int a1, int a2, int a3, int a4, int a5, int a6, int a7) = 0;
    virtual void fxModeChanged() = 0;
    virtual void writeStatusAck() = 0; // unsequenced F5 7F, written raw
    virtual void enableWindow() = 0;
    // The 47-byte effect-mode block of an engine (relative index).
    virtual void parseFxModeBlock(int engine, const QByteArray &block, bool slave) = 0;
    virtual void updateLinkModeMenu(int mode) = 0;
    virtual void mp3PlayMode(int mode) = 0;
    virtual void showHomeChannel(int ch) = 0;  // home page shows the channel
    virtual void reloadHomeEq(int ch) = 0;     // home page reloads a channel's EQ
    virtual void reloadSlaveEq(int ch) = 0;    // slave container reloads a channel's EQ
    virtual void updateHomeLinkState() = 0;
    virtual void updateOverview() = 0;         // every overview strip from the store
    virtual void updateOverviewLinkStyle() = 0;
    virtual void copyDone() = 0;               // the "copy done" box

    // What a message stored, told while it is applied. A key is the send
    // queue's key of the one parameter changed (communication::payloadKey,
    // without a route: for a relayed message the inner message's key); a
    // channel (unified index) means anything of it may have changed, its
    // record and its routing cells; all means anything may have.
    virtual void touchedKey(const QByteArray &key) { Q_UNUSED(key) }
    virtual void touchedChannel(int channel) { Q_UNUSED(channel) }
    virtual void touchedAll() {}
};

// A linked window that shows nothing: the dispatch stores every message,
// no page and no console is told.
class StoreOnlySink : public ReceiveSink
{
public:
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

class ReceiveDispatch
{
public:
    enum Result {
        NotHandled, // not a code of this dispatcher
        Handled,    // done: the keep-alive timer is restarted
        Dropped     // not linked, or shorter than its layout: no restart
    };

    explicit ReceiveDispatch(ReceiveSink &sink) : m_sink(sink) {}

    // A top-level payload, or with relayed set the inner payload of a slave
    // route from position 1 (the E2 01 prefix removed).
    Result dispatch(const QByteArray &payload, bool relayed = false);
    // What a payload does to the store as the window receives it: a dump or
    // a scene's data items, the slave unit's block, a slave route's message,
    // or a message for dispatch. The one definition of what a frame, the
    // console's or the window's own, does to the store.
    Result receive(const QByteArray &payload);

private:
    ReceiveSink &m_sink;
};
