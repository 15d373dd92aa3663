#pragma once
// The console's side of the model-based test of the linked window: the
// console's state kept beside the program's store, meaningful console
// messages of every kind the receive dispatch takes, and the wire that sends
// them framed, joined and cut at random byte boundaries, and takes the
// user's frames in the order the console receives them.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>

#include "storeimage.h"

#include "consolestandin.h"

namespace zptest {

class ConsoleLink;
class DeliveryProbe;

// What the console holds, as an image of the store's regions.
class ConsoleState
{
public:
    // The console's state becomes what the program's store holds now.
    void takeStore() { m_image = StoreImage::capture(); }
    const StoreImage &image() const { return m_image; }
    // Runs f with the console's state in the store and the program's store
    // put back afterwards; with keep, what f left is the console's new state.
    void inConsole(const std::function<void()> &f, bool keep);
    // A console message, or a frame of the user's the console takes, applied
    // as the window applies it: parameters, rows, blocks, copies and links
    // through the receive dispatch, dumps and scenes as data items, slave
    // blocks, status reports' meters.
    void apply(const QByteArray &payload);
    // The console's dump (data items) and slave block, from its state, in
    // the tests' own encoding (consoleencode), as every message of the model.
    QByteArray dumpItems();
    QByteArray slaveData();

private:
    StoreImage m_image;
};

// The regions and fields in which two images differ, one line each by
// record and field ("inputParams[3].eqGain[2]: store 120, console 97"); at
// most max lines, then a count of the rest.
QStringList imageDiff(const StoreImage &store, const StoreImage &console, int max = 40);

// Meaningful console messages of every kind the receive dispatch takes,
// drawn from a seed. Values are those a console sends: switches 0 or 127,
// levels, gains and frequencies in their ranges, channels of the model.
class ConsoleMessages
{
public:
    explicit ConsoleMessages(quint32 seed) : m_rng(seed) {}
    // One message built against the console's state (which it leaves as it
    // was); slave: the slave unit is there and its messages are drawn too.
    // boxFree: none whose handling opens a message box (a copy).
    QByteArray next(ConsoleState &state, bool slave, bool boxFree);
    // A message that states everything: a dump, a scene, the DSP busy and
    // ready (which asks for the dump), on slave pages the slave block.
    QList<QByteArray> wholeState(ConsoleState &state, bool slave);
    // A status report with meters drawn at random and the slave flag.
    QByteArray statusReport(bool slave);
    // Short name of a message's kind, for the step list.
    static QString kindOf(const QByteArray &payload);
    // A dump, a scene, the DSP's busy or ready, a slave block.
    static bool statesEverything(const QByteArray &payload);

    int below(int n) { return n <= 0 ? 0 : int(m_rng() % unsigned(n)); }

private:
    QByteArray edit(ConsoleState &state, int position);
    // One parameter edit in the layout of the console's messages, values
    // drawn in their ranges; empty for none.
    QByteArray ownEdit(bool slave);
    QByteArray faderRow(bool slave);
    QByteArray eqBlock(ConsoleState &state, bool slave);
    QByteArray sendRow();
    QByteArray fxMode(ConsoleState &state, bool slave);
    QByteArray copy();
    QByteArray link();
    QByteArray scene(ConsoleState &state);
    QByteArray dump(ConsoleState &state);
    QByteArray slaveBlock(ConsoleState &state);
    QByteArray eqReset(bool slave);
    // The store (the console's state in it) set to random meaningful values;
    // links, auto-mixer places and meters keep theirs.
    void randomize(bool master, bool slave);
    int sw() { return below(2) ? 127 : 0; }

    std::mt19937 m_rng;
};

// The console's end of the wire: the stand-in writes what it sends, the
// console's state takes every message as its first byte goes out. A frame
// of the user's is read and held: the console takes it (and answers a
// request in it) when it acknowledges it, after a drawn number of its own
// messages, between console frames, never inside one. So the console's
// messages cross the user's frames both ways.
class ConsoleWire : public QObject
{
public:
    ConsoleWire(ConsoleLink &link, ConsoleState &state, quint32 seed = 1, QObject *parent = nullptr);
    ~ConsoleWire() override;

    // Frames the payloads, joins them and writes them in pieces cut at
    // random byte boundaries (drawn from cutSeed), letting the window read
    // between pieces now and then. Held acknowledgements whose count of
    // messages ran out go out between them.
    void send(const QList<QByteArray> &payloads, quint32 cutSeed);
    // A status report as a marker: true once the window has taken it and
    // what that queued has run, so everything sent before has been handled.
    // Acknowledgements due go out before it; what arrives meanwhile is held.
    bool through(int timeoutMs = 15000);
    // The console has every frame the window wrote, and the window every
    // acknowledgement: its edits are all settled. From then on every frame
    // is acknowledged as it arrives. False when that does not come.
    bool settle(int timeoutMs = 15000);
    // User frames the console took and acknowledgements it sent.
    int framesTaken() const { return m_taken; }
    // Frames of the user's the console holds unacknowledged now.
    int framesHeld() const { return int(m_held.size()); }
    // Console messages that went out while a frame of the user's was held.
    int crossings() const { return m_crossings; }
    // Messages sent that state everything (statesEverything), answers included.
    int wholeStatesSent() const { return m_wholeStates; }
    // The frames the window sent that the console has not acknowledged, in
    // the order sent (a frame the window's send queue replaced leaves with
    // the acknowledgement of the one that replaced it).
    QList<QByteArray> unacknowledged() const;
    // What the window's store must hold now: the console's state with the
    // unacknowledged frames applied on top, in order, through the receive
    // dispatch.
    StoreImage expectedStore();

private:
    struct Held {
        int sequence = 0;
        QList<QByteArray> payloads; // what the frame carries (a long frame's contents at its last piece)
        int countdown = 0;          // console messages still to go out before its acknowledgement
        bool piece = false;         // a piece of a long frame
    };
    struct Sent {
        QByteArray frame, payload, key;
    };
    void frameIn(int sequence, const QByteArray &payload);
    void payloadIn(const QByteArray &payload);
    // The console takes a payload of the user's.
    void take(const QByteArray &payload);
    // Acknowledgements whose count ran out, in order (all with all).
    void releaseAcks(bool all = false);
    // A console message went out: every held acknowledgement is one nearer.
    void messageOut();
    void acknowledgedOut(int sequence, const QList<QByteArray> &payloads);
    void userFrame(const QByteArray &frame);
    void watchSenders();
    void drainReplies();

    ConsoleLink &m_link;
    QPointer<ConsoleStandIn> m_console; // the link deletes it when it closes
    ConsoleState &m_state;
    DeliveryProbe *m_probe = nullptr;
    bool m_midFrame = false;
    bool m_writing = false;
    bool m_settling = false; // every frame acknowledged as it arrives
    QList<QByteArray> m_incoming; // payloads of the frame being read
    QList<Held> m_held;
    QList<Sent> m_sent;
    int m_lastAcked = -1;
    QList<QByteArray> m_replies;
    QMap<int, QByteArray> m_scenes; // scenes the user stored, as data items
    int m_sequence = 0;
    int m_marker = 0;
    int m_taken = 0;
    int m_crossings = 0;
    int m_wholeStates = 0;
    std::mt19937 m_cuts;
    std::mt19937 m_holds;
};

} // namespace zptest
