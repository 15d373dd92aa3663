#pragma once
// One effect engine's mode block in its wire order: modeId, modeSelect[5],
// wahWah[5], distortion[9], pitchShift[6], reverbDelay[12], modeFx[9] (47 bytes).
// Fields past the end of the data keep their values.
#include "bytecursor.h"
#include "records.h"

void readFxModeBlock(ByteReader &rd, EFF_Param &r);
void writeFxModeBlock(ByteWriter &w, const EFF_Param &r);

// Algorithms of the reverb/delay block (3) and the mod-fx block (4); 0 for
// the other blocks.
enum { REVERB_ALGORITHMS = 12, MOD_FX_ALGORITHMS = 8 };
int fxAlgorithmCount(int block);
// Writes the algorithm's default parameters into the block (its switch, byte
// 0, is left alone); false, writing nothing, for an algorithm or block
// without defaults.
bool applyFxAlgorithmDefaults(EFF_Param &r, int block, int algorithm);
