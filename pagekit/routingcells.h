#pragma once
// Cells of the routing tables between master and slave unit as the two
// routing dialogs read, toggle and set them. Every access checks the row
// against the table and the channel against the range the table serves;
// frames come from the command table.
#include "protocol.h"

class QToolButton;

namespace RoutingCells {

enum Table {
    // Master to slave; column = master index.
    BridgePfl,    // 0 .. mainChannel, no row
    BridgeOut,    // 0 .. mainChannel, rows 0..7 (slave outputs)
    BridgeFx,     // mono inputs, rows 0..1 (slave effect engines)
    // Slave to master; column = channel - slaveInputChannel1, channels 100..126.
    SendPfl,      // no row
    SendLR,       // rows 0..1
    SendOut,      // rows 0..3 (SUB buses)
    SendAux,      // rows 0..7, send point (non-zero pre-fader)
    SendAuxLevel, // rows 0..7
    SendFxLevel   // rows 0..3
};

// Whether channel lies in the range the table serves.
bool serves(Table table, int channel);
// The cell of channel in row (ignored for the two PFL tables); nullptr when
// the channel or the row lies outside the table, with a debug line if log.
quint8 *cell(Table table, int channel, int row = -1, bool log = false);
// The stored value; 0 where there is no cell, so such a control shows off.
int value(Table table, int channel, int row = -1);

// Toggles the cell (0 becomes 127, anything else 0) and builds its frame.
// Without a cell nothing is stored and the pair is empty.
FramePair toggle(Table table, int channel, int row = -1);
// Stores a level 0..250 and builds its frame; otherwise nothing is stored
// and the pair is empty.
FramePair setLevel(Table table, int channel, int row, int level);

// Looks of the routing switches, set as the button's style sheet.
enum Look {
    LookSwitch,       // the send-to-slave dialog: green with a border
    LookSwitchPlain,  // the slave send dialog: green, no border
    LookPfl           // PFL: yellow
};
// The on look of the kind for a non-zero value, the off look for 0; a null
// button is skipped.
void showSwitch(QToolButton *button, int value, Look look);
extern const char *const plainOnStyle;

} // namespace RoutingCells
