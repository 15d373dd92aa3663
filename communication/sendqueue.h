#pragma once
// The send queue of the link: one frame in flight, the others queued with their
// expected acknowledgements and coalescing keys, time-outs counted in ticks,
// the resend schedule and the give-up. No device: frames leave through `write`.
#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>

namespace communication {

// Coalescing key of a frame as it stands: the message code, the channel and
// every addressing byte (band, engine, bus, side, group, row, slot, member);
// for a routed frame the route followed by the inner frame's key. The identify
// query and reply are keyed on their two code bytes, the dump and slave data
// requests on their three, so a newer one replaces a waiting one. Actions
// (scenes, MP3 buttons, copies, resets, link, clears, mode recalls and saves)
// have an empty key: they never replace anything.
QByteArray commandKey(const QByteArray &frame);
// The same key of a payload on its own (from its message code on), as the
// console sends one.
QByteArray payloadKey(const QByteArray &payload);

class SendQueue
{
public:
    // Who starts the head of the queue; the time-out rule differs.
    enum StartRule {
        WriteRule,  // onWrite on an idle link
        ReleaseRule // a batch piece queued, or the head started by an acknowledgement
    };
    enum ResendResult { NoResend, Resent, GaveUp };
    // 20 s of reading, in 100 ms ticks.
    enum { AckDeadlineTicks = 200 };

    // Writes bytes to the device.
    std::function<void(const QByteArray &)> write;
    // Told about every frame released by its acknowledgement.
    std::function<void(const QByteArray &)> acknowledged;

    // Parallel lists: entry i of each belongs to the same frame; head is 0.
    QList<QByteArray> sendQueue;
    QList<QByteArray> ackQueue;
    QList<QByteArray> keyQueue;
    QList<int> batchQueue; // batch set of a piece, 0 for an ordinary frame

    QByteArray expectedAck;
    QByteArray inFlight;
    int retryCount = 0;
    int timeoutTicks = 0;
    int waitTicks = 0;
    int resendPhase = 1;
    // Ticks of reading the frame in flight may go unacknowledged from its
    // first write, and the ticks it has so far; a resend does not restart
    // them.
    int deadlineTicks = AckDeadlineTicks;
    int inFlightTicks = 0;

    static int timeoutFor(const QByteArray &frame, StartRule rule);

    // Replaces the last queued frame with the same key in place, or appends
    // when there is none or an action, bulk data or a batch piece stands
    // behind it (bulk data itself replaces only a copy at the end); starts
    // the head when nothing is in flight.
    void enqueue(const QByteArray &ack, const QByteArray &frame, StartRule rule);
    // Queues the pieces of one long frame as a set. A set of the same long
    // frame key at the end of the queue is replaced whole, at its place, but
    // only while none of its pieces has been written; otherwise the set is
    // appended.
    void enqueueBatch(const QList<QByteArray> &acks, const QList<QByteArray> &frames,
                      const QByteArray &longFrameKey);
    // Release by acknowledgement; false (and nothing changed) when the bytes
    // are not the awaited acknowledgement.
    bool release(const QByteArray &ack);
    // Wait count, every tick before the device is read.
    void countWait();
    // Resend check, every tick after the parser. On GaveUp the frame given up
    // is stored in *givenUp and the caller closes the link.
    ResendResult checkResend(QByteArray *givenUp = nullptr);
    // Deadline count, on every tick on which the link reads the device.
    void countDeadline();
    // Deadline check, every tick after the parser: GaveUp (the queue dropped,
    // the frame in *givenUp) once the frame in flight has used its deadline.
    ResendResult checkDeadline(QByteArray *givenUp = nullptr);
    // Drops the queue and the frame in flight; resendPhase keeps its value.
    void clear();

    bool idle() const { return inFlight.isEmpty(); }
    int size() const { return sendQueue.size(); }

private:
    void startHead(StartRule rule);
    void removeAt(int i);
    QHash<int, int> batchPieces; // pieces of each queued set when it was queued
    int nextBatchSet = 1;
};

} // namespace communication
