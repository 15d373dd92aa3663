// Input channel page: console changes refresh the page from the record, and
// the texts and send rows follow the language and the console model.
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
#include "bridge.h"
#include "chartview.h"
#include "controlkit.h"
#include "inputview.h"
#include "languageguard.h"
#include "mainview.h"
#include "overviewlooks.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

const int Own = 4;
const int Partner = 5;
const int Other = 7;

void fixture(int model = 0)
{
    zptest::resetStore(model);
    for (Input_Param &r : A::inputParams) {
        zptest::fillSyncRecord(r);
        r.inputGain = 20;
        r.feedBackSelect = 1;
        r.delay = 10;
        r.gateHold = 30;
        r.compAttack = 10;
        for (int &v : r.fxSendLevel)
            v = 100;
    }
    A::inputParams[Own].linkPartner = Partner;
    A::inputParams[Partner].linkPartner = Own;
    A::currentChannel = Own;
}

struct Page : zptest::PageOf<InputView> {
    Page() : PageOf(false) {}
};

using zptest::mutateInput;

// Whether the page shows the changed value.
bool shown(const QString &m, const Page &p)
{
    const QString minusInf = QString::fromUtf8("- \u221E");
    if (m == "lowCutFreq") return p.text("label_LCut") == "2000Hz";
    if (m == "highCutFreq") return p.text("label_HCut") == "5000Hz";
    if (m == "lowCutType") return p.w<QComboBox>("comboBox_L")->currentIndex() == 5;
    if (m == "highCutType") return p.w<QComboBox>("comboBox_H")->currentIndex() == 6;
    if (m == "eqOn") return p.text("toolButton_eq_sw") == QString::fromUtf8("关");
    if (m == "band3") return p.text("lineEdit_EQ_DB3") == "8.0" && p.slider("horizontalSlider_DB3") == 200;
    if (m == "compOn") return p.text("toolButton_comp_sw") == QString::fromUtf8("关");
    if (m == "compressor")
        return p.text("label_Start_time_Comp") == "500ms"
            && p.style("toolButton_compType3") == ChannelSections::typeSelectedStyle;
    if (m == "gateOn") return p.text("toolButton_gate_sw") == QString::fromUtf8("开");
    if (m == "gate") return p.text("label_Hold") == "99ms";
    if (m == "delay") return p.text("label_Delay") == "40.0ms" && p.slider("horizontalSlider_Delay") == 100;
    if (m == "lowShelf") return p.style("toolButton_ls1") == ChannelSections::shelfOnStyle;
    if (m == "highShelf") return p.style("toolButton_ls5") == ChannelSections::shelfOffStyle;
    if (m == "pan") return p.text("label_PAN") == "L 100%" && p.slider("horizontalSlider_Pan") == 0;
    if (m == "fx2") return p.text("label_EFF2_VOL_SEND") == minusInf && p.slider("horizontalSlider_EFF2_VOL_SEND") == 0;
    if (m == "assignR") return p.style("toolButton_to_R") == ChannelSections::assignOnStyle;
    if (m == "sub1") return p.style("toolButton_to_SUB1") == ChannelSections::assignOnStyle;
    if (m == "sub3") return p.style("toolButton_to_SUB3") == ChannelSections::assignOnStyle;
    if (m == "aux1") return p.text("label_AUX1_VOL") == minusInf;
    if (m == "aux7") return p.slider("horizontalSlider_AUX7_VOL_SEND") == 0 && p.text("label_AUX7_VOL") == minusInf;
    if (m == "auxPre3") return p.text("toolButton_auxiliary_Fader3") == QString::fromUtf8("推子前");
    if (m == "phantom") return p.style("toolButton_48V") == ControlKit::switchOnStyle;
    if (m == "feedback") return p.slider("horizontalSlider_MFX") == 4 && p.text("label_MFX") == "FB4";
    if (m == "phase") return p.text("toolButton_Phase") == QString::fromUtf8("反相");
    if (m == "inputGain") return p.slider("horizontalSlider_Gain") == 50;
    if (m == "fxRow")
        return p.slider("horizontalSlider_EFF1_VOL_SEND") == 0 && p.slider("horizontalSlider_EFF4_VOL_SEND") == 0;
    if (m == "auxRow")
        return p.slider("horizontalSlider_AUX1_VOL_SEND") == 0 && p.slider("horizontalSlider_AUX8_VOL_SEND") == 0;
    if (m == "eqBlock") return p.slider("horizontalSlider_DB1") == 240 && p.slider("horizontalSlider_DB5") == 240;
    if (m == "link") return p.style("toolButton_Link") == ControlKit::switchOffStyle;
    return false;
}

using Language = zptest::CheckedLanguage;

} // namespace

class TestInputViewSync : public QObject
{
    Q_OBJECT
private slots:
    void init() { fixture(); }

    void announcements_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("d1");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refreshed");
        QTest::addColumn<bool>("forwarded");
        auto row = [](const char *name, int code, int ch, int d1, const char *change, bool refreshed,
                      bool forwarded = true) {
            QTest::newRow(name) << code << ch << d1 << QString(change) << refreshed << forwarded;
        };
        row("low cut own", MSG_LOW_CUT_FREQ, Own, 0, "lowCutFreq", true);
        row("low cut partner", MSG_LOW_CUT_FREQ, Partner, 0, "lowCutFreq", true);
        row("low cut other input", MSG_LOW_CUT_FREQ, Other, 0, "lowCutFreq", false);
        row("high cut", MSG_HIGH_CUT_FREQ, Own, 0, "highCutFreq", true);
        row("low cut type", MSG_LOW_CUT_TYPE, Partner, 0, "lowCutType", true);
        row("high cut type", MSG_HIGH_CUT_TYPE, Own, 0, "highCutType", true);
        row("EQ switch partner", MSG_EQ_SWITCH, Partner, 0, "eqOn", true);
        row("EQ band 3 partner", MSG_EQ_BAND, Partner, 2, "band3", true);
        row("EQ band other", MSG_EQ_BAND, Other, 2, "band3", false);
        row("EQ band out of range", MSG_EQ_BAND, Own, 7, "band3", false);
        row("comp switch", MSG_COMP_SWITCH, Own, 0, "compOn", true);
        row("compressor partner", MSG_COMPRESSOR, Partner, 0, "compressor", true);
        row("gate switch", MSG_GATE_SWITCH, Own, 0, "gateOn", true);
        row("gate", MSG_GATE, Partner, 0, "gate", true);
        row("delay", MSG_DELAY, Own, 0, "delay", true);
        row("low shelf", MSG_EQ_SHELF, Own, 0, "lowShelf", true);
        row("high shelf", MSG_EQ_SHELF, Partner, 1, "highShelf", true);
        row("shelf side out of range", MSG_EQ_SHELF, Own, 2, "lowShelf", false);
        row("pan of any input", MSG_PAN, Other, 0, "pan", true);
        row("effect send 2", MSG_FX_SEND_LEVEL, Own, 1, "fx2", true);
        row("effect send out of range", MSG_FX_SEND_LEVEL, Own, 4, "fx2", false);
        row("main assign R", MSG_MAIN_ASSIGN, Own, 1, "assignR", true);
        row("main assign side out of range", MSG_MAIN_ASSIGN, Own, 2, "sub1", false);
        row("sub assign 3", MSG_SUB_ASSIGN, Partner, 2, "sub3", true);
        row("sub group out of range", MSG_SUB_ASSIGN, Own, 4, "aux1", false);
        row("aux send 7", MSG_AUX_SEND_LEVEL, Own, 6, "aux7", true);
        row("aux send out of range", MSG_AUX_SEND_LEVEL, Own, 8, "aux7", false);
        row("aux pre 3", MSG_AUX_PRE_FADER, Partner, 2, "auxPre3", true);
        row("48 V partner", MSG_PHANTOM_48V, Partner, 0, "phantom", true);
        row("feedback own", MSG_FEEDBACK_SELECT, Own, 0, "feedback", true);
        row("feedback partner", MSG_FEEDBACK_SELECT, Partner, 0, "feedback", false);
        row("phase own", MSG_PHASE, Own, 0, "phase", true);
        row("phase partner", MSG_PHASE, Partner, 0, "phase", false);
        row("input gain partner", MSG_INPUT_GAIN, Partner, 0, "inputGain", true);
        row("input gain other", MSG_INPUT_GAIN, Other, 0, "inputGain", false);
        row("effect send row", MSG_DATA, Other, DATA_FX_SEND_ROW, "fxRow", true);
        row("aux send row", MSG_DATA, Other, DATA_AUX_SEND_ROW, "auxRow", true);
        row("EQ block of any input", MSG_DATA, Other, DATA_EQ_BLOCK, "eqBlock", true);
        row("other data row", MSG_DATA, Own, 5, "eqBlock", false);
        row("link of any input", MSG_LINK_PAIR, Other, 0, "link", true);
        row("fader has no branch", MSG_FADER, Own, 0, "inputGain", false);
        row("stereo channel", MSG_PAN, 33, 0, "pan", false, false);
        row("negative channel", MSG_PAN, -1, 0, "pan", false, false);
    }
    void announcements()
    {
        QFETCH(int, code);
        QFETCH(int, channel);
        QFETCH(int, d1);
        QFETCH(QString, change);
        QFETCH(bool, refreshed);
        QFETCH(bool, forwarded);
        Page p;
        p.chart.resize(800, 250);
        p.view.loadChannel(Own);
        mutateInput(change, A::inputParams[Own]);
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        p.view.setSynchronized(code, channel, d1, 9, 9, 9, 9);
        QCOMPARE(shown(change, p), refreshed);
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(before, A::inputParams, sizeof before) == 0);
        QCOMPARE(bridge.count(), forwarded ? 1 : 0);
        if (forwarded)
            QCOMPARE(bridge.at(0), QVariantList({code, channel, d1}));
    }

    void shorterOverloads()
    {
        Page p;
        p.view.loadChannel(Own);
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        A::inputParams[Own].inputGain = 50;
        p.view.setSynchronized(MSG_INPUT_GAIN, Own, 0, 0);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 50);
        A::inputParams[Own].pan = 20;
        p.view.setSynchronized(MSG_PAN, Own);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), 20);
        QCOMPARE(bridge.count(), 2);
        QCOMPARE(bridge.at(1), QVariantList({int(MSG_PAN), Own, 0}));
    }

    void anotherChannelShownIgnoresEverything()
    {
        Page p;
        p.view.loadChannel(3);
        A::currentChannel = 39; // an output bus is shown
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        A::inputParams[3].inputGain = 50;
        A::inputParams[3].pan = 0;
        for (int code : {int(MSG_INPUT_GAIN), int(MSG_PAN), int(MSG_DATA)})
            p.view.setSynchronized(code, 3, DATA_AUX_SEND_ROW, 0, 0, 0, 0);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Gain")->value(), 20);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), 100);
        QCOMPARE(bridge.count(), 0);
    }

    void homePagePassesAnnouncementsOn()
    {
        MainView home;
        home.showChannel(Own);
        InputView *page = home.inputPage();
        QVERIFY(page);
        QCOMPARE(page->currentChannelIndex(), Own);
        QSignalSpy sent(&home, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::inputParams[Own].inputGain = 50;
        home.setSynchronized(MSG_INPUT_GAIN, Own, 0, 0, 0, 0, 0);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Gain")->value(), 50);
        page->findChild<QToolButton *>("toolButton_gate_sw")->click();
        QCOMPARE(sent.count(), 1);
        // The chart's edits reach the page only while an input is shown.
        GEQ_Param band;
        band.index = 0;
        band.gain = 6;
        band.q = 1;
        band.freq = 100;
        emit home.chart()->valueChange(band);
        QCOMPARE(sent.count(), 4);
        // A channel the home page does not show (a DCA) changes nothing.
        home.showChannel(A::dcaChannel1);
        QVERIFY(!page->isHidden());
        // With a bus on show the input record keeps its band.
        home.showChannel(A::subChannel1);
        QVERIFY(page->isHidden());
        const int gain = A::inputParams[Own].eqGain[0];
        band.gain = -6;
        emit home.chart()->valueChange(band);
        QCOMPARE(A::inputParams[Own].eqGain[0], gain);
        const int sentBefore = sent.count();
        // A console EQ reset of an input reloads the bands.
        home.showChannel(Own);
        A::inputParams[Own].eqGain[3] = 0;
        home.reloadEQ(Own);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_DB4")->value(), 0);
        home.hideAllExpand();
        QVERIFY(page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        home.showAllExpand();
        QVERIFY(!page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        home.updateLinkState();
        QCOMPARE(sent.count(), sentBefore);
    }

    void routingDialogFollowsThePage()
    {
        Page p;
        p.view.loadChannel(Own);
        Bridge *bridge = p.view.findChild<Bridge *>();
        QVERIFY(bridge);
        bridge->show();
        QCOMPARE(bridge->shownChannel(), Own);
        QToolButton *out3 = bridge->findChild<QToolButton *>("toolButton_OUT3");
        QToolButton *pfl = bridge->findChild<QToolButton *>("toolButton_ToPFLS_SW");
        const QString off = QString::fromLatin1(OverviewLooks::switchOffStyle);
        QCOMPARE(out3->styleSheet(), off);
        QCOMPARE(pfl->text(), QString::fromUtf8("监听"));
        A::slaveSendTable.bridgeOut[2][Own] = 127;
        A::slaveSendTable.bridgePfl[Own] = 127;
        p.view.setSynchronized(MSG_PAN, Own, 0, 0, 0, 0, 0);
        QCOMPARE(out3->styleSheet(), off);
        p.view.setSynchronized(MSG_BRIDGE_OUT, Own, 2, 127, 0, 0, 0);
        QCOMPARE(out3->styleSheet(), QString(ControlKit::switchOnStyle));
        QCOMPARE(pfl->styleSheet(), off);
        p.view.setSynchronized(MSG_BRIDGE_PFL, Own, 127, 0, 0, 0, 0);
        QCOMPARE(pfl->styleSheet(), QString(OverviewLooks::pflOnStyle));
        bridge->hide();
    }

    // ---- texts and send rows ----

    void languageBeforeAnyChannel()
    {
        Page p;
        const QString eqStyle = p.w<QToolButton>("toolButton_eq_sw")->styleSheet();
        Language en(":/translations/en.qm");
        QCOMPARE(p.w<QPushButton>("pushButton_setting")->text(), QString("CH"));
        QCOMPARE(p.w<QLabel>("label_T_SEND")->text(), QString("SEND"));
        QCOMPARE(p.w<QToolButton>("toolButton_Copy")->text(), QString("COPY"));
        QCOMPARE(p.w<QToolButton>("toolButton_compType1")->text(), QString("Hard"));
        QCOMPARE(p.w<QToolButton>("toolButton_compType2")->text(), QString("Med"));
        QCOMPARE(p.w<QToolButton>("toolButton_compType3")->text(), QString("Soft"));
        QCOMPARE(p.w<QLabel>("label_T_MFX")->text(), QString::fromUtf8("FEBK："));
        QCOMPARE(p.w<QLabel>("label_T_OUTGAIN")->text(), QString::fromUtf8("Oot Gain："));
        QCOMPARE(p.w<QLabel>("label_T_Fx3")->text(), QString::fromUtf8("Fx3："));
        QCOMPARE(p.w<QLabel>("label_T_AUX8")->text(), QString::fromUtf8("AUX9/10："));
        // No channel: the switches keep the form's look.
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->styleSheet(), eqStyle);
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("开"));
    }

    void languageWithAChannel()
    {
        Page p;
        p.view.loadChannel(Own);
        A::inputParams[Own].auxPreFader[0] = 127;
        {
            Language en(":/translations/en.qm");
            QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString("ON"));
            QCOMPARE(p.w<QToolButton>("toolButton_comp_sw")->text(), QString("ON"));
            QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QString("OFF"));
            QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QString("Pre"));
            QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QString("Post"));
            p.view.updateControl(127);
            QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8(" 0 °"));
        }
        Language ch(":/translations/ch.qm");
        QCOMPARE(p.w<QPushButton>("pushButton_setting")->text(), QString::fromUtf8("通道设定"));
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("开"));
        A::inputParams[Own].phaseInvert = 127;
        p.view.updateControl(127);
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8(" 180 °"));
    }

    void rowsByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("fxShown");
        QTest::addColumn<QStringList>("chinese");
        QTest::addColumn<QStringList>("english");
        using zptest::auxTitles;
        QTest::newRow("ZP32") << 0 << 4 << auxTitles(0, false) << auxTitles(0, true);
        QTest::newRow("ZP24") << 1 << 4 << auxTitles(1, false) << auxTitles(1, true);
        QTest::newRow("ZP20") << 2 << 2 << auxTitles(2, false) << auxTitles(2, true);
    }
    void rowsByModel()
    {
        QFETCH(int, model);
        QFETCH(int, fxShown);
        QFETCH(QStringList, chinese);
        QFETCH(QStringList, english);
        fixture(model);
        A::currentChannel = 1;
        Page p;
        p.view.loadChannel(1);
        const QString fxTitles[4] = {"label_T_Fx1", "label_T_Fx2", "label_T_Fx3", "label_T_Fx4"};
        const QString fxValues[4] = {"label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND",
                                     "label_EFF4_VOL_SEND"};
        for (const QStringList *titles : {&chinese, &english}) {
            Language lang(titles == &english ? ":/translations/en.qm" : ":/translations/ch.qm");
            for (int n = 1; n <= 4; ++n) {
                const bool hidden = n > fxShown;
                QCOMPARE(p.view.findChild<QLabel *>(fxTitles[n - 1])->isHidden(), hidden);
                QCOMPARE(p.view.findChild<QLabel *>(fxValues[n - 1])->isHidden(), hidden);
                QCOMPARE(p.view.findChild<QSlider *>(QString("horizontalSlider_EFF%1_VOL_SEND").arg(n))->isHidden(),
                         hidden);
            }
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
        // Hidden rows are still loaded from the record.
        A::inputParams[1].auxSendLevel[7] = 77;
        A::inputParams[1].fxSendLevel[3] = 66;
        p.view.loadChannel(1);
        QCOMPARE(p.view.findChild<QSlider *>("horizontalSlider_AUX8_VOL_SEND")->value(), 77);
        QCOMPARE(p.view.findChild<QSlider *>("horizontalSlider_EFF4_VOL_SEND")->value(), 66);
    }
};

ZP_TEST_MAIN(TestInputViewSync)
#include "tst_inputview_sync.moc"
