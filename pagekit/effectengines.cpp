/*
 * Ties the sliders, switches, type buttons and algorithm selectors of an effect page to one effect
 * record. An edit travels from the widget through the page's slot into Controls, which writes the
 * record, updates the display where needed and sends a command frame. In the other direction,
 * refresh() copies the record to the widgets with the page's guard flag cleared, so the signals
 * this raises are not taken for edits. The tables here link block, element and algorithm numbers
 * to widgets. A page connects the slots once, then sets an engine and refreshes for each channel
 * it loads.
 */
#include "effectengines.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalMapper>
#include <QSlider>
#include <QToolButton>

#include "controlkit.h"
#include "fxmodeblock.h"
#include "log.h"
#include "pagehelpers.h"

namespace EffectEngines {

QString decimalText(int v)
{
    return QString::number(v);
}

// The row list is a macro file expanded here, with # turning widget names into strings for
// findChild. showAlgorithm walks a block's rows as one run from element 1, so rows of a block must
// stay together and in element order.
const ParamRow rows[RowCount] = {
#define ZP_FX_ROW(b, e, s, v, c, text, col, box, lo, hi, fn, place, gr, gc, order) \
    {b, e, #s, #v, #c, text, #col, #box, lo, hi, fn, Place::place, gr, gc, order},
#include "effectengines_rows.h"
#undef ZP_FX_ROW
};

// The position is the block number; it also becomes the button's id in the switch group.
const char *const switchNames[FX_BLOCK_COUNT] = {
    "toolButton_WahWah_SW", "toolButton_Distortion_SW", "toolButton_Pitch_SW",
    "toolButton_Reverb_SW", "toolButton_Mode_SW",
};
// The position is the type id that storeType writes into the record, so reordering these names
// changes what stored values mean.
const char *const wahWahTypeNames[WahWahTypeCount] = {"radioButton_LPF", "radioButton_BPF"};
const char *const distortionTypeNames[DistortionTypeCount] = {
    "radioButton_Raw",    "radioButton_Hyperbolic", "radioButton_Tubel1",     "radioButton_Tubel2",
    "radioButton_Tubel3", "radioButton_Parabolic1", "radioButton_Parabolic2",
};
const char *const reverbSelectorName = "comboBox_Reverb";
const char *const modFxSelectorName = "comboBox_Mode";
// The position is the algorithm number kept in modeSelect and the row of reverbEnabled, so the two
// lists must keep one order.
const char *const reverbAlgorithmNames[ReverbAlgorithms] = {
    "Small Hall",      "Large Hall", "Small Room",   "Large Room",          "Small Plate", "Spring 65",
    "ping-pong Delay", "Tape Delay", "Delay+Reverb", "Stereo Delay+Reverb", "Long Delay",  "Short Delay",
};
const char *const modFxAlgorithmNames[ModFxAlgorithms] = {
    "Chorus", "Flanger", "Paning", "Phaser", "SineChorus", "Tremolo", "StepPhaser", "Vibrato",
};

namespace {

// Parameters only: byte 0 of a block is its on/off switch, so column 0 of the tables below belongs
// to element 1.
enum { ReverbParams = 11, ModFxParams = 8 };

// Enabled sliders, same columns as the defaults.
const bool reverbEnabled[ReverbAlgorithms][ReverbParams] = {
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
};
// Row 2, Paning, has ones in columns 5 to 7, so elements 6, 7 and 8 can be moved and the other
// five are disabled.
const bool modFxEnabled[ModFxAlgorithms][ModFxParams] = {
    {1, 1, 1, 1, 1, 1, 1, 0}, // Chorus
    {1, 1, 1, 1, 1, 1, 1, 0}, // Flanger
    {0, 0, 0, 0, 0, 1, 1, 1}, // Paning
    {0, 0, 1, 0, 0, 1, 1, 0}, // Phaser
    {1, 1, 1, 1, 1, 1, 1, 0}, // SineChorus
    {0, 0, 0, 0, 0, 1, 1, 1}, // Tremolo
    {0, 0, 1, 0, 0, 1, 1, 0}, // StepPhaser
    {0, 0, 0, 0, 0, 1, 1, 0}, // Vibrato
};

// Mapped slots of the page, by block.
const char *const paramSlots[FX_BLOCK_COUNT] = {
    SLOT(allWahWahSlot_vol(int)),      SLOT(allDistortionSlot_vol(int)), SLOT(allPitchShiftSlot_vol(int)),
    SLOT(allReverbDelaySlot_vol(int)), SLOT(allModeFxSlot_vol(int)),
};

// Clears the page's guard flag for its lifetime and puts the old value back.
class Mute
{
public:
    // The old value is put back rather than true, so a Mute inside another, or on a page already
    // muted, does not switch sending on early.
    explicit Mute(bool *flag) : flag(flag), old(*flag) { *flag = false; }
    ~Mute() { *flag = old; }
    Mute(const Mute &) = delete;
    Mute &operator=(const Mute &) = delete;

private:
    bool *flag;
    bool old;
};

// Searches the whole tree below root; a missing name or a widget of another type gives nullptr,
// which complete() reports later.
template <typename T>
T *child(QWidget *root, const char *name)
{
    return root->findChild<T *>(QString::fromLatin1(name));
}

} // namespace

int rowIndex(int block, int element)
{
    for (int i = 0; i < RowCount; ++i) {
        if (rows[i].block == block && rows[i].element == element)
            return i;
    }
    return -1;
}

// The tables here are sized by this header's counts, so the build stops if the shared counts drift
// away from them.
static_assert(int(ReverbAlgorithms) == int(REVERB_ALGORITHMS) && int(ModFxAlgorithms) == int(MOD_FX_ALGORITHMS), "one count");

int algorithmCount(int block)
{
    return fxAlgorithmCount(block);
}

int typeElement(int block)
{
    return block == WahWah ? 4 : block == Distortion ? 6 : -1;
}

// The 0 for other blocks makes showType a no-op for them.
int typeCount(int block)
{
    return block == WahWah ? int(WahWahTypeCount) : block == Distortion ? int(DistortionTypeCount) : 0;
}

bool applyDefaults(EFF_Param &r, int block, int algorithm)
{
    return applyFxAlgorithmDefaults(r, block, algorithm);
}

bool hasEnableRow(int block, int algorithm)
{
    return algorithm >= 0 && algorithm < algorithmCount(block);
}

// The element is checked before it is used as an index. For ModFx, algorithm 2, element 6 reads
// modFxEnabled[2][5] and gives true, while element 5 reads column 4 and gives false.
bool sliderEnabled(int block, int algorithm, int element)
{
    if (!hasEnableRow(block, algorithm))
        return false;
    if (block == ReverbDelay)
        return element >= 1 && element <= ReverbParams && reverbEnabled[algorithm][element - 1];
    return element >= 1 && element <= ModFxParams && modFxEnabled[algorithm][element - 1];
}

EngineWidgets EngineWidgets::find(QWidget *root)
{
    EngineWidgets w;
    for (int i = 0; i < RowCount; ++i) {
        w.sliders[i] = child<QSlider>(root, rows[i].slider);
        w.values[i] = child<QLabel>(root, rows[i].valueLabel);
    }
    for (int b = 0; b < FX_BLOCK_COUNT; ++b)
        w.switches[b] = child<QToolButton>(root, switchNames[b]);
    for (int t = 0; t < WahWahTypeCount; ++t)
        w.wahWahTypes[t] = child<QRadioButton>(root, wahWahTypeNames[t]);
    for (int t = 0; t < DistortionTypeCount; ++t)
        w.distortionTypes[t] = child<QRadioButton>(root, distortionTypeNames[t]);
    w.reverbSelector = child<QComboBox>(root, reverbSelectorName);
    w.modFxSelector = child<QComboBox>(root, modFxSelectorName);
    return w;
}

bool EngineWidgets::complete() const
{
    // The lambda hands back the pointer itself, which all_of tests as a bool, so one nullptr makes
    // the array incomplete.
    auto all = [](const auto &arr) { return std::all_of(std::begin(arr), std::end(arr), [](auto *p) { return p; }); };
    return all(sliders) && all(values) && all(switches) && all(wahWahTypes) && all(distortionTypes)
           && reverbSelector && modFxSelector;
}

Controls::Controls(const EngineWidgets &widgets, bool *guard, Send send)
    : w(widgets), guard(guard), send(std::move(send)), usable(widgets.complete() && guard)
{
    if (!usable)
        ZP_LOG() << "effect engine panel incomplete: its controls stay inactive";
}

// With a widget missing, the groups returned hold only null pointers, so a page must check them
// before use.
SlotGroups Controls::connectSlots(QObject *page) const
{
    SlotGroups g;
    if (!usable)
        return g;
    for (int b = 0; b < FX_BLOCK_COUNT; ++b) {
        g.mappers[b] = new QSignalMapper(page);
        QObject::connect(g.mappers[b], SIGNAL(mapped(int)), page, paramSlots[b]);
    }
    for (int i = 0; i < RowCount; ++i) {
        // map() drops the slider's value and passes on the element number; storeParam reads the
        // value from the slider again.
        QSignalMapper *m = g.mappers[rows[i].block];
        m->setMapping(w.sliders[i], rows[i].element);
        QObject::connect(w.sliders[i], SIGNAL(valueChanged(int)), m, SLOT(map()));
    }
    // buttonClicked follows user clicks and not setChecked, so showType can move the type buttons
    // without coming back as an edit.
    g.blockSwitchGroup = new QButtonGroup(page);
    for (int b = 0; b < FX_BLOCK_COUNT; ++b)
        g.blockSwitchGroup->addButton(w.switches[b], b);
    QObject::connect(g.blockSwitchGroup, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_Mode_SW(int)));
    g.distortionTypeGroup = new QButtonGroup(page);
    for (int t = 0; t < DistortionTypeCount; ++t)
        g.distortionTypeGroup->addButton(w.distortionTypes[t], t);
    QObject::connect(g.distortionTypeGroup, SIGNAL(buttonClicked(int)), page, SLOT(CheckBoxSlot_Mode(int)));
    g.wahWahTypeGroup = new QButtonGroup(page);
    for (int t = 0; t < WahWahTypeCount; ++t)
        g.wahWahTypeGroup->addButton(w.wahWahTypes[t], t);
    QObject::connect(g.wahWahTypeGroup, SIGNAL(buttonClicked(int)), page, SLOT(CheckBoxSlot_Type(int)));
    return g;
}

void Controls::setEngine(EFF_Param *record, int channel)
{
    // A record that does not belong to the channel is refused, as edits would be stored in one
    // effect and sent to another.
    if (record && AllData::effRecord(channel) != record) {
        ZP_LOG() << "channel " << channel << " is not the effect return of this engine";
        record = nullptr;
    }
    // Record and channel change together, so fxChannel is -1 whenever no engine is set. The
    // widgets keep their old contents until refresh().
    engine = usable ? record : nullptr;
    fxChannel = engine ? channel : -1;
}

bool Controls::storeParam(int block, int element)
{
    // Slider moves made by refresh() also arrive here through the mapper; the cleared guard is
    // what stops them.
    if (!engine || !*guard)
        return false;
    const int row = rowIndex(block, element);
    if (row < 0)
        return false;
    // The cast keeps the low 8 bits, so a slider's range has to fit 0..255: a value of 300 would
    // be stored as 44.
    fxBlockBytes(*engine, block).bytes[element] = quint8(w.sliders[row]->value());
    showRow(row);
    // Parameters are numbered from 0 in the command, without the switch byte: element 1 goes out
    // as 0.
    sendCommand(CMD_FX_PARAM, block, element - 1);
    return true;
}

bool Controls::toggleBlock(int block)
{
    if (!engine || !AllData::checkIndex(block, 0, FX_BLOCK_COUNT - 1, "effect block"))
        return false;
    // A reference into the record, so the assignment below stores the new state before it is
    // styled and sent.
    quint8 &on = fxBlockBytes(*engine, block).bytes[0];
    on = quint8(PageRules::toggled(on));
    ControlKit::setSwitchStyleByte(on, w.switches[block]);
    sendCommand(CMD_FX_BLOCK_SWITCH, block, -1);
    return true;
}

bool Controls::storeType(int block, int type)
{
    const int element = typeElement(block);
    if (!engine || !*guard || element < 0)
        return false;
    if (!AllData::checkIndex(type, 0, typeCount(block) - 1, "effect type"))
        return false;
    quint8 &stored = fxBlockBytes(*engine, block).bytes[element];
    // Clicking the button that is already checked still raises buttonClicked; this keeps it from
    // sending the same type again.
    if (stored == type)
        return false;
    stored = quint8(type);
    sendCommand(CMD_FX_PARAM, block, element - 1);
    return true;
}

bool Controls::selectAlgorithm(int block, int algorithm)
{
    if (!engine || !*guard || algorithmCount(block) == 0)
        return false;
    if (!AllData::checkIndex(algorithm, 0, algorithmCount(block) - 1, "effect algorithm"))
        return false;
    // The number and its defaults go into the record first, because showAlgorithm reads its values
    // from there.
    engine->modeSelect[block] = quint8(algorithm);
    applyDefaults(*engine, block, algorithm);
    {
        // Without this, each slider moved to its default would come back through storeParam and
        // send a frame of its own. Only the selector frame below goes out.
        Mute mute(guard);
        showAlgorithm(block, algorithm);
    }
    sendCommand(CMD_FX_MODE_SELECT, block, -1);
    return true;
}

void Controls::refresh()
{
    if (!engine)
        return;
    Mute mute(guard);
    for (int i = 0; i < RowCount; ++i)
        setSliderFromRecord(i);
    // Labels are written separately because storeParam, which sets them on a user's move, returns
    // early while muted.
    for (int i = 0; i < RowCount; ++i)
        showRow(i);
    for (int b = 0; b < FX_BLOCK_COUNT; ++b)
        showSwitch(b);
    showType(WahWah, engine->wahWahParam[typeElement(WahWah)]);
    showType(Distortion, engine->distortionParam[typeElement(Distortion)]);
    // A changed index calls the page's slot and so selectAlgorithm. If the guard were still set,
    // that would overwrite the loaded parameters with the algorithm's defaults.
    w.reverbSelector->setCurrentIndex(engine->modeSelect[ReverbDelay]);
    w.modFxSelector->setCurrentIndex(engine->modeSelect[ModFx]);
    showAlgorithm(ReverbDelay, engine->modeSelect[ReverbDelay]);
    showAlgorithm(ModFx, engine->modeSelect[ModFx]);
}

// Leaves the guard as it is: while the flag is true, sliders moved here pass through storeParam
// and are sent. refresh() and selectAlgorithm() clear it first.
void Controls::showAlgorithm(int block, int algorithm)
{
    if (!engine || algorithmCount(block) == 0)
        return;
    const int first = rowIndex(block, 1);
    // One less than the block's size, as byte 0 is the switch and has no slider.
    const int count = fxBlockBytes(*engine, block).size - 1;
    for (int i = first; i < first + count; ++i)
        showRow(i);
    for (int i = first; i < first + count; ++i)
        setSliderFromRecord(i);
    if (!hasEnableRow(block, algorithm))
        return;
    for (int i = first; i < first + count; ++i)
        w.sliders[i]->setEnabled(sliderEnabled(block, algorithm, rows[i].element));
}

void Controls::showType(int block, int type)
{
    if (!usable)
        return;
    QRadioButton *const *buttons = block == WahWah ? w.wahWahTypes : w.distortionTypes;
    if (type >= 0 && type < typeCount(block)) {
        buttons[type]->setChecked(true);
        return;
    }
    // A stored type no button stands for: none checked, as on a page loaded anew.
    for (int i = 0; i < typeCount(block); ++i) {
        QRadioButton *b = buttons[i];
        if (!b || !b->isChecked())
            continue;
        QButtonGroup *group = b->group();
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // the change and then restored. Buttons without a group follow the same rule through
        // autoExclusive.
        const bool exclusive = group ? group->exclusive() : b->autoExclusive();
        if (group)
            group->setExclusive(false);
        else
            b->setAutoExclusive(false);
        b->setChecked(false);
        if (group)
            group->setExclusive(exclusive);
        else
            b->setAutoExclusive(exclusive);
    }
}

void Controls::showSwitch(int block)
{
    if (!engine || !AllData::checkIndex(block, 0, FX_BLOCK_COUNT - 1, "effect block"))
        return;
    ControlKit::setSwitchStyleByte(fxBlockBytes(*engine, block).bytes[0], w.switches[block]);
}

// Needs an engine and a valid row, which the callers check. The text comes from the stored byte,
// not from the slider.
void Controls::showRow(int row)
{
    const ParamRow &p = rows[row];
    w.values[row]->setText(p.text(fxBlockBytes(*engine, p.block).bytes[p.element]));
}

void Controls::setSliderFromRecord(int row)
{
    const ParamRow &p = rows[row];
    // QSlider limits the value to its range and raises valueChanged only when its position
    // changes.
    w.sliders[row]->setValue(fxBlockBytes(*engine, p.block).bytes[p.element]);
}

void Controls::sendCommand(int kind, int type, int extra)
{
    const FramePair pair = AllData::buildCommandPair(kind, fxChannel, type, extra);
    // The record and the widgets already hold the new value at this point; an empty frame means
    // only that nothing is sent.
    if (pair.frame.isEmpty()) {
        ZP_LOG() << "no effect frame for channel " << fxChannel;
        return;
    }
    // Calling an empty std::function throws, so a page may leave the callback out.
    if (send)
        send(pair);
}

} // namespace EffectEngines
