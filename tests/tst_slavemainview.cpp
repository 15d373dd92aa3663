// Slave container page: form sizes, channel routing, Reset with its frame,
// the meter rules, the texts of both languages; and the slave digital page's
// OUT assigns.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "dcombobox.h"
#include "dslider.h"
#include "slave_InputView.h"
#include "slave_digitalview.h"
#include "slave_effview.h"
#include "slave_mainview.h"
#include "slave_outputview.h"
#include "slavedigitalviewform.h"
#include "slavemainviewform.h"
#include "languageguard.h"
#include "meterpeek.h"
#include "testutil.h"
#include "vumeter2.h"

using A = AllData;

namespace {

// Delivers a LanguageChange event to one widget without swapping a translator. sendEvent handles
// it before returning, so the new texts can be read on the next line.
void languageChange(QWidget *w)
{
    QEvent e(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &e);
}

double level(const Vumeter2 *m)
{
    return zptest::LevelPeek::left(m);
}

// Every EQ value of every slave record set to a mark, so that a reset shows
// which bands it wrote.
template <typename R>
void markEq(R &r)
{
    // The band count comes from the record's own array, so one template serves the 5-band input
    // and effect records and the 31-band outputs.
    const int n = int(sizeof r.eqGain / sizeof r.eqGain[0]);
    for (int b = 0; b < n; ++b) {
        // A mark must differ from the default it stands in for, or a skipped band would look
        // written. The default gain is 120, so 3 stands apart.
        r.eqGain[b] = 3;
        r.eqFreq[b] = 777;
        r.eqQ[b] = 99;
    }
    r.lowCutFreq = 555;
}

// A byte image of the three slave record arrays at the moment it is built. Tests take one before
// an action and one after, or edit the first into the expected result, and compare with memcmp.
// memcpy brings the padding bytes along, which a memberwise copy does not promise.
struct SlaveRecords {
    Input_Param in[A::SLAVE_INPUT_COUNT];
    EFF_Param eff[A::SLAVE_EFF_COUNT];
    Output_Param out[A::SLAVE_OUTPUT_COUNT];
    SlaveRecords()
    {
        std::memcpy(in, A::slaveInputParams, sizeof in);
        std::memcpy(eff, A::slaveEffParams, sizeof eff);
        std::memcpy(out, A::slaveOutputParams, sizeof out);
    }
};

} // namespace

// Drives the page through its widgets and slots, then checks the records in the store, the frames
// caught by a QSignalSpy and what the widgets show. Channels 100 to 115 are the inputs, 116 the
// digital channel, 117 and 118 the effect returns, 119 to 126 the outputs.
class TestSlaveMainView : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and again before each data row, so marks left in
    // the input and output records by one row do not reach the next.
    void init()
    {
        zptest::resetStore(0);
        A::slavePosition = 0;
        for (Input_Param &r : A::slaveInputParams)
            r = Input_Param();
        for (Output_Param &r : A::slaveOutputParams)
            r = Output_Param();
    }

    void formSizes()
    {
        Slavemainview page;
        Ui_Slavemainview *ui = page.form();
        QCOMPARE(ui->frame->minimumSize(), QSize(90, 380));
        QCOMPARE(ui->frame_3->maximumSize(), QSize(90, 380));
        QCOMPARE(ui->frame_LR->minimumSize(), QSize(50, 380));
        QCOMPARE(ui->widget_control->minimumSize(), QSize(690, 380));
        QCOMPARE(ui->toolButton_Reset->minimumSize(), QSize(50, 25));
        QCOMPARE(ui->toolButton_Reset->parentWidget(), static_cast<QWidget *>(ui->widget_EQ_View));
        QCOMPARE(ui->progressBar_L1->minimumSize(), QSize(15, 220));
        QCOMPARE(ui->horizontalSlider_Input->value(), 50);
        // Sixteen inputs plus two effect returns; the digital channel has no entry.
        QCOMPARE(ui->comboBox_INCH->count(), 18);
        QCOMPARE(ui->comboBox_OUTCH->count(), 8);
        page.resize(1200, 800);
        page.show();
        // The layout settles while the window is being shown, so without this wait the geometry
        // read below could be an early one.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QRect chart = ui->widget_EQ_View->rect();
        const QRect reset = ui->toolButton_Reset->geometry();
        // The button is a child of the chart, so both rectangles use the chart's coordinates.
        // QRect::right() is left + width - 1 for both, which makes the difference the true margin.
        QCOMPARE(chart.right() - reset.right(), 20);
        QCOMPARE(chart.bottom() - reset.bottom(), 25);
        page.grab().save(QStringLiteral("slavemainview.png"));
    }

    // An output shown as the very first channel must not leave the input strip unfilled: the strip
    // falls back to input 1 while the detail page is the output's.
    void firstOutputFillsInputStrip()
    {
        Slavemainview page;
        // Set before showChannel, which reads the record into the strip. 77 differs from the
        // slider's start value of 50, so an unfilled strip cannot pass.
        A::slaveInputParams[0].fader = 77;
        page.showChannel(A::slaveOutputChannel1 + 3);
        QCOMPARE(page.inputChannel(), A::slaveInputChannel1);
        QCOMPARE(page.outputChannel(), A::slaveOutputChannel1 + 3);
        QCOMPARE(page.form()->horizontalSlider_Input->value(), 77);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.outputView()));
        // isHidden reads the widget's own flag. isVisible would be false here for any child,
        // because the page itself is not shown.
        QVERIFY(page.form()->vumeter_out_R->isHidden());
        QVERIFY(page.form()->vumeter_in_R->isHidden());
    }

    void inputSelectorEntries()
    {
        Slavemainview page;
        page.show();
        page.showChannel(A::slaveInputChannel1);
        page.form()->comboBox_INCH->setFocus();
        // Focus arrives through the event loop once the window is active, so it is polled instead
        // of checked at once.
        QTRY_VERIFY(page.form()->comboBox_INCH->hasFocus());
        // Entries 0 to 15 are the inputs, so 16 is the first effect return, channel 117, and 15 is
        // input 16, channel 115.
        page.form()->comboBox_INCH->setCurrentIndex(16);
        QCOMPARE(A::currentChannel, A::slaveEffChannel1);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.effectView()));
        page.form()->comboBox_INCH->setFocus(); // the loaded page took it
        QTRY_VERIFY(page.form()->comboBox_INCH->hasFocus());
        page.form()->comboBox_INCH->setCurrentIndex(15);
        QCOMPARE(A::currentChannel, A::slaveInputChannel16);
        // A selector without a selected entry, as happens when a combo box is cleared, must leave
        // the current channel alone.
        page.form()->comboBox_INCH->setCurrentIndex(-1);
        QCOMPARE(A::currentChannel, A::slaveInputChannel16);
    }

    void digitalChannelHasNoEntry()
    {
        Slavemainview page;
        page.showChannel(A::slaveDigitalChannel);
        QCOMPARE(page.form()->comboBox_INCH->currentIndex(), -1);
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(page.digitalView()));
        QVERIFY(!page.form()->vumeter_in_R->isHidden());
    }

    void reset_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("bands");
        QTest::newRow("input") << A::slaveInputChannel1 + 2 << 5;
        QTest::newRow("digital") << A::slaveDigitalChannel << 5;
        QTest::newRow("output") << A::slaveOutputChannel1 + 1 << 11;
    }
    // Calls the slot directly and looks at the edge of the written range. resetFrame goes through
    // a real click and compares whole records and exact bytes.
    void reset()
    {
        QFETCH(int, channel);
        QFETCH(int, bands);
        Slavemainview page;
        page.showChannel(channel);
        // Points into the live record, so the values read after the slot are the ones the reset
        // stored. No row uses an effect channel, so two lookups are enough.
        int *gain = channel >= A::slaveOutputChannel1 ? A::outputRecord(channel)->eqGain
                                                       : A::inputRecord(channel)->eqGain;
        for (int b = 0; b < 12; ++b)
            gain[b] = 3;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.on_toolButton_Reset_clicked();
        QCOMPARE(sent.count(), 1);
        // 120 is the stored form of 0 dB. The scale runs from 0 for -12.0 to 240 for +12.0, ten
        // steps per dB.
        QCOMPARE(gain[bands - 1], 120);
        // For the output row the index is 10 + 1 = 11, the first band past the reset, where the
        // mark 3 must still stand. The 5-band rows look at index 4 once more and expect 120.
        if (bands < 12)
            QCOMPARE(gain[bands - 1 + (bands == 11 ? 1 : 0)], bands == 11 ? 3 : 120);
        const QByteArray frame = sent.at(0).at(1).toByteArray();
        const QByteArray expected = A::buildCommandPair(CMD_EQ_RESET, MSG_EQ_RESET, -1, -1).frame;
        // Same body as the builder's (the sequence byte advances per frame).
        QCOMPARE(frame.size(), expected.size());
        // FD is followed by the channel as one byte. Input 3 is channel 102, so its frame holds fd
        // 66.
        QVERIFY(frame.contains(QByteArray::fromHex("fd") + char(channel)));
    }

    // One level is spread over three bars: the first takes 0 to 90, the second 91 to 120, the
    // third 121 to 127. A level of 200 is out of range and leaves the last reading.
    void meters()
    {
        Slavemainview page;
        page.setMeterL(90);
        QCOMPARE(page.form()->progressBar_L1->value(), 90);
        QCOMPARE(page.form()->progressBar_L2->value(), 90);
        page.setMeterL(121);
        QCOMPARE(page.form()->progressBar_L2->value(), 120);
        QCOMPARE(page.form()->progressBar_L3->value(), 121);
        page.setMeterL(200);
        QCOMPARE(page.form()->progressBar_L3->value(), 121);
    }

    void chartRelaysNeedAChannel()
    {
        Slavemainview page;
        // With no channel shown there is no page to hand chart events to, and the three relay
        // calls below must simply return.
        QVERIFY(!page.activePage());
        page.EQ_ValueChange(GEQ_Param());
        page.selectChang(2);
        page.EQ_ViewSizeChange();
        page.showChannel(A::slaveDigitalChannel);
        QCOMPARE(page.activePage(), page.pageFor(A::slaveDigitalChannel));
    }

    // Tests the digital page on its own, with a chart but without the container. The OUT button
    // must do nothing until the page holds the digital channel; 105 is an input and is not
    // accepted.
    void digitalOut3()
    {
        Chartview chart;
        SlaveDigitalView view(&chart, nullptr);
        QSignalSpy sent(&view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        view.form()->toolButton_to_SUB3->click();
        QCOMPARE(sent.count(), 0); // no channel yet
        view.loadChannel(105);
        view.form()->toolButton_to_SUB3->click();
        QCOMPARE(sent.count(), 0);
        view.loadChannel(A::slaveDigitalChannel);
        // Makes the click produce a routed frame. It goes back to 0 before the checks, since a
        // failed QCOMPARE leaves the function at once.
        A::slavePosition = 1;
        view.form()->toolButton_to_SUB3->click();
        A::slavePosition = 0;
        QCOMPARE(sent.count(), 1);
        // The digital channel uses input record 116 - 100 = 16. Index 2 is OUT3, and 127 means
        // assigned.
        QCOMPARE(A::slaveInputParams[16].subAssign[2], 127);
        const QByteArray frame = sent.at(0).at(1).toByteArray();
        QVERIFY(frame.contains(QByteArray::fromHex("e201")));
        QVERIFY(frame.contains(char(0x74)));
        QCOMPARE(view.form()->label_title->text(), QStringLiteral("（从机）数字通道"));
        QVERIFY(view.form()->MP3_USB->isHidden());
        view.resize(918, 380);
        view.grab().save(QStringLiteral("slavedigitalview.png"));
    }

    // Reset on the record level: the page's channel gets the default EQ (11
    // bands on a slave output, 5 elsewhere), nothing else changes, and the
    // frame FD <channel> follows, never routed, whatever currentChannel held.
    void resetFrame_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("bands");
        QTest::addColumn<QString>("frame");
        // The expected bytes hold sequence number 42, hex 2a, which resetFrame arranges by setting
        // the counter to 41. The last byte is the low byte of fd plus the channel: for input 1, fd
        // + 64 = 161, which leaves 61.
        QTest::newRow("input 1") << 100 << 5 << "c5 6b 37 33 34 32 2a 00 03 fd 64 61";
        QTest::newRow("input 16") << 115 << 5 << "c5 6b 37 33 34 32 2a 00 03 fd 73 70";
        QTest::newRow("digital") << 116 << 5 << "c5 6b 37 33 34 32 2a 00 03 fd 74 71";
        QTest::newRow("effect 1") << 117 << 5 << "c5 6b 37 33 34 32 2a 00 03 fd 75 72";
        QTest::newRow("effect 2") << 118 << 5 << "c5 6b 37 33 34 32 2a 00 03 fd 76 73";
        QTest::newRow("output 1") << 119 << 11 << "c5 6b 37 33 34 32 2a 00 03 fd 77 74";
        QTest::newRow("output 8") << 126 << 11 << "c5 6b 37 33 34 32 2a 00 03 fd 7e 7b";
    }
    void resetFrame()
    {
        QFETCH(int, channel);
        QFETCH(int, bands);
        QFETCH(QString, frame);
        Slavemainview page;
        page.showChannel(channel);
        for (Input_Param &r : A::slaveInputParams)
            markEq(r);
        for (EFF_Param &r : A::slaveEffParams)
            markEq(r);
        for (Output_Param &r : A::slaveOutputParams)
            markEq(r);
        // Taken after the marking, then turned into the expected result by writing the defaults
        // into one record. The other records keep their marks and so catch a write to the wrong
        // channel.
        SlaveRecords expected;
        int *gain = nullptr, *freq = nullptr, *q = nullptr;
        int size = 5;
        if (channel >= A::slaveOutputChannel1) {
            Output_Param &r = expected.out[channel - A::slaveOutputChannel1];
            gain = r.eqGain, freq = r.eqFreq, q = r.eqQ, size = 31;
        } else if (channel >= A::slaveEffChannel1) {
            EFF_Param &r = expected.eff[channel - A::slaveEffChannel1];
            gain = r.eqGain, freq = r.eqFreq, q = r.eqQ;
        } else {
            Input_Param &r = expected.in[channel - A::slaveInputChannel1];
            gain = r.eqGain, freq = r.eqFreq, q = r.eqQ;
        }
        A::defaultEqData(gain, freq, q, bands);
        // Checks the test's own expectation. An output has bands after the eleventh, and the next
        // must still be 3. A 5-band record has none, and the left operand stops the read past its
        // end.
        QVERIFY(bands == size || gain[bands] == 3);
        // Reset must use the page's own channel and make it current again, so this leftover 7 may
        // affect neither the records nor the frame.
        A::currentChannel = 7; // a master dialog moved it
        A::slavePosition = 1;
        A::frameSequence = 41;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.form()->toolButton_Reset->click();
        QCOMPARE(A::currentChannel, channel);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray().toHex(' '), QByteArray("65 82 48 2a"));
        QCOMPARE(QString(sent.at(0).at(1).toByteArray().toHex(' ')), frame);
        const SlaveRecords now;
        // Whole arrays are compared, which also covers the cut frequencies and the output bands
        // past the reset.
        QVERIFY(std::memcmp(expected.in, now.in, sizeof now.in) == 0);
        QVERIFY(std::memcmp(expected.eff, now.eff, sizeof now.eff) == 0);
        QVERIFY(std::memcmp(expected.out, now.out, sizeof now.out) == 0);
        if (bands == 5) {
            // The shown page took the defaults into the chart.
            const GEQ_Data d = page.form()->widget_EQ_View->getGEQData();
            QCOMPARE(d.bandCount, 5);
            for (int b = 0; b < 5; ++b) {
                QCOMPARE(d.gain[b], 0.0f);
                QCOMPARE(int(d.freq[b]), freq[b]);
            }
        }
        // Every click sends again.
        page.form()->toolButton_Reset->click();
        QCOMPARE(sent.count(), 2);
    }

    void resetBeforeAChannel()
    {
        Slavemainview page;
        for (Output_Param &r : A::slaveOutputParams)
            markEq(r);
        const SlaveRecords before;
        // With a valid output current, the page's own lack of a channel is what has to stop the
        // reset.
        A::currentChannel = A::slaveOutputChannel1;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.form()->toolButton_Reset->click();
        QCOMPARE(sent.count(), 0);
        const SlaveRecords now;
        QVERIFY(std::memcmp(before.out, now.out, sizeof now.out) == 0);
    }

    // The three segments of each side of the main meter.
    void meterSegments_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("segments"); // green, yellow, red
        for (bool right : {false, true}) {
            const char *side = right ? "R " : "L ";
            // At level 0 the upper two bars rest at the lower ends of their segments, 90 and 120.
            QTest::addRow("%s0", side) << right << 0 << QList<int>{0, 90, 120};
            QTest::addRow("%s90", side) << right << 90 << QList<int>{90, 90, 120};
            QTest::addRow("%s91", side) << right << 91 << QList<int>{90, 91, 120};
            QTest::addRow("%s120", side) << right << 120 << QList<int>{90, 120, 120};
            QTest::addRow("%s121", side) << right << 121 << QList<int>{90, 120, 121};
            QTest::addRow("%s127", side) << right << 127 << QList<int>{90, 120, 127};
            // 128 and above leave the last level standing.
            QTest::addRow("%s128", side) << right << 128 << QList<int>{90, 100, 120};
            QTest::addRow("%s200", side) << right << 200 << QList<int>{90, 100, 120};
        }
    }
    void meterSegments()
    {
        QFETCH(bool, right);
        QFETCH(int, level);
        QFETCH(QList<int>, segments);
        Slavemainview page;
        Ui_Slavemainview *ui = page.form();
        QProgressBar *bars[2][3] = {{ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3},
                                    {ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3}};
        for (QProgressBar *bar : bars[right ? 1 : 0])
            QVERIFY(bar->text().isEmpty());
        // A first level of 100 gives the bars 90, 100 and 120. A refused level must leave exactly
        // that, which a fresh page could not show.
        right ? page.setMeterR(100) : page.setMeterL(100);
        right ? page.setMeterR(level) : page.setMeterL(level);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bars[right ? 1 : 0][i]->value(), segments[i]);
        // The other side did not move.
        QCOMPARE(bars[right ? 0 : 1][0]->value(), 0);
        QCOMPARE(bars[right ? 0 : 1][1]->value(), 90);
    }

    // The strip meters follow the shown channels; the right input meter only
    // for the stereo sources, never a right output meter for an output.
    void stripMeters_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<double>("inLeft");
        QTest::addColumn<double>("inRight");
        QTest::addColumn<bool>("inRightShown");
        QTest::addColumn<double>("outLeft");
        // Input 3 is record 2, so 10 + 2 = 12. The record also holds 32 as its right level, yet
        // the right meter stays at 0 for a mono source. The output strip rests on output 1 with
        // 31.
        QTest::newRow("input 3") << 102 << 12.0 << 0.0 << false << 31.0;
        QTest::newRow("digital") << 116 << 26.0 << 46.0 << true << 31.0;
        QTest::newRow("effect 2") << 118 << 61.0 << 62.0 << true << 31.0;
        // Output 5 is record 4, giving 31 + 4 = 35, and the input strip falls back to input 1 with
        // 10.
        QTest::newRow("output 5") << 123 << 10.0 << 0.0 << false << 35.0;
    }
    void stripMeters()
    {
        QFETCH(int, channel);
        QFETCH(double, inLeft);
        QFETCH(double, inRight);
        QFETCH(bool, inRightShown);
        QFETCH(double, outLeft);
        for (int i = 0; i < A::SLAVE_INPUT_COUNT; ++i) {
            A::slaveInputParams[i].meterLeft = 10 + i;
            A::slaveInputParams[i].meterRight = 30 + i;
        }
        A::slaveEffParams[1].meterLeft = 61;
        A::slaveEffParams[1].meterRight = 62;
        for (int i = 0; i < 8; ++i)
            A::slaveOutputParams[i].meterLeft = 31 + i;
        Slavemainview page;
        page.show();
        Ui_Slavemainview *ui = page.form();
        page.UpdateVumeter(); // no channel yet: no meter moves
        for (Vumeter2 *m : {ui->vumeter_in_L, ui->vumeter_in_R, ui->vumeter_out_L, ui->vumeter_out_R})
            QCOMPARE(level(m), 0.0);
        page.showChannel(channel);
        page.UpdateVumeter();
        QCOMPARE(level(ui->vumeter_in_L), inLeft);
        QCOMPARE(level(ui->vumeter_in_R), inRight);
        QCOMPARE(level(ui->vumeter_out_L), outLeft);
        QCOMPARE(level(ui->vumeter_out_R), 0.0);
        QCOMPARE(ui->vumeter_in_R->isVisible(), inRightShown);
        QVERIFY(!ui->vumeter_out_R->isVisible());
    }

    // The page's texts (selectors in "QLabel", buttons in "QToolButton") and
    // the form's own (context "Slavemainview") in both languages.
    void texts_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QStringList>("texts"); // reset, enter, mute, PFL, CH1, Fx2, OUT8, tool tip
        QTest::newRow("English") << ":/translations/en.qm"
                                 << QStringList{"RESET", "ENTER", "MUTE", "PFL", "CH1", "Fx2", "OUT8",
                                                "Mixed to the main output"};
        QTest::newRow("Chinese") << ":/translations/ch.qm"
                                 << QStringList{"重置", "进入", "静音", "监听", "通道1", "效果2", "输出8",
                                                "已混合到主输出"};
    }
    void texts()
    {
        QFETCH(QString, qm);
        QFETCH(QStringList, texts);
        // Installed before the page is built, so the constructor already works under the
        // translation.
        zptest::LanguageGuard language(qm.toLatin1().constData());
        QVERIFY(language.loaded);
        Slavemainview page;
        Ui_Slavemainview *ui = page.form();
        // Built under the translation: the form's button texts, the page's lists.
        auto check = [&](bool withToolTip) {
            QCOMPARE(ui->toolButton_Reset->text(), texts[0]);
            for (QToolButton *b : {ui->toolButton_Input_enter, ui->toolButton_Output_enter})
                QCOMPARE(b->text(), texts[1]);
            for (QToolButton *b : {ui->toolButton_Mute_Input, ui->toolButton_Mute_Output})
                QCOMPARE(b->text(), texts[2]);
            for (QToolButton *b : {ui->toolButton_PFL_Input, ui->toolButton_PFL_Output})
                QCOMPARE(b->text(), texts[3]);
            QCOMPARE(ui->comboBox_INCH->itemText(0), texts[4]);
            QCOMPARE(ui->comboBox_INCH->itemText(17), texts[5]);
            QCOMPARE(ui->comboBox_OUTCH->itemText(7), texts[6]);
            // The tool tip is empty on a freshly built page and present after the channel loads
            // and the language change, hence the flag.
            QCOMPARE(ui->horizontalSlider_Output->toolTip(), withToolTip ? texts[7] : QString());
        };
        check(false);
        // A language change with effect return 2 and output 8 shown keeps
        // their entries selected.
        page.showChannel(A::slaveOutputChannel8);
        page.showChannel(A::slaveEffChannel2);
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        languageChange(&page);
        check(true);
        QCOMPARE(ui->comboBox_INCH->currentText(), texts[5]);
        QCOMPARE(ui->comboBox_OUTCH->currentText(), texts[6]);
        QCOMPARE(A::currentChannel, A::slaveEffChannel2);
        // Refilling the selectors moves their index, which must not count as a user's pick: no
        // frame leaves and the current channel holds.
        QCOMPARE(sent.count(), 0);
        page.resize(1200, 656);
        page.grab().save(QStringLiteral("slavemainview_%1.png").arg(qm.contains("en") ? "en" : "ch"));
    }

    // The row captions of the detail pages show their whole text in both
    // languages (the fader rows have room beside the captions).
    void captionsShowWhole_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("captions");
        const QStringList input = {"label_T_GAIN_2", "label_T_Delay", "label_T_PAN", "label_T_ATTACK",
                                   "label_T_RELEASE", "label_T_LIMIT", "label_T_HOLD", "label_T_ATTACK_2",
                                   "label_T_RELEASE_2", "label_T_LIMIT_2", "label_T_RATIO"};
        const QStringList digital = {"label_Attack_T", "label_Release_T", "label_Limit_T", "label_Ratio_T"};
        const QStringList output = {"label_T_ATTACK", "label_T_RELEASE", "label_T_LIMIT", "label_T_RATIO"};
        for (const char *qm : {":/translations/ch.qm", ":/translations/en.qm"}) {
            const QString lang = QString::fromLatin1(qm).contains("en") ? "English" : "Chinese";
            QTest::newRow(qPrintable(lang + " input")) << QString(qm) << int(A::slaveInputChannel1) << input;
            QTest::newRow(qPrintable(lang + " digital")) << QString(qm) << int(A::slaveDigitalChannel) << digital;
            QTest::newRow(qPrintable(lang + " output")) << QString(qm) << int(A::slaveOutputChannel1) << output;
        }
    }
    void captionsShowWhole()
    {
        QFETCH(QString, qm);
        QFETCH(int, channel);
        QFETCH(QStringList, captions);
        Slavemainview page;
        // Installed after the page exists, so the texts fixed at construction must be renewed by
        // the language change.
        zptest::CheckedLanguage language(qPrintable(qm));
        page.showChannel(channel);
        page.resize(1200, 656);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *shown = page.currentPageWidget();
        for (const QString &name : captions) {
            QLabel *caption = shown->findChild<QLabel *>(name);
            QVERIFY2(caption, qPrintable(name));
            // A label narrower than its size hint cuts its text. On failure the message gives the
            // label's name, text, width and the width it needs.
            QVERIFY2(caption->width() >= caption->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 of %4").arg(name, caption->text())
                                    .arg(caption->width()).arg(caption->sizeHint().width())));
        }
    }
};

ZP_TEST_MAIN(TestSlaveMainView)
#include "tst_slavemainview.moc"
