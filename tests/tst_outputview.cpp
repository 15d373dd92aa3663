// SUB bus page: form, loading, edits to frames, chart drags, the guards of
// the focus-only sliders and a page without a bus.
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
#include "outputview.h"
#include "outputviewform.h"
#include "consolestandin.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

// Fills the records of the four SUB buses. The fields set after fillOutputRecord are the ones the
// tests rely on: delayLeft differs per bus (25, 26, 27, 28), so a page showing the wrong bus is
// noticed, and assignLeft starts at 127, so a click on it switches it off.
void fixture()
{
    zptest::resetStore(0);
    for (int i = 0; i < 4; ++i) {
        Output_Param &r = A::outputParams[i];
        zptest::fillOutputRecord(r);
        r.lowCutType = 2;
        r.highCutType = 3;
        r.delayLeft = 25 + i;
        r.feedBackSelect = 2;
        r.assignLeft = 127;
    }
    A::currentChannel = A::subChannel1;
}

using Page = zptest::PageOf<OutputView>;

} // namespace

// Most tests load a bus, spy on CommunicationWrite and then act as the user or the console. User
// edits must change the record and send frames; loading a bus or taking a console message must
// send none.
class TestOutputView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void init() { fixture(); }

    void formBeforeALoad()
    {
        Page p;
        QCOMPARE(p.view.size(), QSize(859, 341));
        QCOMPARE(p.view.minimumSize(), QSize(769, 0));
        QCOMPARE(p.w<QFrame>("frame_CH")->minimumWidth(), 230);
        QCOMPARE(p.w<QFrame>("frame_EQ")->maximumWidth(), 1400);
        QCOMPARE(p.w<QFrame>("frame_limiter")->minimumWidth(), 544);
        // Bands 1 to 15 sit in frame_2 to frame_16, but the number labels jump from label_21 to
        // label_27, so both name lists are written out rather than computed.
        const char *frames[15] = {"frame_2", "frame_3", "frame_4", "frame_5", "frame_6", "frame_7", "frame_8", "frame_9",
                                  "frame_10", "frame_11", "frame_12", "frame_13", "frame_14", "frame_15", "frame_16"};
        const char *numbers[15] = {"label_18", "label_19", "label_20", "label_21", "label_27", "label_28", "label_29",
                                   "label_30", "label_31", "label_32", "label_33", "label_34", "label_35", "label_36",
                                   "label_37"};
        for (int b = 0; b < 15; ++b) {
            // Control names count bands from 1, while arrays and messages count from 0: band 15 is
            // index 14.
            const QString n = QString::number(b + 1);
            QFrame *f = p.w<QFrame>(frames[b]);
            QVERIFY(f);
            QCOMPARE(f->minimumSize(), QSize(60, 260));
            QCOMPARE(f->findChild<QLabel *>(numbers[b])->text(), n);
            QSlider *s = f->findChild<QSlider *>("horizontalSlider_DB" + n);
            QVERIFY(s);
            QCOMPARE(s->value(), 50);
            QCOMPARE(s->maximum(), 240);
            QCOMPARE(s->orientation(), Qt::Vertical);
            QCOMPARE(f->findChild<QLineEdit *>("lineEdit_EQ_DB" + n)->maxLength(), 5);
            QVERIFY(f->findChild<QLineEdit *>("lineEdit_EQ_Freq" + n)->text().isEmpty());
            QCOMPARE(f->findChild<QDoubleSpinBox *>("doubleSpinBox_Q" + n)->value(), 0.3);
        }
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay_L")->value(), 50);
        QCOMPARE(p.w<QSlider>("horizontalSlider_MF")->value(), 5);
        QCOMPARE(p.w<QSlider>("horizontalSlider_CompGain")->value(), 190);
        QCOMPARE(p.w<QComboBox>("comboBox_L")->currentText(), QString("Bypass"));
        // The form's placeholder texts "L" and "R" stand here until a load replaces them with the
        // delay and the feedback text, as loadAndHiddenRows checks.
        QCOMPARE(p.w<QLabel>("label_Delay_L")->text(), QString("L"));
        QCOMPARE(p.w<QLabel>("label_MF")->text(), QString("R"));
        // isHidden() reports the widget's own hidden state, whether or not the page is on show.
        QVERIFY(p.w<QSlider>("horizontalSlider_MF")->isHidden());
    }

    void loadAndHiddenRows()
    {
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.view.loadChannel(A::subChannel2);
        // The spy was connected before the load, so this proves that filling the controls is not
        // taken for a user's edit.
        QCOMPARE(sent.count(), 0);
        // shownBus() counts from 0, so the second SUB bus is 1. Its delay is 25 + 1, shown below
        // as "26.0ms".
        QCOMPARE(p.view.shownBus(), 1);
        QVERIFY(p.w<QSlider>("horizontalSlider_Delay_R")->isHidden());
        QVERIFY(p.w<QLabel>("label_T_DELAY_R")->isHidden());
        QCOMPARE(p.w<QLabel>("label_Delay_L")->text(), QString("26.0ms"));
        QCOMPARE(p.w<QLabel>("label_MF")->text(), A::feedBackText(2));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB15")->value(), 134);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq15")->text(), QString("1500"));
        QCOMPARE(p.chart.getGEQData().bandCount, 15);
        QCOMPARE(p.chart.selectedPoint(), -1);
        // Outside the SUB buses: ignored.
        p.view.loadChannel(A::subChannel4 + 1);
        // The channel just past the last SUB bus leaves the earlier bus on show instead of
        // clearing the page.
        QCOMPARE(p.view.shownBus(), 1);
    }

    void edits_data()
    {
        // An action is the kind of control, its object name and, except for a click, the value,
        // separated by colons. The payloads are the frames expected in order, as hex; an empty
        // list means nothing may be sent.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("payloads");
        // SUB1 of the ZP32 is channel 39 (0x27).
        QTest::newRow("band 15 slider") << "slider:horizontalSlider_DB15:150" << QStringList{"09 27 0e 96 18 05 dc"};
        // A band frame holds message, channel, band, gain, Q and a two-byte frequency. Gain is 120
        // plus ten times the dB value, so 3 dB gives 150 (96 hex), and 00 64 is 100 Hz. A typed
        // gain sends the same frame twice, and both are expected.
        QTest::newRow("band 1 gain typed") << "text:lineEdit_EQ_DB1:3"
                                           << QStringList{"09 27 00 96 0a 00 64", "09 27 00 96 0a 00 64"};
        // The typed 25000 is limited to 20000, which is 4e 20.
        QTest::newRow("band 2 freq typed") << "text:lineEdit_EQ_Freq2:25000" << QStringList{"09 27 01 79 0b 4e 20"};
        // Q travels in tenths: 2.6 becomes 26, or 1a. The other values in the frame are the band's
        // stored ones.
        QTest::newRow("band 3 Q") << "spin:doubleSpinBox_Q3:2.6" << QStringList{"09 27 02 7a 1a 01 2c"};
        QTest::newRow("low cut type") << "combo:comboBox_L:4" << QStringList{"06 27 04"};
        // A compressor frame carries the whole setting, so changing the gain to 210 (d2) repeats
        // the other values. The last byte is the type counted from 0, which is why
        // toolButton_compType3 sends 02 in the next row.
        QTest::newRow("comp gain") << "slider:horizontalSlider_CompGain:210" << QStringList{"0b 27 28 32 3c 46 d2 01"};
        QTest::newRow("comp type") << "click:toolButton_compType3" << QStringList{"0b 27 28 32 3c 46 c8 02"};
        // The byte after the channel is the side, 0 for left and 1 for right. Left was on and goes
        // to 00; right was off and goes to 7f.
        QTest::newRow("assign L") << "click:toolButton_to_L" << QStringList{"12 27 00 00"};
        QTest::newRow("assign R") << "click:toolButton_to_R" << QStringList{"12 27 01 7f"};
        QTest::newRow("EQ switch") << "click:toolButton_eq_sw" << QStringList{"08 27 00"};
        QTest::newRow("comp switch") << "click:toolButton_comp_sw" << QStringList{"0a 27 7f"};
        QTest::newRow("phase") << "click:toolButton_Phase" << QStringList{"18 27 7f"};
        // Focus-only sliders moved without the focus send nothing.
        QTest::newRow("attack without focus") << "slider:horizontalSlider_Start_time:9" << QStringList{};
        QTest::newRow("delay without focus") << "slider:horizontalSlider_Delay_L:9" << QStringList{};
    }
    void edits()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, payloads);
        Page p;
        p.view.loadChannel(A::subChannel1);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The number is raised before a frame is built, so the first frame after 41 carries 42.
        A::frameSequence = 41;
        zptest::perform(p, action);
        zptest::compareSentFrames(sent, payloads, 42, false);
    }

    void chartDragSendsThreeFrames()
    {
        Page p;
        p.view.loadChannel(A::subChannel1);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        GEQ_Param band;
        band.index = 14;
        // -3 dB becomes 120 - 30 = 90, or 5a. Index 14 is band 15, and 8000 Hz is 1f 40.
        band.gain = -3.0f;
        band.q = 2.57f;
        band.freq = 8000;
        p.view.setEQParam(band);
        QCOMPARE(sent.count(), 3);
        for (int i = 0; i < 3; ++i) {
            // The three frames have the same payload and differ only in their sequence numbers 42,
            // 43 and 44. The signal's first argument ends in the same number.
            QCOMPARE(sent.at(i).at(1).toByteArray(), zptest::makeFrame(42 + i, QByteArray::fromHex("09 27 0e 5a 19 1f 40")));
            QCOMPARE(sent.at(i).at(0).toByteArray(), QByteArray::fromHex("658248") + char(42 + i));
        }
        // 2.57 in tenths is 25.7, and the fraction is dropped rather than rounded up, so the
        // record holds 25, sent as 19 hex.
        QCOMPARE(A::outputParams[0].eqQ[14], 25);
        sent.clear();
        // The page has bands 0 to 14. 15 is the first index beyond them, and the others stand for
        // values far above and below the range.
        for (int index : {15, 30, -1, 150}) {
            GEQ_Param other;
            other.index = qint16(index);
            p.view.setEQParam(other);
        }
        QCOMPARE(sent.count(), 0);
    }

    void consoleRangesAndEchoes()
    {
        Page p;
        p.view.loadChannel(A::subChannel1);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Out of range band and side: ignored; a cut type outside the list
        // shows "Bypass", as on a page built anew.
        const Output_Param before = A::outputParams[0];
        // Builds a valid message for band index 14 and then overwrites byte 2, the band, with 15,
        // so the band number is the only thing wrong with it.
        const QByteArray band15 = zptest::withByte(zptest::messageWith([] {}, CMD_EQ_BAND, A::subChannel1, 14), 2, 15);
        zptest::consoleSays(p.view, band15);
        // Sides are 0 and 1, so 2 names no side.
        zptest::consoleSays(p.view, {MSG_MAIN_ASSIGN, A::subChannel1, 2, 127});
        QVERIFY(std::memcmp(&before, &A::outputParams[0], sizeof before) == 0);
        zptest::consoleSays(p.view, {MSG_LOW_CUT_TYPE, A::subChannel1, 9});
        QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 0);

        // A compressor change while the attack slider holds the focus
        // moves it and sends nothing.
        p.view.show();
        // A widget gets the keyboard focus only in the active window, so the page is activated and
        // waited for before setFocus().
        QApplication::setActiveWindow(&p.view);
        QVERIFY(QTest::qWaitForWindowActive(&p.view));
        QSlider *attack = p.w<QSlider>("horizontalSlider_Start_time");
        attack->setFocus();
        QTRY_VERIFY(attack->hasFocus());
        zptest::consoleSays(p.view, zptest::messageWith(
                                        [] {
                                            // The new values are set in the callback so that the
                                            // message is built from a record that holds them.
                                            A::outputParams[0].compAttack = 99;
                                            A::outputParams[0].compRatio = 10;
                                        },
                                        CMD_COMPRESSOR, A::subChannel1));
        QCOMPARE(attack->value(), 99);
        // The slider moved while it had the focus, which is just when its own guard would let a
        // frame out. The count of 0 shows that the console's change is kept apart from a user's
        // move.
        QCOMPARE(sent.count(), 0);
        // The user's own move with the focus sends.
        attack->setValue(98);
        // 98 differs from the 99 on show; setValue() with the same value would emit no change and
        // so send nothing.
        QCOMPARE(sent.count(), 1);
    }

    void nothingWithoutABus()
    {
        // No loadChannel() follows, so the page has no bus although A::currentChannel names one.
        Page p;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const Output_Param before = A::outputParams[0];
        p.w<QToolButton>("toolButton_eq_sw")->click();
        p.w<QToolButton>("toolButton_compType2")->click();
        p.w<QSlider>("horizontalSlider_DB1")->setValue(200);
        // The message repeats the switch value already stored, so the record comparison at the end
        // holds whether or not the message is applied.
        zptest::consoleSays(p.view, {MSG_EQ_SWITCH, A::subChannel1, A::outputParams[0].eqOn});
        p.view.reloadEQ();
        p.view.updateCutControls();
        QCOMPARE(sent.count(), 0);
        // The whole record is compared, so a change to any field by the clicks, the slider or the
        // two direct refresh calls would show.
        QVERIFY(std::memcmp(&before, &A::outputParams[0], sizeof before) == 0);
    }
};

ZP_TEST_MAIN(TestOutputView)
#include "tst_outputview.moc"
