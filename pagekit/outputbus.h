#pragma once
// The part of the output bus pages (SUB, aux, main; slave outputs) that they
// share on top of the detail-page core: the N-band EQ over an Output_Param,
// the compressor, the delays, the switches L, R, EQ, compressor and phase
// (ids 0, 1, 100, 101, 102), the loading of a bus and the console refreshes
// these pages have in common. Each page keeps its own slots and signals and
// calls in here; it passes its band count by the widgets it hands over.
#include <QCoreApplication>
#include <QVector>
#include <functional>

#include "detailpage.h"
#include "stripcontrols.h"

class Bridge;
class QButtonGroup;
class QScrollArea;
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

// The widgets of a form without L and R switches (the main bus).
template <class Ui>
OutputWidgets busWidgetsOf(Ui *ui)
{
    OutputWidgets w;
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

template <class Ui>
OutputWidgets outputWidgetsOf(Ui *ui)
{
    OutputWidgets w = busWidgetsOf(ui);
    w.switches[0] = ui->toolButton_to_L;
    w.switches[1] = ui->toolButton_to_R;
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
    // The bus from the record as the store holds it now, under the guard and
    // with the chart drawn once: the EQ, the delays of the given sides, the
    // switches, the compressor, then draw(record), the page's own widgets.
    // Nothing while no bus is loaded.
    template <class F>
    void redraw(bool leftDelay, bool rightDelay, F draw)
    {
        eq.redraw([&](const Output_Param &r) {
            showBus(leftDelay, rightDelay);
            draw(r);
        });
    }
    void showDelay(int side);
    void showComp();

    // Milliseconds per delay step (1 on the master buses).
    void setDelayStep(double ms) { delayStepMs = ms; }
    QString delayText(int v) const;
    QToolButton *eqSwitch() const { return widgets.switches[2]; }
    QToolButton *compSwitch() const { return widgets.switches[3]; }

private:
    void showBus(bool leftDelay, bool rightDelay);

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

    // Restyles the switch of id from the record.
    void updateControl(int id) { bus.refreshSwitch(id); }
    // Band operations of the EQ.
    void sendBandGain(int band, bool updateChart) { bus.eq.sendBandGain(band, updateChart); }
    void sendBandFreq(int band, int hz, bool updateChart) { bus.eq.sendBandFreq(band, hz, updateChart); }
    void sendBandQ(int band, float q, bool updateChart) { bus.eq.sendBandQ(band, q, updateChart); }
    void setBandGainText(int band, float dB) { bus.eq.showBandGain(band, dB); }
    void setBandFreqText(int band, float hz) { bus.eq.showBandFreq(band, hz); }
    void setBandQ(int band, float q) { bus.eq.showBandQ(band, q); }

protected:
    // FocusIn on a band or cut slider selects its handle; never consumes.
    bool focusEvent(QObject *watched, QEvent *event);

    OutputBus bus;
    QToolButton *expandButton = nullptr;
};

// The master output buses (SUB, aux, main): a record of outputParams, the
// frames of its unified index, the edit guard, the band mappers, the
// compressor type buttons and the routing dialog.
class MasterOutputPage : public OutputBusPage
{
public:
    void redrawFromStore() override;

protected:
    // What the page shows beyond the common widgets of the bus, drawn
    // inside the redraw: whether it has a right delay, its own widgets.
    virtual bool showsRightDelay() const = 0;
    virtual void redrawOwn(const Output_Param &r) = 0;
    // Sets up the bus on the page's form (its switches to allButtonSlot_SW,
    // the band mappers, the compressor types), opens the edit guard, creates
    // the routing dialog between the page's CommunicationWrite and
    // synchronized signals and gives the scroll bar its sheet. write sends a
    // frame out through the page's CommunicationWrite.
    void initBus(QWidget *page, Chartview *chart, int bands, const OutputWidgets &w, QToolButton *expand,
                 QScrollArea *area, std::function<void(const FramePair &)> write);
    // Shows the bus of index ch - subChannel1: the focus to the page, then
    // the bus and the page's widgets from the store.
    void loadBus(QWidget *page, int ch);
    // The switch looks that carry a language and the routing dialog's texts.
    void retranslateBus();
    // The routing dialog, once a bus is loaded.
    void openRouting();

    bool loaded() const { return busIndex >= 0; }
    Output_Param *record() const;

    Chartview *chart = nullptr;
    QButtonGroup *switchGroup = nullptr;
    QButtonGroup *compTypeGroup = nullptr;
    BandMappers mappers;
    Bridge *bridge = nullptr;
    int busIndex = -1;
    bool editEnabled = false;
    PageHooks<Output_Param> hooks;
};

// The texts of the controls every master output form has, in the QLabel
// context.
template <class Ui>
void retranslateOutputTexts(Ui *ui)
{
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    ui->label_T_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_T_Q->setText(QCoreApplication::translate("QLabel", "Q："));
    ui->label_T_HPF->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_T_LPF->setText(QCoreApplication::translate("QLabel", "低通："));
    ui->label_Gain_T->setText(QCoreApplication::translate("QLabel", "输出增益："));
    ui->label_Attack_T->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_Ratio_T->setText(QCoreApplication::translate("QLabel", "压缩比率："));
    ui->label_Release_T->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_Limit_T->setText(QCoreApplication::translate("QLabel", "压缩阀值："));
    ui->toolButton_compType1->setText(QCoreApplication::translate("QLabel", "硬压"));
    ui->toolButton_compType2->setText(QCoreApplication::translate("QLabel", "中等"));
    ui->toolButton_compType3->setText(QCoreApplication::translate("QLabel", "软压"));
}

} // namespace DetailCore

// The by-name and mapped EQ slots of an output bus page (the band mappers'
// slots, the cut types and cut sliders), each one call of its bus.
#define ZP_OUTPUT_EQ_SLOTS(Class)                                                                 \
    void Class::all_Slider_DB_slot(int band) { bus.bandSliderMoved(band); }                       \
    void Class::all_LineEdit_DB_slot(int band) { bus.eq.bandGainText(band); }                     \
    void Class::all_LineEdit_Freq_slot(int band) { bus.eq.bandFreqText(band); }                   \
    void Class::all_DoubleSpinBox_Q_slot(int band) { bus.eq.bandQBox(band); }                     \
    void Class::on_comboBox_L_currentIndexChanged(int index) { bus.eq.cutType(0, index); }        \
    void Class::on_comboBox_H_currentIndexChanged(int index) { bus.eq.cutType(1, index); }        \
    void Class::on_horizontalSlider_LCut_valueChanged(int v) { bus.eq.cutSlider(0, v); }          \
    void Class::on_horizontalSlider_HCut_valueChanged(int v) { bus.eq.cutSlider(1, v); }
// The compressor sliders that act only while they have the focus.
#define ZP_OUTPUT_COMP_SLOTS(Class)                                                               \
    void Class::on_horizontalSlider_Start_time_valueChanged(int v)                                \
    {                                                                                             \
        bus.compSlider(DetailCore::CompAttack, ui->horizontalSlider_Start_time, v, true);         \
    }                                                                                             \
    void Class::on_horizontalSlider_release_valueChanged(int v)                                   \
    {                                                                                             \
        bus.compSlider(DetailCore::CompRelease, ui->horizontalSlider_release, v, true);           \
    }                                                                                             \
    void Class::on_horizontalSlider_Limiter_valueChanged(int v)                                   \
    {                                                                                             \
        bus.compSlider(DetailCore::CompThreshold, ui->horizontalSlider_Limiter, v, true);         \
    }                                                                                             \
    void Class::on_horizontalSlider_ratio_valueChanged(int v)                                     \
    {                                                                                             \
        bus.compSlider(DetailCore::CompRatio, ui->horizontalSlider_ratio, v, true);               \
    }
// The slots the master output pages share beyond those: both delays, the
// compressor types, the switches and the routing dialog.
#define ZP_MASTER_OUTPUT_SLOTS(Class)                                                             \
    ZP_OUTPUT_EQ_SLOTS(Class)                                                                     \
    ZP_OUTPUT_COMP_SLOTS(Class)                                                                   \
    void Class::on_horizontalSlider_Delay_L_valueChanged(int v) { bus.delaySlider(0, v); }        \
    void Class::on_horizontalSlider_Delay_R_valueChanged(int v) { bus.delaySlider(1, v); }        \
    void Class::allButtonType(int type) { bus.dynamics.compType(type); }                          \
    void Class::allButtonSlot_SW(int id) { bus.switchClicked(id); }                               \
    bool Class::eventFilter(QObject *watched, QEvent *event) { return focusEvent(watched, event); } \
    void Class::on_toolButton_Expand_clicked() { openRouting(); }

// The slot declarations the master output pages share from the cut types to
// the band mappers, in the order of their slot lists (the meta-objects keep
// it); the page declares allButtonType before them and the delays and
// on_toolButton_Expand_clicked after them. The compressor gain slot is each
// page's own.
#define ZP_MASTER_OUTPUT_SLOT_DECLARATIONS                                                        \
    void on_comboBox_L_currentIndexChanged(int index);                                            \
    void on_comboBox_H_currentIndexChanged(int index);                                            \
    void on_horizontalSlider_LCut_valueChanged(int v);                                            \
    void on_horizontalSlider_HCut_valueChanged(int v);                                            \
    void allButtonSlot_SW(int id);                                                                \
    void on_horizontalSlider_CompGain_valueChanged(int v);                                        \
    void on_horizontalSlider_Start_time_valueChanged(int v);                                      \
    void on_horizontalSlider_release_valueChanged(int v);                                         \
    void on_horizontalSlider_Limiter_valueChanged(int v);                                         \
    void on_horizontalSlider_ratio_valueChanged(int v);                                           \
    void all_Slider_DB_slot(int band);                                                            \
    void all_LineEdit_DB_slot(int band);                                                          \
    void all_LineEdit_Freq_slot(int band);                                                        \
    void all_DoubleSpinBox_Q_slot(int band);
