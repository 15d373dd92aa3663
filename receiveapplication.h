#pragma once
// The console's payloads applied to the store, one at a time, in the order
// the link handed them on: link-level payloads go to the link session, the
// rest through the receive dispatch.
//
// The store the pages show is the console's state as the window has taken
// it (the shadow) with the frames the pages sent and the console has not
// acknowledged applied on top, in the order sent, through the receive
// dispatch (PendingEdits). While frames wait, a console message goes into
// the shadow, and so does a frame once acknowledged; the waiting frames go
// on top again once no payload waits behind it, and before the window
// handles anything else (an event filter): no user input ever meets a
// store without them. While nothing waits, messages go straight into the
// store.
//
// Pages are refreshed once for many (RefreshQueue): when no payload waits
// behind the one applied, and at least every refreshInterval ms while a
// stream lasts. Every page and dialog on show is redrawn from the store
// once a message or an edit a page sent changed what the store holds: a
// message's once no payload waits behind it (so the newest value is drawn
// first), at least every refreshInterval ms while payloads keep waiting; an
// edit's at most once every redrawSpacing ms. A frame that changes nothing
// (a request, a poll) redraws nothing. No event loop runs while a payload
// is applied.
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

#include <memory>

#include "pendingedits.h"
#include "refreshqueue.h"
#include "storeimage.h"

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
    // The link handed on a whole read: what its payloads changed is drawn.
    void readHandedOn() { refreshAfterPayload(); }
    // A frame a page sends; held while linked.
    void userEdit(const QByteArray &frame);
    // The link ended: what waits is what the store shows, and no longer held.
    void clearEdits();
    const communication::PendingEdits &pendingEdits() const { return edits; }
    // Waiting frames applied again since the start.
    qint64 putBackCount() const { return putBacks; }
    // The user is about to act (the window's event filter calls it before
    // every event but the link's own): the store holds the waiting frames,
    // and the console's state is kept for an edit sent next.
    void beforeUserInput() { keepShadow(); }
    // Times the waiting frames went on top of the shadow again.
    qint64 settleCount() const { return settles; }
    // The store holds the shadow with the waiting frames on top.
    bool settled() const { return !onShadow; }

    void noteRefresh(const QByteArray &key, RefreshQueue::Refresh run);
    // What the store holds changed: the pages on show are redrawn from it.
    void notePagesChanged() { pagesChanged = true; }
    // The same, and the pages redrawn when due (not while a payload is
    // applied): what a whole-state change outside the payloads asks for.
    void storeChanged();
    // Runs what is noted and, when the store changed, redraws the pages now.
    void refreshPages();
    // Redraws of the pages on show since the start.
    qint64 pageRedrawCount() const { return pageRedraws; }
    // A refresh or redraw is noted and not run yet (its timer runs, or it
    // runs once what was let go is seen).
    bool redrawDue() const;
    void setRefreshInterval(int ms) { refreshMs = ms; }
    qint64 pageRefreshCount() const { return refreshes.runCount(); }
    // A status report's meters noted for the next refresh, its tail read now.
    void takeStatusReport(const QByteArray &report);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The pages on show were redrawn from the store.
    void pagesRedrawn();

private:
    // False when the keep-alive is not restarted.
    bool apply(const QByteArray &payload);
    bool dispatchParameter(const QByteArray &p, bool slave);
    bool slaveRelay(const QByteArray &p);
    bool bulkData(const QByteArray &p);
    // The store back to the shadow, for a console message or a frame taken.
    void toShadow();
    // A frame of the window's applied as the console takes it: to the store
    // only, nothing told to the console or the user.
    void replay(const QByteArray &payload);
    // The store becomes the shadow with the waiting frames on top again.
    void settle();
    // Before the user may act: settled, and the console's state known, so
    // that an edit sent next has the shadow it goes on top of.
    void keepShadow();
    // The link hands on more payloads right behind this one.
    static bool moreWaiting();
    // Or more of the read being handed on, or held back at the bound.
    static bool payloadsComing();
    void refreshAfterPayload();
    // The pages' redraw at its time: after a payload, now once no payload
    // waits; otherwise from a timer.
    void redrawWhenDue(bool afterPayload);
    void redrawPages();

    MainWindow *window;
    LinkSession &session;
    std::unique_ptr<WindowReceiveSink> sink; // destroyed after the dispatcher
    std::unique_ptr<ReceiveDispatch> dispatch;
    communication::PendingEdits edits;
    StoreImage shadow;
    bool shadowTaken = false; // shadow is the console's state as taken
    bool onShadow = false;    // the store is the shadow, the frames not on top
    qint64 putBacks = 0;
    qint64 settles = 0;
    RefreshQueue refreshes;
    QTimer *refreshTimer = nullptr;
    QElapsedTimer sinceRedraw;
    // Since a payload changed what is not drawn or refreshed yet: a stream
    // that goes on this long is drawn on the interval's beat.
    QElapsedTimer undrawn;
    QElapsedTimer unrefreshed;
    QTimer *redrawTimer = nullptr;
    // While the user holds what a redraw kept, it looks again and again.
    QTimer *holdTimer = nullptr;
    bool pagesChanged = false;
    qint64 pageRedraws = 0;
    int refreshMs = refreshIntervalMs;
};
