/*
 * Collects message boxes through an application-wide event filter, while a 20 ms timer scans the
 * collected ones: it counts the visible ones, notes each new one's text and answers the active one
 * unless held. The noted texts form a queue that next() reads through m_taken, running the event
 * loop itself while it waits. The bench methods at the end prepare the shared fixture once, then
 * start and finish a link for each test.
 */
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
    // With every page built the program has tens of thousands of widgets; a
    // scan over all of them every 20 ms kept the GUI thread, and with it the
    // stand-in's answers, busy.
    qApp->installEventFilter(this);
    connect(m_timer, &QTimer::timeout, this, &BoxWatch::look);
    m_timer->start(20);
}

void BoxWatch::clear()
{
    // A box still open stays in m_known, so its text is not queued a second time after the clear.
    m_seen.clear();
    m_taken = 0;
    m_most = 0;
    m_mostAtOnce = 0;
}

bool BoxWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (box)
            ++m_shownCount;
        // A box shown again while it still exists is counted again but listed once.
        if (box && !m_shown.contains(box))
            m_shown << box;
    }
    return false;
}

int BoxWatch::showing() const
{
    int n = 0;
    for (const QPointer<QMessageBox> &box : m_shown)
        if (box && box->isVisible())
            ++n;
    return n;
}

void BoxWatch::look()
{
    QMap<QString, int> perText;
    int atOnce = 0;
    m_shown.removeAll(QPointer<QMessageBox>());
    const QList<QPointer<QMessageBox>> shown = m_shown; // answering a box may show another
    for (const QPointer<QMessageBox> &box : shown) {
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
    // Closed boxes are forgotten, from the back so that a removal leaves the lower indices valid;
    // the same box shown again then counts as new.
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
