#include "standinsession.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolestandin.h"
#include "mainwindow.h"

namespace zptest {

namespace {
void answerBoxes()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Ok wins over Yes; a box with neither is ended with 0, so its modal loop cannot hold up the
    // test.
    QAbstractButton *b = box->button(QMessageBox::Ok);
    if (!b)
        b = box->button(QMessageBox::Yes);
    if (b)
        b->click();
    else
        box->done(0);
}
} // namespace

void StandInSession::prepare(QObject *owner)
{
    communication::CommunicationExecute::getInstance()->setTickInterval(10);
    auto *answerer = new QTimer(owner);
    QObject::connect(answerer, &QTimer::timeout, answerBoxes);
    answerer->start(20);
}

bool StandInSession::start()
{
    m_console = new ConsoleStandIn;
    return m_console->listen();
}

MainWindow *StandInSession::showWindow()
{
    QDir(QStringLiteral("translations")).removeRecursively();
    writeIniConfig(QLatin1String(userIniPath), QStringLiteral("IP"), QStringLiteral("127.0.0.1"));
    writeIniConfig(QLatin1String(userIniPath), QStringLiteral("PORT"), QString::number(m_console->port()));
    m_window = new MainWindow;
    m_window->setWindowState(Qt::WindowNoState);
    m_window->show();
    return m_window;
}

bool StandInSession::link()
{
    m_window->Actoin_Connect();
    // Each wait has its own 5 seconds, so a failed link can take about 10.
    return pumpUntil([this] { return m_window->connected == 1; }, 5000)
        && pumpUntil([this] { return m_window->isEnabled(); }, 5000);
}

bool StandInSession::finish()
{
    if (m_window) {
        m_window->skipCloseConfirm = true;
        m_window->close();
        QTest::qWait(50);
        m_window = nullptr;
    }
    const bool closed = pumpUntil([] { return !communication::CommunicationExecute::getInstance()->isOpen(); }, 5000);
    delete m_console;
    m_console = nullptr;
    flushDeferredDeletes();
    return closed;
}

} // namespace zptest
