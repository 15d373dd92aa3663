// Every edit the program sends is one the receive dispatch applies: built
// from a store, applied to a cleared store, it builds the same payload again.
// And what a console message stores is covered by what the dispatcher says
// the message touched, so that the window puts back the edits it could
// have changed and only those.
#include <QtTest>

#include <algorithm>
#include <functional>
#include <random>

#include "alldata.h"
#include "commandcatalog.h"
#include "fxmodeblock.h"
#include "receivedispatch.h"
#include "sendqueue.h"
#include "storeimage.h"
#include "storeonlysink.h"
#include "testcore.h"

using A = AllData;

namespace {

using Rng = std::mt19937;

// Two patterns a store is cleared with: a value the dispatch did not store
// shows in one of them whatever the random value was.
const quint8 clearPatterns[] = {0xA5, 0x5A};

int byteOf(Rng &rng) { return int(rng() % 256); }
int wordOf(Rng &rng) { return int(rng() % 65536); }

template <class R>
void randomInts(R &r, Rng &rng)
{
    static_assert(sizeof(R) % sizeof(int) == 0, "records of ints only");
    int *p = reinterpret_cast<int *>(&r);
    for (std::size_t k = 0; k < sizeof(R) / sizeof(int); ++k)
        p[k] = byteOf(rng);
}

template <std::size_t N>
void randomWords(int (&a)[N], Rng &rng)
{
    for (int &v : a)
        v = wordOf(rng);
}

template <class R>
void randomCuts(R &r, Rng &rng)
{
    r.lowCutFreq = wordOf(rng);
    r.highCutFreq = wordOf(rng);
    randomWords(r.eqFreq, rng);
}

void randomInput(Input_Param &r, Rng &rng)
{
    randomInts(r, rng);
    randomCuts(r, rng);
    r.feedBackSelect = int(rng() % 3);
    r.linkPartner = 100;
    r.autoMixFlag = 0;
}

void randomOutput(Output_Param &r, Rng &rng, bool master)
{
    randomInts(r, rng);
    randomCuts(r, rng);
    r.feedBackSelect = int(rng() % 3);
    if (master) { // the master's bus delays are 16-bit
        r.delayLeft = wordOf(rng);
        r.delayRight = wordOf(rng);
    }
}

void randomEffect(EFF_Param &r, Rng &rng)
{
    auto *bytes = reinterpret_cast<quint8 *>(&r);
    for (std::size_t k = 0; k < sizeof r; ++k)
        bytes[k] = quint8(rng());
    // The int fields run from mute to the last sub assign, then the meters.
    for (int *v = &r.mute; v != std::end(r.subAssign); ++v)
        *v = byteOf(rng);
    r.meterLeft = byteOf(rng);
    r.meterRight = byteOf(rng);
    randomCuts(r, rng);
}

// Every region of the store random, each value in the range its frame carries
// and, where the dispatch checks a value, in the range the console uses.
void randomStore(Rng &rng)
{
    for (Input_Param &r : A::inputParams)
        randomInput(r, rng);
    for (Input_Param &r : A::slaveInputParams)
        randomInput(r, rng);
    for (Output_Param &r : A::outputParams)
        randomOutput(r, rng, true);
    for (Output_Param &r : A::slaveOutputParams)
        randomOutput(r, rng, false);
    for (EFF_Param &r : A::effParams)
        randomEffect(r, rng);
    for (EFF_Param &r : A::slaveEffParams)
        randomEffect(r, rng);
    for (FeedBack_Param &r : A::feedBackParams) {
        randomInts(r, rng);
        randomWords(r.notchFreq, rng);
    }
    for (DCA_Param &r : A::dcaParams) {
        r.mute = quint8(rng());
        r.fader = quint8(rng());
        for (quint8 &m : r.member)
            m = quint8(rng());
    }
    for (int i = 0; i < A::AUTO_MIX_SLOTS; ++i) {
        A::autoMixSlots[i] = rng() % 2 ? 100 : int(rng() % unsigned(A::lastInputChannel + 1));
        A::autoMixSlotUsed[i] = int(rng() % 2);
    }
    auto *send = reinterpret_cast<quint8 *>(&A::slaveSendTable);
    for (std::size_t k = 0; k < sizeof A::slaveSendTable; ++k)
        send[k] = quint8(rng());
    A::linkMode = byteOf(rng);
    A::effFootSwitch12 = byteOf(rng);
    A::effFootSwitch34 = byteOf(rng);
    A::mp3PlayMode = byteOf(rng);
    A::autoMixOn = byteOf(rng);
}

QString argsText(const CommandArgs &c)
{
    return QStringLiteral("kind %1 channel %2 type %3 extra %4").arg(c.kind).arg(c.channel).arg(c.type).arg(c.extra);
}

bool routed(const QByteArray &p)
{
    return !p.isEmpty() && quint8(p[0]) == MSG_SLAVE_ROUTE;
}

// A payload as the console's side of the link hands it to the dispatch.
ReceiveDispatch::Result dispatchPayload(ReceiveDispatch &d, const QByteArray &p)
{
    if (routed(p))
        return d.dispatch(p.mid(2), true);
    return d.dispatch(p, false);
}

// The applied payload builds itself again from every cleared store; the
// first failure, empty when there is none.
QString roundTrip(const QByteArray &p, const std::function<QByteArray()> &rebuild, const StoreImage &source)
{
    for (quint8 pattern : clearPatterns) {
        source.restore();
        StoreImage::fill(pattern);
        zptest::StoreOnlySink sink;
        ReceiveDispatch dispatch(sink);
        const int result = dispatchPayload(dispatch, p);
        const QByteArray again = rebuild();
        if (result != ReceiveDispatch::Handled || again != p)
            return QStringLiteral("%1 gives %2, store cleared with %3 builds %4")
                .arg(QString(p.toHex(' ')))
                .arg(result)
                .arg(pattern, 2, 16)
                .arg(QString(again.toHex(' ')));
    }
    return QString();
}

// The edit's message without a route, its key and the channel the key names.
QByteArray messageOf(const QByteArray &p)
{
    return routed(p) ? p.mid(2) : p;
}

QByteArray keyOf(const QByteArray &p)
{
    return communication::payloadKey(messageOf(p));
}

int channelOfKey(const QByteArray &key)
{
    if (key.size() < 2)
        return -1;
    const int code = quint8(key[0]);
    if ((code >= MSG_FADER && code <= MSG_SLAVE_PARAM_62) || code == MSG_LINK_PAIR)
        return quint8(key[1]);
    if (code == MSG_DATA && key.size() >= 3)
        return quint8(key[2]);
    return -1;
}

// The edits of both positions and the payload each builds from the store.
struct Edit {
    CommandArgs args;
    int position;
    QByteArray payload;
};

bool isAssignment(const CommandArgs &c)
{
    return c.kind == CMD_AUTO_MIX && c.type == AUTOMIX_ASSIGN;
}

struct EditSet {
    // The edits the layout gives, in a fixed order, and the auto-mixer
    // assignments the store holds, by channel and slot.
    QVector<Edit> fixed;
    QHash<int, Edit> assignments;

    static EditSet now()
    {
        EditSet s;
        const int position = A::slavePosition;
        for (int pos : {0, 1}) {
            A::slavePosition = pos;
            for (const CommandArgs &c : editCommands()) {
                const Edit e{c, pos, A::commandPayload(c.kind, c.channel, c.type, c.extra)};
                if (isAssignment(c))
                    s.assignments.insert(c.channel * 256 + c.extra, e);
                else
                    s.fixed << e;
            }
        }
        A::slavePosition = position;
        return s;
    }
};

// The channels an edit belongs to besides its key: the one its key names; an
// auto-mixer assignment is built from its channel's record and names a slot.
QSet<int> channelsOf(const Edit &e, const QByteArray &key)
{
    QSet<int> out;
    const int ch = channelOfKey(key);
    if (ch >= 0)
        out.insert(ch);
    if (isAssignment(e.args))
        out << e.args.channel << e.args.extra;
    return out;
}

// A changed edit the touches cover, by its key before or after, or a channel.
bool covers(const zptest::TouchSink &t, const Edit &was, const Edit &is)
{
    for (const Edit &e : {was, is}) {
        if (e.payload.isEmpty())
            continue;
        const QByteArray key = keyOf(e.payload);
        if (t.keys.contains(key))
            return true;
        for (int ch : channelsOf(e, key))
            if (t.channels.contains(ch))
                return true;
    }
    return false;
}

QString changeText(const Edit &was, const Edit &is)
{
    return QStringLiteral("%1: %2 -> %3")
        .arg(argsText(was.payload.isEmpty() ? is.args : was.args))
        .arg(QString(was.payload.toHex(' ')))
        .arg(QString(is.payload.toHex(' ')));
}

// Every edit whose payload the message changed, that the touches do not
// cover; empty when all are covered.
QStringList uncovered(const EditSet &before, const EditSet &after, const zptest::TouchSink &t)
{
    QStringList out;
    if (t.all)
        return out;
    for (int i = 0; i < before.fixed.size(); ++i) {
        const Edit &was = before.fixed[i];
        const Edit &is = after.fixed[i];
        if (was.payload != is.payload && !covers(t, was, is))
            out << changeText(was, is);
    }
    QSet<int> ids;
    for (auto it = before.assignments.cbegin(); it != before.assignments.cend(); ++it)
        ids.insert(it.key());
    for (auto it = after.assignments.cbegin(); it != after.assignments.cend(); ++it)
        ids.insert(it.key());
    for (int id : qAsConst(ids)) {
        const Edit was = before.assignments.value(id);
        const Edit is = after.assignments.value(id);
        if (was.payload != is.payload && !covers(t, was, is))
            out << changeText(was, is);
    }
    return out;
}

// Dispatches p and checks that the touches cover what it stored; before is
// the edit set of the store as it stands, after becomes the new one.
QString checkCoverage(const QByteArray &p, bool relayed, EditSet &before)
{
    const StoreImage held = StoreImage::capture();
    zptest::TouchSink sink;
    ReceiveDispatch dispatch(sink);
    dispatch.dispatch(p, relayed);
    if (StoreImage::capture() == held)
        return QString();
    EditSet after = EditSet::now();
    const QStringList missed = uncovered(before, after, sink);
    before = after;
    if (missed.isEmpty())
        return QString();
    return QStringLiteral("%1%2 changed %3 edit(s) it did not report, e.g. %4")
        .arg(relayed ? "relayed " : "")
        .arg(QString(p.toHex(' ')))
        .arg(missed.size())
        .arg(missed.mid(0, 3).join("; "));
}

// Links some mono inputs in pairs and places some inputs in auto-mixer
// slots, so that mirrored stores and assignments have something to change.
void linkSome(Rng &rng)
{
    for (int k = 0; k < 4; ++k) {
        const int a = int(rng() % unsigned(A::lastInputChannel + 1));
        const int b = int(rng() % unsigned(A::lastInputChannel + 1));
        if (a == b || A::inputParams[a].linkPartner != 100 || A::inputParams[b].linkPartner != 100)
            continue;
        A::inputParams[a].linkPartner = b;
        A::inputParams[b].linkPartner = a;
    }
    const int h = A::lastInputChannel / 2;
    for (int ch = 0; ch <= A::lastInputChannel; ++ch) {
        if (rng() % 2)
            continue;
        const int slot = int(rng() % unsigned(A::lastInputChannel + 1));
        Input_Param &r = A::inputParams[ch];
        r.autoMixFlag = AUTOMIX_ASSIGN;
        r.autoMixGroup = slot <= h ? 1 : 2;
        r.autoMixSlot = slot <= h ? slot : slot - h - 1;
    }
}

QByteArray bytes(std::initializer_list<int> b)
{
    QByteArray p;
    for (int v : b)
        p.append(char(quint8(v)));
    return p;
}

// The kinds of edit the pages of each position send.
QList<int> sorted(QList<int> k)
{
    std::sort(k.begin(), k.end());
    return k;
}

QList<int> slaveKinds()
{
    return sorted({CMD_MUTE, CMD_PFL, CMD_FADER, CMD_EQ_BAND, CMD_EQ_SWITCH, CMD_GATE, CMD_GATE_SWITCH, CMD_COMPRESSOR,
            CMD_COMP_SWITCH, CMD_HIGH_CUT_FREQ, CMD_LOW_CUT_FREQ, CMD_HIGH_CUT_TYPE, CMD_LOW_CUT_TYPE, CMD_INPUT_GAIN,
            CMD_DELAY, CMD_PHASE, CMD_PAN, CMD_PHANTOM_48V, CMD_EQ_HIGH_SHELF, CMD_EQ_LOW_SHELF, CMD_SUB_ASSIGN,
            CMD_FX_SEND_LEVEL, CMD_FX_MODE_SELECT, CMD_FX_PARAM, CMD_FX_BLOCK_SWITCH, CMD_SLAVE_SEND_PFL,
            CMD_SLAVE_SEND_LR, CMD_SLAVE_SEND_OUT, CMD_SLAVE_SEND_AUX, CMD_SLAVE_SEND_AUX_LEVEL,
            CMD_SLAVE_SEND_FX_LEVEL});
}

QList<int> masterKinds()
{
    return sorted({CMD_MUTE, CMD_PFL, CMD_FADER, CMD_EQ_BAND, CMD_EQ_SWITCH, CMD_GATE, CMD_GATE_SWITCH,
                    CMD_COMPRESSOR, CMD_COMP_SWITCH, CMD_HIGH_CUT_FREQ, CMD_LOW_CUT_FREQ, CMD_HIGH_CUT_TYPE,
                    CMD_LOW_CUT_TYPE, CMD_INPUT_GAIN, CMD_DELAY, CMD_PHASE, CMD_PAN, CMD_PHANTOM_48V,
                    CMD_EQ_HIGH_SHELF, CMD_EQ_LOW_SHELF, CMD_ASSIGN_L, CMD_ASSIGN_R, CMD_AUX_SEND_LEVEL,
                    CMD_AUX_PRE_FADER, CMD_SUB_ASSIGN, CMD_FX_SEND_LEVEL, CMD_FEEDBACK_SELECT, CMD_FOOT_SWITCH,
                    CMD_FX_MODE_SELECT, CMD_FX_PARAM, CMD_FEEDBACK_CHANNEL, CMD_FEEDBACK_PEQ_SWITCH,
                    CMD_FX_BLOCK_SWITCH, CMD_DCA_ASSIGN, CMD_BRIDGE_PFL, CMD_BRIDGE_FX, CMD_BRIDGE_OUT,
                    CMD_MP3_PLAY_MODE, CMD_AUTO_MIX, CMD_LINK_PAIR, CMD_LINK_MODE});
}

} // namespace

class TestEditRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }
    void cleanup() { zptest::resetStore(0); }

    // ---- every edit of the catalogue goes back into the store ----
    void everyEdit_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("position");
        for (int model = 0; model < 3; ++model)
            for (int position = 0; position < 2; ++position)
                QTest::addRow("ZP%d %s", model, position ? "slave unit" : "master") << model << position;
    }
    void everyEdit()
    {
        QFETCH(int, model);
        QFETCH(int, position);
        zptest::resetStore(model);
        A::slavePosition = position;
        Rng rng(1000 + 10 * model + position);
        randomStore(rng);
        const StoreImage source = StoreImage::capture();
        const QList<CommandArgs> edits = editCommands();
        QVERIFY(edits.size() > (position ? 400 : 1000));
        QSet<int> kinds;
        QStringList failures;
        for (const CommandArgs &c : edits) {
            source.restore();
            const QByteArray p = A::commandPayload(c.kind, c.channel, c.type, c.extra);
            QCOMPARE(routed(p), position != 0);
            kinds.insert(c.kind);
            const QString f = roundTrip(p, [c] { return A::commandPayload(c.kind, c.channel, c.type, c.extra); }, source);
            if (!f.isEmpty())
                failures << argsText(c) + ": " + f;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 edits fail:\n").arg(failures.size()).arg(edits.size())
                                                + failures.mid(0, 30).join('\n')));
        // The slave unit's pages send fewer kinds, the master's every one.
        QList<int> listed = kinds.values();
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, position ? slaveKinds() : masterKinds());
    }

    // ---- the long edits: an EQ block and an imported effect mode ----
    void longEdits_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("kind");
        for (int model = 0; model < 3; ++model) {
            QTest::addRow("EQ block ZP%d", model) << model << int(CMD_EQ_BLOCK);
            QTest::addRow("effect mode ZP%d", model) << model << int(CMD_FX_MODE_DATA);
        }
    }
    void longEdits()
    {
        QFETCH(int, model);
        QFETCH(int, kind);
        zptest::resetStore(model);
        Rng rng(2000 + model);
        // The body an import leaves in fxImportData: the engine's mode bytes
        // without its mode id, in the block's order.
        auto body = [] {
            QByteArray block;
            ByteWriter w(block);
            writeFxModeBlock(w, *A::effRecord(A::currentChannel));
            return block.mid(1);
        };
        auto rebuild = [kind, body] {
            if (kind == CMD_FX_MODE_DATA)
                A::fxImportData = body();
            return A::commandPayload(kind, 0, 0, 0);
        };
        int channels = 0;
        for (int ch = 0; ch <= A::mainChannel; ++ch) {
            A::currentChannel = ch;
            if (kind == CMD_FX_MODE_DATA ? A::recordKind(ch) != REC_EFF : A::buildEqBlock().isEmpty())
                continue;
            randomStore(rng);
            if (kind == CMD_FX_MODE_DATA)
                A::fxImportData = body();
            const StoreImage source = StoreImage::capture();
            const QByteArray p = A::commandPayload(kind, 0, 0, 0);
            QVERIFY(p.size() > 5);
            QVERIFY2(roundTrip(p, rebuild, source).isEmpty(), qPrintable(QStringLiteral("channel %1: %2").arg(ch).arg(roundTrip(p, rebuild, source))));
            if (kind == CMD_FX_MODE_DATA) // an imported mode keeps the engine's mode id
                QCOMPARE(int(A::effRecord(ch)->modeId), int(clearPatterns[1]));
            ++channels;
        }
        // Every effect return; every channel up to MAIN has an EQ.
        QCOMPARE(channels, kind == CMD_FX_MODE_DATA ? A::lastEffChannel - A::effChannel1 + 1 : A::mainChannel + 1);
    }

    // ---- an auto-mixer assignment: the slot holds the channel again ----
    void autoMixAssign_data()
    {
        QTest::addColumn<int>("model");
        for (int model = 0; model < 3; ++model)
            QTest::addRow("ZP%d", model) << model;
    }
    void autoMixAssign()
    {
        QFETCH(int, model);
        zptest::resetStore(model);
        Rng rng(3000 + model);
        const int h = A::lastInputChannel / 2;
        for (int slot = 0; slot <= A::lastInputChannel; ++slot)
            for (int ch = 0; ch <= A::lastInputChannel; ++ch) {
                randomStore(rng);
                Input_Param &r = A::inputParams[ch];
                r.autoMixFlag = AUTOMIX_ASSIGN;
                r.autoMixGroup = slot <= h ? 1 : 2;
                r.autoMixSlot = slot <= h ? slot : slot - h - 1;
                const bool empty = rng() % 2;
                A::autoMixSlots[slot] = empty ? 100 : ch;
                const CommandArgs c{CMD_AUTO_MIX, ch, AUTOMIX_ASSIGN, slot};
                QVERIFY(editCommands().contains(c));
                const QByteArray p = A::commandPayload(c.kind, c.channel, c.type, c.extra);
                const StoreImage source = StoreImage::capture();
                // The slot holds what the page put there.
                StoreImage::fill(clearPatterns[0]);
                zptest::StoreOnlySink sink;
                ReceiveDispatch dispatch(sink);
                QCOMPARE(int(dispatch.dispatch(p)), int(ReceiveDispatch::Handled));
                QCOMPARE(A::autoMixSlots[slot], empty ? 100 : ch);
                // The dispatch keeps group and slot in the slot's own record,
                // so the frame builds again when that is the channel's.
                if (ch == slot)
                    QVERIFY2(roundTrip(p, [c] { return A::commandPayload(c.kind, c.channel, c.type, c.extra); }, source)
                                 .isEmpty(),
                             qPrintable(argsText(c)));
            }
    }

    // ---- a representative message of each path reports what it stores ----
    void touchesOfEachPath_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("relayed");
        QTest::addColumn<int>("model");
        auto add = [](const char *name, const QByteArray &p, bool relayed = false, int model = 0) {
            QTest::newRow(name) << p << relayed << model;
        };
        add("parameter of a linked input", bytes({MSG_FADER, 2, 0x33}));
        add("band of a linked input", bytes({MSG_EQ_BAND, 3, 2, 1, 2, 3, 4}));
        add("input delay on side 1", bytes({MSG_DELAY, 4, 1, 0x44}));
        add("effect main assign on side 1", bytes({MSG_MAIN_ASSIGN, 36, 1, 0x7f}));
        add("feedback main assign on side 1", bytes({MSG_MAIN_ASSIGN, 53, 1, 0x7f}));
        add("output sub assign", bytes({MSG_SUB_ASSIGN, 40, 1, 0x7f}));
        add("slave input main assign", bytes({MSG_MAIN_ASSIGN, 101, 1, 0x7f}));
        add("relayed slave output main assign", bytes({MSG_MAIN_ASSIGN, 120, 0, 0x7f}), true);
        add("relayed slave pan", bytes({MSG_SLAVE_PARAM_62, 102, 0x40}), true);
        add("effect selector", bytes({MSG_FX_MODE_SELECT, 35, 2, 9}));
        add("relayed slave effect parameter", bytes({MSG_FX_PARAM, 117, 3, 4, 9}), true);
        add("DCA member", bytes({MSG_DCA_ASSIGN, 56, 7, 0x6e}));
        add("DCA clear", bytes({MSG_DCA_ASSIGN, 56, 100}));
        add("feedback unit of an input", bytes({MSG_FEEDBACK_CHANNEL, 6, 1, 0x7f}));
        add("bridge output cell", bytes({MSG_BRIDGE_OUT, 10, 3, 0x7f}));
        QByteArray faders = bytes({MSG_DATA, DATA_FADER_ROW, 0});
        faders.append(51 + 1 + 8, char(0x21));
        add("fader row", faders);
        QByteArray slaveFaders = bytes({MSG_DATA, DATA_FADER_ROW});
        slaveFaders.append(27, char(0x22));
        add("relayed slave fader row", slaveFaders, true);
        QByteArray fxSends = bytes({MSG_DATA, DATA_FX_SEND_ROW, 1});
        fxSends.append(32, char(0x23));
        add("effect send row", fxSends);
        QByteArray auxSends = bytes({MSG_DATA, DATA_AUX_SEND_ROW, 2});
        auxSends.append(39, char(0x24));
        add("aux send row", auxSends);
        QByteArray eq = bytes({MSG_DATA, DATA_EQ_BLOCK, 39, 0});
        eq.append(7 + 4 * 15, char(0x25));
        add("EQ block of a sub", eq);
        QByteArray gains = bytes({MSG_DATA, DATA_EQ_BLOCK, 5, 1});
        gains.append(5, char(0x26));
        add("EQ gains of a linked input", gains);
        QByteArray mode = bytes({MSG_DATA, DATA_FX_MODE, 36, 0});
        mode.append(47, char(0x27));
        add("effect mode block", mode);
        QByteArray ownMode = bytes({MSG_DATA, DATA_FX_MODE, 37, 0, 0xFF});
        ownMode.append(46, char(0x28));
        add("program's effect mode block", ownMode);
        QByteArray reverb = bytes({MSG_DATA, DATA_FX_MODE, 118, 4, 1});
        reverb.append(12, char(0x29));
        add("reverb block of a slave effect", reverb);
        add("auto-mixer group", bytes({MSG_DATA, DATA_AUTO_MIX_GROUP, 2}));
        add("copy to two linked inputs", bytes({MSG_COPY, 0, 2, 5}));
        add("sub copy", bytes({MSG_COPY, 39, 40, 51}));
        add("EQ reset of a linked input", bytes({MSG_EQ_RESET, 3}));
        add("EQ reset of a slave output", bytes({MSG_EQ_RESET, 120}));
        add("link pair", bytes({MSG_LINK_PAIR, 7, 8}));
        add("link pair moved", bytes({MSG_LINK_PAIR, 2, 9}));
        add("unlink", bytes({MSG_LINK_PAIR, 3, 100}));
        add("unlink every input", bytes({MSG_LINK_PAIR, 100}));
        add("link mode", bytes({MSG_LINK_MODE, 1}));
        add("foot switch on the second return", bytes({MSG_FOOT_SWITCH, 36, 5}));
        add("foot switch on the third return", bytes({MSG_FOOT_SWITCH, 37, 6}));
        add("auto-mixer assignment", bytes({MSG_AUTO_MIX, AUTOMIX_ASSIGN, 2, 3, 7}));
        add("auto-mixer switch", bytes({MSG_AUTO_MIX, AUTOMIX_SWITCH, 1}));
        add("MP3 play mode", bytes({MSG_MP3, 0x04, 3}));
        add("ZP20 foot switch", bytes({MSG_FOOT_SWITCH, 20, 5}), false, 2);
    }
    void touchesOfEachPath()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, relayed);
        QFETCH(int, model);
        zptest::resetStore(model);
        Rng rng(4000);
        randomStore(rng);
        for (auto [a, b] : {std::pair<int, int>{2, 3}, {5, 6}, {8, 9}}) {
            A::inputParams[a].linkPartner = b;
            A::inputParams[b].linkPartner = a;
        }
        linkSome(rng);
        EditSet before = EditSet::now();
        const StoreImage held = StoreImage::capture();
        const QString missed = checkCoverage(payload, relayed, before);
        QVERIFY2(!(StoreImage::capture() == held), "the message stores nothing: not a case of its path");
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
    }

    // ---- random messages of every kind report what they store ----
    void touchesCoverStores_data()
    {
        QTest::addColumn<int>("model");
        for (int model = 0; model < 3; ++model)
            QTest::addRow("ZP%d", model) << model;
    }
    void touchesCoverStores()
    {
        QFETCH(int, model);
        zptest::resetStore(model);
        Rng rng(5000 + model);
        randomStore(rng);
        linkSome(rng);
        const QByteArray codes = QByteArray::fromHex("01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17"
                                                     "18 19 1d 1e 20 22 27 28 2a 31 32 33 34 35 36 37 38 39 3e"
                                                     "f2 f6 f8 fb fc fd fe");
        const QByteArray blocks = QByteArray::fromHex("01 09 11 14 a0 f8");
        const int interesting[] = {0, 1, 2, 3, 4, 5, 15, 16, 31, 32, 34, 35, 36, 38, 39, 42, 43, 50, 51, 52, 53,
                                   54, 55, 62, 63, 99, 100, 101, 115, 116, 117, 118, 119, 126, 127, 160, 161, 200, 255};
        auto some = [&] { return rng() % 3 ? interesting[rng() % std::size(interesting)] : byteOf(rng); };
        // Edits of both positions as templates of well-formed messages.
        QVector<CommandArgs> templates[2];
        for (int pos : {0, 1}) {
            A::slavePosition = pos;
            const QList<CommandArgs> list = editCommands();
            templates[pos] = QVector<CommandArgs>(list.cbegin(), list.cend());
        }
        A::slavePosition = 0;
        EditSet before = EditSet::now();
        QStringList failures;
        int changed = 0;
        for (int round = 0; round < 1500; ++round) {
            QByteArray p;
            bool relayed = rng() % 4 == 0;
            const unsigned pick = rng() % 8;
            if (pick < 3) {
                // A well-formed edit of either position with new values.
                const int pos = int(rng() % 2);
                const CommandArgs c = templates[pos][int(rng() % unsigned(templates[pos].size()))];
                A::slavePosition = pos;
                p = A::commandPayload(c.kind, c.channel, c.type, c.extra);
                A::slavePosition = 0;
                relayed = routed(p);
                p = messageOf(p);
                for (int i = keyOf(p).size(); i < p.size(); ++i)
                    p[i] = char(rng() % 4 ? byteOf(rng) : some());
            } else if (pick == 3) {
                // A long edit of the program's own.
                const int kind = rng() % 2 ? CMD_EQ_BLOCK : CMD_FX_MODE_DATA;
                const int saved = A::currentChannel;
                A::currentChannel = int(rng() % unsigned(A::mainChannel + 1));
                if (kind == CMD_FX_MODE_DATA) {
                    A::fxImportData.clear();
                    for (int i = 0; i < 46; ++i)
                        A::fxImportData.append(char(rng()));
                }
                p = A::commandPayload(kind, 0, 0, 0);
                A::currentChannel = saved;
                relayed = false;
            } else {
                // Anything: a code, some bytes, rows and blocks of any length.
                p.append(codes[int(rng() % unsigned(codes.size()))]);
                const int n = int(rng() % (quint8(p[0]) == MSG_DATA ? 140 : 12));
                for (int i = 0; i < n; ++i)
                    p.append(char(some()));
                if (quint8(p[0]) == MSG_DATA && p.size() > 1)
                    p[1] = blocks[int(rng() % unsigned(blocks.size()))];
            }
            const StoreImage held = StoreImage::capture();
            const QString missed = checkCoverage(p, relayed, before);
            if (!(StoreImage::capture() == held))
                ++changed;
            if (!missed.isEmpty())
                failures << missed;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 messages:\n").arg(failures.size())
                                                + failures.mid(0, 20).join('\n')));
        // Most messages store something, so the check has something to see.
        QVERIFY2(changed > 500, qPrintable(QString::number(changed)));
    }
};

ZP_CORE_TEST_MAIN(TestEditRoundTrip)
#include "tst_edit_roundtrip.moc"
