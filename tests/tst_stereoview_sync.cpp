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
#include "consolesays.h"
#include "stereoview.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;
namespace S = DetailStyles;

namespace {

// Each test starts from a global store with known values, builds a page or a whole home page on
// it, loads a channel and then changes something: a console message, a record field, the language
// or a chart edit. The result is read back from widgets, chart data and the store, while a signal
// spy counts outgoing messages. The store is shared by all tests, so it is reset before each one,
// and a page has to load its channel before its widgets mean anything. Records are addressed by
// channel index, with the two stereo channels next to each other.
int st1() { return A::stereo1Channel; }
int st2() { return A::stereo2Channel; }

// Gives every input record the same values, so ST1 and ST2 start out alike and a widget only
// differs between them after a test changes one record. The values set after fillSyncRecord must
// differ from what the console messages bring; otherwise shown() would already be true before the
// message arrives. For instance, the gain starts at 20 and the tested message makes it 50.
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
    // The current channel is part of the global store too, so a test that moved it to ST2 or a bus
    // would otherwise affect the next one.
    A::currentChannel = st1();
}

using Page = zptest::PageOf<StereoView>;

using zptest::mutateInput;

// Tells whether the page displays the named change, comparing widgets, and for some changes the
// chart, with the value its message carries. announcements() calls it before and after the
// message, so each condition must be false on fixture data. A new change name needs its own line
// here: an unknown name gives false, which a row expecting no refresh would accept.
bool shown(const QString &m, const Page &p)
{
    // Text shown for a send level at the bottom of its slider; used by the aux 7 check.
    const QString minusInf = QString::fromUtf8("- \u221E");
    if (m == "lowCutFreq") return p.text("label_LCut") == "2000Hz" && p.chart.getGEQData().cutFreq[0] == 2000;
    if (m == "highCutFreq") return p.text("label_HCut") == "5000Hz" && p.chart.selectedPoint() == 200;
    if (m == "lowCutType") return p.w<QComboBox>("comboBox_L")->currentIndex() == 5;
    if (m == "highCutType") return p.w<QComboBox>("comboBox_H")->currentIndex() == 6;
    // A cut type outside the list falls back to entry 0 in both the box and the chart. The fixture
    // stores type 1, so entry 0 can only appear through that fallback.
    if (m == "badCutType")
        return p.w<QComboBox>("comboBox_L")->currentIndex() == 0 && p.chart.getGEQData().cutType[0] == 0;
    // The fixture has the EQ and the compressor on, so their messages switch them off; the gate
    // starts off and is switched on.
    if (m == "eqOn") return p.text("toolButton_eq_sw") == QString::fromUtf8("关");
    // The slider counts tenths of a dB from 120 as zero: 200 gives (200 - 120) / 10 = 8.0 dB.
    // Field, slider and chart must agree, and band 3 is index 2 in the chart's array.
    if (m == "band3")
        return p.text("lineEdit_EQ_DB3") == "8.0" && p.slider("horizontalSlider_DB3") == 200
            && p.chart.getGEQData().gain[2] == 8.0f;
    if (m == "compOn") return p.text("toolButton_comp_sw") == QString::fromUtf8("关");
    if (m == "compressor")
        return p.text("label_Start_time_Comp") == "500ms" && p.style("toolButton_compType3") == S::styleCompTypeSelected;
    // Here none of the three type buttons may be highlighted, unlike the compressor case above,
    // where the third one is.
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
    // The first and last rows stand for the whole block, so a message that filled only part of the
    // rows would not pass.
    if (m == "auxRow")
        return p.slider("horizontalSlider_AUX1_VOL_SEND") == 0 && p.slider("horizontalSlider_AUX8_VOL_SEND") == 0;
    if (m == "eqBlock") return p.slider("horizontalSlider_DB1") == 240 && p.slider("horizontalSlider_DB5") == 240;
    return false;
}

using Language = zptest::CheckedLanguage;

} // namespace

// QtTest runs each private slot as a test and takes its rows from the slot of the same name ending
// in _data. init() runs before every row, so no row sees the store as another left it.
class TestStereoViewSync : public QObject
{
    Q_OBJECT
private slots:
    void init() { fixture(); }

    // A console message into the store, then the page redrawn as the home
    // page redraws it: it shows what the message left in ST1's record,
    // nothing of ST2's.
    void announcements_data()
    {
        // Row functions run before init(), so the store has to be prepared here before the
        // messages are built.
        fixture();
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refreshed");
        // Builds one row from a named change. With at set, only the first message is kept and its
        // byte at that position is replaced, which makes an invalid variant of a good message: at
        // 2 and value 5 turn the band index of band 3 into 5, past the last index 4. shownChange
        // lets a row send one change and look for another.
        auto row = [](const char *name, int other, const char *change, bool refreshed, int at = -1, int value = 0,
                      const char *shownChange = nullptr) {
            QList<QByteArray> m = zptest::inputMessages(change, other ? st2() : st1());
            if (at >= 0)
                m = {zptest::withByte(m.value(0), at, value)};
            QTest::newRow(name) << m << QString(shownChange ? shownChange : change) << refreshed;
        };
        row("low cut freq", 0, "lowCutFreq", true);
        row("high cut freq", 0, "highCutFreq", true);
        row("high cut freq of ST2", 1, "highCutFreq", false);
        row("low cut type", 0, "lowCutType", true);
        row("high cut type", 0, "highCutType", true);
        // Counts as refreshed because the bad type does not leave the page as it was: the box
        // moves from entry 1 to entry 0.
        row("cut type out of range", 0, "badCutType", true);
        row("EQ switch", 0, "eqOn", true);
        row("EQ band 3", 0, "band3", true);
        row("EQ band out of range", 0, "band3", false, 2, 5);
        // Byte 255 reads as -1 when taken as a signed char, so this covers the lower end of the
        // index check, as 5 covers the upper end.
        row("EQ band negative", 0, "band3", false, 2, 255);
        row("EQ band of ST2", 1, "band3", false);
        row("comp switch", 0, "compOn", true);
        row("compressor", 0, "compressor", true);
        row("compressor type 3", 0, "compType3", true);
        row("gate switch", 0, "gateOn", true);
        row("gate", 0, "gate", true);
        row("low shelf", 0, "lowShelf", true);
        row("high shelf", 0, "highShelf", true);
        row("shelf side out of range", 0, "lowShelf", false, 2, 2);
        row("pan", 0, "pan", true);
        row("pan of ST2", 1, "pan", false);
        row("main assign R", 0, "assignR", true);
        row("main assign side out of range", 0, "assignR", false, 2, 2);
        row("sub assign 3", 0, "sub3", true);
        row("sub group out of range", 0, "sub3", false, 2, 4);
        row("aux send 7", 0, "aux7", true);
        row("aux send out of range", 0, "aux7", false, 2, 8);
        row("aux pre 3", 0, "auxPre3", true);
        row("aux pre out of range", 0, "auxPre3", false, 2, 255);
        row("phase", 0, "phase", true);
        row("input gain", 0, "inputGain", true);
        row("input gain of ST2", 1, "inputGain", false);
        row("aux send rows", 0, "auxRow", true);
        row("EQ block", 0, "eqBlock", true);
        row("EQ block of ST2", 1, "eqBlock", false);
        row("other data", 0, "eqBlock", false, 1, 5);
        // The page has no check named for delay, so this row looks at the input gain instead,
        // which must stay as it was. The fader row below does the same.
        row("delay", 0, "delay", false, -1, 0, "inputGain");
        QTest::newRow("fader") << QList<QByteArray>{zptest::payloadOf({MSG_FADER, st1(), 33})} << QString("inputGain")
                               << false;
    }
    void announcements()
    {
        QFETCH(QList<QByteArray>, messages);
        QFETCH(QString, change);
        QFETCH(bool, refreshed);
        Page p;
        p.view.loadChannel(st1());
        // Proves that the later result comes from the message and not from the starting values.
        QVERIFY(!shown(change, p));
        // Created after loadChannel, so only traffic caused by the console messages and the click
        // is counted.
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        for (const QByteArray &m : messages)
            zptest::consoleSays(p.view, m);
        QCOMPARE(shown(change, p), refreshed);
        // Refreshing moves sliders and boxes from code; none of that may go back to the console as
        // if the user had edited it.
        QCOMPARE(sent.count(), 0);
        // Edits are live again afterwards.
        p.w<QToolButton>("toolButton_gate_sw")->click();
        // Exactly one message shows that whatever holds back sending during a refresh has been
        // released again.
        QCOMPARE(sent.count(), 1);
    }

    // Follows one message for ST2 through both layers: ST2's record takes 127, ST1's record stays
    // 0, and the page showing ST1 still reads off.
    void gateSwitchOfTheOtherChannel()
    {
        Page p;
        p.view.loadChannel(st1());
        zptest::consoleSays(p.view, {MSG_GATE_SWITCH, st2(), 127});
        QCOMPARE(A::inputParams[st2()].gateOn, 127);
        QCOMPARE(A::inputParams[st1()].gateOn, 0);
        QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QString::fromUtf8("关"));
    }

    // Another channel's message leaves the page as it shows; a page the home
    // page does not show is not redrawn.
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
        MainView home;
        home.showChannel(st1());
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        StereoView *page = home.stereoPage();
        // The page was filled from ST1 first, so it holds 20 before the current channel moves.
        // ST2's gain is also 20, so the slider reads 20 whether the page is left alone or reloaded
        // for ST2.
        home.showChannel(current);
        zptest::consoleSays({MSG_INPUT_GAIN, channel, 50});
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Gain")->value(), 20);
        // Shown again, ST1 shows the store.
        home.showChannel(st1());
        // The message for ST1 was stored even while ST1 was not on show, so going back gives 50.
        // In the rows that address another channel ST1's record was never touched and stays at 20.
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Gain")->value(), channel == st1() ? 50 : 20);
    }

    // Changes a band gain, a cut frequency and a shelf directly in the record, then calls
    // reloadEQ(). Only the gain may reach the page: stored 0 becomes (0 - 120) / 10 = -12.0 dB,
    // while the low cut stays at 100 Hz and band 5 keeps its shelf value 127. Loading the channel
    // again would be the wrong substitute for this call, as it takes in the whole record.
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
        // ST1 is loaded first so that the boxes and the chart hold valid types 1 and 2. If loading
        // ST2 merely skipped its bad values 9 and -1, those older types would remain and the
        // checks would fail.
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
        // The array counts from 0 and the buttons from 1, so index 3 is the fourth aux button. It
        // reads "Pre" below while button 1 stays "Post", which shows that the switch keeps the
        // state of each row.
        A::inputParams[st2()].auxPreFader[3] = 127;
        Page p;
        p.view.loadChannel(st2());
        {
            // The enclosing braces end the life of this language object before the Chinese one is
            // created, so the two never overlap.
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
            // A direct write to the record does not reach the widgets by itself; this call makes
            // the page read the phase again. The button keeps the off style even with the phase
            // inverted, so only its text tells the two states apart.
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

    // Asks the translator directly, without installing it or building a page, so the results come
    // from the file's entries for this context alone. An entry that does not exist gives a null
    // string, which is what the comparisons with an empty QString expect.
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
        // init() has already set up model 0, so the store is set up again for the row's model
        // before the page is built.
        fixture(model);
        Page p;
        p.view.loadChannel(st2());
        for (const QStringList *titles : {&chinese, &english}) {
            Language lang(titles == &english ? ":/translations/en.qm" : ":/translations/ch.qm");
            for (int n = 1; n <= 8; ++n) {
                // The title list holds one entry per visible row, so its length decides which rows
                // are hidden. With six titles, rows 7 and 8 must be hidden, together with their
                // level text, pre/post button and slider.
                const bool hidden = n > titles->size();
                auto *title = p.view.findChild<QLabel *>(QString("label_T_AUX%1").arg(n));
                // isHidden() reads the widget's own hide flag, so the result does not depend on
                // whether the page itself is on screen.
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
        // Switching languages redraws texts and rows but must not change which channel is loaded.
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
        // Both sides of QCOMPARE need the same type, hence the casts to the base page class.
        QCOMPARE(home.pageFor(st1()), static_cast<DetailPage *>(page));
        QCOMPARE(home.pageFor(st2()), static_cast<DetailPage *>(page));
        QCOMPARE(home.pageFor(3), static_cast<DetailPage *>(home.inputPage()));
        QVERIFY(home.pageFor(A::digitalChannel) != static_cast<DetailPage *>(page));
        QVERIFY(home.pageFor(A::mainChannel) != static_cast<DetailPage *>(page));
        // The inequality above would also hold for a null pointer, so this makes sure the main
        // channel really has a page.
        QVERIFY(home.pageFor(A::mainChannel));
        home.showChannel(st2());
        QCOMPARE(page->currentChannelIndex(), st2());
        QVERIFY(!page->isHidden());
        QVERIFY(home.inputPage()->isHidden());
        // Watches the home page, not a single channel page, so messages from any hosted page add
        // to one running count.
        QSignalSpy sent(&home, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        zptest::consoleSays({MSG_PAN, st2(), 10});
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), 10);
        // The chart's edits reach the page on show only.
        GEQ_Param band;
        band.index = 2;
        band.gain = 6;
        band.q = 1;
        band.freq = 100;
        emit home.chart()->valueChange(band);
        // One band edit sends three messages. The pan message before it added none, or the count
        // would be higher. The gain of 6 dB is stored as 120 + 6 * 10 = 180.
        QCOMPARE(sent.count(), 3);
        QCOMPARE(A::inputParams[st2()].eqGain[2], 180);
        emit home.chart()->selectChang(3);
        home.showChannel(3);
        QVERIFY(page->isHidden());
        emit home.chart()->valueChange(band);
        QCOMPARE(A::inputParams[st2()].eqGain[2], 180);
        // The same edit adds three messages again, this time with the mono page on show.
        QCOMPARE(sent.count(), 6);
        // An EQ reset of a stereo channel reloads only while the page is on show.
        A::inputParams[st2()].eqGain[0] = 0;
        home.reloadEQ(st2());
        // The record already says 0, but the hidden page keeps its old 120 because the reload was
        // not passed on to it.
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_DB1")->value(), 120);
        home.showChannel(st2());
        // Written after showChannel, so the value 10 can only reach the slider through reloadEQ
        // and not through loading the channel.
        A::inputParams[st2()].eqGain[0] = 10;
        home.reloadEQ(st2());
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_DB1")->value(), 10);
        home.hideAllExpand();
        QVERIFY(page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        home.showAllExpand();
        QVERIFY(!page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        page->findChild<QToolButton *>("toolButton_comp_sw")->click();
        // The count was 6 before the reloads, the channel change and the Expand calls, so 7 means
        // that only the click sent something.
        QCOMPARE(sent.count(), 7);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ZP_TEST_MAIN(TestStereoViewSync)
#include "tst_stereoview_sync.moc"
