/*
 * Checks the channel table that AllData keeps in static members for three mixer models, and the
 * lookups that depend on it. The data-driven tests call assignModelLayout with a model number,
 * then compare channel numbers and record addresses with the values in the data rows. Because that
 * state outlives a test method, each test starts from a store reset to model 0 and picks its own
 * model from there. The remaining tests fix the start values, some array sizes, and the range
 * check with its debug line.
 */
#include <QtTest>

#include "alldata.h"
#include "testcore.h"

using A = AllData;

class TestStore : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function and again before each data row, so the model
    // chosen by one row cannot leak into the next.
    void init() { zptest::resetStore(0); }

    void layoutPerModel_data()
    {
        QTest::addColumn<int>("model");
        // Values are compared by position, so this order must stay the same as that of the got
        // vector in layoutPerModel.
        QTest::addColumn<QVector<int>>("expected");
        // lastInput dig st1 st2 eff1 eff2 lastEff sub1..4 lastSub aux1..4 firstAuxPair lastAux main fb1 fb2 dca1 dca8 mp3
        QTest::newRow("ZP32") << 0 << QVector<int>{31, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 42, 43, 44, 45, 46, 49, 50, 51, 53, 54, 55, 62, 63};
        QTest::newRow("ZP24") << 1 << QVector<int>{23, 24, 25, 26, 27, 28, 30, 31, 32, 33, 34, 34, 35, 36, 37, 38, 35, 39, 40, 42, 43, 44, 51, 52};
        // With two effect channels the last effect is effect 2, so 20 appears twice. Aux 4 is
        // likewise the last aux channel, so 28 appears twice.
        QTest::newRow("ZP20") << 2 << QVector<int>{15, 16, 17, 18, 19, 20, 20, 21, 22, 23, 24, 24, 25, 26, 27, 28, 25, 28, 29, 31, 32, 33, 40, 41};
    }
    void layoutPerModel()
    {
        QFETCH(int, model);
        QFETCH(QVector<int>, expected);
        // From each of the other models too: a switch must give the same table.
        for (int previous : {0, 1, 2}) {
            zptest::resetStore(previous);
            QVERIFY(A::assignModelLayout(model));
            const QVector<int> got{A::lastInputChannel, A::digitalChannel, A::stereo1Channel, A::stereo2Channel,
                                   A::effChannel1, A::effChannel2, A::lastEffChannel,
                                   A::subChannel1, A::subChannel2, A::subChannel3, A::subChannel4, A::lastSubChannel,
                                   A::auxChannel1, A::auxChannel2, A::auxChannel3, A::auxChannel4,
                                   A::firstAuxPairChannel, A::lastAuxChannel, A::mainChannel,
                                   A::feedBackChannel1, A::feedBackChannel2, A::dcaChannel1, A::dcaChannel8, A::mp3Channel};
            QCOMPARE(got, expected);
            QCOMPARE(A::mixerModel, model);
            const int dcas[8] = {A::dcaChannel1, A::dcaChannel2, A::dcaChannel3, A::dcaChannel4,
                                 A::dcaChannel5, A::dcaChannel6, A::dcaChannel7, A::dcaChannel8};
            // The table holds just the first and last DCA. This loop proves the eight are
            // consecutive, which lets a DCA index be found by subtraction: on ZP32 channel 62
            // gives 62 - 55 = 7.
            for (int i = 0; i < 8; ++i)
                QCOMPARE(dcas[i], A::dcaChannel1 + i);
        }
    }

    // A channel member beyond the model's own count holds a leftover number, not an invalid
    // marker. After a start on ZP32, ZP20 still has effChannel3 at 37, which lies inside its DCA
    // range 33..40. Compare with lastEffChannel or lastAuxChannel before using such a member.
    void unassignedEntriesKeepTheirValues()
    {
        // Start values survive a model that lacks the channels.
        zptest::resetStore(0);
        A::assignModelLayout(2);
        QCOMPARE(A::effChannel3, 37);
        QCOMPARE(A::auxChannel5, 47);
        QCOMPARE((QVector<int>{A::auxChannel6, A::auxChannel7, A::auxChannel8}), (QVector<int>{48, 49, 50}));
        // ZP24 after ZP32 leaves aux 6..8; ZP20 after ZP24 keeps ZP24's eff3 and aux5.
        A::assignModelLayout(0);
        // ZP24 has a third effect and a fifth aux channel, so this switch overwrites those two
        // with 29 and 39.
        A::assignModelLayout(1);
        QCOMPARE(A::effChannel3, 29);
        QCOMPARE(A::auxChannel5, 39);
        QCOMPARE((QVector<int>{A::auxChannel6, A::auxChannel7, A::auxChannel8}), (QVector<int>{48, 49, 50}));
        A::assignModelLayout(2);
        // The same model gave 37 above. The leftover depends on which models were assigned before,
        // and here 29 is also the number of ZP20's main channel.
        QCOMPARE(A::effChannel3, 29);
        QCOMPARE(A::auxChannel5, 39);
    }

    void invalidModelChangesNothing()
    {
        // Starting from model 1 instead of the 0 set by init makes a silent fall back to the
        // default model visible.
        A::assignModelLayout(1);
        const QString path = A::chNameIniPath;
        // 3 and -1 are the nearest values on either side of the valid range 0..2.
        QVERIFY(!A::assignModelLayout(3));
        QVERIFY(!A::assignModelLayout(-1));
        QCOMPARE(A::mixerModel, 1);
        QCOMPARE(A::mainChannel, 40);
        QCOMPARE(A::chNameIniPath, path);
    }

    void channelNameFilePerModel()
    {
        // The position in this array is the model number.
        const char *paths[3] = {"./translations/CHNameP32.ini", "./translations/CHNameP24.ini",
                                "./translations/CHNameP20.ini"};
        for (int m = 0; m < 3; ++m) {
            A::assignModelLayout(m);
            QCOMPARE(A::chNameIniPath, QString::fromLatin1(paths[m]));
        }
    }

    void recordSelection_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("ch");
        QTest::addColumn<int>("kind");
        // The index is the element within the record array of that kind, not the channel. The -1
        // of the REC_NONE rows is never used as a subscript, because the switch in recordSelection
        // has no case for that kind.
        QTest::addColumn<int>("index");
        QTest::newRow("first input") << 0 << 0 << int(REC_INPUT) << 0;
        // Digital and stereo channels share the input array, where the index equals the channel
        // number.
        QTest::newRow("ZP32 ST2") << 0 << 34 << int(REC_INPUT) << 34;
        QTest::newRow("ZP32 eff1") << 0 << 35 << int(REC_EFF) << 0;
        QTest::newRow("ZP32 eff4") << 0 << 38 << int(REC_EFF) << 3;
        QTest::newRow("ZP32 SUB1") << 0 << 39 << int(REC_OUTPUT) << 0;
        // Output records are counted from sub 1, so main is 51 - 39 = 12 here and 40 - 31 = 9 on
        // ZP24.
        QTest::newRow("ZP32 MAIN") << 0 << 51 << int(REC_OUTPUT) << 12;
        QTest::newRow("ZP32 main+1") << 0 << 52 << int(REC_NONE) << -1;
        QTest::newRow("ZP32 FB2") << 0 << 54 << int(REC_FEEDBACK) << 1;
        QTest::newRow("ZP32 DCA1") << 0 << 55 << int(REC_DCA) << 0;
        QTest::newRow("ZP32 DCA8") << 0 << 62 << int(REC_DCA) << 7;
        QTest::newRow("ZP32 mp3") << 0 << 63 << int(REC_NONE) << -1;
        QTest::newRow("ZP24 main+1") << 1 << 41 << int(REC_NONE) << -1;
        QTest::newRow("ZP24 MAIN") << 1 << 40 << int(REC_OUTPUT) << 9;
        QTest::newRow("ZP20 ST2") << 2 << 18 << int(REC_INPUT) << 18;
        QTest::newRow("ZP20 eff2") << 2 << 20 << int(REC_EFF) << 1;
        // The effects end at 20 on this model, so 21 is sub 1 and must be found as output 0.
        QTest::newRow("ZP20 eff3 index is a bus") << 2 << 21 << int(REC_OUTPUT) << 0;
        QTest::newRow("ZP20 main+1") << 2 << 30 << int(REC_NONE) << -1;
        QTest::newRow("ZP20 DCA8") << 2 << 40 << int(REC_DCA) << 7;
        QTest::newRow("negative") << 0 << -1 << int(REC_NONE) << -1;
        // Slave channels have fixed numbers from 100 up, the same on each model: inputs to 116,
        // effects 117 and 118, outputs 119 to 126.
        QTest::newRow("slave in1") << 0 << 100 << int(REC_SLAVE_INPUT) << 0;
        QTest::newRow("slave DIG") << 0 << 116 << int(REC_SLAVE_INPUT) << 16;
        QTest::newRow("slave eff2") << 0 << 118 << int(REC_SLAVE_EFF) << 1;
        QTest::newRow("slave out1") << 2 << 119 << int(REC_SLAVE_OUTPUT) << 0;
        QTest::newRow("slave out8") << 1 << 126 << int(REC_SLAVE_OUTPUT) << 7;
        QTest::newRow("past slave") << 0 << 127 << int(REC_NONE) << -1;
        QTest::newRow("gap") << 0 << 99 << int(REC_NONE) << -1;
    }
    void recordSelection()
    {
        QFETCH(int, model);
        QFETCH(int, ch);
        QFETCH(int, kind);
        QFETCH(int, index);
        A::assignModelLayout(model);
        QCOMPARE(int(A::recordKind(ch)), kind);
        // Exactly one accessor answers, with the right element.
        const void *got = nullptr;
        // Counting the answers catches two accessors claiming one channel, which the pointer alone
        // would hide because a later answer overwrites an earlier one.
        int answered = 0;
        // Slave channels go through these same five accessors. The test does not tie a kind to a
        // certain accessor; it asks for a single answer with the right address.
        if (auto *r = A::inputRecord(ch)) { got = r; ++answered; }
        if (auto *r = A::effRecord(ch)) { got = r; ++answered; }
        if (auto *r = A::outputRecord(ch)) { got = r; ++answered; }
        if (auto *r = A::feedBackRecord(ch)) { got = r; ++answered; }
        if (auto *r = A::dcaRecord(ch)) { got = r; ++answered; }
        QCOMPARE(answered, kind == REC_NONE ? 0 : 1);
        // Stays null for REC_NONE, so the final comparison then demands that no accessor returned
        // a record.
        const void *expected = nullptr;
        switch (kind) {
        case REC_INPUT: expected = &A::inputParams[index]; break;
        case REC_EFF: expected = &A::effParams[index]; break;
        case REC_OUTPUT: expected = &A::outputParams[index]; break;
        case REC_FEEDBACK: expected = &A::feedBackParams[index]; break;
        case REC_DCA: expected = &A::dcaParams[index]; break;
        case REC_SLAVE_INPUT: expected = &A::slaveInputParams[index]; break;
        case REC_SLAVE_EFF: expected = &A::slaveEffParams[index]; break;
        case REC_SLAVE_OUTPUT: expected = &A::slaveOutputParams[index]; break;
        default: break;
        }
        QCOMPARE(got, expected);
    }

    void startValues()
    {
        for (int i = 0; i < A::AUTO_MIX_SLOTS; ++i) {
            QCOMPARE(A::autoMixSlots[i], 100);
            QCOMPARE(A::autoMixSlotUsed[i], 0);
        }
        QCOMPARE(A::frameSequence, 1);
        QCOMPARE(A::currentScene, 1);
        QCOMPARE(A::mp3ShowMode, -1);
        QCOMPARE(A::effFootSwitch12, 1);
        QCOMPARE(A::effFootSwitch34, 1);
        QCOMPARE(A::slaveDigitalChannel, 116);
        QCOMPARE(A::slaveEffChannel1, 117);
        QCOMPARE(A::slaveOutputChannel1, 119);
        QCOMPARE(A::slaveOutputChannel8, 126);
        // Tables indexed by a master channel reach ZP32's main bus and the index after it.
        QCOMPARE(int(sizeof A::slaveSendTable.bridgeOut[0]), 52);
        // Every slave routing row has a column for each slave index 100..126.
        QCOMPARE(int(sizeof A::slaveSendTable.slaveSendFxLevel[0]), 29);
        QCOMPARE(int(sizeof A::slaveSendTable.slaveSendOut[0]), 29);
        QCOMPARE(int(sizeof A::dcaParams[0].member), 52);
    }

    // Both bounds are inclusive: 0 and 4 pass, while 5 and -1 are refused with a debug line naming
    // the value and the range.
    void checkIndexLogsRejects()
    {
        QVERIFY(A::checkIndex(0, 0, 4, "band"));
        QVERIFY(A::checkIndex(4, 0, 4, "band"));
        // Must come before the rejected calls. A message announced to ignoreMessage that never
        // arrives fails the test.
        zptest::turnOnDebugLines();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ignored band 5 outside 0..4"));
        QVERIFY(!A::checkIndex(5, 0, 4, "band"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("ignored band -1 outside 0..4"));
        QVERIFY(!A::checkIndex(-1, 0, 4, "band"));
    }
};

// The test class is declared in a source file, so the moc output has to be included after it.
ZP_CORE_TEST_MAIN(TestStore)
#include "tst_store.moc"
