/*
 * Runs the detail page of a slave effect return: its effect engine, user modes, EQ and eight
 * output sends. loadChannel selects one of two records in slaveEffParams, binds the engine to it
 * and redraws from the store with slotsEnabled held false. Edits then go the other way: a slot
 * stores the value in the record and send builds and emits the frame. EQ edits run through eq and
 * hooks, while engine controls have their own object, which shares the same flag and frame output.
 * Saving a user mode differs in that its message is tied to the console's acknowledgement.
 */
#include "slave_effview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QTabWidget>
#include <QToolButton>

#include "alldata.h"
#include "channelsections.h"
#include "chartview.h"
#include "communicationexecute.h"
#include "controlkit.h"
#include "dcombobox.h"
#include "dslider.h"
#include "frameconfirmations.h"
#include "log.h"
#include "overviewlooks.h"
#include "slave_effviewform.h"
#include "slave_send.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;
namespace EE = EffectEngines;

namespace {

// UserModes is a count, the others are button ids. The shelf and peak ids run from 108 to 111
// here, one lower than on the slave input and digital pages, so numbers cannot be carried over
// between them.
enum { UserModes = 20, EqSwitchId = 100, LowShelfId = 108, HighShelfId = 109, LowPeakId = 110, HighPeakId = 111 };

} // namespace

SlaveEFF_View::SlaveEFF_View(Chartview *chart, QWidget *parent)
    : QWidget(parent), chart(chart), ui(new Ui_SlaveEFF_View)
{
    ui->setupUi(this);

    // Band focus filters, band field validators and the cut-type popups.
    const DC::EqWidgets eqWidgets = DC::eqWidgetsOf(ui);
    DC::setupEqEditors(this, eqWidgets);

    sendMapper = new QSignalMapper(this);
    // The mapper passes on the slider's index in place of its value. One slot can so serve eight
    // sliders, but it has to read the value from the slider itself.
    for (int n = 0; n < Ui_SlaveEFF_View::SendCount; ++n) {
        sendMapper->setMapping(sendLevelSlider(n), n);
        connect(sendLevelSlider(n), SIGNAL(valueChanged(int)), sendMapper, SLOT(map()));
    }
    connect(sendMapper, SIGNAL(mapped(int)), this, SLOT(allSliderSlot_Vol(int)));

    // The engine looks for its widgets below this page, so the form must exist already. It gets
    // the flag by address, which lets loadChannel silence engine controls and page slots together.
    engine.reset(new EE::Controls(EE::EngineWidgets::find(this), &slotsEnabled,
                                  [this](const FramePair &p) { PageRules::emitFrame(this, p); }));
    const EE::SlotGroups groups = engine->connectSlots(this);
    // The groups are picked by the EffectEngines constants rather than by position, so each mapper
    // stays tied to its effect if the order changes.
    wahWahMapper = groups.mappers[EE::WahWah];
    distortionMapper = groups.mappers[EE::Distortion];
    pitchShiftMapper = groups.mappers[EE::PitchShift];
    reverbDelayMapper = groups.mappers[EE::ReverbDelay];
    modeFxMapper = groups.mappers[EE::ModFx];
    blockSwitchGroup = groups.blockSwitchGroup;
    wahTypeGroup = groups.wahWahTypeGroup;
    distortionTypeGroup = groups.distortionTypeGroup;

    // The casts give the list a single element type, as the boxes are of a derived class.
    for (QComboBox *box : {static_cast<QComboBox *>(ui->comboBox_Reverb), static_cast<QComboBox *>(ui->comboBox_Mode),
                           static_cast<QComboBox *>(ui->comboBox_UserMode)})
        CS::setupFilterPopup(box, this);

    switchGroup = new QButtonGroup(this);
    switchGroup->addButton(ui->toolButton_eq_sw, EqSwitchId);
    switchGroup->addButton(ui->toolButton_ls1, LowShelfId);
    switchGroup->addButton(ui->toolButton_ls5, HighShelfId);
    switchGroup->addButton(ui->toolButton_pass1, LowPeakId);
    switchGroup->addButton(ui->toolButton_pass5, HighPeakId);
    // buttonClicked follows a click and not a change of style or checked state, so updateControl
    // cannot trigger this slot again.
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    buildSaveMenu();
    ui->scrollArea->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
    ui->toolButton_ToPFLS_SW->hide();

    sendDialog = new Slave_Send(this);
    // The dialog's frames leave through the page's own signal, and the connection below hands
    // console changes back to the dialog.
    connect(sendDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(synchronized(int,int,int,int)), sendDialog, SLOT(setSynchronized(int,int,int,int)));

    hooks.editsEnabled = &slotsEnabled;
    // Null tells eq that no channel is loaded; record() itself does not check its index.
    hooks.record = [this]() -> EFF_Param * { return loaded() ? &record() : nullptr; };
    hooks.send = [this](int command, int type) { send(command, type); };
    // Focus on the high-cut slider selects no handle on this page.
    eq.init(chart, eqWidgets, hooks, false);
}

SlaveEFF_View::~SlaveEFF_View()
{
    delete ui;
}

// ---- helpers ----

EFF_Param &SlaveEFF_View::record() const
{
    // The caller must have tested loaded(). The result refers to the shared store, so an
    // assignment through it changes the stored channel.
    return A::slaveEffParams[channelIndex];
}

int SlaveEFF_View::channelNumber() const
{
    return A::slaveEffChannel1 + channelIndex;
}

QByteArray SlaveEFF_View::send(int command, int type)
{
    // The return value is the frame that went out, or an empty array when no channel is loaded or
    // emitFrame reports failure. SaveMenu_slot uses it to wait for the acknowledgement; the other
    // slots of this page ignore it.
    if (!loaded())
        return QByteArray();
    const FramePair pair = CS::command(command, channelNumber(), type);
    return PageRules::emitFrame(this, pair) ? pair.frame : QByteArray();
}

QSlider *SlaveEFF_View::sendLevelSlider(int n) const
{
    QSlider *const s[Ui_SlaveEFF_View::SendCount] = {
        ui->horizontalSlider_OUT_VOL_1, ui->horizontalSlider_OUT_VOL_2, ui->horizontalSlider_OUT_VOL_3,
        ui->horizontalSlider_OUT_VOL_4, ui->horizontalSlider_OUT_VOL_5, ui->horizontalSlider_OUT_VOL_6,
        ui->horizontalSlider_OUT_VOL_7, ui->horizontalSlider_OUT_VOL_8};
    // An index outside 0 to 7 gives null, which allSliderSlot_Vol tests for before it touches the
    // record.
    return n >= 0 && n < Ui_SlaveEFF_View::SendCount ? s[n] : nullptr;
}

QLabel *SlaveEFF_View::sendLevelLabel(int n) const
{
    QLabel *const l[Ui_SlaveEFF_View::SendCount] = {ui->label_OUT_VOL_1, ui->label_OUT_VOL_2, ui->label_OUT_VOL_3,
                                                    ui->label_OUT_VOL_4, ui->label_OUT_VOL_5, ui->label_OUT_VOL_6,
                                                    ui->label_OUT_VOL_7, ui->label_OUT_VOL_8};
    return n >= 0 && n < Ui_SlaveEFF_View::SendCount ? l[n] : nullptr;
}

void SlaveEFF_View::showSendLevels()
{
    const EFF_Param &r = record();
    for (int n = 0; n < Ui_SlaveEFF_View::SendCount; ++n) {
        // On this page subAssign holds a fader level for each output, whereas the slave input
        // pages toggle it as an on/off assign. Moving the slider calls allSliderSlot_Vol through
        // the mapper, and during a load the flag stops it there. The label is therefore set
        // separately.
        sendLevelSlider(n)->setValue(r.subAssign[n]);
        ControlKit::setFaderLabel(sendLevelLabel(n), r.subAssign[n]);
    }
}

void SlaveEFF_View::showPfl()
{
    OverviewLooks::setPflStyle(ui->toolButton_ToPFLS_SW, record().pfl);
}

void SlaveEFF_View::buildSaveMenu()
{
    // QT_TRANSLATE_NOOP marks the text for the translation tools and passes the literal on
    // unchanged.
    const PageRules::ModeSaveMenu m = PageRules::buildModeSaveMenu(
        this, ui->toolButton_Save, "SlaveEFF_View", QT_TRANSLATE_NOOP("SlaveEFF_View", "User-%1"), 1);
    saveMenu = m.menu;
    saveMapper = m.mapper;
}

// ---- operations of the slave container ----

void SlaveEFF_View::loadChannel(int ch)
{
    // Edits are shut before the focus moves and the index changes, so input pending in a field is
    // not stored in either record by the page's slots.
    slotsEnabled = false;
    setFocus(Qt::OtherFocusReason);
    // There are two effect returns, index 0 and 1. For another number the method leaves with the
    // slots shut and the earlier index in place.
    if (ch < A::slaveEffChannel1 || ch > A::slaveEffChannel1 + 1) {
        ZP_LOG() << "no slave effect return " << ch << " to load";
        return;
    }
    channelIndex = ch - A::slaveEffChannel1;
    // The engine is given the address of the record, so it must be bound again on each load. This
    // has to precede redrawFromStore, whose engine->refresh() would otherwise show the channel
    // that was just left.
    engine->setEngine(&record(), ch);
    ui->tabWidget->setCurrentIndex(0);
    ui->label_title->setText(QCoreApplication::translate("QLabel", "（从机）效果通道%1").arg(channelIndex + 1));
    redrawFromStore();
    // Opening the slots last keeps the values set by the redraw from being sent back.
    slotsEnabled = true;
}

void SlaveEFF_View::redrawFromStore()
{
    // Mode ids start at 1 and combo entries at 0: mode 1 selects entry 0 and mode 20 entry 19,
    // while 0 or 21 selects -1.
    eq.redraw([this](const EFF_Param &r) {
        // A mode id outside the user modes shows no entry, so any choice sends.
        ui->comboBox_UserMode->setCurrentIndex(r.modeId >= 1 && r.modeId <= UserModes ? r.modeId - 1 : -1);
        engine->refresh();
        showSendLevels();
        showPfl();
        updateControl(EqSwitchId);
    });
}

void SlaveEFF_View::reloadEQ()
{
    eq.reload();
}

ZP_DETAIL_PAGE_FORWARDS(SlaveEFF_View, eq, ui->toolButton_Expand)

void SlaveEFF_View::updateControl(int id)
{
    if (!loaded())
        return;
    switch (id) {
    case EqSwitchId:
        // The button's style and the chart's bypass are taken from one stored value, so they stay
        // in step.
        chart->setBypass(ControlKit::setSwitchStyle(record().eqOn, ui->toolButton_eq_sw));
        break;
    // The shelf and the peak button of a pair are restyled together, as choosing one releases the
    // other.
    case LowShelfId:
    case LowPeakId:
        eq.styleShelf(0, true);
        break;
    case HighShelfId:
    case HighPeakId:
        eq.styleShelf(1, true);
        break;
    default:
        break;
    }
}

// ---- EQ ----

ZP_EQ5_SLOTS(SlaveEFF_View, eq)

void SlaveEFF_View::allButtonSlot_SW(int id)
{
    if (!slotsEnabled || !loaded())
        return;
    switch (id) {
    case EqSwitchId:
        // The record is changed first, since send passes no value and the frame is built after it.
        record().eqOn = PageRules::toggled(record().eqOn);
        send(CMD_EQ_SWITCH, -1);
        break;
    case LowShelfId:
    case LowPeakId:
        // The flag is true for the shelf button and false for the peak button of the same pair.
        eq.setShelf(0, id == LowShelfId);
        break;
    case HighShelfId:
    case HighPeakId:
        eq.setShelf(1, id == HighShelfId);
        break;
    default:
        break;
    }
    updateControl(id);
}

// ---- sends ----

void SlaveEFF_View::allSliderSlot_Vol(int n)
{
    QSlider *slider = sendLevelSlider(n);
    // The flag blocks the changes made by showSendLevels during a load, and the null test blocks
    // an index without a slider.
    if (!slotsEnabled || !loaded() || !slider)
        return;
    // The value comes from the slider because the mapped signal carried only the index, which also
    // serves as the type of the frame.
    record().subAssign[n] = slider->value();
    ControlKit::setFaderLabel(sendLevelLabel(n), record().subAssign[n]);
    send(CMD_SUB_ASSIGN, n);
}

// ---- effect engine ----

ZP_EFFECT_ENGINE_SLOTS(SlaveEFF_View, engine)

void SlaveEFF_View::onParamInit()
{
    // Only the engine's controls are refreshed here; the EQ, the sends and the title are left as
    // they are.
    if (loaded())
        engine->refresh();
}

// ---- user modes ----

void SlaveEFF_View::on_comboBox_UserMode_currentIndexChanged(int index)
{
    // Clearing the selection raises this slot with -1, which the range check rejects, so an
    // unknown stored mode does not turn into a recall.
    if (!slotsEnabled || !loaded() || !A::checkIndex(index, 0, UserModes - 1, "user mode"))
        return;
    // The inverse of the step in redrawFromStore: entry 0 is stored as mode 1 and entry 19 as mode
    // 20.
    record().modeId = quint8(index + 1);
    send(CMD_FX_MODE_RECALL, -1);
}

void SlaveEFF_View::SaveMenu_slot(int mode)
{
    // slotsEnabled is not asked for, because a menu choice does not come from filling widgets and
    // this slot changes nothing in the record.
    if (!loaded())
        return;
    if (!PageRules::linkOpenOrWarn(this))
        return;
    // Confirmed once the console has the save.
    const QString text = QCoreApplication::translate("QLabel", "效果模式保存完成!");
    // The acknowledgement may come after the page is gone. QPointer then turns null, and the
    // message box opens without a parent instead of using a dangling pointer.
    const QPointer<SlaveEFF_View> page(this);
    // The save is sent as part of this call, and the bytes returned by send identify the frame
    // whose acknowledgement is awaited. The text is captured by value because the callback
    // outlives this function.
    PageRules::confirmWhenAcknowledged(send(CMD_USER_MODE_SAVE, mode), text, [page, text] {
        QMessageBox::information(page, A::mixerTitle, text, QMessageBox::Ok);
    });
}

// ---- frame buttons ----

void SlaveEFF_View::on_toolButton_Expand_clicked()
{
    sendDialog->setWindowTitle(QCoreApplication::translate("QLabel", "Bridge"));
    sendDialog->exec();
}

void SlaveEFF_View::on_toolButton_ToPFLS_SW_clicked()
{
    if (!slotsEnabled || !loaded())
        return;
    // showPfl reads the record, so the toggle comes first.
    record().pfl = PageRules::toggled(record().pfl);
    showPfl();
    send(CMD_PFL, -1);
}

// ---- console changes ----

void SlaveEFF_View::setSynchronized(int code, int channel, int a, int b, int, int, int)
{
    // The dialog hears of the change before the page is redrawn. The widgets are filled from the
    // store and not from these arguments, the last three of which are ignored.
    emit synchronized(code, channel, a, b);
    StoreRedraw::redrawShowing(this);
}

// ---- language ----

void SlaveEFF_View::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The language change ends here; other change events go to the base class.
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void SlaveEFF_View::retranslate()
{
    // record() needs a loaded channel, so before the first load the button keeps its look.
    if (loaded())
        ControlKit::setSwitchStyle(record().eqOn, ui->toolButton_eq_sw);
    QLabel *outNames[Ui_SlaveEFF_View::SendCount] = {ui->label_OUT_1, ui->label_OUT_2, ui->label_OUT_3,
                                                     ui->label_OUT_4, ui->label_OUT_5, ui->label_OUT_6,
                                                     ui->label_OUT_7, ui->label_OUT_8};
    // The names are numbered from 1, so entry 0 reads "输出1：". Only the word is translated; the
    // number and the colon are added afterwards.
    for (int n = 0; n < Ui_SlaveEFF_View::SendCount; ++n)
        outNames[n]->setText(QCoreApplication::translate("QLabel", "输出") + QString::number(n + 1) + QStringLiteral("："));
    ui->label_T_SEND->setText(QCoreApplication::translate("QLabel", "音量发送"));
    ui->toolButton_ToPFLS_SW->setText(QCoreApplication::translate("QLabel", "从机监听"));
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    // The dialog's texts are renewed from here as well, so it shows the new language the next time
    // it is opened.
    sendDialog->retranslate();
    // Before the first load the form's title stays.
    if (loaded())
        ui->label_title->setText(QCoreApplication::translate("QLabel", "（从机）效果通道%1").arg(channelIndex + 1));
    ui->label_T_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_T_Q->setText(QCoreApplication::translate("QLabel", "Q："));
    ui->toolButton_Save->setText(QCoreApplication::translate("QLabel", "效果保存"));
    ui->label_FxMode_T->setText(QCoreApplication::translate("QLabel", "效果模式"));
    ui->label_T_HPF->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_T_LPF->setText(QCoreApplication::translate("QLabel", "低通："));
}
