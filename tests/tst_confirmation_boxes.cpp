// The success boxes of actions that only the console carries out, through the
// main window linked to a console stand-in on 127.0.0.1: storing a scene,
// saving an effect engine to a user mode (master and slave), recalling an
// effect mode and loading an effect-mode file. Each box opens once the
// console has acknowledged the frame it confirms, not before and not on the
// acknowledgement of another frame; when the link gives up that frame or the
// user disconnects first, only the failure's own box shows. A frame long
// enough to leave a serial link in pieces is confirmed by the frame's own
// acknowledgement, which the link gives with the last piece, not by a piece.
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "alldata.h"
#include "batchassembly.h"
#include "connectiontest.h"
#include "consoleplayer.h"
#include "effview.h"
#include "frameconfirmations.h"
#include "load_save.h"
#include "loadfxmode.h"
#include "mainview.h"
#include "slave_effview.h"
#include "slave_mainview.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

namespace {

const int longWaitMs = 10 * 60 * 1000;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The first frame that arrived at the console from index from on whose
// payload starts with prefix; its sequence, or -1.
int arrivedSequence(const zptest::ConsoleStandIn &console, int from, const QByteArray &prefix)
{
    const auto &all = console.arrivals();
    for (int i = from; i < all.size(); ++i)
        if (all.at(i).good && all.at(i).payload.startsWith(prefix))
            return all.at(i).sequence;
    return -1;
}

} // namespace

class TestConfirmationBoxes : public zptest::ConnectionTest
{
    Q_OBJECT

    // The page or dialog of the action shown, and the effect-mode file
    // written; false when the page does not show.
    bool prepare(const QString &action)
    {
        const int fx = A::effChannel1;
        if (action == "scene store") {
            window->Actoin_Save();
            auto *dialog = window->findChild<Load_Save *>();
            return dialog && dialog->isVisible();
        }
        if (action == "slave user-mode save") {
            window->enterInterface(A::slaveEffChannel1);
            return window->slaveContainerPage()->effectView()->isVisible();
        }
        window->enterInterface(fx);
        if (!window->homePage()->effectPage()->isVisible())
            return false;
        if (action == "user-mode save")
            return true;
        LoadFxMode *dialog = window->homePage()->effectPage()->modeDialog();
        dialog->setEngineChannel(fx);
        dialog->show();
        const int current = A::currentChannel;
        A::currentChannel = fx;
        const bool written = A::exportFxModeFile(fxFile()) == A::FILE_OK;
        A::currentChannel = current;
        return written;
    }

    static QString fxFile() { return QDir::current().absoluteFilePath(QStringLiteral("engine1.fx")); }

    // Carries out the prepared action; the payload prefixes of the frames it
    // sends, in order, and the text of its success box.
    struct Action {
        QList<QByteArray> frames;
        QString box;
    };
    Action act(const QString &action)
    {
        const int fx = A::effChannel1;
        if (action == "scene store") {
            window->findChild<Load_Save *>()->modeButton(0)->click();
            return {{hexBytes("F3 00 01")}, QString::fromUtf8("保存模式完成！")};
        }
        if (action == "user-mode save") {
            window->homePage()->effectPage()->SaveMenu_slot(27);
            return {{bytes({0x21, fx, 27})}, QString::fromUtf8("成功保存到效果模式7!")};
        }
        if (action == "effect-mode recall") {
            window->homePage()->effectPage()->modeDialog()->Mode(4);
            return {{bytes({0x1F, fx, 5})}, QString::fromUtf8("调用完成!")};
        }
        if (action == "effect-mode file") {
            zptest::FileDialogAnswer seen;
            zptest::answerNextFileDialog(fxFile(), &seen);
            window->homePage()->effectPage()->modeDialog()->DownloadFromPC();
            if (!seen.seen)
                return {};
            return {{bytes({0xF2, 0xA0, fx}), bytes({0xF2, 0x09, fx})}, QString::fromUtf8("数据调用完成!")};
        }
        if (action == "slave user-mode save") {
            window->slaveContainerPage()->effectView()->SaveMenu_slot(20);
            return {{bytes({0x21, A::slaveEffChannel1, 20})}, QString::fromUtf8("效果模式保存完成!")};
        }
        return {};
    }

private slots:
    // A fader edit is in flight, unacknowledged, when the user acts. The
    // console then acknowledges every frame in turn, or none (the link gives
    // them up), or the user disconnects.
    void boxFollowsTheConsolesAcknowledgement_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("outcome");
        for (const char *action :
             {"scene store", "user-mode save", "effect-mode recall", "effect-mode file", "slave user-mode save"})
            for (const char *outcome : {"acknowledged", "given up", "disconnected"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(action, outcome)))
                    << QString::fromLatin1(action) << QString::fromLatin1(outcome);
    }
    void boxFollowsTheConsolesAcknowledgement()
    {
        QFETCH(QString, action);
        QFETCH(QString, outcome);
        const bool slave = action.startsWith("slave");
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        if (slave)
            role.slaveData = zptest::factorySlaveData(0);
        link.play(role);
        openWindow(0);
        window->setKeepAliveInterval(longWaitMs); // no poll joins the queue
        linkUp();
        if (slave)
            QVERIFY(link.enterSlaveMode());
        QVERIFY(prepare(action));
        QVERIFY(link.writtenThrough());
        boxes()->clear();

        console->setAutoAck(false);
        const int from = console->arrivals().size();
        const FramePair fader = A::buildCommandPair(CMD_FADER, 2, -1, -1);
        emit window->CommunicationWrite(fader.ack, fader.frame);
        QTRY_VERIFY(arrivedSequence(*console, from, CommandFrame::payloadOf(fader.frame)) > 0);
        const Action done = act(action);
        QVERIFY2(!done.frames.isEmpty(), "the action was not carried out");
        QCOMPARE(boxes()->seen(), QStringList());
        QCOMPARE(window->frameConfirmations().waiting(), 1);

        if (outcome == "acknowledged") {
            // The fader edit, then the action's frames one by one: the box
            // waits for the last of them.
            const QList<QByteArray> frames = QList<QByteArray>{CommandFrame::payloadOf(fader.frame)} + done.frames;
            for (const QByteArray &prefix : frames) {
                int sequence = -1;
                QTRY_VERIFY((sequence = arrivedSequence(*console, from, prefix)) > 0);
                QCOMPARE(boxes()->seen(), QStringList());
                QCOMPARE(window->frameConfirmations().waiting(), 1);
                console->sendAck(sequence);
            }
            QCOMPARE(answerBox(), done.box);
            QCOMPARE(window->frameConfirmations().waiting(), 0);
            QCOMPARE(window->connectedState(), 1);
        } else if (outcome == "given up") {
            QCOMPARE(answerBox(), QString::fromUtf8("通信超时，请检查相应的接口 !"));
            QCOMPARE(window->connectedState(), 0);
            QCOMPARE(window->frameConfirmations().waiting(), 0);
        } else {
            window->Actoin_Connect();
            QCOMPARE(window->connectedState(), 0);
            QCOMPARE(window->frameConfirmations().waiting(), 0);
            if (slave)
                QCOMPARE(answerBox(), QString::fromUtf8("从机连接已断开!"));
            QTRY_VERIFY(!communication::CommunicationExecute::getInstance()->isOpen());
        }
        QCOMPARE(answerBox(300), QString()); // no other box
    }

    // A frame longer than one piece: its pieces' acknowledgements confirm
    // nothing, the frame's own (which the link gives with the last piece)
    // does.
    void longFrameIsConfirmedByItsOwnAcknowledgement()
    {
        const QByteArray frame = A::buildCommandFrame(CMD_FULL_DUMP, MSG_DATA, -1, -1);
        const int size = BatchAssembly::PieceSize;
        const int count = (frame.size() + size - 1) / size;
        QVERIFY(count >= 3);
        QList<QByteArray> pieces;
        for (int i = 1; i <= count; ++i)
            pieces << A::buildBatchChunkPair(frame.mid((i - 1) * size, size), i, count).frame;
        A::batchChunkData.clear();

        FrameConfirmations confirmations;
        QCOMPARE(FrameConfirmations::current(), &confirmations);
        int shown = 0;
        PageRules::confirmWhenAcknowledged(frame, QStringLiteral("done"), [&shown] { ++shown; });
        for (const QByteArray &piece : pieces)
            confirmations.acknowledged(piece);
        QCOMPARE(shown, 0);
        QCOMPARE(confirmations.waiting(), 1);
        confirmations.acknowledged(frame);
        QCOMPARE(shown, 1);
        QCOMPARE(confirmations.waiting(), 0);
    }
};

ZP_TEST_MAIN(TestConfirmationBoxes)
#include "tst_confirmation_boxes.moc"
