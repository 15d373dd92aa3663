// Scene recall through the main window's USER Mode menu: with no console
// linked it only warns, leaves the store alone and logs nothing as sent;
// linked, the recall reaches the console and is logged once written.
#include <QAction>
#include <QLabel>
#include <QMutex>
#include <QPushButton>
#include <QtTest>

#include "alldata.h"
#include "boxwatch.h"
#include "consolelink.h"
#include "consolestandin.h"
#include "load_save.h"
#include "mainwindow.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

namespace {
// Debug lines that name a frame as sent (the transport writes them from its
// own thread), while installed; every line goes on to the handler installed
// before.
QMutex sentMutex;
QStringList sentLines;
QtMessageHandler previousHandler = nullptr;

void collectSent(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QStringLiteral("发送的数据："))) {
        QMutexLocker lock(&sentMutex);
        sentLines.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

struct SentLog {
    SentLog()
    {
        QMutexLocker lock(&sentMutex);
        sentLines.clear();
        zptest::turnOnDebugLines();
        previousHandler = qInstallMessageHandler(collectSent);
    }
    ~SentLog() { qInstallMessageHandler(previousHandler); }
    QStringList lines() const
    {
        QMutexLocker lock(&sentMutex);
        return sentLines;
    }
};
} // namespace

class TestSceneRecallWindow : public QObject
{
    Q_OBJECT
    zptest::ConsoleLink link;
    MainWindow *window = nullptr;

    // USER Mode, then the memory button of index.
    void recallFromMenu(int index)
    {
        QAction *entry = nullptr;
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == QLabel::tr("用户模式调用"))
                entry = a;
        QVERIFY(entry);
        entry->trigger();
        auto *dialog = window->findChild<Load_Save *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        dialog->modeButton(index)->click();
        QVERIFY(!dialog->isVisible());
    }

private slots:
    void initTestCase() { zptest::ConsoleLink::prepare(this); }
    void init()
    {
        zptest::resetStore(0);
        QVERIFY(link.start());
        link.play(zptest::ConsoleLink::roleOf(0));
        window = link.showWindow(0);
        QVERIFY(window);
        // Menus and selectors take their texts from a language change, as at start-up.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
        zptest::ConsoleLink::boxes()->clear();
    }
    void cleanup()
    {
        window = nullptr;
        QVERIFY(link.finish());
    }

    void recallNeedsALink()
    {
        auto *dialog = window->findChild<Load_Save *>();
        QSignalSpy sent(dialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
        SentLog log;
        QCOMPARE(A::currentScene, 1);
        recallFromMenu(2); // Mode 3
        QCOMPARE(zptest::ConsoleLink::boxes()->next(), QStringLiteral("请先连接到设备!"));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(A::currentScene, 1);
        QCOMPARE(link.console().frameCount(), 0);
        QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join('\n')));

        // Linked, the same recall goes out and is logged as it is written.
        QVERIFY(link.link());
        const int seq = A::nextFrameSequence(A::frameSequence);
        recallFromMenu(2);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(A::currentScene, 3);
        QTRY_VERIFY(zptest::sawPayload(link.console(), hexBytes("F3 01 03")));
        const QString frame = QString::fromLatin1(zptest::makeFrame(seq, hexBytes("F3 01 03")).toHex(' '));
        QTRY_COMPARE(log.lines().filter(frame).size(), 1);
    }
};

ZP_TEST_MAIN(TestSceneRecallWindow)
#include "tst_scene_recall_window.moc"
