#include "communicationexecute.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSerialPort>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#ifdef Q_OS_UNIX
#include <termios.h>
#endif

#include "alldata.h"
#include "protocol.h"
#include "log.h"

namespace communication {

namespace {

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// A write into a full line (the far end reads slower than we write) comes
// back from the port as a resource error with the would-block text; the
// bytes stay in the port's buffer and go out once the line drains. A read
// that found nothing can report the same; the next tick's read resumes
// reading. Only a port that no longer answers (adapter gone, line hung up)
// is lost.
bool lineOnlyFull(QSerialPort *port)
{
    if (!port || !port->isOpen() || port->errorString() != qt_error_string(EAGAIN))
        return false;
#ifdef Q_OS_UNIX
    termios settings;
    return ::tcgetattr(port->handle(), &settings) == 0;
#else
    return false;
#endif
}

} // namespace

// ---- CommDevice ----

CommDevice::CommDevice() = default;

CommDevice::~CommDevice()
{
    delete device;
}

void CommDevice::setDevice(TransportKind k, QIODevice *d)
{
    kind = k;
    device = d;
}

void CommDevice::close()
{
    if (!device || (kind != TRANSPORT_SERIAL && kind != TRANSPORT_NETWORK))
        return;
    QObject::disconnect(device, nullptr, nullptr, nullptr);
    if (kind == TRANSPORT_NETWORK) {
        if (auto *socket = qobject_cast<QTcpSocket *>(device)) {
            socket->flush();
            socket->close();
        }
    } else if (auto *port = qobject_cast<QSerialPort *>(device)) {
        if (port->isOpen())
            port->flush();
        port->close();
    }
    device->deleteLater();
    device = nullptr;
}

// ---- CommunicationExecute ----

CommunicationExecute *CommunicationExecute::getInstance()
{
    static CommunicationExecute *instance = nullptr;
    if (!instance) {
        instance = new CommunicationExecute;
        instance->runInOwnThread();
    }
    return instance;
}

CommunicationExecute::CommunicationExecute(QObject *parent)
    : QObject(parent)
{
    readTimer = new QTimer;
    connect(readTimer, &QTimer::timeout, this, &CommunicationExecute::timerReadData);
    // A frame is logged as sent once it was written to an open device; a
    // resend has its own line.
    queue.write = [this](const QByteArray &bytes) {
        if (writeDevice(bytes) && queue.retryCount <= 1 && quint8(bytes.at(CommandFrame::PAYLOAD_POS)) != MSG_POLL)
            ZP_LOG() << "发送的数据：" << hex(bytes);
    };
    queue.acknowledged = [this](const QByteArray &frame) {
        handOnAcknowledged(frame);
        const auto whole = batchFrames.constFind(frame);
        if (whole != batchFrames.cend()) {
            const QByteArray longFrame = *whole;
            batchFrames.erase(whole);
            handOnAcknowledged(longFrame);
        }
    };
    applyAckDeadline();
}

CommunicationExecute::~CommunicationExecute()
{
    if (commDevice) {
        if (commDevice->device)
            QObject::disconnect(commDevice->device, nullptr, this, nullptr);
        delete commDevice;
        commDevice = nullptr;
    }
    delete readTimer;
}

QThread *CommunicationExecute::runInOwnThread()
{
    if (ownThread || parent())
        return ownThread;
    ownThread = new QThread;
    moveToThread(ownThread);
    readTimer->moveToThread(ownThread);
    ownThread->start(QThread::TimeCriticalPriority);
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QPointer<CommunicationExecute> self(this);
        connect(app, &QCoreApplication::aboutToQuit, app, [self]() {
            if (self)
                self->stopThread();
        });
    }
    return ownThread;
}

void CommunicationExecute::stopThread()
{
    if (!ownThread)
        return;
    QThread *t = ownThread;
    QThread *caller = QThread::currentThread();
    if (caller == t) {
        Close();
        t->quit();
        return;
    }
    if (t->isRunning()) {
        // Close the device where it lives, then hand the object back to the caller.
        QMetaObject::invokeMethod(
            this,
            [this, caller]() {
                Close();
                readTimer->moveToThread(caller);
                moveToThread(caller);
            },
            Qt::BlockingQueuedConnection);
        t->quit();
        t->wait();
    }
    ownThread = nullptr;
    delete t;
}

int CommunicationExecute::deviceState() const
{
    return deviceOpen.load() ? 0 : -1;
}

bool CommunicationExecute::isOpen() const
{
    return deviceOpen.load();
}

bool CommunicationExecute::tickRunning() const
{
    return readTimer->isActive();
}

QIODevice *CommunicationExecute::device() const
{
    return commDevice ? commDevice->device : nullptr;
}

QByteArray CommunicationExecute::ackFrame(int sequence) const
{
    return FrameParser::ackMarker + char(sequence & 0xFF);
}

void CommunicationExecute::setOpen(CommDevice *d)
{
    if (d)
        mostWaiting.store(waiting.load());
    batch.reset();
    commDevice = d;
    deviceOpen.store(d != nullptr);
}

void CommunicationExecute::startTick()
{
    applyAckDeadline();
    if (tickMs > 0)
        readTimer->start(tickMs);
}

void CommunicationExecute::setAckDeadline(int ms)
{
    ackDeadlineMs = ms;
    applyAckDeadline();
}

void CommunicationExecute::applyAckDeadline()
{
    const int tick = tickMs > 0 ? tickMs : int(TickMs);
    queue.deadlineTicks = std::max(1, int((qint64(ackDeadlineMs) + tick - 1) / tick));
}

bool CommunicationExecute::writeDevice(const QByteArray &bytes)
{
    lastRawWrite.clear();
    QIODevice *d = device();
    if (!d || !d->isOpen() || bytes.isEmpty())
        return false;
    const bool written = d->write(bytes) == bytes.size();
    if (auto *socket = qobject_cast<QTcpSocket *>(d))
        socket->flush();
    else if (auto *port = qobject_cast<QSerialPort *>(d))
        port->flush();
    return written;
}

// ---- opening and closing ----

void CommunicationExecute::init(QString portName)
{
    if (commDevice)
        Close();
    auto *port = new QSerialPort(portName);
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        emit InitStatus(INIT_SERIAL_FAILED);
        return;
    }
    port->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setReadBufferSize(ReadBufferBytes);
    auto *d = new CommDevice;
    d->setDevice(TRANSPORT_SERIAL, port);
    setOpen(d);
    connect(port, &QSerialPort::errorOccurred, this, &CommunicationExecute::SerialError);
    startTick();
    transport = TRANSPORT_SERIAL;
    emit InitStatus(INIT_SERIAL_OPEN);
    ZP_LOG() << "comm Init ";
}

void CommunicationExecute::init(QString host, int port)
{
    if (commDevice)
        Close();
    ZP_LOG() << "ip " << host << " port " << port;
    QTcpSocket *socket = nullptr;
    if (port >= 1 && port <= 65535) {
        socket = new QTcpSocket;
        socket->connectToHost(host, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
        if (!socket->waitForConnected(ConnectTimeoutMs)) {
            delete socket;
            socket = nullptr;
        }
    }
    if (!socket) {
        ZP_LOG() << "can not  connect to network ";
        emit InitStatus(INIT_NETWORK_FAILED);
        return;
    }
    // Small frames, one in flight: send each at once.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket->setReadBufferSize(ReadBufferBytes);
    auto *d = new CommDevice;
    d->setDevice(TRANSPORT_NETWORK, socket);
    setOpen(d);
    // A closed connection is a lost link at once, as a lost serial port is.
    connect(socket, &QAbstractSocket::disconnected, this, [this] { lose(COMM_NETWORK_LOST); });
    connect(socket, &QAbstractSocket::errorOccurred, this, &CommunicationExecute::socketError);
    ZP_LOG() << "Network Init ";
    startTick();
    transport = TRANSPORT_NETWORK;
    emit InitStatus(INIT_NETWORK_OPEN);
}

void CommunicationExecute::Close()
{
    if (commDevice) {
        CommDevice *d = commDevice;
        setOpen(nullptr);
        d->close();
        readTimer->stop();
        delete d;
    }
    queue.clear();
    parser.clear();
    batchParser.clear();
    batchesBehind.clear();
    held.clear();
    holdAcknowledged = false;
    batchFrames.clear();
    // What the receiver still has queued from this link it takes as before;
    // the count starts afresh.
    waiting.store(0);
    backlogged.store(false);
    lastRawWrite.clear();
    ZP_LOG() << "comm Close";
}

void CommunicationExecute::closeNow()
{
    QThread *own = thread();
    if (own == QThread::currentThread() || !own->isRunning())
        Close();
    else
        QMetaObject::invokeMethod(this, &CommunicationExecute::Close, Qt::BlockingQueuedConnection);
}

void CommunicationExecute::SerialError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::ReadError) {
        // A hung-up port (adapter unplugged) reads as end of file over and
        // over; asking for its line signals makes it report the resource error.
        if (auto *port = qobject_cast<QSerialPort *>(device()))
            port->pinoutSignals();
        return;
    }
    if (error != QSerialPort::ResourceError)
        return;
    auto *port = qobject_cast<QSerialPort *>(device());
    if (lineOnlyFull(port)) {
        port->clearError();
        return;
    }
    lose(COMM_PORT_LOST);
}

void CommunicationExecute::socketError(QAbstractSocket::SocketError error)
{
    // A wait that timed out or a write that would block leaves the socket
    // connected and usable.
    auto *socket = qobject_cast<QTcpSocket *>(device());
    if (socket && socket->state() == QAbstractSocket::ConnectedState && socket->isValid())
        return;
    ZP_LOG() << "network error " << int(error) << ", link lost";
    lose(COMM_NETWORK_LOST);
}

void CommunicationExecute::lose(int code)
{
    Close();
    emit exception_signals(code);
}

// ---- sending ----

void CommunicationExecute::onWrite(QByteArray bytes)
{
    if (!commDevice)
        return;
    // A reply the device has not sent out yet is not written a second time
    // (status acknowledgements while the line is slower than the reports).
    QIODevice *d = device();
    if (!bytes.isEmpty() && bytes == lastRawWrite && d && d->bytesToWrite() >= bytes.size())
        return;
    writeDevice(bytes);
    lastRawWrite = bytes;
}

void CommunicationExecute::onWrite(QByteArray ack, QByteArray frame)
{
    if (frame.size() < 11) {
        ZP_LOG() << "frame too short, dropped: " << hex(frame);
        return;
    }
    if (frame.size() > BatchPieceSize && transport == TRANSPORT_SERIAL) {
        dataBatchesWrite(frame);
        return;
    }
    if (!commDevice) {
        ZP_LOG() << "no open device, frame not sent: " << hex(frame);
        return;
    }
    if (ack.isEmpty()) {
        ZP_LOG() << "frame without acknowledgement, dropped";
        return;
    }
    queue.enqueue(ack, frame, SendQueue::WriteRule);
}

void CommunicationExecute::dataBatchesWrite(QByteArray frame)
{
    const int count = (frame.size() + BatchPieceSize - 1) / BatchPieceSize;
    QList<QByteArray> acks;
    QList<QByteArray> pieces;
    for (int i = 1; i <= count; ++i) {
        const FramePair pair =
            AllData::buildBatchChunkPair(frame.mid((i - 1) * BatchPieceSize, BatchPieceSize), i, count);
        pieces.append(pair.frame);
        acks.append(pair.ack);
    }
    // Only this thread builds pieces; the last one's data is not kept.
    AllData::batchChunkData.clear();
    if (!commDevice)
        return;
    batchFrames.insert(pieces.last(), frame);
    queue.enqueueBatch(acks, pieces, commandKey(frame));
}

// ---- the tick and the receive side ----

void CommunicationExecute::timerReadData()
{
    if (!commDevice)
        return;
    // While the receiver is behind, what is not read yet may hold the
    // console's acknowledgement: the wait for it and its deadline pause.
    const bool behind = backlogged.load();
    if (!behind) {
        queue.countWait();
        queue.countDeadline();
    }
    readOn();
    QByteArray givenUp;
    if (queue.checkDeadline(&givenUp) == SendQueue::GaveUp) {
        ZP_LOG() << "no acknowledgement within " << ackDeadlineMs << " ms of reading";
        giveUp(givenUp);
        return;
    }
    if (behind || backlogged.load())
        return;
    switch (queue.checkResend(&givenUp)) {
    case SendQueue::Resent:
        ZP_LOG() << "数据重发：" << hex(queue.inFlight);
        break;
    case SendQueue::GaveUp:
        giveUp(givenUp);
        break;
    case SendQueue::NoResend:
        break;
    }
}

void CommunicationExecute::giveUp(const QByteArray &frame)
{
    ZP_DEBUG().noquote() << QStringLiteral("超时数据：") + hex(frame);
    Close();
    emit exception_signals(COMM_TIMEOUT);
}

void CommunicationExecute::readOn()
{
    resumePosted.store(false);
    // What was read but not handed on yet goes first; the device is read
    // only while the receiver has room.
    parseReceived(QByteArray());
    QIODevice *d = device();
    if (!receiverFull() && d && d->isOpen() && d->isReadable())
        parseReceived(d->readAll());
}

void CommunicationExecute::parseReceived(const QByteArray &bytes)
{
    if (!bytes.isEmpty())
        parser.append(bytes);
    handleItems();
}

void CommunicationExecute::dataBatches(QByteArray bytes)
{
    takeBatch(bytes);
    handleItems();
}

void CommunicationExecute::takeBatch(const QByteArray &bytes)
{
    ZP_LOG() << "分批粘合后：" << hex(bytes);
    if (bytes.isEmpty())
        return;
    // Each batch is parsed on its own, never mixed with a frame still
    // arriving on the device or with the end of another batch.
    if (batchParser.buffered() > 0 || !batchesBehind.isEmpty())
        batchesBehind.append({Behind::Batch, bytes});
    else
        batchParser.append(bytes);
}

bool CommunicationExecute::nextBatchItem(FrameParser::Item &item)
{
    for (;;) {
        if (batchParser.next(item))
            return true;
        if (batchParser.buffered() > 0)
            ZP_LOG() << "incomplete frame at the end of a batch, dropped: " << hex(batchParser.pending());
        batchParser.clear();
        if (batchesBehind.isEmpty())
            return false;
        const Behind next = batchesBehind.takeFirst();
        switch (next.kind) {
        case Behind::Batch:
            batchParser.append(next.bytes);
            break;
        case Behind::Payload: // counted as waiting since it was held
            ++deliveries;
            emit response(next.bytes);
            break;
        case Behind::Acknowledged:
            uncountWaiting();
            emit acknowledged(next.bytes);
            break;
        }
    }
}

bool CommunicationExecute::assembling() const
{
    return batch.piecesTaken() > 0;
}

void CommunicationExecute::takePiece(const QByteArray &piece)
{
    ZP_DEBUG().noquote() << QStringLiteral("到分批处的数据：") + hex(piece);
    const bool wasAssembling = assembling();
    const bool first = piece.size() >= 3 && quint8(piece.at(2)) == 1;
    QByteArray whole;
    const BatchAssembly::Result result = batch.take(piece, whole);
    // A new first piece gives up the batch before it: what was read since
    // that one's first piece goes on now.
    if (wasAssembling && first && (result == BatchAssembly::Held || result == BatchAssembly::Complete))
        releaseHeld();
    if (result == BatchAssembly::Complete) {
        ZP_LOG() << "粘合后进入分批处理处";
        onWrite(AllData::buildCommandFrame(CMD_STATUS_ACK, MSG_STATUS_ACK, STATUS_TAKEN, -1));
        takeBatch(whole);
    }
    // Complete or given up: what was held goes behind it.
    if (!assembling())
        releaseHeld();
}

void CommunicationExecute::hold(Behind::Kind kind, const QByteArray &bytes)
{
    held.append({kind, bytes});
    countWaiting();
    // Held items alone never fill the receiver's bound, or nothing would
    // let the link read the pieces that release them: pieces that far
    // apart give their batch up.
    if (paced.load() && held.size() >= MaxWaiting - 1) {
        ZP_LOG() << "more than " << held.size() << " items between two batch pieces, batch dropped";
        batch.reset();
        releaseHeld();
    }
}

void CommunicationExecute::releaseHeld()
{
    if (held.isEmpty())
        return;
    batchesBehind.append(held);
    held.clear();
}

void CommunicationExecute::handOnAcknowledged(const QByteArray &frame)
{
    if (holdAcknowledged)
        hold(Behind::Acknowledged, frame);
    else
        emit acknowledged(frame);
}

void CommunicationExecute::handleItems()
{
    // Items stop at the receiver's bound and wait in their parser. A batch
    // goes before anything read after its last piece, and what was read
    // between its first and last piece (payloads, acknowledgements) comes
    // right behind it: a long frame is as old as its first piece. The
    // frames of a batch are not acknowledged.
    handing.store(true);
    const int delivered = deliveries;
    handItemsOn();
    handing.store(false);
    // Whoever saw this read being handed on hears when it has been, payloads or not.
    if (asked.exchange(false) || deliveries != delivered)
        emit handedOn();
}

void CommunicationExecute::handItemsOn()
{
    FrameParser::Item item;
    for (;;) {
        if (receiverFull()) {
            backlogged.store(true);
            return;
        }
        // Most reads have no batch waiting: its parser is not asked then.
        const bool fromBatch = (batchParser.buffered() > 0 || !batchesBehind.isEmpty()) && nextBatchItem(item);
        if (!fromBatch && !parser.next(item))
            break;
        const bool holding = !fromBatch && assembling();
        if (item.kind == FrameParser::Item::Ack) {
            // The send queue goes on at once; the receiver hears of it in
            // its place.
            holdAcknowledged = holding;
            queue.release(item.bytes);
            holdAcknowledged = false;
            continue;
        }
        if (fromBatch) {
            ZP_LOG() << "经过分批处理处";
            deliver(item.bytes);
            continue;
        }
        if (item.sequence != 0)
            writeDevice(ackFrame(item.sequence));
        // A piece goes on too (any payload shows the console is there);
        // its batch, once whole, comes right behind it.
        const bool piece =
            transport == TRANSPORT_SERIAL && !item.bytes.isEmpty() && quint8(item.bytes.at(0)) == MSG_BATCH;
        if (holding && !piece) {
            hold(Behind::Payload, item.bytes);
            continue;
        }
        deliver(item.bytes);
        if (piece)
            takePiece(item.bytes);
    }
    backlogged.store(false);
}

// ---- handing payloads on ----

void CommunicationExecute::countWaiting()
{
    const int now = ++waiting;
    int most = mostWaiting.load();
    while (now > most && !mostWaiting.compare_exchange_weak(most, now)) {
    }
}

int CommunicationExecute::uncountWaiting()
{
    int n = waiting.load();
    while (n > 0 && !waiting.compare_exchange_weak(n, n - 1)) {
    }
    return n;
}

void CommunicationExecute::deliver(const QByteArray &payload)
{
    ++deliveries;
    countWaiting();
    emit response(payload);
}

bool CommunicationExecute::receiverFull() const
{
    return paced.load() && waiting.load() >= MaxWaiting;
}

void CommunicationExecute::responseTaken()
{
    paced.store(true);
    const int n = uncountWaiting();
    // Half the room free again: the link goes on reading at once, not at
    // its next tick.
    if (n - 1 <= MaxWaiting / 2 && backlogged.load() && !resumePosted.exchange(true))
        QMetaObject::invokeMethod(this, &CommunicationExecute::readOn, Qt::QueuedConnection);
}

} // namespace communication
