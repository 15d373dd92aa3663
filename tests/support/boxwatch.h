#pragma once
// A main window that dials the console stand-in, and a watch over the
// message boxes it opens.
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>

class MainWindow;
class QTimer;

namespace zptest {

// Looks at the visible message boxes every 20 ms: records each new box's
// text, the most boxes of one text showing at once, and answers the active
// box (Ok or Yes) unless held.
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
    int showing() const; // boxes visible now

private:
    void look();
    QTimer *m_timer;
    bool m_hold = false;
    QStringList m_seen;
    QList<QPointer<QMessageBox>> m_known;
    int m_taken = 0;
    int m_most = 0;
};

class ConsoleStandIn;

// What a test of the linked window keeps between its slots: the stand-in,
// the window and the box watch, set up and torn down the same way each time.
struct LinkBench {
    ConsoleStandIn *console = nullptr;
    MainWindow *window = nullptr;
    BoxWatch *boxes = nullptr;

    void start(QObject *owner); // once: short transport ticks and the box watch
    bool init();                // a fresh stand-in listening on 127.0.0.1
    bool cleanup();             // boxes let go, window and link closed; false on a faulty warning
    bool openWindow(int model = 0);
    // Connects over TCP and answers the box of the loaded dump.
    bool linkUp();
};

// A shown main window of the model whose settings name 127.0.0.1 and port.
MainWindow *openLinkWindow(int model, quint16 port);
// Closes it without the quit question and lets the transport close.
void closeLinkWindow(MainWindow *&window);

} // namespace zptest
