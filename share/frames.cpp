// The five frame builders and the byte formats they share.
#include "alldata.h"

#include "protocol_log.h"
#include "protocol.h"

// Before C++17 a static constexpr array needs this definition outside the class once its address
// is used, as the append calls below do.
constexpr quint8 CommandFrame::frameMagic[6];
constexpr quint8 AckFrame::ackMarker[3];
constexpr quint8 DataItem::dataItemMarker[3];

// The sum wraps at 256: bytes F0 and 20 give 10 hex. The inner cast keeps bytes above 7F from
// counting as negative where char is signed.
quint8 CommandFrame::checksum(const char *payload, int size)
{
    quint8 sum = 0;
    for (int i = 0; i < size; ++i)
        sum = quint8(sum + quint8(payload[i]));
    return sum;
}

QByteArray AckFrame::make(int sequence)
{
    QByteArray ack;
    ack.reserve(SIZE);
    ack.append(reinterpret_cast<const char *>(ackMarker), 3);
    // Only the low eight bits of the sequence are kept; sequence 250 gives 65 82 48 FA.
    ack.append(char(quint8(sequence)));
    return ack;
}

namespace {

// Magic, the current sequence and room for the length; the length and the
// checksum are filled in by finish().
QByteArray start(int reserve)
{
    QByteArray f;
    f.reserve(CommandFrame::OVERHEAD + reserve);
    f.append(reinterpret_cast<const char *>(CommandFrame::frameMagic), CommandFrame::MAGIC_SIZE);
    f.append(char(quint8(AllData::frameSequence)));
    // Two placeholder bytes put the payload at offset 9, where finish() expects it.
    f.append(2, '\0');
    return f;
}

// Writes the length (payload and checksum) and appends the checksum.
QByteArray finish(QByteArray f)
{
    // Must be measured before the checksum is appended. With a 3-byte payload f holds 12 bytes,
    // the length field becomes 00 04 and the finished frame has 13 bytes.
    const int payload = f.size() - CommandFrame::PAYLOAD_POS;
    const int length = payload + 1;
    f[CommandFrame::LENGTH_POS] = char(quint8(length >> 8));
    f[CommandFrame::LENGTH_POS + 1] = char(quint8(length));
    f.append(char(CommandFrame::checksum(f.constData() + CommandFrame::PAYLOAD_POS, payload)));
    return f;
}

// A null pointer or a count of zero or less adds nothing, so a frame may consist of its leading
// bytes alone.
void append(QByteArray &f, int n, const quint8 *data)
{
    if (n > 0 && data)
        f.append(reinterpret_cast<const char *>(data), n);
}

// The route prefix goes on parameter and band frames while a slave is addressed.
void appendRoute(QByteArray &f)
{
    ZP_PROTO_LOG() << "发送时从机位置：" << AllData::slavePosition;
    // The prefix is part of the payload, so finish() includes it in both length and checksum.
    if (AllData::slavePosition != 0) {
        f.append(char(MSG_SLAVE_ROUTE));
        f.append(char(quint8(AllData::slavePosition)));
    }
}

} // namespace

QByteArray AllData::buildRawFrame(int n, const quint8 *data)
{
    QByteArray f = start(n);
    append(f, n, data);
    return finish(f);
}

QByteArray AllData::buildCodeFrame(int n, int code, const quint8 *data)
{
    QByteArray f = start(n + 1);
    f.append(char(quint8(code)));
    append(f, n, data);
    return finish(f);
}

QByteArray AllData::buildParamFrame(int n, int channel, int code, const quint8 *data)
{
    // The 4 leaves room for the two route bytes, the code and the channel; n counts the data
    // alone.
    QByteArray f = start(n + 4);
    appendRoute(f);
    f.append(char(quint8(code)));
    f.append(char(quint8(channel)));
    append(f, n, data);
    return finish(f);
}

// The first argument is ignored: four data bytes are copied whatever it says, so a non-null data
// must hold at least four. The 9 is route 2, code, channel and band 3, data 4.
QByteArray AllData::buildBandFrame(int, int channel, int code, int band, const quint8 *data)
{
    QByteArray f = start(9);
    appendRoute(f);
    f.append(char(quint8(code)));
    f.append(char(quint8(channel)));
    f.append(char(quint8(band)));
    append(f, 4, data);
    return finish(f);
}

// Laid out as in buildParamFrame() but without the route, even while slavePosition is not 0.
QByteArray AllData::buildDirectFrame(int n, int channel, int code, const quint8 *data)
{
    QByteArray f = start(n + 2);
    f.append(char(quint8(code)));
    f.append(char(quint8(channel)));
    append(f, n, data);
    return finish(f);
}

QByteArray AllData::buildLongFrame(const QByteArray &payload)
{
    // The checksum counts towards the 16-bit length, so the longest payload is 65534 bytes. An
    // empty result means no frame was built.
    if (payload.isEmpty() || payload.size() + 1 > CommandFrame::MAX_LENGTH) {
        ZP_PROTO_LOG() << "frame payload of " << payload.size() << " bytes does not fit a frame";
        return QByteArray();
    }
    QByteArray f = start(payload.size());
    f.append(payload);
    return finish(f);
}
