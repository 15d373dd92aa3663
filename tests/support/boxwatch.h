#pragma once
// A watch over the message boxes a window opens, and the linked-window
// bench of the older tests.
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "consolelink.h"

class MainWindow;
class QTimer;

namespace zptest {

// Looks at the visible message boxes every 20 ms: records each new box's
// text, the most boxes of one text showing at once, and answers the active
// box (Ok or Yes) unless held. Boxes are picked up as they are shown, not
// looked for among all of the program's widgets.
class BoxWatch : public QObject
{
public:
    explicit BoxWatch(QObject *parent = nullptr);
    void hold(bool on) { m_hold = on; }
    void clear();
    // Text of the next box seen; empty when none came in time.
    QString next(int timeoutMs = 30000);
    QStringList seen() const { return m_seen; }
    int mostOfOneText() const { return m_most; }
    int mostAtOnce() const { return m_mostAtOnce; } // boxes of any text showing together
    int showing() const; // boxes visible now
    int shownCount() const { return m_shownCount; } // boxes shown since the start

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void look();
    QTimer *m_timer;
    QList<QPointer<QMessageBox>> m_shown; // every box shown and not yet deleted
    bool m_hold = false;
    QStringList m_seen;
    QList<QPointer<QMessageBox>> m_known;
    int m_taken = 0;
    int m_shownCount = 0;
    int m_most = 0;
    int m_mostAtOnce = 0;
};

// What a test of the linked window keeps between its slots, on the shared
// fixture: the stand-in, the window and the box watch.
struct LinkBench {
    ConsoleStandIn *console = nullptr;
    MainWindow *window = nullptr;
    BoxWatch *boxes = nullptr;
    ConsoleLink link;

    void start(QObject *owner); // once: short transport ticks and the box watch
    bool init();                // a fresh stand-in listening on 127.0.0.1
    bool cleanup();             // boxes let go, window and link closed; false on a faulty warning
    bool openWindow(int model = 0);
    // Connects over TCP and answers the box of the loaded dump.
    bool linkUp();
};

} // namespace zptest
