// Two real processes: this test program starts copies of itself as instances.
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <unistd.h>

#include "qsingleapplication.h"
#include "consolestandin.h"
#include "testutil.h"

namespace {
const char *const childFlag = "--zp-instance";

QString selfServerName()
{
    return QStringLiteral("zpTestSelf%1").arg(QCoreApplication::applicationPid());
}

QString serverName()
{
    return QStringLiteral("zpTestInstance%1").arg(QCoreApplication::applicationPid());
}

int runInstance(int argc, char **argv)
{
    // argv: program --zp-instance <server> [argument]
    const QString name = QString::fromLocal8Bit(argv[2]);
    int childArgc = argc - 2; // drop the flag and the name, keep the program name
    char **childArgv = argv + 2;
    childArgv[0] = argv[0];
    QSingleApplication app(childArgc, childArgv, name);
    if (app.notifiedRunningInstance()) {
        printf("notified\n");
        fflush(stdout);
        return 3;
    }
    printf(app.isListening() ? "listening\n" : "not listening\n");
    fflush(stdout);
    QObject::connect(&app, &QSingleApplication::activateWindow, [&app]() {
        printf("activated\n");
        fflush(stdout);
        app.quit();
    });
    QTimer::singleShot(20000, &app, &QCoreApplication::quit);
    return app.exec();
}
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
    QString program() const { return QCoreApplication::applicationFilePath(); }

    void startInstance(QProcess &p, const QString &name, const QStringList &extra = {})
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program(), QStringList{childFlag, name} + extra);
        QVERIFY(p.waitForStarted());
        QVERIFY(p.waitForReadyRead(10000));
        QCOMPARE(p.readLine().trimmed(), QByteArray("listening"));
    }

private slots:
    void secondInstanceRaisesTheFirst_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("with argument") << QStringList{"scene.vs"};
        QTest::newRow("program name only") << QStringList{};
    }
    void secondInstanceRaisesTheFirst()
    {
        QFETCH(QStringList, args);
        const QString name = serverName() + QTest::currentDataTag()[0];
        QProcess first;
        startInstance(first, name);
        QProcess second;
        second.start(program(), QStringList{childFlag, name} + args);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 3);
        QVERIFY(first.waitForFinished(10000));
        QCOMPARE(first.readAll().trimmed(), QByteArray("activated"));
        QCOMPARE(first.exitCode(), 0);
    }

    // Connections the server has taken and still holds.
    static int heldConnections()
    {
        int n = 0;
        for (QLocalSocket *s : qApp->findChildren<QLocalSocket *>(QString(), Qt::FindDirectChildrenOnly))
            n += s->state() == QLocalSocket::ConnectedState ? 1 : 0;
        return n;
    }

    // This process is an instance too: a client that connects and sends
    // nothing must not hold up its event loop. A wait for its word in the
    // server would keep every later client waiting behind it.
    void silentClientDoesNotBlock()
    {
        auto *app = qobject_cast<QSingleApplication *>(qApp);
        QVERIFY(app && app->isListening());
        QSignalSpy activated(app, SIGNAL(activateWindow()));
        // Far longer than any test step: only a server that keeps running
        // its loop answers the next client while this one is silent.
        app->setSilenceTimeout(60000);

        QLocalSocket silent;
        silent.connectToServer(selfServerName());
        QVERIFY(silent.waitForConnected(1000));
        QTRY_COMPARE(heldConnections(), 1);
        QCOMPARE(activated.count(), 0);
        // The next client's message is taken when it comes, the silent one
        // still held.
        QLocalSocket talker;
        talker.connectToServer(selfServerName());
        QVERIFY(talker.waitForConnected(1000));
        talker.write("scene.vs");
        talker.flush();
        QTRY_COMPARE(activated.count(), 1);
        QCOMPARE(silent.state(), QLocalSocket::ConnectedState);
        QTRY_COMPARE(heldConnections(), 1);

        // A client that hangs up without a word (an instance started with
        // no argument) counts at once.
        silent.disconnectFromServer();
        QTRY_COMPARE(activated.count(), 2);
        QTRY_COMPARE(heldConnections(), 0);

        // One that stays silent counts after the time-out, once.
        app->setSilenceTimeout(QSingleApplication::SilenceMs);
        QLocalSocket mute;
        mute.connectToServer(selfServerName());
        QVERIFY(mute.waitForConnected(1000));
        QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 3, 10000);
        // The server drops it: once the client sees that, nothing of it is
        // left to count again.
        QTRY_COMPARE(mute.state(), QLocalSocket::UnconnectedState);
        QTRY_COMPARE(heldConnections(), 0);
        zptest::flushDeferredDeletes();
        QCoreApplication::processEvents();
        QCOMPARE(activated.count(), 3);
    }

    void staleSocketIsReplaced()
    {
        const QString name = serverName() + "stale";
        QProcess crashed;
        startInstance(crashed, name);
        ::kill(pid_t(crashed.processId()), SIGKILL); // leaves its socket behind
        QVERIFY(crashed.waitForFinished(5000));
        QProcess next;
        startInstance(next, name);
        next.kill();
        next.waitForFinished(5000);
    }
};

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], childFlag) == 0)
        return runInstance(argc, argv);
    QSingleApplication app(argc, argv, QStringLiteral("zpTestSelf%1").arg(::getpid()));
    TestSingleInstance tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_singleinstance.moc"
