// Input channel page: form, loading, edits to commands, link and the guards
// for a page without a channel.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "alldata.h"
#include "consolesays.h"
#include "receivedispatch.h"
#include "storeonlysink.h"
#include "chartview.h"
#include "controlkit.h"
#include "inputview.h"
#include "consolestandin.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

// Channel numbers count from 0, while the page's texts count from 1: 4 and 5 appear as CH5 and
// CH6. The frames carry the zero-based number, hence the 04 in the expected payloads.
const int Own = 4;
const int Partner = 5;

// Builds the expected frame for a payload. The sequence number is part of the frame, so a test
// must know which number the page will use next before it can compare.
QByteArray frameAt(const QByteArray &payload, int sequence)
{
    return zptest::makeFrame(sequence, payload);
}

// On a cleared record.
void fillOwn(Input_Param &r)
{
    // These two helpers and the lines below supply the numbers the tests look for, such as 28 32
    // 3c 46 c8 in the compressor frames. A changed value here changes the expected texts and
    // payloads with it.
    zptest::fillChannelRecord(r);
    zptest::fillGate(r);
    r.inputGain = 20;
    r.delay = 10;
    r.feedBackSelect = 1;
    for (int i = 0; i < 4; ++i)
        r.fxSendLevel[i] = 10 * (i + 1);
}

// Channel 4 linked with 5; every other input unlinked and filled with 1s.
void fixture(int model = 0)
{
    // The order matters: the reset comes first, the ones then go into the inputs, and channel 4 is
    // cleared to zero before its own values go in. The ones make a record that took values from
    // channel 4 differ from one that was left alone.
    zptest::resetStore(model);
    zptest::fillInputsWithOnes();
    std::memset(&A::inputParams[Own], 0, sizeof(Input_Param));
    fillOwn(A::inputParams[Own]);
    // Set after the fills, which would overwrite them. The link is stored on both sides, each
    // record naming the other.
    A::inputParams[Own].linkPartner = Partner;
    A::inputParams[Partner].linkPartner = Own;
    A::currentChannel = Own;
}

using Page = zptest::PageOf<InputView, true>;

bool sameRecord(const Input_Param &a, const Input_Param &b)
{
    // Compares the raw bytes, so a field added to Input_Param is covered without a change here;
    // padding bytes count as well.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

using zptest::perform;

} // namespace

class TestInputView : public QObject
{
    Q_OBJECT
    // One untouched page for the form tables.
    zptest::KeptPage<Page> form;

private slots:
    // Qt Test calls init before each test function and, for tests with data, before each row. A
    // test that needs another console model calls fixture again itself.
    void init() { fixture(); }
    // Frees the kept page after the last test, while the run is still going, and not with the test
    // object.
    void cleanupTestCase() { form.reset(); }

    // ---- form ----

    void formSliders_data()
    {
        // The value column is what the form holds before a channel is loaded, so it tells nothing
        // about the record: pan starts at 50 here and shows 100 after loadChannel.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QSize>("minSize");
        QTest::addColumn<QSize>("maxSize");
        // Qt's value for no maximum (QWIDGETSIZE_MAX).
        const QSize any(16777215, 16777215);
        // The name serves as row tag and as object name. It may point into a temporary QString,
        // because both uses copy it before the call ends.
        auto row = [](const char *n, int lo, int hi, int v, bool vert, QSize mn, QSize mx) {
            QTest::newRow(n) << QString(n) << lo << hi << v << vert << mn << mx;
        };
        row("horizontalSlider_Gain", 0, 63, 0, false, {200, 20}, {300, 20});
        row("horizontalSlider_Delay", 0, 100, 0, false, {200, 20}, {300, 20});
        row("horizontalSlider_Pan", 0, 200, 50, false, {200, 0}, any);
        row("horizontalSlider_MFX", 0, 5, 5, false, {200, 20}, {300, 20});
        // The range 0..1000 is a position on the slider, not hertz; the loading test gets the
        // matching position from the chart's cutSliderPos.
        row("horizontalSlider_LCut", 0, 1000, 20, false, {225, 20}, {225, 20});
        row("horizontalSlider_HCut", 0, 1000, 0, false, {225, 20}, {225, 20});
        // A step is 0.1 dB with 120 as 0 dB, so 0..240 spans -12.0 to 12.0, and the initial 50 is
        // not a neutral gain.
        for (int b = 1; b <= 5; ++b)
            row(qPrintable(QString("horizontalSlider_DB%1").arg(b)), 0, 240, 50, true, {0, 200}, {20, 200});
        for (int n = 1; n <= 4; ++n)
            row(qPrintable(QString("horizontalSlider_EFF%1_VOL_SEND").arg(n)), 0, 250, 0, false, {210, 20},
                {210, 20});
        for (int n = 1; n <= 8; ++n)
            row(qPrintable(QString("horizontalSlider_AUX%1_VOL_SEND").arg(n)), 0, 250, 0, false, {210, 20},
                {210, 20});
        row("horizontalSlider_Start_time_Gate", 0, 127, 0, false, {250, 20}, {300, 20});
        row("horizontalSlider_release_Gate", 0, 127, 0, false, {250, 20}, {300, 20});
        row("horizontalSlider_Limiter_Gate", 0, 32, 0, false, {250, 20}, {300, 20});
        row("horizontalSlider_Hold", 0, 127, 0, false, {250, 20}, {300, 20});
        row("horizontalSlider_Start_time", 0, 127, 0, false, {250, 20}, {300, 20});
        row("horizontalSlider_release", 0, 127, 0, false, {250, 20}, {300, 20});
        row("horizontalSlider_Limiter", 0, 56, 0, false, {250, 20}, {300, 20});
        row("horizontalSlider_ratio", 0, 100, 0, false, {250, 20}, {300, 20});
        // This range does not include 0, so the initial value is its minimum, 190.
        row("horizontalSlider_CompGain", 190, 250, 190, false, {250, 20}, {300, 20});
    }
    void formSliders()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, vertical);
        QFETCH(QSize, minSize);
        QFETCH(QSize, maxSize);
        // The kept page spares building a page for each row. That works only as long as the form
        // tests just read from it.
        Page &p = form();
        QSlider *s = p.w<QSlider>(name);
        QVERIFY(s);
        // The slider is looked up as a QSlider, so the class name is compared to make sure the
        // form creates the derived class.
        QCOMPARE(s->metaObject()->className(), "DSlider");
        QCOMPARE(s->minimum(), minimum);
        QCOMPARE(s->maximum(), maximum);
        QCOMPARE(s->value(), value);
        QCOMPARE(s->orientation(), vertical ? Qt::Vertical : Qt::Horizontal);
        QCOMPARE(s->minimumSize(), minSize);
        QCOMPARE(s->maximumSize(), maxSize);
        QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
    }

    void formButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        auto row = [](const char *n, QSize s, const char *t) {
            QTest::newRow(n) << QString(n) << s << QString::fromUtf8(t);
        };
        row("toolButton_Copy", {80, 30}, "复制");
        row("toolButton_48V", {80, 30}, "48V");
        row("toolButton_Link", {170, 30}, "CH0 < - > CH0 Linked");
        row("toolButton_Phase", {60, 30}, "正相");
        row("toolButton_Expand", {60, 30}, "扩展");
        row("toolButton_to_L", {50, 30}, "L");
        row("toolButton_to_SUB4", {50, 30}, "SUB4");
        row("toolButton_eq_sw", {50, 30}, "开");
        row("toolButton_pass1", {30, 30}, "P");
        row("toolButton_ls1", {30, 30}, "LS");
        row("toolButton_pass5", {30, 30}, "P");
        row("toolButton_ls5", {30, 30}, "HS");
        row("toolButton_auxiliary_Fader1", {50, 20}, "推子前");
        row("toolButton_auxiliary_Fader2", {50, 20}, "推子后");
        row("toolButton_auxiliary_Fader8", {50, 20}, "推子前");
        row("toolButton_gate_sw", {50, 30}, "开");
        row("toolButton_compType1", {50, 30}, "硬压");
        row("toolButton_compType2", {50, 30}, "中等");
        row("toolButton_compType3", {50, 30}, "软压");
        row("toolButton_comp_sw", {50, 30}, "开");
    }
    void formButtons()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, text);
        Page &p = form();
        QToolButton *b = p.w<QToolButton>(name);
        QVERIFY(b);
        QCOMPARE(b->minimumSize(), size);
        QCOMPARE(b->maximumSize(), size);
        QCOMPARE(b->text(), text);
    }

    void formLabelsAndFrames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QSize>("minSize");
        QTest::addColumn<QSize>("maxSize");
        QTest::addColumn<QString>("text"); // labels and push buttons only
        const int M = 16777215;
        auto row = [](const QString &n, const char *cls, QSize mn, QSize mx, const char *t = "") {
            QTest::newRow(qPrintable(n)) << n << QString(cls) << mn << mx << QString::fromUtf8(t);
        };
        row("frame", "QFrame", {0, 36}, {M, 36});
        row("frame_2", "QFrame", {300, 30}, {350, 35});
        row("frame_3", "QFrame", {92, 0}, {92, M});
        row("frame_4", "QFrame", {0, 0}, {M, M});
        row("frame_CH", "QFrame", {230, 0}, {230, M});
        row("frame_EQ", "QFrame", {858, 0}, {858, M});
        row("frame_send", "QFrame", {0, 0}, {672, M});
        row("frame_Gate", "QFrame", {272, 0}, {272, M});
        // The minimum width, 544, is larger than the maximum, 272. Qt gives the minimum priority,
        // and formEditorsAndLayout checks that the frame ends up 544 wide.
        row("frame_limiter", "QFrame", {544, 0}, {272, M});
        for (int b = 1; b <= 5; ++b)
            row(QString("frame_EQ%1").arg(b), "QFrame", {98, 250}, {98, 250});
        row("pushButton_setting", "QPushButton", {0, 0}, {M, M}, "通道设定");
        row("pushButton_EQ", "QPushButton", {0, 0}, {M, M}, "均衡器");
        row("pushButton_send", "QPushButton", {0, 0}, {M, M}, "音量发送");
        row("pushButton_gate", "QPushButton", {0, 0}, {M, M}, "噪声门");
        row("pushButton_comp", "QPushButton", {0, 0}, {M, M}, "压限器");
        row("label_CH", "QLabel", {0, 30}, {M, 30}, "通道设定");
        row("label_T_GAIN_2", "QLabel", {0, 0}, {40, 20}, "增益：");
        row("label_Gain", "QLabel", {0, 20}, {M, 20}, "100dB");
        row("label_T_Delay", "QLabel", {0, 0}, {40, 20}, "延时：");
        row("label_Delay", "QLabel", {0, 20}, {M, 20}, "100dB");
        row("label_T_PAN", "QLabel", {0, 0}, {40, 20}, "声像：");
        row("label_PAN", "QLabel", {0, 20}, {M, 20}, "L = R");
        row("label_T_MFX", "QLabel", {0, 0}, {60, 20}, "移频：");
        row("label_MFX", "QLabel", {0, 20}, {M, 20}, "R");
        row("label_T_EQ", "QLabel", {80, 30}, {40, 30}, "均衡器");
        row("label_T_HPF", "QLabel", {40, 0}, {40, 20}, "高通：");
        row("label_LCut", "QLabel", {0, 0}, {M, M}, "100Hz");
        row("label_T_LPF", "QLabel", {40, 0}, {40, 20}, "低通：");
        row("label_HCut", "QLabel", {0, 0}, {M, M}, "100Hz");
        row("label_T_GAIN", "QLabel", {0, 0}, {M, M}, "增益（dB）：");
        row("label_T_FREQ", "QLabel", {0, 0}, {M, M}, "频率（Hz）：");
        row("label_T_Q", "QLabel", {0, 0}, {M, M}, "Q值：");
        // The object names of the band numbers are not consecutive, so they are listed: band 5 is
        // label_26.
        const char *numbers[5] = {"label_18", "label_19", "label_20", "label_21", "label_26"};
        const char *digits[5] = {"1", "2", "3", "4", "5"};
        for (int b = 0; b < 5; ++b)
            row(numbers[b], "QLabel", {30, 30}, {30, 30}, digits[b]);
        row("label_T_SEND", "QLabel", {400, 30}, {800, 30}, "音量派送");
        const char *fx[4] = {"效果1：", "效果2：", "效果3：", "效果4："};
        const char *fxValues[4] = {"label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND",
                                   "label_EFF4_VOL_SEND"};
        for (int n = 0; n < 4; ++n) {
            row(QString("label_T_Fx%1").arg(n + 1), "QLabel", {80, 0}, {80, 20}, fx[n]);
            row(fxValues[n], "QLabel", {20, 20}, {160, 20}, "100Hz");
        }
        const char *aux[8] = {"辅助1：", "辅助2：", "辅助3：", "辅助4：", "辅助5：", "辅助6：", "辅助7：", "辅助8："};
        for (int n = 0; n < 8; ++n) {
            row(QString("label_T_AUX%1").arg(n + 1), "QLabel", {80, 0}, {80, 20}, aux[n]);
            row(QString("label_AUX%1_VOL").arg(n + 1), "QLabel", {20, 20}, {110, 20}, "100Hz");
        }
        row("label_T_GATE", "QLabel", {150, 30}, {300, 30}, "噪声门");
        row("label_T_COMP", "QLabel", {150, 30}, {300, 30}, "压限器");
        // Caption object name, caption text, value label object name. The loop below turns each
        // line into two rows, 18 in all.
        const char *captions[9][3] = {
            {"label_T_ATTACK", "启动时间：", "label_Start_time_Gate"},
            {"label_T_RELEASE", "释放时间：", "label_release_Gate"},
            {"label_T_LIMIT", "阀值：", "label_Limiter_Gate"},
            {"label_T_HOLD", "保持时间：", "label_Hold"},
            {"label_T_ATTACK_2", "启动时间：", "label_Start_time_Comp"},
            {"label_T_RELEASE_2", "释放时间：", "label_release_Comp"},
            {"label_T_LIMIT_2", "压缩阀值：", "label_Limiter_Comp"},
            {"label_T_RATIO", "压缩比率：", "label_ratio_Comp"},
            {"label_T_OUTGAIN", "输出增益：", "label_Gain_Comp"},
        };
        for (const auto &c : captions) {
            row(c[0], "QLabel", {80, 0}, {80, 20}, c[1]);
            row(c[2], "QLabel", {0, 20}, {M, 20}, "100Hz");
        }
    }
    void formLabelsAndFrames()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QSize, minSize);
        QFETCH(QSize, maxSize);
        QFETCH(QString, text);
        Page &p = form();
        QWidget *w = p.w<QWidget>(name);
        QVERIFY(w);
        QCOMPARE(QString(w->metaObject()->className()), className);
        QCOMPARE(w->minimumSize(), minSize);
        QCOMPARE(w->maximumSize(), maxSize);
        // Frames have no text, so their empty text column is not compared.
        if (auto *l = qobject_cast<QLabel *>(w))
            QCOMPARE(l->text(), text);
        if (auto *b = qobject_cast<QPushButton *>(w))
            QCOMPARE(b->text(), text);
    }

    void formEditorsAndLayout()
    {
        // A page of its own, because this test shows and resizes it, which would spoil the kept
        // one.
        Page p;
        for (QComboBox *box : {p.w<QComboBox>("comboBox_L"), p.w<QComboBox>("comboBox_H")}) {
            QCOMPARE(box->metaObject()->className(), "DComboBox");
            QCOMPARE(box->count(), 7);
            QCOMPARE(box->itemText(0), QString("Bypass"));
            QCOMPARE(box->itemText(4), QString("Bwoth-24dB"));
            QCOMPARE(box->itemText(6), QString("Lnkwtz-24dB"));
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->minimumSize(), QSize(110, 20));
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
            QCOMPARE(box->view()->metaObject()->className(), "DListView");
        }
        for (int b = 1; b <= 5; ++b) {
            auto *q = p.w<QDoubleSpinBox>(QString("doubleSpinBox_Q%1").arg(b));
            QCOMPARE(q->metaObject()->className(), "DDoubleSpinBox");
            // The initial value is the lower limit: a spin box whose minimum is raised above its
            // value moves the value up to it.
            QCOMPARE(q->value(), 0.3);
            QCOMPARE(q->minimum(), 0.3);
            QCOMPARE(q->maximum(), 15.0);
            QCOMPARE(q->decimals(), 1);
            QCOMPARE(q->singleStep(), 0.1);
            auto *g = p.w<QLineEdit>(QString("lineEdit_EQ_DB%1").arg(b));
            QCOMPARE(g->maxLength(), 5);
            QCOMPARE(g->minimumSize(), QSize(60, 20));
            QVERIFY(g->text().isEmpty());
            QVERIFY(p.w<QLineEdit>(QString("lineEdit_EQ_Freq%1").arg(b))->validator());
            QCOMPARE(p.w<QFrame>(QString("frame_EQ%1").arg(b))->maximumSize(), QSize(98, 250));
        }
        // Only bands 1 and 5 have pass and shelf buttons.
        QCOMPARE(p.w<QFrame>("frame_EQ2")->findChildren<QToolButton *>().size(), 0);
        QCOMPARE(p.w<QFrame>("frame_EQ1")->findChildren<QToolButton *>().size(), 2);
        QSlider *attack = p.w<QSlider>("horizontalSlider_Start_time_Gate");
        // With a single step of 0 the arrow keys do not move the slider; a page step moves it by
        // 1.
        QCOMPARE(attack->singleStep(), 0);
        QCOMPARE(attack->pageStep(), 1);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Start_time")->singleStep(), 0);

        QCOMPARE(p.view.objectName(), QString("InputView"));
        QCOMPARE(p.view.minimumSize(), QSize(690, 0));
        QCOMPARE(p.view.maximumHeight(), 360);
        QCOMPARE(p.w<QScrollArea>("scrollArea")->widget()->objectName(), QString("scrollAreaWidgetContents"));
        // The width is less than the equalizer and channel frames together (858 + 230 = 1088), so
        // the scroll area must have something to scroll. The height of 500 is cut to the page's
        // maximum, 360.
        p.view.resize(982, 500);
        p.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        QCOMPARE(p.view.height(), 360);
        QCOMPARE(p.w<QFrame>("frame_limiter")->width(), 544);
        QCOMPARE(p.w<QLabel>("label_T_EQ")->width(), 80);
        QCOMPARE(p.w<QFrame>("frame_EQ")->width(), 858);
        QVERIFY(p.w<QScrollArea>("scrollArea")->horizontalScrollBar()->maximum() > 0);
        // Comes last, so that warnings raised while showing and laying out the page are included.
        QVERIFY(zptest::takeFaultWarnings().isEmpty());
    }

    void constructionSendsNothing()
    {
        Chartview chart;
        auto *view = new InputView(&chart);
        QSignalSpy sent(view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // -1 stands for no channel; nothingWithoutAChannel relies on the same value.
        QCOMPARE(view->currentChannelIndex(), -1);
        QVERIFY(!view->findChild<QPushButton *>("pushButton_setting")->isEnabled());
        QVERIFY(view->findChild<QPushButton *>("pushButton_EQ")->isEnabled());
        // Deleted before the count is read, so that frames sent while the page is torn down would
        // show too. The spy may outlive its sender.
        delete view;
        QCOMPARE(sent.count(), 0);
    }

    // ---- loading ----

    void loadSetsEveryWidgetAndSendsNothing()
    {
        Page p;
        // Connected before loadChannel: filling the widgets moves sliders and combo boxes, and
        // their change signals must not turn into frames to the console.
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.view.loadChannel(Own);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(p.view.currentChannelIndex(), Own);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 20);
        QCOMPARE(p.w<QLabel>("label_Gain")->text(), A::inputGainText(20));
        QCOMPARE(p.w<QSlider>("horizontalSlider_Delay")->value(), 10);
        // 0.4 ms a step: 10 * 0.4 = 4.0.
        QCOMPARE(p.w<QLabel>("label_Delay")->text(), QString("4.0ms"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), 100);
        QCOMPARE(p.w<QLabel>("label_PAN")->text(), A::panText(100));
        QCOMPARE(p.w<QSlider>("horizontalSlider_MFX")->value(), 1);
        QCOMPARE(p.w<QLabel>("label_MFX")->text(), QString("FB1"));
        // The text is (value - 120) / 10: 140 gives 2.0, and band 4 with 110 gives -1.0.
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB3")->value(), 140);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB3")->text(), QString("2.0"));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB4")->text(), QString("-1.0"));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq5")->text(), QString("10000"));
        QCOMPARE(p.w<QDoubleSpinBox>("doubleSpinBox_Q2")->value(), 2.0);
        QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 1);
        QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 2);
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QString("100Hz"));
        QCOMPARE(p.w<QLabel>("label_HCut")->text(), QString("18000Hz"));
        // The expected positions come from the chart itself, so this checks that slider and chart
        // agree, whatever the mapping between position and frequency is.
        QCOMPARE(p.w<QSlider>("horizontalSlider_LCut")->value(), p.chart.cutSliderPos(0));
        QCOMPARE(p.w<QSlider>("horizontalSlider_HCut")->value(), p.chart.cutSliderPos(1));
        QCOMPARE(p.w<QSlider>("horizontalSlider_EFF3_VOL_SEND")->value(), 30);
        QCOMPARE(p.w<QSlider>("horizontalSlider_AUX8_VOL_SEND")->value(), 120);
        QCOMPARE(p.w<QLabel>("label_AUX8_VOL")->text(), A::faderLabelText(120));
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QString::fromUtf8("推子前"));
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QString::fromUtf8("推子后"));
        // L and R differ in the fixture, so mixing up the two sides would show.
        QCOMPARE(p.w<QToolButton>("toolButton_to_L")->styleSheet(), QString(ChannelSections::assignOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_to_R")->styleSheet(), QString(ChannelSections::assignOffStyle));
        // Shelf and pass are shown as opposites: with the low shelf off, the pass button of band 1
        // is lit. Band 5 covers the other state.
        QCOMPARE(p.w<QToolButton>("toolButton_ls1")->styleSheet(), QString(ChannelSections::shelfOffStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_pass1")->styleSheet(), QString(ChannelSections::shelfOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_ls5")->styleSheet(), QString(ChannelSections::shelfOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_48V")->styleSheet(), QString(ControlKit::switchOffStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_Link")->styleSheet(), QString(ControlKit::switchOnStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_Link")->text(), QString("CH5 < - > CH6 Linked"));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("开"));
        QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QString::fromUtf8("关"));
        QCOMPARE(p.w<QToolButton>("toolButton_compType2")->styleSheet(),
                 QString(ChannelSections::typeSelectedStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_compType1")->styleSheet(),
                 QString(ChannelSections::typeNormalStyle));
        QCOMPARE(p.w<QSlider>("horizontalSlider_Start_time")->value(), 60);
        // Times are cut to whole milliseconds: 60 * 500 / 127 = 236.2 for the attack and 70 * 2000
        // / 127 = 1102.4 for the release.
        QCOMPARE(p.w<QLabel>("label_Start_time_Comp")->text(), QString("236ms"));
        QCOMPARE(p.w<QLabel>("label_release_Comp")->text(), QString("1102ms"));
        QCOMPARE(p.w<QLabel>("label_Limiter_Comp")->text(), A::thresholdText(40));
        QCOMPARE(p.w<QLabel>("label_ratio_Comp")->text(), A::ratioText(50));
        QCOMPARE(p.w<QSlider>("horizontalSlider_CompGain")->value(), 200);
        QCOMPARE(p.w<QLabel>("label_Gain_Comp")->text(), A::faderText(200));
        QCOMPARE(p.w<QSlider>("horizontalSlider_Limiter_Gate")->value(), 10);
        // -135 + 3 * 10 = -105.
        QCOMPARE(p.w<QLabel>("label_Limiter_Gate")->text(), QString("-105dB"));
        QCOMPARE(p.w<QLabel>("label_Hold")->text(), QString("30ms"));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("正相"));

        // The chart gets natural units, not stored steps: gain 130 becomes 1.0, Q 30 becomes 3.0.
        // Its arrays count bands from 0, so index 1 is band 2.
        const GEQ_Data d = p.chart.getGEQData();
        QCOMPARE(d.bandCount, 5);
        QCOMPARE(d.gain[1], 1.0f);
        QCOMPARE(d.q[2], 3.0f);
        QCOMPARE(d.freq[3], 4000.0f);
        QCOMPARE(d.type[4], 127);
        QCOMPARE(d.cutFreq[1], 18000.0f);
        QCOMPARE(p.chart.selectedPoint(), -1);
        QCOMPARE(sent.count(), 0);
    }

    // The rows fix the scales: 0.4 ms a step for the delay, -135 + 3 * value for the gate
    // threshold (-39 at 32), 500 ms and 2000 ms at 127 for attack and release. Attack 1 gives 3,
    // since 500 / 127 = 3.9 is cut.
    void labelLaws_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("delay 100") << "delay" << 100 << "label_Delay" << "40.0ms";
        QTest::newRow("delay 1") << "delay" << 1 << "label_Delay" << "0.4ms";
        QTest::newRow("gate threshold 0") << "gateThreshold" << 0 << "label_Limiter_Gate" << "-135dB";
        QTest::newRow("gate threshold 32") << "gateThreshold" << 32 << "label_Limiter_Gate" << "-39dB";
        QTest::newRow("attack 1") << "compAttack" << 1 << "label_Start_time_Comp" << "3ms";
        QTest::newRow("attack 127") << "compAttack" << 127 << "label_Start_time_Comp" << "500ms";
        QTest::newRow("release 127") << "compRelease" << 127 << "label_release_Comp" << "2000ms";
    }
    void labelLaws()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(QString, label);
        QFETCH(QString, text);
        // The value must be in the store before loadChannel, which reads it. A field name not
        // listed in the chain below falls through to compRelease.
        Input_Param &r = A::inputParams[Own];
        (field == "delay" ? r.delay : field == "gateThreshold" ? r.gateThreshold
                                    : field == "compAttack"    ? r.compAttack
                                                               : r.compRelease) = value;
        Page p;
        p.view.loadChannel(Own);
        QCOMPARE(p.w<QLabel>(label)->text(), text);
    }

    void eqSwitchShowsBypass()
    {
        Page p;
        A::inputParams[Own].eqOn = 0;
        p.view.loadChannel(Own);
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("关"));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->styleSheet(), QString(ControlKit::switchOffStyle));
    }

    void linkText_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("text");
        // Mode 0 pairs neighbours, so 0 goes with 1 and 31 with 30. Mode 1 pairs the halves, at a
        // distance of 16, 12 or 8 for models 0, 1 and 2: 20 - 16 = 4 is shown as CH5.
        QTest::newRow("pairs, first") << 0 << 0 << 0 << "CH1 < - > CH2 Linked";
        QTest::newRow("pairs, last of 32") << 0 << 0 << 31 << "CH32 < - > CH31 Linked";
        QTest::newRow("halves 32, first") << 0 << 1 << 0 << "CH1 < - > CH17 Linked";
        QTest::newRow("halves 32, 21") << 0 << 1 << 20 << "CH21 < - > CH5 Linked";
        QTest::newRow("halves 24") << 1 << 1 << 0 << "CH1 < - > CH13 Linked";
        QTest::newRow("halves 20") << 2 << 1 << 0 << "CH1 < - > CH9 Linked";
    }
    void linkText()
    {
        QFETCH(int, model);
        QFETCH(int, mode);
        QFETCH(int, channel);
        QFETCH(QString, text);
        // init has set up model 0, so the store is built again for the row's model.
        fixture(model);
        A::linkMode = mode;
        // 100 means not linked. The button still names the channel a link would join, but in the
        // off style.
        A::inputParams[channel].linkPartner = 100;
        Page p;
        p.view.loadChannel(channel);
        QCOMPARE(p.w<QToolButton>("toolButton_Link")->text(), text);
        QCOMPARE(p.w<QToolButton>("toolButton_Link")->styleSheet(), QString(ControlKit::switchOffStyle));
    }

    // ---- edits ----

    void edits_data()
    {
        // An action is the kind of control, its object name and, for kinds that take one, the new
        // value, separated by colons. A payload is hex: the message byte, the channel (04), then
        // the data.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("payloads");
        QTest::addColumn<bool>("partnerFollows");
        auto row = [](const char *name, const char *action, QStringList payloads, bool partner) {
            QTest::newRow(name) << QString(action) << payloads << partner;
        };
        // 0x2d is the new value 45. The true at the end means that the linked channel 5 takes the
        // value as well.
        row("input gain", "slider:horizontalSlider_Gain:45", {"19 04 2d"}, true);
        // The delay goes out in two bytes, high byte first. Like pan, left and right assignment
        // and phase, it stays with the channel, so the partner keeps its own.
        row("delay", "slider:horizontalSlider_Delay:50", {"0e 04 00 32"}, false);
        row("pan", "slider:horizontalSlider_Pan:150", {"10 04 96"}, false);
        // A band frame carries the whole band: index from 0, gain, Q times 10, then the frequency
        // in two bytes. Here 0x96 = 150, 0x14 = 20 and 0x01f4 = 500, though only the gain was
        // moved.
        row("band 2 gain slider", "slider:horizontalSlider_DB2:150", {"09 04 01 96 14 01 f4"}, true);
        // 15 is cut to 12.0, stored as 240 = 0xf0. A typed gain gives the same frame twice.
        row("band 1 gain typed", "text:lineEdit_EQ_DB1:15", {"09 04 00 f0 0a 00 64", "09 04 00 f0 0a 00 64"},
            true);
        row("band 5 gain typed low", "text:lineEdit_EQ_DB5:-20", {"09 04 04 00 32 27 10", "09 04 04 00 32 27 10"},
            true);
        // The fraction is dropped, not rounded: 1234 = 0x04d2. The next two rows are held to the
        // limits 20000 = 0x4e20 and 20 = 0x0014.
        row("band 3 freq typed", "text:lineEdit_EQ_Freq3:1234.9", {"09 04 02 8c 1e 04 d2"}, true);
        row("band 3 freq too high", "text:lineEdit_EQ_Freq3:30000", {"09 04 02 8c 1e 4e 20"}, true);
        row("band 3 freq too low", "text:lineEdit_EQ_Freq3:5", {"09 04 02 8c 1e 00 14"}, true);
        row("band 3 Q", "spin:doubleSpinBox_Q3:2.5", {"09 04 02 8c 19 03 e8"}, true);
        // With one decimal the spin box turns 2.06 into 2.1, which goes out as 21 = 0x15.
        row("band 4 Q rounds", "spin:doubleSpinBox_Q4:2.06", {"09 04 03 6e 15 0f a0"}, true);
        row("low cut type", "combo:comboBox_L:3", {"06 04 03"}, true);
        row("high cut type", "combo:comboBox_H:4", {"07 04 04"}, true);
        // Gate frames carry all four settings, in the order threshold, attack, hold, release. The
        // fixture's 10, 20, 30, 40 are 0a 14 1e 28, and each gate slider row changes one of them.
        row("gate attack", "slider:horizontalSlider_Start_time_Gate:25", {"0d 04 0a 19 1e 28"}, true);
        row("gate release", "slider:horizontalSlider_release_Gate:50", {"0d 04 0a 14 1e 32"}, true);
        row("gate threshold", "slider:horizontalSlider_Limiter_Gate:20", {"0d 04 14 14 1e 28"}, true);
        row("gate hold", "slider:horizontalSlider_Hold:35", {"0d 04 0a 14 23 28"}, true);
        // The compressor's order is threshold, ratio, attack, release, gain, type, with 40, 50,
        // 60, 70, 200 and 1 as the starting values.
        row("comp attack", "slider:horizontalSlider_Start_time:61", {"0b 04 28 32 3d 46 c8 01"}, true);
        row("comp release", "slider:horizontalSlider_release:71", {"0b 04 28 32 3c 47 c8 01"}, true);
        row("comp threshold", "slider:horizontalSlider_Limiter:41", {"0b 04 29 32 3c 46 c8 01"}, true);
        row("comp ratio", "slider:horizontalSlider_ratio:51", {"0b 04 28 33 3c 46 c8 01"}, true);
        row("comp gain", "slider:horizontalSlider_CompGain:210", {"0b 04 28 32 3c 46 d2 01"}, true);
        row("comp type", "click:toolButton_compType3", {"0b 04 28 32 3c 46 c8 02"}, true);
        // Effect and aux sends are numbered from 0 in the frame, so effect 4 is 03 and aux 8 is
        // 07.
        row("effect send 1", "slider:horizontalSlider_EFF1_VOL_SEND:100", {"11 04 00 64"}, true);
        row("effect send 4", "slider:horizontalSlider_EFF4_VOL_SEND:200", {"11 04 03 c8"}, true);
        row("aux send 1", "slider:horizontalSlider_AUX1_VOL_SEND:77", {"14 04 00 4d"}, true);
        row("aux send 8", "slider:horizontalSlider_AUX8_VOL_SEND:250", {"14 04 07 fa"}, true);
        // Buttons toggle, so the payload holds the opposite of the fixture's state: L was on and
        // sends 00, R was off and sends 7f.
        row("assign L", "click:toolButton_to_L", {"12 04 00 00"}, false);
        row("assign R", "click:toolButton_to_R", {"12 04 01 7f"}, false);
        row("SUB1", "click:toolButton_to_SUB1", {"13 04 00 7f"}, true);
        row("SUB2", "click:toolButton_to_SUB2", {"13 04 01 00"}, true);
        row("EQ switch", "click:toolButton_eq_sw", {"08 04 00"}, true);
        row("comp switch", "click:toolButton_comp_sw", {"0a 04 00"}, true);
        row("aux 1 pre/post", "click:toolButton_auxiliary_Fader1", {"15 04 00 00"}, true);
        row("aux 8 pre/post", "click:toolButton_auxiliary_Fader8", {"15 04 07 7f"}, true);
        // The third byte names the end of the equalizer, 00 for band 1 and 01 for band 5; the
        // fourth is 7f for shelf and 00 for pass.
        row("low shelf", "click:toolButton_ls1", {"0f 04 00 7f"}, true);
        row("high pass", "click:toolButton_pass5", {"0f 04 01 00"}, true);
        row("gate switch", "click:toolButton_gate_sw", {"0c 04 7f"}, true);
        row("phase", "click:toolButton_Phase", {"18 04 7f"}, false);
    }
    void edits()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, payloads);
        QFETCH(bool, partnerFollows);
        Page p;
        p.view.loadChannel(Own);
        Input_Param before[A::INPUT_COUNT];
        // Taken after loadChannel, so that a difference found later comes from the edit alone.
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The page advances this counter before it builds a frame, so the first frame carries 42.
        // A fixed start lets the test compare whole frames.
        A::frameSequence = 41;
        perform(p, action);
        QCOMPARE(sent.count(), payloads.size());
        for (int i = 0; i < payloads.size(); ++i) {
            const QByteArray frame = sent.at(i).at(1).toByteArray();
            QCOMPARE(frame.toHex(' '), frameAt(QByteArray::fromHex(payloads[i].toLatin1()), 42 + i).toHex(' '));
            // The signal's first argument is three constant bytes followed by the sequence number
            // of the frame in the second argument.
            QCOMPARE(sent.at(i).at(0).toByteArray(), QByteArray::fromHex("658248") + char(42 + i));
        }
        // The partner holds what the console makes of the frames: the
        // linked partner takes all a frame carries, or stays as it was.
        Input_Param edited[A::INPUT_COUNT];
        // ReceiveDispatch writes to the same global store, so the edited inputs are set aside and
        // the earlier state is put back before the payloads are replayed.
        std::memcpy(edited, A::inputParams, sizeof edited);
        std::memcpy(A::inputParams, before, sizeof before);
        zptest::StoreOnlySink sink;
        for (const QString &payload : payloads)
            ReceiveDispatch(sink).dispatch(QByteArray::fromHex(payload.toLatin1()));
        // A copy, not a reference: the next memcpy puts the page's result back over the store.
        const Input_Param console = A::inputParams[Partner];
        std::memcpy(A::inputParams, edited, sizeof edited);
        QVERIFY(sameRecord(A::inputParams[Partner], console));
        // Without this, the comparison above would also hold if neither the page nor the replay
        // touched the partner.
        QCOMPARE(!sameRecord(A::inputParams[Partner], before[Partner]), partnerFollows);
        for (int ch = 0; ch < A::INPUT_COUNT; ++ch)
            if (ch != Own && ch != Partner)
                QVERIFY(sameRecord(A::inputParams[ch], before[ch]));
    }

    void editsRefreshTheirControls()
    {
        Page p;
        p.view.loadChannel(Own);
        perform(p, "slider:horizontalSlider_DB2:150");
        // (150 - 120) / 10 = 3.0. Moving the slider also updates the chart's curve and selects the
        // handle, 1 being band 2.
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB2")->text(), QString("3.0"));
        QCOMPARE(p.chart.getGEQData().gain[1], 3.0f);
        QCOMPARE(p.chart.selectedPoint(), 1);
        perform(p, "text:lineEdit_EQ_DB1:-20");
        // -20 is below the range: the store gets 0, and the field is rewritten to -12.0 so that it
        // shows what was stored.
        QCOMPARE(A::inputParams[Own].eqGain[0], 0);
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_DB1")->text(), QString("-12.0"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB1")->value(), 0);
        perform(p, "spin:doubleSpinBox_Q4:2.06");
        QCOMPARE(A::inputParams[Own].eqQ[3], 21);
        perform(p, "click:toolButton_auxiliary_Fader2");
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QString::fromUtf8("推子前"));
        perform(p, "click:toolButton_Phase");
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("反相"));
        // An inverted phase, sent as 7f, shows in the off style, the reverse of 48V, which shows
        // the on style at 127.
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->styleSheet(), QString(ControlKit::switchOffStyle));
        perform(p, "slider:horizontalSlider_AUX3_VOL_SEND:0");
        // The lowest send position has no finite level, so its label is minus infinity.
        QCOMPARE(p.w<QLabel>("label_AUX3_VOL")->text(), QString::fromUtf8("- \u221E"));
        perform(p, "click:toolButton_compType1");
        // The types exclude each other: choosing one must also clear the style of the one chosen
        // before.
        QCOMPARE(p.w<QToolButton>("toolButton_compType1")->styleSheet(),
                 QString(ChannelSections::typeSelectedStyle));
        QCOMPARE(p.w<QToolButton>("toolButton_compType2")->styleSheet(),
                 QString(ChannelSections::typeNormalStyle));
    }

    void cutSliders_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("low cut") << 0;
        QTest::newRow("high cut") << 1;
    }
    void cutSliders()
    {
        QFETCH(int, which);
        Page p;
        p.view.loadChannel(Own);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSlider *slider = p.w<QSlider>(which ? "horizontalSlider_HCut" : "horizontalSlider_LCut");
        // Before the chart has an axis the slider has no frequency: nothing
        // is stored or sent.
        slider->setValue(slider->value() == 500 ? 501 : 500);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::inputParams[Own].lowCutFreq, 100);
        QCOMPARE(A::inputParams[Own].highCutFreq, 18000);

        // Showing the chart gives it the axis that the conversion from position to frequency
        // needs.
        p.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.chart));
        A::frameSequence = 41;
        // setValue on the present position emits nothing, so the test picks 501 if the slider
        // already stands at 500.
        slider->setValue(slider->value() == 500 ? 501 : 500);
        QCOMPARE(sent.count(), 1);
        const Input_Param &r = A::inputParams[Own];
        const int hz = which ? r.highCutFreq : r.lowCutFreq;
        // The middle of the slider must lie strictly inside the axis. The exact frequency is taken
        // from the record and then looked for in the label, the frame and the partner.
        QVERIFY(hz > 20 && hz < 20000);
        // The cut handles have their own numbers, 100 for low and 200 for high, apart from the
        // bands' 0 to 4.
        QCOMPARE(p.chart.selectedPoint(), which ? 200 : 100);
        QCOMPARE(p.w<QLabel>(which ? "label_HCut" : "label_LCut")->text(), QString::number(hz) + "Hz");
        // Message 04 is the low cut and 05 the high cut. The frequency goes high byte first; 100
        // Hz would be 00 64.
        const QByteArray payload = QByteArray::fromHex(which ? "05" : "04") + char(Own) + char(hz >> 8)
            + char(hz & 0xFF);
        QCOMPARE(sent.at(0).at(1).toByteArray(), frameAt(payload, 42));
        const Input_Param &q = A::inputParams[Partner];
        QCOMPARE(which ? q.highCutFreq : q.lowCutFreq, hz);
    }

    void typedBandFieldsWithFocus_data() { zptest::typedFieldRows(); }
    void typedBandFieldsWithFocus()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(int, frames);
        zptest::checkTypedField<Page>(Own, field, keys, frames);
    }

    void chartEdits()
    {
        Page p;
        p.view.loadChannel(Own);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        GEQ_Param band;
        band.index = 1;
        band.gain = 3.0f;
        band.q = 2.0f;
        band.freq = 800;
        p.view.setEQParam(band);
        // A band moved in the chart gives three frames, and all three already hold the final gain,
        // Q and frequency (150, 20, 0x0320 = 800), so none carries a mixture of old and new
        // values.
        QCOMPARE(sent.count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(sent.at(i).at(1).toByteArray(), frameAt(QByteArray::fromHex("09 04 01 96 14 03 20"), 42 + i));
        QCOMPARE(p.w<QLineEdit>("lineEdit_EQ_Freq2")->text(), QString("800"));
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB2")->value(), 150);
        const Input_Param &q = A::inputParams[Partner];
        QCOMPARE(q.eqGain[1], 150);
        QCOMPARE(q.eqQ[1], 20);
        QCOMPARE(q.eqFreq[1], 800);

        // A dragged high cut sends its frame once; the slider follows silently.
        sent.clear();
        A::frameSequence = 41;
        p.chart.setSelectedPoint(200);
        GEQ_Param cut;
        cut.index = 200;
        cut.freq = 9000;
        p.view.setEQParam(cut);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), frameAt(QByteArray::fromHex("05 04 23 28"), 42));
        QCOMPARE(p.w<QSlider>("horizontalSlider_HCut")->value(), p.chart.cutSliderPos(1));
        QCOMPARE(A::inputParams[Partner].highCutFreq, 9000);

        sent.clear();
        GEQ_Param other;
        // 7 is neither a band (0 to 4) nor a cut handle (100, 200), so the call must do nothing.
        other.index = 7;
        p.view.setEQParam(other);
        QCOMPARE(sent.count(), 0);
    }

    void feedbackSliderNeedsFocus()
    {
        Page p;
        p.view.show();
        // The focus takes effect only in an active window, so waiting for exposure alone would not
        // be enough here.
        QVERIFY(QTest::qWaitForWindowActive(&p.view));
        p.view.loadChannel(Own);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSlider *mfx = p.w<QSlider>("horizontalSlider_MFX");
        // Without the focus the move does not count as an edit: the slider goes to 3, but the
        // record keeps 1 and no frame goes out.
        mfx->setValue(3);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::inputParams[Own].feedBackSelect, 1);
        mfx->setFocus();
        QVERIFY(mfx->hasFocus());
        A::frameSequence = 41;
        mfx->setValue(0);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray(), frameAt(QByteArray::fromHex("17 04 00"), 42));
        QCOMPARE(p.w<QLabel>("label_MFX")->text(), QString("OFF"));
        // The feedback choice is not shared over the link: the partner keeps 1 from the fixture
        // while the channel now has 0.
        QCOMPARE(A::inputParams[Partner].feedBackSelect, 1);
    }

    void phantomAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }
    void phantomAsks()
    {
        QFETCH(int, answer);
        Page p;
        p.view.loadChannel(Own);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QToolButton *button = p.w<QToolButton>("toolButton_48V");
        const QString styleBefore = button->styleSheet();
        A::frameSequence = 41;
        // Must be arranged before the click, because the message box runs its own loop and click
        // does not return until it is answered.
        zptest::answerNextMessageBox(answer);
        button->click();
        const zptest::AnsweredBox box = zptest::lastAnsweredBox();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QString::fromUtf8("正在操作48V？"));
        QCOMPARE(box.buttons, int(QMessageBox::Yes | QMessageBox::No));
        if (answer == QMessageBox::Yes) {
            QCOMPARE(sent.count(), 1);
            QCOMPARE(sent.at(0).at(1).toByteArray(), frameAt(QByteArray::fromHex("16 04 7f"), 42));
            // On is stored as 127 and, as the two channels are linked, in the partner too.
            QCOMPARE(A::inputParams[Own].phantom48V, 127);
            QCOMPARE(A::inputParams[Partner].phantom48V, 127);
            QCOMPARE(button->styleSheet(), QString(ControlKit::switchOnStyle));
        } else {
            QCOMPARE(sent.count(), 0);
            QCOMPARE(A::inputParams[Own].phantom48V, 0);
            // The partner still has 1 from the fixture fill, so neither 0 nor 127 was written to
            // it.
            QCOMPARE(A::inputParams[Partner].phantom48V, 1);
            QCOMPARE(button->styleSheet(), styleBefore);
        }
    }

    // ---- link ----

    void link_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("pair");
        // In mode 0 the pair is the neighbour. In mode 1 half the inputs are added or taken away:
        // 20 - 16 = 4, 2 + 12 = 14, 15 - 8 = 7.
        QTest::newRow("pairs, even") << 0 << 0 << 4 << 5;
        QTest::newRow("pairs, odd") << 0 << 0 << 7 << 6;
        QTest::newRow("halves 32, upper") << 0 << 1 << 20 << 4;
        QTest::newRow("halves 24, lower") << 1 << 1 << 2 << 14;
        QTest::newRow("halves 20, upper") << 2 << 1 << 15 << 7;
    }
    void link()
    {
        QFETCH(int, model);
        QFETCH(int, mode);
        QFETCH(int, channel);
        QFETCH(int, pair);
        fixture(model);
        A::linkMode = mode;
        // fixture linked 4 and 5. The channel under test and its pair must start unlinked, or the
        // first click would unlink instead of link.
        A::inputParams[Partner].linkPartner = 100;
        std::memset(&A::inputParams[channel], 0, sizeof(Input_Param));
        fillOwn(A::inputParams[channel]);
        A::inputParams[channel].linkPartner = 100;
        A::currentChannel = channel;
        Page p;
        p.view.loadChannel(channel);
        // A copy, while own and q below are references that follow the store through the second
        // click.
        const Input_Param pairBefore = A::inputParams[pair];
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        zptest::answerNextMessageBox(QMessageBox::Yes);
        p.w<QToolButton>("toolButton_Link")->click();
        QCOMPARE(zptest::lastAnsweredBox().text, QString::fromUtf8("正在操作Linked？"));
        QCOMPARE(sent.count(), 1);
        // Message fb holds the channel and its new partner; 100 in the last place means unlink, as
        // the second frame shows.
        QCOMPARE(sent.at(0).at(1).toByteArray(),
                 frameAt(QByteArray::fromHex("fb") + char(channel) + char(pair), 42));
        const Input_Param &own = A::inputParams[channel];
        const Input_Param &q = A::inputParams[pair];
        QCOMPARE(own.linkPartner, pair);
        QCOMPARE(q.linkPartner, channel);
        QCOMPARE(q.eqGain[2], own.eqGain[2]);
        QCOMPARE(q.compGain, own.compGain);
        // Linking copies settings such as gain and compressor across, but pan, delay and the
        // assignments to left and right stay with each channel.
        QCOMPARE(q.pan, pairBefore.pan);
        QCOMPARE(q.delay, pairBefore.delay);
        QCOMPARE(q.assignLeft, pairBefore.assignLeft);
        QCOMPARE(q.assignRight, pairBefore.assignRight);
        QCOMPARE(p.w<QToolButton>("toolButton_Link")->styleSheet(), QString(ControlKit::switchOnStyle));

        // Unlinking copies the settings to the pair once more and frees both.
        A::inputParams[channel].inputGain = 33;
        zptest::answerNextMessageBox(QMessageBox::Yes);
        p.w<QToolButton>("toolButton_Link")->click();
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(1).at(1).toByteArray(),
                 frameAt(QByteArray::fromHex("fb") + char(channel) + char(100), 43));
        QCOMPARE(own.linkPartner, 100);
        QCOMPARE(q.linkPartner, 100);
        // 33 was written into the channel's own record only, so the pair can have it only from the
        // copy made on unlinking.
        QCOMPARE(q.inputGain, 33);
        QCOMPARE(p.w<QToolButton>("toolButton_Link")->styleSheet(), QString(ControlKit::switchOffStyle));
    }

    void unlinkUsesTheStoredPartner()
    {
        // Linked 4/5 in pairs mode, the link mode changed to halves since.
        A::linkMode = 1;
        Page p;
        p.view.loadChannel(Own);
        // Channel 20 is what mode 1 would work out as the pair of 4 (4 + 16). It must stay as it
        // is, since the link was made with 5.
        const Input_Param halvesPair = A::inputParams[Own + 16];
        zptest::answerNextMessageBox(QMessageBox::Yes);
        p.w<QToolButton>("toolButton_Link")->click();
        QCOMPARE(A::inputParams[Own].linkPartner, 100);
        QCOMPARE(A::inputParams[Partner].linkPartner, 100);
        QVERIFY(sameRecord(A::inputParams[Own + 16], halvesPair));
    }

    void linkDeclinedChangesNothing()
    {
        Page p;
        p.view.loadChannel(Own);
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::answerNextMessageBox(QMessageBox::No);
        p.w<QToolButton>("toolButton_Link")->click();
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(before, A::inputParams, sizeof before) == 0);
    }

    // ---- a page without a channel, and partners that are no input ----

    void nothingWithoutAChannel()
    {
        Page p;
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.view.loadChannel(-1);
        p.view.loadChannel(A::lastInputChannel + 1);
        QCOMPARE(p.view.currentChannelIndex(), -1);
        // Clicks and slider moves reach the page's handlers even without a channel, so the
        // handlers have to check for one; -1 as an index would write outside the array.
        p.w<QToolButton>("toolButton_eq_sw")->click();
        p.w<QToolButton>("toolButton_compType2")->click();
        p.w<QSlider>("horizontalSlider_Gain")->setValue(30);
        GEQ_Param band;
        band.index = 0;
        band.gain = 5;
        p.view.setEQParam(band);
        p.view.updateCutControls();
        p.view.reloadEQ();
        p.view.updateControl(126);
        A::currentChannel = -1;
        // The message repeats the gain that input 0 already has, so storing it leaves the record
        // as it was and the comparison below stays valid.
        zptest::consoleSays(p.view, {MSG_INPUT_GAIN, 0, A::inputParams[0].inputGain});
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(before, A::inputParams, sizeof before) == 0);
    }

    void outOfRangeLoadKeepsTheChannel()
    {
        Page p;
        p.view.loadChannel(Own);
        // Written straight into the store: the slider still shows 20 until something reads the
        // record again.
        A::inputParams[Own].inputGain = 40;
        p.view.loadChannel(-3);
        QCOMPARE(p.view.currentChannelIndex(), Own);
        p.view.loadChannel(A::lastInputChannel + 1);
        QCOMPARE(p.view.currentChannelIndex(), Own);
        // 40 shows that an out of range load keeps the channel but still refreshes the page from
        // the record.
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 40);
    }

    void partnerMustBeAnotherInput_data()
    {
        QTest::addColumn<int>("partner");
        // None of the four may serve as the target of a copy: 77 and 33 are no inputs, -2 would
        // index before the array, and the channel itself is not a partner.
        QTest::newRow("beyond the inputs") << 77;
        QTest::newRow("stereo channel") << 33;
        QTest::newRow("negative") << -2;
        QTest::newRow("itself") << Own;
    }
    void partnerMustBeAnotherInput()
    {
        QFETCH(int, partner);
        A::inputParams[Own].linkPartner = partner;
        Page p;
        p.view.loadChannel(Own);
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.w<QSlider>("horizontalSlider_Gain")->setValue(50);
        p.w<QToolButton>("toolButton_gate_sw")->click();
        // The channel's own edits still go out, one frame each; just the copy to the partner is
        // left out.
        QCOMPARE(sent.count(), 2);
        for (int ch = 0; ch < A::INPUT_COUNT; ++ch)
            if (ch != Own)
                QVERIFY(sameRecord(A::inputParams[ch], before[ch]));
        // Unlinking a partner that is no input frees the channel alone.
        zptest::answerNextMessageBox(QMessageBox::Yes);
        // A partner other than 100 counts as linked, even an invalid one, so this click unlinks.
        p.w<QToolButton>("toolButton_Link")->click();
        QCOMPARE(A::inputParams[Own].linkPartner, 100);
        for (int ch = 0; ch < A::INPUT_COUNT; ++ch)
            if (ch != Own)
                QVERIFY(sameRecord(A::inputParams[ch], before[ch]));
    }

    void dialogsRunModally()
    {
        Page p;
        p.view.loadChannel(Own);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        for (const char *name : {"toolButton_Copy", "toolButton_Expand"}) {
            QDialog *seen = nullptr;
            // Queued before the click, which blocks until the dialog closes. The lambda may hold
            // seen by reference because it runs before the click returns.
            QTimer::singleShot(0, [&seen] { // runs in the dialog's own loop
                seen = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (seen)
                    seen->reject();
            });
            p.w<QToolButton>(name)->click();
            QVERIFY2(seen, name);
            QCOMPARE(seen->parent(), &p.view);
        }
        QCOMPARE(sent.count(), 0);
    }

    // ---- focus and navigation ----

    void focusSelectsHandle()
    {
        Page p;
        p.view.show();
        QVERIFY(QTest::qWaitForWindowActive(&p.view));
        p.view.loadChannel(Own);
        p.w<QSlider>("horizontalSlider_DB3")->setFocus();
        QCOMPARE(p.chart.selectedPoint(), 2);
        p.w<QSlider>("horizontalSlider_LCut")->setFocus();
        QCOMPARE(p.chart.selectedPoint(), 100);
        // focusBand counts bands from 0, so 4 is the slider DB5; 9 is no band, and that call
        // leaves the focus where it was.
        p.view.focusBand(4);
        QVERIFY(p.w<QSlider>("horizontalSlider_DB5")->hasFocus());
        QCOMPARE(p.chart.selectedPoint(), 4);
        p.view.focusBand(9);
        QVERIFY(p.w<QSlider>("horizontalSlider_DB5")->hasFocus());
    }

    void sectionButtonsScroll()
    {
        Page p;
        // 800 is narrower than the equalizer frame alone (858), so the sections cannot all be in
        // view and the scroll bar has a range.
        p.view.resize(800, 360);
        p.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        p.view.loadChannel(Own);
        QScrollBar *bar = p.w<QScrollArea>("scrollArea")->horizontalScrollBar();
        QPushButton *eqButton = p.w<QPushButton>("pushButton_EQ");
        eqButton->click();
        // The button scrolls its section to the left edge, with 2 pixels left before the frame.
        QCOMPARE(bar->value(), p.w<QFrame>("frame_EQ")->x() - 2);
        // The button of the section in view is disabled, which marks it; leaving the section
        // enables it again.
        QVERIFY(!eqButton->isEnabled());
        QVERIFY(p.w<QPushButton>("pushButton_setting")->isEnabled());
        p.w<QPushButton>("pushButton_comp")->click();
        // The compressor is the last section and narrower than the view, so it cannot be brought
        // to the left edge and the bar stops at its maximum.
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!p.w<QPushButton>("pushButton_comp")->isEnabled());
        // Moving the bar directly must update the marked button as well, not just a click on a
        // section button.
        bar->setValue(0);
        QVERIFY(!p.w<QPushButton>("pushButton_setting")->isEnabled());
        QVERIFY(p.w<QPushButton>("pushButton_comp")->isEnabled());
        bar->setValue(p.w<QFrame>("frame_send")->x());
        QVERIFY(!p.w<QPushButton>("pushButton_send")->isEnabled());
    }
};

ZP_TEST_MAIN(TestInputView)
#include "tst_inputview.moc"
