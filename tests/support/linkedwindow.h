#pragma once
// A main window linked over 127.0.0.1 to a console stand-in, for tests that
// drive the whole program: message boxes answered by the shared box watch,
// the user settings pointed at the stand-in, and everything closed again
// afterwards. A thin face of the shared fixture (consolelink.h).
#include <QObject>

#include "consolelink.h"

class MainWindow;

namespace zptest {
class ConsoleStandIn;

class LinkedWindow
{
public:
    // Answers every message box (Ok, else Yes) from a 20 ms timer, which also
    // runs inside a box's own event loop; counts and records them.
    static void answerBoxesFrom(QObject *parent);
    static int boxesShown();
    static QStringList boxTexts();
    static void clearBoxes();

    // A fresh stand-in listening on 127.0.0.1.
    bool setUp();
    // Store reset to the model, user settings pointed at the stand-in, a
    // window shown and exposed (nothing linked yet).
    bool openWindow(int model = 0);
    // Closes the window, waits for the link to close and drops the stand-in.
    bool tearDown();

    // The shared fixture behind it (its markers: writtenThrough, consoleThrough).
    ConsoleLink &link() { return m_link; }

    ConsoleStandIn *console = nullptr;
    MainWindow *window = nullptr;

private:
    ConsoleLink m_link;
};

} // namespace zptest
