#include "pendingedits.h"

#include <algorithm>
#include <functional>

#include "alldata.h"
#include "protocol.h"
#include "receivedispatch.h"
#include "sendqueue.h"
#include "commandcatalog.h"
#include "storeimage.h"

namespace communication {

namespace {

int byteAt(const QByteArray &p, int i)
{
    return i < p.size() ? quint8(p[i]) : -1;
}

bool routed(const QByteArray &p)
{
    return byteAt(p, 0) == MSG_SLAVE_ROUTE;
}

// The message of a payload without its route.
QByteArray messageOf(const QByteArray &p)
{
    return routed(p) ? p.mid(2) : p;
}

bool isWholeStateUpload(const QByteArray &p)
{
    return byteAt(p, 0) == MSG_DATA && byteAt(p, 1) == DATA_DUMP && p.size() > 2;
}

// The channel a parameter's key names, or -1.
int channelOfKey(const QByteArray &key)
{
    const int code = byteAt(key, 0);
    if ((code >= MSG_FADER && code <= MSG_SLAVE_PARAM_62) || code == MSG_LINK_PAIR)
        return byteAt(key, 1);
    if (code == MSG_DATA)
        return byteAt(key, 2);
    return -1;
}

// Records what a payload stores into, and nothing else.
class ScopeSink : public StoreOnlySink
{
public:
    PendingEdits::Touch touch;
    void touchedKey(const QByteArray &key) override { touch.keys.insert(key); }
    void touchedChannel(int channel) override { touch.channels.insert(channel); }
    void touchedAll() override { touch.all = true; }
};

// The channels a payload stores into, found by applying it to the store
// and putting the store back.
struct Scope {
    QSet<QByteArray> keys;
    QVector<int> channels;
    bool every = false;
    bool block = false;
};

// A payload applied to the store as the console takes it: a route to the
// slave unit relays its message.
void applyAsConsole(ReceiveSink &sink, const QByteArray &payload)
{
    ReceiveDispatch dispatch(sink);
    if (!routed(payload))
        dispatch.dispatch(payload, false);
    else if (byteAt(payload, 1) == 1)
        dispatch.dispatch(payload.mid(2), true);
}

Scope scopeOf(const QByteArray &payload)
{
    ScopeSink sink;
    applyAsConsole(sink, payload);
    Scope s;
    s.keys = sink.touch.keys;
    s.every = sink.touch.all;
    s.block = !sink.touch.channels.isEmpty();
    QSet<int> channels = sink.touch.channels;
    for (const QByteArray &k : qAsConst(sink.touch.keys)) {
        const int ch = channelOfKey(k);
        if (ch >= 0)
            channels.insert(ch);
    }
    s.channels = QVector<int>(channels.cbegin(), channels.cend());
    return s;
}

// A mono input's link partner as the store holds it, or -1.
int linkedPartner(int ch)
{
    if (ch < 0 || ch > AllData::lastInputChannel || ch >= AllData::INPUT_COUNT)
        return -1;
    const int p = AllData::inputParams[ch].linkPartner;
    return p != ch && p >= 0 && p <= AllData::lastInputChannel ? p : -1;
}

// Where a message names the mono input it sets: byte 1 of a parameter
// message, byte 2 (the member) of a DCA assignment; -1 for others.
int inputByteOf(const QByteArray &message)
{
    const int code = byteAt(message, 0);
    if (code == MSG_DCA_ASSIGN)
        return message.size() > 3 && byteAt(message, 2) <= AllData::lastInputChannel ? 2 : -1;
    return code >= MSG_FADER && code <= MSG_SLAVE_PARAM_62 ? 1 : -1;
}

// The same message for another input: what the console's link sets in the
// partner.
QByteArray toChannel(const QByteArray &message, int ch)
{
    QByteArray out = message;
    const int at = inputByteOf(message);
    if (at > 0)
        out[at] = char(ch);
    return out;
}

// The values of master parameters as the store holds them, by key: the
// payloads the program sends for them; a key it sends none for is missing.
// With input 0 or above, only the parameters of that input (the command's
// channel, or its type: a DCA member).
QHash<QByteArray, QByteArray> storedPayloads(QSet<QByteArray> keys, int input = -1)
{
    QHash<QByteArray, QByteArray> out;
    const int position = AllData::slavePosition;
    AllData::slavePosition = 0; // keys carry no route
    for (const CommandArgs &c : editCommands()) {
        if (keys.isEmpty())
            break;
        if (input >= 0 && c.channel != input && c.type != input)
            continue;
        const QByteArray p = AllData::commandPayload(c.kind, c.channel, c.type, c.extra);
        const QByteArray key = payloadKey(p);
        if (keys.remove(key))
            out.insert(key, p);
    }
    AllData::slavePosition = position;
    return out;
}

// The partner's value of a held edit's parameter as the store holds it.
QByteArray storedPayload(const QByteArray &key, int input)
{
    return storedPayloads({key}, input).value(key);
}

// The linked input a held edit sets, or -1.
int inputOf(const QByteArray &payload)
{
    const int at = inputByteOf(payload);
    return at > 0 ? byteAt(payload, at) : -1;
}

// Whether the console's message of the parameter sets the partner too: it
// does for a parameter message, not for a DCA assignment.
bool consoleMirrors(const QByteArray &payload)
{
    return byteAt(payload, 0) != MSG_DCA_ASSIGN;
}

} // namespace

QByteArray PendingEdits::keyOf(const QByteArray &payload)
{
    const QByteArray message = messageOf(payload);
    const int code = byteAt(message, 0);
    if (code < 0 || code == MSG_POLL || code == MSG_IDENTIFY || code == MSG_REQUEST || code == MSG_SLAVE_ROUTE)
        return QByteArray();
    if (code == MSG_DATA && byteAt(message, 1) != DATA_EQ_BLOCK && byteAt(message, 1) != DATA_FX_MODE)
        return QByteArray();
    return payloadKey(message);
}

namespace {

// The parameters that `apply` sets whatever the store held before, each as
// the payload the program sends for it, built from the store as it is. With
// changedOnly, only those it changes in either fill, and the links kept: an
// operation on a few channels leaves the rest as they were, and what it
// reaches depends on the links. The store keeps what it held.
QList<QByteArray> partsSet(int route, bool changedOnly, const std::function<void()> &apply)
{
    QList<QByteArray> parts;
    const int position = AllData::slavePosition;
    AllData::slavePosition = route; // the parts as they are sent from there
    const QList<CommandArgs> commands = editCommands();
    auto build = [&commands] {
        QVector<QByteArray> out;
        out.reserve(commands.size());
        for (const CommandArgs &c : commands)
            out << AllData::commandPayload(c.kind, c.channel, c.type, c.extra);
        return out;
    };
    const StoreImage held = StoreImage::capture();
    auto fill = [&held, changedOnly](quint8 byte) {
        StoreImage::fill(byte);
        if (changedOnly)
            for (int i = 0; i < AllData::INPUT_COUNT; ++i)
                AllData::inputParams[i].linkPartner = held.inputParams[i].linkPartner;
    };
    fill(0x11);
    const QVector<QByteArray> unset1 = changedOnly ? build() : QVector<QByteArray>();
    apply();
    const QVector<QByteArray> first = build();
    fill(0x5A);
    const QVector<QByteArray> unset2 = changedOnly ? build() : QVector<QByteArray>();
    apply();
    const QVector<QByteArray> second = build();
    held.restore();
    for (int i = 0; i < commands.size(); ++i)
        if (!first[i].isEmpty() && first[i] == second[i]
            && (!changedOnly || first[i] != unset1[i] || second[i] != unset2[i])) {
            const CommandArgs &c = commands[i];
            parts << AllData::commandPayload(c.kind, c.channel, c.type, c.extra);
        }
    AllData::slavePosition = position;
    return parts;
}

// A user's action that the console applies as the receive dispatch reads
// it (an EQ reset, a copy); not the F2 blocks, whose report means more.
bool isChannelAction(const QByteArray &payload)
{
    const int code = byteAt(messageOf(payload), 0);
    return code == MSG_EQ_RESET || code == MSG_COPY;
}

} // namespace

QList<QByteArray> PendingEdits::uploadParts(const QByteArray &payload)
{
    if (!isWholeStateUpload(payload))
        return {};
    auto parse = [&payload] {
        QByteArray items = payload.mid(2);
        AllData::parseDataItems(items);
    };
    // What it sets, as the upload leaves the store.
    const StoreImage held = StoreImage::capture();
    parse();
    const QList<QByteArray> parts = partsSet(0, false, parse); // as the master sends them
    held.restore();
    return parts;
}

QList<QByteArray> PendingEdits::actionParts(const QByteArray &payload)
{
    if (!isChannelAction(payload))
        return {};
    // From the position the page sent it from: the slave pages' channels
    // are edited there.
    return partsSet(AllData::slavePosition, true, [&payload] {
        StoreOnlySink sink;
        applyAsConsole(sink, payload);
    });
}

bool PendingEdits::sent(const QByteArray &frame)
{
    const QByteArray payload = CommandFrame::payloadOf(frame);
    QList<QByteArray> parts;
    if (isWholeStateUpload(payload)) {
        parts = uploadParts(payload);
    } else if (!keyOf(payload).isEmpty()) {
        parts << payload;
    } else if (isChannelAction(payload)) {
        restateHeld(payload);
        parts = actionParts(payload);
    }
    if (parts.isEmpty())
        return false;
    const qint64 order = nextOrder++;
    const StoreImage held = StoreImage::capture();
    for (const QByteArray &part : qAsConst(parts)) {
        const QByteArray key = keyOf(part);
        if (!key.isEmpty())
            hold(key, part, frame, order, parts.size() == 1 && part == payload);
    }
    held.restore();
    // The user's own link change or upload: the console takes the edits
    // before it, linked as they were sent.
    if (!partnered.isEmpty())
        forgetUnlinkedPartners();
    return true;
}

void PendingEdits::restateHeld(const QByteArray &payload)
{
    if (byKey.isEmpty())
        return;
    const StoreImage store = StoreImage::capture();
    const Scope scope = scopeOf(payload);
    store.restore();
    QSet<QByteArray> keys;
    if (scope.every) {
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
            keys.insert(it.key());
    } else {
        for (int ch : scope.channels) {
            const auto c = byChannel.constFind(ch);
            if (c != byChannel.cend())
                keys.unite(*c);
        }
    }
    const QHash<QByteArray, QByteArray> now = storedPayloads(keys);
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        Entry &e = byKey[it.key()];
        e.payload = routed(e.payload) ? e.payload.left(2) + it.value() : it.value();
    }
}

void PendingEdits::hold(const QByteArray &key, const QByteArray &payload, const QByteArray &frame, qint64 order,
                        bool single)
{
    Entry e;
    // A parameter message of a linked input: the partner's value as the
    // console holds it, from the store before the page copies the edit
    // into it, or from the older frame while that is not taken.
    const int partner = single ? linkedPartner(inputOf(payload)) : -1;
    const auto older = byKey.constFind(key);
    if (partner >= 0) {
        e.partner = partner;
        e.partnerKey = keyOf(toChannel(payload, partner));
        if (older != byKey.cend() && older->partner == partner) {
            e.partnerValue = older->partnerValue;
            e.olderFrames = older->olderFrames;
            e.olderFrames << older->frame;
        } else {
            e.partnerValue = storedPayload(e.partnerKey, partner);
        }
    }
    drop(key);
    const Scope scope = scopeOf(payload);
    // A parameter message reaches the partner where the receive dispatch
    // copies it there; the DCA dialog assigns the partner itself.
    if (e.partnerValue.isEmpty() || (consoleMirrors(payload) && !scope.keys.contains(e.partnerKey))) {
        e.partner = -1;
        e.partnerKey.clear();
        e.partnerValue.clear();
        e.olderFrames.clear();
    }
    e.payload = payload;
    e.frame = frame;
    e.order = order;
    e.channels = scope.channels;
    e.everyChannel = scope.every;
    e.block = scope.block;
    for (int ch : qAsConst(e.channels)) {
        byChannel[ch].insert(key);
        if (e.block)
            blocksByChannel[ch].insert(key);
    }
    if (e.everyChannel)
        everyChannelKeys.insert(key);
    if (e.partner >= 0) {
        partnered.insert(key);
        for (const QByteArray &f : qAsConst(e.olderFrames))
            olderFrameKeys.insert(f, key);
    }
    byFrame[frame].append(key);
    byKey.insert(key, e);
}

void PendingEdits::forgetPartner(const QByteArray &key)
{
    const auto it = byKey.find(key);
    if (it == byKey.end())
        return;
    for (const QByteArray &f : qAsConst(it->olderFrames))
        olderFrameKeys.remove(f);
    it->olderFrames.clear();
    it->partner = -1;
    it->partnerKey.clear();
    it->partnerValue.clear();
    partnered.remove(key);
}

void PendingEdits::forgetUnlinkedPartners()
{
    const QSet<QByteArray> keys = partnered;
    for (const QByteArray &k : keys) {
        const Entry &e = byKey[k];
        if (linkedPartner(inputOf(e.payload)) != e.partner)
            forgetPartner(k);
    }
}

void PendingEdits::consoleValueHeld(const QByteArray &payload)
{
    if (partnered.isEmpty() || routed(payload))
        return;
    const QByteArray key = keyOf(payload);
    const auto it = byKey.find(key);
    if (it == byKey.end() || it->partner < 0 || !consoleMirrors(payload)
        || linkedPartner(inputOf(it->payload)) != it->partner)
        return;
    // Linked on the console as it sent it: the partner holds it too.
    it->partnerValue = toChannel(payload, it->partner);
}

QList<QByteArray> PendingEdits::partnersLeft(const Touch &t)
{
    QList<QByteArray> out;
    if (partnered.isEmpty())
        return out;
    const QSet<QByteArray> keys = partnered;
    for (const QByteArray &k : keys) {
        Entry &e = byKey[k];
        const bool linked = linkedPartner(inputOf(e.payload)) == e.partner;
        if (t.all) {
            // A dump or scene: the store holds the partner as the console does.
            if (linked)
                e.partnerValue = storedPayload(e.partnerKey, e.partner);
            else
                forgetPartner(k);
        } else if (!linked) {
            // The console ended the link before it took the edit.
            if (!byKey.contains(e.partnerKey))
                out << e.partnerValue;
            forgetPartner(k);
        } else if (t.keys.contains(e.partnerKey)) {
            e.partnerValue = storedPayload(e.partnerKey, e.partner);
        }
    }
    return out;
}

void PendingEdits::drop(const QByteArray &key)
{
    const auto it = byKey.constFind(key);
    if (it == byKey.cend())
        return;
    for (int ch : it->channels) {
        for (auto *index : {&byChannel, &blocksByChannel}) {
            auto c = index->find(ch);
            if (c != index->end()) {
                c->remove(key);
                if (c->isEmpty())
                    index->erase(c);
            }
        }
    }
    everyChannelKeys.remove(key);
    for (const QByteArray &older : it->olderFrames)
        olderFrameKeys.remove(older);
    partnered.remove(key);
    auto f = byFrame.find(it->frame);
    if (f != byFrame.end()) {
        f->removeOne(key);
        if (f->isEmpty())
            byFrame.erase(f);
    }
    byKey.erase(it);
}

void PendingEdits::acknowledged(const QByteArray &frame)
{
    const auto older = olderFrameKeys.find(frame);
    if (older != olderFrameKeys.end()) {
        // The console took an older frame of a held edit: while the link
        // stands, the partner holds its value now.
        const QByteArray key = older.value();
        olderFrameKeys.erase(older);
        const auto it = byKey.find(key);
        if (it != byKey.end()) {
            // The console takes frames in order: those before it, replaced
            // while they waited, were never sent.
            const int taken = it->olderFrames.indexOf(frame);
            for (int i = 0; i < taken; ++i)
                olderFrameKeys.remove(it->olderFrames.at(i));
            it->olderFrames.remove(0, taken + 1);
            if (it->partner >= 0 && linkedPartner(inputOf(it->payload)) == it->partner)
                it->partnerValue = toChannel(CommandFrame::payloadOf(frame), it->partner);
        }
        return;
    }
    const auto f = byFrame.constFind(frame);
    if (f == byFrame.cend())
        return;
    const QVector<QByteArray> keys = *f;
    for (const QByteArray &k : keys)
        drop(k);
}

void PendingEdits::clear()
{
    byKey.clear();
    byChannel.clear();
    blocksByChannel.clear();
    everyChannelKeys.clear();
    byFrame.clear();
    partnered.clear();
    olderFrameKeys.clear();
}

bool PendingEdits::holds(const QByteArray &payload) const
{
    if (byKey.isEmpty())
        return false;
    const QByteArray key = keyOf(payload);
    return !key.isEmpty() && byKey.contains(key);
}

QList<QByteArray> PendingEdits::inOrder(const QSet<QByteArray> &keys) const
{
    QVector<const Entry *> entries;
    entries.reserve(keys.size());
    for (const QByteArray &k : keys) {
        const auto it = byKey.constFind(k);
        if (it != byKey.cend())
            entries << &*it;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry *a, const Entry *b) { return a->order < b->order; });
    QList<QByteArray> out;
    out.reserve(entries.size());
    for (const Entry *e : qAsConst(entries))
        out << e->payload;
    return out;
}

QList<QByteArray> PendingEdits::touchedBy(const Touch &t) const
{
    if (byKey.isEmpty() || t.isEmpty())
        return {};
    if (t.all)
        return payloads();
    QSet<QByteArray> keys;
    // A single parameter: its own edit, and a held block of its channel.
    for (const QByteArray &k : t.keys) {
        if (byKey.contains(k))
            keys.insert(k);
        const auto b = blocksByChannel.constFind(channelOfKey(k));
        if (b != blocksByChannel.cend())
            keys.unite(*b);
    }
    for (int ch : t.channels) {
        const auto c = byChannel.constFind(ch);
        if (c != byChannel.cend())
            keys.unite(*c);
    }
    if (!t.channels.isEmpty())
        keys.unite(everyChannelKeys);
    return inOrder(keys);
}

QList<QByteArray> PendingEdits::payloads() const
{
    QSet<QByteArray> keys;
    keys.reserve(byKey.size());
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        keys.insert(it.key());
    return inOrder(keys);
}

} // namespace communication
