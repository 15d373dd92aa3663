#include "linksession.h"

#include <QTimer>

#include "alldata.h"
#include "linkup.h"
#include "log.h"
#include "protocol.h"

LinkSession::LinkSession(QObject *parent)
    : QObject(parent)
{
    m_keepAlive = new QTimer(this);
    m_keepAlive->setInterval(KeepAliveMs);
    connect(m_keepAlive, &QTimer::timeout, this, &LinkSession::timeDetectionConnStatus);
    m_steps = std::make_unique<LinkUp>(
        [this](int kind, int channel, int type, int extra) { return send(kind, channel, type, extra); },
        [this](LinkUp::Step) {
            if (m_state == Linking || m_state == Linked)
                end(Refused);
        },
        [this] {
            if (m_state != Linked)
                return;
            ZP_LOG() << "window enabled again without the slave data";
            restartKeepAlive();
            emit slaveDataTimedOut();
        });
}

LinkSession::~LinkSession() = default;

bool LinkSession::takeFirstDump()
{
    const bool first = m_firstDump;
    m_firstDump = false;
    return first;
}

void LinkSession::setKeepAliveInterval(int ms)
{
    m_keepAlive->setInterval(ms);
}

int LinkSession::keepAliveInterval() const
{
    return m_keepAlive->interval();
}

QByteArray LinkSession::send(int kind, int channel, int type, int extra)
{
    const FramePair pair = AllData::buildCommandPair(kind, channel, type, extra);
    if (!pair.frame.isEmpty())
        emit write(pair.ack, pair.frame);
    return pair.frame;
}

void LinkSession::writeStatusAck()
{
    emit writeRaw(AllData::buildCommandFrame(CMD_STATUS_ACK, MSG_STATUS_ACK, STATUS_TAKEN, -1));
}

// ---- the link's life ----

void LinkSession::start()
{
    if (m_state != Unlinked)
        return;
    m_transport = TRANSPORT_NONE;
    m_candidates.start();
    connectNextPort();
}

void LinkSession::connectNextPort()
{
    m_state = Opening;
    const LinkCandidates::Candidate next = m_candidates.next();
    if (next.serial)
        emit openSerial(next.port);
    else
        emit openNetwork(AllData::netAddress[0], AllData::netAddress[1].toInt(nullptr, 10));
}

void LinkSession::release()
{
    if (m_state == Unlinked)
        return;
    m_keepAlive->stop();
    if (m_state == Linked)
        send(CMD_SYSTEM, MSG_LINK, LINK_RELEASE);
    end(Released);
}

void LinkSession::end(End why)
{
    ZP_LOG() << "link ended: " << int(why) << " in state " << int(m_state);
    m_state = Unlinked;
    m_firstDump = false;
    m_slaveDataPending = true;
    m_keepAlive->stop();
    m_steps->reset();
    m_candidates.reset();
    emit closeDevice();
    emit ended(why);
}

void LinkSession::deviceStatus(int status)
{
    switch (status) {
    case INIT_SERIAL_OPEN:
    case INIT_NETWORK_OPEN:
        if (m_state == Linked) {
            ZP_LOG() << "device opened while linked, ignored";
            return;
        }
        m_transport = status == INIT_SERIAL_OPEN ? TRANSPORT_SERIAL : TRANSPORT_NETWORK;
        m_state = Linking;
        m_steps->deviceOpened();
        break;
    case INIT_SERIAL_FAILED:
        if (m_state == Opening)
            connectNextPort();
        break;
    case INIT_NETWORK_FAILED:
        end(NetworkFailed); // the next attempt starts afresh
        break;
    default:
        break;
    }
}

void LinkSession::transportFault(int code)
{
    if (code != COMM_TIMEOUT && code != COMM_PORT_LOST && code != COMM_NETWORK_LOST)
        return;
    if (m_state == Unlinked || m_state == Opening) {
        // The device it was about is closed: the transport reports a new
        // device's open before any fault of it.
        ZP_LOG() << "link fault " << code << " of a device no longer ours, ignored";
        return;
    }
    if (code == COMM_NETWORK_LOST) {
        // The console closed the connection. The network is the last
        // candidate: an attempt ends as refused, nothing is dialled again.
        end(m_state == Linked ? Closed : Refused);
        return;
    }
    if (m_state != Linked && m_candidates.searching(code == COMM_PORT_LOST)) {
        // Still searching: this candidate failed, try the next one.
        m_steps->reset();
        connectNextPort();
        return;
    }
    end(code == COMM_TIMEOUT ? TimedOut : PortLost);
}

void LinkSession::acknowledged(const QByteArray &frame)
{
    if (takesPayloads())
        m_steps->acknowledged(frame);
}

// ---- link-level payloads ----

bool LinkSession::take(const QByteArray &p)
{
    if (p.isEmpty())
        return false;
    switch (quint8(p[0])) {
    case MSG_IDENTIFY:
        ZP_LOG() << "DEVICES_ID succ : ";
        if (m_steps->modelReply(p) == LinkUp::WrongModel)
            end(WrongModel);
        return true;
    case MSG_LINK_STATE:
        linkState(p);
        return true;
    case MSG_REQUEST:
        if (p.size() >= 2 && quint8(p[1]) == MSG_IDENTIFY)
            send(CMD_IDENTIFY_REPLY, m_transport);
        return true;
    default:
        return false;
    }
}

// A link state (F1, what it is about, the state). A loss report (F1 .. 7E)
// ends the link or the attempt at any step, the identify step included; the
// link's own acceptance (F1 F0 7F) counts once a link was asked for; any
// other state once the console accepted the link.
void LinkSession::linkState(const QByteArray &p)
{
    if (p.size() < 3 || !takesPayloads())
        return;
    const quint8 what = quint8(p[1]);
    const quint8 state = quint8(p[2]);
    if (state == LINK_STATE_LOST) {
        end(what == MSG_LINK ? Refused : what == MSG_DATA ? DataFailed : Lost);
        return;
    }
    if (what == MSG_LINK) {
        if (!m_steps->linkAsked())
            ZP_LOG() << "link state " << p.toHex(' ') << " without a link asked for, ignored";
        else if (state == LINK_STATE_OK && m_steps->acceptanceAwaited())
            acceptLink(); // not the same acceptance again: the link stands
        return;
    }
    if (!m_steps->accepted()) {
        ZP_LOG() << "link state " << p.toHex(' ') << " before the link was accepted, ignored";
        return;
    }
    if (what == LINK_TOPIC_DSP)
        dspState(state);
}

void LinkSession::acceptLink()
{
    m_candidates.linked();
    m_firstDump = true;
    m_state = Linked;
    emit accepted();
    m_steps->requestDump();
}

// The console's DSP initialising (F1 00 00) or ready (F1 00 7F), while the
// link is up or being loaded. The first of an initialisation starts its
// deadline in the link-up steps; the dump is asked for once.
void LinkSession::dspState(quint8 state)
{
    m_keepAlive->stop();
    if (state == LINK_STATE_OK) {
        m_steps->consoleReady();
        if (AllData::sceneFileData.isEmpty()) {
            emit dspReady(false);
            m_steps->requestDump();
        } else {
            // The console took over a scene the program sent: no dump needed.
            AllData::sceneFileData.clear();
            m_steps->sceneTaken();
            emit dspReady(true);
        }
    } else if (state == LINK_STATE_BUSY) {
        m_steps->consoleBusy();
        emit dspBusy();
    }
    if (m_state != Unlinked)
        m_keepAlive->start();
}

// ---- keep-alive and the data steps ----

void LinkSession::payloadStarted()
{
    m_keepAlive->stop();
}

void LinkSession::payloadDone(bool restart)
{
    if (restart && m_state != Unlinked)
        m_keepAlive->start();
}

void LinkSession::restartKeepAlive()
{
    if (m_state != Unlinked)
        m_keepAlive->start();
}

void LinkSession::stopKeepAlive()
{
    m_keepAlive->stop();
}

void LinkSession::timeDetectionConnStatus()
{
    if (m_state == Linked)
        send(CMD_POLL, MSG_POLL);
}

void LinkSession::dumpTaken()
{
    m_steps->dumpTaken();
    if (!m_keepAlive->isActive())
        restartKeepAlive();
}

void LinkSession::slaveDataTaken()
{
    m_slaveDataPending = false;
    m_steps->slaveDataTaken();
    restartKeepAlive();
}

void LinkSession::requestSlaveData(bool wait)
{
    if (wait)
        m_keepAlive->stop();
    m_steps->requestSlaveData(wait);
}
