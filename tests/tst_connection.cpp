// The main window linking to a console stand-in on 127.0.0.1: the link
// comes up, the dump loads, the batch pieces of a serial link join.
#include <QAction>
#include <QLabel>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "connectiontest.h"
#include "consolebatch.h"
#include "consoleplayer.h"
#include "mainwindow.h"
#include "receiveapplication.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::sawPayload;

class TestConnection : public zptest::ConnectionTest
{
    Q_OBJECT
private slots:
    // A signal queued while the fixture closes the window would open a box
    // on it: the fixture's teardown must not free that box with the window
    // (a bad free of a stack address under the sanitizer).
    void boxWhileTheWindowCloses()
    {
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        link.play(role);
        openWindow(0);
        linkUp();
        struct LateTimeout : QObject {
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Close)
                    QMetaObject::invokeMethod(o, "CommunicationCheckout", Qt::QueuedConnection,
                                              Q_ARG(int, COMM_TIMEOUT));
                return false;
            }
        } late;
        window->installEventFilter(&late);
        QVERIFY(link.finish());
        QVERIFY(link.start());
        console = &link.console();
    }

    void linksAndLoadsTheDump_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void linksAndLoadsTheDump()
    {
        QFETCH(int, model);
        // Fixture: the console's store differs from the start values.
        zptest::resetStore(model);
        A::inputParams[3].fader = 150;
        A::inputParams[A::lastInputChannel].pan = 40;
        A::outputParams[A::mainChannel - A::subChannel1].mute = 0;
        zptest::ConsoleRole role;
        role.model = model;
        role.dumpItems = A::buildAllDataItems();
        link.play(role);

        openWindow(model);
        QCOMPARE(A::inputParams[3].fader, 0); // start values
        linkUp();
        QCOMPARE(A::inputParams[3].fader, 150);
        QCOMPARE(A::inputParams[A::lastInputChannel].pan, 40);
        QCOMPARE(A::outputParams[A::mainChannel - A::subChannel1].mute, 0);
        QVERIFY(window->windowTitle().endsWith(" (Connect)"));
        QCOMPARE(window->connectActionItem()->text(), QString::fromUtf8("断开"));
        QVERIFY(window->overlay()->isHidden());
        QVERIFY(sawPayload(*console, hexBytes("FF F7")));
        QVERIFY(sawPayload(*console, hexBytes("F0 7F")));
        // The dump was answered with an unsequenced status acknowledgement.
        QTRY_VERIFY([&] {
            for (const auto &a : console->arrivals())
                if (a.sequence == 0 && a.payload == hexBytes("F5 7F"))
                    return true;
            return false;
        }());

        // A change made on the console reaches the store and the pages.
        QSignalSpy redrawn(&window->receiveApplication(), &ReceiveApplication::pagesRedrawn);
        A::inputParams[3].mute = 127;
        console->sendFrame(hexBytes("02 03 00"));
        QTRY_COMPARE(A::inputParams[3].mute, 0);
        QTRY_VERIFY(redrawn.count() >= 1);

        // A second dump refreshes without another message box.
        console->sendFrame(hexBytes("F2 00") + role.dumpItems);
        QCOMPARE(answerBox(600), QString());

        // Disconnecting releases the link.
        window->Actoin_Connect();
        QTRY_VERIFY(sawPayload(*console, hexBytes("F0 00")));
        QCOMPARE(window->connectedState(), 0);
        QCOMPARE(window->windowTitle(), A::mixerTitle + " Control V1.7.10");
        QCOMPARE(window->connectActionItem()->text(), QString::fromUtf8("连接"));
    }

    void repeatedDumpShowsOneBox()
    {
        // A console answering the dump request twice (as after a resend)
        // must not stack a second completion box on the first.
        zptest::ConsoleRole role;
        role.model = 0;
        role.dumpItems = A::buildAllDataItems();
        role.dumpCopies = 2;
        link.play(role);
        openWindow(0);
        linkUp();
        QCOMPARE(answerBox(600), QString());
    }

    void repeatedHandshakeLinksOnce()
    {
        // Replies to resent identify and link requests arrive twice: the
        // program links once, asks for one dump and shows one box.
        zptest::ConsoleRole role;
        role.model = 0;
        role.dumpItems = A::buildAllDataItems();
        role.handshakeCopies = 2;
        link.play(role);
        openWindow(0);
        linkUp();
        QCOMPARE(answerBox(600), QString());
        // Distinct sequence numbers: a transport resend is the same request.
        QSet<int> linkRequests, dumpRequests;
        for (const auto &a : console->arrivals()) {
            if (a.payload == hexBytes("F0 7F"))
                linkRequests << a.sequence;
            if (a.payload == hexBytes("FF F2 00"))
                dumpRequests << a.sequence;
        }
        QCOMPARE(linkRequests.size(), 1);
        QCOMPARE(dumpRequests.size(), 1);
    }

    void serialLinkWithBatchedDump()
    {
        // The console sends its dump as a long frame in pieces of up to 200 bytes.
        QVERIFY(link.finish());
        QVERIFY(link.start(zptest::Wire::Serial));
        console = &link.console();
        zptest::resetStore(0);
        A::inputParams[7].fader = 211;
        A::outputParams[5].eqFreq[14] = 9999;
        link.play(zptest::ConsoleLink::roleOf(0, zptest::Dump::Store));
        openWindow(0);
        linkUp();
        QCOMPARE(window->transportInUse(), TRANSPORT_SERIAL);
        QCOMPARE(A::inputParams[7].fader, 211);
        QCOMPARE(A::outputParams[5].eqFreq[14], 9999);

        // A dump in pieces and a fader change right behind it: the change,
        // which came last, is what the store keeps. The link acknowledges the
        // change as it hands it on, behind the dump; then the window takes both.
        zptest::sendInPieces(*console, hexBytes("F2 00") + A::buildAllDataItems(), {}, 200, 0);
        const int faderSeq = console->sendFrame(hexBytes("01 07 22"));
        const auto *transport = communication::CommunicationExecute::getInstance();
        QTRY_VERIFY(console->acksReceived().contains(faderSeq));
        QTRY_VERIFY(transport->waitingResponses() == 0 && !transport->readingHeldBack());
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(A::inputParams[7].fader, 0x22);
        QCOMPARE(A::outputParams[5].eqFreq[14], 9999);

        // Unplugging the adapter ends the link.
        link.pty()->stop();
        QCOMPARE(answerBox(), QString::fromUtf8("USB断开 !"));
        QCOMPARE(window->connectedState(), 0);
        QVERIFY(window->isEnabled());
        QVERIFY(window->windowTitle().endsWith("Control V1.7.10"));
    }

    void messagesBeforeTheLinkAreIgnored()
    {
        openWindow(0);
        A::inputParams[2].mute = 127;
        window->CommunicationData(hexBytes("02 02 00"));
        window->CommunicationData(hexBytes("F2 00"));
        QCOMPARE(A::inputParams[2].mute, 127);
    }
};

ZP_TEST_MAIN(TestConnection)
#include "tst_connection.moc"
