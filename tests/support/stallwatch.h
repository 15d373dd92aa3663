#pragma once
// The longest the GUI thread worked without coming back to its event loop:
// the longest gap between two runs of a short timer, in the thread's own
// processor time (a loaded machine does not count) and on the clock.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "consolefuzzer.h"

namespace zptest {

struct StallWatch : QObject {
    QTimer timer;
    QElapsedTimer clock;
    double lastCpu = 0;
    double longestCpu = 0;
    qint64 longestWallNs = 0;
    explicit StallWatch(int intervalMs = 5)
    {
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, this, [this] {
            const double now = threadCpuMs();
            longestCpu = qMax(longestCpu, now - lastCpu);
            lastCpu = now;
            longestWallNs = qMax(longestWallNs, clock.nsecsElapsed());
            clock.restart();
        });
        restart();
        timer.start(intervalMs);
    }
    double longestWallMs() const { return longestWallNs / 1e6; }
    // The time up to now is not counted (a page switch measured apart).
    void skip()
    {
        lastCpu = threadCpuMs();
        clock.restart();
    }
    void restart()
    {
        lastCpu = threadCpuMs();
        longestCpu = 0;
        longestWallNs = 0;
        clock.restart();
    }
};

} // namespace zptest
