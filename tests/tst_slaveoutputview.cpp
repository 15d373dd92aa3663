// Slave output page: form, nothing before a load, the delay, phase and band
// edits to routed frames, the focus and edit guards of the delay and
// compressor sliders, console refreshes, the copy menu and the languages.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QSlider>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "consolesays.h"
#include "detailstyles.h"
#include "dslider.h"
#include "framespy.h"
#include "languageguard.h"
#include "slave_mainview.h"
#include "slave_outputview.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

// Fills output k with values that differ between outputs, so a widget or frame shows which record
// it came from. The tests rely on the numbers: output 5 is k = 4 and has a left delay of 24 and
// gains of 124.
void fillOutput(Output_Param &r, int k)
{
    // Clears the fields not set below, phaseInvert among them, and any padding, so raw byte
    // comparisons start from fixed content.
    std::memset(&r, 0, sizeof r);
    r.mute = 1000 + k;
    r.pfl = 2000 + k;
    r.fader = 3000 + k;
    r.lowCutFreq = 40 + k;
    r.highCutFreq = 18000;
    r.lowCutType = 1;
    r.highCutType = 3;
    r.eqOn = 127;
    for (int b = 0; b < 31; ++b) {
        // Gains are stored as 120 plus tenths of a dB, so 124 shows as 0.4. Q is in tenths, 14 for
        // 1.4, and the frequency in Hz.
        r.eqGain[b] = 120 + k;
        r.eqQ[b] = 14;
        r.eqFreq[b] = 100 + 100 * b;
    }
    r.delayLeft = 20 + k;
    r.delayRight = 60 + k;
    r.compThreshold = 30;
    r.compRatio = 50;
    r.compAttack = 127;
    r.compRelease = 1;
    r.compGain = 190;
    r.compType = 2;
    r.compOn = 127;
}

// Copies the bytes, so the result stays a picture of the earlier state while the records change.
QByteArray rawOutputs()
{
    return QByteArray(reinterpret_cast<const char *>(A::slaveOutputParams), sizeof A::slaveOutputParams);
}

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// The output page with its chart and a spy. sent() gives the frames caught since the last
// spy.clear(), starting at the command or its route prefix, so tests can compare them as short hex
// strings.
struct Page : zptest::SpiedPageOf<SlaveOutputView> {
    Page() : SpiedPageOf({859, 380}) {}
};

} // namespace

// Works the page from two sides: as the user, through widgets and chart, and as the console,
// through consoleSays. An accepted edit changes the record and sends a frame; an accepted console
// message changes record and widgets and sends nothing. Routed frames read as e2 01 with the slave
// position at 1, then a command byte, the channel (119, hex 77, for output 1) and the values.
class TestSlaveOutputView : public QObject
{
    Q_OBJECT

private slots:
    // Fusion is fixed so that sizes do not follow the desktop's style. The folder has to exist
    // first, since saving a picture does not create it and the save results are checked.
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QDir().mkpath("shots");
    }
    void init()
    {
        zptest::resetStore(0);
        for (int k = 0; k < A::SLAVE_OUTPUT_COUNT; ++k)
            fillOutput(A::slaveOutputParams[k], k);
        A::slavePosition = 1;
    }

    void form()
    {
        Page p;
        QCOMPARE(p.view.minimumSize(), QSize(769, 380));
        QCOMPARE(p.view.maximumHeight(), 380);
        QCOMPARE(p.w<QScrollArea>("scrollArea")->minimumHeight(), 295);
        QCOMPARE(p.w<QScrollArea>("scrollArea")->maximumHeight(), 295);
        // Far wider than the page's minimum of 769, so the row has to scroll inside scrollArea;
        // its columns may not be squeezed to fit.
        QVERIFY(p.w<QWidget>("scrollAreaWidgetContents")->minimumSizeHint().width() >= 1660);
        QCOMPARE(p.w<QFrame>("frame_EQ")->minimumSize(), QSize(1150, 275));
        QCOMPARE(p.w<QFrame>("frame_limiter")->maximumWidth(), 292);
        QCOMPARE(p.w<QFrame>("frame_limiter")->minimumWidth(), 272);
        // Eleven band columns, band 11 in frame_12 numbered by label_33.
        const char *frames[11] = {"frame_2", "frame_3", "frame_4",  "frame_5",  "frame_6", "frame_7",
                                  "frame_8", "frame_9", "frame_10", "frame_11", "frame_12"};
        for (int b = 0; b < 11; ++b) {
            QFrame *f = p.w<QFrame>(frames[b]);
            QCOMPARE(f->size(), QSize(60, 260));
            // Looked up inside its own frame, so a slider placed in the wrong column is not found.
            // The name says horizontal, but the orientation is vertical.
            QSlider *s = f->findChild<QSlider *>(QStringLiteral("horizontalSlider_DB%1").arg(b + 1));
            QVERIFY(s);
            QVERIFY(!qobject_cast<DSlider *>(s)); // a plain slider
            QCOMPARE(s->orientation(), Qt::Vertical);
            QCOMPARE(s->maximum(), 240);
            QCOMPARE(s->value(), 50);
            QVERIFY(f->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_Q%1").arg(b + 1)));
        }
        // The record holds 31 bands, while the page has columns for eleven.
        QVERIFY(!p.view.findChild<QSlider *>("horizontalSlider_DB12"));
        QCOMPARE(p.w<QLabel>("label_33")->text(), QStringLiteral("11"));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB4")->maxLength(), 5);
        QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q9")->minimum(), 0.3);
        QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q9")->baseSize(), QSize(60, 20));
        // Delays: plain sliders 0..100 starting at 50 (right) and 10 (left).
        QSlider *right = p.w<QSlider>("horizontalSlider_Delay_R");
        QSlider *left = p.w<QSlider>("horizontalSlider_Delay");
        QVERIFY(!qobject_cast<DSlider *>(left));
        QCOMPARE(right->maximum(), 100);
        QCOMPARE(right->value(), 50);
        QCOMPARE(left->value(), 10);
        QCOMPARE(p.w<QLabel>("label_Delay_R")->text(), QStringLiteral("L"));
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("R"));
        // The form's text ends in a plain colon. After a load the page's own caption with a
        // full-width colon replaces it, as load checks.
        QCOMPARE(p.w<QLabel>("label_T_DELAY")->text(), QStringLiteral("延时:"));
        QVERIFY(qobject_cast<DSlider *>(p.w<QSlider>("horizontalSlider_LCut")));
        QCOMPARE(p.w<QSlider>("horizontalSlider_Start_time")->singleStep(), 0);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Start_time")->pageStep(), 1);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Limiter")->maximum(), 56);
        QCOMPARE(p.w<QLabel>("label_T_EQ")->minimumWidth(), 80);
        QCOMPARE(p.w<QLabel>("label_T_EQ")->maximumWidth(), 40);
        QCOMPARE(p.w<QLabel>("label_T_RATIO")->text(), QStringLiteral("比率："));
        QCOMPARE(p.w<QComboBox>("comboBox_H")->count(), 7);
        QCOMPARE(p.w<QComboBox>("comboBox_L")->itemText(4), QStringLiteral("Bwoth-24dB"));
        QCOMPARE(p.w<QToolButton>("toolButton_ToPFLS_SW")->size(), QSize(75, 30));
        // Both buttons are hidden yet stay in use by the tests: the copy menu hangs on
        // toolButton_Copy, and toolButton_ToPFLS_SW carries the PFL state in its style.
        QVERIFY(p.w<QToolButton>("toolButton_Copy")->isHidden());
        QVERIFY(p.w<QToolButton>("toolButton_ToPFLS_SW")->isHidden());
        QVERIFY(p.view.grab().save("shots/slaveoutput_empty.png"));
    }

    // Before a load no edit, refresh, chart relay or copy reaches a record
    // or the console.
    void nothingBeforeLoad()
    {
        Page p;
        const QByteArray before = rawOutputs();
        // A valid slave output is current, so the fact that the page has loaded nothing is what
        // must stop the edits.
        A::currentChannel = A::slaveOutputChannel1;
        p.w<QSlider>("horizontalSlider_DB3")->setValue(200);
        p.w<QAbstractButton>("toolButton_eq_sw")->click();
        p.w<QAbstractButton>("toolButton_Phase")->click();
        p.w<QComboBox>("comboBox_L")->setCurrentIndex(3);
        // The button is hidden, so its slot is called by name, which reaches private slots as
        // well.
        QMetaObject::invokeMethod(&p.view, "on_toolButton_ToPFLS_SW_clicked");
        p.view.setEQParam({3.0f, 2.0f, 1000, 1});
        p.view.reloadEQ();
        p.view.updateCutControls();
        // The console's messages of what the store holds: it stays.
        zptest::consoleSays(p.view, zptest::codeMessageWith([] {}, MSG_EQ_SWITCH, A::slaveOutputChannel1));
        // The empty lambda changes nothing before the message is encoded, so the message repeats
        // the stored values and the raw comparison below still holds.
        zptest::consoleSays(p.view, zptest::codeMessageWith([] {}, MSG_DATA, A::slaveOutputChannel1, DATA_EQ_BLOCK));
        p.w<QToolButton>("toolButton_Copy")->menu()->actions().at(2)->trigger();
        QVERIFY(p.sent().isEmpty());
        QVERIFY(A::copyTargets.isEmpty());
        QCOMPARE(rawOutputs(), before);
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("输出"));
    }

    void load()
    {
        Page p;
        // Two loads in a row: the second must replace what the first showed, and filling the
        // widgets must send nothing.
        p.load(119);
        p.load(123);
        QVERIFY(p.sent().isEmpty());
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("（从机）输出5"));
        QCOMPARE(p.w<QLabel>("label_T_DELAY")->text(), QStringLiteral("延时："));
        const QList<QAction *> entries = p.w<QToolButton>("toolButton_Copy")->menu()->actions();
        QCOMPARE(entries.size(), 8);
        QVERIFY(entries.at(0)->isEnabled());
        // An output cannot be copied onto itself, and 123 - 119 = 4 is its own entry.
        QVERIFY(!entries.at(4)->isEnabled());
        QCOMPARE(entries.at(2)->text(), QStringLiteral("复制到输出3"));
        QVERIFY(p.w<QSlider>("horizontalSlider_Delay_R")->isHidden());
        QVERIFY(p.w<QLabel>("label_T_DELAY_R")->isHidden());
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay")->value(), 24);
        // One step is 0.3 ms: 24 x 0.3 = 7.2.
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("7.2ms"));
        QCOMPARE(p.w<QLabel>("label_Start_time")->text(), QStringLiteral("500ms"));
        QCOMPARE(p.w<QLabel>("label_release")->text(), QStringLiteral("15ms"));
        QCOMPARE(p.w<QLabel>("label_ratio")->text(), A::ratioText(50));
        QCOMPARE(p.w<QLabel>("label_Limiter")->text(), A::thresholdText(30));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq11")->text(), QStringLiteral("1100"));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB1")->text(), QStringLiteral("0.4"));
        QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 3);
        // The chart gets the eleven bands the page can edit, not the 31 of the record.
        QCOMPARE(p.chart.getGEQData().bandCount, 11);
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
        // The stored pfl is 2004 here, so the value need not be 127 to count as on.
        QCOMPARE(p.w<QToolButton>("toolButton_ToPFLS_SW")->styleSheet(),
                 QString::fromLatin1(DetailStyles::stylePflOn));
        // The compressor type stays as stored.
        QCOMPARE(A::slaveOutputParams[4].compType, 2);
        // A channel outside the slave outputs keeps the one shown.
        p.view.loadChannel(A::slaveEffChannel2);
        QCOMPARE(p.view.shownChannel(), 123);
    }

    // Delay 50 by the user: 15.0 ms and one routed frame, side 0.
    void delayFifty()
    {
        Page p;
        p.load(119);
        p.activate();
        QSlider *left = p.w<QSlider>("horizontalSlider_Delay");
        // Without the focus the slider sends nothing.
        left->setValue(40);
        QVERIFY(p.sent().isEmpty());
        // The slider stands at 40 while the record keeps 20: a change without focus is not taken
        // for a user's edit.
        QCOMPARE(A::slaveOutputParams[0].delayLeft, 20);
        p.focus(left);
        left->setValue(50);
        QCOMPARE(A::slaveOutputParams[0].delayLeft, 50);
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("15.0ms"));
        // 0e is the delay command, 77 the channel, 00 the side and 32 the value 50.
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e2010e770032")}));
    }

    // A console delay change never goes back, even onto a focused slider;
    // a right delay (which no slave output shows) leaves the left widgets
    // alone.
    void consoleDelay()
    {
        Page p;
        p.load(119);
        p.activate();
        QSlider *left = p.w<QSlider>("horizontalSlider_Delay");
        // With the focus taken, a focus check alone would let the slider's change go out, so this
        // also tests the guard during a refresh.
        p.focus(left);
        // codeMessageWith encodes the store as the lambda changes it and then puts the store back,
        // so the record takes the 70 when the message arrives and not before.
        zptest::consoleSays(p.view, zptest::codeMessageWith([] { A::slaveOutputParams[0].delayRight = 70; }, MSG_DELAY, 119, 1));
        QCOMPARE(left->value(), 20);
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("6.0ms"));
        QCOMPARE(A::slaveOutputParams[0].delayRight, 70);
        QVERIFY(p.w<QSlider>("horizontalSlider_Delay_R")->isHidden());
        // Kept in a variable because it is delivered twice, the second time with byte 4, the side,
        // set to 2, where 0 and 1 are valid.
        const QByteArray left33 = zptest::codeMessageWith([] { A::slaveOutputParams[0].delayLeft = 33; }, MSG_DELAY, 119, 0);
        zptest::consoleSays(p.view, left33);
        QCOMPARE(left->value(), 33);
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("9.9ms"));
        // A side out of range changes nothing.
        zptest::consoleSays(p.view, zptest::withByte(left33, 4, 2));
        QCOMPARE(left->value(), 33);
        QVERIFY(p.sent().isEmpty());
        QCOMPARE(A::slaveOutputParams[0].delayLeft, 33);
    }

    // The compressor sliders: focus and the edit guard.
    void compressorGuards()
    {
        Page p;
        p.load(120);
        p.activate();
        QSlider *attack = p.w<QSlider>("horizontalSlider_Start_time");
        attack->setValue(1);
        QVERIFY(p.sent().isEmpty());
        p.focus(attack);
        // Besides testing the refresh, this moves the slider away from 1, so that setting it to 1
        // afterwards is a real change. A slider that keeps its value emits no signal.
        zptest::consoleSays(p.view, zptest::codeMessageWith([] { A::slaveOutputParams[1].compAttack = 99; }, MSG_COMPRESSOR, 120));
        QCOMPARE(attack->value(), 99);
        QVERIFY(p.sent().isEmpty());
        // One edit sends the whole compressor: 1e is threshold 30, 32 ratio 50, the two 01 are
        // attack and release, be is gain 190 and 02 the type.
        attack->setValue(1);
        QCOMPARE(p.w<QLabel>("label_Start_time")->text(), QStringLiteral("3ms"));
        // All six compressor bytes of the record.
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e2010b781e320101be02")}));
    }

    void phase_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::newRow("Chinese") << QStringLiteral(":/translations/ch.qm");
        QTest::newRow("English") << QStringLiteral(":/translations/en.qm");
    }
    void phase()
    {
        QFETCH(QString, qm);
        zptest::LanguageGuard language(qm.toLatin1().constData());
        QVERIFY(language.loaded);
        Page p;
        p.load(119);
        QToolButton *phase = p.w<QToolButton>("toolButton_Phase");
        QCOMPARE(phase->text(), QStringLiteral(" 0 °"));
        phase->click();
        QCOMPARE(A::slaveOutputParams[0].phaseInvert, 127);
        QCOMPARE(phase->text(), QStringLiteral(" 180 °"));
        // The styles run against the stored value: inverted, 127, wears the off style and 0 the on
        // style.
        QCOMPARE(phase->styleSheet(), QString::fromLatin1(DetailStyles::styleSwitchOff));
        phase->click();
        QCOMPARE(A::slaveOutputParams[0].phaseInvert, 0);
        QCOMPARE(phase->text(), QStringLiteral(" 0 °"));
        QCOMPARE(phase->styleSheet(), QString::fromLatin1(DetailStyles::styleSwitchOn));
        // 18 is the phase command; 7f is 127 for inverted and 00 is normal.
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e20118777f"), hex("e201187700")}));
    }

    void switches()
    {
        Page p;
        p.load(119);
        p.w<QAbstractButton>("toolButton_eq_sw")->click();
        QCOMPARE(A::slaveOutputParams[0].eqOn, 0);
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("关"));
        p.w<QAbstractButton>("toolButton_comp_sw")->click();
        QCOMPARE(A::slaveOutputParams[0].compOn, 0);
        // Command 08 is the EQ switch and 0a the compressor's. Both were stored as 127, so the
        // clicks send 00 for off.
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e201087700"), hex("e2010a7700")}));
        // Refreshed from the console: the stored switch shows.
        zptest::consoleSays(p.view, zptest::codeMessageWith([] { A::slaveOutputParams[0].eqOn = 127; }, MSG_EQ_SWITCH, 119));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
        QCOMPARE(p.sent().size(), 2);
    }

    // A typed gain of 15 dB: stored 240, shown 12.0, the slider follows, and
    // band 3 goes out twice (the slider's slot, then the field's).
    void typedBandGain()
    {
        Page p;
        p.load(119);
        QLineEdit *e = p.w<QLineEdit>("lineEdit_EQ_DB3");
        // setText does not emit editingFinished, so the signal is raised by hand, as Enter would
        // raise it.
        e->setText("15");
        QMetaObject::invokeMethod(e, "editingFinished");
        // 120 + 15 x 10 = 270 lies above the scale and becomes 240.
        QCOMPARE(A::slaveOutputParams[0].eqGain[2], 240);
        QCOMPARE(e->text(), QStringLiteral("12.0"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB3")->value(), 240);
        // Channel 77, band 02, gain f0 = 240, Q 0e = 14, then 300 Hz as 01 2c, high byte first.
        const QByteArray band = hex("e201097702f00e012c");
        QCOMPARE(p.sent(), QList<QByteArray>({band, band}));
        QCOMPARE(p.chart.selectedPoint(), 2);
        e->setText("-20");
        QMetaObject::invokeMethod(e, "editingFinished");
        // 120 - 20 x 10 = -80 is raised to 0.
        QCOMPARE(A::slaveOutputParams[0].eqGain[2], 0);
        QCOMPARE(e->text(), QStringLiteral("-12.0"));
    }

    void bandFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::newRow("below") << "10" << 20;
        QTest::newRow("above") << "25000" << 20000;
        QTest::newRow("fraction") << "1000.9" << 1000;
        // An empty field does not bring back the old 800 Hz; it ends at the lower limit, like a
        // number that is too small.
        QTest::newRow("no number") << "" << 20;
    }
    void bandFields()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        Page p;
        p.load(121);
        QLineEdit *e = p.w<QLineEdit>("lineEdit_EQ_Freq8");
        e->setText(text);
        QMetaObject::invokeMethod(e, "editingFinished");
        QCOMPARE(A::slaveOutputParams[2].eqFreq[7], stored);
        QCOMPARE(e->text(), QString::number(stored));
        // One frame, not two as for a typed gain, where the slider follows and sends as well.
        QCOMPARE(p.sent().size(), 1);
    }

    void qBoxAndChart()
    {
        Page p;
        p.load(119);
        QDoubleSpinBox *q = p.w<QDoubleSpinBox>("doubleSpinBox_Q6");
        q->setValue(1.3);
        QMetaObject::invokeMethod(q, "editingFinished");
        QCOMPARE(A::slaveOutputParams[0].eqQ[5], 13);
        p.spy.clear();
        // A chart drag of band 4: three frames, no focus moved.
        p.view.setEQParam({2.0f, 1.29f, 2500, 4});
        // 1.29 x 10 = 12.9 is cut to 12, not rounded to 13.
        QCOMPARE(A::slaveOutputParams[0].eqQ[4], 12);
        // The box shows the Q that went out.
        QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q5")->value(), 1.2);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq5")->text(), QStringLiteral("2500"));
        // Band 04, gain 8c = 140 from 120 + 2.0 x 10, Q 0c = 12, frequency 09 c4 = 2500. The three
        // frames are equal, so no half-changed band goes out.
        const QByteArray band = hex("e2010977048c0c09c4");
        QCOMPARE(p.sent(), QList<QByteArray>({band, band, band}));
        // Handles past the eleven bands change nothing.
        p.spy.clear();
        const QByteArray before = rawOutputs();
        // Handles 0 to 10 are the bands and 100 is the low cut, so 12 and 150 must match neither.
        p.view.setEQParam({2.0f, 1.0f, 500, 12});
        p.view.setEQParam({2.0f, 1.0f, 500, 150});
        QVERIFY(p.sent().isEmpty());
        QCOMPARE(rawOutputs(), before);
        // The low-cut handle: one frame.
        p.view.setEQParam({0.0f, 0.0f, 120, 100});
        QCOMPARE(A::slaveOutputParams[0].lowCutFreq, 120);
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QStringLiteral("120Hz"));
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e20104770078")}));
    }

    void focusSelection()
    {
        Page p;
        p.load(119);
        p.activate();
        p.chart.setSelectedPoint(-1);
        // 11 is one past the last band and 100 is the low-cut handle, so neither has a band to
        // focus.
        p.view.focusBand(11);
        p.view.focusBand(100);
        QCOMPARE(p.chart.selectedPoint(), -1);
        p.focus(p.w<QSlider>("horizontalSlider_HCut"));
        QCOMPARE(p.chart.selectedPoint(), -1);
        // Moves the keyboard focus to the gain slider of the eleventh band, and the chart's
        // selection goes with it.
        p.view.focusBand(10);
        QTRY_VERIFY(p.w<QSlider>("horizontalSlider_DB11")->hasFocus());
        QCOMPARE(p.chart.selectedPoint(), 10);
        QVERIFY(p.sent().isEmpty());
    }

    void refreshes()
    {
        Page p;
        p.load(119);
        using zptest::codeMessageWith;
        using zptest::consoleSays;
        const QString attack = p.w<QLabel>("label_Start_time")->text();
        // Another slave output changes nothing.
        consoleSays(p.view, codeMessageWith([] { A::slaveOutputParams[2].compAttack = 5; }, MSG_COMPRESSOR, 121));
        consoleSays(p.view, codeMessageWith([] { A::slaveOutputParams[2].pfl = 0; }, MSG_PFL, 121));
        QCOMPARE(p.w<QLabel>("label_Start_time")->text(), attack);
        QCOMPARE(p.w<QToolButton>("toolButton_ToPFLS_SW")->styleSheet(),
                 QString::fromLatin1(DetailStyles::stylePflOn));
        // The same band number on another output: slider 8 must keep the 120 of output 1.
        consoleSays(p.view, codeMessageWith([] { A::slaveOutputParams[2].eqGain[7] = 200; }, MSG_EQ_BAND, 121, 7));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB8")->value(), 120);
        // The shown output's band 7 moves its column and the chart.
        const QByteArray band8 = codeMessageWith(
            [] {
                A::slaveOutputParams[0].eqGain[7] = 200;
                A::slaveOutputParams[0].eqFreq[7] = 3150;
            },
            MSG_EQ_BAND, 119, 7);
        consoleSays(p.view, band8);
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB8")->value(), 200);
        // (200 - 120) / 10 = 8.0.
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB8")->text(), QStringLiteral("8.0"));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq8")->text(), QStringLiteral("3150"));
        QCOMPARE(p.chart.selectedPoint(), 7);
        QCOMPARE(p.chart.getGEQData().freq[7], 3150.0f);
        // A band past the eleven changes nothing.
        consoleSays(p.view, zptest::withByte(band8, 4, 11));
        // Byte 4 is the band here. 11 is the first past the page's last band, and 255 is the
        // largest value a byte can hold.
        consoleSays(p.view, zptest::withByte(band8, 4, 255));
        QCOMPARE(p.chart.selectedPoint(), 7);
        // The store takes no EQ block of a slave output, nor another block:
        // the page keeps showing the record.
        const QByteArray eqBlock =
            codeMessageWith([] { A::slaveOutputParams[0].eqGain[0] = 140; }, MSG_DATA, 119, DATA_EQ_BLOCK);
        consoleSays(p.view, zptest::withByte(eqBlock, 3, 17));
        consoleSays(p.view, eqBlock);
        // codeMessageWith had already put the old gain back, so a 140 here could come from the
        // message alone.
        QVERIFY(A::slaveOutputParams[0].eqGain[0] != 140);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB1")->text(), QStringLiteral("0.0"));
        consoleSays(p.view, codeMessageWith([] { A::slaveOutputParams[0].phaseInvert = 127; }, MSG_PHASE, 119));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->styleSheet(),
                 QString::fromLatin1(DetailStyles::styleSwitchOff));
        QVERIFY(p.sent().isEmpty());
    }

    void copyEntry()
    {
        Page p;
        p.load(119);
        // Stands for the targets of an earlier copy; the new copy must replace them, not add to
        // them.
        A::copyTargets = hex("0507");
        // Arranged before the trigger, because a modal message box would otherwise hold the test
        // until someone answers it.
        zptest::answerNextMessageBox(QMessageBox::Ok);
        p.w<QToolButton>("toolButton_Copy")->menu()->actions().at(2)->trigger();
        QCOMPARE(A::copyTargets, hex("79"));
        // Not routed: the source is the output on show, the one target output 3.
        QCOMPARE(p.sent(), QList<QByteArray>({hex("f67779")}));
        // The copy takes the whole record except mute, PFL and fader. Output 3 keeps its own
        // there: 1002, 2002 and 3002, from fillOutput with k = 2.
        Output_Param expected = A::slaveOutputParams[0];
        expected.mute = 1002;
        expected.pfl = 2002;
        expected.fader = 3002;
        QVERIFY(std::memcmp(&expected, &A::slaveOutputParams[2], sizeof expected) == 0);
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("复制完成!    "));
        QCOMPARE(zptest::lastAnsweredBox().title, A::mixerTitle);
        // Another channel current: no copy from it onto a slave output.
        p.spy.clear();
        const QByteArray before = rawOutputs();
        // The menu belongs to output 1, but the current channel is now an input, and that mismatch
        // must stop the copy before a record or frame is touched.
        A::currentChannel = A::slaveInputChannel1;
        p.w<QToolButton>("toolButton_Copy")->menu()->actions().at(3)->trigger();
        QVERIFY(p.sent().isEmpty());
        QCOMPARE(rawOutputs(), before);
    }

    void languageChange()
    {
        Page p;
        p.load(123);
        {
            // The guard lives for the inner block, and English ends with it, so the checks after
            // the block see the way back to the first texts.
            zptest::LanguageGuard en(":/translations/en.qm");
            QVERIFY(en.loaded);
            QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("(SLAVE)OUT5"));
            QCOMPARE(p.w<QLabel>("label_T_DELAY")->text(), QStringLiteral("Delay："));
            // The caption of the right delay, hidden on a slave output, is not translated with the
            // page and keeps the form's text.
            QCOMPARE(p.w<QLabel>("label_T_DELAY_R")->text(), QStringLiteral("延时:"));
            QCOMPARE(p.w<QLabel>("label_T_RATIO")->text(), QStringLiteral("LimitRatio："));
            QCOMPARE(p.w<QLabel>("label_T_LIMIT")->text(), QStringLiteral("LimitLevel："));
            QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("ON"));
            const QList<QAction *> entries = p.w<QToolButton>("toolButton_Copy")->menu()->actions();
            // The menu must be renewed, not extended: still eight entries, and output 5's own
            // stays disabled.
            QCOMPARE(entries.size(), 8);
            QCOMPARE(entries.at(0)->text(), QStringLiteral("CopyToOUT1"));
            QVERIFY(!entries.at(4)->isEnabled());
            QVERIFY(entries.at(3)->isEnabled());
            QCOMPARE(p.w<QToolButton>("toolButton_Expand")->text(), QStringLiteral("Expand"));
        }
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("（从机）输出5"));
        // The captions the page sets itself replace the form's.
        QCOMPARE(p.w<QLabel>("label_T_RATIO")->text(), QStringLiteral("压缩比率："));
        QCOMPARE(p.w<QLabel>("label_T_Q")->text(), QStringLiteral("Q："));
        QVERIFY(p.sent().isEmpty());
    }

    // The page in the slave container, in both languages.
    void inContainer_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QString>("title");
        // The row names ch and en also go into the picture file names.
        QTest::newRow("ch") << QStringLiteral(":/translations/ch.qm") << QStringLiteral("（从机）输出3");
        QTest::newRow("en") << QStringLiteral(":/translations/en.qm") << QStringLiteral("(SLAVE)OUT3");
    }
    void inContainer()
    {
        QFETCH(QString, qm);
        QFETCH(QString, title);
        zptest::LanguageGuard language(qm.toLatin1().constData());
        QVERIFY(language.loaded);
        Slavemainview page;
        QSignalSpy sent(&page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.showChannel(A::slaveOutputChannel1 + 2);
        // Lets the layout work caused by the page switch run before the widths and pictures are
        // taken.
        QCoreApplication::processEvents();
        SlaveOutputView *view = page.outputView();
        QCOMPARE(page.currentPageWidget(), static_cast<QWidget *>(view));
        QCOMPARE(view->findChild<QLabel *>("label_title")->text(), title);
        QVERIFY(sent.isEmpty());
        const QString name = QStringLiteral("shots/slaveoutput_container_%1.png").arg(QTest::currentDataTag());
        QVERIFY(page.grab().save(name));
        QWidget *row = view->findChild<QWidget *>("scrollAreaWidgetContents");
        // 1660 is more than the 1200 pixel window, so part of the row lies outside the visible
        // area. Grabbing the row widget itself pictures its full width.
        QVERIFY(row->width() >= 1660);
        QVERIFY(row->grab().save(QStringLiteral("shots/slaveoutput_row_%1.png").arg(QTest::currentDataTag())));
    }
};

ZP_TEST_MAIN(TestSlaveOutputView)
#include "tst_slaveoutputview.moc"
