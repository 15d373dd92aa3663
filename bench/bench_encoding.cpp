// Building and reading the full dump, and building parameter frames.
#include <benchmark/benchmark.h>

#include <QLoggingCategory>

#include "alldata.h"
#include "protocol.h"

namespace {

void quiet()
{
    // Turns off only debug output of the default category, since a log line inside a timed loop
    // would be measured along with the work; warnings still print.
    QLoggingCategory::setFilterRules("default.debug=false");
}

void fillStore()
{
    AllData::assignModelLayout(0);
    for (int i = 0; i < AllData::INPUT_COUNT; ++i) {
        Input_Param &r = AllData::inputParams[i];
        // The remainder keeps the fader within one byte, 0 to 255: index 10 gives 70, and an index
        // of 37 would give 259 % 256 = 3.
        r.fader = (i * 7) % 256;
        r.lowCutFreq = 80 + i;
        r.highCutFreq = 18000 - i;
        for (int b = 0; b < 5; ++b) {
            r.eqGain[b] = 120;
            r.eqQ[b] = 10;
            // The five bands get 100, 200, 300, 400 and 500.
            r.eqFreq[b] = 100 * (b + 1);
        }
        r.linkPartner = 100;
    }
}

void BM_FullDumpBuild(benchmark::State &state)
{
    quiet();
    // Setup stands before the loop, so it is not timed, though it runs again each time the library
    // calls the function.
    fillStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildAllDataItems());
}
BENCHMARK(BM_FullDumpBuild);

void BM_FullDumpParse(benchmark::State &state)
{
    quiet();
    fillStore();
    const QByteArray dump = AllData::buildAllDataItems();
    for (auto _ : state) {
        // QByteArray shares its data until written to, so this copy is cheap and dump stays
        // unchanged whatever happens to b.
        QByteArray b = dump;
        AllData::parseDataItems(b);
        // The parse returns nothing used here; the clobber makes the compiler treat its writes to
        // memory as observed.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullDumpParse);

void BM_FullDumpWriteAndRead(benchmark::State &state)
{
    quiet();
    fillStore();
    for (auto _ : state) {
        QByteArray b = AllData::buildAllDataItems();
        AllData::parseDataItems(b);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullDumpWriteAndRead);

void BM_FullDumpFrame(benchmark::State &state)
{
    quiet();
    fillStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildCommandFrame(CMD_FULL_DUMP, MSG_DATA, -1, -1));
}
BENCHMARK(BM_FullDumpFrame);

void BM_ParamFrame(benchmark::State &state)
{
    quiet();
    fillStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildCommandFrame(CMD_FADER, 3, -1, -1));
}
BENCHMARK(BM_ParamFrame);

void BM_BandFrameWithAck(benchmark::State &state)
{
    quiet();
    fillStore();
    // The pair holds both an acknowledgement and a frame, so this times building the two together.
    for (auto _ : state)
        benchmark::DoNotOptimize(AllData::buildCommandPair(CMD_EQ_BAND, 3, 2, -1));
}
BENCHMARK(BM_BandFrameWithAck);

void BM_SlaveBlockParse(benchmark::State &state)
{
    quiet();
    fillStore();
    const QByteArray block(2864, char(0x40));
    for (auto _ : state) {
        AllData::parseSlaveData(block);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SlaveBlockParse);

} // namespace

BENCHMARK_MAIN();
