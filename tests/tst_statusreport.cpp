// The status report's layout, read and built without a window.
#include <QtTest>

#include "alldata.h"
#include "consolestandin.h"
#include "statusreport.h"
#include "testutil.h"

using A = AllData;
using zptest::hexBytes;

// Feeds hand-made byte rows to StatusReport and compares what comes back, both the returned values
// and the meter fields stored in AllData. The levels come first in a report, then a tail with the
// slave unit's flag and levels, then the player section. readLevels hands its leftover bytes on as
// the tail that readTail splits, and the mp3 part from there has the format that readMp3 takes.
class TestStatusReport : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each data row too, so every row starts from a clean store of model
    // 0 and a meter that reads 0 was not written by that row.
    void init() { zptest::resetStore(0); }

    void levelsPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("count");
        QTest::newRow("ZP32") << 0 << 64;
        QTest::newRow("ZP24") << 1 << 56;
        QTest::newRow("ZP20") << 2 << 42;
    }
    void levelsPerModel()
    {
        QFETCH(int, model);
        QFETCH(int, count);
        zptest::resetStore(model);
        QCOMPARE(StatusReport::levelCount(), count);
        QByteArray body;
        // Each level byte holds its own position plus one, so a meter's value tells which byte it
        // was read from.
        for (int i = 0; i < count; ++i)
            body.append(char(i + 1));
        body += hexBytes("00 01 02");
        int mainLeft = 0, mainRight = 0;
        QByteArray tail;
        QVERIFY(StatusReport::readLevels(body, mainLeft, mainRight, tail));
        const int effs = A::lastEffChannel - A::effChannel1 + 1;
        const int outs = A::mainChannel - A::subChannel1 + 1;
        // The left levels run inputs, effects, outputs, then main left. The next byte is the
        // digital input's right level, and the report's last two are the last output's right level
        // and main right. On the ZP32 main right must therefore read 64 and that last output 63.
        QCOMPARE(mainLeft, A::effChannel1 + effs + outs + 1);
        QCOMPARE(mainRight, count);
        QCOMPARE(tail, hexBytes("00 01 02"));
        QCOMPARE(A::inputParams[0].meterLeft, 1);
        QCOMPARE(A::outputParams[outs - 1].meterLeft, mainLeft - 1);
        QCOMPARE(A::inputParams[A::digitalChannel].meterRight, mainLeft + 1);
        QCOMPARE(A::outputParams[outs - 1].meterRight, count - 1);

        // One byte short: nothing stored.
        zptest::resetStore(model);
        QVERIFY(!StatusReport::readLevels(body.left(count - 1), mainLeft, mainRight, tail));
        QCOMPARE(A::inputParams[0].meterLeft, 0);
    }

    // What build writes is what the window reads.
    void builtReportReadsBack_data()
    {
        QTest::addColumn<bool>("slave");
        QTest::addColumn<QByteArray>("mp3");
        QTest::newRow("no slave unit") << false << QByteArray();
        QTest::newRow("slave unit") << true << QByteArray();
        QTest::newRow("slave unit and player") << true << hexBytes("01 02");
    }
    void builtReportReadsBack()
    {
        QFETCH(bool, slave);
        QFETCH(QByteArray, mp3);
        const QByteArray report = StatusReport::build(5, slave, 9, mp3);
        QCOMPARE(report.left(2), hexBytes("F2 F5"));
        // With model 0 the sizes are 2 header bytes, 64 levels and 1 flag, so 67 bytes without a
        // slave unit. Its levels and the player bytes add to that.
        QCOMPARE(report.size(), 2 + StatusReport::levelCount() + 1 + (slave ? StatusReport::SlaveLevelCount : 0)
                                    + int(mp3.size()));
        int mainLeft = 0, mainRight = 0;
        QByteArray tail;
        // readLevels expects the bytes after the two header bytes, so the header is cut off first.
        QVERIFY(StatusReport::readLevels(report.mid(2), mainLeft, mainRight, tail));
        QCOMPARE(mainLeft, 5);
        QCOMPARE(mainRight, 5);
        const StatusReport::Tail t = StatusReport::readTail(tail);
        QVERIFY(!t.empty);
        QCOMPARE(t.slavePresent, slave ? 1 : 0);
        QVERIFY(!t.slaveLevelsCut);
        QCOMPARE(t.mp3, mp3);
        QCOMPARE(A::slaveInputParams[16].meterRight, slave ? 9 : 0);
        QCOMPARE(A::slaveOutputParams[7].meterLeft, slave ? 9 : 0);
    }

    void tail_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<int>("present");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QByteArray>("mp3");
        QTest::newRow("none") << QByteArray() << true << 0 << false << QByteArray();
        QTest::newRow("flag only") << hexBytes("00") << false << 0 << false << QByteArray();
        QTest::newRow("no slave unit, player") << hexBytes("00 01 02") << false << 0 << false << hexBytes("01 02");
        // Slave levels are taken whole or not at all: 29 bytes after the flag count as cut, 30 are
        // enough, and whatever follows them is the player section.
        QTest::newRow("slave levels cut short") << hexBytes("01") + QByteArray(29, 3) << false << 1 << true
                                                << QByteArray();
        QTest::newRow("slave levels, player") << hexBytes("01") + QByteArray(30, 3) + hexBytes("01") << false << 1
                                              << false << hexBytes("01");
    }
    void tail()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, empty);
        QFETCH(int, present);
        QFETCH(bool, cut);
        QFETCH(QByteArray, mp3);
        const StatusReport::Tail t = StatusReport::readTail(tail);
        QCOMPARE(t.empty, empty);
        QCOMPARE(t.slavePresent, present);
        QCOMPARE(t.slaveLevelsCut, cut);
        QCOMPARE(t.mp3, mp3);
        QCOMPARE(A::slaveInputParams[0].meterLeft, present && !cut ? 3 : 0);
    }

    void mp3_data()
    {
        using M = StatusReport::Mp3;
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<int>("show");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("counts");
        QTest::addColumn<int>("length"); // -1: none read
        QTest::addColumn<int>("name");
        QTest::addColumn<QByteArray>("song");
        QTest::newRow("none") << QByteArray() << -1 << -1 << false << -1 << int(M::NoName) << QByteArray();
        QTest::newRow("show flag only") << hexBytes("01") << 1 << -1 << false << -1 << int(M::NoName) << QByteArray();
        QTest::newRow("counts cut") << hexBytes("01 01 00 0C 00") << 1 << 1 << false << -1 << int(M::NoName)
                                    << QByteArray();
        // Numbers are two bytes, high byte first: 00 0C is 12 files, 00 03 the current one, 00 F0
        // a length of 240. The byte 05 then gives the size of the name "Intro".
        QTest::newRow("playing") << hexBytes("01 01 00 0C 00 03 00 4B 00 F0 05") + "Intro" << 1 << 1 << true << 240
                                 << int(M::NameRead) << QByteArray("Intro");
        QTest::newRow("length cut") << hexBytes("01 02 00 0C 00 03 00 4B 00") << 1 << 2 << true << -1
                                    << int(M::NoName) << QByteArray();
        // In state 3 no length is sent, so the byte after the counts is already the name's size,
        // here 03 for "abc".
        QTest::newRow("recording: no length") << hexBytes("01 03 00 0C 00 03 00 0A 03") + "abc" << 1 << 3 << true
                                              << -1 << int(M::NameRead) << QByteArray("abc");
        QTest::newRow("stopped: counts only") << hexBytes("01 04 00 0C 00 03 00 0A 03") + "abc" << 1 << 4 << true
                                              << -1 << int(M::NoName) << QByteArray();
        QTest::newRow("name longer than the section") << hexBytes("01 02 00 01 00 01 00 01 00 02 09") + "ab" << 1 << 2
                                                      << true << 2 << int(M::NameCut) << QByteArray();
        // The name's size is a signed byte: FB reads as -5 and must be reported, not used as a
        // length.
        QTest::newRow("negative name length") << hexBytes("01 02 00 01 00 01 00 01 00 02 FB") + "abcdefgh" << 1 << 2
                                              << true << 2 << int(M::NameLengthNegative) << QByteArray();
    }
    void mp3()
    {
        QFETCH(QByteArray, section);
        QFETCH(int, show);
        QFETCH(int, state);
        QFETCH(bool, counts);
        QFETCH(int, length);
        QFETCH(int, name);
        QFETCH(QByteArray, song);
        const StatusReport::Mp3 m = StatusReport::readMp3(section);
        QCOMPARE(m.show, show);
        QCOMPARE(m.state, state);
        QCOMPARE(m.counts, counts);
        // The counts are checked only when they were read. This also keeps at(3), the low byte of
        // the file count, inside the section, since the shorter rows do not reach that far.
        if (counts) {
            QCOMPARE(m.files, section.at(3) == char(0x0C) ? 12 : 1);
            QCOMPARE(m.current, section.at(3) == char(0x0C) ? 3 : 1);
        }
        // length has a meaning only with hasLength set, so an unread one is turned into the -1 of
        // the data rows.
        QCOMPARE(m.hasLength ? m.length : -1, length);
        QCOMPARE(int(m.name), name);
        QCOMPARE(m.song, song);
    }
};

ZP_TEST_MAIN(TestStatusReport)
#include "tst_statusreport.moc"
