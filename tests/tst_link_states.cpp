// The main window against a console stand-in on 127.0.0.1 that reports link
// states (F1 ..) before it accepted the link and on a standing one, straight
// and relayed from the slave unit. Until the console accepts the link only a
// loss report (F1 .. 7E) counts; a loss report resets the link before its
// box opens, so nothing that reaches the window while the box shows gets
// into the store.
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "alldata.h"
#include "connectiontest.h"
#include "consoleplayer.h"
#include "linkup.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::requestCount;
using zptest::sawPayload;

namespace {

// A wait that does not run out while a test looks.
const int longWaitMs = 10 * 60 * 1000;

QByteArray dumpRequest()
{
    return hexBytes("FF F2 00");
}

} // namespace

class TestLinkStates : public zptest::ConnectionTest
{
    Q_OBJECT

    // The console answers the request of one link-up step (the identify
    // query or the link request) with the given payloads only; the window
    // waits for the step's answer as long as the test looks.
    void answerStepWith(const QString &at, const QList<QByteArray> &payloads)
    {
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        role.answerIdentify = at != "identify";
        role.answerLink = at != "link";
        link.play(role);
        zptest::ConsoleStandIn *c = console;
        console->onPayload(at == "identify" ? hexBytes("FF F7") : hexBytes("F0 7F"), [c, payloads](const QByteArray &) {
            for (const QByteArray &p : payloads)
                c->sendFrame(p);
        });
        openWindow(0);
        LinkUp &steps = window->linkUpSteps();
        steps.setModelReplyTimeout(longWaitMs);
        steps.setLinkStateTimeout(longWaitMs);
    }

    // Runs check once a box shows, from inside its event loop, then lets the
    // box watch answer it.
    void whileBoxShows(QTimer &probe, const std::function<void()> &check)
    {
        boxes()->hold(true);
        connect(&probe, &QTimer::timeout, this, [this, &probe, check] {
            if (boxes()->showing() == 0)
                return;
            probe.stop();
            check();
            boxes()->hold(false);
        });
        probe.start(20);
    }

private slots:
    // At the identify query or at the link request, a link state other than
    // a loss report changes nothing: the window stays locked at its step and
    // asks for no dump, and the attempt goes on. The console asks for the
    // program's interface behind the state: the reply shows the state was
    // handled.
    void statesBeforeAcceptanceAreIgnored_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QByteArray>("state");
        for (const char *at : {"identify", "link"}) {
            const QString step = QString::fromLatin1(at);
            QTest::newRow(qPrintable(step + ": data ready")) << step << hexBytes("F1 00 7F");
            QTest::newRow(qPrintable(step + ": DSP initialising")) << step << hexBytes("F1 00 00");
            QTest::newRow(qPrintable(step + ": data update ok")) << step << hexBytes("F1 F2 7F");
        }
    }
    void statesBeforeAcceptanceAreIgnored()
    {
        QFETCH(QString, at);
        QFETCH(QByteArray, state);
        answerStepWith(at, {state, hexBytes("FF F7")});
        const LinkUp &steps = window->linkUpSteps();
        window->Actoin_Connect();
        QTRY_VERIFY(sawPayload(*console, hexBytes("F7 0C 02")));
        QCOMPARE(steps.step(), at == "identify" ? LinkUp::Identifying : LinkUp::Linking);
        QVERIFY(!steps.dspInitialising());
        QCOMPARE(window->connectedState(), 0);
        QVERIFY(!window->isEnabled());
        QVERIFY(!window->overlay()->isHidden());
        QCOMPARE(window->overlay()->text(), QString::fromUtf8("正在连接，请稍等。"));
        QVERIFY(!sawPayload(*console, dumpRequest()));
        QCOMPARE(answerBox(0), QString());

        // The answer the step waits for: the link comes up as always.
        console->sendFrame(at == "identify" ? hexBytes("F7 14 32") : hexBytes("F1 F0 7F"));
        QCOMPARE(answerBox(), QString::fromUtf8("数据更新完成!"));
        QTRY_VERIFY(window->isEnabled());
        QCOMPARE(window->connectedState(), 1);
        QCOMPARE(steps.step(), LinkUp::Linked);
        QCOMPARE(requestCount(*console, dumpRequest()), 1);
    }

    // A loss report at the identify query or at the link request: the window
    // is unlinked before the box opens, and a dump and a fader change that
    // reach it afterwards (while the box shows) leave the store as it was.
    void lossBeforeAcceptanceResetsFirst_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QByteArray>("loss");
        QTest::addColumn<QString>("box"); // empty: none
        for (const char *at : {"identify", "link"}) {
            const QString step = QString::fromLatin1(at);
            QTest::newRow(qPrintable(step + ": data update failed"))
                << step << hexBytes("F1 F2 7E") << QString::fromUtf8("数据更新异常!");
            QTest::newRow(qPrintable(step + ": DSP lost")) << step << hexBytes("F1 00 7E") << QString();
            QTest::newRow(qPrintable(step + ": other loss")) << step << hexBytes("F1 01 7E") << QString();
            QTest::newRow(qPrintable(step + ": link refused"))
                << step << hexBytes("F1 F0 7E") << QString::fromUtf8("联机失败!");
        }
    }
    void lossBeforeAcceptanceResetsFirst()
    {
        QFETCH(QString, at);
        QFETCH(QByteArray, loss);
        QFETCH(QString, box);
        answerStepWith(at, {loss});
        const LinkUp &steps = window->linkUpSteps();
        const QByteArray storeBefore = A::buildAllDataItems();
        const QByteArray dump = hexBytes("F2 00") + zptest::factoryDumpItems(0);
        int linkedAfter = -1;
        LinkUp::Step stepAfter = LinkUp::Linked;
        auto afterLoss = [&] {
            linkedAfter = window->connectedState();
            stepAfter = steps.step();
            window->CommunicationData(dump);
            window->CommunicationData(hexBytes("01 01 44"));
        };
        QTimer probe;
        if (!box.isEmpty())
            whileBoxShows(probe, afterLoss);
        window->Actoin_Connect();
        if (box.isEmpty()) {
            QTRY_VERIFY(window->isEnabled());
            afterLoss();
        }
        QCOMPARE(answerBox(box.isEmpty() ? 300 : 10000), box);
        QCOMPARE(linkedAfter, 0);
        QCOMPARE(stepAfter, LinkUp::Idle);
        QVERIFY(A::buildAllDataItems() == storeBefore);
        checkLinkGivenUp();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!sawPayload(*console, dumpRequest()));
    }

    // A loss report on a standing link, the console's own or relayed from the
    // slave unit, also while the DSP initialises: the link is reset before
    // its box opens, and the DSP's wait and its overlay end with it.
    void lossOnAStandingLink_data()
    {
        QTest::addColumn<QList<QByteArray>>("sent");
        QTest::addColumn<QString>("box"); // empty: none
        const QByteArray relayed = hexBytes("E2 01");
        const QString failed = QString::fromUtf8("数据更新异常!");
        QTest::newRow("data update failed") << QList<QByteArray>{hexBytes("F1 F2 7E")} << failed;
        QTest::newRow("relayed data update failed") << QList<QByteArray>{relayed + hexBytes("F1 F2 7E")} << failed;
        QTest::newRow("lost while the DSP initialises")
            << QList<QByteArray>{hexBytes("F1 00 00"), hexBytes("F1 01 7E")} << QString();
        QTest::newRow("relayed, lost while the DSP initialises")
            << QList<QByteArray>{relayed + hexBytes("F1 00 00"), relayed + hexBytes("F1 01 7E")} << QString();
    }
    void lossOnAStandingLink()
    {
        QFETCH(QList<QByteArray>, sent);
        QFETCH(QString, box);
        link.play(zptest::ConsoleLink::roleOf(0));
        openWindow(0);
        window->linkUpSteps().setDspInitTimeout(longWaitMs);
        linkUp();
        int linkedAfter = -1;
        QTimer probe;
        if (!box.isEmpty())
            whileBoxShows(probe, [&] { linkedAfter = window->connectedState(); });
        for (const QByteArray &p : sent)
            console->sendFrame(p);
        if (box.isEmpty()) {
            QTRY_COMPARE(window->connectedState(), 0);
            linkedAfter = 0;
        }
        QCOMPARE(answerBox(box.isEmpty() ? 300 : 10000), box);
        QCOMPARE(linkedAfter, 0);
        checkLinkGivenUp();
    }
};

ZP_TEST_MAIN(TestLinkStates)
#include "tst_link_states.moc"
