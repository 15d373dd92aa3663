#pragma once
// What a page or dialog sent, and a linked main window fed by the dispatcher.
#include <QByteArray>
#include <QList>

#include "mainwindow.h"
#include "receivedispatch.h"
#include "receivewindowsink.h"

class QSignalSpy;

namespace zptest {

// The payloads of the frames a spy on CommunicationWrite(QByteArray,QByteArray)
// saw, in order; "bad ack" stands for a frame whose acknowledgement is not
// the one the console answers it with.
QList<QByteArray> sentPayloads(const QSignalSpy &spy);

// The window as the dispatcher sees it while a link stands.
struct LinkedSink : WindowReceiveSink {
    explicit LinkedSink(MainWindow *w) : WindowReceiveSink(w) {}
    bool linked() const override { return true; }
};

// The dispatcher as the window runs it: each message into the store, then
// what the pages must redraw for it redrawn.
struct RedrawingDispatch {
    RedrawingDispatch(MainWindow &w, WindowReceiveSink &s) : window(w), sink(s), inner(s) {}
    ReceiveDispatch::Result dispatch(const QByteArray &payload, bool relayed = false)
    {
        const ReceiveDispatch::Result r = inner.dispatch(payload, relayed);
        window.refreshPages();
        return r;
    }
    MainWindow &window;
    WindowReceiveSink &sink;
    ReceiveDispatch inner;
};

// A main window (started without settings files, no link) and a dispatcher
// that stores console messages into it as it does while linked.
struct DispatchWindow {
    DispatchWindow();
    MainWindow window;
    LinkedSink sink;
    RedrawingDispatch dispatch;
};

} // namespace zptest
