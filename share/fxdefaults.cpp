// The default parameters of the effect algorithms of the reverb/delay and
// mod-fx blocks, which an engine takes when its algorithm is chosen.
#include "fxmodeblock.h"

#include <algorithm>

namespace {

enum { REVERB_BLOCK = 3, MOD_FX_BLOCK = 4, REVERB_PARAMS = 11, MOD_FX_PARAMS = 8 };

// Defaults of elements 1..11: LevelRev, PreHP, PreDelay, TimeRev, HDamp,
// Tone, ToneFreq, LevelDel, PreLP, TimeDel, Feedback.
const quint8 reverbDefaults[REVERB_ALGORITHMS][REVERB_PARAMS] = {
    {64, 0, 60, 65, 64, 100, 64, 64, 0, 64, 0},   // Small Hall
    {64, 0, 39, 65, 64, 113, 83, 64, 0, 64, 0},   // Large Hall
    {64, 1, 68, 78, 64, 113, 83, 64, 0, 64, 0},   // Small Room
    {64, 1, 68, 89, 64, 113, 83, 64, 0, 64, 0},   // Large Room
    {81, 1, 68, 68, 64, 113, 83, 64, 0, 64, 0},   // Small Plate
    {61, 1, 59, 68, 64, 113, 83, 64, 0, 64, 0},   // Spring 65
    {61, 1, 59, 68, 64, 113, 83, 64, 88, 30, 65}, // ping-pong Delay
    {61, 1, 59, 68, 64, 113, 83, 25, 88, 15, 65}, // Tape Delay
    {61, 1, 59, 68, 64, 113, 83, 25, 88, 23, 65}, // Delay+Reverb
    {61, 1, 59, 68, 64, 113, 83, 25, 88, 37, 74}, // Stereo Delay+Reverb
    {61, 1, 59, 68, 64, 113, 83, 64, 88, 68, 65}, // Long Delay
    {61, 1, 59, 68, 64, 113, 83, 64, 88, 6, 82},  // Short Delay
};

// Defaults of elements 1..8: Level, DelTime, Feedback, PreHP, HDamp, Rate,
// Depth, TremShape.
const quint8 modFxDefaults[MOD_FX_ALGORITHMS][MOD_FX_PARAMS] = {
    {70, 41, 18, 45, 44, 65, 64, 0},     // Chorus
    {104, 20, 64, 0, 0, 14, 63, 0},      // Flanger
    {127, 20, 69, 0, 0, 76, 127, 64},    // Paning
    {127, 20, 64, 0, 0, 111, 64, 0},     // Phaser
    {70, 127, 39, 11, 0, 39, 26, 0},     // SineChorus
    {127, 20, 69, 0, 0, 60, 90, 64},     // Tremolo
    {127, 20, 117, 0, 0, 28, 113, 0},    // StepPhaser
    {71, 20, 42, 1, 0, 17, 39, 0},       // Vibrato
};

} // namespace

int fxAlgorithmCount(int block)
{
    return block == REVERB_BLOCK ? int(REVERB_ALGORITHMS) : block == MOD_FX_BLOCK ? int(MOD_FX_ALGORITHMS) : 0;
}

bool applyFxAlgorithmDefaults(EFF_Param &r, int block, int algorithm)
{
    if (algorithm < 0 || algorithm >= fxAlgorithmCount(block))
        return false;
    const quint8 *values = block == REVERB_BLOCK ? reverbDefaults[algorithm] : modFxDefaults[algorithm];
    const int n = block == REVERB_BLOCK ? int(REVERB_PARAMS) : int(MOD_FX_PARAMS);
    std::copy(values, values + n, fxBlockBytes(r, block).bytes + 1);
    return true;
}
