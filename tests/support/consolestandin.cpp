/*
 * Plays the console's end of a TCP or serial connection, with faults on demand, and holds the
 * frame encoding and event pumping that tests share. Input runs from readInput through scanStream
 * to handleFrame, which records, acknowledges and joins frames, then to applyPayload, which keeps
 * parameter values and runs the scripted handlers; their answers leave through writeOut. One
 * device is attached at a time, and a handler may close it, so the reading code checks after each
 * frame whether it is still the same. Everything happens in the Qt event loop, so a test must pump
 * it.
 */
#include "consolestandin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace zptest {

namespace {

// The start of a frame and, below, of an acknowledgement. Their first bytes differ, so scanStream
// can tell from one byte which of the two may begin.
const QByteArray magic = QByteArray::fromHex("c56b37333432");
const QByteArray marker = QByteArray::fromHex("658248");

// Walks a byte stream: acknowledgements and frames, junk skipped, an
// incomplete pattern at the end left in place. onFrame returns false to stop.
// Junk is passed over a byte at a time without building anything, so that
// megabytes of it cost no more than reading them.
int scanStream(const QByteArray &buf, const std::function<void(int)> &onAck,
               const std::function<bool(int, const QByteArray &, bool)> &onFrame)
{
    // Unsigned, so bytes from 0x80 up compare and shift correctly where char is signed.
    const auto *d = reinterpret_cast<const unsigned char *>(buf.constData());
    const auto *magicBytes = reinterpret_cast<const unsigned char *>(magic.constData());
    const auto *markerBytes = reinterpret_cast<const unsigned char *>(marker.constData());
    int pos = 0;
    const int n = buf.size();
    while (pos < n) {
        const unsigned char c = d[pos];
        if (c != magicBytes[0] && c != markerBytes[0]) {
            ++pos;
            continue;
        }
        const int avail = n - pos;
        if (c == markerBytes[0]) {
            // Compares only what has arrived: a matching beginning at the end of the buffer is
            // kept for the next read. On a mismatch just one byte is passed over, as a true
            // pattern may start at the next.
            if (std::memcmp(d + pos, markerBytes, size_t(qMin(avail, 3))) != 0) {
                ++pos;
                continue;
            }
            if (avail < 4)
                break; // the rest of the marker or its sequence byte is still to come
            onAck(d[pos + 3]);
            pos += 4;
            continue;
        }
        if (std::memcmp(d + pos, magicBytes, size_t(qMin(avail, 6))) != 0) {
            ++pos;
            continue;
        }
        if (avail < 9)
            break; // the rest of the head is still to come
        // Big-endian, counting the payload and its checksum byte, so the smallest frame with any
        // payload has length 2.
        const int length = (d[pos + 7] << 8) | d[pos + 8];
        if (length < 2) {
            // Passes over the six opening bytes only, so a frame that starts within the rest of
            // this head is still found.
            pos += 6;
            continue;
        }
        // The whole frame stays in the buffer and is scanned again from its first byte once more
        // has arrived.
        if (avail < 9 + length)
            break;
        const QByteArray payload = buf.mid(pos + 9, length - 1);
        quint8 sum = 0;
        for (char ch : payload)
            sum = quint8(sum + quint8(ch));
        // A wrong checksum does not hide the frame; it is handed on marked bad and skipped at its
        // full length.
        const bool good = sum == d[pos + 8 + length];
        const int sequence = d[pos + 6];
        pos += 9 + length;
        // -1 tells the caller that the scan was stopped, in which case no count of used bytes is
        // given.
        if (!onFrame(sequence, payload, good))
            return -1;
    }
    return pos;
}

} // namespace

QByteArray hexBytes(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Six opening bytes, sequence, two length bytes, payload, checksum of the payload alone. For the
// payload F0 7F the length is 3, the checksum is 6F (F0 + 7F = 16F, low byte) and the frame has 12
// bytes.
QByteArray makeFrame(int sequence, const QByteArray &payload)
{
    QByteArray f = magic;
    const int length = payload.size() + 1;
    f.append(char(sequence & 0xFF));
    f.append(char((length >> 8) & 0xFF));
    f.append(char(length & 0xFF));
    f.append(payload);
    quint8 sum = 0;
    for (char c : payload)
        sum = quint8(sum + quint8(c));
    f.append(char(sum));
    return f;
}

QByteArray makeAck(int sequence)
{
    return marker + char(sequence & 0xFF);
}

// The condition is tested after the events and before the clock, so a timeout of 0 still gives one
// full pass.
bool pumpUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (done())
            return true;
        if (t.elapsed() >= timeoutMs)
            return false;
        QThread::usleep(200);
    }
}

// Limits the time without progress, not the whole time: with stallMs 1000, a transfer that moves
// every 900 ms may go on as long as it likes.
bool pumpWhileMoving(const std::function<bool()> &done, const std::function<qint64()> &progress, int stallMs)
{
    QElapsedTimer still;
    still.start();
    qint64 last = progress();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (done())
            return true;
        const qint64 now = progress();
        if (now != last) {
            last = now;
            still.restart();
        } else if (still.elapsed() >= stallMs) {
            return false;
        }
        QThread::usleep(200);
    }
}

void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(200);
    } while (t.elapsed() < ms);
}

// Pumping with processEvents may leave objects given to deleteLater waiting, since those normally
// go when control returns to an event loop.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- ConsoleStandIn ----

ConsoleStandIn::ConsoleStandIn(QObject *parent) : QObject(parent) {}

ConsoleStandIn::~ConsoleStandIn()
{
    detach();
}

bool ConsoleStandIn::listen()
{
    if (!m_server) {
        m_server = new QTcpServer(this);
        connect(m_server, &QTcpServer::newConnection, this, &ConsoleStandIn::takeClient);
    }
    // Port 0 lets the system choose a free one, which port() then reports. Calling this while
    // already listening changes nothing and gives true.
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 ConsoleStandIn::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

// A client already taken stays connected; only new ones are turned away.
void ConsoleStandIn::stopListening()
{
    if (m_server)
        m_server->close();
}

// Drops the current connection first, and it stays dropped when the port does not open.
bool ConsoleStandIn::openSerial(const QString &portName)
{
    detach();
    auto *port = new QSerialPort(portName, this);
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        return false;
    }
    port->setBaudRate(QSerialPort::Baud115200);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    m_serial = port;
    attach(port);
    return true;
}

qint64 ConsoleStandIn::bytesToSend() const
{
    return m_io ? m_io->bytesToWrite() : 0;
}

bool ConsoleStandIn::isConnected() const
{
    return m_io != nullptr;
}

bool ConsoleStandIn::waitForClient(int timeoutMs)
{
    return pumpUntil([this]() { return m_client != nullptr; }, timeoutMs);
}

void ConsoleStandIn::takeClient()
{
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        // A newer client replaces the one before it, so of several waiting ones the last stays.
        detach();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        m_client = socket;
        attach(socket);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            if (m_client == socket) {
                detach();
                emit clientDisconnected();
            }
        });
        emit clientConnected();
        for (const QByteArray &p : m_greeting)
            sendFrame(p);
        // Bytes that came before readyRead was connected would raise no signal until more
        // followed. The greeting is already out by now, and readInput returns at once if a slot
        // has closed the connection.
        if (socket->bytesAvailable() > 0)
            readInput();
    }
}

void ConsoleStandIn::attach(QIODevice *io)
{
    m_io = io;
    // Half a frame or half a batch from the last connection must not join the first bytes of this
    // one. Script, record and sequence count carry on.
    m_in.clear();
    m_batch.clear();
    m_batchLast = 0;
    connect(io, &QIODevice::readyRead, this, &ConsoleStandIn::readInput);
}

void ConsoleStandIn::detach()
{
    QIODevice *io = m_io;
    // Cleared before anything is closed, so code reached from here on sees no device and writes
    // nothing.
    m_io = nullptr;
    m_in.clear();
    if (m_client) {
        QTcpSocket *socket = m_client;
        m_client = nullptr;
        // Without this, closing would raise the disconnected signal and come back here.
        // deleteLater is needed because this may run inside one of the socket's own signals.
        socket->disconnect(this);
        socket->close();
        socket->deleteLater();
    }
    if (m_serial) {
        QSerialPort *port = m_serial;
        m_serial = nullptr;
        port->disconnect(this);
        port->close();
        port->deleteLater();
    }
    Q_UNUSED(io);
}

void ConsoleStandIn::closeConnection()
{
    const bool was = m_io != nullptr;
    detach();
    if (was)
        emit clientDisconnected();
}

// Counts arriving frames, bad and dropped ones included but not markers; 0 or less switches it
// off.
void ConsoleStandIn::closeAfterFrames(int n)
{
    m_closeAfter = n;
}

void ConsoleStandIn::setSeed(quint32 seed)
{
    m_rng.seed(seed);
}

void ConsoleStandIn::setFaults(const Faults &faults)
{
    m_faults = faults;
}

bool ConsoleStandIn::roll(double p)
{
    // Drawn even for a rate of 0, so a fault that is switched off still uses up its number. The
    // range is 0 up to but not including 1: rate 0 never hits, rate 1 does each time.
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(m_rng);
    return r < p;
}

// Handlers add up: a second one for the same prefix runs after the first and does not replace it.
void ConsoleStandIn::onPayload(const QByteArray &prefix, Handler handler)
{
    m_script.append(qMakePair(prefix, std::move(handler)));
}

void ConsoleStandIn::replyTo(const QByteArray &prefix, const QList<QByteArray> &payloads)
{
    onPayload(prefix, [this, payloads](const QByteArray &) {
        for (const QByteArray &p : payloads)
            sendFrame(p);
    });
}

void ConsoleStandIn::clearScript()
{
    m_script.clear();
}

// Forgets what was seen. The script, the marker and byte counts, the sequence count and a
// half-joined batch stay.
void ConsoleStandIn::clearRecord()
{
    m_arrivals.clear();
    m_acksReceived.clear();
    m_acksSent = 0;
    m_values.clear();
    m_batches.clear();
}

// Pieces of a long frame appear here as they arrived, not joined.
QList<QByteArray> ConsoleStandIn::goodPayloads() const
{
    QList<QByteArray> out;
    for (const Arrival &a : m_arrivals)
        if (a.good && !a.dropped)
            out << a.payload;
    return out;
}

// ---- input ----

void ConsoleStandIn::readInput()
{
    if (!m_io)
        return;
    const QByteArray bytes = m_io->readAll();
    m_bytesIn += bytes.size();
    m_in.append(bytes);
    QIODevice *io = m_io;
    // A handler may detach and so clear m_in during the scan; this copy keeps the bytes alive.
    const QByteArray buf = m_in;
    const int used = scanStream(
        buf, [this](int seq) { m_acksReceived.append(seq); },
        [this, io](int seq, const QByteArray &payload, bool good) {
            handleFrame(seq, payload, good);
            return m_io == io;
        });
    // m_in was cleared by the change of device, and the count refers to the old buffer, so nothing
    // may be removed.
    if (used < 0 || m_io != io)
        return; // closed while handling
    m_in.remove(0, used);
}

QByteArray ConsoleStandIn::markerPayload()
{
    return hexBytes("FE 4D 41 52 4B");
}

void ConsoleStandIn::handleFrame(int sequence, const QByteArray &payload, bool good)
{
    // A marker is counted and nothing else: no record, acknowledgement, random draw or step
    // towards closing. A test can send one to learn that all before it was read, without
    // disturbing what it measures.
    if (sequence == 0 && good && payload == markerPayload()) {
        ++m_markers;
        return;
    }
    Arrival a;
    a.sequence = sequence;
    a.payload = payload;
    a.good = good;
    // The frame is treated as damaged although its checksum is right, so it is neither
    // acknowledged nor applied.
    if (roll(m_faults.corruptFrame))
        a.good = false;
    // Drawn before the counted drops are looked at, so using those does not shift the random
    // sequence.
    const bool lost = roll(m_faults.dropFrame);
    if (m_dropFrames > 0) {
        --m_dropFrames;
        a.dropped = true;
    } else if (lost) {
        a.dropped = true;
    }
    m_arrivals.append(a);
    if (a.good && !a.dropped) {
        // Sequence 0 asks for no acknowledgement. With automatic ones off, the test sends them by
        // sendAck.
        if (sequence != 0 && m_autoAck)
            acknowledge(sequence);
        if (!payload.isEmpty() && quint8(payload[0]) == 0xE1 && payload.size() >= 3) {
            const int count = quint8(payload[1]);
            const int piece = quint8(payload[2]);
            const QByteArray data = payload.mid(3);
            bool complete = false;
            // Piece 1 starts a batch, each next number extends it, and the piece equal to count
            // ends it: 1, 2, 3 of 3. A repeat of the last piece, as after a lost acknowledgement,
            // is passed over; any other gap drops the batch.
            if (piece == 1) {
                m_batch = data;
                m_batchLast = 1;
                complete = count == 1;
            } else if (m_batchLast > 0 && piece == m_batchLast + 1) {
                m_batch += data;
                m_batchLast = piece;
                complete = piece == count;
            } else if (piece != m_batchLast) {
                m_batch.clear();
                m_batchLast = 0;
            }
            if (complete) {
                const QByteArray whole = m_batch;
                m_batch.clear();
                m_batchLast = 0;
                m_batches.append(whole);
                // The joined bytes are a stream of frames themselves. Their sequence numbers are
                // ignored, since the pieces were acknowledged already, and the ones with a good
                // checksum are applied.
                scanStream(
                    whole, [](int) {},
                    [this](int, const QByteArray &inner, bool ok) {
                        if (ok)
                            applyPayload(inner);
                        return true;
                    });
            }
        } else {
            applyPayload(payload);
        }
    }
    emit frameArrived(sequence, payload);
    if (m_closeAfter > 0 && --m_closeAfter == 0) {
        m_closeAfter = -1;
        closeConnection();
    }
}

// Splits a payload into what it sets and the value. 01 03 5A gives address 01 03 and value 5A; a
// leading E2 route of two bytes stays in the address, so master and slave parameters never share a
// key. Both outputs may be null and stay untouched on false.
bool ConsoleStandIn::splitParameter(const QByteArray &payload, QByteArray *address, QByteArray *value)
{
    int off = 0;
    if (payload.size() >= 2 && quint8(payload[0]) == 0xE2)
        off = 2;
    if (payload.size() <= off)
        return false;
    int len = 0;
    switch (quint8(payload[off])) {
    case 0x01: case 0x02: case 0x03: case 0x04: case 0x05: case 0x06: case 0x07: case 0x08:
    case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x10: case 0x16: case 0x17: case 0x18:
    case 0x19: case 0x22: case 0x32: case 0x39: case 0xFB:
        len = 2;
        break;
    case 0x09: case 0x0E: case 0x0F: case 0x11: case 0x12: case 0x13: case 0x14: case 0x15:
    case 0x1D: case 0x1E: case 0x27: case 0x28: case 0x2A: case 0x31: case 0x33: case 0x34:
    case 0x35: case 0x36: case 0x37: case 0x38:
        len = 3;
        break;
    case 0x20:
        len = 4;
        break;
    case 0xFC:
        len = 1;
        break;
    default:
        return false;
    }
    // At least one value byte has to follow the address.
    if (payload.size() <= off + len)
        return false;
    if (address)
        *address = payload.left(off + len);
    if (value)
        *value = payload.mid(off + len);
    return true;
}

void ConsoleStandIn::applyPayload(const QByteArray &payload)
{
    QByteArray address;
    QByteArray value;
    if (m_actionModel)
        applyToValues(m_values, payload);
    else if (splitParameter(payload, &address, &value))
        m_values.insert(address, value);
    // A copy, because a handler may add to the script or clear it while the loop runs.
    const auto script = m_script;
    for (const auto &entry : script)
        if (payload.startsWith(entry.first))
            entry.second(payload);
}

// ---- output ----

void ConsoleStandIn::acknowledge(int sequence)
{
    if (m_dropAcks > 0) {
        --m_dropAcks;
        return;
    }
    if (roll(m_faults.dropAck))
        return;
    QByteArray ack = makeAck(sequence);
    if (roll(m_faults.corruptAck)) {
        // Picks one of the three marker bytes, never the sequence byte, so the damaged
        // acknowledgement is not recognised instead of confirming another frame.
        const int i = int(m_rng() % 3);
        ack[i] = char(quint8(ack[i]) ^ (1u << (m_rng() % 8)));
    }
    const int times = roll(m_faults.duplicateAck) ? 2 : 1;
    for (int t = 0; t < times; ++t) {
        if (m_faults.ackDelayMs > 0) {
            QIODevice *io = m_io;
            QTimer::singleShot(m_faults.ackDelayMs, this, [this, io, ack]() {
                // The connection may have changed during the delay; an acknowledgement for the old
                // one must not reach the new one.
                if (m_io == io) {
                    writeOut(ack);
                    ++m_acksSent;
                }
            });
        } else {
            writeOut(ack);
            ++m_acksSent;
        }
    }
}

// Goes out past all faults and is not added to m_acksSent.
void ConsoleStandIn::sendAck(int sequence)
{
    writeOut(makeAck(sequence));
}

int ConsoleStandIn::sendFrame(const QByteArray &payload, int sequence)
{
    if (sequence < 0) {
        // Runs from 1 to 250 and back to 1, leaving out 0. A sequence given by the caller does not
        // move this count.
        m_sequence = m_sequence % 250 + 1;
        sequence = m_sequence;
    }
    QByteArray frame = makeFrame(sequence, payload);
    if (!payload.isEmpty() && roll(m_faults.corruptOutgoing)) {
        // 9 is where the payload starts. One flipped bit there always changes the sum, so the
        // receiver finds a wrong checksum while the length still holds.
        const int i = 9 + int(m_rng() % uint(payload.size()));
        frame[i] = char(quint8(frame[i]) ^ (1u << (m_rng() % 8)));
    }
    const int times = roll(m_faults.duplicateOutgoing) ? 2 : 1;
    for (int t = 0; t < times; ++t)
        writeOut(frame);
    return sequence;
}

void ConsoleStandIn::sendRaw(const QByteArray &bytes)
{
    writeOut(bytes);
}

// With no open device the bytes are dropped silently. Flushing hands them to the system now, not
// at the next pass of the event loop.
void ConsoleStandIn::writeOut(const QByteArray &bytes)
{
    if (!m_io || !m_io->isOpen())
        return;
    m_io->write(bytes);
    if (m_client)
        m_client->flush();
    else if (m_serial)
        m_serial->flush();
}

// ---- console actions and floods ----

QByteArray ConsoleStandIn::defaultBand(int band)
{
    static const int freqs[5] = {100, 250, 1000, 4000, 10000};
    // A band outside 0 to 4 takes the nearest one. Band 2 gives 78 0A 03 E8, the frequency with
    // its high byte first.
    const int f = freqs[qBound(0, band, 4)];
    QByteArray v;
    v.append(char(120)); // 0 dB
    v.append(char(10));  // Q 1.0
    v.append(char(f >> 8));
    v.append(char(f & 0xFF));
    return v;
}

QMap<QByteArray, QByteArray> ConsoleStandIn::presetScene(int scene)
{
    QMap<QByteArray, QByteArray> s;
    for (int ch = 0; ch < 8; ++ch) {
        // Scene 2 gives channel 3 the fader 83 and, as 2 + 3 is odd, mute 7F. The highest fader of
        // scenes 0 to 3 is 127.
        s.insert(QByteArray(1, char(0x01)) + char(ch), QByteArray(1, char(scene * 40 + ch)));      // fader
        s.insert(QByteArray(1, char(0x02)) + char(ch), QByteArray(1, char((scene + ch) % 2 ? 0x7F : 0))); // mute
    }
    for (int b = 0; b < 5; ++b)
        s.insert(QByteArray(1, char(0x09)) + char(scene) + char(b), defaultBand(4 - b));
    s.insert(QByteArray::fromHex("E20101") + char(100 + scene), QByteArray(1, char(0x60 + scene)));
    return s;
}

// Applies a message to a map keyed by splitParameter's addresses. True means the message was
// recognised, even if it changed nothing; false leaves the map as it was.
bool ConsoleStandIn::applyToValues(QMap<QByteArray, QByteArray> &values, const QByteArray &payload)
{
    QByteArray address;
    QByteArray value;
    if (splitParameter(payload, &address, &value)) {
        values.insert(address, value);
        return true;
    }
    QByteArray route;
    QByteArray p = payload;
    if (p.size() >= 2 && quint8(p[0]) == 0xE2) {
        route = p.left(2);
        p = p.mid(2);
    }
    if (p.size() >= 2 && quint8(p[0]) == 0xFD) { // EQ reset of one channel
        // Written under the address of a single band edit, so a later edit replaces the reset
        // value.
        for (int b = 0; b < 5; ++b)
            values.insert(route + char(0x09) + p[1] + char(b), defaultBand(b));
        return true;
    }
    if (p.size() >= 3 && quint8(p[0]) == 0xF3 && quint8(p[1]) == 0x01) { // scene recall
        if (!route.isEmpty() || quint8(p[2]) > 3)
            return true; // nothing the model holds
        const auto scene = presetScene(quint8(p[2]));
        for (auto it = scene.cbegin(); it != scene.cend(); ++it)
            values.insert(it.key(), it.value());
        return true;
    }
    if (p.size() >= 3 && quint8(p[0]) == 0xF6 && route.isEmpty()) { // copy to targets
        const char source = p[1];
        const QByteArray targets = p.mid(2);
        // Collected first, as inserting during the walk would change the map being walked. F6 02
        // 03 04 copies the value at 01 02 to 01 03 and 01 04.
        QList<QPair<QByteArray, QByteArray>> copied;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const QByteArray &a = it.key();
            // In a routed address the second byte belongs to the route, not to a channel, so those
            // are left out.
            if (a.size() < 2 || quint8(a[0]) == 0xE2 || a[1] != source)
                continue;
            for (char t : targets) {
                if (t == source)
                    continue;
                QByteArray to = a;
                to[1] = t;
                copied.append(qMakePair(to, it.value()));
            }
        }
        for (const auto &c : copied)
            values.insert(c.first, c.second);
        return true;
    }
    return false;
}

// Sends the nine head bytes alone, with any length the test wants to announce and nothing behind
// them.
void ConsoleStandIn::sendBadHead(int length, int sequence)
{
    QByteArray head = magic;
    head.append(char(sequence & 0xFF));
    head.append(char((length >> 8) & 0xFF));
    head.append(char(length & 0xFF));
    writeOut(head);
}

// All frames leave in one write, so the receiver may find many in one read. The faults do not
// apply here.
void ConsoleStandIn::sendBurst(const QList<QByteArray> &payloads)
{
    QByteArray out;
    for (const QByteArray &p : payloads) {
        m_sequence = m_sequence % 250 + 1;
        out += makeFrame(m_sequence, p);
    }
    writeOut(out);
}

// Each copy gets its own sequence number, so the frames are not repeats of one another.
void ConsoleStandIn::flood(const QByteArray &payload, int count)
{
    QList<QByteArray> payloads;
    payloads.reserve(count);
    for (int i = 0; i < count; ++i)
        payloads.append(payload);
    sendBurst(payloads);
}

// ---- PtyPair ----

struct PtyPair::Private
{
    // Declared before the process, so it is destroyed after it and the links' directory outlives
    // socat.
    QTemporaryDir dir;
    QProcess process;
};

PtyPair::PtyPair() : d(new Private) {}

PtyPair::~PtyPair()
{
    stop();
    delete d;
}

bool PtyPair::start(int timeoutMs)
{
    if (!d->dir.isValid())
        return false;
    m_program = d->dir.filePath(QStringLiteral("zp-program"));
    m_console = d->dir.filePath(QStringLiteral("zp-console"));
    d->process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // raw and echo=0 pass bytes through unchanged. The links give both ends names known
    // beforehand, as the system picks the device names.
    d->process.start(QStringLiteral("socat"),
                     {QStringLiteral("pty,raw,echo=0,link=") + m_program,
                      QStringLiteral("pty,raw,echo=0,link=") + m_console});
    if (!d->process.waitForStarted(timeoutMs))
        return false;
    QElapsedTimer t;
    t.start();
    // A started process has not yet made its links, so they are waited for. The timeout applies to
    // each of the two waits, and after a failure here socat runs on until stop.
    while (t.elapsed() < timeoutMs) {
        if (QFile::exists(m_program) && QFile::exists(m_console))
            return true;
        QThread::msleep(5);
    }
    return false;
}

void PtyPair::stop()
{
    if (d->process.state() != QProcess::NotRunning) {
        d->process.kill();
        d->process.waitForFinished(3000);
    }
}

bool PtyPair::isRunning() const
{
    return d->process.state() == QProcess::Running;
}

} // namespace zptest
