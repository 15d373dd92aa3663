#include "consolesays.h"

#include "detailpage.h"
#include "eqpick.h"
#include "storeonlysink.h"
#include "storeredraw.h"
#include "userhold.h"

namespace zptest {

namespace {

// The window's sink as far as the store and the chart's pick go.
struct PickingSink : TouchSink {
    void synchronized(int code, int channel, int value, int, int, int, int) override
    {
        EqPick::noteConsole(code, channel, value);
    }
};

} // namespace

QByteArray payloadOf(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

ReceiveDispatch::Result consoleStores(const QByteArray &payload, bool relayed)
{
    PickingSink sink;
    ReceiveDispatch dispatch(sink);
    return dispatch.dispatch(payload, relayed);
}

ReceiveDispatch::Result consoleSays(const QByteArray &payload, bool relayed)
{
    const ReceiveDispatch::Result r = consoleStores(payload, relayed);
    StoreRedraw::redrawShown();
    return r;
}

ReceiveDispatch::Result consoleSays(std::initializer_list<int> bytes)
{
    return consoleSays(payloadOf(bytes));
}

ReceiveDispatch::Result consoleSays(DetailPage &page, const QByteArray &payload, bool relayed)
{
    const ReceiveDispatch::Result r = consoleStores(payload, relayed);
    UserHold hold(page.pageWidget());
    page.redrawFromStore();
    return r;
}

ReceiveDispatch::Result consoleSays(DetailPage &page, std::initializer_list<int> bytes)
{
    return consoleSays(page, payloadOf(bytes));
}

} // namespace zptest
