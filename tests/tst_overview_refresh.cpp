// A dump that arrives while the overview is hidden behind another page: the
// hidden overview is not restyled then (every restyled button is polished
// again, which would hold up the event loop for nothing), and shows the
// dump's values as soon as the user goes back to it.
#include <QAbstractButton>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "dslider.h"
#include "linkedwindow.h"
#include "mainview.h"
#include "mainwindow.h"
#include "overviewlooks.h"
#include "selectview.h"
#include "slaveselectview.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::LinkedWindow;

class TestOverviewRefresh : public QObject
{
    Q_OBJECT
    LinkedWindow rig;

    QToolButton *overviewButton(const char *name)
    {
        return rig.window->overviewPage()->findChild<QToolButton *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        LinkedWindow::answerBoxesFrom(this);
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void init() { QVERIFY(rig.setUp()); }

    void cleanup()
    {
        QVERIFY(rig.tearDown());
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());
    }

    void dumpWhileHiddenShowsWhenBack_data()
    {
        QTest::addColumn<bool>("slave");
        QTest::newRow("home page shown") << false;
        QTest::newRow("slave overview shown") << true;
    }
    void dumpWhileHiddenShowsWhenBack()
    {
        QFETCH(bool, slave);
        zptest::resetStore(0);
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        role.slaveData = QByteArray(1, '\0');
        zptest::playConsole(*rig.console, role);
        QVERIFY(rig.openWindow(0));
        MainWindow *w = rig.window;
        w->Actoin_Connect();
        QTRY_COMPARE_WITH_TIMEOUT(w->connectedState(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(w->isEnabled(), 10000);
        QCOMPARE(w->currentPage(), static_cast<QWidget *>(w->overviewPage()));
        QToolButton *mute = overviewButton("toolButton_mute_CH6");
        QToolButton *pfl = overviewButton("toolButton_PFL_EFF2");
        QVERIFY(mute && pfl);
        const QString muteOff = mute->styleSheet();
        const QString pflOff = pfl->styleSheet();

        auto *mainSlave = w->findChild<QAbstractButton *>(QStringLiteral("toolButton_MAIN_SLAVE"));
        QVERIFY(mainSlave);
        if (slave) {
            rig.console->sendFrame(hexBytes("F2 F5") + QByteArray(64, '\0') + hexBytes("01") + QByteArray(30, '\0'));
            QTRY_COMPARE(A::slavePresent, 1);
            mainSlave->click();
            QTRY_VERIFY(!w->isSlaveDataPending() && w->isEnabled());
            QCOMPARE(w->currentPage(), static_cast<QWidget *>(w->slaveOverviewPage()));
        } else {
            w->enterInterface(0);
            QCOMPARE(w->currentPage(), static_cast<QWidget *>(w->homePage()));
        }

        // The console's scene: input 6 muted, effect 2 on PFL, input 6 fader moved.
        A::inputParams[5].mute = 127;
        A::effParams[1].pfl = 127;
        A::inputParams[5].fader = 200;
        const QByteArray scene = A::buildAllDataItems();
        A::inputParams[5].mute = 0;
        A::effParams[1].pfl = 0;
        A::inputParams[5].fader = 0;
        rig.console->sendFrame(hexBytes("F2 00") + scene);
        QTRY_COMPARE(A::inputParams[5].mute, 127);
        // What taking the scene queued (a refresh, say) runs before the marker.
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(A::effParams[1].pfl, 127);
        // Hidden, the overview keeps its looks for now.
        QCOMPARE(mute->styleSheet(), muteOff);
        QCOMPARE(pfl->styleSheet(), pflOff);

        // Back to the overview as the user goes: the scene shows at once.
        if (slave)
            mainSlave->click();
        else
            w->enterSelectWindow();
        QCOMPARE(w->currentPage(), static_cast<QWidget *>(w->overviewPage()));
        QCOMPARE(mute->styleSheet(), QString::fromLatin1(OverviewLooks::muteOnStyle));
        QCOMPARE(pfl->styleSheet(), QString::fromLatin1(OverviewLooks::pflOnStyle));
        auto *fader = w->overviewPage()->findChild<DSlider *>(QStringLiteral("horizontalSlider_CH6"));
        QVERIFY(fader);
        QCOMPARE(fader->value(), 200);
    }
};

ZP_TEST_MAIN(TestOverviewRefresh)
#include "tst_overview_refresh.moc"
