/*
 * Checks the saving and loading of one effect engine's settings as a 91-byte file. The tests fill
 * AllData's engines with seeded random values, choose an engine by channel, and compare what
 * AllData builds, exports, parses or imports with referenceFile, a second encoder written here. As
 * all of this shares AllData's static state, the engines are refilled between an export and an
 * import, and an Engines snapshot taken after the refill shows what a call changed. Refused input
 * must leave the engines alone, and a failed export the old file. The last test feeds both reading
 * paths random data.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <memory>
#include <sys/resource.h>

#include "alldata.h"
#include "filetestutil.h"
#include "testcore.h"

namespace {

// Every field of one engine gets a value: one-byte fields 0..255, the
// frequencies 0..65535.
void fillEngine(EFF_Param &r, QRandomGenerator &rng)
{
    // Clears the padding too: sameEngine and Engines compare raw memory, so stray bytes between
    // fields would count as differences.
    std::memset(&r, 0, sizeof r);
    int *ints = reinterpret_cast<int *>(&r);
    // Treats the part before modeSelect as an array of int, so a field of another type placed
    // there would need its own filling. The frequencies are assigned at the end so that their
    // 16-bit values are the ones that stay.
    for (size_t i = 0; i < offsetof(EFF_Param, modeSelect) / sizeof(int); ++i)
        ints[i] = int(rng.bounded(256));
    auto raw = [&rng](quint8 *p, int n) {
        for (int i = 0; i < n; ++i)
            p[i] = quint8(rng.bounded(256));
    };
    raw(r.modeSelect, 5);
    r.modeId = quint8(rng.bounded(256));
    raw(r.wahWahParam, 5);
    raw(r.pitchShiftParam, 6);
    raw(r.modeFxParam, 9);
    raw(r.distortionParam, 9);
    raw(r.reverbDelayParam, 12);
    r.meterLeft = int(rng.bounded(256));
    r.meterRight = int(rng.bounded(256));
    r.lowCutFreq = int(rng.bounded(65536));
    r.highCutFreq = int(rng.bounded(65536));
    for (int &f : r.eqFreq)
        f = int(rng.bounded(65536));
}

// One generator runs through all engines, so they get different contents, while the same seed
// gives the same contents on each run. Tests change the seed before an import so that leftover
// values can't pass for imported ones.
void fillEngines(quint32 seed)
{
    QRandomGenerator rng(seed);
    for (EFF_Param &r : AllData::effParams)
        fillEngine(r, rng);
}

bool sameEngine(const EFF_Param &a, const EFF_Param &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The file of one engine, byte by byte as the layout table lists it.
QByteArray referenceFile(const EFF_Param &r)
{
    QByteArray f;
    auto b = [&f](int v) { f.append(char(v & 0xFF)); };
    // Frequencies take two bytes, high byte first: 0x1234 is stored as 12 34.
    auto w = [&f](int v) {
        f.append(char((v >> 8) & 0xFF));
        f.append(char(v & 0xFF));
    };
    for (int v : {0xF0, 0xF1, 0xF2, 0x04, 0x01})
        b(v);
    // The six mode arrays hold 5 + 5 + 9 + 6 + 12 + 9 = 46 bytes and fill offsets 5 to 50. Their
    // order in the file is not the one fillEngine uses: distortionParam goes before
    // pitchShiftParam, and modeFxParam is last.
    for (quint8 v : r.modeSelect)
        b(v);
    for (quint8 v : r.wahWahParam)
        b(v);
    for (quint8 v : r.distortionParam)
        b(v);
    for (quint8 v : r.pitchShiftParam)
        b(v);
    for (quint8 v : r.reverbDelayParam)
        b(v);
    for (quint8 v : r.modeFxParam)
        b(v);
    // Three bytes close the mode block at offset 51 and five open the EQ block at 54; no gap or
    // length field lies between them.
    for (int v : {0xF2, 0xF1, 0xF0, 0xF0, 0xF1, 0xF2, 0x01, 0x05})
        b(v);
    b(r.eqOn);
    w(r.lowCutFreq);
    b(r.lowCutType);
    w(r.highCutFreq);
    b(r.highCutType);
    b(r.lowShelf);
    b(r.highShelf);
    // Each band takes four bytes, gain, Q and a two-byte frequency, so band k starts at 68 + 4k.
    // Band 4 starts at 84 and its frequency sits at 86 and 87, just before the closing bytes.
    for (int k = 0; k < 5; ++k) {
        b(r.eqGain[k]);
        b(r.eqQ[k]);
        w(r.eqFreq[k]);
    }
    for (int v : {0xF2, 0xF1, 0xF0})
        b(v);
    return f;
}

QByteArray fromHex(const char *hex)
{
    return QByteArray::fromHex(hex);
}

using zptest::FileSizeLimit;
using zptest::readRaw;
using zptest::writeRaw;

// A copy of all engines at the moment of construction. It must be made after the last fillEngines
// before the call under test, or unchanged() compares against the wrong state.
struct Engines {
    EFF_Param e[AllData::EFF_COUNT];
    Engines() { std::memcpy(e, AllData::effParams, sizeof e); }
    bool unchanged() const { return std::memcmp(e, AllData::effParams, sizeof e) == 0; }
};

} // namespace

// Each test function and data row gets a reset store and a temporary directory of its own, which
// is deleted with its files when m_dir is reset.
class TestFxModeFile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        zptest::resetStore(0);
        m_dir.reset(new QTemporaryDir(QDir::current().filePath("fx-XXXXXX")));
        QVERIFY(m_dir->isValid());
    }
    void cleanup() { m_dir.reset(); }

    void bytesFollowTheLayout_data();
    void bytesFollowTheLayout();
    void exportImportRestoresTheEngine_data();
    void exportImportRestoresTheEngine();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void unreadableFilesAreRefused();
    void readOnlyFileImports();
    void blockEndInsideTheParameters();
    void fifoIsRefusedLikeAWrongSize();
    void noEngineNoFile();
    void importIntoTheGivenEngine();
    void exportReplacesTheWholeFile();
    void failedExportKeepsTheOldFile();
    void openFileOpensForReading();
    void openFileRefuses_data();
    void openFileRefuses();
    void randomFilesNeverCrash();

private:
    QString tmpFile(const QString &name) const { return m_dir->filePath(name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFxModeFile::bytesFollowTheLayout_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("engine");
    QTest::newRow("ZP32 engine 1") << 0 << 0;
    QTest::newRow("ZP32 engine 4") << 0 << 3;
    QTest::newRow("ZP24 engine 3") << 1 << 2;
    QTest::newRow("ZP20 engine 2") << 2 << 1;
}

void TestFxModeFile::bytesFollowTheLayout()
{
    QFETCH(int, model);
    QFETCH(int, engine);
    zptest::resetStore(model);
    fillEngines(100 + engine);
    // buildFxModeData takes no argument: the engine comes from currentChannel, so this must be set
    // before the build.
    AllData::currentChannel = AllData::effChannel1 + engine;
    const QByteArray built = AllData::buildFxModeData();
    QCOMPARE(built.size(), 91);
    QCOMPARE(built, referenceFile(AllData::effParams[engine]));

    // Landmarks by fixed offset.
    EFF_Param &r = AllData::effParams[engine];
    // Values placed by hand catch a mistake that the builder and referenceFile might share. r
    // refers to the live engine, so the next build sees them. modeFxParam[8] is the last mode
    // byte, at 5 + 46 - 1 = 50.
    r.modeSelect[0] = 0x11;
    r.modeFxParam[8] = 0x22;
    r.eqOn = 127;
    r.lowCutFreq = 0x1234;
    r.eqFreq[4] = 0xABCD;
    r.modeId = 0x7E;
    const QByteArray b = AllData::buildFxModeData();
    QCOMPARE(b.left(5), fromHex("f0f1f20401"));
    QCOMPARE(quint8(b[5]), quint8(0x11));
    QCOMPARE(quint8(b[50]), quint8(0x22));
    QCOMPARE(b.mid(51, 8), fromHex("f2f1f0f0f1f20105"));
    QCOMPARE(quint8(b[59]), quint8(127));
    QCOMPARE(b.mid(60, 2), fromHex("1234"));
    QCOMPARE(b.mid(86, 5), fromHex("abcdf2f1f0"));
    r.modeId = 0x01; // not in the file

    QCOMPARE(AllData::buildFxModeData(), b);
}

void TestFxModeFile::exportImportRestoresTheEngine_data()
{
    bytesFollowTheLayout_data();
}

void TestFxModeFile::exportImportRestoresTheEngine()
{
    QFETCH(int, model);
    QFETCH(int, engine);
    zptest::resetStore(model);
    fillEngines(200 + engine);
    AllData::currentChannel = AllData::effChannel1 + engine;
    const EFF_Param exported = AllData::effParams[engine];
    const QString path = tmpFile("mode.fx");
    QCOMPARE(AllData::exportFxModeFile(path), AllData::FILE_OK);
    const QByteArray file = readRaw(path);
    QCOMPARE(file, referenceFile(exported));

    fillEngines(300 + engine);
    const Engines before;
    QCOMPARE(AllData::importFxModeFile(path), AllData::FILE_OK);
    QCOMPARE(AllData::fxFileData, file);
    // fxFileData keeps the whole file, fxImportData just the 46 bytes of the mode block body, from
    // offset 5 to 50.
    QCOMPARE(AllData::fxImportData, file.mid(5, 46));

    // The file's fields come back; modeId and everything else the file does
    // not carry keep the values they had before the import.
    EFF_Param expected = before.e[engine];
    std::memcpy(expected.modeSelect, exported.modeSelect, 5);
    std::memcpy(expected.wahWahParam, exported.wahWahParam, 5);
    std::memcpy(expected.distortionParam, exported.distortionParam, 9);
    std::memcpy(expected.pitchShiftParam, exported.pitchShiftParam, 6);
    std::memcpy(expected.reverbDelayParam, exported.reverbDelayParam, 12);
    std::memcpy(expected.modeFxParam, exported.modeFxParam, 9);
    expected.eqOn = exported.eqOn;
    expected.lowCutFreq = exported.lowCutFreq;
    expected.lowCutType = exported.lowCutType;
    expected.highCutFreq = exported.highCutFreq;
    expected.highCutType = exported.highCutType;
    expected.lowShelf = exported.lowShelf;
    expected.highShelf = exported.highShelf;
    std::memcpy(expected.eqGain, exported.eqGain, sizeof expected.eqGain);
    std::memcpy(expected.eqQ, exported.eqQ, sizeof expected.eqQ);
    std::memcpy(expected.eqFreq, exported.eqFreq, sizeof expected.eqFreq);
    QVERIFY(sameEngine(AllData::effParams[engine], expected));
    QCOMPARE(AllData::effParams[engine].modeId, before.e[engine].modeId);
    for (int e = 0; e < AllData::EFF_COUNT; ++e)
        if (e != engine)
            QVERIFY(sameEngine(AllData::effParams[e], before.e[e]));
    QCOMPARE(AllData::buildFxModeData(), file);

    // The file's bytes handed to parseFxModeData are stored the same way.
    const Engines imported;
    // The import's outcome is now the yardstick for the parse. The engines are rolled back and
    // both buffers cleared first, otherwise what the import left behind would satisfy the checks
    // without the parse storing anything.
    std::memcpy(AllData::effParams, before.e, sizeof before.e);
    AllData::fxFileData.clear();
    AllData::fxImportData.clear();
    QCOMPARE(AllData::parseFxModeData(file), AllData::FILE_OK);
    QVERIFY(imported.unchanged());
    QCOMPARE(AllData::fxFileData, file);
    QCOMPARE(AllData::fxImportData, file.mid(5, 46));
}

void TestFxModeFile::badFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("result");
    QRandomGenerator rng(7);
    EFF_Param r;
    fillEngine(r, rng);
    const QByteArray good = referenceFile(r);
    const int wrongSize = AllData::FILE_WRONG_SIZE, badLayout = AllData::FILE_BAD_LAYOUT;
    QTest::newRow("empty") << QByteArray() << wrongSize;
    QTest::newRow("one short") << good.left(90) << wrongSize;
    QTest::newRow("one long") << good + char(0) << wrongSize;
    QTest::newRow("200 bytes") << QByteArray(200, char(0xF0)) << wrongSize;
    QTest::newRow("scene size") << QByteArray(4089, 0) << wrongSize;
    // Changes one byte of a copy, so the size stays 91 and the refusal can only come from the
    // layout check.
    auto damaged = [&good](int at, char v) {
        QByteArray d = good;
        d[at] = v;
        return d;
    };
    QTest::newRow("mode head first byte") << damaged(0, 0) << badLayout;
    QTest::newRow("mode head id") << damaged(3, 0x05) << badLayout;
    QTest::newRow("mode head last byte") << damaged(4, 0x02) << badLayout;
    QTest::newRow("mode block end") << damaged(52, 0) << badLayout;
    QTest::newRow("eq head first byte") << damaged(54, 0) << badLayout;
    QTest::newRow("eq head id") << damaged(57, 0x04) << badLayout;
    QTest::newRow("eq head last byte") << damaged(58, 0x01) << badLayout;
    QTest::newRow("eq block end") << damaged(90, 0) << badLayout;
    QTest::newRow("mode head second byte") << damaged(2, 0) << badLayout;
    QTest::newRow("eq head second byte") << damaged(55, 0) << badLayout;
    // Dropping the first byte and adding one at the end keeps 91 bytes but moves the markers one
    // place towards the start. A reader that searched for markers instead of checking fixed
    // offsets could still find the EQ block.
    QByteArray shifted = good;
    shifted.remove(0, 1);
    shifted.append(char(0));
    QTest::newRow("blocks one byte early") << shifted << badLayout;
    // 37 bytes of EQ block and 54 of mode block still make 91, so this reaches the layout check.
    // The next row adds 7 + 3 filler bytes, giving 101, and is refused by size.
    QTest::newRow("blocks swapped") << good.mid(54, 37) + good.left(54) << badLayout;
    QTest::newRow("blocks apart") << QByteArray(7, 0x33) + good.mid(54, 37) + QByteArray(3, 0x44) + good.left(54)
                                  << wrongSize;
    QTest::newRow("zeros") << QByteArray(91, 0) << badLayout;
    // Blocks with short bodies, with and without their ends.
    const QByteArray head1 = fromHex("f0f1f20401"), head2 = fromHex("f0f1f20105"), end = fromHex("f2f1f0");
    // The total is 5 + 3 + 3 + 5 + 2 = 18 bytes. The markers are out of place as well, but the
    // size is the fault that must be reported.
    QTest::newRow("short bodies") << head1 + fromHex("aabbcc") + end + head2 + fromHex("7f01") << wrongSize;
    QTest::newRow("short bodies, no ends") << head1 + fromHex("aabbcc") + head2 + fromHex("01") << wrongSize;
    QTest::newRow("mode head alone") << head1 << wrongSize;
    QTest::newRow("eq block alone") << head2 + fromHex("0002") << wrongSize;
}

// Refused by the import and, given the same bytes, by parseFxModeData, with
// the same outcome: neither stores anything.
void TestFxModeFile::badFilesAreRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(int, result);
    fillEngines(400);
    AllData::currentChannel = AllData::effChannel1 + 1;
    const Engines before;
    const QString path = tmpFile("bad.fx");
    QVERIFY(writeRaw(path, file));
    for (const bool fromFile : {true, false}) {
        // Set anew on each pass. After a refusal fxImportData still holds the old body while
        // fxFileData is emptied, so the two buffers don't always describe the same file.
        AllData::fxImportData = "previous body";
        AllData::fxFileData = "previous file";
        const int res = int(fromFile ? AllData::importFxModeFile(path) : AllData::parseFxModeData(file));
        QCOMPARE(res, result);
        QVERIFY(before.unchanged());
        QCOMPARE(AllData::fxImportData, QByteArray("previous body"));
        QVERIFY(AllData::fxFileData.isEmpty());
    }
}

void TestFxModeFile::unreadableFilesAreRefused()
{
    fillEngines(500);
    AllData::currentChannel = AllData::effChannel1;
    AllData::fxFileData = "previous";
    const Engines before;
    const QString missing = tmpFile("missing.fx");
    QCOMPARE(AllData::importFxModeFile(missing), AllData::FILE_OPEN_FAILED);
    QVERIFY(!QFile::exists(missing)); // an import creates nothing
    QVERIFY(AllData::fxFileData.isEmpty());
    QVERIFY(QDir(m_dir->path()).mkdir("folder.fx"));
    QVERIFY(AllData::importFxModeFile(tmpFile("folder.fx")) != AllData::FILE_OK);
    QVERIFY(before.unchanged());
}

void TestFxModeFile::readOnlyFileImports()
{
    fillEngines(600);
    AllData::currentChannel = AllData::effChannel1 + 2;
    const QString path = tmpFile("readonly.fx");
    QCOMPARE(AllData::exportFxModeFile(path), AllData::FILE_OK);
    const QByteArray file = readRaw(path);
    // Without write permission, an import that asked for read-write access would be turned down by
    // the file system for an ordinary user.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    fillEngines(601);
    QCOMPARE(AllData::importFxModeFile(path), AllData::FILE_OK);
    QCOMPARE(AllData::buildFxModeData(), file);
    QCOMPARE(readRaw(path), file);
}

void TestFxModeFile::blockEndInsideTheParameters()
{
    // Parameter bytes that read F2 F1 F0, and later the EQ head.
    AllData::currentChannel = AllData::effChannel1;
    EFF_Param &r = AllData::effParams[0];
    fillEngines(700);
    // The array starts at offset 30 in the file, so F2 F1 F0 lands at 32 to 34 and, sharing that
    // F0, an EQ head at 34 to 38. A reader looking for the first end marker would cut the mode
    // body to 32 - 5 = 27 bytes instead of 46. The copy must follow fillEngines, which would
    // overwrite it.
    const quint8 trap[12] = {1, 2, 0xF2, 0xF1, 0xF0, 0xF1, 0xF2, 0x01, 0x05, 9, 10, 11};
    std::memcpy(r.reverbDelayParam, trap, 12);
    const EFF_Param exported = r;
    const QByteArray file = AllData::buildFxModeData();
    QCOMPARE(file, referenceFile(exported));

    // The blocks are checked to be in place and read there: the bytes and
    // the import take the engine back whole.
    fillEngines(701);
    QCOMPARE(AllData::parseFxModeData(file), AllData::FILE_OK);
    QCOMPARE(AllData::fxImportData, file.mid(5, 46));
    QCOMPARE(AllData::buildFxModeData(), file);
    fillEngines(702);
    const QString path = tmpFile("trap.fx");
    QVERIFY(writeRaw(path, file));
    QCOMPARE(AllData::importFxModeFile(path), AllData::FILE_OK);
    QCOMPARE(AllData::fxImportData.size(), 46);
    QCOMPARE(AllData::buildFxModeData(), file);
    QVERIFY(std::memcmp(r.reverbDelayParam, trap, 12) == 0);
}

void TestFxModeFile::fifoIsRefusedLikeAWrongSize()
{
    // Opening a FIFO would wait for a writer for ever.
    AllData::currentChannel = AllData::effChannel1;
    zptest::FifoTrap fifo(tmpFile("pipe.fx"));
    QVERIFY(fifo.ok());
    QCOMPARE(AllData::importFxModeFile(tmpFile("pipe.fx")), AllData::FILE_WRONG_SIZE);
    QVERIFY(fifo.waitForLooks());
    // Zero means that no blocked reader had to be released, so the pipe was turned down without
    // being opened.
    QCOMPARE(fifo.readersFreed(), 0);
}

void TestFxModeFile::noEngineNoFile()
{
    // currentChannel must be an effect return of the chosen model.
    fillEngines(1000);
    const Engines before;
    const QString path = tmpFile("none.fx");
    const QString other = tmpFile("good.fx");
    AllData::currentChannel = AllData::effChannel1;
    // Exported while the channel is still good: the file itself is valid, so the refusals in the
    // loop can come only from the channel.
    QCOMPARE(AllData::exportFxModeFile(other), AllData::FILE_OK);
    for (int ch : {0, AllData::stereo2Channel, AllData::subChannel1, AllData::mainChannel, 117, -1}) {
        AllData::currentChannel = ch;
        QVERIFY(AllData::buildFxModeData().isEmpty());
        QCOMPARE(AllData::exportFxModeFile(path), AllData::FILE_NO_ENGINE);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(AllData::importFxModeFile(other), AllData::FILE_NO_ENGINE);
        QCOMPARE(AllData::parseFxModeData(readRaw(other)), AllData::FILE_NO_ENGINE);
    }
    QVERIFY(before.unchanged());
    zptest::resetStore(2);
    AllData::currentChannel = 21; // ZP20 has two engines: 21 is SUB 1
    QCOMPARE(AllData::exportFxModeFile(path), AllData::FILE_NO_ENGINE);
}

// The import with an engine channel goes by that channel only: currentChannel,
// whatever another dialog left in it, neither selects nor blocks the engine.
void TestFxModeFile::importIntoTheGivenEngine()
{
    // On this model lastEffChannel is effChannel1 + 1, so the file exported from the first engine
    // goes into the second.
    zptest::resetStore(2);
    fillEngines(1200);
    AllData::currentChannel = AllData::effChannel1;
    const QString path = tmpFile("engine1.fx");
    QCOMPARE(AllData::exportFxModeFile(path), AllData::FILE_OK);
    fillEngines(1300);
    const Engines before;
    for (int ch : {AllData::dcaChannel1, AllData::effChannel1, -1}) {
        AllData::currentChannel = ch;
        // Puts the engines back, so that each pass imports into the same old values and can't
        // profit from the pass before.
        std::memcpy(AllData::effParams, before.e, sizeof before.e);
        QCOMPARE(AllData::importFxModeFile(path, AllData::lastEffChannel), AllData::FILE_OK);
        QCOMPARE(AllData::currentChannel, ch);
        // In the second pass currentChannel points to this first engine. It must stay untouched,
        // since the channel argument alone decides.
        QVERIFY(std::memcmp(&AllData::effParams[0], &before.e[0], sizeof(EFF_Param)) == 0);
        AllData::currentChannel = AllData::lastEffChannel;
        QCOMPARE(AllData::buildFxModeData(), readRaw(path));
    }
    // ZP20: the third engine and any other channel are no engine.
    std::memcpy(AllData::effParams, before.e, sizeof before.e);
    AllData::currentChannel = AllData::effChannel1;
    for (int ch : {AllData::lastEffChannel + 1, AllData::effChannel1 - 1, 100, AllData::mainChannel})
        QCOMPARE(AllData::importFxModeFile(path, ch), AllData::FILE_NO_ENGINE);
    QVERIFY(before.unchanged());
}

void TestFxModeFile::exportReplacesTheWholeFile()
{
    const QString path = tmpFile("long.fx");
    // 200 bytes is longer than the export. Writing over it without truncating would leave 200 - 91
    // = 109 old bytes at the end.
    QVERIFY(writeRaw(path, QByteArray(200, 'x')));
    fillEngines(1100);
    AllData::currentChannel = AllData::effChannel1 + 1;
    QCOMPARE(AllData::exportFxModeFile(path), AllData::FILE_OK);
    QCOMPARE(QFileInfo(path).size(), qint64(91));
    QCOMPARE(readRaw(path), AllData::buildFxModeData());
}

void TestFxModeFile::failedExportKeepsTheOldFile()
{
    const QString path = tmpFile("keep.fx");
    const QByteArray old(200, 'o');
    QVERIFY(writeRaw(path, old));
    fillEngines(1200);
    AllData::currentChannel = AllData::effChannel1;
    {
        // 50 bytes is less than the 91 the export needs, so the data can't be written in full. The
        // limit object lives only inside these braces, around the one export it is meant for.
        FileSizeLimit limit(50);
        QCOMPARE(AllData::exportFxModeFile(path), AllData::FILE_WRITE_FAILED);
    }
    QCOMPARE(readRaw(path), old);
    // One entry means the failed export left no partial or temporary file next to the old one.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 1);
    QCOMPARE(AllData::exportFxModeFile(tmpFile("no/folder/x.fx")), AllData::FILE_OPEN_FAILED);
}

// openFile opens as an import does: read-only, so a file without write
// access opens and nothing can change it.
void TestFxModeFile::openFileOpensForReading()
{
    const QString path = tmpFile("open.fx");
    QVERIFY(writeRaw(path, "abc"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    std::unique_ptr<QFile> f(AllData::openFile(path));
    QVERIFY(f);
    QVERIFY(f->isOpen());
    QCOMPARE(f->openMode(), QIODevice::OpenMode(QIODevice::ReadOnly));
    QCOMPARE(f->readAll(), QByteArray("abc"));
    f.reset();
    QCOMPARE(readRaw(path), QByteArray("abc"));
}

void TestFxModeFile::openFileRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("missing folder") << "no folder";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
}

// What an import cannot open gives no file object, and nothing is created;
// a FIFO is not opened at all (that would wait for a writer).
void TestFxModeFile::openFileRefuses()
{
    QFETCH(QString, kind);
    QString path = tmpFile("x.fx");
    std::unique_ptr<zptest::FifoTrap> fifo;
    if (kind == "no folder") {
        path = tmpFile("no/folder/x.fx");
    } else if (kind == "folder") {
        QVERIFY(QDir(m_dir->path()).mkdir("x.fx"));
    } else if (kind == "fifo") {
        fifo.reset(new zptest::FifoTrap(path));
        QVERIFY(fifo->ok());
    }
    // Listed after the setup, so a folder made by the test is in both lists and only entries added
    // by openFile would differ.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    std::unique_ptr<QFile> f(AllData::openFile(path));
    QVERIFY(!f);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (fifo) {
        QVERIFY(fifo->waitForLooks());
        QCOMPARE(fifo->readersFreed(), 0);
    }
}

void TestFxModeFile::randomFilesNeverCrash()
{
    // Random data, well-formed files with random bodies and damaged ones.
    // Whatever the reader takes from a file with its blocks in place builds
    // back to the same bytes.
    QLoggingCategory::setFilterRules("default.debug=false");
    QRandomGenerator rng(20240612);
    const QString path = tmpFile("random.fx");
    int accepted = 0;
    for (int n = 0; n < 40000; ++n) {
        const int model = int(rng.bounded(3));
        AllData::assignModelLayout(model);
        const int engines = AllData::lastEffChannel - AllData::effChannel1 + 1;
        // Three times in four this is a channel of a real engine, otherwise a number from 0 to
        // mainChannel, which may or may not be one.
        AllData::currentChannel = rng.bounded(4) ? AllData::effChannel1 + int(rng.bounded(engines))
                                                 : int(rng.bounded(AllData::mainChannel + 1));
        const bool engine = AllData::currentChannel >= AllData::effChannel1
            && AllData::currentChannel <= AllData::lastEffChannel;
        QByteArray data;
        // Kind 0 is random bytes of length 0 to 199, kind 1 random bytes of the right length, kind
        // 2 has correct markers around random bodies, and kind 3 adds marker bytes in random
        // places.
        const int kind = int(rng.bounded(4));
        if (kind == 0) {
            data.resize(int(rng.bounded(200)));
        } else {
            data.resize(91);
        }
        for (int i = 0; i < data.size(); ++i)
            data[i] = char(rng.bounded(256));
        if (kind >= 2) {
            data.replace(0, 5, fromHex("f0f1f20401"));
            data.replace(51, 8, fromHex("f2f1f0f0f1f20105"));
            data.replace(88, 3, fromHex("f2f1f0"));
        }
        if (kind == 3) {
            // Marker bytes sprinkled over the bodies, and now and then a
            // damaged head or tail.
            for (int k = int(rng.bounded(4)); k > 0; --k)
                data.replace(int(rng.bounded(86)), 3, rng.bounded(2) ? fromHex("f2f1f0") : fromHex("f0f1f2"));
        }
        // Most go to parseFxModeData, every eighth to the import: one reader.
        AllData::FileResult res;
        if (n % 8 != 0) {
            res = AllData::parseFxModeData(data);
        } else {
            QVERIFY(writeRaw(path, data));
            res = AllData::importFxModeFile(path);
        }
        if (!engine) {
            // A missing engine takes precedence over faults in the data: even bytes of the wrong
            // size give FILE_NO_ENGINE.
            QCOMPARE(res, AllData::FILE_NO_ENGINE);
        } else if (res == AllData::FILE_OK) {
            ++accepted;
            QCOMPARE(AllData::buildFxModeData(), data);
        } else {
            QVERIFY(res == AllData::FILE_WRONG_SIZE || res == AllData::FILE_BAD_LAYOUT);
            // Kind 2 must never be refused on an engine channel; kind 3 may be, if a marker was
            // hit.
            QVERIFY(kind < 2 || kind == 3);
        }
    }
    QLoggingCategory::setFilterRules(QString());
    // Guards against a run that refuses nearly everything and so proves nothing. Kind 2 alone
    // should give about 40000 / 4 * 3 / 4 = 7500 acceptances or more.
    QVERIFY(accepted > 500);
}

ZP_CORE_TEST_MAIN(TestFxModeFile)
#include "tst_fxmodefile.moc"
