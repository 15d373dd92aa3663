#include "heldpayloads.h"

#include "payloadkinds.h"
#include "protocol.h"
#include "sendqueue.h"

namespace communication {

namespace {

int byteAt(const QByteArray &p, int i)
{
    return i < p.size() ? quint8(p[i]) : -1;
}

// The unit a payload is about and where its own message starts: a relayed
// one (E2 route ...) is the slave unit's.
int unitOf(const QByteArray &p, int *start)
{
    if (byteAt(p, 0) == MSG_SLAVE_ROUTE && p.size() > 2) {
        *start = 2;
        return byteAt(p, 1);
    }
    *start = 0;
    return 0;
}

// Codes whose second byte is the channel they set.
bool channelCode(int code)
{
    return code >= MSG_FADER && code <= MSG_SLAVE_PARAM_62;
}

// Messages the window acts on, not values: each one counts, however many
// of the same come.
bool isAction(int code)
{
    switch (code) {
    case MSG_BATCH:
    case MSG_LINK:
    case MSG_LINK_STATE:
    case MSG_IDENTIFY:
    case MSG_POLL:
    case MSG_LINK_PAIR:
    case MSG_REQUEST:
        return true;
    default:
        return false;
    }
}

} // namespace

QByteArray HeldPayloads::valueKey(const QByteArray &payload)
{
    int start = 0;
    unitOf(payload, &start);
    const int code = byteAt(payload, start);
    if (code < 0 || isAction(code) || isStatusReport(payload.mid(start)) || !wholeStateKind(payload).isEmpty())
        return QByteArray();
    return payloadKey(payload);
}

bool HeldPayloads::isChannelValue(const QByteArray &payload)
{
    int start = 0;
    unitOf(payload, &start);
    return channelCode(byteAt(payload, start)) && payload.size() > start + 2;
}

HeldPayloads::Scope HeldPayloads::scopeOf(int unit, int channel)
{
    Scope s;
    s.unit = unit;
    // Master inputs may be linked in pairs, and a value of one is mirrored
    // to its partner: they count as one.
    s.group = unit == 0 && channel >= 0 && channel < 32 ? int(Inputs) : channel;
    return s;
}

bool HeldPayloads::readAfter(quint64 seq, const Scope &writes) const
{
    if (writes.group == All)
        return lastReaderOfUnit.value(writes.unit) > seq;
    return lastReaderOf.value(qint64(writes.unit) << 16 | writes.group) > seq;
}

void HeldPayloads::add(const QByteArray &payload)
{
    Entry e;
    e.payload = payload;
    e.page = redrawsPages(payload);
    int start = 0;
    const int unit = unitOf(payload, &start);
    const int code = byteAt(payload, start);
    e.writes.unit = unit;
    const QByteArray whole = wholeStateKind(payload);
    const QByteArray value = whole.isEmpty() ? valueKey(payload) : QByteArray();
    if (!whole.isEmpty()) {
        e.key = 'W' + whole;
        e.whole = true;
    } else if (!value.isEmpty()) {
        e.key = 'V' + value;
        if (channelCode(code) && payload.size() > start + 1)
            e.writes = scopeOf(unit, byteAt(payload, start + 1));
        else if (code == MSG_DATA && (byteAt(payload, start + 1) == DATA_EQ_BLOCK || byteAt(payload, start + 1) == DATA_FX_MODE)
                 && payload.size() > start + 2)
            e.writes = scopeOf(unit, byteAt(payload, start + 2));
    }
    const quint64 seq = nextSeq++;
    if (!e.key.isEmpty()) {
        const auto found = byKey.constFind(e.key);
        // The newest held one: when it is read after, so are the older ones.
        if (found != byKey.cend() && (!whole.isEmpty() || !readAfter(found->last(), e.writes)))
            remove(entries.find(found->last()));
    }
    // A copy reads its source, a link its first channel, when the window
    // takes it: what they read stays in front of them.
    if ((code == MSG_COPY || code == MSG_LINK_PAIR) && payload.size() > start + 1
        && !(code == MSG_LINK_PAIR && payload.size() == start + 2)) {
        const Scope reads = scopeOf(unit, byteAt(payload, start + 1));
        lastReaderOf[qint64(reads.unit) << 16 | reads.group] = seq;
        lastReaderOfUnit[reads.unit] = seq;
    }
    byteCount += payload.size();
    if (e.page)
        ++pageCount;
    if (e.whole)
        ++wholeCount;
    if (!e.key.isEmpty())
        byKey[e.key].append(seq);
    entries.emplace(seq, std::move(e));
}

void HeldPayloads::remove(std::map<quint64, Entry>::iterator it)
{
    if (it == entries.end())
        return;
    const Entry &e = it->second;
    if (!e.key.isEmpty()) {
        auto k = byKey.find(e.key);
        if (k != byKey.end()) {
            k->removeOne(it->first);
            if (k->isEmpty())
                byKey.erase(k);
        }
    }
    byteCount -= e.payload.size();
    if (e.page)
        --pageCount;
    if (e.whole)
        --wholeCount;
    entries.erase(it);
}

QByteArray HeldPayloads::takeFirst()
{
    const QByteArray p = entries.begin()->second.payload;
    remove(entries.begin());
    return p;
}

int HeldPayloads::dropValues(const QByteArray &key)
{
    const auto found = byKey.constFind('V' + key);
    if (found == byKey.cend())
        return 0;
    const QVector<quint64> seqs = *found;
    for (quint64 s : seqs)
        remove(entries.find(s));
    return seqs.size();
}

void HeldPayloads::clear()
{
    entries.clear();
    byKey.clear();
    lastReaderOf.clear();
    lastReaderOfUnit.clear();
    byteCount = 0;
    pageCount = 0;
    wholeCount = 0;
}

} // namespace communication
