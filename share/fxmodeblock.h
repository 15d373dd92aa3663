#pragma once
// One effect engine's mode block in its wire order: modeId, modeSelect[5],
// wahWah[5], distortion[9], pitchShift[6], reverbDelay[12], modeFx[9] (47 bytes).
// Fields past the end of the data keep their values.
#include "bytecursor.h"
#include "records.h"

void readFxModeBlock(ByteReader &rd, EFF_Param &r);
void writeFxModeBlock(ByteWriter &w, const EFF_Param &r);
