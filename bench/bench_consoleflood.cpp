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
// Counted in the window's process: the most payloads waiting for the window,
// resident memory at 1, 5 and 10 minutes (or the end), the payloads the
// window took (and per second), its longest event-loop stall, and how long
// after the flood's last byte its store is the console's (the dump encoding
// of both compared). A store that does not get there within 60 s counts -1.
//   bench_consoleflood [--kind=mixed] [--benchmark_filter=...]  (10 minutes, 30,000 frames/s)
//   bench_consoleflood --kind=copies --seconds=60 --rate=30000
//   bench_consoleflood --console <seconds> <rate> <kind>   the console side
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

#include "alldata.h"
#include "communicationexecute.h"
#include "linkedbench.h"
#include "protocol.h"
#include "receivedispatch.h"
#include "storeonlysink.h"
#include "consoleplayer.h"
#include "testcore.h"
#include "testutil.h"

namespace {

int floodSeconds = 600;
int floodRate = 30000;
QString floodKind = QStringLiteral("mixed");

// ---- the console's process ----

// Both ends start from the factory state, no inputs linked.
void factoryState()
{
    zptest::resetStore(0);
    zptest::setFactoryValues();
    for (Input_Param &r : AllData::inputParams)
        r.linkPartner = 100;
}

int runConsole(int seconds, int rate, const QString &kind)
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
    QObject::connect(&console, &zptest::ConsoleStandIn::frameArrived, [&store](int, const QByteArray &p) {
        if (qEnvironmentVariableIsSet("ZP_FLOOD_TRACE"))
            std::fprintf(stderr, "console got %s\n", p.toHex(' ').constData());
        if (!p.isEmpty() && quint8(p[0]) >= MSG_FADER && quint8(p[0]) <= MSG_SLAVE_PARAM_62)
            store.dispatch(p);
        else if (p.startsWith(QByteArray("\xF2\x00", 2))) { // the user's scene upload
            QByteArray items = p.mid(2);
            AllData::parseDataItems(items);
        }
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
    });
    done.start(5);
    return QCoreApplication::exec();
}

// ---- the window's process ----

void BM_ConsoleFlood(benchmark::State &state)
{
    for (auto _ : state) {
        factoryState();
        const QByteArray factory = AllData::buildAllDataItems(); // what the console starts with
        QProcess consoleProcess;
        consoleProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        consoleProcess.start(QCoreApplication::applicationFilePath(),
                             {QStringLiteral("--console"), QString::number(floodSeconds), QString::number(floodRate),
                              floodKind});
        QByteArray out;
        int port = 0;
        qint64 doneAt = -1;
        QByteArray consoleState;
        QElapsedTimer clock;
        QObject::connect(&consoleProcess, &QProcess::readyReadStandardOutput, [&]() {
            out += consoleProcess.readAllStandardOutput();
            int nl;
            while ((nl = out.indexOf('\n')) >= 0) {
                const QByteArray line = out.left(nl);
                out.remove(0, nl + 1);
                if (line.startsWith("PORT "))
                    port = line.mid(5).toInt();
                else if (line.startsWith("DONE "))
                    doneAt = clock.elapsed();
                else if (line.startsWith("STATE "))
                    consoleState = QByteArray::fromHex(line.mid(6));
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
        // The longest the window's event loop went without turning.
        QElapsedTimer turn;
        qint64 longestStall = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&]() {
            longestStall = qMax(longestStall, turn.restart() - 5);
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
        if (inStepMs < 0) {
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
        state.counters["payloads_taken"] = double(taken.load());
        state.counters["taken_per_s"] = double(taken.load()) * 1000.0 / double(qMax<qint64>(1, floodMs));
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
        linkedbench::closeWindow(w);
        consoleProcess.kill();
        consoleProcess.waitForFinished(3000);
    }
}
BENCHMARK(BM_ConsoleFlood)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--console") == 0 && i + 3 < argc) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QCoreApplication app(argc, argv);
            QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
            return runConsole(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), QString::fromLatin1(argv[i + 3]));
        }
        if (std::strncmp(argv[i], "--kind=", 7) == 0)
            floodKind = QString::fromLatin1(argv[i] + 7);
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            floodSeconds = std::atoi(argv[i] + 10);
        if (std::strncmp(argv[i], "--rate=", 7) == 0)
            floodRate = std::atoi(argv[i] + 7);
    }
    return linkedbench::runBenchmarks(argc, argv);
}
