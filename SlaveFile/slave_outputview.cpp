/*
 * Shows and edits one slave output at a time, working directly on its record in the AllData store.
 * Most of the work is done by the shared output bus, which gets the widgets and three hooks from
 * here: the edit guard, the record on show and the way to send a command. loadChannel has to come
 * first, since it sets channelIndex, on which the record, the title and the copy source depend.
 * Redraws read the store, and slotsEnabled is off during a load so that filling the widgets is not
 * taken for editing. Copying to another output and the language change are handled here.
 */
#include "slave_outputview.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QSlider>
#include <QToolButton>

#include "chartview.h"
#include "controlkit.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "log.h"
#include "pagehelpers.h"
#include "slave_outputviewform.h"
#include "slave_send.h"
#include "storeredraw.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;

namespace {

// The slave unit's delays run in steps of 0.3 ms.
const double DelayStepMs = 0.3;

} // namespace

// No output is on show after construction: channelIndex is -1 and record() gives nullptr until
// loadChannel accepts a channel.
SlaveOutputView::SlaveOutputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , ui(new Ui_SlaveOutputView)
    , switchGroup(nullptr)
    , sliderMapper(nullptr)
    , gainEditMapper(nullptr)
    , freqEditMapper(nullptr)
    , qSpinMapper(nullptr)
    , copyMenu(nullptr)
    , copyActions{}
    , sendDialog(nullptr)
    , channelIndex(-1)
    , slotsEnabled(true)
{
    ui->setupUi(this);
    const DC::EqWidgets eqWidgets = DC::outputEqWidgets(this, Bands);
    // The bus gets the address of the flag, not its value, so a guard set later in loadChannel
    // takes effect there at once.
    hooks.editsEnabled = &slotsEnabled;
    hooks.record = [this] { return record(); };
    hooks.send = [this](int command, int type) { send(command, type); };
    // Must run before bus.init, which is handed the finished group.
    setupSwitchGroup();

    // Validators, filter popups and the focus filter come with the bus.
    DC::OutputWidgets w;
    w.switches[2] = ui->toolButton_eq_sw;
    w.switches[3] = ui->toolButton_comp_sw;
    w.switches[4] = ui->toolButton_Phase;
    w.delay[0] = ui->horizontalSlider_Delay;
    w.delay[1] = ui->horizontalSlider_Delay_R;
    w.delayLabel[0] = ui->label_Delay;
    w.delayLabel[1] = ui->label_Delay_R;
    w.comp.attack = ui->horizontalSlider_Start_time;
    w.comp.release = ui->horizontalSlider_release;
    w.comp.threshold = ui->horizontalSlider_Limiter;
    w.comp.ratio = ui->horizontalSlider_ratio;
    w.comp.attackLabel = ui->label_Start_time;
    w.comp.releaseLabel = ui->label_release;
    w.comp.thresholdLabel = ui->label_Limiter;
    w.comp.ratioLabel = ui->label_ratio;
    // The high-cut slider's focus leaves the chart's selection alone.
    bus.init(this, chart, eqWidgets, w, switchGroup, hooks, false);
    // One step of the delay sliders stands for 0.3 ms, so ten steps are 3 ms.
    bus.setDelayStep(DelayStepMs);
    expandButton = ui->toolButton_Expand;
    bus.eq.trace = [this](DC::EqEditor<Output_Param>::TracePoint point, int band) {
        using E = DC::EqEditor<Output_Param>;
        const Output_Param *r = record();
        // Tracing may be called before a channel is loaded or with a band number outside the
        // arrays; both must stop here, before the record is read.
        if (!r || band < 0 || band >= Bands)
            return;
        if (point == E::TraceBandGain)
            ZP_LOG() << "EQ增益 " << band << " " << A::valueToGain(r->eqGain[band]);
        else if (point == E::TraceBandFreq)
            ZP_LOG() << "EQ频率 " << band << " " << A::valueToFreq(r->eqFreq[band]);
        else if (point == E::TraceBandQ)
            ZP_LOG() << "Q值 " << band << " " << float(r->eqQ[band]) / 10;
    };

    const DC::BandMappers mappers = DC::mapBandWidgets(this, eqWidgets);
    sliderMapper = mappers.gainSlider;
    gainEditMapper = mappers.gainEdit;
    freqEditMapper = mappers.freqEdit;
    qSpinMapper = mappers.qBox;

    // Needs copyActions filled before the first loadChannel, which enables and disables entries
    // without checking them for null.
    buildCopyMenu();
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
    // The copy menu and the slave PFL switch are not offered on this page.
    ui->toolButton_Copy->hide();
    ui->toolButton_ToPFLS_SW->hide();
    sendDialog = attachSlaveSend(this);
}

SlaveOutputView::~SlaveOutputView()
{
    delete ui;
}

// ---- construction ----

void SlaveOutputView::setupSwitchGroup()
{
    switchGroup = new QButtonGroup(this);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));
}

// Runs at construction and again at each language change, as the entry texts are fixed when the
// actions are made. Entry n is kept at copyActions[n - 1], so the position in the array is also
// the channel index of the target.
void SlaveOutputView::buildCopyMenu()
{
    QMenu *old = copyMenu;
    copyMenu = new QMenu(this);
    const QString entry =
        QCoreApplication::translate("QLabel", "复制到") + QCoreApplication::translate("QLabel", "输出");
    for (int n = 1; n <= Outputs; ++n)
        copyActions[n - 1] = copyMenu->addAction(entry + QString::number(n));
    // New actions start enabled, so the output on show has to be taken out again as its own copy
    // target.
    if (loaded())
        copyActions[channelIndex]->setEnabled(false);
    ui->toolButton_Copy->setMenu(copyMenu);
    ui->toolButton_Copy->setPopupMode(QToolButton::InstantPopup);
    connect(copyMenu, SIGNAL(triggered(QAction*)), this, SLOT(CopyMenu_slot(QAction*)));
    // The old menu goes last, when the button and copyActions already refer to the new one. Its
    // actions are deleted with it.
    if (old)
        old->deleteLater();
}

// ---- helpers ----

int SlaveOutputView::shownChannel() const
{
    return loaded() ? A::slaveOutputChannel1 + channelIndex : -1;
}

// The pointer leads into the store itself, so writing through it changes the channel's settings
// and not a copy. Callers must expect nullptr before the first load.
Output_Param *SlaveOutputView::record() const
{
    return loaded() ? &A::slaveOutputParams[channelIndex] : nullptr;
}

// Needs a loaded channel: the number is computed from channelIndex without a check, and -1 would
// name the channel just below the first output.
void SlaveOutputView::send(int command, int type)
{
    const FramePair pair = CS::command(command, A::slaveOutputChannel1 + channelIndex, type);
    PageRules::emitFrame(this, pair);
}

void SlaveOutputView::setPflStyle(QWidget *button, int pfl)
{
    ControlKit::applySheet(button, pfl != 0 ? DetailStyles::stylePflOn : DetailStyles::styleSwitchOff);
}

void SlaveOutputView::updateTitle()
{
    if (!loaded())
        return;
    // Outputs are counted from 1 on screen, so index 0 reads as output 1.
    ui->label_title->setText(QCoreApplication::translate("QLabel", "（从机）输出%1").arg(channelIndex + 1));
    ui->label_T_DELAY->setText(QCoreApplication::translate("QLabel", "延时："));
}

// ---- operations of the container ----

bool SlaveOutputView::eventFilter(QObject *watched, QEvent *event)
{
    return focusEvent(watched, event);
}

// A number outside the slave outputs is logged and changes nothing; the output shown before stays.
void SlaveOutputView::loadChannel(int ch)
{
    if (ch < A::slaveOutputChannel1 || ch > A::slaveOutputChannel8) {
        ZP_LOG() << "no slave output " << ch << " to load";
        return;
    }
    // Lives until the end of the method and so covers the redraw as well.
    DC::Muted muted(&slotsEnabled);
    // Takes the focus away from a slider or edit field of the previous channel. The sliders send
    // only while focused, so none is left ready to send for the new one.
    setFocus(Qt::OtherFocusReason);
    // The entry of the previous output is released while channelIndex still names it; after the
    // next assignment it could no longer be found.
    if (loaded())
        copyActions[channelIndex]->setEnabled(true);
    channelIndex = ch - A::slaveOutputChannel1;
    // No slave output shows its right delay.
    ui->horizontalSlider_Delay_R->hide();
    ui->label_Delay_R->hide();
    ui->label_T_DELAY_R->hide();
    copyActions[channelIndex]->setEnabled(false);
    updateTitle();
    redrawFromStore();
}

void SlaveOutputView::redrawFromStore()
{
    // The bus does not know this page's PFL button, so its look is added through the callback,
    // from the same record.
    bus.redraw(true, false, [this](const Output_Param &r) { setPflStyle(ui->toolButton_ToPFLS_SW, r.pfl); });
}

// ---- edits ----

ZP_OUTPUT_EQ_SLOTS(SlaveOutputView)

// The EQ, compressor and polarity switches act whatever the edit guard says.
void SlaveOutputView::allButtonSlot_SW(int id)
{
    // Other ids in the group are ignored.
    if (id == DC::SwitchEq || id == DC::SwitchComp || id == DC::SwitchPhase)
        bus.switchClicked(id);
}

// The delay and compressor sliders send only while they have the focus and
// edits are live, so a console change never goes back.
ZP_OUTPUT_COMP_SLOTS(SlaveOutputView)
void SlaveOutputView::on_horizontalSlider_Delay_valueChanged(int v) { bus.delaySlider(0, v); }
void SlaveOutputView::on_horizontalSlider_Delay_R_valueChanged(int v) { bus.delaySlider(1, v); }

void SlaveOutputView::on_toolButton_ToPFLS_SW_clicked()
{
    Output_Param *r = record();
    if (!slotsEnabled || !r)
        return;
    r->pfl = PageRules::toggled(r->pfl);
    setPflStyle(ui->toolButton_ToPFLS_SW, r->pfl);
    send(CMD_PFL);
}

// The dialog is modal, so this returns only when it is closed. The title is set at every opening
// and therefore follows the current language.
void SlaveOutputView::on_toolButton_Expand_clicked()
{
    if (!loaded())
        return;
    sendDialog->setWindowTitle(QCoreApplication::translate("QLabel", "Bridge"));
    sendDialog->exec();
}

// ---- copies ----

// A copy of the output on show to another slave output: only while it is
// the current channel (the frame names currentChannel as its source), with
// exactly this copy's target.
void SlaveOutputView::CopyMenu_slot(QAction *action)
{
    const int source = shownChannel();
    if (source < 0 || A::currentChannel != source) {
        ZP_LOG() << "slave output copy ignored, channel " << A::currentChannel << " is not on show";
        return;
    }
    int k = -1;
    // The action is found by its pointer, not by its text, so translation does not matter. An
    // action of a menu replaced meanwhile is not found, leaves k at -1 and ends the copy.
    for (int i = 0; i < Outputs; ++i)
        if (copyActions[i] == action)
            k = i;
    if (k < 0 || k == channelIndex)
        return;
    // The third entry gives k = 2 and so the target slaveOutputChannel1 + 2.
    const int target = A::slaveOutputChannel1 + k;
    A::copyTargets = QByteArray(1, char(target));
    const FramePair pair = CS::command(CMD_COPY, 246, target);
    PageRules::emitFrame(this, pair);
    // The store follows the command, so that the target shows the copied settings when it is next
    // loaded. The target is never the output on show, so nothing has to be redrawn here.
    A::copyChannelSettings(source, target);
    QMessageBox::about(nullptr, A::mixerTitle, QCoreApplication::translate("QLabel", "复制完成!    "));
}

// ---- console changes ----

void SlaveOutputView::setSynchronized(int code, int channel, int a, int b, int, int, int)
{
    // Only the first four values are passed on; the last three are not used on this page.
    emit synchronized(code, channel, a, b);
    StoreRedraw::redrawShowing(this);
}

// ---- texts ----

void SlaveOutputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void SlaveOutputView::retranslate()
{
    updateTitle();
    // The texts of existing actions are not changed one by one; the whole menu is built again.
    buildCopyMenu();
    // Before the first load there is no record, and the switches keep the look they have.
    if (const Output_Param *r = record()) {
        ControlKit::setSwitchStyle(r->eqOn, ui->toolButton_eq_sw);
        ControlKit::setSwitchStyleByte(quint8(r->compOn), ui->toolButton_comp_sw);
    }
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    sendDialog->retranslate();
    ui->toolButton_Copy->setText(QCoreApplication::translate("QLabel", "复制"));
    ui->toolButton_ToPFLS_SW->setText(QCoreApplication::translate("QLabel", "从机监听"));
    ui->label_T_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_COMP->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_T_Q->setText(QCoreApplication::translate("QLabel", "Q："));
    ui->label_T_ATTACK->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_T_RATIO->setText(QCoreApplication::translate("QLabel", "压缩比率："));
    ui->label_T_RELEASE->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_T_LIMIT->setText(QCoreApplication::translate("QLabel", "压缩阀值："));
    ui->label_T_HPF->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_T_LPF->setText(QCoreApplication::translate("QLabel", "低通："));
    // Set here too, because updateTitle returns early while no channel is loaded and would leave
    // the old language in place.
    ui->label_T_DELAY->setText(QCoreApplication::translate("QLabel", "延时："));
}
