// Slave overview page: wiring, edits and their routed frames, the 48 V
// question, output selection, refreshes, console reports, meters and texts.
#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <memory>

#include "alldata.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "dslider.h"
#include "framespy.h"
#include "meterpeek.h"
#include "overviewlooks.h"
#include "pagesnapshot.h"
#include "protocol.h"
#include "slaveselectview.h"
#include "testutil.h"
#include "vumeter2.h"

using A = AllData;
using zptest::hexBytes;

namespace {
// The style constants are Latin-1 C strings, while styleSheet() returns a QString. Converting here
// gives both sides of a QCOMPARE the same type.
QString look(const char *style)
{
    return QString::fromLatin1(style);
}

// The chosen output selector's sheet as the page's description gives it,
// its transparent background written rgba.
const QString chosenSelectorLook = QStringLiteral(
    "QToolButton    {        border: 0px;        border-bottom:1px solid  rgb(80,80,80);        "
    "color: rgb(220,220, 220);        background-color: rgba(0, 47, 83,0);    }");

// The routed parameter payload of slave position 1.
QByteArray routed(int code, int channel, std::initializer_list<int> values)
{
    // The layout is the two routing bytes, the message code, the channel, then one byte per value.
    // The casts keep only the low eight bits, so a value above 127 still fits: routed(MSG_FADER,
    // 119, {199}) ends in 77 C7.
    QByteArray p = hexBytes("E2 01");
    p.append(char(code));
    p.append(char(channel));
    for (int v : values)
        p.append(char(v));
    return p;
}

// Object names of strip 0..26 by kind of widget.
QString stripName(const char *kind, int s)
{
    // Strips 0 to 15 are the inputs, 16 the digital strip, 17 and 18 the effects and 19 to 26 the
    // outputs. Strip 18 with "mute" gives toolButton_mute_EFF2, and strip 26 gives
    // toolButton_mute_SUB8.
    const QString k = QLatin1String(kind);
    if (s < 16)
        return QString("toolButton_%1_CH%2").arg(k).arg(s + 1);
    // The digital strip's PFL button is spelt with a capital D, unlike its mute and enter buttons.
    // findChild() matches case, so the two spellings must stay apart.
    if (s == 16)
        return k == "PFL" ? QString("toolButton_PFL_Digital") : QString("toolButton_%1_digital").arg(k);
    if (s < 19)
        return QString("toolButton_%1_EFF%2").arg(k).arg(s - 16);
    return QString("toolButton_%1_SUB%2").arg(k).arg(s - 18);
}

// Uses the same strip numbering as stripName(). The digital slider ends in a capital "Digital",
// whereas levelName() needs the lower-case "label_digital" for the same strip.
QString faderName(int s)
{
    if (s < 16)
        return QString("horizontalSlider_CH%1").arg(s + 1);
    if (s == 16)
        return "horizontalSlider_Digital";
    if (s < 19)
        return QString("horizontalSlider_EFF%1").arg(s - 16);
    return QString("horizontalSlider_SUB%1").arg(s - 18);
}

QString levelName(int s)
{
    if (s < 16)
        return QString("label_CH%1").arg(s + 1);
    if (s == 16)
        return "label_digital";
    if (s < 19)
        return QString("label_EFF%1").arg(s - 16);
    return QString("label_SUB%1").arg(s - 18);
}

// Returns a pointer into the live store, so tests can both plant a value and read back what the
// page wrote. A field name other than "mute" or "pfl" selects the fader, so a misspelt name would
// silently address the wrong field.
int *recordField(int s, const char *field)
{
    const QByteArray f(field);
    // Generic because the input, effect and output records are reached through different arrays;
    // it needs only that each has mute, pfl and fader as int.
    auto pick = [&f](auto &r) { return f == "mute" ? &r.mute : f == "pfl" ? &r.pfl : &r.fader; };
    if (s <= 16)
        return pick(A::slaveInputParams[s]);
    // The unified number is shifted to the array's own index: strip 18 is slaveEffParams[1], and
    // strip 26 becomes slaveOutputParams[7] below.
    if (s < 19)
        return pick(A::slaveEffParams[s - 17]);
    return pick(A::slaveOutputParams[s - 19]);
}
} // namespace

// Each test builds its page with open() on a reset store, then drives it from one of two sides.
// Clicks and slider moves must change the store, the look and the frames caught by a spy on
// CommunicationWrite; console reports and updateAll() must change the look while the spy stays
// empty. The store is static and shared by all tests, so values have to be planted after open(),
// which resets it, and cleanup() sets the slave position back.
class TestSlaveSelectView : public QObject
{
    Q_OBJECT
    std::unique_ptr<Slaveselectview> page;

    // Pass false to plant store values before the first updateAll(), or to test the page while it
    // is still without one. A second call in the same test replaces the page as well as the store.
    void open(bool refresh = true)
    {
        zptest::resetStore(0);
        // Position 1 matches the second byte of the E2 01 prefix used by routed() and says(). It
        // is set after the reset and before the page is built.
        A::slavePosition = 1;
        page = std::make_unique<Slaveselectview>(nullptr);
        if (refresh)
            page->updateAll();
    }
    template <class T>
    T *w(const QString &name)
    {
        // The search is by type as well as name, so a widget of another class under the right name
        // counts as missing. Callers use the pointer unchecked, and the warning then tells which
        // name failed.
        T *found = page->findChild<T *>(name);
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }
    QToolButton *button(const QString &name) { return w<QToolButton>(name); }
    DSlider *slider(const QString &name) { return w<DSlider>(name); }
    // A console message of the slave unit (routed) into the store, then the
    // page on show redrawn as the window redraws it.
    void says(std::initializer_list<int> inner, bool routed = true)
    {
        // The page is shown before the message arrives, because the redraw under test is that of a
        // page on show.
        page->show();
        zptest::consoleSays((routed ? zptest::hexBytes("E2 01") : QByteArray()) + zptest::payloadOf(inner));
    }
    QLabel *label(const QString &name) { return w<QLabel>(name); }
    // The left reading is taken for the widgets with R in their names too, so a right-hand level
    // is expected in the left value of its own meter.
    double meter(const QString &name) { return zptest::LevelPeek::left(w<Vumeter2>(name)); }

private slots:
    // Empties the collected warnings, so that the check in cleanup() concerns this test or data
    // row alone.
    void init() { zptest::takeFaultWarnings(); }
    void cleanup()
    {
        // The page goes before the warnings are collected, so a fault raised while it is being
        // destroyed fails the test too.
        page.reset();
        A::slavePosition = 0;
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());
    }

    // Groups hold the strips' buttons with the unified indices; the digital
    // strip is built, wired and hidden.
    void construction()
    {
        open(false);
        // The output page reads -1 until the first refresh, 9 once refreshed with no output
        // chosen, and 0 to 7 for a chosen output, as outputSelection() shows.
        QCOMPARE(page->outputPage(), -1);
        // isHidden() tells the two frames apart although the page itself has not been shown;
        // isVisible() would be false for both.
        QVERIFY(w<QFrame>("frame_18")->isHidden());
        QVERIFY(!w<QFrame>("frame_3")->isHidden());
        QVERIFY(w<QScrollArea>("scrollArea")->horizontalScrollBar()->styleSheet().contains("height: 12px"));
        QVERIFY(w<QScrollArea>("scrollArea_send")->verticalScrollBar()->styleSheet().contains("width: 5px"));
        QSignalSpy enter(page.get(), SIGNAL(enterInterface(int)));
        for (int s = 0; s < 27; ++s) {
            for (const char *kind : {"enter", "mute", "PFL"}) {
                QButtonGroup *group = button(stripName(kind, s))->group();
                QVERIFY(group);
                QCOMPARE(group->id(button(stripName(kind, s))), 100 + s);
            }
            button(stripName("enter", s))->click();
            // takeFirst() empties the spy again, so the next round reads the signal of its own
            // click. The id 100 + s is also the channel number in the frames, which ties button,
            // signal and message together.
            QCOMPARE(enter.takeFirst().at(0).toInt(), 100 + s);
        }
        // Only the 16 inputs have a 48 V button, so this loop ends before the digital strip.
        for (int s = 0; s < 16; ++s)
            QCOMPARE(button(QString("toolButton_48V_CH%1").arg(s + 1))->group()->id(
                         button(QString("toolButton_48V_CH%1").arg(s + 1))),
                     100 + s);
        // The output selectors use plain ids 0 to 7, without the offset of 100. They match the
        // values of outputPage(), not channel numbers.
        for (int k = 0; k < 8; ++k)
            QCOMPARE(button(QString("toolButton_SUB%1_S").arg(k + 1))->group()->id(
                         button(QString("toolButton_SUB%1_S").arg(k + 1))),
                     k);
    }

    // Before the first refresh the page edits nothing.
    void nothingBeforeTheFirstRefresh()
    {
        open(false);
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        button("toolButton_mute_CH1")->click();
        button("toolButton_CH1_SUB1")->click();
        // The value must differ from the slider's present one, or Qt would report no change and
        // the test would prove nothing.
        slider("horizontalSlider_CH1")->setValue(99);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::slaveInputParams[0].mute, 0);
        QCOMPARE(A::slaveInputParams[0].fader, 0);
    }

    // The rule is that zero becomes 127 and a stored non-zero value becomes 0. The rows with 1, 64
    // and 255 show that the page must not compare with 127 to decide whether a switch is on.
    void toggleRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("now");
        QTest::newRow("mute in 1, 0") << "mute" << 0 << 0 << 127;
        QTest::newRow("mute in 1, 1") << "mute" << 0 << 1 << 0;
        QTest::newRow("mute digital, 127") << "mute" << 16 << 127 << 0;
        QTest::newRow("mute effect 2, 0") << "mute" << 18 << 0 << 127;
        QTest::newRow("mute out 8, 255") << "mute" << 26 << 255 << 0;
        QTest::newRow("pfl in 16, 0") << "pfl" << 15 << 0 << 127;
        QTest::newRow("pfl effect 1, 64") << "pfl" << 17 << 64 << 0;
        QTest::newRow("pfl out 1, 0") << "pfl" << 19 << 0 << 127;
    }
    // A click toggles by the rule, restyles the button and sends one frame
    // for the channel, routed to the slave unit.
    void toggleRule()
    {
        QFETCH(QString, kind);
        QFETCH(int, strip);
        QFETCH(int, stored);
        QFETCH(int, now);
        open(false);
        *recordField(strip, kind.toLatin1().constData()) = stored;
        // This first refresh comes after planting, so the button starts with the look of the
        // stored value and the page accepts edits.
        page->updateAll();
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QToolButton *b = button(stripName(kind == "mute" ? "mute" : "PFL", strip));
        // Strips from 19 up lie on the output pages, so their output is chosen first: strip 26
        // needs toolButton_SUB8_S. The spy is already listening, so the single expected frame also
        // proves that choosing an output sends nothing.
        if (strip >= 19)
            button(QString("toolButton_SUB%1_S").arg(strip - 18))->click();
        b->click();
        QCOMPARE(*recordField(strip, kind.toLatin1().constData()), now);
        const char *on = kind == "mute" ? OverviewLooks::muteOnStyle : OverviewLooks::pflOnStyle;
        QCOMPARE(b->styleSheet(), look(now ? on : OverviewLooks::switchOffStyle));
        const int code = kind == "mute" ? MSG_MUTE : MSG_PFL;
        // Comparing the whole list rejects an extra frame as well as a wrong one. For the row
        // "mute out 8, 255" the channel is 126 and the value 0.
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{routed(code, 100 + strip, {now})});
    }

    void subButtons_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("stored");
        QTest::newRow("in 1 SUB1") << 0 << 0 << 0;
        QTest::newRow("in 16 SUB8 on") << 15 << 7 << 5;
        QTest::newRow("digital SUB1") << 16 << 0 << 0;
        QTest::newRow("digital SUB5 on") << 16 << 4 << 127;
        QTest::newRow("digital SUB8") << 16 << 7 << 0;
    }
    // SUB buttons of the inputs and of the hidden digital strip send the
    // sub-assign command for their channel with the group as type.
    void subButtons()
    {
        QFETCH(int, strip);
        QFETCH(int, group);
        QFETCH(int, stored);
        open();
        // Planted after the refresh, so the button still has its old look. The click has to decide
        // by the store to pass the rows with 5 and 127.
        A::slaveInputParams[strip].subAssign[group] = stored;
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QString name = strip == 16 ? QString("toolButton_DIG_SUB%1").arg(group + 1)
                                         : QString("toolButton_CH%1_SUB%2").arg(strip + 1).arg(group + 1);
        button(name)->click();
        const int now = stored ? 0 : 127;
        QCOMPARE(A::slaveInputParams[strip].subAssign[group], now);
        // This command has two value bytes, the group and then the new state. Input 16 with SUB8
        // stored as 5 gives channel 115, group 7 and value 0.
        QCOMPARE(zptest::sentPayloads(sent), QList<QByteArray>{routed(MSG_SUB_ASSIGN, 100 + strip, {group, now})});
        // A click restyles the digital strip's button too, whereas a refresh leaves that strip's
        // SUB looks alone, as refreshShowsTheStore() checks.
        QCOMPARE(button(name)->styleSheet(), look(now ? OverviewLooks::assignOnStyle : OverviewLooks::assignOffStyle));
        for (int g = 0; g < 8; ++g)
            if (g != group)
                QCOMPARE(A::slaveInputParams[strip].subAssign[g], 0);
    }

    // 48 V on input 3: No keeps everything; Yes toggles and sends the routed
    // frame, byte for byte.
    void phantomQuestion()
    {
        open();
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QToolButton *b = button("toolButton_48V_CH3");
        const QString before = b->styleSheet();
        // The answer has to be arranged before the click, because the question opens and is
        // answered while click() is still running.
        zptest::answerNextMessageBox(QMessageBox::No);
        b->click();
        const zptest::AnsweredBox box = zptest::lastAnsweredBox();
        QVERIFY(box.seen);
        QVERIFY(box.title.isEmpty());
        QCOMPARE(box.text, QString::fromUtf8("正在操作48V？"));
        QCOMPARE(box.buttons, int(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::slaveInputParams[2].phantom48V, 0);
        QCOMPARE(b->styleSheet(), before);

        zptest::answerNextMessageBox(QMessageBox::Yes);
        b->click();
        QCOMPARE(A::slaveInputParams[2].phantom48V, 127);
        QCOMPARE(b->styleSheet(), look(OverviewLooks::phantomOnStyle));
        QCOMPARE(sent.count(), 1);
        const QByteArray frame = sent.at(0).at(1).toByteArray();
        // The sequence number is not fixed, so it is read from the frame and used to build the
        // expected frame and acknowledgement. Without quint8, a byte above 127 could turn
        // negative.
        const int sequence = quint8(frame.at(CommandFrame::SEQUENCE_POS));
        // The payload is spelt out in bytes so that a changed message constant would fail here,
        // where routed() would simply follow it. 66 hex is 102, the channel of input 3, and 7F is
        // 127. Both sides are turned into hex text to make a mismatch readable.
        QCOMPARE(frame.toHex(' '), zptest::makeFrame(sequence, hexBytes("E2 01 16 66 7F")).toHex(' '));
        QCOMPARE(sent.at(0).at(0).toByteArray(), zptest::makeAck(sequence));

        zptest::answerNextMessageBox(QMessageBox::Yes);
        b->click();
        QCOMPARE(A::slaveInputParams[2].phantom48V, 0);
        QCOMPARE(b->styleSheet(), look(OverviewLooks::switchOffStyle));
        // The spy still holds the frame of the earlier Yes, so only the last payload belongs to
        // this click.
        QCOMPARE(zptest::sentPayloads(sent).last(), hexBytes("E2 01 16 66 00"));
    }

    // Every fader movement stores, shows and sends the value.
    void faders()
    {
        open();
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // One strip of each kind: an input, the digital strip, an effect and an output. Their
        // values 180, 196, 197 and 199 are all above 127, so they also check that the byte is not
        // treated as signed.
        const int strips[] = {0, 16, 17, 19};
        QList<QByteArray> want;
        for (int s : strips) {
            // Choosing an output reloads its slider from the store, so this has to come before the
            // movement, not after it.
            if (s == 19)
                button("toolButton_SUB1_S")->click();
            slider(faderName(s))->setValue(180 + s);
            QCOMPARE(*recordField(s, "fader"), 180 + s);
            QCOMPARE(label(levelName(s))->text(), A::faderLabelText(180 + s));
            want << routed(MSG_FADER, 100 + s, {180 + s});
        }
        QCOMPARE(zptest::sentPayloads(sent), want);
    }

    // Output selection: the first click chooses output 1 although its page
    // is on show; the chosen one again does nothing; another moves the
    // chosen look, reloads that output and sends nothing.
    void outputSelection()
    {
        open(false);
        A::slaveOutputParams[0].fader = 11;
        A::slaveOutputParams[4].fader = 55;
        page->updateAll();
        auto *stack = w<QStackedWidget>("stackedWidget");
        // The refresh has put the page of output 1 on show, but 9 still means that no output is
        // chosen. That difference lets the first click on selector 1 take effect.
        QCOMPARE(page->outputPage(), 9);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_SUB1"));
        for (int k = 1; k <= 8; ++k)
            QVERIFY(button(QString("toolButton_SUB%1_S").arg(k))->styleSheet().isEmpty());
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

        A::slaveOutputParams[0].fader = 22; // reloaded by the first choice
        button("toolButton_SUB1_S")->click();
        QCOMPARE(page->outputPage(), 0);
        QCOMPARE(slider("horizontalSlider_SUB1")->value(), 22);
        QCOMPARE(button("toolButton_SUB1_S")->styleSheet(), chosenSelectorLook);
        // The store moves on to 33 and the slider must stay at 22, which proves that clicking the
        // chosen output again does not reload it.
        A::slaveOutputParams[0].fader = 33;
        button("toolButton_SUB1_S")->click();
        QCOMPARE(slider("horizontalSlider_SUB1")->value(), 22);

        button("toolButton_SUB5_S")->click();
        QCOMPARE(page->outputPage(), 4);
        QCOMPARE(stack->currentWidget()->objectName(), QString("page_SUB5"));
        QCOMPARE(slider("horizontalSlider_SUB5")->value(), 55);
        QCOMPARE(label("label_SUB5")->text(), A::faderLabelText(55));
        QVERIFY(button("toolButton_SUB1_S")->styleSheet().isEmpty());
        QCOMPARE(button("toolButton_SUB5_S")->styleSheet(), chosenSelectorLook);
        // Reloading moves the sliders from code, and those movements must not be sent as edits the
        // way faders() expects of a user's.
        QCOMPARE(sent.count(), 0);

        // A full refresh re-applies the chosen output from the store.
        A::slaveOutputParams[4].fader = 66;
        page->updateAll();
        QCOMPARE(page->outputPage(), 4);
        QCOMPARE(slider("horizontalSlider_SUB5")->value(), 66);
        QCOMPARE(button("toolButton_SUB5_S")->styleSheet(), chosenSelectorLook);
        QCOMPARE(sent.count(), 0);
    }

    // A full refresh shows the store and sends nothing.
    void refreshShowsTheStore()
    {
        open(false);
        // The patterns differ, so mixed-up fields show: mute is on for odd strips and PFL for
        // multiples of 3. Strip 3 has both on, strip 4 neither, and its fader holds 14. PFL uses 5
        // to show that a value other than 127 counts as on.
        for (int s = 0; s < 27; ++s) {
            *recordField(s, "mute") = s % 2 ? 127 : 0;
            *recordField(s, "pfl") = s % 3 ? 0 : 5;
            *recordField(s, "fader") = 10 + s;
        }
        A::slaveInputParams[5].phantom48V = 127;
        A::slaveInputParams[7].subAssign[6] = 127;
        A::slaveInputParams[16].subAssign[0] = 127; // the hidden digital strip keeps its looks
        A::slaveOutputParams[2].fader = 300;        // shown, not written back
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Taken before the refresh, because the expected result for this strip is "unchanged" and
        // not one of the two assign looks.
        const QString digitalLook = button("toolButton_DIG_SUB1")->styleSheet();
        page->updateAll();
        QCOMPARE(sent.count(), 0);
        for (int s = 0; s < 27; ++s) {
            QCOMPARE(button(stripName("mute", s))->styleSheet(),
                     look(s % 2 ? OverviewLooks::muteOnStyle : OverviewLooks::switchOffStyle));
            QCOMPARE(button(stripName("PFL", s))->styleSheet(),
                     look(s % 3 ? OverviewLooks::switchOffStyle : OverviewLooks::pflOnStyle));
            // Strip 21 is the output whose fader holds 300. The slider ends at 250 and cannot show
            // that, so only its label is compared.
            if (s != 21)
                QCOMPARE(slider(faderName(s))->value(), 10 + s);
            QCOMPARE(label(levelName(s))->text(), A::faderLabelText(s == 21 ? 300 : 10 + s));
        }
        // The slider's nearest value must not find its way back into the store as if the user had
        // moved it.
        QCOMPARE(A::slaveOutputParams[2].fader, 300);
        QCOMPARE(button("toolButton_48V_CH6")->styleSheet(), look(OverviewLooks::phantomOnStyle));
        QCOMPARE(button("toolButton_48V_CH5")->styleSheet(), look(OverviewLooks::switchOffStyle));
        QCOMPARE(button("toolButton_CH8_SUB7")->styleSheet(), look(OverviewLooks::assignOnStyle));
        QCOMPARE(button("toolButton_CH8_SUB6")->styleSheet(), look(OverviewLooks::assignOffStyle));
        QCOMPARE(button("toolButton_DIG_SUB1")->styleSheet(), digitalLook);
    }

    void faderReport_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("slave input") << 100;
        QTest::newRow("slave output") << 126;
        QTest::newRow("242") << 242;
    }
    // Fader reports bring every slider and label to the store and send
    // nothing; a value beyond the slider's range stays in the store and its
    // label, the slider takes the nearest one it has.
    void faderReport()
    {
        QFETCH(int, channel);
        open();
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The named channel's report first, then every strip's.
        says({MSG_FADER, channel & 0xff, channel == 242 ? 0 : 20 + channel - 100});
        // Strips get 20 + s, so strip 26 reports 46; strip 18 alone gets 255 to go past the
        // slider's limit of 250. This loop also overwrites whatever the first report left in the
        // store.
        for (int s = 0; s < 27; ++s)
            says({MSG_FADER, 100 + s, s == 18 ? 255 : 20 + s});
        QCOMPARE(sent.count(), 0);
        for (int s = 0; s < 27; ++s) {
            const int want = s == 18 ? 255 : 20 + s;
            QCOMPARE(slider(faderName(s))->value(), qMin(want, 250));
            QCOMPARE(label(levelName(s))->text(), A::faderLabelText(want));
        }
        QCOMPARE(A::slaveEffParams[1].fader, 255);
        // The reports have left this slider at 20, so 1 is a real change. Exactly one frame shows
        // that whatever kept the redraws from sending has been lifted again.
        slider("horizontalSlider_CH1")->setValue(1); // edits are live again
        QCOMPARE(sent.count(), 1);
    }

    // Reports for one slave channel restyle that strip only; the digital
    // strip's SUB group shows as on a page built anew.
    void switchReports()
    {
        open();
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Channel 117 is strip 17, the first effect; 126 is output 8 and 115 is input 16.
        says({MSG_MUTE, 117, 127});
        QCOMPARE(button("toolButton_mute_EFF1")->styleSheet(), look(OverviewLooks::muteOnStyle));
        says({MSG_PFL, 126, 127});
        QCOMPARE(button("toolButton_PFL_SUB8")->styleSheet(), look(OverviewLooks::pflOnStyle));
        says({MSG_PHANTOM_48V, 115, 127});
        QCOMPARE(button("toolButton_48V_CH16")->styleSheet(), look(OverviewLooks::phantomOnStyle));
        // The reference look comes from a second page built on the same store and refreshed once.
        // The style is returned by value, so it outlives that temporary page.
        auto freshLook = [](const char *name) {
            Slaveselectview fresh(nullptr);
            fresh.updateAll();
            return fresh.findChild<QToolButton *>(QLatin1String(name))->styleSheet();
        };
        // The report must reach the store, while the button keeps to what a new page shows. The
        // same holds when the group is switched off again below.
        says({MSG_SUB_ASSIGN, 116, 3, 127});
        QCOMPARE(A::slaveInputParams[16].subAssign[3], 127);
        QCOMPARE(button("toolButton_DIG_SUB4")->styleSheet(), freshLook("toolButton_DIG_SUB4"));
        says({MSG_SUB_ASSIGN, 116, 3, 0});
        QCOMPARE(button("toolButton_DIG_SUB4")->styleSheet(), freshLook("toolButton_DIG_SUB4"));
        says({MSG_SLAVE_SEND_PFL, 104, 127});
        says({MSG_SLAVE_SEND_PFL, 126, 127});
        // The strips' PFL buttons show as on a page built anew.
        QCOMPARE(int(A::slaveSendTable.slaveSendPfl[4]), 127);
        // Built after the two send PFL reports, so it reflects the same store as the page under
        // test. A send PFL that leaked into the strips' PFL buttons through the report path would
        // differ here.
        Slaveselectview fresh(nullptr);
        fresh.updateAll();
        for (int s = 0; s < 27; ++s)
            QCOMPARE(button(stripName("PFL", s))->styleSheet(),
                     fresh.findChild<QToolButton *>(stripName("PFL", s))->styleSheet());
        QCOMPARE(sent.count(), 0);
    }

    void ignoredReports_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channel");
        // For the sub-assign rows this column holds the group, and the test adds 127 as the state;
        // for the other rows it is the reported value.
        QTest::addColumn<int>("value");
        QTest::newRow("mute of master channel 50") << int(MSG_MUTE) << 50 << 127;
        QTest::newRow("fader of master channel 0") << int(MSG_FADER) << 0 << 0;
        QTest::newRow("mute of 127") << int(MSG_MUTE) << 127 << 127;
        QTest::newRow("pfl of 242") << int(MSG_PFL) << 242 << 127;
        QTest::newRow("48 V of the digital strip") << int(MSG_PHANTOM_48V) << 116 << 127;
        // A channel is one byte in the message, so 300 arrives as 44, routed to the slave unit.
        QTest::newRow("48 V of 300") << int(MSG_PHANTOM_48V) << 300 << 127;
        QTest::newRow("sub group 8") << int(MSG_SUB_ASSIGN) << 100 << 8;
        // Masked to one byte as well, so -1 arrives as group 255, far beyond the last group, 7.
        QTest::newRow("sub group -1") << int(MSG_SUB_ASSIGN) << 100 << -1;
        QTest::newRow("sub of an effect return") << int(MSG_SUB_ASSIGN) << 117 << 0;
        QTest::newRow("sub of 242") << int(MSG_SUB_ASSIGN) << 242 << 0;
        QTest::newRow("other code") << int(MSG_PAN) << 100 << 10;
    }
    // Reports of what the page does not show change nothing it shows.
    void ignoredReports()
    {
        QFETCH(int, code);
        QFETCH(int, channel);
        QFETCH(int, value);
        open();
        // Shown before the snapshot, since says() shows the page too and that alone must not count
        // as a difference.
        page->show();
        const QStringList before = zptest::pageSnapshot(page.get());
        // Channels below 100 stand for the master here and go without the E2 01 prefix; 116 or 127
        // goes with it.
        const bool routed = channel >= 100;
        if (code == MSG_SUB_ASSIGN)
            says({code, channel & 0xff, value & 0xff, 127}, routed);
        else
            says({code, channel & 0xff, value}, routed);
        QCOMPARE(zptest::pageSnapshot(page.get()), before);

        // Before the first refresh a master report leaves the page mute.
        open(false);
        QSignalSpy sent(page.get(), SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Sent without says(), so this new page is not put on show. The click that follows proves
        // that the report did not pass for the page's first refresh.
        zptest::consoleSays({MSG_MUTE, 50, 127});
        button("toolButton_mute_CH1")->click();
        QCOMPARE(sent.count(), 0);
    }

    // The main meter's three segments per side; 128 and above, or below 0,
    // change nothing.
    void mainMeter()
    {
        open();
        struct Case {
            int level, lower, middle, upper;
        };
        // The segments cover 0 to 90, 90 to 120 and 120 to 127, and one that the level does not
        // reach or has passed stays at its nearer end: 100 gives 90, 100 and 120. Order matters,
        // because the rows for 128 and -1 expect the bars left by the row before them.
        const Case cases[] = {{90, 90, 90, 120},   {100, 90, 100, 120}, {127, 90, 120, 127},
                              {128, 90, 120, 127}, {0, 0, 90, 120},     {121, 90, 120, 121},
                              {-1, 90, 120, 121}};
        for (const Case &c : cases) {
            page->setMeterL(c.level);
            page->setMeterR(c.level);
            for (const QString side : {"L", "R"}) {
                const QString at = QString::number(c.level);
                QVERIFY2(w<QProgressBar>("progressBar_" + side + "1")->value() == c.lower, qPrintable(at));
                QVERIFY2(w<QProgressBar>("progressBar_" + side + "2")->value() == c.middle, qPrintable(at));
                QVERIFY2(w<QProgressBar>("progressBar_" + side + "3")->value() == c.upper, qPrintable(at));
            }
        }
        // The last level, -1, was refused, so the getters still give 121 from the row before it.
        QCOMPARE(page->meterL(), 121);
        QCOMPARE(page->meterR(), 121);
    }

    void stripMeters()
    {
        open();
        for (int i = 0; i < A::SLAVE_INPUT_COUNT; ++i) {
            // Left levels start at 1 and right ones at 60, so a meter fed from the wrong strip or
            // side shows a wrong number.
            A::slaveInputParams[i].meterLeft = 1 + i;
            A::slaveInputParams[i].meterRight = 60 + i;
        }
        for (int e = 0; e < 2; ++e) {
            A::slaveEffParams[e].meterLeft = 40 + e;
            A::slaveEffParams[e].meterRight = 50 + e;
        }
        for (int k = 0; k < 8; ++k) {
            A::slaveOutputParams[k].meterLeft = 80 + k;
            // Far from the left levels 80 to 87, so an output meter that took the right level
            // would stand out.
            A::slaveOutputParams[k].meterRight = 120;
        }
        page->UpdateVumeter();
        for (int s = 0; s <= 16; ++s)
            QCOMPARE(meter(QString("vumeter_in_L_%1").arg(s)), 1.0 + s);
        QCOMPARE(meter("vumeter_in_L_17"), 40.0);
        QCOMPARE(meter("vumeter_in_L_18"), 41.0);
        // Index 1 on the right is the digital strip, whose right level is 60 + 16 = 76. The next
        // two are the effects.
        QCOMPARE(meter("vumeter_in_R_1"), 60.0 + 16);
        QCOMPARE(meter("vumeter_in_R_2"), 50.0);
        QCOMPARE(meter("vumeter_in_R_3"), 51.0);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(meter(QString("vumeter_out_L_%1").arg(k)), 80.0 + k);
        QCOMPARE(meter("vumeter_out_R_6"), 87.0); // the level of output 8
    }

    // English titles after a language change, Chinese again after the
    // Chinese catalogue; 48 V and SUB captions keep the form's texts.
    void texts()
    {
        open();
        QTranslator english;
        QVERIFY(english.load(":/translations/en.qm"));
        qApp->installTranslator(&english);
        QEvent change(QEvent::LanguageChange);
        // Sent straight to the page, so its texts have changed by the time the call returns. The
        // same event object serves for the Chinese catalogue later.
        QCoreApplication::sendEvent(page.get(), &change);
        const QString phantom = button("toolButton_48V_CH1")->text();
        const QString sub = button("toolButton_CH1_SUB1")->text();
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(label(QString("label_T_CH%1").arg(n))->text(), QString("CH%1").arg(n));
        QCOMPARE(label("label_T_Fx1")->text(), QString("Fx1"));
        QCOMPARE(label("label_T_Fx2")->text(), QString("Fx2"));
        QCOMPARE(label("label_T_Digital")->text(), QString("DIGITAL"));
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(label(QString("label_T_SUB%1").arg(k))->text(), QString("OUT%1").arg(k));
            // The selector's caption breaks the line before the number, unlike the strip title
            // "OUT1", so the two are separate texts to translate.
            QCOMPARE(button(QString("toolButton_SUB%1_S").arg(k))->text(), QString("OUT\n%1").arg(k));
        }
        for (int s = 0; s < 27; ++s) {
            QCOMPARE(button(stripName("mute", s))->text(), QString("MUTE"));
            QCOMPARE(button(stripName("PFL", s))->text(), QString("PFL"));
            QCOMPARE(button(stripName("enter", s))->text(), QString("ENTER"));
        }
        QCOMPARE(button("toolButton_48V_CH1")->text(), phantom);
        QCOMPARE(button("toolButton_CH1_SUB1")->text(), sub);
        // Taken out before the Chinese catalogue goes in; otherwise a text missing there could
        // still be answered in English and hide the gap.
        qApp->removeTranslator(&english);

        QTranslator chinese;
        QVERIFY(chinese.load(":/translations/ch.qm"));
        qApp->installTranslator(&chinese);
        QCoreApplication::sendEvent(page.get(), &change);
        QCOMPARE(label("label_T_CH3")->text(), QString::fromUtf8("通道3"));
        QCOMPARE(label("label_T_Fx2")->text(), QString::fromUtf8("效果2"));
        QCOMPARE(label("label_T_Digital")->text(), QString::fromUtf8("数字通道"));
        QCOMPARE(label("label_T_SUB8")->text(), QString::fromUtf8("输出8"));
        QCOMPARE(button("toolButton_SUB2_S")->text(), QString::fromUtf8("输出\n2"));
        QCOMPARE(button("toolButton_mute_SUB8")->text(), QString::fromUtf8("静音"));
        // The caption was read while the English catalogue was active, so equality here means that
        // the Chinese one did not touch it.
        QCOMPARE(button("toolButton_48V_CH1")->text(), phantom);
        qApp->removeTranslator(&chinese);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included below for
// its slots to be found and run.
ZP_TEST_MAIN(TestSlaveSelectView)
#include "tst_slaveselectview.moc"
