#pragma once
// The on/off buttons of the detail pages by id (a page's SwitchEntry table;
// stripSwitches gives the channel strips' one) and StripControls<R>, which
// toggles, sends, mirrors and restyles them with the aux level sliders; the
// groups and mappers a channel strip form's buttons are wired through.
#include <QButtonGroup>
#include <QSignalMapper>
#include <QSlider>
#include <QToolButton>
#include <QVector>

#include "alldata.h"
#include "channelsections.h"
#include "controlkit.h"
#include "detaildynamics.h"
#include "detaileq.h"
#include "detailpage.h"
#include "pagehelpers.h"
#include "sectionbar.h"

namespace DetailCore {

// How a button shows its field.
enum class Look {
    Route,      // route on / off
    Switch,     // ControlKit::setSwitchStyle ("开" / "关")
    SwitchByte, // ControlKit::setSwitchStyleByte
    PrePost,    // ControlKit::setSwitchStyleFlat ("推子前" / "推子后")
    OnOff,      // switch on / off look, text left alone
    Own         // the page styles it itself
};

template <class R>
struct SwitchEntry {
    int id;
    int command;
    int type;              // -1: the command takes none
    int *(*field)(R &);
    bool mirrored;         // copied into the partner's record
    Look look;
};

// Flips the field (0 becomes 127, any other value 0), sends and mirrors.
template <class R>
void toggleAndSend(const SwitchEntry<R> &e, const PageHooks<R> &hooks)
{
    R *r = hooks.own();
    if (!r)
        return;
    int *f = e.field(*r);
    *f = PageRules::toggled(*f);
    hooks.emitCommand(e.command, e.type);
    if (e.mirrored) {
        auto field = e.field;
        hooks.mirror([field](R &p, R &o) { *field(p) = *field(o); });
    }
}

// Restyles the entry's button from the record; false for Look::Own.
template <class R>
bool styleSwitch(const SwitchEntry<R> &e, R &r, QToolButton *button)
{
    if (!button)
        return false;
    const int v = *e.field(r);
    switch (e.look) {
    case Look::Route:
        ChannelSections::styleAssign(button, v);
        return true;
    case Look::Switch:
        ControlKit::setSwitchStyle(v, button);
        return true;
    case Look::SwitchByte:
        ControlKit::setSwitchStyleByte(quint8(v), button);
        return true;
    case Look::PrePost:
        ControlKit::setSwitchStyleFlat(v, button);
        return true;
    case Look::OnOff:
        ChannelSections::styleOnOff(button, v != 0);
        return true;
    default:
        return false;
    }
}

// A send level slider moved: the level is the slider's value.
template <class R>
void levelEdit(const PageHooks<R> &hooks, int *(*field)(R &), QSlider *slider, int command, int type)
{
    R *r = hooks.own();
    if (!r)
        return;
    *field(*r) = slider->value();
    hooks.emitCommand(command, type);
    hooks.mirror([field](R &p, R &o) { *field(p) = *field(o); });
}

// Element accessors for the id tables.
template <class R, int N>
int *subAssignAt(R &r)
{
    return &r.subAssign[N];
}
template <class R, int N>
int *auxPreFaderAt(R &r)
{
    return &r.auxPreFader[N];
}
template <class R, int N>
int *auxSendLevelAt(R &r)
{
    return &r.auxSendLevel[N];
}

// The buttons every channel strip (mono, stereo, digital) has: routing 0..5,
// EQ 100, compressor 101, pre/post 102..109, 48 V 124, gate 125 and the
// polarity under the page's own id.
template <class R>
QVector<SwitchEntry<R>> stripSwitches(int phaseId)
{
    return {
        {0, CMD_ASSIGN_L, 0, [](R &r) { return &r.assignLeft; }, false, Look::Route},
        {1, CMD_ASSIGN_R, 1, [](R &r) { return &r.assignRight; }, false, Look::Route},
        {2, CMD_SUB_ASSIGN, 0, &subAssignAt<R, 0>, true, Look::Route},
        {3, CMD_SUB_ASSIGN, 1, &subAssignAt<R, 1>, true, Look::Route},
        {4, CMD_SUB_ASSIGN, 2, &subAssignAt<R, 2>, true, Look::Route},
        {5, CMD_SUB_ASSIGN, 3, &subAssignAt<R, 3>, true, Look::Route},
        {100, CMD_EQ_SWITCH, -1, [](R &r) { return &r.eqOn; }, true, Look::Own},
        {101, CMD_COMP_SWITCH, -1, [](R &r) { return &r.compOn; }, true, Look::SwitchByte},
        {102, CMD_AUX_PRE_FADER, 0, &auxPreFaderAt<R, 0>, true, Look::PrePost},
        {103, CMD_AUX_PRE_FADER, 1, &auxPreFaderAt<R, 1>, true, Look::PrePost},
        {104, CMD_AUX_PRE_FADER, 2, &auxPreFaderAt<R, 2>, true, Look::PrePost},
        {105, CMD_AUX_PRE_FADER, 3, &auxPreFaderAt<R, 3>, true, Look::PrePost},
        {106, CMD_AUX_PRE_FADER, 4, &auxPreFaderAt<R, 4>, true, Look::PrePost},
        {107, CMD_AUX_PRE_FADER, 5, &auxPreFaderAt<R, 5>, true, Look::PrePost},
        {108, CMD_AUX_PRE_FADER, 6, &auxPreFaderAt<R, 6>, true, Look::PrePost},
        {109, CMD_AUX_PRE_FADER, 7, &auxPreFaderAt<R, 7>, true, Look::PrePost},
        {124, CMD_PHANTOM_48V, -1, [](R &r) { return &r.phantom48V; }, true, Look::OnOff},
        {125, CMD_GATE_SWITCH, -1, [](R &r) { return &r.gateOn; }, true, Look::SwitchByte},
        {phaseId, CMD_PHASE, -1, [](R &r) { return &r.phaseInvert; }, false, Look::Own},
    };
}

template <class R>
const SwitchEntry<R> *findSwitch(const QVector<SwitchEntry<R>> &table, int id)
{
    for (const SwitchEntry<R> &e : table)
        if (e.id == id)
            return &e;
    return nullptr;
}

// The aux send level sliders' ids 6..13.
template <class R>
int *(*auxLevelField(int n))(R &)
{
    static int *(*const fields[8])(R &) = {&auxSendLevelAt<R, 0>, &auxSendLevelAt<R, 1>, &auxSendLevelAt<R, 2>,
                                           &auxSendLevelAt<R, 3>, &auxSendLevelAt<R, 4>, &auxSendLevelAt<R, 5>,
                                           &auxSendLevelAt<R, 6>, &auxSendLevelAt<R, 7>};
    return fields[n];
}


// The groups and mappers of a channel strip page, created as children of the
// page and connected to its slots allButtonSlot_SW(int) (switch ids of
// stripSwitches except the polarity, shelf and peak buttons 120..123, aux
// level sliders 6..13), allButtonType(int), allPushButtonSLot(int) and
// ScrollBarValueChanged(int). The page adds its own further buttons.
struct StripGroups {
    QButtonGroup *switches = nullptr;
    QSignalMapper *auxLevels = nullptr;
    QButtonGroup *compTypes = nullptr;
    QSignalMapper *sections = nullptr;
};

// The groups every channel strip form has (routing, aux levels, EQ and
// compressor switches, pre/post, shelf and peak buttons, compressor types).
template <class Ui>
StripGroups buildChannelGroups(QWidget *page, Ui *ui)
{
    StripGroups g;
    g.switches = new QButtonGroup(page);
    QToolButton *routes[6] = {ui->toolButton_to_L,    ui->toolButton_to_R,    ui->toolButton_to_SUB1,
                              ui->toolButton_to_SUB2, ui->toolButton_to_SUB3, ui->toolButton_to_SUB4};
    for (int i = 0; i < 6; ++i)
        g.switches->addButton(routes[i], i);
    g.auxLevels = new QSignalMapper(page);
    QSlider *levels[8] = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                          ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                          ui->horizontalSlider_AUX5_VOL_SEND, ui->horizontalSlider_AUX6_VOL_SEND,
                          ui->horizontalSlider_AUX7_VOL_SEND, ui->horizontalSlider_AUX8_VOL_SEND};
    for (int i = 0; i < 8; ++i) {
        g.auxLevels->setMapping(levels[i], 6 + i);
        QObject::connect(levels[i], SIGNAL(valueChanged(int)), g.auxLevels, SLOT(map()));
    }
    QObject::connect(g.auxLevels, SIGNAL(mapped(int)), page, SLOT(allButtonSlot_SW(int)));
    g.switches->addButton(ui->toolButton_eq_sw, 100);
    g.switches->addButton(ui->toolButton_comp_sw, 101);
    QToolButton *prePost[8] = {ui->toolButton_auxiliary_Fader1, ui->toolButton_auxiliary_Fader2,
                               ui->toolButton_auxiliary_Fader3, ui->toolButton_auxiliary_Fader4,
                               ui->toolButton_auxiliary_Fader5, ui->toolButton_auxiliary_Fader6,
                               ui->toolButton_auxiliary_Fader7, ui->toolButton_auxiliary_Fader8};
    for (int i = 0; i < 8; ++i)
        g.switches->addButton(prePost[i], 102 + i);
    g.switches->addButton(ui->toolButton_ls1, 120);
    g.switches->addButton(ui->toolButton_ls5, 121);
    g.switches->addButton(ui->toolButton_pass1, 122);
    g.switches->addButton(ui->toolButton_pass5, 123);
    QObject::connect(g.switches, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_SW(int)));

    g.compTypes = new QButtonGroup(page);
    g.compTypes->addButton(ui->toolButton_compType1, 0);
    g.compTypes->addButton(ui->toolButton_compType2, 1);
    g.compTypes->addButton(ui->toolButton_compType3, 2);
    QObject::connect(g.compTypes, SIGNAL(buttonClicked(int)), page, SLOT(allButtonType(int)));
    return g;
}

// The switches of the slave channel strips (outputs 1..8 as ids 2..9, EQ 100,
// compressor 101, shelf and peak buttons 109..112), a child of the page
// connected to its allButtonSlot_SW(int). The page adds its own further buttons.
template <class Ui>
QButtonGroup *buildSlaveStripSwitches(QWidget *page, Ui *ui)
{
    auto *group = new QButtonGroup(page);
    QToolButton *outs[8] = {ui->toolButton_to_SUB1, ui->toolButton_to_SUB2, ui->toolButton_to_SUB3,
                            ui->toolButton_to_SUB4, ui->toolButton_to_SUB5, ui->toolButton_to_SUB6,
                            ui->toolButton_to_SUB7, ui->toolButton_to_SUB8};
    for (int i = 0; i < 8; ++i)
        group->addButton(outs[i], 2 + i);
    group->addButton(ui->toolButton_eq_sw, 100);
    group->addButton(ui->toolButton_comp_sw, 101);
    group->addButton(ui->toolButton_ls1, 109);
    group->addButton(ui->toolButton_ls5, 110);
    group->addButton(ui->toolButton_pass1, 111);
    group->addButton(ui->toolButton_pass5, 112);
    QObject::connect(group, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_SW(int)));
    return group;
}

template <class Ui>
StripGroups buildStripGroups(QWidget *page, Ui *ui)
{
    StripGroups g = buildChannelGroups(page, ui);
    g.switches->addButton(ui->toolButton_48V, 124);
    g.switches->addButton(ui->toolButton_gate_sw, 125);
    ui->pushButton_setting->setEnabled(false);
    g.sections = buildSectionMapper(page, ui->scrollArea,
                                    {ui->pushButton_setting, ui->pushButton_EQ, ui->pushButton_send,
                                     ui->pushButton_gate, ui->pushButton_comp});
    return g;
}


// The input gain and the pan rows of a channel strip form from the record.
template <class Ui>
void showInputGain(Ui *ui, const Input_Param &r)
{
    ui->label_Gain->setText(AllData::inputGainText(r.inputGain));
    ui->horizontalSlider_Gain->setValue(r.inputGain);
}
template <class Ui>
void showPan(Ui *ui, const Input_Param &r)
{
    ui->label_PAN->setText(AllData::panText(r.pan));
    ui->horizontalSlider_Pan->setValue(r.pan);
}

// The polarity button: "正相" on the on look while normal, "反相" on the off
// look while inverted.
void showPhase(QToolButton *button, int inverted);

// Aux send row n (0..7) of a channel-strip form.
template <class Ui>
ChannelSections::SendRow auxRowOf(Ui *ui, int n)
{
    QLabel *titles[8] = {ui->label_T_AUX1, ui->label_T_AUX2, ui->label_T_AUX3, ui->label_T_AUX4,
                         ui->label_T_AUX5, ui->label_T_AUX6, ui->label_T_AUX7, ui->label_T_AUX8};
    QLabel *values[8] = {ui->label_AUX1_VOL, ui->label_AUX2_VOL, ui->label_AUX3_VOL, ui->label_AUX4_VOL,
                         ui->label_AUX5_VOL, ui->label_AUX6_VOL, ui->label_AUX7_VOL, ui->label_AUX8_VOL};
    QSlider *sliders[8] = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                           ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                           ui->horizontalSlider_AUX5_VOL_SEND, ui->horizontalSlider_AUX6_VOL_SEND,
                           ui->horizontalSlider_AUX7_VOL_SEND, ui->horizontalSlider_AUX8_VOL_SEND};
    QToolButton *buttons[8] = {ui->toolButton_auxiliary_Fader1, ui->toolButton_auxiliary_Fader2,
                               ui->toolButton_auxiliary_Fader3, ui->toolButton_auxiliary_Fader4,
                               ui->toolButton_auxiliary_Fader5, ui->toolButton_auxiliary_Fader6,
                               ui->toolButton_auxiliary_Fader7, ui->toolButton_auxiliary_Fader8};
    return {titles[n], values[n], sliders[n], buttons[n]};
}

// The id-driven buttons and aux level sliders of a channel strip: the shared
// part of allButtonSlot_SW (edit) and updateControl (refresh).
template <class R>
class StripControls
{
public:
    enum Edit {
        NotHandled, // the page handles the id itself
        Handled,    // done (or declined): nothing more to do
        Restyle     // stored and sent: the page restyles the id
    };

    // auxRows: the eight aux send rows; eqSwitch: its look carries the
    // chart's bypass mark.
    void init(QWidget *owner, const QVector<SwitchEntry<R>> &t, QButtonGroup *g, EqEditor<R> *e, Chartview *c,
              QToolButton *eqSwitch, const QVector<ChannelSections::SendRow> &rows, const PageHooks<R> &h)
    {
        page = owner;
        table = t;
        group = g;
        eq = e;
        chart = c;
        eqOnOff = eqSwitch;
        auxRows = rows;
        hooks = h;
    }

    Edit edit(int id)
    {
        if (!hooks.editable())
            return Handled;
        if (id >= 6 && id <= 13) {
            levelEdit(hooks, auxLevelField<R>(id - 6), auxRows[id - 6].slider, CMD_AUX_SEND_LEVEL, id - 6);
            return Restyle;
        }
        if (id >= 120 && id <= 123) {
            eq->setShelf(id % 2 == 0 ? 0 : 1, id < 122);
            return Handled;
        }
        const SwitchEntry<R> *e = findSwitch(table, id);
        if (!e)
            return NotHandled;
        if (e->command == CMD_PHANTOM_48V && !PageRules::confirmPhantom(page))
            return Handled;
        toggleAndSend(*e, hooks);
        return Restyle;
    }

    // Restyles the control of id from the record; false when the id is the page's.
    bool refresh(int id)
    {
        R *r = hooks.own();
        if (!r)
            return true;
        if (id >= 6 && id <= 13) {
            ControlKit::setFaderLabel(auxRows[id - 6].value, r->auxSendLevel[id - 6]);
            return true;
        }
        if (id >= 120 && id <= 123) {
            eq->styleShelf(id % 2 == 0 ? 0 : 1, true);
            return true;
        }
        const SwitchEntry<R> *e = findSwitch(table, id);
        if (!e)
            return false;
        auto *button = static_cast<QToolButton *>(group->button(id));
        if (e->command == CMD_EQ_SWITCH)
            chart->setBypass(ControlKit::setSwitchStyle(r->eqOn, eqOnOff));
        else if (e->command == CMD_PHASE)
            showPhase(button, r->phaseInvert);
        else
            styleSwitch(*e, *r, button);
        return true;
    }

    // Fills the strip from the record on a load: the aux send rows, the ids
    // 0..5, 100..109 and 120..lastId, the compressor type buttons comp and the
    // compressor.
    void load(int lastId, Dynamics<R> &dynamics, const ChannelSections::CompSection &comp)
    {
        const R *r = hooks.own();
        if (!r)
            return;
        for (int n = 0; n < 8; ++n)
            ChannelSections::showSendLevel(auxRows[n], r->auxSendLevel[n], true);
        for (int id = 0; id <= 5; ++id)
            refresh(id);
        for (int id = 100; id <= 109; ++id)
            refresh(id);
        for (int id = 120; id <= lastId; ++id)
            refresh(id);
        ChannelSections::styleCompType(comp, r->compType);
        dynamics.showComp();
    }

private:
    QWidget *page = nullptr;
    QVector<SwitchEntry<R>> table;
    QButtonGroup *group = nullptr;
    EqEditor<R> *eq = nullptr;
    Chartview *chart = nullptr;
    QToolButton *eqOnOff = nullptr;
    QVector<ChannelSections::SendRow> auxRows;
    PageHooks<R> hooks;
};

template <class Ui>
QVector<ChannelSections::SendRow> auxRowsOf(Ui *ui)
{
    QVector<ChannelSections::SendRow> rows;
    for (int n = 0; n < 8; ++n)
        rows.append(auxRowOf(ui, n));
    return rows;
}

} // namespace DetailCore
