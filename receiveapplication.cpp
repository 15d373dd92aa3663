#include "receiveapplication.h"

#include <QApplication>
#include <QEvent>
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
    qApp->installEventFilter(this);
}

ReceiveApplication::~ReceiveApplication()
{
    if (qApp)
        qApp->removeEventFilter(this);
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
    if (edits.isEmpty())
        shadowTaken = false; // the store is the console's state, changing
    else
        toShadow();
    session.payloadStarted();
    session.payloadDone(apply(payload));
    if (!moreWaiting())
        settle();
    refreshAfterPayload();
}

void ReceiveApplication::acknowledged(const QByteArray &frame)
{
    const int at = edits.indexOf(frame);
    if (at >= 0) {
        // The console took it after everything it sent before.
        toShadow();
        replay(edits.take(at));
        if (!moreWaiting())
            settle();
    }
    session.acknowledged(frame);
}

void ReceiveApplication::userEdit(const QByteArray &frame)
{
    // A request or a poll changes nothing the pages show.
    if (!communication::PendingEdits::changesConsole(CommandFrame::payloadOf(frame)))
        return;
    if (session.linked()) {
        if (onShadow) {
            // Sent while a payload was applied: what the page stored went
            // into the console's state.
            ZP_LOG() << "frame sent while the store held the console's state only: " << frame.toHex(' ');
            settle();
        }
        if (edits.isEmpty() && !shadowTaken) {
            ZP_LOG() << "frame sent before the console's state was kept: " << frame.toHex(' ');
            shadow.take();
            shadowTaken = true;
        }
        edits.sent(frame);
    }
    // What one page changed shows on the others.
    storeChanged();
}

void ReceiveApplication::storeChanged()
{
    pagesChanged = true;
    redrawWhenDue(false);
}

void ReceiveApplication::clearEdits()
{
    settle();
    edits.clear();
    shadowTaken = false;
}

// More payloads wait to be taken, or are on their way: the rest of a read
// being handed on, or what the link holds back at the bound.
bool ReceiveApplication::payloadsComing()
{
    const auto *link = communication::CommunicationExecute::getInstance();
    return link->waitingResponses() != 0 || link->readingHeldBack() || link->handingOn();
}

bool ReceiveApplication::moreWaiting()
{
    return communication::CommunicationExecute::getInstance()->waitingResponses() != 0;
}

void ReceiveApplication::toShadow()
{
    if (onShadow)
        return;
    shadow.restore();
    onShadow = true;
}

void ReceiveApplication::replay(const QByteArray &payload)
{
    ++putBacks;
    sink->setQuiet(true);
    dispatch->receive(payload);
    sink->setQuiet(false);
}

void ReceiveApplication::settle()
{
    if (!onShadow)
        return;
    onShadow = false;
    if (edits.isEmpty()) {
        // The last one taken: the store is the console's state.
        shadowTaken = false;
        return;
    }
    ++settles;
    shadow.take();
    shadowTaken = true;
    for (const communication::PendingEdits::Frame &f : edits.frames())
        replay(f.payload);
}

void ReceiveApplication::keepShadow()
{
    settle();
    if (edits.isEmpty() && !shadowTaken && session.linked()) {
        shadow.take();
        shadowTaken = true;
    }
}

bool ReceiveApplication::eventFilter(QObject *watched, QEvent *event)
{
    // The link's payloads and acknowledgements reach this object; anything
    // else may be the user's, or show the store.
    if (watched == this && event->type() == QEvent::MetaCall)
        return false;
    if (onShadow || (!shadowTaken && edits.isEmpty()))
        keepShadow();
    return false;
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
    bool restart = true;
    if (code == MSG_MP3) {
        // FE other than 04 is ignored whether linked or not; the dispatcher gates 04.
        restart = dispatchParameter(payload, false);
    } else if (code == MSG_SLAVE_ROUTE) {
        restart = slaveRelay(payload);
    } else if (code == MSG_SCENE) {
        dispatch->receive(payload);
        pagesChanged = true;
        window->noteDataInit();
    } else if (code == MSG_DATA) {
        restart = bulkData(payload);
    } else {
        restart = dispatchParameter(payload, false);
    }
    return restart;
}

bool ReceiveApplication::dispatchParameter(const QByteArray &p, bool slave)
{
    return dispatch->dispatch(p, slave) != ReceiveDispatch::Dropped;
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
        dispatch->receive(p);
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
        dispatch->receive(p);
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
        dispatch->receive(p);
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
    settle();
    refreshTimer->stop();
    unrefreshed.invalidate();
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

bool ReceiveApplication::redrawDue() const
{
    return pagesChanged || !refreshes.isEmpty() || refreshTimer->isActive() || redrawTimer->isActive() ||
           (holdTimer->isActive() && !StoreRedraw::anyHeld());
}

void ReceiveApplication::redrawPages()
{
    settle();
    redrawTimer->stop();
    sinceRedraw.restart();
    undrawn.invalidate();
    pagesChanged = false;
    ++pageRedraws;
    if (StoreRedraw::redrawShown())
        holdTimer->start();
    emit pagesRedrawn();
}

void ReceiveApplication::redrawWhenDue(bool afterPayload)
{
    if (!pagesChanged)
        return;
    qint64 due = 0;
    if (afterPayload) {
        // The newest value first: while payloads wait behind this one, they
        // are taken before the pages are drawn; once none waits, now. Only a
        // stream that does not stop is drawn on the interval's beat.
        if (!undrawn.isValid())
            undrawn.start();
        const qint64 waited = undrawn.elapsed();
        if (!payloadsComing() || waited >= refreshMs) {
            redrawPages();
            return;
        }
        due = refreshMs - waited;
    } else {
        // The user's edits and what a let-go shows: at most once a spacing.
        due = qMax<qint64>(0, qMin(refreshMs, int(redrawSpacingMs)) - sinceRedraw.elapsed());
    }
    if (!redrawTimer->isActive() || redrawTimer->remainingTime() > due)
        redrawTimer->start(int(due));
}

void ReceiveApplication::refreshAfterPayload()
{
    redrawWhenDue(true);
    if (refreshes.isEmpty())
        return;
    if (!unrefreshed.isValid())
        unrefreshed.start();
    const qint64 waited = unrefreshed.elapsed();
    if (!payloadsComing() || waited >= refreshMs) {
        refreshPages();
        return;
    }
    // More are on their way; should they stop coming, the pages still follow.
    if (!refreshTimer->isActive())
        refreshTimer->start(int(refreshMs - waited));
}
