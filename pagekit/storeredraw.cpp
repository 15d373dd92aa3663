/*
 * Keeps a list of the living StoreRedraw objects and decides when each one draws. Visible widgets
 * are redrawn at once, hidden ones are marked stale, and one event filter shared by all redraws a
 * stale widget when its Show event arrives. Each of these paths ends in redrawHeld, which clears
 * the mark and draws inside a UserHold.
 */
#include "storeredraw.h"

#include <QEvent>
#include <QWidget>

#include "userhold.h"

namespace {
QList<StoreRedraw *> &registry()
{
    static QList<StoreRedraw *> r;
    return r;
}
qint64 redraws = 0;
} // namespace

// Redraws a stale page as it is shown.
class StoreRedrawWatch : public QObject
{
public:
    static StoreRedrawWatch *instance()
    {
        static StoreRedrawWatch *watch = new StoreRedrawWatch;
        return watch;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        for (StoreRedraw *r : registry()) {
            if (r->widget == watched && r->stale) {
                r->redrawHeld();
                break;
            }
        }
        // False lets the Show event go on to the widget.
        return false;
    }
};

StoreRedraw::StoreRedraw(QWidget *self) : widget(self)
{
    registry().append(this);
    UserHold::watchPresses();
    // Nothing is drawn here, as the derived class is not built yet; stale starts true, so the
    // first Show draws.
    widget->installEventFilter(StoreRedrawWatch::instance());
}

StoreRedraw::~StoreRedraw()
{
    registry().removeOne(this);
}

bool StoreRedraw::redrawHeld()
{
    stale = false;
    ++redraws;
    UserHold hold(widget);
    redrawFromStore();
    return !hold.isEmpty();
}

bool StoreRedraw::redrawShown()
{
    bool held = false;
    // A redraw may open or close nothing, but guard the list all the same.
    const QList<StoreRedraw *> list = registry();
    for (StoreRedraw *r : list) {
        // An object destroyed by an earlier redraw is still in the copy; its pointer is compared
        // here before it is used.
        if (!registry().contains(r))
            continue;
        if (r->widget->isVisible())
            held = r->redrawHeld() || held;
        else
            r->stale = true;
    }
    return held;
}

bool StoreRedraw::redrawShowing(QWidget *w)
{
    for (QWidget *p = w; p; p = p->parentWidget()) {
        for (StoreRedraw *r : registry()) {
            if (r->widget != p)
                continue;
            if (w->isVisible())
                return r->redrawHeld();
            r->stale = true;
            return false;
        }
    }
    return false;
}

bool StoreRedraw::anyHeld()
{
    return UserHold::anyHeld();
}

QList<StoreRedraw *> StoreRedraw::all()
{
    return registry();
}

qint64 StoreRedraw::redrawCount()
{
    return redraws;
}
