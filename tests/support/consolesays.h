#pragma once
// A console message as the window takes it, for the test of a page or
// dialog without a window: the receive dispatch stores it (a console EQ
// change picks its handle, as the window's sink has it do), then what
// shows the store is redrawn as the window redraws it.
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

#include "receivedispatch.h"

class DetailPage;

namespace zptest {

// A payload of these bytes.
QByteArray payloadOf(std::initializer_list<int> bytes);

// Into the store only, as the window takes a payload (a slave route
// "E2 01 ..." included); relayed: the inner payload of a slave route.
ReceiveDispatch::Result consoleStores(const QByteArray &payload, bool relayed = false);
// Into the store, then every page and dialog on show redrawn
// (StoreRedraw::redrawShown: each inside a UserHold of it).
ReceiveDispatch::Result consoleSays(const QByteArray &payload, bool relayed = false);
ReceiveDispatch::Result consoleSays(std::initializer_list<int> bytes);
// Into the store, then the detail page redrawn as the home page or the
// slave container redraws the page it shows: inside a UserHold of it.
ReceiveDispatch::Result consoleSays(DetailPage &page, const QByteArray &payload, bool relayed = false);
ReceiveDispatch::Result consoleSays(DetailPage &page, std::initializer_list<int> bytes);

// The console's message of a parameter (a command kind with its index, -1
// for none) of channel ch once change has been made to the store, laid out
// as the frame a page sends for it; the store is left as it is.
QByteArray messageWith(const std::function<void()> &change, int kind, int ch, int type = -1);

// The same by the message's code (MSG_...) and its index where it has one
// (band, shelf or assign side, bus, engine, row; -1 for none).
QByteArray codeMessageWith(const std::function<void()> &change, int code, int ch, int index = -1);

// The console's messages that make the change mutateInput names (pagetest.h)
// to input channel ch, as the console sends them: a parameter, or a row or
// block message; the store is left as it is.
QList<QByteArray> inputMessages(const QString &change, int ch);
// The same message with byte at replaced by value (an index out of range).
QByteArray withByte(QByteArray payload, int at, int value);

} // namespace zptest
