// Digital channel page: console changes refresh the page from the record and
// send nothing; texts and aux rows follow the language and the model; the
// home page hosts the page.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "consolesays.h"
#include "digitalview.h"
#include "languageguard.h"
#include "mainview.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;
namespace S = DetailStyles;

namespace {

// Read at each call instead of kept in a constant, so it follows the layout the last
// fixture(model) put in force.
int dig() { return A::digitalChannel; }

// Resets the store for the model, then fills every input record alike, not just the digital one.
// The tests rely on these starting values differing from what shown() looks for.
void fixture(int model = 0)
{
    // Has to come first: it sets the model's layout, which dig() below depends on.
    zptest::resetStore(model);
    for (Input_Param &r : A::inputParams) {
        zptest::fillSyncRecord(r);
        r.lowCutType = 1;
        r.highCutType = 2;
        r.compType = 1;
    }
    A::currentChannel = dig();
}

using Page = zptest::PageOf<DigitalView>;

using zptest::mutateInput;

// Tells whether the page's widgets show the effect of one named change. The names match those
// passed to zptest::inputMessages. It reads only the page, never the store, so a stored but
// undrawn value counts as not shown.
bool shown(const QString &m, const Page &p)
{
    // Label and curve are fed separately, so both must carry the 2000 Hz.
    if (m == "lowCutFreq") return p.text("label_LCut") == "2000Hz" && p.chart.getGEQData().cutFreq[0] == 2000;
    if (m == "highCutType") return p.w<QComboBox>("comboBox_H")->currentIndex() == 6;
    if (m == "eqOn") return p.text("toolButton_eq_sw") == QString::fromUtf8("关");
    if (m == "band3") return p.text("lineEdit_EQ_DB3") == "8.0" && p.slider("horizontalSlider_DB3") == 200;
    if (m == "compOn") return p.text("toolButton_comp_sw") == QString::fromUtf8("关");
    if (m == "compressor")
        return p.text("label_Start_time_Comp") == "500ms" && p.style("toolButton_compType3") == S::styleCompTypeSelected;
    if (m == "lowShelf") return p.style("toolButton_ls1") == S::styleShelfOn;
    if (m == "pan") return p.text("label_PAN") == "L 100%" && p.slider("horizontalSlider_Pan") == 0;
    if (m == "assignR") return p.style("toolButton_to_R") == S::styleRouteOn;
    if (m == "sub3") return p.style("toolButton_to_SUB3") == S::styleRouteOn;
    if (m == "aux7") return p.slider("horizontalSlider_AUX7_VOL_SEND") == 0;
    if (m == "auxPre3") return p.text("toolButton_auxiliary_Fader3") == QString::fromUtf8("推子前");
    if (m == "phase") return p.text("toolButton_Phase") == QString::fromUtf8("反相");
    // Looks at the first and the last send, so a row that is applied only in part does not pass.
    if (m == "auxRow")
        return p.slider("horizontalSlider_AUX1_VOL_SEND") == 0 && p.slider("horizontalSlider_AUX8_VOL_SEND") == 0;
    if (m == "eqBlock") return p.slider("horizontalSlider_DB1") == 240 && p.slider("horizontalSlider_DB5") == 240;
    // An unknown name counts as not shown. A row that expects no refresh would therefore pass
    // without testing anything if its name had no branch above.
    return false;
}

} // namespace

// The tests share the static store of AllData. Most build a Page on its own, load the digital
// channel and feed it console messages; the two that concern hosting go through a MainView and its
// digitalPage().
class TestDigitalViewSync : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each data row, so changes one row leaves in the static store do not
    // reach the next.
    void init() { fixture(); }

    // A console message into the store, then the page redrawn as the home
    // page redraws it: it shows what the message left in the record.
    void announcements_data()
    {
        // Data functions run before init(), and inputMessages() and dig() below already need a
        // prepared store.
        fixture();
        QTest::addColumn<QList<QByteArray>>("messages");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refreshed");
        // With at >= 0 only the first message of the change is kept, and its byte at that index is
        // replaced by value. shownChange names another check for shown() when the change has none
        // of its own.
        auto row = [](const char *name, const char *change, bool refreshed, int at = -1, int value = 0,
                      const char *shownChange = nullptr) {
            QList<QByteArray> m = zptest::inputMessages(change, dig());
            if (at >= 0)
                m = {zptest::withByte(m.value(0), at, value)};
            QTest::newRow(name) << m << QString(shownChange ? shownChange : change) << refreshed;
        };
        row("low cut freq", "lowCutFreq", true);
        row("high cut type", "highCutType", true);
        row("EQ switch", "eqOn", true);
        row("EQ band 3", "band3", true);
        // Byte 2 is the band, and an input has bands 0 to 4, so 5 is the first one refused. The
        // next row uses 255, which is -1 when read as a signed byte.
        row("EQ band out of range", "band3", false, 2, 5);
        row("EQ band negative", "band3", false, 2, 255);
        row("comp switch", "compOn", true);
        row("compressor", "compressor", true);
        row("low shelf", "lowShelf", true);
        row("shelf side out of range", "lowShelf", false, 2, 2);
        row("pan", "pan", true);
        row("main assign R", "assignR", true);
        row("main assign side out of range", "assignR", false, 2, 2);
        row("sub assign 3", "sub3", true);
        row("sub group out of range", "sub3", false, 2, 4);
        row("aux send 7", "aux7", true);
        row("aux send out of range", "aux7", false, 2, 8);
        row("aux pre 3", "auxPre3", true);
        row("aux pre out of range", "auxPre3", false, 2, 255);
        row("phase", "phase", true);
        row("aux send rows", "auxRow", true);
        row("EQ block", "eqBlock", true);
        // Alters byte 1, the kind of bulk block, instead of an index.
        row("other data", "eqBlock", false, 1, 5);
        // shown() has no branch for the gate, so the compressor check stands in to show that the
        // page kept its state.
        row("gate", "gate", false, -1, 0, "compressor");
    }
    void announcements()
    {
        QFETCH(QList<QByteArray>, messages);
        QFETCH(QString, change);
        QFETCH(bool, refreshed);
        Page p;
        p.view.loadChannel(dig());
        // Proves the page starts without the change; otherwise a refreshed row could pass with no
        // message handled.
        QVERIFY(!shown(change, p));
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        for (const QByteArray &m : messages)
            zptest::consoleSays(p.view, m);
        QCOMPARE(shown(change, p), refreshed);
        // Refreshing moves sliders and switches, whose signals normally send edits. Any count
        // above zero would mean the console gets its own change back.
        QCOMPARE(sent.count(), 0);
        // Edits are live again afterwards.
        p.w<QToolButton>("toolButton_comp_sw")->click();
        QCOMPARE(sent.count(), 1);
    }

    // Another channel's message leaves the page as it shows; a page the home
    // page does not show is not redrawn, and shows the store when shown.
    void ignoredUnlessTheDigitalChannelIsShown_data()
    {
        // In model 0 channel 32 is the digital one. The first two rows show it and address another
        // channel; the last shows 33 and addresses 32.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("channel");
        QTest::newRow("mono channel") << 32 << 3;
        QTest::newRow("stereo channel") << 32 << 33;
        QTest::newRow("another channel shown") << 33 << 32;
    }
    void ignoredUnlessTheDigitalChannelIsShown()
    {
        QFETCH(int, current);
        QFETCH(int, channel);
        MainView home;
        // Loads the page with the fixture's pan of 100 first, so the later check can tell an
        // untouched page from one never loaded.
        home.showChannel(dig());
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        DigitalView *page = home.digitalPage();
        home.showChannel(current);
        zptest::consoleSays({MSG_PAN, channel, 0});
        // The store takes the message whichever page is on screen; only the redraw depends on it.
        QCOMPARE(int(A::inputParams[channel].pan), 0);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), 100);
        // Opening the channel afterwards shows the stored state.
        home.showChannel(dig());
        // Only the row addressed to the digital channel changed that record, so pan 0 is expected
        // there and 100 in the others.
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), channel == dig() ? 0 : 100);
    }

    // Each row is tagged with its widget's object name. The captions of toolButton_eq_sw and
    // toolButton_auxiliary_Fader1 also depend on the record, here with the EQ on and the send
    // after the fader.
    void captionsInBothLanguages_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("chinese");
        QTest::addColumn<QString>("english");
        auto row = [](const char *w, const char *c, const char *e) {
            QTest::newRow(w) << QString(w) << QString::fromUtf8(c) << QString::fromUtf8(e);
        };
        row("pushButton_EQ", "均衡器", "EQ");
        row("label_EQ_T", "均衡器", "EQ");
        row("pushButton_send", "音量发送", "SEND");
        row("label_SEND_T", "音量发送", "SEND");
        row("pushButton_comp", "压限器", "COMP");
        row("label_COMP_T", "压限器", "COMP");
        row("toolButton_Expand", "扩展", "Expand");
        row("label_T_PAN", "声像：", "PAN：");
        row("label_HPF_T", "高通：", "HPF：");
        row("label_LPF_T", "低通：", "LPF：");
        row("label_GAIN_T", "增益(dB):", "Gain(dB)：");
        row("label_FREQ_T", "频率(Hz):", "Freq(Hz)：");
        row("label_Q_T", "Q：", "Q：");
        row("label_Attack_T", "启动时间：", "AttackTime：");
        row("label_Release_T", "释放时间：", "ReleaseTime：");
        row("label_Limit_T", "压缩阀值：", "LimitLevel：");
        row("label_Ratio_T", "压缩比率：", "LimitRatio：");
        row("label_T_OUTGAIN", "输出增益：", "Oot Gain：");
        row("toolButton_compType1", "硬压", "Hard");
        row("toolButton_compType2", "中等", "Med");
        row("toolButton_compType3", "软压", "Soft");
        row("toolButton_eq_sw", "开", "ON");
        row("toolButton_auxiliary_Fader1", "推子后", "Post");
    }
    void captionsInBothLanguages()
    {
        QFETCH(QString, widget);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        Page p;
        p.view.loadChannel(dig());
        // Looks the widget up at each call, as the language changes in between. Whatever is not a
        // QLabel is cast unchecked to a button, so each row must name an existing label or button.
        auto text = [&] {
            QWidget *w = p.view.findChild<QWidget *>(widget);
            if (auto *l = qobject_cast<QLabel *>(w))
                return l->text();
            return static_cast<QAbstractButton *>(w)->text();
        };
        {
            // The block ends the Chinese guard's life before the English one is created.
            zptest::LanguageGuard ch(":/translations/ch.qm");
            QVERIFY(ch.loaded);
            QCOMPARE(text(), chinese);
        }
        zptest::LanguageGuard en(":/translations/en.qm");
        QVERIFY(en.loaded);
        QCOMPARE(text(), english);
    }

    // The phase text is written when the record is drawn, so a language change alone leaves the
    // Chinese text. The phase message then redraws it in English.
    void phaseTextFollowsItsOwnRefresh()
    {
        Page p;
        p.view.loadChannel(dig());
        zptest::LanguageGuard en(":/translations/en.qm");
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("正相"));
        zptest::consoleSays(p.view, zptest::inputMessages("phase", dig()).value(0));
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8(" 180 °"));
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
        // Replaces the model 0 store made by init(), and must precede the Page, which is built on
        // the layout in force.
        fixture(model);
        A::inputParams[dig()].auxSendLevel[7] = 77;
        Page p;
        p.view.loadChannel(dig());
        for (const QStringList *titles : {&chinese, &english}) {
            zptest::LanguageGuard lang(titles == &english ? ":/translations/en.qm" : ":/translations/ch.qm");
            for (int n = 1; n <= 8; ++n) {
                // The number of titles is the number of aux rows the model has: with six titles,
                // rows 7 and 8 must be hidden.
                const bool hidden = n > titles->size();
                auto *title = p.view.findChild<QLabel *>(QString("label_AUX%1_T").arg(n));
                // The page is never shown here, so isVisible() would be false for every row;
                // isHidden() reads the widget's own flag.
                QCOMPARE(title->isHidden(), hidden);
                QCOMPARE(p.view.findChild<QSlider *>(QString("horizontalSlider_AUX%1_VOL_SEND").arg(n))->isHidden(),
                         hidden);
                if (!hidden)
                    QCOMPARE(title->text(), titles->at(n - 1));
            }
        }
        // Hidden sends are still loaded.
        QCOMPARE(p.view.findChild<QSlider *>("horizontalSlider_AUX8_VOL_SEND")->value(), 77);
    }

    void homePageHostsThePage()
    {
        MainView home;
        DigitalView *page = home.digitalPage();
        QVERIFY(page);
        QCOMPARE(home.pageFor(dig()), static_cast<DetailPage *>(page));
        // The neighbours on both sides of the digital channel must get a different page.
        QVERIFY(home.pageFor(dig() - 1) != static_cast<DetailPage *>(page));
        QVERIFY(home.pageFor(A::stereo1Channel) != static_cast<DetailPage *>(page));
        QVERIFY(page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        home.showChannel(dig());
        QCOMPARE(page->currentChannelIndex(), dig());
        QVERIFY(!page->isHidden());
        home.show();
        QVERIFY(QTest::qWaitForWindowExposed(&home));
        // Spies on the home page, so the single count after the click below shows that the page's
        // edit is passed on exactly once.
        QSignalSpy sent(&home, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::consoleSays({MSG_PAN, dig(), 10});
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), 10);
        QCOMPARE(sent.count(), 0);
        page->findChild<QToolButton *>("toolButton_comp_sw")->click();
        QCOMPARE(sent.count(), 1);
        home.showChannel(3);
        QVERIFY(page->isHidden());
        home.showAllExpand();
        QVERIFY(!page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
    }

    // Checks only the size; the picture is written to the working directory for viewing. The size
    // comparison needs a device pixel ratio of 1, because grab() returns device pixels.
    void screenshot()
    {
        Page p;
        p.view.loadChannel(dig());
        p.view.resize(1400, 341);
        p.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p.view));
        const QImage shot = p.view.grab().toImage();
        QCOMPARE(shot.size(), QSize(1400, 341));
        shot.save("digitalview.png");
    }
};

ZP_TEST_MAIN(TestDigitalViewSync)
#include "tst_digitalview_sync.moc"
