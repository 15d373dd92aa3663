#pragma once
// The part of the output bus pages (SUB, aux, main; slave outputs) that they
// share on top of the detail-page core: the N-band EQ over an Output_Param,
// the compressor, the delays, the switches L, R, EQ, compressor and phase
// (ids 0, 1, 100, 101, 102), the loading of a bus and the console refreshes
// these pages have in common. Each page keeps its own slots and signals and
// calls in here; it passes its band count by the widgets it hands over.
#include <QVector>

#include "detailpage.h"

class QButtonGroup;
class QEvent;
class QLabel;
class QSlider;
class QToolButton;

namespace DetailCore {

// The band widgets 1..count of a form, found by the object names every
// output form shares (horizontalSlider_DB<n>, lineEdit_EQ_DB<n>,
// lineEdit_EQ_Freq<n>, doubleSpinBox_Q<n>), and its cut rows.
EqWidgets outputEqWidgets(QWidget *page, int count);

struct OutputWidgets {
    QToolButton *switches[5] = {}; // L, R, EQ, compressor, phase
    QSlider *delay[2] = {};        // left, right (optional)
    QLabel *delayLabel[2] = {};
    ChannelSections::CompSection comp;
};

template <class Ui>
OutputWidgets outputWidgetsOf(Ui *ui)
{
    OutputWidgets w;
    w.switches[0] = ui->toolButton_to_L;
    w.switches[1] = ui->toolButton_to_R;
    w.switches[2] = ui->toolButton_eq_sw;
    w.switches[3] = ui->toolButton_comp_sw;
    w.switches[4] = ui->toolButton_Phase;
    w.delay[0] = ui->horizontalSlider_Delay_L;
    w.delay[1] = ui->horizontalSlider_Delay_R;
    w.delayLabel[0] = ui->label_Delay_L;
    w.delayLabel[1] = ui->label_Delay_R;
    w.comp = compSectionOf(ui);
    return w;
}

// The four band mappers of a page (ids 0..count-1): the gain sliders'
// valueChanged(int) to all_Slider_DB_slot(int), the gain and frequency
// fields' and Q boxes' editingFinished() to all_LineEdit_DB_slot(int),
// all_LineEdit_Freq_slot(int) and all_DoubleSpinBox_Q_slot(int); children of
// the page.
struct BandMappers {
    QSignalMapper *gainSlider = nullptr;
    QSignalMapper *gainEdit = nullptr;
    QSignalMapper *freqEdit = nullptr;
    QSignalMapper *qBox = nullptr;
};
BandMappers mapBandWidgets(QWidget *page, const EqWidgets &w);

// The three compressor type buttons (ids 0..2) to allButtonType(int); the
// group is a child of the page.
QButtonGroup *compTypeButtons(QWidget *page, const ChannelSections::CompSection &c);

// The switch ids of the output pages.
enum OutputSwitch { SwitchLeft = 0, SwitchRight = 1, SwitchEq = 100, SwitchComp = 101, SwitchPhase = 102 };
QVector<SwitchEntry<Output_Param>> outputSwitches();

class OutputBus
{
public:
    // Puts the switches into group (ids above) and sets up validators,
    // popups and the focus filter of the EQ widgets.
    // highCutFocus: focus on the high-cut slider selects its handle.
    void init(QWidget *page, Chartview *chart, const EqWidgets &eq, const OutputWidgets &w, QButtonGroup *group,
              const PageHooks<Output_Param> &hooks, bool highCutFocus = true);

    EqEditor<Output_Param> eq;
    Dynamics<Output_Param> dynamics;

    // A switch click: toggles, sends and restyles ids of the table; other
    // ids are only restyled.
    void switchClicked(int id);
    // Restyles the button of id from the record (nothing for other ids).
    void refreshSwitch(int id);
    // Band b's gain slider moved (the mapper's id).
    void bandSliderMoved(int b);
    // A compressor slider: those that act only with the focus pass
    // focusOnly; both need the edit guard, so no refresh is sent back.
    void compSlider(CompParam which, QSlider *slider, int v, bool focusOnly);
    // A delay slider (side 0 left, 1 right): focus and the edit guard.
    void delaySlider(int side, int v);
    // Fills the EQ (drawing off), the switches, the compressor and the
    // delays of the given sides from the record; the caller holds the guard
    // and calls eq.endLoad() at its end.
    void load(bool leftDelay, bool rightDelay);
    void showDelay(int side);
    void showComp();
    // Console changes the output pages share, for the shown bus (own) or
    // another bus of the page (the EQ switch and EQ block then refresh the
    // shown bus); false for codes the page handles itself.
    bool refresh(int code, int value, bool own);

    // Milliseconds per delay step (1 on the master buses).
    void setDelayStep(double ms) { delayStepMs = ms; }
    QString delayText(int v) const;

private:
    Chartview *chart = nullptr;
    OutputWidgets widgets;
    EqWidgets eqWidgets;
    QButtonGroup *group = nullptr;
    PageHooks<Output_Param> hooks;
    QVector<SwitchEntry<Output_Param>> table;
    double delayStepMs = 1.0;
};

// The detail-page operations an output bus page hands straight to its bus
// (the EQ, the chart relays, the expand button); the page keeps loadChannel
// and calls focusEvent from its eventFilter.
class OutputBusPage : public DetailPage
{
public:
    void reloadEQ() override { bus.eq.reload(); }
    void focusBand(int band) override { bus.eq.focusBand(band); }
    void setEQParam(const GEQ_Param &param) override { bus.eq.setEQParam(param); }
    void updateCutControls() override { bus.eq.updateCutControls(); }
    void hideExpand() override;
    void showExpand() override;

protected:
    // FocusIn on a band or cut slider selects its handle; never consumes.
    bool focusEvent(QObject *watched, QEvent *event);

    OutputBus bus;
    QToolButton *expandButton = nullptr;
};

} // namespace DetailCore
