#pragma once
// Shared test set-up: warnings that show a wiring or style fault fail the test,
// and a helper answers modal message boxes so nothing blocks.
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

#include "platform.h"

namespace zptest {
// Registers the program's resources.
void initResources();
// Installs a message handler that records Qt warnings naming a fault.
void installWarningGuard();
// Faulty warnings seen since the last call; clears the list.
QStringList takeFaultWarnings();
// Resets every record, buffer and status value of the store to program start
// and assigns the layout of the given model.
void resetStore(int model = 0);
// Answers the next modal message box (or dialog) with the given button;
// shown (when given) runs first, while the box is up.
void answerNextMessageBox(int button, int timeoutMs = 5000, std::function<void()> shown = nullptr);
// What the last box answered by answerNextMessageBox showed.
struct AnsweredBox {
    bool seen = false;
    QString title;
    QString text;
    int buttons = 0;       // QMessageBox::StandardButtons
};
AnsweredBox lastAnsweredBox();

// What a file dialog answered by answerNextFileDialog showed.
struct FileDialogAnswer {
    bool seen = false;
    QString title;
    QStringList filters;
    QString folder; // absolute path of the folder it opened in
};
// Answers the next modal file dialog: accepts it with path filled in (an
// existing file is replaced without the question), or cancels it when path
// is empty; notes what it showed in seen (when given), then runs
// then (when given). Gives up after timeoutMs without a file dialog.
void answerNextFileDialog(const QString &path, FileDialogAnswer *seen = nullptr,
                          std::function<void()> then = nullptr, int timeoutMs = 5000);

// Stops the answerers of answerNextMessageBox and answerNextFileDialog that
// still wait: after a check that no box came, none is left to answer a later one.
void stopAnswering();

// Posts a marker event behind everything already posted to this thread (at
// the lowest priority, so behind pending paints too) and processes events
// until it is delivered: what was queued before it, and what that queued in
// turn, has run. False when it does not come within timeoutMs.
bool runQueuedEvents(int timeoutMs = 10000);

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

// Processor time of the calling thread in milliseconds: what a stall costs
// the window itself, whatever else the machine runs at the time.
double threadCpuMs();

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

// QTEST_MAIN with the warning guard and resources registered; fails the run
// when a faulty warning was seen.
#define ZP_TEST_MAIN(TestObject)                                              \
    int main(int argc, char *argv[])                                          \
    {                                                                         \
        preparePlatform();                                                    \
        QApplication app(argc, argv);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                              \
        zptest::initResources();                                              \
        TestObject tc;                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                            \
        /* The guard goes in after Qt Test's own message handler, which    */ \
        /* passes nothing on, and hands every message on to it.            */ \
        QTest::qInit(&tc, argc, argv);                                        \
        zptest::installWarningGuard();                                        \
        int rc = QTest::qRun();                                               \
        QTest::qCleanup();                                                    \
        const QStringList faults = zptest::takeFaultWarnings();               \
        for (const QString &f : faults)                                       \
            fprintf(stderr, "FAULT WARNING: %s\n", qPrintable(f));            \
        return rc != 0 ? rc : (faults.isEmpty() ? 0 : 1);                     \
    }
