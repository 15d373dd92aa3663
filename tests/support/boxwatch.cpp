#include "boxwatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>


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
    m_mostAtOnce = 0;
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
    int atOnce = 0;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box || !box->isVisible())
            continue;
        m_mostAtOnce = qMax(m_mostAtOnce, ++atOnce);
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
    if (!m_hold)
        answerActiveBox();
}

QString BoxWatch::next(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (m_taken >= m_seen.size() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_taken < m_seen.size() ? m_seen.at(m_taken++) : QString();
}

void LinkBench::start(QObject *owner)
{
    ConsoleLink::prepare(owner);
    boxes = ConsoleLink::boxes();
}

bool LinkBench::init()
{
    const bool ok = link.start();
    console = link.consolePtr();
    return ok;
}

bool LinkBench::cleanup()
{
    const bool ok = link.finish();
    console = nullptr;
    window = nullptr;
    return ok;
}

bool LinkBench::openWindow(int model)
{
    window = link.showWindow(model);
    return window != nullptr;
}

bool LinkBench::linkUp()
{
    return link.link();
}

} // namespace zptest
