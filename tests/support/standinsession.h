#pragma once
// A main window linked to the console stand-in on 127.0.0.1: short transport
// ticks, message boxes answered (Ok, else Yes), the window started on the
// stand-in's port and closed with the transport. A thin face of the shared
// fixture (consolelink.h).
#include "alldata.h"
#include "consolelink.h"

class MainWindow;
class QObject;

namespace zptest {
class ConsoleStandIn;

class StandInSession
{
public:
    // Once per test program: transport ticks of 10 ms and the box answerer,
    // which lives as long as owner.
    static void prepare(QObject *owner) { ConsoleLink::prepare(owner); }

    // A stand-in listening on a free port of 127.0.0.1; false if it cannot.
    bool start() { return m_link.start(); }
    ConsoleStandIn &console() { return m_link.console(); }

    // Writes the stand-in's address into user.ini and shows a new main window.
    MainWindow *showWindow() { return m_link.showWindow(AllData::mixerModel); }
    // Links the window; false when the link or the first dump does not come.
    bool link() { return m_link.link(); }
    // Both.
    bool openWindow() { return showWindow() && link(); }
    MainWindow *window() const { return m_link.window(); }

    // Closes the window without asking, waits for the transport to close
    // and drops the stand-in; false if the transport stays open.
    bool finish() { return m_link.close(); }

private:
    ConsoleLink m_link;
};

} // namespace zptest
