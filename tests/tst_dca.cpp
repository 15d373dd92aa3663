// DCA dialog: byte-exact frames of membership, clear, mute and fader, linked
// inputs, other groups' members, change notices and the layout per model.
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

#include "alldata.h"
#include "consolestandin.h"
#include "controlkit.h"
#include "dca.h"
#include "dslider.h"
#include "linkfixture.h"
#include "consolesays.h"
#include "overviewlooks.h"
#include "protocol.h"
#include "testutil.h"

using A = AllData;

namespace {
using zptest::linkInputs;
using zptest::resetStoreUnlinked;

// Short local name for the fixture's parser. The tests pass it both spaced text such as "2a 37 00
// 7f" and unspaced text such as "658248".
QByteArray hex(const char *text)
{
    return zptest::hexBytes(text);
}

// The frame around a payload at sequence 42.
QByteArray frameOf(const QByteArray &payload)
{
    // The tests set A::frameSequence to 41 just before the action they check, so the first frame
    // sent carries 42 and can be compared byte for byte with this one.
    return zptest::makeFrame(42, payload);
}

// Cuts the payload out of a whole frame: 9 bytes stand before it and 1 after, hence size minus 10.
// Comparing only this part leaves the sequence number out, which suits second and later frames.
QString payloadOf(const QByteArray &frame)
{
    return QString::fromLatin1(frame.mid(9, frame.size() - 10).toHex(' '));
}

// The look of a button is judged by its complete style sheet text, so these two strings stand for
// "in the shown group" and "not in it". The mute button uses the same off style.
const QString memberOn = QString::fromLatin1(ControlKit::switchOnStyle);
const QString memberOff = QString::fromLatin1(OverviewLooks::switchOffStyle);

// Signals of the dialog in the order they came, as text.
struct Recorder : QObject {
    // Both signals append to this one list, which is what lets a test check that a notice came
    // before its frame. Two separate spies would lose that order.
    QStringList events;
    explicit Recorder(DCA *dca)
    {
        // The recorder is the context object of both connections, so they end when it leaves the
        // test's scope, while the dialog lives on until cleanup.
        connect(dca, &DCA::Synchronized_sign, this, [this](int code, int ch, int a, int b, int c, int d, int e) {
            events << QStringLiteral("sync %1 %2 %3 %4 %5 %6 %7").arg(code).arg(ch).arg(a).arg(b).arg(c).arg(d).arg(e);
        });
        // Frames go into the event text as payload only; the full bytes and the first argument are
        // kept besides, at the same position in acks and frames.
        connect(dca, &DCA::CommunicationWrite, this, [this](const QByteArray &ack, const QByteArray &frame) {
            events << QStringLiteral("frame ") + payloadOf(frame);
            acks << ack;
            frames << frame;
        });
    }
    QList<QByteArray> acks, frames;
};
} // namespace

class TestDCA : public QObject
{
    Q_OBJECT
    DCA *dca = nullptr;

    // A dialog of the current model, shown on the group of currentChannel.
    DCA *open(int channel = -1)
    {
        // A test may call this more than once, so the former dialog goes first. The channel is set
        // before show() because showing is what loads the group; with the default of -1 the
        // current channel stays as it is.
        delete dca;
        dca = new DCA;
        if (channel >= 0)
            A::currentChannel = channel;
        dca->show();
        return dca;
    }
    template <class T>
    T *w(const QString &name)
    {
        // Looks the widget up by object name and type. The warning names a missing widget, since
        // most callers use the result without checking it.
        T *found = dca->findChild<T *>(name);
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }
    QToolButton *button(const QString &name) { return w<QToolButton>(name); }
    DSlider *fader() { return w<DSlider>(QStringLiteral("horizontalSlider_DCA")); }

private slots:
    // QtTest runs this after each test function and each data row, also after a failed check. The
    // pointer is reset because open() deletes whatever it still holds.
    void cleanup()
    {
        delete dca;
        dca = nullptr;
    }

    // A membership payload is 2a, DCA channel, member index, new value. The channel is the model's
    // first DCA channel plus the group: on model 0 that is 55, so DCA8 gives 62 = 3e, and CH32 has
    // index 31 = 1f. Models 1 and 2 start at 44 = 2c and 33 = 21, and their indices after the
    // inputs move down because they have fewer of them.
    void memberFrames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("payload");
        auto row = [](const char *name, int model, int group, const char *widget, int index, const char *payload) {
            QTest::newRow(name) << model << group << QString::fromLatin1(widget) << index << hex(payload);
        };
        row("CH1 into DCA1", 0, 0, "toolButton_CH1", 0, "2a 37 00 7f");
        row("CH32 into DCA8", 0, 7, "toolButton_CH32", 31, "2a 3e 1f 7f");
        row("DIG", 0, 2, "toolButton_DIG", 32, "2a 39 20 7f");
        row("ST1", 0, 0, "toolButton_ST1", 33, "2a 37 21 7f");
        row("ST2", 0, 0, "toolButton_ST2", 34, "2a 37 22 7f");
        row("FX1", 0, 0, "toolButton_FX1", 35, "2a 37 23 7f");
        row("FX4", 0, 3, "toolButton_FX4", 38, "2a 3a 26 7f");
        row("SUB1", 0, 0, "toolButton_SUB1", 39, "2a 37 27 7f");
        row("AUX1", 0, 0, "toolButton_AUX1", 43, "2a 37 2b 7f");
        row("AUX8", 0, 0, "toolButton_AUX8", 50, "2a 37 32 7f");
        row("MAIN", 0, 5, "toolButton_MAIN", 51, "2a 3c 33 7f");
        // Any stored value other than 0 counts as a member, not just 127. The 5 is put there by
        // the test body, and the click must turn it into 0.
        row("stored 5 goes to 0", 0, 0, "toolButton_CH6", 5, "2a 37 05 00");
        row("ZP24 CH24", 1, 0, "toolButton_CH24", 23, "2a 2c 17 7f");
        row("ZP24 DIG", 1, 0, "toolButton_DIG", 24, "2a 2c 18 7f");
        row("ZP24 FX4", 1, 0, "toolButton_FX4", 30, "2a 2c 1e 7f");
        row("ZP24 AUX5", 1, 1, "toolButton_AUX5", 39, "2a 2d 27 7f");
        row("ZP24 MAIN", 1, 7, "toolButton_MAIN", 40, "2a 33 28 7f");
        row("ZP20 CH16", 2, 0, "toolButton_CH16", 15, "2a 21 0f 7f");
        row("ZP20 ST2", 2, 0, "toolButton_ST2", 18, "2a 21 12 7f");
        row("ZP20 FX2", 2, 0, "toolButton_FX2", 20, "2a 21 14 7f");
        row("ZP20 SUB4", 2, 0, "toolButton_SUB4", 24, "2a 21 18 7f");
        row("ZP20 AUX4", 2, 4, "toolButton_AUX4", 28, "2a 25 1c 7f");
        row("ZP20 MAIN", 2, 7, "toolButton_MAIN", 29, "2a 28 1d 7f");
    }
    void memberFrames()
    {
        QFETCH(int, model);
        QFETCH(int, group);
        QFETCH(QString, widget);
        QFETCH(int, index);
        QFETCH(QByteArray, payload);
        resetStoreUnlinked(model);
        // Seeds every row, though only the CH6 row clicks this member. It must be stored before
        // open(), which reads the store into the buttons.
        A::dcaParams[0].member[5] = 5;
        open(A::dcaChannel1 + group);
        QCOMPARE(dca->shownGroup(), group);
        Recorder rec(dca);
        A::frameSequence = 41;
        QToolButton *b = button(widget);
        // click() does nothing on a disabled button, so this check tells a wrong enabled state
        // apart from a frame that was not sent.
        QVERIFY(b && b->isEnabled());
        b->click();
        // Comparing the whole list also proves that a membership click sends no Synchronized_sign
        // notice.
        QCOMPARE(rec.events, QStringList{QStringLiteral("frame ") + QString::fromLatin1(payload.toHex(' '))});
        QCOMPARE(rec.frames.at(0).toHex(' '), frameOf(payload).toHex(' '));
        // The first signal argument ends in the same sequence number as the frame, here 42 as one
        // raw byte.
        QCOMPARE(rec.acks.at(0), hex("658248") + char(42));
        const int stored = A::dcaParams[group].member[index];
        // The last payload byte is the value sent, so store and frame are held to the same number;
        // the button's look must then follow the store.
        QCOMPARE(stored, int(quint8(payload.at(3))));
        QCOMPARE(b->styleSheet(), stored ? memberOn : memberOff);
        // A second click takes it out again.
        b->click();
        // Toggling writes only 0 or 127. The row that began with 5 therefore ends at 127 and does
        // not get its old value back.
        QCOMPARE(int(A::dcaParams[group].member[index]), stored ? 0 : 127);
        QCOMPARE(rec.frames.size(), 2);
    }

    void linkedPairSendsOneFrame()
    {
        resetStoreUnlinked(0);
        // Indices count from zero, so 2 and 3 are CH3 and CH4. The link has to exist before the
        // click, which changes both members in the store but sends a frame for the clicked one
        // alone.
        linkInputs(2, 3);
        open(A::dcaChannel1 + 1);
        Recorder rec(dca);
        A::frameSequence = 41;
        button("toolButton_CH3")->click();
        QCOMPARE(rec.frames.size(), 1);
        QCOMPARE(rec.frames.at(0).toHex(' '), frameOf(hex("2a 38 02 7f")).toHex(' '));
        QCOMPARE(int(A::dcaParams[1].member[2]), 127);
        QCOMPARE(int(A::dcaParams[1].member[3]), 127);
        QCOMPARE(button("toolButton_CH4")->styleSheet(), memberOn);
        // The partner's own button pulls in the first one.
        button("toolButton_CH4")->click();
        QCOMPARE(rec.frames.size(), 2);
        // The frame names the button that was clicked, index 3, although member 2 changes with it.
        QCOMPARE(payloadOf(rec.frames.at(1)), QStringLiteral("2a 38 03 00"));
        QCOMPARE(int(A::dcaParams[1].member[2]), 0);
        QCOMPARE(button("toolButton_CH3")->styleSheet(), memberOff);
        // Non-input members never look at a link.
        A::inputParams[A::stereo1Channel].linkPartner = 0;
        button("toolButton_ST1")->click();
        QCOMPARE(int(A::dcaParams[1].member[0]), 0);
    }

    // A partner that is no other mono input is not followed: neither the
    // store past the member array nor a stereo, effect or bus byte changes.
    void onlyAValidPartnerFollows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("partner");
        QTest::newRow("itself") << 0 << 4;
        QTest::newRow("stereo input") << 0 << 33;
        QTest::newRow("ZP20 effect return") << 2 << 19;
        QTest::newRow("ZP20 input of ZP32 only") << 2 << 20;
        QTest::newRow("past the member bytes") << 0 << 60;
        QTest::newRow("far out") << 0 << 1000;
        QTest::newRow("negative") << 0 << -3;
    }
    void onlyAValidPartnerFollows()
    {
        QFETCH(int, model);
        QFETCH(int, partner);
        resetStoreUnlinked(model);
        // Written straight into the store, on one side only, so that values which are no real
        // partner can be tried.
        A::inputParams[4].linkPartner = partner;
        // Copies taken by value before the dialog exists; they are the reference for everything
        // that must not change.
        const DCA_Param before = A::dcaParams[0];
        const DCA_Param other = A::dcaParams[1];
        open(A::dcaChannel1);
        QSignalSpy sent(dca, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        button("toolButton_CH5")->click();
        QCOMPARE(sent.count(), 1);
        // The expected record is the old one with just CH5 set. Comparing all its bytes also
        // catches a stray write into the group's fader or mute, and the hex text shows where it
        // landed.
        DCA_Param expected = before;
        expected.member[4] = 127;
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&A::dcaParams[0]), sizeof(DCA_Param)).toHex(' '),
                 QByteArray(reinterpret_cast<const char *>(&expected), sizeof(DCA_Param)).toHex(' '));
        // The next group's record follows in the array, so an index that runs too far could end up
        // there.
        QVERIFY(memcmp(&A::dcaParams[1], &other, sizeof other) == 0);
    }

    // Clearing is a membership message with 100 = 64 hex in place of the member index and no value
    // byte. However many members are dropped, one frame tells the console.
    void clearSendsOneFrame()
    {
        resetStoreUnlinked(0);
        for (int i : {0, 7, 40, 51})
            A::dcaParams[1].member[i] = 127;
        // CH4 is held by DCA1 and DCA2 together. Clearing DCA2 must leave DCA1's copy, so the
        // button stays disabled afterwards even though the shown group no longer has it.
        A::dcaParams[0].member[3] = 127;
        A::dcaParams[1].member[3] = 127;
        open(A::dcaChannel1 + 1);
        QVERIFY(!button("toolButton_CH4")->isEnabled()); // also held by DCA1
        Recorder rec(dca);
        A::frameSequence = 41;
        button("toolButton_Clean")->click();
        QCOMPARE(rec.events, QStringList{QStringLiteral("frame 2a 38 64")});
        QCOMPARE(rec.frames.at(0).toHex(' '), frameOf(hex("2a 38 64")).toHex(' '));
        // Runs through mainChannel, the last member index, so members that were never set are
        // checked to be 0 as well.
        for (int i = 0; i <= A::mainChannel; ++i)
            QCOMPARE(int(A::dcaParams[1].member[i]), 0);
        QCOMPARE(int(A::dcaParams[0].member[3]), 127);
        QCOMPARE(button("toolButton_MAIN")->styleSheet(), memberOff);
        QCOMPARE(button("toolButton_CH4")->styleSheet(), memberOff);
        QVERIFY(!button("toolButton_CH4")->isEnabled());
    }

    // While the dialog writes its widgets, clear still clears but sends nothing.
    void clearBeforeTheFirstShowSendsNothing()
    {
        resetStoreUnlinked(0);
        A::dcaParams[0].member[9] = 127;
        // A local dialog that is never shown, used instead of open(), which always shows. Its
        // slots are called directly because the state before the first show is the point here.
        DCA hidden;
        QSignalSpy sent(&hidden, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy told(&hidden, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
        hidden.CleanButtonClick_slot();
        QCOMPARE(int(A::dcaParams[0].member[9]), 0);
        QCOMPARE(sent.count(), 0);
        // Nothing else acts before the first show.
        hidden.CHButtonClick_slot(2);
        hidden.on_toolButton_DCA_Mute_clicked();
        hidden.on_horizontalSlider_DCA_valueChanged(77);
        hidden.DCA_ButtonObj(3);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(told.count(), 0);
        QCOMPARE(int(A::dcaParams[0].member[2]), 0);
        QCOMPARE(hidden.shownGroup(), 0);
    }

    // A mute payload is 02, DCA channel, new value. DCA4 on model 0 is 55 + 3 = 58 = 3a. Its
    // stored 3 counts as muted, so the click sends 00.
    void muteIsAnnouncedFirst_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("payload");
        QTest::newRow("DCA1 on") << 0 << 0 << 0 << "02 37 7f";
        QTest::newRow("DCA4 stored 3 goes off") << 0 << 3 << 3 << "02 3a 00";
        QTest::newRow("ZP24 DCA8 off") << 1 << 7 << 127 << "02 33 00";
        QTest::newRow("ZP20 DCA1 on") << 2 << 0 << 0 << "02 21 7f";
    }
    void muteIsAnnouncedFirst()
    {
        QFETCH(int, model);
        QFETCH(int, group);
        QFETCH(int, stored);
        QFETCH(QString, payload);
        resetStoreUnlinked(model);
        A::dcaParams[group].mute = quint8(stored);
        open(A::dcaChannel1 + group);
        QCOMPARE(button("toolButton_DCA_Mute")->styleSheet(),
                 QString::fromLatin1(stored ? OverviewLooks::muteOnStyle : OverviewLooks::switchOffStyle));
        Recorder rec(dca);
        A::frameSequence = 41;
        button("toolButton_DCA_Mute")->click();
        const int channel = A::dcaChannel1 + group;
        // The notice carries code 2 and the channel in decimal, the other arguments being 0. It
        // must precede the frame, and the shared event list is what proves it.
        QCOMPARE(rec.events, QStringList({QStringLiteral("sync 2 %1 0 0 0 0 0").arg(channel), "frame " + payload}));
        QCOMPARE(rec.frames.at(0).toHex(' '), frameOf(hex(payload.toLatin1())).toHex(' '));
        QCOMPARE(int(A::dcaParams[group].mute), stored ? 0 : 127);
        QCOMPARE(button("toolButton_DCA_Mute")->styleSheet(),
                 QString::fromLatin1(stored ? OverviewLooks::switchOffStyle : OverviewLooks::muteOnStyle));
    }

    // The fader runs from 0 to 250 with 0 dB at 190. The label texts are compared exactly,
    // including the blank in "-0.2 dB" that the other decibel texts lack.
    void faderLabels_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("label");
        QTest::newRow("bottom") << 0 << QString::fromUtf8("- \u221E");
        QTest::newRow("one step up") << 1 << "-118.0dB";
        QTest::newRow("0 dB") << 190 << "0dB";
        QTest::newRow("double-click value") << 120 << "-16.0dB";
        QTest::newRow("just below 0 dB") << 189 << "-0.2 dB";
        QTest::newRow("top") << 250 << "+10.0dB";
    }
    void faderLabels()
    {
        QFETCH(int, value);
        QFETCH(QString, label);
        resetStoreUnlinked(0);
        // The slider reports a value only when it changes, so the start must differ from the row's
        // value: 50 normally, 60 should a row ever ask for 50.
        A::dcaParams[2].fader = value == 50 ? 60 : 50;
        open(A::dcaChannel1 + 2);
        Recorder rec(dca);
        A::frameSequence = 41;
        fader()->setValue(value);
        QCOMPARE(w<QLabel>("label_DCA_Vol")->text(), label);
        QCOMPARE(int(A::dcaParams[2].fader), value);
        // Two hex digits with a leading zero, as the payload text prints them: 1 becomes "01" and
        // 250 becomes "fa".
        const QString payload = QStringLiteral("01 39 %1").arg(value, 2, 16, QLatin1Char('0'));
        // Code 1 is the fader notice, and 57 is the channel of DCA3, 55 + 2, which the frame shows
        // as 39 hex.
        QCOMPARE(rec.events, QStringList({QStringLiteral("sync 1 57 0 0 0 0 0"), "frame " + payload}));
        QCOMPARE(rec.frames.at(0).toHex(' '), frameOf(hex(payload.toLatin1())).toHex(' '));
    }

    void faderWheelAndDoubleClick()
    {
        resetStoreUnlinked(0);
        A::dcaParams[0].fader = 190;
        open(A::dcaChannel1);
        QCOMPARE(fader()->value(), 190);
        QCOMPARE(w<QLabel>("label_DCA_Vol")->text(), QStringLiteral("0dB"));
        Recorder rec(dca);
        const QPoint at(fader()->width() / 2, fader()->height() / 2);
        // An angle delta of 120 is one notch of a common wheel and must move the fader by exactly
        // one step. Sending the event directly makes it take effect before sendEvent returns.
        QWheelEvent up(at, fader()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(fader(), &up);
        QCOMPARE(int(A::dcaParams[0].fader), 191);
        QWheelEvent down(at, fader()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(fader(), &down);
        QCoreApplication::sendEvent(fader(), &down);
        QCOMPARE(int(A::dcaParams[0].fader), 189);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(fader(), &twice);
        QCOMPARE(int(A::dcaParams[0].fader), 120);
        // Every change gives one notice and one frame, in that order: 191 = bf, 190 = be, 189 =
        // bd, and 120 = 78 for the double-click. No step is merged or skipped.
        QCOMPARE(rec.events, QStringList({"sync 1 55 0 0 0 0 0", "frame 01 37 bf", "sync 1 55 0 0 0 0 0",
                                          "frame 01 37 be", "sync 1 55 0 0 0 0 0", "frame 01 37 bd",
                                          "sync 1 55 0 0 0 0 0", "frame 01 37 78"}));
    }

    void groupChoice()
    {
        resetStoreUnlinked(0);
        A::dcaParams[2].fader = 190;
        A::dcaParams[2].mute = 127;
        A::dcaParams[2].member[8] = 127;
        // An input channel is current: the dialog shows DCA1.
        open(5);
        QCOMPARE(dca->shownGroup(), 0);
        // Showing DCA1 as a fallback must not alter the current channel; it changes only once a
        // group button is clicked.
        QCOMPARE(A::currentChannel, 5);
        QVERIFY(!button("toolButton_DCA1")->styleSheet().isEmpty());
        QSignalSpy sent(dca, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy told(dca, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
        // The highlighted look is taken from the dialog itself while DCA1 is selected, then
        // expected on DCA3. The other seven buttons must have an empty style sheet.
        const QString selected = button("toolButton_DCA1")->styleSheet();
        button("toolButton_DCA3")->click();
        QCOMPARE(A::currentChannel, A::dcaChannel1 + 2);
        QCOMPARE(dca->shownGroup(), 2);
        QCOMPARE(button("toolButton_DCA3")->styleSheet(), selected);
        for (int n : {1, 2, 4, 5, 6, 7, 8})
            QCOMPARE(button(QStringLiteral("toolButton_DCA%1").arg(n))->styleSheet(), QString());
        QCOMPARE(fader()->value(), 190);
        QCOMPARE(w<QLabel>("label_DCA_Vol")->text(), QStringLiteral("0dB"));
        QCOMPARE(button("toolButton_DCA_Mute")->styleSheet(), QString::fromLatin1(OverviewLooks::muteOnStyle));
        QCOMPARE(button("toolButton_CH9")->styleSheet(), memberOn);
        // Loading a group writes the fader, mute and member widgets from the store. None of these
        // writes may count as a user's edit, or choosing a group would send its values back to the
        // console.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(told.count(), 0);
        // A DCA index loads its group.
        A::currentChannel = A::dcaChannel8;
        dca->loadCurrentDCA();
        QCOMPARE(dca->shownGroup(), 7);
        QCOMPARE(button("toolButton_CH9")->styleSheet(), memberOff);
        QCOMPARE(sent.count(), 0);
    }

    void membersOfOtherGroups()
    {
        resetStoreUnlinked(0);
        A::dcaParams[1].member[4] = 127;   // CH5 in DCA2
        A::dcaParams[0].member[51] = 127;  // MAIN in DCA1 and DCA3
        A::dcaParams[2].member[51] = 127;
        open(A::dcaChannel1);
        QVERIFY(!button("toolButton_CH5")->isEnabled());
        QCOMPARE(button("toolButton_CH5")->styleSheet(), memberOff);
        // Being held by another group outweighs the shown group's own membership: DCA1 has MAIN
        // too, yet the button is disabled and looks off.
        QVERIFY(!button("toolButton_MAIN")->isEnabled());
        QCOMPARE(button("toolButton_MAIN")->styleSheet(), memberOff);
        // Clearing DCA2 frees CH5 for DCA1.
        button("toolButton_DCA2")->click();
        QVERIFY(button("toolButton_CH5")->isEnabled());
        QCOMPARE(button("toolButton_CH5")->styleSheet(), memberOn);
        button("toolButton_Clean")->click();
        button("toolButton_DCA1")->click();
        QVERIFY(button("toolButton_CH5")->isEnabled());
        QCOMPARE(button("toolButton_CH5")->styleSheet(), memberOff);

        // The console adds CH7 to DCA2 while DCA1 is shown: the dialog shows
        // it held by another group at once, as DCA1 built anew shows it.
        QSignalSpy sent(dca, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        // The arguments are code, DCA channel, member index and value; index 6 is CH7.
        QCOMPARE(zptest::consoleSays({MSG_DCA_ASSIGN, A::dcaChannel1 + 1, 6, 127}), ReceiveDispatch::Handled);
        QCOMPARE(int(A::dcaParams[1].member[6]), 127);
        QCOMPARE(sent.count(), 0);
        QVERIFY(!button("toolButton_CH7")->isEnabled());
        QCOMPARE(button("toolButton_CH7")->styleSheet(), memberOff);
        // Reloading from the store must give the same picture as the single update did, so the two
        // ways of refreshing cannot drift apart.
        dca->loadCurrentDCA();
        QVERIFY(!button("toolButton_CH7")->isEnabled());
        button("toolButton_DCA2")->click();
        QVERIFY(button("toolButton_CH7")->isEnabled());
        QCOMPARE(button("toolButton_CH7")->styleSheet(), memberOn);
        QCOMPARE(sent.count(), 0);
    }

    void notices()
    {
        resetStoreUnlinked(0);
        open(A::dcaChannel1 + 3);
        QSignalSpy sent(dca, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy told(dca, SIGNAL(Synchronized_sign(int,int,int,int,int,int,int)));
        const int group = A::dcaChannel1 + 3;
        using zptest::consoleSays;

        // Another channel's fader and another group's mute leave the shown
        // group as it is; its own fader and mute show.
        const int faderBefore = fader()->value();
        // Addressed to input channel 7, not to the shown DCA4; the dialog has to compare the
        // channel before it moves its fader.
        consoleSays({MSG_FADER, 7, 33});
        consoleSays({MSG_MUTE, A::dcaChannel1, 1});
        QCOMPARE(fader()->value(), faderBefore);
        QCOMPARE(button("toolButton_DCA_Mute")->styleSheet(), memberOff);
        consoleSays({MSG_FADER, group, 190});
        QCOMPARE(fader()->value(), 190);
        QCOMPARE(w<QLabel>("label_DCA_Vol")->text(), QStringLiteral("0dB"));
        // A 1 is enough to show the mute as on, in line with the rule that any value but 0 means
        // on.
        consoleSays({MSG_MUTE, group, 1});
        QCOMPARE(button("toolButton_DCA_Mute")->styleSheet(), QString::fromLatin1(OverviewLooks::muteOnStyle));

        // Membership: one member, or none for 100.
        consoleSays({MSG_DCA_ASSIGN, group, 33, 127});
        QCOMPARE(button("toolButton_ST1")->styleSheet(), memberOn);
        QCOMPARE(button("toolButton_CH1")->styleSheet(), memberOff);
        consoleSays({MSG_DCA_ASSIGN, group, 0, 127});
        QCOMPARE(button("toolButton_CH1")->styleSheet(), memberOn);
        consoleSays({MSG_DCA_ASSIGN, group, 100});
        QCOMPARE(button("toolButton_CH1")->styleSheet(), memberOff);
        QCOMPARE(button("toolButton_ST1")->styleSheet(), memberOff);
        // Puts CH1 back so that the following messages have something to destroy: were 99 or 101
        // mistaken for the clear value 100, CH1 would go off.
        consoleSays({MSG_DCA_ASSIGN, group, 0, 127});
        // Indices without a button and other codes change nothing shown.
        for (int value : {52, 99, 101, 255})
            consoleSays({MSG_DCA_ASSIGN, group, value, 127});
        consoleSays({MSG_PFL, group, 127});
        consoleSays({MSG_PAN, group, 5});
        QCOMPARE(button("toolButton_CH1")->styleSheet(), memberOn);
        QCOMPARE(button("toolButton_ST1")->styleSheet(), memberOff);
        QCOMPARE(fader()->value(), 190);
        // Values that come from the console must not be sent to it again, nor announced to the
        // rest of the program.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(told.count(), 0);

        // After the refresh the dialog's own edits send again.
        fader()->setValue(100);
        // The shown value is 190, so setting 100 is a real change. It shows that the suppression
        // used during a refresh has been lifted again.
        QCOMPARE(sent.count(), 1);
    }

    // Escape only hides the dialog; it then ignores notices and reloads the
    // whole group at the next show.
    void escapeClearsShown()
    {
        resetStoreUnlinked(0);
        open(A::dcaChannel1 + 1);
        QVERIFY(dca->isShown());
        QTest::keyClick(dca, Qt::Key_Escape);
        QVERIFY(!dca->isVisible());
        // isShown() is the dialog's own state, apart from Qt's isVisible(); both must turn false
        // on Escape, and close() has to reset it too.
        QVERIFY(!dca->isShown());
        zptest::consoleSays({MSG_FADER, A::dcaChannel1 + 1, 222});
        QCOMPARE(int(A::dcaParams[1].fader), 222);
        // The store has the new value while the hidden slider keeps its old one, so the 222 found
        // after the next show can only come from reloading.
        QVERIFY(fader()->value() != 222);
        dca->show();
        QVERIFY(dca->isShown());
        QCOMPARE(fader()->value(), 222);
        dca->close();
        QVERIFY(!dca->isShown());
    }

    // Main and first DCA index per model: 51 and 55, 40 and 44, 29 and 33. Buttons that a model
    // hides keep the ZP32 text, which is why the expected lists still name eight AUX labels in
    // every row.
    void layoutPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("auxTexts");
        QTest::addColumn<int>("mainIndex");
        QTest::addColumn<int>("firstGroup");
        const QStringList aux32{"AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7/8", "AUX9/10"};
        QTest::newRow("ZP32") << 0 << QStringList() << aux32 << 51 << 55;
        QTest::newRow("ZP24") << 1
                              << QStringList{"widget_CH25_CH32", "toolButton_AUX6", "toolButton_AUX7",
                                             "toolButton_AUX8"}
                              << QStringList{"AUX1/2", "AUX3/4", "AUX5/6", "AUX7/8", "AUX9/10", "AUX6", "AUX7/8",
                                             "AUX9/10"}
                              << 40 << 44;
        QTest::newRow("ZP20") << 2
                              << QStringList{"widget_CH17_CH24", "widget_CH25_CH32", "toolButton_FX3",
                                             "toolButton_FX4", "toolButton_AUX5", "toolButton_AUX6",
                                             "toolButton_AUX7", "toolButton_AUX8"}
                              << QStringList{"AUX1/2", "AUX3/4", "AUX5/6", "AUX7/8", "AUX5", "AUX6", "AUX7/8",
                                             "AUX9/10"}
                              << 29 << 33;
    }
    void layoutPerModel()
    {
        QFETCH(int, model);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, auxTexts);
        QFETCH(int, mainIndex);
        QFETCH(int, firstGroup);
        resetStoreUnlinked(model);
        QCOMPARE(A::mainChannel, mainIndex);
        QCOMPARE(A::dcaChannel1, firstGroup);
        open(5);
        // Setting the texts anew must not bring back the AUX labels of another model, so the
        // labels are checked after this call.
        dca->retranslate();
        const QStringList rows{"widget_CH1_CH8", "widget_CH9_CH16", "widget_CH17_CH24", "widget_CH25_CH32"};
        QStringList seenHidden;
        for (QWidget *wd : dca->findChildren<QWidget *>())
            if (wd->isHidden() && (rows.contains(wd->objectName()) || wd->objectName().startsWith("toolButton_")))
                seenHidden << wd->objectName();
        // findChildren() returns the widgets in tree order, so both lists are sorted before they
        // are compared.
        seenHidden.sort();
        hidden.sort();
        QCOMPARE(seenHidden, hidden);
        for (int n = 0; n < 8; ++n)
            QCOMPARE(button(QStringLiteral("toolButton_AUX%1").arg(n + 1))->text(), auxTexts.at(n));

        // Every shown member button is mapped to its index; hidden ones to none.
        QSignalSpy sent(dca, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSet<int> indices;
        for (QToolButton *b : dca->findChildren<QToolButton *>()) {
            const QString n = b->objectName();
            // The prefix also skips the mute button, toolButton_DCA_Mute. Group buttons must not
            // be clicked here, as they would change the group that line after line expects to stay
            // the first.
            if (n.startsWith("toolButton_DCA") || n == "toolButton_Clean")
                continue;
            const int before = sent.count();
            b->click();
            // Unlike isHidden(), this also covers a button whose row is hidden. Such a button can
            // still be clicked from code, so it is checked to send nothing.
            if (!b->isVisibleTo(dca)) {
                QVERIFY2(sent.count() == before, qPrintable(n));
                continue;
            }
            QVERIFY2(sent.count() == before + 1, qPrintable(n));
            const QByteArray f = sent.last().at(1).toByteArray();
            // The payload starts at byte 9 with the message code, so byte 10 is the DCA channel
            // and byte 11 the member index.
            QCOMPARE(int(quint8(f.at(10))), firstGroup);
            indices << int(quint8(f.at(11)));
        }
        // The size together with the loop proves that the indices are exactly 0 to main, for
        // instance 30 of them on model 2, with no gap and none outside.
        QCOMPARE(indices.size(), mainIndex + 1);
        for (int i = 0; i <= mainIndex; ++i)
            QVERIFY(indices.contains(i));
        // The last group is the last DCA channel.
        button("toolButton_DCA8")->click();
        QCOMPARE(A::currentChannel, A::dcaChannel8);
        QCOMPARE(A::dcaChannel8, firstGroup + 7);
    }
};

// The .moc include after this is needed because the class with Q_OBJECT is defined in a .cpp file.
ZP_TEST_MAIN(TestDCA)
#include "tst_dca.moc"
