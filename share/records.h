#pragma once
// Parameter records of the console and its slave unit. Field order matters:
// bulk data and files walk these fields in this order.
#include <QtGlobal>

struct Input_Param {
    int mute;
    int pfl;
    int phantom48V;
    int inputGain;
    int feedBackSelect;
    int fader;
    int lowCutFreq;
    int highCutFreq;
    int lowCutType;
    int highCutType;
    int eqOn;
    int eqGain[5];
    int eqQ[5];
    int eqFreq[5];
    int lowShelf;
    int highShelf;
    int gateThreshold;
    int gateAttack;
    int gateHold;
    int gateRelease;
    int gateOn;
    int compThreshold;
    int compRatio;
    int compAttack;
    int compRelease;
    int compOn;
    int compGain;
    int compType;
    int delay;
    int phaseInvert;
    int pan;
    int fxSendLevel[4];
    int auxPreFader[8];
    int auxSendLevel[8];
    int assignLeft;
    int assignRight;
    int subAssign[8];
    int meterLeft;
    int meterRight;
    int feedBackAssign[2];
    int linkPartner;
    int autoMixFlag;
    int autoMixGroup;
    int autoMixSlot;
};

struct EFF_Param {
    int mute;
    int pfl;
    int fader;
    int lowCutFreq;
    int highCutFreq;
    int lowCutType;
    int highCutType;
    int eqOn;
    int eqGain[5];
    int eqQ[5];
    int eqFreq[5];
    int lowShelf;
    int highShelf;
    int auxSendLevel[8];
    int auxPreFader[8];
    int mainAssign;
    int subAssign[8];
    quint8 modeSelect[5];
    quint8 modeId;
    quint8 wahWahParam[5];
    quint8 pitchShiftParam[6];
    quint8 modeFxParam[9];
    quint8 distortionParam[9];
    quint8 reverbDelayParam[12];
    int meterLeft;
    int meterRight;
};

// The five byte blocks of an effect engine, by block number: 0 wah-wah,
// 1 distortion, 2 pitch shift, 3 reverb/delay, 4 mod-fx. Element 0 of a block
// is its on/off switch; the others are its parameters.
enum { FX_BLOCK_COUNT = 5 };

struct FxBlockBytes {
    quint8 *bytes = nullptr; // null for a block number outside 0..4
    int size = 0;
};

inline FxBlockBytes fxBlockBytes(EFF_Param &r, int block)
{
    switch (block) {
    case 0: return {r.wahWahParam, int(sizeof r.wahWahParam)};
    case 1: return {r.distortionParam, int(sizeof r.distortionParam)};
    case 2: return {r.pitchShiftParam, int(sizeof r.pitchShiftParam)};
    case 3: return {r.reverbDelayParam, int(sizeof r.reverbDelayParam)};
    case 4: return {r.modeFxParam, int(sizeof r.modeFxParam)};
    default: return {};
    }
}

struct Output_Param {
    int mute;
    int pfl;
    int pan;
    int fader;
    int lowCutFreq;
    int highCutFreq;
    int lowCutType;
    int highCutType;
    int eqOn;
    int eqGain[31];
    int eqQ[31];
    int eqFreq[31];
    int phaseInvert;
    int delayLeft;
    int delayRight;
    int compThreshold;
    int compRatio;
    int compAttack;
    int compRelease;
    int compOn;
    int compGain;
    int compType;
    int feedBackSelect;
    int assignLeft;
    int assignRight;
    int meterLeft;
    int meterRight;
};

struct DCA_Param {
    quint8 mute;
    quint8 fader;
    quint8 member[52];
};

struct FeedBack_Param {
    int peqSwitch[7];
    int notchGain[6];
    int notchQ[6];
    int notchFreq[6];
    int subAssign[4];
    int auxSendLevel[8];
    int mainAssign;
};

// Routing between master and slave unit, one block of bytes, [row][column].
// Slave columns are the slave index (channel - 100); every table has one for
// each of 100..126. Bridge columns are the master index.
struct SlaveSendTable {
    quint8 slaveSendFxLevel[4][29];
    quint8 slaveSendOut[4][29];
    quint8 slaveSendPfl[29];
    quint8 slaveSendLR[2][29];
    quint8 slaveSendAuxLevel[8][29];
    quint8 slaveSendAux[8][29];
    quint8 bridgeFx[2][32];
    quint8 bridgeOut[8][52];   // every master index up to mainChannel + 1 on ZP32
    quint8 bridgePfl[69];
};
