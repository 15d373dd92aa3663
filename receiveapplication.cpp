#include "receiveapplication.h"

#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "alldata.h"
#include "communicationexecute.h"
#include "linksession.h"
#include "log.h"
#include "mainview.h"
#include "mainwindow.h"
#include "protocol.h"
#include "receivedispatch.h"
#include "receivewindowsink.h"
#include "statusreport.h"
#include "storeredraw.h"

ReceiveApplication::ReceiveApplication(MainWindow *w, LinkSession &s)
    : QObject(w), window(w), session(s)
{
    sink = std::make_unique<WindowReceiveSink>(w);
    dispatch = std::make_unique<ReceiveDispatch>(*sink);
    refreshTimer = new QTimer(this);
    refreshTimer->setSingleShot(true);
    connect(refreshTimer, &QTimer::timeout, this, &ReceiveApplication::refreshPages);
    sinceRefresh.start();
    redrawTimer = new QTimer(this);
    redrawTimer->setSingleShot(true);
    connect(redrawTimer, &QTimer::timeout, this, &ReceiveApplication::redrawPages);
    holdTimer = new QTimer(this);
    holdTimer->setSingleShot(true);
    holdTimer->setInterval(redrawSpacingMs);
    connect(holdTimer, &QTimer::timeout, this, [this] {
        if (StoreRedraw::anyHeld()) {
            holdTimer->start();
            return;
        }
        // Let go: what it kept shows the store again.
        pagesChanged = true;
        redrawWhenDue(false);
    });
    sinceRedraw.start();
}

ReceiveApplication::~ReceiveApplication()
{
    dispatch.reset();
    sink.reset();
}

void ReceiveApplication::take(const QByteArray &payload)
{
    communication::CommunicationExecute::getInstance()->responseTaken();
    ZP_LOG() << "结束处理数据" << payload.toHex(' ');
    if (!session.takesPayloads()) {
        // The device it came from is closed or being replaced.
        ZP_LOG() << "payload of a device no longer ours, ignored";
        refreshAfterPayload();
        return;
    }
    session.payloadStarted();
    session.payloadDone(apply(payload));
    refreshAfterPayload();
}

void ReceiveApplication::acknowledged(const QByteArray &frame)
{
    edits.acknowledged(frame);
    session.acknowledged(frame);
}

void ReceiveApplication::userEdit(const QByteArray &frame)
{
    if (session.linked())
        edits.sent(frame);
    // What one page changed shows on the others.
    pagesChanged = true;
    redrawWhenDue(false);
}

bool ReceiveApplication::apply(const QByteArray &payload)
{
    if (payload.size() < 2 || quint8(payload[1]) != DATA_STATUS)
        ZP_LOG() << "上传的数据：" << payload.toHex(' ');
    if (payload.isEmpty())
        return true;
    if (session.take(payload))
        return true;
    const quint8 code = quint8(payload[0]);
    if (code == MSG_BATCH)
        return true; // the link puts long frames together
    if (code != MSG_MP3 && !session.linked())
        return false;
    // What a message stores is noted only while there are edits to put back.
    touch.clear();
    sink->setTouch(edits.isEmpty() ? nullptr : &touch);
    bool restart = true;
    if (code == MSG_MP3) {
        // FE other than 04 is ignored whether linked or not; the dispatcher gates 04.
        restart = dispatchParameter(payload, false);
    } else if (code == MSG_SLAVE_ROUTE) {
        restart = slaveRelay(payload);
    } else if (code == MSG_SCENE) {
        QByteArray items = payload.mid(3);
        AllData::parseDataItems(items);
        touch.all = true;
        pagesChanged = true;
        window->noteDataInit();
    } else if (code == MSG_DATA) {
        restart = bulkData(payload);
    } else {
        restart = dispatchParameter(payload, false);
    }
    if (session.linked())
        putBack();
    return restart;
}

bool ReceiveApplication::dispatchParameter(const QByteArray &p, bool slave)
{
    const QByteArray whole = slave ? QByteArray(1, char(MSG_SLAVE_ROUTE)) + char(1) + p : p;
    if (edits.holds(whole)) {
        ZP_LOG() << "console value before the user's edit was taken, not applied: " << whole.toHex(' ');
        edits.consoleValueHeld(whole);
        return true;
    }
    return dispatch->dispatch(p, slave) != ReceiveDispatch::Dropped;
}

void ReceiveApplication::putBack()
{
    if (edits.isEmpty() || touch.isEmpty())
        return;
    const QList<QByteArray> left = edits.partnersLeft(touch);
    const QList<QByteArray> again = edits.touchedBy(touch);
    sink->setTouch(nullptr);
    sink->setPuttingBack(true);
    for (const QByteArray &value : left)
        dispatch->dispatch(value, false);
    for (const QByteArray &edit : again) {
        ++putBacks;
        if (quint8(edit[0]) != MSG_SLAVE_ROUTE)
            dispatch->dispatch(edit, false);
        else if (edit.size() > 2 && quint8(edit[1]) == 1)
            dispatch->dispatch(edit.mid(2), true);
    }
    sink->setPuttingBack(false);
    touch.clear();
}

bool ReceiveApplication::slaveRelay(const QByteArray &p)
{
    session.writeStatusAck();
    if (p.size() < 3 || quint8(p[1]) != 1)
        return true;
    const QByteArray inner = p.mid(2);
    const quint8 code = quint8(inner[0]);
    if (code == MSG_DATA) {
        if (inner.size() < 2)
            return false;
        if (quint8(inner[1]) != DATA_DUMP)
            return dispatchParameter(inner, true);
        AllData::parseSlaveData(inner.mid(2));
        touch.all = true;
        pagesChanged = true;
        window->noteSlavePageRefresh();
        session.setSlaveDataPending(false);
    } else if (code == MSG_LINK_STATE) {
        session.linkState(inner);
    } else {
        return dispatchParameter(inner, true);
    }
    return true;
}

bool ReceiveApplication::bulkData(const QByteArray &p)
{
    if (p.size() < 2)
        return true;
    const quint8 block = quint8(p[1]);
    if (block == DATA_DUMP) {
        QByteArray items = p.mid(2);
        AllData::parseDataItems(items);
        touch.all = true;
        pagesChanged = true;
        session.dumpTaken();
        window->noteDataInit();
        window->updateLinkModeMenu(AllData::linkMode);
        if (window->currentPage() == window->homePage()) {
            MainWindow *w = window;
            noteRefresh(QByteArrayLiteral("home link state"), [w] { w->homePage()->updateLinkState(); });
        }
        window->hideLabel();
        window->setEnabled(true);
        session.writeStatusAck();
        if (session.takeFirstDump()) {
            const QString text = QLabel::tr("数据更新完成!");
            MainWindow *w = window;
            window->showBoxOnce(text, [w, text] { QMessageBox::information(w, AllData::mixerTitle, text, QMessageBox::Yes); });
        }
    } else if (block == DATA_SLAVE) {
        session.writeStatusAck();
        session.slaveDataTaken();
        AllData::parseSlaveData(p.mid(2));
        touch.all = true;
        pagesChanged = true;
        window->noteSlavePageRefresh();
        window->hideLabel();
        window->setEnabled(true);
    } else if (block == DATA_STATUS) {
        takeStatusReport(p.mid(2));
    } else {
        return dispatchParameter(p, false);
    }
    return true;
}

void ReceiveApplication::takeStatusReport(const QByteArray &report)
{
    ZP_LOG() << report.toHex(' ');
    int mainLeft = 0, mainRight = 0;
    QByteArray tail;
    MainWindow *w = window;
    if (!StatusReport::readLevels(report, mainLeft, mainRight, tail)) {
        ZP_LOG() << "status report of " << report.size() << " bytes, " << StatusReport::levelCount() << " expected";
        noteRefresh(QByteArrayLiteral("meters"), [w] { emit w->vumeterChange(); });
        return;
    }
    // The newest report's meters, once for many.
    noteRefresh(QByteArrayLiteral("meters"), [w, mainLeft, mainRight] {
        w->showMainMeters(mainLeft, mainRight);
        emit w->vumeterChange();
    });
    window->parseStatusTail(tail);
}

// ---- page refreshes ----

void ReceiveApplication::noteRefresh(const QByteArray &key, RefreshQueue::Refresh run)
{
    refreshes.note(key, std::move(run));
}

void ReceiveApplication::refreshPages()
{
    refreshTimer->stop();
    sinceRefresh.restart();
    if (!refreshes.isEmpty())
        refreshes.run();
    // What a redraw kept for the user, let go since, shows the store now.
    if (holdTimer->isActive() && !StoreRedraw::anyHeld()) {
        holdTimer->stop();
        pagesChanged = true;
    }
    if (pagesChanged)
        redrawPages();
}

void ReceiveApplication::redrawPages()
{
    redrawTimer->stop();
    sinceRedraw.restart();
    pagesChanged = false;
    ++pageRedraws;
    if (StoreRedraw::redrawShown())
        holdTimer->start();
    emit pagesRedrawn();
}

void ReceiveApplication::redrawWhenDue(bool mayRunNow)
{
    if (!pagesChanged)
        return;
    // With nothing waiting, the spacing after the last redraw; while a
    // stream lasts, the interval's beat.
    const auto *link = communication::CommunicationExecute::getInstance();
    const bool waits = link->waitingResponses() != 0 || link->readingHeldBack();
    const int wait = waits ? refreshMs : qMin(refreshMs, int(redrawSpacingMs));
    const qint64 due = qMax<qint64>(0, wait - sinceRedraw.elapsed());
    if (due == 0 && mayRunNow) {
        redrawPages();
        return;
    }
    if (!redrawTimer->isActive() || redrawTimer->remainingTime() > due)
        redrawTimer->start(int(due));
}

void ReceiveApplication::refreshAfterPayload()
{
    redrawWhenDue(true);
    if (refreshes.isEmpty())
        return;
    const qint64 since = sinceRefresh.elapsed();
    const auto *link = communication::CommunicationExecute::getInstance();
    if ((link->waitingResponses() == 0 && !link->readingHeldBack()) || since >= refreshMs) {
        refreshPages();
        return;
    }
    // More are on their way; should they stop coming, the pages still follow.
    if (!refreshTimer->isActive())
        refreshTimer->start(int(refreshMs - since));
}
