#include "payloadkinds.h"

#include "protocol.h"
#include "sendqueue.h"

namespace communication {

namespace {

int byteAt(const QByteArray &p, int i)
{
    return i < p.size() ? quint8(p[i]) : -1;
}

// Where a payload's own message starts: after the route of a relayed one.
int messageStart(const QByteArray &p)
{
    return byteAt(p, 0) == MSG_SLAVE_ROUTE && p.size() > 2 ? 2 : 0;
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

// What a payload that sets the whole state of one unit is told apart by: a
// dump, the slave unit's block, a relayed slave dump; empty for any other.
QByteArray wholeStateKind(const QByteArray &payload)
{
    if (payload.size() >= 2 && quint8(payload[0]) == MSG_DATA
        && (quint8(payload[1]) == DATA_DUMP || quint8(payload[1]) == DATA_SLAVE))
        return payload.left(2);
    if (payload.size() >= 4 && quint8(payload[0]) == MSG_SLAVE_ROUTE && quint8(payload[2]) == MSG_DATA
        && quint8(payload[3]) == DATA_DUMP)
        return payload.left(4);
    return QByteArray();
}

} // namespace

bool isStatusReport(const QByteArray &payload)
{
    return payload.size() >= 2 && quint8(payload[0]) == MSG_DATA && quint8(payload[1]) == DATA_STATUS;
}

bool redrawsPages(const QByteArray &payload)
{
    if (payload.isEmpty())
        return false;
    const int code = quint8(payload[0]);
    if (code == MSG_SCENE || code == MSG_COPY || code == MSG_LINK_PAIR || code == MSG_LINK_MODE)
        return true;
    if (code == MSG_DATA && payload.size() >= 2)
        return quint8(payload[1]) == DATA_DUMP || quint8(payload[1]) == DATA_SLAVE;
    return code == MSG_SLAVE_ROUTE && payload.size() >= 4 && quint8(payload[2]) == MSG_DATA
           && quint8(payload[3]) == DATA_DUMP;
}

QByteArray valueKey(const QByteArray &payload)
{
    const int start = messageStart(payload);
    const int code = byteAt(payload, start);
    if (code < 0 || isAction(code) || isStatusReport(payload.mid(start)) || !wholeStateKind(payload).isEmpty())
        return QByteArray();
    return payloadKey(payload);
}

} // namespace communication
