// Two real processes: this test program starts copies of itself as instances.
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <unistd.h>

#include "qsingleapplication.h"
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

    // This process is an instance too: a client that connects and sends
    // nothing must not hold up its event loop.
    void silentClientDoesNotBlock()
    {
        auto *app = qobject_cast<QSingleApplication *>(qApp);
        QVERIFY(app && app->isListening());
        QSignalSpy activated(app, SIGNAL(activateWindow()));
        // A wait for the client's word holds the loop a second (the time a
        // silent client is given); a loaded machine alone holds it far less.
        // The wait costs no processor time, so the clock it is.
        const qint64 bound = 800;
        zptest::StallMeter stalls(10);

        QLocalSocket silent;
        silent.connectToServer(selfServerName());
        QVERIFY(silent.waitForConnected(1000));
        QTest::qWait(600);
        QVERIFY2(stalls.longestWallMs() < bound, qPrintable(QString("event loop held %1 ms").arg(stalls.longestWallMs())));
        QCOMPARE(activated.count(), 0);
        // The message is taken when it comes.
        silent.write("scene.vs");
        silent.flush();
        QTRY_COMPARE(activated.count(), 1);

        // A client that hangs up without a word (an instance started with
        // no argument) counts at once.
        QLocalSocket empty;
        empty.connectToServer(selfServerName());
        QVERIFY(empty.waitForConnected(1000));
        QTest::qWait(50);
        empty.disconnectFromServer();
        QTRY_COMPARE(activated.count(), 2);

        // One that stays silent counts after a second, as the wait used to.
        QLocalSocket mute;
        mute.connectToServer(selfServerName());
        QVERIFY(mute.waitForConnected(1000));
        QTRY_COMPARE_WITH_TIMEOUT(activated.count(), 3, 3000);
        QTest::qWait(200);
        QCOMPARE(activated.count(), 3);
        QVERIFY2(stalls.longestWallMs() < bound, qPrintable(QString("event loop held %1 ms").arg(stalls.longestWallMs())));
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
