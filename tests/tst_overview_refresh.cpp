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
#include "freshpages.h"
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

    // Before any link the overview shows the store from its first show,
    // whatever the store came to hold after the window was made.
    void firstShowShowsTheStore_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void firstShowShowsTheStore()
    {
        QFETCH(int, model);
        zptest::resetStore(model);
        auto *w = new MainWindow;
        w->setWindowState(Qt::WindowNoState);
        // Every other strip muted, the others on PFL.
        int k = 0;
        auto put = [&k](auto &r) {
            r.mute = k % 2 ? 127 : 0;
            r.pfl = k % 2 ? 0 : 127;
            ++k;
        };
        for (int ch = 0; ch <= A::stereo2Channel; ++ch)
            put(A::inputParams[ch]);
        for (EFF_Param &r : A::effParams)
            put(r);
        for (int i = 0; i <= A::mainChannel - A::subChannel1; ++i)
            put(A::outputParams[i]);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->currentPage(), static_cast<QWidget *>(w->overviewPage()));
        int lit = 0, unlit = 0;
        for (QToolButton *b : w->overviewPage()->findChildren<QToolButton *>()) {
            if (!b->isVisible())
                continue;
            const QString sheet = b->styleSheet();
            if (b->objectName().startsWith("toolButton_mute_") || b->objectName().startsWith("toolButton_PFL_")) {
                if (sheet == QLatin1String(OverviewLooks::muteOnStyle) || sheet == QLatin1String(OverviewLooks::pflOnStyle))
                    ++lit;
                else
                    ++unlit;
            }
        }
        QVERIFY(lit > 20);
        QVERIFY(unlit > 20);
        const QStringList diff = zptest::shownPagesDiff(w);
        w->closeWithoutQuestion();
        delete w;
        QVERIFY2(diff.isEmpty(), qPrintable(diff.mid(0, 12).join('\n')));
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
