// The home page of a main window linked to the console stand-in on
// 127.0.0.1: the dump, then every detail page opened from the selectors,
// one edit on each reaching the console and one console change on each
// shown with nothing sent back; the strips and Reset on the wire.
#include <QApplication>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "dcombobox.h"
#include "detailpage.h"
#include "dslider.h"
#include "languageguard.h"
#include "mainview.h"
#include "mainviewform.h"
#include "mainwindow.h"
#include "overviewlooks.h"
#include "selectview.h"
#include "standinsession.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

class TestMainViewLink : public QObject
{
    Q_OBJECT
    zptest::StandInSession session;
    MainWindow *window = nullptr;
    zptest::ConsoleStandIn *console = nullptr;

    MainView *home() const { return window->homePage(); }

    // The user picks an item of a selector (which needs the focus).
    bool choose(DComboBox *box, int index)
    {
        QApplication::setActiveWindow(window);
        box->setFocus();
        if (!QTest::qWaitFor([box] { return box->hasFocus(); }))
            return false;
        box->setCurrentIndex(index);
        return true;
    }

    // Payloads the console took after the first `from`, with the code byte.
    QList<QByteArray> takenSince(int from, char code) const
    {
        QList<QByteArray> out;
        for (const QByteArray &p : console->goodPayloads().mid(from))
            if (!p.isEmpty() && p.at(0) == code)
                out << p;
        return out;
    }

private slots:
    void initTestCase() { zptest::StandInSession::prepare(this); }

    void init()
    {
        QVERIFY(session.start());
        console = &session.console();
        zptest::takeFaultWarnings();
    }

    void cleanup()
    {
        window = nullptr;
        QVERIFY(session.finish());
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());
    }

    void everyPageFromTheSelectors()
    {
        // The console's store, as its dump tells it.
        zptest::resetStore(0);
        for (Input_Param &r : A::inputParams)
            r.linkPartner = 100;
        A::inputParams[5].fader = 150;
        A::outputParams[A::mainChannel - A::subChannel1].fader = 190;
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        zptest::playConsole(*console, role);

        zptest::resetStore(0);
        window = session.showWindow();
        zptest::LanguageGuard chinese(":/translations/ch.qm");
        QVERIFY(session.link());
        QTRY_COMPARE(A::inputParams[5].fader, 150);

        // From the overview to the home page.
        window->overviewPage()->findChild<QToolButton *>("toolButton_enter_ST1")->click();
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(home()));
        Ui_MainView *ui = home()->form();
        QCOMPARE(ui->horizontalSlider_Output->value(), 190);

        // Each page from its selector item: one edit goes out, one console
        // change comes in and is shown, and nothing goes back for it.
        struct Step {
            bool input;
            int item;
            int channel;
        };
        const QVector<Step> steps = {
            {true, 5, 5},
            {true, A::digitalChannel, A::digitalChannel},
            {true, A::stereo2Channel, A::stereo2Channel},
            {true, A::effChannel1 + 1, A::effChannel1 + 1},
            {false, 2, A::subChannel2},
            {false, 12, A::lastAuxChannel},
            {false, 0, A::mainChannel},
        };
        for (const Step &s : steps) {
            const QByteArray tag = QByteArray::number(s.channel);
            if (!s.input && s.item == 0) // MAIN is on the selector already: step off it first
                QVERIFY(choose(ui->comboBox_OUTCH, 1));
            QVERIFY2(choose(s.input ? ui->comboBox_INCH : ui->comboBox_OUTCH, s.item), tag.constData());
            QCOMPARE(A::currentChannel, s.channel);
            DetailPage *page = home()->pageFor(s.channel);
            QCOMPARE(home()->currentPageWidget(), page->pageWidget());
            auto *eq = page->pageWidget()->findChild<QToolButton *>("toolButton_eq_sw");
            QVERIFY2(eq, tag.constData());
            const int before = console->goodPayloads().size();
            eq->click();
            const QByteArray edit = QByteArray(1, char(MSG_EQ_SWITCH)) + char(s.channel) + char(0x7f);
            QTRY_VERIFY2(takenSince(before, char(MSG_EQ_SWITCH)).contains(edit), tag.constData());
            QCOMPARE(eq->text(), QStringLiteral("开"));

            const int afterEdit = console->goodPayloads().size();
            console->sendFrame(QByteArray(1, char(MSG_EQ_SWITCH)) + char(s.channel) + char(0));
            QTRY_COMPARE(eq->text(), QStringLiteral("关"));
            // The switch turned on again: an echo of the console's change
            // would have gone out before this edit, which the link keeps
            // in order behind it.
            eq->click();
            QTRY_VERIFY2(takenSince(afterEdit, char(MSG_EQ_SWITCH)).contains(edit), tag.constData());
            QCOMPARE(takenSince(afterEdit, char(MSG_EQ_SWITCH)), QList<QByteArray>{edit});
        }

        // The strips: a fader moved on the page reaches the console, a mute
        // from the console shows on the strip and is not sent back.
        int before = console->goodPayloads().size();
        ui->horizontalSlider_Output->setValue(200);
        QTRY_VERIFY(takenSince(before, char(MSG_FADER)).contains(hexBytes("01 33 c8")));
        QVERIFY(choose(ui->comboBox_INCH, 5));
        before = console->goodPayloads().size();
        console->sendFrame(hexBytes("02 05 7f"));
        QTRY_COMPARE(ui->toolButton_Mute_Input->styleSheet(), QString::fromLatin1(OverviewLooks::muteOnStyle));
        // A fader moved after it: an echo of the mute would reach the
        // console before the fader's frame.
        ui->horizontalSlider_Input->setValue(77);
        QTRY_VERIFY(takenSince(before, char(MSG_FADER)).contains(hexBytes("01 05 4d")));
        QCOMPARE(takenSince(before, char(MSG_MUTE)), QList<QByteArray>());

        // Reset on the channel on show.
        ui->toolButton_Reset->click();
        QTRY_VERIFY(console->goodPayloads().contains(hexBytes("fd 05")));
    }
};

ZP_TEST_MAIN(TestMainViewLink)
#include "tst_mainview_link.moc"
