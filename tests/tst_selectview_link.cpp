// The overview of a main window linked to the console stand-in on 127.0.0.1:
// the dump shown, moving meters, a console-side change and a fader sent.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "dslider.h"
#include "mainwindow.h"
#include "meterpeek.h"
#include "overviewlooks.h"
#include "selectview.h"
#include "testutil.h"
#include "vumeter2.h"

using A = AllData;
using zptest::hexBytes;

class TestSelectViewLink : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;

    template <class T>
    T *w(const char *name)
    {
        return window->overviewPage()->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase() { zptest::ConsoleLink::prepare(this); }
    void init() { QVERIFY(link.start()); }
    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }

    void overviewFollowsTheConsole()
    {
        // The console's store, as its dump tells it.
        zptest::resetStore(1);
        for (Input_Param &r : A::inputParams)
            r.linkPartner = 100;
        A::inputParams[3].fader = 150;
        A::inputParams[5].mute = 127;
        A::inputParams[A::stereo1Channel].pan = 160;
        A::outputParams[A::mainChannel - A::subChannel1].fader = 180;
        A::dcaParams[2].fader = 66;
        zptest::ConsoleRole role;
        role.model = 1;
        role.dumpItems = A::buildAllDataItems();
        QByteArray report(56, char(77));
        report[A::mainChannel + 1] = char(100); // left main level
        report.append(char(0));                 // no slave unit
        role.statusReport = report;
        role.statusEveryMs = 100;
        zptest::ConsoleStandIn *console = &link.console();
        link.play(role);

        window = link.showWindow(1);
        QCOMPARE(w<DSlider>("horizontalSlider_CH4")->value(), 0);

        QVERIFY(link.link());

        // The dump is shown.
        QTRY_COMPARE(w<DSlider>("horizontalSlider_CH4")->value(), 150);
        QCOMPARE(w<QLabel>("label_CH4")->text(), A::faderLabelText(150));
        QCOMPARE(w<QToolButton>("toolButton_mute_CH6")->styleSheet(),
                 QString::fromLatin1(OverviewLooks::muteOnStyle));
        QCOMPARE(w<DSlider>("horizontalSlider_ST1_Pan")->value(), 160);
        QCOMPARE(w<DSlider>("horizontalSlider_Main")->value(), 180);
        QCOMPARE(w<DSlider>("horizontalSlider_DCA3")->value(), 66);

        // Status reports move the strip meters and the main meter.
        QTRY_COMPARE(zptest::LevelPeek::left(w<Vumeter2>("vumeter_in_L_0")), 77.0);
        QCOMPARE(zptest::LevelPeek::left(w<Vumeter2>("vumeter_out_R_Aux_5")), 77.0);
        QTRY_COMPARE(window->overviewPage()->meterL(), 100);
        QCOMPARE(w<QProgressBar>("progressBar_L1")->value(), 90);
        QCOMPARE(w<QProgressBar>("progressBar_L2")->value(), 100);
        QCOMPARE(w<QProgressBar>("progressBar_R1")->value(), 77);

        // A mute switched on the console shows on the page, nothing goes back.
        const int before = console->goodPayloads().size();
        console->sendFrame(hexBytes("02 02 7f"));
        QTRY_COMPARE(w<QToolButton>("toolButton_mute_CH3")->styleSheet(),
                     QString::fromLatin1(OverviewLooks::muteOnStyle));

        // A fader moved on the page reaches the console, and after any
        // echo of the mute: none came before it.
        w<DSlider>("horizontalSlider_CH2")->setValue(123);
        QTRY_VERIFY(console->goodPayloads().contains(hexBytes("01 01 7b")));
        for (const QByteArray &p : console->goodPayloads().mid(before))
            QVERIFY2(p.at(0) != char(MSG_MUTE), p.toHex(' ').constData());
        w<DSlider>("horizontalSlider_DCA3")->setValue(200);
        QTRY_VERIFY(console->goodPayloads().contains(hexBytes("01 2e c8")));
        QCOMPARE(int(A::dcaParams[2].fader), 200);
    }
};

ZP_TEST_MAIN(TestSelectViewLink)
#include "tst_selectview_link.moc"
