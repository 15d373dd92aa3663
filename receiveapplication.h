#pragma once
// The console's payloads applied to the store, one at a time, in the order
// the link handed them on: link-level payloads go to the link session, the
// rest through the receive dispatch. A user's edit the console has not
// acknowledged yet keeps its value (PendingEdits): a console value of it is
// not applied, and what a message touched of it is put back. Pages are
// refreshed once for many (RefreshQueue): when no payload waits behind the
// one applied, and at least every refreshInterval ms while a stream lasts.
// Every page and dialog on show is redrawn from the store once a message
// or an edit a page sent changed what the store holds: at most once every
// refreshInterval ms, after the payloads waiting are taken. No event loop
// runs while a payload is applied.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <memory>

#include "pendingedits.h"
#include "refreshqueue.h"

class LinkSession;
class MainWindow;
class QTimer;
class ReceiveDispatch;
class WindowReceiveSink;

class ReceiveApplication : public QObject
{
    Q_OBJECT
public:
    static constexpr int refreshIntervalMs = 50;
    // The least time between two redraws of the pages.
    static constexpr int redrawSpacingMs = 50;

    ReceiveApplication(MainWindow *window, LinkSession &session);
    ~ReceiveApplication() override;

    // One payload the link handed on.
    void take(const QByteArray &payload);
    // The console acknowledged one of the program's frames.
    void acknowledged(const QByteArray &frame);
    // A frame a page sends; held while linked.
    void userEdit(const QByteArray &frame);
    void clearEdits() { edits.clear(); }
    const communication::PendingEdits &pendingEdits() const { return edits; }
    // Held edits applied again since the start.
    qint64 putBackCount() const { return putBacks; }

    void noteRefresh(const QByteArray &key, RefreshQueue::Refresh run);
    // What the store holds changed: the pages on show are redrawn from it.
    void notePagesChanged() { pagesChanged = true; }
    // Runs what is noted and, when the store changed, redraws the pages now.
    void refreshPages();
    // Redraws of the pages on show since the start.
    qint64 pageRedrawCount() const { return pageRedraws; }
    void setRefreshInterval(int ms) { refreshMs = ms; }
    qint64 pageRefreshCount() const { return refreshes.runCount(); }
    // A status report's meters noted for the next refresh, its tail read now.
    void takeStatusReport(const QByteArray &report);

signals:
    // The pages on show were redrawn from the store.
    void pagesRedrawn();

private:
    // False when the keep-alive is not restarted.
    bool apply(const QByteArray &payload);
    bool dispatchParameter(const QByteArray &p, bool slave);
    bool slaveRelay(const QByteArray &p);
    bool bulkData(const QByteArray &p);
    // The held edits the message just applied could have changed, again.
    void putBack();
    void refreshAfterPayload();
    // The pages' redraw at its time: now (when allowed), or from a timer.
    void redrawWhenDue(bool mayRunNow);
    void redrawPages();

    MainWindow *window;
    LinkSession &session;
    std::unique_ptr<WindowReceiveSink> sink; // destroyed after the dispatcher
    std::unique_ptr<ReceiveDispatch> dispatch;
    communication::PendingEdits edits;
    communication::PendingEdits::Touch touch;
    qint64 putBacks = 0;
    RefreshQueue refreshes;
    QElapsedTimer sinceRefresh;
    QTimer *refreshTimer = nullptr;
    QElapsedTimer sinceRedraw;
    QTimer *redrawTimer = nullptr;
    // While the user holds what a redraw kept, it looks again and again.
    QTimer *holdTimer = nullptr;
    bool pagesChanged = false;
    qint64 pageRedraws = 0;
    int refreshMs = refreshIntervalMs;
};
