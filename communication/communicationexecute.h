#pragma once
// The link to the console: a serial port or a TCP connection, serviced by a
// worker thread of its own on a 100 ms tick, with the send queue and the
// receive parser.
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <atomic>

#include "batchassembly.h"
#include "frameparser.h"
#include "heldpayloads.h"
#include "linkstatus.h"
#include "sendqueue.h"

class QIODevice;
class QThread;
class QTimer;

namespace communication {

// Holds the open device.
class CommDevice
{
public:
    CommDevice();
    ~CommDevice();
    CommDevice(const CommDevice &) = delete;
    CommDevice &operator=(const CommDevice &) = delete;

    void setDevice(TransportKind kind, QIODevice *device);
    // Flushes and closes the device and releases it with deleteLater, so it
    // may be called from the device's own signals.
    void close();

    QIODevice *device = nullptr;
    TransportKind kind = TRANSPORT_NONE;
};

class CommunicationExecute : public QObject
{
    Q_OBJECT
public:
    enum { BatchPieceSize = BatchAssembly::PieceSize, TickMs = 100, ConnectTimeoutMs = 2000 };
    // Held payloads wait at most StallMs for a receiver that takes nothing.
    enum { MaxUndelivered = 32, StallMs = 5000 };

    // The process-wide link; created on the first call, from the GUI thread,
    // and moved with its timer into its own thread.
    static CommunicationExecute *getInstance();

    // A link that lives in the calling thread until runInOwnThread moves it.
    explicit CommunicationExecute(QObject *parent = nullptr);
    ~CommunicationExecute() override;

    // Moves the object and its timer into a new thread started at
    // time-critical priority; the thread is stopped on application quit.
    QThread *runInOwnThread();
    // Closes the link in its thread, stops the thread and waits for it.
    void stopThread();

    // Status calls, safe from any thread.
    int deviceState() const;
    bool isOpen() const;

    // Tick length in ms, taken when a link opens; 0 starts no timer, so the
    // owner calls timerReadData() itself. Set it before the link opens.
    void setTickInterval(int ms) { tickMs = ms; }
    int tickInterval() const { return tickMs; }

    // Receive side, called by the tick with the bytes just read.
    void parseReceived(const QByteArray &bytes);

    // The receiver of `response` calls this, from its own thread, for every
    // payload it takes. Once it does, delivery is paced: at most
    // MaxUndelivered payloads wait in its event queue, later ones are held
    // here in order; of the status reports, one waits at a time and only the
    // newest of those that arrive meanwhile is held, behind the frames held
    // before it; of the payloads that redraw whole pages (dumps, slave
    // blocks, scenes, copies, link changes), one waits at a time and the next
    // is held, in order with the rest, until it is taken. What is held is
    // bounded by the console's parameters (HeldPayloads): a newer value or
    // dump replaces the held one. Safe from any thread. False when the
    // payload is a console value older than the user's own edit of that
    // parameter (userEdit): the receiver does not apply it.
    bool responseTaken(const QByteArray &payload);

    int heldResponses() const { return heldCount.load(); }
    qint64 heldBytes() const { return heldByteCount.load(); }
    // AckFrame for a sequence number: 65 82 48 and its low byte.
    QByteArray ackFrame(int sequence) const;

    // State for the owner's checks; read it only in the object's thread.
    const SendQueue &queueState() const { return queue; }
    SendQueue &queueState() { return queue; }
    const FrameParser &parserState() const { return parser; }
    TransportKind transportKind() const { return transport; }
    bool tickRunning() const;
    QIODevice *device() const;

signals:
    void response(QByteArray);
    void exception_signals(int);
    void InitStatus(int);
    // A frame of the program's that the console acknowledged.
    void acknowledged(QByteArray frame);

public slots:
    void onWrite(QByteArray bytes);
    void onWrite(QByteArray ack, QByteArray frame);
    void Close();
    void SerialError(QSerialPort::SerialPortError error);
    void init(QString portName);
    void init(QString host, int port);
    void dataBatches(QByteArray bytes);
    void dataBatchesWrite(QByteArray frame);
    void timerReadData();
    void releaseHeld();
    // An edit of the user's leaves in this frame: every console value of the
    // same parameter that arrived before it, held or waiting in the
    // receiver's queue, is superseded, and so is every one that arrives
    // before the console acknowledges the edit; behind a dump of that time
    // the edit is handed on again. Connect it directly, so that it runs
    // in the editing thread before any payload queued there is taken. Safe
    // from any thread.
    void userEdit(QByteArray ack, QByteArray frame);

private:
    void deliver(const QByteArray &payload);
    void deliverInOrder(const QByteArray &payload);
    // The console took (or will never get) this frame of the user's.
    void editSettled(const QByteArray &frame);
    void emitCounted(const QByteArray &payload, bool status);
    void holdFrame(const QByteArray &payload);
    void syncHeldCounts();
    void noteQueued(const QByteArray &payload);
    void dropHeld();
    // False when nothing or not everything was written.
    bool writeDevice(const QByteArray &bytes);
    void setOpen(CommDevice *device);
    void startTick();
    void handleItems(FrameParser &from, bool fromBatch);

    SendQueue queue;
    CommDevice *commDevice = nullptr;
    QTimer *readTimer = nullptr;
    FrameParser parser;
    TransportKind transport = TRANSPORT_NONE;
    int tickMs = TickMs;
    std::atomic<bool> deviceOpen{false};

    QByteArray lastRawWrite; // the last write, while nothing else has been written since

    // Paced delivery of received payloads.
    // heldLock guards held, heldStatus and the value counts: the receiver's
    // thread reaches them through userEdit and responseTaken.
    QMutex heldLock;
    HeldPayloads held;
    QByteArray heldStatus;
    QHash<QByteArray, int> queuedValues; // values in the receiver's queue, by parameter
    QHash<QByteArray, int> staleValues;  // of those, the ones older than a user's edit
    int queuedWholeStates = 0;           // dumps and slave blocks in the receiver's queue
    QHash<QByteArray, QByteArray> pendingEdits; // channel values edited, not yet acknowledged: the frames
    std::atomic<int> heldFrameCount{0};
    std::atomic<int> heldCount{0};
    std::atomic<qint64> heldByteCount{0};
    std::atomic<int> undelivered{0};
    std::atomic<bool> statusWaiting{false};
    std::atomic<bool> refreshWaiting{false}; // a payload that redraws whole pages is in the receiver's queue
    std::atomic<bool> paced{false};
    std::atomic<bool> releasePosted{false};
    std::atomic<bool> takenSinceTick{false};
    int stalledMs = 0;
    QThread *ownThread = nullptr;
};

} // namespace communication
