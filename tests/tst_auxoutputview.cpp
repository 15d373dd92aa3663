// Aux bus page: form, delay rows by bus and model, edits to frames, the
// delay frames of a pair, console refreshes that send nothing and a page
// without a bus.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "auxoutputview.h"
#include "auxoutputviewform.h"
#include "chartview.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

// Checks the aux bus page in both directions: user edits must leave as exact payloads, and console
// messages must show on the page without being sent back. The fixture resets the store for a model
// and gives the first 13 output records known values, then makes the first aux bus current. A test
// builds a Page, usually loads a bus, and only then attaches a signal spy, so that just the action
// under test is counted; the loading test attaches it earlier to show that loading is silent.
// Records are indexed by channel minus subChannel1, so AUX1 of the ZP32, channel 43, is record 4.
void fixture(int model = 0)
{
    zptest::resetStore(model);
    for (int i = 0; i < 13; ++i) {
        Output_Param &r = A::outputParams[i];
        zptest::fillOutputRecord(r);
        r.lowCutType = 2;
        r.highCutType = 3;
        // Every record has delays of its own, and left and right differ, so a wrong bus or swapped
        // sides show up. Record 10, AUX7/8 of the ZP32, gets 35 and 110.
        r.delayLeft = 25 + i;
        r.delayRight = 100 + i;
        // 127 is on, so the first click on the left assign button sends 0.
        r.assignLeft = 127;
    }
    A::currentChannel = A::auxChannel1;
}

// Focus comes with the page shown active.
struct Page : zptest::PageOf<AuxOutputView> {
    // Hides the base's focus(). The activation comes first because Qt gives keyboard focus only
    // within an active window.
    void focus(QWidget *wd)
    {
        activate();
        PageOf::focus(wd);
    }
};

} // namespace

class TestAuxOutputView : public QObject
{
    Q_OBJECT
private slots:
    // The style is set once, before the first page is built, since sizes and slider behaviour can
    // depend on it.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    // Runs before every data row, so an edit in one row does not reach the next.
    void init() { fixture(); }

    // No bus is loaded here, so the checks cover the form's own starting values and not those of a
    // record.
    void formBeforeALoad()
    {
        Page p;
        QCOMPARE(p.view.objectName(), QString("AuxOutputView"));
        QCOMPARE(p.view.size(), QSize(880, 340));
        QCOMPARE(p.view.minimumSize(), QSize(769, 0));
        QCOMPARE(p.view.maximumHeight(), 380);
        QCOMPARE(p.w<QFrame>("frame_EQ")->maximumWidth(), 1400);
        QCOMPARE(p.w<QFrame>("frame_limiter")->minimumWidth(), 544);
        QCOMPARE(p.w<QWidget>("scrollArea")->minimumHeight(), 295);
        QCOMPARE(p.w<QToolButton>("toolButton_Expand")->minimumSize(), QSize(60, 30));
        // isHidden() reports an explicit hide even while the page itself is not shown; isVisible()
        // would be false for every widget here.
        QVERIFY(p.w<QToolButton>("toolButton_Copy")->isHidden());
        // The delay rows sit in the EQ panel.
        for (const char *name : {"horizontalSlider_Delay_L", "horizontalSlider_Delay_R"}) {
            QSlider *s = p.w<QSlider>(name);
            QVERIFY(s);
            QCOMPARE(s->parentWidget(), p.w<QWidget>("frame_EQ"));
            QCOMPARE(s->maximum(), 360);
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->value(), 180);
        }
        // These captions hold only until a bus is loaded; loading replaces the left one according
        // to whether the bus is a pair.
        QCOMPARE(p.w<QLabel>("label_T_DELAY_L")->text(), QString("延时L："));
        QCOMPARE(p.w<QLabel>("label_T_DELAY_R")->text(), QString("延时R："));
        QCOMPARE(p.w<QLabel>("label_Delay_L")->text(), QString("L"));
        QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString("R"));
        for (int b = 1; b <= 15; ++b) {
            const QString n = QString::number(b);
            QCOMPARE(p.w<QSlider>("horizontalSlider_DB" + n)->value(), 50);
            QDoubleSpinBox *q = p.w<QDoubleSpinBox>("doubleSpinBox_Q" + n);
            QCOMPARE(q->value(), 0.3);
            QCOMPARE(q->baseSize(), QSize(60, 20));
            QVERIFY(p.w<QLineEdit>("lineEdit_EQ_DB" + n)->text().isEmpty());
        }
        // The bands end at 15; the lookup of a sixteenth slider gives null.
        QVERIFY(!p.w<QSlider>("horizontalSlider_DB16"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_CompGain")->value(), 190);
        QCOMPARE(p.w<QSlider>("horizontalSlider_CompGain")->maximum(), 250);
        // With a single step of 0 the arrow keys do not move the slider; a page step moves it by
        // 1.
        QCOMPARE(p.w<QSlider>("horizontalSlider_Start_time")->singleStep(), 0);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Start_time")->pageStep(), 1);
        QCOMPARE(p.w<QComboBox>("comboBox_H")->itemText(6), QString("Lnkwtz-24dB"));
        QCOMPARE(p.w<QLabel>("label_T_Q")->text(), QString("Q值："));
    }

    // On the ZP32 the single buses come first and the pairs start at channel 49. The rows for the
    // other two models are pairs from their first aux bus on.
    void delayRowsByBusAndModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("pair");
        QTest::newRow("ZP32 AUX1") << 0 << 43 << false;
        QTest::newRow("ZP32 AUX6") << 0 << 48 << false;
        QTest::newRow("ZP32 AUX7/8") << 0 << 49 << true;
        QTest::newRow("ZP32 AUX9/10") << 0 << 50 << true;
        QTest::newRow("ZP24 first") << 1 << 35 << true;
        QTest::newRow("ZP24 last") << 1 << 39 << true;
        QTest::newRow("ZP20 first") << 2 << 25 << true;
    }
    void delayRowsByBusAndModel()
    {
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(bool, pair);
        fixture(model);
        Page p;
        // Judged by the loaded bus, not by the current channel.
        A::currentChannel = A::auxChannel1 == channel ? A::lastAuxChannel : A::auxChannel1;
        // Attached before the load, so anything sent while the controls are filled from the record
        // would be counted.
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.view.loadChannel(channel);
        QCOMPARE(sent.count(), 0);
        // The page keeps the record index, not the channel: 49 on the ZP32 gives 10.
        QCOMPARE(p.view.shownBus(), channel - A::subChannel1);
        // The three widgets of the right delay row go together; a single bus shows one row with a
        // caption that names no side.
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_R")->isHidden(), !pair);
        QCOMPARE(p.w<QLabel>("label_Delay_R")->isHidden(), !pair);
        QCOMPARE(p.w<QLabel>("label_T_DELAY_R")->isHidden(), !pair);
        const QString caption = pair ? "延时-左：" : "延时：";
        QCOMPARE(p.w<QLabel>("label_T_DELAY_L")->text(), caption);
        const Output_Param &r = A::outputParams[channel - A::subChannel1];
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_L")->value(), r.delayLeft);
        // Whole milliseconds are shown with one decimal: a left delay of 35 reads "35.0ms".
        QCOMPARE(p.w<QLabel>("label_Delay_L")->text(), QString::number(r.delayLeft, 'f', 1) + "ms");
        if (pair)
            QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString::number(r.delayRight, 'f', 1) + "ms");
        // A language change keeps the caption.
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the caption can be checked on the next line. A plain
        // retranslation would bring back the form's caption and lose the one chosen for the bus.
        QApplication::sendEvent(&p.view, &change);
        QCOMPARE(p.w<QLabel>("label_T_DELAY_L")->text(), caption);
        // Outside the aux buses: ignored.
        p.view.loadChannel(A::lastAuxChannel + 1);
        p.view.loadChannel(A::auxChannel1 - 1);
        // The channels just past both ends were refused, so the bus loaded before stays shown.
        QCOMPARE(p.view.shownBus(), channel - A::subChannel1);
    }

    // Actions are written as kind:widget:value. Payloads begin with the message code and the
    // channel; an EQ band goes on with band index, gain, ten times Q, and the frequency as high
    // and low byte.
    void edits_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("payloads");
        // AUX1 of the ZP32 is channel 43 (0x2b), AUX7/8 channel 49 (0x31).
        QTest::newRow("band 15 slider") << 43 << "slider:horizontalSlider_DB15:150" << QStringList{"09 2b 0e 96 18 05 dc"};
        // A typed 20 is limited to 12.0, which is stored and sent as 240, f0 in hex. The edit is
        // expected to send the same payload twice.
        QTest::newRow("band 1 gain typed 20") << 43 << "text:lineEdit_EQ_DB1:20"
                                              << QStringList{"09 2b 00 f0 0a 00 64", "09 2b 00 f0 0a 00 64"};
        // Frequencies are limited to 20 to 20000: a typed 5 goes out as 00 14, and the 30000 of
        // the next row as 4e 20.
        QTest::newRow("band 2 freq typed 5") << 43 << "text:lineEdit_EQ_Freq2:5" << QStringList{"09 2b 01 79 0b 00 14"};
        QTest::newRow("band 2 freq typed 30000") << 43 << "text:lineEdit_EQ_Freq2:30000"
                                                 << QStringList{"09 2b 01 79 0b 4e 20"};
        // Q 2.6 is sent as 26, 1a in hex; the band's gain and its frequency of 300, 01 2c, go
        // along unchanged.
        QTest::newRow("band 3 Q") << 43 << "spin:doubleSpinBox_Q3:2.6" << QStringList{"09 2b 02 7a 1a 01 2c"};
        QTest::newRow("high cut type") << 43 << "combo:comboBox_H:5" << QStringList{"07 2b 05"};
        // A compressor edit sends all its values together. Here d2 is the new gain of 210 and the
        // last byte is the type, counted from 0, so the third type button in the next row gives
        // 02.
        QTest::newRow("comp gain") << 43 << "slider:horizontalSlider_CompGain:210" << QStringList{"0b 2b 28 32 3c 46 d2 01"};
        QTest::newRow("comp type") << 43 << "click:toolButton_compType3" << QStringList{"0b 2b 28 32 3c 46 c8 02"};
        QTest::newRow("assign L") << 43 << "click:toolButton_to_L" << QStringList{"12 2b 00 00"};
        // The third byte is the side, 0 for left and 1 for right. The right side starts off, so
        // the click sends 7f.
        QTest::newRow("assign R") << 49 << "click:toolButton_to_R" << QStringList{"12 31 01 7f"};
        QTest::newRow("EQ switch") << 43 << "click:toolButton_eq_sw" << QStringList{"08 2b 00"};
        QTest::newRow("comp switch") << 43 << "click:toolButton_comp_sw" << QStringList{"0a 2b 7f"};
        QTest::newRow("phase") << 49 << "click:toolButton_Phase" << QStringList{"18 31 7f"};
        // The delays act only with the focus.
        QTest::newRow("pair left delay") << 49 << "focus:horizontalSlider_Delay_L:300" << QStringList{"0e 31 00 01 2c"};
        // The delay message holds the side and then the value as high and low byte: 7 is 00 07,
        // while 300 in the row before is 01 2c.
        QTest::newRow("pair right delay") << 49 << "focus:horizontalSlider_Delay_R:7" << QStringList{"0e 31 01 00 07"};
        QTest::newRow("single delay") << 43 << "focus:horizontalSlider_Delay_L:360" << QStringList{"0e 2b 00 01 68"};
        // Moving the slider by code without the focus is taken as a display update, so no payload
        // is expected.
        QTest::newRow("delay without focus") << 49 << "slider:horizontalSlider_Delay_L:9" << QStringList{};
        QTest::newRow("attack without focus") << 43 << "slider:horizontalSlider_Start_time:9" << QStringList{};
    }
    void edits()
    {
        QFETCH(int, channel);
        QFETCH(QString, action);
        QFETCH(QStringList, payloads);
        Page p;
        A::currentChannel = channel;
        p.view.loadChannel(channel);
        const QStringList part = action.split(':');
        if (part[0] == "focus")
            p.focus(p.w<QSlider>(part[1]));
        // Attached after loading and focusing, so only frames of the action itself are compared.
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The sequence counter is set to a known value, and the first frame is then expected to
        // carry 42.
        A::frameSequence = 41;
        // A focused slider is moved as any other.
        zptest::perform(p, part[0] == "focus" ? "slider:" + part[1] + ":" + part[2] : action);
        zptest::compareSentFrames(sent, payloads, 42, false);
    }

    // The store and the field must agree after a typed value is limited: 240 in the record and
    // 12.0 in the text, not the 20 that was typed.
    void typedGainShowsClamped()
    {
        Page p;
        p.view.loadChannel(A::auxChannel1);
        QLineEdit *gain = p.w<QLineEdit>("lineEdit_EQ_DB1");
        gain->setText("20");
        // setText() does not emit editingFinished, so the signal is raised by name to act as the
        // end of typing.
        QMetaObject::invokeMethod(gain, "editingFinished");
        QCOMPARE(A::outputParams[4].eqGain[0], 240);
        QCOMPARE(gain->text(), QString("12.0"));
    }

    // The console's message of a field into the store: the page shows it and
    // sends nothing; one out of range changes nothing.
    void consoleChangesSendNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shows");
        QTest::newRow("low cut freq") << int(CMD_LOW_CUT_FREQ) << -1 << -1 << 0 << QString();
        QTest::newRow("high cut type") << int(CMD_HIGH_CUT_TYPE) << -1 << -1 << 0 << QString("highCutType");
        QTest::newRow("EQ switch") << int(CMD_EQ_SWITCH) << -1 << -1 << 0 << QString();
        QTest::newRow("EQ band 14") << int(CMD_EQ_BAND) << 14 << -1 << 0 << QString("band14");
        // Byte 2 is the band index, counted from 0, so 15 is one past the last band, and the
        // record must stay as it was.
        QTest::newRow("EQ band 15") << int(CMD_EQ_BAND) << 14 << 2 << 15 << QString("nothing");
        QTest::newRow("comp switch") << int(CMD_COMP_SWITCH) << -1 << -1 << 0 << QString();
        QTest::newRow("compressor") << int(CMD_COMPRESSOR) << -1 << -1 << 0 << QString("compGain");
        QTest::newRow("delay") << int(CMD_DELAY) << 1 << -1 << 0 << QString("delayRight");
        QTest::newRow("assign right") << int(CMD_ASSIGN_R) << 1 << -1 << 0 << QString();
        QTest::newRow("assign side 2") << int(CMD_ASSIGN_R) << 1 << 2 << 2 << QString("nothing");
        QTest::newRow("phase") << int(CMD_PHASE) << -1 << -1 << 0 << QString();
        QTest::newRow("EQ block") << int(CMD_EQ_BLOCK) << -1 << -1 << 0 << QString("band14");
    }
    void consoleChangesSendNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(int, at);
        QFETCH(int, value);
        QFETCH(QString, shows);
        Page p;
        // The first pair bus, because a single bus hides the right delay row checked below.
        const int ch = A::firstAuxPairChannel;
        A::currentChannel = ch;
        p.view.loadChannel(ch);
        Output_Param &r = A::outputParams[ch - A::subChannel1];
        // A copy, not a reference, since it has to keep the values from before the message.
        const Output_Param before = r;
        // The callback sets the values the message is built from. The rows expecting no change
        // compare the record with the earlier copy, so these settings must not remain in the store
        // after the message is built.
        QByteArray message = zptest::messageWith(
            [&r] {
                r.delayLeft = 77;
                r.delayRight = 88;
                r.compGain = 230;
                r.highCutType = 6;
                r.eqGain[14] = 200;
            },
            kind, ch, type);
        if (at >= 0)
            message = zptest::withByte(message, at, value);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::consoleSays(p.view, message);
        // Setting controls from the store raises their change signals, and none of these may lead
        // to a frame.
        QCOMPARE(sent.count(), 0);
        if (shows == "nothing")
            QVERIFY(std::memcmp(&before, &r, sizeof before) == 0);
        else if (shows == "delayRight")
            QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QString("88.0ms"));
        else if (shows == "compGain")
            QCOMPARE(p.w<QSlider>("horizontalSlider_CompGain")->value(), 230);
        else if (shows == "highCutType")
            QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 6);
        else if (shows == "band14")
            QCOMPARE(p.w<QSlider>("horizontalSlider_DB15")->value(), 200);
    }

    // Focus is what lets this slider send, so a console change arriving while it has the focus is
    // the case most easily mistaken for a user's edit.
    void focusedCompressorEchoIsNotSent()
    {
        Page p;
        p.view.loadChannel(A::auxChannel1);
        QSlider *ratio = p.w<QSlider>("horizontalSlider_ratio");
        p.focus(ratio);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::consoleSays(p.view, zptest::messageWith([] { A::outputParams[4].compRatio = 11; }, CMD_COMPRESSOR,
                                                        A::auxChannel1));
        QCOMPARE(ratio->value(), 11);
        QCOMPARE(sent.count(), 0);
        // 12 differs from the 11 just shown, so the slider does report a change. The one frame
        // shows that sending works again after the console's update.
        ratio->setValue(12);
        QCOMPARE(sent.count(), 1);
    }

    // No bus is loaded, so neither clicks, slider moves, console messages nor direct calls to the
    // page may send a frame or alter a record.
    void nothingWithoutABus()
    {
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Record 4 belongs to the current channel, the one a page would change if it fell back on
        // the current channel for want of a loaded bus.
        const Output_Param before = A::outputParams[4];
        p.w<QToolButton>("toolButton_eq_sw")->click();
        p.w<QToolButton>("toolButton_to_L")->click();
        p.w<QToolButton>("toolButton_compType2")->click();
        p.w<QSlider>("horizontalSlider_DB1")->setValue(200);
        p.w<QSlider>("horizontalSlider_Delay_L")->setValue(3);
        // The message repeats the stored value, so taking it into the store leaves the record
        // equal to the copy.
        zptest::consoleSays(p.view, {MSG_EQ_SWITCH, A::auxChannel1, A::outputParams[4].eqOn});
        p.view.reloadEQ();
        p.view.updateCutControls();
        GEQ_Param drag;
        drag.index = 0;
        p.view.setEQParam(drag);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&p.view, &change);
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString("开"));
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(&before, &A::outputParams[4], sizeof before) == 0);
    }
};

ZP_TEST_MAIN(TestAuxOutputView)
#include "tst_auxoutputview.moc"
