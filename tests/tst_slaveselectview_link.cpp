// The slave overview of a main window linked to the console stand-in on
// 127.0.0.1 in slave mode: the slave data block shown, the slave levels, a
// fader sent routed and a relayed console change shown.
#include <QLabel>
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
#include "slaveselectview.h"
#include "slavetitelalllevel.h"
#include "testutil.h"
#include "vumeter2.h"

using A = AllData;
using zptest::hexBytes;

namespace {
// The head of the slave data block: mute and PFL of the 27 slave
// channels, gain and 48 V of the 16 inputs. The console may end the block
// anywhere; the rest of the store stays.
QByteArray slaveBlockHead()
{
    QByteArray b;
    for (int s = 0; s < 27; ++s)
        b.append(char(s == 1 || s == 20 ? 127 : 0)); // mute of input 2 and output 2
    for (int s = 0; s < 27; ++s)
        b.append(char(s == 17 ? 127 : 0)); // PFL of effect return 1
    b.append(QByteArray(16, char(10)));
    for (int s = 0; s < 16; ++s)
        b.append(char(s == 4 ? 127 : 0)); // 48 V of input 5
    return b;
}
} // namespace

class TestSlaveSelectViewLink : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;

    template <class T>
    T *w(const char *name)
    {
        return window->slaveOverviewPage()->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase() { zptest::ConsoleLink::prepare(this); }
    void init() { QVERIFY(link.start()); }
    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }

    void slaveOverviewFollowsTheConsole()
    {
        zptest::resetStore(0);
        zptest::ConsoleRole role;
        role.model = 0;
        role.dumpItems = A::buildAllDataItems();
        QByteArray report(64, char(20));
        report[A::mainChannel + 1] = char(100); // left main level
        report.append(char(1));                 // the slave unit is there, with its levels
        for (int i = 0; i < 30; ++i)
            report.append(char(60 + i));
        role.statusReport = report;
        role.statusEveryMs = 100;
        role.slaveData = slaveBlockHead();
        zptest::ConsoleStandIn *console = &link.console();
        link.play(role);

        window = link.showWindow(0);
        QVERIFY(link.link());
        QTRY_COMPARE(A::slavePresent, 1);

        // Into slave mode: the page asks for the slave data and shows it.
        auto *slaveButton = window->findChild<QToolButton *>("toolButton_MAIN_SLAVE");
        QTest::mouseClick(slaveButton, Qt::LeftButton);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveOverviewPage()));
        QCOMPARE(A::slavePosition, 1);
        QTRY_VERIFY(console->goodPayloads().contains(hexBytes("FF F2 C0")));
        QTRY_COMPARE(w<QToolButton>("toolButton_mute_CH2")->styleSheet(),
                     QString::fromLatin1(OverviewLooks::muteOnStyle));
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(w<QToolButton>("toolButton_mute_SUB2")->styleSheet(),
                 QString::fromLatin1(OverviewLooks::muteOnStyle));
        QCOMPARE(w<QToolButton>("toolButton_mute_CH1")->styleSheet(),
                 QString::fromLatin1(OverviewLooks::switchOffStyle));
        QCOMPARE(w<QToolButton>("toolButton_PFL_EFF1")->styleSheet(),
                 QString::fromLatin1(OverviewLooks::pflOnStyle));
        QCOMPARE(w<QToolButton>("toolButton_48V_CH5")->styleSheet(),
                 QString::fromLatin1(OverviewLooks::phantomOnStyle));

        // Status reports move the slave meters, the title strip's and the main meter.
        QTRY_COMPARE(zptest::LevelPeek::left(w<Vumeter2>("vumeter_in_L_0")), 60.0);
        QCOMPARE(zptest::LevelPeek::left(w<Vumeter2>("vumeter_in_L_18")), 78.0);
        QCOMPARE(zptest::LevelPeek::left(w<Vumeter2>("vumeter_out_L_7")), 86.0);
        QCOMPARE(zptest::LevelPeek::left(w<Vumeter2>("vumeter_in_R_3")), 89.0);
        auto *strip = window->findChild<SlaveTitelalllevel *>();
        QVERIFY(strip);
        QVERIFY(strip->isVisible());
        QCOMPARE(zptest::leftOf(strip->findChild<QWidget *>("widget_LEV_28")), 86.0);
        QTRY_COMPARE(window->slaveOverviewPage()->meterL(), 100);
        QCOMPARE(w<QProgressBar>("progressBar_L2")->value(), 100);

        // A fader moved on the page reaches the console, routed to the slave.
        w<DSlider>("horizontalSlider_CH3")->setValue(123);
        QTRY_VERIFY(console->goodPayloads().contains(hexBytes("E2 01 01 66 7B")));
        QCOMPARE(A::slaveInputParams[2].fader, 123);
        QCOMPARE(console->value(hexBytes("E2 01 01 66")), hexBytes("7B"));

        // A change made on the slave unit, relayed by the console, shows and
        // is not sent back.
        const int before = console->goodPayloads().size();
        console->sendFrame(hexBytes("E2 01 02 67 7F"));
        QTRY_COMPARE(w<QToolButton>("toolButton_mute_CH4")->styleSheet(),
                     QString::fromLatin1(OverviewLooks::muteOnStyle));
        QCOMPARE(A::slaveInputParams[3].mute, 127);
        // A fader moved after it: an echo would reach the console first.
        w<DSlider>("horizontalSlider_CH3")->setValue(124);
        QTRY_VERIFY(console->goodPayloads().mid(before).contains(hexBytes("E2 01 01 66 7C")));
        for (const QByteArray &p : console->goodPayloads().mid(before))
            QVERIFY2(!p.startsWith(hexBytes("E2 01 02")) && p.at(0) != char(MSG_MUTE), p.toHex(' ').constData());
    }
};

ZP_TEST_MAIN(TestSlaveSelectViewLink)
#include "tst_slaveselectview_link.moc"
