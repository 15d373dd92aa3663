/*
 * Keeps unacknowledged edits as a list in send order: sent() filters and appends, indexOf() finds
 * the acknowledged frame, and take() removes it and hands back its payload.
 */
#include "pendingedits.h"

#include "protocol.h"
#include "sendqueue.h"

namespace communication {

namespace {

int byteAt(const QByteArray &p, int i)
{
    return i < p.size() ? quint8(p[i]) : -1;
}

} // namespace

bool PendingEdits::changesConsole(const QByteArray &payload)
{
    QByteArray message = payload;
    // The route is stripped once, so the inner message decides; an empty one reads as -1 and
    // counts as no change.
    if (byteAt(message, 0) == MSG_SLAVE_ROUTE)
        message = message.mid(SlaveRoute::SIZE);
    switch (byteAt(message, 0)) {
    case -1:
    case MSG_POLL:
    case MSG_IDENTIFY:
    case MSG_REQUEST:
    case MSG_LINK:
    case MSG_STATUS_ACK:
    case MSG_BATCH:
    case MSG_SLAVE_ROUTE:
        return false;
    case MSG_MP3: // the play mode is a setting, the rest are buttons
        return byteAt(message, 1) == 0x04;
    default:
        return true;
    }
}

bool PendingEdits::sent(const QByteArray &frame)
{
    const QByteArray payload = CommandFrame::payloadOf(frame);
    if (!changesConsole(payload))
        return false;
    m_frames.append({frame, payload, commandKey(frame)});
    return true;
}

int PendingEdits::indexOf(const QByteArray &frame) const
{
    // Of identical frames the oldest is found.
    for (int i = 0; i < m_frames.size(); ++i)
        if (m_frames[i].frame == frame)
            return i;
    return -1;
}

QByteArray PendingEdits::take(int i)
{
    if (i < 0 || i >= m_frames.size())
        return QByteArray();
    const Frame taken = m_frames.takeAt(i);
    // Only older frames go: with keys A, B, A, A, take(2) leaves B and the last A. Walking down
    // keeps the indexes still to be visited valid.
    if (!taken.key.isEmpty()) {
        for (int k = i - 1; k >= 0; --k)
            if (m_frames[k].key == taken.key)
                m_frames.removeAt(k);
    }
    return taken.payload;
}

QList<QByteArray> PendingEdits::payloads() const
{
    QList<QByteArray> out;
    out.reserve(m_frames.size());
    for (const Frame &f : m_frames)
        out << f.payload;
    return out;
}

} // namespace communication
