// Receive parser over a recorded console stream: a full dump in batch pieces,
// status reports and acknowledgements, read in chunks as the tick would.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <random>

#include "alldata.h"
#include "batchassembly.h"
#include "communicationexecute.h"
#include "frameparser.h"
#include "protocol.h"

namespace {

QByteArray frame(int seq, const QByteArray &payload)
{
    QByteArray f = communication::FrameParser::frameMagic;
    const int length = payload.size() + 1;
    f.append(char(seq));
    f.append(char(length >> 8));
    f.append(char(length & 0xFF));
    f.append(payload);
    quint8 sum = 0;
    for (char c : payload)
        sum = quint8(sum + quint8(c));
    f.append(char(sum));
    return f;
}

// About 1 MB: dumps as the console sends them on a serial link, a status
// report every few pieces, and the acknowledgements of the program's frames.
const QByteArray &recordedStream()
{
    static QByteArray stream;
    if (!stream.isEmpty())
        return stream;
    AllData::assignModelLayout(0);
    std::mt19937 rng(7);
    for (auto &p : AllData::inputParams)
        p.fader = int(rng() % 256);
    const QByteArray dump = AllData::buildCommandFrame(CMD_FULL_DUMP, MSG_DATA, -1, -1);
    QByteArray status = QByteArray::fromHex("f2f5");
    for (int i = 0; i < 118; ++i)
        status.append(char(rng() % 128));
    int seq = 1;
    auto next = [&seq]() { return seq = seq % 250 + 1; };
    while (stream.size() < 1024 * 1024) {
        const int size = BatchAssembly::PieceSize;
        const int count = (dump.size() + size - 1) / size;
        for (int i = 1; i <= count; ++i) {
            QByteArray piece;
            piece.append(char(MSG_BATCH));
            piece.append(char(count));
            piece.append(char(i));
            piece.append(dump.mid((i - 1) * size, size));
            stream += frame(next(), piece);
            stream += communication::FrameParser::ackMarker + char(next());
            if (i % 4 == 0)
                stream += frame(0, status);
        }
    }
    return stream;
}

void parserOnly(benchmark::State &state)
{
    const QByteArray &s = recordedStream();
    const int chunk = int(state.range(0));
    std::size_t items = 0;
    for (auto _ : state) {
        communication::FrameParser p;
        communication::FrameParser::Item item;
        for (int pos = 0; pos < s.size(); pos += chunk) {
            p.append(QByteArray::fromRawData(s.constData() + pos, std::min(chunk, int(s.size()) - pos)));
            while (p.next(item))
                ++items;
        }
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * s.size());
}

// The transport's own receive path: acknowledgements matched against the
// queue and every payload emitted.
void parseReceived(benchmark::State &state)
{
    const QByteArray &s = recordedStream();
    const int chunk = int(state.range(0));
    communication::CommunicationExecute link;
    for (auto _ : state) {
        for (int pos = 0; pos < s.size(); pos += chunk)
            link.parseReceived(QByteArray::fromRawData(s.constData() + pos, std::min(chunk, int(s.size()) - pos)));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * s.size());
}

// A long frame's contents as the link takes them once its pieces are
// joined: parsed on their own and handed on ahead of the device.
void reassembledBatch(benchmark::State &state)
{
    AllData::assignModelLayout(0);
    const QByteArray dump = AllData::buildCommandFrame(CMD_FULL_DUMP, MSG_DATA, -1, -1);
    QByteArray contents;
    for (int i = 0; i < int(state.range(0)); ++i)
        contents += dump;
    communication::CommunicationExecute link;
    for (auto _ : state)
        link.dataBatches(contents);
    state.SetBytesProcessed(int64_t(state.iterations()) * contents.size());
}

} // namespace

// 1152 bytes: what a 115200-baud line delivers in one 100 ms tick.
BENCHMARK(parserOnly)->Arg(64)->Arg(1152)->Arg(16384);
BENCHMARK(parseReceived)->Arg(64)->Arg(1152)->Arg(16384);
// Frames in one batch.
BENCHMARK(reassembledBatch)->Arg(1)->Arg(10);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
