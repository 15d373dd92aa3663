// The scene memory dialog: its form, the load and save pages in both
// languages, the current-scene highlight, recall and store frames, scene
// files of every model's size, and dragging the window.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

#include "alldata.h"
#include "communicationexecute.h"
#include "consolestandin.h"
#include "frameconfirmations.h"
#include "languageguard.h"
#include "load_save.h"
#include "mainwindow.h"
#include "testutil.h"
#include "transportlink.h"

using A = AllData;
using zptest::hexBytes;

namespace {

// Top to bottom as the rows lie on the form. The numbers in the names don't follow that order at
// the start (4, 3, 2, none, then 5 and up), so form() takes row r from this table rather than from
// a computed name.
const char *const rowNames[20] = {"widget_4", "widget_3", "widget_2", "widget", "widget_5", "widget_6", "widget_7",
                                  "widget_8", "widget_9", "widget_10", "widget_11", "widget_12", "widget_13",
                                  "widget_14", "widget_15", "widget_16", "widget_17", "widget_18", "widget_19",
                                  "widget_20"};

// The highlight is known only by its colour in the button's style sheet. The text must match to
// the character, so a space after a comma in the dialog's style would make each test here see no
// highlight.
bool highlighted(const QPushButton *b)
{
    return b->styleSheet().contains(QLatin1String("rgb(255,127,39)"));
}

// Gives scene numbers from 1, not button indexes. All 100 buttons are looked at, so a highlight
// left behind on an earlier scene shows up as a second entry in the list.
QList<int> highlightedScenes(const Load_Save &d)
{
    QList<int> out;
    for (int i = 0; i < 100; ++i)
        if (highlighted(d.modeButton(i)))
            out << i + 1;
    return out;
}

// Opening with WriteOnly cuts an existing file to nothing first. A failed check in here returns
// from this helper only: the calling test is marked failed but runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

using zptest::answerNextFileDialog;
using zptest::FileDialogAnswer;

// Takes the global position and works out the local one from where the widget is now, so the
// caller may go on giving positions relative to the drag's start after the window has moved. The
// event is handled before sendEvent returns.
void mouse(QWidget *w, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, w->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Each test builds its own dialog over the static store of AllData. Page 100 loads and page 200
// saves; button index 0 to 99 stands for memory index + 1, and index 100 is the file button.
class TestLoadSave : public QObject
{
    Q_OBJECT

    QPushButton *filer(Load_Save &d) { return d.findChild<QPushButton *>(QStringLiteral("Mode_PC")); }

private slots:
    // Runs before each test and before each of its data rows, so a scene number, gain or model set
    // by one row doesn't reach the next. The "data" folder is made here; fileDialogsOpenInData
    // takes it away again for its own rows.
    void init()
    {
        zptest::resetStore(0);
        A::mixerTitle = QStringLiteral("ZP32");
        QDir().mkpath(QStringLiteral("data"));
    }

    // Checks the form as built, before any page or language is set; the later tests find their
    // widgets by the object names checked here.
    void form()
    {
        Load_Save d;
        QCOMPARE(d.objectName(), QStringLiteral("Load_Save"));
        QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(d.windowTitle(), QStringLiteral("Dialog"));
        // Equal minimum and maximum sizes keep the user from resizing the dialog.
        QCOMPARE(d.minimumSize(), QSize(574, 394));
        QCOMPARE(d.maximumSize(), QSize(574, 394));
        auto *area = d.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QVERIFY(area && area->widgetResizable());
        QCOMPARE(area->widget()->objectName(), QStringLiteral("scrollAreaWidgetContents"));
        QCOMPARE(filer(d)->text(), QStringLiteral("上传到PC"));
        d.show();
        // Starts below zero so that a first row at y 0 passes; from then on each row must lie
        // strictly lower than the one before. lastX does the same for the buttons within a row.
        int lastRowY = -1;
        for (int r = 0; r < 20; ++r) {
            QWidget *row = d.findChild<QWidget *>(QLatin1String(rowNames[r]));
            QVERIFY2(row, rowNames[r]);
            QVERIFY(row->y() > lastRowY);
            lastRowY = row->y();
            int lastX = -1;
            for (int c = 0; c < 5; ++c) {
                // Numbers run along the rows: row 0 holds 1 to 5, row 10 starts with 10 * 5 + 0 +
                // 1 = 51, and row 19 ends with 100.
                const int n = r * 5 + c + 1;
                auto *b = d.findChild<QPushButton *>(QStringLiteral("Mode%1").arg(n));
                QVERIFY(b);
                QCOMPARE(b->parentWidget(), row);
                QVERIFY(b->x() > lastX);
                lastX = b->x();
                QCOMPARE(b->size(), QSize(90, 40));
                QCOMPARE(b->font().pointSize(), n == 1 || n == 51 ? 11 : 12);
                QCOMPARE(b->font().family(), QStringLiteral("微软雅黑"));
                QVERIFY(!b->isCheckable());
                // The form's own text has no space before the number; the translated texts that
                // pages() expects have one.
                QCOMPARE(b->text(), QStringLiteral("模式%1").arg(n));
            }
        }
        // Five memories fit across: the area scrolls vertically only.
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->isVisible());
        QPushButton *pc = filer(d);
        QCOMPARE(pc->parentWidget()->objectName(), QStringLiteral("widget_21"));
        QCOMPARE(pc->minimumSize(), QSize(68, 35));
        // y() counts from the parent's top, so the panel's own offset is added before comparing
        // with the scroll area: the file button has to stay outside the scrolled part.
        QVERIFY(pc->y() + pc->parentWidget()->y() > area->geometry().bottom());
    }

    void modeButtons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("first") << 0 << "Mode1";
        QTest::newRow("middle") << 49 << "Mode50";
        QTest::newRow("last memory") << 99 << "Mode100";
        QTest::newRow("file") << 100 << "Mode_PC";
        QTest::newRow("below") << -1 << "";
        QTest::newRow("above") << 101 << "";
    }

    // An index outside 0 to 100 must give a null pointer. The comparison turns null into an empty
    // name, so the rows "below" and "above" expect "" instead of crashing.
    void modeButtons()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        Load_Save d;
        QPushButton *b = d.modeButton(index);
        QCOMPARE(b ? b->objectName() : QString(), name);
    }

    void pages_data()
    {
        QTest::addColumn<QString>("qm");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileButton");
        QTest::addColumn<QString>("memory42");
        QTest::newRow("load, Chinese") << ":/translations/ch.qm" << 100 << "调用" << "从电脑导入" << "模式 42";
        QTest::newRow("save, Chinese") << ":/translations/ch.qm" << 200 << "保存" << "导出到电脑" << "模式 42";
        QTest::newRow("load, English") << ":/translations/en.qm" << 100 << "Load" << "Import from computer" << "Mode 42";
        QTest::newRow("save, English") << ":/translations/en.qm" << 200 << "Save" << "Save to PC" << "Mode 42";
        // A page that is neither load nor save keeps the form's own title and file button text
        // even with a language loaded, while the memory buttons are still translated.
        QTest::newRow("other page") << ":/translations/en.qm" << 300 << "Dialog" << "上传到PC" << "Mode 42";
    }

    void pages()
    {
        QFETCH(QString, qm);
        QFETCH(int, page);
        QFETCH(QString, title);
        QFETCH(QString, fileButton);
        QFETCH(QString, memory42);
        // Stops the row when the translation isn't found; otherwise the untranslated texts would
        // be compared and the failure would point at the dialog.
        zptest::LanguageGuard language(qPrintable(qm));
        QVERIFY(language.loaded);
        Load_Save d;
        d.retranslate();
        d.setPageType(page);
        d.show();
        QCOMPARE(d.windowTitle(), title);
        QCOMPARE(filer(d)->text(), fileButton);
        QCOMPARE(d.modeButton(41)->text(), memory42);
        // Cuts the two digits of "42" off and keeps the space, so "Mode 42" gives "Mode " and the
        // first and last buttons must read "Mode 1" and "Mode 100".
        const QString one = memory42.left(memory42.size() - 2);
        QCOMPARE(d.modeButton(0)->text(), one + QStringLiteral("1"));
        QCOMPARE(d.modeButton(99)->text(), one + QStringLiteral("100"));
        // The file filter has to read the same in both languages, since it carries the suffix
        // pattern that the file dialogs use.
        QCOMPARE(d.tr("Velsa Files(*.vs)"), QStringLiteral("Velsa Files(*.vs)"));
    }

    void highlightFollowsTheCurrentScene()
    {
        // Recalling needs an open link: without one the click below would only bring up the
        // warning and leave the current scene at 1.
        zptest::TransportLink linked;
        QVERIFY(linked.up());
        Load_Save d;
        d.setPageType(100);
        d.show(); // the console has not reported yet: scene 1
        QCOMPARE(highlightedScenes(d), QList<int>{1});
        d.modeButton(4)->click(); // recall memory 5
        QVERIFY(!d.isVisible());
        QCOMPARE(A::currentScene, 5);
        d.show();
        QCOMPARE(highlightedScenes(d), QList<int>{5});
        // The old highlight is taken off by clearing the style sheet completely, not by setting
        // another colour.
        QCOMPARE(d.modeButton(0)->styleSheet(), QString());
        d.hide();
        d.show();
        QCOMPARE(highlightedScenes(d), QList<int>{5});
        d.hide();
        // A scene outside 1..100 highlights none, as a dialog built anew.
        for (int reported : {0, 101, -1}) {
            // Set behind the dialog's back while it is hidden, as a report from the console would
            // be; showing the dialog has to read the number again.
            A::currentScene = reported;
            d.show();
            QCOMPARE(highlightedScenes(d), QList<int>{});
            d.hide();
        }
        A::currentScene = 100;
        d.show();
        QCOMPARE(highlightedScenes(d), QList<int>{100});
        d.hide();

        // Storing leaves the highlight and the current scene alone (no box:
        // nothing here passes on the console's acknowledgement).
        d.setPageType(200);
        // The page was changed to saving, so the same kind of click that recalled memory 5 above
        // now stores into memory 10 and must leave scene 100 current.
        d.show();
        d.modeButton(9)->click();
        QCOMPARE(A::currentScene, 100);
        d.show();
        QCOMPARE(highlightedScenes(d), QList<int>{100});
    }

    void recallFrames_data()
    {
        // The last payload byte is the memory number counted from 1: index 63 is memory 64, which
        // is 40 in hex, and index 99 is memory 100, or 64 in hex.
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("memory 1") << 0 << hexBytes("F3 01 01");
        QTest::newRow("memory 64") << 63 << hexBytes("F3 01 40");
        QTest::newRow("memory 100") << 99 << hexBytes("F3 01 64");
    }

    void recallFrames()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, payload);
        zptest::TransportLink linked;
        QVERIFY(linked.up());
        Load_Save d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        QSignalSpy changed(&d, SIGNAL(sigDataChange()));
        A::slavePosition = 1; // a scene command never goes to the slave unit
        d.setPageType(100);
        d.show();
        // Worked out before the click, because sending the frame uses up this sequence number. The
        // acknowledgement and the frame, the signal's two arguments, must both carry it.
        const int seq = A::nextFrameSequence(A::frameSequence);
        d.modeButton(index)->click();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), zptest::makeAck(seq));
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(seq, payload));
        QCOMPARE(A::currentScene, index + 1);
        // A recall only asks the console for the scene. The store hasn't changed yet, so the
        // dialog must not announce new data.
        QCOMPARE(changed.count(), 0);
        QVERIFY(!d.isVisible());
    }

    // With no link, storing and recalling only warn: nothing is sent and the
    // current scene stays.
    void storeAndRecallNeedALink_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("store") << 200;
        QTest::newRow("recall") << 100;
    }
    void storeAndRecallNeedALink()
    {
        QFETCH(int, page);
        // The link is one instance shared by the whole program, so a connection left open by
        // another test would make this one check the wrong case.
        QVERIFY(!communication::CommunicationExecute::getInstance()->isOpen());
        Load_Save d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        d.setPageType(page);
        d.show();
        // Has to be arranged before the click: the warning opens and is answered inside it, which
        // is why the box can be looked at on the next line.
        zptest::answerNextMessageBox(QMessageBox::Ok);
        d.modeButton(6)->click();
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("请先连接到设备!"));
        QCOMPARE(zptest::lastAnsweredBox().title, QStringLiteral("ZP32"));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::currentScene, 1);
        QVERIFY(!d.isVisible());
        d.show();
        QCOMPARE(highlightedScenes(d), QList<int>{1});
    }

    void storeOnALinkedConsole()
    {
        zptest::ConsoleStandIn console;
        QVERIFY(console.listen());
        communication::CommunicationExecute *link = communication::CommunicationExecute::getInstance();
        link->setTickInterval(10);
        QMetaObject::invokeMethod(link, "init", Qt::QueuedConnection, Q_ARG(QString, QStringLiteral("127.0.0.1")),
                                  Q_ARG(int, console.port()));
        QTRY_VERIFY(link->isOpen());
        QVERIFY(console.waitForClient());

        // The window's registry, fed the link's acknowledgements as the window does.
        FrameConfirmations confirmations;
        // Owns the connection below. Declared after the registry, it is destroyed before it, so no
        // late acknowledgement can call into a registry that is gone.
        QObject feeding;
        connect(link, &communication::CommunicationExecute::acknowledged, &feeding,
                [&confirmations](const QByteArray &frame) { confirmations.acknowledged(frame); });
        Load_Save d;
        // The dialog sends nothing itself, it only emits its bytes. The tests without this
        // connection therefore see the signal but never an acknowledgement.
        connect(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), link, SLOT(onWrite(QByteArray,QByteArray)));
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        d.setPageType(200);
        d.show();
        const int seq = A::nextFrameSequence(A::frameSequence);
        zptest::answerNextMessageBox(QMessageBox::Ok);
        d.modeButton(6)->click();
        // The confirmation waits for the console's acknowledgement.
        QVERIFY(!zptest::lastAnsweredBox().seen);
        // Checked with no event loop run since the click, so the acknowledgement can't have come
        // in yet; the wait below then lets it arrive and the count drops to 0.
        QCOMPARE(confirmations.waiting(), 1);
        QTRY_VERIFY(zptest::lastAnsweredBox().seen);
        QCOMPARE(confirmations.waiting(), 0);
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("保存模式完成！"));
        QCOMPARE(zptest::lastAnsweredBox().title, QStringLiteral("ZP32"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toByteArray(), zptest::makeAck(seq));
        // The second byte tells the commands apart: 00 stores and 01 recalls, as in recallFrames.
        // Index 6 is memory 7.
        QCOMPARE(sent.at(0).at(1).toByteArray(), zptest::makeFrame(seq, hexBytes("F3 00 07")));
        QTRY_VERIFY(console.goodPayloads().contains(hexBytes("F3 00 07")));
        QCOMPARE(A::currentScene, 1);
        QVERIFY(!d.isVisible());

        // Closing is queued too. Waiting for it keeps the shared link from being found open by a
        // test that expects none.
        QMetaObject::invokeMethod(link, "Close", Qt::QueuedConnection);
        QTRY_VERIFY(!link->isOpen());
        zptest::flushDeferredDeletes();
    }

    // Scene files of every model's exact size are taken; any other size is
    // refused with the error box, and nothing is stored or sent.
    void importSizes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("taken");
        const int sizes[3] = {4089, 3065, 2179};
        const char *const names[3] = {"ZP32", "ZP24", "ZP20"};
        for (int m = 0; m < 3; ++m) {
            QTest::addRow("%s exact", names[m]) << m << sizes[m] << true;
            QTest::addRow("%s one short", names[m]) << m << sizes[m] - 1 << false;
            QTest::addRow("%s one long", names[m]) << m << sizes[m] + 1 << false;
            // The remainder wraps the model round: for ZP20 (m = 2) the next one is (2 + 1) % 3 =
            // 0, so its row offers a ZP32 file of 4089 bytes where 2179 are due.
            QTest::addRow("%s, a file of %s", names[m], names[(m + 1) % 3]) << m << sizes[(m + 1) % 3] << false;
            QTest::addRow("%s, a file of %s", names[m], names[(m + 2) % 3]) << m << sizes[(m + 2) % 3] << false;
        }
        QTest::newRow("empty") << 0 << 0 << false;
    }

    void importSizes()
    {
        QFETCH(int, model);
        QFETCH(int, size);
        QFETCH(bool, taken);
        zptest::resetStore(model);
        // Pairs neighbours (0 with 1, 2 with 3), so each channel starts with a partner other than
        // 100 and the checks below can tell which links an import drops.
        for (int i = 0; i < A::INPUT_COUNT; ++i)
            A::inputParams[i].linkPartner = i ^ 1;
        A::inputParams[0].inputGain = 11;
        A::inputParams[1].inputGain = 22;
        const QByteArray scene = A::buildSceneData();
        QCOMPARE(scene.size(), A::sceneFileSize(model));
        QByteArray file = scene.left(size);
        // Sizes above the model's own are filled up with a marker byte: for ZP20 with 4089 bytes,
        // 4089 - 2179 = 1910 are added. The front is still a valid scene, so only the size can get
        // the file refused.
        if (file.size() < size)
            file.append(QByteArray(size - file.size(), char(0x33)));
        writeFile(QStringLiteral("scene.vs"), file);
        // Changed after the scene was built, so 11 and 22 can come back only from the file, and a
        // refused file must leave 99 standing.
        A::inputParams[0].inputGain = 99;
        A::inputParams[1].inputGain = 98;
        // Old contents that must be gone whichever way the import ends, so that a former file
        // can't be taken for the new one.
        A::sceneFileData = "old";

        Load_Save d;
        // Both signals write into one list, because their order matters as well as their number;
        // two separate spies would not show it.
        QStringList events;
        connect(&d, &Load_Save::sigDataChange, &d, [&events]() { events << "data changed"; });
        connect(&d, &Load_Save::CommunicationWrite, &d, [&events](const QByteArray &ack, const QByteArray &frame) {
            // Keeps the bytes that tell what was sent: the first three of the acknowledgement and
            // the two at offset 9 of the frame, which are expected to be F2 00.
            events << QString::fromLatin1((ack.left(3) + frame.mid(9, 2)).toHex(' '));
        });
        d.setPageType(100);
        d.show();
        if (!taken)
            zptest::answerNextMessageBox(QMessageBox::Ok);
        QCOMPARE(d.importScene(QStringLiteral("scene.vs")), taken);
        if (taken) {
            // The data change is announced before the frame goes out, and each happens exactly
            // once.
            QCOMPARE(events, QStringList({"data changed", "65 82 48 f2 00"}));
            QCOMPARE(A::inputParams[0].inputGain, 11);
            QCOMPARE(A::inputParams[1].inputGain, 22);
            QVERIFY(A::sceneFileData.isEmpty()); // no link: no upload
            // An import unlinks the input channels, with 100 standing for no partner here; the
            // channels from digitalChannel to stereo2Channel keep theirs.
            for (int i = 0; i <= A::lastInputChannel; ++i)
                QCOMPARE(A::inputParams[i].linkPartner, 100);
            for (int i = A::digitalChannel; i <= A::stereo2Channel; ++i)
                QCOMPARE(A::inputParams[i].linkPartner, i ^ 1);
        } else {
            const zptest::AnsweredBox box = zptest::lastAnsweredBox();
            QCOMPARE(box.text, QStringLiteral("数据错误，请核对数据!"));
            QCOMPARE(box.title, QStringLiteral("ZP32"));
            QCOMPARE(box.buttons, int(QMessageBox::Ok));
            QCOMPARE(events, QStringList());
            QCOMPARE(A::inputParams[0].inputGain, 99);
            QCOMPARE(A::inputParams[0].linkPartner, 1);
            QVERIFY(A::sceneFileData.isEmpty());
        }
    }

    void exportLeavesExactlyTheModelsSize_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("ZP32") << 0;
        QTest::newRow("ZP24") << 1;
        QTest::newRow("ZP20") << 2;
    }

    void exportLeavesExactlyTheModelsSize()
    {
        QFETCH(int, model);
        zptest::resetStore(model);
        // Longer than any model's scene, so an export that wrote over the file without cutting it
        // would leave a tail: 6000 - 4089 = 1911 bytes for ZP32.
        writeFile(QStringLiteral("long.vs"), QByteArray(6000, char(0x5A)));
        Load_Save d;
        zptest::answerNextMessageBox(QMessageBox::Ok);
        QVERIFY(d.exportScene(QStringLiteral("long.vs")));
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("数据保存完成!"));
        QFile f(QStringLiteral("long.vs"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), A::buildSceneData());

        zptest::answerNextMessageBox(QMessageBox::Ok);
        // The folder doesn't exist and export doesn't create it, so opening the file fails; that
        // must end in the error box and a false result.
        QVERIFY(!d.exportScene(QStringLiteral("no-such-folder/scene.vs")));
        QCOMPARE(zptest::lastAnsweredBox().text, QStringLiteral("数据保存中，出现未知错误!"));
        QCOMPARE(zptest::lastAnsweredBox().buttons, int(QMessageBox::Ok));
    }

    // The file button asks for a file in "data" and then imports or exports.
    void fileButton()
    {
        Load_Save d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        const QString path = QDir::current().absoluteFilePath(QStringLiteral("data/out.vs"));
        // Without this a file left by an earlier run could satisfy the size check below.
        QFile::remove(path);
        d.setPageType(200);
        d.show();
        FileDialogAnswer save;
        // The completion box comes up only after the file dialog has closed, so its answer is
        // arranged from the callback rather than beforehand.
        answerNextFileDialog(path, &save, []() { zptest::answerNextMessageBox(QMessageBox::Ok); });
        filer(d)->click();
        QVERIFY(save.seen);
        QCOMPARE(save.title, QStringLiteral("保存数据"));
        QVERIFY(save.filters.contains(QStringLiteral("Velsa Files(*.vs)")));
        QCOMPARE(save.folder, QDir::current().absoluteFilePath(QStringLiteral("data")));
        QCOMPARE(QFile(path).size(), qint64(4089));
        QVERIFY(!d.isVisible());

        d.setPageType(100);
        d.show();
        FileDialogAnswer open;
        // Opens the file exported just above, which has the right size for the model that init()
        // set, so the import is taken and sends its one frame.
        answerNextFileDialog(path, &open);
        filer(d)->click();
        QCOMPARE(open.title, QStringLiteral("打开数据"));
        QCOMPARE(sent.count(), 1);
        QVERIFY(!d.isVisible());

        // Cancelled: the dialog closes, nothing else happens.
        for (int page : {100, 200}) {
            d.setPageType(page);
            d.show();
            FileDialogAnswer cancelled;
            answerNextFileDialog(QString(), &cancelled);
            filer(d)->click();
            QVERIFY(cancelled.seen);
            // Still the one frame of the import above: cancelling on either page adds none.
            QCOMPARE(sent.count(), 1);
            QVERIFY(!d.isVisible());
        }
    }

    // The file dialogs open in data/ below the working folder, made when
    // missing; a name typed without a suffix gets the filter's.
    void fileDialogsOpenInData_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("folderThere");
        QTest::addColumn<QString>("typed");
        // Where the scene is expected to end up or be read from; empty when the user cancels the
        // dialog.
        QTest::addColumn<QString>("file");
        QTest::newRow("save, no data folder yet") << 200 << false << "a.vs" << "data/a.vs";
        QTest::newRow("save, a name without suffix") << 200 << true << "b" << "data/b.vs";
        QTest::newRow("open, no data folder yet") << 100 << false << "" << "";
        QTest::newRow("open, a name without suffix") << 100 << true << "c" << "data/c.vs";
    }
    void fileDialogsOpenInData()
    {
        QFETCH(int, page);
        QFETCH(bool, folderThere);
        QFETCH(QString, typed);
        QFETCH(QString, file);
        const QDir here = QDir::current();
        QDir(QStringLiteral("data")).removeRecursively();
        // Covers a plain file of that name, which removeRecursively doesn't take away and which
        // would keep the folder from being made.
        QFile::remove(QStringLiteral("data"));
        if (folderThere)
            QVERIFY(here.mkpath(QStringLiteral("data")));
        if (page == 100 && !file.isEmpty())
            writeFile(file, A::buildSceneData());
        Load_Save d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        d.setPageType(page);
        d.show();
        FileDialogAnswer seen;
        // The name goes to the dialog as typed, so "b" must become data/b.vs by the dialog's own
        // suffix. An empty path answers the dialog with a cancel.
        const QString path = typed.isEmpty() ? QString() : here.absoluteFilePath("data/" + typed);
        if (page == 200)
            answerNextFileDialog(path, &seen, []() { zptest::answerNextMessageBox(QMessageBox::Ok); });
        else
            answerNextFileDialog(path, &seen);
        filer(d)->click();
        QVERIFY(seen.seen);
        QCOMPARE(seen.folder, here.absoluteFilePath(QStringLiteral("data")));
        // Holds for the cancelled row too: the folder is made before the dialog opens, not when a
        // file is chosen.
        QVERIFY(QFileInfo(QStringLiteral("data")).isDir());
        if (page == 200) {
            QCOMPARE(QFileInfo(file).size(), qint64(4089));
            // For the name "b" there must be no data/b beside data/b.vs; a name that already has a
            // dot isn't checked.
            QVERIFY(typed.contains('.') || !QFileInfo::exists(QStringLiteral("data/") + typed));
        } else {
            QCOMPARE(sent.count(), file.isEmpty() ? 0 : 1);
        }
    }

    void otherPageTypesOnlyClose()
    {
        Load_Save d;
        QSignalSpy sent(&d, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        d.setPageType(0);
        for (int index : {0, 57, 99, 100}) {
            d.show();
            d.modeButton(index)->click();
            QVERIFY(!d.isVisible());
        }
        d.setPageType(100);
        d.show();
        // The load page is set so that a number outside 0 to 100 reaches Mode with a page that
        // would act on a valid one; it must neither send nor change the current scene.
        d.Mode(101);
        d.show();
        d.Mode(-1);
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::currentScene, 1);
    }

    void dragging()
    {
        Load_Save d;
        d.show();
        d.move(100, 100);
        const QPoint start = d.pos();
        // Only the left button may begin a drag, so this press and the move after it leave the
        // window where it is.
        mouse(&d, QEvent::MouseButtonPress, start + QPoint(30, 10), Qt::RightButton, Qt::RightButton);
        mouse(&d, QEvent::MouseMove, start + QPoint(80, 40), Qt::NoButton, Qt::RightButton);
        QCOMPARE(d.pos(), start);
        mouse(&d, QEvent::MouseButtonRelease, start + QPoint(80, 40), Qt::RightButton, Qt::NoButton);

        mouse(&d, QEvent::MouseButtonPress, start + QPoint(30, 10), Qt::LeftButton, Qt::LeftButton);
        mouse(&d, QEvent::MouseMove, start + QPoint(80, 40), Qt::NoButton, Qt::LeftButton);
        // The window keeps the grabbed point under the pointer: pressed at (30, 10) and moved to
        // (80, 40), it shifts by (50, 30).
        QCOMPARE(d.pos(), start + QPoint(50, 30));
        // Any held button keeps the drag going; with none held nothing moves.
        mouse(&d, QEvent::MouseMove, start + QPoint(90, 45), Qt::NoButton, Qt::RightButton);
        QCOMPARE(d.pos(), start + QPoint(60, 35));
        mouse(&d, QEvent::MouseMove, start + QPoint(120, 45), Qt::NoButton, Qt::NoButton);
        QCOMPARE(d.pos(), start + QPoint(60, 35));
        // Letting go of a button other than the one that began the drag ends it as well, so the
        // next move does nothing even with the left button held.
        mouse(&d, QEvent::MouseButtonRelease, start + QPoint(90, 45), Qt::RightButton, Qt::NoButton);
        mouse(&d, QEvent::MouseMove, start + QPoint(150, 45), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(d.pos(), start + QPoint(60, 35));
    }

    // The main window's menu actions open the one dialog on their page.
    void menusOpenTheirPage()
    {
        auto *w = new MainWindow;
        auto *d = w->findChild<Load_Save *>();
        QVERIFY(d);
        w->Actoin_Load();
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("调用"));
        d->close();
        w->Actoin_Save();
        QVERIFY(d->isVisible());
        QCOMPARE(filer(*d)->text(), QStringLiteral("导出到电脑"));
        // The other page chosen while the dialog is on show: it says what
        // its buttons now do.
        w->Actoin_Load();
        QCOMPARE(d->windowTitle(), QStringLiteral("调用"));
        QCOMPARE(filer(*d)->text(), QStringLiteral("从电脑导入"));
        w->Actoin_Save();
        QCOMPARE(d->windowTitle(), QStringLiteral("保存"));
        QCOMPARE(filer(*d)->text(), QStringLiteral("导出到电脑"));
        d->close();
        // The test doesn't delete the window itself; deferred deletes are run before it returns,
        // so nothing of the window lingers into the next test.
        w->closeWithoutQuestion();
        zptest::flushDeferredDeletes();
    }

    void screenshot()
    {
        zptest::LanguageGuard language(":/translations/en.qm");
        Load_Save d;
        d.retranslate();
        // Set before show(), which is when the dialog reads the current scene for its highlight.
        A::currentScene = 3;
        d.setPageType(100);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(zptest::runQueuedEvents()); // laid out and polished
        // The picture isn't compared with anything; the test fails only if it can't be saved.
        QVERIFY(d.grab().save(QStringLiteral("load_save.png")));
    }
};

ZP_TEST_MAIN(TestLoadSave)
#include "tst_load_save.moc"
