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
#include "consolesays.h"
#include "controlkit.h"
#include "inputview.h"
#include "languageguard.h"
#include "mainview.h"
#include "overviewlooks.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;

namespace {

// Own is the channel on the page in most tests. fixture() links it both ways with Partner, so a
// message for channel 5 can change channel 4's record. It sets no link from these two to Other, so
// a message for channel 7 must leave the page alone.
const int Own = 4;
const int Partner = 5;
const int Other = 7;

// Sets every input record to a known start that differs from what the test messages leave: input
// gain 20 against 50, feedback 1 against 4, effect sends 100 against 0. If a start value equalled
// its target, shown() would be true before any message arrived.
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
    // The link is written after the loop, so that filling the records cannot overwrite it. Both
    // directions are needed, as each record names its own partner.
    A::inputParams[Own].linkPartner = Partner;
    A::inputParams[Partner].linkPartner = Own;
    A::currentChannel = Own;
}

// PageOf supplies what the tests use: view, chart and the lookups w(), text(), style() and
// slider() by object name. This type just fixes the view class and the constructor argument.
struct Page : zptest::PageOf<InputView> {
    Page() : PageOf(false) {}
};

using zptest::mutateInput;

// Whether the page shows the changed value.
bool shown(const QString &m, const Page &p)
{
    // A send at slider position 0 reads as this text instead of a number, so "fx2" and "aux7" test
    // the label and the slider together.
    const QString minusInf = QString::fromUtf8("- \u221E");
    // From here each name stands for one change that zptest::inputMessages() can build, and the
    // compared values are those its messages leave. A new change needs an entry in both places.
    if (m == "lowCutFreq") return p.text("label_LCut") == "2000Hz";
    if (m == "highCutFreq") return p.text("label_HCut") == "5000Hz";
    if (m == "lowCutType") return p.w<QComboBox>("comboBox_L")->currentIndex() == 5;
    if (m == "highCutType") return p.w<QComboBox>("comboBox_H")->currentIndex() == 6;
    // A switch is tested for the opposite of its start. A freshly loaded page has EQ and
    // compressor on and the gate off, as languageWithAChannel() shows, so here EQ and compressor
    // must turn off and the gate further down must turn on.
    if (m == "eqOn") return p.text("toolButton_eq_sw") == QString::fromUtf8("关");
    // The text is not the raw slider position: position 200 goes with "8.0". Testing both catches
    // a refresh that moves the slider but leaves the old text.
    if (m == "band3") return p.text("lineEdit_EQ_DB3") == "8.0" && p.slider("horizontalSlider_DB3") == 200;
    if (m == "compOn") return p.text("toolButton_comp_sw") == QString::fromUtf8("关");
    // This change touches several controls, so a time label and the type button are both tested;
    // one alone would miss a half-done refresh.
    if (m == "compressor")
        return p.text("label_Start_time_Comp") == "500ms"
            && p.style("toolButton_compType3") == ChannelSections::typeSelectedStyle;
    if (m == "gateOn") return p.text("toolButton_gate_sw") == QString::fromUtf8("开");
    if (m == "gate") return p.text("label_Hold") == "99ms";
    if (m == "delay") return p.text("label_Delay") == "40.0ms" && p.slider("horizontalSlider_Delay") == 100;
    if (m == "lowShelf") return p.style("toolButton_ls1") == ChannelSections::shelfOnStyle;
    if (m == "highShelf") return p.style("toolButton_ls5") == ChannelSections::shelfOffStyle;
    // Position 0 is the far left and reads "L 100%". A fresh page has the slider at 100, so this
    // cannot hold by chance.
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
    // For the row changes the first and the last slider stand for the whole row: a loop that stops
    // one short or starts one late fails here.
    if (m == "fxRow")
        return p.slider("horizontalSlider_EFF1_VOL_SEND") == 0 && p.slider("horizontalSlider_EFF4_VOL_SEND") == 0;
    if (m == "auxRow")
        return p.slider("horizontalSlider_AUX1_VOL_SEND") == 0 && p.slider("horizontalSlider_AUX8_VOL_SEND") == 0;
    if (m == "eqBlock") return p.slider("horizontalSlider_DB1") == 240 && p.slider("horizontalSlider_DB5") == 240;
    if (m == "link") return p.style("toolButton_Link") == ControlKit::switchOffStyle;
    // An unknown name counts as not shown. A row that expects a refresh then fails on a misspelt
    // name, while a row that expects none would still pass, so keep the names exact.
    return false;
}

using Language = zptest::CheckedLanguage;

} // namespace

// The tests put console messages into the store and then read the widgets. Some use a page of
// their own, others a whole MainView where hiding, forwarding and channel changes matter. A spy on
// CommunicationWrite tells whether the page answered the console, which it must not do.
class TestInputViewSync : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so records
    // changed by one row do not reach the next.
    void init() { fixture(); }

    // A console message into the store, then the page redrawn as the home
    // page redraws it: it shows what the message left in its channel's
    // record (the partner's messages are mirrored into it), nothing of
    // another channel's.
    void announcements_data()
    {
        // Qt Test runs a data function before init(), so the store has to be prepared here before
        // inputMessages() builds the rows.
        fixture();
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refreshed");
        // Without "at" the row carries the full message list of the change. With it, just the
        // first message is kept and its byte at that position is replaced: "band3" with 2, 7 is
        // the band message with byte 2 set to 7.
        auto row = [](const char *name, const char *change, int ch, bool refreshed, int at = -1, int value = 0) {
            QList<QByteArray> m = zptest::inputMessages(change, ch);
            if (at >= 0)
                m = {zptest::withByte(m.value(0), at, value)};
            QTest::newRow(name) << m << QString(change) << refreshed;
        };
        // Own, Partner and Other with the same change show the three cases: a direct hit, a hit
        // through the link, and a message that must not reach this page.
        row("low cut own", "lowCutFreq", Own, true);
        row("low cut partner", "lowCutFreq", Partner, true);
        row("low cut other input", "lowCutFreq", Other, false);
        row("high cut", "highCutFreq", Own, true);
        row("low cut type", "lowCutType", Partner, true);
        row("high cut type", "highCutType", Own, true);
        row("EQ switch partner", "eqOn", Partner, true);
        row("EQ band 3 partner", "band3", Partner, true);
        row("EQ band other", "band3", Other, false);
        // Byte 2 picks the band, and 7 lies past the five bands of the page. The message must be
        // dropped, not applied to a neighbouring band.
        row("EQ band out of range", "band3", Own, false, 2, 7);
        row("comp switch", "compOn", Own, true);
        row("compressor partner", "compressor", Partner, true);
        row("gate switch", "gateOn", Own, true);
        row("gate", "gate", Partner, true);
        row("delay", "delay", Own, true);
        row("low shelf", "lowShelf", Own, true);
        row("high shelf", "highShelf", Partner, true);
        row("shelf side out of range", "lowShelf", Own, false, 2, 2);
        row("pan own", "pan", Own, true);
        row("pan of another input", "pan", Other, false);
        row("effect send 2", "fx2", Own, true);
        // The index byte counts from 0, so 4 is the first value past the four effect sends, just
        // as 8 is for the eight aux sends further down.
        row("effect send out of range", "fx2", Own, false, 2, 4);
        row("main assign R", "assignR", Own, true);
        row("main assign side out of range", "assignR", Own, false, 2, 2);
        row("sub assign 3", "sub3", Partner, true);
        row("sub group out of range", "sub3", Own, false, 2, 4);
        row("aux send 7", "aux7", Own, true);
        row("aux send out of range", "aux7", Own, false, 2, 8);
        row("aux pre 3", "auxPre3", Partner, true);
        row("48 V partner", "phantom", Partner, true);
        row("feedback own", "feedback", Own, true);
        // Not everything follows the link. Feedback and phase stay with their own channel, so the
        // partner's message changes nothing here, while phantom power and input gain are mirrored.
        row("feedback partner", "feedback", Partner, false);
        row("phase own", "phase", Own, true);
        row("phase partner", "phase", Partner, false);
        row("input gain partner", "inputGain", Partner, true);
        row("input gain other", "inputGain", Other, false);
        row("effect send rows", "fxRow", Own, true);
        row("aux send rows", "auxRow", Own, true);
        row("EQ block own", "eqBlock", Own, true);
        row("EQ block of another input", "eqBlock", Other, false);
        row("other data row", "eqBlock", Own, false, 1, 5);
        row("link broken", "link", Own, true);
        row("stereo channel", "pan", 33, false);
        // In a channel message byte 1 is the channel. 255 matches no record, so nothing on the
        // page may move.
        row("no such channel", "pan", Own, false, 1, 255);
        // A fader move has no entry in shown(), so "inputGain" serves as a probe: the gain slider
        // must not end at 50 after a message for this very channel.
        QTest::newRow("fader") << QList<QByteArray>{zptest::payloadOf({MSG_FADER, Own, 33})} << QString("inputGain")
                               << false;
    }
    void announcements()
    {
        QFETCH(QList<QByteArray>, messages);
        QFETCH(QString, change);
        QFETCH(bool, refreshed);
        Page p;
        p.chart.resize(800, 250);
        p.view.loadChannel(Own);
        // Guards the row itself: if the value were already on the page, a row that expects a
        // refresh would pass with no refresh at all.
        QVERIFY(!shown(change, p));
        // The spy is created after loadChannel(), so the count covers just the time in which the
        // console messages arrive.
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        for (const QByteArray &m : messages)
            zptest::consoleSays(p.view, m);
        // For rows with refreshed false this proves that the value did not leak in from another
        // channel or from an index out of range.
        QCOMPARE(shown(change, p), refreshed);
        // Moving a slider from code can raise the same signal as a user's move. A refresh that let
        // it through would send the console its own value back.
        QCOMPARE(sent.count(), 0);
    }

    // The slots the window's signals name, of every length, redraw the page
    // on show from the store as the window's redraw does, and tell the
    // routing dialog.
    void slotsRedrawFromTheStore()
    {
        MainView home;
        home.showChannel(Own);
        // The channel is chosen and the window exposed first, because a page that the home page
        // does not show is not redrawn.
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        InputView *page = home.inputPage();
        QSignalSpy bridge(page, SIGNAL(synchronized(int,int,int)));
        zptest::consoleStores(zptest::inputMessages("inputGain", Own).value(0));
        // The slot is told the message type, the channel and indices, but not the new value. The
        // 50 found below can therefore come from the store alone, which has to be filled before
        // this call.
        page->setSynchronized(MSG_INPUT_GAIN, Own, 0, 0);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Gain")->value(), 50);
        zptest::consoleStores(zptest::inputMessages("pan", Own).value(0));
        // The short form gives no index; it reaches the dialog's signal as 0, as the last check
        // shows.
        page->setSynchronized(MSG_PAN, Own);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), 0);
        QCOMPARE(bridge.count(), 2);
        // at(1) is the second call. The cast makes the expected message type an int, like the
        // signal's argument, so that the two variants compare as equal.
        QCOMPARE(bridge.at(1), QVariantList({int(MSG_PAN), Own, 0}));
    }

    // A page the home page does not show is not redrawn; it shows the store
    // when it is shown again.
    void hiddenPageShowsTheStoreWhenShown()
    {
        MainView home;
        home.showChannel(3);
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        InputView *page = home.inputPage();
        home.showChannel(39); // an output bus is shown
        // Without this check the old values below could pass for a reason other than the page
        // being hidden.
        QVERIFY(page->isHidden());
        for (const char *change : {"inputGain", "pan", "auxRow"})
            for (const QByteArray &m : zptest::inputMessages(change, 3))
                zptest::consoleSays(m);
        // 20 is the fixture's gain and 100 the starting pan: the messages are in the store by now,
        // yet the hidden page still shows the old record.
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Gain")->value(), 20);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), 100);
        // Showing the channel again loads the page from the store, so all three changes made
        // meanwhile appear together.
        home.showChannel(3);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Gain")->value(), 50);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), 0);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_AUX1_VOL_SEND")->value(), 0);
    }

    void homePagePassesAnnouncementsOn()
    {
        MainView home;
        home.showChannel(Own);
        InputView *page = home.inputPage();
        QVERIFY(page);
        QCOMPARE(page->currentChannelIndex(), Own);
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        // The spy sits on the home page, not on the input page, so the counts below also prove
        // that the home page passes the page's messages on.
        QSignalSpy sent(&home, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::consoleSays(zptest::inputMessages("inputGain", Own).value(0));
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Gain")->value(), 50);
        // The console message before this added nothing, so a count of 1 is the click alone.
        page->findChild<QToolButton *>("toolButton_gate_sw")->click();
        QCOMPARE(sent.count(), 1);
        // The chart's edits reach the page only while an input is shown.
        GEQ_Param band;
        band.index = 0;
        band.gain = 6;
        band.q = 1;
        band.freq = 100;
        emit home.chart()->valueChange(band);
        // One chart edit carrying gain, q and frequency adds three messages: 1 from the click and
        // 3 from here make 4.
        QCOMPARE(sent.count(), 4);
        // A channel the home page does not show (a DCA) changes nothing.
        home.showChannel(A::dcaChannel1);
        QVERIFY(!page->isHidden());
        // With a bus on show the input record keeps its band.
        home.showChannel(A::subChannel1);
        QVERIFY(page->isHidden());
        // Read from the record instead of written as a number, because the chart edit above has
        // already changed this band.
        const int gain = A::inputParams[Own].eqGain[0];
        band.gain = -6;
        emit home.chart()->valueChange(band);
        QCOMPARE(A::inputParams[Own].eqGain[0], gain);
        // The edit made with the bus on show may have sent messages of its own, so the rest of the
        // test compares with this count.
        const int sentBefore = sent.count();
        // A console EQ reset of an input reloads the bands.
        home.showChannel(Own);
        // The record is changed behind the page's back, so the slider can reach 0 just by the
        // reload. Index 3 is band 4 on the page.
        A::inputParams[Own].eqGain[3] = 0;
        home.reloadEQ(Own);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_DB4")->value(), 0);
        home.hideAllExpand();
        QVERIFY(page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        home.showAllExpand();
        QVERIFY(!page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        home.updateLinkState();
        // Changing back to the input, reloading its EQ, hiding and showing the expand buttons and
        // updating the link state must all be silent towards the console.
        QCOMPARE(sent.count(), sentBefore);
    }

    void routingDialogFollowsThePage()
    {
        Page p;
        p.view.loadChannel(Own);
        // The dialog is a child of the page, so the test finds it there and needs no window around
        // it.
        Bridge *bridge = p.view.findChild<Bridge *>();
        QVERIFY(bridge);
        bridge->show();
        QCOMPARE(bridge->shownChannel(), Own);
        QToolButton *out3 = bridge->findChild<QToolButton *>("toolButton_OUT3");
        QToolButton *pfl = bridge->findChild<QToolButton *>("toolButton_ToPFLS_SW");
        const QString off = QString::fromLatin1(OverviewLooks::switchOffStyle);
        QCOMPARE(out3->styleSheet(), off);
        QCOMPARE(pfl->text(), QString::fromUtf8("监听"));
        // A message about something the dialog does not show must leave its switches as they are.
        zptest::consoleSays({MSG_PAN, Own, 0});
        QCOMPARE(out3->styleSheet(), off);
        // The third value counts outputs from 0, so 2 is OUT3, and 127 switches it on. The PFL
        // message further down has no index and gives its 127 directly.
        zptest::consoleSays({MSG_BRIDGE_OUT, Own, 2, 127});
        QCOMPARE(out3->styleSheet(), QString(ControlKit::switchOnStyle));
        // An output message must not light the PFL switch; the two are followed separately.
        QCOMPARE(pfl->styleSheet(), off);
        zptest::consoleSays({MSG_BRIDGE_PFL, Own, 127});
        QCOMPARE(pfl->styleSheet(), QString(OverviewLooks::pflOnStyle));
        bridge->hide();
    }

    // ---- texts and send rows ----

    void languageBeforeAnyChannel()
    {
        Page p;
        // Kept from before the language change, to prove below that a page without a channel does
        // not restyle its switches.
        const QString eqStyle = p.w<QToolButton>("toolButton_eq_sw")->styleSheet();
        Language en(":/translations/en.qm");
        // These texts must match the translation file to the letter, so a change there needs the
        // same change here.
        QCOMPARE(p.w<QPushButton>("pushButton_setting")->text(), QString("CH"));
        QCOMPARE(p.w<QLabel>("label_T_SEND")->text(), QString("SEND"));
        QCOMPARE(p.w<QToolButton>("toolButton_Copy")->text(), QString("COPY"));
        QCOMPARE(p.w<QToolButton>("toolButton_compType1")->text(), QString("Hard"));
        QCOMPARE(p.w<QToolButton>("toolButton_compType2")->text(), QString("Med"));
        QCOMPARE(p.w<QToolButton>("toolButton_compType3")->text(), QString("Soft"));
        QCOMPARE(p.w<QLabel>("label_T_MFX")->text(), QString::fromUtf8("FEBK："));
        QCOMPARE(p.w<QLabel>("label_T_OUTGAIN")->text(), QString::fromUtf8("Oot Gain："));
        QCOMPARE(p.w<QLabel>("label_T_Fx3")->text(), QString::fromUtf8("Fx3："));
        // A row's title is not its row number: on this model row 8 carries the pair 9/10.
        QCOMPARE(p.w<QLabel>("label_T_AUX8")->text(), QString::fromUtf8("AUX9/10："));
        // No channel: the switches keep the form's look.
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->styleSheet(), eqStyle);
        // A switch takes its text from a record, so with no channel loaded the English file leaves
        // it as the form has it.
        QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString::fromUtf8("开"));
    }

    void languageWithAChannel()
    {
        Page p;
        p.view.loadChannel(Own);
        // Written after the load and with no refresh, so "Pre" can appear below just because the
        // language change reads the record again.
        A::inputParams[Own].auxPreFader[0] = 127;
        {
            // The inner block ends the English translation before the Chinese one is set up.
            Language en(":/translations/en.qm");
            QCOMPARE(p.w<QToolButton>("toolButton_eq_sw")->text(), QString("ON"));
            QCOMPARE(p.w<QToolButton>("toolButton_comp_sw")->text(), QString("ON"));
            QCOMPARE(p.w<QToolButton>("toolButton_gate_sw")->text(), QString("OFF"));
            QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader1")->text(), QString("Pre"));
            QCOMPARE(p.w<QToolButton>("toolButton_auxiliary_Fader2")->text(), QString("Post"));
            // After this call the phase button shows degrees instead of a word: 0 here, and 180
            // further down once phaseInvert is 127.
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
        // The title lists do double duty: their size is the number of aux rows the model shows,
        // and their entries are the texts expected there. For effects, ZP20 shows two rows and the
        // others four.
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
        // init() has set up model 0, so the store is reset for this row's model before the page is
        // built.
        fixture(model);
        A::currentChannel = 1;
        Page p;
        p.view.loadChannel(1);
        // The first value label has no number in its name, so the names come from a table instead
        // of being built from n.
        const QString fxTitles[4] = {"label_T_Fx1", "label_T_Fx2", "label_T_Fx3", "label_T_Fx4"};
        const QString fxValues[4] = {"label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND",
                                     "label_EFF4_VOL_SEND"};
        for (const QStringList *titles : {&chinese, &english}) {
            // The address of the list tells which language is due, so each pass loads the file
            // that fits its titles.
            Language lang(titles == &english ? ":/translations/en.qm" : ":/translations/ch.qm");
            for (int n = 1; n <= 4; ++n) {
                const bool hidden = n > fxShown;
                // isHidden() reports that the widget itself was hidden, whereas isVisible() would
                // also be false when the window is not on screen.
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
                // A hidden row has no entry in the list, so at(n - 1) would run past its end.
                if (!hidden)
                    QCOMPARE(title->text(), titles->at(n - 1));
            }
        }
        // Hidden rows are still loaded from the record.
        A::inputParams[1].auxSendLevel[7] = 77;
        A::inputParams[1].fxSendLevel[3] = 66;
        // The two values differ, so sends taken from the wrong row would be noticed. On ZP20
        // effect 4 is hidden and must still load 66.
        p.view.loadChannel(1);
        QCOMPARE(p.view.findChild<QSlider *>("horizontalSlider_AUX8_VOL_SEND")->value(), 77);
        QCOMPARE(p.view.findChild<QSlider *>("horizontalSlider_EFF4_VOL_SEND")->value(), 66);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
ZP_TEST_MAIN(TestInputViewSync)
#include "tst_inputview_sync.moc"
