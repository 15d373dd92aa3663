/*
 * Tests the scene file format of AllData against a second description of it, written by hand in
 * Reference. A test typically fills the store with seeded random values, lets AllData build,
 * export, import or parse the bytes, and compares the result with Reference or with a Snapshot
 * taken earlier. Reference holds pointers into the live store, while Snapshot holds copies, so the
 * order of filling, snapshotting and importing matters. The other tests cover refused files,
 * failed writes, short data and random input. A change of the layout has to be made in groupSizes,
 * fileSizes and Reference::build together, and in the fixed offsets some tests use.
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
#include <sys/resource.h>

#include "alldata.h"
#include "filetestutil.h"
#include "testcore.h"

namespace {

// Counts per model, written out as the layout table gives them.
struct Counts {
    // The numbers depend on each other: R = I + 3, X = R + E, M = X + B and A = B - 4. For the
    // first row that is 35 = 32 + 3, 39 = 35 + 4, 51 = 39 + 12 and 8 = 12 - 4.
    int I, R, E, X, A, B, M;
};
const Counts counts[3] = {
    {32, 35, 4, 39, 8, 12, 51},
    {24, 27, 4, 31, 5, 9, 40},
    {16, 19, 2, 21, 4, 8, 29},
};
// Bytes of groups 1 .. 15 per model.
const int groupSizes[3][15] = {
    {32, 35, 32, 128, 312, 312, 156, 102, 35, 1540, 120, 312, 640, 145, 188},
    {24, 27, 24, 96, 155, 155, 124, 80, 27, 1188, 120, 312, 400, 145, 188},
    {16, 19, 16, 32, 84, 84, 84, 58, 19, 836, 60, 312, 320, 145, 94},
};
// Each size is the sum of the matching groupSizes row; modelTable() checks that.
const int fileSizes[3] = {4089, 3065, 2179};

// One field of the file: where it lives in the store and how it is coded.
struct Field {
    // Points into the live AllData arrays, so reading through it gives the value of that moment,
    // not the one at the time the Reference was built.
    void *p;
    bool isByteField; // quint8 in the record, else int
    int width;        // bytes in the file
    bool readBack;    // false: written, not taken back
};

// The file layout built by hand, group by group, from the layout table.
class Reference
{
public:
    // Only the layout is recorded here; no value is read until bytes() is called.
    explicit Reference(int model) : c(counts[model]) { build(); }

    // The order of the entries is the order of the bytes in the file.
    QVector<Field> fields;
    // One entry per endGroup() call, to be compared with a groupSizes row.
    QVector<int> groupBytes;

    QByteArray bytes() const
    {
        QByteArray out;
        for (const Field &f : fields) {
            // The pointer has lost its type, so the flag decides how much to read: reading a
            // quint8 as an int would pull in the bytes next to it.
            const int v = f.isByteField ? *static_cast<quint8 *>(f.p) : *static_cast<int *>(f.p);
            // Two-byte fields go out high byte first: 0x1234 becomes 0x12, then 0x34. A one-byte
            // field keeps only its low eight bits.
            if (f.width == 2)
                out.append(char((v / 256) & 0xFF));
            out.append(char(v & 0xFF));
        }
        return out;
    }

private:
    Counts c;
    int bytesSoFar = 0;

    // The overload follows the type of the record's field, so build() can write b() for int and
    // quint8 fields alike. Both take one byte in the file.
    void b(int &x) { add(&x, false, 1, true); }
    void b(quint8 &x) { add(&x, true, 1, true); }
    void w(int &x) { add(&x, false, 2, true); }
    void add(void *p, bool isByte, int width, bool readBack)
    {
        fields.append({p, isByte, width, readBack});
        bytesSoFar += width;
    }
    // Closes the current group by noting its size and starting the count again. A call left out
    // would merge two groups and shift the later entries of groupBytes.
    void endGroup()
    {
        groupBytes.append(bytesSoFar);
        bytesSoFar = 0;
    }
    Input_Param &in(int i) { return AllData::inputParams[i]; }
    EFF_Param &fx(int e) { return AllData::effParams[e]; }
    Output_Param &bus(int k) { return AllData::outputParams[k]; }

    // The opening part shared by inputs, effects and buses, 8 + 4 * bands bytes long: 28 for 5
    // bands, 68 for 15 and 132 for 31. The bands are not interleaved: all gains come first, then
    // all Q values, then the two-byte frequencies.
    template <class Rec>
    void head(Rec &r, int bands)
    {
        b(r.fader);
        w(r.lowCutFreq);
        b(r.lowCutType);
        w(r.highCutFreq);
        b(r.highCutType);
        b(r.eqOn);
        for (int k = 0; k < bands; ++k)
            b(r.eqGain[k]);
        for (int k = 0; k < bands; ++k)
            b(r.eqQ[k]);
        for (int k = 0; k < bands; ++k)
            w(r.eqFreq[k]);
    }
    // Seven single bytes, placed straight after the bands for the buses but after the shelf and
    // gate fields for the inputs.
    template <class Rec>
    void comp(Rec &r)
    {
        b(r.compThreshold);
        b(r.compRatio);
        b(r.compAttack);
        b(r.compRelease);
        b(r.compOn);
        b(r.compGain);
        b(r.compType);
    }

    // Walks the 15 groups in file order. Where two loops are nested, the outer one is the send or
    // bus, so the file holds all sources for the first destination, then all sources for the
    // second.
    void build()
    {
        for (int i = 0; i < c.I; ++i)
            b(in(i).feedBackSelect);
        endGroup();
        for (int i = 0; i < c.R; ++i)
            b(in(i).inputGain);
        endGroup();
        for (int i = 0; i < c.I; ++i)
            b(in(i).phantom48V);
        endGroup();
        // This group covers only the first c.I inputs, unlike the aux groups below, which run to
        // c.R and add the effects: 4 * 32 = 128 bytes here against 8 * (35 + 4) = 312 there for
        // the first model.
        for (int e = 0; e < c.E; ++e)
            for (int i = 0; i < c.I; ++i)
                b(in(i).fxSendLevel[e]);
        endGroup();
        for (int a = 0; a < c.A; ++a) {
            for (int i = 0; i < c.R; ++i)
                b(in(i).auxSendLevel[a]);
            for (int e = 0; e < c.E; ++e)
                b(fx(e).auxSendLevel[a]);
        }
        endGroup();
        for (int a = 0; a < c.A; ++a) {
            for (int i = 0; i < c.R; ++i)
                b(in(i).auxPreFader[a]);
            for (int e = 0; e < c.E; ++e)
                b(fx(e).auxPreFader[a]);
        }
        endGroup();
        for (int s = 0; s < 4; ++s) {
            for (int i = 0; i < c.R; ++i)
                b(in(i).subAssign[s]);
            for (int e = 0; e < c.E; ++e)
                b(fx(e).subAssign[s]);
        }
        endGroup();
        // The group has two halves of c.M bytes each, left sides then right sides, both in the
        // order inputs, effects, buses: 35 + 4 + 12 = 51 for the first model.
        for (int i = 0; i < c.R; ++i)
            b(in(i).assignLeft);
        for (int e = 0; e < c.E; ++e)
            b(fx(e).mainAssign);
        for (int k = 0; k < c.B; ++k)
            b(bus(k).assignLeft);
        for (int i = 0; i < c.R; ++i)
            b(in(i).assignRight);
        // An effect has a single mainAssign, so the right half repeats the left value. add() is
        // called directly to mark this second copy as not read back, which b() cannot do.
        for (int e = 0; e < c.E; ++e)
            add(&fx(e).mainAssign, false, 1, false);
        for (int k = 0; k < c.B; ++k)
            b(bus(k).assignRight);
        endGroup();
        for (int i = 0; i < c.R; ++i)
            b(in(i).pan);
        endGroup();
        // One input takes 44 bytes: 28 for the head, 2 shelf, 5 gate, 7 compressor, then delay and
        // phase. 35 * 44 gives the 1540 of the first model.
        for (int i = 0; i < c.R; ++i) {
            Input_Param &r = in(i);
            head(r, 5);
            b(r.lowShelf);
            b(r.highShelf);
            b(r.gateThreshold);
            b(r.gateAttack);
            b(r.gateHold);
            b(r.gateRelease);
            b(r.gateOn);
            comp(r);
            b(r.delay);
            b(r.phaseInvert);
        }
        endGroup();
        for (int e = 0; e < c.E; ++e) {
            head(fx(e), 5);
            b(fx(e).lowShelf);
            b(fx(e).highShelf);
        }
        endGroup();
        // The first four buses store only the left delay, 68 + 7 + 2 + 1 = 78 bytes each. The
        // buses of the next group store both delays and take 80.
        for (int k = 0; k < 4; ++k) {
            head(bus(k), 15);
            comp(bus(k));
            w(bus(k).delayLeft);
            b(bus(k).phaseInvert);
        }
        endGroup();
        for (int k = 4; k < c.B; ++k) {
            head(bus(k), 15);
            comp(bus(k));
            w(bus(k).delayLeft);
            w(bus(k).delayRight);
            b(bus(k).phaseInvert);
        }
        endGroup();
        // c.M - c.X equals c.B, so this is the record right after the last bus of the two groups
        // above: index 12, 9 or 8 depending on the model.
        Output_Param &m = bus(c.M - c.X);
        head(m, 31);
        comp(m);
        w(m.delayLeft);
        w(m.delayRight);
        b(m.phaseInvert);
        b(m.pan);
        endGroup();
        for (int e = 0; e < c.E; ++e) {
            EFF_Param &r = fx(e);
            b(r.modeId);
            // The array lengths come from the record type, so resizing one of these arrays changes
            // the file size. One effect takes 47 bytes, and 4 * 47 = 188.
            for (quint8 &x : r.modeSelect)
                b(x);
            for (quint8 &x : r.wahWahParam)
                b(x);
            for (quint8 &x : r.distortionParam)
                b(x);
            for (quint8 &x : r.pitchShiftParam)
                b(x);
            for (quint8 &x : r.reverbDelayParam)
                b(x);
            for (quint8 &x : r.modeFxParam)
                b(x);
        }
        endGroup();
    }
};

// A copy of every record array and the status values a file could reach.
struct Snapshot {
    Input_Param in[AllData::INPUT_COUNT];
    EFF_Param fx[AllData::EFF_COUNT];
    Output_Param out[AllData::OUTPUT_COUNT];
    FeedBack_Param fb[AllData::FEEDBACK_COUNT];
    DCA_Param dca[AllData::DCA_COUNT];
    Input_Param sin[AllData::SLAVE_INPUT_COUNT];
    EFF_Param sfx[AllData::SLAVE_EFF_COUNT];
    Output_Param sout[AllData::SLAVE_OUTPUT_COUNT];
    SlaveSendTable sst;
    int autoMix[AllData::AUTO_MIX_SLOTS];
    int status[6];

    void take()
    {
        // Clears the gaps between the members as well; operator== compares the whole object with
        // memcmp and would otherwise see leftover bytes there.
        std::memset(this, 0, sizeof *this);
        std::memcpy(in, AllData::inputParams, sizeof in);
        std::memcpy(fx, AllData::effParams, sizeof fx);
        std::memcpy(out, AllData::outputParams, sizeof out);
        std::memcpy(fb, AllData::feedBackParams, sizeof fb);
        std::memcpy(dca, AllData::dcaParams, sizeof dca);
        std::memcpy(sin, AllData::slaveInputParams, sizeof sin);
        std::memcpy(sfx, AllData::slaveEffParams, sizeof sfx);
        std::memcpy(sout, AllData::slaveOutputParams, sizeof sout);
        std::memcpy(&sst, &AllData::slaveSendTable, sizeof sst);
        std::memcpy(autoMix, AllData::autoMixSlots, sizeof autoMix);
        // Single values that the scene file does not carry; they are kept so that an import
        // touching one of them shows up as a difference.
        const int st[6] = {AllData::currentScene, AllData::effFootSwitch12, AllData::effFootSwitch34,
                           AllData::mp3PlayMode, AllData::autoMixOn, AllData::currentChannel};
        std::memcpy(status, st, sizeof status);
    }
    // Compares padding too, which works only while the store's records hold the same bytes in
    // their gaps; fillStore() zeroes the effect records for that reason.
    bool operator==(const Snapshot &o) const { return std::memcmp(this, &o, sizeof *this) == 0; }

    // Where a live field of the master records sits in this copy.
    void *mirror(void *live)
    {
        // The byte offset from the start of the live array is applied to the copied array, so the
        // address of inputParams[2].pan gives that of in[2].pan. Addresses outside the three
        // master arrays give nullptr; the fields listed by Reference all lie inside them.
        char *p = static_cast<char *>(live);
        auto inside = [p](const void *base, size_t size) {
            return p >= static_cast<const char *>(base) && p < static_cast<const char *>(base) + size;
        };
        if (inside(AllData::inputParams, sizeof in))
            return reinterpret_cast<char *>(in) + (p - reinterpret_cast<char *>(AllData::inputParams));
        if (inside(AllData::effParams, sizeof fx))
            return reinterpret_cast<char *>(fx) + (p - reinterpret_cast<char *>(AllData::effParams));
        if (inside(AllData::outputParams, sizeof out))
            return reinterpret_cast<char *>(out) + (p - reinterpret_cast<char *>(AllData::outputParams));
        return nullptr;
    }
};

// Every field of the store gets a value; one-byte fields 0..255, 16-bit fields
// 0..65535. Padding stays zero so snapshots compare byte for byte.
void fillStore(quint32 seed)
{
    // A fixed seed gives the same store on each run, so a failure can be repeated.
    QRandomGenerator rng(seed);
    // Treats the memory as a row of ints and keeps each within 0..255, so that a field stored in
    // one byte survives the trip through the file unchanged.
    auto ints = [&rng](void *p, size_t bytes) {
        int *v = static_cast<int *>(p);
        for (size_t i = 0; i < bytes / sizeof(int); ++i)
            v[i] = int(rng.bounded(256));
    };
    auto raw = [&rng](void *p, size_t bytes) {
        quint8 *v = static_cast<quint8 *>(p);
        for (size_t i = 0; i < bytes; ++i)
            v[i] = quint8(rng.bounded(256));
    };
    auto wide = [&rng](int &v) { v = int(rng.bounded(65536)); };
    for (Input_Param &r : AllData::inputParams) {
        ints(&r, sizeof r);
        // The two-byte fields are drawn again after ints() has filled the record; the other way
        // round they would be overwritten with values that leave the high byte zero.
        wide(r.lowCutFreq);
        wide(r.highCutFreq);
        for (int &f : r.eqFreq)
            wide(f);
    }
    for (Input_Param &r : AllData::slaveInputParams)
        ints(&r, sizeof r);
    for (EFF_Param *arr : {AllData::effParams, AllData::slaveEffParams}) {
        for (int e = 0; e < 4; ++e) {
            EFF_Param &r = arr[e];
            // The effect records mix ints with byte arrays and are filled member by member, which
            // does not reach the gaps between them, so the record is zeroed first.
            std::memset(&r, 0, sizeof r);
            // Fills the ints in front of modeSelect, the first byte array. A byte field placed
            // before modeSelect would be filled as part of an int.
            ints(&r, offsetof(EFF_Param, modeSelect));
            raw(r.modeSelect, sizeof r.modeSelect);
            r.modeId = quint8(rng.bounded(256));
            raw(r.wahWahParam, sizeof r.wahWahParam);
            raw(r.pitchShiftParam, sizeof r.pitchShiftParam);
            raw(r.modeFxParam, sizeof r.modeFxParam);
            raw(r.distortionParam, sizeof r.distortionParam);
            raw(r.reverbDelayParam, sizeof r.reverbDelayParam);
            r.meterLeft = int(rng.bounded(256));
            r.meterRight = int(rng.bounded(256));
            wide(r.lowCutFreq);
            wide(r.highCutFreq);
            for (int &f : r.eqFreq)
                wide(f);
        }
    }
    for (Output_Param &r : AllData::outputParams) {
        ints(&r, sizeof r);
        wide(r.lowCutFreq);
        wide(r.highCutFreq);
        for (int &f : r.eqFreq)
            wide(f);
        wide(r.delayLeft);
        wide(r.delayRight);
    }
    for (Output_Param &r : AllData::slaveOutputParams)
        ints(&r, sizeof r);
    ints(AllData::feedBackParams, sizeof AllData::feedBackParams);
    raw(AllData::dcaParams, sizeof AllData::dcaParams);
    raw(&AllData::slaveSendTable, sizeof AllData::slaveSendTable);
    for (int &s : AllData::autoMixSlots)
        s = int(rng.bounded(101));
}

QByteArray randomBytes(QRandomGenerator &rng, int n)
{
    // Rounds up to whole 32-bit words: 5 bytes need 2 words, of which the last 3 bytes are
    // dropped. The returned array copies the data, so words may go out of scope.
    QVector<quint32> words((n + 3) / 4);
    rng.fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char *>(words.constData()), n);
}

using zptest::FileSizeLimit;
using zptest::readRaw;
using zptest::writeRaw;

} // namespace

// init() and cleanup() run around each test function and each data row, so a test starts on model
// 0 with an empty folder of its own. Tests for another model call resetStore() again themselves.
class TestSceneFile : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        zptest::resetStore(0);
        // Created below the current directory; the X characters are replaced to make the name
        // unique.
        m_dir.reset(new QTemporaryDir(QDir::current().filePath("scene-XXXXXX")));
        QVERIFY(m_dir->isValid());
    }
    // Destroying the QTemporaryDir removes the folder with what the test left in it.
    void cleanup() { m_dir.reset(); }

    void modelTable_data();
    void modelTable();
    void bytesFollowTheLayout_data();
    void bytesFollowTheLayout();
    void exportImportRestoresTheStore_data();
    void exportImportRestoresTheStore();
    void effectReturnRightSideIsIgnored();
    void wrongSizedFilesAreRefused_data();
    void wrongSizedFilesAreRefused();
    void unreadableFilesAreRefused();
    void fifoIsRefusedLikeAWrongSize();
    void unknownModelTakesNoFile();
    void readOnlyFileImports();
    void exportReplacesTheWholeFile();
    void failedExportKeepsTheOldFile();
    void shortDataStaysInside();
    void randomFilesNeverCrash();

private:
    // Valid only between init() and cleanup(), while m_dir is set.
    QString tmpFile(const QString &name) const { return m_dir->filePath(name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

// Also supplies the rows for the layout and the round-trip test.
void TestSceneFile::modelTable_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("ZP32") << 0;
    QTest::newRow("ZP24") << 1;
    QTest::newRow("ZP20") << 2;
}

void TestSceneFile::modelTable()
{
    QFETCH(int, model);
    zptest::resetStore(model);
    // The tables in this file are checked against each other first, so a slip in them is not taken
    // for an error in AllData.
    int sum = 0;
    for (int g : groupSizes[model])
        sum += g;
    QCOMPARE(sum, fileSizes[model]);
    QCOMPARE(AllData::sceneFileSize(model), fileSizes[model]);
    QCOMPARE(AllData::buildSceneData().size(), fileSizes[model]);
    // Ids on either side of the known 0..2 have no scene size and report 0.
    QCOMPARE(AllData::sceneFileSize(3), 0);
    QCOMPARE(AllData::sceneFileSize(-1), 0);
}

void TestSceneFile::bytesFollowTheLayout_data()
{
    modelTable_data();
}

void TestSceneFile::bytesFollowTheLayout()
{
    QFETCH(int, model);
    zptest::resetStore(model);
    fillStore(1000 + model);
    const Reference ref(model);
    // Reference is checked against the group table before its bytes are used, so a mistake in
    // build() shows up as a wrong group and not as a wrong byte.
    QCOMPARE(ref.groupBytes.size(), 15);
    for (int g = 0; g < 15; ++g)
        QCOMPARE(ref.groupBytes[g], groupSizes[model][g]);
    const QByteArray expected = ref.bytes();
    QCOMPARE(expected.size(), fileSizes[model]);
    const QByteArray built = AllData::buildSceneData();
    QCOMPARE(built.size(), expected.size());
    // Compared byte by byte so that the failure names an offset, which can be matched to a group
    // and field.
    for (int i = 0; i < built.size(); ++i) {
        if (built[i] != expected[i])
            QFAIL(qPrintable(QString("first difference at byte %1").arg(i)));
    }

    // A few landmarks of the ZP32 layout by fixed offset.
    if (model == 0) {
        // These offsets are plain numbers and do not go through Reference, so they also catch an
        // error made both there and in AllData.
        AllData::inputParams[0].fader = 0x11;
        AllData::inputParams[0].lowCutFreq = 0x1234;
        AllData::outputParams[12].pan = 0x77;
        AllData::effParams[3].modeFxParam[8] = 0x99;
        AllData::outputParams[4].delayRight = 0xBEEF;
        const QByteArray b = AllData::buildSceneData();
        QCOMPARE(quint8(b[1144]), quint8(0x11)); // group 10 starts after 1144 bytes
        QCOMPARE(quint8(b[1145]), quint8(0x12));
        QCOMPARE(quint8(b[1146]), quint8(0x34));
        QCOMPARE(quint8(b[3900]), quint8(0x77)); // MAIN pan ends group 14
        QCOMPARE(quint8(b[4088]), quint8(0x99)); // last byte of the file
        // First AUX entry: group 13 starts at 3116; delays at 75..78.
        QCOMPARE(quint8(b[3116 + 77]), quint8(0xBE));
        QCOMPARE(quint8(b[3116 + 78]), quint8(0xEF));
    }
}

void TestSceneFile::exportImportRestoresTheStore_data()
{
    modelTable_data();
}

// Exports one random store, fills the store with other values, imports the file and compares the
// whole store with a prediction. This shows both that the fields in the file come back and that no
// field outside it changes.
void TestSceneFile::exportImportRestoresTheStore()
{
    QFETCH(int, model);
    zptest::resetStore(model);
    fillStore(2000 + model);
    const QString path = tmpFile("scene.vs");
    QCOMPARE(AllData::exportSceneFile(path), AllData::FILE_OK);
    const QByteArray file = readRaw(path);
    QCOMPARE(file.size(), fileSizes[model]);
    // Has to come before the second fillStore(), since Reference reads the live store.
    QCOMPARE(file, Reference(model).bytes());

    Snapshot exported;
    exported.take();

    // A different store, with links on every input, then the import.
    fillStore(3000 + model);
    // A value other than 100 in every record makes visible which records the import resets and
    // which it leaves alone.
    for (Input_Param &r : AllData::inputParams)
        r.linkPartner = 7;
    Snapshot before;
    before.take();
    QCOMPARE(AllData::importSceneFile(path), AllData::FILE_OK);
    QCOMPARE(AllData::sceneFileData, file);

    // Expected: fields the file carries come from the exported store, all
    // others keep their value, and every mono input is unlinked.
    Snapshot expected;
    // Starts from the store as it was before the import; only what the file carries is then laid
    // over it.
    std::memcpy(&expected, &before, sizeof expected);
    for (const Field &f : Reference(model).fields) {
        if (!f.readBack)
            continue;
        // An int field is copied with all its bytes although the file holds one or two. That is
        // right because fillStore() keeps the values within the stored width.
        const size_t n = f.isByteField ? 1 : sizeof(int);
        std::memcpy(expected.mirror(f.p), exported.mirror(f.p), n);
    }
    for (int i = 0; i < counts[model].I; ++i)
        expected.in[i].linkPartner = 100;
    Snapshot after;
    after.take();
    QVERIFY(after == expected);

    // The cases named for the file, shown directly.
    const int I = counts[model].I;
    QCOMPARE(AllData::inputParams[I - 1].linkPartner, 100);
    QCOMPARE(AllData::inputParams[I].linkPartner, 7);     // digital
    QCOMPARE(AllData::inputParams[I + 2].linkPartner, 7); // stereo 2
    // The first four buses have no right delay in the file, so theirs must stay, while bus 4 takes
    // the exported one.
    QCOMPARE(AllData::outputParams[0].delayRight, before.out[0].delayRight);
    QCOMPARE(AllData::outputParams[3].delayRight, before.out[3].delayRight);
    QCOMPARE(AllData::outputParams[4].delayRight, exported.out[4].delayRight);
    QCOMPARE(AllData::outputParams[0].mute, before.out[0].mute);
    QCOMPARE(AllData::inputParams[0].pfl, before.in[0].pfl);
    QCOMPARE(AllData::buildSceneData(), file);
}

void TestSceneFile::effectReturnRightSideIsIgnored()
{
    // ZP32: group 8 starts at 1007; effect return 1 is channel 35, its right
    // side 51 bytes further on.
    const int left = 1007 + 35, right = 1007 + 51 + 35;
    AllData::effParams[0].mainAssign = 127;
    AllData::effParams[1].mainAssign = 0;
    QByteArray b = AllData::buildSceneData();
    QCOMPARE(quint8(b[left]), quint8(127));
    QCOMPARE(quint8(b[right]), quint8(127));
    // The next effect is 0 on the same side, which shows that the 127 belongs to this effect and
    // does not fill the row.
    QCOMPARE(quint8(b[right + 1]), quint8(0));

    // The two sides are made to disagree, once each way, so the result tells which byte the parser
    // used: it follows the left one both times.
    b[left] = char(0);
    b[right] = char(127);
    AllData::parseSceneData(b);
    QCOMPARE(AllData::effParams[0].mainAssign, 0);
    b[left] = char(127);
    b[right] = char(0);
    AllData::parseSceneData(b);
    QCOMPARE(AllData::effParams[0].mainAssign, 127);
    // The right-side bytes of a bus do count: SUB 1 is channel 39.
    b[1007 + 51 + 39] = char(0x42);
    AllData::parseSceneData(b);
    QCOMPARE(AllData::outputParams[0].assignRight, 0x42);
}

// Includes the sizes of the other two models, so a scene file that is valid for one model must be
// refused on another.
void TestSceneFile::wrongSizedFilesAreRefused_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("size");
    for (int m = 0; m < 3; ++m) {
        const QString name = QString("ZP%1 ").arg(m == 0 ? 32 : m == 1 ? 24 : 20);
        QTest::newRow(qPrintable(name + "empty")) << m << 0;
        QTest::newRow(qPrintable(name + "one short")) << m << fileSizes[m] - 1;
        QTest::newRow(qPrintable(name + "one long")) << m << fileSizes[m] + 1;
        for (int other = 0; other < 3; ++other)
            if (other != m)
                QTest::newRow(qPrintable(name + QString("model %1 size").arg(other))) << m << fileSizes[other];
        QTest::newRow(qPrintable(name + "double")) << m << 2 * fileSizes[m];
    }
}

void TestSceneFile::wrongSizedFilesAreRefused()
{
    QFETCH(int, model);
    QFETCH(int, size);
    zptest::resetStore(model);
    fillStore(4000 + model);
    // A marker left over from an earlier import; finding it gone shows that a refused file clears
    // sceneFileData.
    AllData::sceneFileData = "old";
    Snapshot before;
    before.take();

    // Seeding with the size gives a row the same file content on each run.
    QRandomGenerator rng(size);
    const QString path = tmpFile("bad.vs");
    QVERIFY(writeRaw(path, randomBytes(rng, size)));
    QCOMPARE(AllData::importSceneFile(path), AllData::FILE_WRONG_SIZE);
    QVERIFY(AllData::sceneFileData.isEmpty());
    Snapshot after;
    after.take();
    // The refusal has to come before any field is written, or part of the random data would show
    // here.
    QVERIFY(after == before);

    // The same model's exact size is taken.
    QVERIFY(writeRaw(path, randomBytes(rng, fileSizes[model])));
    QCOMPARE(AllData::importSceneFile(path), AllData::FILE_OK);
    QCOMPARE(AllData::sceneFileData.size(), fileSizes[model]);
}

void TestSceneFile::unreadableFilesAreRefused()
{
    fillStore(5);
    Snapshot before;
    before.take();
    AllData::sceneFileData = "old";
    const QString missing = tmpFile("missing.vs");
    QCOMPARE(AllData::importSceneFile(missing), AllData::FILE_OPEN_FAILED);
    // Opening for both reading and writing could create the file, and this would notice.
    QVERIFY(!QFile::exists(missing)); // an import creates nothing
    QVERIFY(AllData::sceneFileData.isEmpty());

    QVERIFY(QDir(m_dir->path()).mkdir("folder.vs"));
    // Any failure code will do for a folder, unlike the missing file and the empty path, which
    // must report that opening failed.
    QVERIFY(AllData::importSceneFile(tmpFile("folder.vs")) != AllData::FILE_OK);
    QCOMPARE(AllData::importSceneFile(QString()), AllData::FILE_OPEN_FAILED);
    Snapshot after;
    after.take();
    QVERIFY(after == before);
}

void TestSceneFile::fifoIsRefusedLikeAWrongSize()
{
    // Opening a FIFO would wait for a writer for ever.
    zptest::FifoTrap fifo(tmpFile("pipe.vs"));
    QVERIFY(fifo.ok());
    AllData::sceneFileData = "old";
    QCOMPARE(AllData::importSceneFile(tmpFile("pipe.vs")), AllData::FILE_WRONG_SIZE);
    QVERIFY(AllData::sceneFileData.isEmpty());
    QVERIFY(fifo.waitForLooks());
    QCOMPARE(fifo.readersFreed(), 0);
}

void TestSceneFile::unknownModelTakesNoFile()
{
    // A model id without a scene size: no size is right, not even zero.
    const QString empty = tmpFile("empty.vs");
    QVERIFY(writeRaw(empty, QByteArray()));
    // Set directly, without resetStore(), as only the id matters here. sceneFileSize() gives 0 for
    // it, which an empty file would match in a plain comparison of sizes.
    AllData::mixerModel = 3;
    QCOMPARE(AllData::importSceneFile(empty), AllData::FILE_WRONG_SIZE);
    // There is nothing to write for such a model, and the export must fail without leaving an
    // empty file behind.
    QCOMPARE(AllData::exportSceneFile(tmpFile("out.vs")), AllData::FILE_WRITE_FAILED);
    QVERIFY(!QFile::exists(tmpFile("out.vs")));
    AllData::mixerModel = 0;
}

void TestSceneFile::readOnlyFileImports()
{
    fillStore(6);
    const QString path = tmpFile("readonly.vs");
    QCOMPARE(AllData::exportSceneFile(path), AllData::FILE_OK);
    const QByteArray file = readRaw(path);
    // With the write permission gone, an import that asked for write access would be refused by
    // the file system for an ordinary user.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // Clears the filled values, so that the match below can only come from the file.
    zptest::resetStore(0);
    QCOMPARE(AllData::importSceneFile(path), AllData::FILE_OK);
    QCOMPARE(AllData::buildSceneData(), file);
    QCOMPARE(readRaw(path), file);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestSceneFile::exportReplacesTheWholeFile()
{
    const QString path = tmpFile("long.vs");
    // Longer than any scene file, so an export that wrote over the start without cutting the rest
    // would leave 9000 bytes.
    QVERIFY(writeRaw(path, QByteArray(9000, 'x')));
    fillStore(7);
    QCOMPARE(AllData::exportSceneFile(path), AllData::FILE_OK);
    QCOMPARE(QFileInfo(path).size(), qint64(4089));
    QCOMPARE(readRaw(path), AllData::buildSceneData());

    // The same holds for a smaller model over a larger model's file.
    zptest::resetStore(2);
    fillStore(8);
    QCOMPARE(AllData::exportSceneFile(path), AllData::FILE_OK);
    QCOMPARE(QFileInfo(path).size(), qint64(2179));
}

void TestSceneFile::failedExportKeepsTheOldFile()
{
    const QString path = tmpFile("keep.vs");
    const QByteArray old(200, 'o');
    // The old content differs from scene data in length and bytes, so even a partly replaced file
    // is noticed.
    QVERIFY(writeRaw(path, old));
    fillStore(9);
    {
        // Writes past 1000 bytes fail, so the file cannot be written whole.
        FileSizeLimit limit(1000);
        QCOMPARE(AllData::exportSceneFile(path), AllData::FILE_WRITE_FAILED);
    }
    QCOMPARE(readRaw(path), old);
    // The pattern also matches a temporary file named after the target, so the count of 1 means
    // that the failed export left none behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QStringList() << "keep.vs*", QDir::Files).size(), 1);

    const QString noFolder = tmpFile("no/such/folder/x.vs");
    QCOMPARE(AllData::exportSceneFile(noFolder), AllData::FILE_OPEN_FAILED);
    QVERIFY(!QFile::exists(noFolder));
}

void TestSceneFile::shortDataStaysInside()
{
    // Without the caller's size check, a short buffer fills the front fields
    // and leaves the rest alone.
    fillStore(10);
    Snapshot before;
    before.take();
    // Three bytes reach the first field of inputs 0, 1 and 2 only. Input 3 and the first field of
    // group 2 must keep their values.
    QByteArray b(3, char(0x55));
    AllData::parseSceneData(b);
    QCOMPARE(AllData::inputParams[0].feedBackSelect, 0x55);
    QCOMPARE(AllData::inputParams[2].feedBackSelect, 0x55);
    QCOMPARE(AllData::inputParams[3].feedBackSelect, before.in[3].feedBackSelect);
    QCOMPARE(AllData::inputParams[0].inputGain, before.in[0].inputGain);
    // Nothing is compared afterwards; the call only has to return on empty data.
    AllData::parseSceneData(QByteArray());
}

void TestSceneFile::randomFilesNeverCrash()
{
    // Random data of random and exact sizes for every model. Exact-sized data
    // is taken whole: building it again gives the same bytes, apart from the
    // right-side main assign of the effect returns, which repeats the left.
    QLoggingCategory::setFilterRules("default.debug=false");
    QRandomGenerator rng(20240611);
    const QString path = tmpFile("random.vs");
    int accepted = 0;
    for (int n = 0; n < 20000; ++n) {
        const int model = int(rng.bounded(3));
        // Switches the model without a reset, so values from earlier rounds stay in the store.
        // That does no harm to the comparison below, as data of the exact size sets every field
        // that is written out.
        AllData::assignModelLayout(model);
        const int exact = fileSizes[model];
        int size;
        // The four cases are equally likely: the exact size, up to two bytes off it, the size of a
        // random model, and anything from 0 to 4999.
        switch (rng.bounded(4)) {
        case 0: size = exact; break;
        case 1: size = exact + int(rng.bounded(5)) - 2; break;
        case 2: size = fileSizes[rng.bounded(3)]; break;
        default: size = int(rng.bounded(5000)); break;
        }
        const QByteArray data = randomBytes(rng, size);
        // Most go straight to the reader, without its caller's size check;
        // every tenth goes through a file.
        if (n % 10 == 0) {
            QVERIFY(writeRaw(path, data));
            const AllData::FileResult res = AllData::importSceneFile(path);
            QCOMPARE(res, size == exact ? AllData::FILE_OK : AllData::FILE_WRONG_SIZE);
        } else {
            AllData::parseSceneData(data);
        }
        // Other sizes only had to be refused or parsed without a crash; there is no expected
        // output for them.
        if (size != exact)
            continue;
        ++accepted;
        QByteArray expected = data;
        const Counts &c = counts[model];
        // The offset of group 8 is the sum of the seven groups before it, 1007 for the first
        // model.
        const int group8 = [&] {
            int off = 0;
            for (int g = 0; g < 7; ++g)
                off += groupSizes[model][g];
            return off;
        }();
        for (int e = 0; e < c.E; ++e)
            expected[group8 + c.M + c.R + e] = expected[group8 + c.R + e];
        // Random bytes cover 0..255 in every field, so the parser has to store values as they are;
        // limiting a field to a smaller range would fail here.
        QCOMPARE(AllData::buildSceneData(), expected);
    }
    QLoggingCategory::setFilterRules(QString());
    // Guards against a loop that hardly ever reaches the comparison. About 1/4 + 1/20 + 1/12 of
    // the rounds have the exact size, some 7700 of 20000, so 5000 leaves a wide margin.
    QVERIFY(accepted > 5000);
}

ZP_CORE_TEST_MAIN(TestSceneFile)
#include "tst_scenefile.moc"
