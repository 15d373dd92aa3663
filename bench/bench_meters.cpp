// Repainting the ZP32 title strip's 52 meters with new levels, as after
// every meter report of the console.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVector>

#include "newvumeter.h"

namespace {

// The pointer does not own its meter, which is a child of the row widget. The flag tells the
// benchmark loop whether a right level has to be set as well.
struct StripMeter {
    LevelMeter *meter;
    bool stereo;
};

// The strip's meter row: IN, 32 mono inputs, digital, two stereo inputs,
// FX, four effect returns, OUT, four SUB, six mono aux, two aux pairs, main.
class MeterRow
{
public:
    MeterRow()
    {
        auto *grid = new QGridLayout(&row);
        grid->setContentsMargins(0, 0, 0, 0);
        int column = 0;
        // Fills the grid from left to right: the widget goes into the current column, then the
        // same column gets its stretch and the counter moves on. Spacers and captions go through
        // here too, so the column number is not the meter's index.
        auto add = [&](QWidget *w, int stretch) {
            grid->addWidget(w, 0, column);
            grid->setColumnStretch(column++, stretch);
        };
        auto mono = [&](const QString &caption) {
            auto *m = new NewVumeter1(&row);
            m->setText(caption);
            meters.push_back({m, false});
            add(m, 2);
        };
        auto stereo = [&](LevelMeter *m, const QString &caption) {
            m->setText(caption);
            meters.push_back({m, true});
            add(m, 3);
        };
        add(new QLabel("IN", &row), 4);
        for (int i = 0; i < 32; ++i)
            mono(QString::number(i + 1));
        stereo(new NewVumeter2(&row), "D");
        stereo(new NewVumeter3(&row), "ST1");
        stereo(new NewVumeter3(&row), "ST2");
        add(new QWidget(&row), 2);
        add(new QLabel("FX", &row), 4);
        for (int i = 0; i < 4; ++i)
            stereo(new NewVumeter2(&row), QString::number(i + 1));
        add(new QWidget(&row), 2);
        add(new QLabel("OUT", &row), 2);
        add(new QWidget(&row), 2);
        for (int i = 0; i < 4; ++i)
            mono("S" + QString::number(i + 1));
        for (int i = 0; i < 6; ++i)
            mono("A" + QString::number(i + 1));
        stereo(new NewVumeter2(&row), "78");
        stereo(new NewVumeter2(&row), "9A");
        stereo(new NewVumeter2(&row), "M");
        add(new QWidget(&row), 9);
        // The row is never shown, so styling and layout are forced here at a fixed size, outside
        // the timed loop.
        row.resize(1150, 125);
        row.ensurePolished();
        row.layout()->activate();
    }

    QWidget row;
    QVector<StripMeter> meters;
};

void BM_TitleStripRepaint(benchmark::State &state)
{
    MeterRow strip;
    // 42 mono and 10 stereo meters. Another number would make the times incomparable, so the run
    // is skipped.
    if (strip.meters.size() != 52) {
        state.SkipWithError("the strip must hold 52 meters");
        return;
    }
    QImage target(strip.row.size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The first paint loads the fonts.
        QPainter painter(&target);
        strip.row.render(&painter);
    }
    int report = 0;
    for (auto _ : state) {
        ++report;
        for (int i = 0; i < strip.meters.size(); ++i) {
            // Stays within 0 to 127 and moves by 13 (modulo 128) with each report, so no meter
            // gets the same level twice running. Meter 3 at report 2 gets 21 + 26 = 47 on the left
            // and, if stereo, 80 on the right.
            const double level = (i * 7 + report * 13) % 128;
            strip.meters[i].meter->setLeftValue(level);
            if (strip.meters[i].stereo)
                strip.meters[i].meter->setRightValue(127 - level);
        }
        QPainter painter(&target);
        strip.row.render(&painter);
    }
    // Counts single meters, so the reported rate is meters per second, not strips.
    state.SetItemsProcessed(state.iterations() * strip.meters.size());
}
BENCHMARK(BM_TitleStripRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the QApplication is built, which picks its platform then. A platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees just the program name, which leaves the benchmark options in argv for the library.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
