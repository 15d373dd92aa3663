// Stereo channel page: console changes refresh the page from the record and
// send nothing; texts and aux rows follow the language and the model; the
// home page hosts the page.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "controlkit.h"
#include "inputview.h"
#include "languageguard.h"
#include "mainview.h"
#include "stereoview.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;
namespace S = DetailStyles;

namespace {

int st1() { return A::stereo1Channel; }
int st2() { return A::stereo2Channel; }

void fixture(int model = 0)
{
    zptest::resetStore(model);
    for (Input_Param &r : A::inputParams) {
        zptest::fillSyncRecord(r);
        r.inputGain = 20;
        r.lowCutType = 1;
        r.highCutType = 2;
        r.compType = 1;
        r.gateHold = 30;
    }
    A::currentChannel = st1();
}

using Page = zptest::PageOf<StereoView>;

using zptest::mutateInput;

bool shown(const QString &m, const Page &p)
{
    const QString minusInf = QString::fromUtf8("- \u221E");
    if (m == "lowCutFreq") return p.text("label_LCut") == "2000Hz" && p.chart.getGEQData().cutFreq[0] == 2000;
    if (m == "highCutFreq") return p.text("label_HCut") == "5000Hz" && p.chart.selectedPoint() == 200;
    if (m == "lowCutType") return p.w<QComboBox>("comboBox_L")->currentIndex() == 5;
    if (m == "highCutType") return p.w<QComboBox>("comboBox_H")->currentIndex() == 6;
    if (m == "badCutType")
        return p.w<QComboBox>("comboBox_L")->currentIndex() == 0 && p.chart.getGEQData().cutType[0] == 0;
    if (m == "eqOn") return p.text("toolButton_eq_sw") == QString::fromUtf8("关");
    if (m == "band3")
        return p.text("lineEdit_EQ_DB3") == "8.0" && p.slider("horizontalSlider_DB3") == 200
            && p.chart.getGEQData().gain[2] == 8.0f;
    if (m == "compOn") return p.text("toolButton_comp_sw") == QString::fromUtf8("关");
    if (m == "compressor")
        return p.text("label_Start_time_Comp") == "500ms" && p.style("toolButton_compType3") == S::styleCompTypeSelected;
    if (m == "compType3")
        return p.style("toolButton_compType2") == S::styleCompType && p.style("toolButton_compType1") == S::styleCompType
            && p.style("toolButton_compType3") == S::styleCompType;
    if (m == "gateOn") return p.text("toolButton_gate_sw") == QString::fromUtf8("开");
    if (m == "gate") return p.text("label_Hold") == "99ms";
    if (m == "lowShelf") return p.style("toolButton_ls1") == S::styleShelfOn;
    if (m == "highShelf") return p.style("toolButton_ls5") == S::styleShelfOff;
    if (m == "pan") return p.text("label_PAN") == "L 100%" && p.slider("horizontalSlider_Pan") == 0;
    if (m == "assignR") return p.style("toolButton_to_R") == S::styleRouteOn;
    if (m == "sub3") return p.style("toolButton_to_SUB3") == S::styleRouteOn;
    if (m == "aux7") return p.slider("horizontalSlider_AUX7_VOL_SEND") == 0 && p.text("label_AUX7_VOL") == minusInf;
    if (m == "auxPre3") return p.text("toolButton_auxiliary_Fader3") == QString::fromUtf8("推子前");
    if (m == "phase") return p.text("toolButton_Phase") == QString::fromUtf8("反相");
    if (m == "inputGain") return p.slider("horizontalSlider_Gain") == 50;
    if (m == "auxRow")
        return p.slider("horizontalSlider_AUX1_VOL_SEND") == 0 && p.slider("horizontalSlider_AUX8_VOL_SEND") == 0;
    if (m == "eqBlock") return p.slider("horizontalSlider_DB1") == 240 && p.slider("horizontalSlider_DB5") == 240;
    return false;
}

using Language = zptest::CheckedLanguage;

} // namespace

class TestStereoViewSync : public QObject
{
    Q_OBJECT
private slots:
    void init() { fixture(); }

    void announcements_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("other"); // 1: the message is for the stereo channel not shown
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refreshed");
        auto row = [](const char *name, int code, int other, int value, const char *change, bool refreshed) {
            QTest::newRow(name) << code << other << value << QString(change) << refreshed;
        };
        row("low cut freq", MSG_LOW_CUT_FREQ, 0, 0, "lowCutFreq", true);
        row("high cut freq", MSG_HIGH_CUT_FREQ, 0, 0, "highCutFreq", true);
        row("high cut freq of ST2", MSG_HIGH_CUT_FREQ, 1, 0, "highCutFreq", false);
        row("low cut type", MSG_LOW_CUT_TYPE, 0, 0, "lowCutType", true);
        row("high cut type", MSG_HIGH_CUT_TYPE, 0, 0, "highCutType", true);
        row("cut type out of range shows Bypass", MSG_LOW_CUT_TYPE, 0, 0, "badCutType", true);
        row("EQ switch", MSG_EQ_SWITCH, 0, 0, "eqOn", true);
        row("EQ band 3", MSG_EQ_BAND, 0, 2, "band3", true);
        row("EQ band out of range", MSG_EQ_BAND, 0, 5, "band3", false);
        row("EQ band negative", MSG_EQ_BAND, 0, -1, "band3", false);
        row("EQ band of ST2", MSG_EQ_BAND, 1, 2, "band3", false);
        row("comp switch", MSG_COMP_SWITCH, 0, 0, "compOn", true);
        row("compressor", MSG_COMPRESSOR, 0, 0, "compressor", true);
        row("compressor type 3", MSG_COMPRESSOR, 0, 0, "compType3", true);
        row("gate switch", MSG_GATE_SWITCH, 0, 127, "gateOn", true);
        row("gate", MSG_GATE, 0, 0, "gate", true);
        row("low shelf", MSG_EQ_SHELF, 0, 0, "lowShelf", true);
        row("high shelf", MSG_EQ_SHELF, 0, 1, "highShelf", true);
        row("shelf side out of range", MSG_EQ_SHELF, 0, 2, "lowShelf", false);
        row("pan", MSG_PAN, 0, 0, "pan", true);
        row("pan of ST2", MSG_PAN, 1, 0, "pan", false);
        row("main assign R", MSG_MAIN_ASSIGN, 0, 1, "assignR", true);
        row("main assign side out of range", MSG_MAIN_ASSIGN, 0, 2, "assignR", false);
        row("sub assign 3", MSG_SUB_ASSIGN, 0, 2, "sub3", true);
        row("sub group out of range", MSG_SUB_ASSIGN, 0, 4, "sub3", false);
        row("aux send 7", MSG_AUX_SEND_LEVEL, 0, 6, "aux7", true);
        row("aux send out of range", MSG_AUX_SEND_LEVEL, 0, 8, "aux7", false);
        row("aux pre 3", MSG_AUX_PRE_FADER, 0, 2, "auxPre3", true);
        row("aux pre out of range", MSG_AUX_PRE_FADER, 0, -1, "auxPre3", false);
        row("phase", MSG_PHASE, 0, 0, "phase", true);
        row("input gain", MSG_INPUT_GAIN, 0, 0, "inputGain", true);
        row("input gain of ST2", MSG_INPUT_GAIN, 1, 0, "inputGain", false);
        row("aux send row of any stereo channel", MSG_DATA, 1, DATA_AUX_SEND_ROW, "auxRow", true);
        row("EQ block of any stereo channel", MSG_DATA, 1, DATA_EQ_BLOCK, "eqBlock", true);
        row("other data", MSG_DATA, 0, 5, "eqBlock", false);
        row("fader has no branch", MSG_FADER, 0, 0, "inputGain", false);
        row("delay has no branch", MSG_DELAY, 0, 0, "inputGain", false);
    }
    void announcements()
    {
        QFETCH(int, code);
        QFETCH(int, other);
        QFETCH(int, value);
        QFETCH(QString, change);
        QFETCH(bool, refreshed);
        Page p;
        p.view.loadChannel(st1());
        mutateInput(change, A::inputParams[st1()]);
        if (other)
            mutateInput(change, A::inputParams[st2()]);
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        const int ch = other ? st2() : st1();
        p.view.setSynchronized(code, ch, value, 9, 9, 9, 9);
        QCOMPARE(shown(change, p), refreshed);
        QCOMPARE(sent.count(), 0);
        // The dispatcher stored the change: the page writes no record again.
        QVERIFY(std::memcmp(before, A::inputParams, sizeof before) == 0);
        QCOMPARE(bridge.count(), 1);
        QCOMPARE(bridge.at(0), QVariantList({code, ch, value}));
        // Edits are live again afterwards.
        p.w<QToolButton>("toolButton_gate_sw")->click();
        QCOMPARE(sent.count(), 1);
    }

    void gateSwitchOfTheOtherChannel()
    {
        Page p;
        p.view.loadChannel(st1());
        A::inputParams[st2()].gateOn = 127; // stored by the dispatcher
        p.view.setSynchronized(MSG_GATE_SWITCH, st2(), 127);
        QCOMPARE(A::inputParams[st2()].gateOn, 127);
        QCOMPARE(A::inputParams[st1()].gateOn, 0);
        QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QString::fromUtf8("关"));
    }

    void ignoredUnlessAStereoChannelIsCurrent_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("channel");
        QTest::newRow("mono channel") << 33 << 3;
        QTest::newRow("digital channel") << 33 << 32;
        QTest::newRow("beyond ST2") << 33 << 35;
        QTest::newRow("output bus shown") << 39 << 33;
        QTest::newRow("ST2 current, ST1 shown") << 34 << 33;
    }
    void ignoredUnlessAStereoChannelIsCurrent()
    {
        QFETCH(int, current);
        QFETCH(int, channel);
        Page p;
        p.view.loadChannel(st1());
        A::currentChannel = current;
        if (channel < A::INPUT_COUNT)
            A::inputParams[channel].inputGain = 50;
        A::inputParams[st1()].inputGain = 50;
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        p.view.setSynchronized(MSG_INPUT_GAIN, channel, 0);
        p.view.setSynchronized(MSG_DATA, channel, DATA_AUX_SEND_ROW);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 20);
        QCOMPARE(bridge.count(), 0);
    }

    void reloadKeepsCutsAndTypes()
    {
        Page p;
        p.view.loadChannel(st1());
        Input_Param &r = A::inputParams[st1()];
        r.eqGain[3] = 0;
        r.lowCutFreq = 3000;
        r.highShelf = 0;
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        p.view.reloadEQ();
        QCOMPARE(p.w<QSlider>("horizontalSlider_DB4")->value(), 0);
        const GEQ_Data d = p.chart.getGEQData();
        QCOMPARE(d.gain[3], -12.0f);
        QCOMPARE(d.cutFreq[0], 100.0f);
        QCOMPARE(d.type[4], 127);
        QCOMPARE(p.w<QLabel>("label_LCut")->text(), QString("100Hz"));
        QCOMPARE(sent.count(), 0);
    }

    // A stored cut type outside the list shows as on a page built anew:
    // "Bypass" in the box and on the chart, whatever the channel before had.
    void storedCutTypeOutOfRangeShowsBypass()
    {
        A::inputParams[st2()].lowCutType = 9;
        A::inputParams[st2()].highCutType = -1;
        Page p;
        p.view.loadChannel(st1());
        p.view.loadChannel(st2());
        QCOMPARE(p.w<QComboBox>("comboBox_L")->currentIndex(), 0);
        QCOMPARE(p.w<QComboBox>("comboBox_H")->currentIndex(), 0);
        QCOMPARE(p.chart.getGEQData().cutType[0], 0);
        QCOMPARE(p.chart.getGEQData().cutType[1], 0);
    }

    // ---- texts and rows ----

    void languageSwitchWhileST2IsShown()
    {
        A::currentChannel = st2();
        A::inputParams[st2()].gateOn = 127;
        A::inputParams[st2()].auxPreFader[3] = 127;
        Page p;
        p.view.loadChannel(st2());
        {
            Language en(":/translations/en.qm");
            QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString("ON"));
            QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QString("ON"));
            QCOMPARE(p.w<QToolButton>("toolButton_comp_sw")->text(), QString("ON"));
            QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader4")->text(), QString("Pre"));
            QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QString("Post"));
            QCOMPARE(p.w<QPushButton>("pushButton_setting")->text(), QString("CH"));
            QCOMPARE(p.w<QPushButton>("pushButton_send")->text(), QString("SEND"));
            QCOMPARE(p.w<QLabel>("label_CH")->text(), QString("CH"));
            QCOMPARE(p.w<QLabel>("label_T_GAIN")->text(), QString::fromUtf8("Gain(dB)："));
            QCOMPARE(p.w<QLabel>("label_Gain_T")->text(), QString::fromUtf8("Oot Gain："));
            QCOMPARE(p.w<QLabel>("label_T_LIMIT_2")->text(), QString::fromUtf8("LimitLevel："));
            QCOMPARE(p.w<QToolButton>("toolButton_Expand")->text(), QString("Expand"));
            QCOMPARE(p.w<QToolButton>("toolButton_compType2")->text(), QString("Med"));
            QCOMPARE(p.w<QLabel>("label_T_AUX8")->text(), QString::fromUtf8("AUX9/10："));
            A::inputParams[st2()].phaseInvert = 127;
            p.view.updateControl(126);
            QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8(" 180 °"));
            QCOMPARE(p.w<QToolButton>("toolButton_Phase")->styleSheet(), QString(ControlKit::switchOffStyle));
        }
        Language ch(":/translations/ch.qm");
        QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QString::fromUtf8("开"));
        QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QString::fromUtf8("推子后"));
        QCOMPARE(p.w<QPushButton>("pushButton_send")->text(), QString::fromUtf8("音量发送"));
        QCOMPARE(p.w<QLabel>("label_T_LPF")->text(), QString::fromUtf8("低通："));
        A::inputParams[st2()].phaseInvert = 0;
        p.view.updateControl(126);
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8(" 0 °"));
    }

    void formTextsInEnglish()
    {
        // The form's own texts, before the page sets its run-time texts.
        QTranslator en;
        QVERIFY(en.load(":/translations/en.qm"));
        QCOMPARE(en.translate("StereoView", "推子前"), QString("Pre"));
        QCOMPARE(en.translate("StereoView", "扩展"), QString("Expand"));
        QCOMPARE(en.translate("StereoView", "音量派送"), QString("SEND"));
        QCOMPARE(en.translate("StereoView", "正相"), QString());
        QCOMPARE(en.translate("StereoView", "信号发送"), QString());
        QCOMPARE(en.translate("StereoView", "辅助1："), QString("AUX1:"));
    }

    void rowsByModel_data()
    {
        zptest::auxTitleRowsByModel();
    }
    void rowsByModel()
    {
        QFETCH(int, model);
        QFETCH(QStringList, chinese);
        QFETCH(QStringList, english);
        fixture(model);
        Page p;
        p.view.loadChannel(st2());
        for (const QStringList *titles : {&chinese, &english}) {
            Language lang(titles == &english ? ":/translations/en.qm" : ":/translations/ch.qm");
            for (int n = 1; n <= 8; ++n) {
                const bool hidden = n > titles->size();
                auto *title = p.view.findChild<QLabel *>(QString("label_T_AUX%1").arg(n));
                QCOMPARE(title->isHidden(), hidden);
                QCOMPARE(p.view.findChild<QLabel *>(QString("label_AUX%1_VOL").arg(n))->isHidden(), hidden);
                QCOMPARE(p.view.findChild<QToolButton *>(QString("toolButton_auxiliary_Fader%1").arg(n))->isHidden(),
                         hidden);
                QCOMPARE(p.view.findChild<QSlider *>(QString("horizontalSlider_AUX%1_VOL_SEND").arg(n))->isHidden(),
                         hidden);
                if (!hidden)
                    QCOMPARE(title->text(), titles->at(n - 1));
            }
        }
        QCOMPARE(p.view.currentChannelIndex(), A::stereo2Channel);
    }

    // ---- the home page ----

    void homePageHostsThePage()
    {
        MainView home;
        StereoView *page = home.stereoPage();
        QVERIFY(page);
        // No slave unit yet: every Expand button starts hidden.
        QVERIFY(page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        QVERIFY(home.inputPage()->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        QCOMPARE(home.pageFor(st1()), static_cast<DetailPage *>(page));
        QCOMPARE(home.pageFor(st2()), static_cast<DetailPage *>(page));
        QCOMPARE(home.pageFor(3), static_cast<DetailPage *>(home.inputPage()));
        QVERIFY(home.pageFor(A::digitalChannel) != static_cast<DetailPage *>(page));
        QVERIFY(home.pageFor(A::mainChannel) != static_cast<DetailPage *>(page));
        QVERIFY(home.pageFor(A::mainChannel));
        home.showChannel(st2());
        QCOMPARE(page->currentChannelIndex(), st2());
        QVERIFY(!page->isHidden());
        QVERIFY(home.inputPage()->isHidden());
        QSignalSpy sent(&home, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::inputParams[st2()].pan = 10;
        home.setSynchronized(MSG_PAN, st2(), 0, 0, 0, 0, 0);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), 10);
        // The chart's edits reach the page on show only.
        GEQ_Param band;
        band.index = 2;
        band.gain = 6;
        band.q = 1;
        band.freq = 100;
        emit home.chart()->valueChange(band);
        QCOMPARE(sent.count(), 3);
        QCOMPARE(A::inputParams[st2()].eqGain[2], 180);
        emit home.chart()->selectChang(3);
        home.showChannel(3);
        QVERIFY(page->isHidden());
        emit home.chart()->valueChange(band);
        QCOMPARE(A::inputParams[st2()].eqGain[2], 180);
        QCOMPARE(sent.count(), 6);
        // An EQ reset of a stereo channel reloads only while the page is on show.
        A::inputParams[st2()].eqGain[0] = 0;
        home.reloadEQ(st2());
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_DB1")->value(), 120);
        home.showChannel(st2());
        A::inputParams[st2()].eqGain[0] = 10;
        home.reloadEQ(st2());
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_DB1")->value(), 10);
        home.hideAllExpand();
        QVERIFY(page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        home.showAllExpand();
        QVERIFY(!page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        page->findChild<QToolButton *>("toolButton_comp_sw")->click();
        QCOMPARE(sent.count(), 7);
    }
};

ZP_TEST_MAIN(TestStereoViewSync)
#include "tst_stereoview_sync.moc"
