#pragma once
// The effect engines' parameters, algorithm presets and slider enabling,
// shared by the master and the slave effect page.
//
// How a page uses it:
//  - Build the engine area with forms/effectpanel (setupEffectPanel), or any
//    form that carries the same object names.
//  - Construct one EffectEngines::Controls with the widgets
//    (EngineWidgets::find(page) looks them up by object name), the page's
//    own guard flag (sendEnabled / slotsEnabled) and a send callback that
//    receives the frame pair (emit CommunicationWrite(pair.ack, pair.frame),
//    or the slave route around it).
//  - Call connectSlots(page, ...) once: it creates the five slider mappers and
//    the three button groups as children of the page and connects them to the
//    page's slots allWahWahSlot_vol(int) .. allModeFxSlot_vol(int),
//    allButtonSlot_Mode_SW(int), CheckBoxSlot_Type(int), CheckBoxSlot_Mode(int).
//  - On loadChannel call setEngine(record, channel); setEngine(nullptr, -1)
//    unloads. Every function does nothing while no engine is set.
//  - Each page slot is one line: storeParam(block, id), toggleBlock(block),
//    storeType(block, type), selectAlgorithm(block, index); refresh() for a
//    load, an effect-parameter echo or new effect-mode data; showSwitch(block)
//    for a reported block switch. The page keeps its mode label, mode dialog
//    and EQ around these calls.
//  - refresh() and the algorithm choice clear the guard flag themselves while
//    they move widgets, so nothing they do is sent.
//  - The master page's own operations map onto it: refreshEffects() is
//    SetFxIDText(), the mode dialog's highlight, then refresh();
//    showWahWahType(t) / showDistortionType(t) are showType(WahWah / Distortion, t);
//    showModeParams(s, k) is showAlgorithm(s, k); applyModeDefaults(s, k) is
//    applyDefaults(*record(), s, k). The slave page's refreshEffectParams,
//    refreshModePanel, applyModePreset, showWahType likewise.
#include <functional>

#include <QString>

#include "alldata.h"

class DSlider;
class QComboBox;
class QButtonGroup;
class QLabel;
class QObject;
class QRadioButton;
class QSignalMapper;
class QSlider;
class QToolButton;
class QWidget;

// The engine slots of an effect page, each one call of its Controls pointer
// member controls. Used in the page's .cpp as ZP_EFFECT_ENGINE_SLOTS(Page, engine).
#define ZP_EFFECT_ENGINE_SLOTS(Class, controls)                                                                 \
    void Class::allButtonSlot_Mode_SW(int block) { controls->toggleBlock(block); }                             \
    void Class::CheckBoxSlot_Mode(int type) { controls->storeType(EffectEngines::Distortion, type); }          \
    void Class::CheckBoxSlot_Type(int type) { controls->storeType(EffectEngines::WahWah, type); }              \
    void Class::allWahWahSlot_vol(int id) { controls->storeParam(EffectEngines::WahWah, id); }                 \
    void Class::allDistortionSlot_vol(int id) { controls->storeParam(EffectEngines::Distortion, id); }         \
    void Class::allPitchShiftSlot_vol(int id) { controls->storeParam(EffectEngines::PitchShift, id); }         \
    void Class::allReverbDelaySlot_vol(int id) { controls->storeParam(EffectEngines::ReverbDelay, id); }       \
    void Class::allModeFxSlot_vol(int id) { controls->storeParam(EffectEngines::ModFx, id); }                  \
    void Class::on_comboBox_Reverb_currentIndexChanged(int index)                                              \
    {                                                                                                          \
        controls->selectAlgorithm(EffectEngines::ReverbDelay, index);                                          \
    }                                                                                                          \
    void Class::on_comboBox_Mode_currentIndexChanged(int index)                                                \
    {                                                                                                          \
        controls->selectAlgorithm(EffectEngines::ModFx, index);                                                \
    }

namespace EffectEngines {

enum Block { WahWah = 0, Distortion = 1, PitchShift = 2, ReverbDelay = 3, ModFx = 4 };

// Where a parameter row sits on the form's tab pages.
enum class Place {
    DistortionLeft,
    DistortionRight,
    WahWahColumn,
    PitchLeft,
    PitchRight,
    ReverbGrid,
    DelayColumn,
    ModGrid,
    LevelColumn,
};

using TextFn = QString (*)(int);

// The value as a plain decimal number.
QString decimalText(int v);

struct ParamRow {
    int block;
    int element;          // index in the block's bytes, mapper id, index byte on the wire
    const char *slider;
    const char *valueLabel;
    const char *captionLabel;
    const char *caption;  // source text
    const char *columnBox;
    const char *captionBox;
    int minimum;
    int maximum;
    TextFn text;          // label text of a stored byte
    Place place;
    int gridRow;
    int gridColumn;
    int formOrder;        // creation order on the form, 1..
};

enum { RowCount = 32, WahWahTypeCount = 2, DistortionTypeCount = 7, ReverbAlgorithms = 12, ModFxAlgorithms = 8 };

// The rows in refresh order: blocks 0..4, each in element order.
extern const ParamRow rows[RowCount];
// Index into rows of element e of block b, -1 when there is no such row.
int rowIndex(int block, int element);

// Object names of the block switches (by block), the type buttons (by type
// id), the two algorithm selectors and their items.
extern const char *const switchNames[FX_BLOCK_COUNT];
extern const char *const wahWahTypeNames[WahWahTypeCount];
extern const char *const distortionTypeNames[DistortionTypeCount];
extern const char *const reverbSelectorName;
extern const char *const modFxSelectorName;
extern const char *const reverbAlgorithmNames[ReverbAlgorithms];
extern const char *const modFxAlgorithmNames[ModFxAlgorithms];

// Number of algorithms of a selectable block (3 or 4), 0 for the others.
int algorithmCount(int block);
// Element of the type byte of block 0 (4) or 1 (6); -1 for the others.
int typeElement(int block);
int typeCount(int block);

// Writes the default parameters of the algorithm into the record; an
// algorithm or block without defaults writes nothing. Returns whether it wrote.
bool applyDefaults(EFF_Param &r, int block, int algorithm);
// Whether the slider of element e (1..) of the block is enabled under the
// algorithm; false for an algorithm without a row (see hasEnableRow).
bool sliderEnabled(int block, int algorithm, int element);
bool hasEnableRow(int block, int algorithm);

// The engine's widgets, by row, block and type id.
struct EngineWidgets {
    QSlider *sliders[RowCount] = {};
    QLabel *values[RowCount] = {};
    QToolButton *switches[FX_BLOCK_COUNT] = {};
    QRadioButton *wahWahTypes[WahWahTypeCount] = {};
    QRadioButton *distortionTypes[DistortionTypeCount] = {};
    QComboBox *reverbSelector = nullptr;
    QComboBox *modFxSelector = nullptr;

    // Looks every widget up below root by its object name.
    static EngineWidgets find(QWidget *root);
    // Whether every widget was found.
    bool complete() const;
};

// The slot groups a page owns: one mapper per block, the switch group and
// the two type groups.
struct SlotGroups {
    QSignalMapper *mappers[FX_BLOCK_COUNT] = {};
    QButtonGroup *blockSwitchGroup = nullptr;
    QButtonGroup *wahWahTypeGroup = nullptr;
    QButtonGroup *distortionTypeGroup = nullptr;
};

class Controls
{
public:
    using Send = std::function<void(const FramePair &)>;

    // guard: the page's flag; edits do nothing while it is false. With a
    // widget missing the controls stay inactive (no engine can be set).
    Controls(const EngineWidgets &widgets, bool *guard, Send send);

    // Creates the groups as children of page and connects them to its slots.
    SlotGroups connectSlots(QObject *page) const;

    // The record shown and its effect return channel; nullptr, or a channel
    // whose record is another, unloads.
    void setEngine(EFF_Param *record, int channel);
    EFF_Param *record() const { return engine; }
    int channel() const { return fxChannel; }

    // Slider of element `element` of the block moved: store, label, send.
    bool storeParam(int block, int element);
    // Switch of the block clicked: 0 becomes 127, anything else 0; restyle, send.
    bool toggleBlock(int block);
    // Type button of block 0 or 1 clicked; nothing when it is the stored type.
    bool storeType(int block, int type);
    // Algorithm chosen for block 3 or 4: store, write its defaults, show them
    // (not sent), send the selector frame. An algorithm without an item is ignored.
    bool selectAlgorithm(int block, int algorithm);

    // Every engine widget from the record; sends nothing.
    void refresh();
    // Labels and sliders of block 3 or 4 from the record, then the sliders'
    // enabling for the algorithm (left as it is for an algorithm without a row).
    void showAlgorithm(int block, int algorithm);
    // Checks the type button with the id; a value without a button changes nothing.
    void showType(int block, int type);
    // Restyles the switch of the block from the record (a reported switch).
    void showSwitch(int block);

private:
    void showRow(int row);
    void setSliderFromRecord(int row);
    void sendCommand(int kind, int type, int extra);

    EngineWidgets w;
    bool *guard;
    Send send;
    EFF_Param *engine = nullptr;
    int fxChannel = -1;
    bool usable; // every widget found: otherwise nothing ever acts
};

} // namespace EffectEngines
