// Effect-mode file: one effect engine's mode bytes and its return's EQ, in
// two marked blocks, 91 bytes in all.
#include "alldata.h"

#include <QFile>
#include <memory>

#include "bytecursor.h"
#include "datafile.h"
#include "log.h"
#include "protocol.h"

namespace {

const char modeHeadBytes[] = {'\xF0', '\xF1', '\xF2', '\x04', '\x01'};
const char eqHeadBytes[] = {'\xF0', '\xF1', '\xF2', '\x01', '\x05'};
const char blockEndBytes[] = {'\xF2', '\xF1', '\xF0'};

const QByteArray fxModeBlockHead = QByteArray::fromRawData(modeHeadBytes, 5);
const QByteArray fxEqBlockHead = QByteArray::fromRawData(eqHeadBytes, 5);
const QByteArray fxBlockEnd = QByteArray::fromRawData(blockEndBytes, 3);

// Where the blocks sit in a well-formed file.
enum {
    MODE_BODY_AT = 5,
    MODE_BODY_SIZE = 46,
    MODE_END_AT = 51,
    EQ_HEAD_AT = 54,
    EQ_BODY_AT = 59,
    EQ_BODY_SIZE = 29,
    EQ_END_AT = 88
};

// The master engine whose return channel is channel, or nullptr.
EFF_Param *engineOf(int channel)
{
    if (!AllData::checkIndex(channel, AllData::effChannel1, AllData::lastEffChannel, "effect-mode file channel"))
        return nullptr;
    return &AllData::effParams[channel - AllData::effChannel1];
}

// The engine whose return channel is currentChannel, or nullptr.
EFF_Param *currentEngine()
{
    return engineOf(AllData::currentChannel);
}

template <int N>
void writeBytes(ByteWriter &w, const quint8 (&a)[N])
{
    for (int i = 0; i < N; ++i)
        w.u8(a[i]);
}

template <int N>
void readBytes(ByteReader &r, quint8 (&a)[N])
{
    for (int i = 0; i < N; ++i)
        r.u8(a[i]);
}

// Block 1 body in file order; a short body fills what it holds.
void storeModeBody(EFF_Param &e, const QByteArray &body)
{
    ByteReader r(body);
    readBytes(r, e.modeSelect);
    readBytes(r, e.wahWahParam);
    readBytes(r, e.distortionParam);
    readBytes(r, e.pitchShiftParam);
    readBytes(r, e.reverbDelayParam);
    readBytes(r, e.modeFxParam);
}

bool blocksInPlace(const QByteArray &d)
{
    return d.size() == AllData::FX_MODE_FILE_SIZE && d.startsWith(fxModeBlockHead)
        && d.mid(MODE_END_AT, 3) == fxBlockEnd && d.mid(EQ_HEAD_AT, 5) == fxEqBlockHead
        && d.mid(EQ_END_AT, 3) == fxBlockEnd;
}

// The one reader of an effect-mode file's bytes: the exact size, both blocks'
// heads and tails at their offsets, then the blocks stored into engine e, the
// engine of channel (nullptr: none). read is what reading the file gave
// (FILE_OK when the bytes came from elsewhere). A refusal stores nothing and
// clears fxFileData.
AllData::FileResult takeFxModeData(EFF_Param *e, int channel, AllData::FileResult read, const QByteArray &data)
{
    AllData::FileResult res = e ? read : AllData::FILE_NO_ENGINE;
    if (res == AllData::FILE_OK && data.size() != AllData::FX_MODE_FILE_SIZE) {
        ZP_LOG() << "effect-mode data of " << data.size() << " bytes";
        res = AllData::FILE_WRONG_SIZE;
    }
    if (res == AllData::FILE_OK && !blocksInPlace(data)) {
        ZP_LOG() << "effect-mode file without its blocks in place: " << data.toHex(' ');
        res = AllData::FILE_BAD_LAYOUT;
    }
    if (res != AllData::FILE_OK) {
        AllData::fxFileData.clear();
        return res;
    }
    // The blocks are where they belong, so they are read there: parameter
    // bytes that look like a block end do not cut a body short.
    AllData::fxFileData = data;
    AllData::fxImportData = data.mid(MODE_BODY_AT, MODE_BODY_SIZE);
    storeModeBody(*e, AllData::fxImportData);
    EqBlock::apply(channel, data.mid(EQ_BODY_AT, EQ_BODY_SIZE));
    return AllData::FILE_OK;
}

} // namespace

QByteArray AllData::buildFxModeData()
{
    QByteArray out;
    if (EFF_Param *e = currentEngine()) {
        out.reserve(FX_MODE_FILE_SIZE);
        ByteWriter w(out);
        out.append(fxModeBlockHead);
        writeBytes(w, e->modeSelect);
        writeBytes(w, e->wahWahParam);
        writeBytes(w, e->distortionParam);
        writeBytes(w, e->pitchShiftParam);
        writeBytes(w, e->reverbDelayParam);
        writeBytes(w, e->modeFxParam);
        out.append(fxBlockEnd);
        out.append(fxEqBlockHead);
        out.append(EqBlock::build(currentChannel));
        out.append(fxBlockEnd);
    }
    ZP_LOG() << "sum " << out.size();
    return out;
}

AllData::FileResult AllData::parseFxModeData(const QByteArray &data)
{
    return takeFxModeData(currentEngine(), currentChannel, FILE_OK, data);
}

QFile *AllData::openFile(const QString &path)
{
    std::unique_ptr<QFile> file(new QFile(path));
    return datafile::openForReading(*file) == FILE_OK ? file.release() : nullptr;
}

AllData::FileResult AllData::importFxModeFile(const QString &path)
{
    return importFxModeFile(path, currentChannel);
}

AllData::FileResult AllData::importFxModeFile(const QString &path, int channel)
{
    EFF_Param *e = engineOf(channel);
    QByteArray data;
    const FileResult read = e ? datafile::readExact(path, FX_MODE_FILE_SIZE, data) : FILE_NO_ENGINE;
    return takeFxModeData(e, channel, read, data);
}

AllData::FileResult AllData::exportFxModeFile(const QString &path)
{
    if (!currentEngine())
        return FILE_NO_ENGINE;
    return datafile::writeExact(path, buildFxModeData(), FX_MODE_FILE_SIZE);
}
