// The master effect page and its form: widget tree, loading a return, the
// EQ, cut and send edits with their frames, console changes, the effect
// mode name, the save menu with the user-mode save and the file export, the
// foot switch, the model layouts and the language change.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalMapper>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <cstring>

#include "alldata.h"
#include "chartview.h"
#include "communicationexecute.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "dslider.h"
#include "effview.h"
#include "frameconfirmations.h"
#include "effviewform.h"
#include "filetestutil.h"
#include "framespy.h"
#include "languageguard.h"
#include "loadfxmode.h"
#include "mainview.h"
#include "testutil.h"
#include "transportlink.h"

using A = AllData;
using zptest::hexBytes;
namespace S = DetailStyles;

namespace {

// Copies the whole effect store as raw bytes. Tests take one copy before an action and compare it
// afterwards, so a write to a field nobody thought of checking still shows up.
QByteArray records()
{
    return QByteArray(reinterpret_cast<const char *>(A::effParams), int(sizeof A::effParams));
}

// Distinct values everywhere the page shows something.
void fillRecord(EFF_Param &r, int seed)
{
    // The seed is the engine index, so a page that reads the wrong return shows a number that is
    // off: with seed 1 the low cut is 81 Hz, with seed 0 it is 80 Hz. The switches, the Q values
    // and the main send are the same for each seed.
    r.eqOn = 127;
    r.lowCutFreq = 80 + seed;
    r.highCutFreq = 12000 + seed;
    r.lowCutType = 2;
    r.highCutType = 4;
    for (int b = 0; b < 5; ++b) {
        // Gains are stored in tenths of a dB with 120 as 0 dB, so 100 + 10 * 2 + 1 = 121 for band
        // 3 of seed 1 reads 0.1 dB.
        r.eqGain[b] = 100 + 10 * b + seed;
        // Q is stored in tenths: 11 for the second band reads 1.1 in the spin box.
        r.eqQ[b] = 10 + b;
        r.eqFreq[b] = 200 * (b + 1) + seed;
    }
    // The two shelf flags differ on purpose: low off, high on. A page that swaps them fails the
    // button style checks.
    r.lowShelf = 0;
    r.highShelf = 127;
    // 190 is the send level shown as 0 dB; the send sliders run from 0 to 250.
    r.mainAssign = 190;
    for (int n = 0; n < 8; ++n) {
        r.auxSendLevel[n] = 20 * n + seed;
        // 127 stands for pre-fader and 0 for post-fader, alternating, so sends 2, 4, 6 and 8 start
        // as pre-fader.
        r.auxPreFader[n] = n % 2 ? 127 : 0;
    }
    for (int n = 0; n < 4; ++n)
        r.subAssign[n] = 30 * n + seed;
    // Seed 0 gives mode 3, seed 1 mode 4 and so on, all within the preset range 0 to 20.
    r.modeId = quint8(3 + seed);
    // Modes are held per effect block. Block 3 is the reverb and delay block, so the reverb box
    // has to show index 9 after a load.
    r.modeSelect[3] = 9;
    r.modeSelect[4] = 7;
    r.wahWahParam[4] = 1;
    r.distortionParam[6] = 4;
    r.reverbDelayParam[0] = 127;
    r.reverbDelayParam[10] = 40 + seed;
}

// The chart gets its plot width only from a resize event.
void layOut(Chartview *chart)
{
    // A resize on a widget that is not shown yet leaves its resize event pending until it is
    // shown. These tests mostly keep the chart hidden, so the event is sent by hand and handled
    // before this function returns.
    chart->resize(600, 250);
    QResizeEvent e(QSize(600, 250), QSize());
    QApplication::sendEvent(chart, &e);
}

// Channel number of a return, counted from 0: fx(1) is the second one. It goes through effChannel1
// because the channel numbers depend on the model, as the frames of the foot switch test show.
int fx(int n) { return A::effChannel1 + n; }

// Counts the calls of the form's by-name slots.
class SlotProbe : public QWidget
{
    Q_OBJECT
public:
    // Sum over all slots below; setupUiCallsNoSlot reads it to see whether building the form fires
    // a handler.
    int calls = 0;
public slots:
    // The names follow the on_object_signal pattern that Qt's connectSlotsByName looks for.
    // Renaming a slot or the form widget it refers to breaks the connection, and the count then
    // stays too low.
    void on_horizontalSlider_DB1_valueChanged(int) { ++calls; }
    void on_horizontalSlider_LCut_valueChanged(int) { ++calls; }
    void on_horizontalSlider_HCut_valueChanged(int) { ++calls; }
    void on_comboBox_L_currentIndexChanged(int) { ++calls; }
    void on_comboBox_H_currentIndexChanged(int) { ++calls; }
    void on_comboBox_Reverb_currentIndexChanged(int) { ++calls; }
    void on_comboBox_Mode_currentIndexChanged(int) { ++calls; }
    void on_comboBox_FootSW_currentIndexChanged(int) { ++calls; }
    void on_doubleSpinBox_Q1_editingFinished() { ++calls; }
    void on_lineEdit_EQ_DB1_editingFinished() { ++calls; }
};

// An open link to the console stand-in while it lives.
using Link = zptest::TransportLink;

} // namespace

// Drives an EFF_View through its form widgets, its public slots and simulated console messages,
// then checks three things against each other: the record in AllData, what the widgets show, and
// the frames emitted through CommunicationWrite. AllData is global, so each test starts from a
// store that makePage has reset and filled. A typical test loads a return, attaches a signal spy,
// makes one change, and compares stored value, text and frame.
class TestEffView : public QObject
{
    Q_OBJECT

    Chartview *chart = nullptr;
    // Built on the chart above and using it, so the page is deleted before the chart wherever both
    // go.
    EFF_View *page = nullptr;

    // Valid only while a page exists; after makePage the form belongs to the new page, so pointers
    // fetched earlier are stale.
    Ui_EFF_View *ui() const { return page->form(); }
    // Frames in the order they were emitted, which lets a test check count, order and content in
    // one comparison.
    QList<QByteArray> sent(const QSignalSpy &spy) const { return zptest::sentPayloads(spy); }

    // Builds a fresh store, chart and page for a model. init() calls it with model 0; tests for
    // another model call it again, which is why it first deletes what is there.
    void makePage(int model)
    {
        delete page;
        delete chart;
        // The store is reset and filled before the page is constructed, so whatever the page reads
        // while it is being built is already the test data.
        zptest::resetStore(model);
        for (int e = 0; e < A::EFF_COUNT; ++e)
            fillRecord(A::effParams[e], e);
        // The title turns up again as the title of the message boxes, see connectFirst.
        A::mixerTitle = QStringLiteral("ZP32");
        A::mixerModel = model;
        A::currentChannel = fx(0);
        chart = new Chartview();
        // The chart gets its size before the page uses it. Without a plot width the cut sliders
        // cannot be turned into frequencies, as cutSlidersAndTheAxis shows with a bare chart.
        layOut(chart);
        page = new EFF_View(chart);
        page->resize(1200, 380);
    }

private slots:
    // The export test writes into this folder below the working directory. mkpath also succeeds
    // when the folder is already there.
    void initTestCase() { QDir().mkpath(QStringLiteral("data")); }
    // Qt Test runs this before each test function and again before each data row, so rows do not
    // see each other's edits.
    void init() { makePage(0); }
    void cleanup()
    {
        // Runs after a failed test too. The pointers are cleared because makePage deletes them
        // again at the start of the next test, and deleting null does nothing.
        delete page;
        delete chart;
        page = nullptr;
        chart = nullptr;
        // The model is global; put back so that a ZP20 or ZP24 test does not leave its layout to
        // the next user of the store.
        A::mixerModel = 0;
    }

    // ---- form ----

    void formSizesAndPanels()
    {
        // The form is set up on a plain widget without EFF_View, so the values checked here are
        // those of setupUi alone, before any load overwrites them.
        QWidget host;
        Ui_EFF_View f;
        f.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("EFF_View"));
        QCOMPARE(host.size(), QSize(893, 341));
        QCOMPARE(host.minimumSize(), QSize(690, 0));
        // 16777215 is Qt's largest widget size, so the width is unlimited while the height stops
        // at 380.
        QCOMPARE(host.maximumSize(), QSize(16777215, 380));
        // Equal minimum and maximum make a fixed size; the same holds for the widths of frame_4
        // and the three panels.
        QCOMPARE(f.frame->minimumHeight(), 36);
        QCOMPARE(f.frame->maximumHeight(), 36);
        QCOMPARE(f.frame_4->minimumWidth(), 92);
        QCOMPARE(f.frame_4->maximumWidth(), 92);
        QCOMPARE(f.scrollArea->minimumHeight(), 295);
        QVERIFY(f.scrollArea->widgetResizable());
        QCOMPARE(f.scrollArea->widget(), f.scrollAreaWidgetContents);
        // The three panels side by side need 858 + 896 + 980 = 2734 pixels, more than usual
        // windows give, hence the scroll area around them.
        struct {
            QFrame *panel;
            int width;
        } const panels[] = {{f.frame_EQ, 858}, {f.frame_send, 896}, {f.frame_limiter, 980}};
        for (const auto &p : panels) {
            QCOMPARE(p.panel->minimumWidth(), p.width);
            QCOMPARE(p.panel->maximumWidth(), p.width);
            QCOMPARE(p.panel->minimumHeight(), 275);
            QCOMPARE(p.panel->parentWidget(), f.scrollAreaWidgetContents);
        }
        QCOMPARE(f.tabWidget->geometry(), QRect(300, 5, 671, 265));
        QCOMPARE(f.tabWidget->currentWidget(), f.tab);
        QCOMPARE(f.tabWidget->elideMode(), Qt::ElideLeft);
        const char *const tabs[5] = {"Distortion", "Wah-Wah", "Pitch-shift", "Reverb/Delay", "Mod-Fx"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(f.tabWidget->tabText(i), QString::fromLatin1(tabs[i]));
        QCOMPARE(f.layoutWidget5->geometry(), QRect(10, 70, 281, 192));
        QCOMPARE(f.layoutWidget4->geometry(), QRect(40, 10, 224, 32));
        QCOMPARE(f.toolButton_Save->size(), QSize(100, 30));
        QCOMPARE(f.toolButton_Expand->size(), QSize(80, 30));
        QCOMPARE(f.toolButton_LoadMode->size(), QSize(100, 30));
        // The foot switch box is empty in the form because its entries depend on the return:
        // loading fills in FX1 or FX3 and their partners.
        QCOMPARE(f.comboBox_FootSW->count(), 0);
        QCOMPARE(f.comboBox_Reverb->count(), 12);
        QCOMPARE(f.comboBox_Mode->count(), 8);
        // Five characters are just enough for the longest gain text, "-12.0".
        QCOMPARE(f.lineEdit_EQ_DB1->maxLength(), 5);
        // Compared with a fresh QLineEdit, meaning that the form sets no length limit on the
        // frequency; the range is enforced when the edit is finished.
        QCOMPARE(f.lineEdit_EQ_Freq1->maxLength(), QLineEdit().maxLength());
        QCOMPARE(f.doubleSpinBox_Q3->minimum(), 0.3);
        QCOMPARE(f.doubleSpinBox_Q3->maximum(), 15.0);
        QCOMPARE(f.doubleSpinBox_Q3->decimals(), 1);
        // The two labels keep their minimum width over a smaller maximum.
        host.show();
        // The layouts assign the real widths when the window is shown, so the label widths are
        // meaningless before this point.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(f.label_FootSW->width(), 70);
        QCOMPARE(f.label_T_EQ->width(), 80);
        // A placeholder from the form, not a flat band: 0 dB would be 120. It also matters in
        // setupUiCallsNoSlot, which needs a value other than 50 to make the slider signal.
        QCOMPARE(f.horizontalSlider_DB1->value(), 50);
        QCOMPARE(f.comboBox_L->currentIndex(), 0);
    }

    void formObjectNamesAreUnique()
    {
        // By-name lookup and by-name slot connection take a child by its object name, so a second
        // widget with the same name would make them pick one of the two.
        QWidget host;
        Ui_EFF_View f;
        f.setupUi(&host);
        QSet<QString> names;
        for (QObject *o : host.findChildren<QObject *>()) {
            // Unnamed objects cannot clash, and names with the qt_ prefix are given by Qt itself
            // to inner parts such as a scroll area's viewport.
            if (o->objectName().isEmpty() || o->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QVERIFY2(!names.contains(o->objectName()), qPrintable(o->objectName()));
            names.insert(o->objectName());
        }
        // Layouts are QObjects as well and so are in the search result. This guards against the
        // loop above passing because these names went missing.
        for (const char *n : {"horizontalLayout_39", "horizontalLayout_84", "horizontalLayout_78", "verticalLayout_90",
                              "verticalLayout_61", "verticalLayout_21", "horizontalLayout_12", "horizontalLayout_17"})
            QVERIFY2(names.contains(QLatin1String(n)), n);
    }

    void formSliders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        // The tone slider is the one row with a range that does not start at 0: 52 to 76 is 12
        // steps either side of 64.
        QTest::newRow("pitch tone") << "horizontalSlider_Pitch_Tone" << 52 << 76;
        QTest::newRow("reverb time") << "horizontalSlider_Reverb_TimeDel" << 0 << 127;
        QTest::newRow("distortion") << "horizontalSlider_Distortion_PostGain" << 0 << 127;
        // Send levels share one scale over main, aux and sub: 0 is shown as minus infinity, 190 as
        // 0 dB and 250 as +10 dB.
        QTest::newRow("main send") << "horizontalSlider_MAIN_VOL_SEND" << 0 << 250;
        QTest::newRow("aux 8 send") << "horizontalSlider_AUX8_VOL_SEND" << 0 << 250;
        QTest::newRow("sub 4 send") << "horizontalSlider_SUB_VOL_SEND_4" << 0 << 250;
        // 240 steps of a tenth of a dB cover -12 to +12 dB.
        QTest::newRow("gain") << "horizontalSlider_DB5" << 0 << 240;
        // The cut sliders hold a position along the chart's frequency axis, not hertz: 0 maps to
        // 20 Hz and 1000 to 20000 Hz.
        QTest::newRow("low cut") << "horizontalSlider_LCut" << 0 << 1000;
        QTest::newRow("high cut") << "horizontalSlider_HCut" << 0 << 1000;
    }
    void formSliders()
    {
        QFETCH(QString, name);
        QFETCH(int, lo);
        QFETCH(int, hi);
        QWidget host;
        Ui_EFF_View f;
        f.setupUi(&host);
        // findChild matches both name and class, so a slider that became a plain QSlider is
        // reported here as missing.
        auto *s = host.findChild<DSlider *>(name);
        QVERIFY(s);
        QCOMPARE(s->minimum(), lo);
        QCOMPARE(s->maximum(), hi);
    }

    // Built under English, the texts without an English form read the same.
    void formTextsInEnglish()
    {
        // The translator has to be in place before setupUi, since the texts are looked up while
        // the form is built.
        zptest::LanguageGuard english(":/translations/en.qm");
        QVERIFY(english.loaded);
        QWidget host;
        Ui_EFF_View f;
        f.setupUi(&host);
        // No English form exists for this text, so the source string is shown unchanged. The same
        // goes for the two other Chinese texts below.
        QCOMPARE(f.label_T_GAIN->text(), QStringLiteral("增益（dB）："));
        QCOMPARE(f.label_T_SUB1->text(), QStringLiteral("编助1："));
        QCOMPARE(f.label_AUX3_VOL->text(), QStringLiteral("100Hz"));
        QCOMPARE(f.toolButton_Save->text(), QStringLiteral("FxSave"));
        QCOMPARE(f.toolButton_LoadMode->text(), QStringLiteral("预置 - 20"));
        QCOMPARE(f.comboBox_H->itemText(6), QStringLiteral("Lnkwtz-24dB"));
        QCOMPARE(f.toolButton_Expand->text(), QStringLiteral("Expand"));
        QCOMPARE(f.pushButton_Fx->text(), QStringLiteral("Fx"));
        QCOMPARE(f.label_T_MAIN->text(), QStringLiteral("MAIN："));
        QCOMPARE(f.label_T_AUX8->text(), QStringLiteral("AUX8："));
        QCOMPARE(f.toolButton_auxiliary_Fader1->text(), QStringLiteral("Pre"));
        QCOMPARE(f.toolButton_Mode_SW->text(), QStringLiteral("ON"));
    }

    void setupUiCallsNoSlot()
    {
        // setupUi gives sliders and boxes their starting values. If the by-name connections
        // existed before that, those values would reach the handlers as if the user had made
        // edits.
        SlotProbe probe;
        Ui_EFF_View f;
        f.setupUi(&probe);
        QCOMPARE(probe.calls, 0);
        // These two changes prove that the connections do exist after setupUi; otherwise the zero
        // above could simply mean that nothing was connected.
        f.horizontalSlider_DB1->setValue(60);
        f.comboBox_Reverb->setCurrentIndex(2);
        QCOMPARE(probe.calls, 2);
    }

    // ---- construction and loading ----

    void nothingBeforeALoad()
    {
        // -1 means that no return is loaded. The slots use it to tell that there is no record to
        // edit.
        QCOMPARE(page->engine(), -1);
        QVERIFY(!ui()->pushButton_EQ->isEnabled());
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QByteArray before = records();
        // Run once with a return as current channel and once with a channel that is no return, so
        // that the page does not start to act just because a return is current.
        for (int current : {fx(0), A::stereo2Channel}) {
            A::currentChannel = current;
            // The console's messages of what the store holds: it stays.
            zptest::consoleSays(*page, zptest::codeMessageWith([] {}, MSG_EQ_BAND, fx(0), 1));
            // Carries the value the store already holds, so the byte comparison at the end stays
            // valid even though the message is processed.
            zptest::consoleSays(*page, {MSG_FX_PARAM, fx(0), 3, 1, A::effParams[0].reverbDelayParam[1]});
            page->onParamInit();
        }
        QCOMPARE(ui()->toolButton_LoadMode->text(), QStringLiteral("预置 - 20"));
        // No switch or block slot acts before a load.
        ui()->toolButton_eq_sw->click();
        // Clicks run the same slots as a user's press. Without the check for a loaded return they
        // would index the effect records with -1.
        ui()->toolButton_ls1->click();
        ui()->toolButton_auxiliary_Fader2->click();
        ui()->toolButton_Reverb_SW->click();
        page->allSliderSlot_Vol(3);
        // Armed in case a box does appear: the test then fails on the seen flag instead of hanging
        // in a modal dialog.
        zptest::answerNextMessageBox(QMessageBox::Ok, 300);
        page->SaveMenu_slot(21);
        page->on_toolButton_LoadMode_clicked();
        // A box or file dialog opens modally inside the call, where the
        // answerer takes it, or from a queued signal, which runs before the
        // marker posted behind it: none came when the marker is through.
        QVERIFY(zptest::runQueuedEvents());
        // Disarms the answerer that was not needed, so that it does not take a box belonging to a
        // later test.
        zptest::stopAnswering();
        QVERIFY(!zptest::lastAnsweredBox().seen);
        QCOMPARE(records(), before);
        QCOMPARE(spy.count(), 0);
    }

    void loadingTheSecondReturn()
    {
        // Attached before the load, because a load moves nearly every slider and box, and none of
        // those moves may go out as an edit.
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QByteArray before = records();
        A::currentChannel = fx(1);
        page->loadChannel(fx(1));
        QCOMPARE(page->engine(), 1);
        // The mode dialog works on its own channel number and must follow the page, or it would
        // act on the return loaded before.
        QCOMPARE(page->modeDialog()->engineChannel(), fx(1));
        QCOMPARE(ui()->tabWidget->currentWidget(), ui()->tab_4);
        // -1 stands for no handle selected.
        QCOMPARE(chart->selectedPoint(), -1);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(records(), before);

        const EFF_Param &r = A::effParams[1];
        // Band 3 of seed 1 holds 100 + 20 + 1 = 121, so the slider sits at 121 and the text reads
        // 0.1.
        QCOMPARE(ui()->horizontalSlider_DB3->value(), r.eqGain[2]);
        QCOMPARE(ui()->lineEdit_EQ_DB3->text(), QString::number(A::valueToGain(r.eqGain[2]), 'f', 1));
        // 200 * 5 + 1 = 1001, the fifth band of seed 1.
        QCOMPARE(ui()->lineEdit_EQ_Freq5->text(), QStringLiteral("1001"));
        QCOMPARE(ui()->doubleSpinBox_Q2->value(), 1.1);
        QCOMPARE(ui()->label_LCut->text(), QStringLiteral("81Hz"));
        QCOMPARE(ui()->label_HCut->text(), QStringLiteral("12001Hz"));
        QCOMPARE(ui()->comboBox_L->currentIndex(), 2);
        QCOMPARE(ui()->comboBox_H->currentIndex(), 4);
        QCOMPARE(ui()->label_MAIN_VOL_SEND->text(), QStringLiteral("0dB"));
        // Send 4 and sub 3 both come to 61 here: 20 * 3 + 1 and 30 * 2 + 1.
        QCOMPARE(ui()->horizontalSlider_AUX4_VOL_SEND->value(), 61);
        QCOMPARE(ui()->horizontalSlider_SUB_VOL_SEND_3->value(), 61);
        // Send 2 is filled with 127 and send 1 with 0, so the captions read pre-fader and
        // post-fader.
        QCOMPARE(ui()->toolButton_auxiliary_Fader2->text(), QStringLiteral("推子前"));
        QCOMPARE(ui()->toolButton_auxiliary_Fader1->text(), QStringLiteral("推子后"));
        // Mode id 4, which is 3 plus the seed, looked up in the preset names.
        QCOMPARE(ui()->toolButton_LoadMode->text(), QStringLiteral("小房间 2"));
        QCOMPARE(ui()->comboBox_Reverb->currentIndex(), 9);
        QVERIFY(ui()->horizontalSlider_Reverb_Feedback->isEnabled());
        QCOMPARE(ui()->comboBox_FootSW->count(), 3);
        QCOMPARE(ui()->comboBox_FootSW->itemText(2), QStringLiteral("FX1 + FX2"));
        // The stored foot switch value counts from 1 and the box from 0.
        QCOMPARE(ui()->comboBox_FootSW->currentIndex(), A::effFootSwitch12 - 1);
        QCOMPARE(ui()->toolButton_ls5->styleSheet(), S::sheet(S::styleShelfOn));
        QCOMPARE(ui()->toolButton_ls1->styleSheet(), S::sheet(S::styleShelfOff));

        // Another channel changes nothing.
        page->loadChannel(A::stereo2Channel);
        // The first channel number past the returns tests the upper bound; a slip there would read
        // behind the last record.
        page->loadChannel(A::lastEffChannel + 1);
        QCOMPARE(page->engine(), 1);
        QCOMPARE(spy.count(), 0);
    }

    void engineThreeAndFourFollowTheSecondFootSwitch()
    {
        // Returns 3 and 4 share one foot switch value, returns 1 and 2 the other. The stored 2
        // becomes index 1.
        A::effFootSwitch34 = 2;
        page->loadChannel(fx(3));
        QCOMPARE(ui()->comboBox_FootSW->itemText(0), QStringLiteral("FX3"));
        QCOMPARE(ui()->comboBox_FootSW->currentIndex(), 1);
        // 7 would be index 6 in a box of three entries. QComboBox then selects nothing, which is
        // the wanted display for a value that has no entry.
        A::effFootSwitch34 = 7;
        page->loadChannel(fx(2));
        QCOMPARE(ui()->comboBox_FootSW->currentIndex(), -1);
    }

    // ---- EQ edits ----

    void typedGain_data()
    {
        // Typed gains are limited to -12 to +12 dB and cut, not rounded, to a tenth after the
        // shift: -3.25 gives 87.5, stored as 87 and shown as -3.3, while 1.05 gives 130.5, stored
        // as 130 and shown as 1.0. Text that is no number counts as 0 dB.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above") << "13" << 240 << "12.0";
        QTest::newRow("below") << "-20" << 0 << "-12.0";
        QTest::newRow("no number") << "abc" << 120 << "0.0";
        QTest::newRow("cut -3.25") << "-3.25" << 87 << "-3.3";
        QTest::newRow("cut 1.05") << "1.05" << 130 << "1.0";
    }
    void typedGain()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // setText does not emit editingFinished, so the signal is emitted by hand to stand for
        // Enter or leaving the field.
        ui()->lineEdit_EQ_DB1->setText(text);
        emit ui()->lineEdit_EQ_DB1->editingFinished();
        QCOMPARE(A::effParams[0].eqGain[0], stored);
        QCOMPARE(ui()->lineEdit_EQ_DB1->text(), shown);
        QCOMPARE(ui()->horizontalSlider_DB1->value(), stored);
        // The moved slider sends first, then the edit: two equal band frames.
        const QByteArray frame = QByteArray::fromHex("0923") + char(0) + char(stored) + char(10)
                                 + QByteArray::fromHex("00C8");
        // The rest of the frame is the untouched part of the band: index 0, Q 10 and 200 Hz as 00
        // C8, high byte first. The record starts at gain 100 and no row stores 100, so the slider
        // moves in each row and two frames are due.
        QCOMPARE(sent(spy), (QList<QByteArray>{frame, frame}));
        QCOMPARE(chart->selectedPoint(), 0);
        // The gain already shown goes out once.
        spy.clear();
        // The slider is already at this value and emits nothing, which leaves the frame of the
        // edit itself.
        emit ui()->lineEdit_EQ_DB1->editingFinished();
        QCOMPARE(spy.count(), 1);
    }

    void typedFrequencyAndQ()
    {
        page->loadChannel(fx(0));
        // Below range, above range, and a fraction: the limits are 20 and 20000 Hz, and 440.7 is
        // cut to 440. The field is rewritten with what was stored.
        const struct {
            const char *text;
            int hz;
        } cases[] = {{"15", 20}, {"25000", 20000}, {"440.7", 440}};
        for (const auto &c : cases) {
            ui()->lineEdit_EQ_Freq2->setText(QString::fromLatin1(c.text));
            emit ui()->lineEdit_EQ_Freq2->editingFinished();
            QCOMPARE(A::effParams[0].eqFreq[1], c.hz);
            QCOMPARE(ui()->lineEdit_EQ_Freq2->text(), QString::number(c.hz));
        }
        // As with setText, setting the value is not the end of an edit; the signal after it is
        // what stores 2.3 as 23 tenths.
        ui()->doubleSpinBox_Q4->setValue(2.3);
        emit ui()->doubleSpinBox_Q4->editingFinished();
        QCOMPARE(A::effParams[0].eqQ[3], 23);
    }

    void chartDragSendsThreeFrames()
    {
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        GEQ_Param p;
        p.index = 2;
        p.gain = 3.0f;
        p.q = 2.26f;
        p.freq = 1500;
        // 3.0 dB becomes 150 (96 hex), Q 2.26 is cut to 22 (16 hex) and 1500 Hz is 05 DC. One call
        // sends three equal frames, each with the whole band in its final state, so the record
        // must be complete before the first one goes out.
        page->setEQParam(p);
        QCOMPARE(A::effParams[0].eqGain[2], 150);
        QCOMPARE(A::effParams[0].eqQ[2], 22);
        QCOMPARE(A::effParams[0].eqFreq[2], 1500);
        const QByteArray frame = hexBytes("09 23 02 96 16 05 DC");
        QCOMPARE(sent(spy), (QList<QByteArray>{frame, frame, frame}));
        QCOMPARE(ui()->lineEdit_EQ_DB3->text(), QStringLiteral("3.0"));

        // The low-cut handle: one frame, the slider follows without sending.
        spy.clear();
        // 100 is the chart's index for the low-cut handle, outside the band indexes 0 to 4. The
        // frequency travels in two bytes, 120 as 00 78.
        p.index = 100;
        p.freq = 120;
        page->setEQParam(p);
        QCOMPARE(A::effParams[0].lowCutFreq, 120);
        QCOMPARE(ui()->label_LCut->text(), QStringLiteral("120Hz"));
        QCOMPARE(sent(spy), QList<QByteArray>{hexBytes("04 23 00 78")});
        spy.clear();
        // 7 is neither a band nor a cut handle and must be dropped before it is used as an array
        // index.
        p.index = 7;
        page->setEQParam(p);
        QCOMPARE(spy.count(), 0);
    }

    void cutSlidersAndTheAxis()
    {
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The slider position is turned into a frequency by the chart, so this needs the plot that
        // layOut provided. The two ends of the slider have to hit the limits exactly.
        ui()->horizontalSlider_HCut->setValue(1000);
        QCOMPARE(A::effParams[0].highCutFreq, 20000);
        QCOMPARE(ui()->label_HCut->text(), QStringLiteral("20000Hz"));
        ui()->horizontalSlider_HCut->setValue(0);
        QCOMPARE(A::effParams[0].highCutFreq, 20);
        // Only the last frame is compared here; 20 Hz is 00 14.
        QCOMPARE(sent(spy).last(), hexBytes("05 23 00 14"));

        // A chart without a plot yet gives no frequency: nothing is stored.
        Chartview bare;
        // Declared after its chart, so it is destroyed first, in the same order as in cleanup.
        EFF_View other(&bare);
        other.loadChannel(fx(1));
        QSignalSpy otherSpy(&other, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QByteArray before = records();
        other.form()->horizontalSlider_LCut->setValue(500);
        QCOMPARE(records(), before);
        QCOMPARE(otherSpy.count(), 0);
    }

    void switches()
    {
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // A value other than 0 and 127: the switch has to treat anything but 0 as on, so the click
        // leads to 0.
        A::effParams[0].eqOn = 1;
        ui()->toolButton_eq_sw->click();
        QCOMPARE(A::effParams[0].eqOn, 0);
        QCOMPARE(ui()->toolButton_eq_sw->text(), QStringLiteral("关"));
        // Send 3 starts at 0, post-fader, and the press stores and sends 127.
        ui()->toolButton_auxiliary_Fader3->click();
        QCOMPARE(A::effParams[0].auxPreFader[2], 127);
        // A shelf press on a band that is a shelf already goes out again.
        chart->setSelectedPoint(3);
        // The band is made a shelf in the record beforehand, so the press changes no value. It
        // still has to send the frame and move the selection from point 3 to the first band.
        A::effParams[0].lowShelf = 127;
        ui()->toolButton_ls1->click();
        QCOMPARE(chart->selectedPoint(), 0);
        ui()->toolButton_pass5->click();
        QCOMPARE(A::effParams[0].highShelf, 0);
        QCOMPARE(ui()->toolButton_pass5->styleSheet(), S::sheet(S::styleShelfOn));
        // In the shelf frames the third byte tells the end, 0 for low and 1 for high, and the
        // fourth the state, 7F for shelf.
        QCOMPARE(sent(spy), (QList<QByteArray>{hexBytes("08 23 00"), hexBytes("15 23 02 7F"),
                                                hexBytes("0F 23 00 7F"), hexBytes("0F 23 01 00")}));
    }

    // ---- sends ----

    void sends()
    {
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Send 1 starts at 0 in this record, so moving to 190 is a real change and emits a frame;
        // setting an equal value would emit none.
        ui()->horizontalSlider_AUX1_VOL_SEND->setValue(190);
        QCOMPARE(A::effParams[0].auxSendLevel[0], 190);
        QCOMPARE(ui()->label_AUX1_VOL->text(), QStringLiteral("0dB"));
        ui()->horizontalSlider_AUX1_VOL_SEND->setValue(0);
        QCOMPARE(ui()->label_AUX1_VOL->text(), QStringLiteral("- ∞"));
        ui()->horizontalSlider_AUX1_VOL_SEND->setValue(250);
        QCOMPARE(ui()->label_AUX1_VOL->text(), QStringLiteral("+10.0dB"));
        ui()->horizontalSlider_MAIN_VOL_SEND->setValue(100);
        ui()->horizontalSlider_SUB_VOL_SEND_3->setValue(77);
        QCOMPARE(A::effParams[0].mainAssign, 100);
        QCOMPARE(A::effParams[0].subAssign[2], 77);
        // The third byte is the send index: 00 for aux 1, 02 for sub 3. The fourth is the level as
        // stored, 190 as BE, 250 as FA and 77 as 4D.
        QCOMPARE(sent(spy), (QList<QByteArray>{hexBytes("14 23 00 BE"), hexBytes("14 23 00 00"),
                                                hexBytes("14 23 00 FA"), hexBytes("12 23 00 64"),
                                                hexBytes("13 23 02 4D")}));
    }

    void modelLayouts_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<QString>("lastTitle");
        // On ZP24 and ZP20 each row is a stereo pair: five rows reach 9/10, four reach 7/8. ZP32
        // has eight rows that end with a pair as well, so the caption cannot be worked out from
        // the row number alone.
        QTest::newRow("ZP32") << 0 << 8 << 896 << "辅助9/10：";
        QTest::newRow("ZP24") << 1 << 5 << 672 << "辅助9/10：";
        QTest::newRow("ZP20") << 2 << 4 << 672 << "辅助7/8：";
    }
    void modelLayouts()
    {
        QFETCH(int, model);
        QFETCH(int, rows);
        QFETCH(int, minWidth);
        QFETCH(QString, lastTitle);
        // Replaces the model 0 page that init() has just built.
        makePage(model);
        // Before any load: relabelled and laid out, no switch restyled.
        page->retranslate();
        QCOMPARE(ui()->toolButton_eq_sw->styleSheet(), S::sheet(S::styleGreenButton6));
        QCOMPARE(ui()->frame_send->minimumWidth(), minWidth);
        QLabel *titles[8] = {ui()->label_T_AUX1, ui()->label_T_AUX2, ui()->label_T_AUX3, ui()->label_T_AUX4,
                             ui()->label_T_AUX5, ui()->label_T_AUX6, ui()->label_T_AUX7, ui()->label_T_AUX8};
        QSlider *sliders[8] = {ui()->horizontalSlider_AUX1_VOL_SEND, ui()->horizontalSlider_AUX2_VOL_SEND,
                               ui()->horizontalSlider_AUX3_VOL_SEND, ui()->horizontalSlider_AUX4_VOL_SEND,
                               ui()->horizontalSlider_AUX5_VOL_SEND, ui()->horizontalSlider_AUX6_VOL_SEND,
                               ui()->horizontalSlider_AUX7_VOL_SEND, ui()->horizontalSlider_AUX8_VOL_SEND};
        for (int n = 0; n < 8; ++n) {
            // Caption and slider of a row are hidden together; a row left half visible would fail
            // one of the two checks.
            QCOMPARE(titles[n]->isHidden(), n >= rows);
            QCOMPARE(sliders[n]->isHidden(), n >= rows);
        }
        QCOMPARE(titles[rows - 1]->text(), lastTitle);
        if (model > 0)
            QCOMPARE(titles[0]->text(), QStringLiteral("辅助1/2："));
        // Row n still edits aux send n - 1, whatever its caption says.
        page->loadChannel(fx(1));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        sliders[1]->setValue(33);
        QCOMPARE(A::effParams[1].auxSendLevel[1], 33);
        // Only send index and level are compared, 01 and 33 as 21 hex. The channel byte before
        // them differs between the models.
        QCOMPARE(sent(spy).last().mid(2, 2), hexBytes("01 21"));
    }

    // ---- console changes ----

    void consoleChanges()
    {
        A::currentChannel = fx(0);
        page->loadChannel(fx(0));
        // Stays at zero until the page's own edit further down: showing a change that came from
        // the console must not send it back.
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        EFF_Param &r = A::effParams[0];
        using zptest::consoleSays;

        // A band message for the first return in which band 4 has gain 200, that is (200 - 120) /
        // 10 = 8.0 dB.
        const QByteArray band4 = zptest::codeMessageWith([&r] { r.eqGain[3] = 200; }, MSG_EQ_BAND, fx(0), 3);
        consoleSays(*page, band4);
        QCOMPARE(ui()->lineEdit_EQ_DB4->text(), QStringLiteral("8.0"));
        QCOMPARE(chart->selectedPoint(), 3);
        // Bands outside 0..4 change nothing.
        for (int band : {5, 255, 30}) {
            // Byte 2 of the message is the band. 5 is the first value past the end, and 255 would
            // turn into -1 if read as a signed byte.
            consoleSays(*page, zptest::withByte(band4, 2, band));
            QCOMPARE(chart->selectedPoint(), 3);
        }
        consoleSays(*page, {MSG_EQ_SWITCH, fx(0), 0});
        QCOMPARE(ui()->toolButton_eq_sw->text(), QStringLiteral("关"));
        consoleSays(*page, {MSG_AUX_SEND_LEVEL, fx(0), 7, 150});
        QCOMPARE(ui()->horizontalSlider_AUX8_VOL_SEND->value(), 150);
        // One past the eight sends; the message must be dropped instead of reaching a ninth
        // slider.
        consoleSays(*page, {MSG_AUX_SEND_LEVEL, fx(0), 8, 150});
        consoleSays(*page, {MSG_SUB_ASSIGN, fx(0), 1, 5});
        QCOMPARE(ui()->horizontalSlider_SUB_VOL_SEND_2->value(), 5);
        // Block 3, parameter 10, value 100: the message reaches both the record and the slider.
        consoleSays(*page, {MSG_FX_PARAM, fx(0), 3, 10, 100});
        QCOMPARE(int(r.reverbDelayParam[10]), 100);
        QCOMPARE(ui()->horizontalSlider_Reverb_TimeDel->value(), 100);
        consoleSays(*page, {MSG_FX_BLOCK_SWITCH, fx(0), 2, 0});
        QCOMPARE(ui()->toolButton_Pitch_SW->text(), QStringLiteral("关"));
        // Addressed to the second return while the first is shown. The two share one foot switch,
        // so the box has to follow: 3 becomes index 2.
        consoleSays(*page, {MSG_FOOT_SWITCH, fx(1), 3});
        QCOMPARE(ui()->comboBox_FootSW->currentIndex(), 2);
        // The console's aux send rows, each for every channel.
        for (int n = 0; n < 8; ++n) {
            // Each row message covers one aux send and holds one byte for each channel from 0 on.
            // Only the shown return gets a value other than 0, 11 + n, so reading a neighbouring
            // channel would show 0; send 3 is row 2 and reads 13.
            QByteArray row = zptest::payloadOf({MSG_DATA, DATA_AUX_SEND_ROW, n});
            for (int i = 0; i <= A::lastEffChannel; ++i)
                row.append(char(i == fx(0) ? 11 + n : 0));
            consoleSays(*page, row);
        }
        QCOMPARE(ui()->horizontalSlider_AUX3_VOL_SEND->value(), 13);
        QCOMPARE(spy.count(), 0);

        // A block switch of another return leaves the page working.
        consoleSays(*page, {MSG_FX_BLOCK_SWITCH, fx(2), 1, 127});
        // A slider move afterwards proves that the page still edits its own return: channel 23,
        // block 3, parameter 9, value 3.
        ui()->horizontalSlider_Reverb_PreLP->setValue(3);
        QCOMPARE(sent(spy), QList<QByteArray>{hexBytes("20 23 03 09 03")});

        // Another return's band changes nothing shown.
        spy.clear();
        const QString band1 = ui()->lineEdit_EQ_DB1->text();
        // The message is about the second return, so the page showing the first must keep its
        // text.
        consoleSays(*page, zptest::codeMessageWith([] { A::effParams[1].eqGain[0] = 0; }, MSG_EQ_BAND, fx(1), 0));
        QCOMPARE(ui()->lineEdit_EQ_DB1->text(), band1);
        QCOMPARE(spy.count(), 0);
    }

    // The dispatcher stores the other return's cut type; the page shows its own.
    void consoleCutTypeOfTheOtherReturn()
    {
        for (int e = 0; e < A::EFF_COUNT; ++e)
            fillRecord(A::effParams[e], e);
        A::currentChannel = fx(0);
        page->loadChannel(fx(0));
        // The expected store is made by setting the one field, taking the copy and putting the
        // field back. The comparison then shows that the message changed this byte and no other.
        A::effParams[1].highCutType = 6;
        const QByteArray
        expected = records();
        A::effParams[1].highCutType = 4;
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // 24 is the second return, one above the first at 23; 06 is the new high-cut type.
        zptest::consoleSays(*page, hexBytes("07 24 06"));
        QCOMPARE(records(), expected);
        QCOMPARE(ui()->comboBox_H->currentIndex(), 4);
        QCOMPARE(spy.count(), 0);
    }

    void paramInitReloadsTheChartOnlyOnShow()
    {
        A::currentChannel = fx(0);
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        EFF_Param &r = A::effParams[0];
        r.reverbDelayParam[1] = 99;
        r.eqGain[0] = 240;
        // The chart is shared by the pages. While a channel of another page is current, this page
        // may refresh its own widgets but must leave the curve alone.
        A::currentChannel = 3; // another page on show
        page->onParamInit();
        QCOMPARE(ui()->horizontalSlider_Reverb_LevelRev->value(), 99);
        // The curve still has the loaded gain of 100, which is -2 dB, and not the 240 just written
        // to the record.
        QVERIFY(chart->getGEQData().gain[0] < 12.0f);
        A::currentChannel = fx(0);
        page->onParamInit();
        QCOMPARE(chart->getGEQData().gain[0], 12.0f);
        QCOMPARE(ui()->lineEdit_EQ_DB1->text(), QStringLiteral("12.0"));
        QCOMPARE(spy.count(), 0);
    }

    void reloadEqTakesShelvesAndCuts()
    {
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        EFF_Param &r = A::effParams[0];
        // Both flags are the opposite of what fillRecord set, so all four shelf buttons have to
        // change.
        r.lowShelf = 127;
        r.highShelf = 0;
        r.lowCutFreq = 300;
        r.highCutType = 1;
        r.eqFreq[4] = 9000;
        // A selection is set first so that clearing it by the reload can be seen.
        chart->setSelectedPoint(2);
        page->reloadEQ();
        QCOMPARE(ui()->toolButton_ls1->styleSheet(), S::sheet(S::styleShelfOn));
        QCOMPARE(ui()->toolButton_pass1->styleSheet(), S::sheet(S::styleShelfOff));
        QCOMPARE(ui()->toolButton_ls5->styleSheet(), S::sheet(S::styleShelfOff));
        QCOMPARE(ui()->toolButton_pass5->styleSheet(), S::sheet(S::styleShelfOn));
        QCOMPARE(ui()->label_LCut->text(), QStringLiteral("300Hz"));
        QCOMPARE(ui()->horizontalSlider_LCut->value(), chart->cutSliderPos(0));
        QCOMPARE(ui()->comboBox_H->currentIndex(), 1);
        QCOMPARE(ui()->lineEdit_EQ_Freq5->text(), QStringLiteral("9000"));
        // In the chart data the cut arrays hold the low cut at 0 and the high cut at 1, and a
        // band's type is its shelf flag.
        const GEQ_Data d = chart->getGEQData();
        QCOMPARE(d.cutFreq[0], 300.0f);
        QCOMPARE(d.cutType[1], 1);
        QCOMPARE(d.type[0], 127);
        QCOMPARE(d.type[4], 0);
        QCOMPARE(chart->selectedPoint(), -1);
        QCOMPARE(spy.count(), 0);
    }

    void focusSelectsHandles()
    {
        page->loadChannel(fx(0));
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        // The focus event is sent directly, because a widget in a window that is not shown gets no
        // real focus.
        QApplication::sendEvent(ui()->horizontalSlider_DB5, &in);
        QCOMPARE(chart->selectedPoint(), 4);
        // The cut handle has index 100, the same number that setEQParam accepts for the low cut.
        QApplication::sendEvent(ui()->horizontalSlider_LCut, &in);
        QCOMPARE(chart->selectedPoint(), 100);
        QApplication::sendEvent(ui()->horizontalSlider_HCut, &in);
        QCOMPARE(chart->selectedPoint(), 100);
    }

    void sectionButtons()
    {
        // Narrower than the three panels together, so there is something to scroll.
        page->resize(900, 341);
        page->loadChannel(fx(0));
        page->show();
        // The scroll range is worked out by the layout when the window appears; before that the
        // maximum checked below may still be 0.
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QScrollBar *bar = ui()->scrollArea->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // The button stops the view this many pixels before the panel, so its edge stays visible.
        const int margin = 2;
        ui()->pushButton_Fx->click();
        const int fxStart = ui()->frame_limiter->x();
        // The bar cannot go past its maximum, so when the last panel starts beyond that the view
        // ends at the maximum.
        QCOMPARE(bar->value(), fxStart < bar->maximum() ? fxStart - margin : bar->maximum());
        QVERIFY(!ui()->pushButton_Fx->isEnabled());
        ui()->pushButton_EQ->click();
        QCOMPARE(bar->value(), 0);
        QVERIFY(!ui()->pushButton_EQ->isEnabled());
        // Scrolling by hand has to update the buttons as well: the button of the section in view
        // is the disabled one.
        bar->setValue(bar->maximum());
        QVERIFY(!ui()->pushButton_Fx->isEnabled());
        QVERIFY(ui()->pushButton_EQ->isEnabled());
        bar->setValue(ui()->frame_send->x() + 10);
        QVERIFY(!ui()->pushButton_send->isEnabled());

        // With the send panel past the scroll range, its button scrolls to the end.
        page->resize(2500, 341);
        // The new range arrives through the event loop after the resize, so the test waits for it.
        // At 2500 pixels only a small part of the panels is left to scroll.
        QTRY_VERIFY(bar->maximum() < ui()->frame_send->x());
        ui()->pushButton_send->click();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!ui()->pushButton_send->isEnabled());
    }

    // ---- effect engine (one line each over the engine module) ----

    void engineEdits()
    {
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Stored 0 does not mean 0 ms: the shortest time of this mode is shown as 18 ms.
        ui()->horizontalSlider_Reverb_TimeDel->setValue(0);
        QCOMPARE(ui()->label_Reverb_TimeDel_V->text(), QStringLiteral("18 ms"));
        // Choosing a mode also fills the block's record with that mode's defaults, here 15 for
        // parameter 10. One frame with the mode goes out, not one for each parameter.
        ui()->comboBox_Reverb->setCurrentIndex(7);
        QCOMPARE(A::effParams[0].reverbDelayParam[10], quint8(15));
        ui()->radioButton_Tubel1->click();
        // The second click hits a button that is already checked and must add no frame; the list
        // below has one for both clicks.
        ui()->radioButton_Tubel1->click();
        A::effParams[0].wahWahParam[0] = 1;
        ui()->toolButton_WahWah_SW->click();
        QCOMPARE(A::effParams[0].wahWahParam[0], quint8(0));
        // Writes the defaults of block 3, mode 9 into the record without a frame.
        page->applyModeDefaults(3, 9);
        QCOMPARE(A::effParams[0].reverbDelayParam[11], quint8(74));
        page->showWahWahType(0);
        QVERIFY(ui()->radioButton_LPF->isChecked());
        // 9 matches no type button, so the button checked before must not stay checked.
        page->showDistortionType(9);
        QVERIFY(!ui()->radioButton_Tubel1->isChecked());
        // Which sliders of the modulation block can be used depends on the mode: mode 2 has a
        // tremolo shape but no level.
        page->showModeParams(4, 2);
        QVERIFY(!ui()->horizontalSlider_Mod_Level->isEnabled());
        QVERIFY(ui()->horizontalSlider_Mod_TremShape->isEnabled());
        // The byte after the channel is the block: 3 for reverb, 1 for distortion, 0 for wah-wah.
        // This order differs from the order of the tabs, where distortion comes first.
        QCOMPARE(sent(spy), (QList<QByteArray>{hexBytes("20 23 03 0A 00"), hexBytes("1E 23 03 07"),
                                                hexBytes("20 23 01 06 02"), hexBytes("1D 23 00 00")}));
    }

    // ---- mode name, mode dialog, save, export, foot switch ----

    void modeNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        // Ids 0 to 20 are presets with names of their own. From 21 on they are user modes,
        // numbered id - 20, so 21 is user 1 and 40 is user 20.
        QTest::newRow("0") << 0 << "房间 1";
        QTest::newRow("12") << 12 << "混响 + 延时 4";
        QTest::newRow("20") << 20 << "会议";
        QTest::newRow("21") << 21 << "用户 - 1";
        QTest::newRow("40") << 40 << "用户 - 20";
    }
    void modeNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        // Without a loaded return there is no mode id to look up, and the button keeps the text
        // from the form.
        page->SetFxIDText();
        QCOMPARE(ui()->toolButton_LoadMode->text(), QStringLiteral("预置 - 20"));
        A::effParams[2].modeId = quint8(id);
        page->loadChannel(fx(2));
        QCOMPARE(ui()->toolButton_LoadMode->text(), name);
        // User modes are left out because their ids lie outside the preset names.
        if (id <= 20)
            QCOMPARE(page->presetModeName(id), name);
    }

    void modeDialogSignals()
    {
        page->loadChannel(fx(1));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        LoadFxMode *dialog = page->modeDialog();
        QCOMPARE(dialog->parent(), page);
        A::effParams[1].modeId = 27;
        // The dialog's signals are emitted by name, which tests the page's connections without
        // opening the dialog.
        QMetaObject::invokeMethod(dialog, "SetFxIDText");
        QCOMPARE(ui()->toolButton_LoadMode->text(), QStringLiteral("用户 - 7"));
        // Written straight into the record; the label changes only when updateEffData makes the
        // page read the record again.
        A::effParams[1].modeFxParam[6] = 127;
        QMetaObject::invokeMethod(dialog, "updateEffData");
        QCOMPARE(ui()->label_Mode_Rate_V->text(), QStringLiteral("5.80 Hz"));
        QMetaObject::invokeMethod(dialog, "CommunicationWrite", Q_ARG(QByteArray, hexBytes("65 82 48 01")),
                                  Q_ARG(QByteArray, hexBytes("01 02")));
        // The page passes the dialog's frame on once, with both arguments unchanged.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toByteArray(), hexBytes("65 82 48 01"));
        QCOMPARE(spy.first().at(1).toByteArray(), hexBytes("01 02"));
    }

    // With no link: the box, no frame, no file dialog, no mode dialog.
    void connectFirst_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("user 7") << 27;
        QTest::newRow("export") << 50;
        // 0 is no menu id here; it selects the click on the mode button in the test below.
        QTest::newRow("mode dialog") << 0;
    }
    void connectFirst()
    {
        QFETCH(int, id);
        // The whole test depends on there being no link, so one left open by an earlier test is
        // reported here.
        QVERIFY(!communication::CommunicationExecute::getInstance()->isOpen());
        page->retranslate();
        page->loadChannel(fx(0));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        zptest::FileDialogAnswer fileDialog;
        // Armed although no file dialog should come: if one did open, it would be cancelled and
        // recorded instead of blocking the run.
        zptest::answerNextFileDialog(QString(), &fileDialog, nullptr, 400);
        zptest::answerNextMessageBox(QMessageBox::Ok);
        if (id == 0)
            ui()->toolButton_LoadMode->click();
        else
            page->SaveMenu_slot(id);
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("请先连接到设备!"));
        QCOMPARE(zptest::lastAnsweredBox().title, QStringLiteral("ZP32"));
        // A box or file dialog opens modally inside the call, where the
        // answerer takes it, or from a queued signal, which runs before the
        // marker posted behind it: none came when the marker is through.
        QVERIFY(zptest::runQueuedEvents());
        // Takes back the unused file dialog answer before the next test.
        zptest::stopAnswering();
        QVERIFY(!fileDialog.seen);
        QVERIFY(!page->modeDialog()->isVisible());
        QCOMPARE(spy.count(), 0);
    }

    void userModeSaveOnALink()
    {
        Link link;
        QVERIFY(link.up());
        page->retranslate();
        page->loadChannel(fx(1));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Starts as true, so the check further down also fails if the signal is not emitted at
        // all.
        bool boxUpAtSend = true;
        connect(page, &EFF_View::CommunicationWrite, this,
                [&boxUpAtSend] { boxUpAtSend = QApplication::activeModalWidget() != nullptr; });
        QMenu *menu = ui()->toolButton_Save->menu();
        QVERIFY(menu);
        // Twenty user modes and the export entry at the end.
        QCOMPARE(menu->actions().size(), 21);
        FrameConfirmations confirmations; // the window's
        zptest::answerNextMessageBox(QMessageBox::Ok);
        // Entry 6 is user mode 7, id 27, sent as 1B. 24 is the channel of the second return.
        menu->actions().at(6)->trigger();
        QCOMPARE(sent(spy), QList<QByteArray>{hexBytes("21 24 1B")});
        QVERIFY(!boxUpAtSend);
        // The box once the console has acknowledged the save, not before.
        QVERIFY(!zptest::lastAnsweredBox().seen);
        QCOMPARE(confirmations.waiting(), 1);
        // The second argument of the signal identifies the frame to the confirmations; passing it
        // back plays the console's acknowledgement and lets the success box come up.
        confirmations.acknowledged(spy.at(0).at(1).toByteArray());
        QCOMPARE(confirmations.waiting(), 0);
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("成功保存到效果模式7!"));
        QCOMPARE(zptest::lastAnsweredBox().buttons, int(QMessageBox::Ok));
        // Saving to a user mode does not switch to it: the return keeps mode 4 from fillRecord.
        QCOMPARE(A::effParams[1].modeId, quint8(4));
    }

    // The export writes the page's own engine, whatever is current, and
    // leaves exactly the 91 new bytes in a longer old file.
    void exportOverALongerFile()
    {
        Link link;
        QVERIFY(link.up());
        page->retranslate();
        page->loadChannel(fx(2));
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("data/engine3.fx"));
        // 200 old bytes against 91 new ones: without truncation the file would keep a tail of x
        // characters and its size would still be 200.
        QVERIFY(zptest::writeRaw(path, QByteArray(200, 'x')));
        A::currentChannel = A::dcaChannel1; // the DCA dialog made its channel current
        QByteArray expected;
        {
            // buildFxModeData works on the current channel, so that is switched for the moment of
            // the call and then put back to the DCA channel the test needs.
            const int keep = A::currentChannel;
            A::currentChannel = fx(2);
            expected = A::buildFxModeData();
            A::currentChannel = keep;
        }
        zptest::FileDialogAnswer fileDialog;
        // The success box comes after the file dialog has closed, so its answerer is armed from
        // the file dialog's callback.
        zptest::answerNextFileDialog(path, &fileDialog, [] { zptest::answerNextMessageBox(QMessageBox::Ok); });
        ui()->toolButton_Save->menu()->actions().last()->trigger();
        QVERIFY(fileDialog.seen);
        QCOMPARE(fileDialog.title, QStringLiteral("保存数据"));
        QCOMPARE(fileDialog.filters, QStringList{QStringLiteral("Text Files(*.fx)")});
        QCOMPARE(QDir(fileDialog.folder).dirName(), QStringLiteral("data"));
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("数据保存完成!"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray written = f.readAll();
        QCOMPARE(written.size(), 91);
        QCOMPARE(written, expected);
        // If the page changes the current channel for the export, it has to restore it, or the DCA
        // dialog would go on with the wrong channel.
        QCOMPARE(A::currentChannel, A::dcaChannel1);

        // A cancelled dialog ends quietly; a file that cannot be written says so.
        zptest::FileDialogAnswer cancelled;
        // An empty path plays a cancelled dialog.
        zptest::answerNextFileDialog(QString(), &cancelled);
        page->SaveMenu_slot(50);
        QVERIFY(cancelled.seen);
        const QString full = QDir::current().absoluteFilePath(QStringLiteral("data/full.fx"));
        zptest::answerNextFileDialog(full, nullptr, [] { zptest::answerNextMessageBox(QMessageBox::Ok); });
        {
            // With room for 10 of the 91 bytes the write fails part of the way. The block ends the
            // limit before the result is checked.
            zptest::FileSizeLimit limit(10);
            page->SaveMenu_slot(50);
        }
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("数据保存中，出现未知错误!"));
    }

    void footSwitch_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("engine");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("frame");
        // The last byte is the box index plus 1. Engines 1 and 2 both send channel 23, since they
        // share the switch; engine 4 sends 26. On ZP20 the returns have other channel numbers,
        // hence 13.
        QTest::newRow("ZP32 engine 1") << 0 << 0 << 2 << hexBytes("22 23 03");
        QTest::newRow("ZP32 engine 2") << 0 << 1 << 1 << hexBytes("22 23 02");
        QTest::newRow("ZP32 engine 4") << 0 << 3 << 1 << hexBytes("22 26 02");
        QTest::newRow("ZP20 engine 2") << 2 << 1 << 2 << hexBytes("22 13 03");
    }
    void footSwitch()
    {
        QFETCH(int, model);
        QFETCH(int, engine);
        QFETCH(int, index);
        QFETCH(QByteArray, frame);
        makePage(model);
        page->loadChannel(fx(engine));
        QCOMPARE(ui()->comboBox_FootSW->itemText(0), engine <= 1 ? QStringLiteral("FX1") : QStringLiteral("FX3"));
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        ui()->comboBox_FootSW->setCurrentIndex(index);
        // The pair decides which of the two stored values changes; the other pair's value is not
        // touched by this choice.
        QCOMPARE(engine <= 1 ? A::effFootSwitch12 : A::effFootSwitch34, index + 1);
        QCOMPARE(sent(spy), QList<QByteArray>{frame});
    }

    // ---- language ----

    void languageChange()
    {
        // Builds the save menu and lays out the rows, which gives the language changes below a
        // menu to replace.
        page->retranslate();
        page->loadChannel(fx(0));
        // A QPointer becomes null when its object is deleted, so it can show that the old menu is
        // gone and not just unused.
        QPointer<QMenu> firstMenu = ui()->toolButton_Save->menu();
        // Counted before the changes: if a retranslation left its old signal mapper behind, the
        // number would grow and one menu entry would fire more than once.
        const int mappers = page->findChildren<QSignalMapper *>().size();
        QSignalSpy spy(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QByteArray before = records();
        {
            zptest::LanguageGuard english(":/translations/en.qm");
            QVERIFY(english.loaded);
            // No call to retranslate here; the page has to react by itself when the translator is
            // installed.
            QCOMPARE(ui()->pushButton_Fx->text(), QStringLiteral("Fx"));
            QCOMPARE(ui()->pushButton_send->text(), QStringLiteral("SEND"));
            QCOMPARE(ui()->label_FootSW->text(), QStringLiteral("FootSW:"));
            QCOMPARE(ui()->label_T_SUB1->text(), QStringLiteral("SUB1："));
            QCOMPARE(ui()->label_T_MAIN->text(), QStringLiteral("MAIN："));
            QCOMPARE(ui()->label_T_AUX7->text(), QStringLiteral("AUX7/8："));
            QCOMPARE(ui()->toolButton_eq_sw->text(), QStringLiteral("ON"));
            QCOMPARE(ui()->toolButton_Expand->text(), QStringLiteral("Expand"));
            QCOMPARE(ui()->label_FxMode_T->text(), QStringLiteral("FxMode"));
            QMenu *menu = ui()->toolButton_Save->menu();
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("User-1"));
            QCOMPARE(menu->actions().last()->text(), QStringLiteral("Save to PC"));
            QVERIFY(firstMenu.isNull());
            zptest::answerNextMessageBox(QMessageBox::Ok);
            // The box texts are looked up when the box is shown, so they follow the new language
            // as well. There is no link, so the box asks for a connection.
            page->SaveMenu_slot(22);
            QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("Please connect to the device first!"));
        }
        {
            zptest::LanguageGuard chinese(":/translations/ch.qm");
            QVERIFY(chinese.loaded);
            // The entry at index 19 is user 20, the last one before the export.
            QCOMPARE(ui()->toolButton_Save->menu()->actions().at(19)->text(), QStringLiteral("用户-20"));
            QCOMPARE(ui()->toolButton_Save->menu()->actions().last()->text(), QStringLiteral("导出到电脑"));
            QCOMPARE(ui()->label_T_SUB4->text(), QStringLiteral("编组4："));
            QCOMPARE(ui()->label_FootSW->text(), QStringLiteral("脚踏开关:"));
        }
        QCOMPARE(ui()->toolButton_Save->text(), QStringLiteral("效果保存"));
        QCOMPARE(ui()->label_T_GAIN->text(), QStringLiteral("增益(dB)："));
        // After two language changes there is still one menu under the page.
        QCOMPARE(page->findChildren<QMenu *>().size(), 1);
        QCOMPARE(page->findChildren<QSignalMapper *>().size(), mappers);
        QCOMPARE(records(), before);
        QCOMPARE(spy.count(), 0);
    }

    // ---- the home page ----

    void homePageStacksAndRefreshesThePage()
    {
        MainView home;
        // The home page owns its chart, so that one needs its plot width as well.
        layOut(home.chart());
        home.showChannel(fx(1));
        // pageFor returns a general page pointer. The cast gives null if the home page put a
        // different page on this channel.
        auto *shown = dynamic_cast<EFF_View *>(home.pageFor(fx(1)));
        QVERIFY(shown);
        QCOMPARE(shown->engine(), 1);
        QVERIFY(!shown->isHidden());
        A::effParams[1].reverbDelayParam[1] = 42;
        // Called by name, which works for a slot that is not public. The record was changed behind
        // the page's back, and this slot has to make it read the record again.
        QMetaObject::invokeMethod(&home, "FxModechange");
        QCOMPARE(shown->form()->horizontalSlider_Reverb_LevelRev->value(), 42);
    }

    // ---- the page as a user sees it ----

    void pageShows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("qm");
        QTest::newRow("ZP32 ch") << 0 << ":/translations/ch.qm";
        QTest::newRow("ZP32 en") << 0 << ":/translations/en.qm";
        QTest::newRow("ZP24 en") << 1 << ":/translations/en.qm";
        QTest::newRow("ZP20 ch") << 2 << ":/translations/ch.qm";
    }
    void pageShows()
    {
        QFETCH(int, model);
        QFETCH(QString, qm);
        makePage(model);
        zptest::LanguageGuard language(qPrintable(qm));
        QVERIFY(language.loaded);
        A::currentChannel = fx(1);
        page->loadChannel(fx(1));
        // Wide enough to show more than one panel, still less than the three need.
        page->resize(1400, 341);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QImage shot = page->grab().toImage();
        QVERIFY(!shot.isNull());
        // Screenshots are written for a person to look at, only when this variable names a folder;
        // the test compares none of them.
        if (qEnvironmentVariableIsSet("ZP_GRAB_DIR")) {
            const QString dir = qEnvironmentVariable("ZP_GRAB_DIR");
            // The row name becomes part of the file name, so its space is replaced: "ZP32 ch"
            // gives ZP32_ch.
            const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
            for (int section = 0; section < 3; ++section) {
                // Scrolls to the EQ, send and effect panels in turn, so three pictures cover the
                // whole page.
                page->allPushButtonSLot(section);
                page->grab().save(dir + QStringLiteral("/effview_%1_%2.png").arg(tag).arg(section));
            }
        }
    }
};

// The classes with Q_OBJECT are defined in this source file, so their generated moc code has to be
// included below, after the definitions.
ZP_TEST_MAIN(TestEffView)
#include "tst_effview.moc"
