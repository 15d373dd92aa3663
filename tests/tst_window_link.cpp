// The linked main window against the console stand-in: long frames in pieces
// across batches and links, short model replies, the MP3 show flag on its
// own, slave data that never comes, and boxes left waiting by a link reset.
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consolebatch.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "boxwatch.h"
#include "communicationexecute.h"
#include "linkstatus.h"
#include "linkup.h"
#include "mainwindow.h"
#include "selectview.h"
#include "slaveselectview.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::sawPayload;

namespace {
// A status report of the model: every level 0, then the tail (from the slave flag on).
QByteArray statusReport(const QByteArray &tail)
{
    return zptest::ConsoleLink::statusReport(0, false, 0, QByteArray()).chopped(1) + tail;
}
} // namespace

class TestWindowLink : public QObject
{
    Q_OBJECT
    zptest::LinkBench bench;
    zptest::ConsoleLink &link = bench.link;
    zptest::ConsoleStandIn *&console = bench.console;
    MainWindow *&window = bench.window;
    zptest::BoxWatch *&boxes = bench.boxes;

    void linkUp() { QVERIFY(bench.linkUp()); }

    // Pieces of a long frame the link holds, read in the link's thread.
    static int linkPiecesTaken()
    {
        auto *transport = communication::CommunicationExecute::getInstance();
        int taken = 0;
        QMetaObject::invokeMethod(transport, [&] { taken = transport->batchState().piecesTaken(); },
                                  Qt::BlockingQueuedConnection);
        return taken;
    }

    // Links over a new pseudo-terminal; the console answers the dump
    // request with the dump in 200-byte pieces.
    void linkSerial(const QByteArray &dumpItems)
    {
        QVERIFY(link.plugTerminal());
        zptest::ConsoleRole role;
        role.dumpItems = dumpItems;
        bench.link.play(role);
        linkUp();
        QCOMPARE(window->transportInUse(), TRANSPORT_SERIAL);
    }

private slots:
    void initTestCase() { bench.start(this); }
    void init() { QVERIFY(bench.init()); }
    void cleanup() { QVERIFY(bench.cleanup()); }

    void serialBatchesAcrossBatchesAndLinks()
    {
        // The console's state differs from the program's start values.
        zptest::resetStore(0);
        A::inputParams[7].fader = 211;
        A::outputParams[5].eqFreq[14] = 9999;
        const QByteArray items = A::buildAllDataItems();
        QVERIFY(bench.openWindow(0));
        linkSerial(items);
        QCOMPARE(A::inputParams[7].fader, 211);

        // One-piece batches back to back, then a batch of three pieces.
        zptest::sendInPieces(*console, hexBytes("02 03 55"), {}, 200, 0);
        zptest::sendInPieces(*console, hexBytes("02 04 56"), {}, 200, 0);
        zptest::sendInPieces(*console, hexBytes("01 05 99"), {}, 5, 0);
        QTRY_COMPARE(A::inputParams[3].mute, 0x55);
        QTRY_COMPARE(A::inputParams[4].mute, 0x56);
        QTRY_COMPARE(A::inputParams[5].fader, 0x99);

        // The link is lost right after the first piece of a batch.
        zptest::sendInPieces(*console, hexBytes("01 06 77"), {1}, 5, 0);
        QTRY_COMPARE(linkPiecesTaken(), 1); // the link holds the first piece
        link.pty()->stop();
        QCOMPARE(boxes->next(), QString::fromUtf8("USB断开 !"));
        QCOMPARE(window->connectedState(), 0);

        // The next link's dump arrives whole and intact.
        A::inputParams[7].fader = 0;
        A::outputParams[5].eqFreq[14] = 0;
        linkSerial(items);
        QCOMPARE(A::inputParams[7].fader, 211);
        QCOMPARE(A::outputParams[5].eqFreq[14], 9999);
        QVERIFY(A::inputParams[6].fader != 0x77);
        link.pty()->stop();
        QCOMPARE(boxes->next(), QString::fromUtf8("USB断开 !"));
    }

    void shortModelReplyIsIgnored_data()
    {
        QTest::addColumn<QByteArray>("shortReply");
        QTest::newRow("code only") << hexBytes("F7");
        QTest::newRow("code and 14") << hexBytes("F7 14");
    }
    void shortModelReplyIsIgnored()
    {
        QFETCH(QByteArray, shortReply);
        zptest::ConsoleRole role;
        role.answerIdentify = false;
        role.dumpItems = A::buildAllDataItems();
        bench.link.play(role);
        zptest::ConsoleStandIn *c = console;
        console->onPayload(hexBytes("FF F7"), [c, shortReply](const QByteArray &) {
            c->sendFrame(shortReply);
            c->sendFrame(hexBytes("F7 14 32"));
        });
        QVERIFY(bench.openWindow(0));
        linkUp(); // no "check the model" box first
        QCOMPARE(boxes->seen(), QStringList{QString::fromUtf8("数据更新完成!")});
    }

    void showFlagAloneAppliesTheFlag()
    {
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        bench.link.play(role);
        QVERIFY(bench.openWindow(0));
        linkUp();
        QToolButton *play = window->mp3Button(1);
        console->sendFrame(statusReport(hexBytes("00 00 02")));
        QTRY_VERIFY(play->isHidden());
        console->sendFrame(statusReport(hexBytes("00 01")));
        QTRY_VERIFY(!play->isHidden());
        QCOMPARE(A::mp3ShowMode, 1);
        console->sendFrame(statusReport(hexBytes("00 00")));
        QTRY_VERIFY(play->isHidden());
        QCOMPARE(A::mp3ShowMode, 0);
    }

    // A box waits behind the one showing when the link is reset: it never
    // opens, not then and not on the next link; the box of the loss itself
    // opens once the one showing is closed.
    void resetDropsTheBoxesWaiting_data()
    {
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("ownBox");
        QTest::newRow("port lost") << "portLost" << QString::fromUtf8("USB断开 !");
        QTest::newRow("time-out") << "timeout" << QString::fromUtf8("通信超时，请检查相应的接口 !");
        QTest::newRow("link refused") << "F1 F0 7E" << QString::fromUtf8("联机失败!");
        QTest::newRow("data update failed") << "F1 F2 7E" << QString::fromUtf8("数据更新异常!");
        QTest::newRow("loss report") << "F1 01 7E" << QString();
        QTest::newRow("disconnect") << "disconnect" << QString();
    }
    void resetDropsTheBoxesWaiting()
    {
        QFETCH(QString, reset);
        QFETCH(QString, ownBox);
        bench.link.play(zptest::ConsoleLink::roleOf(0));
        QVERIFY(bench.openWindow(0));
        linkUp();
        boxes->clear();
        boxes->hold(true);
        // The copy's box shows; the slave unit's loss, reported while it
        // shows, waits behind it.
        console->sendFrame(hexBytes("F2 C0"));
        console->sendFrame(hexBytes("F6 00 01"));
        console->sendFrame(zptest::ConsoleLink::statusReport());
        // The steps run from a timer, inside the box, which sits on top of
        // the test.
        int stage = 0;
        QTimer script;
        connect(&script, &QTimer::timeout, this, [&] {
            if (stage == 0 && boxes->showing() == 1 && window->isSlaveDataPending()) {
                stage = 1;
                if (reset == "portLost")
                    window->CommunicationCheckout(COMM_PORT_LOST);
                else if (reset == "timeout")
                    window->CommunicationCheckout(COMM_TIMEOUT);
                else if (reset == "disconnect")
                    window->Actoin_Connect();
                else
                    console->sendFrame(hexBytes(reset.toLatin1()));
            } else if (stage == 1 && window->connectedState() == 0) {
                stage = 2;
                boxes->hold(false);
            }
        });
        script.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(stage == 2 && boxes->showing() == 0, 60000);
        QVERIFY(zptest::runQueuedEvents()); // a box that still waits has opened by now
        QTRY_COMPARE(boxes->showing(), 0);
        QStringList expected{QString::fromUtf8("复制完成! ")};
        if (!ownBox.isEmpty())
            expected << ownBox;
        QCOMPARE(boxes->seen().join(" | "), expected.join(" | "));

        // The next link opens its own box only.
        linkUp();
        QVERIFY(zptest::runQueuedEvents());
        QTRY_COMPARE(boxes->showing(), 0);
        expected << QString::fromUtf8("数据更新完成!");
        QCOMPARE(boxes->seen().join(" | "), expected.join(" | "));
    }

    void slaveDataThatNeverComesGivesTheWindowBack()
    {
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        bench.link.play(role); // never answers the slave data request
        QVERIFY(bench.openWindow(0));
        window->linkUpSteps().setSlaveDataTimeout(400);
        linkUp();
        // The slave unit is reported present.
        console->sendFrame(statusReport(hexBytes("01") + QByteArray(30, '\0')));
        QTRY_COMPARE(A::slavePresent, 1);
        QTest::mouseClick(window->findChild<QToolButton *>("toolButton_MAIN_SLAVE"), Qt::LeftButton);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveOverviewPage()));
        QVERIFY(!window->isEnabled());
        QVERIFY(!window->overlay()->isHidden());
        QTRY_VERIFY(sawPayload(*console, hexBytes("FF F2 C0")));
        // The link stays up and the data never comes: the window is given
        // back on the page it shows.
        QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 3000);
        QVERIFY(window->overlay()->isHidden());
        QCOMPARE(window->connectedState(), 1);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->slaveOverviewPage()));
        QVERIFY(window->isSlaveDataPending());

        // The next entry asks again, and an answer in time is taken.
        QTest::mouseClick(window->findChild<QToolButton *>("toolButton_MAIN_SLAVE"), Qt::LeftButton);
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->overviewPage()));
        console->clearRecord();
        zptest::ConsoleStandIn *c = console;
        console->onPayload(hexBytes("FF F2 C0"), [c](const QByteArray &) { c->sendFrame(hexBytes("F2 C0")); });
        QTest::mouseClick(window->findChild<QToolButton *>("toolButton_MAIN_SLAVE"), Qt::LeftButton);
        QTRY_VERIFY(sawPayload(*console, hexBytes("FF F2 C0")));
        QTRY_VERIFY(!window->isSlaveDataPending());
        QVERIFY(window->isEnabled());
    }
};

ZP_TEST_MAIN(TestWindowLink)
#include "tst_window_link.moc"
