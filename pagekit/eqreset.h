#pragma once
// Resets the EQ of a channel to the built-in defaults: 5 bands for inputs and
// effect returns (a linked input's partner too), 15 for SUB and aux buses, 31
// for MAIN, 11 for slave outputs. Returns false for a channel without EQ.
bool resetChannelEq(int channel);
