/*
 * Turns raw bytes, which may arrive split at any point, into acknowledgements and checksummed
 * frames. append() adds them to rxBuffer; next() scans from readPos, hands out one item per call
 * and leaves readPos behind it, so a caller repeats it until it returns false. An incomplete item
 * stays buffered until a later append() completes it.
 */
#include "frameparser.h"

#include <cstring>

namespace communication {

namespace {
const unsigned char magicBytes[6] = {0xC5, 0x6B, 0x37, 0x33, 0x34, 0x32};
const unsigned char markerBytes[3] = {0x65, 0x82, 0x48};
enum { HeaderSize = 9 }; // magic, sequence, length
} // namespace

const QByteArray FrameParser::frameMagic(reinterpret_cast<const char *>(magicBytes), 6);
const QByteArray FrameParser::ackMarker(reinterpret_cast<const char *>(markerBytes), 3);

void FrameParser::append(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    // Bytes already consumed are cut off here rather than after each item, so taking several items
    // from one read shifts no memory.
    if (readPos > 0) {
        if (readPos >= rxBuffer.size())
            rxBuffer.clear();
        else
            rxBuffer.remove(0, readPos);
        readPos = 0;
    }
    if (rxBuffer.isEmpty())
        rxBuffer = bytes;
    else
        rxBuffer.append(bytes);
}

bool FrameParser::next(Item &item)
{
    const auto *d = reinterpret_cast<const unsigned char *>(rxBuffer.constData());
    const int n = rxBuffer.size();
    int pos = readPos;
    bool found = false;

    while (pos < n) {
        while (pos < n && d[pos] != 0xC5 && d[pos] != 0x65)
            ++pos;
        if (pos >= n)
            break;
        const int avail = n - pos;
        if (d[pos] == 0x65) {
            const int m = avail < 3 ? avail : 3;
            // Only the bytes present are compared, so a lone 65 at the end of the buffer still
            // counts as a possible marker and waits.
            if (std::memcmp(d + pos, markerBytes, size_t(m)) != 0) {
                ++pos;
                continue;
            }
            if (avail < 4)
                break; // wait for the rest of the marker or its sequence byte
            item.kind = Item::Ack;
            item.sequence = d[pos + 3];
            item.bytes = QByteArray(reinterpret_cast<const char *>(d + pos), 4);
            pos += 4;
            found = true;
            break;
        }
        const int m = avail < 6 ? avail : 6;
        if (std::memcmp(d + pos, magicBytes, size_t(m)) != 0) {
            ++pos;
            continue;
        }
        if (avail < HeaderSize)
            break;
        // Big-endian, and it counts the checksum byte: 00 05 means four payload bytes plus the
        // checksum, so 2 is the smallest length that carries a payload.
        const int length = (d[pos + 7] << 8) | d[pos + 8];
        if (length < 2 || length > MaxLength) {
            ++dropped;
            pos += 6;
            continue;
        }
        if (avail < HeaderSize + length)
            break;
        const unsigned char *payload = d + pos + HeaderSize;
        const int payloadSize = length - 1;
        unsigned sum = 0;
        for (int i = 0; i < payloadSize; ++i)
            sum += payload[i];
        const int sequence = d[pos + 6];
        // Moved past the frame before the checksum is compared, so a bad frame is skipped whole
        // and its contents are not scanned for markers.
        pos += HeaderSize + length;
        if ((sum & 0xFF) != payload[payloadSize]) {
            ++dropped;
            continue;
        }
        item.kind = Item::Frame;
        item.sequence = sequence;
        item.bytes = QByteArray(reinterpret_cast<const char *>(payload), payloadSize);
        found = true;
        break;
    }

    readPos = pos;
    if (readPos >= n) {
        rxBuffer.clear();
        readPos = 0;
    }
    return found;
}

void FrameParser::clear()
{
    rxBuffer.clear();
    readPos = 0;
    dropped = 0;
}

} // namespace communication
