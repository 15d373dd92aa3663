#include "linkedwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolestandin.h"
#include "mainwindow.h"
#include "testutil.h"

namespace zptest {

namespace {
QStringList texts;
int shown = 0;
} // namespace

void LinkedWindow::answerBoxesFrom(QObject *parent)
{
    auto *timer = new QTimer(parent);
    QObject::connect(timer, &QTimer::timeout, []() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++shown;
        texts << box->text();
        QAbstractButton *b = box->button(QMessageBox::Ok);
        if (!b)
            b = box->button(QMessageBox::Yes);
        if (b)
            b->click();
        else
            box->done(0);
    });
    timer->start(20);
}

int LinkedWindow::boxesShown()
{
    return shown;
}

QStringList LinkedWindow::boxTexts()
{
    return texts;
}

void LinkedWindow::clearBoxes()
{
    shown = 0;
    texts.clear();
}

bool LinkedWindow::setUp()
{
    clearBoxes();
    console = new ConsoleStandIn;
    takeFaultWarnings();
    return console->listen();
}

bool LinkedWindow::openWindow(int model)
{
    resetStore(model);
    QDir("translations").removeRecursively();
    writeIniConfig(userIniPath, "IP", "127.0.0.1");
    writeIniConfig(userIniPath, "PORT", QString::number(console->port()));
    window = new MainWindow;
    window->setWindowState(Qt::WindowNoState);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // Let the first layout and paint run before the link starts.
    QTest::qWait(100);
    return AllData::netAddress[0] == QStringLiteral("127.0.0.1");
}

bool LinkedWindow::tearDown()
{
    if (window) {
        window->skipCloseConfirm = true;
        window->close();
        QTest::qWait(50);
        window = nullptr;
    }
    auto *link = communication::CommunicationExecute::getInstance();
    const bool closed = QTest::qWaitFor([link]() { return !link->isOpen(); }, 5000);
    delete console;
    console = nullptr;
    flushDeferredDeletes();
    return closed;
}

} // namespace zptest
