#pragma once
// Set-up every test shares, the core-only ones too: warnings that show a
// wiring or style fault fail the test, the store's reset, event-loop waits.
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace zptest {
// Installs a message handler that records Qt warnings naming a fault.
void installWarningGuard();
// Debug lines as the program has them: off unless a logging rule turns
// them on. A test that reads debug lines turns them on itself.
void debugLinesAsTheProgram();
void turnOnDebugLines();
// Faulty warnings seen since the last call; clears the list.
QStringList takeFaultWarnings();
// Resets every record, buffer and status value of the store to program start
// and assigns the layout of the given model.
void resetStore(int model = 0);
// Posts a marker event behind everything already posted to this thread (at
// the lowest priority, so behind pending paints too) and processes events
// until it is delivered: what was queued before it, and what that queued in
// turn, has run. False when it does not come within timeoutMs.
bool runQueuedEvents(int timeoutMs = 10000);

// Processor time of the calling thread in milliseconds: what a stall costs
// the window itself, whatever else the machine runs at the time.
double threadCpuMs();

// The middle one of some samples (the upper middle of an even count), 0 of
// none: what a measurement costs whatever one sample met on a busy machine.
template <typename Samples>
double median(Samples v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The longest the calling thread's event loop went between two runs of a
// short timer, from construction or restart() on: in the thread's own
// processor time (work done in one go; a loaded machine does not count) and
// on the clock (which a wait in the thread shows too, as does a loaded
// machine).
class StallMeter
{
public:
    explicit StallMeter(int intervalMs = 5);
    void restart();
    // The time up to now is not counted (work measured apart).
    void skip();
    double longestCpuMs() const { return m_longestCpu; }
    double longestWallMs() const { return m_longestWallNs / 1e6; }
    QString text() const; // "12.5 ms of processor time, 40 ms on the clock"

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_lastCpu = 0;
    double m_longestCpu = 0;
    qint64 m_longestWallNs = 0;
};
} // namespace zptest

// The guard goes in after Qt Test's own message handler, which passes
// nothing on, and hands every message on to it; a faulty warning fails the run.
#define ZP_TEST_RUN(TestObject)                                               \
    TestObject tc;                                                            \
    QTEST_SET_MAIN_SOURCE_PATH                                                \
    QTest::qInit(&tc, argc, argv);                                            \
    zptest::debugLinesAsTheProgram();                                         \
    zptest::installWarningGuard();                                            \
    int rc = QTest::qRun();                                                   \
    QTest::qCleanup();                                                        \
    const QStringList faults = zptest::takeFaultWarnings();                   \
    for (const QString &f : faults)                                           \
        fprintf(stderr, "FAULT WARNING: %s\n", qPrintable(f));                \
    return rc != 0 ? rc : (faults.isEmpty() ? 0 : 1);

// The main of a test of the store, protocol or transport: no GUI at all.
#define ZP_CORE_TEST_MAIN(TestObject)                                         \
    int main(int argc, char *argv[])                                          \
    {                                                                         \
        QCoreApplication app(argc, argv);                                     \
        ZP_TEST_RUN(TestObject)                                               \
    }

// The main of a test of the custom controls: widgets, but neither the
// program's resources nor its platform layer.
#define ZP_CONTROLS_TEST_MAIN(TestObject)                                     \
    int main(int argc, char *argv[])                                          \
    {                                                                         \
        QApplication app(argc, argv);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                              \
        ZP_TEST_RUN(TestObject)                                               \
    }
