/*
 * Checks how AllData keeps its settings on disk: network address and language in one ini file,
 * channel names in another. A test puts the file into some state with writeIniConfig() or
 * QSettings, calls the AllData reader or writer, and compares the static fields and what the file
 * then holds. Those fields and files outlive a test, so init() prepares a fresh start. Reading
 * falls back to defaults or empty names when a file is missing or unusable, while writing reports
 * failure.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <unistd.h>

#include "alldata.h"
#include "filetestutil.h"
#include "testcore.h"

using A = AllData;

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // QtTest runs this before every test function and again before every data row. The
        // translations folder is gone each time, so a test that writes a names file itself has to
        // create the folder first.
        zptest::resetStore(0);
        QDir("translations").removeRecursively();
    }

    void readAndWriteConfig()
    {
        // Preset so that the check below shows a failed read emptying the output instead of
        // leaving the old text.
        QString value = "stale";
        QVERIFY(!readIniConfig(userIniPath, "IP", value));
        QVERIFY(value.isEmpty());
        QVERIFY(writeIniConfig(userIniPath, "IP", "127.0.0.1"));
        QVERIFY(readIniConfig(userIniPath, "IP", value));
        QCOMPARE(value, QString("127.0.0.1"));
        QSettings raw(userIniPath, QSettings::IniFormat);
        QCOMPARE(raw.value("config/IP").toString(), QString("127.0.0.1"));
        // Empty file or key: nothing read, nothing written.
        QVERIFY(!readIniConfig("", "IP", value));
        QVERIFY(!readIniConfig(userIniPath, "", value));
        QVERIFY(!writeIniConfig("", "IP", "x"));
        QVERIFY(!writeIniConfig(userIniPath, "", "x"));
        // An empty value reads as missing.
        QVERIFY(writeIniConfig(userIniPath, "PORT", ""));
        QVERIFY(!readIniConfig(userIniPath, "PORT", value));
    }

    void firstReadWritesDefaults()
    {
        // With nothing stored, the readers do two things: they fill the static fields with the
        // defaults and write these back, so the file holds all three keys afterwards.
        A::readNetAddress();
        QCOMPARE(A::netAddress[0], QString("192.168.1.1"));
        QCOMPARE(A::netAddress[1], QString("8080"));
        QCOMPARE(A::readLanguage(), 1);
        QCOMPARE(A::language, 1);
        QSettings raw(userIniPath, QSettings::IniFormat);
        QCOMPARE(raw.value("config/IP").toString(), QString("192.168.1.1"));
        QCOMPARE(raw.value("config/PORT").toString(), QString("8080"));
        QCOMPARE(raw.value("config/language").toString(), QString("1"));
    }

    void storedValuesAreKept_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("language");
        QTest::newRow("chinese") << "0" << 0;
        QTest::newRow("english") << "1" << 1;
        // Text that is not a number counts as 0, a valid language, so it is accepted and stays in
        // the file as abc. A number out of range is handled differently, see
        // unknownLanguageTakesTheDefault().
        QTest::newRow("not a number") << "abc" << 0;
    }
    void storedValuesAreKept()
    {
        QFETCH(QString, stored);
        QFETCH(int, language);
        writeIniConfig(userIniPath, "language", stored);
        writeIniConfig(userIniPath, "IP", "127.0.0.1");
        A::readNetAddress();
        QCOMPARE(A::netAddress[0], QString("127.0.0.1"));
        QCOMPARE(A::netAddress[1], QString("8080"));
        QCOMPARE(A::readLanguage(), language);
        QSettings raw(userIniPath, QSettings::IniFormat);
        QCOMPARE(raw.value("config/language").toString(), stored);
    }

    void unknownLanguageTakesTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("2") << "2";
        QTest::newRow("-1") << "-1";
        QTest::newRow("255") << "255";
        // QString::toInt() gives 0 when a number does not fit, the same as for abc. The expected
        // result is 1, so overflow has to be told apart from text that is no number.
        QTest::newRow("too big for an int") << "99999999999";
        QTest::newRow("too small for an int") << "-99999999999";
        // Cut to 32 bits this is 0, which would pass for a valid language.
        QTest::newRow("2^32") << "4294967296";
    }
    void unknownLanguageTakesTheDefault()
    {
        QFETCH(QString, stored);
        writeIniConfig(userIniPath, "language", stored);
        QCOMPARE(A::readLanguage(), 1);
        QCOMPARE(A::language, 1);
        QSettings raw(userIniPath, QSettings::IniFormat);
        QCOMPARE(raw.value("config/language").toString(), QString("1"));
    }

    // A FIFO where a settings file belongs is never opened: it would block
    // for ever. Its keys count as missing and nothing is written into it.
    void fifoSettingsFilesAreNotOpened()
    {
        QDir().mkpath("translations");
        {
            zptest::FifoTrap user(userIniPath);
            QVERIFY(user.ok());
            QString value;
            QVERIFY(!readIniConfig(userIniPath, "IP", value));
            QVERIFY(!writeIniConfig(userIniPath, "IP", "10.0.0.1"));
            A::readNetAddress();
            QCOMPARE(A::netAddress[0], QString("192.168.1.1"));
            QCOMPARE(A::netAddress[1], QString("8080"));
            QCOMPARE(A::readLanguage(), 1);
            QVERIFY(user.waitForLooks());
            QCOMPARE(user.readersFreed(), 0);
            // A save that writes a new file and renames it over the path would not block, but
            // would leave a regular file here.
            QVERIFY(!QFileInfo(userIniPath).isFile());
        }
        {
            zptest::FifoTrap names(A::chNameIniPath);
            QVERIFY(names.ok());
            A::chNames[3] = "old";
            // Loading treats an unusable file as one without names: it succeeds and clears the old
            // entry. Saving to the same path has to fail, or the names would be lost silently.
            QVERIFY(A::loadChannelNames());
            QCOMPARE(A::chNames[3], QString());
            A::chNames[3] = "new";
            QVERIFY(!A::saveChannelNames());
            QVERIFY(names.waitForLooks());
            QCOMPARE(names.readersFreed(), 0);
        }
    }

    void channelNamesPartialFile()
    {
        QDir().mkpath("translations");
        {
            // The inner scope matters: QSettings writes its changes at the latest when it is
            // destroyed, and that has to happen before the load.
            QSettings s(A::chNameIniPath, QSettings::IniFormat);
            s.setValue("InCHName/DIG", QString::fromUtf8("播放器"));
        }
        for (int i = 0; i < A::CH_NAME_SLOTS; ++i)
            A::chNames[i] = "old";
        QVERIFY(A::loadChannelNames());
        for (int i = 0; i < A::CH_NAME_SLOTS; ++i)
            QCOMPARE(A::chNames[i], i == 32 ? QString::fromUtf8("播放器") : QString());
    }

    void channelNamesMissingOrDamagedFile()
    {
        A::chNames[3] = "old";
        QVERIFY(A::loadChannelNames()); // no file at all
        QCOMPARE(A::chNames[3], QString());
        QDir().mkpath("translations");
        QFile f(A::chNameIniPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        static const char junk[] = "\x01\xff[[[garbage\n=\n\x00\x00";
        // The size minus one drops the literal's own terminator but keeps the two zero bytes
        // inside the junk, where strlen() would stop early.
        f.write(junk, sizeof junk - 1);
        f.close();
        A::chNames[3] = "old";
        QVERIFY(A::loadChannelNames());
        QCOMPARE(A::chNames[3], QString());
    }

    void saveWritesAllKeysAndRoundTrips()
    {
        A::chNames[0] = "Vocal";
        A::chNames[38] = "Hall";
        A::chNames[51] = QString::fromUtf8("主输出");
        QVERIFY(A::saveChannelNames());
        QSettings s(A::chNameIniPath, QSettings::IniFormat);
        s.beginGroup("InCHName");
        // Slots 0 to 38 go to this group: 32 channels, DIG, two ST and four EFF make 39. The other
        // 13 are Aux1 to Aux12 and Main, slots 39 to 51. The test sets just three names, so empty
        // names get a key too.
        QCOMPARE(s.childKeys().size(), 39);
        s.endGroup();
        s.beginGroup("AuxCHName");
        QCOMPARE(s.childKeys().size(), 13);
        QVERIFY(s.contains("Aux12"));
        QVERIFY(s.contains("Main"));
        s.endGroup();
        QCOMPARE(s.value("InCHName/ZP_CH1").toString(), QString("Vocal"));
        QCOMPARE(s.value("InCHName/EFF4").toString(), QString("Hall"));
        for (QString &n : A::chNames)
            n.clear();
        A::loadChannelNames();
        QCOMPARE(A::chNames[0], QString("Vocal"));
        QCOMPARE(A::chNames[38], QString("Hall"));
        QCOMPARE(A::chNames[51], QString::fromUtf8("主输出"));
    }

    void keysAreTheSameForEveryModel()
    {
        const QStringList expected = {"ZP_CH1", "ZP_CH32", "DIG", "ST1", "ST2", "EFF1", "EFF4", "Aux1", "Aux12", "Main"};
        const int slotIndex[] = {0, 31, 32, 33, 34, 35, 38, 39, 50, 51};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(A::channelNameKey(slotIndex[i]), expected[i]);
        QVERIFY(A::channelNameKey(52).isEmpty());
        QVERIFY(A::channelNameKey(-1).isEmpty());
        // ZP24 keeps names of slots it lacks as the file holds them.
        A::assignModelLayout(1);
        QDir().mkpath("translations");
        {
            QSettings s(A::chNameIniPath, QSettings::IniFormat);
            s.setValue("InCHName/ZP_CH30", "kept");
        }
        A::loadChannelNames();
        QCOMPARE(A::chNames[29], QString("kept"));
        QVERIFY(A::saveChannelNames());
        QSettings s(A::chNameIniPath, QSettings::IniFormat);
        QCOMPARE(s.value("InCHName/ZP_CH30").toString(), QString("kept"));
    }

    void failedSaveReportsAndKeepsOldFile()
    {
        if (geteuid() == 0)
            QSKIP("root writes through read-only permissions");
        A::chNames[0] = "first";
        QVERIFY(A::saveChannelNames());
        // Both are locked: a writer may rewrite the file in place, which needs the file's
        // permission, or rename a new one over it, which needs the folder's.
        QFile::setPermissions("translations", QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(A::chNameIniPath, QFile::ReadOwner);
        A::chNames[0] = "second";
        QVERIFY(!A::saveChannelNames());
        // Write permission has to come back, or init() could not empty the folder for the next
        // test.
        QFile::setPermissions("translations", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(A::chNameIniPath, QFile::ReadOwner | QFile::WriteOwner);
        QSettings s(A::chNameIniPath, QSettings::IniFormat);
        QCOMPARE(s.value("InCHName/ZP_CH1").toString(), QString("first"));
        QCOMPARE(A::chNames[0], QString("second"));
    }

    void failedSaveWhereFolderIsAFile()
    {
        // Works as root too: the folder cannot be created.
        QFile blocker("blocked");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        A::chNameIniPath = "./blocked/CHNameP32.ini";
        A::chNames[0] = "x";
        QVERIFY(!A::saveChannelNames());
        QVERIFY(QFileInfo("blocked").isFile());
        QFile::remove("blocked");
    }
};

ZP_CORE_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
