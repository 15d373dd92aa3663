// The master console's dialogs while the slave unit is shown: a main window
// linked to the console stand-in in slave mode, its DCA and feedback dialogs
// open beside the slave pages, every edit reaching the master unrouted.
#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "dca.h"
#include "dslider.h"
#include "feedbackdialog.h"
#include "feedbackdialogform.h"
#include "mainwindow.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

class TestMasterDialogsSlaveMode : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;

    QAction *menuEntry(const QString &text)
    {
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return nullptr;
    }

private slots:
    void initTestCase() { zptest::ConsoleLink::prepare(this); }
    void init()
    {
        zptest::resetStore(0);
        QVERIFY(link.open(0, zptest::Wire::Tcp, true));
        window = link.window();
        QCOMPARE(A::slavePosition, 1);
        // Menus and selectors take their texts from a language change, as at start-up.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }

    void editsReachTheMasterUnrouted_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("DCA3 fader") << "fader" << hexBytes("01 39 78");
        QTest::newRow("DCA3 member CH2") << "member" << hexBytes("2A 39 01 7F");
        QTest::newRow("DCA3 mute") << "mute" << hexBytes("02 39 7F");
        QTest::newRow("feedback 1 to SUB1") << "feedback" << hexBytes("13 35 00 7F");
    }
    void editsReachTheMasterUnrouted()
    {
        QFETCH(QString, edit);
        QFETCH(QByteArray, payload);
        zptest::ConsoleStandIn &console = link.console();
        if (edit == "feedback") {
            auto *dialog = window->findChild<FeedBackDialog *>();
            QVERIFY(dialog);
            dialog->show();
            dialog->form()->toolButton_SUB[0]->click();
            dialog->close();
        } else {
            // The menu entry opens the dialog beside the slave pages.
            QAction *entry = menuEntry(QLabel::tr("DCA编组"));
            QVERIFY(entry);
            entry->trigger();
            auto *dca = window->findChild<DCA *>();
            QVERIFY(dca->isVisible());
            dca->findChild<QToolButton *>("toolButton_DCA3")->click();
            QCOMPARE(dca->shownGroup(), 2);
            if (edit == "fader")
                dca->findChild<DSlider *>("horizontalSlider_DCA")->setValue(0x78);
            else if (edit == "member")
                dca->findChild<QToolButton *>("toolButton_CH2")->click();
            else
                dca->findChild<QToolButton *>("toolButton_DCA_Mute")->click();
            dca->close();
        }
        QTRY_VERIFY(zptest::sawPayload(console, payload));
        QCOMPARE(zptest::countPayload(console, hexBytes("E2 01") + payload.left(2)), 0);
        // The slave pages keep their route.
        QCOMPARE(A::slavePosition, 1);
    }
};

ZP_TEST_MAIN(TestMasterDialogsSlaveMode)
#include "tst_master_dialogs_slave_mode.moc"
