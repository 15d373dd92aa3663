/*
 * Shows and edits one fixed record, the slave's digital channel, with its OUT assigns, EQ and
 * compressor. Until loadChannel has accepted that channel, channelIndex is -1 and record() gives
 * null, which keeps the slots from changing anything. After that, button edits run from
 * allButtonSlot_SW through the switch table or eq, and slider edits through eq or dynamics, with
 * hooks supplying the record and the sending. loadChannel closes slotsEnabled around the redraw so
 * that filling the widgets is not taken for editing.
 */
#include "slave_digitalview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

#include "chartview.h"
#include "controlkit.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "slavedigitalviewform.h"
#include "pagehelpers.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;

namespace {

// This must equal slaveDigitalChannel - slaveInputChannel1. loadChannel computes the index as that
// difference and loaded() compares it with this constant, so if they differed the page would never
// count as loaded.
const int DigitalIndex = 16; // the digital channel's entry of slaveInputParams

// The OUT1..OUT8 assigns (ids 2..9, group id - 2), the EQ switch 100 and the
// compressor switch 101.
QVector<DC::SwitchEntry<Input_Param>> digitalSwitches()
{
    using R = Input_Param;
    // Unlike on the input page, the EQ switch has an entry here, so the common toggle code handles
    // its click. Its look is Own because updateControl styles it separately, together with the
    // chart's bypass. The shelf buttons 109 to 112 are worked out from their ids and have no
    // entry.
    return {
        {2, CMD_SUB_ASSIGN, 0, &DC::subAssignAt<R, 0>, false, DC::Look::Route},
        {3, CMD_SUB_ASSIGN, 1, &DC::subAssignAt<R, 1>, false, DC::Look::Route},
        {4, CMD_SUB_ASSIGN, 2, &DC::subAssignAt<R, 2>, false, DC::Look::Route},
        {5, CMD_SUB_ASSIGN, 3, &DC::subAssignAt<R, 3>, false, DC::Look::Route},
        {6, CMD_SUB_ASSIGN, 4, &DC::subAssignAt<R, 4>, false, DC::Look::Route},
        {7, CMD_SUB_ASSIGN, 5, &DC::subAssignAt<R, 5>, false, DC::Look::Route},
        {8, CMD_SUB_ASSIGN, 6, &DC::subAssignAt<R, 6>, false, DC::Look::Route},
        {9, CMD_SUB_ASSIGN, 7, &DC::subAssignAt<R, 7>, false, DC::Look::Route},
        {100, CMD_EQ_SWITCH, -1, [](R &r) { return &r.eqOn; }, false, DC::Look::Own},
        {101, CMD_COMP_SWITCH, -1, [](R &r) { return &r.compOn; }, false, DC::Look::SwitchByte},
    };
}

const QVector<DC::SwitchEntry<Input_Param>> &switchTable()
{
    // The list is returned by value, so it is kept in a static; entry pointers taken from a
    // temporary would dangle.
    static const QVector<DC::SwitchEntry<Input_Param>> table = digitalSwitches();
    return table;
}

CS::CompSection compSection(Ui_SlaveDigitalView *ui)
{
    // The sliders and labels must be paired by hand here: a label set to the wrong field would
    // show another slider's value.
    CS::CompSection c;
    c.attack = ui->horizontalSlider_Start_time;
    c.release = ui->horizontalSlider_release;
    c.threshold = ui->horizontalSlider_Limiter;
    c.ratio = ui->horizontalSlider_ratio;
    c.attackLabel = ui->label_Start_time;
    c.releaseLabel = ui->label_release;
    c.thresholdLabel = ui->label_Limiter;
    c.ratioLabel = ui->label_ratio;
    return c;
}

} // namespace

SlaveDigitalView::SlaveDigitalView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , ui(new Ui_SlaveDigitalView)
    , switchGroup(nullptr)
    , channelIndex(-1)
    , slotsEnabled(false)
{
    ui->setupUi(this);
    // The same widget set goes to the focus and validator setup and to eq.init below, so both work
    // on the same controls.
    const DC::EqWidgets eqWidgets = DC::eqWidgetsOf(ui);
    DC::setupEqEditors(this, eqWidgets);

    switchGroup = DC::buildSlaveStripSwitches(this, ui);
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
    ui->MP3_USB->setVisible(false);

    // The hooks are completed before eq and dynamics are initialised with them. The flag goes in
    // by address, so later changes in loadChannel are seen.
    hooks.editsEnabled = &slotsEnabled;
    hooks.record = [this] { return record(); };
    hooks.send = [this](int command, int type) { send(command, type); };
    eq.init(chart, eqWidgets, hooks);
    // The empty gate section stands for a page without gate controls.
    dynamics.init(CS::GateSection(), compSection(ui), hooks);
    // No channel until the digital channel is loaded: every slot stays silent.
    slotsEnabled = true;
}

SlaveDigitalView::~SlaveDigitalView()
{
    delete ui;
}

bool SlaveDigitalView::loaded() const
{
    return channelIndex == DigitalIndex;
}

Input_Param *SlaveDigitalView::record() const
{
    // Null means not loaded, and callers test for it instead of calling loaded() first.
    return loaded() ? &A::slaveInputParams[DigitalIndex] : nullptr;
}

void SlaveDigitalView::send(int command, int type)
{
    // With the channel loaded the index is 16, so the frame carries slaveInputChannel1 + 16, the
    // digital channel. The value is not passed and has to be in the record beforehand.
    const FramePair pair = CS::command(command, A::slaveInputChannel1 + channelIndex, type);
    PageRules::emitFrame(this, pair);
}

bool SlaveDigitalView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        eq.focusIn(watched);
    // False lets the event go on to the widget; returning true would keep the control from
    // handling its own focus.
    return false;
}

// ---- operations of the container ----

void SlaveDigitalView::loadChannel(int ch)
{
    // Edits are shut before the focus moves, because a field losing focus may emit its pending
    // input.
    slotsEnabled = false;
    setFocus(Qt::OtherFocusReason);
    if (ch != A::slaveDigitalChannel) {
        // Slots stay held back until the digital channel is loaded.
        ZP_LOG() << "no slave digital channel " << ch << " to load";
        // After a refusal slotsEnabled stays false, even if the channel was loaded before. The
        // earlier index and display remain, but editing waits for the next successful load.
        return;
    }
    channelIndex = ch - A::slaveInputChannel1;
    ui->label_title->setText(QCoreApplication::translate("QLabel", "（从机）数字通道"));
    redrawFromStore();
    slotsEnabled = true;
}

void SlaveDigitalView::redrawFromStore()
{
    eq.redraw([this](const Input_Param &) {
        for (int id = 2; id <= 9; ++id)
            updateControl(id);
        // Stopping at 111 leaves no button out: 112 belongs to the same pair as 110, and styling
        // either one covers both.
        for (int id = 100; id <= 111; ++id)
            updateControl(id);
        dynamics.showComp();
    });
}

void SlaveDigitalView::reloadEQ()
{
    eq.reload();
}

void SlaveDigitalView::focusBand(int band)
{
    // The chart can ask for a band before the first load, when there is no record to show it from.
    if (loaded())
        eq.focusBand(band);
}

void SlaveDigitalView::setEQParam(const GEQ_Param &param)
{
    eq.setEQParam(param);
}

void SlaveDigitalView::updateCutControls()
{
    eq.updateCutControls();
}

void SlaveDigitalView::updateControl(int id)
{
    Input_Param *r = record();
    if (!r)
        return;
    if (id >= 109 && id <= 112) {
        // The remainder picks the pair: 109 and 111 give 0, 110 and 112 give 1.
        eq.styleShelf((id - 109) % 2, true);
        return;
    }
    const DC::SwitchEntry<Input_Param> *e = DC::findSwitch(switchTable(), id);
    if (!e)
        return;
    auto *button = static_cast<QToolButton *>(switchGroup->button(id));
    // The EQ button's style and the chart's bypass come from the same stored value, so they change
    // together.
    if (id == 100)
        chart->setBypass(ControlKit::setSwitchStyle(r->eqOn, button));
    else
        DC::styleSwitch(*e, *r, button);
}

// ---- edits ----

void SlaveDigitalView::allButtonSlot_SW(int id)
{
    // The test goes through the hooks and so applies the same condition that eq and dynamics were
    // given.
    if (!hooks.editable())
        return;
    // For example, 110 becomes setShelf(1, true) and 111 becomes setShelf(0, false).
    if (id >= 109 && id <= 112) {
        // LS/HS store a shelf, P a peak; both send even when unchanged.
        eq.setShelf((id - 109) % 2, id < 111);
    } else if (const DC::SwitchEntry<Input_Param> *e = DC::findSwitch(switchTable(), id)) {
        DC::toggleAndSend(*e, hooks);
    }
    // Styling follows the edit because it reads the record.
    updateControl(id);
}

ZP_EQ5_SLOTS(SlaveDigitalView, eq)
void SlaveDigitalView::on_horizontalSlider_Start_time_valueChanged(int v) { dynamics.compEdit(DC::CompAttack, v); }
void SlaveDigitalView::on_horizontalSlider_release_valueChanged(int v) { dynamics.compEdit(DC::CompRelease, v); }
void SlaveDigitalView::on_horizontalSlider_Limiter_valueChanged(int v) { dynamics.compEdit(DC::CompThreshold, v); }
void SlaveDigitalView::on_horizontalSlider_ratio_valueChanged(int v) { dynamics.compEdit(DC::CompRatio, v); }
void SlaveDigitalView::on_MP3_USB_clicked() {}

// ---- texts ----

void SlaveDigitalView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void SlaveDigitalView::retranslate()
{
    // Before the first load there is no state to show, so the two buttons are left alone. The
    // title below needs no such test, as the page has a single channel and its name is fixed.
    if (const Input_Param *r = record()) {
        ControlKit::setSwitchStyle(r->eqOn, ui->toolButton_eq_sw);
        ControlKit::setSwitchStyleByte(quint8(r->compOn), ui->toolButton_comp_sw);
    }
    ui->label_title->setText(QCoreApplication::translate("QLabel", "（从机）数字通道"));
    ui->label_EQ_T->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_COMP_T->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_Attack_T->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_Limit_T->setText(QCoreApplication::translate("QLabel", "阀值："));
    ui->label_Ratio_T->setText(QCoreApplication::translate("QLabel", "比率："));
    ui->label_Release_T->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_GAIN_T->setText(QCoreApplication::translate("QLabel", "增益(dB):"));
    ui->label_FREQ_T->setText(QCoreApplication::translate("QLabel", "频率(Hz):"));
    ui->label_Q_T->setText(QCoreApplication::translate("QLabel", "Q:"));
    ui->label_HPF_T->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_LPF_T->setText(QCoreApplication::translate("QLabel", "低通："));
}
