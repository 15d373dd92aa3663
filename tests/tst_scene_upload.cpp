// A scene file and the link, through the main window and a console stand-in
// on 127.0.0.1: the file marks a scene upload only when it goes out on the
// open link. Imported with no link, or sent on a link that has ended since,
// it leaves the next link-up to take the console's own dump; sent on the open
// link and confirmed by the console's data ready, the window keeps the file's
// values, asks for no dump and waits for nothing more.
#include <QLabel>
#include <QtTest>

#include <memory>

#include "alldata.h"
#include "connectiontest.h"
#include "consoleplayer.h"
#include "load_save.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;
using zptest::requestCount;
using zptest::sawPayload;

namespace {

const int longWaitMs = 10 * 60 * 1000;
// The input whose fader the scene file sets, and the value it sets.
const int fileInput = 5;
const int fileFader = 201;

QByteArray dumpRequest()
{
    return hexBytes("FF F2 00");
}

} // namespace

class TestSceneUpload : public zptest::ConnectionTest
{
    Q_OBJECT

    QByteArray consoleDump;

    // A console that starts its DSP as each link comes up: the first dump
    // request of a connection is answered with "initialising" and "ready",
    // every later one with the dump.
    void playStartingConsole()
    {
        zptest::ConsoleRole role = zptest::ConsoleLink::roleOf(0);
        role.answerDump = false;
        link.play(role);
        consoleDump = role.dumpItems;
        zptest::ConsoleStandIn *c = console;
        const QByteArray dump = hexBytes("F2 00") + role.dumpItems;
        auto starting = std::make_shared<bool>(true);
        connect(console, &zptest::ConsoleStandIn::clientConnected, console, [starting] { *starting = true; });
        console->onPayload(dumpRequest(), [c, dump, starting](const QByteArray &) {
            if (*starting) {
                *starting = false;
                c->sendFrame(hexBytes("F1 00 00"));
                c->sendFrame(hexBytes("F1 00 7F"));
            } else {
                c->sendFrame(dump);
            }
        });
    }

    // A scene file of the store with the file's fader set; the store as it was.
    static QString writeSceneFile()
    {
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("scene.vs"));
        const int fader = A::inputParams[fileInput].fader;
        A::inputParams[fileInput].fader = fileFader;
        const bool written = A::exportSceneFile(path) == A::FILE_OK;
        A::inputParams[fileInput].fader = fader;
        return written ? path : QString();
    }

    Load_Save *sceneDialog() const { return window->findChild<Load_Save *>(); }

private slots:
    // The file imported with no link, or sent on a link the user then ends
    // before the console confirmed it: the store holds the file's values,
    // no upload is marked, and the next link-up asks for the console's dump
    // at its data ready and shows the console's values.
    void everyLinkUpTakesTheConsolesDump_data()
    {
        QTest::addColumn<bool>("sentOnALink");
        QTest::newRow("imported with no link") << false;
        QTest::newRow("sent on a link that ended") << true;
    }
    void everyLinkUpTakesTheConsolesDump()
    {
        QFETCH(bool, sentOnALink);
        playStartingConsole();
        openWindow(0);
        const QString path = writeSceneFile();
        QVERIFY(!path.isEmpty());
        QVERIFY(sceneDialog());
        if (sentOnALink) {
            linkUp();
            QVERIFY(sceneDialog()->importScene(path));
            QTRY_VERIFY(sawPayload(*console, hexBytes("F2 00")));
            QVERIFY(!A::sceneFileData.isEmpty()); // an upload while the link stands
            window->Actoin_Connect();
            QTRY_VERIFY(!communication::CommunicationExecute::getInstance()->isOpen());
        } else {
            QVERIFY(sceneDialog()->importScene(path));
        }
        QCOMPARE(A::inputParams[fileInput].fader, fileFader);
        QVERIFY(A::sceneFileData.isEmpty());

        const int requestsBefore = requestCount(*console, dumpRequest());
        window->Actoin_Connect();
        QCOMPARE(answerBox(), QString::fromUtf8("数据更新完成!"));
        QTRY_VERIFY(window->isEnabled());
        const LinkUp &steps = window->linkUpSteps();
        QCOMPARE(window->connectedState(), 1);
        QCOMPARE(steps.step(), LinkUp::Linked);
        QVERIFY(!steps.dspInitialising());
        QVERIFY(window->overlay()->isHidden());
        // The link's own request and the one its data ready asks for.
        QCOMPARE(requestCount(*console, dumpRequest()) - requestsBefore, 2);
        QVERIFY(A::buildAllDataItems() == consoleDump);
        QVERIFY(A::inputParams[fileInput].fader != fileFader);
        QCOMPARE(answerBox(300), QString());
    }

    // Sent on the open link, the file marks the upload; the console's
    // initialisation and data ready confirm it: no dump is asked for, the
    // initialisation's deadline ends, and the store keeps the file's values.
    void aConfirmedUploadTakesNoDump()
    {
        link.play(zptest::ConsoleLink::roleOf(0));
        openWindow(0);
        LinkUp &steps = window->linkUpSteps();
        linkUp();
        steps.setDspInitTimeout(longWaitMs);
        steps.setDumpTimeout(longWaitMs);
        const QString path = writeSceneFile();
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray fileBytes = file.readAll();
        QVERIFY(sceneDialog()->importScene(path));
        QCOMPARE(A::sceneFileData, fileBytes);
        QTRY_VERIFY(sawPayload(*console, hexBytes("F2 00")));
        const int requestsBefore = requestCount(*console, dumpRequest());

        console->sendFrame(hexBytes("F1 00 00"));
        QTRY_VERIFY(steps.dspInitialising());
        console->sendFrame(hexBytes("F1 00 7F"));
        QTRY_VERIFY(!steps.dspInitialising());
        QTRY_VERIFY(window->overlay()->isHidden());
        QVERIFY(window->isEnabled());
        QVERIFY(A::sceneFileData.isEmpty());
        QCOMPARE(A::inputParams[fileInput].fader, fileFader);
        QVERIFY(link.writtenThrough());
        QCOMPARE(requestCount(*console, dumpRequest()) - requestsBefore, 0);
        QCOMPARE(window->connectedState(), 1);
        QCOMPARE(answerBox(300), QString());
    }
};

ZP_TEST_MAIN(TestSceneUpload)
#include "tst_scene_upload.moc"
