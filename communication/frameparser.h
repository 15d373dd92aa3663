#pragma once
// Cuts acknowledgements and command frames out of a received byte stream.
//
// The stream is read in order: at each position there is either an AckFrame
// (65 82 48 seq), a CommandFrame (magic, seq, length, payload, checksum) or a
// junk byte that is dropped. An acknowledgement is therefore only recognised
// between frames, never inside a payload. A pattern cut off by the end of the
// buffer (marker without its sequence byte, frame not yet complete) waits for
// more bytes. A length field below 2, or above the longest frame a console
// sends, is corrupt: the magic is dropped and the scan goes on behind it. What
// stays buffered is at most one incomplete frame.
#include <QByteArray>

namespace communication {

class FrameParser
{
public:
    struct Item
    {
        enum Kind { Ack, Frame };
        Kind kind = Ack;
        int sequence = 0;   // sequence byte of the ack or the frame
        QByteArray bytes;   // the 4 ack bytes, or the frame's payload
    };

    static const QByteArray frameMagic; // C5 6B 37 33 34 32
    static const QByteArray ackMarker;  // 65 82 48
    // Largest length field taken as a frame: the longest console frame (a
    // ZP32 full dump, 4767) with room to spare; anything longer is a damaged
    // head, not a frame to wait for.
    enum { MaxLength = 8192 };
    // Largest number of bytes the parser ever keeps buffered.
    enum { MaxBuffered = 9 + MaxLength - 1 };

    void append(const QByteArray &bytes);
    // Takes the next ack or good frame; false when the buffer holds nothing
    // more that is complete. Frames with a bad checksum are dropped.
    bool next(Item &item);
    void clear();

    int buffered() const { return rxBuffer.size() - readPos; }
    QByteArray pending() const { return rxBuffer.mid(readPos); }
    // Frames dropped for a bad checksum or a corrupt length since the last clear.
    int droppedFrames() const { return dropped; }

private:
    QByteArray rxBuffer;
    int readPos = 0;
    int dropped = 0;
};

} // namespace communication
