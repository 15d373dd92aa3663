// Send-to-slave dialog: byte-exact frames of the OUT, FX and PFL buttons,
// looks, effect buttons by channel kind, change notices, texts in both
// languages, and no cell touched for a channel the dialog does not serve.
#include <QLabel>
#include <QToolButton>
#include <QtTest>
#include <cstring>

#include "alldata.h"
#include "bridge.h"
#include "consolestandin.h"
#include "consolesays.h"
#include "controlkit.h"
#include "dialogfixture.h"
#include "overviewlooks.h"
#include "protocol.h"
#include "testutil.h"

using A = AllData;
using zptest::consoleSays;
using zptest::payloadOf;

namespace {

QByteArray hex(const char *text)
{
    return zptest::hexBytes(text);
}

// Looks are compared as exact style sheet text. An empty style sheet is a third state: a button
// the dialog has not painted yet.
const QString onLook = QString::fromLatin1(ControlKit::switchOnStyle);
const QString offLook = QString::fromLatin1(OverviewLooks::switchOffStyle);
const QString pflLook = QString::fromLatin1(OverviewLooks::pflOnStyle);

} // namespace

// Most tests fill the static AllData store, show a Bridge for one channel, then click buttons or
// play console messages. They check three things against each other: the button's style sheet, the
// frames caught by a WriteRecorder and the cells of slaveSendTable. The class owns the dialog
// through a plain pointer that cleanup deletes.
class TestBridge : public QObject
{
    Q_OBJECT
    Bridge *dialog = nullptr;

    Bridge *open(int channel)
    {
        // A second call in one test replaces the dialog, and deleting a null pointer does nothing.
        delete dialog;
        dialog = new Bridge;
        // The channel must be set before show(), because the dialog takes up its channel and
        // paints its buttons when it is shown.
        A::currentChannel = channel;
        dialog->show();
        return dialog;
    }
    // Gives null for an unknown name. The form test checks several of the names, while other tests
    // use the result directly.
    QToolButton *button(const char *name) { return dialog->findChild<QToolButton *>(QLatin1String(name)); }

private slots:
    // Qt Test runs this before every test function and every data row. Tests for another model
    // call resetStore again with their own number.
    void init() { zptest::resetStore(0); }
    void cleanup()
    {
        // Runs after a failed check too. Clearing the pointer keeps the next open() from deleting
        // the same dialog twice.
        delete dialog;
        dialog = nullptr;
    }

    void form()
    {
        dialog = new Bridge;
        QCOMPARE(dialog->objectName(), QString("Bridge"));
        // Equal minimum and maximum sizes mean that the dialog cannot be resized.
        QCOMPARE(dialog->minimumSize(), QSize(297, 170));
        QCOMPARE(dialog->maximumSize(), QSize(297, 170));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
        const char *names[] = {"toolButton_ToPFLS_SW", "toolButton_FX1", "toolButton_FX2", "toolButton_OUT1",
                               "toolButton_OUT4", "toolButton_OUT5", "toolButton_OUT8"};
        for (const char *n : names) {
            QToolButton *b = button(n);
            QVERIFY2(b, n);
            QCOMPARE(b->minimumSize(), QSize(60, 30));
            QCOMPARE(b->maximumSize(), QSize(60, 30));
        }
        QCOMPARE(button("toolButton_FX1")->parentWidget()->objectName(), QString("widget_FX"));
        auto *caption = dialog->findChild<QLabel *>("label_T_SEND");
        QCOMPARE(caption->text(), QString::fromUtf8("从机派送"));
        QCOMPARE(caption->maximumHeight(), 30);
        QVERIFY(caption->font().bold());
        QCOMPARE(caption->font().pointSize(), 11);
        QCOMPARE(caption->alignment(), Qt::AlignCenter);
        QCOMPARE(button("toolButton_OUT8")->text(), QString("OUT8"));
        // Building the dialog picks no channel: -1 stands until the first show.
        QCOMPARE(dialog->shownChannel(), -1);
    }

    void frames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QByteArray>("on");
        QTest::addColumn<QByteArray>("off");
        QTest::addColumn<QString>("look");
        // Turns the hex texts into bytes, so a row reads like the payload on the wire. The on
        // payload is expected from the first click and the off payload from the second.
        auto row = [](const char *name, int model, int ch, const char *widget, const char *on, const char *off,
                      const QString &look) {
            QTest::newRow(name) << model << ch << QString::fromLatin1(widget) << hex(on) << hex(off) << look;
        };
        // The payload is the message number, the channel, the output counted from 0 and the value.
        // Channel 4 with OUT3 gives 37 04 02, then 7f for on or 00 for off.
        row("OUT3 of mono input 5", 0, 4, "toolButton_OUT3", "37 04 02 7f", "37 04 02 00", onLook);
        row("OUT1 of input 1", 0, 0, "toolButton_OUT1", "37 00 00 7f", "37 00 00 00", onLook);
        row("OUT8 of the ZP32 main bus", 0, 51, "toolButton_OUT8", "37 33 07 7f", "37 33 07 00", onLook);
        row("OUT5 of a stereo input", 0, 33, "toolButton_OUT5", "37 21 04 7f", "37 21 04 00", onLook);
        // The main bus has a different channel number on each model: 51 (hex 33) on the ZP32, 40
        // (28) on the ZP24 and 29 (1d) on the ZP20.
        row("OUT2 of the ZP20 main bus", 2, 29, "toolButton_OUT2", "37 1d 01 7f", "37 1d 01 00", onLook);
        row("FX1 of input 5", 0, 4, "toolButton_FX1", "38 04 00 7f", "38 04 00 00", onLook);
        row("FX2 of input 32", 0, 31, "toolButton_FX2", "38 1f 01 7f", "38 1f 01 00", onLook);
        row("FX2 of ZP20 input 16", 2, 15, "toolButton_FX2", "38 0f 01 7f", "38 0f 01 00", onLook);
        // A channel has a single PFL switch, so this payload has no index byte and the value
        // follows the channel directly.
        row("PFL of input 5", 0, 4, "toolButton_ToPFLS_SW", "39 04 7f", "39 04 00", pflLook);
        row("PFL of the ZP24 main bus", 1, 40, "toolButton_ToPFLS_SW", "39 28 7f", "39 28 00", pflLook);
    }

    void frames()
    {
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(QString, widget);
        QFETCH(QByteArray, on);
        QFETCH(QByteArray, off);
        QFETCH(QString, look);
        // The model has to be in place before the dialog opens, since channel numbers mean
        // different things on each model.
        zptest::resetStore(model);
        open(channel);
        QCOMPARE(dialog->shownChannel(), channel);
        zptest::WriteRecorder rec(dialog);
        QToolButton *b = dialog->findChild<QToolButton *>(widget);
        QVERIFY(b && b->isVisible());
        // The reset store holds no routing, so each button starts off and the first click must
        // switch it on.
        QCOMPARE(b->styleSheet(), offLook);
        // The number is raised before it is used: from 41, the first click sends frame 42 and the
        // second frame 43.
        A::frameSequence = 41;
        b->click();
        QCOMPARE(rec.frames.size(), 1);
        QCOMPARE(rec.frames.at(0).toHex(' '), zptest::makeFrame(42, on).toHex(' '));
        // The entry recorded beside the frame ends in the frame's own sequence number, 42.
        QCOMPARE(rec.acks.at(0), hex("658248") + char(42));
        QCOMPARE(b->styleSheet(), look);
        b->click();
        QCOMPARE(rec.frames.size(), 2);
        QCOMPARE(rec.frames.at(1).toHex(' '), zptest::makeFrame(43, off).toHex(' '));
        QCOMPARE(b->styleSheet(), offLook);
    }

    // The master console's table: its frames carry no slave route, whatever
    // page the window shows.
    void framesAreNeverRouted()
    {
        open(4);
        zptest::WriteRecorder rec(dialog);
        // Set after the dialog opens, so that only the clicks run with a slave page chosen. They
        // must neither change the position nor let it alter the payloads.
        A::slavePosition = 1;
        button("toolButton_ToPFLS_SW")->click();
        button("toolButton_OUT3")->click();
        button("toolButton_FX2")->click();
        QCOMPARE(A::slavePosition, 1);
        // Put back ahead of the frame checks, because a failing QCOMPARE leaves the function at
        // once.
        A::slavePosition = 0;
        QCOMPARE(rec.frames.size(), 3);
        QCOMPARE(zptest::payloadText(rec.frames.at(0)), QString("39 04 7f"));
        QCOMPARE(zptest::payloadText(rec.frames.at(1)), QString("37 04 02 7f"));
        QCOMPARE(zptest::payloadText(rec.frames.at(2)), QString("38 04 01 7f"));
    }

    // Any stored value other than 0 shows on and is switched off.
    void nonZeroIsOn()
    {
        // The table is indexed by output first and channel second, so this is OUT7 of channel 10.
        // The click must send 0a 06 00: a stored 5 counts as on and goes to 0, not to 127.
        A::slaveSendTable.bridgeOut[6][10] = 5;
        open(10);
        zptest::WriteRecorder rec(dialog);
        QCOMPARE(button("toolButton_OUT7")->styleSheet(), onLook);
        button("toolButton_OUT7")->click();
        QCOMPARE(zptest::payloadText(rec.frames.value(0)), QString("37 0a 06 00"));
    }

    void effectButtonsOnMonoInputsOnly_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("shown");
        // The rows sit on both sides of each edge: channels 0 and 31 are the first and last mono
        // inputs of the ZP32, and 32 is its digital input. On the ZP20 the same edge lies between
        // 15 and 16.
        QTest::newRow("input 1") << 0 << 0 << true;
        QTest::newRow("input 32") << 0 << 31 << true;
        QTest::newRow("digital") << 0 << 32 << false;
        QTest::newRow("stereo 1") << 0 << 33 << false;
        QTest::newRow("effect return 1") << 0 << 35 << false;
        QTest::newRow("SUB1") << 0 << 39 << false;
        QTest::newRow("aux 1") << 0 << 43 << false;
        QTest::newRow("main") << 0 << 51 << false;
        QTest::newRow("ZP20 input 16") << 2 << 15 << true;
        QTest::newRow("ZP20 digital") << 2 << 16 << false;
    }

    void effectButtonsOnMonoInputsOnly()
    {
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(bool, shown);
        zptest::resetStore(model);
        open(channel);
        QCOMPARE(button("toolButton_FX1")->isVisible(), shown);
        QCOMPARE(button("toolButton_FX2")->isVisible(), shown);
        // The same dialog shown again for another kind follows it.
        dialog->hide();
        // Picks a channel of the opposite kind, so rows that start with the buttons shown test
        // hiding and the others test showing. Channel 0 is a mono input on each model used here.
        A::currentChannel = shown ? A::mainChannel : 0;
        dialog->show();
        QCOMPARE(button("toolButton_FX1")->isVisible(), !shown);
    }

    void showFillsFromTheTable()
    {
        SlaveSendTable &t = A::slaveSendTable;
        t.bridgeOut[0][51] = 127;
        t.bridgeOut[7][51] = 127;
        t.bridgePfl[51] = 127;
        // A cell of the neighbouring channel 50. If the dialog read the wrong column, OUT2 would
        // light up for channel 51.
        t.bridgeOut[1][50] = 127;
        open(51);
        QCOMPARE(button("toolButton_OUT1")->styleSheet(), onLook);
        QCOMPARE(button("toolButton_OUT2")->styleSheet(), offLook);
        QCOMPARE(button("toolButton_OUT8")->styleSheet(), onLook);
        QCOMPARE(button("toolButton_ToPFLS_SW")->styleSheet(), pflLook);
    }

    void showAndNoticesSendNothing()
    {
        dialog = new Bridge;
        // Attached before show(), unlike in most tests, so that a frame sent while the dialog
        // fills itself would be caught as well.
        zptest::WriteRecorder rec(dialog);
        A::slaveSendTable.bridgeOut[2][4] = 127;
        A::slaveSendTable.bridgeFx[1][4] = 127;
        A::slaveSendTable.bridgePfl[4] = 127;
        A::currentChannel = 4;
        dialog->show();
        // The cells were 127 when the dialog was shown, so these zeros are real changes. OUT3
        // turning off shows that the notices arrived, which gives the empty frame list below its
        // meaning.
        for (const QByteArray &p : {payloadOf({MSG_BRIDGE_OUT, 4, 2, 0}), payloadOf({MSG_BRIDGE_FX, 4, 1, 0}),
                                    payloadOf({MSG_BRIDGE_PFL, 4, 0}), payloadOf({MSG_PAN, 4, 2})})
            consoleSays(p);
        QCOMPARE(button("toolButton_OUT3")->styleSheet(), offLook);
        QVERIFY(rec.frames.isEmpty());
    }

    void notices()
    {
        open(4);
        // Another parameter of the channel changes nothing shown.
        consoleSays({MSG_PAN, 4, 2});
        QCOMPARE(button("toolButton_OUT3")->styleSheet(), offLook);
        // A notice carries the channel, the output and the value. It must repaint only the button
        // it names, so PFL stays off here.
        consoleSays({MSG_BRIDGE_OUT, 4, 2, 127});
        QCOMPARE(button("toolButton_OUT3")->styleSheet(), onLook);
        QCOMPARE(button("toolButton_ToPFLS_SW")->styleSheet(), offLook);
        // Another channel's cell leaves the dialog's own entry as it is.
        consoleSays({MSG_BRIDGE_FX, 9, 1, 127});
        QCOMPARE(button("toolButton_FX2")->styleSheet(), offLook);
        consoleSays({MSG_BRIDGE_FX, 4, 1, 127});
        QCOMPARE(button("toolButton_FX2")->styleSheet(), onLook);
        consoleSays({MSG_BRIDGE_PFL, 4, 127});
        QCOMPARE(button("toolButton_ToPFLS_SW")->styleSheet(), pflLook);
        // Rows that name no control change nothing, with a debug line.
        zptest::turnOnDebugLines();
        // The expectation has to stand before the message comes, and the test fails if it never
        // does. It is met by index 8, the first one past OUT8.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ignored output row 8 outside 0..7"));
        // The value is 0 while OUT3 and FX2 are on, so a row wrongly taken for one of them would
        // show as a button going off.
        for (int index : {255, 8, 100})
            consoleSays({MSG_BRIDGE_OUT, 4, index, 0});
        consoleSays({MSG_BRIDGE_FX, 4, 4, 0});
        QCOMPARE(button("toolButton_OUT3")->styleSheet(), onLook);
        QCOMPARE(button("toolButton_FX2")->styleSheet(), onLook);
        // The controls keep working after notices.
        zptest::WriteRecorder rec(dialog);
        // OUT3 was switched on by a notice and not by a click. Sending 00 shows that the click
        // works from the stored value.
        button("toolButton_OUT3")->click();
        QCOMPARE(zptest::payloadText(rec.frames.value(0)), QString("37 04 02 00"));
    }

    void mainBusNotices()
    {
        open(51);
        consoleSays({MSG_BRIDGE_OUT, 51, 7, 127});
        QCOMPARE(button("toolButton_OUT8")->styleSheet(), onLook);
        // No effect buttons on the main bus: an input's effect cell shows
        // nowhere.
        consoleSays({MSG_BRIDGE_FX, 31, 0, 127});
        // The notice is still stored in the table although this dialog has no button for it. The
        // empty style sheet shows that the hidden button was never painted.
        QCOMPARE(int(A::slaveSendTable.bridgeFx[0][31]), 127);
        QCOMPARE(button("toolButton_FX1")->styleSheet(), QString());
    }

    // Before the first show the dialog has no channel: a notice reads no cell.
    void noticeBeforeAnyShow()
    {
        dialog = new Bridge;
        zptest::WriteRecorder rec(dialog);
        for (const QByteArray &p : {payloadOf({MSG_BRIDGE_OUT, 0, 0, 127}), payloadOf({MSG_BRIDGE_FX, 0, 0, 127}),
                                    payloadOf({MSG_BRIDGE_PFL, 0, 127})})
            consoleSays(p);
        // An empty style sheet, not the off look: the notices have not painted anything.
        QCOMPARE(button("toolButton_OUT1")->styleSheet(), QString());
        // The slots are called directly, so their own check for a missing channel is what keeps a
        // frame from being sent.
        dialog->Out_ButtonClick_slot(0);
        dialog->on_toolButton_ToPFLS_SW_clicked();
        QVERIFY(rec.frames.isEmpty());
    }

    // A channel past the main bus (feedback suppressor, DCA group) has no
    // routing: every control shows off, no click sends or stores anything.
    void channelsNotServed_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        // On the ZP32 the main bus is channel 51 and on the ZP20 it is 29, so 52 and 30 are the
        // first channels not served.
        QTest::newRow("ZP32 DCA 1") << 0 << 55;
        QTest::newRow("ZP32 DCA 8") << 0 << 62;
        QTest::newRow("ZP32 feedback 1") << 0 << 53;
        QTest::newRow("ZP32 past main") << 0 << 52;
        QTest::newRow("ZP20 DCA 1") << 2 << 33;
        QTest::newRow("ZP20 past main") << 2 << 30;
        QTest::newRow("slave input") << 0 << 100;
        QTest::newRow("no channel") << 0 << -1;
    }

    void channelsNotServed()
    {
        QFETCH(int, model);
        QFETCH(int, channel);
        zptest::resetStore(model);
        // With 127 in every byte, a control that read any cell at all would show on. The off looks
        // below therefore prove that no cell was read.
        std::memset(&A::slaveSendTable, 127, sizeof A::slaveSendTable);
        const QByteArray before = zptest::routingTableImage();
        open(channel);
        zptest::WriteRecorder rec(dialog);
        QCOMPARE(button("toolButton_ToPFLS_SW")->styleSheet(), offLook);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(button(qPrintable(QStringLiteral("toolButton_OUT%1").arg(i)))->styleSheet(), offLook);
        QVERIFY(!button("toolButton_FX1")->isVisible());
        button("toolButton_ToPFLS_SW")->click();
        button("toolButton_OUT1")->click();
        button("toolButton_OUT8")->click();
        // The FX buttons are hidden for these channels, so the slot is called in place of a click.
        dialog->FX_ButtonClick_slot(0);
        // The console's cells of the channel, as the table holds them.
        consoleSays({MSG_BRIDGE_OUT, channel & 0xff, 0, 127});
        consoleSays({MSG_BRIDGE_PFL, channel & 0xff, 127});
        QVERIFY(rec.frames.isEmpty());
        QCOMPARE(zptest::routingTableImage(), before);
        QCOMPARE(button("toolButton_OUT1")->styleSheet(), offLook);
        QCOMPARE(button("toolButton_ToPFLS_SW")->styleSheet(), offLook);
    }

    // The title follows a change of language, as the dialog's texts do.
    void titleFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("then");
        QTest::addColumn<QString>("title");
        QTest::newRow("Chinese, then English") << ":/translations/ch.qm" << ":/translations/en.qm" << "Bridge";
        QTest::newRow("English, then Chinese") << ":/translations/en.qm" << ":/translations/ch.qm"
                                               << QString::fromUtf8("桥接");
    }
    void titleFollowsTheLanguage()
    {
        QFETCH(QString, first);
        QFETCH(QString, then);
        QFETCH(QString, title);
        zptest::Language before(qPrintable(first));
        Bridge d;
        // The first language must give another title, or the check after retranslate() would prove
        // nothing.
        QVERIFY(d.windowTitle() != title);
        zptest::Language after(qPrintable(then));
        d.retranslate();
        QCOMPARE(d.windowTitle(), title);
        // A picture for a look only where ZP_SHOTS names a folder.
        const QString shots = QString::fromLocal8Bit(qgetenv("ZP_SHOTS"));
        if (!shots.isEmpty()) {
            d.show();
            // grab() needs a laid-out window, so the test waits until it is on screen. The row's
            // name goes into the file name, which keeps the two pictures apart.
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            d.grab().save(shots + "/bridge " + QString::fromLatin1(QTest::currentDataTag()) + ".png");
        }
    }

    void texts()
    {
        {
            // The inner block ends the English translation before the Chinese one is loaded. The
            // dialog is deleted inside it, so each language gets a dialog built from new.
            zptest::Language en(":/translations/en.qm");
            dialog = new Bridge;
            QCOMPARE(dialog->windowTitle(), QString("Bridge"));
            // Checked before retranslate() as well, since the constructor and retranslate() each
            // set the texts.
            QCOMPARE(button("toolButton_ToPFLS_SW")->text(), QString("PFL")); // the form's own translation
            dialog->retranslate();
            QCOMPARE(dialog->findChild<QLabel *>("label_T_SEND")->text(), QString("SEND TO SLAVE"));
            QCOMPARE(button("toolButton_ToPFLS_SW")->text(), QString("PFL"));
            delete dialog;
        }
        zptest::Language ch(":/translations/ch.qm");
        dialog = new Bridge;
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8("桥接"));
        dialog->retranslate();
        QCOMPARE(dialog->findChild<QLabel *>("label_T_SEND")->text(), QString::fromUtf8("从机派送"));
        QCOMPARE(button("toolButton_ToPFLS_SW")->text(), QString::fromUtf8("监听"));
        // Showing it leaves the texts alone.
        A::currentChannel = 0;
        dialog->show();
        QCOMPARE(button("toolButton_OUT1")->text(), QString("OUT1"));
    }

    // The dialog keeps its own place: it is not centred over its parent.
    void notRepositioned() { QVERIFY(zptest::keepsItsPlaceOverParent<Bridge>(0)); }
};

ZP_TEST_MAIN(TestBridge)
#include "tst_bridge.moc"
