#pragma once
// The steps of linking to a console, in order: the identify query, the model
// check of its reply, the link request, the dump; and the slave unit's data.
// Each request waits a limited time for its answer once the console has
// acknowledged it, and the console's initialisation a limited time for its
// end, so a console that acknowledges and then falls silent, or repeats its
// state for ever, does not hold the window. Requests leave through `send`;
// what the window does at each step stays with the window.
#include <QByteArray>
#include <QTimer>

#include <functional>

class LinkUp
{
public:
    enum Step {
        Idle,        // no link asked for
        Identifying, // identify query sent
        Linking,     // the model matched, link request sent
        Loading,     // link accepted, dump requested
        Linked       // dump taken
    };
    enum Reply { Ignored, ModelMatches, WrongModel };

    // Waits counted from the console's acknowledgement of the request. A
    // console answers the identify query and the link request with a few
    // bytes at once; the ZP32 dump takes about 2.4 s on a 115,200 baud line
    // (less on the network), so the dump gets four times that.
    static constexpr int ModelReplyTimeoutMs = 3000;
    static constexpr int LinkStateTimeoutMs = 3000;
    static constexpr int DumpTimeoutMs = 10000;
    // An initialisation: counted from the console's first "DSP initialising"
    // (F1 00 00) or "data ready" (F1 00 7F) until its dump is applied, a
    // scene upload it confirms or the link's end; repeats of either do not
    // restart it. It holds the DSP's start and the dump after it.
    static constexpr int DspInitTimeoutMs = 20000;
    // Counted from the request: the slave unit's block follows the request
    // within a second on either wire.
    static constexpr int SlaveDataTimeoutMs = 5000;

    // Builds and writes a frame; returns it (empty when none was built).
    using Send = std::function<QByteArray(int kind, int channel, int type, int extra)>;

    // timedOut runs when the answer of the identify, link or dump step does
    // not come, or the DSP's initialisation does not end; slaveDataTimedOut
    // when the slave data does not come.
    LinkUp(Send send, std::function<void(Step)> timedOut, std::function<void()> slaveDataTimedOut);

    Step step() const { return m_step; }

    // A device opened: the identify query goes out.
    void deviceOpened();
    // The console's model reply (F7 14 model): on a match with the chosen
    // model the link request goes out. Only a reply to this attempt's query
    // counts.
    Reply modelReply(const QByteArray &payload);
    // The link's acceptance (F1 F0 7F) is taken only once a link was asked
    // for after a matching model reply; its loss report (F1 F0 7E) at any step.
    bool linkAsked() const { return m_step >= Linking; }
    // The acceptance this attempt waits for (not one repeated later).
    bool acceptanceAwaited() const { return m_step == Linking; }
    // The console accepted the link (or it stands): from here on every link
    // state counts, before it only a loss report does.
    bool accepted() const { return m_step >= Loading; }
    // The link accepted, or the console's data ready: the dump request goes
    // out and its answer is waited for. An initialisation asks once: while
    // its request is out, false and nothing sent.
    bool requestDump();
    // The console is initialising its DSP (F1 00 00): it says when it is
    // ready, so the dump is not waited for until then. The first report of
    // an initialisation starts its deadline.
    void consoleBusy();
    // The DSP is ready (F1 00 7F); the first report of an initialisation
    // starts its deadline.
    void consoleReady();
    // An initialisation is under way: its deadline runs.
    bool dspInitialising() const { return m_initTimer.isActive(); }
    // The console's dump applied: the initialisation ends, nothing waits.
    void dumpTaken();
    // The console confirmed the scene the program uploaded: the
    // initialisation ends without a dump.
    void sceneTaken();

    // The slave unit's data: asked for with or without a wait.
    void requestSlaveData(bool wait);
    void slaveDataTaken();

    // One of the program's frames acknowledged by the console: the wait for
    // its answer starts.
    void acknowledged(const QByteArray &frame);

    // The link ended or the attempt is given up: back to Idle, nothing waited for.
    void reset();

    void setModelReplyTimeout(int ms) { m_modelReplyMs = ms; }
    void setLinkStateTimeout(int ms) { m_linkStateMs = ms; }
    void setDumpTimeout(int ms) { m_dumpMs = ms; }
    void setDspInitTimeout(int ms) { m_dspInitMs = ms; }
    void setSlaveDataTimeout(int ms) { m_slaveDataMs = ms; }
    int slaveDataTimeout() const { return m_slaveDataMs; }
    // The answer of the step's request is waited for.
    bool waiting() const { return m_answerTimer.isActive(); }

private:
    void enter(Step s);
    // Enters the step and sends its request, whose acknowledgement starts the wait.
    void ask(Step s, int channel, int type, int extra);
    // Starts the initialisation's deadline unless it runs; true when started.
    bool beginInitialisation();

    Send m_send;
    std::function<void(Step)> m_timedOut;
    Step m_step = Idle;
    QByteArray m_asked; // payload of the step's request
    QTimer m_answerTimer;
    QTimer m_initTimer;
    bool m_dspBusy = false;       // "initialising" reported, no "ready" since
    bool m_initDumpAsked = false; // the initialisation's dump request is out
    QTimer m_slaveTimer;
    int m_modelReplyMs = ModelReplyTimeoutMs;
    int m_linkStateMs = LinkStateTimeoutMs;
    int m_dumpMs = DumpTimeoutMs;
    int m_dspInitMs = DspInitTimeoutMs;
    int m_slaveDataMs = SlaveDataTimeoutMs;
};
