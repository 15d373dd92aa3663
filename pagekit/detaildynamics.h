/*
 * Connects the gate and compressor widgets of a detail page to its record of type R. An edit
 * passes the editable check, is stored in the page's own record, shown in its label, sent as a
 * command and then mirrored to the link partner; a refresh goes the other way, from record to
 * widgets. The page collects its widgets with the two section functions and calls init before
 * anything else. Records are reached through the hooks at each call, so no record pointer is kept
 * here.
 */
#pragma once
// Gate and compressor edits and refreshes of the detail pages; an optional
// record that gets only the output gain.
#include <QLabel>
#include <functional>

#include "alldata.h"
#include "channelsections.h"
#include "detailpage.h"

namespace DetailCore {

// The values index the arrays in gateLabel and compLabel, so a change of order or a new entry must
// be made there as well.
enum GateParam { GateAttack, GateRelease, GateThreshold, GateHold };
enum CompParam { CompAttack, CompRelease, CompThreshold, CompRatio, CompGain };

template <class R>
class Dynamics
{
public:
    // gainPartner: a record that gets only the output gain (optional; the
    // hooks' partner gets every field).
    void init(const ChannelSections::GateSection &g, const ChannelSections::CompSection &c,
              const PageHooks<R> &h, std::function<R *()> gainPartner = nullptr)
    {
        // The sections are copied as plain pointers; the widgets stay owned by the page and must
        // live as long as this object is used.
        gate = g;
        comp = c;
        hooks = h;
        gainOnly = std::move(gainPartner);
    }

    // The own record is used without a null test, so editable() must be false whenever own() has
    // no record.
    void gateEdit(GateParam which, int v)
    {
        if (!hooks.editable())
            return;
        int R::*field = gateField(which);
        // Stored before the command goes out, since ChannelSections::command builds its frame from
        // the record as it stands.
        hooks.own()->*field = v;
        gateLabel(which)->setText(gateText(which, v));
        hooks.emitCommand(CMD_GATE);
        mirrorGate();
    }
    void compEdit(CompParam which, int v)
    {
        if (!hooks.editable())
            return;
        int R::*field = compField(which);
        hooks.own()->*field = v;
        compLabel(which)->setText(compText(which, v));
        hooks.emitCommand(CMD_COMPRESSOR);
        mirrorComp();
        // Runs for the gain alone: a move to 90 writes 90 into that record's compGain and leaves
        // its threshold, ratio and times as they were. An empty function, a null result or the
        // channel's own record is passed over.
        if (which == CompGain && gainOnly) {
            R *p = gainOnly();
            if (p && p != hooks.own())
                p->compGain = v;
        }
    }
    // Compressor type 0..2: styles the buttons (another type highlights
    // none), stores the type and sends it while edits are live.
    void compType(int type)
    {
        ChannelSections::styleCompType(comp, type);
        R *r = hooks.own();
        if (!r)
            return;
        // Stored even while edits are off; only the command and the partner copy wait for the
        // flag.
        r->compType = type;
        if (*hooks.editsEnabled) {
            hooks.emitCommand(CMD_COMPRESSOR);
            mirrorComp();
        }
    }

    // Both refreshes dereference own(), so call them only while the page has a record.
    void showGate() { ChannelSections::showGate(gate, *hooks.own()); }
    void showComp() { ChannelSections::showComp(comp, *hooks.own()); }

    static QString gateText(GateParam which, int v)
    {
        // The threshold alone is in dB: 20 gives 3 x 20 - 135, so "-75dB", while an attack of 20
        // gives "20ms".
        return which == GateThreshold ? ChannelSections::gateThresholdText(v) : ChannelSections::gateMsText(v);
    }
    static QString compText(CompParam which, int v)
    {
        switch (which) {
        case CompAttack:
            return ChannelSections::compAttackText(v);
        case CompRelease:
            return ChannelSections::compReleaseText(v);
        case CompThreshold:
            return AllData::thresholdText(v);
        case CompRatio:
            return AllData::ratioText(v);
        default:
            return AllData::faderText(v);
        }
    }

private:
    // The link partner takes all the frame carries, as the console stores it.
    void mirrorGate()
    {
        // p is the partner, o the own record. A field added to the gate command needs a line here,
        // or the partner's record falls behind.
        hooks.mirror([](R &p, const R &o) {
            p.gateThreshold = o.gateThreshold;
            p.gateAttack = o.gateAttack;
            p.gateHold = o.gateHold;
            p.gateRelease = o.gateRelease;
        });
    }
    void mirrorComp()
    {
        hooks.mirror([](R &p, const R &o) {
            p.compThreshold = o.compThreshold;
            p.compRatio = o.compRatio;
            p.compAttack = o.compAttack;
            p.compRelease = o.compRelease;
            p.compGain = o.compGain;
            // The type shares the compressor command with the slider values, so a slider edit
            // copies it too.
            p.compType = o.compType;
        });
    }

    // Returns a pointer to member, which lets one edit method write whichever field of R the
    // parameter names; those fields must be plain int.
    static int R::*gateField(GateParam which)
    {
        switch (which) {
        case GateAttack:
            return &R::gateAttack;
        case GateRelease:
            return &R::gateRelease;
        case GateThreshold:
            return &R::gateThreshold;
        default:
            return &R::gateHold;
        }
    }
    static int R::*compField(CompParam which)
    {
        switch (which) {
        case CompAttack:
            return &R::compAttack;
        case CompRelease:
            return &R::compRelease;
        case CompThreshold:
            return &R::compThreshold;
        case CompRatio:
            return &R::compRatio;
        default:
            return &R::compGain;
        }
    }
    QLabel *gateLabel(GateParam which) const
    {
        // Same order as GateParam; the index is not checked, so pass only its four values.
        QLabel *l[4] = {gate.attackLabel, gate.releaseLabel, gate.thresholdLabel, gate.holdLabel};
        return l[which];
    }
    QLabel *compLabel(CompParam which) const
    {
        QLabel *l[5] = {comp.attackLabel, comp.releaseLabel, comp.thresholdLabel, comp.ratioLabel, comp.gainLabel};
        return l[which];
    }

    ChannelSections::GateSection gate;
    ChannelSections::CompSection comp;
    PageHooks<R> hooks;
    // Returns R, so compGainPartner fits only where R is Input_Param.
    std::function<R *()> gainOnly;
};

// Works with any generated Ui class that has these widget names; a missing one stops the build.
template <class Ui>
ChannelSections::GateSection gateSectionOf(Ui *ui)
{
    ChannelSections::GateSection g;
    g.attack = ui->horizontalSlider_Start_time_Gate;
    g.release = ui->horizontalSlider_release_Gate;
    g.threshold = ui->horizontalSlider_Limiter_Gate;
    g.hold = ui->horizontalSlider_Hold;
    g.attackLabel = ui->label_Start_time_Gate;
    g.releaseLabel = ui->label_release_Gate;
    g.thresholdLabel = ui->label_Limiter_Gate;
    g.holdLabel = ui->label_Hold;
    return g;
}

template <class Ui>
ChannelSections::CompSection compSectionOf(Ui *ui)
{
    ChannelSections::CompSection c;
    c.attack = ui->horizontalSlider_Start_time;
    c.release = ui->horizontalSlider_release;
    c.threshold = ui->horizontalSlider_Limiter;
    c.ratio = ui->horizontalSlider_ratio;
    c.gain = ui->horizontalSlider_CompGain;
    c.attackLabel = ui->label_Start_time_Comp;
    c.releaseLabel = ui->label_release_Comp;
    c.thresholdLabel = ui->label_Limiter_Comp;
    c.ratioLabel = ui->label_ratio_Comp;
    c.gainLabel = ui->label_Gain_Comp;
    // The array index is the compressor type, 0 to 2, that styleCompType highlights, while the
    // widget names count from 1.
    c.type[0] = ui->toolButton_compType1;
    c.type[1] = ui->toolButton_compType2;
    c.type[2] = ui->toolButton_compType3;
    return c;
}

// The record whose compressor output gain follows the channel's: its link
// partner, when that is another channel of the input records.
Input_Param *compGainPartner(int channel);

} // namespace DetailCore
