/*
 * Shows and edits one stereo channel at a time. The shared editors eq, dynamics, strip and
 * sections do most of the work on the form's widgets, and hooks give them the current record, the
 * sending function and the edit flag. An edit goes from a slot into the store's record and then
 * out as a frame. In the other direction, loadChannel chooses the channel and redraws from the
 * store with editEnabled off, so that moving a slider by program does not count as an edit. A
 * change from the console is passed to the bridge and then redrawn.
 */
#include "stereoview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalMapper>
#include <QToolButton>

#include "bridge.h"
#include "chartview.h"
#include "controlkit.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "log.h"
#include "stereoviewform.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;

// The order of the steps matters. setupUi makes the widgets that all later steps use, the button
// groups must exist before strip.init takes them, and the hooks are filled in before they are
// handed out. editEnabled turns true last, so slots that test it ignore signals raised during the
// setup.
StereoView::StereoView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , ui(new Ui_StereoView)
    , sectionMapper(nullptr)
    , switchGroup(nullptr)
    , compTypeGroup(nullptr)
    , auxLevelMapper(nullptr)
    , bridge(nullptr)
    , channel(-1)
    , editEnabled(false)
{
    ui->setupUi(this);
    const DC::EqWidgets eqWidgets = DC::eqWidgetsOf(ui);
    DC::setupEqEditors(this, eqWidgets);

    const DC::StripGroups groups = DC::buildStripGroups(this, ui);
    switchGroup = groups.switches;
    auxLevelMapper = groups.auxLevels;
    compTypeGroup = groups.compTypes;
    sectionMapper = groups.sections;
    // The same id 126 goes to stripSwitches below, and the two must stay equal for the phase
    // button to be recognised.
    switchGroup->addButton(ui->toolButton_Phase, 126);

    bridge = new Bridge(this);
    // Frames from the bridge leave through this page's own signal, so a listener needs to connect
    // to the page only. The next connection carries console changes the other way.
    connect(bridge, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(synchronized(int,int,int)), bridge, SLOT(setSynchronized(int,int,int)));

    // Only the compressor's output gain goes to a linked partner.
    hooks.editsEnabled = &editEnabled;
    // The record is looked up at each call, so the editors follow a change of channel without a
    // new init. They get null until a channel is loaded.
    hooks.record = [this]() -> Input_Param * { return loaded() ? &record() : nullptr; };
    hooks.send = [this](int command, int type) { send(command, type); };
    eq.init(chart, eqWidgets, hooks);
    dynamics.init(DC::gateSectionOf(ui), DC::compSectionOf(ui), hooks, [this] { return gainPartner(); });
    DC::initSectionBar(sections, ui, &editEnabled);
    strip.init(this, DC::stripSwitches<Input_Param>(126), switchGroup, &eq, chart, ui->toolButton_eq_sw,
               DC::auxRowsOf(ui), hooks);
    editEnabled = true;
}

StereoView::~StereoView()
{
    // The form object is no QObject and has no parent to delete it; the widgets it points to and
    // the bridge go with this page.
    delete ui;
}

// ---- helpers ----

bool StereoView::loaded() const
{
    // channel starts at -1. The last test keeps that from counting as loaded, and from indexing
    // the array, should a model give its stereo channels negative numbers.
    return channel >= A::stereo1Channel && channel <= A::stereo2Channel && channel >= 0;
}

// Call it only when loaded() is true, as the index is not checked here. The result refers to the
// store itself, so an assignment changes the store at once.
Input_Param &StereoView::record() const
{
    return A::inputParams[channel];
}

// Only the channel and the command are passed on, not the new value, so the record must be updated
// before this is called.
void StereoView::send(int command, int type)
{
    const FramePair pair = CS::command(command, channel, type);
    PageRules::emitFrame(this, pair);
}

Input_Param *StereoView::gainPartner() const
{
    return loaded() ? DC::compGainPartner(channel) : nullptr;
}

CS::SendRow StereoView::auxRow(int n) const
{
    return DC::auxRowOf(ui, n);
}

// ---- operations of the home page ----

ZP_DETAIL_PAGE_FORWARDS(StereoView, eq, ui->toolButton_Expand)

QPushButton *StereoView::sectionButton(int id) const
{
    return sections.button(id);
}

// map() takes no argument, so the mapper reports which slider moved but not its value; the
// receiver has to get that from the slider.
void StereoView::mapAuxSlider(QObject *slider, QSignalMapper *mapper, int id)
{
    mapper->setMapping(slider, id);
    connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

// A number outside the stereo range is logged and the page stays on its former channel, which is
// redrawn. If there is none yet, nothing happens.
void StereoView::loadChannel(int ch)
{
    if (ch >= A::stereo1Channel && ch <= A::stereo2Channel) {
        channel = ch;
    } else {
        ZP_LOG() << "no stereo channel " << ch << " to load";
        if (!loaded())
            return;
    }
    // Setting a slider emits valueChanged. With the flag still on, the slots would write the
    // values back and send them to the console as if the user had moved the controls.
    editEnabled = false;
    setFocus(Qt::OtherFocusReason);
    ui->toolButton_48V->hide(); // no stereo channel has 48 V
    redrawFromStore();
    editEnabled = true;
}

void StereoView::redrawFromStore()
{
    // The lambda gets its record from eq.redraw, which is why loaded() is not tested here.
    eq.redraw([this](const Input_Param &r) {
        DC::showInputGain(ui, r);
        DC::showPan(ui, r);
        strip.load(127, dynamics, DC::compSectionOf(ui));
        dynamics.showGate();
    });
}

void StereoView::updateControl(int id)
{
    strip.refresh(id);
}

// ---- band operations ----

ZP_EQ_BAND_OPERATIONS(StereoView, eq)

// ---- edits ----

ZP_EQ5_SLOTS(StereoView, eq)

void StereoView::on_horizontalSlider_Gain_valueChanged(int v)
{
    // Turns away signals that come from a redraw, and edits made while no channel is loaded, when
    // record() would index with -1.
    if (!editEnabled || !loaded())
        return;
    // Stored first, then shown, then sent, as send() does not carry the value.
    record().inputGain = v;
    ui->label_Gain->setText(A::inputGainText(v));
    send(CMD_INPUT_GAIN, -1);
}

void StereoView::on_horizontalSlider_Pan_valueChanged(int v)
{
    if (!editEnabled || !loaded())
        return;
    record().pan = v;
    ui->label_PAN->setText(A::panText(v));
    send(CMD_PAN, -1);
}

// These slots test nothing themselves; dynamics has the edit flag and the record through the
// hooks. Names ending in Gate before the signal belong to the gate and the others to the
// compressor, except for Hold, which is a gate control without that ending. The names follow Qt's
// on_object_signal pattern, so a slider and its slot must be renamed together.
void StereoView::on_horizontalSlider_Start_time_valueChanged(int v) { dynamics.compEdit(DC::CompAttack, v); }
void StereoView::on_horizontalSlider_release_valueChanged(int v) { dynamics.compEdit(DC::CompRelease, v); }
void StereoView::on_horizontalSlider_Limiter_valueChanged(int v) { dynamics.compEdit(DC::CompThreshold, v); }
void StereoView::on_horizontalSlider_ratio_valueChanged(int v) { dynamics.compEdit(DC::CompRatio, v); }
void StereoView::on_horizontalSlider_Start_time_Gate_valueChanged(int v) { dynamics.gateEdit(DC::GateAttack, v); }
void StereoView::on_horizontalSlider_release_Gate_valueChanged(int v) { dynamics.gateEdit(DC::GateRelease, v); }
void StereoView::on_horizontalSlider_Limiter_Gate_valueChanged(int v) { dynamics.gateEdit(DC::GateThreshold, v); }
void StereoView::on_horizontalSlider_Hold_valueChanged(int v) { dynamics.gateEdit(DC::GateHold, v); }

void StereoView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    ZP_LOG() << "输出增益：" << v;
    // The gain takes the same path as the other compressor values; the partner function given to
    // dynamics.init in the constructor supplies the linked channel.
    dynamics.compEdit(DC::CompGain, v);
}

void StereoView::allButtonType(int type)
{
    dynamics.compType(type);
}

void StereoView::allButtonSlot_SW(int id)
{
    if (!editEnabled || !loaded())
        return;
    // If the strip does not report the click as handled, the control is refreshed, so that it does
    // not stay in a state the store does not have.
    if (strip.edit(id) != DC::StripControls<Input_Param>::Handled)
        updateControl(id);
}

void StereoView::allPushButtonSLot(int id)
{
    sections.select(id);
}

void StereoView::ScrollBarValueChanged(int value)
{
    sections.scrolled(value);
}

void StereoView::on_toolButton_Expand_clicked()
{
    bridge->exec();
}

// ---- console changes ----

void StereoView::setSynchronized(int code, int ch, int value, int, int, int, int)
{
    // The bridge needs only the first three values. The page does not draw from value but from the
    // store, so the store must already hold the change when this is called.
    emit synchronized(code, ch, value);
    StoreRedraw::redrawShowing(this);
}

// ---- texts ----

void StereoView::changeEvent(QEvent *event)
{
    // Handled completely here; other changes go on to the base class.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void StereoView::retranslate()
{
    // The switches are styled again from the stored values, so they keep their state through a
    // change of language. Without a channel there is no record to read, and only the texts are
    // set.
    if (loaded()) {
        const Input_Param &r = record();
        ControlKit::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw);
        ControlKit::setSwitchStyleByte(quint8(r.compOn), ui->toolButton_comp_sw);
        ControlKit::setSwitchStyleByte(quint8(r.gateOn), ui->toolButton_gate_sw);
        for (int n = 0; n < 8; ++n)
            ControlKit::setSwitchStyleFlat(r.auxPreFader[n], auxRow(n).prePost);
    }
    const QVector<const char *> auxTitles = CS::auxRowTitles(A::mixerModel);
    // With 6 titles, rows 6 and 7 are hidden. An empty list hides nothing, and the loop at the end
    // then leaves the row titles as they are.
    if (!auxTitles.isEmpty())
        for (int n = auxTitles.size(); n < 8; ++n)
            CS::hideRow(auxRow(n));

    // The Chinese text together with the context QLabel is the key of the translation, down to the
    // colon at the end. If either is edited here alone, the lookup fails and the Chinese text
    // itself is shown.
    ui->label_CH->setText(QCoreApplication::translate("QLabel", "通道设定"));
    ui->pushButton_setting->setText(QCoreApplication::translate("QLabel", "通道设定"));
    ui->pushButton_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->pushButton_send->setText(QCoreApplication::translate("QLabel", "音量发送"));
    ui->label_T_SEND->setText(QCoreApplication::translate("QLabel", "音量发送"));
    ui->pushButton_gate->setText(QCoreApplication::translate("QLabel", "噪声门"));
    ui->label_T_GATE->setText(QCoreApplication::translate("QLabel", "噪声门"));
    ui->pushButton_comp->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_T_COMP->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_T_Q->setText(QCoreApplication::translate("QLabel", "Q："));
    ui->label_T_ATTACK_2->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_Attack_T->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_T_HOLD->setText(QCoreApplication::translate("QLabel", "保持时间："));
    ui->label_T_RELEASE_2->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_Release_T->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_T_LIMIT_2->setText(QCoreApplication::translate("QLabel", "压缩阀值："));
    ui->label_Limit_T->setText(QCoreApplication::translate("QLabel", "压缩阀值："));
    ui->label_Ratio_T->setText(QCoreApplication::translate("QLabel", "压缩比率："));
    ui->label_Gain_T->setText(QCoreApplication::translate("QLabel", "输出增益："));
    ui->label_T_HPF->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_T_LPF->setText(QCoreApplication::translate("QLabel", "低通："));
    ui->label_T_GAIN_2->setText(QCoreApplication::translate("QLabel", "增益："));
    ui->label_T_PAN->setText(QCoreApplication::translate("QLabel", "声像："));
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    ui->toolButton_compType1->setText(QCoreApplication::translate("QLabel", "硬压"));
    ui->toolButton_compType2->setText(QCoreApplication::translate("QLabel", "中等"));
    ui->toolButton_compType3->setText(QCoreApplication::translate("QLabel", "软压"));
    // Limited on both sides: the list may be shorter than the 8 rows of the form, and a longer one
    // must not reach past them.
    for (int n = 0; n < auxTitles.size() && n < 8; ++n)
        auxRow(n).title->setText(QCoreApplication::translate("QLabel", auxTitles[n]));
    // The bridge has texts of its own, so a direct call of this method brings both up to date.
    bridge->retranslate();
}
