/*
 * Runs the detail page of the digital input channel: equaliser, AUX sends, pan and compressor. The
 * work is split among helper objects (eq, dynamics, sections, strip) that reach the page through
 * shared hooks for the record, the sending of commands and the edit flag. loadChannel() sets the
 * channel and fills the controls with editing off. After that, pan edits go straight to the record
 * and out as a command, and the other controls pass theirs to the helpers. Console changes are
 * forwarded to the bridge dialog and then redrawn from the store.
 */
#include "digitalview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalMapper>
#include <QToolButton>
#include <algorithm>

#include "bridge.h"
#include "chartview.h"
#include "controlkit.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "digitalviewform.h"
#include "dslider.h"
#include "log.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;

namespace {

// Has to differ from the other ids in switchGroup, because the clicked id alone decides which
// switch is meant.
const int PhaseId = 124;

// The strip's buttons without 48 V and gate; the polarity under its own id.
QVector<DC::SwitchEntry<Input_Param>> digitalSwitches()
{
    QVector<DC::SwitchEntry<Input_Param>> table = DC::stripSwitches<Input_Param>(PhaseId);
    // remove_if only moves the kept entries to the front; erase then cuts off the leftover tail.
    table.erase(std::remove_if(table.begin(), table.end(),
                               [](const DC::SwitchEntry<Input_Param> &e) {
                                   return e.command == CMD_PHANTOM_48V || e.command == CMD_GATE_SWITCH;
                               }),
                table.end());
    return table;
}

} // namespace

DigitalView::DigitalView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , ui(new Ui_DigitalView)
    , switchGroup(nullptr)
    , compTypeGroup(nullptr)
    , auxLevelMapper(nullptr)
    , sectionMapper(nullptr)
    , bridge(nullptr)
    , channel(-1)
    , editEnabled(false)
{
    ui->setupUi(this);
    const DC::EqWidgets eqWidgets = DC::eqWidgetsOf(ui);
    DC::setupEqEditors(this, eqWidgets);

    sectionMapper = DC::buildSectionMapper(this, ui->scrollArea,
                                           {ui->pushButton_EQ, ui->pushButton_send, ui->pushButton_comp});
    const DC::StripGroups groups = DC::buildChannelGroups(this, ui);
    switchGroup = groups.switches;
    auxLevelMapper = groups.auxLevels;
    compTypeGroup = groups.compTypes;
    // Added by hand, under the same id that digitalSwitches() puts in the table. With a different
    // id here, a click would not find the polarity entry.
    switchGroup->addButton(ui->toolButton_Phase, PhaseId);

    bridge = new Bridge(this);
    // Signal to signal: frames from the bridge dialog leave through this page's own
    // CommunicationWrite, so the host needs only one connection.
    connect(bridge, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(synchronized(int,int,int)), bridge, SLOT(setSynchronized(int,int,int)));

    // Only the compressor's output gain goes to a linked partner.
    hooks.editsEnabled = &editEnabled;
    // Gives null until the digital channel has been loaded, so whoever calls this hook has to test
    // the result. The hooks are filled before the init calls below, which take them over.
    hooks.record = [this]() -> Input_Param * { return loaded() ? &record() : nullptr; };
    hooks.send = [this](int command, int type) { send(command, type); };
    eq.init(chart, eqWidgets, hooks);
    // The empty gate section goes with a page that has no gate controls.
    dynamics.init(CS::GateSection(), DC::compSectionOf(ui), hooks,
                  [this] { return loaded() ? DC::compGainPartner(channel) : nullptr; });
    // The first section has no panel to scroll to. The null holds its place, so that buttons and
    // panels share one index.
    sections.init(ui->scrollArea, {ui->pushButton_EQ, ui->pushButton_send, ui->pushButton_comp},
                  {nullptr, ui->frame_send, ui->frame_limiter}, &editEnabled, true);
    QVector<CS::SendRow> rows;
    for (int n = 0; n < 8; ++n)
        rows.append(auxRow(n));
    strip.init(this, digitalSwitches(), switchGroup, &eq, chart, ui->toolButton_eq_sw, rows, hooks);
    // Last step: until here, signals fired while the controls are being set up are not taken for
    // edits.
    editEnabled = true;
}

DigitalView::~DigitalView()
{
    delete ui;
}

// ---- helpers ----

bool DigitalView::loaded() const
{
    // Compares with the layout's present digitalChannel at each call. If the layout changes after
    // a load, the page counts as not loaded and edits are dropped.
    return channel >= 0 && channel == A::digitalChannel;
}

Input_Param &DigitalView::record() const
{
    // Call only when loaded() holds. Before the first load channel is -1 and would index outside
    // the array.
    return A::inputParams[channel];
}

void DigitalView::send(int command, int type)
{
    const FramePair pair = CS::command(command, channel, type);
    PageRules::emitFrame(this, pair);
}

// Collects the title, value label, slider and pre/post button of one AUX send. n must be 0..7, as
// the arrays are indexed without a test.
CS::SendRow DigitalView::auxRow(int n) const
{
    QLabel *titles[8] = {ui->label_AUX1_T, ui->label_AUX2_T, ui->label_AUX3_T, ui->label_AUX4_T,
                         ui->label_AUX5_T, ui->label_AUX6_T, ui->label_AUX7_T, ui->label_AUX8_T};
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

// ---- operations of the home page ----

ZP_DETAIL_PAGE_FORWARDS(DigitalView, eq, ui->toolButton_Expand)

void DigitalView::mapAuxSlider(QObject *slider, QSignalMapper *mapper, int id)
{
    // The mapper passes on only the id, not the slider's value, so the receiver has to read the
    // value from the slider itself.
    mapper->setMapping(slider, id);
    connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

void DigitalView::loadChannel(int ch)
{
    // Tests ch before anything is changed, so a refused load leaves the page on its earlier
    // channel with editing as it was.
    if (ch != A::digitalChannel || ch < 0) {
        ZP_LOG() << "no digital channel " << ch << " to load";
        return;
    }
    editEnabled = false;
    // A text field that had the focus loses it here and emits editingFinished. This comes while
    // editing is off and before channel changes, so the old text cannot be taken for an edit of
    // the new channel.
    setFocus(Qt::OtherFocusReason);
    channel = ch;
    // A disabled section button is the marked one, so the page opens with the equaliser marked.
    ui->pushButton_EQ->setEnabled(false);
    redrawFromStore();
    editEnabled = true;
}

void DigitalView::redrawFromStore()
{
    // eq.redraw hands the record to the lambda, which adds what the equaliser does not draw
    // itself: pan, the switches and the compressor.
    eq.redraw([this](const Input_Param &r) {
        DC::showPan(ui, r);
        strip.load(PhaseId, dynamics, DC::compSectionOf(ui));
    });
}

void DigitalView::updateControl(int id)
{
    strip.refresh(id);
}

// ---- band operations ----

ZP_EQ_BAND_OPERATIONS(DigitalView, eq)

// ---- edits ----

ZP_EQ5_SLOTS(DigitalView, eq)

void DigitalView::on_horizontalSlider_Pan_valueChanged(int v)
{
    // loadChannel() fills the pan slider too; without this test that would be sent back as an
    // edit.
    if (!editEnabled || !loaded())
        return;
    // The record is written before the command is sent; the -1 says that pan needs no type.
    record().pan = v;
    ui->label_PAN->setText(A::panText(v));
    send(CMD_PAN, -1);
}

// These slots pass on only which compressor value changed and its new setting; storing and sending
// are left to dynamics.
void DigitalView::on_horizontalSlider_Start_time_valueChanged(int v) { dynamics.compEdit(DC::CompAttack, v); }
void DigitalView::on_horizontalSlider_release_valueChanged(int v) { dynamics.compEdit(DC::CompRelease, v); }
void DigitalView::on_horizontalSlider_Limiter_valueChanged(int v) { dynamics.compEdit(DC::CompThreshold, v); }
void DigitalView::on_horizontalSlider_ratio_valueChanged(int v) { dynamics.compEdit(DC::CompRatio, v); }

void DigitalView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    ZP_LOG_AT("digitalview.cpp", 1964) << "输出增益：" << v;
    dynamics.compEdit(DC::CompGain, v);
}

void DigitalView::allButtonType(int type)
{
    dynamics.compType(type);
}

void DigitalView::allButtonSlot_SW(int id)
{
    // Also protects the log line below, which reads record().
    if (!editEnabled || !loaded())
        return;
    if (id == PhaseId)
        ZP_LOG() << "相位数值：" << record().phaseInvert;
    // Any result but Handled draws the control again by its id, so that the button matches what is
    // stored.
    if (strip.edit(id) != DC::StripControls<Input_Param>::Handled)
        updateControl(id);
}

void DigitalView::allPushButtonSLot(int id)
{
    sections.select(id);
}

void DigitalView::ScrollBarValueChanged(int value)
{
    sections.scrolled(value);
}

void DigitalView::on_toolButton_Expand_clicked()
{
    // exec() returns only when the dialog is closed, but events keep running meanwhile.
    // setSynchronized() can therefore still be called and keeps the open dialog up to date.
    bridge->exec();
}

// ---- console changes ----

void DigitalView::setSynchronized(int code, int ch, int value, int, int, int, int)
{
    // The bridge gets only code, channel and value; the other arguments are dropped. Its slot runs
    // before this page's redraw, as it lives in the same thread.
    emit synchronized(code, ch, value);
    StoreRedraw::redrawShowing(this);
}

// ---- texts ----

void DigitalView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void DigitalView::retranslate()
{
    // The switch looks are set again along with the texts. Without a loaded channel there is no
    // record to read them from, so the step is skipped.
    if (loaded()) {
        const Input_Param &r = record();
        ControlKit::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw);
        ControlKit::setSwitchStyleByte(quint8(r.compOn), ui->toolButton_comp_sw);
        for (int n = 0; n < 8; ++n)
            ControlKit::setSwitchStyleFlat(r.auxPreFader[n], auxRow(n).prePost);
    }
    ui->pushButton_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_EQ_T->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->pushButton_send->setText(QCoreApplication::translate("QLabel", "音量发送"));
    ui->label_SEND_T->setText(QCoreApplication::translate("QLabel", "音量发送"));
    ui->pushButton_comp->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_COMP_T->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    ui->label_T_PAN->setText(QCoreApplication::translate("QLabel", "声像："));
    ui->label_HPF_T->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_LPF_T->setText(QCoreApplication::translate("QLabel", "低通："));
    ui->label_GAIN_T->setText(QCoreApplication::translate("QLabel", "增益(dB):"));
    ui->label_FREQ_T->setText(QCoreApplication::translate("QLabel", "频率(Hz):"));
    ui->label_Q_T->setText(QCoreApplication::translate("QLabel", "Q:"));
    ui->label_Attack_T->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_Release_T->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_Limit_T->setText(QCoreApplication::translate("QLabel", "阀值："));
    ui->label_Ratio_T->setText(QCoreApplication::translate("QLabel", "比率："));
    ui->label_T_OUTGAIN->setText(QCoreApplication::translate("QLabel", "输出增益："));
    ui->toolButton_compType1->setText(QCoreApplication::translate("QLabel", "硬压"));
    ui->toolButton_compType2->setText(QCoreApplication::translate("QLabel", "中等"));
    ui->toolButton_compType3->setText(QCoreApplication::translate("QLabel", "软压"));
    bridge->retranslate();

    // The rows the model has; the others stay hidden.
    const QVector<const char *> auxTitles = CS::auxRowTitles(A::mixerModel);
    // With five titles, rows 5 to 7 are hidden and rows 0 to 4 get their text below. An empty list
    // hides nothing and leaves the titles as they are.
    if (!auxTitles.isEmpty())
        for (int n = auxTitles.size(); n < 8; ++n)
            CS::hideRow(auxRow(n));
    for (int n = 0; n < auxTitles.size() && n < 8; ++n)
        auxRow(n).title->setText(QCoreApplication::translate("QLabel", auxTitles[n]));
}
