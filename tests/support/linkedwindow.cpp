#include "linkedwindow.h"

#include <QStringList>

#include "alldata.h"
#include "boxwatch.h"
#include "mainwindow.h"

namespace zptest {

void LinkedWindow::answerBoxesFrom(QObject *parent)
{
    ConsoleLink::watchBoxes(parent);
}

int LinkedWindow::boxesShown()
{
    return ConsoleLink::boxes() ? ConsoleLink::boxes()->seen().size() : 0;
}

QStringList LinkedWindow::boxTexts()
{
    return ConsoleLink::boxes() ? ConsoleLink::boxes()->seen() : QStringList();
}

void LinkedWindow::clearBoxes()
{
    if (ConsoleLink::boxes())
        ConsoleLink::boxes()->clear();
}

bool LinkedWindow::setUp()
{
    const bool ok = m_link.start();
    console = m_link.consolePtr();
    return ok;
}

bool LinkedWindow::openWindow(int model)
{
    window = m_link.showWindow(model);
    // The address check catches a window that opened while the settings still name another
    // console.
    return window && window->isVisible() && AllData::netAddress[0] == QStringLiteral("127.0.0.1");
}

bool LinkedWindow::tearDown()
{
    // Both pointers are cleared before the close, so none is left pointing at a closed window or
    // console.
    window = nullptr;
    console = nullptr;
    return m_link.close();
}

} // namespace zptest
