/*
 * Classifies payloads by their leading bytes, checking the length before each read, so one too
 * short for its test gives false.
 */
#include "payloadkinds.h"

#include "protocol.h"

namespace communication {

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
    // The inner message starts after two route bytes; only a relayed dump counts here, not a
    // relayed DATA_SLAVE.
    return code == MSG_SLAVE_ROUTE && payload.size() >= 4 && quint8(payload[2]) == MSG_DATA
           && quint8(payload[3]) == DATA_DUMP;
}

} // namespace communication
