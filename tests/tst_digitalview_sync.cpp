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
#include "digitalview.h"
#include "languageguard.h"
#include "mainview.h"
#include "pagetest.h"
#include "testutil.h"

using A = AllData;
namespace S = DetailStyles;

namespace {

int dig() { return A::digitalChannel; }

void fixture(int model = 0)
{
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

bool shown(const QString &m, const Page &p)
{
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
    if (m == "auxRow")
        return p.slider("horizontalSlider_AUX1_VOL_SEND") == 0 && p.slider("horizontalSlider_AUX8_VOL_SEND") == 0;
    if (m == "eqBlock") return p.slider("horizontalSlider_DB1") == 240 && p.slider("horizontalSlider_DB5") == 240;
    return false;
}

} // namespace

class TestDigitalViewSync : public QObject
{
    Q_OBJECT
private slots:
    void init() { fixture(); }

    void announcements_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("refreshed");
        auto row = [](const char *name, int code, int value, const char *change, bool refreshed) {
            QTest::newRow(name) << code << value << QString(change) << refreshed;
        };
        row("low cut freq", MSG_LOW_CUT_FREQ, 0, "lowCutFreq", true);
        row("high cut type", MSG_HIGH_CUT_TYPE, 0, "highCutType", true);
        row("EQ switch", MSG_EQ_SWITCH, 0, "eqOn", true);
        row("EQ band 3", MSG_EQ_BAND, 2, "band3", true);
        row("EQ band out of range", MSG_EQ_BAND, 5, "band3", false);
        row("EQ band negative", MSG_EQ_BAND, -1, "band3", false);
        row("comp switch", MSG_COMP_SWITCH, 0, "compOn", true);
        row("compressor", MSG_COMPRESSOR, 0, "compressor", true);
        row("low shelf", MSG_EQ_SHELF, 0, "lowShelf", true);
        row("shelf side out of range", MSG_EQ_SHELF, 2, "lowShelf", false);
        row("pan", MSG_PAN, 0, "pan", true);
        row("main assign R", MSG_MAIN_ASSIGN, 1, "assignR", true);
        row("main assign side out of range", MSG_MAIN_ASSIGN, 2, "assignR", false);
        row("sub assign 3", MSG_SUB_ASSIGN, 2, "sub3", true);
        row("sub group out of range", MSG_SUB_ASSIGN, 4, "sub3", false);
        row("aux send 7", MSG_AUX_SEND_LEVEL, 6, "aux7", true);
        row("aux send out of range", MSG_AUX_SEND_LEVEL, 8, "aux7", false);
        row("aux pre 3", MSG_AUX_PRE_FADER, 2, "auxPre3", true);
        row("aux pre out of range", MSG_AUX_PRE_FADER, -1, "auxPre3", false);
        row("phase", MSG_PHASE, 0, "phase", true);
        row("aux send row", MSG_DATA, DATA_AUX_SEND_ROW, "auxRow", true);
        row("EQ block", MSG_DATA, DATA_EQ_BLOCK, "eqBlock", true);
        row("other data", MSG_DATA, 5, "eqBlock", false);
        row("gate has no branch", MSG_GATE, 0, "compressor", false);
    }
    void announcements()
    {
        QFETCH(int, code);
        QFETCH(int, value);
        QFETCH(QString, change);
        QFETCH(bool, refreshed);
        Page p;
        p.view.loadChannel(dig());
        mutateInput(change, A::inputParams[dig()]);
        Input_Param before[A::INPUT_COUNT];
        std::memcpy(before, A::inputParams, sizeof before);
        QSignalSpy sent(&p.view, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        p.view.setSynchronized(code, dig(), value, 9, 9, 9, 9);
        QCOMPARE(shown(change, p), refreshed);
        QCOMPARE(sent.count(), 0);
        QVERIFY(std::memcmp(before, A::inputParams, sizeof before) == 0);
        QCOMPARE(bridge.count(), 1);
        QCOMPARE(bridge.at(0), QVariantList({code, dig(), value}));
        // Edits are live again afterwards.
        p.w<QToolButton>("toolButton_comp_sw")->click();
        QCOMPARE(sent.count(), 1);
    }

    void ignoredUnlessTheDigitalChannelIsShown_data()
    {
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
        Page p;
        p.view.loadChannel(dig());
        A::currentChannel = current;
        A::inputParams[channel].pan = 0;
        A::inputParams[dig()].pan = 0;
        QSignalSpy bridge(&p.view, SIGNAL(synchronized(int,int,int)));
        p.view.setSynchronized(MSG_PAN, channel, 0);
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), 100);
        QCOMPARE(bridge.count(), 0);
        // Opening the channel afterwards shows the stored state.
        A::currentChannel = dig();
        p.view.loadChannel(dig());
        QCOMPARE(p.w<QSlider>("horizontalSlider_Pan")->value(), 0);
    }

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
        auto text = [&] {
            QWidget *w = p.view.findChild<QWidget *>(widget);
            if (auto *l = qobject_cast<QLabel *>(w))
                return l->text();
            return static_cast<QAbstractButton *>(w)->text();
        };
        {
            zptest::LanguageGuard ch(":/translations/ch.qm");
            QVERIFY(ch.loaded);
            QCOMPARE(text(), chinese);
        }
        zptest::LanguageGuard en(":/translations/en.qm");
        QVERIFY(en.loaded);
        QCOMPARE(text(), english);
    }

    void phaseTextFollowsItsOwnRefresh()
    {
        Page p;
        p.view.loadChannel(dig());
        zptest::LanguageGuard en(":/translations/en.qm");
        QCOMPARE(p.w<QToolButton>("toolButton_Phase")->text(), QString::fromUtf8("正相"));
        A::inputParams[dig()].phaseInvert = 127;
        p.view.setSynchronized(MSG_PHASE, dig(), 0);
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
        fixture(model);
        A::inputParams[dig()].auxSendLevel[7] = 77;
        Page p;
        p.view.loadChannel(dig());
        for (const QStringList *titles : {&chinese, &english}) {
            zptest::LanguageGuard lang(titles == &english ? ":/translations/en.qm" : ":/translations/ch.qm");
            for (int n = 1; n <= 8; ++n) {
                const bool hidden = n > titles->size();
                auto *title = p.view.findChild<QLabel *>(QString("label_AUX%1_T").arg(n));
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
        QVERIFY(home.pageFor(dig() - 1) != static_cast<DetailPage *>(page));
        QVERIFY(home.pageFor(A::stereo1Channel) != static_cast<DetailPage *>(page));
        QVERIFY(page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
        home.showChannel(dig());
        QCOMPARE(page->currentChannelIndex(), dig());
        QVERIFY(!page->isHidden());
        QSignalSpy sent(&home, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::inputParams[dig()].pan = 10;
        home.setSynchronized(MSG_PAN, dig(), 10);
        QCOMPARE(page->findChild<QSlider *>("horizontalSlider_Pan")->value(), 10);
        QCOMPARE(sent.count(), 0);
        page->findChild<QToolButton *>("toolButton_comp_sw")->click();
        QCOMPARE(sent.count(), 1);
        home.showChannel(3);
        QVERIFY(page->isHidden());
        home.showAllExpand();
        QVERIFY(!page->findChild<QToolButton *>("toolButton_Expand")->isHidden());
    }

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
