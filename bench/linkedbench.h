#pragma once
// What the benchmarks of the linked program share: a main window of the
// ZP32 model linked over 127.0.0.1 to a console stand-in (boxes answered),
// and the way into slave mode.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLoggingCategory>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "alldata.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "mainwindow.h"
#include "platform.h"
#include "resourceinit.h"

namespace linkedbench {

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

    auto *answer = new QTimer(owner);
    QObject::connect(answer, &QTimer::timeout, []() {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            if (!box->buttons().isEmpty())
                box->buttons().first()->click();
    });
    answer->start(20);

    auto *w = new MainWindow;
    w->setWindowState(Qt::WindowNoState);
    w->resize(1400, 800);
    w->show();
    w->Actoin_Connect();
    processUntil([w] { return w->connected != 0 && w->isEnabled(); });
    return w;
}

// Once the console reports its slave unit, the slave button shows the slave overview.
inline void enterSlaveMode(MainWindow *w)
{
    processUntil([] { return AllData::slavePresent != 0; });
    if (auto *b = w->findChild<QAbstractButton *>(QStringLiteral("toolButton_MAIN_SLAVE")))
        b->click();
    processUntil([w] { return !w->slaveDataPending && w->isEnabled(); });
}

// The main of a linked benchmark: the application headless, as at start-up.
inline int runBenchmarks(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    initZpResources();
    installPlatformLayer();
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

// Closes the window and lets it go, and the link with it, before the next
// benchmark starts: else its end falls into the next one's measurement.
inline void closeWindow(MainWindow *w)
{
    w->skipCloseConfirm = true;
    w->close();
    zptest::flushDeferredDeletes();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace linkedbench
