// The linked main window taking the console's messages: each one goes into
// the store as it is taken, in the order the link read it, the pages follow
// once for many, and a user's edit stands until the console acknowledges
// it, whatever the console sent before it took the edit.
#include <QSlider>
#include <QtTest>

#include "alldata.h"
#include "communicationexecute.h"
#include "consoleplayer.h"
#include "consolestandin.h"
#include "deliveryprobe.h"
#include "linkedwindow.h"
#include "mainwindow.h"
#include "protocol.h"
#include "receivedispatch.h"
#include "receiveapplication.h"
#include "linksession.h"
#include "selectview.h"
#include "storeonlysink.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::LinkedWindow;

namespace {

QByteArray bytes(int count, int value)
{
    return QByteArray(count, char(value));
}

// The fields the rows below look at.
int field(const QString &name)
{
    if (name == "fader 1")
        return A::inputParams[0].fader;
    if (name == "fader 2")
        return A::inputParams[1].fader;
    if (name == "fader 6")
        return A::inputParams[5].fader;
    if (name == "band 3 gain")
        return A::inputParams[0].eqGain[2];
    if (name == "band 2 gain")
        return A::inputParams[0].eqGain[1];
    if (name == "input 2 band 3 gain")
        return A::inputParams[1].eqGain[2];
    if (name == "effect param 1")
        return A::effParams[0].wahWahParam[1];
    if (name == "effect param 2")
        return A::effParams[0].wahWahParam[2];
    if (name == "effect selector 1")
        return A::effParams[0].modeSelect[1];
    if (name == "effect mode id")
        return A::effParams[0].modeId;
    if (name == "slave effect param 1")
        return A::slaveEffParams[0].wahWahParam[1];
    if (name == "slave input 1 mute")
        return A::slaveInputParams[0].mute;
    if (name == "link of input 5")
        return A::inputParams[4].linkPartner;
    if (name == "link of input 3")
        return A::inputParams[2].linkPartner;
    if (name == "link mode")
        return A::linkMode;
    if (name == "auto mixer")
        return A::autoMixOn;
    if (name == "play mode")
        return A::mp3PlayMode;
    if (name == "DCA 1 member 1")
        return A::dcaParams[0].member[0];
    if (name == "DCA 1 member 2")
        return A::dcaParams[0].member[1];
    if (name == "DCA 1 member 3")
        return A::dcaParams[0].member[2];
    if (name == "DCA 1 member 4")
        return A::dcaParams[0].member[3];
    if (name == "input 2 EQ switch")
        return A::inputParams[1].eqOn;
    if (name == "SUB 2 EQ switch")
        return A::outputRecord(A::subChannel2)->eqOn;
    if (name == "auto-mixer slot 3")
        return A::autoMixSlots[2];
    if (name == "link of input 1")
        return A::inputParams[0].linkPartner;
    if (name == "link of input 2")
        return A::inputParams[1].linkPartner;
    return -1;
}

} // namespace

class TestWindowReceive : public QObject
{
    Q_OBJECT
    LinkedWindow rig;
    zptest::ConsoleStandIn *console = nullptr;
    MainWindow *window = nullptr;
    communication::CommunicationExecute *transport = nullptr;

    void linkWindow()
    {
        zptest::resetStore(0);
        for (Input_Param &r : A::inputParams)
            r.linkPartner = 100;
        zptest::ConsoleRole role;
        role.dumpItems = A::buildAllDataItems();
        zptest::playConsole(*console, role);
        QVERIFY(rig.openWindow(0));
        window = rig.window;
        window->setKeepAliveInterval(600000); // no poll in flight while the console holds an acknowledgement
        window->Actoin_Connect();
        QTRY_COMPARE_WITH_TIMEOUT(window->connectedState(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isEnabled(), 10000);
        QTRY_COMPARE(LinkedWindow::boxesShown(), 1); // "数据更新完成!"
        console->clearRecord();
    }

    // The user's edit as a page makes it: into the store, out as a frame
    // of its own sequence, then into a linked partner's record.
    QByteArray edit(const QByteArray &payload, int sequence)
    {
        window->receiveApplication().beforeUserInput();
        zptest::StoreOnlySink sink;
        bool mirror = false;
        if (payload.startsWith(hexBytes("F2 00"))) { // a scene upload: the store holds the scene
            QByteArray items = payload.mid(2);
            A::parseDataItems(items);
        } else if (quint8(payload[0]) == MSG_SLAVE_ROUTE) {
            ReceiveDispatch(sink).dispatch(payload.mid(2), true);
        } else if (payload.size() > 1 && quint8(payload[0]) <= MSG_SLAVE_PARAM_62 && quint8(payload[1]) < A::INPUT_COUNT) {
            Input_Param &r = A::inputParams[quint8(payload[1])];
            const int partner = r.linkPartner;
            r.linkPartner = 100;
            ReceiveDispatch(sink).dispatch(payload);
            r.linkPartner = partner;
            mirror = partner != 100;
        } else {
            ReceiveDispatch(sink).dispatch(payload);
        }
        const QByteArray frame = zptest::makeFrame(sequence, payload);
        emit window->CommunicationWrite(zptest::makeAck(sequence), frame);
        if (mirror)
            ReceiveDispatch(sink).dispatch(payload);
        // The DCA dialog assigns a linked partner itself.
        if (quint8(payload[0]) == MSG_DCA_ASSIGN && payload.size() > 3 && quint8(payload[2]) <= A::lastInputChannel) {
            const int partner = A::inputParams[quint8(payload[2])].linkPartner;
            if (partner != 100)
                A::dcaParams[quint8(payload[1]) - A::dcaChannel1].member[partner] = quint8(payload[3]);
        }
        return frame;
    }

    bool consoleMarker() { return rig.link().consoleThrough(60000); }

    // Steps of a row: "user <payload>" edits as a page does, "console
    // <payload>" (or "console dump") is what the link hands on, "ack <n>"
    // the console's acknowledgement of the n-th user frame. The console
    // holds every acknowledgement until its step; one frame is on the way
    // at a time, the next goes out once the one before it is acknowledged.
    void runSteps(const QStringList &steps, const QByteArray &dump = QByteArray())
    {
        console->setAutoAck(false);
        QList<int> sent;
        for (const QString &step : steps) {
            const QString arg = step.section(' ', 1);
            if (step.startsWith("user")) {
                const int sequence = 0x60 + sent.size();
                edit(hexBytes(arg.toLatin1()), sequence);
                sent << sequence;
            } else if (step.startsWith("ack")) {
                const int sequence = sent.at(arg.toInt() - 1);
                QTRY_VERIFY(!console->arrivals().isEmpty() && console->arrivals().last().sequence == sequence);
                console->sendAck(sequence);
                QVERIFY(consoleMarker());
            } else {
                window->CommunicationData(arg == "dump" ? dump : hexBytes(arg.toLatin1()));
            }
        }
        QTRY_VERIFY(window->pendingEdits().isEmpty());
    }

private slots:
    void initTestCase()
    {
        LinkedWindow::answerBoxesFrom(this);
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void init()
    {
        QVERIFY(rig.setUp());
        console = rig.console;
        transport = communication::CommunicationExecute::getInstance();
    }

    void cleanup()
    {
        window = nullptr;
        console = nullptr;
        QVERIFY(rig.tearDown());
        QCOMPARE(zptest::takeFaultWarnings(), QStringList());
    }

    // The console sends a message that carries the edited parameter after
    // the user's edit and before it acknowledges it: the edited field keeps
    // the user's value, the rest of the message applies. Once the console
    // has acknowledged the edit, its messages apply in full.
    void anEditStandsUntilAcknowledged_data()
    {
        QTest::addColumn<bool>("linked");      // inputs 1 and 2 linked
        QTest::addColumn<QByteArray>("user");  // the edit
        QTest::addColumn<QByteArray>("older"); // what the console sent before it took it
        QTest::addColumn<QString>("edited");
        QTest::addColumn<int>("userValue");
        QTest::addColumn<int>("consoleValue"); // of the edited field, once acknowledged
        QTest::addColumn<QString>("other");    // a field the console's message sets too
        QTest::addColumn<int>("otherValue");

        const QByteArray fader = hexBytes("01 00 40");
        QTest::newRow("the same value") << false << fader << hexBytes("01 00 20") << "fader 1" << 0x40 << 0x20
                                        << "fader 6" << -2;
        QTest::newRow("the linked partner's value")
            << true << fader << hexBytes("01 01 20") << "fader 1" << 0x40 << 0x20 << "fader 2" << 0x40;
        const QByteArray row = hexBytes("F2 01 00") + bytes(A::mainChannel + 1 + A::DCA_COUNT, 0x21);
        QTest::newRow("a fader row") << false << fader << row << "fader 1" << 0x40 << 0x21 << "fader 6" << 0x21;

        // A whole EQ block with every gain 0x11: the user's band 3 stays.
        zptest::resetStore(0);
        for (int b = 0; b < 5; ++b)
            A::inputParams[0].eqGain[b] = 0x11;
        const QByteArray block = hexBytes("F2 09 00 00") + EqBlock::build(0);
        QTest::newRow("an EQ block") << false << hexBytes("09 00 02 30 05 03 E8") << block << "band 3 gain" << 0x30
                                     << 0x11 << "band 2 gain" << 0x11;
        for (int b = 0; b < 5; ++b)
            A::inputParams[0].eqGain[b] = 0x44;
        QTest::newRow("a band against the user's EQ block")
            << false << hexBytes("F2 09 00 00") + EqBlock::build(0) << hexBytes("09 00 02 20 05 03 E8")
            << "band 3 gain" << 0x44 << 0x20 << "band 2 gain" << -2;
        const char fx = char(A::effChannel1);
        QTest::newRow("an effect block")
            << false << hexBytes("20") + fx + hexBytes("00 01 33") << hexBytes("F2 A0") + fx + hexBytes("01 00") + bytes(40, 0x07)
            << "effect param 1" << 0x33 << 0x07 << "effect param 2" << 0x07;

        // A dump with input 1's fader at 0x22 and input 6's at 0x23.
        zptest::resetStore(0);
        A::inputParams[0].fader = 0x22;
        A::inputParams[5].fader = 0x23;
        const QByteArray dump = hexBytes("F2 00") + A::buildAllDataItems();
        QTest::newRow("a dump") << false << fader << dump << "fader 1" << 0x40 << 0x22 << "fader 6" << 0x23;

        // The user's own scene upload, input 1's fader at 0x40 in it.
        A::inputParams[0].fader = 0x40;
        const QByteArray upload = hexBytes("F2 00") + A::buildAllDataItems();
        QTest::newRow("the user's scene upload") << false << upload << hexBytes("01 00 20") << "fader 1" << 0x40
                                                 << 0x20 << "fader 6" << -2;
        zptest::resetStore(0);

        // Edits of every other kind a page sends, against what the console
        // sends of them.
        QTest::newRow("an effect selector against its block")
            << false << hexBytes("1E") + fx + hexBytes("01 04")
            << hexBytes("F2 A0") + fx + hexBytes("00") + bytes(47, 0x02) << "effect selector 1" << 0x04 << 0x02
            << "effect mode id" << 0x02;
        const char sfx = char(A::slaveEffChannel1);
        QTest::newRow("a slave effect parameter against the slave block")
            << false << hexBytes("E2 01 20") + sfx + hexBytes("00 01 33")
            << hexBytes("F2 C0") + bytes(6000, 0x07) << "slave effect param 1" << 0x33 << 0x07
            << "slave input 1 mute" << 0x07;
        QTest::newRow("a link against an older unlink")
            << false << hexBytes("FB 04 05") << hexBytes("FB 04 64") << "link of input 5" << 5 << 100
            << "link of input 3" << -2;
        QTest::newRow("the link mode against an older pair")
            << false << hexBytes("FC 01") << hexBytes("FB 02 03") << "link of input 3" << 100 << 3 << "link mode"
            << 1;
        QTest::newRow("the auto mixer switch") << false << hexBytes("F8 A1 01") << hexBytes("F8 A1 00")
                                               << "auto mixer" << 1 << 0 << "fader 6" << -2;
        QTest::newRow("the play mode") << false << hexBytes("FE 04 02") << hexBytes("FE 04 03") << "play mode" << 2
                                       << 3 << "fader 6" << -2;
        // The user's EQ reset sets every band to 0 dB (120) at once; a band
        // the console sent before it took the reset does not undo it.
        QTest::newRow("an EQ reset against an older band")
            << false << hexBytes("FD 00") << hexBytes("09 00 02 30 05 03 E8") << "band 3 gain" << 120 << 0x30
            << "fader 6" << -2;
        QTest::newRow("an EQ reset against the partner's older band")
            << true << hexBytes("FD 00") << hexBytes("09 01 02 30 05 03 E8") << "input 2 band 3 gain" << 120
            << 0x30 << "band 3 gain" << 120;
        const char dca = char(A::dcaChannel1);
        QTest::newRow("a DCA member against the group's clear")
            << false << hexBytes("2A") + dca + hexBytes("02 01") << hexBytes("2A") + dca + hexBytes("64")
            << "DCA 1 member 3" << 1 << 0 << "DCA 1 member 4" << 0;
    }
    void anEditStandsUntilAcknowledged()
    {
        QFETCH(bool, linked);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, older);
        QFETCH(QString, edited);
        QFETCH(int, userValue);
        QFETCH(int, consoleValue);
        QFETCH(QString, other);
        QFETCH(int, otherValue);
        linkWindow();
        if (linked)
            window->CommunicationData(hexBytes("FB 00 01"));
        console->setAutoAck(false);
        const int sequence = 0x51;
        edit(user, sequence);
        const int otherBefore = field(other);
        QCOMPARE(field(edited), userValue);
        // Taken as the link hands it on, before the console's acknowledgement.
        window->CommunicationData(older);
        QCOMPARE(field(edited), userValue);
        QCOMPARE(field(other), otherValue == -2 ? otherBefore : otherValue);
        QVERIFY(!window->pendingEdits().isEmpty());
        QTRY_VERIFY(!console->arrivals().isEmpty() && console->arrivals().last().sequence == sequence);
        console->sendAck(sequence);
        console->setAutoAck(true);
        QTRY_VERIFY(window->pendingEdits().isEmpty());
        window->CommunicationData(older);
        QCOMPARE(field(edited), consoleValue);
        QCOMPARE(window->connectedState(), 1);
    }

    // A user's action the console has not taken yet stands against the
    // console's older messages, and once taken the store holds what the
    // console holds: a copy, a clear or a link applies over what the
    // console sent before it took them, a value the console set under its
    // own link is applied under that link.
    void anActionStandsUntilTaken_data()
    {
        QTest::addColumn<QStringList>("setup"); // the console's messages before anything waits
        QTest::addColumn<QStringList>("steps"); // user <payload>, console <payload>, ack <n-th user frame>
        QTest::addColumn<QStringList>("checks"); // field=value, as the console holds it at the end
        const auto hex = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QChar('0')); };
        const QString dca = hex(A::dcaChannel1);
        const QString sub1 = hex(A::subChannel1), sub2 = hex(A::subChannel2);
        QString clear = "F2 F8 01";
        for (int i = 0; i <= A::lastInputChannel / 2; ++i)
            clear += " 64";
        QTest::newRow("a copy against its target's older value")
            << QStringList{"08 00 7F", "08 01 7F"} << QStringList{"user F6 00 01", "console 08 01 00", "ack 1"}
            << QStringList{"input 2 EQ switch=127"};
        QTest::newRow("a SUB copy against its target's older value")
            << QStringList{"08 " + sub1 + " 7F", "08 " + sub2 + " 7F"}
            << QStringList{"user F6 " + sub1 + " " + sub2, "console 08 " + sub2 + " 00", "ack 1"}
            << QStringList{"SUB 2 EQ switch=127"};
        QTest::newRow("the DCA Clean against an older member")
            << QStringList{"2A " + dca + " 00 01"} << QStringList{"user 2A " + dca + " 64", "console 2A " + dca + " 03 01", "ack 1"}
            << QStringList{"DCA 1 member 1=0", "DCA 1 member 4=0"};
        QTest::newRow("the auto-mixer clear against an older slot")
            << QStringList{} << QStringList{"user " + clear, "console F8 A0 01 02 05", "ack 1"}
            << QStringList{"auto-mixer slot 3=100"};
        QTest::newRow("a link against the partner's older value")
            << QStringList{"01 00 50", "01 01 30"} << QStringList{"user FB 00 01", "console 01 01 20", "ack 1"}
            << QStringList{"fader 1=80", "fader 2=80", "link of input 1=1", "link of input 2=0"};
        QTest::newRow("an unlink against an older linked value")
            << QStringList{"FB 00 01", "01 00 50"} << QStringList{"user FB 00 64", "console 01 01 20", "ack 1"}
            << QStringList{"fader 1=32", "fader 2=32", "link of input 1=100", "link of input 2=100"};
        QTest::newRow("a link mode change against an older linked value")
            << QStringList{"FB 00 01", "01 00 50"} << QStringList{"user FC 01", "console 01 01 20", "ack 1"}
            << QStringList{"fader 1=32", "fader 2=32", "link of input 1=100", "link mode=1"};
        QTest::newRow("a link taken before the console's next value")
            << QStringList{"01 00 50", "01 01 30"} << QStringList{"user FB 00 01", "ack 1", "console 01 01 20"}
            << QStringList{"fader 1=32", "fader 2=32"};
        QTest::newRow("a copy, then an edit of its target, the copy's older value between")
            << QStringList{"08 00 7F", "08 01 7F"}
            << QStringList{"user F6 00 01", "user 08 01 00", "console 08 01 7F", "ack 1", "console 08 00 00", "ack 2"}
            << QStringList{"input 2 EQ switch=0"};
    }
    void anActionStandsUntilTaken()
    {
        QFETCH(QStringList, setup);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, checks);
        linkWindow();
        for (const QString &m : setup)
            window->CommunicationData(hexBytes(m.toLatin1()));
        runSteps(steps);
        if (QTest::currentTestFailed())
            return;
        for (const QString &c : checks)
            QCOMPARE(c.section('=', 0, 0) + "=" + QString::number(field(c.section('=', 0, 0))), c);
        console->setAutoAck(true);
        QCOMPARE(window->connectedState(), 1);
    }

    // Inputs 1 and 2 linked, both faders at 0x20 on both sides, in no DCA;
    // the user moves fader 1 (or puts input 1 into DCA 1), and the console
    // ends the link before or after it takes the edit. The partner holds
    // what the console holds.
    void aLinkedEditAcrossTheLinksEnd_data()
    {
        QTest::addColumn<QStringList>("steps"); // user <payload>, console <payload>, ack <n-th user frame>
        QTest::addColumn<int>("first");  // input 1's value at the end
        QTest::addColumn<int>("second"); // input 2's
        QTest::addColumn<QString>("of"); // a field other than the fader
        QTest::newRow("the link ends first") << QStringList{"user 01 00 40", "console FB 64", "ack 1"} << 0x40 << 0x20 << QString();
        QTest::newRow("the link mode changes first")
            << QStringList{"user 01 00 40", "console FC 01", "ack 1"} << 0x40 << 0x20 << QString();
        QTest::newRow("the pair is unlinked first")
            << QStringList{"user 01 00 40", "console FB 01 64", "ack 1"} << 0x40 << 0x20 << QString();
        QTest::newRow("the edit is taken first") << QStringList{"user 01 00 40", "ack 1", "console FB 64"} << 0x40 << 0x40 << QString();
        QTest::newRow("an older frame is taken first")
            << QStringList{"user 01 00 30", "user 01 00 40", "ack 1", "console FB 64", "ack 2"} << 0x40 << 0x30 << QString();
        QTest::newRow("the partner's own value first")
            << QStringList{"user 01 00 40", "console 01 01 55", "console FB 64", "ack 1"} << 0x40 << 0x55 << QString();
        QTest::newRow("the edited fader's older value first")
            << QStringList{"user 01 00 40", "console 01 00 66", "console FB 64", "ack 1"} << 0x40 << 0x66 << QString();
        QTest::newRow("the user unlinks after the edit")
            << QStringList{"user 01 00 40", "user FB 00 64", "console 02 00 01", "ack 1", "ack 2"} << 0x40 << 0x40 << QString();
        QTest::newRow("a dump ends the link first")
            << QStringList{"user 01 00 40", "console dump", "ack 1"} << 0x40 << 0x21 << QString();
        const QString dca = QStringLiteral("%1").arg(A::dcaChannel1, 2, 16, QChar('0'));
        QTest::newRow("a DCA member, the link ends first")
            << QStringList{"user 2A " + dca + " 00 01", "console FB 64", "ack 1"} << 1 << 0 << "DCA 1 member";
        QTest::newRow("a DCA member taken first")
            << QStringList{"user 2A " + dca + " 00 01", "ack 1", "console FB 64"} << 1 << 1 << "DCA 1 member";
    }
    void aLinkedEditAcrossTheLinksEnd()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, of);
        linkWindow();
        // The dump of a console that unlinked them, fader 2 at 0x21.
        A::inputParams[1].fader = 0x21;
        const QByteArray dump = hexBytes("F2 00") + A::buildAllDataItems()
                                + A::packDataItem(ITEM_LINK, QByteArray(A::INPUT_COUNT, char(100)));
        // The console links them, fader 1 (and so 2) at 0x20.
        window->CommunicationData(hexBytes("FB 00 01"));
        window->CommunicationData(hexBytes("01 00 20"));
        runSteps(steps, dump);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(of.isEmpty() ? A::inputParams[0].fader : field(of + " 1"), first);
        QCOMPARE(of.isEmpty() ? A::inputParams[1].fader : field(of + " 2"), second);
        console->setAutoAck(true);
        QCOMPARE(window->connectedState(), 1);
    }

    // The console sets input 6's EQ switch and copies input 6 to 7; the user
    // then switches input 6's EQ. What the link read is in the store before
    // the user's next edit, so the copy carries the console's value.
    void aCopyCarriesTheConsolesValue()
    {
        linkWindow();
        A::inputParams[5].eqOn = 0;
        A::inputParams[6].eqOn = 0;
        QList<QByteArray> burst;
        for (int i = 0; i < 3000; ++i)
            burst << hexBytes("02") + char(16 + i % 16) + char(i % 2);
        burst << hexBytes("08 05 01") << hexBytes("F6 05 06");
        console->sendBurst(burst);
        QTRY_VERIFY_WITH_TIMEOUT(A::inputParams[6].eqOn == 1, 30000);
        edit(hexBytes("08 05 00"), 0x52);
        QTRY_COMPARE(console->value(hexBytes("08 05")), QByteArray(1, '\0'));
        QVERIFY(consoleMarker());
        QCOMPARE(A::inputParams[5].eqOn, 0);
        QCOMPARE(A::inputParams[6].eqOn, 1);
    }

    // A mirrored value that came before the link ended stays with the
    // partner, however much came before it.
    void aMirroredValueBeforeTheLinkEnds_data()
    {
        QTest::addColumn<QByteArray>("ends");
        QTest::newRow("unlink all") << hexBytes("FB 64");
        QTest::newRow("link mode") << hexBytes("FC 00");
        QTest::newRow("unlink the pair") << hexBytes("FB 02 64");
    }
    void aMirroredValueBeforeTheLinkEnds()
    {
        QFETCH(QByteArray, ends);
        linkWindow();
        QList<QByteArray> burst{hexBytes("FB 02 03")};
        for (int i = 0; i < 3000; ++i)
            burst << hexBytes("02") + char(16 + i % 16) + char(i % 2);
        burst << hexBytes("01 02 AA") << ends;
        console->sendBurst(burst);
        QVERIFY(consoleMarker());
        QCOMPARE(A::inputParams[2].linkPartner, 100);
        QCOMPARE(A::inputParams[2].fader, 0xAA);
        QCOMPARE(A::inputParams[3].fader, 0xAA);
    }

    // The console answers each fader edit with its older value many times
    // before it acknowledges it, and the new one after: between the edit and
    // its acknowledgement the store never shows the older value.
    void editsUnderAFloodStand()
    {
        linkWindow();
        int standing = A::inputParams[0].fader;
        int wanted = standing;
        int reverted = 0;
        int acked = 0;
        console->setAutoAck(false);
        QObject scope;
        connect(console, &zptest::ConsoleStandIn::frameArrived, &scope, [&](int sequence, const QByteArray &p) {
            if (p.size() == 3 && quint8(p[0]) == MSG_FADER && p[1] == 0) {
                QList<QByteArray> older;
                for (int i = 0; i < 40; ++i)
                    older << hexBytes("01 00") + char(standing);
                console->sendBurst(older);
                console->sendAck(sequence);
                standing = quint8(p[2]);
                console->sendBurst({hexBytes("01 00") + char(standing)});
                ++acked;
            } else {
                console->sendAck(sequence);
            }
        });
        // Right behind the window's own slot, for every payload it takes: the
        // console sends nothing but older values before its acknowledgement
        // and the edited one after it.
        bool editing = false;
        connect(transport, &communication::CommunicationExecute::response, &scope, [&](const QByteArray &) {
            if (editing && A::inputParams[0].fader != wanted)
                ++reverted;
        });
        const int edits = 60;
        for (int k = 0; k < edits; ++k) {
            wanted = 1 + (k * 37) % 200;
            if (wanted == standing)
                wanted = (wanted + 1) % 200;
            edit(hexBytes("01 00") + char(wanted), 1 + k % 200);
            editing = true;
            QTRY_COMPARE_WITH_TIMEOUT(acked, k + 1, 20000);
            QTRY_VERIFY(window->pendingEdits().isEmpty());
        }
        editing = false;
        console->setAutoAck(true);
        QVERIFY(consoleMarker());
        QCOMPARE(reverted, 0);
        QCOMPARE(A::inputParams[0].fader, wanted);
        QCOMPARE(window->connectedState(), 1);
    }

    // Many messages handed on in one go redraw the pages once, with the
    // last value of each; a single message shows as soon as it is taken.
    void pagesFollowOnceForMany()
    {
        linkWindow();
        window->setRefreshInterval(600000); // only "nothing waits" refreshes
        QSlider *slider = window->overviewPage()->findChild<QSlider *>("horizontalSlider_CH1");
        QVERIFY(slider);
        const qint64 redrawsBefore = window->receiveApplication().pageRedrawCount();
        QList<QByteArray> burst;
        for (int i = 0; i < 400; ++i)
            burst << hexBytes("01") + char(i % 8) + char(i % 200);
        console->sendBurst(burst);
        QTRY_VERIFY_WITH_TIMEOUT(A::inputParams[7].fader == 399 % 200 && transport->waitingResponses() == 0, 30000);
        QTRY_COMPARE(slider->value(), 392 % 200);
        // At most one redraw for each read of the link.
        const qint64 redraws = window->receiveApplication().pageRedrawCount() - redrawsBefore;
        QVERIFY2(redraws >= 1 && redraws <= 4, qPrintable(QString::number(redraws)));

        int shownWhenTaken = -1;
        QObject scope;
        connect(transport, &communication::CommunicationExecute::response, &scope,
                [&](const QByteArray &) { shownWhenTaken = slider->value(); });
        console->sendFrame(hexBytes("01 00 55"));
        QTRY_COMPARE(shownWhenTaken, 0x55);
        window->setRefreshInterval(MainWindow::refreshIntervalMs);
    }

    // A read that comes after a pause longer than the interval is drawn
    // once, with its last value: the interval counts from the first change
    // not drawn, not from the last redraw.
    void aReadAfterAPauseIsDrawnOnce()
    {
        linkWindow();
        QSlider *slider = window->overviewPage()->findChild<QSlider *>("horizontalSlider_CH1");
        QVERIFY(slider);
        zptest::pump(3 * MainWindow::refreshIntervalMs);
        const qint64 redrawsBefore = window->receiveApplication().pageRedrawCount();
        QList<QByteArray> read;
        for (int i = 1; i <= 5; ++i)
            read << hexBytes("01 00") + char(0x20 + i);
        console->sendBurst(read);
        QTRY_COMPARE(slider->value(), 0x25);
        QCOMPARE(window->receiveApplication().pageRedrawCount() - redrawsBefore, 1);
    }

    // The console reports the link lost while a user's edit waits for its
    // acknowledgement: the link is down and its device closed before the
    // box, and what still comes for the old link (the send queue's give-up)
    // dials nothing.
    void aLostLinkEndsAtOnce()
    {
        linkWindow();
        console->setAutoAck(false);
        edit(hexBytes("01 00 40"), 0x53);
        QTRY_VERIFY(!console->arrivals().isEmpty() && console->arrivals().last().sequence == 0x53);
        QSignalSpy dialled(&window->linkSession(), &LinkSession::openNetwork);
        const int boxesBefore = LinkedWindow::boxesShown();
        int boxesWhenTaken = -1;
        QObject scope;
        connect(transport, &communication::CommunicationExecute::response, &scope, [&](const QByteArray &p) {
            if (p == hexBytes("F1 F0 7E")) {
                boxesWhenTaken = LinkedWindow::boxesShown();
                QCOMPARE(window->connectedState(), 0);
                QCOMPARE(window->linkSession().state(), LinkSession::Unlinked);
            }
        });
        console->sendFrame(hexBytes("F1 F0 7E"));
        QTRY_VERIFY(boxesWhenTaken >= 0);
        QCOMPARE(boxesWhenTaken, boxesBefore);
        QTRY_VERIFY(!transport->isOpen());
        QTRY_COMPARE(LinkedWindow::boxesShown(), boxesBefore + 1);
        // A give-up and a payload of the old link arrive late.
        window->CommunicationCheckout(COMM_TIMEOUT);
        window->CommunicationData(hexBytes("F1 F0 7F"));
        zptest::pump(200);
        QCOMPARE(dialled.count(), 0);
        QCOMPARE(window->connectedState(), 0);
        QVERIFY(!window->windowTitle().contains("(Connect)"));
        QVERIFY(!transport->isOpen());
    }

    // A copy asks for its box while it is applied; the box opens after it,
    // so the user's edit is put back before anything else is taken: the
    // user switched input 7's EQ on, the console copied input 6 over it and
    // then took the edit.
    void aBoxOpensAfterItsPayload()
    {
        linkWindow();
        A::inputParams[5].eqOn = 0;
        A::inputParams[6].eqOn = 0;
        console->setAutoAck(false);
        edit(hexBytes("08 06 01"), 0x54);
        QTRY_VERIFY(!console->arrivals().isEmpty() && console->arrivals().last().sequence == 0x54);
        bool modalWhileTaken = false;
        QObject scope;
        connect(transport, &communication::CommunicationExecute::response, &scope,
                [&](const QByteArray &) { modalWhileTaken |= QApplication::activeModalWidget() != nullptr; });
        const int boxesBefore = LinkedWindow::boxesShown();
        console->sendFrame(hexBytes("F6 05 06"));
        console->sendAck(0x54);
        console->setAutoAck(true);
        QTRY_VERIFY(window->pendingEdits().isEmpty());
        QTRY_COMPARE(LinkedWindow::boxesShown(), boxesBefore + 1);
        QVERIFY(!modalWhileTaken);
        QCOMPARE(A::inputParams[6].eqOn, 1);
    }

    // What waiting frames cost a stream: the console's messages go into its
    // state, and the waiting frames go on top again once for what the link
    // handed on in one go, not once a message. With a hundred edits and a
    // scene upload waiting, a stream of 200 values written at once is on
    // top far fewer times than 200, and the user's values stand.
    void waitingFramesCostAStreamLittle()
    {
        linkWindow();
        console->setAutoAck(false);
        int sequence = 0x60;
        for (int ch = 0; ch < 10; ++ch)
            for (int bus = 0; bus < 6; ++bus)
                edit(hexBytes("14") + char(ch) + char(bus) + char(0x30 + bus), sequence++);
        A::inputParams[0].fader = 0x40;
        edit(hexBytes("F2 00") + A::buildAllDataItems(), sequence++);
        const ReceiveApplication &receive = window->receiveApplication();
        const qint64 before = receive.settleCount();
        QByteArray stream;
        for (int i = 0; i < 200; ++i)
            stream += zptest::makeFrame(0, hexBytes("01 00") + char(i % 100));
        stream += zptest::makeFrame(0, hexBytes("14 03 02 77"));
        console->sendRaw(stream);
        QVERIFY(consoleMarker());
        QVERIFY(receive.settled());
        QVERIFY2(receive.settleCount() - before < 100, qPrintable(QString::number(receive.settleCount() - before)));
        QCOMPARE(A::inputParams[0].fader, 0x40);
        QCOMPARE(A::inputParams[3].auxSendLevel[2], 0x32);
        QCOMPARE(window->pendingEdits().size(), 61);
        console->setAutoAck(true);
        QTRY_VERIFY_WITH_TIMEOUT(window->pendingEdits().isEmpty(), 120000);
        // The console took them after its stream: the user's values.
        QCOMPARE(A::inputParams[0].fader, 0x40);
        QCOMPARE(A::inputParams[3].auxSendLevel[2], 0x32);
    }
};

ZP_TEST_MAIN(TestWindowReceive)
#include "tst_window_receive.moc"
