#pragma once
// A console message as the window takes it, for the test of a page or
// dialog without a window: the receive dispatch stores it (a console EQ
// change picks its handle, as the window's sink has it do), then what
// shows the store is redrawn as the window redraws it.
#include <QByteArray>

#include <initializer_list>

#include "receivedispatch.h"

class DetailPage;

namespace zptest {

// A payload of these bytes.
QByteArray payloadOf(std::initializer_list<int> bytes);

// Into the store only.
ReceiveDispatch::Result consoleStores(const QByteArray &payload, bool relayed = false);
// Into the store, then every page and dialog on show redrawn
// (StoreRedraw::redrawShown: each inside a UserHold of it).
ReceiveDispatch::Result consoleSays(const QByteArray &payload, bool relayed = false);
ReceiveDispatch::Result consoleSays(std::initializer_list<int> bytes);
// Into the store, then the detail page redrawn as the home page or the
// slave container redraws the page it shows: inside a UserHold of it.
ReceiveDispatch::Result consoleSays(DetailPage &page, const QByteArray &payload, bool relayed = false);
ReceiveDispatch::Result consoleSays(DetailPage &page, std::initializer_list<int> bytes);

} // namespace zptest
