// Scene file: the mixing settings of the whole console as raw bytes, laid out
// by the current model's counts. One walk over the fields serves the writer
// and the reader, so both agree byte for byte.
#include "alldata.h"

#include "bytecursor.h"
#include "datafile.h"
#include "log.h"

namespace {

struct SceneCounts {
    int I; // mono inputs
    int R; // input records: mono inputs, digital, stereo 1, stereo 2
    int E; // effect engines
    int X; // channels up to the last effect return
    int A; // aux buses
    int B; // bus records before MAIN
    int M; // mainChannel
};

// The current layout's counts; false when they do not fit the record arrays
// or the channel ranges are not back to back.
bool sceneCounts(SceneCounts &c)
{
    c.I = AllData::lastInputChannel + 1;
    c.R = AllData::stereo2Channel + 1;
    c.E = AllData::lastEffChannel - AllData::effChannel1 + 1;
    c.X = AllData::lastEffChannel + 1;
    c.A = AllData::lastAuxChannel - AllData::auxChannel1 + 1;
    c.B = AllData::lastAuxChannel - AllData::subChannel1 + 1;
    c.M = AllData::mainChannel;
    const bool ok = c.I >= 1 && c.I <= c.R && c.R <= AllData::INPUT_COUNT
        && AllData::effChannel1 == c.R && c.E >= 1 && c.E <= AllData::EFF_COUNT
        && AllData::subChannel1 == c.X && AllData::auxChannel1 == c.X + 4
        && c.A >= 1 && c.A <= 8 && c.B == c.A + 4 && c.B + 1 <= AllData::OUTPUT_COUNT
        && c.M == c.X + c.B;
    if (!ok)
        ZP_LOG() << "scene file: channel layout does not fit the records";
    return ok;
}

struct SceneWriter {
    ByteWriter w;
    void u8(int v) { w.u8(v); }
    void u16(int v) { w.u16(v); }
    // A byte the file carries that the reader does not take back.
    void outOnly(int v) { w.u8(v); }
};

struct SceneReader {
    ByteReader r;
    void u8(int &f) { r.u8(f); }
    void u8(quint8 &f) { r.u8(f); }
    void u16(int &f) { r.u16(f); }
    void outOnly(int) { r.skip(1); }
};

// fader, low cut, high cut, EQ switch and the bands of one record.
template <class V, class Rec>
void filterAndBands(V &v, Rec &r, int bands)
{
    v.u8(r.fader);
    v.u16(r.lowCutFreq);
    v.u8(r.lowCutType);
    v.u16(r.highCutFreq);
    v.u8(r.highCutType);
    v.u8(r.eqOn);
    for (int b = 0; b < bands; ++b)
        v.u8(r.eqGain[b]);
    for (int b = 0; b < bands; ++b)
        v.u8(r.eqQ[b]);
    for (int b = 0; b < bands; ++b)
        v.u16(r.eqFreq[b]);
}

template <class V, class Rec>
void compressor(V &v, Rec &r)
{
    v.u8(r.compThreshold);
    v.u8(r.compRatio);
    v.u8(r.compAttack);
    v.u8(r.compRelease);
    v.u8(r.compOn);
    v.u8(r.compGain);
    v.u8(r.compType);
}

template <class V, int N>
void bytes(V &v, quint8 (&a)[N])
{
    for (int i = 0; i < N; ++i)
        v.u8(a[i]);
}

template <class V>
void walkScene(V &v, const SceneCounts &c)
{
    Input_Param *in = AllData::inputParams;
    EFF_Param *fx = AllData::effParams;
    Output_Param *out = AllData::outputParams;

    for (int i = 0; i < c.I; ++i)
        v.u8(in[i].feedBackSelect);
    for (int i = 0; i < c.R; ++i)
        v.u8(in[i].inputGain);
    for (int i = 0; i < c.I; ++i)
        v.u8(in[i].phantom48V);
    for (int e = 0; e < c.E; ++e)
        for (int i = 0; i < c.I; ++i)
            v.u8(in[i].fxSendLevel[e]);
    for (int a = 0; a < c.A; ++a)
        for (int ch = 0; ch < c.X; ++ch)
            v.u8(ch < c.R ? in[ch].auxSendLevel[a] : fx[ch - c.R].auxSendLevel[a]);
    for (int a = 0; a < c.A; ++a)
        for (int ch = 0; ch < c.X; ++ch)
            v.u8(ch < c.R ? in[ch].auxPreFader[a] : fx[ch - c.R].auxPreFader[a]);
    for (int s = 0; s < 4; ++s)
        for (int ch = 0; ch < c.X; ++ch)
            v.u8(ch < c.R ? in[ch].subAssign[s] : fx[ch - c.R].subAssign[s]);
    // Main assign, left side then right; an effect return has one switch
    // for both sides, taken back from the left side only.
    for (int side = 0; side < 2; ++side) {
        for (int ch = 0; ch < c.M; ++ch) {
            if (ch < c.R) {
                v.u8(side ? in[ch].assignRight : in[ch].assignLeft);
            } else if (ch < c.X) {
                if (side == 0)
                    v.u8(fx[ch - c.R].mainAssign);
                else
                    v.outOnly(fx[ch - c.R].mainAssign);
            } else {
                Output_Param &o = out[ch - c.X];
                v.u8(side ? o.assignRight : o.assignLeft);
            }
        }
    }
    for (int i = 0; i < c.R; ++i)
        v.u8(in[i].pan);
    for (int i = 0; i < c.R; ++i) {
        Input_Param &r = in[i];
        filterAndBands(v, r, 5);
        v.u8(r.lowShelf);
        v.u8(r.highShelf);
        v.u8(r.gateThreshold);
        v.u8(r.gateAttack);
        v.u8(r.gateHold);
        v.u8(r.gateRelease);
        v.u8(r.gateOn);
        compressor(v, r);
        v.u8(r.delay);
        v.u8(r.phaseInvert);
    }
    for (int e = 0; e < c.E; ++e) {
        filterAndBands(v, fx[e], 5);
        v.u8(fx[e].lowShelf);
        v.u8(fx[e].highShelf);
    }
    // SUB buses: no right delay in the file.
    for (int b = 0; b < 4; ++b) {
        filterAndBands(v, out[b], 15);
        compressor(v, out[b]);
        v.u16(out[b].delayLeft);
        v.u8(out[b].phaseInvert);
    }
    for (int b = 4; b < c.B; ++b) {
        filterAndBands(v, out[b], 15);
        compressor(v, out[b]);
        v.u16(out[b].delayLeft);
        v.u16(out[b].delayRight);
        v.u8(out[b].phaseInvert);
    }
    Output_Param &m = out[c.M - c.X];
    filterAndBands(v, m, 31);
    compressor(v, m);
    v.u16(m.delayLeft);
    v.u16(m.delayRight);
    v.u8(m.phaseInvert);
    v.u8(m.pan);
    for (int e = 0; e < c.E; ++e) {
        v.u8(fx[e].modeId);
        bytes(v, fx[e].modeSelect);
        bytes(v, fx[e].wahWahParam);
        bytes(v, fx[e].distortionParam);
        bytes(v, fx[e].pitchShiftParam);
        bytes(v, fx[e].reverbDelayParam);
        bytes(v, fx[e].modeFxParam);
    }
}

const int sceneSizes[3] = {4089, 3065, 2179};

} // namespace

int AllData::sceneFileSize(int model)
{
    return model >= 0 && model < 3 ? sceneSizes[model] : 0;
}

QByteArray AllData::buildSceneData()
{
    QByteArray data;
    SceneCounts c;
    if (sceneCounts(c)) {
        data.reserve(sceneFileSize(mixerModel));
        SceneWriter w{ByteWriter(data)};
        walkScene(w, c);
    }
    ZP_LOG() << "size " << data.size();
    return data;
}

void AllData::parseSceneData(QByteArray data)
{
    SceneCounts c;
    if (!sceneCounts(c))
        return;
    SceneReader r{ByteReader(data)};
    walkScene(r, c);
}

AllData::FileResult AllData::importSceneFile(const QString &path)
{
    QByteArray data;
    qint64 size = -1;
    const FileResult res = datafile::readExact(path, sceneFileSize(mixerModel), data, &size);
    ZP_LOG() << "调用模式数据大小：" << size;
    if (res != FILE_OK) {
        sceneFileData.clear();
        return res;
    }
    sceneFileData = data;
    for (int i = 0; i <= lastInputChannel && i < INPUT_COUNT; ++i)
        inputParams[i].linkPartner = 100;
    parseSceneData(data);
    return FILE_OK;
}

AllData::FileResult AllData::exportSceneFile(const QString &path)
{
    qint64 written = 0;
    const FileResult res = datafile::writeExact(path, buildSceneData(), sceneFileSize(mixerModel), &written);
    ZP_LOG() << "保存的电脑端数据大小：" << written;
    return res;
}
