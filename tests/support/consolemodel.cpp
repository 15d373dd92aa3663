/*
 * Models a console that changes its own settings while the user changes them in the program, and
 * says what the program's store should hold as a result. ConsoleState keeps the console's settings
 * as an image and swaps it into the global AllData store to work on it with the program's own
 * parsers. ConsoleMessages draws random messages from such a swapped-in state, and ConsoleWire
 * sends them cut at random places while it holds back the acknowledgements of the user's frames. A
 * frame changes the console's state just before its acknowledgement goes out; until then
 * expectedStore() lays it on top. imageDiff() then names the fields in which two images differ. As
 * everything shares the one global store, no events may run while the console's image is swapped
 * in.
 */
#include "consolemodel.h"

#include "effectengines.h"

#include <QCoreApplication>
#include <QThread>

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "alldata.h"
#include "auto_mixer.h"
#include "dca.h"
#include "feedbackdialog.h"
#include "load_save.h"
#include "mainview.h"
#include "mainwindow.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slaveselectview.h"
#include "communicationexecute.h"
#include "consolelink.h"
#include "consoleencode.h"
#include "consolestandin.h"
#include "deliveryprobe.h"
#include "log.h"
#include "overviewlooks.h"
#include "protocol.h"
#include "receivedispatch.h"
#include "statusreport.h"
#include "storeonlysink.h"
#include "testcore.h"

namespace zptest {

using A = AllData;

// ---- the console's state ----

void ConsoleState::inConsole(const std::function<void()> &f, bool keep)
{
    // Puts the console's image into the global store, runs f on it and brings the program's store
    // back. With keep, what f left becomes the new image; without, it is thrown away. f must not
    // throw, run events or call inConsole() again: a throw would leave the console's values in the
    // program, and a nested call would start from the old image instead of f's changes.
    const StoreImage program = StoreImage::capture();
    const int channel = A::currentChannel;
    const int position = A::slavePosition;
    m_image.restore();
    f();
    if (keep)
        m_image = StoreImage::capture();
    // Runs after the capture above, which would otherwise store the program's values as the
    // console's. Channel and position are set back last, so f may move them freely.
    program.restore();
    A::currentChannel = channel;
    A::slavePosition = position;
}

namespace {

// Asks for a third byte, so that a caller can read the first byte of the inner message without a
// check of its own.
bool isRelayed(const QByteArray &p)
{
    return p.size() >= 3 && quint8(p[0]) == MSG_SLAVE_ROUTE && quint8(p[1]) == 1;
}

// Sorts a payload to the parser that fits and writes to whichever store is in place, so it belongs
// inside inConsole(). The payload must not be empty, as its first byte is read at once.
void applyHere(const QByteArray &p)
{
    TouchSink sink;
    ReceiveDispatch dispatch(sink);
    const int code = quint8(p[0]);
    if (code == MSG_DATA) {
        if (p.size() < 2)
            return;
        const int block = quint8(p[1]);
        if (block == DATA_DUMP) {
            dispatch.receive(p);
        } else if (block == DATA_SLAVE) {
            A::parseSlaveData(p.mid(2));
        } else if (block == DATA_STATUS) {
            // The levels are read only to find where the tail begins; just the tail goes into the
            // store.
            int left = 0, right = 0;
            QByteArray tail;
            if (StatusReport::readLevels(p.mid(2), left, right, tail))
                StatusReport::readTail(tail);
        } else {
            dispatch.dispatch(p, false);
        }
    } else if (code == MSG_SCENE) {
        dispatch.receive(p);
    } else if (code == MSG_SLAVE_ROUTE) {
        if (!isRelayed(p))
            return;
        // Behind the relay prefix a dump code means the slave unit's own data: E2 01 F2 00 and F2
        // C0 both end in parseSlaveData(). A relayed link state changes nothing here.
        const QByteArray inner = p.mid(2);
        const int innerCode = quint8(inner[0]);
        if (innerCode == MSG_DATA && inner.size() >= 2 && quint8(inner[1]) == DATA_DUMP)
            A::parseSlaveData(inner.mid(2));
        else if (innerCode != MSG_LINK_STATE)
            dispatch.dispatch(inner, true);
    } else if (code != MSG_REQUEST && code != MSG_BATCH) {
        dispatch.dispatch(p, false);
    }
}

} // namespace

void ConsoleState::apply(const QByteArray &payload)
{
    // applyHere() reads the first byte unchecked, so an empty payload ends here.
    if (payload.isEmpty())
        return;
    inConsole([&payload] { applyHere(payload); }, true);
}

QByteArray ConsoleState::dumpItems()
{
    QByteArray items;
    // Encodes from the image without keeping anything, so asking for the dump leaves the console's
    // state as it was.
    inConsole([&items] { items = encode::dumpItems(); }, false);
    return items;
}

QByteArray ConsoleState::slaveData()
{
    QByteArray data;
    inConsole([&data] { data = encode::slaveData(); }, false);
    return data;
}

// ---- differences by record and field ----

namespace {

// Place and shape of one member of a record, so that raw bytes can be compared and still be named.
// A plain value has size equal to element; an array has several elements.
struct Field {
    const char *name;
    std::size_t offset;
    std::size_t size;
    std::size_t element;
    std::size_t columns; // of a two-dimensional table, else 0
};

// Ends in a comma, so the tables below can list fields without separators. An int table [8][4]
// with 4-byte ints gives size 128, element 4 and columns 4; a one-dimensional array gets columns
// 0.
#define ZP_FIELD(T, f)                                                                                       \
    Field{#f, offsetof(T, f), sizeof(T::f), sizeof(std::remove_all_extents_t<decltype(T::f)>),               \
          std::rank<decltype(T::f)>::value == 2 ? std::extent<decltype(T::f), 1>::value : 0},

#define IN_F(f) ZP_FIELD(Input_Param, f)
// A new member of Input_Param has to be added here as well. Until then a difference in that member
// alone is reported as padding bytes.
const Field inputFields[] = {
    IN_F(mute) IN_F(pfl) IN_F(phantom48V) IN_F(inputGain) IN_F(feedBackSelect) IN_F(fader) IN_F(lowCutFreq)
    IN_F(highCutFreq) IN_F(lowCutType) IN_F(highCutType) IN_F(eqOn) IN_F(eqGain) IN_F(eqQ) IN_F(eqFreq)
    IN_F(lowShelf) IN_F(highShelf) IN_F(gateThreshold) IN_F(gateAttack) IN_F(gateHold) IN_F(gateRelease)
    IN_F(gateOn) IN_F(compThreshold) IN_F(compRatio) IN_F(compAttack) IN_F(compRelease) IN_F(compOn)
    IN_F(compGain) IN_F(compType) IN_F(delay) IN_F(phaseInvert) IN_F(pan) IN_F(fxSendLevel) IN_F(auxPreFader)
    IN_F(auxSendLevel) IN_F(assignLeft) IN_F(assignRight) IN_F(subAssign) IN_F(meterLeft) IN_F(meterRight)
    IN_F(feedBackAssign) IN_F(linkPartner) IN_F(autoMixFlag) IN_F(autoMixGroup) IN_F(autoMixSlot)};
#define FX_F(f) ZP_FIELD(EFF_Param, f)
const Field effFields[] = {
    FX_F(mute) FX_F(pfl) FX_F(fader) FX_F(lowCutFreq) FX_F(highCutFreq) FX_F(lowCutType) FX_F(highCutType)
    FX_F(eqOn) FX_F(eqGain) FX_F(eqQ) FX_F(eqFreq) FX_F(lowShelf) FX_F(highShelf) FX_F(auxSendLevel)
    FX_F(auxPreFader) FX_F(mainAssign) FX_F(subAssign) FX_F(modeSelect) FX_F(modeId) FX_F(wahWahParam)
    FX_F(pitchShiftParam) FX_F(modeFxParam) FX_F(distortionParam) FX_F(reverbDelayParam) FX_F(meterLeft)
    FX_F(meterRight)};
#define OUT_F(f) ZP_FIELD(Output_Param, f)
const Field outputFields[] = {
    OUT_F(mute) OUT_F(pfl) OUT_F(pan) OUT_F(fader) OUT_F(lowCutFreq) OUT_F(highCutFreq) OUT_F(lowCutType)
    OUT_F(highCutType) OUT_F(eqOn) OUT_F(eqGain) OUT_F(eqQ) OUT_F(eqFreq) OUT_F(phaseInvert) OUT_F(delayLeft)
    OUT_F(delayRight) OUT_F(compThreshold) OUT_F(compRatio) OUT_F(compAttack) OUT_F(compRelease) OUT_F(compOn)
    OUT_F(compGain) OUT_F(compType) OUT_F(feedBackSelect) OUT_F(assignLeft) OUT_F(assignRight) OUT_F(meterLeft)
    OUT_F(meterRight)};
#define FB_F(f) ZP_FIELD(FeedBack_Param, f)
const Field feedBackFields[] = {FB_F(peqSwitch) FB_F(notchGain) FB_F(notchQ) FB_F(notchFreq) FB_F(subAssign)
                                FB_F(auxSendLevel) FB_F(mainAssign)};
#define DCA_F(f) ZP_FIELD(DCA_Param, f)
const Field dcaFields[] = {DCA_F(mute) DCA_F(fader) DCA_F(member)};
#define SEND_F(f) ZP_FIELD(SlaveSendTable, f)
const Field sendFields[] = {SEND_F(slaveSendFxLevel) SEND_F(slaveSendOut) SEND_F(slaveSendPfl) SEND_F(slaveSendLR)
                            SEND_F(slaveSendAuxLevel) SEND_F(slaveSendAux) SEND_F(bridgeFx) SEND_F(bridgeOut)
                            SEND_F(bridgePfl)};
#undef ZP_FIELD

// Handles one-byte elements and ints; a field of another width would be read wrongly. Bytes are
// taken as unsigned, so 200 prints as 200 and not as -56.
qint64 valueAt(const char *p, std::size_t element)
{
    if (element == 1)
        return quint8(*p);
    int v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Collects the lines of one comparison. In each pair the first operand is the program's store and
// the second the console's, which is how the lines label them.
struct Differ {
    QStringList out;
    int max;
    // Counts what no longer fits: with max 3 and five differences, three lines stay and this is 2.
    int more = 0;

    void note(const QString &line)
    {
        if (out.size() < max)
            out << line;
        else
            ++more;
    }

    // Compares the whole record first, so the fields are walked only when something in it differs.
    // Each differing element gets a line of its own.
    template <std::size_t N>
    void record(const QString &name, const char *a, const char *b, std::size_t size, const Field (&fields)[N])
    {
        if (std::memcmp(a, b, size) == 0)
            return;
        bool named = false;
        for (const Field &f : fields) {
            for (std::size_t k = 0; k < f.size / f.element; ++k) {
                const std::size_t at = f.offset + k * f.element;
                if (std::memcmp(a + at, b + at, f.element) == 0)
                    continue;
                named = true;
                QString index;
                // A plain value gets no index. In a table with 4 columns, element 9 is shown as
                // [2][1].
                if (f.size > f.element)
                    index = f.columns ? QStringLiteral("[%1][%2]").arg(k / f.columns).arg(k % f.columns)
                                      : QStringLiteral("[%1]").arg(k);
                note(QStringLiteral("%1.%2%3: store %4, console %5")
                         .arg(name, QLatin1String(f.name), index)
                         .arg(valueAt(a + at, f.element))
                         .arg(valueAt(b + at, f.element)));
            }
        }
        // The bytes differ, yet no listed field does: it is either padding or a member missing
        // from the field table.
        if (!named)
            note(name + QStringLiteral(": padding bytes differ"));
    }

    template <class T, std::size_t N, std::size_t M>
    void array(const char *name, const T (&a)[N], const T (&b)[N], const Field (&fields)[M])
    {
        // Both arrays share the bound N, so arrays of unequal length do not compile.
        for (std::size_t i = 0; i < N; ++i)
            record(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i), reinterpret_cast<const char *>(&a[i]),
                   reinterpret_cast<const char *>(&b[i]), sizeof(T), fields);
    }

    template <std::size_t N>
    void ints(const char *name, const int (&a)[N], const int (&b)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            if (a[i] != b[i])
                note(QStringLiteral("%1[%2]: store %3, console %4").arg(QLatin1String(name)).arg(i).arg(a[i]).arg(b[i]));
    }

    void value(const char *name, int a, int b)
    {
        if (a != b)
            note(QStringLiteral("%1: store %2, console %3").arg(QLatin1String(name)).arg(a).arg(b));
    }
};

} // namespace

// An empty list means that no compared member differs. Only the members named here are looked at,
// so a new one in StoreImage needs its own line. The slave records use the master's field tables,
// as they have the same types.
QStringList imageDiff(const StoreImage &s, const StoreImage &c, int max)
{
    Differ d;
    d.max = max;
    d.array("inputParams", s.inputParams, c.inputParams, inputFields);
    d.array("effParams", s.effParams, c.effParams, effFields);
    d.array("outputParams", s.outputParams, c.outputParams, outputFields);
    d.array("feedBackParams", s.feedBackParams, c.feedBackParams, feedBackFields);
    d.array("dcaParams", s.dcaParams, c.dcaParams, dcaFields);
    d.array("slaveInputParams", s.slaveInputParams, c.slaveInputParams, inputFields);
    d.array("slaveEffParams", s.slaveEffParams, c.slaveEffParams, effFields);
    d.array("slaveOutputParams", s.slaveOutputParams, c.slaveOutputParams, outputFields);
    d.ints("autoMixSlots", s.autoMixSlots, c.autoMixSlots);
    d.ints("autoMixSlotUsed", s.autoMixSlotUsed, c.autoMixSlotUsed);
    d.record(QStringLiteral("slaveSendTable"), reinterpret_cast<const char *>(&s.slaveSendTable),
             reinterpret_cast<const char *>(&c.slaveSendTable), sizeof s.slaveSendTable, sendFields);
    d.value("linkMode", s.linkMode, c.linkMode);
    d.value("effFootSwitch12", s.effFootSwitch12, c.effFootSwitch12);
    d.value("effFootSwitch34", s.effFootSwitch34, c.effFootSwitch34);
    d.value("mp3PlayMode", s.mp3PlayMode, c.mp3PlayMode);
    d.value("autoMixOn", s.autoMixOn, c.autoMixOn);
    // Comes on top of max, so the list can be one line longer than asked for.
    if (d.more)
        d.out << QStringLiteral("... and %1 more").arg(d.more);
    return d.out;
}

// ---- messages ----

namespace {

// Keeps the low eight bits of each value: 300 becomes 44.
QByteArray bytesOf(std::initializer_list<int> b)
{
    QByteArray p;
    for (int v : b)
        p.append(char(quint8(v)));
    return p;
}

// The two bytes that isRelayed() looks for; senders put them in front of a message for the slave
// unit.
const QByteArray relay = QByteArray::fromHex("e201");

// The edits the console makes at a position for the model in the store, listed once a model.
const QList<CommandArgs> &editsOf(int position)
{
    static QList<CommandArgs> lists[3][2];
    static bool made[3][2] = {};
    // The model is bounded to index the table, but position is not: it must be 0 or 1. A finished
    // list is reused for the rest of the run.
    const int model = qBound(0, A::mixerModel, 2);
    if (!made[model][position]) {
        lists[model][position] = encode::edits(position);
        made[model][position] = true;
    }
    return lists[model][position];
}

} // namespace

// Overwrites the store in place, so it is called inside inConsole(). Its callers here keep
// nothing: the random values only feed the encoding of one message, and the console's state
// changes later, when that message is sent.
void ConsoleMessages::randomize(bool master, bool slave)
{
    // Adds 0 to 19980 to 20, so frequencies run from 20 to 20000.
    auto freq = [this] { return 20 + below(19981); };
    // Takes the record as auto, so the members that inputs, effects and outputs have in common are
    // filled by one piece of code. bands must not exceed the record's EQ arrays.
    auto strip = [&](auto &r, int bands) {
        r.mute = sw();
        r.pfl = sw();
        r.fader = below(251);
        r.lowCutFreq = freq();
        r.highCutFreq = freq();
        r.lowCutType = below(7);
        r.highCutType = below(7);
        r.eqOn = sw();
        for (int b = 0; b < bands; ++b) {
            r.eqGain[b] = below(241);
            r.eqQ[b] = 1 + below(100);
            r.eqFreq[b] = freq();
        }
    };
    auto input = [&](Input_Param &r) {
        strip(r, 5);
        r.phantom48V = sw();
        r.inputGain = below(251);
        r.feedBackSelect = below(6);
        r.lowShelf = sw();
        r.highShelf = sw();
        r.gateThreshold = below(101);
        r.gateAttack = below(101);
        r.gateHold = below(101);
        r.gateRelease = below(101);
        r.gateOn = sw();
        r.compThreshold = below(101);
        r.compRatio = below(101);
        r.compAttack = below(101);
        r.compRelease = below(101);
        r.compOn = sw();
        r.compGain = below(101);
        r.compType = below(3);
        r.delay = below(251);
        r.phaseInvert = sw();
        r.pan = below(201);
        for (int &v : r.fxSendLevel)
            v = below(251);
        for (int &v : r.auxPreFader)
            v = sw();
        for (int &v : r.auxSendLevel)
            v = below(251);
        r.assignLeft = sw();
        r.assignRight = sw();
        for (int &v : r.subAssign)
            v = sw();
        for (int &v : r.feedBackAssign)
            v = sw();
    };
    auto output = [&](Output_Param &r, bool masterBus) {
        strip(r, 31);
        r.pan = below(201);
        r.phaseInvert = sw();
        // The delays of the master's outputs span the full two-byte range, those of the slave
        // unit's outputs stay within 0 to 250.
        r.delayLeft = masterBus ? below(65536) : below(251);
        r.delayRight = masterBus ? below(65536) : below(251);
        r.compThreshold = below(101);
        r.compRatio = below(101);
        r.compAttack = below(101);
        r.compRelease = below(101);
        r.compOn = sw();
        r.compGain = below(101);
        r.compType = below(3);
        r.feedBackSelect = below(6);
        r.assignLeft = sw();
        r.assignRight = sw();
    };
    auto effect = [&](EFF_Param &r) {
        strip(r, 5);
        r.lowShelf = sw();
        r.highShelf = sw();
        for (int &v : r.auxSendLevel)
            v = below(251);
        for (int &v : r.auxPreFader)
            v = sw();
        r.mainAssign = sw();
        // In an effect record this member holds a level up to 250, while in the input and feedback
        // records it is a switch.
        for (int &v : r.subAssign)
            v = below(251);
        for (quint8 &v : r.modeSelect)
            v = quint8(below(8));
        r.modeId = quint8(below(20));
        for (int t = 0; t < FX_BLOCK_COUNT; ++t) {
            int size = 0;
            // Gives the bytes of parameter block t and their number. The first byte is filled as a
            // switch, the others with 0 to 100.
            quint8 *bytes = encode::fxBlock(r, t, &size);
            bytes[0] = quint8(sw());
            for (int i = 1; i < size; ++i)
                bytes[i] = quint8(below(101));
        }
    };
    // Treats a table as one flat run of bytes. The cells are one byte wide, so sizeof at the call
    // is the number of cells.
    auto table = [&](quint8 *cells, std::size_t n, bool switches) {
        for (std::size_t k = 0; k < n; ++k)
            cells[k] = quint8(switches ? sw() : below(251));
    };
    SlaveSendTable &t = A::slaveSendTable;
    if (master) {
        for (Input_Param &r : A::inputParams)
            input(r);
        for (EFF_Param &r : A::effParams)
            effect(r);
        for (Output_Param &r : A::outputParams)
            output(r, true);
        for (FeedBack_Param &r : A::feedBackParams) {
            for (int &v : r.peqSwitch)
                v = sw();
            for (int b = 0; b < 6; ++b) {
                r.notchGain[b] = below(241);
                r.notchQ[b] = 1 + below(100);
                r.notchFreq[b] = freq();
            }
            for (int &v : r.subAssign)
                v = sw();
            for (int &v : r.auxSendLevel)
                v = below(251);
            r.mainAssign = sw();
        }
        for (DCA_Param &r : A::dcaParams) {
            r.mute = quint8(sw());
            r.fader = quint8(below(251));
            // About one member in four is in the group.
            for (quint8 &m : r.member)
                m = quint8(below(4) ? 0 : 127);
        }
        // About half of the slots get 100, the rest an input channel from 0 to lastInputChannel.
        for (int i = 0; i < A::AUTO_MIX_SLOTS; ++i)
            A::autoMixSlots[i] = below(2) ? 100 : below(A::lastInputChannel + 1);
        A::effFootSwitch12 = below(2) ? 127 : 0;
        A::effFootSwitch34 = below(2) ? 127 : 0;
        A::mp3PlayMode = 1 + below(3);
        A::autoMixOn = sw();
        // The bridge parts of the send table are filled with the master's records, the slaveSend
        // parts with the slave unit's.
        table(&t.bridgeFx[0][0], sizeof t.bridgeFx, true);
        table(&t.bridgeOut[0][0], sizeof t.bridgeOut, true);
        table(t.bridgePfl, sizeof t.bridgePfl, true);
    }
    if (slave) {
        for (Input_Param &r : A::slaveInputParams)
            input(r);
        for (EFF_Param &r : A::slaveEffParams)
            effect(r);
        for (Output_Param &r : A::slaveOutputParams)
            output(r, false);
        table(&t.slaveSendFxLevel[0][0], sizeof t.slaveSendFxLevel, false);
        table(&t.slaveSendOut[0][0], sizeof t.slaveSendOut, true);
        table(t.slaveSendPfl, sizeof t.slaveSendPfl, true);
        table(&t.slaveSendLR[0][0], sizeof t.slaveSendLR, true);
        table(&t.slaveSendAuxLevel[0][0], sizeof t.slaveSendAuxLevel, false);
        table(&t.slaveSendAux[0][0], sizeof t.slaveSendAux, true);
    }
}

// Position 0 makes an edit of the master, 1 one of the slave unit. Two draws in three try
// ownEdit() first; when that has nothing for the position, the catalogue is used. An empty result
// means there is nothing to send, and next() draws again.
QByteArray ConsoleMessages::edit(ConsoleState &state, int position)
{
    // Most edits in this test's own layout of the console's messages; the
    // routing tables, effect parameters and the rest from the catalogue.
    if (below(3) != 0) {
        const QByteArray own = ownEdit(position != 0);
        if (!own.isEmpty())
            return own;
    }
    const QList<CommandArgs> &edits = editsOf(position);
    if (edits.isEmpty())
        return QByteArray();
    const CommandArgs c = edits.at(below(edits.size()));
    QByteArray p;
    // Random values go in before the encoding, so the message carries a value that is most likely
    // new to the program.
    state.inConsole([&] {
        randomize(position == 0, position != 0);
        p = encode::edit(c, position);
    }, false);
    // The slave unit's values now and then unrelayed, as the master rows take them.
    if (position != 0 && isRelayed(p) && below(5) == 0)
        p = p.mid(2);
    return p;
}

// Lays the bytes out by hand, so that a mistake shared by the encoder and the program's parser can
// show. For the slave unit the finished message gets the relay prefix at the end.
QByteArray ConsoleMessages::ownEdit(bool slave)
{
    // The channels of a record kind, for the model in the store.
    auto span = [](int first, int last) {
        QVector<int> v;
        for (int c = first; c <= last; ++c)
            v << c;
        return v;
    };
    const QVector<int> in = slave ? span(A::slaveInputChannel1, A::slaveDigitalChannel) : span(0, A::effChannel1 - 1);
    const QVector<int> eff = slave ? span(A::slaveEffChannel1, A::slaveEffChannel1 + 1) : span(A::effChannel1, A::lastEffChannel);
    // The main bus is added by itself because it is not part of the run from the first sub to the
    // last aux.
    QVector<int> out = slave ? span(A::slaveOutputChannel1, A::slaveOutputChannel8) : span(A::subChannel1, A::lastAuxChannel);
    if (!slave)
        out << A::mainChannel;
    const QVector<int> dca = span(A::dcaChannel1, A::dcaChannel8);
    // Joins the lists before drawing, so each channel is equally likely and a long list does not
    // share its weight with a short one.
    auto pick = [this](const QVector<int> &a, const QVector<int> &b = {}, const QVector<int> &c = {}) {
        const QVector<int> all = a + b + c;
        return all.at(below(all.size()));
    };
    auto freq = [this](QByteArray &p) {
        const int f = 20 + below(19981);
        // High byte first: 1000 goes out as 03 E8.
        p.append(char(f >> 8)).append(char(f & 0xFF));
    };
    // The tests go from the highest channel numbers down, so their order matters: slave outputs
    // would also pass the second test and get 5 bands instead of 11.
    auto bandsOf = [](int ch) {
        if (ch >= A::slaveOutputChannel1)
            return 11;
        if (ch >= A::slaveInputChannel1 || ch < A::subChannel1)
            return 5;
        return ch == A::mainChannel ? 31 : 15;
    };
    const int r = below(20);
    QByteArray p;
    int ch = 0;
    switch (r) {
    case 0: // fader
        ch = slave ? pick(in, eff, out) : pick(in, eff, out + dca);
        p = bytesOf({MSG_FADER, ch, below(251)});
        break;
    case 1: // mute
        ch = slave ? pick(in, eff, out) : pick(in, eff, out + dca);
        p = bytesOf({MSG_MUTE, ch, sw()});
        break;
    case 2: ch = pick(in, eff, out); p = bytesOf({MSG_PFL, ch, sw()}); break;
    case 3:
    case 4:
        ch = pick(in, eff, out);
        p = bytesOf({r == 3 ? MSG_LOW_CUT_FREQ : MSG_HIGH_CUT_FREQ, ch});
        freq(p);
        break;
    case 5: ch = pick(in, eff, out); p = bytesOf({below(2) ? MSG_LOW_CUT_TYPE : MSG_HIGH_CUT_TYPE, ch, below(7)}); break;
    case 6: ch = pick(in, eff, out); p = bytesOf({MSG_EQ_SWITCH, ch, sw()}); break;
    case 7:
    case 8: // one EQ band
        ch = pick(in, eff, out);
        // The band is drawn below the channel's own band count. Values in braces are evaluated
        // from left to right, so one seed always gives the same message.
        p = bytesOf({MSG_EQ_BAND, ch, below(bandsOf(ch)), below(241), 1 + below(100)});
        freq(p);
        break;
    case 9: ch = pick(in, out); p = bytesOf({MSG_COMP_SWITCH, ch, sw()}); break;
    case 10:
        ch = pick(in, out);
        p = bytesOf({MSG_COMPRESSOR, ch, below(101), below(101), below(101), below(101), below(101), below(3)});
        break;
    case 11: ch = pick(in); p = bytesOf({MSG_GATE_SWITCH, ch, sw()}); break;
    case 12: ch = pick(in); p = bytesOf({MSG_GATE, ch, below(101), below(101), below(101), below(101)}); break;
    case 13: // pan: the inputs but the slave DIG, and the main bus
        // The master side takes the main bus in about one draw of five.
        ch = slave ? A::slaveInputChannel1 + below(A::slaveDigitalChannel - A::slaveInputChannel1)
                   : (below(5) ? pick(in) : A::mainChannel);
        p = bytesOf({MSG_PAN, ch, below(201)});
        break;
    case 14:
        ch = slave ? pick(in) : below(A::stereo1Channel);
        p = bytesOf({MSG_PHANTOM_48V, ch, sw()});
        break;
    case 15: ch = pick(in); p = bytesOf({MSG_INPUT_GAIN, ch, below(251)}); break;
    case 16: ch = pick(in, eff); p = bytesOf({MSG_EQ_SHELF, ch, below(2), sw()}); break;
    case 17: ch = pick(in, eff); p = bytesOf({MSG_AUX_SEND_LEVEL, ch, below(8), below(251)}); break;
    case 18: ch = pick(in); p = bytesOf({MSG_FX_SEND_LEVEL, ch, below(slave ? 2 : 4), below(251)}); break;
    default:
        // The slave unit gets no such message here; the empty result sends edit() on to the
        // catalogue.
        if (slave)
            return QByteArray();
        ch = below(A::lastAuxChannel + 1);
        // The effect channels lie between inputs and subs and are swapped for channel 0.
        if (ch >= A::effChannel1 && ch < A::subChannel1)
            ch = 0;
        p = bytesOf({MSG_MAIN_ASSIGN, ch, below(2), sw()});
        break;
    }
    return slave ? relay + p : p;
}

// Without a slave unit this is the master's row: one level for each channel up to the main bus,
// then one for each DCA. With one, two draws in three give 27 slave levels instead, either marked
// by DATA_SLAVE or behind the relay prefix.
QByteArray ConsoleMessages::faderRow(bool slave)
{
    const int r = slave ? below(3) : 0;
    QByteArray p;
    if (r == 0) {
        p = bytesOf({MSG_DATA, DATA_FADER_ROW, 0});
        for (int i = 0; i < A::mainChannel + 1 + A::DCA_COUNT; ++i)
            p.append(char(below(251)));
        return p;
    }
    p = r == 1 ? bytesOf({MSG_DATA, DATA_FADER_ROW, DATA_SLAVE}) : relay + bytesOf({MSG_DATA, DATA_FADER_ROW});
    for (int i = 0; i < 27; ++i)
        p.append(char(below(251)));
    return p;
}

// The relayed form covers the slave unit from its first input to its second effect; otherwise a
// master channel is used. A channel without EQ bands gives an empty result.
QByteArray ConsoleMessages::eqBlock(ConsoleState &state, bool slave)
{
    int ch;
    bool relayed = false;
    if (slave && below(3) == 0) {
        ch = A::slaveInputChannel1 + below(A::slaveEffChannel2 - A::slaveInputChannel1 + 1);
        relayed = true;
    } else {
        ch = below(A::mainChannel + 1);
    }
    const int bands = encode::eqBands(ch);
    if (bands == 0)
        return QByteArray();
    const bool gains = !relayed && below(3) == 0;
    // The fourth byte tells the two layouts apart: with 1 only one gain per band follows, with 0
    // the full block from the encoder. The gains-only layout is not used for relayed blocks.
    QByteArray p = bytesOf({MSG_DATA, DATA_EQ_BLOCK, ch, gains ? 1 : 0});
    state.inConsole([&] {
        randomize(!relayed, relayed);
        if (gains) {
            for (int b = 0; b < bands; ++b)
                p.append(char(below(241)));
        } else {
            p += encode::eqBlock(ch);
        }
    }, false);
    return relayed ? relay + p : p;
}

// One level per source for a single bus: the effect rows hold the inputs only, the aux rows the
// inputs and the effects after them.
QByteArray ConsoleMessages::sendRow()
{
    if (below(2)) {
        QByteArray p = bytesOf({MSG_DATA, DATA_FX_SEND_ROW, below(4)});
        for (int i = 0; i <= A::lastInputChannel; ++i)
            p.append(char(below(251)));
        return p;
    }
    QByteArray p = bytesOf({MSG_DATA, DATA_AUX_SEND_ROW, below(8)});
    for (int i = 0; i <= A::lastEffChannel; ++i)
        p.append(char(below(251)));
    return p;
}

// Engines count from 0 within their unit. No relay prefix is needed, as the channel number already
// says which unit is meant.
QByteArray ConsoleMessages::fxMode(ConsoleState &state, bool slave)
{
    const bool slaveEngine = slave && below(3) == 0;
    const int engine = slaveEngine ? below(2) : below(A::lastEffChannel - A::effChannel1 + 1);
    const int ch = slaveEngine ? A::slaveEffChannel1 + engine : A::effChannel1 + engine;
    const int sel = below(6);
    QByteArray p;
    state.inConsole([&] {
        randomize(!slaveEngine, slaveEngine);
        p = encode::fxModeMessage(ch, sel);
    }, false);
    return p;
}

// The source byte comes first, then one to three targets, or one or two for the subs. Targets are
// drawn freely, so one may repeat or equal the source.
QByteArray ConsoleMessages::copy()
{
    QByteArray p(1, char(MSG_COPY));
    if (below(3)) {
        const int source = below(A::lastInputChannel + 1);
        p.append(char(source));
        for (int n = 1 + below(3); n > 0; --n)
            p.append(char(below(A::lastInputChannel + 1)));
    } else {
        const int subs = A::lastSubChannel - A::subChannel1 + 1;
        p.append(char(A::subChannel1 + below(subs)));
        for (int n = 1 + below(2); n > 0; --n)
            p.append(char(A::subChannel1 + below(subs)));
    }
    return p;
}

// Builds either a message with 100 in place of a channel or partner, a link mode, or a pair. The
// mode that decides the partner is the one in the program's store, as no console image is swapped
// in here.
QByteArray ConsoleMessages::link()
{
    const int r = below(10);
    if (r == 0)
        return bytesOf({MSG_LINK_PAIR, 100});
    if (r == 1)
        return bytesOf({MSG_LINK_MODE, below(2)});
    const int inputs = A::lastInputChannel + 1;
    const int ch = below(inputs);
    if (r < 4)
        return bytesOf({MSG_LINK_PAIR, ch, 100});
    // A partner as the link mode pairs them: neighbours, or the two halves.
    int partner = A::linkMode == 0 ? (ch ^ 1) : (ch + inputs / 2) % inputs;
    // With an odd number of inputs, the last one has no neighbour above it: of 17, channel 16
    // would get 17 and takes 15 instead. In the other mode 16 inputs pair 3 with 11.
    if (partner >= inputs)
        partner = ch == 0 ? 1 : ch - 1;
    return bytesOf({MSG_LINK_PAIR, ch, partner});
}

QByteArray ConsoleMessages::eqReset(bool slave)
{
    // Slave channels are named by number, without the relay prefix.
    if (slave && below(3) == 0)
        return bytesOf({MSG_EQ_RESET, A::slaveInputChannel1 + below(27)});
    return bytesOf({MSG_EQ_RESET, below(A::mainChannel + 1)});
}

QByteArray ConsoleMessages::scene(ConsoleState &state)
{
    // The slot is 0 to 99, and only master values are randomised for it.
    const int slot = below(100);
    QByteArray p;
    state.inConsole([&] {
        randomize(true, false);
        p = encode::scene(slot);
    }, false);
    return p;
}

QByteArray ConsoleMessages::dump(ConsoleState &state)
{
    QByteArray p = bytesOf({MSG_DATA, DATA_DUMP});
    // Half of the dumps repeat the console's state as it is, the other half bring new master
    // values. Both replace what the program holds.
    const bool changed = below(2);
    state.inConsole([&] {
        if (changed)
            randomize(true, false);
        p += encode::dumpItems();
    }, false);
    return p;
}

QByteArray ConsoleMessages::slaveBlock(ConsoleState &state)
{
    QByteArray data;
    state.inConsole([&] {
        randomize(false, true);
        data = encode::slaveData();
    }, false);
    // The same data in either of two wrappings, so both ways into the slave parser get used.
    if (below(2))
        return bytesOf({MSG_DATA, DATA_SLAVE}) + data;
    return relay + bytesOf({MSG_DATA, DATA_DUMP}) + data;
}

QList<QByteArray> ConsoleMessages::wholeState(ConsoleState &state, bool slave)
{
    // Without a slave unit the draw stops short of the slave block. The busy and OK reports belong
    // together and have to go out in this order.
    switch (below(slave ? 4 : 3)) {
    case 0: return {dump(state)};
    case 1: return {scene(state)};
    case 2:
        return {bytesOf({MSG_LINK_STATE, LINK_TOPIC_DSP, LINK_STATE_BUSY}),
                bytesOf({MSG_LINK_STATE, LINK_TOPIC_DSP, LINK_STATE_OK})};
    default: return {slaveBlock(state)};
    }
}

QByteArray ConsoleMessages::statusReport(bool slave)
{
    QByteArray levels, slaveLevels;
    // About a quarter of the levels are set to 0, the others are drawn from 0 to 59. Without a
    // slave unit its list of levels stays empty.
    for (int i = 0; i < encode::statusLevelCount(); ++i)
        levels.append(char(below(4) ? below(60) : 0));
    if (slave)
        for (int i = 0; i < encode::SlaveLevelCount; ++i)
            slaveLevels.append(char(below(60)));
    return encode::statusReport(levels, slave, slaveLevels);
}

// Draws one message out of a weighted choice and repeats until it has one to return. With boxFree
// no copy message is made.
QByteArray ConsoleMessages::next(ConsoleState &state, bool slave, bool boxFree)
{
    for (;;) {
        // The bounds below are running totals out of 1000: 0 to 379 is a master edit, 380 to 519 a
        // slave edit if there is a slave unit. Draws that are thrown away shift the real shares a
        // little.
        const int r = below(1000);
        QByteArray p;
        if (r < 380)
            p = edit(state, 0);
        else if (r < 520)
            p = slave ? edit(state, 1) : edit(state, 0);
        else if (r < 570)
            p = faderRow(slave);
        else if (r < 630)
            p = eqBlock(state, slave);
        else if (r < 670)
            p = sendRow();
        else if (r < 720)
            p = fxMode(state, slave);
        else if (r < 730)
            p = bytesOf({MSG_DATA, DATA_AUTO_MIX_GROUP, 1 + below(2)});
        else if (r < 750)
            p = boxFree ? QByteArray() : copy();
        else if (r < 790)
            p = link();
        else if (r < 820)
            p = eqReset(slave);
        else if (r < 835)
            p = scene(state);
        else if (r < 850)
            p = dump(state);
        else if (r < 870)
            p = slave ? slaveBlock(state) : dump(state);
        else if (r < 960)
            p = statusReport(slave);
        else
            p = relay + (slave ? edit(state, 1).mid(2) : QByteArray());
        // Results below three bytes are drawn again, such as an empty one or a bare relay prefix.
        // A two-byte MSG_LINK_PAIR message is let through.
        if (p.size() > 2 || (p.size() == 2 && quint8(p[0]) == MSG_LINK_PAIR))
            return p;
    }
}

// Looks through the relay prefix, so a relayed slave block counts like a plain one. A message that
// passes makes send() count one more whole state.
bool ConsoleMessages::statesEverything(const QByteArray &p)
{
    const QByteArray m = isRelayed(p) ? p.mid(2) : p;
    if (m.size() < 2)
        return false;
    const int code = quint8(m[0]), sub = quint8(m[1]);
    return (code == MSG_DATA && (sub == DATA_DUMP || sub == DATA_SLAVE)) || (code == MSG_SCENE && sub == 0x01) ||
           (code == MSG_LINK_STATE && sub == LINK_TOPIC_DSP);
}

// Gives a label for logs and counts. E2 01 F2 00 becomes "relayed slave block"; a code without a
// name is shown in hex, 0x0A as "value 0a".
QString ConsoleMessages::kindOf(const QByteArray &p)
{
    if (p.isEmpty())
        return QStringLiteral("empty");
    const bool relayed = isRelayed(p);
    const QByteArray m = relayed ? p.mid(2) : p;
    const int code = quint8(m[0]);
    QString k;
    switch (code) {
    case MSG_DATA: {
        // A data message without a second byte gets -1, which matches no block and ends as plain
        // "data".
        const int b = m.size() > 1 ? quint8(m[1]) : -1;
        k = b == DATA_DUMP ? (relayed ? "slave block" : "dump")
            : b == DATA_FADER_ROW ? "fader row"
            : b == DATA_EQ_BLOCK ? "EQ block"
            : b == DATA_FX_SEND_ROW ? "effect send row"
            : b == DATA_AUX_SEND_ROW ? "aux send row"
            : b == DATA_FX_MODE ? "effect mode"
            : b == DATA_SLAVE ? "slave block"
            : b == DATA_STATUS ? "status report"
            : b == DATA_AUTO_MIX_GROUP ? "auto-mixer group" : "data";
        break;
    }
    case MSG_SCENE: k = QStringLiteral("scene"); break;
    case MSG_COPY: k = QStringLiteral("copy"); break;
    case MSG_LINK_PAIR: k = QStringLiteral("link"); break;
    case MSG_LINK_MODE: k = QStringLiteral("link mode"); break;
    case MSG_EQ_RESET: k = QStringLiteral("EQ reset"); break;
    default: k = QStringLiteral("value %1").arg(code, 2, 16, QLatin1Char('0'));
    }
    return relayed ? QStringLiteral("relayed ") + k : k;
}

// ---- the wire ----

ConsoleWire::ConsoleWire(ConsoleLink &link, ConsoleState &state, quint32 seed, QObject *parent)
    : QObject(parent), m_link(link), m_console(link.consolePtr()), m_state(state), m_holds(seed)
{
    m_console->clearScript();
    m_console->setAutoAck(false);
    // Every payload the console reads, batch contents one by one, in order;
    // the frame's arrival follows its payloads.
    m_console->onPayload(QByteArray(), [this](const QByteArray &p) { m_incoming << p; });
    connect(m_console, &ConsoleStandIn::frameArrived, this, &ConsoleWire::frameIn);
    m_probe = new DeliveryProbe(communication::CommunicationExecute::getInstance(), this);
    watchSenders();
}

ConsoleWire::~ConsoleWire()
{
    // The script holds a handler that points to this object, so it must be cleared. Automatic
    // acknowledging comes back for whatever the window still sends, such as while it closes.
    if (!m_console)
        return;
    m_console->clearScript();
    m_console->setAutoAck(true);
}

namespace {

template <class T>
void watchSender(T *sender, ConsoleWire *wire, const std::function<void(const QByteArray &)> &note)
{
    // A dialog the window does not have comes in as null and is passed over. With wire as the
    // context object, the connection ends when the wire is destroyed.
    if (sender)
        QObject::connect(sender, &T::CommunicationWrite, wire, [note](const QByteArray &, const QByteArray &frame) { note(frame); });
}

} // namespace

// Follows only the senders that exist at the time of the call; a dialog created later would write
// unseen and be missing from expectedStore().
void ConsoleWire::watchSenders()
{
    // The frames of the window's pages, dialogs and session, as the window
    // takes them (connected after it, so in its order).
    MainWindow *w = m_link.window();
    const auto note = [this](const QByteArray &frame) { userFrame(frame); };
    watchSender(w, this, note);
    watchSender(w->overviewPage(), this, note);
    watchSender(w->homePage(), this, note);
    watchSender(w->slaveOverviewPage(), this, note);
    watchSender(w->slaveContainerPage(), this, note);
    watchSender(w->findChild<FeedBackDialog *>(), this, note);
    watchSender(w->findChild<DCA *>(), this, note);
    watchSender(w->findChild<Auto_Mixer *>(), this, note);
    watchSender(w->findChild<Load_Save *>(), this, note);
}

void ConsoleWire::userFrame(const QByteArray &frame)
{
    // Magic (6 bytes), sequence, length (2), payload, checksum.
    if (frame.size() < 10)
        return;
    // The payload is all but the 9 bytes before it and the checksum after it: a 13-byte frame
    // holds 3. New entries go to the end, so m_sent runs from oldest to newest.
    Sent s;
    s.frame = frame;
    s.payload = frame.mid(9, frame.size() - 10);
    s.key = encode::frameKey(frame);
    m_sent << s;
}

QList<QByteArray> ConsoleWire::unacknowledged() const
{
    QList<QByteArray> out;
    for (const Sent &s : m_sent)
        out << s.payload;
    return out;
}

// The console's state with the user's unacknowledged frames applied on top, oldest first: what the
// window's store should equal once it has read all that was sent. Nothing is kept, so the console
// itself still lacks those frames.
StoreImage ConsoleWire::expectedStore()
{
    StoreImage out;
    const QList<QByteArray> waiting = unacknowledged();
    m_state.inConsole([&] {
        StoreOnlySink sink;
        ReceiveDispatch dispatch(sink);
        for (const QByteArray &p : waiting)
            dispatch.receive(p);
        out = StoreImage::capture();
    }, false);
    return out;
}

void ConsoleWire::acknowledgedOut(int sequence, const QList<QByteArray> &payloads)
{
    // The window lets go of the frame and of the older ones of its
    // parameter that its send queue replaced. A frame of its own is known
    // by its sequence; what a long frame carried, by its payloads.
    for (const QByteArray &p : payloads) {
        for (int i = 0; i < m_sent.size(); ++i) {
            // A sequence of -1 stands for a batch piece and matches by payload alone. Byte 6 of a
            // frame is its sequence number.
            if (m_sent[i].payload != p || (sequence >= 0 && quint8(m_sent[i].frame[6]) != sequence))
                continue;
            const QByteArray key = m_sent[i].key;
            m_sent.removeAt(i);
            // Older entries with the same key were replaced by this one and go too. Walking down
            // keeps the indexes still to be visited valid; an empty key replaces nothing.
            if (!key.isEmpty())
                for (int k = i - 1; k >= 0; --k)
                    if (m_sent[k].key == key)
                        m_sent.removeAt(k);
            break;
        }
    }
}

// Does what the console does with one payload of the user. Answers are only queued in m_replies,
// because this can run in the middle of a send; drainReplies() or the end of send() puts them on
// the wire.
void ConsoleWire::take(const QByteArray &p)
{
    ++m_taken;
    if (p.size() >= 3 && quint8(p[0]) == MSG_REQUEST && quint8(p[1]) == MSG_DATA) {
        // The answer is encoded now, so it shows the state after the payloads taken before it and
        // not after later ones.
        if (quint8(p[2]) == DATA_DUMP)
            m_replies << QByteArray::fromHex("f200") + m_state.dumpItems();
        else if (quint8(p[2]) == DATA_SLAVE)
            m_replies << QByteArray::fromHex("f2c0") + m_state.slaveData();
        return;
    }
    if (p.size() == 3 && quint8(p[0]) == MSG_SCENE) {
        // A scene stored keeps the console's state as data items; one
        // recalled goes out as the console's scene message, and the state
        // takes it as it goes (a scene never stored: the state as it is).
        const int scene = quint8(p[2]);
        if (quint8(p[1]) == 0x00)
            m_scenes.insert(scene, m_state.dumpItems());
        else if (quint8(p[1]) == 0x01)
            m_replies << QByteArray(p) + (m_scenes.contains(scene) ? m_scenes.value(scene) : m_state.dumpItems());
        return;
    }
    // Comes before the steps below, which correct the record that this has just written.
    m_state.apply(p);
    // A new effect algorithm: the console takes its default parameters, as
    // the page writes them without sending them.
    const bool relayed = p.size() > 2 && quint8(p[0]) == MSG_SLAVE_ROUTE && quint8(p[1]) == 1;
    const QByteArray inner = relayed ? p.mid(2) : p;
    if (inner.size() >= 4 && quint8(inner[0]) == MSG_FX_MODE_SELECT) {
        m_state.inConsole([&inner] {
            // effRecord() may give null for a channel without an effect, and then no defaults are
            // set.
            if (EFF_Param *r = A::effRecord(quint8(inner[1])))
                EffectEngines::applyDefaults(*r, quint8(inner[2]), quint8(inner[3]));
        }, true);
    }
    // A linked mono input put into or out of a DCA group: the console takes
    // its partner too, as the dialog switches both and sends one frame.
    if (!relayed && inner.size() >= 4 && quint8(inner[0]) == MSG_DCA_ASSIGN && quint8(inner[2]) != 100) {
        m_state.inConsole([&inner] {
            const int g = quint8(inner[1]) - A::dcaChannel1;
            const int i = quint8(inner[2]);
            if (g < 0 || g >= A::DCA_COUNT || i > A::lastInputChannel)
                return;
            const int p = OverviewLooks::linkedPartner(A::inputParams[i].linkPartner, A::lastInputChannel);
            // Copies the input's new value instead of the byte from the message, so both partners
            // hold the same. An input without a partner, or linked to itself, changes nothing
            // more.
            if (p >= 0 && p != i)
                A::dcaParams[g].member[p] = A::dcaParams[g].member[i];
        }, true);
    }
    // A user mode recalled: the console holds that mode's id, as the page
    // writes it.
    if (inner.size() >= 3 && quint8(inner[0]) == MSG_FX_MODE_RECALL) {
        m_state.inConsole([&inner] {
            if (EFF_Param *r = A::effRecord(quint8(inner[1])))
                r->modeId = quint8(inner[2]);
        }, true);
    }
}

void ConsoleWire::frameIn(int sequence, const QByteArray &)
{
    // Emptied before any check, so the payloads of a frame that is ignored do not end up with the
    // next one.
    QList<QByteArray> payloads = m_incoming;
    m_incoming.clear();
    const auto &arrivals = m_console->arrivals();
    // Such a frame gets no acknowledgement and changes nothing.
    if (sequence == 0 || arrivals.isEmpty() || !arrivals.last().good || arrivals.last().dropped)
        return;
    // A resend of a frame held or acknowledged already: acknowledged again,
    // taken once.
    bool again = sequence == m_lastAcked;
    for (const Held &h : m_held)
        again = again || h.sequence == sequence;
    Held h;
    h.sequence = sequence;
    // A batch piece carries parts of a longer frame, so its own sequence number says nothing about
    // the frames inside; releaseAcks() passes -1 for it.
    h.piece = !arrivals.last().payload.isEmpty() && quint8(arrivals.last().payload[0]) == MSG_BATCH;
    // A resend stays without payloads: it is acknowledged once more, but take() does not run
    // twice.
    if (!again)
        h.payloads = payloads;
    // None, one or a few of the console's messages go out before it.
    const int r = int(m_holds() % 8u);
    // Of the eight draws three give 0, two 1, two 2 and one 4. messageOut() takes one off before
    // it looks, so a 2 is let go after the second message; through() looks first and frees a 0 at
    // once.
    h.countdown = m_settling ? 0 : r < 3 ? 0 : r < 5 ? 1 : r < 7 ? 2 : 4;
    m_held << h;
    // In the middle of a cut frame the acknowledgement would land between that frame's bytes, so
    // it waits for messageOut().
    if (m_settling && !m_midFrame)
        releaseAcks(true);
}

// Works strictly from the oldest: a frame whose count has run out still waits behind an earlier
// one that is held. The payloads enter the console's state before the acknowledgement leaves, so
// the window never lets go of a value the model lacks.
void ConsoleWire::releaseAcks(bool all)
{
    while (!m_held.isEmpty() && (all || m_held.first().countdown <= 0)) {
        const Held h = m_held.takeFirst();
        for (const QByteArray &p : h.payloads)
            take(p);
        acknowledgedOut(h.piece ? -1 : h.sequence, h.payloads);
        m_lastAcked = h.sequence;
        m_console->sendAck(h.sequence);
    }
}

void ConsoleWire::messageOut()
{
    // Counts the console's messages that went out while a frame of the user was still waiting,
    // which is the case these tests want to meet.
    if (!m_held.isEmpty())
        ++m_crossings;
    for (Held &h : m_held)
        --h.countdown;
    releaseAcks(m_settling);
}

void ConsoleWire::drainReplies()
{
    if (m_writing || m_replies.isEmpty())
        return;
    // Copied and cleared before sending, as send() can take more requests and queue new replies.
    const QList<QByteArray> replies = m_replies;
    m_replies.clear();
    send(replies, m_cuts());
}

// Sends the payloads in order, each as one frame cut at random places. The cuts come from a
// generator of their own, so the same cutSeed repeats the same cuts.
void ConsoleWire::send(const QList<QByteArray> &payloads, quint32 cutSeed)
{
    m_writing = true;
    std::mt19937 rng(cutSeed);
    auto below = [&rng](int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); };
    for (const QByteArray &p : payloads) {
        // Runs from 1 to 250 and back to 1; 0 is never used.
        m_sequence = m_sequence % 250 + 1;
        const QByteArray frame = makeFrame(m_sequence, p);
        // The console's state takes the message as its first byte goes out.
        m_state.apply(p);
        if (ConsoleMessages::statesEverything(p))
            ++m_wholeStates;
        int pos = 0;
        m_midFrame = true;
        while (pos < frame.size()) {
            // One draw in three sends all that is left, the others 1 byte up to the rest: at byte
            // 30 of 40, between 1 and 10.
            const int n = below(3) ? 1 + below(qMax(1, frame.size() - pos)) : frame.size() - pos;
            m_console->sendRaw(frame.mid(pos, qMin(n, frame.size() - pos)));
            pos += n;
            if (pos < frame.size() && below(3) == 0) {
                // The window reads what came so far; the user's frames that
                // arrive meanwhile wait for their acknowledgement.
                QCoreApplication::processEvents();
                if (below(2))
                    QThread::usleep(200);
            }
        }
        // Cleared before messageOut(), which may now write acknowledgements between two whole
        // frames.
        m_midFrame = false;
        messageOut();
        if (below(4) == 0)
            QCoreApplication::processEvents();
    }
    m_writing = false;
    // Requests taken during the loop are answered here, after the last payload. The nested call
    // does the same for its own, until no reply is left.
    if (!m_replies.isEmpty()) {
        const QList<QByteArray> replies = m_replies;
        m_replies.clear();
        send(replies, m_cuts());
    }
}

// Brings the window up to date with all the console has sent: due acknowledgements and replies go
// first, then a marker report, and the wait ends when the probe has seen the marker and the queued
// events have run. Frames of the user may stay held afterwards.
bool ConsoleWire::through(int timeoutMs)
{
    // Acknowledgements due, then the answers to requests they took.
    releaseAcks(m_settling);
    // Counts as one message gone by, so repeated calls also wear down the longer holds.
    for (Held &h : m_held)
        --h.countdown;
    releaseAcks(m_settling);
    drainReplies();
    // A report no other is equal to. What arrives while the window takes
    // it waits for the next messages.
    ++m_marker;
    // The level is 1 to 200 and never 0, which sets the marker apart from the all-zero reports of
    // consoleThrough(). The first marker has level 2 and slave level 1.
    QByteArray report = encode::statusReport(1 + m_marker % 200, AllData::slavePresent != 0, m_marker % 60);
    m_probe->watch(report);
    // Keeps drainReplies() from writing while the marker goes out. The marker skips messageOut(),
    // so it does not shorten the hold of a waiting frame.
    m_writing = true;
    const QByteArray frame = makeFrame(m_sequence = m_sequence % 250 + 1, report);
    m_state.apply(report);
    m_console->sendRaw(frame);
    m_writing = false;
    return pumpUntil([this] { return m_probe->markerTaken() > 0; }, timeoutMs) && runQueuedEvents(timeoutMs);
}

// Brings both sides to rest: nothing is held any more, the window's own marker proves that its
// earlier frames have arrived, and the console's marker proves the same the other way. Settling
// stays on after the return, so later frames are acknowledged on arrival.
bool ConsoleWire::settle(int timeoutMs)
{
    m_settling = true;
    releaseAcks(true);
    drainReplies();
    if (!m_link.writtenThrough(timeoutMs))
        return false;
    // Runs a second time for the frames and requests that came in ahead of the window's marker.
    releaseAcks(true);
    drainReplies();
    return through(timeoutMs);
}

} // namespace zptest
