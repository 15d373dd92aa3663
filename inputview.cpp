/*
 * Shows and edits one input channel: the page keeps a channel index, while the values live in the
 * shared input records. An edit slot writes the record, updates its label, sends a command and,
 * for some values, copies the field to the linked channel. Loading a channel and changes from the
 * console go the other way, from the records to the controls. EQ, gate, compressor, switches and
 * section bar are handed to helper objects that reach the page through hooks. editsEnabled is
 * false while a channel is being loaded, so that controls moved by code do not count as edits.
 */
#include "inputview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QToolButton>

#include "bridge.h"
#include "chartview.h"
#include "controlkit.h"
#include "copyview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputviewform.h"
#include "log.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace CS = ChannelSections;

namespace {

// Looks the text up at call time, so calling again after a language change gives the new wording.
// The context has to match the one in the QT_TRANSLATE_NOOP marks.
QString trLabel(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

} // namespace

InputView::InputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , copyDialog(nullptr)
    , ui(new Ui_InputView)
    , switchGroup(nullptr)
    , compTypeGroup(nullptr)
    , auxSendMapper(nullptr)
    , sectionMapper(nullptr)
    , bridgeDialog(nullptr)
    , channel(-1)
    , editsEnabled(false)
{
    ui->setupUi(this);
    const DetailCore::EqWidgets eqWidgets = DetailCore::eqWidgetsOf(ui);
    DetailCore::setupEqEditors(this, eqWidgets);

    const DetailCore::StripGroups groups = DetailCore::buildStripGroups(this, ui);
    switchGroup = groups.switches;
    auxSendMapper = groups.auxLevels;
    compTypeGroup = groups.compTypes;
    sectionMapper = groups.sections;
    // These ids come back in allButtonSlot_SW and updateControl: 126 is the link button, which the
    // page handles itself, 127 the phase button, which goes through strip.
    switchGroup->addButton(ui->toolButton_Link, 126);
    switchGroup->addButton(ui->toolButton_Phase, 127);

    copyDialog = new Copyview(this);
    connect(ui->toolButton_Copy, SIGNAL(clicked()), this, SLOT(Copy_Slot()));
    connect(copyDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

    channel = -1;

    bridgeDialog = new Bridge(this);
    connect(bridgeDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(synchronized(int,int,int)), bridgeDialog, SLOT(setSynchronized(int,int,int)));

    // The shared core: EQ, dynamics, switches and section bar.
    hooks.editsEnabled = &editsEnabled;
    // Null until a channel has been loaded, so users of the hook have to test it. The pointer
    // leads into the store, not to a copy.
    hooks.record = [this]() -> Input_Param * { return loaded() ? &record() : nullptr; };
    hooks.partner = [this]() { return CS::linkPartner(channel); };
    hooks.send = [this](int kind, int type) { send(kind, type); };
    // Only the low cut's slider selects its handle when it takes the focus.
    eq.init(chart, eqWidgets, hooks, false);
    dynamics.init(DetailCore::gateSectionOf(ui), DetailCore::compSectionOf(ui), hooks);
    DetailCore::initSectionBar(sections, ui, &editsEnabled);
    strip.init(this, DetailCore::stripSwitches<Input_Param>(127), switchGroup, &eq, chart, ui->toolButton_eq_sw,
               DetailCore::auxRowsOf(ui), hooks);
}

InputView::~InputView()
{
    delete ui;
}

// ---- helpers ----

bool InputView::loaded() const
{
    // False from construction until the first valid loadChannel. The upper bound is inclusive and
    // read again on each call.
    return channel >= 0 && channel <= A::lastInputChannel;
}

// Call only when loaded() is true: channel starts at -1, which is no valid index. The reference
// gives write access to the store.
Input_Param &InputView::record() const
{
    return A::inputParams[channel];
}

// Passes the command, channel and sub-index but no value, so the new value has to be in the record
// before this is called.
void InputView::send(int kind, int type)
{
    const FramePair pair = CS::command(kind, channel, type);
    PageRules::emitFrame(this, pair);
}

// n counts from 0; any n other than 0, 1 or 2 yields the fourth row.
CS::SendRow InputView::fxRow(int n) const
{
    switch (n) {
    case 0:
        return {ui->label_T_Fx1, ui->label_EFF_VOL_SEND, ui->horizontalSlider_EFF1_VOL_SEND, nullptr};
    case 1:
        return {ui->label_T_Fx2, ui->label_EFF2_VOL_SEND, ui->horizontalSlider_EFF2_VOL_SEND, nullptr};
    case 2:
        return {ui->label_T_Fx3, ui->label_EFF3_VOL_SEND, ui->horizontalSlider_EFF3_VOL_SEND, nullptr};
    default:
        return {ui->label_T_Fx4, ui->label_EFF4_VOL_SEND, ui->horizontalSlider_EFF4_VOL_SEND, nullptr};
    }
}

CS::SendRow InputView::auxRow(int n) const
{
    return DetailCore::auxRowOf(ui, n);
}

// ---- operations of the container ----

ZP_DETAIL_PAGE_FORWARDS(InputView, eq, ui->toolButton_Expand)

QPushButton *InputView::sectionButton(int index) const
{
    return sections.button(index);
}

void InputView::mapSlider(QObject *slider, QSignalMapper *mapper, int id)
{
    mapper->setMapping(slider, id);
    connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

// ---- loading and refresh ----

void InputView::loadChannel(int ch)
{
    // An index out of range keeps the channel shown: with channel 5 loaded, a request for -1
    // redraws channel 5. Before the first load there is nothing to redraw and the call ends.
    if (ch < 0 || ch > A::lastInputChannel) {
        ZP_LOG() << "no input channel " << ch << " to load";
        if (!loaded())
            return;
    } else {
        channel = ch;
    }
    // setValue emits valueChanged when the value differs. With the flag off the guarded edit slots
    // return at once; otherwise loading would write the records and send a command for each moved
    // control.
    editsEnabled = false;
    setFocus(Qt::OtherFocusReason);
    redrawFromStore();
    editsEnabled = true;
}

// Runs as a callback inside eq.redraw, which hands it the record. Labels are written here as well
// as sliders, because setValue emits nothing when the value is unchanged and the slots do nothing
// while edits are off.
void InputView::redrawFromStore()
{
    eq.redraw([this](const Input_Param &r) {
        DetailCore::showInputGain(ui, r);
        DetailCore::showPan(ui, r);
        // One step is 0.4 ms, so a stored 25 reads 10.0ms.
        ui->label_Delay->setText(QString::number(double(float(r.delay) * 0.4f), 'f', 1) + "ms");
        ui->horizontalSlider_Delay->setValue(r.delay);
        ui->horizontalSlider_MFX->setValue(r.feedBackSelect);
        ui->label_MFX->setText(A::feedBackText(r.feedBackSelect));
        for (int n = 0; n < 4; ++n)
            CS::showSendLevel(fxRow(n), r.fxSendLevel[n], false);
        strip.load(127, dynamics, DetailCore::compSectionOf(ui));
        updateControl(126);
        dynamics.showGate();
    });
}

void InputView::reloadEQ()
{
    eq.reload();
}

void InputView::updateControl(int id)
{
    if (!loaded() || strip.refresh(id))
        return;
    const Input_Param &r = record();
    if (id == 126) {
        // 100 stands for no partner. The style tells whether a link exists; the text below depends
        // only on channel and link mode.
        CS::styleOnOff(ui->toolButton_Link, r.linkPartner != 100);
        const int c = channel;
        // p is the partner's displayed number, counted from 1, and -1 leaves the text alone. Mode
        // 0 pairs neighbours: index 0 gives CH1 and CH2, index 1 gives CH2 and CH1. Mode 1 pairs
        // the halves: with lastInputChannel 31, h is 16, index 3 gives CH4 and CH20, index 19
        // gives CH20 and CH4.
        int p = -1;
        if (A::linkMode == 0) {
            p = (c % 2 == 1) ? c : c + 2;
        } else if (A::linkMode == 1) {
            const int h = (A::lastInputChannel + 1) / 2;
            p = c < h ? c + h + 1 : c - h + 1;
        }
        if (p > 0)
            ui->toolButton_Link->setText("CH" + QString::number(c + 1) + " < - > " + "CH" + QString::number(p)
                                         + " Linked");
    }
}

void InputView::allButtonType(int type)
{
    dynamics.compType(type);
}

// ---- EQ band operations ----

void InputView::applyBandGain(int band, bool updateChart)
{
    eq.sendBandGain(band, updateChart);
}

void InputView::applyBandFreq(int band, int hz, bool updateChart)
{
    eq.sendBandFreq(band, hz, updateChart);
}

void InputView::applyBandQ(int band, float q, bool updateChart)
{
    eq.sendBandQ(band, q, updateChart);
}

void InputView::showBandGain(int band, float dB)
{
    eq.showBandGain(band, dB);
}

void InputView::showBandFreq(int band, float hz)
{
    eq.showBandFreq(band, hz);
}

void InputView::showBandQ(int band, float q)
{
    eq.showBandQ(band, q);
}

// ---- edits ----

ZP_EQ5_SLOTS(InputView, eq)

void InputView::on_horizontalSlider_Gain_valueChanged(int v)
{
    if (!editsEnabled || !loaded())
        return;
    // The record is written before send and mirror, since both work from it. Only this one field
    // is copied to the linked channel.
    record().inputGain = v;
    ui->label_Gain->setText(A::inputGainText(v));
    send(CMD_INPUT_GAIN);
    hooks.mirror([](Input_Param &p, const Input_Param &r) { p.inputGain = r.inputGain; });
}

void InputView::on_horizontalSlider_Delay_valueChanged(int v)
{
    if (!editsEnabled || !loaded())
        return;
    // Written to this channel alone: the delay, pan and feedback slots make no mirror call.
    record().delay = v;
    ui->label_Delay->setText(QString::number(double(float(v) * 0.4f), 'f', 1) + "ms");
    send(CMD_DELAY, 0);
}

void InputView::on_horizontalSlider_Pan_valueChanged(int v)
{
    if (!editsEnabled || !loaded())
        return;
    record().pan = v;
    ui->label_PAN->setText(A::panText(v));
    send(CMD_PAN);
}

void InputView::on_horizontalSlider_MFX_valueChanged(int v)
{
    // Moved by a refresh while it holds the focus: nothing goes back.
    if (!editsEnabled || !ui->horizontalSlider_MFX->hasFocus() || !loaded())
        return;
    record().feedBackSelect = v;
    ui->label_MFX->setText(A::feedBackText(v));
    send(CMD_FEEDBACK_SELECT);
}

// The gate and compressor slots have no guard of their own; dynamics received the hooks, with the
// edits flag and the record, in its init.
void InputView::on_horizontalSlider_Start_time_Gate_valueChanged(int v)
{
    dynamics.gateEdit(DetailCore::GateAttack, v);
}

void InputView::on_horizontalSlider_release_Gate_valueChanged(int v)
{
    dynamics.gateEdit(DetailCore::GateRelease, v);
}

void InputView::on_horizontalSlider_Limiter_Gate_valueChanged(int v)
{
    dynamics.gateEdit(DetailCore::GateThreshold, v);
}

void InputView::on_horizontalSlider_Hold_valueChanged(int v)
{
    dynamics.gateEdit(DetailCore::GateHold, v);
}

void InputView::on_horizontalSlider_Start_time_valueChanged(int v)
{
    dynamics.compEdit(DetailCore::CompAttack, v);
}

void InputView::on_horizontalSlider_release_valueChanged(int v)
{
    dynamics.compEdit(DetailCore::CompRelease, v);
}

void InputView::on_horizontalSlider_Limiter_valueChanged(int v)
{
    dynamics.compEdit(DetailCore::CompThreshold, v);
}

void InputView::on_horizontalSlider_ratio_valueChanged(int v)
{
    dynamics.compEdit(DetailCore::CompRatio, v);
}

void InputView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    ZP_LOG() << "输出增益：" << v;
    dynamics.compEdit(DetailCore::CompGain, v);
}

// engine counts from 0 and selects the record field, the row's label and the command's sub-index
// alike. The EFF3 slider passes 2: fxSendLevel[2], label_EFF3_VOL_SEND and type 2.
void InputView::fxSend(int engine, int v)
{
    if (!editsEnabled || !loaded())
        return;
    record().fxSendLevel[engine] = v;
    ControlKit::setFaderLabel(fxRow(engine).value, v);
    send(CMD_FX_SEND_LEVEL, engine);
    hooks.mirror([engine](Input_Param &p, const Input_Param &r) { p.fxSendLevel[engine] = r.fxSendLevel[engine]; });
}

void InputView::on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int v) { fxSend(0, v); }
void InputView::on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int v) { fxSend(1, v); }
void InputView::on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int v) { fxSend(2, v); }
void InputView::on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int v) { fxSend(3, v); }

void InputView::allButtonSlot_SW(int id)
{
    if (!editsEnabled || !loaded())
        return;
    if (id == 127)
        ZP_LOG() << "相位数值：" << record().phaseInvert;
    // Handled needs nothing more. NotHandled goes on only for the link button, and only after a
    // confirmation. Any other result leads to the redraw of the button below.
    switch (strip.edit(id)) {
    case DetailCore::StripControls<Input_Param>::Handled:
        return;
    case DetailCore::StripControls<Input_Param>::NotHandled:
        if (id != 126 || !PageRules::confirmLink(this))
            return;
        toggleLink();
        break;
    default:
        break;
    }
    updateControl(id);
}

void InputView::toggleLink()
{
    const int c = channel;
    Input_Param &r = record();
    // The old value decides the direction: 100 means a pair is to be made, anything else that it
    // is to be broken by sending 100.
    const int stored = r.linkPartner;
    int q = 100;
    if (stored == 100) {
        // Same pairing as in updateControl, but as indexes from 0: mode 0 turns 4 into 5 and 5
        // into 4; mode 1 with lastInputChannel 31 turns 3 into 19.
        if (A::linkMode == 0) {
            q = (c % 2 == 0) ? c + 1 : c - 1;
        } else if (A::linkMode == 1) {
            const int h = (A::lastInputChannel + 1) / 2;
            q = c < h ? c + h : c - h;
        } else {
            q = -1;
        }
        // Stops before the record is touched. This is meant for the -1 of other modes and for a
        // neighbour past the end, such as 35 for channel 34 when lastInputChannel is 34.
        if (!A::checkIndex(q, 0, A::lastInputChannel, "link pair channel"))
            return;
    }
    // The link message makes the pair (the partner takes the record) or
    // breaks it, in the store as on the console.
    r.linkPartner = q;
    // commandPayload is given no partner, so the record holds q just while the payload is built.
    // The old value goes back before storeAsDispatched, so the message is applied to a record in
    // its former state; when a pair is broken, the old partner can still be read there.
    const QByteArray payload = A::commandPayload(CMD_LINK_PAIR, c, -1, -1);
    r.linkPartner = stored;
    PageRules::storeAsDispatched(payload);
    send(CMD_LINK_PAIR);
}

// ---- chart edits, navigation, dialogs ----

void InputView::allPushButtonSLot(int index)
{
    sections.select(index);
}

void InputView::ScrollBarValueChanged(int value)
{
    sections.scrolled(value);
}

void InputView::Copy_Slot()
{
    copyDialog->exec();
}

void InputView::on_toolButton_Expand_clicked()
{
    bridgeDialog->exec();
}

// ---- console changes ----

void InputView::setSynchronized(int code, int ch, int d1, int, int, int, int) { handleSynchronized(code, ch, d1); }
// One overload per argument count, so that string-based connects can use any of these signatures.
// Only code, ch and the first value are passed on.
void InputView::setSynchronized(int code, int ch, int d1, int, int, int) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch, int d1, int, int) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch, int d1, int) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch, int d1) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch) { handleSynchronized(code, ch, 0); }

void InputView::handleSynchronized(int code, int ch, int d1)
{
    // The bridge dialog is told first, then the page redraws from the store. The arguments are not
    // compared with the shown channel and carry nothing into the redraw.
    emit synchronized(code, ch, d1);
    StoreRedraw::redrawShowing(this);
}

// ---- texts ----

void InputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void InputView::retranslate()
{
    // Before the first load there is no record to take switch states from, so the switches are
    // left alone.
    if (loaded()) {
        const Input_Param &r = record();
        ControlKit::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw);
        ControlKit::setSwitchStyleByte(quint8(r.compOn), ui->toolButton_comp_sw);
        ControlKit::setSwitchStyleByte(quint8(r.gateOn), ui->toolButton_gate_sw);
        for (int i = 0; i < 8; ++i)
            ControlKit::setSwitchStyleFlat(r.auxPreFader[i], auxRow(i).prePost);
    }

    // An empty list hides no row and leaves the aux titles as they are. Otherwise the number of
    // titles is the number of aux rows kept: 5 titles hide rows 5 to 7. Nothing in this method
    // shows a hidden row again.
    const QVector<const char *> auxTitles = CS::auxRowTitles(A::mixerModel);
    if (!auxTitles.isEmpty()) {
        for (int n = CS::effectRowsShown(A::mixerModel); n < 4; ++n)
            CS::hideRow(fxRow(n));
        for (int n = auxTitles.size(); n < 8; ++n)
            CS::hideRow(auxRow(n));
    }

    ui->label_CH->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "通道设定")));
    ui->pushButton_setting->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "通道设定")));
    ui->pushButton_comp->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压限器")));
    ui->label_T_COMP->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压限器")));
    ui->pushButton_EQ->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "均衡器")));
    ui->label_T_EQ->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "均衡器")));
    ui->pushButton_gate->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "噪声门")));
    ui->label_T_GATE->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "噪声门")));
    ui->pushButton_send->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "音量发送")));
    ui->label_T_SEND->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "音量发送")));
    ui->toolButton_Copy->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "复制")));
    ui->toolButton_Expand->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "扩展")));
    bridgeDialog->retranslate();
    ui->label_T_Fx1->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "效果1:")));
    ui->label_T_Fx2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "效果2:")));
    ui->label_T_Fx3->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "效果3:")));
    ui->label_T_Fx4->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "效果4:")));
    for (int n = 0; n < auxTitles.size() && n < 8; ++n)
        auxRow(n).title->setText(trLabel(auxTitles[n]));
    ui->label_T_GAIN->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")));
    ui->label_T_FREQ->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")));
    ui->label_T_Q->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "Q：")));
    ui->label_T_ATTACK->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "启动时间：")));
    // Same literal as the line above, so one translation entry serves both labels; the release and
    // threshold labels below do likewise.
    ui->label_T_ATTACK_2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "启动时间：")));
    ui->label_T_HOLD->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "保持时间：")));
    ui->label_T_RELEASE->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "释放时间：")));
    ui->label_T_RELEASE_2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "释放时间：")));
    ui->label_T_LIMIT->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")));
    ui->label_T_LIMIT_2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")));
    ui->label_T_OUTGAIN->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "输出增益：")));
    ui->label_T_RATIO->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压缩比率：")));
    ui->label_T_HPF->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "高通：")));
    ui->label_T_LPF->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "低通：")));
    ui->label_T_GAIN_2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "增益：")));
    ui->label_T_Delay->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "延时：")));
    ui->label_T_PAN->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "声像：")));
    ui->label_T_MFX->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "反馈抑制:")));
    ui->toolButton_compType1->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "硬压")));
    ui->toolButton_compType2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "中等")));
    ui->toolButton_compType3->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "软压")));
}
