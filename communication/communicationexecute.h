#pragma once
// The link to the console: a serial port or a TCP connection, serviced by a
// worker thread of its own on a 100 ms tick, with the send queue, the
// receive parser and the reassembly of long frames the console sends in pieces.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QAbstractSocket>
#include <QSerialPort>
#include <QString>

#include <atomic>

#include "batchassembly.h"
#include "frameparser.h"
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
    // At most MaxWaiting payloads are handed on and not yet taken; past it
    // the device is not read until the receiver catches up. Qt reads at most
    // ReadBufferBytes ahead of us, so the peer's own flow control holds the
    // rest back.
    enum { MaxWaiting = 1024, ReadBufferBytes = 256 * 1024 };
    // A frame of ours not acknowledged after this long of reading the device
    // ends the link; ticks on which reading is held back at the bound do not
    // count, since the answer may be waiting unread.
    enum { AckDeadlineMs = 20000 };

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
    // The acknowledgement deadline, counted in ticks of the tick interval
    // (of TickMs when the owner ticks by hand), at least one.
    void setAckDeadline(int ms);
    int ackDeadline() const { return ackDeadlineMs; }

    // Receive side, called by the tick with the bytes just read (none: what
    // waits in the parser goes on while the receiver has room).
    void parseReceived(const QByteArray &bytes);

    // The receiver of `response` calls this, from its own thread, for every
    // payload it takes. Once it does, at most MaxWaiting payloads wait for
    // it, counting what waits here behind a long frame still arriving;
    // nothing is dropped here. Safe from any thread.
    void responseTaken();
    // Payloads handed on and not yet taken, with what waits behind a long
    // frame, and the most since the link opened (or resetMostWaiting).
    int waitingResponses() const { return waiting.load(); }
    // The link stopped reading at the bound: more is on its way.
    bool readingHeldBack() const { return backlogged.load(); }
    // While a read is being handed on, more of its payloads may come;
    // handedOn() follows once it has. Asked from the receiver's thread.
    bool handingOn() const
    {
        asked.store(true);
        return handing.load();
    }
    int mostWaitingResponses() const { return mostWaiting.load(); }
    void resetMostWaiting() { mostWaiting.store(waiting.load()); }
    // AckFrame for a sequence number: 65 82 48 and its low byte.
    QByteArray ackFrame(int sequence) const;

    // State for the owner's checks; read it only in the object's thread.
    const SendQueue &queueState() const { return queue; }
    SendQueue &queueState() { return queue; }
    const FrameParser &parserState() const { return parser; }
    // The long frame the console is sending in pieces on a serial link.
    const BatchAssembly &batchState() const { return batch; }
    TransportKind transportKind() const { return transport; }
    bool tickRunning() const;
    QIODevice *device() const;

signals:
    void response(QByteArray);
    void exception_signals(int);
    void InitStatus(int);
    // A frame of the program's that the console acknowledged, in order with
    // the payloads around it; a long frame sent in pieces once its last
    // piece is. Read while a long frame of the console's arrives in pieces,
    // it comes behind that frame's payloads.
    void acknowledged(QByteArray frame);
    // A read handed on what it held, behind its payloads and acknowledgements;
    // after a read that handed on nothing too, when handingOn() was asked.
    void handedOn();

public slots:
    void onWrite(QByteArray bytes);
    void onWrite(QByteArray ack, QByteArray frame);
    void Close();
    // Closes the device before it returns, from whichever thread calls it.
    void closeNow();
    void SerialError(QSerialPort::SerialPortError error);
    void init(QString portName);
    void init(QString host, int port);
    // A reassembled long frame: its contents are handed on before anything
    // the device has not handed on yet, within the bound.
    void dataBatches(QByteArray bytes);
    void dataBatchesWrite(QByteArray frame);
    void timerReadData();

private:
    // What waits behind the batch being handed on, in order: batches
    // reassembled after it, each parsed on its own, and what was read while
    // a batch arrived in pieces (payloads, our frames the console
    // acknowledged).
    struct Behind
    {
        enum Kind { Batch, Payload, Acknowledged };
        Kind kind = Batch;
        QByteArray bytes;
    };

    void deliver(const QByteArray &payload);
    // The receiver has MaxWaiting payloads still to take.
    bool receiverFull() const;
    // Hands on what waits in the parser, then reads the device, while the
    // receiver has room.
    void readOn();
    // False when nothing or not everything was written.
    bool writeDevice(const QByteArray &bytes);
    void setOpen(CommDevice *device);
    void startTick();
    void applyAckDeadline();
    void giveUp(const QByteArray &frame);
    // Hands on what the parsers hold, reassembled batches first, until the
    // receiver's bound.
    void handleItems();
    void handItemsOn();
    // The next item of the batches waiting; what was held behind a batch is
    // handed on as it comes up. False when none holds one.
    bool nextBatchItem(FrameParser::Item &item);
    // Queues a reassembled batch behind those not handed on yet.
    void takeBatch(const QByteArray &bytes);
    // An E1 piece read on a serial link.
    void takePiece(const QByteArray &piece);
    // A long frame is arriving in pieces: what else is read waits behind it.
    bool assembling() const;
    // Keeps a payload or an acknowledged frame read while a long frame
    // arrives; it counts as waiting from here on.
    void hold(Behind::Kind kind, const QByteArray &bytes);
    // What was held goes behind the batches queued, in the order read.
    void releaseHeld();
    // One of our frames acknowledged: to the receiver, or held.
    void handOnAcknowledged(const QByteArray &frame);
    void countWaiting();
    // One less waiting; the count before.
    int uncountWaiting();
    // The device closed or failed: the link closes at once and says so.
    void lose(int code);
    // The TCP connection closed, or failed with an error it does not live through.
    void socketError(QAbstractSocket::SocketError error);

    SendQueue queue;
    CommDevice *commDevice = nullptr;
    QTimer *readTimer = nullptr;
    FrameParser parser;
    BatchAssembly batch;
    // The batch being handed on, and what waits behind it.
    FrameParser batchParser;
    QList<Behind> batchesBehind;
    // Read while the batch being reassembled arrives; it goes behind it.
    QList<Behind> held;
    // The acknowledgement being taken was read while a batch arrives.
    bool holdAcknowledged = false;
    TransportKind transport = TRANSPORT_NONE;
    int tickMs = TickMs;
    int ackDeadlineMs = AckDeadlineMs;
    std::atomic<bool> deviceOpen{false};

    QByteArray lastRawWrite; // the last write, while nothing else has been written since

    // Of a long frame sent in pieces, its last piece: the frame is
    // acknowledged with it.
    QHash<QByteArray, QByteArray> batchFrames;
    std::atomic<int> waiting{0};
    std::atomic<int> mostWaiting{0};
    std::atomic<bool> paced{false};
    std::atomic<bool> backlogged{false};  // stopped at the receiver's bound
    std::atomic<bool> handing{false};     // in handleItems
    mutable std::atomic<bool> asked{false}; // handingOn() asked since the last handedOn
    int deliveries = 0;                   // payloads handed on, the link's thread alone
    std::atomic<bool> resumePosted{false};
    QThread *ownThread = nullptr;
};

} // namespace communication
