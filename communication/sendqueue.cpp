#include "sendqueue.h"

#include "protocol.h"

#include <algorithm>

namespace communication {

namespace {

enum { PayloadStart = 9 };

// Key bytes of a payload that starts at its message code (n bytes from p).
QByteArray keyOf(const unsigned char *p, int n)
{
    if (n <= 0)
        return QByteArray();
    auto take = [p, n](int k) { return QByteArray(reinterpret_cast<const char *>(p), std::min(k, n)); };
    const int sub = n > 1 ? p[1] : -1;
    switch (p[0]) {
    // code, channel and one addressing byte
    case MSG_EQ_BAND:             // band
    case MSG_DELAY:               // side
    case MSG_EQ_SHELF:            // side
    case MSG_FX_SEND_LEVEL:       // effect engine
    case MSG_MAIN_ASSIGN:         // side
    case MSG_SUB_ASSIGN:          // group
    case MSG_AUX_SEND_LEVEL:      // bus
    case MSG_AUX_PRE_FADER:       // bus
    case MSG_FX_BLOCK_SWITCH:     // block
    case MSG_FX_MODE_SELECT:      // selector
    case MSG_FEEDBACK_CHANNEL:    // suppressor
    case MSG_FEEDBACK_PEQ_SWITCH: // filter
    case MSG_SLAVE_SEND_AUX:      // row
    case MSG_SLAVE_SEND_LR:
    case MSG_SLAVE_SEND_OUT:
    case MSG_SLAVE_SEND_AUX_LEVEL:
    case MSG_SLAVE_SEND_FX_LEVEL:
    case MSG_BRIDGE_OUT:
    case MSG_BRIDGE_FX:
        return take(3);
    case MSG_FX_PARAM: // block and parameter number
        return take(4);
    case MSG_DCA_ASSIGN: // member; the clear (2A dca 100) is an action
        return n == 3 ? QByteArray() : take(3);
    case MSG_SLAVE_ROUTE: { // the route, then the inner frame's key
        if (n <= 2)
            return take(2);
        const QByteArray inner = keyOf(p + 2, n - 2);
        return inner.isEmpty() ? QByteArray() : take(2) + inner;
    }
    case MSG_DATA:
        if (sub == DATA_DUMP)
            return take(2);
        if (sub == DATA_EQ_BLOCK || sub == DATA_FX_MODE)
            return take(3); // one channel's block
        return QByteArray();
    case MSG_AUTO_MIX:
        if (sub == AUTOMIX_ASSIGN)
            return take(4); // group and slot
        if (sub == AUTOMIX_SWITCH)
            return take(2);
        return QByteArray();
    case MSG_MP3: // the play mode is a setting, the rest are buttons
        return sub == 0x04 ? take(2) : QByteArray();
    case MSG_POLL:
    case MSG_LINK_MODE:
        return take(1);
    case MSG_IDENTIFY: // the interface reply F7 0C
        return take(2);
    case MSG_REQUEST: // identify query FF F7; dump and slave data requests FF F2 block
        return sub == MSG_DATA ? take(3) : take(2);
    case MSG_FX_MODE_RECALL:
    case MSG_USER_MODE_SAVE:
    case MSG_LINK:
    case MSG_SCENE:
    case MSG_COPY:
    case MSG_EQ_RESET:
        return QByteArray();
    default: // code and channel
        return take(2);
    }
}

// A queued frame that a newer value must not overtake: an action (no key),
// bulk data (an EQ block or a dump sets many values at once) or a batch piece.
bool isBarrier(const QByteArray &key, const QByteArray &frame, int batchSet)
{
    return key.isEmpty() || batchSet != 0 || (frame.size() > PayloadStart && quint8(frame[PayloadStart]) == MSG_DATA);
}

int byteAt(const QByteArray &frame, int i)
{
    return i < frame.size() ? quint8(frame[i]) : -1;
}

} // namespace

QByteArray commandKey(const QByteArray &frame)
{
    if (frame.size() <= PayloadStart + 1)
        return QByteArray();
    const auto *p = reinterpret_cast<const unsigned char *>(frame.constData()) + PayloadStart;
    return keyOf(p, frame.size() - PayloadStart - 1);
}

QByteArray payloadKey(const QByteArray &payload)
{
    return keyOf(reinterpret_cast<const unsigned char *>(payload.constData()), payload.size());
}

int SendQueue::timeoutFor(const QByteArray &frame, StartRule rule)
{
    const int b9 = byteAt(frame, 9);
    const int b10 = byteAt(frame, 10);
    if (rule == WriteRule)
        return (b9 == MSG_REQUEST && b10 == MSG_DATA) ? 20 : 3;
    return (b9 == MSG_DATA || b10 == MSG_DATA) ? 20 : 3;
}

void SendQueue::enqueue(const QByteArray &ack, const QByteArray &frame, StartRule rule)
{
    const QByteArray key = commandKey(frame);
    bool replaced = false;
    if (!key.isEmpty()) {
        // The last queued copy is replaced, unless an action stands behind it:
        // then the new value goes to the end, so the console sees the edit,
        // the action and the edit in the order they were made. Bulk data
        // overlaps every value, so it replaces only a copy at the very end.
        const bool bulk = isBarrier(key, frame, 0);
        for (int i = keyQueue.size() - 1; i >= 0; --i) {
            if (batchQueue[i] == 0 && keyQueue[i] == key) {
                sendQueue[i] = frame;
                ackQueue[i] = ack;
                replaced = true;
                break;
            }
            if (bulk || isBarrier(keyQueue[i], sendQueue[i], batchQueue[i]))
                break;
        }
    }
    if (!replaced) {
        sendQueue.append(frame);
        ackQueue.append(ack);
        keyQueue.append(key);
        batchQueue.append(0);
    }
    if (inFlight.isEmpty())
        startHead(rule);
}

void SendQueue::enqueueBatch(const QList<QByteArray> &acks, const QList<QByteArray> &frames,
                             const QByteArray &longFrameKey)
{
    if (frames.isEmpty() || acks.size() != frames.size())
        return;
    int at = sendQueue.size();
    // Only the set at the end of the queue may be replaced: a long frame sets
    // many values and must not overtake anything queued after its older copy.
    const int last = batchQueue.isEmpty() ? 0 : batchQueue.last();
    if (!longFrameKey.isEmpty() && last != 0 && keyQueue.last().mid(3) == longFrameKey) {
        const int queued = int(std::count(batchQueue.cbegin(), batchQueue.cend(), last));
        if (queued == batchPieces.value(last)) { // none of its pieces written yet
            at = batchQueue.indexOf(last);
            while (at < batchQueue.size() && batchQueue[at] == last)
                removeAt(at);
            batchPieces.remove(last);
        }
    }
    if (nextBatchSet <= 0)
        nextBatchSet = 1;
    const int set = nextBatchSet++;
    batchPieces.insert(set, frames.size());
    for (int k = 0; k < frames.size(); ++k) {
        const QByteArray &piece = frames[k];
        sendQueue.insert(at + k, piece);
        ackQueue.insert(at + k, acks[k]);
        keyQueue.insert(at + k, piece.mid(PayloadStart, 3) + longFrameKey);
        batchQueue.insert(at + k, set);
    }
    if (inFlight.isEmpty())
        startHead(ReleaseRule);
}

bool SendQueue::release(const QByteArray &ack)
{
    if (expectedAck.isEmpty() || ack != expectedAck)
        return false;
    const QByteArray done = inFlight;
    expectedAck.clear();
    inFlight.clear();
    retryCount = 0;
    timeoutTicks = 0;
    waitTicks = 0;
    inFlightTicks = 0;
    if (acknowledged)
        acknowledged(done);
    if (!sendQueue.isEmpty())
        startHead(ReleaseRule);
    return true;
}

void SendQueue::countWait()
{
    if (inFlight.isEmpty())
        waitTicks = 0;
    else if (waitTicks == -1 || waitTicks > timeoutTicks)
        waitTicks = -1;
    else
        ++waitTicks;
}

SendQueue::ResendResult SendQueue::checkResend(QByteArray *givenUp)
{
    if (waitTicks != -1 || inFlight.isEmpty() || expectedAck.isEmpty())
        return NoResend;
    const int p = resendPhase;
    if (p > 200) {
        resendPhase = 2;
        return NoResend;
    }
    if (p % 5 != 0) {
        resendPhase = p + 1;
        return NoResend;
    }
    waitTicks = 0;
    ++retryCount;
    if (quint8(retryCount) > 5) {
        if (givenUp)
            *givenUp = inFlight;
        clear();
        return GaveUp;
    }
    if (write)
        write(inFlight);
    resendPhase = p + 1;
    return Resent;
}

void SendQueue::countDeadline()
{
    if (inFlight.isEmpty())
        inFlightTicks = 0;
    else
        ++inFlightTicks;
}

SendQueue::ResendResult SendQueue::checkDeadline(QByteArray *givenUp)
{
    if (inFlight.isEmpty() || inFlightTicks < deadlineTicks)
        return NoResend;
    if (givenUp)
        *givenUp = inFlight;
    clear();
    return GaveUp;
}

void SendQueue::clear()
{
    sendQueue.clear();
    ackQueue.clear();
    keyQueue.clear();
    batchQueue.clear();
    batchPieces.clear();
    expectedAck.clear();
    inFlight.clear();
    retryCount = 0;
    timeoutTicks = 0;
    waitTicks = 0;
    inFlightTicks = 0;
}

void SendQueue::startHead(StartRule rule)
{
    if (sendQueue.isEmpty())
        return;
    const QByteArray frame = sendQueue.first();
    const QByteArray ack = ackQueue.first();
    if (!ack.isEmpty() && !frame.isEmpty()) {
        expectedAck = ack;
        inFlight = frame;
        timeoutTicks = timeoutFor(frame, rule);
        retryCount = 0;
        waitTicks = 0;
        inFlightTicks = 0;
    }
    const int set = batchQueue.first();
    removeAt(0);
    if (set != 0 && (batchQueue.isEmpty() || batchQueue.first() != set))
        batchPieces.remove(set);
    waitTicks = 0;
    ++retryCount;
    if (!inFlight.isEmpty() && write)
        write(inFlight);
}

void SendQueue::removeAt(int i)
{
    sendQueue.removeAt(i);
    ackQueue.removeAt(i);
    keyQueue.removeAt(i);
    batchQueue.removeAt(i);
}

} // namespace communication
