#pragma once
// The oracle of the pages: what a page or dialog of the window shows against
// what the same page shows when it is built anew from the store and brought
// to the same channel, side, group, section, tab and engine. What the user
// holds (UserHold::heldWidgets) and the meters are left out.
#include <QStringList>

class MainWindow;

namespace zptest {

// One line a difference, "<page>/<widget path> <property>: shown <a>, fresh <b>",
// for the page on show and every dialog open in the window.
QStringList shownPagesDiff(MainWindow *window);
// The same for every page and dialog a user can open in the window's mode
// (master, or slave once in slave mode), each opened in turn and closed
// again; the window is back on the page it showed at the end.
QStringList allPagesDiff(MainWindow *window);
// Pumps events until the window has run the refreshes and redraws it noted
// (its own timers); false when they do not run within timeoutMs.
bool waitForRedraw(MainWindow *window, int timeoutMs = 15000);

} // namespace zptest
