/*
 * Pins the AllData converters that turn raw control values into display text, gain, frequency and
 * whole-dB boost. The text converters share one signature, so a single table of function, value
 * and expected string drives them through texts(), and a new case is just a new row. Many rows sit
 * at the ends of a range or where a scale changes its step, since an off-by-one shows there first.
 * The numeric converters are checked separately, in both directions and for the way fractions are
 * cut.
 */
#include <QtTest>

#include "alldata.h"
#include "testcore.h"

using A = AllData;
using TextFn = QString (*)(int);
// Lets QTest keep a function pointer in a data column: addColumn and QFETCH go through Qt's
// meta-type system, which has to know the type.
Q_DECLARE_METATYPE(TextFn)

class TestConverters : public QObject
{
    Q_OBJECT
private slots:
    // The fader rows cluster around the changes of step. From 0 to 35 a step is 2 dB (34 gives
    // -120 + 68 = -52), from 35 to 135 it is 0.4 dB (100 gives -50 + 26 = -24), from 135 to 160 it
    // is 0.2 dB (150 gives -10 + 3 = -7). The label rows have the same numbers, but those from 135
    // to 214 put a space before dB, except the bare 0dB at 190.
    void texts_data()
    {
        QTest::addColumn<TextFn>("fn");
        QTest::addColumn<int>("v");
        QTest::addColumn<QString>("text");
        struct Row { const char *name; TextFn fn; int v; const char *text; };
        // Values outside a converter's range must give a fixed text, which differs per converter:
        // 128 yields 0 ms in msText but the low end, 1500 Hz, in hz1500To8000Text. semitoneText is
        // v - 64 from 52 to 76 and 0 on either side. The ratioText rows follow 100 / (100 - v), so
        // 50 gives 2.00 and 99 gives 100.00; at 100 the divisor would be zero, and the text is
        // INF.
        const Row rows[] = {
            {"fader 0", A::faderText, 0, "-120.0dB"},
            {"fader 34", A::faderText, 34, "-52.0dB"},
            {"fader 35", A::faderText, 35, "-50.0dB"},
            {"fader 100", A::faderText, 100, "-24.0dB"},
            {"fader 134", A::faderText, 134, "-10.4dB"},
            {"fader 135", A::faderText, 135, "-10.0dB"},
            {"fader 150", A::faderText, 150, "-7.0dB"},
            {"fader 159", A::faderText, 159, "-5.2dB"},
            {"fader 160", A::faderText, 160, "-5.0dB"},
            {"fader 170", A::faderText, 170, "-3.3dB"},
            {"fader 189", A::faderText, 189, "-0.2dB"},
            {"fader 190", A::faderText, 190, "0dB"},
            {"fader 191", A::faderText, 191, "+0.2dB"},
            {"fader 214", A::faderText, 214, "+4.8dB"},
            {"fader 215", A::faderText, 215, "+5.0dB"},
            {"fader 230", A::faderText, 230, "+7.1dB"},
            {"fader 255", A::faderText, 255, "+10.7dB"},
            {"label 134", A::faderLabelText, 134, "-10.4dB"},
            {"label 135", A::faderLabelText, 135, "-10.0 dB"},
            {"label 150", A::faderLabelText, 150, "-7.0 dB"},
            {"label 189", A::faderLabelText, 189, "-0.2 dB"},
            {"label 190", A::faderLabelText, 190, "0dB"},
            {"label 191", A::faderLabelText, 191, "+0.2 dB"},
            {"label 214", A::faderLabelText, 214, "+4.8 dB"},
            {"label 215", A::faderLabelText, 215, "+5.0dB"},
            {"gain 48", A::inputGainText, 48, "0dB"},
            {"gain 0", A::inputGainText, 0, "-32dB"},
            {"gain 100", A::inputGainText, 100, "34.6dB"},
            {"gain 1", A::inputGainText, 1, "-31.4dB"},
            {"pan 0", A::panText, 0, "L 100%"},
            {"pan 99", A::panText, 99, "L 1%"},
            {"pan 100", A::panText, 100, "L = R "},
            {"pan 101", A::panText, 101, "R 1%"},
            {"pan 200", A::panText, 200, "R 100%"},
            {"thr 0", A::thresholdText, 0, "-50.0dB"},
            {"thr 49", A::thresholdText, 49, "-1.0dB"},
            {"thr 50", A::thresholdText, 50, "0dB"},
            {"thr 51", A::thresholdText, 51, "+1.0dB"},
            {"ratio 0", A::ratioText, 0, "1.00 : 1"},
            {"ratio 50", A::ratioText, 50, "2.00 : 1"},
            {"ratio 99", A::ratioText, 99, "100.00 : 1"},
            {"ratio 100", A::ratioText, 100, "INF : 1"},
            {"ratio -1", A::ratioText, -1, "INF : 1"},
            {"fb 0", A::feedBackText, 0, "OFF"},
            {"fb 2", A::feedBackText, 2, "FB2"},
            {"fb -1", A::feedBackText, -1, ""},
            {"time 59", A::playTimeText, 59, "00:59"},
            {"time 65", A::playTimeText, 65, "01:05"},
            {"time 599", A::playTimeText, 599, "09:59"},
            {"time 600", A::playTimeText, 600, "10:00"},
            {"time 605", A::playTimeText, 605, "10:05"},
            {"time 3599", A::playTimeText, 3599, "59:59"},
            {"semi 51", A::semitoneText, 51, "0"},
            {"semi 52", A::semitoneText, 52, "-12"},
            {"semi 64", A::semitoneText, 64, "0"},
            {"semi 76", A::semitoneText, 76, "12"},
            {"semi 77", A::semitoneText, 77, "0"},
            {"ms 5", A::msText, 5, "5 ms"},
            {"ms 128", A::msText, 128, "0 ms"},
            {"hz1200 1", A::hz1200Text, 1, "9.00 Hz"},
            {"hz1200 127", A::hz1200Text, 127, "1200.00 Hz"},
            {"hz1200 -1", A::hz1200Text, -1, "0 Hz"},
            {"hz1500 0", A::hz1500To8000Text, 0, "1500 Hz"},
            {"hz1500 127", A::hz1500To8000Text, 127, "8000 Hz"},
            {"hz1500 128", A::hz1500To8000Text, 128, "1500 Hz"},
            {"hz8000 127", A::hz8000Text, 127, "8000 Hz"},
            {"hz8000 1", A::hz8000Text, 1, "62 Hz"},
            {"short 0", A::shortDelayText, 0, "0.66 ms"},
            {"short 127", A::shortDelayText, 127, "20.00 ms"},
            {"short 128", A::shortDelayText, 128, "0 ms"},
            {"pct 127", A::percentText, 127, "100.00 %"},
            {"pct 1", A::percentText, 1, "0.00 %"},
            {"long 0", A::longDelayText, 0, "18 ms"},
            {"long 127", A::longDelayText, 127, "1200 ms"},
            {"long 200", A::longDelayText, 200, "18 ms"},
            {"pct200 127", A::percent200Text, 127, "200 %"},
            {"pct200 -5", A::percent200Text, -5, "0 %"},
            {"rate 0", A::rateTableText, 0, "0.02 Hz"},
            {"rate 1", A::rateTableText, 1, "0.03 Hz"},
            {"rate 2", A::rateTableText, 2, "0.05 Hz"},
            {"rate 64", A::rateTableText, 64, "0.89 Hz"},
            {"rate 65", A::rateTableText, 65, "0.96 Hz"},
            {"rate 66", A::rateTableText, 66, "1.04 Hz"},
            {"rate 127", A::rateTableText, 127, "5.80 Hz"},
            {"rate 128", A::rateTableText, 128, "0 Hz"},
            {"level 0", A::levelTableText, 0, "-12.00 dB"},
            {"level 4", A::levelTableText, 4, "-11.30 dB"},
            {"level 63", A::levelTableText, 63, "-0.20 dB"},
            {"level 64", A::levelTableText, 64, "0.00 dB"},
            {"level 65", A::levelTableText, 65, "0.10 dB"},
            {"level 74", A::levelTableText, 74, "1.00 dB"},
            {"level 75", A::levelTableText, 75, "1.00 dB"},
            {"level 127", A::levelTableText, 127, "6.00 dB"},
            {"level 128", A::levelTableText, 128, "-12 dB"},
        };
        for (const Row &r : rows)
            QTest::newRow(r.name) << r.fn << r.v << QString::fromUtf8(r.text);
    }
    void texts()
    {
        QFETCH(TextFn, fn);
        QFETCH(int, v);
        QFETCH(QString, text);
        QCOMPARE(fn(v), text);
    }

    // The scale is (v - 120) / 10 dB: 115 gives -0.5 and 240 gives 12. These gains fall exactly on
    // a raw step, so the way back loses nothing to truncation.
    void gainBothWays_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<float>("dB");
        QTest::newRow("0 dB") << 120 << 0.0f;
        QTest::newRow("min") << 0 << -12.0f;
        QTest::newRow("max") << 240 << 12.0f;
        QTest::newRow("115") << 115 << -0.5f;
        QTest::newRow("125") << 125 << 0.5f;
    }
    void gainBothWays()
    {
        QFETCH(int, v);
        QFETCH(float, dB);
        QCOMPARE(A::valueToGain(v), dB);
        QCOMPARE(A::gainToValue(dB), v);
    }

    // Fractions are cut, not rounded, and the result is as if the cut came after adding the offset
    // of 120: -3.47 dB gives 120 - 34.7 = 85.3 and so 85, whereas cutting -34.7 to -34 first would
    // give 86. Frequencies map to themselves.
    void gainToValueTruncates()
    {
        QCOMPARE(A::gainToValue(-3.47f), 85);
        QCOMPARE(A::gainToValue(3.47f), 154);
        QCOMPARE(A::gainToValue(0.05f), 120);
        QCOMPARE(A::valueToFreq(1000), 1000);
        QCOMPARE(A::freqToValue(20000), 20000);
    }

    // The boost is the whole-dB part of the gain above 0 dB, and 0 at or below it. 195 is five
    // steps of 0.2 dB past 190, so 1; 214 stands at 4.8 dB and gives 4; 255 reads +10.7dB in
    // faderText and gives 10.
    void faderBoost()
    {
        const int in[] = {0, 190, 191, 195, 214, 215, 250, 255};
        const int out[] = {0, 0, 0, 1, 4, 5, 10, 10};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(A::faderBoostDb(in[i]), out[i]);
    }
};

ZP_CORE_TEST_MAIN(TestConverters)
#include "tst_converters.moc"
