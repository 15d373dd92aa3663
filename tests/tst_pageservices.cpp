// Services the shell relies on from the pages: EQ reset and scene files.
#include <QFile>
#include <QMessageBox>
#include <QtTest>

#include "alldata.h"
#include "load_save.h"
#include "mainview.h"
#include "slave_mainview.h"
#include "testutil.h"

using A = AllData;

namespace {
// Argument 1 of the signal is the frame. Nine head bytes and one checksum byte surround the
// payload, so a 12-byte frame gives mid(9, 2), its two payload bytes.
QByteArray payloadOf(const QSignalSpy &spy, int i)
{
    const QByteArray f = spy.at(i).at(1).toByteArray();
    return f.mid(9, f.size() - 10);
}
} // namespace

class TestPageServices : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so values one case writes
    // into the static store do not reach the next.
    void init() { zptest::resetStore(0); }

    void masterEqReset_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("bands"); // 0: nothing reset, nothing sent
        QTest::newRow("input") << 3 << 5;
        QTest::newRow("effect return") << 36 << 5;
        QTest::newRow("SUB") << 39 << 15;
        QTest::newRow("aux pair") << 50 << 15;
        QTest::newRow("MAIN") << 51 << 31;
        QTest::newRow("DCA") << 55 << 0;
        QTest::newRow("slave channel") << 100 << 0;
    }
    void masterEqReset()
    {
        QFETCH(int, channel);
        QFETCH(int, bands);
        MainView page;
        // The marker 7 differs from the reset gain 120, so a band that was reset can be told from
        // one left alone.
        for (Output_Param &r : A::outputParams)
            for (int b = 0; b < 31; ++b)
                r.eqGain[b] = 7;
        for (Input_Param &r : A::inputParams)
            r.eqGain[0] = 7;
        for (EFF_Param &r : A::effParams)
            r.eqGain[4] = 7;
        A::slaveInputParams[0].eqGain[0] = 7;
        // Reset acts on the channel the page shows; a DCA or slave index is none.
        page.showChannel(channel);
        // Moved away from the shown channel on purpose. On the MAIN row the page shows 51 while
        // this says 3; a reset that followed this value would miss output record 12.
        A::currentChannel = 3;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.on_toolButton_Reset_clicked();
        // A whole reset goes out as one frame, however many bands it covers.
        QCOMPARE(sent.count(), bands ? 1 : 0);
        if (bands) {
            // The payload is FD and the channel number: FD 33 for channel 51.
            QCOMPARE(payloadOf(sent, 0), QByteArray("\xFD", 1) + char(channel));
            if (channel <= 34)
                QCOMPARE(A::inputParams[channel].eqGain[0], 120);
            else if (channel <= 38)
                QCOMPARE(A::effParams[channel - 35].eqGain[4], 120);
            else {
                // Outputs start at channel 39. Channel 50 is record 11 with 15 bands, so band
                // index 14 must read 120 and index 15 must still hold 7.
                const Output_Param &r = A::outputParams[channel - 39];
                QCOMPARE(r.eqGain[bands - 1], 120);
                if (bands < 31)
                    QCOMPARE(r.eqGain[bands], 7); // bands past the bus's count untouched
            }
        }
        QCOMPARE(A::slaveInputParams[0].eqGain[0], 7);
    }

    void linkedInputResetsItsPartner()
    {
        MainView page;
        // Only the link from 4 to 5 is set. Input 6 gets the same odd gain as 5 and must keep it,
        // which shows that the reset follows the link and not the neighbouring index.
        A::inputParams[4].linkPartner = 5;
        A::inputParams[5].eqGain[2] = 9;
        A::inputParams[6].eqGain[2] = 9;
        page.showChannel(4);
        page.on_toolButton_Reset_clicked();
        QCOMPARE(A::inputParams[5].eqGain[2], 120);
        QCOMPARE(A::inputParams[6].eqGain[2], 9);
        // A partner index out of range resets only the channel itself.
        A::inputParams[4].linkPartner = 77;
        // The first click already left 120 here; without a new odd value the check below would
        // pass even if the second click did nothing.
        A::inputParams[4].eqGain[2] = 9;
        page.on_toolButton_Reset_clicked();
        QCOMPARE(A::inputParams[4].eqGain[2], 120);
    }

    void slaveEqReset()
    {
        Slavemainview page;
        // The two bands sit on either side of the slave output's limit: index 10 is the last one
        // reset, index 11 keeps its 5.
        A::slaveOutputParams[2].eqGain[10] = 5;
        A::slaveOutputParams[2].eqGain[11] = 5;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.on_toolButton_Reset_clicked(); // no channel shown yet
        QCOMPARE(sent.count(), 0);
        page.showChannel(A::slaveOutputChannel1 + 2);
        A::currentChannel = 3; // Reset acts on the page's own channel
        page.on_toolButton_Reset_clicked();
        QCOMPARE(sent.count(), 1);
        // The click also brings the current channel back from 3 to the one the page shows.
        QCOMPARE(A::currentChannel, A::slaveOutputChannel1 + 2);
        QCOMPARE(A::slaveOutputParams[2].eqGain[10], 120);
        QCOMPARE(A::slaveOutputParams[2].eqGain[11], 5);
        QCOMPARE(A::slaveOutputParams[2].eqQ[0], 10);
    }

    void sceneExportThenImport()
    {
        Load_Save dialog;
        A::inputParams[2].fader = 201;
        // This link does not survive the round trip: after the import the record holds 100, not 3.
        A::inputParams[2].linkPartner = 3;
        zptest::answerNextMessageBox(QMessageBox::Ok);
        QVERIFY(dialog.exportScene("scene.vs"));
        // The exact size matters to the import as well: the file refused in badSceneIsRefused is
        // just one byte shorter.
        QCOMPARE(QFile("scene.vs").size(), qint64(4089));
        // Overwritten so that the 201 found after the import can only come from the file.
        A::inputParams[2].fader = 0;
        QSignalSpy sent(&dialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QVERIFY(dialog.importScene("scene.vs"));
        QCOMPARE(A::inputParams[2].fader, 201);
        QCOMPARE(A::inputParams[2].linkPartner, 100);
        QCOMPARE(sent.count(), 1);
        // The length 2 has to be given, because the second byte is zero and would otherwise end
        // the literal after F2.
        QCOMPARE(payloadOf(sent, 0).left(2), QByteArray("\xF2\x00", 2));
        QVERIFY(A::sceneFileData.isEmpty()); // no link: no upload
    }

    void badSceneIsRefused()
    {
        Load_Save dialog;
        QFile f("short.vs");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4088, '\x01'));
        // Closing flushes the buffered bytes to disk; the import opens the file by name and must
        // find all 4088 of them.
        f.close();
        A::inputParams[0].fader = 33;
        QSignalSpy sent(&dialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::answerNextMessageBox(QMessageBox::Ok);
        // A refused file must leave nothing behind: no frame sent, the fader still at 33 and no
        // scene data kept for an upload.
        QVERIFY(!dialog.importScene("short.vs"));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::inputParams[0].fader, 33);
        QVERIFY(A::sceneFileData.isEmpty());
    }
};

ZP_TEST_MAIN(TestPageServices)
#include "tst_pageservices.moc"
