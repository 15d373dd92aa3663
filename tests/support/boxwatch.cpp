#include "boxwatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolestandin.h"
#include "mainwindow.h"
#include "testutil.h"

namespace zptest {

BoxWatch::BoxWatch(QObject *parent) : QObject(parent), m_timer(new QTimer(this))
{
    connect(m_timer, &QTimer::timeout, this, &BoxWatch::look);
    m_timer->start(20);
}

void BoxWatch::clear()
{
    m_seen.clear();
    m_taken = 0;
    m_most = 0;
}

int BoxWatch::showing() const
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w) && w->isVisible())
            ++n;
    return n;
}

void BoxWatch::look()
{
    QMap<QString, int> perText;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible())
            continue;
        const int n = ++perText[box->text()];
        m_most = qMax(m_most, n);
        if (!m_known.contains(box)) {
            m_known << box;
            m_seen << box->text();
        }
    }
    for (int i = m_known.size() - 1; i >= 0; --i)
        if (!m_known[i] || !m_known[i]->isVisible())
            m_known.removeAt(i);
    if (m_hold)
        return;
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QAbstractButton *b = box->button(QMessageBox::Ok);
    if (!b)
        b = box->button(QMessageBox::Yes);
    if (b)
        b->click();
    else
        box->done(0);
}

QString BoxWatch::next(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (m_taken >= m_seen.size() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_taken < m_seen.size() ? m_seen.at(m_taken++) : QString();
}

MainWindow *openLinkWindow(int model, quint16 port)
{
    resetStore(model);
    QDir("translations").removeRecursively();
    writeIniConfig(userIniPath, "IP", "127.0.0.1");
    writeIniConfig(userIniPath, "PORT", QString::number(port));
    auto *window = new MainWindow;
    window->setWindowState(Qt::WindowNoState);
    window->show();
    // Laid out and painted before the link starts, so the short test ticks
    // do not make the transport resend the handshake.
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("main window not exposed");
    QTest::qWait(100);
    return window;
}

void closeLinkWindow(MainWindow *&window)
{
    if (!window)
        return;
    window->skipCloseConfirm = true;
    window->close();
    QTest::qWait(50);
    window = nullptr;
    QElapsedTimer t;
    t.start();
    while (communication::CommunicationExecute::getInstance()->isOpen() && t.elapsed() < 5000)
        QTest::qWait(20);
}

void LinkBench::start(QObject *owner)
{
    // Short ticks keep resend schedules to a fraction of a second.
    communication::CommunicationExecute::getInstance()->setTickInterval(10);
    boxes = new BoxWatch(owner);
}

bool LinkBench::init()
{
    boxes->hold(false);
    boxes->clear();
    console = new ConsoleStandIn;
    takeFaultWarnings();
    return console->listen();
}

bool LinkBench::cleanup()
{
    boxes->hold(false);
    QElapsedTimer t;
    t.start();
    while (boxes->showing() > 0 && t.elapsed() < 5000)
        QTest::qWait(20);
    closeLinkWindow(window);
    delete console;
    console = nullptr;
    flushDeferredDeletes();
    const QStringList faults = takeFaultWarnings();
    for (const QString &f : faults)
        qWarning("faulty warning: %s", qPrintable(f));
    return faults.isEmpty() && !communication::CommunicationExecute::getInstance()->isOpen();
}

bool LinkBench::openWindow(int model)
{
    window = openLinkWindow(model, console->port());
    return window != nullptr;
}

bool LinkBench::linkUp()
{
    window->Actoin_Connect();
    if (boxes->next() != QString::fromUtf8("数据更新完成!"))
        return false;
    MainWindow *w = window;
    return QTest::qWaitFor([w] { return w->connected == 1 && w->isEnabled(); }, 5000);
}

} // namespace zptest
