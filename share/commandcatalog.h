#pragma once
// The catalogue of the edits the program can send: every set of command
// arguments for which AllData::buildCommandFrame composes a frame that sets
// one parameter of the console.
#include <QList>

struct CommandArgs {
    int kind;
    int channel;
    int type;
    int extra;
};

inline bool operator==(const CommandArgs &a, const CommandArgs &b)
{
    return a.kind == b.kind && a.channel == b.channel && a.type == b.type && a.extra == b.extra;
}

// For the current model layout and AllData::slavePosition: every command
// whose frame has a send-queue key and is neither the poll, the identify
// reply nor a request. Position 0 lists the master's channels (0 .. 99),
// another position the slave unit's (100 .. 126) with their frames routed.
// Long frames are not listed: the upload of a whole state, and the EQ block
// and the effect-mode data, which are built from currentChannel and
// fxImportData rather than from the arguments. An auto-mixer assignment is
// listed for the slot its channel's record addresses, so that entry follows
// the store; every other entry depends on the layout only.
QList<CommandArgs> editCommands();
