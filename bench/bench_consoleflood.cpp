// A console in another process floods a linked window over TCP; the kind
// of flood is chosen with --kind:
//   mixed      light values over a few hundred parameters, a dump of its whole
//              state every five seconds, copies and channel links twice a
//              second each, and now and then a change of input 1's fader
//   copies     copies A to B and B to A, alternating
//   links      channel link toggles (a with a+1, a unlinked)
//   rows       fader rows, input 1's fader as the console holds it
//   every30    every kind mixed (values, rows, EQ blocks, status reports,
//              links, dumps), a copy in every 30 payloads
//   repeats    one identical payload over and over
//   ignored    codes the window ignores (unknown codes, other slave routes)
// The window's user moves input 1's fader once a second. The console applies
// everything it sends and every edit it receives to a store of its own, in
// its own order.
// Each run has two cases, each with a console and a window of its own: the
// plain flood (/0), and the flood while the user's scene upload waits (/1):
// the window sends it right after the start, and the console holds its
// acknowledgement for --hold ms (3500), resends included, then takes it and
// acknowledges it. The send queue resends a frame four times and then gives
// up (on TCP a resend about every 0.9 s of reading, so about 4.5 s in all):
// the console takes it at the last resend should that come first. Over the
// held period (/0: as long from the start) both cases count the payloads
// taken per second, the longest stall, the processor time of the window's
// thread and how often the window put its waiting frames on top again.
// Counted in the window's process: the most payloads waiting for the window,
// resident memory at 1, 5 and 10 minutes (or the end), the payloads the
// window took (and per second), its longest event-loop stall, and how long
// after the flood's last byte its store is the console's (the dump encoding
// of both compared; an edit of the user's the console takes after its last
// byte comes with its new state). A store that does not get there within 60 s counts -1;
// then the window may go on taking for as long as payloads come, and
// in_step_once_all_taken_ms says whether (and when) it gets there.
//   bench_consoleflood [--kind=mixed] [--benchmark_filter=...]  (10 minutes, 30,000 frames/s)
//   bench_consoleflood --kind=copies --seconds=60 --rate=30000
//   bench_consoleflood --kind=mixed --seconds=12 --rate=30000 --hold=3500
//   bench_consoleflood --console <seconds> <rate> <kind> <hold ms>   the console side (hold 0: no upload held)
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <random>

#include "alldata.h"
#include "communicationexecute.h"
#include "linkedbench.h"
#include "protocol.h"
#include "receiveapplication.h"
#include "receivedispatch.h"
#include "storeonlysink.h"
#include "consoleplayer.h"
#include "testcore.h"
#include "testutil.h"

namespace {

int floodSeconds = 600;
int floodRate = 30000;
QString floodKind = QStringLiteral("mixed");
int holdMs = 3500;
// The console takes a held frame at this arrival at the latest: the send
// queue writes a frame once and resends it four times, then gives up.
constexpr int lastHeldArrival = 5;

// ---- the console's process ----

// Both ends start from the factory state, no inputs linked.
void factoryState()
{
    zptest::resetStore(0);
    zptest::setFactoryValues();
    for (Input_Param &r : AllData::inputParams)
        r.linkPartner = 100;
}

// Processor time of the calling thread.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The clock QElapsedTimer reads, from any thread.
qint64 monotonicMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

bool isUpload(const QByteArray &p)
{
    return p.startsWith(QByteArray("\xF2\x00", 2));
}

int runConsole(int seconds, int rate, const QString &kind, int hold)
{
    factoryState();
    zptest::ConsoleStandIn console;
    if (!console.listen())
        return 1;
    zptest::ConsoleRole role;
    role.dumpItems = AllData::buildAllDataItems();
    role.slaveData = QByteArray(1, '\0');
    zptest::playConsole(console, role);
    zptest::StoreOnlySink sink; // its store takes what it sends and receives as the window's would
    ReceiveDispatch store(sink);
    // The user's edits, in the order the console takes them.
    // Once its state is reported, an edit of the user's that arrives later
    // (a window far behind sends late) is reported with the new state.
    bool stateReported = false;
    auto takeEdit = [&store, &stateReported](const QByteArray &p) {
        if (!p.isEmpty() && quint8(p[0]) >= MSG_FADER && quint8(p[0]) <= MSG_SLAVE_PARAM_62)
            store.dispatch(p);
        else if (isUpload(p)) { // the user's scene upload
            QByteArray items = p.mid(2);
            AllData::parseDataItems(items);
        } else {
            return;
        }
        if (stateReported) {
            std::printf("STATE %s\n", AllData::buildAllDataItems().toHex().constData());
            std::fflush(stdout);
        }
    };
    // Once the flood starts, the console acknowledges by hand: all at once,
    // but the scene upload only once it has held it long enough. It takes
    // the upload when it acknowledges it, in order with what it sends, and
    // once only: a resend that arrives after that is acknowledged again.
    bool ackByHand = false;
    int heldSequence = 0, heldArrivals = 0;
    QByteArray held;
    bool heldTaken = false;
    QElapsedTimer heldClock;
    QTimer heldTimer;
    heldTimer.setSingleShot(true);
    heldTimer.setTimerType(Qt::PreciseTimer);
    auto takeHeld = [&]() {
        if (heldTaken || held.isEmpty())
            return;
        heldTimer.stop();
        heldTaken = true;
        console.sendAck(heldSequence);
        takeEdit(held);
        std::printf("HELD %lld %d\n", static_cast<long long>(heldClock.elapsed()), heldArrivals);
        std::fflush(stdout);
    };
    QObject::connect(&heldTimer, &QTimer::timeout, takeHeld);
    QObject::connect(&console, &zptest::ConsoleStandIn::frameArrived, [&](int sequence, const QByteArray &p) {
        if (qEnvironmentVariableIsSet("ZP_FLOOD_TRACE"))
            std::fprintf(stderr, "console got %d: %s\n", sequence, p.left(16).toHex(' ').constData());
        if (!ackByHand) {
            takeEdit(p);
            return;
        }
        const zptest::ConsoleStandIn::Arrival &a = console.arrivals().last();
        if (!a.good || a.dropped)
            return;
        if (hold > 0 && sequence != 0 && isUpload(p) && (held.isEmpty() || (sequence == heldSequence && p == held))) {
            if (held.isEmpty()) {
                held = p;
                heldSequence = sequence;
                heldClock.start();
                heldTimer.start(hold);
            }
            ++heldArrivals;
            if (heldTaken)
                console.sendAck(sequence);
            else if (heldArrivals >= lastHeldArrival)
                takeHeld();
            return;
        }
        if (sequence != 0)
            console.sendAck(sequence);
        takeEdit(p);
    });
    std::printf("PORT %d\n", int(console.port()));
    std::fflush(stdout);

    std::mt19937 rng(7);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // A light value: a fader (not input 1's), a mute, a PFL, a pan or an
    // aux send level of an input.
    auto light = [&]() {
        const int ch = pick(0, 31);
        switch (pick(0, 4)) {
        case 0:
            return QByteArray(1, char(MSG_FADER)) + char(pick(1, 31)) + char(pick(0, 200));
        case 1:
            return QByteArray(1, char(MSG_MUTE)) + char(ch) + char(pick(0, 1));
        case 2:
            return QByteArray(1, char(MSG_PFL)) + char(ch) + char(pick(0, 1));
        case 3:
            return QByteArray(1, char(MSG_PAN)) + char(ch) + char(pick(0, 100));
        default:
            return QByteArray(1, char(MSG_AUX_SEND_LEVEL)) + char(ch) + char(pick(0, 7)) + char(pick(0, 200));
        }
    };

    // The other kinds, one payload each, as the console holds its state.
    const int rowBytes = AllData::mainChannel + 1 + AllData::DCA_COUNT;
    auto fadersRow = [&]() {
        QByteArray p = QByteArray("\xF2\x01\x00", 3);
        for (int i = 0; i < rowBytes; ++i)
            p.append(char(pick(0, 200)));
        p[3] = char(AllData::inputParams[0].fader); // input 1's fader is the user's
        return p;
    };
    auto linkToggle = [&](qint64 n) {
        const int a = 4 + 2 * pick(0, 5);
        return QByteArray(1, char(MSG_LINK_PAIR)) + char(a) + char(n % 2 ? 100 : a + 1);
    };
    std::function<QByteArray(qint64)> next = [&](qint64 n) -> QByteArray {
        if (kind == QLatin1String("copies"))
            return QByteArray(1, char(MSG_COPY)) + char(n % 2 ? 5 : 4) + char(n % 2 ? 4 : 5);
        if (kind == QLatin1String("links"))
            return linkToggle(n);
        if (kind == QLatin1String("rows"))
            return fadersRow();
        if (kind == QLatin1String("repeats"))
            return QByteArray(1, char(MSG_MUTE)) + char(5) + char(1);
        if (kind == QLatin1String("ignored"))
            return n % 2 ? QByteArray("\x77\x01\x02", 3) + char(n % 100)
                         : QByteArray("\xE2\x02\x01\x00", 4) + char(n % 100);
        // every30
        if (n % 30 == 29)
            return QByteArray(1, char(MSG_COPY)) + char(pick(4, 31)) + char(pick(4, 15));
        if (n % (rate * 5) == rate * 5 - 2)
            return QByteArray("\xF2\x00", 2) + AllData::buildAllDataItems();
        switch (n % 30) {
        case 3: return fadersRow();
        case 7: {
            const int ch = pick(4, 31);
            return QByteArray("\xF2\x09", 2) + char(ch) + char(0) + EqBlock::build(ch);
        }
        case 11: { // meters; no slave unit, no MP3 player
            QByteArray p("\xF2\xF5", 2);
            for (int i = 0; i < 64; ++i)
                p.append(char(pick(0, 90)));
            return p.append('\0');
        }
        case 17: return linkToggle(n / 30);
        default: return light();
        }
    };

    QElapsedTimer clock;
    qint64 sent = 0;
    bool started = false, ending = false;
    QTimer tick;
    auto flood = [&]() {
        const qint64 ms = clock.elapsed();
        if (ms >= qint64(seconds) * 1000) {
            tick.stop();
            ending = true;
            return;
        }
        const qint64 due = ms * rate / 1000;
        QList<QByteArray> burst;
        for (; sent < due; ++sent) {
            QByteArray p;
            if (kind != QLatin1String("mixed")) {
                p = next(sent);
            } else if (sent % (rate * 5) == rate * 5 - 1)
                p = QByteArray("\xF2\x00", 2) + AllData::buildAllDataItems(); // its whole state
            else if (sent % (rate / 2) == rate / 4)
                p = QByteArray(1, char(MSG_COPY)) + char(pick(4, 31)) + char(pick(4, 15));
            else if (sent % (rate / 2) == rate / 8) {
                const int a = pick(4, 15);
                p = QByteArray(1, char(MSG_LINK_PAIR)) + char(a) + char(pick(0, 2) ? pick(4, 15) : 100);
                if (quint8(p[2]) == a)
                    p[2] = char(100);
            } else if (sent % rate == rate / 3 && ms < (qint64(seconds) - 5) * 1000)
                p = QByteArray(1, char(MSG_FADER)) + char(0) + char(pick(0, 200)); // input 1's fader, of its own
            else
                p = light();
            if (!p.startsWith(QByteArray("\xF2\x00", 2))) {
                const int f0 = AllData::inputParams[0].fader;
                store.dispatch(p);
                if (f0 != AllData::inputParams[0].fader && qEnvironmentVariableIsSet("ZP_FLOOD_TRACE"))
                    std::fprintf(stderr, "input 1's fader set by %s\n", p.toHex(' ').constData());
            }
            burst << p;
        }
        if (!burst.isEmpty())
            console.sendBurst(burst);
    };
    QObject::connect(&tick, &QTimer::timeout, flood);
    // The window says when it is linked.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&]() {
        char line[64];
        if (!std::fgets(line, sizeof line, stdin) || started)
            return;
        started = true;
        ackByHand = true;
        console.setAutoAck(false);
        clock.start();
        tick.start(10);
    });
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&]() {
        if (!ending || console.bytesToSend() > 0)
            return;
        done.stop();
        // Everything sent; the window's last edit came seconds ago.
        std::printf("DONE %lld\nSTATE %s\n", static_cast<long long>(sent),
                    AllData::buildAllDataItems().toHex().constData());
        std::fflush(stdout);
        stateReported = true;
    });
    done.start(5);
    return QCoreApplication::exec();
}

// ---- the window's process ----

void BM_ConsoleFlood(benchmark::State &state)
{
    const bool upload = state.range(0) != 0;
    for (auto _ : state) {
        factoryState();
        const QByteArray factory = AllData::buildAllDataItems(); // what the console starts with
        QProcess consoleProcess;
        consoleProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        consoleProcess.start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--console"), QString::number(floodSeconds), QString::number(floodRate),
                              floodKind, QString::number(upload ? holdMs : 0)});
        QByteArray out;
        int port = 0;
        qint64 doneAt = -1, consoleSent = 0;
        QByteArray consoleState;
        qint64 consoleHeldMs = -1, heldArrivals = 0;
        QElapsedTimer clock;
        QObject::connect(&consoleProcess, &QProcess::readyReadStandardOutput, [&]() {
            out += consoleProcess.readAllStandardOutput();
            int nl;
            while ((nl = out.indexOf('\n')) >= 0) {
                const QByteArray line = out.left(nl);
                out.remove(0, nl + 1);
                if (line.startsWith("PORT "))
                    port = line.mid(5).toInt();
                else if (line.startsWith("DONE ")) {
                    doneAt = clock.elapsed();
                    consoleSent = line.mid(5).toLongLong();
                }
                else if (line.startsWith("STATE "))
                    consoleState = QByteArray::fromHex(line.mid(6));
                else if (line.startsWith("HELD ")) {
                    const QList<QByteArray> f = line.mid(5).split(' ');
                    consoleHeldMs = f.value(0).toLongLong();
                    heldArrivals = f.value(1).toInt();
                }
            }
        });
        linkedbench::processUntil([&] { return port > 0 || consoleProcess.state() == QProcess::NotRunning; });
        if (port <= 0) {
            state.SkipWithError("the console did not start");
            return;
        }
        QDir().mkpath("translations");
        writeIniConfig(userIniPath, "IP", "127.0.0.1");
        writeIniConfig(userIniPath, "PORT", QString::number(port));
        QObject owner;
        linkedbench::answerBoxes(&owner, 1000); // the user closes a box once a second
        auto *w = new MainWindow;
        w->resize(1400, 800);
        w->show();
        w->Actoin_Connect();
        linkedbench::processUntil([w] { return w->connectedState() != 0 && w->isEnabled(); });
        w->enterSelectWindow();
        const bool linkedInStep = AllData::buildAllDataItems() == factory;

        auto *link = communication::CommunicationExecute::getInstance();
        link->resetMostWaiting();
        std::atomic<qint64> taken{0};
        QObject::connect(link, &communication::CommunicationExecute::response, &owner, [&](const QByteArray &) {
            ++taken;
        }, Qt::DirectConnection);
        // When the link ended on its own (a give-up, the port lost), and why.
        std::atomic<qint64> linkEndMs{-1};
        std::atomic<int> linkEndCode{0};
        QObject::connect(link, &communication::CommunicationExecute::exception_signals, &owner, [&](int code) {
            if (linkEndMs.load() < 0) {
                linkEndCode = code;
                linkEndMs = monotonicMs();
            }
        }, Qt::DirectConnection);
        // The held period: from the start until the console's acknowledgement
        // of the upload is taken, or as long as the hold without one.
        const ReceiveApplication &receive = w->receiveApplication();
        QByteArray uploadFrame;
        bool holding = false;
        qint64 heldFrom = 0, heldTo = -1, takenFrom = 0, takenTo = 0, settlesFrom = 0, settlesTo = 0;
        qint64 heldStall = 0;
        double cpuFrom = 0, cpuTo = 0;
        auto endHeld = [&]() {
            if (!holding)
                return;
            holding = false;
            cpuTo = threadCpuMs();
            heldTo = clock.elapsed();
            takenTo = taken.load();
            settlesTo = receive.settleCount();
        };
        QObject::connect(link, &communication::CommunicationExecute::acknowledged, &owner,
                         [&](const QByteArray &frame) {
                             if (!uploadFrame.isEmpty() && frame == uploadFrame)
                                 endHeld();
                         });
        QTimer heldEnd;
        heldEnd.setSingleShot(true);
        heldEnd.setTimerType(Qt::PreciseTimer);
        QObject::connect(&heldEnd, &QTimer::timeout, endHeld);
        // The user loads a scene: the store holds it, and it goes to the console.
        QTimer loadScene;
        loadScene.setSingleShot(true);
        QObject::connect(&loadScene, &QTimer::timeout, [&]() {
            heldFrom = clock.elapsed();
            takenFrom = taken.load();
            settlesFrom = receive.settleCount();
            cpuFrom = threadCpuMs();
            holding = true;
            if (!upload) {
                heldEnd.start(holdMs);
                return;
            }
            zptest::setShowcaseChannels();
            const FramePair pair = AllData::buildCommandPair(CMD_FULL_DUMP, MSG_DATA, -1, -1);
            uploadFrame = pair.frame;
            emit w->CommunicationWrite(pair.ack, pair.frame);
        });
        // The longest the window's event loop went without turning.
        QElapsedTimer turn;
        qint64 longestStall = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&]() {
            const qint64 stall = turn.restart() - 5;
            longestStall = qMax(longestStall, stall);
            if (holding)
                heldStall = qMax(heldStall, stall);
        });

        // The user's fader, once a second, until a few seconds before the end.
        int lastEdit = -1, edits = 0;
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&]() {
            if (clock.elapsed() > (qint64(floodSeconds) - 3) * 1000)
                return;
            lastEdit = (lastEdit + 37) % 201;
            AllData::inputParams[0].fader = lastEdit;
            const FramePair pair = AllData::buildCommandPair(CMD_FADER, 0, -1, -1);
            emit w->CommunicationWrite(pair.ack, pair.frame);
            ++edits;
        });
        double rss[3] = {0, 0, 0};
        const int marks[3] = {60, 300, 600};
        const double before = linkedbench::residentMb();
        clock.start();
        consoleProcess.write("go\n");
        loadScene.start(0);
        user.start(1000);
        turn.start();
        beat.start(5);
        linkedbench::processUntil([&] {
            const qint64 s = clock.elapsed() / 1000;
            for (int i = 0; i < 3; ++i)
                if (s >= qMin(marks[i], floodSeconds))
                    rss[i] = rss[i] > 0 ? rss[i] : linkedbench::residentMb();
            return !consoleState.isEmpty() || consoleProcess.state() == QProcess::NotRunning;
        });
        user.stop();
        beat.stop();
        endHeld();
        const qint64 floodMs = clock.elapsed();
        qint64 inStepMs = -1;
        const qint64 stateAt = clock.elapsed();
        linkedbench::processUntil([&] {
            if (AllData::buildAllDataItems() == consoleState) {
                inStepMs = clock.elapsed() - doneAt;
                return true;
            }
            return clock.elapsed() - stateAt > 60000;
        });
        const qint64 takenThen = taken.load();
        // A window far behind may still be taking what the sockets hold:
        // wait as long as payloads come, and see whether it gets there.
        qint64 inStepAtLastMs = inStepMs;
        qint64 lastTaken = taken.load(), movedAt = clock.elapsed();
        linkedbench::processUntil([&] {
            if (inStepAtLastMs >= 0)
                return true;
            if (AllData::buildAllDataItems() == consoleState) {
                inStepAtLastMs = clock.elapsed() - doneAt;
                return true;
            }
            if (taken.load() != lastTaken) {
                lastTaken = taken.load();
                movedAt = clock.elapsed();
            }
            return clock.elapsed() - movedAt > 10000;
        });
        if (inStepAtLastMs < 0) {
            // Where the two stores differ, for the log.
            const QByteArray mine = AllData::buildAllDataItems();
            int shown = 0;
            for (int i = 0; i < qMin(mine.size(), consoleState.size()) && shown < 8; ++i)
                if (mine[i] != consoleState[i]) {
                    std::fprintf(stderr, "differs at %d: window %s, console %s\n", i,
                                 mine.mid(qMax(0, i - 6), 12).toHex(' ').constData(),
                                 consoleState.mid(qMax(0, i - 6), 12).toHex(' ').constData());
                    ++shown;
                    i += 12;
                }
            std::fprintf(stderr, "sizes %d %d\n", int(mine.size()), int(consoleState.size()));
        }
        state.counters["seconds"] = floodSeconds;
        state.counters["rate"] = floodRate;
        state.counters["payloads_taken"] = double(takenThen);
        state.counters["taken_per_s"] = double(takenThen) * 1000.0 / double(qMax<qint64>(1, floodMs));
        state.counters["most_waiting"] = link->mostWaitingResponses();
        state.counters["longest_stall_ms"] = double(longestStall);
        state.counters["rss_before_MB"] = before;
        state.counters["rss_1min_MB"] = rss[0];
        state.counters["rss_5min_MB"] = rss[1];
        state.counters["rss_10min_MB"] = rss[2];
        state.counters["edits"] = edits;
        state.counters["in_step_at_link"] = linkedInStep ? 1 : 0;
        state.counters["last_edit_stands"] = AllData::inputParams[0].fader == lastEdit ? 1 : 0;
        state.counters["in_step_after_last_byte_ms"] = double(inStepMs);
        state.counters["in_step_once_all_taken_ms"] = double(inStepAtLastMs);
        state.counters["payloads_taken_at_last"] = double(taken.load());
        const double heldMs = double(qMax<qint64>(1, heldTo - heldFrom));
        state.counters["held_ms"] = heldTo >= 0 ? double(heldTo - heldFrom) : -1;
        state.counters["held_taken_per_s"] = double(takenTo - takenFrom) * 1000.0 / heldMs;
        state.counters["held_longest_stall_ms"] = double(heldStall);
        state.counters["held_settles"] = double(settlesTo - settlesFrom);
        state.counters["held_window_cpu_ms"] = cpuTo - cpuFrom;
        state.counters["held_window_busy"] = (cpuTo - cpuFrom) / heldMs;
        state.counters["console_held_ms"] = double(consoleHeldMs);
        state.counters["console_sent"] = double(consoleSent);
        state.counters["link_end_s"] =
            linkEndMs.load() < 0 ? -1.0 : double(linkEndMs.load() - clock.msecsSinceReference()) / 1000.0;
        state.counters["link_end_code"] = linkEndCode.load();
        state.counters["upload_arrivals"] = double(heldArrivals);
        linkedbench::closeWindow(w);
        consoleProcess.kill();
        consoleProcess.waitForFinished(3000);
    }
}
BENCHMARK(BM_ConsoleFlood)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--console") == 0 && i + 4 < argc) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QCoreApplication app(argc, argv);
            QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
            return runConsole(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), QString::fromLatin1(argv[i + 3]),
                              std::atoi(argv[i + 4]));
        }
        if (std::strncmp(argv[i], "--kind=", 7) == 0)
            floodKind = QString::fromLatin1(argv[i] + 7);
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            floodSeconds = std::atoi(argv[i] + 10);
        if (std::strncmp(argv[i], "--rate=", 7) == 0)
            floodRate = std::atoi(argv[i] + 7);
        if (std::strncmp(argv[i], "--hold=", 7) == 0)
            holdMs = std::atoi(argv[i] + 7);
    }
    return linkedbench::runBenchmarks(argc, argv);
}
