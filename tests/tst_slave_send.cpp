// Slave send dialog on its own: byte-exact frames of every control, looks,
// rows and captions by model in both languages, change notices, centring,
// and nothing sent or stored for a channel the dialog does not serve.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "consolesays.h"
#include "consolestandin.h"
#include "controlkit.h"
#include "dialogfixture.h"
#include "dslider.h"
#include "overviewlooks.h"
#include "routingcells.h"
#include "slave_send.h"
#include "testutil.h"

using A = AllData;

namespace {

// Accepts pairs of hex digits with or without spaces between them: the rows below write "33 66 00
// 7f", the acknowledgement check writes "658248".
QByteArray hex(const char *text)
{
    return zptest::hexBytes(text);
}

// Looks are compared as whole style sheet strings, taken from the constants in the included
// headers rather than copied here. A switch goes between offLook and onLook or pflLook; an aux
// send point goes between postLook and preLook and has no off look.
const QString onLook = QString::fromLatin1(RoutingCells::plainOnStyle);
const QString offLook = QString::fromLatin1(OverviewLooks::switchOffStyle);
const QString pflLook = QString::fromLatin1(OverviewLooks::pflOnStyle);
const QString preLook = QString::fromLatin1(ControlKit::flatPreStyle);
const QString postLook = QString::fromLatin1(ControlKit::flatPostStyle);
// Text expected beside a slider at level 0; other levels are compared with A::faderLabelText.
const QString minusInfinity = QString::fromUtf8("- \u221E");

} // namespace

// Each test drives one real dialog through its child widgets, while AllData holds the state the
// dialog reads and writes. That state is static and outlives the dialog, so a test prepares it
// before opening and relies on init() to clear it for the next one.
class TestSlaveSend : public QObject
{
    Q_OBJECT
    Slave_Send *dialog = nullptr;

    // Builds a fresh dialog with its captions translated but does not show it, so a caller can
    // still move it or attach a recorder first. Deleting a null pointer does nothing, so the first
    // call needs no check.
    Slave_Send *make()
    {
        delete dialog;
        dialog = new Slave_Send;
        dialog->retranslate();
        return dialog;
    }
    // The channel has to be set before show(), because showing is what makes the dialog take up
    // currentChannel and fill its controls from the store.
    Slave_Send *open(int channel)
    {
        make();
        A::currentChannel = channel;
        dialog->show();
        return dialog;
    }
    // These lookups go by object name and give null when no child of that type has it. Most
    // callers dereference the result at once, so renaming a widget in the dialog crashes the test
    // instead of failing a comparison.
    QToolButton *button(const QString &name) { return dialog->findChild<QToolButton *>(name); }
    QLabel *label(const QString &name) { return dialog->findChild<QLabel *>(name); }
    DSlider *slider(const QString &name) { return dialog->findChild<DSlider *>(name); }

private slots:
    // Qt Test runs this before every test function and again before every data row. It selects
    // model 0, the one with all eight aux rows and four effect rows; tests of other models reset
    // the store again themselves.
    void init() { zptest::resetStore(0); }
    // Runs even when a failed comparison has returned early from the test, so the dialog is
    // released here and not at the end of each test. The pointer is nulled because make() deletes
    // whatever it finds there.
    void cleanup()
    {
        delete dialog;
        dialog = nullptr;
    }

    // Checks the dialog as constructed, so it avoids make(): retranslate() would replace the
    // captions. The send title reads 到主机派送 here but 发送到主机 once translated, as rowsByModel expects.
    void form()
    {
        dialog = new Slave_Send;
        QCOMPARE(dialog->objectName(), QString("Slave_Send"));
        // Equal minimum and maximum sizes fix the dialog at 700 by 300, the numbers placement()
        // uses to work out the centre.
        QCOMPARE(dialog->minimumSize(), QSize(700, 300));
        QCOMPARE(dialog->maximumSize(), QSize(700, 300));
        QCOMPARE(dialog->windowTitle(), QString("Dialog"));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(label("label_T_SEND")->text(), QString::fromUtf8("到主机派送"));
        QCOMPARE(label("label_T_SEND")->maximumHeight(), 30);
        QCOMPARE(button("toolButton_ToPFLS_SW")->text(), QString::fromUtf8("从机监听"));
        for (const char *n : {"toolButton_L", "toolButton_R", "toolButton_SUB1", "toolButton_SUB4"})
            QCOMPARE(button(n)->size(), QSize(75, 30));
        QCOMPARE(button("toolButton_L")->text(), QString("L"));
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(label(QStringLiteral("label_T_Fx%1").arg(i)));
            QCOMPARE(label(QStringLiteral("label_EFF%1_VOL_SEND").arg(i))->maximumWidth(), 160);
            DSlider *s = slider(QStringLiteral("horizontalSlider_EFF%1_VOL_SEND").arg(i));
            QVERIFY(s);
            QCOMPARE(s->size(), QSize(210, 20));
            QCOMPARE(s->orientation(), Qt::Horizontal);
            // The top level is 250, which still fits the single level byte of a frame as fa.
            QCOMPARE(s->maximum(), 250);
            QCOMPARE(s->focusPolicy(), Qt::WheelFocus);
        }
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(label(QStringLiteral("label_T_AUX%1").arg(i))->text(),
                     QString::fromUtf8("辅助%1：").arg(i));
            QCOMPARE(label(QStringLiteral("label_AUX%1_VOL").arg(i))->maximumWidth(), 110);
            QToolButton *point = button(QStringLiteral("toolButton_auxiliary_Fader%1").arg(i));
            QCOMPARE(point->size(), QSize(50, 20));
            // Before the first show these are only the form's own texts, with rows 2 and 4
            // differing from the rest. After a show the text follows the stored send point, as
            // sendPointTexts checks.
            QCOMPARE(point->text(), QString::fromUtf8(i == 2 || i == 4 ? "推子后" : "推子前"));
            QCOMPARE(slider(QStringLiteral("horizontalSlider_AUX%1_VOL_SEND").arg(i))->minimum(), 0);
        }
        // No channel is taken up until the dialog is shown, and -1 stands for none.
        QCOMPARE(dialog->shownSlaveIndex(), -1);
    }

    // The on and off columns hold payloads without framing: message code, channel, row counted
    // from 0, then 7f or 00. For example 33 66 00 7f is code 33, channel 102, row 0, on. PFL has
    // one switch per channel, so its payload has no row byte.
    void switchFrames_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QByteArray>("on");
        QTest::addColumn<QByteArray>("off");
        QTest::addColumn<QString>("look");
        auto row = [](const char *name, int ch, const char *widget, const char *on, const char *off,
                      const QString &look) {
            QTest::newRow(name) << ch << QString::fromLatin1(widget) << hex(on) << hex(off) << look;
        };
        row("L of slave input 3", 102, "toolButton_L", "33 66 00 7f", "33 66 00 00", onLook);
        row("R of slave effect 2", 118, "toolButton_R", "33 76 01 7f", "33 76 01 00", onLook);
        row("SUB1 of slave input 1", 100, "toolButton_SUB1", "34 64 00 7f", "34 64 00 00", onLook);
        row("SUB4 of slave output 8", 126, "toolButton_SUB4", "34 7e 03 7f", "34 7e 03 00", onLook);
        row("PFL of slave input 16", 115, "toolButton_ToPFLS_SW", "32 73 7f", "32 73 00", pflLook);
        row("PFL of slave output 1", 119, "toolButton_ToPFLS_SW", "32 77 7f", "32 77 00", pflLook);
        row("aux 1 point of slave input 1", 100, "toolButton_auxiliary_Fader1", "31 64 00 7f", "31 64 00 00", preLook);
        row("aux 8 point of slave output 8", 126, "toolButton_auxiliary_Fader8", "31 7e 07 7f", "31 7e 07 00", preLook);
    }

    // Clicks each switch twice from a cleared store, so the first click must send and show on, and
    // the second must send and show off.
    void switchFrames()
    {
        QFETCH(int, channel);
        QFETCH(QString, widget);
        QFETCH(QByteArray, on);
        QFETCH(QByteArray, off);
        QFETCH(QString, look);
        open(channel);
        // The slave index is the channel less 100, so channel 126 gives index 26. The same index
        // picks the column in the slave send tables.
        QCOMPARE(dialog->shownSlaveIndex(), channel - 100);
        zptest::WriteRecorder rec(dialog);
        QToolButton *b = button(widget);
        QVERIFY(b && b->isVisible());
        // A send point is recognised by its name because its cleared state is the post look, not
        // the off look.
        const bool point = widget.startsWith("toolButton_auxiliary");
        QCOMPARE(b->styleSheet(), point ? postLook : offLook);
        // The sequence number is raised before a frame is built, so 41 here makes the first click
        // send 42 and the second 43. Without a fixed start the byte-exact comparison could not
        // work.
        A::frameSequence = 41;
        b->click();
        QCOMPARE(rec.frames.size(), 1);
        QCOMPARE(rec.frames.at(0).toHex(' '), zptest::makeFrame(42, on).toHex(' '));
        // The recorded acknowledgement is three fixed bytes followed by the sequence number of the
        // frame it belongs to.
        QCOMPARE(rec.acks.at(0), hex("658248") + char(42));
        QCOMPARE(b->styleSheet(), look);
        b->click();
        // value(1) yields an empty array when no second frame was sent, so the test fails on the
        // comparison instead of asserting on a bad index as at(1) would.
        QCOMPARE(rec.frames.value(1).toHex(' '), zptest::makeFrame(43, off).toHex(' '));
        QCOMPARE(b->styleSheet(), point ? postLook : offLook);
    }

    void sendPointTexts()
    {
        // The first index is the aux row and the second the slave index, so this is aux 1 of
        // channel 102. Aux 2 stays at 0 and gives the opposite case in the same dialog.
        A::slaveSendTable.slaveSendAux[0][2] = 127;
        open(102);
        QCOMPARE(button("toolButton_auxiliary_Fader1")->styleSheet(), preLook);
        QCOMPARE(button("toolButton_auxiliary_Fader1")->text(), QString::fromUtf8("推子前"));
        QCOMPARE(button("toolButton_auxiliary_Fader2")->styleSheet(), postLook);
        QCOMPARE(button("toolButton_auxiliary_Fader2")->text(), QString::fromUtf8("推子后"));
        zptest::Language en(":/translations/en.qm");
        // The texts are chosen again on each show, so hiding and showing is enough to pick up the
        // new language without calling retranslate().
        dialog->hide();
        dialog->show();
        QCOMPARE(button("toolButton_auxiliary_Fader1")->text(), QString("Pre"));
        QCOMPARE(button("toolButton_auxiliary_Fader2")->text(), QString("Post"));
    }

    // Code 35 carries aux levels and 36 effect levels, each followed by channel, row from 0 and
    // the raw level. Effect 4 at 190 on channel 117 is therefore 36 75 03 be.
    void levelFrames_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("aux 2 of slave input 1 to 0") << 100 << "AUX2" << 0 << hex("35 64 01 00");
        QTest::newRow("aux 8 of slave output 8") << 126 << "AUX8" << 190 << hex("35 7e 07 be");
        QTest::newRow("effect 1 of slave input 3") << 102 << "EFF1" << 250 << hex("36 66 00 fa");
        QTest::newRow("effect 4 of slave effect 1") << 117 << "EFF4" << 190 << hex("36 75 03 be");
        QTest::newRow("effect 2 of slave output 8") << 126 << "EFF2" << 1 << hex("36 7e 01 01");
    }

    // The level is stored for every slave channel served, effect returns and
    // outputs included, and shown from the store.
    void levelFrames()
    {
        QFETCH(int, channel);
        QFETCH(QString, widget);
        QFETCH(int, value);
        QFETCH(QByteArray, payload);
        const bool aux = widget.startsWith("AUX");
        // Only the last character is read, which is enough because rows run from 1 to 8: "AUX8"
        // gives row 7.
        const int row = widget.right(1).toInt() - 1;
        // Held by reference, so the same name sets the level before the dialog opens and reads
        // back what the slider stored.
        quint8 &cell = aux ? A::slaveSendTable.slaveSendAuxLevel[row][channel - 100]
                           : A::slaveSendTable.slaveSendFxLevel[row][channel - 100];
        // The starting level must differ from every value in the data rows, because a slider set
        // to the value it already has emits no change and nothing would be sent.
        cell = 100;
        open(channel);
        DSlider *s = slider(QStringLiteral("horizontalSlider_%1_VOL_SEND").arg(widget));
        // The two label families are named differently: label_AUX2_VOL for an aux, but
        // label_EFF1_VOL_SEND for an effect.
        QLabel *text = label(aux ? QStringLiteral("label_%1_VOL").arg(widget)
                                 : QStringLiteral("label_%1_VOL_SEND").arg(widget));
        QCOMPARE(s->value(), 100);
        QCOMPARE(text->text(), A::faderLabelText(100));
        zptest::WriteRecorder rec(dialog);
        A::frameSequence = 41;
        // Changing the value from code goes through the same value-changed signal as a drag, so
        // one call must produce exactly one frame, one stored level and a new text.
        s->setValue(value);
        QCOMPARE(rec.frames.size(), 1);
        QCOMPARE(rec.frames.at(0).toHex(' '), zptest::makeFrame(42, payload).toHex(' '));
        QCOMPARE(int(cell), value);
        QCOMPARE(text->text(), value == 0 ? minusInfinity : A::faderLabelText(value));
    }

    // Sets a few cells of one column in each table and leaves the rest at 0, so every kind of
    // control is seen both set and cleared or at least tied to its own row.
    void showFillsEveryRow()
    {
        SlaveSendTable &t = A::slaveSendTable;
        // Column 20 belongs to channel 120, the one opened below.
        const int col = 20; // slave output 2
        t.slaveSendLR[1][col] = 127;
        t.slaveSendOut[2][col] = 127;
        t.slaveSendPfl[col] = 127;
        t.slaveSendAuxLevel[7][col] = 190;
        t.slaveSendAux[7][col] = 127;
        t.slaveSendFxLevel[3][col] = 50;
        // This lights L for channel 121 only. If the dialog read one column too far, the check
        // that L is off would fail.
        t.slaveSendLR[0][col + 1] = 127; // a neighbour shows nothing here
        open(120);
        QCOMPARE(button("toolButton_L")->styleSheet(), offLook);
        QCOMPARE(button("toolButton_R")->styleSheet(), onLook);
        QCOMPARE(button("toolButton_SUB3")->styleSheet(), onLook);
        QCOMPARE(button("toolButton_SUB1")->styleSheet(), offLook);
        QCOMPARE(button("toolButton_ToPFLS_SW")->styleSheet(), pflLook);
        QCOMPARE(slider("horizontalSlider_AUX8_VOL_SEND")->value(), 190);
        QCOMPARE(label("label_AUX8_VOL")->text(), A::faderLabelText(190));
        QCOMPARE(label("label_AUX1_VOL")->text(), minusInfinity);
        QCOMPARE(button("toolButton_auxiliary_Fader8")->styleSheet(), preLook);
        QCOMPARE(slider("horizontalSlider_EFF4_VOL_SEND")->value(), 50);
        QCOMPARE(label("label_EFF1_VOL_SEND")->text(), minusInfinity);
    }

    void showAndNoticesSendNothing()
    {
        SlaveSendTable &t = A::slaveSendTable;
        // The levels are not 0, so showing the dialog really moves these sliders and would reveal
        // a frame sent from that movement.
        t.slaveSendAuxLevel[0][0] = 90;
        t.slaveSendFxLevel[1][0] = 80;
        make();
        // The recorder is attached before show() here, unlike in the other tests, because the show
        // itself is under test.
        zptest::WriteRecorder rec(dialog);
        A::currentChannel = 100;
        dialog->show();
        // The numbers are message code, channel, row from 0 and value. Both levels differ from the
        // stored 90 and 80, so the sliders have to move again without sending.
        zptest::consoleSays({MSG_SLAVE_SEND_AUX_LEVEL, 100, 0, 20});
        zptest::consoleSays({MSG_SLAVE_SEND_FX_LEVEL, 100, 1, 30});
        zptest::consoleSays({MSG_PAN, 100, 0});
        QCOMPARE(slider("horizontalSlider_AUX1_VOL_SEND")->value(), 20);
        QCOMPARE(slider("horizontalSlider_EFF2_VOL_SEND")->value(), 30);
        QVERIFY(rec.frames.isEmpty());
    }

    // An empty look marks a row whose widget is a slider, to be checked by value. The index of the
    // PFL row is a filler, since its message is built without one.
    void notices_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("look");
        QTest::newRow("31 aux point 3") << int(MSG_SLAVE_SEND_AUX) << 2 << "toolButton_auxiliary_Fader3" << preLook;
        QTest::newRow("32 PFL") << int(MSG_SLAVE_SEND_PFL) << 127 << "toolButton_ToPFLS_SW" << pflLook;
        QTest::newRow("33 R") << int(MSG_SLAVE_SEND_LR) << 1 << "toolButton_R" << onLook;
        QTest::newRow("34 SUB2") << int(MSG_SLAVE_SEND_OUT) << 1 << "toolButton_SUB2" << onLook;
        QTest::newRow("35 aux 2 level") << int(MSG_SLAVE_SEND_AUX_LEVEL) << 1 << "horizontalSlider_AUX2_VOL_SEND" << QString();
        QTest::newRow("36 effect 3 level") << int(MSG_SLAVE_SEND_FX_LEVEL) << 2 << "horizontalSlider_EFF3_VOL_SEND" << QString();
    }

    // On the last slave output: its own message shows, another channel's
    // changes nothing shown.
    void notices()
    {
        QFETCH(int, code);
        QFETCH(int, index);
        QFETCH(QString, widget);
        QFETCH(QString, look);
        open(126);
        // The two level kinds use different values, 77 and 66, so a level that reached the wrong
        // kind of slider could not pass as the right one.
        const int value = code == MSG_SLAVE_SEND_AUX_LEVEL ? 77 : code == MSG_SLAVE_SEND_FX_LEVEL ? 66 : 127;
        // Builds the same message for any channel: three numbers for PFL and four for the rest.
        auto message = [&](int ch) {
            return code == MSG_SLAVE_SEND_PFL ? zptest::payloadOf({code, ch, value})
                                              : zptest::payloadOf({code, ch, index, value});
        };
        // The pan message is for the shown channel and the next one for channel 100. The check
        // that follows covers both: neither may alter the widget.
        zptest::consoleSays({MSG_PAN, 126, 0});
        zptest::consoleSays(message(100));
        if (!look.isEmpty())
            QVERIFY(button(widget)->styleSheet() != look);
        else
            QCOMPARE(slider(widget)->value(), 0);
        // Only the channel differs from the message that was ignored, so this shows that the
        // channel decided it.
        zptest::consoleSays(message(126));
        if (!look.isEmpty())
            QCOMPARE(button(widget)->styleSheet(), look);
        else
            QCOMPARE(slider(widget)->value(), code == MSG_SLAVE_SEND_AUX_LEVEL ? 77 : 66);
    }

    void noticeRowsChecked()
    {
        open(100);
        // Valid rows are 0 to 7 for aux, 0 to 1 for left and right, and 0 to 3 for sub outputs and
        // effects. The list takes the first row past each end and some values far outside.
        const struct {
            int code, index;
        } bad[] = {{MSG_SLAVE_SEND_AUX, 8},     {MSG_SLAVE_SEND_AUX, -1},     {MSG_SLAVE_SEND_LR, 2},
                   {MSG_SLAVE_SEND_OUT, 4},     {MSG_SLAVE_SEND_AUX_LEVEL, 8}, {MSG_SLAVE_SEND_FX_LEVEL, 4},
                   {MSG_SLAVE_SEND_FX_LEVEL, 255}, {MSG_SLAVE_SEND_OUT, -100}};
        zptest::turnOnDebugLines();
        // Qt Test fails the function if this message never arrives, so the bad left/right row must
        // be reported as well as ignored. Debug lines have to be turned on first.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ignored side 2 outside 0..1"));
        // A row travels as one byte, so the negative ones arrive as large numbers: -1 becomes 255
        // and -100 becomes 156.
        for (const auto &b : bad)
            zptest::consoleSays({b.code, 100, b.index & 0xff, 127});
        // The last row of each kind is looked at because a row past the end that was clamped would
        // land there.
        QCOMPARE(button("toolButton_L")->styleSheet(), offLook);
        QCOMPARE(button("toolButton_R")->styleSheet(), offLook);
        QCOMPARE(button("toolButton_SUB4")->styleSheet(), offLook);
        QCOMPARE(button("toolButton_auxiliary_Fader8")->styleSheet(), postLook);
        QCOMPARE(slider("horizontalSlider_AUX8_VOL_SEND")->value(), 0);
        QCOMPARE(slider("horizontalSlider_EFF4_VOL_SEND")->value(), 0);
        // The controls keep working.
        zptest::WriteRecorder rec(dialog);
        button("toolButton_L")->click();
        // Channel 100 is 64 in hex, and the click turns L on from a cleared store.
        QCOMPARE(rec.payloads(), QStringList{"33 64 00 7f"});
    }

    // currentChannel that is no slave channel: every control off, nothing
    // sent or stored, notices change nothing.
    void channelsNotServed_data()
    {
        QTest::addColumn<int>("channel");
        // The dialog serves channels 100 to 126, so 127 is the first one past the end and the
        // others lie below the range.
        QTest::newRow("DCA 1") << 55;
        QTest::newRow("master input") << 3;
        QTest::newRow("master main") << 51;
        QTest::newRow("past the slave") << 127;
        QTest::newRow("no channel") << -1;
    }

    void channelsNotServed()
    {
        QFETCH(int, channel);
        // Every cell is filled with 127, so a dialog that read any column by mistake would show
        // something on instead of the cleared looks expected below.
        std::memset(&A::slaveSendTable, 127, sizeof A::slaveSendTable);
        // Taken before the dialog opens, so the later comparison also covers anything written by
        // the show.
        const QByteArray before = zptest::routingTableImage();
        open(channel);
        QCOMPARE(dialog->shownSlaveIndex(), -1);
        zptest::WriteRecorder rec(dialog);
        for (const char *n : {"toolButton_L", "toolButton_R", "toolButton_SUB1", "toolButton_SUB4",
                              "toolButton_ToPFLS_SW"})
            QCOMPARE(button(n)->styleSheet(), offLook);
        QCOMPARE(button("toolButton_auxiliary_Fader1")->styleSheet(), postLook);
        QCOMPARE(slider("horizontalSlider_AUX1_VOL_SEND")->value(), 0);
        QCOMPARE(label("label_AUX1_VOL")->text(), minusInfinity);
        QCOMPARE(label("label_EFF1_VOL_SEND")->text(), minusInfinity);
        for (const char *n : {"toolButton_L", "toolButton_SUB2", "toolButton_ToPFLS_SW", "toolButton_auxiliary_Fader1"})
            button(n)->click();
        // With no channel served, the slider must not only stay silent but also be back at 0 by
        // the end of the test.
        slider("horizontalSlider_AUX1_VOL_SEND")->setValue(120);
        slider("horizontalSlider_EFF1_VOL_SEND")->setValue(120);
        // The console's messages of what the table holds.
        for (int code = MSG_SLAVE_SEND_AUX; code <= MSG_SLAVE_SEND_FX_LEVEL; ++code)
            zptest::consoleSays(code == MSG_SLAVE_SEND_PFL ? zptest::payloadOf({code, 100, 127})
                                                           : zptest::payloadOf({code, 100, 0, 127}));
        QVERIFY(rec.frames.isEmpty());
        // The console messages carry 127, which the table already holds, so any difference here
        // would come from the clicks and slider moves.
        QCOMPARE(zptest::routingTableImage(), before);
        QCOMPARE(button("toolButton_L")->styleSheet(), offLook);
        QCOMPARE(slider("horizontalSlider_AUX1_VOL_SEND")->value(), 0);
        QCOMPARE(label("label_EFF1_VOL_SEND")->text(), minusInfinity);
    }

    // The length of the caption list is also the number of aux rows that must be visible: 8, 5 and
    // 4 for models 0, 1 and 2. The last column does the same for effects.
    void rowsByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("qm");
        QTest::addColumn<QStringList>("aux");
        QTest::addColumn<int>("effects");
        const QStringList zh32 = QString::fromUtf8("辅助1 辅助2 辅助3 辅助4 辅助5 辅助6 辅助7/8 辅助9/10").split(' ');
        const QStringList zh24 = QString::fromUtf8("辅助1/2 辅助3/4 辅助5/6 辅助7/8 辅助9/10").split(' ');
        const QStringList zh20 = QString::fromUtf8("辅助1/2 辅助3/4 辅助5/6 辅助7/8").split(' ');
        QTest::newRow("ZP32 ch") << 0 << ":/translations/ch.qm" << zh32 << 4;
        QTest::newRow("ZP24 ch") << 1 << ":/translations/ch.qm" << zh24 << 4;
        QTest::newRow("ZP20 ch") << 2 << ":/translations/ch.qm" << zh20 << 2;
        QTest::newRow("ZP32 en") << 0 << ":/translations/en.qm"
                                 << QString("AUX1 AUX2 AUX3 AUX4 AUX5 AUX6 AUX7/8 AUX9/10").split(' ') << 4;
        QTest::newRow("ZP20 en") << 2 << ":/translations/en.qm" << QString("AUX1/2 AUX3/4 AUX5/6 AUX7/8").split(' ')
                                 << 2;
    }

    void rowsByModel()
    {
        QFETCH(int, model);
        QFETCH(QString, qm);
        QFETCH(QStringList, aux);
        QFETCH(int, effects);
        // Model and language must both be in place before open(), which builds the dialog and
        // translates its captions.
        zptest::resetStore(model);
        zptest::Language lang(qm.toLatin1().constData());
        open(100);
        // Only the path of the English file contains "en", so this picks the expected language for
        // all the texts below.
        const bool en = qm.contains("en");
        QCOMPARE(label("label_T_SEND")->text(), en ? QString("Send To Host ") : QString::fromUtf8("发送到主机"));
        QCOMPARE(button("toolButton_ToPFLS_SW")->text(), en ? QString("ToSlavePFL") : QString::fromUtf8("从机监听"));
        for (int i = 1; i <= 4; ++i) {
            // Captions of sub outputs and effects are checked for all four rows, even where the
            // model hides an effect row.
            QCOMPARE(button(QStringLiteral("toolButton_SUB%1").arg(i))->text(),
                     (en ? QString("SUB") : QString::fromUtf8("编组")) + QString::number(i));
            QCOMPARE(label(QStringLiteral("label_T_Fx%1").arg(i))->text(),
                     (en ? QString("Fx") : QString::fromUtf8("效果")) + QString::number(i));
            const bool shown = i <= effects;
            QCOMPARE(label(QStringLiteral("label_T_Fx%1").arg(i))->isVisible(), shown);
            QCOMPARE(label(QStringLiteral("label_EFF%1_VOL_SEND").arg(i))->isVisible(), shown);
            QCOMPARE(slider(QStringLiteral("horizontalSlider_EFF%1_VOL_SEND").arg(i))->isVisible(), shown);
        }
        for (int i = 1; i <= 8; ++i) {
            const bool shown = i <= aux.size();
            const QString n = QString::number(i);
            // The caption, level text, send point and slider of a row must appear or disappear
            // together.
            QCOMPARE(label("label_T_AUX" + n)->isVisible(), shown);
            QCOMPARE(label("label_AUX" + n + "_VOL")->isVisible(), shown);
            QCOMPARE(button("toolButton_auxiliary_Fader" + n)->isVisible(), shown);
            QCOMPARE(slider("horizontalSlider_AUX" + n + "_VOL_SEND")->isVisible(), shown);
            if (shown)
                QCOMPARE(label("label_T_AUX" + n)->text(), aux.at(i - 1));
        }
        // The L and R texts stay the form's.
        QCOMPARE(button("toolButton_L")->text(), QString("L"));
    }

    // Controls the master model lacks are not connected.
    void unconnectedRowsSendNothing()
    {
        // Model 2 has four aux rows and two effect rows, so effect 3, aux 5 and aux 6 below are
        // past its ends. They exist but are hidden, and code can still move or click them.
        zptest::resetStore(2);
        open(100);
        zptest::WriteRecorder rec(dialog);
        slider("horizontalSlider_EFF3_VOL_SEND")->setValue(100);
        slider("horizontalSlider_AUX5_VOL_SEND")->setValue(100);
        button("toolButton_auxiliary_Fader6")->click();
        QVERIFY(rec.frames.isEmpty());
        slider("horizontalSlider_EFF2_VOL_SEND")->setValue(100);
        slider("horizontalSlider_AUX4_VOL_SEND")->setValue(100);
        // The last rows the model does have still send, in the order they were moved: effect 2 is
        // row 01 and aux 4 is row 03. The level 100 and the channel 100 are both 64 in hex.
        QCOMPARE(rec.payloads(), (QStringList{"36 64 01 64", "35 64 03 64"}));
    }

    // Effect returns and outputs are centred on the desktop; a slave input's
    // dialog keeps its place.
    void placement()
    {
        const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
        // Half the desktop less half the dialog, in whole pixels: on a 1920 by 1080 desktop this
        // is 610, 390.
        const QPoint centre(desktop.width() / 2 - 700 / 2, desktop.height() / 2 - 300 / 2);
        make();
        // Moved away from the centre first, so that a dialog which kept its place could not pass
        // as a centred one.
        dialog->move(10, 20);
        A::currentChannel = 121;
        dialog->show();
        QCOMPARE(dialog->pos(), centre);
        dialog->hide();
        dialog->move(10, 20);
        // The same dialog is reused with a slave input, which shows that the earlier centring is
        // not carried over to a channel that keeps its place.
        A::currentChannel = 103;
        dialog->show();
        QCOMPARE(dialog->pos(), QPoint(10, 20));
        dialog->hide();
        // Channel 117 is an effect return, so with the output above both centred kinds are
        // covered.
        A::currentChannel = 117;
        dialog->show();
        QCOMPARE(dialog->pos(), centre);
    }

    // Uses channel 100, a slave input, since only such a channel leaves the dialog where it was
    // put.
    void notCentredOverItsParent() { QVERIFY(zptest::keepsItsPlaceOverParent<Slave_Send>(100)); }
};

// The test class is declared in a source file, so its generated meta-object code has to be
// included after it, as the last line does.
ZP_TEST_MAIN(TestSlaveSend)
#include "tst_slave_send.moc"
