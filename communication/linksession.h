#pragma once
// The life of one link to the console, in one state: the candidates a
// connect tries, the device opened for each, the link-up steps, the
// keep-alive, and the end of the link (released, refused, lost, given up).
// A link that ends moves to Unlinked and closes its device at once, before
// anyone is told; whatever still arrives for the old device (a give-up, a
// late payload, a fault) changes nothing and dials nothing. Frames and the
// device's orders leave through signals; the window shows what it is told.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

#include "linkcandidates.h"
#include "linkstatus.h"

class LinkUp;
class QTimer;

class LinkSession : public QObject
{
    Q_OBJECT
public:
    enum State {
        Unlinked, // no device of ours is open
        Opening,  // a device asked for; what comes before its answer is the old one's
        Linking,  // a device open, the console has not accepted the link
        Linked    // the console accepted the link
    };
    // Why a link or an attempt ended.
    enum End {
        Released,      // the user disconnected
        Refused,       // the console refused or lost the link, or a step's answer never came
        WrongModel,    // the console is another model
        TimedOut,      // a frame went unacknowledged
        PortLost,      // the serial port went away
        NetworkFailed, // no candidate answered
        DataFailed,    // the console's data update failed
        Lost,          // the console reported another loss
        Closed         // the network connection closed on a standing link
    };
    Q_ENUM(End)

    // Silence from the console after which a poll goes out.
    static constexpr int KeepAliveMs = 3000;

    explicit LinkSession(QObject *parent = nullptr);
    ~LinkSession() override;

    State state() const { return m_state; }
    bool linked() const { return m_state == Linked; }
    // Payloads count only while a device of this session is open.
    bool takesPayloads() const { return m_state == Linking || m_state == Linked; }
    TransportKind transport() const { return m_transport; }
    LinkCandidates &candidates() { return m_candidates; }
    LinkUp &steps() const { return *m_steps; }

    // The slave unit's data is asked for on the next entry into a slave page.
    bool slaveDataPending() const { return m_slaveDataPending; }
    void setSlaveDataPending(bool pending) { m_slaveDataPending = pending; }
    // The first dump of this link: true once.
    bool takeFirstDump();

    void setKeepAliveInterval(int ms);
    int keepAliveInterval() const;

    // Builds a frame from the store and writes it; returns it (empty when none was built).
    QByteArray send(int kind, int channel, int type = -1, int extra = -1);
    // The unsequenced F5 7F, written raw.
    void writeStatusAck();

    // A connect: the first candidate is dialled.
    void start();
    // The user ends the link: the console is told, the device closed.
    void release();
    // The link ends: Unlinked, the device closed, then `ended`.
    void end(End why);

    // What the device says.
    void deviceStatus(int status);
    void transportFault(int code);
    void acknowledged(const QByteArray &frame);

    // Link-level payloads (identify, link states, the identify request);
    // false for any other.
    bool take(const QByteArray &payload);
    // A link state (F1 what state), also relayed from the slave unit.
    void linkState(const QByteArray &payload);
    // The keep-alive: stopped while a payload is applied, started again after.
    void payloadStarted();
    void payloadDone(bool restart);
    void restartKeepAlive();
    void stopKeepAlive();

    void dumpTaken();
    void slaveDataTaken();
    void requestSlaveData(bool wait);

signals:
    void write(QByteArray ack, QByteArray frame);
    void writeRaw(QByteArray bytes);
    void openSerial(QString port);
    void openNetwork(QString host, int port);
    void closeDevice();
    // The console accepted the link; its dump is asked for.
    void accepted();
    // The console's DSP initialising, or ready (sceneTaken: it took over the
    // scene the program uploaded, no dump follows).
    void dspBusy();
    void dspReady(bool sceneTaken);
    // After the device was closed.
    void ended(LinkSession::End why);
    void slaveDataTimedOut();

private slots:
    // Opens the next candidate device.
    void connectNextPort();
    // The keep-alive timer: a poll while linked.
    void timeDetectionConnStatus();

private:
    void acceptLink();
    void dspState(quint8 state);

    State m_state = Unlinked;
    TransportKind m_transport = TRANSPORT_NONE;
    LinkCandidates m_candidates;
    std::unique_ptr<LinkUp> m_steps;
    QTimer *m_keepAlive = nullptr;
    bool m_firstDump = false;
    bool m_slaveDataPending = true;
};
