/*
 * Shows one slave input for editing and turns the user's edits into frames. loadChannel maps a
 * channel number to channelIndex, redrawFromStore fills the widgets from that entry of
 * slaveInputParams, and the slots write edits back to the same entry before sending. While
 * loadChannel runs, slotsEnabled is false, so the signals raised by filling the widgets are not
 * taken for edits. The EQ and the gate and compressor sliders are left to eq and dynamics, which
 * share the record, the flag and the sending through hooks. Console changes come in through
 * setSynchronized, which passes them to the send dialog and has the page redrawn.
 */
#include "slave_InputView.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "chartview.h"
#include "controlkit.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "log.h"
#include "pagehelpers.h"
#include "slave_inputviewform.h"
#include "slave_send.h"
#include "storeredraw.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;

// The trace lines of the band slider and the chart drags, in full-width brackets.
#define SLAVE_TRACE() \
    ZP_DEBUG().nospace().noquote() << "【" << zplog::baseName(__FILE__) << "】【" << __LINE__ << "】"

namespace {

// Slave inputs 1 to 16; outside the record array nothing is selected.
const int SlaveInputs = 16;

// The page's on/off buttons by id: OUT1..OUT8, the compressor, 48 V and the gate.
const QVector<DC::SwitchEntry<Input_Param>> &switchTable()
{
    using E = DC::SwitchEntry<Input_Param>;
    // The first column is the button's id in switchGroup. For ids 2 to 9 the third column is id -
    // 2, the same number as the template index of subAssignAt, so the two must be changed
    // together. The EQ switch 100 and the shelf buttons 109 to 112 have no entry, since
    // updateControl and allButtonSlot_SW handle them in cases of their own. A new entry also needs
    // a button with that id in the group, because updateControl hands switchGroup->button(id) to
    // styleSwitch.
    static const QVector<E> table = {
        {2, CMD_SUB_ASSIGN, 0, &DC::subAssignAt<Input_Param, 0>, false, DC::Look::Route},
        {3, CMD_SUB_ASSIGN, 1, &DC::subAssignAt<Input_Param, 1>, false, DC::Look::Route},
        {4, CMD_SUB_ASSIGN, 2, &DC::subAssignAt<Input_Param, 2>, false, DC::Look::Route},
        {5, CMD_SUB_ASSIGN, 3, &DC::subAssignAt<Input_Param, 3>, false, DC::Look::Route},
        {6, CMD_SUB_ASSIGN, 4, &DC::subAssignAt<Input_Param, 4>, false, DC::Look::Route},
        {7, CMD_SUB_ASSIGN, 5, &DC::subAssignAt<Input_Param, 5>, false, DC::Look::Route},
        {8, CMD_SUB_ASSIGN, 6, &DC::subAssignAt<Input_Param, 6>, false, DC::Look::Route},
        {9, CMD_SUB_ASSIGN, 7, &DC::subAssignAt<Input_Param, 7>, false, DC::Look::Route},
        {101, CMD_COMP_SWITCH, -1, [](Input_Param &r) { return &r.compOn; }, false, DC::Look::SwitchByte},
        {113, CMD_PHANTOM_48V, -1, [](Input_Param &r) { return &r.phantom48V; }, false, DC::Look::OnOff},
        {114, CMD_GATE_SWITCH, -1, [](Input_Param &r) { return &r.gateOn; }, false, DC::Look::SwitchByte},
    };
    // The table is built on the first call and kept for the life of the program, so a pointer to
    // one of its entries stays valid.
    return table;
}

QString delayText(int v)
{
    // One slider step stands for 0.2 ms: a stored 7 shows as "1.4ms" and a stored 25 as "5.0ms".
    return QString::number(double(float(v) * 0.2f), 'f', 1) + "ms";
}

} // namespace

SlaveInputView::SlaveInputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , ui(new Ui_SlaveInputView)
    , switchGroup(nullptr)
    , copyMenu(nullptr)
    , copyActions{}
    , channelIndex(-1)
    , slotsEnabled(false)
    , sendDialog(nullptr)
{
    // The form has to be set up first, as the steps below work on its widgets.
    ui->setupUi(this);
    installBandFocusFilters();
    setupSwitchGroup();
    buildCopyMenu();
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
    channelIndex = -1;
    slotsEnabled = false;

    // The page is passed to the dialog as its parent. Frames made in the dialog leave through this
    // page's own CommunicationWrite signal, so whoever listens to the page needs no connection to
    // the dialog.
    sendDialog = new Slave_Send(this);
    connect(sendDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // This is the way back: setSynchronized emits the signal, and the dialog receives the console
    // change from it.
    connect(this, SIGNAL(synchronized(int,int,int,int)), sendDialog, SLOT(setSynchronized(int,int,int,int)));

    // The copy menu and the slave PFL switch are not offered on this page.
    ui->toolButton_Copy->hide();
    ui->toolButton_ToPFLS_SW->hide();

    // The address of the flag is handed over, not its value, so eq and dynamics see it change
    // during a load.
    hooks.editsEnabled = &slotsEnabled;
    // Null stands for "no channel". Without the test, record() would index the store with -1
    // before the first load.
    hooks.record = [this]() -> Input_Param * { return loaded() ? &record() : nullptr; };
    hooks.send = [this](int command, int type) { send(command, type); };
    // The high-cut slider's focus leaves the chart's selection alone.
    eq.init(chart, DC::eqWidgetsOf(ui), hooks, false);
    // The two chart cases log through SLAVE_TRACE and other points through ZP_LOG. For
    // TraceChartBand, index is the band whose stored gain is printed.
    eq.trace = [this](DC::EqEditor<Input_Param>::TracePoint point, int index) {
        using E = DC::EqEditor<Input_Param>;
        switch (point) {
        case E::TraceChartEdit:
            SLAVE_TRACE() << "经过";
            break;
        case E::TraceChartBand:
            SLAVE_TRACE() << "经过" << " channelIndex " << channelIndex << " band " << index << " gain "
                          << record().eqGain[index];
            break;
        default:
            ZP_LOG() << "经过";
            break;
        }
    };
    // The compressor's sliders carry plain names and its labels end in _Comp, while three of the
    // four gate sliders end in _Gate. A slider called horizontalSlider_release is therefore the
    // compressor's, which matters when the slots further down are changed.
    CS::GateSection gate = DC::gateSectionOf(ui);
    CS::CompSection comp;
    comp.attack = ui->horizontalSlider_Start_time;
    comp.release = ui->horizontalSlider_release;
    comp.threshold = ui->horizontalSlider_Limiter;
    comp.ratio = ui->horizontalSlider_ratio;
    comp.attackLabel = ui->label_Start_time_Comp;
    comp.releaseLabel = ui->label_release_Comp;
    comp.thresholdLabel = ui->label_Limiter_Comp;
    comp.ratioLabel = ui->label_ratio_Comp;
    dynamics.init(gate, comp, hooks);
}

SlaveInputView::~SlaveInputView()
{
    // The form object is no child of the page and needs its own delete. QObject children such as
    // the copy menu are destroyed by the base class after this body.
    delete ui;
}

// ---- construction ----

void SlaveInputView::installBandFocusFilters()
{
    // Focus filters on the band and cut sliders, the field validators and
    // the filter-type popups.
    DC::setupEqEditors(this, DC::eqWidgetsOf(ui));
}

void SlaveInputView::setupSwitchGroup()
{
    // The digital page builds its group with the same call. The 48 V and gate buttons exist in
    // this page's table but not in that one, so they are added here under the ids the table uses.
    switchGroup = DC::buildSlaveStripSwitches(this, ui);
    switchGroup->addButton(ui->toolButton_48V, 113);
    switchGroup->addButton(ui->toolButton_gate_sw, 114);
}

void SlaveInputView::buildCopyMenu()
{
    // This runs at construction and again from retranslate, where the menu is replaced rather than
    // relabelled. The old menu is remembered so it can be removed once the button has the new one.
    QMenu *old = copyMenu;
    copyMenu = new QMenu(this);
    // The array is longer than the 16 inputs. Clearing it first leaves the entries past the last
    // input null instead of pointing at actions of the old menu.
    for (QAction *&a : copyActions)
        a = nullptr;
    // Entry n - 1 belongs to input n, the same numbering as channelIndex. New actions start
    // enabled, so after a rebuild the entry of the loaded channel must be disabled again, as
    // retranslate does.
    for (int n = 1; n <= SlaveInputs; ++n)
        copyActions[n - 1] = copyMenu->addAction(QCoreApplication::translate("QLabel", "复制到通道%1").arg(n));
    ui->toolButton_Copy->setMenu(copyMenu);
    ui->toolButton_Copy->setPopupMode(QToolButton::InstantPopup);
    connect(copyMenu, SIGNAL(triggered(QAction*)), this, SLOT(CopyMenu_slot(QAction*)));
    // deleteLater puts the deletion off until control is back in the event loop, so a menu still
    // handling an event is not destroyed under its own call.
    if (old)
        old->deleteLater();
}

// ---- helpers ----

bool SlaveInputView::loaded() const
{
    // Valid indexes are 0 to 15. The store's entry 16 belongs to the digital channel and does not
    // count as loaded here.
    return channelIndex >= 0 && channelIndex < SlaveInputs;
}

Input_Param &SlaveInputView::record() const
{
    // The index is not checked, so a caller needs loaded() to be true first. The reference leads
    // straight into the shared store, and an assignment through it changes the channel's stored
    // settings.
    return A::slaveInputParams[channelIndex];
}

void SlaveInputView::send(int command, int type)
{
    // No value is passed on, which is why the slots store the edit in the record before they call
    // this. The channel number is rebuilt from the index: index 0 gives slaveInputChannel1. A type
    // left out arrives as -1.
    const FramePair pair = CS::command(command, A::slaveInputChannel1 + channelIndex, type);
    PageRules::emitFrame(this, pair);
}

void SlaveInputView::showDelay()
{
    // The label is set directly because the slider's slot, which also writes it, returns early
    // while slotsEnabled is false. A slider already at the value emits nothing at all.
    ui->label_Delay->setText(delayText(record().delay));
    ui->horizontalSlider_Delay->setValue(record().delay);
}

// Each effect send's label, then its slider.
void SlaveInputView::showSends()
{
    // Array entry 0 belongs to the EFF1 widgets and entry 1 to the EFF2 widgets, as in fxSend.
    const Input_Param &r = record();
    ControlKit::setFaderLabel(ui->label_EFF1_VOL_SEND, r.fxSendLevel[0]);
    ui->horizontalSlider_EFF1_VOL_SEND->setValue(r.fxSendLevel[0]);
    ControlKit::setFaderLabel(ui->label_EFF2_VOL_SEND, r.fxSendLevel[1]);
    ui->horizontalSlider_EFF2_VOL_SEND->setValue(r.fxSendLevel[1]);
}

void SlaveInputView::showPfl()
{
    ControlKit::applySheet(ui->toolButton_ToPFLS_SW, record().pfl != 0 ? DetailStyles::stylePflOn : DetailStyles::styleSwitchOff);
}

// ---- operations of the container ----

ZP_DETAIL_PAGE_FORWARDS(SlaveInputView, eq, ui->toolButton_Expand)

void SlaveInputView::loadChannel(int ch)
{
    // Edits are shut before anything else changes. Taking the focus can make a field emit its
    // pending input, and that must not be stored while the page moves from one record to another.
    slotsEnabled = false;
    setFocus(Qt::OtherFocusReason);
    if (ch >= A::slaveInputChannel1 && ch <= A::slaveInputChannel16) {
        // The channel being left becomes a possible copy target again. This has to happen before
        // channelIndex is overwritten, or its entry would stay greyed out.
        if (loaded() && copyActions[channelIndex])
            copyActions[channelIndex]->setEnabled(true);
        // A channel four above slaveInputChannel1 gives index 4 and the title number 5.
        channelIndex = ch - A::slaveInputChannel1;
    } else {
        ZP_LOG() << "no slave input " << ch << " to load";
        // With nothing loaded the method ends here and the slots stay shut. With a channel loaded,
        // an unknown number keeps that channel: it is redrawn below and the slots open again.
        if (!loaded())
            return;
    }
    ui->label_title->setText(QCoreApplication::translate("QLabel", "（从机）通道%1").arg(channelIndex + 1));
    // A channel is not offered as its own copy target.
    if (copyActions[channelIndex])
        copyActions[channelIndex]->setEnabled(false);
    redrawFromStore();
    // The slots open only after the redraw; opened earlier, each slider moved by the redraw would
    // send its value back to the console.
    slotsEnabled = true;
}

void SlaveInputView::redrawFromStore()
{
    // The callback adds the page's own controls to the redraw that eq does for the EQ. It reads
    // the store again and takes nothing from the widgets.
    eq.redraw([this](const Input_Param &r) {
        DC::showInputGain(ui, r);
        showDelay();
        DC::showPan(ui, r);
        for (int id = 2; id <= 9; ++id)
            updateControl(id);
        // The range has gaps. An id without a case or table entry, such as 102, passes through
        // updateControl without effect, while 109 to 112 restyle the two shelf pairs.
        for (int id = 100; id <= 114; ++id)
            updateControl(id);
        showSends();
        showPfl();
        dynamics.showComp();
        dynamics.showGate();
    });
}

void SlaveInputView::reloadEQ()
{
    eq.reload();
}

void SlaveInputView::updateControl(int id)
{
    // Callers may pass any id at any time; without a channel nothing is styled.
    if (!loaded())
        return;
    Input_Param &r = record();
    switch (id) {
    case 100:
        // One stored value drives both the look of the button and the chart's bypass, so the curve
        // and the switch cannot disagree.
        chart->setBypass(ControlKit::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw));
        return;
    // 109 and 111 are the two choices of one setting, 110 and 112 of the other. Either id restyles
    // its pair, because choosing one button changes the state of its partner.
    case 109:
    case 111:
        eq.styleShelf(0, true);
        return;
    case 110:
    case 112:
        eq.styleShelf(1, true);
        return;
    default:
        break;
    }
    if (const DC::SwitchEntry<Input_Param> *e = DC::findSwitch(switchTable(), id))
        DC::styleSwitch(*e, r, static_cast<QToolButton *>(switchGroup->button(id)));
}

// ---- EQ edits ----

void SlaveInputView::on_horizontalSlider_DB1_valueChanged(int v)
{
    SLAVE_TRACE() << "经过";
    // Bands count from 0, so the slider of band 1 edits band 0. This slot is written out because
    // of its trace line, and the macro below supplies the remaining ones.
    eq.bandSlider(0, v);
}
ZP_EQ5_SLOTS_AFTER_SLIDER1(SlaveInputView, eq)

// ---- switches ----

void SlaveInputView::allButtonSlot_SW(int id)
{
    // Clicks are dropped during a load and before the first one, when there is no record to
    // change.
    if (!slotsEnabled || !loaded())
        return;
    Input_Param &r = record();
    switch (id) {
    case 100:
        // The new state goes into the record before the frame is built from it.
        r.eqOn = PageRules::toggled(r.eqOn);
        ZP_LOG() << "经过";
        send(CMD_EQ_SWITCH);
        break;
    case 109:
    case 111:
        // The second argument tells shelf from peak: 109 gives setShelf(0, true) and 111 gives
        // setShelf(0, false).
        eq.setShelf(0, id == 109);
        break;
    case 110:
    case 112:
        eq.setShelf(1, id == 110);
        break;
    default:
        if (const DC::SwitchEntry<Input_Param> *e = DC::findSwitch(switchTable(), id)) {
            // Phantom power is confirmed before the toggle, whichever way it goes. A refusal
            // returns with the record unchanged and no frame sent.
            if (e->command == CMD_PHANTOM_48V && !PageRules::confirmPhantom(this))
                return;
            DC::toggleAndSend(*e, hooks);
        }
        break;
    }
    // The button is styled from the record, so this has to follow the edit above.
    updateControl(id);
}

// ---- channel controls ----

void SlaveInputView::on_horizontalSlider_Gain_valueChanged(int v)
{
    // The guard stops two things: values set by loadChannel coming back as edits, and access to
    // entry -1 before a channel is loaded. The delay, pan, effect send and PFL slots rely on the
    // same test.
    if (!slotsEnabled || !loaded())
        return;
    record().inputGain = v;
    ui->label_Gain->setText(A::inputGainText(v));
    send(CMD_INPUT_GAIN);
}

void SlaveInputView::on_horizontalSlider_Delay_valueChanged(int v)
{
    if (!slotsEnabled || !loaded())
        return;
    // The raw step count is stored; delayText converts to milliseconds for display only.
    record().delay = v;
    ui->label_Delay->setText(delayText(v));
    send(CMD_DELAY, 0);
}

void SlaveInputView::on_horizontalSlider_Pan_valueChanged(int v)
{
    if (!slotsEnabled || !loaded())
        return;
    record().pan = v;
    ui->label_PAN->setText(A::panText(v));
    send(CMD_PAN, 0);
}

// These eight slots carry no guard of their own. The flag and the record reach dynamics through
// hooks, and the constant names the field that the slider edits.
void SlaveInputView::on_horizontalSlider_Start_time_valueChanged(int v) { dynamics.compEdit(DC::CompAttack, v); }
void SlaveInputView::on_horizontalSlider_release_valueChanged(int v) { dynamics.compEdit(DC::CompRelease, v); }
void SlaveInputView::on_horizontalSlider_Limiter_valueChanged(int v) { dynamics.compEdit(DC::CompThreshold, v); }
void SlaveInputView::on_horizontalSlider_ratio_valueChanged(int v) { dynamics.compEdit(DC::CompRatio, v); }
void SlaveInputView::on_horizontalSlider_Start_time_Gate_valueChanged(int v) { dynamics.gateEdit(DC::GateAttack, v); }
void SlaveInputView::on_horizontalSlider_release_Gate_valueChanged(int v) { dynamics.gateEdit(DC::GateRelease, v); }
void SlaveInputView::on_horizontalSlider_Limiter_Gate_valueChanged(int v) { dynamics.gateEdit(DC::GateThreshold, v); }
void SlaveInputView::on_horizontalSlider_Hold_valueChanged(int v) { dynamics.gateEdit(DC::GateHold, v); }

void SlaveInputView::fxSend(int engine, int v)
{
    // engine is 0 or 1 and serves three purposes: the index in fxSendLevel, the choice of label
    // and the type of the frame.
    if (!slotsEnabled || !loaded())
        return;
    record().fxSendLevel[engine] = v;
    ControlKit::setFaderLabel(engine == 0 ? ui->label_EFF1_VOL_SEND : ui->label_EFF2_VOL_SEND, v);
    send(CMD_FX_SEND_LEVEL, engine);
}

void SlaveInputView::on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int v) { fxSend(0, v); }
void SlaveInputView::on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int v) { fxSend(1, v); }

void SlaveInputView::on_toolButton_ToPFLS_SW_clicked()
{
    if (!slotsEnabled || !loaded())
        return;
    Input_Param &r = record();
    // showPfl takes the state from the record, so the toggle must come before it.
    r.pfl = PageRules::toggled(r.pfl);
    showPfl();
    send(CMD_PFL);
}

void SlaveInputView::on_toolButton_Expand_clicked()
{
    sendDialog->setWindowTitle(QCoreApplication::translate("QLabel", "Bridge"));
    // exec runs an event loop of its own, so console changes and language changes still reach the
    // page while the dialog is open.
    sendDialog->exec();
}

// ---- copies ----

void SlaveInputView::CopyMenu_slot(QAction *action)
{
    if (!loaded())
        return;
    // The target is found by comparing action pointers, so copyActions must hold the actions of
    // the menu now in use. An action that is not among them leaves k at -1.
    int k = -1;
    for (int i = 0; i < SlaveInputs; ++i)
        if (copyActions[i] == action)
            k = i;
    // The frame names currentChannel as its source and exactly this copy's
    // one target; the store takes the copy as the console does.
    const int source = A::slaveInputChannel1 + channelIndex;
    // The copy is dropped when the program's current channel is not the one on this page, since
    // the frame would then name a different source from the record copied below.
    if (k < 0 || A::currentChannel != source)
        return;
    const int target = A::slaveInputChannel1 + k;
    // The target list is global state, and CS::command is not given it as an argument, so it must
    // be filled before the frame is built. The list is one byte long and replaces the targets of
    // an earlier copy.
    A::copyTargets = QByteArray(1, char(target));
    const FramePair pair = CS::command(CMD_COPY, 246, k);
    PageRules::emitFrame(this, pair);
    // The store copy changes the target's record. The loaded channel's own menu entry is disabled,
    // so the page shown does not change and is not redrawn here.
    A::copyChannelSettings(source, target);
    QMessageBox::about(nullptr, A::mixerTitle, QCoreApplication::translate("QLabel", "复制完成!    "));
}

// ---- console changes ----

void SlaveInputView::setSynchronized(int code, int channel, int a, int b, int, int, int)
{
    // The dialog is told first, then the page is redrawn from the store. The message values are
    // not applied to the widgets here, and the last three arguments are ignored.
    emit synchronized(code, channel, a, b);
    StoreRedraw::redrawShowing(this);
}

// ---- texts ----

void SlaveInputView::changeEvent(QEvent *event)
{
    // A language change is dealt with completely here and is not passed to QWidget; other changes
    // go to the base class.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void SlaveInputView::retranslate()
{
    // The rebuild comes first because the next block disables an entry of the new menu. In the
    // other order the loaded channel would become selectable as its own target.
    buildCopyMenu();
    if (loaded()) {
        const Input_Param &r = record();
        copyActions[channelIndex]->setEnabled(false);
        // The buttons are styled from the record once more. Nothing is written or sent, so a
        // language change is no edit.
        ControlKit::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw);
        ControlKit::setSwitchStyleByte(quint8(r.compOn), ui->toolButton_comp_sw);
        ControlKit::setSwitchStyleByte(quint8(r.gateOn), ui->toolButton_gate_sw);
    }
    ui->label_T_Fx1->setText(QCoreApplication::translate("QLabel", "效果") + "1：");
    ui->label_T_Fx2->setText(QCoreApplication::translate("QLabel", "效果") + "2：");
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    sendDialog->retranslate();
    ui->toolButton_Copy->setText(QCoreApplication::translate("QLabel", "复制"));
    // Before the first load the title keeps its placeholder.
    if (loaded())
        ui->label_title->setText(QCoreApplication::translate("QLabel", "（从机）通道%1").arg(channelIndex + 1));
    ui->label_T_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_COMP->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_T_GATE->setText(QCoreApplication::translate("QLabel", "噪声门"));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_T_Q->setText(QCoreApplication::translate("QLabel", "Q："));
    ui->label_T_SEND->setText(QCoreApplication::translate("QLabel", "音量发送"));
    ui->toolButton_ToPFLS_SW->setText(QCoreApplication::translate("QLabel", "从机监听"));
    // Attack, release and threshold captions exist twice, with and without _2, because the page
    // has both a gate and a compressor. A new wording has to be entered in both places.
    ui->label_T_ATTACK->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_T_HOLD->setText(QCoreApplication::translate("QLabel", "保持时间："));
    ui->label_T_RELEASE->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_T_LIMIT->setText(QCoreApplication::translate("QLabel", "压缩阀值："));
    ui->label_T_ATTACK_2->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_T_RATIO->setText(QCoreApplication::translate("QLabel", "压缩比率："));
    ui->label_T_LIMIT_2->setText(QCoreApplication::translate("QLabel", "压缩阀值："));
    ui->label_T_RELEASE_2->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_T_HPF->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_T_LPF->setText(QCoreApplication::translate("QLabel", "低通："));
    ui->label_T_GAIN_2->setText(QCoreApplication::translate("QLabel", "增益："));
    ui->label_T_Delay->setText(QCoreApplication::translate("QLabel", "延时："));
    // The form sets the pan caption only once; without this it would keep the
    // language of construction.
    ui->label_T_PAN->setText(QCoreApplication::translate("QLabel", "声像："));
}
