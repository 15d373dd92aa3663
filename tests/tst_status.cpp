// Status reports: meters per model, slave presence and loss, the MP3 bar.
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "mainwindow.h"
#include "mainview.h"
#include "selectview.h"
#include "testutil.h"

using A = AllData;

namespace {
QByteArray bytes(std::initializer_list<int> v)
{
    QByteArray out;
    for (int b : v)
        out.append(char(b));
    return out;
}

// Entries 1..9 of a report: each level is its own position + 1, so every
// field tells where it came from.
QByteArray reportHead(int length)
{
    QByteArray out;
    for (int i = 0; i < length; ++i)
        out.append(char(i + 1));
    return out;
}
} // namespace

class TestStatus : public QObject
{
    Q_OBJECT
    MainWindow *window = nullptr;

    void open(int model)
    {
        zptest::resetStore(model);
        window = new MainWindow;
        QVERIFY(zptest::linkThroughSlots(window));
    }

private slots:
    void cleanup()
    {
        if (window) {
            window->closeWithoutQuestion();
            window = nullptr;
        }
    }

    void levelsPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("length");
        QTest::newRow("ZP32") << 0 << 64;
        QTest::newRow("ZP24") << 1 << 56;
        QTest::newRow("ZP20") << 2 << 42;
    }
    void levelsPerModel()
    {
        QFETCH(int, model);
        QFETCH(int, length);
        open(model);
        QSignalSpy redraw(window, SIGNAL(vumeterChange()));
        window->parseStatusReport(reportHead(length) + bytes({0}));
        QCOMPARE(redraw.count(), 1);
        const int effs = A::lastEffChannel - A::effChannel1 + 1;
        const int outs = A::mainChannel - A::subChannel1 + 1;
        const int pairs = A::lastAuxChannel - A::firstAuxPairChannel + 1;
        QCOMPARE(A::inputParams[0].meterLeft, 1);
        QCOMPARE(A::inputParams[A::stereo2Channel].meterLeft, A::effChannel1);
        QCOMPARE(A::effParams[0].meterLeft, A::effChannel1 + 1);
        QCOMPARE(A::outputParams[0].meterLeft, A::effChannel1 + effs + 1);
        QCOMPARE(A::outputParams[outs - 1].meterLeft, A::effChannel1 + effs + outs);
        int pos = A::effChannel1 + effs + outs + 1; // main left
        QCOMPARE(window->overviewPage()->meterL(), pos);
        QCOMPARE(A::inputParams[A::digitalChannel].meterRight, pos + 1);
        QCOMPARE(A::inputParams[A::stereo2Channel].meterRight, pos + 3);
        QCOMPARE(A::effParams[effs - 1].meterRight, pos + 3 + effs);
        QCOMPARE(A::outputParams[A::firstAuxPairChannel - A::subChannel1].meterRight, pos + 4 + effs);
        QCOMPARE(A::outputParams[outs - 1].meterRight, pos + 4 + effs + pairs);
        QCOMPARE(window->overviewPage()->meterR(), pos + 5 + effs + pairs);
        QCOMPARE(pos + 5 + effs + pairs, length);
        // Mono inputs have no right level; nothing past the bus records is written.
        QCOMPARE(A::inputParams[0].meterRight, 0);
        if (outs < A::OUTPUT_COUNT)
            QCOMPARE(A::outputParams[outs].meterLeft, 0);
    }

    void shortReportIsNotStored()
    {
        open(0);
        QSignalSpy redraw(window, SIGNAL(vumeterChange()));
        window->parseStatusReport(reportHead(63));
        QCOMPARE(A::inputParams[0].meterLeft, 0);
        QCOMPARE(redraw.count(), 1);
    }

    void slavePresenceAndLoss()
    {
        open(1);
        const QByteArray head = reportHead(56);
        // Present, but fewer than 30 slave bytes: flag only.
        window->parseStatusReport(head + bytes({1}) + QByteArray(20, 9));
        QCOMPARE(A::slavePresent, 1);
        QVERIFY(!window->slaveIndicator()->isHidden());
        QCOMPARE(A::slaveInputParams[0].meterLeft, 0);
        // Present with levels.
        QByteArray slave;
        for (int i = 0; i < 30; ++i)
            slave.append(char(100 + i));
        window->parseStatusReport(head + bytes({1}) + slave);
        QCOMPARE(A::slaveInputParams[16].meterLeft, 116);
        QCOMPARE(A::slaveEffParams[1].meterLeft, 118);
        QCOMPARE(A::slaveOutputParams[7].meterLeft, 126);
        QCOMPARE(A::slaveInputParams[16].meterRight, 127);
        QCOMPARE(A::slaveEffParams[1].meterRight, 129);
        // Absent while its data was never received: nothing to report.
        window->parseStatusReport(head + bytes({0}));
        QCOMPARE(A::slavePresent, 0);
        // Absent after its data arrived: one message, then silence.
        window->CommunicationData(zptest::hexBytes("F2 C0"));
        QVERIFY(!window->isSlaveDataPending());
        zptest::answerNextMessageBox(QMessageBox::Ok);
        QSignalSpy redraw(window, SIGNAL(vumeterChange()));
        window->parseStatusReport(head + bytes({0}));
        QCOMPARE(redraw.count(), 1);
        QVERIFY(window->isSlaveDataPending());
        QVERIFY(window->slaveIndicator()->isHidden());
        window->parseStatusReport(head + bytes({0}));
        QCOMPARE(redraw.count(), 2);
    }

    void mp3Texts_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("song");
        QTest::addColumn<bool>("songShown");
        QTest::newRow("playing") << bytes({1, 1, 0, 12, 0, 3, 0, 75, 0, 240, 5}) + QByteArray("Intro")
                                 << QString::fromUtf8("文件数:3/12 ") << QString::fromUtf8("播放时间:01:15/04:00 ")
                                 << QString::fromUtf8("歌曲:Intro ") << true;
        QTest::newRow("recording") << bytes({1, 3, 0, 12, 0, 3, 0, 10, 3}) + QByteArray("abc")
                                   << QString::fromUtf8("文件数:3/12 ") << QString::fromUtf8("录音时间:00:10 ")
                                   << QString::fromUtf8("歌曲:abc ") << false;
        QTest::newRow("no files") << bytes({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0})
                                  << QString::fromUtf8("文件数:--") << QString::fromUtf8("播放时间:--")
                                  << QString::fromUtf8("歌曲: ") << true;
        QTest::newRow("name longer than the report") << bytes({1, 2, 0, 1, 0, 1, 0, 1, 0, 2, 9}) + QByteArray("ab")
                                                     << QString::fromUtf8("文件数:1/1 ") << QString::fromUtf8("播放时间:00:01/00:02 ")
                                                     << QString("old") << true;
        QTest::newRow("negative name length") << bytes({1, 2, 0, 1, 0, 1, 0, 1, 0, 2, 0xFB}) + QByteArray("abcdefgh")
                                              << QString::fromUtf8("文件数:1/1 ") << QString::fromUtf8("播放时间:00:01/00:02 ")
                                              << QString("old") << true;
    }
    void mp3Texts()
    {
        QFETCH(QByteArray, section);
        QFETCH(QString, count);
        QFETCH(QString, time);
        QFETCH(QString, song);
        QFETCH(bool, songShown);
        open(2);
        window->show();
        window->mp3SongLabel()->setText("old");
        window->parseStatusReport(reportHead(42) + bytes({0}) + section);
        QCOMPARE(A::mp3ShowMode, 1);
        QVERIFY(window->mp3Button(1)->isVisible());
        QCOMPARE(window->mp3FileCountLabel()->text(), count);
        QCOMPARE(window->mp3PlayTimeLabel()->text(), time);
        QCOMPARE(window->mp3SongLabel()->text(), song);
        QCOMPARE(window->mp3SongLabel()->isVisible(), songShown);
    }

    void playerStateIcons()
    {
        open(0); // a link accepted: no player state shown yet
        window->parseStatusReport(reportHead(64) + bytes({0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
        QVERIFY(window->mp3Button(1)->styleSheet().contains("pause.png"));
        QCOMPARE(window->mp3Button(1)->toolTip(), QString::fromUtf8("暂停"));
        window->parseStatusReport(reportHead(64) + bytes({0, 1, 3, 0, 1, 0, 1, 0, 1, 0}));
        QVERIFY(window->mp3Button(4)->styleSheet().contains("record_stop.png"));
        QVERIFY(window->mp3Button(1)->styleSheet().contains("play.png"));
        // Show flag 0 hides the bar.
        window->parseStatusReport(reportHead(64) + bytes({0, 0, 3}));
        QCOMPARE(A::mp3ShowMode, 0);
        QVERIFY(window->mp3Button(1)->isHidden());
    }

    void mp3ButtonsSendTheirFrames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("previous") << 0 << bytes({0xFE, 0x00});
        QTest::newRow("play") << 1 << bytes({0xFE, 0x02});
        QTest::newRow("next") << 2 << bytes({0xFE, 0x01});
        QTest::newRow("record") << 4 << bytes({0xFE, 0x03});
        QTest::newRow("mode 3 wraps to 1") << 3 << bytes({0xFE, 0x04, 0x01});
    }
    void mp3ButtonsSendTheirFrames()
    {
        QFETCH(int, id);
        QFETCH(QByteArray, payload);
        open(0);
        A::mp3PlayMode = 3;
        QSignalSpy sent(window, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        window->mp3Button(id)->click();
        QCOMPARE(sent.count(), 1);
        const QByteArray frame = sent.at(0).at(1).toByteArray();
        // Payload between the length field and the checksum.
        QVERIFY2(frame.mid(9, frame.size() - 10).startsWith(payload), frame.toHex(' ').constData());
        if (id == 3) {
            QCOMPARE(A::mp3PlayMode, 1);
            QVERIFY(window->mp3Button(3)->styleSheet().contains("cycle.png"));
        }
    }
};

ZP_TEST_MAIN(TestStatus)
#include "tst_status.moc"
