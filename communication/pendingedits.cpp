#include "pendingedits.h"

#include "payloadkinds.h"
#include "protocol.h"

namespace communication {

namespace {

// The key of an edit this ledger tracks, or empty.
QByteArray editKey(const QByteArray &payload)
{
    if (isChannelValue(payload))
        return valueKey(payload);
    if (payload.size() > 2 && quint8(payload[0]) == MSG_DATA && quint8(payload[1]) == DATA_DUMP)
        return payload.left(2);
    return QByteArray();
}

} // namespace

bool PendingEdits::sent(const QByteArray &frame)
{
    const QByteArray payload = CommandFrame::payloadOf(frame);
    const QByteArray key = editKey(payload);
    if (key.isEmpty())
        return false;
    for (int i = 0; i < edits.size(); ++i)
        if (edits.at(i).key == key) {
            edits.removeAt(i);
            break;
        }
    edits.append(Edit{key, frame, payload});
    return true;
}

void PendingEdits::acknowledged(const QByteArray &frame)
{
    for (int i = 0; i < edits.size(); ++i)
        if (edits.at(i).frame == frame) {
            edits.removeAt(i);
            return;
        }
}

void PendingEdits::clear()
{
    edits.clear();
}

bool PendingEdits::supersedes(const QByteArray &payload) const
{
    if (edits.isEmpty() || !isChannelValue(payload))
        return false;
    const QByteArray key = valueKey(payload);
    for (const Edit &e : edits)
        if (e.key == key)
            return true;
    return false;
}

QList<QByteArray> PendingEdits::payloads() const
{
    QList<QByteArray> out;
    out.reserve(edits.size());
    for (const Edit &e : edits)
        out << e.payload;
    return out;
}

} // namespace communication
