// The main window as the dispatcher's sink: announcements, replies and page
// calls reach the window's signals and pages.
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include "alldata.h"
#include "consolelink.h"
#include "framespy.h"
#include "mainwindow.h"
#include "receiveapplication.h"
#include "selectview.h"
#include "receivedispatch.h"
#include "receivewindowsink.h"
#include "selectview.h"
#include "testutil.h"

using A = AllData;

// Builds a fresh window for each test and puts a WindowReceiveSink over it, then feeds raw byte
// messages to a dispatcher that uses the sink. Results are read back from the AllData store, the
// window's signals and its widgets. The store is static and outlives the window, so init() resets
// it before every test. Tests link the window first, since a new one starts unlinked.
class TestDispatchWindow : public QObject
{
    Q_OBJECT

    MainWindow *window = nullptr;

private slots:
    void init()
    {
        // The path is relative to the working directory; it is cleared before the window is
        // constructed.
        QDir("translations").removeRecursively();
        zptest::resetStore(0);
        window = new MainWindow;
        // Gives every input the same partner value, so a test that needs a linked pair sets both
        // sides itself.
        for (Input_Param &r : A::inputParams)
            r.linkPartner = 100;
    }
    void cleanup()
    {
        // Sinks and dispatchers are locals of the tests, so they are gone before the window they
        // refer to.
        delete window;
        window = nullptr;
    }

    void gateAndPageFollowTheWindow()
    {
        // Built before linking on purpose: linked() must turn true later on the same sink, so it
        // cannot be a value saved at construction.
        WindowReceiveSink sink(window);
        QVERIFY(!sink.linked());
        QVERIFY(zptest::linkThroughSlots(window));
        QVERIFY(sink.linked());
        QCOMPARE(window->currentPage(), static_cast<QWidget *>(window->overviewPage()));
        QCOMPARE(sink.pageOnScreen(), ReceiveSink::OverviewPage);
    }

    // A value redraws the page on show from the store, the mirrored
    // partner with it; nothing else is announced.
    void parameterMessageRedrawsThePageOnShow()
    {
        WindowReceiveSink sink(window);
        zptest::RedrawingDispatch dispatch(*window, sink);
        QSignalSpy sync(window, SIGNAL(Synchronized_sign(int, int, int, int, int, int, int)));
        QVERIFY(zptest::linkThroughSlots(window));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        A::inputParams[5].linkPartner = 6;
        A::inputParams[6].linkPartner = 5;
        // Taken after linking and showing, so redraws caused by those steps don't count towards
        // the one expected from the message.
        const qint64 before = window->receiveApplication().pageRedrawCount();
        // Byte 05 is the zero-based input index and c8 is 200. The sliders are named from one, so
        // inputs 5 and 6 appear as CH6 and CH7.
        QCOMPARE(dispatch.dispatch(QByteArray::fromHex("01 05 c8")), ReceiveDispatch::Handled);
        QCOMPARE(A::inputParams[5].fader, 200);
        QCOMPARE(A::inputParams[6].fader, 200);
        QCOMPARE(window->receiveApplication().pageRedrawCount(), before + 1);
        for (const char *name : {"horizontalSlider_CH6", "horizontalSlider_CH7"}) {
            const QSlider *fader = window->overviewPage()->findChild<QSlider *>(name);
            QVERIFY(fader);
            QCOMPARE(fader->value(), 200);
        }
        QCOMPARE(sync.count(), 0);
    }

    void effectModeBlockAcksEnablesStoresAndReloads()
    {
        WindowReceiveSink sink(window);
        zptest::RedrawingDispatch dispatch(*window, sink);
        QSignalSpy io(window, SIGNAL(IoWrite(QByteArray)));
        QVERIFY(zptest::linkThroughSlots(window));
        // Disabled first, so the isEnabled() check below can only pass if handling the block
        // enabled the window.
        window->setEnabled(false);
        QByteArray block;
        // Bytes run from 1 to 47, all different, so a shifted field shows up: the first lands in
        // modeId, the second in modeSelect[0], the last in modeFxParam[8].
        for (int i = 0; i < 47; ++i)
            block.append(char(i + 1));
        QCOMPARE(dispatch.dispatch(QByteArray::fromHex("f2 a0 24 00") + block), ReceiveDispatch::Handled);
        QCOMPARE(io.count(), 1);
        QCOMPARE(io.takeFirst().at(0).toByteArray(), QByteArray::fromHex("c56b37333432000003f57f74"));
        QVERIFY(window->isEnabled());
        const EFF_Param &r = A::effParams[1];
        QCOMPARE(int(r.modeId), 1);
        QCOMPARE(int(r.modeSelect[0]), 2);
        QCOMPARE(int(r.modeFxParam[8]), 47);
    }

    void copyShowsTheDoneBox_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("untranslated") << QString() << QStringLiteral("复制完成! ");
        QTest::newRow("Chinese") << QStringLiteral(":/translations/ch.qm") << QStringLiteral("复制完成! ");
        QTest::newRow("English") << QStringLiteral(":/translations/en.qm") << QStringLiteral("COPY DONE!");
    }
    void copyShowsTheDoneBox()
    {
        QFETCH(QString, language);
        QFETCH(QString, expected);
        QTranslator translator;
        // An empty language installs no translator, leaving the source text, which the Chinese row
        // expects too.
        if (!language.isEmpty()) {
            QVERIFY(translator.load(language));
            QCoreApplication::installTranslator(&translator);
        }
        WindowReceiveSink sink(window);
        zptest::RedrawingDispatch dispatch(*window, sink);
        QVERIFY(zptest::linkThroughSlots(window));
        A::mixerTitle = QStringLiteral("ZP32-Mixer");
        QString title, text;
        // The box opens after the payload, from the event loop.
        QTimer look;
        // Polls because the box is modal and has to be closed from inside the event loop. Title
        // and text are copied before accept() dismisses it.
        connect(&look, &QTimer::timeout, [&]() {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        look.start(10);
        QCOMPARE(dispatch.dispatch(QByteArray::fromHex("f6 00 03")), ReceiveDispatch::Handled);
        // No box may be open when dispatch() returns; QTRY_COMPARE then runs the event loop,
        // letting the box open and the timer find it.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QTRY_COMPARE(title, QStringLiteral("ZP32-Mixer"));
        look.stop();
        // Removed ahead of the last comparison, which returns from the function on failure.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text, expected);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included here.
ZP_TEST_MAIN(TestDispatchWindow)
#include "tst_dispatch_window.moc"
