// DCA dialog in the main window: the menu entry, ENTER of a DCA strip after
// Escape or a close, and the notices between the dialog and the overview.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "controlkit.h"
#include "dca.h"
#include "dslider.h"
#include "mainwindow.h"
#include "overviewlooks.h"
#include "selectview.h"
#include "testutil.h"

using A = AllData;

// Drives the dialog as a user would, through the menu and the overview's buttons, in a main window
// made anew for each test. Group numbers in the code count from zero while button names count from
// one, so toolButton_enter_DCA4 stands for group 3.
class TestDCAWindow : public QObject
{
    Q_OBJECT
    MainWindow *window = nullptr;
    // Owned by the window as its child; valid from init until cleanup deletes the window.
    DCA *dca = nullptr;

    QToolButton *overviewButton(const QString &name)
    {
        // Searches inside the overview only, so a button of the dialog cannot be returned by
        // mistake. An unknown name gives null, which callers do not check.
        return window->findChild<SelectView *>()->findChild<QToolButton *>(name);
    }
    QAction *menuEntry()
    {
        // The text is looked up in QLabel's translation context, so the entry is found in whatever
        // language is active. The first match wins.
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == QLabel::tr("DCA编组"))
                return a;
        return nullptr;
    }

private slots:
    void init()
    {
        zptest::resetStore(0);
        window = new MainWindow;
        // sendEvent delivers the event at once, so the window has handled it before the test body
        // starts.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        dca = window->findChild<DCA *>();
        QVERIFY(dca);
    }
    void cleanup()
    {
        window->closeWithoutQuestion();
        delete window;
        window = nullptr;
    }

    void menuShowsTheCurrentGroup()
    {
        // Channel 3 is no DCA strip: the menu must then open the first group and leave the current
        // channel alone.
        A::currentChannel = 3;
        QAction *entry = menuEntry();
        QVERIFY(entry);
        entry->trigger();
        QVERIFY(dca->isVisible());
        QCOMPARE(dca->shownGroup(), 0);
        QCOMPARE(A::currentChannel, 3);
        QCOMPARE(dca->windowTitle(), QStringLiteral("DCA编组"));
        dca->close();
        // Through a DCA strip the dialog shows that group and keeps it current.
        overviewButton("toolButton_enter_DCA4")->click();
        QVERIFY(dca->isVisible());
        QCOMPARE(dca->shownGroup(), 3);
        // Unlike the menu, entering through a strip also moves the current channel to that
        // group's.
        QCOMPARE(A::currentChannel, A::dcaChannel1 + 3);
    }

    void enterAfterEscapeShowsTheDialog_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("title-bar close") << false;
    }
    void enterAfterEscapeShowsTheDialog()
    {
        QFETCH(bool, escape);
        window->show();
        overviewButton("toolButton_enter_DCA2")->click();
        QVERIFY(dca->isVisible());
        QVERIFY(dca->isShown());
        QCOMPARE(dca->shownGroup(), 1);
        // The two rows leave the dialog by different paths, a key press and a close event. Both
        // must clear isShown along with isVisible, or the next ENTER could take the dialog for
        // open.
        if (escape)
            QTest::keyClick(dca, Qt::Key_Escape);
        else
            dca->close();
        QVERIFY(!dca->isVisible());
        QVERIFY(!dca->isShown());
        // Written straight to the store while the dialog is hidden, so the value 190 below shows
        // that ENTER loads the group afresh.
        A::dcaParams[4].fader = 190;
        overviewButton("toolButton_enter_DCA5")->click();
        QVERIFY(dca->isVisible());
        QVERIFY(dca->isShown());
        QCOMPARE(dca->shownGroup(), 4);
        QCOMPARE(dca->findChild<DSlider *>("horizontalSlider_DCA")->value(), 190);
        // While open, another strip switches the group without a new show.
        overviewButton("toolButton_enter_DCA7")->click();
        QCOMPARE(dca->shownGroup(), 6);
        dca->close();
    }

    void dialogAndOverviewFollowEachOther()
    {
        window->show();
        overviewButton("toolButton_enter_DCA1")->click();
        SelectView *overview = window->findChild<SelectView *>();
        auto *overviewFader = overview->findChild<DSlider *>("horizontalSlider_DCA1");
        auto *dialogFader = dca->findChild<DSlider *>("horizontalSlider_DCA");
        // The spies are set up after the dialog is open, so the counts cover only the changes made
        // below.
        QSignalSpy overviewSent(overview, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy dialogSent(dca, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

        dialogFader->setValue(170);
        QCOMPARE(overviewFader->value(), 170);
        dca->findChild<QToolButton *>("toolButton_DCA_Mute")->click();
        QCOMPARE(overviewButton("toolButton_mute_DCA1")->styleSheet(),
                 QString::fromLatin1(OverviewLooks::muteOnStyle));
        // One message for the fader and one for the mute. The overview follows without sending,
        // otherwise each change would go out twice.
        QCOMPARE(dialogSent.count(), 2);
        QCOMPARE(overviewSent.count(), 0);

        overviewFader->setValue(30);
        QCOMPARE(dialogFader->value(), 30);
        overviewButton("toolButton_mute_DCA1")->click();
        QCOMPARE(dca->findChild<QToolButton *>("toolButton_DCA_Mute")->styleSheet(),
                 QString::fromLatin1(OverviewLooks::switchOffStyle));
        // The overview's clear redraws the dialog's members.
        A::dcaParams[0].member[2] = 127;
        // The store was changed directly, which notifies nobody, so the dialog has to be reloaded.
        // member[2] is CH3.
        dca->loadCurrentDCA();
        QCOMPARE(dca->findChild<QToolButton *>("toolButton_CH3")->styleSheet(), QString::fromLatin1(ControlKit::switchOnStyle));
        overviewButton("toolButton_Clear_DCA1")->click();
        QCOMPARE(dca->findChild<QToolButton *>("toolButton_CH3")->styleSheet(),
                 QString::fromLatin1(OverviewLooks::switchOffStyle));
        // Fader, mute and clear, all sent by the overview; the dialog's count stays at 2 because
        // it only follows.
        QCOMPARE(overviewSent.count(), 3);
        QCOMPARE(dialogSent.count(), 2);
        dca->close();
    }
};

ZP_TEST_MAIN(TestDCAWindow)
#include "tst_dca_window.moc"
