#pragma once
// A page or dialog that shows the store. redrawFromStore draws every widget
// it shows from the store as it is now; it keeps the page's own choices (its
// channel, side, group, section, tab, engine), moves no focus and sends
// nothing. After console messages, and after an edit a page sent, the window
// redraws every such widget on show, inside a UserHold of it, so what the
// user holds stays as it is; one that is hidden then is redrawn when it is
// next shown. Each is redrawn when first shown: it shows the store from then.
#include <QList>

class QWidget;

class StoreRedraw
{
public:
    explicit StoreRedraw(QWidget *self);
    virtual ~StoreRedraw();
    StoreRedraw(const StoreRedraw &) = delete;
    StoreRedraw &operator=(const StoreRedraw &) = delete;

    virtual void redrawFromStore() = 0;
    QWidget *redrawnWidget() const { return widget; }

    // Redraws the registered widgets on show, marks the others to be redrawn
    // when next shown. True when the user held something in one of them:
    // it shows what the user holds, and needs a redraw once let go.
    static bool redrawShown();
    // The same for the one that shows w (w, or the nearest of its parents
    // that is registered): redrawn inside a UserHold of it when w is on
    // show, else when it is next shown. What a page's slot for a console
    // message does.
    static bool redrawShowing(QWidget *w);
    // Whether the user holds something.
    static bool anyHeld();
    // Those registered, in the order they were made.
    static QList<StoreRedraw *> all();
    // Redraws run since the start.
    static qint64 redrawCount();

private:
    friend class StoreRedrawWatch;
    // True when the user held something.
    bool redrawHeld();

    QWidget *widget;
    bool stale = true;
};
