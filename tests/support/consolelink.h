#pragma once
// The one fixture of the tests that drive the whole program: a real main
// window of a model linked to the console stand-in, over TCP on 127.0.0.1 or
// over a socat pseudo-terminal, in master or in slave mode. It writes
// user.ini, answers message boxes (a BoxWatch), plays the console's part
// (identify, link, dump, slave data, status reports) and closes everything
// again, failing on a faulty Qt warning.
#include <QByteArray>
#include <QList>
#include <QString>

#include "consoleplayer.h"

class MainWindow;
class QObject;

namespace zptest {
class BoxWatch;
class ConsoleStandIn;
class PtyPair;

enum class Wire { Tcp, Serial };

// What the console's dump and, in slave mode, its slave data hold: a console
// and slave unit after a factory reset with a few channels set
// (factoryDumpItems, factorySlaveData), or the store as it is when the role
// is made (a test's own fixture, zeros after resetStore).
enum class Dump { Factory, Store };

class ConsoleLink
{
public:
    ConsoleLink();
    ~ConsoleLink();
    ConsoleLink(const ConsoleLink &) = delete;
    ConsoleLink &operator=(const ConsoleLink &) = delete;

    // Once per test program: the program's own transport ticks and the box watch,
    // which lives as long as owner.
    static void prepare(QObject *owner);
    // The box watch alone (made once, living as long as owner).
    static BoxWatch *watchBoxes(QObject *owner);
    static BoxWatch *boxes();

    // A fresh stand-in: listening on a free port of 127.0.0.1, or on the
    // console's end of a new pseudo-terminal pair.
    bool start(Wire wire = Wire::Tcp);
    Wire wire() const { return m_wire; }
    // A new pseudo-terminal pair whose console end the stand-in opens (the
    // old pair, if any, ends); the wire is serial from then on.
    bool plugTerminal();
    ConsoleStandIn &console() { return *m_console; }
    ConsoleStandIn *consolePtr() const { return m_console; }
    PtyPair *pty() const { return m_pty; }

    // The console's part (what playConsole does). On the serial wire the
    // dump goes out as E1 pieces of 200 bytes, as a console sends it there.
    void play(const ConsoleRole &role);
    // A role of the model; its dump as dump says.
    static ConsoleRole roleOf(int model, Dump dump = Dump::Factory);
    // The dump open() plays (the factory one unless set).
    void setDump(Dump dump) { m_dump = dump; }

    // The store reset to the model, user.ini pointed at the stand-in, a new
    // main window shown, exposed and laid out (nothing linked yet).
    MainWindow *showWindow(int model = 0);
    MainWindow *window() const { return m_window; }
    // Links the window over the wire and answers the box of the loaded dump;
    // false when the box, the link or the enabled window does not come.
    bool link();
    // Into slave mode from the overview: the console reports a slave unit,
    // the slave button is pressed, the slave data is asked for and taken.
    // The role played must answer the slave data request.
    bool enterSlaveMode();

    // The whole set-up: a console of the model with the dump setDump chose,
    // a window, the link, and slave mode if asked.
    bool open(int model, Wire wire = Wire::Tcp, bool slave = false);

    // Markers that order a check of what did not happen behind what came
    // before. writtenThrough: the window writes a frame of its own (an MP3
    // "previous" press, an action no later frame replaces) and the console
    // gets it; what the window wrote before has arrived by then, as the link
    // writes in order. consoleThrough: the console sends a status report
    // (levels 0, the slave flag as the store has it) and the window takes
    // it; what the console sent before has been handled by then, and what
    // that queued has run. False when the marker does not come.
    bool writtenThrough(int timeoutMs = 15000);
    bool consoleThrough(int timeoutMs = 15000);
    // Whether a payload the console got is one of writtenThrough's markers.
    bool isWriteMarker(const QByteArray &payload) const { return m_writeMarkers.contains(payload); }

    // Boxes let go, the window closed without the quit question, the link
    // closed, stand-in and terminal dropped; false when the link stays open.
    bool close();
    // close(), and false too when a faulty warning was seen.
    bool finish();

    // The status report of the model in the store (F2 F5 and its body):
    // every level at level, then the slave flag (with the slave unit's 30
    // levels at slaveLevel when present), then the tail.
    static QByteArray statusReport(int level = 0, bool slave = false, int slaveLevel = 0,
                                   const QByteArray &tail = QByteArray());
    static int statusLevelCount(); // level bytes of the model's report

private:
    // Says on the test log why a step failed, with the link's state; false.
    bool fail(const char *what, const char *step) const;
    ConsoleStandIn *m_console = nullptr;
    PtyPair *m_pty = nullptr;
    MainWindow *m_window = nullptr;
    Wire m_wire = Wire::Tcp;
    Dump m_dump = Dump::Factory;
    QList<QByteArray> m_writeMarkers;
    // What the stand-in had read when the wire went in, for the log of a failure.
    qint64 m_bytesAtPlug = 0;
    int m_framesAtPlug = 0;
};

// How many good payloads from the program start with prefix; whether any does.
int countPayload(const ConsoleStandIn &console, const QByteArray &prefix);
bool sawPayload(const ConsoleStandIn &console, const QByteArray &prefix);
// How many requests with this payload the program made, a transport resend
// of one counted once.
int requestCount(const ConsoleStandIn &console, const QByteArray &payload);

// A shown main window of the model whose settings name 127.0.0.1 and port.
MainWindow *openLinkWindow(int model, quint16 port);
// Closes it without the quit question and lets the transport close.
void closeLinkWindow(MainWindow *&window);
// The transport's reports of a link-up played into the window's slots, no
// device behind them: a serial or network device open, the model's reply,
// the link accepted. The window stands linked, waiting for the dump; false
// when it does not.
bool linkThroughSlots(MainWindow *window, bool serial = false);
// Answers the active message box: Ok, else Yes, else closes it.
void answerActiveBox();

} // namespace zptest
