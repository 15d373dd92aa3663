// Slave input page: form, the guards before a load, edits to routed frames,
// console refreshes, the copy menu and the language change.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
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
#include <memory>

#include "alldata.h"
#include "chartview.h"
#include "consolesays.h"
#include "detailstyles.h"
#include "framespy.h"
#include "languageguard.h"
#include "slave_InputView.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

// Fills one record with a flat EQ, and with values offset by k so that records can be told apart.
// Record 5, for example, gets input gain 35.
void fillSlave(Input_Param &r, int k)
{
    std::memset(&r, 0, sizeof r);
    r.inputGain = 30 + k;
    r.pan = 100;
    r.lowCutFreq = 80;
    r.highCutFreq = 16000;
    r.lowCutType = 1;
    r.highCutType = 2;
    r.eqOn = 127;
    const int freq[5] = {100, 500, 1000, 4000, 10000};
    for (int i = 0; i < 5; ++i) {
        // Gains are tenths of a dB with 120 as 0 dB, and Q is held in tenths, so 120 and 10 mean 0
        // dB and Q 1.0.
        r.eqGain[i] = 120;
        r.eqQ[i] = 10;
        r.eqFreq[i] = freq[i];
    }
    // Marker numbers rather than real settings. copyEntry() uses them to see that the target of a
    // copy keeps its own mute, pfl, fader values.
    r.mute = 1000 + k;
    r.pfl = 2000 + k;
    r.fader = 3000 + k;
    r.delay = 10 + k;
}

// The tests find widgets by object name with w(), pick a channel with load() and read what went
// out with sent(). The entries of sent() hold route and message without header, length and
// checksum.
struct Page : zptest::SpiedPageOf<SlaveInputView> {
    Page() : SpiedPageOf({982, 380}) {}
};

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

} // namespace

// Each test builds its own Page on records freshly filled by init(). Channel numbers start at 100,
// so channel 100 is record 0 and appears as 64 in the frames.
class TestSlaveInputView : public QObject
{
    Q_OBJECT

private slots:
    // Size hints and drawing depend on the widget style, so one style is fixed before the first
    // page is built. The application takes ownership of the style object.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void init()
    {
        zptest::resetStore(0);
        for (int i = 0; i < A::SLAVE_INPUT_COUNT; ++i)
            fillSlave(A::slaveInputParams[i], i);
        // Turns the slave route on for the whole class, which is why the expected frames begin
        // with e2 01.
        A::slavePosition = 1;
    }

    void form()
    {
        Page p;
        QCOMPARE(p.view.minimumSize(), QSize(690, 380));
        QCOMPARE(p.view.maximumHeight(), 380);
        // A lower bound instead of an exact width, since a size hint also depends on fonts and
        // style.
        QCOMPARE(p.w<QWidget>("scrollAreaWidgetContents")->minimumSizeHint().width() >= 1916, true);
        QCOMPARE(p.w<QScrollArea>("scrollArea")->maximumHeight(), 295);
        QCOMPARE(p.w<QToolButton>("toolButton_to_SUB8")->text(), QStringLiteral("OUT8"));
        QCOMPARE(p.w<QToolButton>("toolButton_ls5")->text(), QStringLiteral("HS"));
        // Uses findChild() directly because a null result is the expected outcome: the third band
        // has no pass button.
        QVERIFY(!p.view.findChild<QToolButton *>("toolButton_pass3"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB3")->orientation(), Qt::Vertical);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Start_time")->singleStep(), 0);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Start_time")->pageStep(), 1);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB1")->maxLength(), 5);
        QCOMPARE(p.w<QLabel>("label_T_EQ")->minimumWidth(), 80);
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("数字通道 "));
        QVERIFY(p.w<QToolButton>("toolButton_Copy")->isHidden());
        QVERIFY(p.w<QToolButton>("toolButton_ToPFLS_SW")->isHidden());
        QCOMPARE(p.w<QComboBox>("comboBox_H")->count(), 7);
        // Pictures for a look only where ZP_SHOTS names a folder.
        const QString shots = QString::fromLocal8Bit(qgetenv("ZP_SHOTS"));
        // Drawing the page before a load checks that it can paint with no channel behind it.
        const QImage empty = p.view.grab().toImage();
        QVERIFY(!empty.isNull());
        p.load(102);
        p.view.show();
        const QImage loaded = p.view.grab().toImage();
        QVERIFY(!loaded.isNull());
        // With ZP_SHOTS unset the string is empty and no file is written, so a normal run leaves
        // nothing behind.
        if (!shots.isEmpty()) {
            QVERIFY(empty.save(QDir(shots).filePath(QStringLiteral("slaveinput_empty.png"))));
            QVERIFY(loaded.save(QDir(shots).filePath(QStringLiteral("slaveinput_loaded.png"))));
        }
    }

    // Loads the page once and then changes the language around it. The texts have to follow both
    // ways without another load.
    void titleLanguages()
    {
        Page p;
        p.load(104);
        // Channel 104 is record 4 and is shown counting from 1, hence 5.
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("（从机）通道5"));
        {
            // The inner scope limits the guard's life. At its closing brace English ends, and the
            // checks after it expect the Chinese texts back.
            zptest::LanguageGuard en(":/translations/en.qm");
            QVERIFY(en.loaded);
            QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("(SLAVE)CH5"));
            QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("ON"));
            QCOMPARE(p.w<QLabel>("label_T_EQ")->text(), QStringLiteral("EQ"));
            QCOMPARE(p.w<QLabel>("label_T_PAN")->text(), QStringLiteral("PAN："));
        }
        QCOMPARE(p.w<QLabel>("label_title")->text(), QStringLiteral("（从机）通道5"));
        QCOMPARE(p.w<QLabel>("label_T_PAN")->text(), QStringLiteral("声像："));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QStringLiteral("开"));
        QVERIFY(p.sent().isEmpty());
    }

    // Before a load nothing reaches a record or the console.
    void nothingBeforeLoad()
    {
        Page p;
        // This constructor copies the bytes, so the later comparison is against the old content of
        // the records and not the live memory.
        const QByteArray before(reinterpret_cast<const char *>(A::slaveInputParams), sizeof A::slaveInputParams);
        p.w<QSlider>("horizontalSlider_Gain")->setValue(40);
        p.w<QSlider>("horizontalSlider_DB2")->setValue(200);
        p.w<QAbstractButton>("toolButton_to_SUB3")->click();
        // The values are gain, Q, frequency and handle index, so this is a drag of the second band
        // to 3 dB.
        p.view.setEQParam({3.0f, 2.0f, 1000, 1});
        p.view.reloadEQ();
        p.view.updateCutControls();
        // The console's message of what the store holds: it stays.
        zptest::consoleSays(p.view, zptest::codeMessageWith([] {}, MSG_EQ_SWITCH, 100));
        // The third entry copies to channel 3. No answer is prepared for a message box, as the
        // copy is expected to stop before it opens one.
        p.w<QToolButton>("toolButton_Copy")->menu()->actions().at(2)->trigger();
        QVERIFY(p.sent().isEmpty());
        QVERIFY(A::copyTargets.isEmpty());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(A::slaveInputParams), sizeof A::slaveInputParams),
                 before);
    }

    void loadsAndCopyEntries()
    {
        Page p;
        p.load(101);
        // The second load moves the page from record 1 to record 5. Entry 5 must then be disabled,
        // since it would copy the channel to itself, and entry 1 must be available again.
        p.load(105);
        QVERIFY(p.sent().isEmpty());
        const QList<QAction *> entries = p.w<QToolButton>("toolButton_Copy")->menu()->actions();
        QCOMPARE(entries.size(), 16);
        QVERIFY(entries.at(1)->isEnabled());
        QVERIFY(!entries.at(5)->isEnabled());
        QCOMPARE(entries.at(2)->text(), QStringLiteral("复制到通道3"));
        // Record 5 was filled with gain 30 + 5 = 35, so the label shows that the second load took
        // effect.
        QCOMPARE(p.w<QLabel>("label_Gain")->text(), A::inputGainText(35));
    }

    // Typed gains outside the range are clamped, and the field is rewritten with the value that
    // was stored.
    void typedBandGain()
    {
        Page p;
        p.load(100);
        QLineEdit *e = p.w<QLineEdit>("lineEdit_EQ_DB2");
        e->setText("13");
        QMetaObject::invokeMethod(e, "editingFinished");
        // 13 is cut to 12.0 dB, and (12 + 12) * 10 = 240 is the top of the scale. The -20 typed
        // below is cut to -12.0 dB and gives 0.
        QCOMPARE(A::slaveInputParams[0].eqGain[1], 240);
        QCOMPARE(e->text(), QStringLiteral("12.0"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB2")->value(), 240);
        // Routed band 2 of slave input 1: gain 240, Q 10, 500 Hz; twice.
        const QByteArray band = hex("e201096401f00a01f4");
        // Read byte by byte: route e2 01, message 09, channel 64, band index 01, gain f0 = 240, Q
        // 0a = 10, frequency 01f4 = 500.
        QCOMPARE(p.sent(), QList<QByteArray>({band, band}));
        e->setText("-20");
        QMetaObject::invokeMethod(e, "editingFinished");
        QCOMPARE(A::slaveInputParams[0].eqGain[1], 0);
        QCOMPARE(e->text(), QStringLiteral("-12.0"));
    }

    void chartDragQ()
    {
        Page p;
        p.load(100);
        p.view.setEQParam({0.0f, 2.59f, 1000, 2});
        // 2.59 is cut down to tenths and not rounded: 25.9 becomes 25, where rounding would give
        // 26.
        QCOMPARE(A::slaveInputParams[0].eqQ[2], 25);
        // The box shows the Q that went out.
        QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q3")->value(), 2.5);
        QCOMPARE(p.sent().size(), 3);
        // Gain 78 is 120, the 0 dB of the drag, 19 is Q 25 and 03e8 is 1000 Hz.
        QCOMPARE(p.sent().at(0), hex("e201096402781903e8"));
        // A chart handle the page has not changes nothing.
        p.spy.clear();
        // Bands have handles 0 to 4 and the cut filters 100 and 200, so 7 matches none of them.
        p.view.setEQParam({0.0f, 2.0f, 1000, 7});
        QVERIFY(p.sent().isEmpty());
    }

    void highCutDrag()
    {
        Page p;
        p.load(100);
        // Handle 200 is the high cut. Of the values only the frequency goes out, as 1f40 = 8000.
        p.view.setEQParam({0.0f, 0.0f, 8000, 200});
        QCOMPARE(p.w<QLabel>("label_HCut")->text(), QStringLiteral("8000Hz"));
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e20105641f40")}));
    }

    void lowCutLabel()
    {
        Page p;
        p.load(100);
        p.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.chart));
        QSlider *s = p.w<QSlider>("horizontalSlider_LCut");
        // The two ends of the slider, 1000 and 0, stand for 20000 Hz and 20 Hz.
        s->setValue(1000);
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QStringLiteral("20000Hz"));
        QCOMPARE(A::slaveInputParams[0].lowCutFreq, 20000);
        s->setValue(0);
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QStringLiteral("20Hz"));
        QCOMPARE(A::slaveInputParams[0].lowCutFreq, 20);
        // The frequency takes two bytes, high byte first, so 20 Hz is 00 14.
        QCOMPARE(p.sent().last(), hex("e2010464") + QByteArray(1, char(0)) + hex("14"));
    }

    void highCutFocusSelectsNothing()
    {
        Page p;
        p.load(100);
        p.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        // Starting from no selection makes the two focus changes distinguishable: the high cut
        // slider leaves -1, the low cut slider selects handle 100.
        p.chart.setSelectedPoint(-1);
        p.w<QSlider>("horizontalSlider_HCut")->setFocus();
        QCOMPARE(p.chart.selectedPoint(), -1);
        p.w<QSlider>("horizontalSlider_LCut")->setFocus();
        QCOMPARE(p.chart.selectedPoint(), 100);
    }

    void shelfFrame()
    {
        Page p;
        p.load(100);
        // Selects another band first, so that the 0 found after the click must come from the shelf
        // button.
        p.chart.setSelectedPoint(2);
        p.w<QAbstractButton>("toolButton_ls1")->click();
        QCOMPARE(A::slaveInputParams[0].lowShelf, 127);
        QCOMPARE(p.chart.selectedPoint(), 0);
        QCOMPARE(p.chart.getGEQData().type[0], 127);
        // Message 0f, channel 64, shelf index 00 and 7f for on.
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e2010f64007f")}));
        QCOMPARE(p.w<QToolButton>("toolButton_ls1")->styleSheet(), DetailStyles::sheet(DetailStyles::styleShelfOn));
    }

    void routedOutputFrame()
    {
        Page p;
        p.load(100);
        A::frameSequence = 41;
        p.w<QAbstractButton>("toolButton_to_SUB3")->click();
        QCOMPARE(A::slaveInputParams[0].subAssign[2], 127);
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e2011364027f")}));
        // sent() leaves out the header, so the sequence byte is read from the raw frame, the
        // second argument of the signal. The counter goes from 41 to 42.
        const QByteArray frame = p.spy.at(0).at(1).toByteArray();
        QCOMPARE(quint8(frame.at(CommandFrame::SEQUENCE_POS)), quint8(42));
        QCOMPARE(p.w<QToolButton>("toolButton_to_SUB3")->styleSheet(), DetailStyles::sheet(DetailStyles::styleRouteOn));
    }

    void dynamicsLabels()
    {
        Page p;
        p.load(100);
        // Both gate checks fit 3 dB per step from -135: -135 + 32 * 3 = -39.
        p.w<QSlider>("horizontalSlider_Limiter_Gate")->setValue(32);
        QCOMPARE(p.w<QLabel>("label_Limiter_Gate")->text(), QStringLiteral("-39dB"));
        p.w<QSlider>("horizontalSlider_Limiter_Gate")->setValue(0);
        QCOMPARE(p.w<QLabel>("label_Limiter_Gate")->text(), QStringLiteral("-135dB"));
        // One delay step is 0.2 ms, so 1 gives 0.2ms and 100 gives 20.0ms.
        p.w<QSlider>("horizontalSlider_Delay")->setValue(1);
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("0.2ms"));
        p.w<QSlider>("horizontalSlider_Delay")->setValue(100);
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QStringLiteral("20.0ms"));
        p.w<QSlider>("horizontalSlider_Start_time")->setValue(1);
        QCOMPARE(p.w<QLabel>("label_Start_time_Comp")->text(), QStringLiteral("3ms"));
        const QList<QByteArray> s = p.sent();
        QCOMPARE(s.at(0), hex("e2010d6420") + QByteArray(1, char(0)) + hex("0000"));
        // The first four edits sent one frame each, so index 3 is the delay of 100. In 0e 64 00 64
        // the first 64 is the channel and the closing 00 64 the value.
        QCOMPARE(s.at(3), hex("e2010e640064"));
    }

    void phantomQuestionNo()
    {
        Page p;
        p.load(100);
        const QString look = p.w<QToolButton>("toolButton_48V")->styleSheet();
        // The answer is set up before the click, because the box is modal and click() does not
        // return until it is closed.
        zptest::answerNextMessageBox(QMessageBox::No);
        p.w<QAbstractButton>("toolButton_48V")->click();
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("正在操作48V？"));
        QVERIFY(p.sent().isEmpty());
        QCOMPARE(A::slaveInputParams[0].phantom48V, 0);
        // After No the button must look as it did before, since neither the record nor the console
        // has changed.
        QCOMPARE(p.w<QToolButton>("toolButton_48V")->styleSheet(), look);
        zptest::answerNextMessageBox(QMessageBox::Yes);
        p.w<QAbstractButton>("toolButton_48V")->click();
        QCOMPARE(p.sent(), QList<QByteArray>({hex("e20116647f")}));
    }

    // Console indices the page does not serve are ignored.
    void refreshRanges()
    {
        Page p;
        p.load(100);
        const QString band = p.w<QLineEdit>("lineEdit_EQ_DB1")->text();
        const QByteArray route = hex("e201");
        // Band index 7, and below it output index 9 and shelf index 4, lie past what the page
        // shows. They must be dropped rather than used as an array index.
        zptest::consoleSays(p.view, route + zptest::payloadOf({MSG_EQ_BAND, 100, 7, 200, 10, 0x03, 0xE8}));
        zptest::consoleSays(p.view, route + zptest::payloadOf({MSG_SUB_ASSIGN, 100, 9, 127}));
        zptest::consoleSays(p.view, route + zptest::payloadOf({MSG_EQ_SHELF, 100, 4, 127}));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB1")->text(), band);
        // Another slave input's EQ switch and pan change nothing shown; the
        // page's own pan shows.
        const QString eqSwitch = p.w<QToolButton>("toolButton_eq_sw")->text();
        const int pan = p.w<QSlider>("horizontalSlider_Pan")->value();
        zptest::consoleSays(p.view, route + zptest::payloadOf({MSG_EQ_SWITCH, 103, 0}));
        zptest::consoleSays(p.view, route + zptest::payloadOf({MSG_SLAVE_PARAM_62, 103, 20}));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), eqSwitch);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), pan);
        zptest::consoleSays(p.view, route + zptest::payloadOf({MSG_SLAVE_PARAM_62, 100, 150}));
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), 150);
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), A::panText(150));
        // The pan slider did move to 150 on the console's message, yet no frame went out. Echoing
        // a refresh would send the console its own value back.
        QVERIFY(p.sent().isEmpty());
    }

    void copyEntry()
    {
        Page p;
        p.load(100);
        // Stale targets are put in first. Finding just 66 afterwards shows that the list is
        // replaced and not added to.
        A::copyTargets = hex("0507");
        zptest::answerNextMessageBox(QMessageBox::Ok);
        p.w<QToolButton>("toolButton_Copy")->menu()->actions().at(2)->trigger();
        QCOMPARE(A::copyTargets, hex("66"));
        // Message f6 with source 64 = 100 and target 66 = 102. Unlike the edits above, it has no
        // e2 01 in front.
        QCOMPARE(p.sent(), QList<QByteArray>({hex("f66466")}));
        const Input_Param &t = A::slaveInputParams[2];
        // The target had gain 32 and now has the source's 30, while mute, pfl and fader still
        // carry the target's own offset of 2.
        QCOMPARE(t.inputGain, 30);
        QCOMPARE(t.mute, 1002);
        QCOMPARE(t.pfl, 2002);
        QCOMPARE(t.fader, 3002);
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("复制完成!    "));
        // An incoming copy to an index outside the records changes nothing.
        const QByteArray before(reinterpret_cast<const char *>(A::slaveInputParams), sizeof A::slaveInputParams);
        zptest::consoleSays(p.view, hex("e201") + zptest::payloadOf({MSG_COPY, 100, 120}));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(A::slaveInputParams), sizeof A::slaveInputParams),
                 before);
    }
};

ZP_TEST_MAIN(TestSlaveInputView)
#include "tst_slaveinputview.moc"
