// Channel copies in the store: what a copy takes from the source, what the
// target and its link partner keep, and which pairs a copy cannot reach.
#include <QtTest>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "alldata.h"
#include "recordfill.h"
#include "testcore.h"

using A = AllData;

namespace {

// Fields of a record that differ from another's, as int offsets.
template <class R>
QList<int> differing(const R &a, const R &b)
{
    // Reads both records as plain arrays of int, which works only while a record consists of int
    // fields. The result is in ascending order, so lists compared with it must be too.
    QList<int> out;
    const int *pa = reinterpret_cast<const int *>(&a);
    const int *pb = reinterpret_cast<const int *>(&b);
    for (std::size_t k = 0; k < sizeof(R) / sizeof(int); ++k)
        if (pa[k] != pb[k])
            out << int(k);
    return out;
}

template <class R>
int field(const R &r, int k)
{
    return reinterpret_cast<const int *>(&r)[k];
}

// Gives a field's place in the numbering that differing() and field() use: a field 12 bytes into a
// record is number 3 where an int has 4 bytes.
#define FIELD(R, f) int(offsetof(R, f) / sizeof(int))

// The lists below name fields in a readable order, while differing() reports them by offset.
// Sorting makes the two comparable.
QList<int> sorted(QList<int> l)
{
    std::sort(l.begin(), l.end());
    return l;
}

// What an input keeps when another is copied over it. Its link stays its own, so a copy never
// links or unlinks channels.
const QList<int> inputKept = sorted({FIELD(Input_Param, mute), FIELD(Input_Param, pfl), FIELD(Input_Param, fader),
                              FIELD(Input_Param, linkPartner)});
// What the target's link partner keeps. Mute, PFL and fader are absent because a linked pair
// shares them.
const QList<int> partnerKept = sorted({FIELD(Input_Param, linkPartner), FIELD(Input_Param, pan), FIELD(Input_Param, delay),
                                FIELD(Input_Param, assignLeft), FIELD(Input_Param, assignRight)});
const QList<int> busKept = sorted({FIELD(Output_Param, mute), FIELD(Output_Param, pfl), FIELD(Output_Param, fader)});

// A copy of both record tables, taken just before the call under test, so that records which must
// not change can be checked as well.
struct Store {
    Input_Param in[A::INPUT_COUNT];
    Output_Param out[A::OUTPUT_COUNT];
    static Store now()
    {
        Store s;
        std::memcpy(s.in, A::inputParams, sizeof s.in);
        std::memcpy(s.out, A::outputParams, sizeof s.out);
        return s;
    }
};

} // namespace

// Each test fills the records with distinct values, takes a snapshot, copies one channel and
// compares the fields that differ with an exact list. An exact match works both ways: a field
// missed by the copy makes the list longer, and a kept field that was overwritten makes it
// shorter.
class TestChannelCopy : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        zptest::resetStore(0);
        // The records must differ in every kept field. Two equal values would not appear in
        // differing() and the comparison would fail.
        zptest::fillInputAndBusRecords();
    }

    void inputTargetKeepsItsSwitchesFaderAndLink()
    {
        // The link is set both ways and before the snapshot, so record 9 also shows whether the
        // source's partner is left alone.
        A::inputParams[2].linkPartner = 9; // the source's own link is not copied
        A::inputParams[9].linkPartner = 2;
        const Store before = Store::now();
        QVERIFY(A::copyChannelSettings(2, 5));
        // Every other field, 48 V, gain, EQ, dynamics, sends, assigns and
        // the automatic-mixer fields among them, is the source's.
        QCOMPARE(differing(A::inputParams[5], before.in[2]), inputKept);
        // The list above only shows that these fields differ from the source. This loop shows that
        // they still hold the target's own values.
        for (int k : inputKept)
            QCOMPARE(field(A::inputParams[5], k), field(before.in[5], k));
        QCOMPARE(differing(A::inputParams[2], before.in[2]), QList<int>());
        for (int i = 0; i < A::INPUT_COUNT; ++i)
            if (i != 5)
                QCOMPARE(differing(A::inputParams[i], before.in[i]), QList<int>());
    }

    // Which record, if any, follows the target through its link partner.
    void linkPartnerFollows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("partner");
        QTest::addColumn<bool>("follows");
        // Only another mono input of the model in use can follow. Record 16 exists in the store on
        // the ZP20 too, but that model's mono inputs end at 15.
        QTest::newRow("mono partner") << 0 << 5 << 6 << true;
        QTest::newRow("last mono input") << 0 << 5 << 31 << true;
        QTest::newRow("no partner") << 0 << 5 << 100 << false;
        QTest::newRow("linked to itself") << 0 << 5 << 5 << false;
        QTest::newRow("stereo record") << 0 << 5 << 33 << false;
        QTest::newRow("digital record") << 0 << 5 << 32 << false;
        QTest::newRow("past the records") << 0 << 5 << 99 << false;
        QTest::newRow("negative") << 0 << 5 << -1 << false;
        QTest::newRow("ZP20 last mono") << 2 << 3 << 15 << true;
        QTest::newRow("ZP20 beyond its inputs") << 2 << 3 << 16 << false;
        QTest::newRow("ZP24 beyond its inputs") << 1 << 3 << 30 << false;
    }

    void linkPartnerFollows()
    {
        QFETCH(int, model);
        QFETCH(int, target);
        QFETCH(int, partner);
        QFETCH(bool, follows);
        zptest::resetStore(model);
        zptest::fillInputAndBusRecords();
        A::inputParams[1].linkPartner = 0; // the source's own link is not copied
        A::inputParams[0].linkPartner = 1;
        A::inputParams[target].linkPartner = partner;
        // The link back is written only where the partner is a real record: rows such as -1, 99
        // and 100 would otherwise write outside the array.
        if (partner >= 0 && partner < A::INPUT_COUNT && partner != target)
            A::inputParams[partner].linkPartner = target;
        // Taken after the links are set, or they would count as changes made by the copy.
        const Store before = Store::now();

        QVERIFY(A::copyChannelSettings(1, target));
        QCOMPARE(differing(A::inputParams[target], before.in[1]), inputKept);
        for (int i = 0; i < A::INPUT_COUNT; ++i) {
            if (i == target)
                continue;
            if (follows && i == partner) {
                // The target's new record, mute, PFL and fader included,
                // except what the link keeps apart.
                QCOMPARE(differing(A::inputParams[i], A::inputParams[target]), partnerKept);
                for (int k : partnerKept)
                    QCOMPARE(field(A::inputParams[i], k), field(before.in[i], k));
            } else {
                QCOMPARE(differing(A::inputParams[i], before.in[i]), QList<int>());
            }
        }
    }

    void partnerThatIsTheSource()
    {
        A::inputParams[5].linkPartner = 2;
        A::inputParams[2].linkPartner = 5;
        const Store before = Store::now();
        // Record 5 first takes the settings of 2 but keeps its own mute, PFL and fader. Its new
        // record then goes to its partner, which is 2 itself, so only those three fields can
        // change there.
        QVERIFY(A::copyChannelSettings(2, 5));
        // The source takes over the target's mute, PFL and fader; all else stays.
        QCOMPARE(differing(A::inputParams[2], before.in[2]), busKeptOfInput());
        QCOMPARE(A::inputParams[2].mute, before.in[5].mute);
        QCOMPARE(A::inputParams[2].pfl, before.in[5].pfl);
        QCOMPARE(A::inputParams[2].fader, before.in[5].fader);
    }

    void subTargetKeepsItsSwitchesAndFader_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::newRow("SUB2 to SUB1") << 40 << 39;
        QTest::newRow("SUB1 to SUB4") << 39 << 42;
        QTest::newRow("SUB1 to main") << 39 << 51;
    }

    void subTargetKeepsItsSwitchesAndFader()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        const Store before = Store::now();
        QVERIFY(A::copyChannelSettings(source, target));
        // Bus records are counted from SUB1, channel 39 on the ZP32, so the main bus at 51 is
        // record 12.
        const int t = target - A::subChannel1;
        QCOMPARE(differing(A::outputParams[t], before.out[source - A::subChannel1]), busKept);
        for (int k : busKept)
            QCOMPARE(field(A::outputParams[t], k), field(before.out[t], k));
        // A copy between buses must leave the whole input table untouched, byte for byte.
        QCOMPARE(std::memcmp(A::inputParams, before.in, sizeof before.in), 0);
    }

    // A slave input over another slave input, a slave output over another:
    // the target keeps its mute, PFL and fader, nothing else changes.
    void slaveCopiesKeepTheStrip_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::newRow("slave input 1 to 4") << 100 << 103;
        QTest::newRow("slave input 16 to 1") << 115 << 100;
        QTest::newRow("slave output 1 to 8") << 119 << 126;
    }

    void slaveCopiesKeepTheStrip()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        zptest::resetStore(0);
        // The slave tables are filled here, with start values 1000 apart for inputs and a separate
        // range for outputs, so that a record copied from the wrong place shows up.
        for (int i = 0; i < A::SLAVE_INPUT_COUNT; ++i)
            zptest::fillRecord(A::slaveInputParams[i], 1000 * (i + 1));
        for (int i = 0; i < A::SLAVE_OUTPUT_COUNT; ++i)
            zptest::fillRecord(A::slaveOutputParams[i], 100000 + 1000 * i);
        Input_Param inputs[A::SLAVE_INPUT_COUNT];
        Output_Param outputs[A::SLAVE_OUTPUT_COUNT];
        std::memcpy(inputs, A::slaveInputParams, sizeof inputs);
        std::memcpy(outputs, A::slaveOutputParams, sizeof outputs);
        QVERIFY(A::copyChannelSettings(source, target));
        // Builds the expected record for each position: the old one, or for the target the
        // source's with the target's own mute, PFL and fader. A failing QVERIFY2 returns only from
        // this lambda, so the test function goes on after it.
        const auto check = [&](auto &now, const auto &was, int s, int t, int count) {
            for (int i = 0; i < count; ++i) {
                auto expected = was[i];
                if (i == t) {
                    expected = was[s];
                    expected.mute = was[t].mute;
                    expected.pfl = was[t].pfl;
                    expected.fader = was[t].fader;
                }
                QVERIFY2(std::memcmp(&now[i], &expected, sizeof expected) == 0, qPrintable(QString::number(i)));
            }
        };
        if (source < A::slaveOutputChannel1)
            check(A::slaveInputParams, inputs, source - 100, target - 100, A::SLAVE_INPUT_COUNT);
        else
            check(A::slaveOutputParams, outputs, source - 119, target - 119, A::SLAVE_OUTPUT_COUNT);
        // An input copy must have changed the slave inputs, while an output copy must have left
        // them as they were.
        QCOMPARE(std::memcmp(A::slaveInputParams, inputs, sizeof inputs) == 0, source >= A::slaveOutputChannel1);
    }

    void unreachablePairsChangeNothing_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::newRow("effect source") << 0 << 35 << 3;
        QTest::newRow("stereo source") << 0 << 33 << 3;
        QTest::newRow("aux source") << 0 << 43 << 44;
        QTest::newRow("DCA source") << 0 << 55 << 56;
        QTest::newRow("slave input to input") << 0 << 100 << 1;
        QTest::newRow("slave input to slave output") << 0 << 100 << 119;
        QTest::newRow("slave output to slave input") << 0 << 119 << 101;
        QTest::newRow("slave input to itself") << 0 << 101 << 101;
        QTest::newRow("input to effect") << 0 << 0 << 35;
        QTest::newRow("input to SUB") << 0 << 0 << 39;
        QTest::newRow("input to 255") << 0 << 0 << 255;
        QTest::newRow("input to -1") << 0 << 0 << -1;
        QTest::newRow("SUB to input") << 0 << 39 << 3;
        QTest::newRow("SUB to feedback") << 0 << 39 << 53;
        // Channel 16 is a mono input on the ZP32 but not on the ZP20, so the limits must come from
        // the model in use. The same holds for channel 30, just past the ZP20's main bus.
        QTest::newRow("ZP20 input past its inputs") << 2 << 16 << 3;
        QTest::newRow("ZP20 SUB to past main") << 2 << 21 << 30;
    }

    void unreachablePairsChangeNothing()
    {
        QFETCH(int, model);
        QFETCH(int, source);
        QFETCH(int, target);
        zptest::resetStore(model);
        zptest::fillInputAndBusRecords();
        const Store before = Store::now();
        // A refused copy must report false and also leave both tables exactly as they were, with
        // no part of it done.
        QVERIFY(!A::copyChannelSettings(source, target));
        QCOMPARE(std::memcmp(A::inputParams, before.in, sizeof before.in), 0);
        QCOMPARE(std::memcmp(A::outputParams, before.out, sizeof before.out), 0);
    }

private:
    // This list is not sorted, so it relies on mute, pfl and fader standing in this order in
    // Input_Param.
    static QList<int> busKeptOfInput()
    {
        return {FIELD(Input_Param, mute), FIELD(Input_Param, pfl), FIELD(Input_Param, fader)};
    }
};

ZP_CORE_TEST_MAIN(TestChannelCopy)
#include "tst_channelcopy.moc"
