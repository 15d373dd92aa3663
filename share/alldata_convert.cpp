// Value converters.
#include <array>
#include <QCoreApplication>
#include <cmath>

#include "alldata.h"

namespace {
// Rounds to the given decimals, halves away from zero, stored in single precision.
float roundAway(double x, int decimals)
{
    // With two decimals, 0.958 is scaled to 95.8, rounded to 96 and brought back as 0.96.
    const double scale = std::pow(10.0, decimals);
    return float(std::round(x * scale) / scale);
}

// Two straight lines joined at 64: rate runs from 0.02 through 0.89 to 5.80 at 127, level from
// -12.0 through 0.0 to 6.0.
struct EffectTables {
    float rate[128];
    float level[128];
    EffectTables()
    {
        for (int v = 0; v < 128; ++v) {
            rate[v] = v <= 64 ? roundAway(0.02 + 0.87 * v / 64.0, 2)
                              : roundAway(0.88 + 4.92 * (v - 64) / 63.0, 2);
            level[v] = v <= 64 ? roundAway(-12.0 + 12.0 * v / 64.0, 1)
                               : roundAway(6.0 * (v - 64) / 63.0, 1);
        }
    }
};

const EffectTables &effectTables()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const EffectTables tables;
    return tables;
}

// Fader law; every branch yields the magnitude, the sign comes from the side of 190.
QString faderLawText(int v, bool spacedUnit)
{
    if (v == 190)
        return QStringLiteral("0dB");
    double x;
    bool negative = v < 190;
    // Sample points: 0 gives 120, 34 gives 52, 35 gives 50, 135 gives 10, 160 and 215 give 5, 250
    // gives 10. From 135 to 189 the bracket is zero or negative, so the added 10 or 5 shrinks as v
    // nears 190.
    if (v <= 34)
        x = float(60 - v) * 2.0f;
    else if (v <= 134)
        x = double(float(160 - v)) * 0.4;
    else if (v <= 159)
        x = double(float(135 - v)) * 5 / 25 + 10;
    else if (v <= 189)
        x = double(float(160 - v)) * 5 / 30 + 5;
    else if (v <= 214)
        x = double(float(v - 190)) * 5 / 25;
    else
        x = double(float(v - 215)) * 5 / 35 + 5;
    // The space appears only in the middle of the travel: 200 gives "+2.0 dB", but 220 gives
    // "+5.7dB" even when spacing is asked for.
    const bool spaced = spacedUnit && ((v >= 135 && v <= 189) || (v >= 191 && v <= 214));
    return QString(negative ? "-" : "+") + QString::number(x, 'f', 1)
           + (spaced ? QStringLiteral(" dB") : QStringLiteral("dB"));
}
} // namespace

int AllData::valueToFreq(int v) { return v; }
int AllData::freqToValue(int hz) { return hz; }

float AllData::valueToGain(int v)
{
    // Tenths of a decibel around 120, so 85 gives -3.5. The value 120 falls to the other branch
    // and yields plain zero, not negative zero.
    if (v <= 119)
        return -(float(120 - v) / 10.0f);
    return float(v - 120) / 10.0f;
}

int AllData::gainToValue(float dB)
{
    // The cast drops the fraction and nothing is clamped: 0.05 dB gives 120.5 and so 120, and -13
    // dB gives -10.
    return int(dB * 10.0f + 120.0f);
}

int AllData::faderBoostDb(int v)
{
    if (v <= 190)
        return 0;
    // Whole decibels, cut toward zero: 214 is 4.8 and returns 4, 215 returns 5, 250 returns 10.
    if (v <= 214)
        return int((v - 190) * 5 / 25.0);
    return int((v - 215) * 5 / 35.0 + 5);
}

namespace {
// The texts of every byte value, made once: a redraw asks for a hundred.
const QString &faderLawTextOf(int v, bool spacedUnit)
{
    static const auto table = [] {
        std::array<std::array<QString, 2>, 256> t;
        for (int i = 0; i < 256; ++i)
            t[std::size_t(i)] = {faderLawText(i, false), faderLawText(i, true)};
        return t;
    }();
    // The index is not checked here; the callers keep v within 0..255 and compute other values
    // directly.
    return table[std::size_t(v)][spacedUnit ? 1 : 0];
}
} // namespace

QString AllData::faderText(int v) { return v >= 0 && v < 256 ? faderLawTextOf(v, false) : faderLawText(v, false); }
QString AllData::faderLabelText(int v) { return v >= 0 && v < 256 ? faderLawTextOf(v, true) : faderLawText(v, true); }

QString AllData::inputGainText(int v)
{
    // The division is in whole numbers: 50 gives 333, then 1.3dB. 48 gives exactly 320 and so 0dB.
    return QString::number((int(v * 20 / 3) - 320.0) / 10, 'g', 6) + "dB";
}

QString AllData::panText(int v)
{
    if (v <= 99)
        return "L " + QString::number(100 - v) + "%";
    if (v == 100)
        return QStringLiteral("L = R ");
    return "R " + QString::number(v - 100) + "%";
}

QString AllData::thresholdText(int v)
{
    if (v <= 49)
        return "-" + QString::number(double(50 - v), 'f', 1) + "dB";
    if (v == 50)
        return QStringLiteral("0dB");
    return "+" + QString::number(double(v - 50), 'f', 1) + "dB";
}

QString AllData::ratioText(int v)
{
    // The range test keeps 100 from dividing by zero. 75 reads "4.00 : 1" and 99 reads "100.00 :
    // 1".
    if (v >= 0 && v <= 99)
        return QString::number(double(float(100.0 / (100 - v))), 'f', 2) + " : 1";
    return QStringLiteral("INF") + " : 1";
}

QString AllData::feedBackText(int v)
{
    if (v > 0)
        return "FB" + QString::number(v);
    if (v == 0)
        return QStringLiteral("OFF");
    return QString();
}

QString AllData::playTimeText(int s)
{
    const int m = s / 60;
    const int r = s % 60;
    QString pattern;
    // The padding zeros sit in the pattern: 65 gives "01:05". Minutes do not roll over into hours,
    // so 3600 gives "60:00".
    if (s <= 599)
        pattern = r <= 9 ? "0%1:0%2" : "0%1:%2";
    else
        pattern = r <= 9 ? "%1:0%2" : "%1:%2";
    return pattern.arg(m).arg(r);
}

// Besides choosing the fallback text, this is the bounds check for the 128-entry effect tables.
static bool effectArg(int v) { return v >= 0 && v <= 127; }

QString AllData::semitoneText(int v)
{
    if (v >= 52 && v <= 76)
        return QString::number(v - 64);
    return QStringLiteral("0");
}

QString AllData::msText(int v)
{
    return effectArg(v) ? QString::number(v) + " ms" : QStringLiteral("0 ms");
}

QString AllData::hz1200Text(int v)
{
    // The division is done in whole numbers before the cast, so the decimals are always zero: 64
    // gives "604.00 Hz".
    return effectArg(v) ? QString::number(double(float(v * 1200 / 127)), 'f', 2) + " Hz"
                        : QStringLiteral("0 Hz");
}

QString AllData::hz1500To8000Text(int v)
{
    return effectArg(v) ? QString::number(double(float(v * 6500 / 127 + 1500.0)), 'g', 6) + " Hz"
                        : QStringLiteral("1500 Hz");
}

QString AllData::hz8000Text(int v)
{
    return effectArg(v) ? QString::number(v * 8000 / 127) + " Hz" : QStringLiteral("0 Hz");
}

QString AllData::shortDelayText(int v)
{
    // Here 19.34 makes the division a real one: 0 gives 0.66 and 127 gives 20.00.
    return effectArg(v) ? QString::number(double(float(v * 19.34 / 127) + 0.66f), 'f', 2) + " ms"
                        : QStringLiteral("0 ms");
}

QString AllData::percentText(int v)
{
    return effectArg(v) ? QString::number(double(float(v * 100 / 127)), 'f', 2) + " %"
                        : QStringLiteral("0 %");
}

QString AllData::longDelayText(int v)
{
    return effectArg(v) ? QString::number(v * 1182 / 127 + 18) + " ms" : QStringLiteral("18 ms");
}

QString AllData::percent200Text(int v)
{
    return effectArg(v) ? QString::number(double(float(v * 200 / 127)), 'g', 6) + " %"
                        : QStringLiteral("0 %");
}

QString AllData::rateTableText(int v)
{
    return effectArg(v) ? QString::number(double(effectTables().rate[v]), 'f', 2) + " Hz"
                        : QStringLiteral("0 Hz");
}

QString AllData::levelTableText(int v)
{
    return effectArg(v) ? QString::number(double(effectTables().level[v]), 'f', 2) + " dB"
                        : QStringLiteral("-12 dB");
}
