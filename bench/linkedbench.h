#pragma once
// What the benchmarks of the linked program share: a main window of the
// ZP32 model linked over 127.0.0.1 to a console stand-in (boxes answered),
// the way into slave mode, closing the window, and a working folder of the
// run's own.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLoggingCategory>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "alldata.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "mainwindow.h"
#include "platform.h"
#include "resourceinit.h"

namespace linkedbench {

// The payload of a status report at a tick: moving levels (the slave unit's
// too when it is there) and a playing MP3 track.
inline QByteArray statusReport(int tick, bool slave)
{
    QByteArray r;
    for (int i = 0; i < 64; ++i)
        r.append(char(int(63 + 60 * std::sin(tick * 0.3 + i * 0.2))));
    r.append(char(slave ? 1 : 0));
    if (slave) // the slave unit's levels
        for (int i = 0; i < 30; ++i)
            r.append(char(int(63 + 60 * std::sin(tick * 0.2 + i * 0.3))));
    const int elapsed = tick / 10;
    const char mp3[] = {1, 2, 0, 12, 0, 3, char(elapsed >> 8), char(elapsed & 0xFF), 0, char(240), 5};
    r.append(mp3, sizeof mp3);
    r.append("Intro");
    return r;
}

// The process's resident memory.
inline double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Answers every message box with its first button, as long as owner lives.
inline void answerBoxes(QObject *owner, int everyMs = 20)
{
    auto *answer = new QTimer(owner);
    QObject::connect(answer, &QTimer::timeout, []() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            if (!box->buttons().isEmpty())
                box->buttons().first()->click();
    });
    answer->start(everyMs);
}

inline void processUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The console (listening), a box answerer living as long as owner, and the
// window linked to the console, which answers the slave data request.
inline MainWindow *linkedWindow(zptest::ConsoleStandIn &console, QObject *owner)
{
    console.listen();
    AllData::assignModelLayout(0);
    QDir().mkpath("translations");
    writeIniConfig(userIniPath, "IP", "127.0.0.1");
    writeIniConfig(userIniPath, "PORT", QString::number(console.port()));
    zptest::ConsoleRole role;
    role.dumpItems = AllData::buildAllDataItems();
    role.slaveData = QByteArray(1, '\0');
    zptest::playConsole(console, role);

    answerBoxes(owner);

    auto *w = new MainWindow;
    w->setWindowState(Qt::WindowNoState);
    w->resize(1400, 800);
    w->show();
    w->Actoin_Connect();
    processUntil([w] { return w->connectedState() != 0 && w->isEnabled(); });
    return w;
}

// Once the console reports its slave unit, the slave button shows the slave overview.
inline void enterSlaveMode(MainWindow *w)
{
    processUntil([] { return AllData::slavePresent != 0; });
    if (auto *b = w->findChild<QAbstractButton *>(QStringLiteral("toolButton_MAIN_SLAVE")))
        b->click();
    processUntil([w] { return !w->isSlaveDataPending() && w->isEnabled(); });
}

// Closes the window and deletes it at once. The window deletes itself on
// close, but only in the next event loop; until then it stays connected to
// the process-wide link, and a link event that opens a box on it (a lost
// link, a failed connect) runs that box's event loop, which deletes the
// window and with it the box on the stack.
inline void closeWindow(MainWindow *w)
{
    QPointer<MainWindow> window(w);
    w->closeWithoutQuestion();
    delete window.data();
    // The link closes with it before the next benchmark starts: else its
    // end falls into the next one's measurement.
    zptest::flushDeferredDeletes();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The main of a linked benchmark: the application headless, as at start-up,
// in a working folder of its own. The window reads the stand-in's port from
// ./translations/user.ini; runs side by side in one folder would link to
// each other's stand-ins and lose their links when the other run ends. A
// relative output file still means the caller's folder.
inline int runBenchmarks(int argc, char **argv)
{
    std::vector<std::string> args(argv, argv + argc);
    const std::string out = "--benchmark_out=";
    for (std::string &a : args)
        if (a.compare(0, out.size(), out) == 0 && a.size() > out.size())
            a = out + QFileInfo(QString::fromStdString(a.substr(out.size()))).absoluteFilePath().toStdString();
    std::vector<char *> argp;
    for (std::string &a : args)
        argp.push_back(&a[0]);
    argp.push_back(nullptr);
    argc = int(args.size());
    argv = argp.data();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir work;
    if (work.isValid())
        QDir::setCurrent(work.path());
    initZpResources();
    installPlatformLayer();
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace linkedbench
