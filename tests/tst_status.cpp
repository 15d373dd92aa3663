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
// Takes ints so that values above 127, such as 0xFE, can be listed without a narrowing error; the
// cast keeps the low eight bits.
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
// The width a label's one line of text takes, as the label measures it.
int lineWidth(const QLabel *label)
{
    // The 2000 px box is only room to measure in. Without a word-wrap flag the text is not broken
    // to fit it, so the result is the natural width of the line.
    return label->fontMetrics()
        .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, label->text())
        .width();
}
} // namespace

class TestStatus : public QObject
{
    Q_OBJECT
    MainWindow *window = nullptr;

    // The store is reset for the model before the window is built, and the link is made last,
    // since it needs the window. The tests call this first and then feed reports to the window
    // directly.
    void open(int model)
    {
        zptest::resetStore(model);
        window = new MainWindow;
        QVERIFY(zptest::linkThroughSlots(window));
    }

private slots:
    // Qt Test runs this after each test function and each data row, also after a failure, so every
    // row starts without a window from the row before.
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
        // The length is the number of level bytes the model reports, without the slave flag that
        // follows them.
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
        // The extra 0 is the slave flag: no slave present.
        window->parseStatusReport(reportHead(length) + bytes({0}));
        QCOMPARE(redraw.count(), 1);
        // The report length differs by model while these formulas stay the same, so the channel
        // numbers must be read after open() has chosen the model.
        const int effs = A::lastEffChannel - A::effChannel1 + 1;
        const int outs = A::mainChannel - A::subChannel1 + 1;
        const int pairs = A::lastAuxChannel - A::firstAuxPairChannel + 1;
        // Left levels come first, in the order inputs, effects, outputs. As each level is its
        // position + 1, the first effect, right after effChannel1 input bytes, reads effChannel1 +
        // 1.
        QCOMPARE(A::inputParams[0].meterLeft, 1);
        QCOMPARE(A::inputParams[A::stereo2Channel].meterLeft, A::effChannel1);
        QCOMPARE(A::effParams[0].meterLeft, A::effChannel1 + 1);
        QCOMPARE(A::outputParams[0].meterLeft, A::effChannel1 + effs + 1);
        QCOMPARE(A::outputParams[outs - 1].meterLeft, A::effChannel1 + effs + outs);
        int pos = A::effChannel1 + effs + outs + 1; // main left
        QCOMPARE(window->overviewPage()->meterL(), pos);
        // Right levels follow the main left one, and only for channels that have them: three input
        // bytes, the effects, the aux pairs, one more output and finally the main right level.
        QCOMPARE(A::inputParams[A::digitalChannel].meterRight, pos + 1);
        QCOMPARE(A::inputParams[A::stereo2Channel].meterRight, pos + 3);
        QCOMPARE(A::effParams[effs - 1].meterRight, pos + 3 + effs);
        QCOMPARE(A::outputParams[A::firstAuxPairChannel - A::subChannel1].meterRight, pos + 4 + effs);
        QCOMPARE(A::outputParams[outs - 1].meterRight, pos + 4 + effs + pairs);
        QCOMPARE(window->overviewPage()->meterR(), pos + 5 + effs + pairs);
        // Ties the chain of offsets to the report length: the main right level must be the last
        // byte, so 64 for the first row.
        QCOMPARE(pos + 5 + effs + pairs, length);
        // Mono inputs have no right level; nothing past the bus records is written.
        QCOMPARE(A::inputParams[0].meterRight, 0);
        // Where a model uses all the output records, there is none behind the last one to look at.
        if (outs < A::OUTPUT_COUNT)
            QCOMPARE(A::outputParams[outs].meterLeft, 0);
    }

    void shortReportIsNotStored()
    {
        open(0);
        QSignalSpy redraw(window, SIGNAL(vumeterChange()));
        // One byte short of the 64 this model needs. The whole report is dropped, or the first
        // input would read 1, yet the redraw signal still comes.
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
        // The window is never shown in this test, so isVisible() would be false regardless;
        // isHidden() tells whether the indicator itself was hidden.
        QVERIFY(!window->slaveIndicator()->isHidden());
        QCOMPARE(A::slaveInputParams[0].meterLeft, 0);
        // Present with levels.
        QByteArray slave;
        // The slave block holds 17 input, 2 effect and 8 output left levels, then the right levels
        // of the last input and both effects: 17 + 2 + 8 + 3 = 30. Byte i is 100 + i, so output 7
        // at offset 26 reads 126. The final 129 is above 127 and comes out right only if the bytes
        // are read as unsigned.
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
        // Set up before the report, because the message box is expected while parseStatusReport()
        // runs.
        zptest::answerNextMessageBox(QMessageBox::Ok);
        QSignalSpy redraw(window, SIGNAL(vumeterChange()));
        window->parseStatusReport(head + bytes({0}));
        QCOMPARE(redraw.count(), 1);
        // The loss marks the slave data as pending again. The second absent report therefore
        // matches the never-received case above and brings no message, only a redraw.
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
        // Section layout: show flag, player state, then file count, file number, elapsed and total
        // seconds as two bytes each, high byte first, then the name length and the name. Here 75 s
        // reads 01:15 and 240 s reads 04:00.
        QTest::newRow("playing") << bytes({1, 1, 0, 12, 0, 3, 0, 75, 0, 240, 5}) + QByteArray("Intro")
                                 << QString::fromUtf8("文件数:3/12 ") << QString::fromUtf8("播放时间:01:15/04:00 ")
                                 << QString::fromUtf8("歌曲:Intro ") << true;
        // State 3 is recording. It has no total time, so the name length comes right after the
        // elapsed seconds, and the song label is hidden though its text is still set.
        QTest::newRow("recording") << bytes({1, 3, 0, 12, 0, 3, 0, 10, 3}) + QByteArray("abc")
                                   << QString::fromUtf8("文件数:3/12 ") << QString::fromUtf8("录音时间:00:10 ")
                                   << QString::fromUtf8("歌曲:abc ") << false;
        QTest::newRow("no files") << bytes({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0})
                                  << QString::fromUtf8("文件数:--") << QString::fromUtf8("播放时间:--")
                                  << QString::fromUtf8("歌曲: ") << true;
        // The length byte claims 9 but only 2 bytes follow. Count and time are still updated,
        // while the song label keeps its earlier text.
        QTest::newRow("name longer than the report") << bytes({1, 2, 0, 1, 0, 1, 0, 1, 0, 2, 9}) + QByteArray("ab")
                                                     << QString::fromUtf8("文件数:1/1 ") << QString::fromUtf8("播放时间:00:01/00:02 ")
                                                     << QString("old") << true;
        // 0xFB is -5 as a signed byte and 251 as an unsigned one, more than the 8 bytes present;
        // either way the name must be ignored.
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
        // A marker text: rows with an unusable name expect to find it untouched.
        window->mp3SongLabel()->setText("old");
        window->parseStatusReport(reportHead(42) + bytes({0}) + section);
        QVERIFY(zptest::runQueuedEvents()); // laid out: the song label shows what fits
        QCOMPARE(A::mp3ShowMode, 1);
        QVERIFY(window->mp3Button(1)->isVisible());
        QCOMPARE(window->mp3FileCountLabel()->text(), count);
        QCOMPARE(window->mp3PlayTimeLabel()->text(), time);
        QCOMPARE(window->mp3SongLabel()->text(), song);
        QCOMPARE(window->mp3SongLabel()->isVisible(), songShown);
    }

    // A song name of any length as the console reports it: the window keeps
    // the minimum size it has with no name, the label shows what fits in its
    // room with the whole name as its tooltip, and a short name whole.
    void songNameKeepsTheWindowSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << QString("Intro") << true;
        QTest::newRow("60 Latin letters") << QString(60, QLatin1Char('a')) << false;
        // Seven characters repeated six times make 42, and at three UTF-8 bytes each the name
        // takes 126 bytes, just below the 127 of the longest row.
        QTest::newRow("42 Chinese characters") << QString::fromUtf8("一二三四五六七").repeated(6) << false;
        QTest::newRow("127 wide letters") << QString(127, QLatin1Char('W')) << false;
    }
    void songNameKeepsTheWindowSize()
    {
        QFETCH(QString, name);
        QFETCH(bool, whole);
        open(0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Playing, file 1 of 1, 00:01 of 00:02, then the name.
        auto report = [this](const QString &song) {
            // The length byte counts UTF-8 bytes, not characters, so the name is encoded before it
            // is measured.
            const QByteArray utf8 = song.toUtf8();
            window->parseStatusReport(reportHead(64) + bytes({0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 2})
                                      + char(utf8.size()) + utf8);
            return zptest::runQueuedEvents(); // the layout has followed
        };
        // An empty name brings up the MP3 bar first, so the sizes taken below already include it
        // and later differences come from the name alone.
        QVERIFY(report(QString()));
        QLabel *label = window->mp3SongLabel();
        QVERIFY(label->isVisible());
        const QSize leastHint = window->minimumSizeHint();
        const QSize least = window->minimumSize();

        QVERIFY(report(name));
        QCOMPARE(window->minimumSizeHint(), leastHint);
        QCOMPARE(window->minimumSize(), least);
        QCOMPARE(label->toolTip(), name);
        const QString text = QString::fromUtf8("歌曲:") + name + " ";
        if (whole) {
            // As a plain label of the same sheet would show it.
            QCOMPARE(label->text(), text);
            // The qualified call skips any override and gives the size a plain QLabel would ask
            // for with this text.
            QCOMPARE(label->sizeHint(), label->QLabel::sizeHint());
            QCOMPARE(label->width(), label->sizeHint().width());
            QCOMPARE(label->styleSheet(), window->mp3FileCountLabel()->styleSheet());
        } else {
            // 0x2026 is the ellipsis character. With it chopped off, the rest must be an unchanged
            // beginning of the full text.
            QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
            QVERIFY(text.startsWith(label->text().chopped(1)));
            QVERIFY(label->width() <= MainWindow::songRoomPx);
        }
        QVERIFY2(lineWidth(label) <= label->contentsRect().width(),
                 qPrintable(QString("%1 px of text in %2 px").arg(lineWidth(label)).arg(label->contentsRect().width())));

        // At the smallest size and a wider one the text still fits its room.
        for (const int width : {least.width(), least.width() + 400}) {
            // A window cannot be resized below its minimum, so reaching exactly the first width
            // shows that the name has not raised it.
            window->resize(width, window->height());
            QVERIFY(zptest::runQueuedEvents());
            QCOMPARE(window->width(), width);
            QVERIFY2(lineWidth(label) <= label->contentsRect().width(),
                     qPrintable(QString("at %1 px: %2 px of text in %3 px").arg(width).arg(lineWidth(label))
                                    .arg(label->contentsRect().width())));
            if (whole)
                QCOMPARE(label->text(), text);
        }
    }

    void playerStateIcons()
    {
        open(0); // a link accepted: no player state shown yet
        // State 1 is playing, so button 1 offers pause. The last 0 is an empty song name.
        window->parseStatusReport(reportHead(64) + bytes({0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
        QVERIFY(window->mp3Button(1)->styleSheet().contains("pause.png"));
        QCOMPARE(window->mp3Button(1)->toolTip(), QString::fromUtf8("暂停"));
        // Recording turns button 4 into a stop button and gives button 1 its play icon back.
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
        // The payload is 0xFE and a command byte. Commands do not follow the button ids: play is
        // button 1 with command 2, next is button 2 with command 1.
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
        // The highest mode, so that pressing the mode button has to wrap round; the other rows do
        // not depend on it.
        A::mp3PlayMode = 3;
        QSignalSpy sent(window, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        window->mp3Button(id)->click();
        QCOMPARE(sent.count(), 1);
        // The second argument of the signal carries the whole frame.
        const QByteArray frame = sent.at(0).at(1).toByteArray();
        // Payload between the length field and the checksum.
        QVERIFY2(frame.mid(9, frame.size() - 10).startsWith(payload), frame.toHex(' ').constData());
        // The stored mode and the icon change along with the frame, which already carries the new
        // mode 1.
        if (id == 3) {
            QCOMPARE(A::mp3PlayMode, 1);
            QVERIFY(window->mp3Button(3)->styleSheet().contains("cycle.png"));
        }
    }
};

ZP_TEST_MAIN(TestStatus)
#include "tst_status.moc"
