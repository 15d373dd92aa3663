// Overview strip controls: byte-exact frames, linked partners, the 48 V
// question, the DCA notices and ENTER.
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include "alldata.h"
#include "dslider.h"
#include "overviewlooks.h"
#include "selectview.h"
#include "consolestandin.h"
#include "testutil.h"

using A = AllData;

namespace {
// Takes the bytes as spaced text such as "02 00 7f"; fromHex skips the spaces, so the tables stay
// readable.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The frame around a payload at sequence 42.
QByteArray frameOf(const QByteArray &payload)
{
    // The number fits because the tests that compare whole frames set A::frameSequence to 41 just
    // before the control is operated, and the page sends with the next one.
    return zptest::makeFrame(42, payload);
}

// A store whose inputs are all unlinked.
void freshStore(int model)
{
    zptest::resetStore(model);
    // Partner 100 stands for "no partner" in these tests. It is written to every input record
    // after the reset, so a test links just the pairs it names.
    for (Input_Param &r : A::inputParams)
        r.linkPartner = 100;
}

// Writes the pair in both directions, since either strip may be the one operated: the link test
// mutes CH1 to reach CH2, but presses PFL on CH4 to reach CH3.
void link(int a, int b)
{
    A::inputParams[a].linkPartner = b;
    A::inputParams[b].linkPartner = a;
}

QString look(const char *style)
{
    return QString::fromLatin1(style);
}
} // namespace

// Each test runs in the same order: freshStore picks the model and resets the records, the test
// changes records it cares about, open() loads them into the page, and only then are spies
// attached and controls operated. Records changed after open() would not show on the page until
// another updateAll.
class TestSelectViewEdits : public QObject
{
    Q_OBJECT
    SelectView *page = nullptr;
    // Indexed by A::mixerModel, in the order ZP32, ZP24, ZP20. A slot stays null until a test
    // first opens that model.
    SelectView *shared[3] = {};

    // The model's page, built once and refreshed from the store; building
    // the form takes most of a test's time.
    SelectView *open()
    {
        // The slot is taken by the store's current model, so freshStore has to come first. The
        // reference lets the new page land directly in the array.
        SelectView *&p = shared[A::mixerModel];
        if (!p)
            p = new SelectView;
        page = p;
        // Needed even for a page just built: until its first refresh a page sends nothing, as
        // nothingIsSentBeforeTheFirstRefresh checks. For a reused page it also wipes what the
        // previous test left on the controls.
        page->updateAll();
        return page;
    }
    template <class T>
    T *w(const char *name)
    {
        // Looks up by object name and exact widget type. A wrong name or type gives null, and the
        // warning then tells which name was asked for.
        T *found = page->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qWarning("no widget %s", name);
        return found;
    }
    QToolButton *button(const char *name) { return w<QToolButton>(name); }
    DSlider *slider(const char *name) { return w<DSlider>(name); }

private slots:
    // Runs after every test and every data row. Shared pages are kept for the next one; a page a
    // test built for itself differs from the shared slot and is deleted here, so such a test only
    // has to assign it to page.
    void cleanup()
    {
        if (page != shared[A::mixerModel])
            delete page;
        page = nullptr;
    }
    void cleanupTestCase()
    {
        // Slots of models that were never opened are null, which delete accepts.
        for (SelectView *p : shared)
            delete p;
    }

    // A payload is a command byte, a channel number and the value. L/R and SUB commands put an
    // index before the value: 00 for L and 01 for R, or the SUB number less one. So "SUB4 CH9" is
    // 13 08 03 7f: channel 8, SUB index 3, on.
    void stripControlFrames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("slideTo"); // -1: click
        QTest::addColumn<QByteArray>("payload");
        auto row = [](const char *name, int model, const char *widget, int slideTo, const char *payload) {
            QTest::newRow(name) << model << QString::fromLatin1(widget) << slideTo << hex(payload);
        };
        row("mute CH1", 0, "toolButton_mute_CH1", -1, "02 00 7f");
        // Depends on stripControlFrames storing mute 1 for input 3. Any non-zero value counts as
        // on, not just 127, so the click must send 00 rather than 7f.
        row("mute stored 1 goes off", 0, "toolButton_mute_CH4", -1, "02 03 00");
        row("mute digital", 0, "toolButton_mute_digital", -1, "02 20 7f");
        row("mute ST2", 0, "toolButton_mute_ST2", -1, "02 22 7f");
        row("mute EFF2", 0, "toolButton_mute_EFF2", -1, "02 24 7f");
        row("mute AUX5", 0, "toolButton_mute_AUX5", -1, "02 2b 7f");
        row("mute Main", 0, "toolButton_mute_Main", -1, "02 33 7f");
        row("mute DCA3", 0, "toolButton_mute_DCA3", -1, "02 39 7f");
        row("PFL CH2", 0, "toolButton_PFL_CH2", -1, "03 01 7f");
        row("PFL digital", 0, "toolButton_PFL_Digital", -1, "03 20 7f");
        row("PFL EFF4", 0, "toolButton_PFL_EFF4", -1, "03 26 7f");
        row("PFL AUX1", 0, "toolButton_PFL_AUX1", -1, "03 27 7f");
        row("PFL Main", 0, "toolButton_PFL_Main", -1, "03 33 7f");
        row("fader CH3", 0, "horizontalSlider_CH3", 100, "01 02 64");
        // Values go out unscaled: 190 is be in hex. The channel 21 is 33 in decimal, after 32 mono
        // inputs and the digital input.
        row("fader ST1", 0, "horizontalSlider_ST1", 190, "01 21 be");
        row("fader EFF1", 0, "horizontalSlider_EFF1", 7, "01 23 07");
        row("fader AUX12", 0, "horizontalSlider_AUX12", 250, "01 32 fa");
        row("fader Main", 0, "horizontalSlider_Main", 33, "01 33 21");
        row("fader DCA1", 0, "horizontalSlider_DCA1", 190, "01 37 be");
        row("pan CH7", 0, "horizontalSlider_CH7_Pan", 150, "10 06 96");
        row("pan CH32", 0, "horizontalSlider_CH32_Pan", 5, "10 1f 05");
        row("pan digital", 0, "horizontalSlider_DIGITAL_Pan", 10, "10 20 0a");
        row("pan ST1", 0, "horizontalSlider_ST1_Pan", 200, "10 21 c8");
        row("pan Main", 0, "horizontalSlider_MAIN_Pan", 99, "10 33 63");
        row("L CH1", 0, "toolButton_CH1_L", -1, "12 00 00 7f");
        row("R ST1", 0, "toolButton_ST1_R", -1, "12 21 01 7f");
        row("L of AUX5", 0, "toolButton_SUB5_L", -1, "12 2b 00 7f");
        row("R of AUX1", 0, "toolButton_SUB1_R", -1, "12 27 01 7f");
        row("SUB3 digital", 0, "toolButton_DIG_SUB3", -1, "13 20 02 7f");
        row("SUB4 CH9", 0, "toolButton_CH9_SUB4", -1, "13 08 03 7f");
        row("clear DCA2", 0, "toolButton_Clear_DCA2", -1, "2a 38 64");
        row("ZP24 mute CH3", 1, "toolButton_mute_CH3", -1, "02 02 7f");
        // Channel numbers after the mono inputs shift with the model. Digital is 20 on ZP32 but 18
        // here, and the same byte can mean different strips: 27 is AUX1 on ZP32 and AUX9 on ZP24,
        // 33 is Main on ZP32 and DCA8 on ZP24.
        row("ZP24 fader digital", 1, "horizontalSlider_Digital", 60, "01 18 3c");
        row("ZP24 mute EFF4", 1, "toolButton_mute_EFF4", -1, "02 1e 7f");
        row("ZP24 L of AUX9", 1, "toolButton_SUB9_L", -1, "12 27 00 7f");
        row("ZP24 fader Main", 1, "horizontalSlider_Main", 190, "01 28 be");
        row("ZP24 fader DCA8", 1, "horizontalSlider_DCA8", 1, "01 33 01");
        row("ZP20 PFL EFF2", 2, "toolButton_PFL_EFF2", -1, "03 14 7f");
        row("ZP20 mute AUX8", 2, "toolButton_mute_AUX8", -1, "02 1c 7f");
        row("ZP20 SUB1 ST2", 2, "toolButton_ST2_SUB1", -1, "13 12 00 7f");
    }
    void stripControlFrames()
    {
        QFETCH(int, model);
        QFETCH(QString, widget);
        QFETCH(int, slideTo);
        QFETCH(QByteArray, payload);
        freshStore(model);
        // Has to be stored before open(), so that the page loads it. It serves the "mute stored 1"
        // row; the other rows don't touch CH4.
        A::inputParams[3].mute = 1;
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // Set after open() and right before the control is operated, so the single frame expected
        // carries 42.
        A::frameSequence = 41;
        QObject *target = page->findChild<QObject *>(widget);
        QVERIFY(target);
        if (slideTo < 0) {
            auto *b = qobject_cast<QToolButton *>(target);
            QVERIFY(b);
            b->click();
        } else {
            auto *s = qobject_cast<DSlider *>(target);
            QVERIFY(s);
            // Setting a slider to the value it already has is no change and would send nothing, so
            // a row with such a value is caught here instead of failing on the frame count.
            QVERIFY(s->value() != slideTo);
            s->setValue(slideTo);
        }
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray().toHex(' '), frameOf(payload).toHex(' '));
        // The first signal argument is a short byte string that ends in the same sequence number
        // as the frame, so both must be built from one count.
        QCOMPARE(sent.at(0).at(0).toByteArray(), hex("658248") + char(42));
    }

    // Follows one click or slide through three places: the record, the widget's style or label,
    // and for mute also the way back to 0. Strip numbers count from one and records from zero, so
    // EFF3 is effParams[2] and SUB7 is outputParams[6].
    void switchLooksFollowTheRecord()
    {
        freshStore(0);
        open();
        button("toolButton_mute_CH5")->click();
        QCOMPARE(A::inputParams[4].mute, 127);
        QCOMPARE(button("toolButton_mute_CH5")->styleSheet(), look(OverviewLooks::muteOnStyle));
        button("toolButton_mute_CH5")->click();
        QCOMPARE(A::inputParams[4].mute, 0);
        QCOMPARE(button("toolButton_mute_CH5")->styleSheet(), look(OverviewLooks::switchOffStyle));
        button("toolButton_PFL_EFF3")->click();
        QCOMPARE(A::effParams[2].pfl, 127);
        QCOMPARE(button("toolButton_PFL_EFF3")->styleSheet(), look(OverviewLooks::pflOnStyle));
        button("toolButton_SUB7_R")->click();
        QCOMPARE(A::outputParams[6].assignRight, 127);
        QCOMPARE(button("toolButton_SUB7_R")->styleSheet(), look(OverviewLooks::assignOnStyle));
        button("toolButton_mute_DCA8")->click();
        QCOMPARE(int(A::dcaParams[7].mute), 127);
        slider("horizontalSlider_EFF2")->setValue(0);
        QCOMPARE(A::effParams[1].fader, 0);
        // Fader 0 is the bottom of the scale and is shown as minus infinity instead of a number.
        QCOMPARE(w<QLabel>("label_EFF2")->text(), QString::fromUtf8("- \u221E"));
        slider("horizontalSlider_CH2_Pan")->setValue(40);
        QCOMPARE(A::inputParams[1].pan, 40);
        QCOMPARE(w<QLabel>("label_CH2_PAN")->text(), A::panText(40));
    }

    void linkedPartnerCopies()
    {
        freshStore(0);
        link(0, 1);
        link(2, 3);
        // Set on ST1 alone, which is enough here because ST1 is the only stereo strip the test
        // operates.
        A::inputParams[A::stereo1Channel].linkPartner = A::stereo2Channel;
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

        // Mute of linked CH1: one frame for CH1, both records and buttons on.
        button("toolButton_mute_CH1")->click();
        QCOMPARE(sent.count(), 1);
        // The payload starts at offset 9 of a frame. Comparing only that part keeps the check free
        // of the sequence number, which this test does not fix.
        QCOMPARE(sent.at(0).at(1).toByteArray().mid(9, 3), hex("02 00 7f"));
        QCOMPARE(A::inputParams[0].mute, 127);
        QCOMPARE(A::inputParams[1].mute, 127);
        QCOMPARE(button("toolButton_mute_CH1")->styleSheet(), look(OverviewLooks::muteOnStyle));
        QCOMPARE(button("toolButton_mute_CH2")->styleSheet(), look(OverviewLooks::muteOnStyle));

        // PFL of CH4 reaches CH3.
        button("toolButton_PFL_CH4")->click();
        QCOMPARE(A::inputParams[2].pfl, 127);
        QCOMPARE(button("toolButton_PFL_CH3")->styleSheet(), look(OverviewLooks::pflOnStyle));

        // The fader moves the partner's fader and label without a second frame.
        sent.clear();
        slider("horizontalSlider_CH2")->setValue(120);
        // Moving the partner's slider could itself count as a user change and send a frame for
        // CH1. One frame in total shows that the copy stays silent.
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray().mid(9, 3), hex("01 01 78"));
        QCOMPARE(A::inputParams[0].fader, 120);
        QCOMPARE(slider("horizontalSlider_CH1")->value(), 120);
        QCOMPARE(w<QLabel>("label_CH1")->text(), w<QLabel>("label_CH2")->text());

        // Pan, L and R never copy.
        sent.clear();
        slider("horizontalSlider_CH1_Pan")->setValue(30);
        button("toolButton_CH1_L")->click();
        button("toolButton_CH1_R")->click();
        // Three operations, three frames: pan, L and R are still sent for CH1 itself even though
        // CH2 keeps its zeros.
        QCOMPARE(sent.count(), 3);
        QCOMPARE(A::inputParams[1].pan, 0);
        QCOMPARE(A::inputParams[1].assignLeft, 0);
        QCOMPARE(A::inputParams[1].assignRight, 0);

        // SUB1 of a mono input copies; on ST1 only SUB4 does.
        sent.clear();
        button("toolButton_CH3_SUB1")->click();
        QCOMPARE(A::inputParams[3].subAssign[0], 127);
        QCOMPARE(button("toolButton_CH4_SUB1")->styleSheet(), look(OverviewLooks::assignOnStyle));
        button("toolButton_ST1_SUB1")->click();
        QCOMPARE(A::inputParams[A::stereo1Channel].subAssign[0], 127);
        QCOMPARE(A::inputParams[A::stereo2Channel].subAssign[0], 0);
        QCOMPARE(button("toolButton_ST2_SUB1")->styleSheet(), look(OverviewLooks::assignOffStyle));
        button("toolButton_ST1_SUB4")->click();
        QCOMPARE(A::inputParams[A::stereo2Channel].subAssign[3], 127);
        QCOMPARE(button("toolButton_ST2_SUB4")->styleSheet(), look(OverviewLooks::assignOnStyle));
        QCOMPARE(sent.count(), 3);
        // The third frame belongs to the ST1 SUB4 click: channel 21 is ST1, index 03 is SUB4. The
        // copy to ST2 adds no frame of its own.
        QCOMPARE(sent.at(2).at(1).toByteArray().mid(9, 4), hex("13 21 03 7f"));
    }

    // Covers a partner number that is too high and one that is negative. The operated strip must
    // still update its own record and send its frame, while the copy is dropped.
    void partnerOutsideTheInputsIsIgnored()
    {
        freshStore(2);
        A::inputParams[5].linkPartner = 20; // not a mono input of this model
        A::inputParams[6].linkPartner = -3;
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        button("toolButton_mute_CH6")->click();
        slider("horizontalSlider_CH7")->setValue(77);
        button("toolButton_CH6_SUB2")->click();
        QCOMPARE(sent.count(), 3);
        // Record 20 exists in the array, so a wrong copy would go unnoticed by a crash; only its
        // untouched zeros prove that the partner was checked against the model.
        QCOMPARE(A::inputParams[20].mute, 0);
        QCOMPARE(A::inputParams[20].subAssign[1], 0);
        QCOMPARE(A::inputParams[5].mute, 127);
        QCOMPARE(A::inputParams[6].fader, 77);
    }

    void phantomQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("linked");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << false;
        QTest::newRow("yes linked") << int(QMessageBox::Yes) << true;
    }
    // The question guards the whole step: with No, neither record, look nor device may change.
    // With Yes the value toggles from 127 to 0, and a linked partner follows without a frame of
    // its own.
    void phantomQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, linked);
        freshStore(0);
        if (linked)
            link(4, 5);
        A::inputParams[4].phantom48V = 127; // switching off asks as well
        // CH6 starts switched on in every row, so the linked and unlinked outcomes differ: 0 if
        // the copy happened, 127 if not.
        A::inputParams[5].phantom48V = 127;
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        A::frameSequence = 41;
        // Must be arranged before the click, because the question is asked and answered while
        // click() is still running.
        zptest::answerNextMessageBox(answer);
        button("toolButton_48V_CH5")->click();
        const zptest::AnsweredBox box = zptest::lastAnsweredBox();
        QVERIFY(box.seen);
        QCOMPARE(box.title, QString());
        QCOMPARE(box.text, QString::fromUtf8("正在操作48V？"));
        QCOMPARE(box.buttons, int(QMessageBox::Yes | QMessageBox::No));
        if (answer != QMessageBox::Yes) {
            QCOMPARE(sent.count(), 0);
            QCOMPARE(A::inputParams[4].phantom48V, 127);
            QCOMPARE(button("toolButton_48V_CH5")->styleSheet(), look(OverviewLooks::phantomOnStyle));
            return;
        }
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(1).toByteArray().toHex(' '), frameOf(hex("16 04 00")).toHex(' '));
        QCOMPARE(A::inputParams[4].phantom48V, 0);
        QCOMPARE(button("toolButton_48V_CH5")->styleSheet(), look(OverviewLooks::switchOffStyle));
        QCOMPARE(A::inputParams[5].phantom48V, linked ? 0 : 127);
        QCOMPARE(button("toolButton_48V_CH6")->styleSheet(),
                 look(linked ? OverviewLooks::switchOffStyle : OverviewLooks::phantomOnStyle));
    }

    // Both signals write into one list, since two separate spies would lose the order between
    // them. Each DCA action must give its notice first and its frame second.
    void dcaNoticesComeFirst()
    {
        freshStore(2);
        for (quint8 &m : A::dcaParams[1].member)
            m = 0x7F;
        open();
        QStringList events;
        QObject listener; // the connections end with this test, the shared page lives on
        connect(page, &SelectView::Synchronized_sign, &listener,
                [&events](int t, int ch, int v) { events << QString("sync %1 %2 %3").arg(t).arg(ch).arg(v); });
        // Drops the 9 bytes before the payload and the one byte after it, so the list holds the
        // bare payload.
        connect(page, &SelectView::CommunicationWrite, &listener,
                [&events](const QByteArray &, const QByteArray &f) { events << "frame " + f.mid(9, f.size() - 10).toHex(' '); });
        slider("horizontalSlider_DCA1")->setValue(200);
        button("toolButton_mute_DCA1")->click();
        button("toolButton_Clear_DCA2")->click();
        const int d1 = A::dcaChannel1, d2 = A::dcaChannel1 + 1;
        // The notice's first number equals the command byte of the frame after it: 1 with 01, 2
        // with 02, 42 with 2a. Fader and mute notices carry 0 rather than the new value, while the
        // clear notice carries 100, the 64 of its frame.
        QCOMPARE(events, QStringList({QString("sync 1 %1 0").arg(d1), "frame 01 21 c8",
                                      QString("sync 2 %1 0").arg(d1), "frame 02 21 7f",
                                      QString("sync 42 %1 100").arg(d2), "frame 2a 22 64"}));
        QCOMPARE(int(A::dcaParams[0].fader), 200);
        // Members up to the main bus are cleared, the rest kept.
        for (int i = 0; i <= A::mainChannel; ++i)
            QCOMPARE(int(A::dcaParams[1].member[i]), 0);
        for (int i = A::mainChannel + 1; i < 52; ++i)
            QCOMPARE(int(A::dcaParams[1].member[i]), 0x7F);
    }

    // ENTER uses the same model-dependent channel numbers as the frames: AUX5 on ZP32 is 43, which
    // is the 2b of its mute frame. On ZP20 EFF4 is expected to give 20, the number PFL EFF2 sends
    // there.
    void enterNamesTheChannel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("channel");
        QTest::newRow("CH5") << 0 << "toolButton_enter_CH5" << 4;
        QTest::newRow("digital ZP24") << 1 << "toolButton_enter_digital" << 24;
        QTest::newRow("EFF4 ZP20") << 2 << "toolButton_enter_EFF4" << 20;
        QTest::newRow("AUX5 ZP32") << 0 << "toolButton_enter_AUX5" << 43;
        QTest::newRow("Main ZP24") << 1 << "toolButton_enter_Main" << 40;
        QTest::newRow("DCA3 ZP20") << 2 << "toolButton_enter_DCA3" << 35;
    }
    void enterNamesTheChannel()
    {
        QFETCH(int, model);
        QFETCH(QString, widget);
        QFETCH(int, channel);
        freshStore(model);
        open();
        QSignalSpy entered(page, SIGNAL(enterInterface(int)));
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        page->findChild<QToolButton *>(widget)->click();
        QCOMPARE(entered.count(), 1);
        QCOMPARE(entered.at(0).at(0).toInt(), channel);
        // ENTER only asks for another screen and must not put anything on the wire.
        QCOMPARE(sent.count(), 0);
    }

    void nothingIsSentBeforeTheFirstRefresh()
    {
        freshStore(0);
        // Built directly instead of through open(), which would refresh it at once. It never
        // enters the shared array, so cleanup() deletes it.
        page = new SelectView;
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy notices(page, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
        button("toolButton_mute_CH1")->click();
        button("toolButton_48V_CH1")->click(); // no question either
        slider("horizontalSlider_DCA2")->setValue(99);
        button("toolButton_Clear_DCA2")->click();
        button("toolButton_CH1_SUB1")->click();
        QCOMPARE(sent.count(), 0);
        // ENTER and the output selector work all the same.
        QSignalSpy entered(page, SIGNAL(enterInterface(int)));
        button("toolButton_enter_CH2")->click();
        QCOMPARE(entered.count(), 1);
        button("toolButton_AUX2_S")->click();
        QCOMPARE(page->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 2);
        QCOMPARE(notices.count(), 0);
        QCOMPARE(A::inputParams[0].mute, 0);
        // The slider was moved to 99, yet the record keeps 0: before the first refresh the page
        // must not write its own start values over the store.
        QCOMPARE(int(A::dcaParams[1].fader), 0);
    }

    // Hidden strips of the smaller models carry identifiers of channels the
    // model lacks; operating every control stays inside the records.
    void everyControlOfEveryModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }
    // findChildren also returns hidden widgets, and click() and setValue() work on them, so
    // controls the model doesn't show are operated too.
    void everyControlOfEveryModel()
    {
        QFETCH(int, model);
        freshStore(model);
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        int operated = 0;
        for (QToolButton *b : page->findChildren<QToolButton *>()) {
            // A 48V click opens a question box, and no answer is arranged here, so the loop would
            // wait on it.
            if (b->objectName().startsWith("toolButton_48V_"))
                continue;
            b->click();
            ++operated;
        }
        for (DSlider *s : page->findChildren<DSlider *>()) {
            // Picks a value that differs from the present one, 0 to 1 and anything else to 0, so
            // each slider really changes.
            s->setValue(s->value() == 0 ? 1 : 0);
            ++operated;
        }
        // Guards against a hollow pass: if the searches found few widgets, or the page sent almost
        // nothing, the frame loop below would have little to check.
        QVERIFY(operated > 400);
        QVERIFY(sent.count() > 100);
        for (const QList<QVariant> &args : sent) {
            const QByteArray frame = args.at(1).toByteArray();
            // The channel is the second payload byte, at offset 10, so the frame must be longer
            // than 10 bytes before it is read.
            QVERIFY(frame.size() > 10);
            // The cast matters: where char is signed, a byte of 80 or more would be negative and
            // pass the upper limit. DCA8 has the highest channel number a strip may send.
            QVERIFY2(quint8(frame.at(10)) <= A::dcaChannel8, frame.toHex(' ').constData());
        }
    }

    void inputStripsBeyondTheModelHaveNoMuteOrPfl()
    {
        freshStore(2);
        open();
        QSignalSpy sent(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // CH17 is channel 16, just past this model's mono inputs. Without a check the click would
        // change and send a channel that belongs to something else.
        button("toolButton_mute_CH17")->click();
        button("toolButton_PFL_CH32")->click();
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::inputParams[16].mute, 0);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
ZP_TEST_MAIN(TestSelectViewEdits)
#include "tst_selectview_edits.moc"
