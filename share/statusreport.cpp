/*
 * Takes a status report apart in three steps and can build one. readLevels stores the channel
 * meters and returns the rest, readTail takes the slave unit's levels from that rest and passes on
 * the MP3 section, and readMp3 decodes the section without touching the store. Lengths come from
 * the channel numbers of the current model, so the model has to be set first. build puts two
 * command bytes in front, which must be removed before its result goes to readLevels.
 */
#include "statusreport.h"

#include "alldata.h"
#include "bytecursor.h"
#include "protocol.h"

namespace {
struct Layout {
    int effs = AllData::lastEffChannel - AllData::effChannel1 + 1;
    int outs = AllData::mainChannel - AllData::subChannel1 + 1;
    int pairs = AllData::lastAuxChannel - AllData::firstAuxPairChannel + 1;
    // The terms stand in the order in which readLevels reads. With 35 inputs, 4 effects, 21
    // outputs and 6 pairs, for example, it is 35 + 4 + 21 + 1 + 3 + 4 + 6 + 1 + 1 = 76 bytes.
    int head() const { return AllData::effChannel1 + effs + outs + 1 + 3 + effs + pairs + 1 + 1; }
    bool fitsStore() const
    {
        // The counts come from the model but index fixed arrays, so they are compared before any
        // loop uses them.
        return effs <= AllData::EFF_COUNT && outs <= AllData::OUTPUT_COUNT && AllData::effChannel1 <= AllData::INPUT_COUNT;
    }
};
} // namespace

int StatusReport::levelCount()
{
    return Layout().head();
}

bool StatusReport::readLevels(const QByteArray &body, int &mainLeft, int &mainRight, QByteArray &tail)
{
    const Layout l;
    if (body.size() < l.head() || !l.fitsStore())
        return false;
    ByteReader r(body);
    for (int i = 0; i < AllData::effChannel1; ++i)
        r.u8(AllData::inputParams[i].meterLeft);
    for (int k = 0; k < l.effs; ++k)
        r.u8(AllData::effParams[k].meterLeft);
    for (int k = 0; k < l.outs; ++k)
        r.u8(AllData::outputParams[k].meterLeft);
    mainLeft = r.next();
    for (int ch : {AllData::digitalChannel, AllData::stereo1Channel, AllData::stereo2Channel})
        r.u8(AllData::inputParams[ch].meterRight);
    for (int k = 0; k < l.effs; ++k)
        r.u8(AllData::effParams[k].meterRight);
    for (int j = 0; j < l.pairs; ++j)
        r.u8(AllData::outputParams[AllData::firstAuxPairChannel - AllData::subChannel1 + j].meterRight);
    // The last output record is the main channel, because outs counts up to mainChannel.
    r.u8(AllData::outputParams[l.outs - 1].meterRight);
    mainRight = r.next();
    tail = body.mid(r.pos());
    return true;
}

StatusReport::Tail StatusReport::readTail(const QByteArray &tail)
{
    Tail t;
    if (tail.isEmpty())
        return t;
    t.empty = false;
    ByteReader r(tail);
    t.slavePresent = r.next();
    if (t.slavePresent != 0) {
        // 30 levels: 17 + 2 + 8 left, then 1 + 2 right. When they are cut short none is stored,
        // and mp3 stays empty.
        if (r.remaining() < SlaveLevelCount) {
            t.slaveLevelsCut = true;
            return t;
        }
        for (int i = 0; i < 17; ++i)
            r.u8(AllData::slaveInputParams[i].meterLeft);
        for (int i = 0; i < 2; ++i)
            r.u8(AllData::slaveEffParams[i].meterLeft);
        for (int i = 0; i < 8; ++i)
            r.u8(AllData::slaveOutputParams[i].meterLeft);
        r.u8(AllData::slaveInputParams[16].meterRight);
        for (int i = 0; i < 2; ++i)
            r.u8(AllData::slaveEffParams[i].meterRight);
    }
    t.mp3 = tail.mid(r.pos());
    return t;
}

StatusReport::Mp3 StatusReport::readMp3(const QByteArray &section)
{
    Mp3 m;
    if (section.isEmpty())
        return m;
    m.show = quint8(section[0]);
    if (section.size() < 2)
        return m;
    m.state = quint8(section[1]);
    ByteReader r(section, 2);
    if (!r.u16(m.files) || !r.u16(m.current) || !r.u16(m.elapsed))
        return m;
    m.counts = true;
    if (m.state == 4)
        return m;
    if (m.state != 3) {
        if (!r.u16(m.length))
            return m;
        m.hasLength = true;
    }
    const int lengthAt = r.pos();
    if (lengthAt >= section.size())
        return m;
    // The length byte is signed, so 200 reads as -56.
    m.nameLength = qint8(section[lengthAt]);
    // The length byte itself counts in the difference: with 20 bytes and lengthAt 10, 9 bytes
    // follow, so 9 is read and 10 is cut.
    if (m.nameLength >= section.size() - lengthAt) {
        m.name = Mp3::NameCut;
    } else if (m.nameLength < 0) {
        m.name = Mp3::NameLengthNegative;
    } else {
        m.name = Mp3::NameRead;
        m.song = section.mid(lengthAt + 1, m.nameLength);
    }
    return m;
}

QByteArray StatusReport::build(int level, bool slave, int slaveLevel, const QByteArray &tail)
{
    QByteArray r;
    r.append(char(MSG_DATA)).append(char(DATA_STATUS));
    r.append(QByteArray(levelCount(), char(level)));
    r.append(char(slave ? 1 : 0));
    if (slave)
        r.append(QByteArray(SlaveLevelCount, char(slaveLevel)));
    return r + tail;
}
