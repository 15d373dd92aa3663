/*
 * Builds the main window with no console attached and checks its start state, settings, menus,
 * layout and effect-block parsing. The parameter store is static and shared by the whole process,
 * so each test resets it for a model number before it creates a window. Most tests construct the
 * window directly; the language tests go through the login window, whose model selection also
 * picks the translation. Tests end by closing the window without its confirmation question, except
 * the one that is about that question.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include "alldata.h"
#include "loginwindow.h"
#include "mainview.h"
#include "mainwindow.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slaveselectview.h"
#include "languageguard.h"
#include "levelmeter.h"
#include "testutil.h"
#include "titelalllevel.h"

using A = AllData;

namespace {
// Hidden actions are skipped, so a text counts only if the user could see it. Callers poll this
// after a language change, because widgets get their new texts through posted events.
QStringList menuTexts(QMenuBar *bar)
{
    QStringList out;
    for (QAction *a : bar->actions())
        if (a->isVisible())
            out << a->text();
    return out;
}
} // namespace

// Qt Test runs the private slots in order of declaration, and a slot ending in _data supplies the
// rows for the slot of the same name.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and before every data row. Draining the warnings here means a later
    // check sees only those raised by its own test.
    void init()
    {
        // The path is relative to the working directory. Channel name files live in this folder,
        // so names kept by one test can't reach the next.
        QDir("translations").removeRecursively();
        zptest::takeFaultWarnings();
    }

    void buildsForEachModelWithoutWarnings_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("meters");
        QTest::newRow("ZP32") << 0 << "ZP32-Mixer V1.7.10" << 52;
        QTest::newRow("ZP24") << 1 << "ZP24-Mixer V1.7.10" << 41;
        QTest::newRow("ZP20") << 2 << "ZP20-Mixer V1.7.10" << 30;
    }
    void buildsForEachModelWithoutWarnings()
    {
        QFETCH(int, model);
        QFETCH(QString, title);
        QFETCH(int, meters);
        zptest::resetStore(model);
        auto *w = new MainWindow;
        QCOMPARE(w->windowTitle(), title);
        // findChildren searches the whole subtree, so meters nested in strips are counted, hidden
        // ones included.
        QCOMPARE(w->titleStripWidget()->findChildren<LevelMeter *>().size(), meters);
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());
        QCOMPARE(w->currentPage(), static_cast<QWidget *>(w->overviewPage()));
        // The window has not been shown, so isVisible() would be false for any child. isHidden()
        // tells whether the overlay itself was hidden.
        QVERIFY(w->overlay()->isHidden());
        QCOMPARE(A::versionText, QString("1.7.10"));
        QCOMPARE(A::dateText, QString("2024.04.18"));
        // Start values the pages rely on.
        QCOMPARE(A::inputParams[0].linkPartner, 100);
        QCOMPARE(A::inputParams[A::stereo2Channel].eqFreq[4], 7508);
        QCOMPARE(A::outputParams[0].eqFreq[14], 13303);
        // Output records are indexed from subChannel1, so a channel number has to be reduced by it
        // first.
        QCOMPARE(A::outputParams[A::mainChannel - A::subChannel1].eqFreq[15], 616);
        QCOMPARE(A::outputParams[A::mainChannel - A::subChannel1].eqFreq[30], 20000);
        // QCOMPARE needs both sides to have the same type, hence the casts.
        QCOMPARE(A::effParams[3].modeId, quint8(1));
        QCOMPARE(A::slaveEffParams[0].modeId, quint8(0));
        QCOMPARE(A::slaveOutputParams[9].eqQ[10], 10);
        QCOMPARE(A::slaveOutputParams[9].eqFreq[10], 7805);
        QCOMPARE(A::feedBackParams[1].notchFreq[5], 8429);
        w->closeWithoutQuestion();
    }

    void firstStartWritesNetworkDefaults()
    {
        zptest::resetStore(0);
        auto *w = new MainWindow;
        QSettings s(userIniPath, QSettings::IniFormat);
        QCOMPARE(s.value("config/IP").toString(), QString("192.168.1.1"));
        QCOMPARE(s.value("config/PORT").toString(), QString("8080"));
        QCOMPARE(A::netAddress[0], QString("192.168.1.1"));
        w->closeWithoutQuestion();
    }

    void modelChoiceInstallsLanguageAndMenus()
    {
        zptest::resetStore(0);
        Loginwindow login;
        login.MainWindow_Select(2);
        MainWindow *w = login.currentMainWindow();
        QVERIFY(w);
        QCOMPARE(A::lastInputChannel, 15);
        QCOMPARE(A::chNameIniPath, QString("./translations/CHNameP20.ini"));
        // No settings file: English, written back.
        QCOMPARE(A::language, 1);
        QSettings s(userIniPath, QSettings::IniFormat);
        QCOMPARE(s.value("config/language").toString(), QString("1"));
        QMenuBar *bar = w->menuBar();
        QTRY_VERIFY(menuTexts(bar).contains("connect"));
        QVERIFY(menuTexts(bar).contains("System Settings"));

        // Switching to Chinese changes the menus and is kept.
        QAction *chinese = nullptr;
        // value(0) gives null for an empty submenu instead of asserting, and the check after the
        // loop then fails cleanly.
        for (QAction *a : w->systemMenuItem()->actions())
            if (a->menu())
                chinese = a->menu()->actions().value(0);
        QVERIFY(chinese);
        chinese->trigger();
        QCOMPARE(A::language, 0);
        QTRY_VERIFY(menuTexts(bar).contains(QString::fromUtf8("连接")));
        QVERIFY(menuTexts(bar).contains(QString::fromUtf8("系统设定")));
        QSettings s2(userIniPath, QSettings::IniFormat);
        QCOMPARE(s2.value("config/language").toString(), QString("0"));
        // Choosing the active language again writes nothing.
        QFile::remove(userIniPath);
        // With the file gone, any write would bring it back, so its absence proves that nothing
        // was saved.
        chinese->trigger();
        QVERIFY(!QFile::exists(userIniPath));
        w->closeWithoutQuestion();
    }

    void unknownLanguageStillGivesMenus()
    {
        // A language the program does not have would install no translation
        // and leave every menu without text.
        zptest::resetStore(0);
        // The bad value has to be on disk before the model is chosen, since the language is
        // settled during that step.
        writeIniConfig(userIniPath, "language", "2");
        Loginwindow login;
        login.MainWindow_Select(0);
        MainWindow *w = login.currentMainWindow();
        QVERIFY(w);
        QCOMPARE(A::language, 1);
        QTRY_VERIFY(menuTexts(w->menuBar()).contains("connect"));
        QVERIFY(menuTexts(w->menuBar()).contains("System Settings"));
        QSettings s(userIniPath, QSettings::IniFormat);
        QCOMPARE(s.value("config/language").toString(), QString("1"));
        w->closeWithoutQuestion();
    }

    void resetMetersClearsEverything()
    {
        zptest::resetStore(0);
        auto *w = new MainWindow;
        w->overviewPage()->setMeterL(90);
        w->homePage()->setMeterR(50);
        A::inputParams[3].meterLeft = 77;
        A::outputParams[12].meterRight = 66;
        A::slaveOutputParams[7].meterLeft = 55;
        // Created after the meters are seeded, so it counts only what resetMeters() emits: one
        // signal for the whole reset, not one per channel.
        QSignalSpy spy(w, SIGNAL(vumeterChange()));
        w->resetMeters();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(w->overviewPage()->meterL(), 0);
        QCOMPARE(w->homePage()->meterR(), 0);
        QCOMPARE(A::inputParams[3].meterLeft, 0);
        QCOMPARE(A::outputParams[12].meterRight, 0);
        QCOMPARE(A::slaveOutputParams[7].meterLeft, 0);
        w->closeWithoutQuestion();
    }

    void closeAsksFirst()
    {
        zptest::resetStore(0);
        // The QPointer turns null once the window is deleted, which shows that an accepted close
        // also destroys it.
        QPointer<MainWindow> w = new MainWindow;
        w->show();
        QSignalSpy logClose(w.data(), SIGNAL(LogClose()));
        // The answer is arranged before close(), because the message box blocks until it is
        // answered.
        zptest::answerNextMessageBox(QMessageBox::No);
        w->close();
        // LogClose is emitted even though this close is refused.
        QCOMPARE(logClose.count(), 1);
        QVERIFY(w && w->isVisible());
        zptest::answerNextMessageBox(QMessageBox::Yes);
        w->close();
        // Deletion may wait for the event loop, so this polls.
        QTRY_VERIFY(w.isNull());
    }

    void overlayFollowsResize()
    {
        zptest::resetStore(0);
        auto *w = new MainWindow;
        // A maximised window would not take the size requested below.
        w->setWindowState(Qt::WindowNoState);
        w->show();
        w->setLabel("wait");
        w->resize(1200, 800);
        // Compared with the window's actual size, as the window system may not grant exactly 1200
        // x 800.
        QTRY_COMPARE(w->overlay()->geometry(), QRect(0, 0, w->width(), w->height()));
        QVERIFY(w->overlay()->isVisible());
        w->hideLabel();
        QVERIFY(w->overlay()->isHidden());
        w->closeWithoutQuestion();
    }

    // At its smallest the window still holds every page and title strip whole
    // (the slave container's strip row has a fixed height).
    void smallestWindowHoldsEveryPage_data()
    {
        // These two models have the most and the fewest title strip meters, 52 and 30.
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP20") << 2;
    }
    void smallestWindowHoldsEveryPage()
    {
        QFETCH(int, model);
        zptest::resetStore(model);
        auto *w = new MainWindow;
        zptest::LanguageGuard chinese(":/translations/ch.qm"); // the menus get their texts
        w->setWindowState(Qt::WindowNoState);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The "EX" mark of a present slave unit makes the status bar taller.
        w->slaveIndicator()->show();
        // Delivers the pending layout requests, so that the minimum size read next already
        // includes the indicator.
        QCoreApplication::sendPostedEvents();
        QVERIFY(w->minimumWidth() >= 1050 && w->minimumHeight() >= 700);
        w->resize(w->minimumSize());
        QTRY_COMPARE(w->size(), w->minimumSize());
        const QWidget *pages[] = {w->overviewPage(), w->homePage(), w->slaveOverviewPage(), w->slaveContainerPage()};
        // Only the current page of a stack is sure to be laid out, so the parent's height is
        // measured instead of the page's own.
        for (const QWidget *page : pages) // the pages' stack area
            QVERIFY2(page->parentWidget()->height() >= page->minimumSizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2 of %3").arg(page->objectName())
                                    .arg(page->parentWidget()->height()).arg(page->minimumSizeHint().height())));
        QVERIFY(w->titleStripWidget()->height() >= w->titleStripWidget()->minimumSizeHint().height());
        w->closeWithoutQuestion();
    }

    void fxModeBlockGoesToTheRightRecord()
    {
        zptest::resetStore(0);
        auto *w = new MainWindow;
        // Each byte holds its offset plus one, so an expected value reveals where a field sits:
        // wahWahParam[0] is 7, hence offset 6, and modeFxParam[8] is 47, the last byte.
        QByteArray block;
        for (int i = 0; i < 47; ++i)
            block.append(char(i + 1));
        w->parseFxModeBlock(2, block);
        const EFF_Param &r = A::effParams[2];
        QCOMPARE(r.modeId, quint8(1));
        QCOMPARE(r.modeSelect[4], quint8(6));
        QCOMPARE(r.wahWahParam[0], quint8(7));
        QCOMPARE(r.distortionParam[0], quint8(12));
        QCOMPARE(r.pitchShiftParam[0], quint8(21));
        QCOMPARE(r.reverbDelayParam[11], quint8(38));
        QCOMPARE(r.modeFxParam[8], quint8(47));
        // The third argument selects the slave unit's records instead of the main ones.
        w->parseFxModeBlock(1, block, true);
        QCOMPARE(A::slaveEffParams[1].modeFxParam[8], quint8(47));
        // Out of range or short: nothing outside the records is touched.
        w->parseFxModeBlock(4, block);
        w->parseFxModeBlock(2, block, true);
        // Three bytes reach only modeId and the first two modeSelect entries: modeSelect[1]
        // becomes 3, while wahWahParam[0] keeps its 0.
        w->parseFxModeBlock(0, block.left(3));
        QCOMPARE(A::effParams[0].modeSelect[1], quint8(3));
        QCOMPARE(A::effParams[0].wahWahParam[0], quint8(0));
        w->closeWithoutQuestion();
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not a header.
ZP_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
