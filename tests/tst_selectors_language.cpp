// A language switch in the main window while a channel selector of the home
// page or of the slave container holds the focus: the selectors are filled
// again in the new language and show the same channels, and the page keeps
// the channels and the strips it had.
#include <QApplication>
#include <QtTest>

#include "alldata.h"
#include "consolelink.h"
#include "dcombobox.h"
#include "dslider.h"
#include "languageguard.h"
#include "mainview.h"
#include "mainviewform.h"
#include "mainwindow.h"
#include "slave_mainview.h"
#include "slavemainviewform.h"
#include "testutil.h"

using A = AllData;

class TestSelectorsLanguage : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;

private slots:
    void initTestCase() { zptest::ConsoleLink::prepare(this); }
    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }

    void languageSwitchKeepsTheShownChannels_data()
    {
        QTest::addColumn<bool>("slave");
        QTest::addColumn<bool>("inputSide");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("entry");
        QTest::newRow("slave input selector, effect return 2") << true << true << 118 << 17;
        QTest::newRow("slave output selector, output 7") << true << false << 125 << 6;
        QTest::newRow("home input selector, effect return 2") << false << true << -2 << -2;
        QTest::newRow("home output selector, aux 3") << false << false << -3 << -3;
    }
    void languageSwitchKeepsTheShownChannels()
    {
        QFETCH(bool, slave);
        QFETCH(bool, inputSide);
        QFETCH(int, channel);
        QFETCH(int, entry);
        zptest::resetStore(0);
        if (channel == -2) {
            channel = A::effChannel1 + 1;
            entry = channel;
        } else if (channel == -3) {
            channel = A::auxChannel1 + 2;
            entry = channel - A::subChannel1 + 1;
        }
        QVERIFY(link.open(0, zptest::Wire::Tcp, slave));
        window = link.window();
        // Menus and selectors take their texts from a language change, as at start-up.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);

        // Distinct faders show which channel each strip holds.
        A::slaveInputParams[0].fader = 11;
        A::slaveEffParams[1].fader = 77;
        A::slaveOutputParams[0].fader = 22;
        A::slaveOutputParams[6].fader = 66;
        A::inputParams[0].fader = 33;
        A::effParams[1].fader = 88;
        A::outputParams[A::auxChannel1 + 2 - A::subChannel1].fader = 99;
        window->enterInterface(channel);

        QWidget *page = slave ? static_cast<QWidget *>(window->slaveContainerPage()) : window->homePage();
        QCOMPARE(window->currentPage(), page);
        DComboBox *selector = nullptr;
        DSlider *fader = nullptr;
        if (slave) {
            Ui_Slavemainview *ui = window->slaveContainerPage()->form();
            selector = inputSide ? ui->comboBox_INCH : ui->comboBox_OUTCH;
            fader = inputSide ? ui->horizontalSlider_Input : ui->horizontalSlider_Output;
        } else {
            Ui_MainView *ui = window->homePage()->form();
            selector = inputSide ? ui->comboBox_INCH : ui->comboBox_OUTCH;
            fader = inputSide ? ui->horizontalSlider_Input : ui->horizontalSlider_Output;
        }
        auto shown = [&] {
            if (slave)
                return inputSide ? window->slaveContainerPage()->inputChannel()
                                 : window->slaveContainerPage()->outputChannel();
            return inputSide ? window->homePage()->inputChannelShown() : window->homePage()->outputChannelShown();
        };
        QCOMPARE(shown(), channel);
        QCOMPARE(selector->currentIndex(), entry);
        const int faderValue = fader->value();
        QVERIFY(faderValue != 0);
        const QString before = selector->itemText(entry);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

        for (int step = 0; step < 2; ++step) {
            // The selector holds the focus while the language changes.
            QApplication::setActiveWindow(window);
            selector->setFocus();
            QTRY_VERIFY(selector->hasFocus());
            {
                // The other language, and back when it is removed.
                zptest::LanguageGuard english(":/translations/en.qm");
                QVERIFY(english.loaded);
                if (step == 0)
                    QVERIFY(selector->itemText(entry) != before);
            }
            QCOMPARE(selector->itemText(entry), before);
            QCOMPARE(shown(), channel);
            QCOMPARE(A::currentChannel, channel);
            QCOMPARE(selector->currentIndex(), entry);
            QCOMPARE(fader->value(), faderValue);
        }
        QCOMPARE(sent.count(), 0);
    }
};

ZP_TEST_MAIN(TestSelectorsLanguage)
#include "tst_selectors_language.moc"
