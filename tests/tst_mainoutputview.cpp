// Main output page: form, the record per model, edits to frames, the
// focus-only sliders, console changes that send nothing, a page before its
// first load, value labels, the output-gain debug line and the texts of
// both languages.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "consolesays.h"
#include "mainoutputview.h"
#include "mainoutputviewform.h"
#include "consolestandin.h"
#include "dslider.h"
#include "languageguard.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

// The page's own debug lines.
QStringList *debugLines = nullptr;
// Holds the handler that was installed before the recorder, so messages still reach it. It stays
// null until the first DebugLog is made, hence the null test before it is called.
QtMessageHandler chainedHandler = nullptr;
// Runs for messages of the whole process while a DebugLog lives. It copies the page's lines into
// the log and then passes the message on unchanged, so recording hides nothing from the test
// output.
void recordDebug(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    // Three conditions must hold: a log is alive, the message is of debug type, and it starts with
    // the page's file prefix. Warnings and debug lines of other classes are thus left out of the
    // exact line counts the tests compare.
    if (debugLines && type == QtDebugMsg && msg.startsWith(QLatin1String("[mainoutputview")))
        debugLines->append(msg);
    if (chainedHandler)
        chainedHandler(type, ctx, msg);
}
// Records the page's debug lines for as long as it is in scope. Only one may live at a time: a
// nested one would get recordDebug back as the previous handler, and the recorder would then call
// itself without end.
struct DebugLog {
    QStringList lines;
    DebugLog()
    {
        // The target list is set before the handler goes in, so the recorder has somewhere to
        // write from its first message on.
        debugLines = &lines;
        zptest::turnOnDebugLines();
        chainedHandler = qInstallMessageHandler(recordDebug);
    }
    ~DebugLog()
    {
        // The old handler goes back first, then the pointer is cleared. The list is a member of
        // this object, so a pointer left behind would dangle once the object is gone.
        qInstallMessageHandler(chainedHandler);
        debugLines = nullptr;
    }
};

// Delivers the event directly to one widget and returns after it was handled, so a test can read
// the new texts on the next line. sendEvent takes no ownership, which is why the event can live on
// the stack.
void languageChange(QWidget *w)
{
    QEvent e(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &e);
}

// The index is worked out on each call because the channel numbers depend on the model. On model 0
// the main channel is 51 and the page is expected to show record 12. Take the reference after the
// model is set, not before.
Output_Param &mainRecord()
{
    return A::outputParams[A::mainChannel - A::subChannel1];
}

// Puts the global store into a known state. The reset comes first because it selects the model and
// with it the record that mainRecord returns. Left and right delay get different values, 12 and
// 30, so that a mix-up of the two sides shows in the labels. Pan 100 is the middle of its range of
// 0 to 200.
void fixture(int model = 0)
{
    zptest::resetStore(model);
    Output_Param &r = mainRecord();
    zptest::fillOutputRecord(r);
    r.pan = 100;
    r.delayLeft = 12;
    r.delayRight = 30;
    A::currentChannel = A::mainChannel;
}

using Page = zptest::PageOf<MainOutputView>;

} // namespace

// Each test builds its own page on top of the shared static store, loads the main channel, acts,
// and then compares widgets, stored record and sent frames. Tests that check for sent frames
// attach the signal spy just before the action they judge. Since the store is global, edits would
// leak from test to test if it were not refilled each time.
class TestMainOutputView : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests, so that pages are built with one widget style whatever the
    // desktop's default is.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    // QtTest calls this before each test function and again before each data row, so a row never
    // sees the edits of the row before it.
    void init() { fixture(); }

    // Reads the widgets without calling loadChannel, so the values compared are those the form
    // itself sets, not those of the filled record.
    void formBeforeALoad()
    {
        Page p;
        QCOMPARE(p.view.size(), QSize(933, 380));
        QCOMPARE(p.view.maximumHeight(), 380);
        QCOMPARE(p.w<QFrame>("frame_EQ")->minimumWidth(), 2480);
        QCOMPARE(p.w<QFrame>("frame_EQ")->maximumWidth(), 2480);
        // Widget names count the bands from 1 to 31, while records, frames and the chart count
        // them from 0 to 30.
        for (int b = 1; b <= 31; ++b) {
            const QString n = QString::number(b);
            QSlider *s = p.w<QSlider>("horizontalSlider_DB" + n);
            QVERIFY(s);
            // The gain slider counts tenths of a dB from -12.0: position 0 is -12.0 dB, 120 is 0
            // dB and 240 is +12.0 dB.
            QCOMPARE(s->maximum(), 240);
            // Position 50 is only the form's starting value. Loading the filled record moves the
            // slider of band 31 to 150.
            QCOMPARE(s->value(), 50);
            QVERIFY(p.w<QLineEdit>("lineEdit_EQ_Freq" + n));
            QVERIFY(p.w<QDoubleSpinBox>("doubleSpinBox_Q" + n));
        }
        QFrame *last = p.w<QFrame>("frame_33");
        QVERIFY(last);
        // The search starts at the frame, not at the page, so it also proves that the widgets of
        // the last band sit inside this frame.
        QCOMPARE(last->findChild<QLabel *>("label_53")->text(), QString("31"));
        QVERIFY(last->findChild<QSlider *>("horizontalSlider_DB31"));
        for (const char *name : {"horizontalSlider_Pan", "horizontalSlider_Delay_L", "horizontalSlider_Delay_R"})
            QCOMPARE(p.w<QSlider>(name)->value(), 50);
        // These maxima bound what the page can send: a pan of up to 200 fits one byte, a delay of
        // up to 300 needs two.
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->maximum(), 200);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_L")->maximum(), 300);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_R")->maximum(), 300);
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), QString("L-R"));
        QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString("R"));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("正相"));
        // The main bus has no button to route it left or right, so the lookup must come back null.
        QVERIFY(!p.w<QToolButton>("toolButton_to_L"));
        // The pan is a wheel-proof slider; the delays are plain sliders.
        QVERIFY(qobject_cast<DSlider *>(p.w<QSlider>("horizontalSlider_Pan")));
        QVERIFY(!qobject_cast<DSlider *>(p.w<QSlider>("horizontalSlider_Delay_L")));
        QVERIFY(!qobject_cast<DSlider *>(p.w<QSlider>("horizontalSlider_Delay_R")));
        for (const char *name : {"horizontalSlider_Pan", "horizontalSlider_Delay_L", "horizontalSlider_Delay_R"}) {
            QSlider *s = p.w<QSlider>(name);
            QCOMPARE(s->minimumSize(), QSize(150, 0));
            // 16777215 is Qt's largest widget size, so the width is capped at 208 while the height
            // is left open.
            QCOMPARE(s->maximumSize(), QSize(208, 16777215));
            QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
            QCOMPARE(s->parentWidget(), p.w<QWidget>("frame"));
        }
        for (const char *name :
             {"label_T_PAN", "label_PAN", "label_T_DELAY_L", "label_Delay_L", "label_T_DELAY_R", "label_Delay_R"}) {
            QLabel *l = p.w<QLabel>(name);
            QCOMPARE(l->minimumSize(), QSize(50, 15));
            QCOMPARE(l->maximumSize(), QSize(2000, 15));
            QCOMPARE(l->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
            // The label's name is passed as the failure message, since the loop would otherwise
            // not tell which of the six labels failed.
            QVERIFY2(l->styleSheet().contains("color:rgb(150,150,150)"), name);
            QCOMPARE(l->parentWidget(), p.w<QWidget>("frame"));
        }
        QCOMPARE(p.w<QLabel>("label_T_DELAY_L")->text(), QString::fromUtf8("延时左："));
    }

    // The main bus is found at a different record index on each model, so a fixed index would show
    // the record of another bus on two of the three.
    void recordPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("index");
        QTest::newRow("ZP32") << 0 << 12;
        QTest::newRow("ZP24") << 1 << 9;
        QTest::newRow("ZP20") << 2 << 8;
    }
    void recordPerModel()
    {
        QFETCH(int, model);
        QFETCH(int, index);
        // init has already filled the store for model 0. It is filled again here for the row's
        // model, and before the page is built.
        fixture(model);
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The channel just below the main one belongs to another bus. The page must refuse it and
        // keep -1, its mark for having no record.
        p.view.loadChannel(A::mainChannel - 1);
        QCOMPARE(p.view.shownRecord(), -1);
        p.view.loadChannel(A::mainChannel);
        // Loading moves many sliders, and their slots run as for a user's edit. A count of zero
        // shows that the page mutes them while it fills itself.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(p.view.shownRecord(), index);
        QCOMPARE(p.w<QLabel>("label_Delay_L")->text(), QString("12.0ms"));
        QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString("30.0ms"));
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), A::panText(100));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB31")->value(), 150);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq31")->text(), QString("3100"));
        QCOMPARE(p.chart.getGEQData().bandCount, 31);
    }

    // An action reads kind:widget:value, and a click has no value. Payloads are hex: message code,
    // channel, then the fields. For the band 31 slider, 1e is band index 30, a0 the new gain 160,
    // 28 the Q of 40 in tenths, and 0c 1c the frequency 3100, high byte first. An empty list means
    // that nothing may be sent.
    void edits_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("focus");
        QTest::addColumn<QStringList>("payloads");
        // The main bus of the ZP32 is channel 51 (0x33).
        QTest::newRow("band 31 slider") << "slider:horizontalSlider_DB31:160" << false
                                        << QStringList{"09 33 1e a0 28 0c 1c"};
        // Q travels in tenths, so 2.6 becomes 26, or 1a. The gain 78 (120, which is 0 dB) and the
        // frequency 00 64 (100) come from the record, because a band is sent whole.
        QTest::newRow("band 1 Q") << "spin:doubleSpinBox_Q1:2.6" << false << QStringList{"09 33 00 78 1a 00 64"};
        // The byte after the channel picks the side, 1 for right and 0 for left. The delay follows
        // in two bytes: 120 is 00 78, and 300 in the next row is 01 2c.
        QTest::newRow("right delay") << "slider:horizontalSlider_Delay_R:120" << true << QStringList{"0e 33 01 00 78"};
        QTest::newRow("left delay") << "slider:horizontalSlider_Delay_L:300" << true << QStringList{"0e 33 00 01 2c"};
        QTest::newRow("pan") << "slider:horizontalSlider_Pan:150" << true << QStringList{"10 33 96"};
        // Pan and delay sliders send only while they hold the focus. The band and compressor gain
        // sliders in this table send without it.
        QTest::newRow("pan without focus") << "slider:horizontalSlider_Pan:150" << false << QStringList{};
        QTest::newRow("delay without focus") << "slider:horizontalSlider_Delay_R:9" << false << QStringList{};
        // Moving one compressor slider sends the whole compressor block. The new gain 210 is the
        // d2 next to last; the other values are those already in the record.
        QTest::newRow("comp gain") << "slider:horizontalSlider_CompGain:210" << false
                                   << QStringList{"0b 33 28 32 3c 46 d2 01"};
        QTest::newRow("EQ switch") << "click:toolButton_eq_sw" << false << QStringList{"08 33 00"};
        // The phase is sent as 7f, or 127, which is the stored value the page shows as inverted.
        QTest::newRow("phase") << "click:toolButton_Phase" << false << QStringList{"18 33 7f"};
        QTest::newRow("high cut type") << "combo:comboBox_H:4" << false << QStringList{"07 33 04"};
    }
    void edits()
    {
        QFETCH(QString, action);
        QFETCH(bool, focus);
        QFETCH(QStringList, payloads);
        Page p;
        p.view.loadChannel(A::mainChannel);
        const QStringList part = action.split(':');
        if (focus) {
            p.activate();
            // The focus is set before the spy exists, so that only frames caused by the action
            // itself are counted.
            p.focus(p.w<QWidget>(part[1]));
        }
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The next frame takes the number after this one, so the first frame sent must carry 42.
        A::frameSequence = 41;
        zptest::perform(p, action);
        zptest::compareSentFrames(sent, payloads, 42, false);
        if (action.startsWith("slider:horizontalSlider_Delay_R:120"))
            QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString("120.0ms"));
    }

    // The pan slider holds the focus on purpose. Its slot sends when focused, so silence here
    // proves that a console refresh is muted and does not merely lack the focus.
    void consoleChangesSendNothing()
    {
        Page p;
        p.view.loadChannel(A::mainChannel);
        p.activate();
        QSlider *pan = p.w<QSlider>("horizontalSlider_Pan");
        pan->setFocus();
        QTRY_VERIFY(pan->hasFocus());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // One change sets three fields, and the three messages below each report a different part
        // of it: pan, right delay (index 1) and compressor.
        auto change = [] {
            mainRecord().pan = 20;
            mainRecord().delayRight = 77;
            mainRecord().compThreshold = 10;
        };
        zptest::consoleSays(p.view, zptest::codeMessageWith(change, MSG_PAN, A::mainChannel));
        zptest::consoleSays(p.view, zptest::codeMessageWith(change, MSG_DELAY, A::mainChannel, 1));
        zptest::consoleSays(p.view, zptest::codeMessageWith(change, MSG_COMPRESSOR, A::mainChannel));
        QCOMPARE(pan->value(), 20);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_R")->value(), 77);
        QCOMPARE(p.w<QLabel>("label_Limiter_Comp")->text(), A::thresholdText(10));
        // Out of range band and cut type from the console: no band changes,
        // the cut type shows "Bypass" as on a page built anew.
        const Output_Param before = mainRecord();
        zptest::consoleSays(p.view, zptest::withByte(zptest::codeMessageWith([] {}, MSG_EQ_BAND, A::mainChannel, 30), 2, 31));
        // Comparing the whole record catches a write to any band, not just to the one next to the
        // end of the array.
        QVERIFY(std::memcmp(&before, &mainRecord(), sizeof before) == 0);
        // This message is written out byte by byte as code, channel and value. Type 9 lies outside
        // the list of cut types.
        zptest::consoleSays(p.view, {MSG_LOW_CUT_TYPE, A::mainChannel, 9});
        QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 0);
        QCOMPARE(sent.count(), 0);
    }

    // The main bus has no L and R switches: their ids, and any other id
    // outside the page's switches, change nothing and send nothing.
    void switchIdsOutsideThePage_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("L") << 0;
        QTest::newRow("R") << 1;
        QTest::newRow("below") << -1;
        QTest::newRow("between") << 50;
        QTest::newRow("above") << 103;
    }
    // The slot is called directly, because the page has no button that would produce these ids.
    void switchIdsOutsideThePage()
    {
        QFETCH(int, id);
        Page p;
        p.view.loadChannel(A::mainChannel);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const Output_Param before = mainRecord();
        p.view.allButtonSlot_SW(id);
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(&before, &mainRecord(), sizeof before) == 0);
        // The page's own switches still act.
        p.view.allButtonSlot_SW(102);
        // The expected payload is built from the record after the click, so the frame must carry
        // the new phase. The next check then proves that the phase really changed.
        QCOMPARE(zptest::sentPayloads(sent),
                 QList<QByteArray>{zptest::hexBytes("18 33") + char(mainRecord().phaseInvert)});
        QVERIFY(mainRecord().phaseInvert != before.phaseInvert);
    }

    // Until a channel is loaded the page has no record to edit. Clicks, slider moves, a console
    // message and direct refresh calls must then all leave the store alone. The store itself is
    // filled, so a stray write would show.
    void nothingBeforeALoad()
    {
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const Output_Param before = mainRecord();
        p.w<QToolButton>("toolButton_eq_sw")->click();
        p.w<QToolButton>("toolButton_Phase")->click();
        p.w<QToolButton>("toolButton_compType2")->click();
        p.w<QSlider>("horizontalSlider_DB31")->setValue(200);
        // The message repeats the switch state the record already has, so it cannot by itself
        // upset the comparison below.
        zptest::consoleSays(p.view, {MSG_EQ_SWITCH, A::mainChannel, mainRecord().eqOn});
        p.view.reloadEQ();
        p.view.updateCutControls();
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(&before, &mainRecord(), sizeof before) == 0);
    }

    // The right delay at both ends of its range on the ZP32: the whole frame
    // with its acknowledgement, and the label.
    void rightDelayExample_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("label");
        // In this frame 2a is the sequence number 42, and 00 06 equals the number of bytes that
        // follow it. The payload is 0e 33 01 01 2c, with 01 2c for 300. The last byte is the sum
        // of the payload: 0e + 33 + 01 + 01 + 2c = 6f.
        QTest::newRow("300") << 300 << "c5 6b 37 33 34 32 2a 00 06 0e 33 01 01 2c 6f" << "300.0ms";
        // With a delay of 0 the payload sums to 0e + 33 + 01 = 42, again the last byte.
        QTest::newRow("0") << 0 << "c5 6b 37 33 34 32 2a 00 06 0e 33 01 00 00 42" << "0.0ms";
    }
    void rightDelayExample()
    {
        QFETCH(int, value);
        QFETCH(QString, frame);
        QFETCH(QString, label);
        Page p;
        p.view.loadChannel(A::mainChannel);
        // The frames above are fixed bytes with channel 33 hex in them, so they hold only where
        // the main channel is 51.
        QCOMPARE(A::mainChannel, 51);
        p.activate();
        QSlider *delay = p.w<QSlider>("horizontalSlider_Delay_R");
        // Without the focus the delay slider would send nothing, so the test waits for the focus
        // before it moves the slider.
        delay->setFocus();
        QTRY_VERIFY(delay->hasFocus());
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        // The loaded delay is 30, so both 300 and 0 are real moves. setValue with the value
        // already shown would emit no signal.
        delay->setValue(value);
        QCOMPARE(sent.count(), 1);
        // The first signal argument is the acknowledgement to wait for. It ends in 2a, the same
        // sequence number as the frame.
        QCOMPARE(sent.at(0).at(0).toByteArray().toHex(' '), QByteArray("65 82 48 2a"));
        QCOMPARE(QString(sent.at(0).at(1).toByteArray().toHex(' ')), frame);
        QCOMPARE(mainRecord().delayRight, value);
        // The left side must keep its value, because both delays share one message code and differ
        // only in the side byte.
        QCOMPARE(mainRecord().delayLeft, 12);
        QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), label);
        QCOMPARE(p.w<QLabel>("label_Delay_L")->text(), QString("12.0ms"));
    }

    // Value labels of the compressor at the ends and the middle of their
    // ranges, from a load and from a console report.
    void compressorLabels_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("threshold 0") << "threshold" << 0 << "label_Limiter_Comp" << "-50.0dB";
        QTest::newRow("threshold 50") << "threshold" << 50 << "label_Limiter_Comp" << "0dB";
        QTest::newRow("threshold 56") << "threshold" << 56 << "label_Limiter_Comp" << "+6.0dB";
        QTest::newRow("gain 190") << "gain" << 190 << "label_Gain_Comp" << "0dB";
        QTest::newRow("gain 250") << "gain" << 250 << "label_Gain_Comp" << "+10.0dB";
        QTest::newRow("ratio 0") << "ratio" << 0 << "label_ratio_Comp" << "1.00 : 1";
        QTest::newRow("ratio 100") << "ratio" << 100 << "label_ratio_Comp" << "INF : 1";
        QTest::newRow("attack 127") << "attack" << 127 << "label_Start_time_Comp" << "500ms";
        QTest::newRow("release 127") << "release" << 127 << "label_release_Comp" << "2000ms";
        QTest::newRow("release 1") << "release" << 1 << "label_release_Comp" << "15ms";
    }
    void compressorLabels()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // Returns a reference so that the same helper can write the field. The return type must be
        // given, since a lambda would otherwise return a copy. A name not listed falls through to
        // the release time.
        auto fieldOf = [&field](Output_Param &r) -> int & {
            if (field == "threshold")
                return r.compThreshold;
            if (field == "gain")
                return r.compGain;
            if (field == "ratio")
                return r.compRatio;
            if (field == "attack")
                return r.compAttack;
            return r.compRelease;
        };
        // The value is stored before the page loads, so the first label check covers the load and
        // the later one the console report.
        fieldOf(mainRecord()) = value;
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.view.loadChannel(A::mainChannel);
        QCOMPARE(p.w<QLabel>(label)->text(), text);
        // The same value reported by the console after another one.
        zptest::consoleSays(p.view, zptest::codeMessageWith([&] { fieldOf(mainRecord()) = field == "gain" ? 220 : 20; },
                                                            MSG_COMPRESSOR, A::mainChannel));
        // The label must first move away from the expected text, or the last check would pass even
        // if the page ignored the report. The values used, 220 for gain and 20 for the others,
        // appear in none of the rows.
        QVERIFY(p.w<QLabel>(label)->text() != text);
        zptest::consoleSays(p.view, zptest::codeMessageWith([&] { fieldOf(mainRecord()) = value; }, MSG_COMPRESSOR,
                                                            A::mainChannel));
        QCOMPARE(p.w<QLabel>(label)->text(), text);
        QCOMPARE(sent.count(), 0);
    }

    // The output-gain slot logs every move, also while a load mutes the
    // edits; only a live move sends.
    void outputGainDebugLine()
    {
        // The page is built before the log starts, so lines written during construction are not
        // counted.
        Page p;
        DebugLog log;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.view.loadChannel(A::mainChannel);
        // The whole list is compared: a load must log the gain exactly once, with the 200 from the
        // filled record.
        QCOMPARE(log.lines, QStringList{QString::fromUtf8("[mainoutputview.cpp][2027]输出增益：200")});
        QCOMPARE(sent.count(), 0);
        zptest::consoleSays(p.view, zptest::codeMessageWith([] { mainRecord().compGain = 230; }, MSG_COMPRESSOR,
                                                            A::mainChannel));
        // value(1) gives an empty string if the line is missing, so the check fails cleanly where
        // an index access would be out of range.
        QCOMPARE(log.lines.value(1), QString::fromUtf8("[mainoutputview.cpp][2027]输出增益：230"));
        QCOMPARE(sent.count(), 0);
        // This is the live move. It needs no focus, and it is the only one of the three that sends
        // a frame.
        p.w<QSlider>("horizontalSlider_CompGain")->setValue(250);
        QCOMPARE(log.lines.value(2), QString::fromUtf8("[mainoutputview.cpp][2027]输出增益：250"));
        QCOMPARE(log.lines.size(), 3);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(mainRecord().compGain, 250);
    }

    // Console changes refresh the page and send nothing, also while the
    // slider the change moves holds the focus; no refresh writes the record.
    void consoleChangeTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("shown");
        // Pan counts from 100 in the middle: 20 is 80 steps to the left, hence "L 80%".
        QTest::newRow("pan") << int(MSG_PAN) << 20 << "horizontalSlider_Pan" << "label_PAN" << "L 80%";
        QTest::newRow("left delay") << int(MSG_DELAY) << 0 << "horizontalSlider_Delay_L" << "label_Delay_L" << "7.0ms";
        QTest::newRow("right delay") << int(MSG_DELAY) << 1 << "horizontalSlider_Delay_R" << "label_Delay_R"
                                     << "300.0ms";
        QTest::newRow("compressor") << int(MSG_COMPRESSOR) << 0 << "horizontalSlider_Limiter"
                                    << "label_Limiter_Comp" << "-50.0dB";
        QTest::newRow("output gain") << int(MSG_COMPRESSOR) << 0 << "horizontalSlider_CompGain" << "label_Gain_Comp"
                                     << "+10.0dB";
        // A gain of 200 is (200 - 120) / 10 = 8.0 dB.
        QTest::newRow("band 31") << int(MSG_EQ_BAND) << 30 << "horizontalSlider_DB31" << "lineEdit_EQ_DB31" << "8.0";
        QTest::newRow("high cut") << int(MSG_HIGH_CUT_FREQ) << 0 << "horizontalSlider_HCut" << "label_HCut"
                                  << "8000Hz";
        QTest::newRow("low cut type") << int(MSG_LOW_CUT_TYPE) << 3 << "comboBox_L" << "comboBox_L"
                                      << "Lnkwtz-12dB";
        QTest::newRow("EQ switch") << int(MSG_EQ_SWITCH) << 0 << "horizontalSlider_DB1" << "toolButton_eq_sw"
                                   << QString::fromUtf8("关");
        QTest::newRow("phase") << int(MSG_PHASE) << 127 << "horizontalSlider_Pan" << "toolButton_Phase"
                               << QString::fromUtf8("反相");
        // The block message must refresh the same band field as the single-band message above, so
        // both rows expect the same text.
        QTest::newRow("EQ block") << int(MSG_DATA) << int(DATA_EQ_BLOCK) << "horizontalSlider_DB31"
                                  << "lineEdit_EQ_DB31" << "8.0";
    }
    void consoleChangeTable()
    {
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(QString, focus);
        QFETCH(QString, widget);
        QFETCH(QString, shown);
        Page p;
        p.view.loadChannel(A::mainChannel);
        p.activate();
        QWidget *focused = p.w<QWidget>(focus);
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        // The console's message of one field of these.
        Output_Param &r = mainRecord();
        // Sets the fields of all rows at once, while the message built from it carries one code.
        // The row then checks the widget that belongs to that code.
        auto change = [&r] {
            r.pan = 20;
            r.delayLeft = 7;
            r.delayRight = 300;
            r.compThreshold = 0;
            r.compGain = 250;
            r.eqGain[30] = 200;
            r.highCutFreq = 8000;
            r.lowCutType = 3;
            r.eqOn = 0;
            r.phaseInvert = 127;
        };
        // Only these messages have an index byte. For the others -1 is passed as the index.
        const bool indexed = code == MSG_DELAY || code == MSG_EQ_BAND || code == MSG_DATA;
        A::currentChannel = A::mainChannel;
        const QByteArray message = zptest::codeMessageWith(change, code, A::mainChannel, indexed ? value : -1);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::consoleSays(p.view, message);
        QCOMPARE(sent.count(), 0);
        // The copy is taken after the message, which changes the record itself. From here on
        // nothing may write to it.
        const Output_Param stored = r;
        QObject *w = p.w<QObject>(widget);
        QVERIFY(w);
        if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), shown);
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            QCOMPARE(e->text(), shown);
        else if (auto *b = qobject_cast<QToolButton *>(w))
            QCOMPARE(b->text(), shown);
        else
            QCOMPARE(qobject_cast<QComboBox *>(w)->currentText(), shown);
        // Another bus's pan changes nothing shown, and the redraw writes no
        // record.
        const int pan = p.w<QSlider>("horizontalSlider_Pan")->value();
        // The channel is one below the main bus, so the page must ignore the 3 and keep the pan it
        // shows.
        zptest::consoleSays(p.view, {MSG_PAN, A::mainChannel - 1, 3});
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), pan);
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(&stored, &r, sizeof r) == 0);
    }

    // The page's run-time texts (context "QLabel") and the form's own
    // (context "MainOutputView") in both languages.
    void texts_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QStringList>("runTime");
        QTest::addColumn<QStringList>("form");
        QTest::newRow("English") << ":/translations/en.qm"
                                 << QStringList{"Delay-L：", "Delay-R：", "PAN：", "Oot Gain：", "LimitRatio：",
                                                "Q：", "Expand", "COMP", "Med", "ON", "OFF", " 0 °"}
                                 << QStringList{"延时左：", "延时右：", "PAN：", "Oot Gain：", "LimitRatio：",
                                                "Q值：", "Expand", "COMP", "Med", "ON", "ON", "0°"};
        QTest::newRow("Chinese") << ":/translations/ch.qm"
                                 << QStringList{"延时-左：", "延时-右：", "声像：", "输出增益：", "压缩比率：", "Q：",
                                                "扩展", "压限器", "中等", "开", "关", " 0 °"}
                                 << QStringList{"延时左：", "延时右：", "声像：", "输出增益：", "压缩比率：",
                                                "Q值：", "扩展", "压限器", "中等", "开", "开", "正相"};
    }
    void texts()
    {
        QFETCH(QString, qm);
        QFETCH(QStringList, runTime);
        QFETCH(QStringList, form);
        const QStringList widgets = {"label_T_DELAY_L", "label_T_DELAY_R", "label_T_PAN", "label_Gain_T",
                                     "label_Ratio_T", "label_T_Q", "toolButton_Expand", "pushButton_comp",
                                     "toolButton_compType2", "toolButton_eq_sw", "toolButton_comp_sw",
                                     "toolButton_Phase"};
        // Labels and buttons have no common base class with a text, so the label is tried first
        // and the rest are taken as buttons.
        auto textOf = [](QObject *o) {
            if (auto *l = qobject_cast<QLabel *>(o))
                return l->text();
            return qobject_cast<QAbstractButton *>(o)->text();
        };
        // With the compressor off and the EQ on, the two switches cover both the ON and the OFF
        // text.
        mainRecord().compOn = 0;
        // The translation must be in place before the page is built, because the form takes its
        // texts at construction. The guard is declared first, so it also outlives the page.
        zptest::LanguageGuard language(qm.toLatin1().constData());
        QVERIFY(language.loaded);
        // Built under the translation: the form's texts.
        Page p;
        for (int i = 0; i < widgets.size(); ++i)
            QCOMPARE(textOf(p.w<QObject>(widgets[i])), form[i]);
        // The page's own texts from the first language change on.
        p.view.loadChannel(A::mainChannel);
        // Sent after the load, so the switch texts are rewritten from the record's state and not
        // from the form's defaults.
        languageChange(&p.view);
        for (int i = 0; i < widgets.size(); ++i)
            QCOMPARE(textOf(p.w<QObject>(widgets[i])), runTime[i]);
        // A fixed size keeps the saved pictures comparable between the languages. They are written
        // to the working directory, and no check depends on them.
        p.view.resize(933, 380);
        const QString lang = qm.contains("en") ? "en" : "ch";
        p.view.grab().save(QStringLiteral("mainoutputview_%1.png").arg(lang));
        p.view.allPushButtonSLot(1);
        p.view.grab().save(QStringLiteral("mainoutputview_comp_%1.png").arg(lang));
    }

    // Band 31 is band index 30 on the chart; the cut sliders select the cut
    // handles when they take the focus.
    void focusSelectsChartPoints_data()
    {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("point");
        QTest::newRow("band 31") << "horizontalSlider_DB31" << 30;
        QTest::newRow("band 1") << "horizontalSlider_DB1" << 0;
        QTest::newRow("low cut") << "horizontalSlider_LCut" << 100;
        QTest::newRow("high cut") << "horizontalSlider_HCut" << 200;
    }
    void focusSelectsChartPoints()
    {
        QFETCH(QString, slider);
        QFETCH(int, point);
        Page p;
        p.view.loadChannel(A::mainChannel);
        p.activate();
        QCOMPARE(p.chart.selectedPoint(), -1);
        p.w<QSlider>(slider)->setFocus(Qt::OtherFocusReason);
        // The check is retried, because the focus may arrive only after the event loop has run.
        QTRY_COMPARE(p.chart.selectedPoint(), point);
        // The way back exists for bands only: focusBand must move the focus to the slider, and the
        // slider must then select the point. Selection and focus are both cleared first, so that
        // neither is left over from the step above.
        if (point < 100) {
            p.chart.setSelectedPoint(-1);
            p.view.setFocus();
            p.view.focusBand(point);
            QTRY_COMPARE(p.chart.selectedPoint(), point);
            QVERIFY(p.w<QSlider>(slider)->hasFocus());
        }
        // Valid bands are 0 to 30. One past the end must leave the focus where it was.
        p.view.focusBand(31); // no such band
        QVERIFY(p.w<QSlider>(slider)->hasFocus());
    }

    // Typed band values are limited, stored and shown again; a typed gain
    // that moves the band slider goes out twice (the slider's own slot), one
    // that leaves it alone once; a chart drag sends the band three times.
    void typedAndDraggedBands_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("payloads");
        // The typed 15 is limited to 12.0, which is sent as 120 + 12.0 * 10 = 240, or f0. Then
        // come Q 0a (1.0) and frequency 00 64 (100) from the record.
        const QString gain15 = "09 33 00 f0 0a 00 64";
        QTest::newRow("gain 15") << "lineEdit_EQ_DB1" << "15" << "12.0" << QStringList{gain15, gain15};
        QTest::newRow("gain -20") << "lineEdit_EQ_DB1" << "-20" << "-12.0"
                                  << QStringList{"09 33 00 00 0a 00 64", "09 33 00 00 0a 00 64"};
        // 3.5 dB is 120 + 35 = 155, or 9b. The slider moves from 120 and sends once, then the text
        // field sends the same band again.
        QTest::newRow("gain 3.5") << "lineEdit_EQ_DB1" << "3.5" << "3.5"
                                  << QStringList{"09 33 00 9b 0a 00 64", "09 33 00 9b 0a 00 64"};
        // 0 dB is position 120, where the slider already stands. It emits no change, so only the
        // text field sends.
        QTest::newRow("gain unchanged") << "lineEdit_EQ_DB1" << "0" << "0.0" << QStringList{"09 33 00 78 0a 00 64"};
        // Frequencies are limited to 20 to 20000: 10 goes out as 20, or 00 14, and 25000 in the
        // next row as 20000, or 4e 20.
        QTest::newRow("freq 10") << "lineEdit_EQ_Freq1" << "10" << "20" << QStringList{"09 33 00 78 0a 00 14"};
        QTest::newRow("freq 25000") << "lineEdit_EQ_Freq1" << "25000" << "20000"
                                    << QStringList{"09 33 00 78 0a 4e 20"};
        QTest::newRow("Q 2.4") << "doubleSpinBox_Q1" << "2.4" << "2.4" << QStringList{"09 33 00 78 18 00 64"};
        // The drag as a payload: band index 1e (30), gain b4 (120 + 60 = 180 for 6.0 dB), Q 17
        // (23) and frequency 2e e0 (12000).
        const QString drag = "09 33 1e b4 17 2e e0";
        QTest::newRow("chart drag of band 31") << "chart" << "" << "6.0" << QStringList{drag, drag, drag};
    }
    void typedAndDraggedBands()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, payloads);
        Page p;
        p.view.loadChannel(A::mainChannel);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        QString text;
        if (field == "chart") {
            GEQ_Param drag;
            drag.index = 30;
            drag.gain = 6.0f;
            drag.q = 2.36f;
            drag.freq = 12000;
            // Stands in for the chart reporting a drag; the page's slot is called with the same
            // kind of parameter block.
            p.view.setEQParam(drag);
            // A Q of 2.36 is 23.6 tenths and is stored as 23: the fraction is cut off, not
            // rounded.
            QCOMPARE(mainRecord().eqQ[30], 23);
            text = p.w<QLineEdit>("lineEdit_EQ_DB31")->text();
        } else if (auto *q = p.w<QDoubleSpinBox>(field)) {
            // Setting the value from code does not emit editingFinished, so the signal is raised
            // by name, as Enter or leaving the field would do.
            q->setValue(typed.toDouble());
            QMetaObject::invokeMethod(q, "editingFinished");
            QCOMPARE(mainRecord().eqQ[0], 24);
            text = QString::number(q->value(), 'f', 1);
        } else {
            // Reached for the line edits, because the lookup of a spin box under their name gives
            // null.
            QLineEdit *e = p.w<QLineEdit>(field);
            e->setText(typed);
            QMetaObject::invokeMethod(e, "editingFinished");
            // Read back after the edit has finished, since the page writes the limited value into
            // the field: 25000 then reads 20000.
            text = e->text();
        }
        QCOMPARE(text, shown);
        // The count is checked before the loop, so the index into the sent frames cannot run past
        // the end.
        QCOMPARE(sent.count(), payloads.size());
        for (int i = 0; i < payloads.size(); ++i)
            QCOMPARE(sent.at(i).at(1).toByteArray().toHex(' '),
                     zptest::makeFrame(42 + i, QByteArray::fromHex(payloads[i].toLatin1())).toHex(' '));
    }
};

// The class is declared in a source file, so the moc output has to be included at its end for the
// signals and slots to link.
ZP_TEST_MAIN(TestMainOutputView)
#include "tst_mainoutputview.moc"
