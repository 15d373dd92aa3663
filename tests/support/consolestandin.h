#pragma once
// A console stand-in for tests: speaks the frame protocol over a TCP server on
// 127.0.0.1 (free port) or over one end of a pseudo-terminal pair. It
// acknowledges the program's frames, keeps the last value of every parameter,
// reassembles batch pieces, answers scripted payloads, sends console frames,
// and injects faults (drop, delay, duplicate, corrupt, close) from a seed.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <random>

class QIODevice;
class QSerialPort;
class QTcpServer;
class QTcpSocket;

namespace zptest {

// Frames built by hand from the wire format.
QByteArray hexBytes(const char *text);                      // "C5 6B 37 ..."
QByteArray makeFrame(int sequence, const QByteArray &payload); // magic, seq, length, payload, checksum
QByteArray makeAck(int sequence);                            // 65 82 48 seq

// Event-loop helpers for tests that drive sockets and ports by hand.
bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 3000);
// Like pumpUntil, but gives up only when progress() has not changed for
// stallMs: for work whose length depends on how busy the machine is.
bool pumpWhileMoving(const std::function<bool()> &done, const std::function<qint64()> &progress,
                     int stallMs = 10000);
void pump(int ms);                // processes events for about ms milliseconds
void flushDeferredDeletes();      // runs pending deleteLater calls of this thread

class ConsoleStandIn : public QObject
{
    Q_OBJECT
public:
    // Probabilities 0..1, drawn from the stand-in's seeded generator.
    struct Faults
    {
        double dropFrame = 0;      // a frame from the program is lost: not stored, not acknowledged
        double dropAck = 0;        // the frame is stored, its acknowledgement is lost
        double corruptFrame = 0;   // a frame from the program arrives damaged (fails its checksum)
        double corruptAck = 0;     // an acknowledgement arrives damaged (one marker bit flipped)
        double corruptOutgoing = 0; // a console frame arrives damaged (one payload bit flipped)
        double duplicateAck = 0;   // an acknowledgement is sent twice
        double duplicateOutgoing = 0; // a console frame is sent twice
        int ackDelayMs = 0;        // acknowledgements leave this much later
    };

    struct Arrival
    {
        int sequence = 0;
        QByteArray payload;
        bool good = false;    // checksum matched (after any injected damage)
        bool dropped = false; // lost by a fault
    };

    using Handler = std::function<void(const QByteArray &payload)>;

    explicit ConsoleStandIn(QObject *parent = nullptr);
    ~ConsoleStandIn() override;

    // ---- wires ----
    bool listen();                            // TCP on 127.0.0.1, free port
    quint16 port() const;
    bool openSerial(const QString &portName); // the console's end of a pty pair
    bool isConnected() const;
    bool waitForClient(int timeoutMs = 3000);
    void closeConnection();                   // drops the client or closes the serial end
    void closeAfterFrames(int n);             // closes once n more frames have arrived
    void stopListening();                     // no new clients (a refused port once closed)

    // ---- behaviour ----
    void setSeed(quint32 seed);
    void setFaults(const Faults &faults);
    Faults faults() const { return m_faults; }
    void setAutoAck(bool on) { m_autoAck = on; }
    void dropNextFrames(int n) { m_dropFrames = n; }
    void dropNextAcks(int n) { m_dropAcks = n; }

    // Script: handler runs for every good payload that starts with prefix
    // (after the acknowledgement); replyTo sends the given console frames.
    void onPayload(const QByteArray &prefix, Handler handler);
    void replyTo(const QByteArray &prefix, const QList<QByteArray> &payloads);
    void clearScript();
    // Console frames sent unasked to every client as soon as it connects.
    void greetWith(const QList<QByteArray> &payloads) { m_greeting = payloads; }

    // ---- console output ----
    // Sends a console frame; sequence -1 takes the stand-in's next (1..250),
    // 0 sends it unsequenced. Returns the sequence used.
    int sendFrame(const QByteArray &payload, int sequence = -1);
    void sendRaw(const QByteArray &bytes);
    void sendAck(int sequence);

    // ---- what arrived ----
    const QList<Arrival> &arrivals() const { return m_arrivals; }
    QList<QByteArray> goodPayloads() const;
    int frameCount() const { return m_arrivals.size(); }
    int acksSent() const { return m_acksSent; }
    const QList<int> &acksReceived() const { return m_acksReceived; } // AckFrames from the program
    const QList<QByteArray> &batches() const { return m_batches; }   // long frames from batch pieces
    QByteArray value(const QByteArray &address) const { return m_values.value(address); }
    const QMap<QByteArray, QByteArray> &values() const { return m_values; }
    QByteArray pendingInput() const { return m_in; }
    qint64 bytesReceived() const { return m_bytesIn; } // everything read, junk included
    qint64 bytesToSend() const;                          // written, not yet taken by the wire
    void clearRecord();
    // An unsequenced frame with this payload is a test's marker: counted
    // here, not recorded, acknowledged or answered. A marker written after
    // other bytes shows those have arrived.
    static QByteArray markerPayload();
    int markersSeen() const { return m_markers; }

    // A parameter payload split into its address (route, code, channel,
    // sub-indices) and its value bytes; false for anything else.
    static bool splitParameter(const QByteArray &payload, QByteArray *address, QByteArray *value);

signals:
    void frameArrived(int sequence, QByteArray payload);
    void clientConnected();
    void clientDisconnected();

private:
    void takeClient();
    void attach(QIODevice *io);
    void detach();
    void readInput();
    void handleFrame(int sequence, const QByteArray &payload, bool good);
    void applyPayload(const QByteArray &payload);
    void acknowledge(int sequence);
    void writeOut(const QByteArray &bytes);
    bool roll(double p);

    QTcpServer *m_server = nullptr;
    QTcpSocket *m_client = nullptr;
    QSerialPort *m_serial = nullptr;
    QIODevice *m_io = nullptr;
    QByteArray m_in;
    qint64 m_bytesIn = 0;

    std::mt19937 m_rng{1};
    Faults m_faults;
    bool m_autoAck = true;
    int m_dropFrames = 0;
    int m_dropAcks = 0;
    int m_closeAfter = -1;
    int m_sequence = 0;

    QList<QPair<QByteArray, Handler>> m_script;
    QList<QByteArray> m_greeting;
    QList<Arrival> m_arrivals;
    QList<int> m_acksReceived;
    int m_acksSent = 0;
    int m_markers = 0;
    QMap<QByteArray, QByteArray> m_values;
    QList<QByteArray> m_batches;
    QByteArray m_batch;
    int m_batchLast = 0;

    // ---- console actions and floods ----
public:
    // With the action model on, EQ resets (FD ch), scene recalls (F3 01 n)
    // and copies (F6 source targets...) change the stored values as the
    // console would: a reset sets the channel's five bands to their defaults,
    // a recall sets every value of a preset scene, a copy gives each target
    // the source's values. Routed actions act on the routed values.
    void setActionModel(bool on) { m_actionModel = on; }
    // What a payload does to a set of values: a parameter stores its value,
    // an action as above; false for anything else.
    static bool applyToValues(QMap<QByteArray, QByteArray> &values, const QByteArray &payload);
    // The preset scenes 0..3 that a recall sets.
    static QMap<QByteArray, QByteArray> presetScene(int scene);
    static QByteArray defaultBand(int band); // gain, Q and frequency of a reset band

    // A frame head (magic, sequence, length) with nothing behind it: a
    // damaged length, FF FF by default.
    void sendBadHead(int length = 0xFFFF, int sequence = 1);
    // Frames sent back to back in one write, each with its own sequence.
    void sendBurst(const QList<QByteArray> &payloads);
    // The same payload count times in one write (requests, status reports).
    void flood(const QByteArray &payload, int count);

private:
    bool m_actionModel = false;
};

// A pseudo-terminal pair made by socat; each end opens by name as a serial port.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    bool start(int timeoutMs = 5000);
    void stop(); // ends socat: both ends hang up
    bool isRunning() const;
    QString programEnd() const { return m_program; }
    QString consoleEnd() const { return m_console; }

private:
    struct Private;
    Private *d;
    QString m_program;
    QString m_console;
};

} // namespace zptest
