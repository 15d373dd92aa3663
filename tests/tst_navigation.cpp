// Page switching, slave mode, link mode and the window lock.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consolelink.h"
#include "dca.h"
#include "mainview.h"
#include "mainwindow.h"
#include "selectview.h"
#include "slave_mainview.h"
#include "slaveselectview.h"
#include "testutil.h"

using A = AllData;

namespace {
// Counts the recorded signals whose second argument holds the given bytes at offsets 9 and 10. The
// spy only sees emissions made after it was built, so a test creates it just before the action it
// measures.
int payloadCount(const QSignalSpy &sent, quint8 code, quint8 second)
{
    int n = 0;
    for (const QList<QVariant> &args : sent) {
        const QByteArray f = args.at(1).toByteArray();
        // The size check keeps both offsets in range. The quint8 casts matter where char is
        // signed: a 0xFF byte would otherwise read as -1 and never equal 255.
        if (f.size() > 11 && quint8(f[9]) == code && quint8(f[10]) == second)
            ++n;
    }
    return n;
}

QToolButton *mainSlaveButton(MainWindow *w)
{
    return w->findChild<QToolButton *>("toolButton_MAIN_SLAVE");
}
} // namespace

// QtTest runs each private slot as a test, apart from init() and cleanup(), which wrap every one.
// A new test must go in that section to be run.
class TestNavigation : public QObject
{
    Q_OBJECT
    MainWindow *window = nullptr;

private slots:
    void init()
    {
        // AllData is static and outlives each window, so the store is reset before the constructor
        // can read values left by the previous test.
        zptest::resetStore(0);
        window = new MainWindow;
    }
    void cleanup()
    {
        window->closeWithoutQuestion();
    }

    void enterInterfaceByRange()
    {
        window->enterInterface(5);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->homePage()));
        QCOMPARE(A::currentChannel, 5);
        // Leaves the home page first; otherwise the next check would pass even if enterInterface()
        // did nothing.
        window->enterSelectWindow();
        window->enterInterface(A::mainChannel);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->homePage()));
        // Feedback, MP3 and slave indices do nothing.
        window->enterSelectWindow();
        for (int ch : {A::feedBackChannel1, A::mp3Channel, 100, A::mainChannel + 1})
            window->enterInterface(ch);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->overviewPage()));
        // A DCA index opens the dialog once and loads the group.
        DCA *dca = window->findChild<DCA *>();
        window->enterInterface(A::dcaChannel1 + 2);
        QVERIFY(dca->isShown());
        QCOMPARE(dca->shownGroup(), 2);
        // The dialog is still open here, so this call has to switch the group: offset 5 from
        // dcaChannel1 gives group 5, counted from zero.
        window->enterInterface(A::dcaChannel1 + 5);
        QCOMPARE(dca->shownGroup(), 5);
        dca->close();
    }

    void slaveModeNeedsTheSlaveUnit()
    {
        QVERIFY(zptest::linkThroughSlots(window));
        window->show();
        // The answer is arranged before the click because a modal box would hold up click() until
        // it is closed.
        zptest::answerNextMessageBox(QMessageBox::Ok);
        mainSlaveButton(window)->click();
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->overviewPage()));
        QCOMPARE(A::slavePosition, 0);

        A::slavePresent = 1;
        QSignalSpy sent(window, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        mainSlaveButton(window)->click();
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveOverviewPage()));
        QCOMPARE(A::slavePosition, 1);
        QCOMPARE(mainSlaveButton(window)->text(), QString("EX"));
        QCOMPARE(A::slaveViewEntered, 1);
        QCOMPARE(payloadCount(sent, 0xFF, 0xF2), 1); // slave data request, never routed
        QVERIFY(!window->isEnabled());
        // Slave mode ignores master indices.
        window->enterInterface(3);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveOverviewPage()));
        window->enterInterface(A::slaveOutputChannel1);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveContainerPage()));

        // Slave data arrives: no further requests on this link.
        window->CommunicationData(QByteArray("\xF2\xC0", 2) + QByteArray(2864, '\0'));
        // The 2866-byte reply must unlock the window before the next click, since click() does
        // nothing on a disabled button.
        QVERIFY(window->isEnabled());
        QVERIFY(!window->isSlaveDataPending());
        mainSlaveButton(window)->click(); // back to the home page
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->homePage()));
        QCOMPARE(A::slavePosition, 0);
        A::slavePresent = 0;
        // The unit is now absent, yet entry works and returns to the container page shown last.
        // The request count stays at 1 across both entries.
        mainSlaveButton(window)->click(); // entered once: the home page may go back
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveContainerPage()));
        QCOMPARE(payloadCount(sent, 0xFF, 0xF2), 1);
    }

    void slaveEntryWhileUnlinkedNeverLocksTheWindow()
    {
        A::slavePresent = 1;
        QSignalSpy sent(window, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        mainSlaveButton(window)->click();
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveOverviewPage()));
        QVERIFY(window->isEnabled());
        // isHidden() reads the overlay's own state, whereas isVisible() would also be false merely
        // because its window was not shown.
        QVERIFY(window->overlay()->isHidden());
        QCOMPARE(sent.count(), 0);
    }

    void linkModeQuestion()
    {
        QMenu *linkMenu = nullptr;
        // Finds the menu by shape, not title: two entries, the first checkable. Adding an entry to
        // it breaks this search.
        for (QAction *a : window->menuBar()->actions())
            if (a->menu() && a->menu()->actions().size() == 2 && a->menu()->actions()[0]->isCheckable())
                linkMenu = a->menu();
        QVERIFY(linkMenu);
        QAction *mode1 = linkMenu->actions()[1];
        // Seeds a partner so both answers leave a trace: No keeps 5, Yes turns it into 100.
        A::inputParams[4].linkPartner = 5;
        QSignalSpy sent(window, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::answerNextMessageBox(QMessageBox::No);
        mode1->trigger();
        QCOMPARE(A::linkMode, 0);
        QCOMPARE(A::inputParams[4].linkPartner, 5);
        // trigger() toggles a checkable action before its handlers run, so a refusal has to
        // restore the old check mark.
        QVERIFY(!mode1->isChecked());
        QCOMPARE(sent.count(), 0);
        zptest::answerNextMessageBox(QMessageBox::Yes);
        mode1->trigger();
        QCOMPARE(A::linkMode, 1);
        QCOMPARE(A::inputParams[4].linkPartner, 100);
        QVERIFY(mode1->isChecked());
        QCOMPARE(payloadCount(sent, 0xFC, 0x01), 1);
    }

    void interfaceLockOnlyWhileLinked()
    {
        // The same call is made before and after linking: first it must be ignored, then it must
        // disable the window.
        window->interfaceEnabled(false);
        QVERIFY(window->isEnabled());
        QVERIFY(zptest::linkThroughSlots(window));
        window->interfaceEnabled(false);
        QVERIFY(!window->isEnabled());
        window->interfaceEnabled(true);
        QVERIFY(window->isEnabled());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after its
// definition.
ZP_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
