// Overview page: layout by model, refresh from the store, link looks, the
// output selector, synchronisation, meters, channel names and texts.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include "alldata.h"
#include "consolesays.h"
#include "controlkit.h"
#include "dslider.h"
#include "overviewlooks.h"
#include "selectview.h"
#include "testutil.h"
#include "vumeter2.h"

using A = AllData;

namespace {
// Deriving from LevelMeter gives access to leftValue. The pointer to member formed here still has
// the base class's type, so it applies to a plain LevelMeter pointer without a cast.
struct MeterAccess : LevelMeter {
    static double left(const LevelMeter *m) { return m->*(&MeterAccess::leftValue); }
};

// Starts each test from a known store. A linkPartner of 100 reads as "not linked", so the pairs a
// test needs must be joined with link() after this call, not before it.
void freshStore(int model)
{
    zptest::resetStore(model);
    for (Input_Param &r : A::inputParams)
        r.linkPartner = 100;
}

// Writes both records, because a pair is drawn as linked only when its first channel names the
// partner. Indices start at zero: link(6, 7) joins the strips CH7 and CH8.
void link(int a, int b)
{
    A::inputParams[a].linkPartner = b;
    A::inputParams[b].linkPartner = a;
}

// QCOMPARE wants the same type on both sides, and styleSheet() gives a QString.
QString look(const char *style)
{
    return QString::fromLatin1(style);
}

// Passes the value through ControlKit::setFaderLabel() on a throwaway label. Comparisons with this
// text therefore check which value a label shows, not how a level is worded.
QString faderText(int v)
{
    QLabel label;
    ControlKit::setFaderLabel(&label, v);
    return label.text();
}

// Output records are counted from subChannel1, so a channel number has to be turned into an offset
// first. The reference lets a test write straight into the store.
Output_Param &mainRecord()
{
    return A::outputParams[A::mainChannel - A::subChannel1];
}
} // namespace

// Each test calls freshStore() first, then takes a page: the model's shared one through
// sharedPage() or open(), or a new one of its own assigned to `page`. The widget helpers search
// whatever `page` points at, so none of them may be used before that. cleanup() tells the two
// kinds apart and deletes only a test's own page.
class TestSelectView : public QObject
{
    Q_OBJECT
    SelectView *page = nullptr;
    // One slot for each model, 0 to 2, filled on first use. These pages outlive the single test,
    // so what an earlier test left in their widgets is still there until a refresh.
    SelectView *shared[3] = {};

    // The model's page, built once and refreshed from the store; building
    // the form takes most of a test's time.
    SelectView *sharedPage()
    {
        // A reference to the slot, so that a page built below is kept for the next test. The slot
        // is picked by the current model, which is why freshStore() has to run before this.
        SelectView *&p = shared[A::mixerModel];
        if (!p)
            p = new SelectView;
        return page = p;
    }
    SelectView *open()
    {
        // Whatever the store holds at this moment is what the page shows afterwards. A record
        // written directly later stays unseen until another updateAll().
        sharedPage()->updateAll();
        return page;
    }
    // A console message into the store, then the page on show redrawn as
    // the window redraws it.
    void says(std::initializer_list<int> message)
    {
        // The page has to be on show for the redraw to reach it. For a page already visible this
        // does nothing.
        page->show();
        zptest::consoleSays(message);
    }

    // Finds a widget of the current page by object name and type. Callers use the result at once,
    // so for a wrong name the warning is what tells which widget was asked for.
    template <class T>
    T *w(const QString &name)
    {
        T *found = page->findChild<T *>(name);
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }
    QToolButton *button(const QString &name) { return w<QToolButton>(name); }
    DSlider *slider(const QString &name) { return w<DSlider>(name); }
    QLabel *label(const QString &name) { return w<QLabel>(name); }
    // Right-hand meters are widgets of their own, such as vumeter_in_R_DIG, and they too keep
    // their level in the left value. One accessor therefore serves both sides.
    double meter(const QString &name) { return MeterAccess::left(w<Vumeter2>(name)); }

    // Style sheets and slider positions of the whole page.
    QStringList snapshot()
    {
        // Each entry starts with the object name, so a failed comparison of two snapshots names
        // the widget that changed. Link frames, name fields and meters are not in the list and
        // need checks of their own.
        QStringList out;
        for (QToolButton *b : page->findChildren<QToolButton *>())
            out << b->objectName() + "=" + b->styleSheet();
        for (DSlider *s : page->findChildren<DSlider *>())
            out << s->objectName() + "=" + QString::number(s->value());
        for (QLabel *l : page->findChildren<QLabel *>())
            out << l->objectName() + "=" + l->text();
        return out;
    }

    // One click still reaches the console.
    void controlsStillWork()
    {
        // This spy counts from zero, so messages sent earlier in the test don't matter. A page
        // that still held its signals back after a refresh or a console message would send nothing
        // here and fail.
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        button("toolButton_mute_CH1")->click();
        QCOMPARE(sent.count(), 1);
    }

private slots:
    // Runs after each data row too. The comparison uses the model of the moment, so a test must
    // not change A::mixerModel once it has its page; a shared page would then be deleted while its
    // slot still pointed at it.
    void cleanup()
    {
        if (page != shared[A::mixerModel])
            delete page;
        page = nullptr;
    }
    // Models that were not used leave a null slot, and deleting null does nothing.
    void cleanupTestCase()
    {
        for (SelectView *p : shared)
            delete p;
    }

    void modelLayout_data()
    {
        // `pairs` counts the link frames in use, two input strips each: 12 pairs on the ZP24 stand
        // for 24 inputs. `firstRightMeter` is the lowest output strip number whose right meter
        // area stays visible.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("effs");
        QTest::addColumn<int>("sendButtons");
        QTest::addColumn<int>("firstRightMeter");
        QTest::newRow("ZP32") << 0 << 16 << 4 << 12 << 11;
        QTest::newRow("ZP24") << 1 << 12 << 4 << 9 << 5;
        QTest::newRow("ZP20") << 2 << 8 << 2 << 8 << 5;
    }
    void modelLayout()
    {
        QFETCH(int, model);
        QFETCH(int, pairs);
        QFETCH(int, effs);
        QFETCH(int, sendButtons);
        QFETCH(int, firstRightMeter);
        // The model has to be in the store before the page is taken, since the layout follows the
        // model the page is built for.
        freshStore(model);
        sharedPage();
        QCOMPARE(page->missingWidgets(), 0);
        // isHidden() reports a widget's own hide flag, so it works although the page was never
        // shown; isVisible() would be false for all of them. On the ZP20, frames 1 to 8 stay and
        // frame 9 is the first hidden one.
        for (int k = 1; k <= 16; ++k)
            QCOMPARE(w<QWidget>(QString("frame_Link_%1").arg(k))->isHidden(), k > pairs);
        // The two frames have separate limits, yet the models here have either four effects or
        // two, so both frames are shown or both are hidden.
        QCOMPARE(w<QWidget>("frame_50")->isHidden(), effs < 3);
        QCOMPARE(w<QWidget>("frame_48")->isHidden(), effs < 4);
        QVERIFY(!button("toolButton_MAIN_S")->isHidden());
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(button(QString("toolButton_AUX%1_S").arg(n))->isHidden(), n > sendButtons);
        // On the ZP32 the right areas 5 to 10 are hidden and 11 and 12 stay. On the two smaller
        // models the first one is 5, so none is hidden here, not even those past the last send
        // button.
        for (int n = 5; n <= 12; ++n) {
            QCOMPARE(w<QWidget>(QString("QWidget_Vumeter_R_Aux_%1").arg(n))->isHidden(), n < firstRightMeter);
            // The meter itself must not carry a hide flag, whatever happens to the QWidget_Vumeter
            // area of the same number.
            QVERIFY(!w<QWidget>(QString("vumeter_out_R_Aux_%1").arg(n))->isHidden());
        }
        // The constructor reads nothing and sends nothing.
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // A refresh moves sliders from code, and a QSlider-style control reports such moves like
        // those of a user. None of them may turn into a message to the console.
        page->updateAll();
        QCOMPARE(sent.count(), 0);
    }

    void refreshShowsTheStore_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    // Fills records of each strip group with values that differ from one another, refreshes once
    // and reads the widgets back. Neighbours left alone, such as the mute of CH4, are checked as
    // well, so a value that lands on the wrong strip shows up.
    void refreshShowsTheStore()
    {
        QFETCH(int, model);
        freshStore(model);
        // Records count from zero and strips from one: record 2 is CH3.
        Input_Param &ch3 = A::inputParams[2];
        ch3.fader = 150;
        ch3.pan = 30;
        ch3.mute = 127;
        ch3.phantom48V = 127;
        ch3.assignRight = 127;
        // A 1 here and a 127 for ST1 further down: both values must light the button, so the page
        // may not compare with 127 alone.
        ch3.subAssign[2] = 1;
        A::inputParams[A::digitalChannel].fader = 60;
        A::inputParams[A::digitalChannel].pfl = 127;
        A::inputParams[A::stereo2Channel].pan = 170;
        A::inputParams[A::stereo1Channel].subAssign[3] = 127;
        // Lies above the slider's top value of 250, so the slider has to clamp it. The check after
        // the refresh makes sure the clamped number doesn't find its way back into the record.
        A::inputParams[A::lastInputChannel].fader = 255;
        A::effParams[1].mute = 127;
        A::effParams[1].fader = 200;
        // The first aux follows the four subs among the output records, so it is index 4 and
        // appears on the strip named AUX5. Its left assign button is named toolButton_SUB5_L.
        Output_Param &aux5 = A::outputParams[A::auxChannel1 - A::subChannel1];
        aux5.fader = 90;
        aux5.assignLeft = 127;
        aux5.mute = 127;
        mainRecord().fader = 190;
        mainRecord().pan = 120;
        mainRecord().pfl = 127;
        A::dcaParams[3].fader = 10;
        A::dcaParams[3].mute = 127;
        // Name slots stay where they are on all three models: 32 belongs to the digital strip and
        // 51 to the main strip, even where there are fewer inputs or outputs.
        A::chNames[2] = "Kick";
        A::chNames[32] = "Player";
        A::chNames[51] = "PA";
        sharedPage();
        // The signals are matched by their text. If one of them gets another signature, change it
        // here too: a spy without a matching signal stays at zero, and the checks for silence
        // would pass without testing anything.
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy notices(page, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
        page->updateAll();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(notices.count(), 0);

        QCOMPARE(slider("horizontalSlider_CH3")->value(), 150);
        QCOMPARE(label("label_CH3")->text(), faderText(150));
        QCOMPARE(slider("horizontalSlider_CH3_Pan")->value(), 30);
        QCOMPARE(label("label_CH3_PAN")->text(), A::panText(30));
        QCOMPARE(button("toolButton_mute_CH3")->styleSheet(), look(OverviewLooks::muteOnStyle));
        QCOMPARE(button("toolButton_mute_CH4")->styleSheet(), look(OverviewLooks::switchOffStyle));
        QCOMPARE(button("toolButton_PFL_CH3")->styleSheet(), look(OverviewLooks::switchOffStyle));
        QCOMPARE(button("toolButton_48V_CH3")->styleSheet(), look(OverviewLooks::phantomOnStyle));
        QCOMPARE(button("toolButton_CH3_R")->styleSheet(), look(OverviewLooks::assignOnStyle));
        // Only the right side was assigned in the store, so the left button must stay dark.
        // Swapped sides would fail on this pair of checks.
        QCOMPARE(button("toolButton_CH3_L")->styleSheet(), look(OverviewLooks::assignOffStyle));
        QCOMPARE(button("toolButton_CH3_SUB3")->styleSheet(), look(OverviewLooks::assignOnStyle));
        QCOMPARE(slider("horizontalSlider_Digital")->value(), 60);
        QCOMPARE(button("toolButton_PFL_Digital")->styleSheet(), look(OverviewLooks::pflOnStyle));
        QCOMPARE(slider("horizontalSlider_ST2_Pan")->value(), 170);
        QCOMPARE(label("label_ST2_PAN")->text(), A::panText(170));
        QCOMPARE(button("toolButton_ST1_SUB4")->styleSheet(), look(OverviewLooks::assignOnStyle));
        QCOMPARE(button("toolButton_mute_EFF2")->styleSheet(), look(OverviewLooks::muteOnStyle));
        QCOMPARE(slider("horizontalSlider_EFF2")->value(), 200);
        QCOMPARE(slider("horizontalSlider_AUX5")->value(), 90);
        QCOMPARE(label("label_AUX5")->text(), faderText(90));
        QCOMPARE(button("toolButton_SUB5_L")->styleSheet(), look(OverviewLooks::assignOnStyle));
        QCOMPARE(button("toolButton_mute_AUX5")->styleSheet(), look(OverviewLooks::muteOnStyle));
        QCOMPARE(slider("horizontalSlider_Main")->value(), 190);
        QCOMPARE(label("label_Main")->text(), faderText(190));
        QCOMPARE(slider("horizontalSlider_MAIN_Pan")->value(), 120);
        QCOMPARE(button("toolButton_PFL_Main")->styleSheet(), look(OverviewLooks::pflOnStyle));
        QCOMPARE(slider("horizontalSlider_DCA4")->value(), 10);
        QCOMPARE(label("label_DCA4")->text(), faderText(10));
        QCOMPARE(button("toolButton_mute_DCA4")->styleSheet(), look(OverviewLooks::muteOnStyle));
        QCOMPARE(w<QLineEdit>("lineEdit_Name_CH3")->text(), QString("Kick"));
        QCOMPARE(w<QLineEdit>("lineEdit_Name_Digital")->text(), QString("Player"));
        QCOMPARE(w<QLineEdit>("lineEdit_Name_Main")->text(), QString("PA"));
        // The refresh writes no record back: the stored 255 stays.
        QCOMPARE(A::inputParams[A::lastInputChannel].fader, 255);
        // The main strip is shown and its send button selected.
        QCOMPARE(w<QStackedWidget>("stackedWidget")->currentWidget(), w<QWidget>("page_MAIN"));
        QCOMPARE(button("toolButton_MAIN_S")->styleSheet(), look(OverviewLooks::sendSelectedStyle));
        controlsStillWork();
    }

    void outputSelector()
    {
        // Only the choice of the visible output strip is tested here. It is a matter of the page
        // alone, so the spy must still be empty at the end.
        freshStore(0);
        A::outputParams[2].fader = 77;
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        auto *stack = w<QStackedWidget>("stackedWidget");
        button("toolButton_AUX3_S")->click();
        QCOMPARE(stack->currentWidget(), w<QWidget>("page_AUX3"));
        QCOMPARE(slider("horizontalSlider_AUX3")->value(), 77);
        QCOMPARE(label("label_AUX3")->text(), faderText(77));
        QCOMPARE(button("toolButton_AUX3_S")->styleSheet(), look(OverviewLooks::sendSelectedStyle));
        // A button that loses the selection gets an empty style sheet rather than an "off" look,
        // unlike the mute and assign buttons.
        QCOMPARE(button("toolButton_MAIN_S")->styleSheet(), QString());
        // The strip already shown: nothing changes, even after a store change.
        A::outputParams[2].fader = 12;
        button("toolButton_AUX3_S")->click();
        QCOMPARE(slider("horizontalSlider_AUX3")->value(), 77);
        // A refresh keeps the chosen strip and refreshes it.
        page->updateAll();
        QCOMPARE(stack->currentWidget(), w<QWidget>("page_AUX3"));
        // The slider goes from 77 to 12 by the refresh, and the record must still hold 12
        // afterwards; a slider writing its old position back would leave 77.
        QCOMPARE(slider("horizontalSlider_AUX3")->value(), 12);
        QCOMPARE(A::outputParams[2].fader, 12);
        button("toolButton_MAIN_S")->click();
        QCOMPARE(stack->currentWidget(), w<QWidget>("page_MAIN"));
        QCOMPARE(button("toolButton_AUX3_S")->styleSheet(), QString());
        QCOMPARE(sent.count(), 0);
    }

    void linkLooks()
    {
        freshStore(0);
        // Pair 1 is linked from both sides. Pair 2, records 2 and 3, is set only halfway below,
        // and its first channel keeps the 100 of freshStore().
        link(0, 1);
        A::inputParams[3].linkPartner = 2; // only the pair's second channel names a partner
        open();
        // Compared character by character, so the runs of spaces belong to the expected text and
        // must match what the page writes. A link shows as an opaque colour; without one the same
        // colour has an alpha of 0.
        const QString linked = "#frame_Link_1{                            border:0px;                            "
                               "background-color: rgb(185, 107, 28);                        }";
        const QString unlinked = "#frame_Link_2{                            border:0px;                            "
                                 "background-color: rgba(185, 107, 28, 0);                        }";
        QCOMPARE(w<QFrame>("frame_Link_1")->styleSheet(), linked);
        QVERIFY(!label("label_Link_1")->isHidden());
        QCOMPARE(w<QFrame>("frame_Link_2")->styleSheet(), unlinked);
        QVERIFY(label("label_Link_2")->isHidden());

        // The records still name each other as partners, but in this mode the page shows no link.
        // updateLinkStyle() alone has to bring that about, without a full refresh.
        A::linkMode = 1;
        page->updateLinkStyle();
        // The padding is shorter than in the texts above, since this mode writes its own sheet. It
        // can't be shared with `unlinked`.
        const QString free = "#frame_Link_1{                        border:0px;                        "
                             "background-color: rgba(185, 107, 28, 0);                    }";
        QCOMPARE(w<QFrame>("frame_Link_1")->styleSheet(), free);
        QVERIFY(label("label_Link_1")->isHidden());
        QVERIFY(w<QFrame>("frame_Link_16")->styleSheet().startsWith("#frame_Link_16{"));

        A::linkMode = 2; // no such mode: nothing changes
        const QStringList before = snapshot();
        page->updateLinkStyle();
        QCOMPARE(snapshot(), before);
    }

    void linkLooksTouchOnlyTheModelsPairs()
    {
        freshStore(2);
        // A page of its own, because the shared one may have been refreshed by an earlier test and
        // the next line needs the look the form came with.
        page = new SelectView;
        const QString formLook = w<QFrame>("frame_Link_9")->styleSheet();
        page->updateAll();
        QVERIFY(w<QFrame>("frame_Link_8")->styleSheet().startsWith("#frame_Link_8{"));
        // The ZP20 has 8 pairs, so frame 8 gets a sheet from the refresh and frame 9 must keep the
        // one it had.
        QCOMPARE(w<QFrame>("frame_Link_9")->styleSheet(), formLook);
    }

    void syncMuteLooks()
    {
        freshStore(0);
        // CH7 and CH8 become partners, so the single mute message for channel 6 has to light both
        // buttons.
        link(6, 7);
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The partner of a linked input takes the message too.
        says({MSG_MUTE, 6, 127});
        QCOMPARE(button("toolButton_mute_CH7")->styleSheet(), look(OverviewLooks::muteOnStyle));
        QCOMPARE(button("toolButton_mute_CH8")->styleSheet(), look(OverviewLooks::muteOnStyle));
        // Offsets start at zero: dcaChannel1 + 5 is DCA6.
        says({MSG_MUTE, A::dcaChannel1 + 5, 127});
        QCOMPARE(button("toolButton_mute_DCA6")->styleSheet(), look(OverviewLooks::muteOnStyle));
        says({MSG_PFL, A::stereo2Channel, 127});
        QCOMPARE(button("toolButton_PFL_ST2")->styleSheet(), look(OverviewLooks::pflOnStyle));
        says({MSG_PFL, A::mainChannel, 127});
        QCOMPARE(button("toolButton_PFL_Main")->styleSheet(), look(OverviewLooks::pflOnStyle));
        // Strips count the four subs first, so the eighth aux is strip 4 + 8 = 12.
        says({MSG_MUTE, A::auxChannel8, 127});
        QCOMPARE(button("toolButton_mute_AUX12")->styleSheet(), look(OverviewLooks::muteOnStyle));
        // What comes from the console must not be sent back to it, or the two sides would answer
        // each other.
        QCOMPARE(sent.count(), 0);
        controlsStillWork();
    }

    void syncFaderRewritesEveryFader()
    {
        freshStore(0);
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy notices(page, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
        // Sent first and checked below along with the others, so the later messages must not
        // change what CH1 shows either.
        says({MSG_FADER, 0, 255}); // beyond the slider's range
        // The first element spells out its type because bare nested braces give the loop nothing
        // to deduce from. The messages cover an input, a stereo channel, an effect, an output, the
        // main and a DCA, each time with another value.
        for (const std::initializer_list<int> &m :
             {std::initializer_list<int>{MSG_FADER, 20, 44}, {MSG_FADER, A::stereo1Channel, 190},
              {MSG_FADER, A::effChannel1 + 3, 5}, {MSG_FADER, A::subChannel1 + 11, 66}, {MSG_FADER, A::mainChannel, 99},
              {MSG_FADER, A::dcaChannel1 + 7, 123}})
            says(m);
        // The slider takes the nearest value it has; the store keeps the
        // console's, and the label shows it, as on a page built anew.
        QCOMPARE(slider("horizontalSlider_CH1")->value(), 250);
        QCOMPARE(A::inputParams[0].fader, 255);
        QCOMPARE(label("label_CH1")->text(), faderText(255));
        QCOMPARE(slider("horizontalSlider_CH21")->value(), 44);
        QCOMPARE(slider("horizontalSlider_ST1")->value(), 190);
        QCOMPARE(slider("horizontalSlider_EFF4")->value(), 5);
        QCOMPARE(slider("horizontalSlider_AUX12")->value(), 66);
        QCOMPARE(label("label_AUX12")->text(), faderText(66));
        QCOMPARE(slider("horizontalSlider_Main")->value(), 99);
        QCOMPARE(slider("horizontalSlider_DCA8")->value(), 123);
        QCOMPARE(label("label_DCA8")->text(), faderText(123));
        QCOMPARE(sent.count(), 0);
        // Moving a slider because of a message must not raise the synchronisation notice either.
        QCOMPARE(notices.count(), 0);
        controlsStillWork();
    }

    void syncPansAndAssigns()
    {
        freshStore(1);
        // CH5 and CH6 become partners; the assign and phantom messages below each address only one
        // of the two.
        link(4, 5);
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        says({MSG_PAN, 2, 20});
        QCOMPARE(slider("horizontalSlider_CH3_Pan")->value(), 20);
        QCOMPARE(label("label_CH3_PAN")->text(), A::panText(20));
        QCOMPARE(slider("horizontalSlider_CH6_Pan")->value(), 0); // never mirrored
        says({MSG_PAN, A::mainChannel, 140});
        QCOMPARE(label("label_MAIN_PAN")->text(), A::panText(140));
        // The third number is the sub group, counted from zero, and the last one the state: group
        // 1 is the SUB2 button. The message names CH5, and its partner CH6 has to follow.
        says({MSG_SUB_ASSIGN, 4, 1, 127});
        QCOMPARE(button("toolButton_CH5_SUB2")->styleSheet(), look(OverviewLooks::assignOnStyle));
        QCOMPARE(button("toolButton_CH6_SUB2")->styleSheet(), look(OverviewLooks::assignOnStyle));
        // Here the third number is the side, 0 for left and 1 for right. The third aux is strip 4
        // + 3 = 7, hence the button SUB7_R.
        says({MSG_MAIN_ASSIGN, A::auxChannel3, 1, 127});
        QCOMPARE(button("toolButton_SUB7_R")->styleSheet(), look(OverviewLooks::assignOnStyle));
        says({MSG_MAIN_ASSIGN, A::digitalChannel, 0, 127});
        QCOMPARE(button("toolButton_DIGITAL_L")->styleSheet(), look(OverviewLooks::assignOnStyle));
        // Addresses the second channel of the pair, so this checks the other direction: CH5 has to
        // follow CH6.
        says({MSG_PHANTOM_48V, 5, 127});
        QCOMPARE(button("toolButton_48V_CH6")->styleSheet(), look(OverviewLooks::phantomOnStyle));
        QCOMPARE(button("toolButton_48V_CH5")->styleSheet(), look(OverviewLooks::phantomOnStyle));
        QCOMPARE(sent.count(), 0);
        controlsStillWork();
    }

    void syncIgnored_data()
    {
        QTest::addColumn<int>("type");
        // Channels are given as text because the rows are set up before freshStore() has picked
        // the model. The test looks the names up afterwards.
        QTest::addColumn<QString>("channel");
        // Has two meanings. For the two assign types it is the sub group or the side, and the test
        // adds 127 as the state; for the other types it is the state itself. Groups run from 0 to
        // 3 and sides from 0 to 1, so 4 and 2 are the first values outside.
        QTest::addColumn<int>("value");
        QTest::newRow("48V digital") << 22 << "digital" << 127;
        QTest::newRow("unlisted type") << 4 << "0" << 127;
        QTest::newRow("sub assign effect") << 19 << "eff1" << 0;
        QTest::newRow("main assign main") << 18 << "main" << 0;
        QTest::newRow("slave channel") << 2 << "100" << 127;
        QTest::newRow("sub group 4") << 19 << "0" << 4;
        QTest::newRow("side 2") << 18 << "0" << 2;
        QTest::newRow("PFL of a DCA") << 3 << "dca1" << 127;
        QTest::newRow("between main and DCA") << 2 << "fb1" << 127;
        QTest::newRow("negative channel") << 2 << "-1" << 127;
    }
    void syncIgnored()
    {
        QFETCH(int, type);
        QFETCH(QString, channel);
        QFETCH(int, value);
        freshStore(0);
        open();
        const QHash<QString, int> named = {{"digital", A::digitalChannel}, {"eff1", A::effChannel1},
                                           {"main", A::mainChannel}, {"dca1", A::dcaChannel1},
                                           {"fb1", A::feedBackChannel1}};
        // Text that is not in the table is read as a number, so "100" becomes 100. The message
        // carries only the low byte: -1 goes out as 255.
        const int ch = named.value(channel, channel.toInt());
        // Taken after the refresh, so the comparison sees only what the message did and nothing
        // left over from an earlier row.
        const QStringList before = snapshot();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // A message the page shows nothing of: what it shows stays.
        if (type == MSG_MAIN_ASSIGN || type == MSG_SUB_ASSIGN)
            says({type, ch & 0xff, value, 127});
        else
            says({type, ch & 0xff, value});
        QCOMPARE(snapshot(), before);
        QCOMPARE(sent.count(), 0);
        controlsStillWork();
    }

    void mainMeter_data()
    {
        // Three bars share one scale: 0 to 90, 90 to 120 and 120 to 127. Each shows the level
        // clamped to its own part, so 91 gives 90, 91 and 120. A level above 127 is ignored, and
        // the bars keep the 90, 100 and 120 of the earlier level 100.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("middle");
        QTest::addColumn<int>("upper");
        QTest::newRow("0") << 0 << 0 << 90 << 120;
        QTest::newRow("45") << 45 << 45 << 90 << 120;
        QTest::newRow("90") << 90 << 90 << 90 << 120;
        QTest::newRow("91") << 91 << 90 << 91 << 120;
        QTest::newRow("120") << 120 << 90 << 120 << 120;
        QTest::newRow("121") << 121 << 90 << 120 << 121;
        QTest::newRow("127") << 127 << 90 << 120 << 127;
        QTest::newRow("128 keeps") << 128 << 90 << 100 << 120;
        QTest::newRow("255 keeps") << 255 << 90 << 100 << 120;
    }
    void mainMeter()
    {
        QFETCH(int, level);
        QFETCH(int, lower);
        QFETCH(int, middle);
        QFETCH(int, upper);
        freshStore(0);
        sharedPage();
        // Gives both columns a known level first. The "keeps" rows need it, and so does the check
        // that the right column has not moved with the left one.
        page->setMeterL(100);
        page->setMeterR(100);
        page->setMeterL(level);
        QCOMPARE(w<QProgressBar>("progressBar_L1")->value(), lower);
        QCOMPARE(w<QProgressBar>("progressBar_L2")->value(), middle);
        QCOMPARE(w<QProgressBar>("progressBar_L3")->value(), upper);
        QCOMPARE(page->meterL(), level > 127 ? 100 : level);
        // The right column is another one.
        QCOMPARE(w<QProgressBar>("progressBar_R2")->value(), 100);
        page->setMeterR(level);
        QCOMPARE(w<QProgressBar>("progressBar_R1")->value(), lower);
        QCOMPARE(w<QProgressBar>("progressBar_R2")->value(), middle);
        QCOMPARE(w<QProgressBar>("progressBar_R3")->value(), upper);
    }

    // A level report asks for paints and does not paint at once: the
    // segments it changed are drawn in the next paint pass, once each.
    void mainMeterPaintsInTheNextPass()
    {
        freshStore(0);
        sharedPage();
        page->resize(1800, 760);
        page->show();
        // Paint events reach only a window that is exposed, so without this wait there would be
        // nothing to count.
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->setMeterL(100);
        QVERIFY(zptest::runQueuedEvents()); // its paints done before the count starts
        // Counts paint events for each watched widget. Returning false lets the event go on, so
        // the bars are really drawn.
        struct Paints : QObject {
            QHash<QObject *, int> count;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++count[o];
                return false;
            }
        } paints;
        QList<QProgressBar *> bars;
        for (const char *name : {"progressBar_L1", "progressBar_L2", "progressBar_L3"}) {
            bars << w<QProgressBar>(name);
            bars.last()->installEventFilter(&paints);
        }
        // Both reports come before the event loop runs. From 100 to 20 the first two bars change,
        // and from 20 to 124 all three do; still each bar may be painted only once.
        page->setMeterL(20);
        page->setMeterL(124);
        // Would already hold an entry if a bar had been repainted directly instead of asking for
        // an update.
        QCOMPARE(paints.count.size(), 0);
        QTRY_COMPARE(paints.count.value(bars[2]), 1);
        // A second paint request would have been posted ahead of the marker.
        QVERIFY(zptest::runQueuedEvents());
        for (QProgressBar *bar : bars)
            QCOMPARE(paints.count.value(bar), 1);
        // An unchanged level asks for nothing.
        page->setMeterL(124);
        QVERIFY(zptest::runQueuedEvents());
        QCOMPARE(paints.count.value(bars[2]), 1);
        // The page is shared, so it must not stay on show for the tests that follow.
        page->hide();
    }

    void stripMeters_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    void stripMeters()
    {
        QFETCH(int, model);
        freshStore(model);
        open();
        // Each group gets a base of its own, and left and right differ too, so a meter fed from
        // the wrong record shows a wrong number: the first input has 1 on the left, the second
        // effect 41.
        for (int i = 0; i < A::INPUT_COUNT; ++i) {
            A::inputParams[i].meterLeft = 1 + i;
            A::inputParams[i].meterRight = 60 + i;
        }
        for (int e = 0; e < A::EFF_COUNT; ++e) {
            A::effParams[e].meterLeft = 40 + e;
            A::effParams[e].meterRight = 50 + e;
        }
        for (int b = 0; b < A::OUTPUT_COUNT; ++b) {
            A::outputParams[b].meterLeft = 100 + b;
            A::outputParams[b].meterRight = 114 + b;
        }
        // Meters the model has no level for keep what they show.
        const QStringList beyond = model == 0 ? QStringList{"vumeter_out_R_Aux_5", "vumeter_out_R_Aux_10"}
                                   : model == 1 ? QStringList{"vumeter_in_L_24", "vumeter_out_L_10", "vumeter_out_R_Aux_10"}
                                                : QStringList{"vumeter_in_L_16", "vumeter_in_L_Fx3", "vumeter_in_R_Fx4",
                                                              "vumeter_out_L_9", "vumeter_out_R_Aux_9", "vumeter_out_R_Aux_12"};
        // A mark that must survive UpdateVumeter(). The widgets exist on each model's page, also
        // where the model has no such channel.
        for (const QString &name : beyond)
            w<Vumeter2>(name)->setLeftValue(33);
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->UpdateVumeter();
        QCOMPARE(sent.count(), 0);
        for (const QString &name : beyond)
            QCOMPARE(meter(name), 33.0);
        QCOMPARE(meter("vumeter_in_L_0"), 1.0);
        QCOMPARE(meter(QString("vumeter_in_L_%1").arg(A::lastInputChannel)), 1.0 + A::lastInputChannel);
        QCOMPARE(meter("vumeter_in_L_DIG"), 1.0 + A::digitalChannel);
        QCOMPARE(meter("vumeter_in_R_DIG"), 60.0 + A::digitalChannel);
        QCOMPARE(meter("vumeter_in_L_ST2"), 1.0 + A::stereo2Channel);
        QCOMPARE(meter("vumeter_in_R_ST1"), 60.0 + A::stereo1Channel);
        QCOMPARE(meter("vumeter_in_L_Fx2"), 41.0);
        QCOMPARE(meter("vumeter_in_R_Fx1"), 50.0);
        QCOMPARE(meter("vumeter_out_L_1"), 100.0);
        // Number of output strips before the main, and so also the index of the main's record.
        // With 8 strips on the ZP20, strip 8 uses record 7 and shows 107, and the main shows 108
        // on the left and 122 on the right.
        const int buses = A::mainChannel - A::subChannel1;
        QCOMPARE(meter(QString("vumeter_out_L_%1").arg(buses)), 100.0 + buses - 1);
        QCOMPARE(meter("vumeter_out_L_Main"), 100.0 + buses);
        QCOMPARE(meter("vumeter_out_R_Main"), qMin(127.0, 114.0 + buses));
        // Right meters are checked only on strips that carry a pair. Strip n belongs to record n -
        // 1, so strip 11 of the ZP32 must show 114 + 10 = 124.
        const int firstPaired = model == 0 ? 11 : 5;
        const int lastPaired = model == 0 ? 12 : model == 1 ? 9 : 8;
        for (int n = firstPaired; n <= lastPaired; ++n)
            QCOMPARE(meter(QString("vumeter_out_R_Aux_%1").arg(n)), 114.0 + n - 1);
    }

    void channelNames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("key");
        QTest::newRow("CH3 on ZP24") << 1 << "lineEdit_Name_CH3" << 2 << "InCHName/ZP_CH3";
        QTest::newRow("digital on ZP24") << 1 << "lineEdit_Name_Digital" << 32 << "InCHName/DIG";
        QTest::newRow("digital on ZP20") << 2 << "lineEdit_Name_Digital" << 32 << "InCHName/DIG";
        QTest::newRow("EFF4 on ZP32") << 0 << "lineEdit_Name_EFF4" << 38 << "InCHName/EFF4";
        QTest::newRow("AUX12 on ZP32") << 0 << "lineEdit_Name_AUX12" << 50 << "AuxCHName/Aux12";
        QTest::newRow("Main on ZP20") << 2 << "lineEdit_Name_Main" << 51 << "AuxCHName/Main";
    }
    void channelNames()
    {
        QFETCH(int, model);
        QFETCH(QString, field);
        QFETCH(int, slot);
        QFETCH(QString, key);
        freshStore(model);
        // Names left by an earlier test or run must not be able to satisfy the checks below.
        QDir("translations").removeRecursively();
        // A name in a field that is not edited. Finding it in the file shows that saving one field
        // writes the whole set of names.
        A::chNames[0] = "Vox";
        open();
        auto *edit = w<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, "Snare 2");
        // Return finishes the edit, and that is when the name goes to the store and to the file.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(A::chNames[slot], QString("Snare 2"));
        {
            // The braces end this reader before the file is removed and written again.
            QSettings ini(A::chNameIniPath, QSettings::IniFormat);
            QCOMPARE(ini.value(key).toString(), QString("Snare 2"));
            QCOMPARE(ini.value("InCHName/ZP_CH1").toString(), QString("Vox"));
        }
        // Leaving an untouched field rewrites the file as it was.
        QFile::remove(A::chNameIniPath);
        // Sends the signal directly, so the field needs no focus. CH1 is not the field that was
        // edited, yet the new file must contain the edited name as well.
        QMetaObject::invokeMethod(w<QLineEdit>("lineEdit_Name_CH1"), "editingFinished");
        {
            QSettings ini(A::chNameIniPath, QSettings::IniFormat);
            QCOMPARE(ini.value(key).toString(), QString("Snare 2"));
            QCOMPARE(ini.value("InCHName/ZP_CH1").toString(), QString("Vox"));
        }
        // An emptied field stores an empty name.
        edit->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(A::chNames[slot], QString());
        QSettings ini(A::chNameIniPath, QSettings::IniFormat);
        // A missing key would also read as an empty string, so only this check tells a stored
        // empty name from none at all.
        QVERIFY(ini.contains(key));
        QCOMPARE(ini.value(key).toString(), QString());
    }

    // A name longer than its field shows its first letters, after a refresh
    // and after an edit is finished.
    // The strips of linked and unlinked pairs keep their buttons, pans, level
    // labels and faders on the same rows, in either link mode.
    void rowsLineUp_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mode");
        for (int model = 0; model < 3; ++model)
            for (int mode = 0; mode < 2; ++mode)
                QTest::addRow("ZP%d link mode %d", model == 0 ? 32 : model == 1 ? 24 : 20, mode) << model << mode;
    }
    void rowsLineUp()
    {
        QFETCH(int, model);
        QFETCH(int, mode);
        freshStore(model);
        // Has to be set before open(), whose refresh gives the link frames and labels their look
        // for this mode.
        A::linkMode = mode;
        // CH1/CH2 and CH7/CH8 are linked while CH3 to CH6 are free. CH5 is the free strip the
        // others are measured against.
        link(0, 1);
        link(6, 7);
        open();
        page->resize(1800, 760);
        page->show();
        // The layout gives widgets their final places only once the page is shown, so no position
        // may be read before this.
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(w<QWidget>("label_Link_1")->isHidden() == (mode != 0));
        QVERIFY(w<QWidget>("label_Link_2")->isHidden());
        // The widgets sit in different parents, so their own y() values can't be compared. mapTo()
        // turns them into heights within the page; -1 means there is no such widget.
        auto rowOf = [this](const QString &name) {
            QWidget *x = w<QWidget>(name);
            return x ? x->mapTo(page, QPoint(0, 0)).y() : -1;
        };
        for (const QString &strip : QStringList{"CH1", "CH2", "CH3", "CH4", "CH7", "CH8"}) {
            QCOMPARE(rowOf("toolButton_mute_" + strip), rowOf("toolButton_mute_CH5"));
            QCOMPARE(rowOf("toolButton_PFL_" + strip), rowOf("toolButton_PFL_CH5"));
            QCOMPARE(rowOf("toolButton_48V_" + strip), rowOf("toolButton_48V_CH5"));
            QCOMPARE(rowOf("horizontalSlider_" + strip + "_Pan"), rowOf("horizontalSlider_CH5_Pan"));
            QCOMPARE(rowOf("label_" + strip), rowOf("label_CH5"));
            QCOMPARE(rowOf("horizontalSlider_" + strip), rowOf("horizontalSlider_CH5"));
        }
        page->hide();
        // The link mode is shared by all tests and goes back to its usual value.
        A::linkMode = 0;
    }

    void longNamesShowTheirStart()
    {
        freshStore(0);
        QDir("translations").removeRecursively();
        const QString name = QString::fromUtf8("底鼓内侧话筒长线路"); // wider than the field
        A::chNames[0] = name;
        A::chNames[50] = name;
        open();
        for (const char *field : {"lineEdit_Name_CH1", "lineEdit_Name_AUX12"}) {
            auto *edit = w<QLineEdit>(field);
            // The field holds the whole name; only the visible part is cut. setText() leaves the
            // cursor at the end, which would scroll a long name to its last letters, so the page
            // has to put it back to 0.
            QCOMPARE(edit->text(), name);
            QCOMPARE(edit->cursorPosition(), 0);
        }
        auto *edit = w<QLineEdit>("lineEdit_Name_CH2");
        edit->setText("Snare tops");
        // Makes sure the cursor really stands at the end, here at 10, before the edit is finished.
        // Otherwise the 0 below would prove nothing.
        QCOMPARE(edit->cursorPosition(), edit->text().size());
        QMetaObject::invokeMethod(edit, "editingFinished");
        QCOMPARE(A::chNames[1], edit->text());
        QCOMPARE(edit->cursorPosition(), 0);
        QFile::remove(A::chNameIniPath);
    }

    void failedNameSaveRestoresTheOldName()
    {
        freshStore(0);
        // Clears the way first: with a file of that name in place, the folder below could not be
        // made.
        QDir("translations").removeRecursively();
        QVERIFY(QDir().mkpath(A::chNameIniPath)); // a folder where the file belongs
        // Confirms that saving really fails in this state before the page is asked to deal with
        // it.
        QVERIFY(!A::saveChannelNames());
        A::chNames[33] = "Keys";
        open();
        auto *edit = w<QLineEdit>("lineEdit_Name_ST1");
        edit->clear();
        QTest::keyClicks(edit, "Pads");
        // The page says the name was not saved, once.
        zptest::answerNextMessageBox(QMessageBox::Ok);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(A::chNames[33], QString("Keys"));
        QCOMPARE(edit->text(), QString("Keys"));
        const zptest::AnsweredBox box = zptest::lastAnsweredBox();
        QVERIFY(box.seen);
        QCOMPARE(box.text, QString::fromUtf8("通道名未保存!"));
        // Leaving the field with the old name is no rename: nothing to say.
        bool anotherBox = false;
        QTimer boxWatch;
        // While a box is open its own event loop keeps this timer running. The handler notes the
        // box and closes it, so an unexpected box fails the test instead of blocking it.
        connect(&boxWatch, &QTimer::timeout, this, [&anotherBox] {
            if (auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                anotherBox = true;
                b->done(0);
            }
        });
        boxWatch.start(20);
        QMetaObject::invokeMethod(edit, "editingFinished"); // a box would show before this returns
        QVERIFY(!anotherBox);
        // As long as the folder stands there, no later test could save its names.
        QDir(A::chNameIniPath).removeRecursively();
    }

    void namesAreIgnoredBeforeTheFirstRefresh()
    {
        freshStore(0);
        QDir("translations").removeRecursively();
        // Needs a page that has not had updateAll() yet, which a shared one may have had.
        page = new SelectView;
        auto *edit = w<QLineEdit>("lineEdit_Name_CH5");
        QTest::keyClicks(edit, "Bass");
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(A::chNames[4], QString());
        QVERIFY(!QFile::exists(A::chNameIniPath));
        // Reads the field and not the store, so the typed text is there although the name was not
        // taken over.
        QCOMPARE(page->channelNameText(4), QString("Bass"));
        // Slot 51, the main, is the last one. A slot past it gives an empty text.
        QCOMPARE(page->channelNameText(52), QString());
        page->showChannelName(-1, "x"); // nothing to show it in
    }

    void texts_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("auxTitles"); // AUX5.. of the model
        QTest::newRow("ZP32") << 0
                              << QStringList{"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7/8", "AUX9/10"};
        QTest::newRow("ZP24") << 1 << QStringList{"AUX1/2", "AUX3/4", "AUX5/6", "AUX7/8", "AUX9/10"};
        QTest::newRow("ZP20") << 2 << QStringList{"AUX1/2", "AUX3/4", "AUX5/6", "AUX7/8"};
    }
    void texts()
    {
        QFETCH(int, model);
        QFETCH(QStringList, auxTitles);
        freshStore(model);
        A::chNames[0] = "Vox";
        QTranslator english;
        QVERIFY(english.load(":/translations/en.qm"));
        // Installed before the page exists, so the page doesn't get the language change this
        // causes. The event sent by hand further down is the first one it sees.
        qApp->installTranslator(&english);
        page = new SelectView;
        page->updateAll();
        // Titles keep the form's texts until the language changes.
        QCOMPARE(label("label_T_CH1")->text(), QString::fromUtf8("通道1"));
        // These texts are noted before the change because they must come through it: the title of
        // a strip the smaller models don't use, a DCA title and a level label.
        const QString hiddenTitle = label("label_T_AUX12")->text();
        const QString dcaTitle = label("label_T_Fx4_2")->text();
        const QString faderLabel = label("label_CH1")->text();
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the texts can be read on the next line and the event
        // may live on the stack.
        QCoreApplication::sendEvent(page, &change);
        QCOMPARE(label("label_T_CH1")->text(), QString("CH1"));
        QCOMPARE(label("label_T_CH32")->text(), QString("CH32"));
        QCOMPARE(label("label_T_ST1")->text(), QString("ST1"));
        QCOMPARE(label("label_T_ST2")->text(), QString("ST2"));
        QCOMPARE(label("label_T_Digital")->text(), QString("DIGITAL"));
        for (int e = 1; e <= 4; ++e)
            QCOMPARE(label(QString("label_T_Fx%1").arg(e))->text(), QString("Fx%1").arg(e));
        // The first four output strips are the subs, so the widgets named AUX1 to AUX4 read SUB1
        // to SUB4. The buttons carry the number on a second line.
        for (int b = 1; b <= 4; ++b) {
            QCOMPARE(label(QString("label_T_AUX%1").arg(b))->text(), QString("SUB%1").arg(b));
            QCOMPARE(button(QString("toolButton_AUX%1_S").arg(b))->text(), QString("SUB\n%1").arg(b));
        }
        // Entry 0 belongs to strip 5. On the button a line break follows the "AUX", so "AUX7/8" is
        // expected as "AUX" with "7/8" below it.
        for (int k = 0; k < auxTitles.size(); ++k) {
            QCOMPARE(label(QString("label_T_AUX%1").arg(5 + k))->text(), auxTitles[k]);
            QCOMPARE(button(QString("toolButton_AUX%1_S").arg(5 + k))->text(),
                     QString("AUX\n") + auxTitles[k].mid(3));
        }
        // The smaller models have no strip 12, so its title keeps the form's text. On the ZP32 the
        // loop above has already checked it as AUX9/10.
        if (model != 0)
            QCOMPARE(label("label_T_AUX12")->text(), hiddenTitle);
        QCOMPARE(label("label_T_MAIN")->text(), QString("Main"));
        QCOMPARE(button("toolButton_MAIN_S")->text(), QString("MAIN"));
        QCOMPARE(label("label_T_Fx4_2")->text(), dcaTitle);
        QCOMPARE(button("toolButton_Clear_DCA1")->text(), QString("clear"));
        QCOMPARE(button("toolButton_mute_DCA8")->text(), QString("MUTE"));
        QCOMPARE(button("toolButton_mute_AUX12")->text(), QString("MUTE"));
        QCOMPARE(button("toolButton_PFL_Digital")->text(), QString("PFL"));
        QCOMPARE(button("toolButton_enter_digital")->text(), QString("ENTER"));
        QCOMPARE(button("toolButton_enter_DCA1")->text(), QString("ENTER"));
        // Values shown from the store stay.
        QCOMPARE(label("label_CH1")->text(), faderLabel);
        QCOMPARE(w<QLineEdit>("lineEdit_Name_CH1")->text(), QString("Vox"));
        // The translator is a local object and applies to the whole application, so it is taken
        // out before the test ends.
        qApp->removeTranslator(&english);
    }
};

ZP_TEST_MAIN(TestSelectView)
#include "tst_selectview.moc"
