#pragma once
// The EQ handle the console changed last in each record: a band, a cut or
// a shelf's band. A detail page's redraw makes it the chart's selected
// handle once, as a console's EQ message selects it on the page on show.
#include <QtGlobal>

namespace EqPick {

struct Pick {
    int code = -1;       // MSG_EQ_BAND, MSG_LOW_CUT_FREQ, MSG_HIGH_CUT_FREQ, MSG_EQ_SHELF; -1 none
    int value = 0;       // the band, or the shelf's side
    quint64 serial = 0;  // the count of picks when it was noted
};

// A console message of code for channel (unified index) with its first
// data byte; codes that select no handle are left out. The linked partner
// of a mono input takes the pick too, as it takes the message.
void noteConsole(int code, int channel, int value);
// The newest pick of a record; serial 0 for none.
Pick of(const void *record);
// Picks noted since the start.
quint64 count();
// The chart handle a pick selects on a chart of bandCount bands (shelves:
// whether the page has the shelf buttons); -1 for none.
int handleOf(const Pick &pick, int bandCount, bool shelves);

} // namespace EqPick
