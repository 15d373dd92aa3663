/*
 * Link-up runs as a chain: ask() sends a step's request and keeps its payload, acknowledged()
 * matches that payload and starts the step's wait, and the next ask() or dumpTaken() ends it. The
 * initialisation and the slave data run on timers of their own beside the steps. A timeout only
 * reports through its callback; the step stays as it is until reset() or a new deviceOpened().
 */
#include "linkup.h"

#include "alldata.h"
#include "log.h"
#include "protocol.h"

LinkUp::LinkUp(Send send, std::function<void(Step)> timedOut, std::function<void()> slaveDataTimedOut)
    : m_send(std::move(send)), m_timedOut(std::move(timedOut))
{
    m_answerTimer.setSingleShot(true);
    QObject::connect(&m_answerTimer, &QTimer::timeout, [this] {
        const Step s = m_step;
        ZP_LOG() << "no answer in link-up step " << int(s) << ", attempt given up";
        if (m_timedOut)
            m_timedOut(s);
    });
    m_initTimer.setSingleShot(true);
    QObject::connect(&m_initTimer, &QTimer::timeout, [this] {
        ZP_LOG() << "the console's initialisation did not end within " << m_dspInitMs << " ms, link given up";
        if (m_timedOut)
            m_timedOut(m_step);
    });
    m_slaveTimer.setSingleShot(true);
    QObject::connect(&m_slaveTimer, &QTimer::timeout, [this, slaveDataTimedOut] {
        ZP_LOG() << "no slave data within " << m_slaveDataMs << " ms";
        if (slaveDataTimedOut)
            slaveDataTimedOut();
    });
}

void LinkUp::enter(Step s)
{
    m_step = s;
    // With the payload forgotten, a late acknowledgement of the previous step's request starts no
    // wait.
    m_asked.clear();
    m_answerTimer.stop();
}

void LinkUp::ask(Step s, int channel, int type, int extra)
{
    enter(s);
    m_asked = CommandFrame::payloadOf(m_send(CMD_SYSTEM, channel, type, extra));
}

void LinkUp::deviceOpened()
{
    m_initTimer.stop();
    m_dspBusy = false;
    m_initDumpAsked = false;
    m_slaveTimer.stop();
    ask(Identifying, MSG_IDENTIFY, MSG_REQUEST, -1);
}

LinkUp::Reply LinkUp::modelReply(const QByteArray &payload)
{
    if (m_step != Identifying) { // a late reply to a resent query, or none asked for
        ZP_LOG() << "model reply outside the identify step ignored";
        return Ignored;
    }
    if (payload.size() < 3) {
        ZP_LOG() << "model reply of " << payload.size() << " bytes ignored";
        return Ignored;
    }
    if (AllData::mixerModel < 0 || AllData::mixerModel > 2)
        return Ignored;
    // The chosen model is the index: with mixerModel 1, F7 14 24 matches and the link request goes
    // out, while F7 14 20 gives WrongModel and leaves the step unchanged.
    static const quint8 ids[3] = {0x32, 0x24, 0x20};
    if (quint8(payload[1]) != IDENTIFY_MODEL || quint8(payload[2]) != ids[AllData::mixerModel])
        return WrongModel;
    ask(Linking, MSG_LINK, LINK_ASK, -1);
    return ModelMatches;
}

bool LinkUp::requestDump()
{
    const bool initialising = m_initTimer.isActive();
    if (initialising && m_initDumpAsked) {
        ZP_LOG() << "the initialisation's dump is asked for already";
        return false;
    }
    ask(Loading, MSG_DATA, MSG_REQUEST, DATA_DUMP);
    // A dump asked for before the initialisation does not count: that request leaves this false,
    // the first one sent while the deadline runs sets it, and a further one is refused until the
    // initialisation ends.
    m_initDumpAsked = initialising;
    return true;
}

bool LinkUp::beginInitialisation()
{
    // A running deadline is kept: busy at 0 s and ready at 15 s leave 5 s of the default 20 for
    // the dump.
    if (m_initTimer.isActive())
        return false;
    m_initDumpAsked = false;
    m_initTimer.start(m_dspInitMs);
    return true;
}

void LinkUp::consoleBusy()
{
    if (m_step < Loading)
        return;
    m_dspBusy = true;
    // Nothing is answered while the DSP starts: the dump is asked for once
    // it is ready.
    if (beginInitialisation())
        m_answerTimer.stop();
}

void LinkUp::consoleReady()
{
    if (m_step < Loading)
        return;
    m_dspBusy = false;
    beginInitialisation();
}

void LinkUp::dumpTaken()
{
    m_initTimer.stop();
    m_dspBusy = false;
    m_initDumpAsked = false;
    if (m_step == Loading)
        enter(Linked);
}

void LinkUp::sceneTaken()
{
    m_initTimer.stop();
    m_dspBusy = false;
    m_initDumpAsked = false;
}

void LinkUp::requestSlaveData(bool wait)
{
    // Sent without ask(), so the step and the answer it waits for are untouched.
    m_send(CMD_SYSTEM, MSG_DATA, MSG_REQUEST, DATA_SLAVE);
    if (wait)
        m_slaveTimer.start(m_slaveDataMs);
}

void LinkUp::slaveDataTaken()
{
    m_slaveTimer.stop();
}

void LinkUp::acknowledged(const QByteArray &frame)
{
    // Only payloads are compared, and m_asked stays set, so a second acknowledgement of the same
    // request restarts the wait.
    if (m_asked.isEmpty() || CommandFrame::payloadOf(frame) != m_asked)
        return;
    if (m_step == Identifying)
        m_answerTimer.start(m_modelReplyMs);
    else if (m_step == Linking)
        m_answerTimer.start(m_linkStateMs);
    else if (m_step == Loading && !m_dspBusy) // the dump follows the DSP's "ready"
        m_answerTimer.start(m_dumpMs);
}

void LinkUp::reset()
{
    enter(Idle);
    m_initTimer.stop();
    m_dspBusy = false;
    m_initDumpAsked = false;
    m_slaveTimer.stop();
}
