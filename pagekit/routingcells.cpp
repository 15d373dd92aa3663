/*
 * Maps a table, a channel and a row to one byte of AllData::slaveSendTable, then reads, toggles or
 * sets it. shapeOf gives the table's start, size and command, columnOf turns the channel into a
 * column, and locate joins the two after the range checks. toggle and setLevel store the byte
 * first and build the frame afterwards; handing the frame on is left to the caller.
 */
#include "routingcells.h"

#include <QToolButton>

#include "alldata.h"
#include "controlkit.h"
#include "log.h"
#include "overviewlooks.h"
#include "pagehelpers.h"

namespace RoutingCells {

const char *const plainOnStyle =
    "QToolButton{    border-radius: 3px;    color: rgb(150,150,150);    background-color: rgb(41, 83, 41);}"
    "QToolButton:hover{    background-color: rgb(49, 100, 49);}"
    "QToolButton:pressed{    background-color: rgb(49, 100, 49);}";

namespace {

using A = AllData;

struct Shape {
    quint8 *base = nullptr;
    int rows = 0; // 0: a single row addressed without a row byte
    int columns = 0;
    int command = 0;
};

// The sizes are deduced from the array's declaration, so the range checks follow when a table in
// the store is resized. This overload takes the tables with rows, the next one those with a single
// row.
template <std::size_t R, std::size_t C>
Shape shape(quint8 (&table)[R][C], int command)
{
    return {&table[0][0], int(R), int(C), command};
}

template <std::size_t C>
Shape shape(quint8 (&table)[C], int command)
{
    return {table, 0, int(C), command};
}

Shape shapeOf(Table table)
{
    SlaveSendTable &t = A::slaveSendTable;
    switch (table) {
    case BridgePfl: return shape(t.bridgePfl, CMD_BRIDGE_PFL);
    case BridgeOut: return shape(t.bridgeOut, CMD_BRIDGE_OUT);
    case BridgeFx: return shape(t.bridgeFx, CMD_BRIDGE_FX);
    case SendPfl: return shape(t.slaveSendPfl, CMD_SLAVE_SEND_PFL);
    case SendLR: return shape(t.slaveSendLR, CMD_SLAVE_SEND_LR);
    case SendOut: return shape(t.slaveSendOut, CMD_SLAVE_SEND_OUT);
    case SendAux: return shape(t.slaveSendAux, CMD_SLAVE_SEND_AUX);
    case SendAuxLevel: return shape(t.slaveSendAuxLevel, CMD_SLAVE_SEND_AUX_LEVEL);
    case SendFxLevel: return shape(t.slaveSendFxLevel, CMD_SLAVE_SEND_FX_LEVEL);
    }
    return {};
}

bool masterSide(Table table)
{
    return table == BridgePfl || table == BridgeOut || table == BridgeFx;
}

// Column of channel in the table, or -1.
int columnOf(Table table, const Shape &s, int channel)
{
    int column = -1;
    if (masterSide(table)) {
        const int last = table == BridgeFx ? A::lastInputChannel : A::mainChannel;
        if (channel >= 0 && channel <= last)
            column = channel;
    } else if (A::isSlaveChannel(channel)) {
        column = channel - A::slaveInputChannel1;
    }
    // One test covers two cases: -1 for a channel not served passes through unchanged, and a
    // column beyond the declared width becomes -1. For a slave table, channel 103 gives column 3.
    return column < s.columns ? column : -1;
}

quint8 *locate(Table table, int channel, int row, bool log)
{
    const Shape s = shapeOf(table);
    const int column = columnOf(table, s, channel);
    if (column < 0) {
        if (log)
            ZP_LOG() << "ignored routing channel " << channel << ": no column in this table";
        return nullptr;
    }
    // A table without rows leaves here before the row check, so the default row of -1 is accepted
    // for it.
    if (s.rows == 0)
        return s.base + column;
    // Both arms accept 0 .. rows - 1; the quiet one is for callers that merely ask whether a cell
    // exists.
    if (log ? !A::checkIndex(row, 0, s.rows - 1, "routing row") : (row < 0 || row >= s.rows))
        return nullptr;
    // Rows lie one after another: channel 103 in row 2 of a slave table is at 2 * columns + 3.
    return s.base + row * s.columns + column;
}

FramePair frameOf(Table table, int channel, int row)
{
    const Shape s = shapeOf(table);
    // A single-row table sends -1 as its type, whatever row the caller passed.
    const int type = s.rows == 0 ? -1 : row;
    // The bridge tables are the master console's; the slave tables follow the route.
    return masterSide(table) ? A::buildMasterCommandPair(s.command, channel, type, -1)
                             : A::buildCommandPair(s.command, channel, type, -1);
}

} // namespace

bool serves(Table table, int channel)
{
    return columnOf(table, shapeOf(table), channel) >= 0;
}

quint8 *cell(Table table, int channel, int row, bool log)
{
    return locate(table, channel, row, log);
}

int value(Table table, int channel, int row)
{
    // Reads without logging, so drawing a control that has no cell leaves no debug line.
    const quint8 *c = cell(table, channel, row);
    return c ? *c : 0;
}

FramePair toggle(Table table, int channel, int row)
{
    quint8 *c = locate(table, channel, row, true);
    if (!c)
        return {};
    *c = quint8(PageRules::toggled(*c));
    return frameOf(table, channel, row);
}

FramePair setLevel(Table table, int channel, int row, int level)
{
    quint8 *c = locate(table, channel, row, true);
    // The level is checked before the cast to quint8, where 256 would turn into 0.
    if (!c || !A::checkIndex(level, 0, 250, "routing level"))
        return {};
    *c = quint8(level);
    return frameOf(table, channel, row);
}

void showSwitch(QToolButton *button, int value, Look look)
{
    if (!button)
        return;
    const char *sheet = OverviewLooks::switchOffStyle;
    if (value != 0)
        sheet = look == LookPfl ? OverviewLooks::pflOnStyle
                                : look == LookSwitch ? ControlKit::switchOnStyle : plainOnStyle;
    ControlKit::applySheet(button, sheet);
}

} // namespace RoutingCells
