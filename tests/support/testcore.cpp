/*
 * Keeps the state tests share in order: collected Qt warnings, the global store, the event queue
 * and time measurements. Warnings pass through a chained message handler into a locked list, which
 * is emptied when taken. The stall meter compares readings between timer runs, so it needs a
 * running event loop in its thread.
 */
#include "testcore.h"

#include <QCoreApplication>
#include <QMutex>
#include <climits>
#include <cstring>
#include <time.h>

#include "alldata.h"
#include "log.h"

namespace {
// Guards faults, since Qt calls a message handler in whichever thread logs.
QMutex faultMutex;
QStringList faults;
QtMessageHandler previousHandler = nullptr;

const char *const faultPatterns[] = {
    "No such signal", "No such slot", "Could not parse stylesheet", "QObject::connect",
};

void guardHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        for (const char *p : faultPatterns) {
            if (msg.contains(QLatin1String(p))) {
                QMutexLocker lock(&faultMutex);
                faults << msg;
                // One message can match several patterns, such as "QObject::connect: No such
                // signal"; it is listed once.
                break;
            }
        }
    }
    if (previousHandler)
        previousHandler(type, ctx, msg);
}
} // namespace

namespace zptest {

void installWarningGuard()
{
    // Call once per process: a second call would make guardHandler its own predecessor, and each
    // message would recurse without end.
    previousHandler = qInstallMessageHandler(guardHandler);
}

void debugLinesAsTheProgram()
{
    zplog::debugLinesByRules();
}

void turnOnDebugLines()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=true"));
}

QStringList takeFaultWarnings()
{
    QMutexLocker lock(&faultMutex);
    // Copied and cleared under one lock, so a warning from another thread lands in this list or
    // the next and is not lost.
    QStringList out = faults;
    faults.clear();
    return out;
}

void resetStore(int model)
{
    // Clearing bytes suits plain records only, and sizeof spans all of them only while the name is
    // an array, not a pointer.
    std::memset(AllData::inputParams, 0, sizeof AllData::inputParams);
    std::memset(AllData::effParams, 0, sizeof AllData::effParams);
    std::memset(AllData::outputParams, 0, sizeof AllData::outputParams);
    std::memset(AllData::feedBackParams, 0, sizeof AllData::feedBackParams);
    std::memset(AllData::dcaParams, 0, sizeof AllData::dcaParams);
    std::memset(AllData::slaveInputParams, 0, sizeof AllData::slaveInputParams);
    std::memset(AllData::slaveEffParams, 0, sizeof AllData::slaveEffParams);
    std::memset(AllData::slaveOutputParams, 0, sizeof AllData::slaveOutputParams);
    std::memset(&AllData::slaveSendTable, 0, sizeof AllData::slaveSendTable);
    for (int i = 0; i < AllData::AUTO_MIX_SLOTS; ++i) {
        AllData::autoMixSlots[i] = 100;
        AllData::autoMixSlotUsed[i] = 0;
    }
    AllData::currentChannel = 0;
    AllData::frameSequence = 1;
    AllData::slavePosition = 0;
    AllData::language = 0;
    AllData::linkMode = 0;
    AllData::currentScene = 1;
    AllData::effFootSwitch12 = 1;
    AllData::effFootSwitch34 = 1;
    AllData::mp3PlayMode = 0;
    AllData::mp3ShowMode = -1;
    AllData::autoMixOn = 0;
    AllData::slavePresent = 0;
    AllData::slaveViewEntered = 0;
    AllData::netAddress[0].clear();
    AllData::netAddress[1].clear();
    AllData::sceneFileData.clear();
    AllData::copyTargets.clear();
    AllData::batchChunkData.clear();
    AllData::fxImportData.clear();
    AllData::fxFileData.clear();
    for (QString &n : AllData::chNames)
        n.clear();
    // ZP32 assigns every layout global, which restores the start values.
    AllData::assignModelLayout(0);
    AllData::assignModelLayout(model);
}

bool runQueuedEvents(int timeoutMs)
{
    struct Marker : QObject {
        bool delivered = false;
        bool event(QEvent *e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            delivered = true;
            return true;
        }
    } marker;
    // Events posted meanwhile at normal priority sort ahead of INT_MIN, so they run before the
    // marker too. The queue owns the event; after a timeout the marker's destructor removes it
    // from the queue.
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), INT_MIN);
    QElapsedTimer t;
    t.start();
    while (!marker.delivered && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return marker.delivered;
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000000 ns give 2500. The clock
    // stands still while the thread sleeps.
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

StallMeter::StallMeter(int intervalMs)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    // A gap counts only once the timer runs after it, so let the loop turn before reading the
    // results. An idle loop still shows about the interval on the clock, but hardly any processor
    // time.
    QObject::connect(&m_timer, &QTimer::timeout, [this]() {
        const double now = threadCpuMs();
        m_longestCpu = qMax(m_longestCpu, now - m_lastCpu);
        m_lastCpu = now;
        m_longestWallNs = qMax(m_longestWallNs, m_clock.nsecsElapsed());
        m_clock.restart();
    });
    restart();
    m_timer.start();
}

void StallMeter::restart()
{
    // Sets both starting points to now; without it the next gap would include the time before the
    // restart.
    skip();
    m_longestCpu = 0;
    m_longestWallNs = 0;
}

void StallMeter::skip()
{
    m_lastCpu = threadCpuMs();
    m_clock.restart();
}

QString StallMeter::text() const
{
    return QStringLiteral("%1 ms of processor time, %2 ms on the clock")
        .arg(m_longestCpu, 0, 'f', 1)
        .arg(longestWallMs(), 0, 'f', 0);
}

} // namespace zptest
