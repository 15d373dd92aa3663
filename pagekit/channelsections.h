#pragma once
// Sections that the mono, stereo, digital, effect and slave channel pages
// share: the five-band EQ, the gate, the compressor and the send rows. Plain
// widget bundles and templates over the record type; the page keeps its own
// slots and signals and sends what these return.
#include <QString>
#include <QVector>

#include "alldata.h"
#include "chartmath.h"
#include "detailstyles.h"

class Chartview;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QSlider;
class QToolButton;
class QWidget;

namespace ChannelSections {

// ---- styles the pages set from code (names of the style module) ----
inline constexpr const char *shelfOnStyle = DetailStyles::styleShelfOn;
inline constexpr const char *shelfOffStyle = DetailStyles::styleShelfOff;
inline constexpr const char *assignOnStyle = DetailStyles::styleRouteOn;
inline constexpr const char *assignOffStyle = DetailStyles::styleRouteOff;
inline constexpr const char *typeNormalStyle = DetailStyles::styleCompType;
inline constexpr const char *typeSelectedStyle = DetailStyles::styleCompTypeSelected;
inline constexpr const char *filterPopupStyle = DetailStyles::styleComboPopup;
inline constexpr const char *scrollBarStyle = DetailStyles::styleScrollBarH;

// Frame and acknowledgement of one command for the channel, built from the
// record as it stands.
FramePair command(int kind, int channel, int type = -1);

// The record of the channel's link partner: only a mono input other than the
// channel itself; nullptr when not linked or the stored partner is no such input.
Input_Param *linkPartner(int channel);

// Button style of an on/off pair (on: green, off: clear border).
void styleOnOff(QToolButton *button, bool on);
void styleAssign(QToolButton *button, int value);

// Popup list of a filter-type box: own list view, translucent frameless
// popup, the filter popup style and the item delegate.
void setupFilterPopup(QComboBox *box, QWidget *owner);

// ---- five-band EQ ----
enum { EqBands = 5 };

struct EqBand {
    QLineEdit *gain = nullptr;
    QLineEdit *freq = nullptr;
    QDoubleSpinBox *q = nullptr;
    QSlider *slider = nullptr;
};

struct EqCut {
    QLabel *label = nullptr;
    QSlider *slider = nullptr;
    QComboBox *type = nullptr;
};

struct EqSection {
    EqBand band[EqBands];
    QToolButton *lowShelf = nullptr;  // band 1 shelf / pass buttons
    QToolButton *lowPass = nullptr;
    QToolButton *highShelf = nullptr; // band 5
    QToolButton *highPass = nullptr;
    EqCut cut[2];                     // [0] low cut, [1] high cut
    Chartview *chart = nullptr;
};

// Makes handle the chart's selected one when it is not.
void selectHandle(Chartview *chart, int handle);

// Gain, Q and frequency of the five bands from a record into d.
template <typename R>
void fillBands(GEQ_Data &d, const R &r)
{
    for (int i = 0; i < EqBands; ++i) {
        d.gain[i] = AllData::valueToGain(r.eqGain[i]);
        d.q[i] = float(r.eqQ[i]) / 10;
        d.freq[i] = float(AllData::valueToFreq(r.eqFreq[i]));
    }
}

// The whole chart state of a five-band record.
template <typename R>
GEQ_Data chartData(const R &r)
{
    GEQ_Data d;
    d.cutFreq[0] = float(AllData::valueToFreq(r.lowCutFreq));
    d.cutFreq[1] = float(AllData::valueToFreq(r.highCutFreq));
    d.cutType[0] = r.lowCutType;
    d.cutType[1] = r.highCutType;
    fillBands(d, r);
    d.type[0] = r.lowShelf;
    d.type[1] = d.type[2] = d.type[3] = 0;
    d.type[4] = r.highShelf;
    d.bandCount = EqBands;
    return d;
}

// Band widgets; bands outside 0..4 are ignored.
void showBandGain(const EqSection &eq, int band, float dB, int stored);
void showBandFreq(const EqSection &eq, int band, float hz);
void showBandQ(const EqSection &eq, int band, float q);
// q in box unless the box shows it already: a spin box repaints on every
// setValue, its own value too.
void showQ(QDoubleSpinBox *box, double q);

template <typename R>
void showBands(const EqSection &eq, const R &r)
{
    for (int i = 0; i < EqBands; ++i) {
        showBandGain(eq, i, AllData::valueToGain(r.eqGain[i]), r.eqGain[i]);
        showBandFreq(eq, i, float(AllData::valueToFreq(r.eqFreq[i])));
        showBandQ(eq, i, float(r.eqQ[i]) / 10);
    }
}

// Shelf button on and pass button off for a shelf (non-zero), else reversed.
void styleShelf(QToolButton *shelf, QToolButton *pass, int value);

// Cut labels, sliders (positions from the chart), type boxes and chart types.
void showCuts(const EqSection &eq, int lowHz, int highHz, int lowType, int highType);

// Value laws of the band editors.
int gainTextValue(const QString &text); // dB text, limited to -12..12, stored form
int freqTextHz(const QString &text);    // 20..20000, truncated
int qValue(double q);                   // Q x 10, rounded half up
int chartQValue(float q);               // Q x 10, truncated

// ---- gate ----
struct GateSection {
    QSlider *attack = nullptr, *release = nullptr, *threshold = nullptr, *hold = nullptr;
    QLabel *attackLabel = nullptr, *releaseLabel = nullptr, *thresholdLabel = nullptr, *holdLabel = nullptr;
};

QString gateMsText(int v);        // v + "ms"
QString gateThresholdText(int v); // 3v - 135 + "dB"

template <typename R>
void showGate(const GateSection &g, const R &r);

// ---- compressor ----
struct CompSection {
    QSlider *attack = nullptr, *release = nullptr, *threshold = nullptr, *ratio = nullptr, *gain = nullptr;
    QLabel *attackLabel = nullptr, *releaseLabel = nullptr, *thresholdLabel = nullptr, *ratioLabel = nullptr,
           *gainLabel = nullptr;
    QToolButton *type[3] = {nullptr, nullptr, nullptr};
};

QString compAttackText(int v);  // v x 500 / 127 + "ms"
QString compReleaseText(int v); // v x 2000 / 127 + "ms"

template <typename R>
void showComp(const CompSection &c, const R &r);

// Type normal on all three, type selected on the one of type (0..2).
void styleCompType(const CompSection &c, int type);

// ---- send rows ----
struct SendRow {
    QLabel *title = nullptr;
    QLabel *value = nullptr;
    QSlider *slider = nullptr;
    QToolButton *prePost = nullptr; // aux rows only
};

// Value label (fader law) and slider; effect rows set the label first,
// aux rows the slider first.
void showSendLevel(const SendRow &row, int level, bool sliderFirst);
void hideRow(const SendRow &row, bool keepRoom = true);

// Effect rows a model shows (1..4), and the aux row titles it shows (source
// texts of the "QLabel" context), one per shown row.
int effectRowsShown(int model);
QVector<const char *> auxRowTitles(int model);

// ---- template bodies ----
void showDynamic(QSlider *slider, QLabel *label, int v, const QString &text);

template <typename R>
void showGate(const GateSection &g, const R &r)
{
    showDynamic(g.attack, g.attackLabel, r.gateAttack, gateMsText(r.gateAttack));
    showDynamic(g.release, g.releaseLabel, r.gateRelease, gateMsText(r.gateRelease));
    showDynamic(g.threshold, g.thresholdLabel, r.gateThreshold, gateThresholdText(r.gateThreshold));
    showDynamic(g.hold, g.holdLabel, r.gateHold, gateMsText(r.gateHold));
}

template <typename R>
void showComp(const CompSection &c, const R &r)
{
    showDynamic(c.attack, c.attackLabel, r.compAttack, compAttackText(r.compAttack));
    showDynamic(c.release, c.releaseLabel, r.compRelease, compReleaseText(r.compRelease));
    showDynamic(c.threshold, c.thresholdLabel, r.compThreshold, AllData::thresholdText(r.compThreshold));
    showDynamic(c.ratio, c.ratioLabel, r.compRatio, AllData::ratioText(r.compRatio));
    showDynamic(c.gain, c.gainLabel, r.compGain, AllData::faderText(r.compGain));
}

} // namespace ChannelSections
