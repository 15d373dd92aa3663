// The program's debug lines: off unless Qt's own logging rules turn them on
// (the environment, a qtlogging.ini, or a rule set while running); a line
// that is off is not formatted at all.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "log.h"
#include "testcore.h"

class TestDebugLines : public QObject
{
    Q_OBJECT
private slots:
    // What rulesFromOutside runs in a child process: one debug line.
    void childWritesALine()
    {
        if (qEnvironmentVariableIsEmpty("ZP_DEBUGLINES_CHILD"))
            QSKIP("run as a child of rulesFromOutside");
        ZP_LOG() << "a line for the rules";
    }

    void rulesFromOutside_data()
    {
        QTest::addColumn<QString>("environment"); // QT_LOGGING_RULES; empty: unset
        QTest::addColumn<QString>("ini");         // the rules of qtlogging.ini; empty: none
        QTest::addColumn<bool>("shown");
        QTest::newRow("no rule") << QString() << QString() << false;
        QTest::newRow("the environment") << "default.debug=true" << QString() << true;
        QTest::newRow("every category") << "*.debug=true" << QString() << true;
        QTest::newRow("other categories") << "qt.*.debug=true" << QString() << false;
        QTest::newRow("qtlogging.ini") << QString() << "default.debug=true" << true;
        QTest::newRow("the environment over the ini") << "default.debug=false" << "default.debug=true" << false;
    }
    void rulesFromOutside()
    {
        QFETCH(QString, environment);
        QFETCH(QString, ini);
        QFETCH(bool, shown);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZP_DEBUGLINES_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        env.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.path());
        env.remove(QStringLiteral("QT_LOGGING_CONF"));
        env.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!environment.isEmpty())
            env.insert(QStringLiteral("QT_LOGGING_RULES"), environment);
        if (!ini.isEmpty()) {
            QVERIFY(QDir(config.path()).mkpath(QStringLiteral("QtProject")));
            QFile file(config.filePath(QStringLiteral("QtProject/qtlogging.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Rules]\n" + ini.toUtf8() + "\n");
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childWritesALine")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAll();
        QVERIFY2(child.exitCode() == 0, out.constData());
        QVERIFY2(out.contains("PASS   : TestDebugLines::childWritesALine()"), out.constData());
        QVERIFY2(out.contains("a line for the rules") == shown, out.constData());
    }

    // A rule set while running turns the lines on and, taken back, off
    // again; while off, nothing of a line is evaluated.
    void rulesWhileRunning()
    {
        if (qEnvironmentVariableIsSet("QT_LOGGING_RULES") || qEnvironmentVariableIsSet("QT_LOGGING_CONF"))
            QSKIP("logging rules come from outside");
        int formatted = 0;
        auto part = [&formatted] { return ++formatted; };
        ZP_LOG() << part();
        QCOMPARE(formatted, 0);
        zptest::turnOnDebugLines();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("\\]1$"));
        ZP_LOG() << part();
        QCOMPARE(formatted, 1);
        QLoggingCategory::setFilterRules(QString());
        ZP_LOG() << part();
        QCOMPARE(formatted, 1);
    }
};

ZP_CORE_TEST_MAIN(TestDebugLines)
#include "tst_debuglines.moc"
