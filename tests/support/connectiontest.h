#pragma once
// The main window linking to a console stand-in on 127.0.0.1: what the
// connection tests share. Each test function gets a fresh stand-in.
#include <QAction>
#include <QLabel>
#include <QObject>
#include <QtTest>

#include "alldata.h"
#include "boxwatch.h"
#include "communicationexecute.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "linkup.h"
#include "mainwindow.h"

namespace zptest {

class ConnectionTest : public QObject
{
    Q_OBJECT
protected:
    ConsoleLink link;
    ConsoleStandIn *console = nullptr;
    MainWindow *window = nullptr;

    void openWindow(int model)
    {
        window = link.showWindow(model);
        QVERIFY(window);
        QCOMPARE(AllData::netAddress[0], QString("127.0.0.1"));
    }

    // Connects; the message box of a successful link is answered.
    void linkUp() { QVERIFY(link.link()); }

    // Text of the next message box; empty when none came in time.
    static QString answerBox(int timeoutMs = 30000) { return ConsoleLink::boxes()->next(timeoutMs); }
    static BoxWatch *boxes() { return ConsoleLink::boxes(); }

    // The window gave the link up as a refused link-up ends: enabled,
    // unlinked, the link closed, nothing waited for. The caller returns when
    // QTest::currentTestFailed().
    void checkLinkGivenUp()
    {
        const LinkUp &steps = window->linkUpSteps();
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(window->connectedState(), 0);
        QCOMPARE(steps.step(), LinkUp::Idle);
        QVERIFY(!steps.waiting());
        QVERIFY(!steps.dspInitialising());
        QVERIFY(window->overlay()->isHidden());
        QVERIFY(!window->windowTitle().endsWith(" (Connect)"));
        QCOMPARE(window->connectActionItem()->text(), QString::fromUtf8("连接"));
        QTRY_VERIFY(!communication::CommunicationExecute::getInstance()->isOpen());
    }

private slots:
    void initTestCase() { ConsoleLink::prepare(this); }

    void init()
    {
        QVERIFY(link.start());
        console = &link.console();
    }

    void cleanup()
    {
        window = nullptr;
        console = nullptr;
        QVERIFY(link.finish());
    }
};

} // namespace zptest
