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

// A main window (started without settings files) that counts as linked, and
// a dispatcher that stores console messages into it.
struct LinkedWindow {
    LinkedWindow();
    MainWindow window;
    WindowReceiveSink sink;
    ReceiveDispatch dispatch;
};

} // namespace zptest
