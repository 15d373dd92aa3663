/*
 * Feeds console payloads to a receive dispatch and makes such payloads out of a change to the
 * store. On the taking side consoleStores does the storing, and the consoleSays overloads redraw
 * afterwards, so what is drawn already shows the new values. On the making side the store is
 * captured, changed, encoded and restored, so a test can then feed the message and see the change
 * arrive through the dispatch alone. The encoding has to happen between the change and the
 * restore, as it reads the store.
 */
#include "consolesays.h"

#include <QHash>
#include <QPair>

#include "alldata.h"
#include "detailpage.h"
#include "eqpick.h"
#include "pagetest.h"
#include "protocol.h"
#include "storeimage.h"
#include "storeonlysink.h"
#include "storeredraw.h"
#include "userhold.h"

namespace zptest {

namespace {

// The window's sink as far as the store and the chart's pick go.
struct PickingSink : TouchSink {
    // Passes on the code, the channel and the first value; the remaining arguments play no part in
    // the pick.
    void synchronized(int code, int channel, int value, int, int, int, int) override
    {
        EqPick::noteConsole(code, channel, value);
    }
};

} // namespace

// Taking ints spares the caller casts for bytes above 0x7F. char(v) keeps the low eight bits, so
// 0x1FF would go in as FF.
QByteArray payloadOf(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

// Sink and dispatch are made anew for each payload, so neither carries anything from one message
// to the next. The sink is declared first because the dispatch refers to it and must be destroyed
// before it.
ReceiveDispatch::Result consoleStores(const QByteArray &payload, bool relayed)
{
    PickingSink sink;
    ReceiveDispatch dispatch(sink);
    return relayed ? dispatch.dispatch(payload, true) : dispatch.receive(payload);
}

// Redraws whatever the dispatch returned, so a refused message also shows that the pages stay as
// they were.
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
    // Lives until the function returns, so it spans the whole redraw. Only this page is redrawn;
    // others on show keep their picture.
    UserHold hold(page.pageWidget());
    page.redrawFromStore();
    return r;
}

ReceiveDispatch::Result consoleSays(DetailPage &page, std::initializer_list<int> bytes)
{
    return consoleSays(page, payloadOf(bytes));
}

QByteArray messageWith(const std::function<void()> &change, int kind, int ch, int type)
{
    const StoreImage saved = StoreImage::capture();
    change();
    const QByteArray m = AllData::commandPayload(kind, ch, type, -1);
    saved.restore();
    // An empty payload means the store has no command for this kind and channel. It is reported
    // and still returned, so the caller has to expect it.
    if (m.isEmpty())
        qWarning("no console message of kind %d for channel %d", kind, ch);
    return m;
}

// Finds the command kind for a message code, then leaves the work to messageWith. Most codes come
// from the table; shelf and main assign need the index to choose between two kinds, and the EQ
// block is no command and is built here.
QByteArray codeMessageWith(const std::function<void()> &change, int code, int ch, int index)
{
    static const QHash<int, int> kinds = {
        {MSG_FADER, CMD_FADER}, {MSG_MUTE, CMD_MUTE}, {MSG_PFL, CMD_PFL},
        {MSG_LOW_CUT_FREQ, CMD_LOW_CUT_FREQ}, {MSG_HIGH_CUT_FREQ, CMD_HIGH_CUT_FREQ},
        {MSG_LOW_CUT_TYPE, CMD_LOW_CUT_TYPE}, {MSG_HIGH_CUT_TYPE, CMD_HIGH_CUT_TYPE},
        {MSG_EQ_SWITCH, CMD_EQ_SWITCH}, {MSG_EQ_BAND, CMD_EQ_BAND}, {MSG_COMP_SWITCH, CMD_COMP_SWITCH},
        {MSG_COMPRESSOR, CMD_COMPRESSOR}, {MSG_GATE_SWITCH, CMD_GATE_SWITCH}, {MSG_GATE, CMD_GATE},
        {MSG_DELAY, CMD_DELAY}, {MSG_PAN, CMD_PAN}, {MSG_FX_SEND_LEVEL, CMD_FX_SEND_LEVEL},
        {MSG_SUB_ASSIGN, CMD_SUB_ASSIGN}, {MSG_AUX_SEND_LEVEL, CMD_AUX_SEND_LEVEL},
        {MSG_AUX_PRE_FADER, CMD_AUX_PRE_FADER}, {MSG_PHANTOM_48V, CMD_PHANTOM_48V},
        {MSG_FEEDBACK_SELECT, CMD_FEEDBACK_SELECT}, {MSG_PHASE, CMD_PHASE}, {MSG_INPUT_GAIN, CMD_INPUT_GAIN},
        {MSG_FX_BLOCK_SWITCH, CMD_FX_BLOCK_SWITCH}, {MSG_FEEDBACK_CHANNEL, CMD_FEEDBACK_CHANNEL},
        {MSG_FEEDBACK_PEQ_SWITCH, CMD_FEEDBACK_PEQ_SWITCH}, {MSG_FOOT_SWITCH, CMD_FOOT_SWITCH},
        {MSG_SLAVE_SEND_AUX, CMD_SLAVE_SEND_AUX}, {MSG_SLAVE_SEND_PFL, CMD_SLAVE_SEND_PFL},
        {MSG_SLAVE_SEND_LR, CMD_SLAVE_SEND_LR}, {MSG_SLAVE_SEND_OUT, CMD_SLAVE_SEND_OUT},
        {MSG_SLAVE_SEND_AUX_LEVEL, CMD_SLAVE_SEND_AUX_LEVEL}, {MSG_SLAVE_SEND_FX_LEVEL, CMD_SLAVE_SEND_FX_LEVEL},
        {MSG_BRIDGE_OUT, CMD_BRIDGE_OUT}, {MSG_BRIDGE_FX, CMD_BRIDGE_FX}, {MSG_BRIDGE_PFL, CMD_BRIDGE_PFL},
    };
    int kind = kinds.value(code, -1);
    if (code == MSG_EQ_SHELF)
        kind = index == 0 ? CMD_EQ_LOW_SHELF : CMD_EQ_HIGH_SHELF;
    else if (code == MSG_MAIN_ASSIGN)
        kind = index == 0 ? CMD_ASSIGN_L : CMD_ASSIGN_R;
    // Must come before the test of kind: MSG_DATA is not in the table, so kind is still -1 here.
    if (code == MSG_DATA && index == DATA_EQ_BLOCK) {
        // The block as the console sends it, routed for a slave channel.
        const StoreImage saved = StoreImage::capture();
        change();
        QByteArray m = payloadOf({MSG_DATA, DATA_EQ_BLOCK, ch, 0}) + EqBlock::build(ch);
        saved.restore();
        // The route goes in front of the finished block, so a slave channel's message starts with
        // MSG_SLAVE_ROUTE, 1 and only then MSG_DATA.
        if (AllData::isSlaveChannel(ch))
            m.prepend(payloadOf({MSG_SLAVE_ROUTE, 1}));
        return m;
    }
    if (kind < 0) {
        qWarning("no command for message code %d", code);
        return QByteArray();
    }
    // For a shelf the index has already chosen the kind and is not passed on. A main assign keeps
    // it: index 1 gives CMD_ASSIGN_R with type 1.
    const bool indexed = code != MSG_EQ_SHELF;
    return messageWith(change, kind, ch, indexed ? index : -1);
}

// Indices in the table count from 0, so band3 is band 2 and aux7 is send 6. Names outside the
// table are the rows and the EQ block, put together by hand below.
QList<QByteArray> inputMessages(const QString &change, int ch)
{
    using A = AllData;
    // A change of one parameter: its command kind and index.
    static const QHash<QString, QPair<int, int>> params = {
        {"lowCutFreq", {CMD_LOW_CUT_FREQ, -1}}, {"highCutFreq", {CMD_HIGH_CUT_FREQ, -1}},
        {"lowCutType", {CMD_LOW_CUT_TYPE, -1}}, {"highCutType", {CMD_HIGH_CUT_TYPE, -1}},
        {"badCutType", {CMD_LOW_CUT_TYPE, -1}}, {"eqOn", {CMD_EQ_SWITCH, -1}},
        {"band3", {CMD_EQ_BAND, 2}}, {"compOn", {CMD_COMP_SWITCH, -1}},
        {"compressor", {CMD_COMPRESSOR, -1}}, {"compType3", {CMD_COMPRESSOR, -1}},
        {"gateOn", {CMD_GATE_SWITCH, -1}}, {"gate", {CMD_GATE, -1}},
        {"lowShelf", {CMD_EQ_LOW_SHELF, -1}}, {"highShelf", {CMD_EQ_HIGH_SHELF, -1}},
        {"pan", {CMD_PAN, -1}}, {"assignR", {CMD_ASSIGN_R, 1}},
        {"sub1", {CMD_SUB_ASSIGN, 0}}, {"sub3", {CMD_SUB_ASSIGN, 2}},
        {"aux1", {CMD_AUX_SEND_LEVEL, 0}}, {"aux7", {CMD_AUX_SEND_LEVEL, 6}},
        {"auxPre3", {CMD_AUX_PRE_FADER, 2}}, {"phase", {CMD_PHASE, -1}},
        {"inputGain", {CMD_INPUT_GAIN, -1}}, {"delay", {CMD_DELAY, 0}},
        {"fx2", {CMD_FX_SEND_LEVEL, 1}}, {"phantom", {CMD_PHANTOM_48V, -1}},
        {"feedback", {CMD_FEEDBACK_SELECT, -1}}, {"link", {CMD_LINK_PAIR, -1}},
    };
    const StoreImage saved = StoreImage::capture();
    mutateInput(change, A::inputParams[ch]);
    QList<QByteArray> out;
    if (params.contains(change)) {
        const QPair<int, int> p = params.value(change);
        out << A::commandPayload(p.first, ch, p.second, -1);
    } else if (change == "auxRow") {
        // One message for each of the 8 sends, carrying that send's level for all channels up to
        // the last effect return. Channels the change did not touch repeat their stored value.
        for (int n = 0; n < 8; ++n) {
            QByteArray m = payloadOf({MSG_DATA, DATA_AUX_SEND_ROW, n});
            for (int i = 0; i <= A::lastEffChannel; ++i) {
                const Input_Param *in = A::inputRecord(i);
                const EFF_Param *fx = A::effRecord(i);
                // A channel with neither record still takes a byte, since a level's place in the
                // row is its channel.
                m.append(char(in ? in->auxSendLevel[n] : fx ? fx->auxSendLevel[n] : 0));
            }
            out << m;
        }
    } else if (change == "fxRow") {
        for (int n = 0; n < 4; ++n) {
            QByteArray m = payloadOf({MSG_DATA, DATA_FX_SEND_ROW, n});
            for (int i = 0; i <= A::lastInputChannel; ++i)
                m.append(char(A::inputParams[i].fxSendLevel[n]));
            out << m;
        }
    } else if (change == "eqBlock") {
        out << payloadOf({MSG_DATA, DATA_EQ_BLOCK, ch, 0}) + EqBlock::build(ch);
    }
    saved.restore();
    // Catches both an unknown name, which leaves the list empty, and a command that gave no
    // payload.
    if (out.isEmpty() || out.contains(QByteArray()))
        qWarning("no console message for %s", qPrintable(change));
    return out;
}

// Works on its own copy, so the caller's payload stays whole. A position at or past the end
// changes nothing; at must not be negative.
QByteArray withByte(QByteArray payload, int at, int value)
{
    if (at < payload.size())
        payload[at] = char(value);
    return payload;
}

} // namespace zptest
