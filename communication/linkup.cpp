#include "linkup.h"

#include "alldata.h"
#include "log.h"
#include "protocol.h"

namespace {

enum { PayloadStart = 9 };

// The payload of a frame: between the length field and the checksum.
QByteArray payloadOf(const QByteArray &frame)
{
    return frame.size() > PayloadStart + 1 ? frame.mid(PayloadStart, frame.size() - PayloadStart - 1) : QByteArray();
}

const QByteArray identifyQuery("\xFF\xF7", 2);
const QByteArray linkRequest("\xF0\x7F", 2);
const QByteArray dumpRequest("\xFF\xF2\x00", 3);

} // namespace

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
    m_answerTimer.stop();
}

void LinkUp::deviceOpened()
{
    enter(Identifying);
    m_slaveTimer.stop();
    m_send(CMD_SYSTEM, 0xF7, 0xFF, -1);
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
    static const quint8 ids[3] = {0x32, 0x24, 0x20};
    if (quint8(payload[1]) != 0x14 || quint8(payload[2]) != ids[AllData::mixerModel])
        return WrongModel;
    enter(Linking);
    m_send(CMD_SYSTEM, 0xF0, 0x7F, -1);
    return ModelMatches;
}

void LinkUp::requestDump()
{
    enter(Loading);
    m_send(CMD_SYSTEM, 0xF2, 0xFF, 0x00);
}

void LinkUp::consoleBusy()
{
    if (m_step == Loading)
        m_answerTimer.stop();
}

void LinkUp::dumpTaken()
{
    if (m_step == Loading)
        enter(Linked);
}

void LinkUp::requestSlaveData(bool wait)
{
    m_send(CMD_SYSTEM, 0xF2, 0xFF, 0xC0);
    if (wait)
        m_slaveTimer.start(m_slaveDataMs);
}

void LinkUp::slaveDataTaken()
{
    m_slaveTimer.stop();
}

void LinkUp::acknowledged(const QByteArray &frame)
{
    const QByteArray p = payloadOf(frame);
    int ms = -1;
    if (m_step == Identifying && p == identifyQuery)
        ms = m_modelReplyMs;
    else if (m_step == Linking && p == linkRequest)
        ms = m_linkStateMs;
    else if (m_step == Loading && p == dumpRequest)
        ms = m_dumpMs;
    if (ms >= 0)
        m_answerTimer.start(ms);
}

void LinkUp::reset()
{
    enter(Idle);
    m_slaveTimer.stop();
}
