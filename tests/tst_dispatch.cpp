// Receive dispatch of parameter messages, bulk rows and channel operations:
// every case compares the whole store against the expected image, so a store
// into a wrong record or past a range shows as well as a missing one.
#include <QtTest>

#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <type_traits>

#include "alldata.h"
#include "fxmodeblock.h"
#include "receivedispatch.h"
#include "testcore.h"

using A = AllData;
using Page = ReceiveSink::Page;

namespace {

// A copy of every part of the store the dispatcher may write.
#define IMAGE_PARTS(X)                                                                                       \
    X(in, A::inputParams)                                                                                    \
    X(fx, A::effParams)                                                                                      \
    X(out, A::outputParams)                                                                                  \
    X(fb, A::feedBackParams)                                                                                 \
    X(dca, A::dcaParams)                                                                                     \
    X(sin, A::slaveInputParams)                                                                              \
    X(sfx, A::slaveEffParams)                                                                                \
    X(sout, A::slaveOutputParams)                                                                            \
    X(send, A::slaveSendTable)                                                                               \
    X(autoMixSlots, A::autoMixSlots)                                                                         \
    X(linkMode, A::linkMode)                                                                                 \
    X(foot12, A::effFootSwitch12)                                                                            \
    X(foot34, A::effFootSwitch34)                                                                            \
    X(mp3PlayMode, A::mp3PlayMode)                                                                           \
    X(autoMixOn, A::autoMixOn)

// Holds one member per entry of IMAGE_PARTS, with the type taken from the store's own variable. A
// part added to that list is thereby captured, installed and compared without further edits.
// Everything is copied and compared as raw bytes, so parts must be trivially copyable.
struct StoreImage {
#define DECLARE(name, global) std::remove_reference_t<decltype(global)> name;
    IMAGE_PARTS(DECLARE)
#undef DECLARE

    static StoreImage capture()
    {
        // memcpy is used because most parts are arrays, which cannot be assigned. sizeof on the
        // member covers the whole array, not one record.
        StoreImage s;
#define COPY_IN(name, global) std::memcpy(&s.name, &global, sizeof s.name);
        IMAGE_PARTS(COPY_IN)
#undef COPY_IN
        return s;
    }
    // Overwrites the live store with this image. Test setup is edited in an image first and
    // written back in one go, so the same image can serve as the base of the expectation.
    void install() const
    {
#define COPY_OUT(name, global) std::memcpy(&global, &name, sizeof name);
        IMAGE_PARTS(COPY_OUT)
#undef COPY_OUT
    }
    // First difference as "part[record] +byte: store, expected", empty when equal.
    QString diff(const StoreImage &expected) const
    {
        // Stops at the first part that differs, in the order of IMAGE_PARTS. This object is the
        // store as found; the argument is what the case wanted.
        QString d;
#define COMPARE(name, global)                                                                                \
    if (d.isEmpty())                                                                                         \
        d = firstDiff(#name, name, expected.name);
        IMAGE_PARTS(COMPARE)
#undef COMPARE
        return d;
    }

    // Compares byte by byte and turns the offset into a record number and an offset within it. For
    // the int array autoMixSlots, a difference at byte 76 reads autoMixSlots[19] +0, since 76 / 4
    // = 19. A part that is a single struct, such as send, reports record 0 and an offset into the
    // whole struct.
    template <typename T>
    static QString firstDiff(const char *name, const T &is, const T &want)
    {
        const auto *a = reinterpret_cast<const unsigned char *>(&is);
        const auto *b = reinterpret_cast<const unsigned char *>(&want);
        // remove_extent_t strips only the outermost dimension, so an element here is one whole
        // record.
        const std::size_t elem = std::is_array<T>::value ? sizeof(std::remove_extent_t<T>) : sizeof(T);
        for (std::size_t k = 0; k < sizeof(T); ++k)
            if (a[k] != b[k])
                return QStringLiteral("%1[%2] +%3: store %4, expected %5")
                    .arg(name).arg(k / elem).arg(k % elem).arg(a[k]).arg(b[k]);
        return QString();
    }
};

using Edit = std::function<void(StoreImage &)>;
using Syncs = QVector<QVector<int>>;

// Stands in for the window. linked() and pageOnScreen() answer from fields the test sets, and the
// other overrides only record their call. Announcements and calls go into two separate lists, so
// order is checked within each list but not between them.
struct RecordingSink : ReceiveSink {
    bool isLinked = true;
    Page page = OverviewPage;
    Syncs syncs;
    QStringList calls;
    // A set, compared only by membership: a case lists channels that must be in it, and further
    // ones do no harm.
    QSet<int> touched;

    bool linked() const override { return isLinked; }
    Page pageOnScreen() const override { return page; }
    // Keeps all seven arguments, including trailing zeros, so an unexpected extra value fails the
    // comparison.
    void synchronized(int a1, int a2, int a3, int a4, int a5, int a6, int a7) override
    {
        syncs << QVector<int>{a1, a2, a3, a4, a5, a6, a7};
    }
    void fxModeChanged() override { calls << "fxModeChanged"; }
    void writeStatusAck() override { calls << "statusAck"; }
    void enableWindow() override { calls << "enableWindow"; }
    // Writes the block as hex into the call text, so that one string comparison covers engine,
    // master or slave origin and every byte of the block. The slave flag appears as 0 or 1.
    void parseFxModeBlock(int engine, const QByteArray &block, bool slave) override
    {
        calls << QStringLiteral("parseFxModeBlock(%1,%2,%3)").arg(engine).arg(slave).arg(QString(block.toHex()));
    }
    void updateLinkModeMenu(int mode) override { calls << QStringLiteral("updateLinkModeMenu(%1)").arg(mode); }
    void mp3PlayMode(int mode) override { calls << QStringLiteral("mp3PlayMode(%1)").arg(mode); }
    void showHomeChannel(int ch) override { calls << QStringLiteral("showHomeChannel(%1)").arg(ch); }
    void reloadHomeEq(int ch) override { calls << QStringLiteral("reloadHomeEq(%1)").arg(ch); }
    void reloadSlaveEq(int ch) override { calls << QStringLiteral("reloadSlaveEq(%1)").arg(ch); }
    void updateHomeLinkState() override { calls << "updateHomeLinkState"; }
    void updateOverview() override { calls << "updateOverview"; }
    void updateOverviewLinkStyle() override { calls << "updateOverviewLinkStyle"; }
    void copyDone() override { calls << "copyDone"; }
    void touchedChannel(int channel) override { touched.insert(channel); }
};

// One test case: messages, the store before, the changes expected, the
// announcements and sink calls expected, in order.
struct Case {
    // The builder methods return the case itself, so a row reads as one chain. A bare message
    // expects Handled, an unchanged store, no announcement and no call; everything else has to be
    // stated. That is why rows without sets() still test that nothing was stored.
    QVector<QByteArray> payloads;
    int model = 0;
    bool relayed = false;
    bool linked = true;
    Page page = ReceiveSink::OverviewPage;
    // Setup edits shape the store before the messages. Change edits are applied on top of that
    // result, so they may copy from records the setup filled.
    QVector<Edit> setup;
    QVector<Edit> change;
    Syncs syncs;
    QStringList calls;
    QVector<int> touched; // channels that must be reported touched, among others
    // Applies to each payload of the case, not only to the last.
    int result = ReceiveDispatch::Handled;

    // Appends a further message. All payloads of a case go through the same dispatcher without a
    // reset between them, so later ones meet the store the earlier ones left.
    Case &then(const QByteArray &p) { payloads << p; return *this; }
    Case &then(const char *hex) { return then(QByteArray::fromHex(hex)); }
    Case &zp(int m) { model = m; return *this; }
    Case &slave() { relayed = true; return *this; }
    Case &unlinked() { linked = false; return *this; }
    Case &shown(Page p) { page = p; return *this; }
    Case &with(Edit e) { setup << e; return *this; }
    Case &sets(Edit e) { change << e; return *this; }
    // Pads the expected announcement with zeros to the seven arguments of synchronized(): {1, 5,
    // 200} becomes 1, 5, 200, 0, 0, 0, 0. A row therefore lists values only up to the last one
    // that is not zero.
    Case &sync(std::initializer_list<int> a)
    {
        QVector<int> v(a);
        v.resize(7);
        syncs << v;
        return *this;
    }
    Case &call(const QString &c) { calls << c; return *this; }
    Case &touches(std::initializer_list<int> channels) { touched << QVector<int>(channels); return *this; }
    Case &gives(int r) { result = r; return *this; }
};

// Takes the message as hex text, in which spaces are ignored. The overload below takes finished
// bytes, as made by cat() or shortened with chop().
Case msg(const char *hex)
{
    return Case().then(hex);
}
Case msg(const QByteArray &p)
{
    return Case().then(p);
}

// Sets the partner fields on both sides and nothing else. The two records keep their different
// contents, unlike after paired().
Edit link(int a, int b)
{
    return [a, b](StoreImage &s) {
        s.in[a].linkPartner = b;
        s.in[b].linkPartner = a;
    };
}

// The store after a link of ch with p: p takes ch's record but its own pan,
// delay and assignment.
Edit paired(int ch, int p)
{
    // The partner's own values are saved before its record is overwritten. The partner fields are
    // set last, because the copy has just brought along whatever partner ch had. After paired(0,
    // 2), input 2 has the fader and mute of input 0 but its own pan.
    return [ch, p](StoreImage &s) {
        const Input_Param own = s.in[p];
        s.in[p] = s.in[ch];
        s.in[p].pan = own.pan;
        s.in[p].delay = own.delay;
        s.in[p].assignLeft = own.assignLeft;
        s.in[p].assignRight = own.assignRight;
        s.in[ch].linkPartner = p;
        s.in[p].linkPartner = ch;
    };
}

// Joins a readable hex head with a generated tail, for rows and blocks too long to write out.
QByteArray cat(const char *hex, const QByteArray &tail)
{
    return QByteArray::fromHex(hex) + tail;
}

// n bytes first, first + step, ...
QByteArray ramp(int n, int first, int step = 1)
{
    // Neighbouring bytes differ, so a row stored one channel too far shows up. Values wrap at 256:
    // ramp(4, 254) gives 254, 255, 0, 1.
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char((first + i * step) & 0xFF));
    return b;
}

// An EQ block with distinct values; eqExpect stores the same into a record.
QByteArray eqBytes(int bands, bool shelves)
{
    // The head is seven bytes: switch 127, low cut 0x0050 = 80, its type 1, high cut 0x4e20 =
    // 20000, its type 2. Two shelf bytes follow if asked for, then four bytes per band. Five bands
    // with shelves make 7 + 2 + 20 = 29 bytes, and 31 bands without make 131.
    QByteArray b = QByteArray::fromHex("7f 0050 01 4e20 02");
    if (shelves)
        b += QByteArray::fromHex("01 00");
    for (int i = 0; i < bands; ++i) {
        const int f = 1000 + 100 * i;
        // Each band is gain, Q, then the frequency with its high byte first. Band 2 is 102, 12 and
        // 1200, sent as 04 b0.
        b.append(char(100 + i)).append(char(10 + i)).append(char(f >> 8)).append(char(f & 0xFF));
    }
    return b;
}

// Must stay in step with eqBytes(): both use the same formulas, one to build the message and one
// to fill the expected record.
template <typename R>
void eqExpect(R &r, int bands, bool shelves)
{
    r.eqOn = 127;
    r.lowCutFreq = 80;
    r.lowCutType = 1;
    r.highCutFreq = 20000;
    r.highCutType = 2;
    // Discards the shelf lines at compile time for Output_Param, so the template need not find
    // such fields there. For the other record types the shelves argument decides at run time.
    if constexpr (!std::is_same<R, Output_Param>::value) {
        if (shelves) {
            r.lowShelf = 1;
            r.highShelf = 0;
        }
    }
    for (int i = 0; i < bands; ++i) {
        r.eqGain[i] = 100 + i;
        r.eqQ[i] = 10 + i;
        r.eqFreq[i] = 1000 + 100 * i;
    }
}

// Uses the program's own default table. These cases thus check which record is reset and with how
// many bands, not the default values themselves.
template <typename R>
void defaults(R &r, int bands)
{
    A::defaultEqData(r.eqGain, r.eqFreq, r.eqQ, bands);
}

// A record whose every int field holds its own index + base.
void fillInput(Input_Param &r, int base)
{
    int *p = reinterpret_cast<int *>(&r);
    for (std::size_t i = 0; i < sizeof r / sizeof(int); ++i)
        p[i] = base + int(i);
}

void fillOutput(Output_Param &r, int base)
{
    int *p = reinterpret_cast<int *>(&r);
    for (std::size_t i = 0; i < sizeof r / sizeof(int); ++i)
        p[i] = base + int(i);
}

// Every data function uses this single column, since run() fetches nothing but the Case.
void addColumns()
{
    QTest::addColumn<Case>("c");
}

// newRow copies the tag, so callers may pass qPrintable() of a temporary string.
void add(const char *name, const Case &c)
{
    QTest::newRow(name) << c;
}

} // namespace

// Lets Qt Test carry a Case as column data. It has to stand at global scope, outside the unnamed
// namespace that holds the type.
Q_DECLARE_METATYPE(Case)

class TestDispatch : public QObject
{
    Q_OBJECT

    void run()
    {
        // Shared body of nearly all tests. It builds the starting store, derives the expected one
        // from it, sends the payloads and then compares result, store, announcements and calls.
        // Resetting comes first because it sets the model's layout, which both the dispatcher and
        // the edits that read A:: constants depend on.
        QFETCH(Case, c);
        zptest::resetStore(c.model);
        for (Input_Param &r : A::inputParams)
            r.linkPartner = 100;
        StoreImage before = StoreImage::capture();
        for (const Edit &e : c.setup)
            e(before);
        before.install();
        // Starts from the finished setup, so anything a case does not mention is expected to stay
        // exactly as it was.
        StoreImage expected = before;
        for (const Edit &e : c.change)
            e(expected);

        RecordingSink sink;
        sink.isLinked = c.linked;
        sink.page = c.page;
        ReceiveDispatch dispatch(sink);
        // The relayed flag tells the dispatcher whether a message came through the slave unit. The
        // same bytes can be stored, only announced or not handled at all depending on it.
        for (const QByteArray &p : c.payloads)
            QCOMPARE(int(dispatch.dispatch(p, c.relayed)), c.result);
        // Compares the complete image, so a write to an unrelated record fails the case, and the
        // message names the first byte that differs.
        QCOMPARE(StoreImage::capture().diff(expected), QString());
        QCOMPARE(sink.syncs, c.syncs);
        QCOMPARE(sink.calls, c.calls);
        // Checks that the listed channels were reported; additional reports are accepted.
        for (int ch : c.touched)
            QVERIFY2(sink.touched.contains(ch), qPrintable(QStringLiteral("channel %1 not touched").arg(ch)));
    }

private slots:
    // Silences qDebug output of the default category, which the thousands of random messages could
    // otherwise produce in bulk.
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }

    // ---- single-parameter messages of the master console ----
    void parameterMessages_data()
    {
        // Channel numbers in model 0: 0 to 31 mono inputs, 32 digital, 33 and 34 stereo, 35 to 38
        // effects, 39 to 42 subs, 43 to 50 aux buses, 51 main, 53 and 54 feedback, 55 to 62 DCAs.
        // Slave channels start at 100: 100 to 115 inputs, 116 digital, 117 and 118 effects, 119 to
        // 126 outputs. Record indices follow by subtraction, for example 43 - 39 = out[4].
        addColumns();
        // 0xc8 = 200 goes to both linked inputs, but only the channel named in the message is
        // announced. The same holds for the other linked cases below.
        add("01 linked input", msg("01 05 c8").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].fader = 200;
            s.in[6].fader = 200;
        }).sync({1, 5, 200}));
        add("01 unlinked input", msg("01 07 10").sets([](StoreImage &s) { s.in[7].fader = 16; }).sync({1, 7, 16}));
        add("01 stereo 2", msg("01 22 11").sets([](StoreImage &s) { s.in[34].fader = 17; }).sync({1, 34, 17}));
        add("01 effect return", msg("01 23 10").sets([](StoreImage &s) { s.fx[0].fader = 16; }).sync({1, 35, 16}));
        add("01 aux bus, slave untouched",
            msg("01 2b 20").sets([](StoreImage &s) { s.out[4].fader = 32; }).sync({1, 43, 32}));
        add("01 main", msg("01 33 be").sets([](StoreImage &s) { s.out[12].fader = 190; }).sync({1, 51, 190}));
        add("01 DCA 1", msg("01 37 aa").sets([](StoreImage &s) { s.dca[0].fader = 170; }).sync({1, 55, 170}));
        // The layout moves with the model: in model 2 channel 40 is the eighth DCA, while in model
        // 0 it would be a sub.
        add("01 DCA 8 ZP20", msg("01 28 05").zp(2).sets([](StoreImage &s) { s.dca[7].fader = 5; }).sync({1, 40, 5}));
        // Coming from the master console, a slave fader is announced but not stored. The relayed
        // form of the same message does the reverse.
        add("01 slave input announced only", msg("01 64 10").sync({1, 100, 16}));
        add("02 linked input", msg("02 05 7f").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].mute = 127;
            s.in[6].mute = 127;
        }).sync({2, 5, 127}));
        add("02 effect", msg("02 26 7f").sets([](StoreImage &s) { s.fx[3].mute = 127; }).sync({2, 38, 127}));
        add("02 sub", msg("02 27 7f").sets([](StoreImage &s) { s.out[0].mute = 127; }).sync({2, 39, 127}));
        add("02 DCA", msg("02 3e 7f").sets([](StoreImage &s) { s.dca[7].mute = 127; }).sync({2, 62, 127}));
        add("02 slave digital", msg("02 74 7f").sets([](StoreImage &s) { s.sin[16].mute = 127; }).sync({2, 116, 127}));
        add("02 slave effect 2", msg("02 76 7f").sets([](StoreImage &s) { s.sfx[1].mute = 127; }).sync({2, 118, 127}));
        add("02 slave output 8", msg("02 7e 7f").sets([](StoreImage &s) { s.sout[7].mute = 127; }).sync({2, 126, 127}));
        add("03 linked input", msg("03 06 7f").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].pfl = 127;
            s.in[6].pfl = 127;
        }).sync({3, 6, 127}));
        add("03 main", msg("03 33 7f").sets([](StoreImage &s) { s.out[12].pfl = 127; }).sync({3, 51, 127}));
        add("03 slave input", msg("03 65 7f").sets([](StoreImage &s) { s.sin[1].pfl = 127; }).sync({3, 101, 127}));
        add("03 DCA announced only", msg("03 37 7f").sync({3, 55, 127}));
        // Frequencies take two bytes, high byte first: 00 64 is 100 and 01 f4 is 500.
        add("04 input low cut", msg("04 00 00 64").sets([](StoreImage &s) { s.in[0].lowCutFreq = 100; }).sync({4, 0, 100}));
        add("04 linked input", msg("04 01 01 f4").with(link(0, 1)).sets([](StoreImage &s) {
            s.in[0].lowCutFreq = 500;
            s.in[1].lowCutFreq = 500;
        }).sync({4, 1, 500}));
        add("04 slave output", msg("04 7e 00 c8").sets([](StoreImage &s) { s.sout[7].lowCutFreq = 200; }).sync({4, 126, 200}));
        add("05 effect high cut", msg("05 24 4e 20").sets([](StoreImage &s) { s.fx[1].highCutFreq = 20000; }).sync({5, 36, 20000}));
        add("05 slave effect", msg("05 75 27 10").sets([](StoreImage &s) { s.sfx[0].highCutFreq = 10000; }).sync({5, 117, 10000}));
        add("06 linked input", msg("06 0a 02").with(link(10, 11)).sets([](StoreImage &s) {
            s.in[10].lowCutType = 2;
            s.in[11].lowCutType = 2;
        }).sync({6, 10, 2}));
        add("07 output", msg("07 2c 03").sets([](StoreImage &s) { s.out[5].highCutType = 3; }).sync({7, 44, 3}));
        add("08 slave input", msg("08 73 7f").sets([](StoreImage &s) { s.sin[15].eqOn = 127; }).sync({8, 115, 127}));
        // After code and channel come band, gain, Q and two frequency bytes. The record gets
        // 0x07d0 = 2000, but the announcement passes the bytes on separately as 7 and 208.
        add("09 input band 2", msg("09 00 02 84 0f 07 d0").sets([](StoreImage &s) {
            s.in[0].eqGain[2] = 132;
            s.in[0].eqQ[2] = 15;
            s.in[0].eqFreq[2] = 2000;
        }).sync({9, 0, 2, 132, 15, 7, 208}));
        add("09 linked input band 4", msg("09 03 04 78 0a 1d 4c").with(link(2, 3)).sets([](StoreImage &s) {
            for (int ch : {2, 3}) {
                s.in[ch].eqGain[4] = 120;
                s.in[ch].eqQ[4] = 10;
                s.in[ch].eqFreq[4] = 7500;
            }
        }).sync({9, 3, 4, 120, 10, 0x1d, 0x4c}));
        // Band 30 is the last of the main channel's 31. The next rows likewise use the last valid
        // band: 14 for a sub, 10 for a slave output and 5 for a feedback notch. The first refused
        // bands are in outOfRange_data().
        add("09 main band 30", msg("09 33 1e 78 0a 4e 20").sets([](StoreImage &s) {
            s.out[12].eqGain[30] = 120;
            s.out[12].eqQ[30] = 10;
            s.out[12].eqFreq[30] = 20000;
        }).sync({9, 51, 30, 120, 10, 0x4e, 0x20}));
        add("09 sub band 14", msg("09 27 0e 01 02 03 04").sets([](StoreImage &s) {
            s.out[0].eqGain[14] = 1;
            s.out[0].eqQ[14] = 2;
            s.out[0].eqFreq[14] = 0x304;
        }).sync({9, 39, 14, 1, 2, 3, 4}));
        add("09 slave output band 10", msg("09 77 0a 01 02 03 04").sets([](StoreImage &s) {
            s.sout[0].eqGain[10] = 1;
            s.sout[0].eqQ[10] = 2;
            s.sout[0].eqFreq[10] = 0x304;
        }).sync({9, 119, 10, 1, 2, 3, 4}));
        add("09 feedback notch 5", msg("09 36 05 50 03 20 ed").sets([](StoreImage &s) {
            s.fb[1].notchGain[5] = 80;
            s.fb[1].notchQ[5] = 3;
            s.fb[1].notchFreq[5] = 8429;
        }).sync({9, 54, 5, 80, 3, 0x20, 0xed}));
        add("0A linked input", msg("0a 08 7f").with(link(8, 9)).sets([](StoreImage &s) {
            s.in[8].compOn = 127;
            s.in[9].compOn = 127;
        }).sync({10, 8, 127}));
        add("0A slave output", msg("0a 78 7f").sets([](StoreImage &s) { s.sout[1].compOn = 127; }).sync({10, 120, 127}));
        add("0A effect announced only", msg("0a 23 7f").sync({10, 35, 127}));
        // All six values are stored for both linked inputs, but the announcement carries only the
        // first four, followed by zero.
        add("0B linked input six values", msg("0b 05 01 02 03 04 05 06").with(link(5, 6)).sets([](StoreImage &s) {
            for (int ch : {5, 6}) {
                Input_Param &r = s.in[ch];
                r.compThreshold = 1;
                r.compRatio = 2;
                r.compAttack = 3;
                r.compRelease = 4;
                r.compGain = 5;
                r.compType = 6;
            }
        }).sync({11, 5, 1, 2, 3, 4, 0}));
        add("0B output six values", msg("0b 2b 11 12 13 14 15 16").sets([](StoreImage &s) {
            Output_Param &r = s.out[4];
            r.compThreshold = 17;
            r.compRatio = 18;
            r.compAttack = 19;
            r.compRelease = 20;
            r.compGain = 21;
            r.compType = 22;
        }).sync({11, 43, 17, 18, 19, 20, 0}));
        // For a slave input sent by the master, only the first four values are stored; gain and
        // type keep their old contents. The relayed message stores all six.
        add("0B slave input first four", msg("0b 64 11 12 13 14 15 16").sets([](StoreImage &s) {
            Input_Param &r = s.sin[0];
            r.compThreshold = 17;
            r.compRatio = 18;
            r.compAttack = 19;
            r.compRelease = 20;
        }).sync({11, 100, 17, 18, 19, 20, 0}));
        add("0C linked input", msg("0c 00 7f").with(link(0, 1)).sets([](StoreImage &s) {
            s.in[0].gateOn = 127;
            s.in[1].gateOn = 127;
        }).sync({12, 0, 127}));
        add("0D slave input", msg("0d 66 01 02 03 04").sets([](StoreImage &s) {
            Input_Param &r = s.sin[2];
            r.gateThreshold = 1;
            r.gateAttack = 2;
            r.gateHold = 3;
            r.gateRelease = 4;
        }).sync({13, 102, 1, 2, 3, 4, 0}));
        add("0D linked input", msg("0d 05 01 02 03 04").with(link(5, 6)).sets([](StoreImage &s) {
            for (int ch : {5, 6}) {
                s.in[ch].gateThreshold = 1;
                s.in[ch].gateAttack = 2;
                s.in[ch].gateHold = 3;
                s.in[ch].gateRelease = 4;
            }
        }).sync({13, 5, 1, 2, 3, 4, 0}));
        // The length of a delay message depends on the channel. Master outputs send a side and a
        // two-byte value, here 0x012c = 300; inputs and slave outputs send a side and one byte.
        add("0E main delay left", msg("0e 33 00 01 2c").sets([](StoreImage &s) { s.out[12].delayLeft = 300; }).sync({14, 51, 0, 300}));
        add("0E sub delay right", msg("0e 27 01 00 2a").sets([](StoreImage &s) { s.out[0].delayRight = 42; }).sync({14, 39, 1, 42}));
        // The delay belongs to the single input and is not passed to the partner. The linked cases
        // for pan, main assignment and phase below follow the same rule, which is also why
        // paired() keeps the partner's pan, delay and assignment.
        add("0E linked input, own delay", msg("0e 05 00 2a").with(link(5, 6)).sets([](StoreImage &s) { s.in[5].delay = 42; }).sync({14, 5, 0, 42}));
        add("0E slave input", msg("0e 64 00 10").sets([](StoreImage &s) { s.sin[0].delay = 16; }).sync({14, 100, 0, 16}));
        add("0E slave output right", msg("0e 77 01 30").sets([](StoreImage &s) { s.sout[0].delayRight = 48; }).sync({14, 119, 1, 48}));
        // The third byte picks the shelf: 0 is low, 1 is high.
        add("0F linked input high shelf", msg("0f 05 01 01").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].highShelf = 1;
            s.in[6].highShelf = 1;
        }).sync({15, 5, 1, 1}));
        add("0F effect low shelf", msg("0f 23 00 01").sets([](StoreImage &s) { s.fx[0].lowShelf = 1; }).sync({15, 35, 0, 1}));
        add("0F slave effect", msg("0f 76 01 01").sets([](StoreImage &s) { s.sfx[1].highShelf = 1; }).sync({15, 118, 1, 1}));
        add("10 linked input, own pan", msg("10 05 64").with(link(5, 6)).sets([](StoreImage &s) { s.in[5].pan = 100; }).sync({16, 5, 100}));
        add("10 output", msg("10 2c 20").sets([](StoreImage &s) { s.out[5].pan = 32; }).sync({16, 44, 32}));
        add("10 slave output", msg("10 79 20").sets([](StoreImage &s) { s.sout[2].pan = 32; }).sync({16, 121, 32}));
        add("11 linked input send 3", msg("11 05 03 c8").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].fxSendLevel[3] = 200;
            s.in[6].fxSendLevel[3] = 200;
        }).sync({17, 5, 3, 200}));
        add("11 slave input", msg("11 64 01 c8").sets([](StoreImage &s) { s.sin[0].fxSendLevel[1] = 200; }).sync({17, 100, 1, 200}));
        add("12 linked input right, own", msg("12 05 01 7f").with(link(5, 6)).sets([](StoreImage &s) { s.in[5].assignRight = 127; }).sync({18, 5, 1, 127}));
        // An effect has one main assignment instead of a left and a right one. The feedback row
        // below shows side 1 reaching that same kind of field.
        add("12 effect", msg("12 23 00 7f").sets([](StoreImage &s) { s.fx[0].mainAssign = 127; }).sync({18, 35, 0, 127}));
        add("12 output left", msg("12 27 00 7f").sets([](StoreImage &s) { s.out[0].assignLeft = 127; }).sync({18, 39, 0, 127}));
        add("12 feedback", msg("12 35 01 7f").sets([](StoreImage &s) { s.fb[0].mainAssign = 127; }).sync({18, 53, 1, 127}));
        // For slave inputs and outputs the main assignment lives in the send table, indexed by
        // side and then by channel - 100. So 116 is column 16 and 126 is column 26. A slave effect
        // keeps it in its own record instead.
        add("12 slave digital", msg("12 74 01 7f").sets([](StoreImage &s) { s.send.slaveSendLR[1][16] = 127; }).sync({18, 116, 1, 127}));
        add("12 slave output", msg("12 7e 00 7f").sets([](StoreImage &s) { s.send.slaveSendLR[0][26] = 127; }).sync({18, 126, 0, 127}));
        add("12 slave effect", msg("12 75 00 7f").sets([](StoreImage &s) { s.sfx[0].mainAssign = 127; }).sync({18, 117, 0, 127}));
        add("13 linked input group 3", msg("13 05 03 7f").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].subAssign[3] = 127;
            s.in[6].subAssign[3] = 127;
        }).sync({19, 5, 3, 127}));
        add("13 effect", msg("13 26 01 7f").sets([](StoreImage &s) { s.fx[3].subAssign[1] = 127; }).sync({19, 38, 1, 127}));
        // For a master output this message addresses its main assignment: group 1 sets the right
        // side. Group 2 is already out of range.
        add("13 output group 1 is right", msg("13 2b 01 7f").sets([](StoreImage &s) { s.out[4].assignRight = 127; }).sync({19, 43, 1, 127}));
        add("13 feedback group 3", msg("13 36 03 7f").sets([](StoreImage &s) { s.fb[1].subAssign[3] = 127; }).sync({19, 54, 3, 127}));
        add("13 slave input output 8", msg("13 64 07 7f").sets([](StoreImage &s) { s.sin[0].subAssign[7] = 127; }).sync({19, 100, 7, 127}));
        add("13 slave effect", msg("13 76 00 50").sets([](StoreImage &s) { s.sfx[1].subAssign[0] = 80; }).sync({19, 118, 0, 80}));
        add("14 linked input aux 7", msg("14 05 07 64").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].auxSendLevel[7] = 100;
            s.in[6].auxSendLevel[7] = 100;
        }).sync({20, 5, 7, 100}));
        add("14 effect", msg("14 24 00 64").sets([](StoreImage &s) { s.fx[1].auxSendLevel[0] = 100; }).sync({20, 36, 0, 100}));
        add("14 feedback", msg("14 35 02 64").sets([](StoreImage &s) { s.fb[0].auxSendLevel[2] = 100; }).sync({20, 53, 2, 100}));
        add("15 linked input", msg("15 05 02 7f").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].auxPreFader[2] = 127;
            s.in[6].auxPreFader[2] = 127;
        }).sync({21, 5, 2, 127}));
        add("15 effect", msg("15 23 07 7f").sets([](StoreImage &s) { s.fx[0].auxPreFader[7] = 127; }).sync({21, 35, 7, 127}));
        add("16 linked input", msg("16 05 7f").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].phantom48V = 127;
            s.in[6].phantom48V = 127;
        }).sync({22, 5, 127}));
        add("16 slave input 16", msg("16 73 7f").sets([](StoreImage &s) { s.sin[15].phantom48V = 127; }).sync({22, 115, 127}));
        // Phantom power is stored for slave inputs 100 to 115 only; the digital channel 116 is
        // just announced.
        add("16 slave digital announced only", msg("16 74 7f").sync({22, 116, 127}));
        add("17 mono input", msg("17 1f 02").sets([](StoreImage &s) { s.in[31].feedBackSelect = 2; }).sync({23, 31, 2}));
        // Any selection the page's slider can send is stored.
        add("17 mono input 5", msg("17 00 05").sets([](StoreImage &s) { s.in[0].feedBackSelect = 5; }).sync({23, 0, 5}));
        add("17 sub", msg("17 2a 01").sets([](StoreImage &s) { s.out[3].feedBackSelect = 1; }).sync({23, 42, 1}));
        // The selection is stored for mono inputs and subs. The digital channel and the aux bus in
        // the next row are announced without a store.
        add("17 digital announced only", msg("17 20 01").sync({23, 32, 1}));
        add("17 aux announced only", msg("17 2b 01").sync({23, 43, 1}));
        add("18 linked input, own", msg("18 05 7f").with(link(5, 6)).sets([](StoreImage &s) { s.in[5].phaseInvert = 127; }).sync({24, 5, 127}));
        add("18 output", msg("18 33 7f").sets([](StoreImage &s) { s.out[12].phaseInvert = 127; }).sync({24, 51, 127}));
        add("18 slave output", msg("18 7e 7f").sets([](StoreImage &s) { s.sout[7].phaseInvert = 127; }).sync({24, 126, 127}));
        add("19 linked input", msg("19 05 50").with(link(5, 6)).sets([](StoreImage &s) {
            s.in[5].inputGain = 80;
            s.in[6].inputGain = 80;
        }).sync({25, 5, 80}));
        // Here even the announcement is missing, yet the message counts as handled.
        add("19 output: nothing, no announcement", msg("19 27 50"));
        // The third byte picks the effect block, and the value goes into byte 0 of that block.
        // Block 3 is reverb and delay, block 4 the mode effect.
        add("1D effect block switch", msg("1d 23 03 7f").sets([](StoreImage &s) { s.fx[0].reverbDelayParam[0] = 127; }).sync({0x1d, 35, 3, 127}));
        add("1D slave effect", msg("1d 76 04 7f").sets([](StoreImage &s) { s.sfx[1].modeFxParam[0] = 127; }).sync({0x1d, 118, 4, 127}));
        // Carries block, byte index and value: block 1, byte 8 is distortionParam[8].
        add("20 effect parameter", msg("20 24 01 08 33").sets([](StoreImage &s) { s.fx[1].distortionParam[8] = 0x33; }).sync({0x20, 36, 1, 8, 0x33}));
        add("20 slave wah-wah", msg("20 75 00 04 12").sets([](StoreImage &s) { s.sfx[0].wahWahParam[4] = 0x12; }).sync({0x20, 117, 0, 4, 0x12}));
        add("1E effect selector", msg("1e 23 01 07").sets([](StoreImage &s) { s.fx[0].modeSelect[1] = 7; }).sync({0x1e, 35, 1, 7}));
        // A mod-fx or reverb/delay algorithm brings its default parameters.
        add("1E ZP20 second effect", msg("1e 14 04 02").zp(2).sets([](StoreImage &s) {
            s.fx[1].modeSelect[4] = 2;
            applyFxAlgorithmDefaults(s.fx[1], 4, 2);
        }).sync({0x1e, 20, 4, 2}));
        add("1E slave effect", msg("1e 76 00 09").sets([](StoreImage &s) { s.sfx[1].modeSelect[0] = 9; }).sync({0x1e, 118, 0, 9}));
        add("1E input announced only", msg("1e 05 01 07").sync({0x1e, 5, 1, 7}));
        add("1F effect mode recall", msg("1f 23 05").sets([](StoreImage &s) { s.fx[0].modeId = 5; }).sync({0x1f, 35, 5}));
        // The message names input 5 and unit 1. The announcement instead starts with the first
        // feedback channel, 53, whichever unit is addressed, and gives the input second.
        add("27 input unit 1", msg("27 05 01 7f").sets([](StoreImage &s) { s.in[5].feedBackAssign[1] = 127; }).sync({0x27, 53, 5, 127}));
        // In model 1 the first feedback channel is 42, which shows that the announced number comes
        // from the layout.
        add("27 ZP24 names its feedback channel", msg("27 17 00 7f").zp(1).sets([](StoreImage &s) { s.in[23].feedBackAssign[0] = 127; }).sync({0x27, 42, 23, 127}));
        add("27 output: nothing, no announcement", msg("27 27 00 7f"));
        add("28 feedback switch 6", msg("28 36 06 7f").sets([](StoreImage &s) { s.fb[1].peqSwitch[6] = 127; }).sync({0x28, 54, 6, 127}));
        // Three bytes ending in 0x64 clear all members of the DCA. A fourth byte turns the message
        // into a single member and its value, as in the rows below.
        add("2A clear DCA 1", msg("2a 37 64").with([](StoreImage &s) {
            std::memset(s.dca[0].member, 1, sizeof s.dca[0].member);
        }).sets([](StoreImage &s) { std::memset(s.dca[0].member, 0, sizeof s.dca[0].member); }).sync({0x2a, 55, 100}));
        // In model 2 main is channel 29, so only the first 30 bytes of the member array are
        // cleared. The setup fills the whole array with ones, so a clear that goes further shows.
        add("2A clear ZP20 keeps members past main", msg("2a 22 64").zp(2).with([](StoreImage &s) {
            std::memset(s.dca[1].member, 1, sizeof s.dca[1].member);
        }).sets([](StoreImage &s) { std::memset(s.dca[1].member, 0, 30); }).sync({0x2a, 34, 100}));
        add("2A member", msg("2a 38 05 7f").sets([](StoreImage &s) { s.dca[1].member[5] = 127; }).sync({0x2a, 56, 5, 127}));
        add("2A main member", msg("2a 38 33 7f").sets([](StoreImage &s) { s.dca[1].member[51] = 127; }).sync({0x2a, 56, 51, 127}));
        // The send tables are indexed by row first and by channel - 100 second.
        add("31 slave input aux 7", msg("31 64 07 7f").sets([](StoreImage &s) { s.send.slaveSendAux[7][0] = 127; }).sync({0x31, 100, 7, 127}));
        add("31 slave digital announced only", msg("31 74 00 7f").sync({0x31, 116, 0, 127}));
        add("32 slave input pfl", msg("32 64 7f").sets([](StoreImage &s) { s.send.slaveSendPfl[0] = 127; }).sync({0x32, 100, 127}));
        add("32 slave digital pfl", msg("32 74 7f").sets([](StoreImage &s) { s.send.slaveSendPfl[16] = 127; }).sync({0x32, 116, 127}));
        add("32 master channel announced only", msg("32 05 7f").sync({0x32, 5, 127}));
        // Writes the same table as message 12 does for slave inputs and outputs.
        add("33 slave output right", msg("33 7e 01 7f").sets([](StoreImage &s) { s.send.slaveSendLR[1][26] = 127; }).sync({0x33, 126, 1, 127}));
        add("34 slave effect sub 4", msg("34 75 03 7f").sets([](StoreImage &s) { s.send.slaveSendOut[3][17] = 127; }).sync({0x34, 117, 3, 127}));
        add("35 slave input aux level", msg("35 64 02 5a").sets([](StoreImage &s) { s.send.slaveSendAuxLevel[2][0] = 90; }).sync({0x35, 100, 2, 90}));
        add("36 slave input 16 effect level", msg("36 73 03 c8").sets([](StoreImage &s) { s.send.slaveSendFxLevel[3][15] = 200; }).sync({0x36, 115, 3, 200}));
        add("36 slave effect 1 effect level", msg("36 75 00 c8").sets([](StoreImage &s) { s.send.slaveSendFxLevel[0][17] = 200; }).sync({0x36, 117, 0, 200}));
        add("36 slave output 8 effect level", msg("36 7e 03 5a").sets([](StoreImage &s) { s.send.slaveSendFxLevel[3][26] = 90; }).sync({0x36, 126, 3, 90}));
        add("36 slave digital announced only", msg("36 74 00 7f").sync({0x36, 116, 0, 127}));
        // The bridge tables also put the row first, but use the master channel number as the
        // column. The announcement leaves the value out and ends after the row.
        add("37 main to slave output 8", msg("37 33 07 7f").sets([](StoreImage &s) { s.send.bridgeOut[7][51] = 127; }).sync({0x37, 51, 7}));
        add("38 input 32 to slave effect 2", msg("38 1f 01 7f").sets([](StoreImage &s) { s.send.bridgeFx[1][31] = 127; }).sync({0x38, 31, 1}));
        add("38 digital announced only", msg("38 20 01 7f").sync({0x38, 32, 1}));
        add("39 main pfl", msg("39 33 7f").sets([](StoreImage &s) { s.send.bridgePfl[51] = 127; }).sync({0x39, 51, 127}));
        add("39 feedback channel announced only", msg("39 35 7f").sync({0x39, 53, 127}));
    }
    void parameterMessages() { run(); }

    // ---- the same messages relayed from the slave unit ----
    void relayedMessages_data()
    {
        // Relayed messages store into slave records only. A master channel in one of them is
        // either announced without a store or passed over.
        addColumns();
        // The fader is the exception among relayed messages: it is stored silently, while mute in
        // the row further down is stored and announced.
        add("01 slave input, no announcement", msg("01 64 80").slave().sets([](StoreImage &s) { s.sin[0].fader = 128; }));
        add("01 slave effect", msg("01 76 10").slave().sets([](StoreImage &s) { s.sfx[1].fader = 16; }));
        add("01 slave output", msg("01 7e 10").slave().sets([](StoreImage &s) { s.sout[7].fader = 16; }));
        add("01 master channel: nothing", msg("01 05 10").slave());
        add("02 slave digital", msg("02 74 7f").slave().sets([](StoreImage &s) { s.sin[16].mute = 127; }).sync({2, 116, 127}));
        add("02 master channel announced only", msg("02 05 7f").slave().sync({2, 5, 127}));
        add("03 slave output", msg("03 77 7f").slave().sets([](StoreImage &s) { s.sout[0].pfl = 127; }).sync({3, 119, 127}));
        add("04 slave effect", msg("04 75 00 64").slave().sets([](StoreImage &s) { s.sfx[0].lowCutFreq = 100; }).sync({4, 117, 100}));
        add("05 slave input", msg("05 64 4e 20").slave().sets([](StoreImage &s) { s.sin[0].highCutFreq = 20000; }).sync({5, 100, 20000}));
        add("06 slave output", msg("06 7e 01").slave().sets([](StoreImage &s) { s.sout[7].lowCutType = 1; }).sync({6, 126, 1}));
        add("07 slave input", msg("07 64 02").slave().sets([](StoreImage &s) { s.sin[0].highCutType = 2; }).sync({7, 100, 2}));
        add("08 slave effect", msg("08 76 7f").slave().sets([](StoreImage &s) { s.sfx[1].eqOn = 127; }).sync({8, 118, 127}));
        add("09 slave output band 10", msg("09 7e 0a 84 0f 07 d0").slave().sets([](StoreImage &s) {
            s.sout[7].eqGain[10] = 132;
            s.sout[7].eqQ[10] = 15;
            s.sout[7].eqFreq[10] = 2000;
        }).sync({9, 126, 10, 132, 15, 7, 208}));
        add("09 slave input band 4", msg("09 64 04 84 0f 07 d0").slave().sets([](StoreImage &s) {
            s.sin[0].eqGain[4] = 132;
            s.sin[0].eqQ[4] = 15;
            s.sin[0].eqFreq[4] = 2000;
        }).sync({9, 100, 4, 132, 15, 7, 208}));
        add("0A slave output", msg("0a 77 7f").slave().sets([](StoreImage &s) { s.sout[0].compOn = 127; }).sync({10, 119, 127}));
        // All six values reach the record here, in contrast to the master's message for the same
        // channel. The announcement still stops after four.
        add("0B slave input all six", msg("0b 64 01 02 03 04 05 06").slave().sets([](StoreImage &s) {
            Input_Param &r = s.sin[0];
            r.compThreshold = 1;
            r.compRatio = 2;
            r.compAttack = 3;
            r.compRelease = 4;
            r.compGain = 5;
            r.compType = 6;
        }).sync({11, 100, 1, 2, 3, 4, 0}));
        add("0B slave output all six", msg("0b 77 01 02 03 04 05 06").slave().sets([](StoreImage &s) {
            Output_Param &r = s.sout[0];
            r.compThreshold = 1;
            r.compRatio = 2;
            r.compAttack = 3;
            r.compRelease = 4;
            r.compGain = 5;
            r.compType = 6;
        }).sync({11, 119, 1, 2, 3, 4, 0}));
        add("0C slave input", msg("0c 65 7f").slave().sets([](StoreImage &s) { s.sin[1].gateOn = 127; }).sync({12, 101, 127}));
        add("0D slave input", msg("0d 65 01 02 03 04").slave().sets([](StoreImage &s) {
            s.sin[1].gateThreshold = 1;
            s.sin[1].gateAttack = 2;
            s.sin[1].gateHold = 3;
            s.sin[1].gateRelease = 4;
        }).sync({13, 101, 1, 2, 3, 4, 0}));
        add("0E slave input", msg("0e 64 00 20").slave().sets([](StoreImage &s) { s.sin[0].delay = 32; }).sync({14, 100, 0, 32}));
        add("0E slave output left", msg("0e 7e 00 20").slave().sets([](StoreImage &s) { s.sout[7].delayLeft = 32; }).sync({14, 126, 0, 32}));
        add("0F slave input", msg("0f 64 00 01").slave().sets([](StoreImage &s) { s.sin[0].lowShelf = 1; }).sync({15, 100, 0, 1}));
        add("10 slave output", msg("10 7e 20").slave().sets([](StoreImage &s) { s.sout[7].pan = 32; }).sync({16, 126, 32}));
        add("11 slave input", msg("11 64 03 20").slave().sets([](StoreImage &s) { s.sin[0].fxSendLevel[3] = 32; }).sync({17, 100, 3, 32}));
        add("12 slave input", msg("12 64 01 7f").slave().sets([](StoreImage &s) { s.send.slaveSendLR[1][0] = 127; }).sync({18, 100, 1, 127}));
        add("12 slave effect", msg("12 76 00 7f").slave().sets([](StoreImage &s) { s.sfx[1].mainAssign = 127; }).sync({18, 118, 0, 127}));
        add("13 slave effect", msg("13 75 07 7f").slave().sets([](StoreImage &s) { s.sfx[0].subAssign[7] = 127; }).sync({19, 117, 7, 127}));
        add("16 slave input", msg("16 64 7f").slave().sets([](StoreImage &s) { s.sin[0].phantom48V = 127; }).sync({22, 100, 127}));
        add("18 slave output", msg("18 7e 7f").slave().sets([](StoreImage &s) { s.sout[7].phaseInvert = 127; }).sync({24, 126, 127}));
        // Phase is kept for slave outputs; for a slave input the message is announced only.
        add("18 slave input announced only", msg("18 64 7f").slave().sync({24, 100, 127}));
        add("19 slave input", msg("19 73 50").slave().sets([](StoreImage &s) { s.sin[15].inputGain = 80; }).sync({25, 115, 80}));
        add("19 slave digital announced only", msg("19 74 50").slave().sync({25, 116, 80}));
        add("31 slave output", msg("31 7e 07 7f").slave().sets([](StoreImage &s) { s.send.slaveSendAux[7][26] = 127; }).sync({0x31, 126, 7, 127}));
        add("32 slave effect", msg("32 76 7f").slave().sets([](StoreImage &s) { s.send.slaveSendPfl[18] = 127; }).sync({0x32, 118, 127}));
        add("32 slave digital", msg("32 74 7f").slave().sets([](StoreImage &s) { s.send.slaveSendPfl[16] = 127; }).sync({0x32, 116, 127}));
        add("33 slave input", msg("33 64 00 7f").slave().sets([](StoreImage &s) { s.send.slaveSendLR[0][0] = 127; }).sync({0x33, 100, 0, 127}));
        add("34 slave input", msg("34 64 03 7f").slave().sets([](StoreImage &s) { s.send.slaveSendOut[3][0] = 127; }).sync({0x34, 100, 3, 127}));
        add("35 slave output", msg("35 7e 07 c8").slave().sets([](StoreImage &s) { s.send.slaveSendAuxLevel[7][26] = 200; }).sync({0x35, 126, 7, 200}));
        add("36 slave input", msg("36 64 00 c8").slave().sets([](StoreImage &s) { s.send.slaveSendFxLevel[0][0] = 200; }).sync({0x36, 100, 0, 200}));
        add("36 slave effect 2", msg("36 76 01 c8").slave().sets([](StoreImage &s) { s.send.slaveSendFxLevel[1][18] = 200; }).sync({0x36, 118, 1, 200}));
        add("36 slave output 1", msg("36 77 02 40").slave().sets([](StoreImage &s) { s.send.slaveSendFxLevel[2][19] = 64; }).sync({0x36, 119, 2, 64}));
        add("36 slave digital announced only", msg("36 74 03 40").slave().sync({0x36, 116, 3, 64}));
        // Message 3E is handled only in relayed form. The same bytes from the master are among the
        // codes expected as NotHandled.
        add("3E slave input pan", msg("3e 64 40").slave().sets([](StoreImage &s) { s.sin[0].pan = 64; }).sync({0x3e, 100, 64}));
        add("1D slave effect block switch", msg("1d 75 00 7f").slave().sets([](StoreImage &s) { s.sfx[0].wahWahParam[0] = 127; }).sync({0x1d, 117, 0, 127}));
        add("1D master effect announced only", msg("1d 23 00 7f").slave().sync({0x1d, 35, 0, 127}));
        // As with the master effects, selecting a reverb or delay algorithm also loads its default
        // parameters.
        add("1E slave effect selector", msg("1e 76 03 05").slave().sets([](StoreImage &s) {
            s.sfx[1].modeSelect[3] = 5;
            applyFxAlgorithmDefaults(s.sfx[1], 3, 5);
        }).sync({0x1e, 118, 3, 5}));
        add("1F slave effect mode recall", msg("1f 75 03").slave().sets([](StoreImage &s) { s.sfx[0].modeId = 3; }).sync({0x1f, 117, 3}));
        add("20 slave effect parameter", msg("20 75 03 0b 44").slave().sets([](StoreImage &s) { s.sfx[0].reverbDelayParam[11] = 0x44; }).sync({0x20, 117, 3, 11, 0x44}));
        add("20 slave output announced only", msg("20 77 03 01 44").slave().sync({0x20, 119, 3, 1, 0x44}));
        add("3E slave digital announced only", msg("3e 74 40").slave().sync({0x3e, 116, 64}));
    }
    void relayedMessages() { run(); }

    // ---- bulk rows (F2) ----
    void bulkRows_data()
    {
        addColumns();
        for (int model = 0; model < 3; ++model) {
            // The row lengths below come from layout constants, so the layout must be set while
            // the data is built. The edits read the same constants later, when run() has reset the
            // store to the case's own model.
            A::assignModelLayout(model);
            const int channels = A::mainChannel + 1;
            // One byte per channel up to and including main, then eight DCA faders starting at
            // 200. In model 0 that is 52 + 8 bytes, and the last channel value is 1 + 3 * 51 =
            // 154. The whole row gives one announcement, which names the main channel.
            add(qPrintable(QStringLiteral("F2 01 00 master faders ZP%1").arg(model)),
                msg(cat("f2 01 00", ramp(channels, 1, 3) + ramp(8, 200))).zp(model).sets([](StoreImage &s) {
                    for (int i = 0; i <= A::mainChannel; ++i) {
                        const int v = (1 + 3 * i) & 0xFF;
                        // The order of the tests matters: inputs, effects and outputs lie one
                        // after the other in the numbering, and each branch subtracts the first
                        // channel of its own group.
                        if (i <= A::stereo2Channel)
                            s.in[i].fader = v;
                        else if (i <= A::lastEffChannel)
                            s.fx[i - A::effChannel1].fader = v;
                        else
                            s.out[i - A::subChannel1].fader = v;
                    }
                    for (int k = 0; k < 8; ++k)
                        s.dca[k].fader = quint8(200 + k);
                }).sync({1, A::mainChannel, 0xf2}));
            const int sends = A::lastEffChannel + 1;
            // The aux row covers inputs and effects, 39 channels in model 0. Unlike the other rows
            // it is announced once per channel, in ascending order, which the loop below builds
            // up.
            Case aux = msg(cat("f2 14 05", ramp(sends, 10))).zp(model).sets([](StoreImage &s) {
                for (int i = 0; i <= A::lastEffChannel; ++i)
                    (i <= A::stereo2Channel ? s.in[i].auxSendLevel[5] : s.fx[i - A::effChannel1].auxSendLevel[5]) = 10 + i;
            });
            for (int i = 0; i < sends; ++i)
                aux.sync({0xf2, i, 0x14});
            add(qPrintable(QStringLiteral("F2 14 aux row, one announcement per channel ZP%1").arg(model)), aux);
            // The effect send row covers only the mono inputs, and a single announcement names the
            // last of them.
            add(qPrintable(QStringLiteral("F2 11 effect send row ZP%1").arg(model)),
                msg(cat("f2 11 02", ramp(A::lastInputChannel + 1, 40))).zp(model).sets([](StoreImage &s) {
                    for (int i = 0; i <= A::lastInputChannel; ++i)
                        s.in[i].fxSendLevel[2] = 40 + i;
                }).sync({0xf2, A::lastInputChannel, 0x11}));
        }
        // The loop leaves the layout of model 2 behind; this puts model 0 back.
        A::assignModelLayout(0);

        // 27 bytes from 50 up: 17 inputs including the digital one (50 to 66), two effects (67 and
        // 68) and eight outputs (69 to 76).
        const QByteArray slaveFaders = ramp(27, 50);
        Edit slaveFaderStore = [](StoreImage &s) {
            for (int i = 0; i < 17; ++i)
                s.sin[i].fader = 50 + i;
            s.sfx[0].fader = 67;
            s.sfx[1].fader = 68;
            for (int i = 0; i < 8; ++i)
                s.sout[i].fader = 69 + i;
        };
        // The master's row has the selector byte c0 before the values and the relayed one has
        // none. Both fill the same records and make the same announcement.
        add("F2 01 C0 slave faders", msg(cat("f2 01 c0", slaveFaders)).sets(slaveFaderStore).sync({1, 126}));
        add("F2 01 relayed slave faders", msg(cat("f2 01", slaveFaders)).slave().sets(slaveFaderStore).sync({1, 126}));
        // An unknown selector is handled without store or announcement.
        add("F2 01 other row ignored", msg(cat("f2 01 05", ramp(60, 1))));

        // A whole EQ block goes to the named input only, even if it is linked, while a single band
        // of message 09 is written to both partners. The last head byte selects the content: 00 is
        // the full block, 01 just the gains.
        add("F2 09 input whole block, partner untouched",
            msg(cat("f2 09 03 00", eqBytes(5, true))).with(link(3, 4)).sets([](StoreImage &s) {
                eqExpect(s.in[3], 5, true);
            }).sync({0xf2, 3, 9}));
        add("F2 09 effect whole block", msg(cat("f2 09 26 00", eqBytes(5, true))).sets([](StoreImage &s) {
            eqExpect(s.fx[3], 5, true);
        }).sync({0xf2, 38, 9}));
        add("F2 09 sub whole block", msg(cat("f2 09 27 00", eqBytes(15, false))).sets([](StoreImage &s) {
            eqExpect(s.out[0], 15, false);
        }).sync({0xf2, 39, 9}));
        add("F2 09 main whole block", msg(cat("f2 09 33 00", eqBytes(31, false))).sets([](StoreImage &s) {
            eqExpect(s.out[12], 31, false);
        }).sync({0xf2, 51, 9}));
        // In model 2 main is channel 29 and the subs start at 21, hence out[8].
        add("F2 09 ZP20 main", msg(cat("f2 09 1d 00", eqBytes(31, false))).zp(2).sets([](StoreImage &s) {
            eqExpect(s.out[29 - 21], 31, false);
        }).sync({0xf2, 29, 9}));
        add("F2 09 input gains", msg("f2 09 05 01 01 02 03 04 05").sets([](StoreImage &s) {
            for (int b = 0; b < 5; ++b)
                s.in[5].eqGain[b] = b + 1;
        }).sync({0xf2, 5, 9}));
        add("F2 09 main gains", msg(cat("f2 09 33 01", ramp(31, 90))).sets([](StoreImage &s) {
            for (int b = 0; b < 31; ++b)
                s.out[12].eqGain[b] = 90 + b;
        }).sync({0xf2, 51, 9}));
        add("F2 09 other selector announced only", msg(cat("f2 09 05 02", eqBytes(5, true))).sync({0xf2, 5, 9}));
        // The master's EQ blocks are stored for master channels only. Slave blocks are stored when
        // relayed, as the rows below show, except for slave outputs.
        add("F2 09 slave channel at top level announced only", msg(cat("f2 09 64 00", eqBytes(5, true))).sync({0xf2, 100, 9}));
        add("F2 09 feedback channel announced only", msg(cat("f2 09 35 00", eqBytes(5, true))).sync({0xf2, 53, 9}));
        add("F2 09 relayed slave input", msg(cat("f2 09 64 00", eqBytes(5, true))).slave().sets([](StoreImage &s) {
            eqExpect(s.sin[0], 5, true);
        }).sync({0xf2, 100, 9}));
        add("F2 09 relayed slave digital", msg(cat("f2 09 74 00", eqBytes(5, true))).slave().sets([](StoreImage &s) {
            eqExpect(s.sin[16], 5, true);
        }).sync({0xf2, 116, 9}));
        add("F2 09 relayed slave effect", msg(cat("f2 09 76 00", eqBytes(5, true))).slave().sets([](StoreImage &s) {
            eqExpect(s.sfx[1], 5, true);
        }).sync({0xf2, 118, 9}));
        add("F2 09 relayed slave output announced only", msg(cat("f2 09 77 00", eqBytes(11, false))).slave().sync({0xf2, 119, 9}));
        // A relayed message stores full blocks only, so the gains form with selector 01 changes
        // nothing.
        add("F2 09 relayed gains not stored", msg("f2 09 64 01 01 02 03 04 05").slave().sync({0xf2, 100, 9}));
        add("F2 09 relayed master channel announced only", msg(cat("f2 09 05 00", eqBytes(5, true))).slave().sync({0xf2, 5, 9}));

        const QByteArray fxBlock = ramp(47, 1);
        // A 47-byte block is not unpacked by the dispatcher but handed to the sink with the engine
        // number, here 0x24 - 0x23 = 1. The acknowledgement and the window call come before the
        // parsing, the change notice after it.
        add("F2 A0 effect mode block", msg(cat("f2 a0 24 00", fxBlock))
                .call("statusAck").call("enableWindow")
                .call("parseFxModeBlock(1,0," + QString(fxBlock.toHex()) + ")").call("fxModeChanged"));
        add("F2 A0 slave effect mode block", msg(cat("f2 a0 76 00", fxBlock))
                .call("statusAck").call("enableWindow")
                .call("parseFxModeBlock(1,1," + QString(fxBlock.toHex()) + ")").call("fxModeChanged"));
        // Part 4 is stored directly: first the algorithm into modeSelect[3], then the block's
        // twelve parameters. Parts count from 1, so part n belongs to modeSelect[n - 1].
        add("F2 A0 reverb part", msg(cat("f2 a0 23 04 07", ramp(12, 30))).sets([](StoreImage &s) {
            s.fx[0].modeSelect[3] = 7;
            for (int i = 0; i < 12; ++i)
                s.fx[0].reverbDelayParam[i] = quint8(30 + i);
        }).call("statusAck").call("enableWindow").call("fxModeChanged"));
        add("F2 A0 wah-wah part of slave effect", msg(cat("f2 a0 75 01 02", ramp(5, 9))).sets([](StoreImage &s) {
            s.sfx[0].modeSelect[0] = 2;
            for (int i = 0; i < 5; ++i)
                s.sfx[0].wahWahParam[i] = quint8(9 + i);
        }).call("statusAck").call("enableWindow").call("fxModeChanged"));
        add("F2 A0 mode effect part", msg(cat("f2 a0 26 05 03", ramp(9, 60))).sets([](StoreImage &s) {
            s.fx[3].modeSelect[4] = 3;
            for (int i = 0; i < 9; ++i)
                s.fx[3].modeFxParam[i] = quint8(60 + i);
        }).call("statusAck").call("enableWindow").call("fxModeChanged"));
        // A first byte of ff marks this form of the block. Its remaining 46 bytes are stored by
        // the dispatcher itself, without the sink's parser, and modeId keeps the 4 from the setup.
        add("F2 A0 the program's block keeps the mode id", msg(cat("f2 a0 24 00 ff", ramp(46, 1))).with([](StoreImage &s) {
            s.fx[1].modeId = 4;
        }).sets([](StoreImage &s) {
            EFF_Param &r = s.fx[1];
            int k = 1;
            auto put = [&k](quint8 *b, int n) {
                for (int i = 0; i < n; ++i)
                    b[i] = quint8(k++);
            };
            // The sequence of these calls is the order of the fields in the message: 5 + 5 + 9 + 6
            // + 12 + 9 = 46 bytes. As the values count upwards, two swapped blocks would be
            // noticed.
            put(r.modeSelect, 5);
            put(r.wahWahParam, 5);
            put(r.distortionParam, 9);
            put(r.pitchShiftParam, 6);
            put(r.reverbDelayParam, 12);
            put(r.modeFxParam, 9);
        }).call("statusAck").call("enableWindow").call("fxModeChanged"));
        add("F2 A0 the program's block of a slave effect", msg(cat("f2 a0 75 00 ff", QByteArray(46, char(0x33)))).sets([](StoreImage &s) {
            std::memset(s.sfx[0].modeSelect, 0x33, 5);
            std::memset(s.sfx[0].wahWahParam, 0x33, 5);
            std::memset(s.sfx[0].pitchShiftParam, 0x33, 6);
            std::memset(s.sfx[0].modeFxParam, 0x33, 9);
            std::memset(s.sfx[0].distortionParam, 0x33, 9);
            std::memset(s.sfx[0].reverbDelayParam, 0x33, 12);
        }).call("statusAck").call("enableWindow").call("fxModeChanged"));
        // A part above 5 stores nothing but is still acknowledged and reported as a change. A
        // channel that is no effect, in the next row, is acknowledged without the change notice.
        add("F2 A0 part above 5", msg("f2 a0 23 06 01 02").call("statusAck").call("enableWindow").call("fxModeChanged"));
        add("F2 A0 no effect channel", msg("f2 a0 05 00").call("statusAck").call("enableWindow"));

        // Resets a whole group. In model 2 group 2 is inputs 8 to 15; each gets its own index as
        // slot, and its entry in autoMixSlots becomes 100. The setup's value 3 shows that the
        // entries outside the group stay. The two trailing bytes have no influence.
        add("F2 F8 group 2 on ZP20", msg("f2 f8 02 11 22").zp(2).with([](StoreImage &s) {
            for (int &v : s.autoMixSlots)
                v = 3;
        }).sets([](StoreImage &s) {
            for (int i = 8; i <= 15; ++i) {
                s.in[i].autoMixFlag = 160;
                s.in[i].autoMixGroup = 2;
                s.in[i].autoMixSlot = i;
                s.autoMixSlots[i] = 100;
            }
        }).sync({0xf2, 0, 0xf8}));
        // In model 0 a group has 16 inputs, so group 1 is 0 to 15.
        add("F2 F8 group 1 on ZP32", msg("f2 f8 01").with([](StoreImage &s) {
            for (int &v : s.autoMixSlots)
                v = 3;
        }).sets([](StoreImage &s) {
            for (int i = 0; i <= 15; ++i) {
                s.in[i].autoMixFlag = 160;
                s.in[i].autoMixGroup = 1;
                s.in[i].autoMixSlot = i;
                s.autoMixSlots[i] = 100;
            }
        }).sync({0xf2, 0, 0xf8}));
        add("F2 F8 other group announced only", msg("f2 f8 03").sync({0xf2, 0, 0xf8}));
    }
    void bulkRows() { run(); }

    // ---- copies, EQ resets, links, link mode, foot switch, MP3, auto mixer ----
    void channelOperations_data()
    {
        addColumns();
        // Gives every record its own values and links 3 with 4. The partner fields have to be set
        // after the fills, which overwrite them.
        Edit copySetup = [](StoreImage &s) {
            fillInput(s.in[0], 1000);
            fillInput(s.in[3], 3000);
            fillInput(s.in[4], 4000);
            fillInput(s.in[5], 5000);
            s.in[0].linkPartner = 100;
            s.in[3].linkPartner = 4;
            s.in[4].linkPartner = 3;
            s.in[5].linkPartner = 100;
        };
        // Targets 3 and 5 take input 0 but keep their mute, pfl, fader and link. Input 4 is no
        // target, but it follows because it is linked to 3.
        Edit copyResult = [](StoreImage &s) {
            for (int t : {3, 5}) {
                const Input_Param kept = s.in[t];
                s.in[t] = s.in[0];
                s.in[t].mute = kept.mute;
                s.in[t].pfl = kept.pfl;
                s.in[t].fader = kept.fader;
                s.in[t].linkPartner = kept.linkPartner;
            }
            // Has to come after the loop, since input 4 copies the already updated input 3. It
            // therefore also takes over the mute, pfl and fader of 3, and keeps only its pan,
            // delay, assignment and link.
            const Input_Param own = s.in[4];
            s.in[4] = s.in[3];
            s.in[4].linkPartner = own.linkPartner;
            s.in[4].pan = own.pan;
            s.in[4].delay = own.delay;
            s.in[4].assignLeft = own.assignLeft;
            s.in[4].assignRight = own.assignRight;
        };
        // The first byte after the code is the source and all further ones are targets. What is
        // refreshed afterwards depends on the page on screen; copyDone comes last in each case.
        add("F6 input copy with linked target, overview",
            msg("f6 00 03 05").with(copySetup).sets(copyResult).call("updateOverview").call("copyDone"));
        add("F6 input copy, home page", msg("f6 00 03 05").shown(ReceiveSink::HomePage).with(copySetup)
                .sets(copyResult).call("showHomeChannel(0)").call("copyDone"));
        // Targets 40 and 51 are out[1] and out[12]. With the slave home page on screen neither the
        // overview nor the home page is refreshed, so copyDone is the only call.
        add("F6 sub copy keeps target switches and fader", msg("f6 27 28 33").with([](StoreImage &s) {
            fillOutput(s.out[0], 100);
            fillOutput(s.out[1], 200);
            fillOutput(s.out[12], 300);
        }).sets([](StoreImage &s) {
            for (int t : {1, 12}) {
                const Output_Param kept = s.out[t];
                s.out[t] = s.out[0];
                s.out[t].mute = kept.mute;
                s.out[t].pfl = kept.pfl;
                s.out[t].fader = kept.fader;
            }
        }).shown(ReceiveSink::SlaveHomePage).call("copyDone"));
        // The copy is still finished with a refresh and copyDone, though no record changes.
        add("F6 effect source copies nothing", msg("f6 23 24").with([](StoreImage &s) { fillInput(s.in[0], 7); })
                .call("updateOverview").call("copyDone"));

        // Both linked inputs are reset, and the partner's reload is called before that of the
        // channel in the message. There is no announcement in any of these resets.
        add("FD linked input, home page", msg("fd 05").with(link(5, 6)).shown(ReceiveSink::HomePage).sets([](StoreImage &s) {
            defaults(s.in[5], 5);
            defaults(s.in[6], 5);
        }).call("reloadHomeEq(6)").call("reloadHomeEq(5)"));
        // With the overview on screen the store is reset without a reload call.
        add("FD input, overview", msg("fd 01").sets([](StoreImage &s) { defaults(s.in[1], 5); }));
        add("FD effect", msg("fd 26").shown(ReceiveSink::HomePage).sets([](StoreImage &s) { defaults(s.fx[3], 5); })
                .call("reloadHomeEq(38)"));
        // The number of bands depends on the channel: 5 for inputs and effects, 15 for subs and
        // aux buses, 31 for main and 11 for slave outputs.
        add("FD aux bus, slave untouched", msg("fd 2b").shown(ReceiveSink::HomePage).sets([](StoreImage &s) {
            defaults(s.out[4], 15);
        }).call("reloadHomeEq(43)"));
        add("FD main", msg("fd 33").sets([](StoreImage &s) { defaults(s.out[12], 31); }));
        add("FD slave input", msg("fd 64").shown(ReceiveSink::SlaveHomePage).sets([](StoreImage &s) {
            defaults(s.sin[0], 5);
        }).call("reloadSlaveEq(100)"));
        add("FD slave digital", msg("fd 74").sets([](StoreImage &s) { defaults(s.sin[16], 5); }));
        add("FD slave effect", msg("fd 76").shown(ReceiveSink::SlaveHomePage).sets([](StoreImage &s) {
            defaults(s.sfx[1], 5);
        }).call("reloadSlaveEq(118)"));
        add("FD slave output", msg("fd 77").shown(ReceiveSink::SlaveHomePage).sets([](StoreImage &s) {
            defaults(s.sout[0], 11);
        }).call("reloadSlaveEq(119)"));

        Edit pairSetup = [](StoreImage &s) {
            fillInput(s.in[2], 2000);
            fillInput(s.in[3], 3000);
            s.in[2].linkPartner = 100;
            s.in[3].linkPartner = 100;
        };
        // Input 3 takes over the record of input 2, so the order of the two numbers decides whose
        // settings survive.
        add("FB link 2 with 3", msg("fb 02 03").with(pairSetup).sets(paired(2, 3)).sync({0xfb, 2, 3}).call("updateOverview"));
        // 0x64 = 100 as second number unlinks. Both partner fields are cleared, but the settings
        // copied by the link remain.
        add("FB link then unlink", msg("fb 02 03").then("fb 02 64").with(pairSetup).sets(paired(2, 3)).sets([](StoreImage &s) {
            s.in[2].linkPartner = 100;
            s.in[3].linkPartner = 100;
        }).sync({0xfb, 2, 3}).sync({0xfb, 2, 100}).call("updateOverview").call("updateOverview"));
        // The overview is refreshed only while it is on screen; the announcement is made either
        // way.
        add("FB link on home page", msg("fb 02 03").shown(ReceiveSink::HomePage).with(pairSetup).sets(paired(2, 3))
                .sync({0xfb, 2, 3}));

        // A relink leaves the former partners of both inputs unlinked.
        Edit fourInputs = [](StoreImage &s) {
            for (int i = 0; i < 4; ++i)
                fillInput(s.in[i], 1000 * (i + 1));
            for (int i = 0; i < 4; ++i)
                s.in[i].linkPartner = 100;
        };
        Edit unlinked1 = [](StoreImage &s) { s.in[1].linkPartner = 100; };
        Edit unlinked3 = [](StoreImage &s) { s.in[3].linkPartner = 100; };
        // Input 0 leaves input 1 for input 2. The partner field of 1 must be cleared, or it would
        // go on pointing at an input that no longer points back. Only the new pair is announced,
        // but the freed input has to be reported as touched.
        add("FB relink, the input was linked elsewhere", msg("fb 00 02").with(fourInputs).with(link(0, 1)).sets(unlinked1)
                .sets(paired(0, 2)).sync({0xfb, 0, 2}).call("updateOverview").touches({0, 1, 2}));
        add("FB relink, the partner was linked elsewhere", msg("fb 00 02").with(fourInputs).with(link(2, 3)).sets(unlinked3)
                .sets(paired(0, 2)).sync({0xfb, 0, 2}).call("updateOverview").touches({0, 2, 3}));
        add("FB relink, both were linked elsewhere", msg("fb 00 02").with(fourInputs).with(link(0, 1)).with(link(2, 3)).sets(unlinked1)
                .sets(unlinked3).sets(paired(0, 2)).sync({0xfb, 0, 2}).call("updateOverview").touches({0, 1, 2, 3}));
        // The setup already holds the finished pair, so linking it again must leave every byte as
        // it is and is still announced.
        add("FB relink to the same partner", msg("fb 00 01").with(fourInputs).with(paired(0, 1))
                .sync({0xfb, 0, 1}).call("updateOverview").touches({0, 1}));
        add("FB relink to the same partner, reversed", msg("fb 01 00").with(fourInputs).with(paired(1, 0))
                .sync({0xfb, 1, 0}).call("updateOverview").touches({0, 1}));
        // A partner left over in input 1 would pass the 200 on to input 0. The expectation puts it
        // into input 1 alone.
        add("FB relink, then a fader of the old partner", msg("fb 00 02").then("01 01 c8").with(fourInputs)
                .with(link(0, 1)).sets(unlinked1).sets(paired(0, 2)).sets([](StoreImage &s) { s.in[1].fader = 200; })
                .sync({0xfb, 0, 2}).sync({1, 1, 200}).call("updateOverview"));
        add("FB relink, then a fader of the partner's old partner", msg("fb 00 02").then("01 03 c8").with(fourInputs)
                .with(link(2, 3)).sets(unlinked3).sets(paired(0, 2)).sets([](StoreImage &s) { s.in[3].fader = 200; })
                .sync({0xfb, 0, 2}).sync({1, 3, 200}).call("updateOverview"));
        // 100 in place of the first input clears all links. Every mono input of the model is
        // announced in ascending order, whether or not it was linked, so the number of
        // announcements grows with the layout.
        for (int model = 0; model < 3; ++model) {
            Case all = msg("fb 64").zp(model).with(link(0, 1)).with(link(8, 9)).sets([](StoreImage &s) {
                for (int i = 0; i < 16; ++i)
                    s.in[i].linkPartner = 100;
            });
            // Needed for lastInputChannel in the loop below; run() sets the layout again for the
            // test itself.
            A::assignModelLayout(model);
            for (int i = 0; i <= A::lastInputChannel; ++i)
                all.sync({0xfb, i, 100});
            add(qPrintable(QStringLiteral("FB 64 unlinks every mono input ZP%1").arg(model)), all.call("updateOverview"));
        }
        A::assignModelLayout(0);
        add("FB 64 on home page", msg("fb 64").zp(2).shown(ReceiveSink::HomePage).sync({0xfb, 0, 100}).sync({0xfb, 1, 100})
                .sync({0xfb, 2, 100}).sync({0xfb, 3, 100}).sync({0xfb, 4, 100}).sync({0xfb, 5, 100}).sync({0xfb, 6, 100})
                .sync({0xfb, 7, 100}).sync({0xfb, 8, 100}).sync({0xfb, 9, 100}).sync({0xfb, 10, 100}).sync({0xfb, 11, 100})
                .sync({0xfb, 12, 100}).sync({0xfb, 13, 100}).sync({0xfb, 14, 100}).sync({0xfb, 15, 100}));

        // Changing the mode removes the existing links, here between 4 and 20, without an
        // announcement. The page on screen decides between the overview's link style and the home
        // page's link state.
        add("FC link mode 1, overview", msg("fc 01").with(link(4, 20)).sets([](StoreImage &s) {
            s.linkMode = 1;
            s.in[4].linkPartner = 100;
            s.in[20].linkPartner = 100;
        }).call("updateLinkModeMenu(1)").call("updateOverviewLinkStyle"));
        add("FC link mode 0, home page", msg("fc 00").shown(ReceiveSink::HomePage).with([](StoreImage &s) { s.linkMode = 1; })
                .sets([](StoreImage &s) { s.linkMode = 0; }).call("updateLinkModeMenu(0)").call("updateHomeLinkState"));

        // Channel 36 switches the pair of engines 1 and 2, channel 37 that of 3 and 4. The
        // announcement does not contain the value.
        add("22 engines 1 and 2", msg("22 24 7f").sets([](StoreImage &s) { s.foot12 = 127; }).sync({0x22, 36}));
        add("22 engines 3 and 4", msg("22 25 00").sets([](StoreImage &s) { s.foot34 = 0; }).sync({0x22, 37}));
        add("FE 04 play mode", msg("fe 04 02").sets([](StoreImage &s) { s.mp3PlayMode = 2; }).call("mp3PlayMode(2)"));
        add("FE other ignored", msg("fe 01 02"));
        // This message is taken as handled even while unlinked, whereas fe 04 is dropped in that
        // state.
        add("FE other ignored while unlinked", msg("fe 05").unlinked());

        // Group and slot give the input: in model 0 group 2 starts at 16, so slot 3 is input 19.
        // The last byte, 7, is the channel placed there.
        add("F8 A0 group 2 on ZP32", msg("f8 a0 02 03 07").sets([](StoreImage &s) {
            s.in[19].autoMixFlag = 160;
            s.in[19].autoMixGroup = 2;
            s.in[19].autoMixSlot = 3;
            s.autoMixSlots[19] = 7;
        }).sync({0xf8, 19, 0xa0}));
        // A channel of 100 empties the slot, while the input still gets its flag, group and slot
        // number.
        add("F8 A0 group 1 empty slot", msg("f8 a0 01 02 64").with([](StoreImage &s) { s.autoMixSlots[2] = 9; })
                .sets([](StoreImage &s) {
                    s.in[2].autoMixFlag = 160;
                    s.in[2].autoMixGroup = 1;
                    s.in[2].autoMixSlot = 2;
                    s.autoMixSlots[2] = 100;
                }).sync({0xf8, 2, 0xa0}));
        // In model 2 group 2 starts at 8, so slot 7 is input 15.
        add("F8 A0 group 2 on ZP20", msg("f8 a0 02 07 0f").zp(2).sets([](StoreImage &s) {
            s.in[15].autoMixFlag = 160;
            s.in[15].autoMixGroup = 2;
            s.in[15].autoMixSlot = 7;
            s.autoMixSlots[15] = 15;
        }).sync({0xf8, 15, 0xa0}));
        add("F8 A0 other group", msg("f8 a0 03 00 05").sync({0xf8, 0, 0xa0}));
        add("F8 A1 switch", msg("f8 a1 01").sets([](StoreImage &s) { s.autoMixOn = 1; }).sync({0xf8, 0, 0xa1}));
        add("F8 other", msg("f8 a5").sync({0xf8, 0, 0xa5}));
    }
    void channelOperations() { run(); }

    // ---- indices out of range: the store stays as it was ----
    void outOfRange_data()
    {
        // Index errors are not treated as failures: the result is still Handled and most messages
        // are announced with the unchanged number. Only the store must stay as it was.
        addColumns();
        add("channel 200", msg("01 c8 10").sync({1, 200, 16}));
        add("input band 5", msg("09 00 05 01 02 03 04").sync({9, 0, 5, 1, 2, 3, 4}));
        add("sub band 15", msg("09 27 0f 01 02 03 04").sync({9, 39, 15, 1, 2, 3, 4}));
        add("main band 31", msg("09 33 1f 01 02 03 04").sync({9, 51, 31, 1, 2, 3, 4}));
        add("slave output band 11", msg("09 77 0b 01 02 03 04").sync({9, 119, 11, 1, 2, 3, 4}));
        add("notch band 6", msg("09 35 06 01 02 03 04").sync({9, 53, 6, 1, 2, 3, 4}));
        add("relayed slave input band 5", msg("09 64 05 01 02 03 04").slave().sync({9, 100, 5, 1, 2, 3, 4}));
        // Partner 40 is beyond the mono inputs, so the value goes to input 5 alone and nothing is
        // written through the bad index.
        add("bad partner skipped", msg("01 05 10").with([](StoreImage &s) { s.in[5].linkPartner = 40; })
                .sets([](StoreImage &s) { s.in[5].fader = 16; }).sync({1, 5, 16}));
        add("partner 255 skipped", msg("16 05 7f").with([](StoreImage &s) { s.in[5].linkPartner = 255; })
                .sets([](StoreImage &s) { s.in[5].phantom48V = 127; }).sync({22, 5, 127}));
        add("output delay side 2", msg("0e 27 02 00 10").sync({14, 39, 2, 16}));
        add("slave output delay side 2", msg("0e 77 02 10").sync({14, 119, 2, 16}));
        add("shelf 2", msg("0f 00 02 01").sync({15, 0, 2, 1}));
        add("effect send 4", msg("11 00 04 10").sync({17, 0, 4, 16}));
        add("input side 2", msg("12 00 02 7f").sync({18, 0, 2, 127}));
        add("slave input side 2", msg("12 64 02 7f").sync({18, 100, 2, 127}));
        add("input group 8", msg("13 00 08 7f").sync({19, 0, 8, 127}));
        // Neither of the two linked inputs may take the value, so the limit applies before the
        // partner is looked at.
        add("input group 5, linked", msg("13 00 05 7f").with(link(0, 1)).sync({19, 0, 5, 127}));
        add("effect group 4", msg("13 23 04 7f").sync({19, 35, 4, 127}));
        add("effect side 5", msg("12 23 05 7f").sync({18, 35, 5, 127}));
        add("feedback side 9", msg("12 35 09 7f").sync({18, 53, 9, 127}));
        add("slave effect side 2", msg("12 75 02 7f").sync({18, 117, 2, 127}));
        add("relayed slave effect side 2", msg("12 75 02 7f").slave().sync({18, 117, 2, 127}));
        add("output group 2", msg("13 27 02 7f").sync({19, 39, 2, 127}));
        add("feedback group 4", msg("13 35 04 7f").sync({19, 53, 4, 127}));
        add("relayed slave group 8", msg("13 64 08 7f").slave().sync({19, 100, 8, 127}));
        add("input aux 8", msg("14 00 08 10").sync({20, 0, 8, 16}));
        add("feedback aux 8", msg("14 35 08 10").sync({20, 53, 8, 16}));
        add("pre-fader aux 8", msg("15 00 08 7f").sync({21, 0, 8, 127}));
        add("effect block type 5", msg("1d 23 05 7f").sync({0x1d, 35, 5, 127}));
        add("wah-wah byte 5", msg("20 23 00 05 10").sync({0x20, 35, 0, 5, 16}));
        add("reverb byte 12", msg("20 23 03 0c 10").sync({0x20, 35, 3, 12, 16}));
        add("feedback unit 2", msg("27 00 02 7f").sync({0x27, 53, 0, 127}));
        add("feedback switch 7", msg("28 35 07 7f").sync({0x28, 53, 7, 127}));
        // Main, channel 51, is the last possible member, so 52 is the first one refused.
        add("DCA member 52", msg("2a 37 34 7f").sync({0x2a, 55, 52, 127}));
        add("DCA message for an input", msg("2a 05 64").sync({0x2a, 5, 100}));
        add("slave aux row 8", msg("31 64 08 7f").sync({0x31, 100, 8, 127}));
        add("slave side 2", msg("33 64 02 7f").sync({0x33, 100, 2, 127}));
        add("slave sub row 4", msg("34 64 04 7f").sync({0x34, 100, 4, 127}));
        add("slave aux level row 8", msg("35 64 08 7f").sync({0x35, 100, 8, 127}));
        add("slave effect row 4", msg("36 64 04 7f").sync({0x36, 100, 4, 127}));
        add("slave effect row 5 of a slave output", msg("36 7e 04 7f").sync({0x36, 126, 4, 127}));
        add("bridge output row 8", msg("37 00 08 7f").sync({0x37, 0, 8}));
        add("bridge output past main", msg("37 34 00 7f").sync({0x37, 52, 0}));
        add("bridge effect row 2", msg("38 00 02 7f").sync({0x38, 0, 2}));
        // In model 2 the mono inputs end at 15, so 16 is refused although the table has room for
        // it in model 0.
        add("bridge effect ZP20 input 16", msg("38 10 00 7f").zp(2).sync({0x38, 16, 0}));
        add("bridge pfl past main", msg("39 34 7f").sync({0x39, 52, 127}));
        add("effect send row 4", msg(cat("f2 11 04", ramp(32, 1))).sync({0xf2, 31, 0x11}));
        // The row index is refused, but each of the 39 channels is announced as for a valid row.
        Case aux = msg(cat("f2 14 08", ramp(39, 1)));
        for (int i = 0; i < 39; ++i)
            aux.sync({0xf2, i, 0x14});
        add("aux send row 8", aux);
        add("effect mode for a sub", msg(cat("f2 a0 27 00", ramp(47, 1))).call("statusAck").call("enableWindow"));
        add("auto-mix group 0", msg("f2 f8 00").sync({0xf2, 0, 0xf8}));
        // Targets 35 and 255 are skipped one by one, and the copy still ends in its usual calls.
        add("copy to effect and 255", msg("f6 00 23 ff").with([](StoreImage &s) { fillInput(s.in[0], 5); })
                .call("updateOverview").call("copyDone"));
        add("sub copied to an input", msg("f6 27 22").with([](StoreImage &s) { fillOutput(s.out[0], 5); })
                .call("updateOverview").call("copyDone"));
        // The target itself is copied and keeps the bad partner number 99; only the further copy
        // to that partner is left out.
        add("copy target with bad partner", msg("f6 00 03").with([](StoreImage &s) {
            fillInput(s.in[0], 10);
            s.in[0].linkPartner = 100;
            s.in[3].linkPartner = 99;
        }).sets([](StoreImage &s) {
            const Input_Param kept = s.in[3];
            s.in[3] = s.in[0];
            s.in[3].mute = kept.mute;
            s.in[3].pfl = kept.pfl;
            s.in[3].fader = kept.fader;
            s.in[3].linkPartner = 99;
        }).call("updateOverview").call("copyDone"));
        // No reload is called either, although the home page is on screen.
        add("EQ reset feedback", msg("fd 35").shown(ReceiveSink::HomePage));
        add("EQ reset DCA", msg("fd 37").shown(ReceiveSink::HomePage));
        add("EQ reset 200", msg("fd c8").shown(ReceiveSink::SlaveHomePage));
        add("EQ reset input with bad partner", msg("fd 05").with([](StoreImage &s) { s.in[5].linkPartner = 60; })
                .sets([](StoreImage &s) { defaults(s.in[5], 5); }));
        // Only mono inputs can be linked. For any other number the whole message is passed over,
        // without announcement or refresh, as in the next two rows.
        add("link the digital channel", msg("fb 20 05"));
        add("link to the digital channel", msg("fb 02 20"));
        add("link ZP20 input 16", msg("fb 10 01").zp(2));
        // Input 2 is unlinked normally, while the old partner 77 is left alone since no such input
        // exists.
        add("unlink with bad old partner", msg("fb 02 64").with([](StoreImage &s) { s.in[2].linkPartner = 77; })
                .sets([](StoreImage &s) { s.in[2].linkPartner = 100; }).sync({0xfb, 2, 100}).call("updateOverview"));
        // A refused slot or channel is announced with channel 0, because no input was determined.
        add("auto-mix group 1 slot 16", msg("f8 a0 01 10 05").sync({0xf8, 0, 0xa0}));
        add("auto-mix group 2 slot 16", msg("f8 a0 02 10 05").sync({0xf8, 0, 0xa0}));
        add("auto-mix ZP20 group 2 slot 8", msg("f8 a0 02 08 05").zp(2).sync({0xf8, 0, 0xa0}));
        add("auto-mix channel 32", msg("f8 a0 01 00 20").sync({0xf8, 0, 0xa0}));
    }
    void outOfRange() { run(); }

    // ---- a message one byte shorter than its layout is dropped ----
    void shortMessages_data()
    {
        addColumns();
        // Each entry has its full length, and the loop below removes the last byte. Both delay
        // layouts and both DCA forms are listed, as their lengths differ. 2a 37 05 7f becomes
        // three bytes whose last is not 0x64, so it must not pass for a clear.
        const char *const master[] = {
            "01 05 10", "02 05 10", "03 05 10", "04 05 00 64", "05 05 00 64", "06 05 01", "07 05 01",
            "08 05 7f", "09 05 00 01 02 03 04", "0a 05 7f", "0b 05 01 02 03 04 05 06", "0c 05 7f",
            "0d 05 01 02 03 04", "0e 05 00 10", "0e 33 00 01 2c", "0f 05 00 01", "10 05 10", "11 05 00 10",
            "12 05 00 7f", "13 05 00 7f", "14 05 00 10", "15 05 00 7f", "16 05 7f", "17 05 01", "18 05 7f",
            "19 05 10", "1d 23 00 7f", "20 23 00 01 10", "27 05 00 7f", "28 35 00 7f", "2a 37 64",
            "2a 37 05 7f", "31 64 00 7f", "32 64 7f", "33 64 00 7f", "34 64 00 7f", "35 64 00 7f",
            "36 64 00 7f", "37 00 00 7f", "38 00 00 7f", "39 00 7f", "1e 23 01 07", "f6 00", "fd 05", "fb 64", "fb 02 03",
            "fc 01", "22 24 7f", "fe 04 02", "f8 a0", "f8 a0 01 00 05", "f8 a1 01", "f2 01 05", "f2 09 05 00",
            "f2 11 00", "f2 14 00", "f2 a0 05 00", "f2 f8 01"};
        for (const char *m : master) {
            QByteArray p = QByteArray::fromHex(m);
            p.chop(1);
            // Linking 5 and 6 makes a partial store visible in either record. Dropped also means
            // no announcement and no sink call.
            add(m, msg(p).gives(ReceiveDispatch::Dropped).with(link(5, 6)));
        }
        const char *const relayed[] = {
            "01 64 10", "02 64 10", "03 64 10", "04 64 00 64", "05 64 00 64", "06 64 01", "07 64 01",
            "08 64 7f", "09 64 00 01 02 03 04", "0a 64 7f", "0b 64 01 02 03 04 05 06", "0c 64 7f",
            "0d 64 01 02 03 04", "0e 64 00 10", "0f 64 00 01", "10 64 10", "11 64 00 10", "12 64 00 7f",
            "13 64 00 7f", "16 64 7f", "18 77 7f", "19 64 10", "31 64 00 7f", "32 64 7f", "33 64 00 7f",
            "34 64 00 7f", "35 64 00 7f", "36 64 00 7f", "3e 64 10", "1d 75 00 7f", "1e 75 00 01",
            "20 75 00 01 10", "f2 09 64 00"};
        for (const char *m : relayed) {
            QByteArray p = QByteArray::fromHex(m);
            p.chop(1);
            add(qPrintable(QStringLiteral("relayed %1").arg(m)), msg(p).slave().gives(ReceiveDispatch::Dropped));
        }
        // Rows and blocks one byte short of the model's counts.
        add("fader row", msg(cat("f2 01 00", ramp(51 + 8, 1))).gives(ReceiveDispatch::Dropped));
        add("slave fader row", msg(cat("f2 01 c0", ramp(26, 1))).gives(ReceiveDispatch::Dropped));
        add("relayed slave fader row", msg(cat("f2 01", ramp(26, 1))).slave().gives(ReceiveDispatch::Dropped));
        add("effect send row", msg(cat("f2 11 00", ramp(31, 1))).gives(ReceiveDispatch::Dropped));
        // In model 1 inputs and effects make 31 channels. The required length thus follows the
        // model, since model 0 needs 39.
        add("aux send row ZP24", msg(cat("f2 14 00", ramp(30, 1))).zp(1).gives(ReceiveDispatch::Dropped));
        add("input EQ block", msg(cat("f2 09 05 00", eqBytes(5, true).chopped(1))).gives(ReceiveDispatch::Dropped));
        add("main EQ block", msg(cat("f2 09 33 00", eqBytes(31, false).chopped(1))).gives(ReceiveDispatch::Dropped));
        add("main EQ gains", msg(cat("f2 09 33 01", ramp(30, 1))).gives(ReceiveDispatch::Dropped));
        add("relayed slave EQ block", msg(cat("f2 09 64 00", eqBytes(5, true).chopped(1))).slave().gives(ReceiveDispatch::Dropped));
        // No calls are expected, so the length must be checked before the acknowledgement goes
        // out.
        add("effect mode block, no ack", msg(cat("f2 a0 23 00", ramp(46, 1))).gives(ReceiveDispatch::Dropped));
        add("effect mode reverb part, no ack", msg(cat("f2 a0 23 04 01", ramp(11, 1))).gives(ReceiveDispatch::Dropped));
        add("the program's effect mode block", msg(cat("f2 a0 23 00 ff", ramp(45, 1))).gives(ReceiveDispatch::Dropped));
    }
    void shortMessages() { run(); }

    // ---- nothing but the MP3 side message is taken while unlinked ----
    void unlinked_data()
    {
        addColumns();
        // One or more messages from each group of codes. All are long enough to be taken when
        // linked, so only the missing link can cause the drop.
        const char *const master[] = {"01 05 10", "09 00 02 84 0f 07 d0", "19 05 10", "2a 37 64", "39 00 7f",
                                      "f6 00 03", "fd 05", "fb 64", "fc 01", "22 24 7f", "fe 04 02",
                                      "f8 a1 01", "f2 f8 01", "f2 a0 05 00", "f2 09 05 01 01 02 03 04 05"};
        for (const char *m : master)
            add(m, msg(m).unlinked().gives(ReceiveDispatch::Dropped));
        add("relayed 02", msg("02 64 7f").slave().unlinked().gives(ReceiveDispatch::Dropped));
        add("relayed slave fader row", msg(cat("f2 01", ramp(27, 1))).slave().unlinked().gives(ReceiveDispatch::Dropped));
    }
    void unlinked() { run(); }

    // ---- codes handled elsewhere in the window ----
    void otherCodes_data()
    {
        addColumns();
        // NotHandled differs from Dropped: it leaves the message to the caller. An F2 with an
        // unknown second byte, or without one, belongs here too.
        for (const char *m : {"f2 00 01 02", "f2 c0 01", "f2 f5 00", "f2 77", "f2", "f1 f0 7f", "f7 14 32", "ff f7",
                              "e1 01 01 00", "e2 01 01 64 10", "f3 00 00", "1a 00 00", "3e 64 40"})
            add(m, msg(m).gives(ReceiveDispatch::NotHandled));
        // Several of these codes are handled when they come from the master, so the relayed flag
        // alone makes the difference.
        for (const char *m : {"f1 f0 7f", "f2 00 01", "f2 c0 01", "f6 00 01", "fd 64", "fb 64", "f8 a1 01",
                              "fe 04 01", "14 64 00 10", "37 00 00 7f"})
            add(qPrintable(QStringLiteral("relayed %1").arg(m)), msg(m).slave().gives(ReceiveDispatch::NotHandled));
        add("empty", Case().then(QByteArray()).gives(ReceiveDispatch::NotHandled));
    }
    void otherCodes() { run(); }

    // ---- random messages of every code stay inside the store ----
    void randomMessages()
    {
        // The fixed seed repeats the same sequence in every run, so a failure can be reproduced.
        std::mt19937 rng(20240611);
        const QByteArray codes = QByteArray::fromHex("01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f 10 11 12 13 14 15 16 17"
                                                     "18 19 1d 20 22 27 28 2a 31 32 33 34 35 36 37 38 39 3e"
                                                     "f2 f6 f8 fb fc fd fe");
        // Second bytes of the bulk messages that the dispatcher takes.
        const QByteArray blocks = QByteArray::fromHex("01 09 11 14 a0 f8");
        // Mostly numbers on either side of a group border in the channel layout, plus the unlink
        // value 100 and numbers past every group.
        const int interesting[] = {0, 5, 31, 32, 34, 35, 38, 39, 42, 43, 50, 51, 52, 53, 54, 55, 62, 63, 99,
                                   100, 115, 116, 117, 118, 119, 126, 127, 200, 255};
        for (int model = 0; model < 3; ++model) {
            zptest::resetStore(model);
            for (Input_Param &r : A::inputParams)
                r.linkPartner = 100;
            RecordingSink sink;
            ReceiveDispatch dispatch(sink);
            // The store is not reset between rounds, so later messages meet links and slots left
            // by earlier ones.
            for (int round = 0; round < 4000; ++round) {
                QByteArray p;
                p.append(codes[int(rng() % unsigned(codes.size()))]);
                // Up to 69 bytes after the code, enough for a complete model 0 fader row, which
                // needs 2 + 60.
                const int n = int(rng() % 70);
                // About a third of the bytes come from the list, because purely random ones would
                // seldom hit a border.
                for (int i = 0; i < n; ++i)
                    p.append(char(rng() % 3 == 0 ? interesting[rng() % std::size(interesting)] : int(rng())));
                // Replaces the second byte of a bulk message, as few random values would name a
                // known block. The size check matters because a message may consist of the code
                // alone.
                if (quint8(p[0]) == MSG_DATA && p.size() > 1)
                    p[1] = blocks[int(rng() % unsigned(blocks.size()))];
                // Copies, EQ resets and links act differently by page, so the page changes with
                // every message. One message in four, on average, is sent as relayed.
                sink.page = Page(rng() % 5);
                dispatch.dispatch(p, rng() % 4 == 0);
                // linkPartner is used as an index into inputParams, so after any message it must
                // be 100 or a mono input of the current model. The loop covers every input record,
                // including those the model does not use. On failure the message is printed as
                // hex.
                for (int i = 0; i < A::INPUT_COUNT; ++i) {
                    const int lp = A::inputParams[i].linkPartner;
                    QVERIFY2(lp == 100 || (lp >= 0 && lp <= A::lastInputChannel), qPrintable(p.toHex(' ')));
                }
                // The slot table follows the same rule: 100 for empty, otherwise a mono input.
                for (int s : A::autoMixSlots)
                    QVERIFY2(s == 100 || (s >= 0 && s <= A::lastInputChannel), qPrintable(p.toHex(' ')));
                // The recorded lists are not checked here and would otherwise grow over all 4000
                // rounds.
                sink.syncs.clear();
                sink.calls.clear();
            }
        }
    }
};

ZP_CORE_TEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
