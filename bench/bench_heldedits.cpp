// What the user's held edits cost the window's intake: 30,000 console
// values (faders, mutes, EQ bands and aux sends of every input) taken by a
// linked window through its payload slot, with nothing held, and with the
// user's scene upload held (the console has not acknowledged it).
//   bench_heldedits [--benchmark_filter=...]
#include <QApplication>
#include <benchmark/benchmark.h>

#include "alldata.h"
#include "consolestandin.h"
#include "linkedbench.h"
#include "mainwindow.h"
#include "protocol.h"
#include "receiveapplication.h"

namespace {

QList<QByteArray> consoleValues(int count)
{
    QList<QByteArray> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const char ch = char(i % (AllData::lastInputChannel + 1));
        switch (i % 4) {
        case 0: out << QByteArray(1, char(MSG_FADER)) + ch + char(i % 200); break;
        case 1: out << QByteArray(1, char(MSG_MUTE)) + ch + char(i % 2); break;
        case 2: {
            QByteArray p(1, char(MSG_EQ_BAND));
            p += ch;
            p += char(i % 5);
            p += char(i % 240);
            p += char(3);
            p += char(0x01);
            p += char(0xF4);
            out << p;
            break;
        }
        default: out << QByteArray(1, char(MSG_AUX_SEND_LEVEL)) + ch + char(i % 6) + char(i % 100); break;
        }
    }
    return out;
}

void BM_Intake(benchmark::State &state)
{
    const bool uploadHeld = state.range(0) != 0;
    zptest::ConsoleStandIn console;
    QObject owner;
    MainWindow *w = linkedbench::linkedWindow(console, &owner);
    w->enterSelectWindow();
    console.setAutoAck(false);
    if (uploadHeld) {
        AllData::inputParams[0].fader = 0x40;
        const FramePair pair = AllData::buildCommandPair(CMD_FULL_DUMP, MSG_DATA, -1, -1);
        emit w->CommunicationWrite(pair.ack, pair.frame);
    }
    const QList<QByteArray> values = consoleValues(30000);
    const int held = w->pendingEdits().size();
    const qint64 before = w->receiveApplication().putBackCount();
    for (auto _ : state) {
        for (const QByteArray &p : values)
            w->CommunicationData(p);
    }
    state.SetItemsProcessed(state.iterations() * values.size());
    state.counters["held_parameters"] = held;
    state.counters["put_back_per_message"] =
        double(w->receiveApplication().putBackCount() - before) / double(state.iterations() * values.size());
    console.setAutoAck(true);
    linkedbench::closeWindow(w);
}
BENCHMARK(BM_Intake)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    return linkedbench::runBenchmarks(argc, argv);
}
