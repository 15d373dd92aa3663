/*
 * Shows and edits one effect return at a time, held in A::effParams[engineIndex]. loadChannel
 * picks the return and draws it; after that, clicks and fader moves arrive as ids, the slot writes
 * the new value to the record, and send has a frame built from the store. Redraws run the other
 * way, from record to widgets, with sendEnabled off so that the widgets' own change signals are
 * not taken for edits. The band editor, the engine controls and the section bar hold a pointer to
 * that same flag. Until the first load engineIndex is -1 and record() must not be called.
 */
#include "effview.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalMapper>
#include <QTabWidget>
#include <QToolButton>

#include "alldata.h"
#include "bridge.h"
#include "channelsections.h"
#include "chartview.h"
#include "controlkit.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "effviewform.h"
#include "frameconfirmations.h"
#include "fxmodenames.h"
#include "loadfxmode.h"
#include "log.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;
namespace EE = EffectEngines;

namespace {

// Ids shared by switchGroup, updateControl and the loops of redrawFromStore. An aux pre/post
// switch is PreFaderFirstId plus its index, so 105 is auxPreFader[3]. 101 belongs to no control
// and updateControl passes over it.
enum {
    EqSwitchId = 100,
    PreFaderFirstId = 102,
    PreFaderLastId = 109,
    LowShelfId = 120,
    HighShelfId = 121,
    LowPeakId = 122,
    HighPeakId = 123,
    SendIds = 13, // 0 main, 1..8 aux, 9..12 sub
    FirstUserMode = 21,
    LastUserMode = 40,
    ExportId = 50,
    ReverbTab = 3,
};

// Sets currentChannel for a scope and gives it back its value: the store's
// effect-mode file functions read the engine from it.
class ShownChannel
{
public:
    explicit ShownChannel(int ch) : before(A::currentChannel) { A::currentChannel = ch; }
    ~ShownChannel() { A::currentChannel = before; }
    // A copy would put the saved channel back a second time, at the end of its own scope.
    ShownChannel(const ShownChannel &) = delete;
    ShownChannel &operator=(const ShownChannel &) = delete;

private:
    int before;
};

} // namespace

// Wires the widgets without loading a return, so engineIndex stays -1 and hooks.record answers
// null. The order matters at the end: the hooks are filled in before eq.init receives them.
EFF_View::EFF_View(Chartview *chart, QWidget *parent)
    : QWidget(parent), chart(chart), ui(new Ui_EFF_View)
{
    ui->setupUi(this);

    // Band focus filters, band field validators and the cut-type popups.
    const DC::EqWidgets eqWidgets = DC::eqWidgetsOf(ui);
    DC::setupEqEditors(this, eqWidgets);

    // The mapper passes on only the id, not the slider's value, so allSliderSlot_Vol reads the
    // value back from the slider.
    sendMapper = new QSignalMapper(this);
    for (int id = 0; id < SendIds; ++id) {
        sendMapper->setMapping(sendSlider(id), id);
        connect(sendSlider(id), SIGNAL(valueChanged(int)), sendMapper, SLOT(map()));
    }
    connect(sendMapper, SIGNAL(mapped(int)), this, SLOT(allSliderSlot_Vol(int)));

    // The engine controls get the address of sendEnabled, not its value, so turning the flag off
    // around a redraw reaches them too.
    engines.reset(new EE::Controls(EE::EngineWidgets::find(this), &sendEnabled,
                                   [this](const FramePair &p) { PageRules::emitFrame(this, p); }));
    engineSlots = engines->connectSlots(this);

    for (QComboBox *box : {static_cast<QComboBox *>(ui->comboBox_FootSW), static_cast<QComboBox *>(ui->comboBox_Reverb),
                           static_cast<QComboBox *>(ui->comboBox_Mode)})
        CS::setupFilterPopup(box, this);
    // One list for each pair of engines; an item's position plus one is the value kept in the
    // store.
    footSwitchItems12 << QStringLiteral("FX1") << QStringLiteral("FX2") << QStringLiteral("FX1 + FX2");
    footSwitchItems34 << QStringLiteral("FX3") << QStringLiteral("FX4") << QStringLiteral("FX3 + FX4");

    switchGroup = new QButtonGroup(this);
    switchGroup->addButton(ui->toolButton_eq_sw, EqSwitchId);
    for (int n = 0; n < 8; ++n)
        switchGroup->addButton(DC::auxRowOf(ui, n).prePost, PreFaderFirstId + n);
    switchGroup->addButton(eqWidgets.shelf[0], LowShelfId);
    switchGroup->addButton(eqWidgets.shelf[1], HighShelfId);
    switchGroup->addButton(eqWidgets.pass[0], LowPeakId);
    switchGroup->addButton(eqWidgets.pass[1], HighPeakId);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    ui->pushButton_EQ->setEnabled(false);
    const QVector<QPushButton *> sectionButtons = {ui->pushButton_EQ, ui->pushButton_send, ui->pushButton_Fx};
    sectionMapper = DC::buildSectionMapper(this, ui->scrollArea, sectionButtons);
    // Past the Fx panel's start the Fx button is marked.
    sections.init(ui->scrollArea, sectionButtons, {ui->frame_EQ, ui->frame_send, ui->frame_limiter}, &sendEnabled,
                  true);

    loadFxModeDialog = new LoadFxMode(this);
    bridgeDialog = new Bridge(this);
    connect(bridgeDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    // The direct connection runs the lambda inside the dialog's own emit, so the frame is passed
    // on before the dialog's call continues. With the dialog as context, the connection ends when
    // the dialog does.
    connect(loadFxModeDialog, &LoadFxMode::CommunicationWrite, loadFxModeDialog,
            [this](QByteArray ack, QByteArray frame) { emit CommunicationWrite(ack, frame); }, Qt::DirectConnection);
    // Console messages enter through setSynchronized, which emits this signal to hand them to the
    // routing dialog.
    connect(this, SIGNAL(synchronized(int,int,int)), bridgeDialog, SLOT(setSynchronized(int,int,int)));
    connect(loadFxModeDialog, SIGNAL(SetFxIDText()), this, SLOT(SetFxIDText()));
    connect(loadFxModeDialog, SIGNAL(updateEffData()), this, SLOT(onParamInit()));

    hooks.editsEnabled = &sendEnabled;
    // Null stands for "no return loaded"; calling record() in that state would index with -1.
    hooks.record = [this]() -> EFF_Param * { return loaded() ? &record() : nullptr; };
    hooks.send = [this](int command, int type) { send(command, type); };
    // Focus on the high-cut slider selects no handle on this page.
    eq.init(chart, eqWidgets, hooks, false);
}

EFF_View::~EFF_View()
{
    // Only the form object is freed here; the mappers and the button group have the page as parent
    // and go with it.
    delete ui;
}

// ---- helpers ----

EFF_Param &EFF_View::record() const
{
    // Valid only after a load. Callers test loaded() themselves or are reached after it was
    // tested.
    return A::effParams[engineIndex];
}

// Sends one command for the return shown. No value is passed, only the command and an index (aux,
// sub or user mode, -1 where there is none), so the record must already hold the new value. The
// frame comes back only if emitFrame reports success; SaveMenu_slot needs it to wait for the
// acknowledgement.
QByteArray EFF_View::send(int command, int type)
{
    if (!loaded())
        return QByteArray();
    const FramePair pair = CS::command(command, channel(), type);
    return PageRules::emitFrame(this, pair) ? pair.frame : QByteArray();
}

// Finds the slider of a send id: 11, for example, gives subs[2], the slider of SUB 3. An id
// outside 0..12 gives null.
QSlider *EFF_View::sendSlider(int id) const
{
    if (id == 0)
        return ui->horizontalSlider_MAIN_VOL_SEND;
    if (id >= 1 && id <= 8)
        return DC::auxRowOf(ui, id - 1).slider;
    QSlider *const subs[4] = {ui->horizontalSlider_SUB_VOL_SEND_1, ui->horizontalSlider_SUB_VOL_SEND_2,
                              ui->horizontalSlider_SUB_VOL_SEND_3, ui->horizontalSlider_SUB_VOL_SEND_4};
    return id >= 9 && id < SendIds ? subs[id - 9] : nullptr;
}

// Uses the same id ranges as sendSlider, so a slider and its label stay paired.
QLabel *EFF_View::sendLabel(int id) const
{
    if (id == 0)
        return ui->label_MAIN_VOL_SEND;
    if (id >= 1 && id <= 8)
        return DC::auxRowOf(ui, id - 1).value;
    QLabel *const subs[4] = {ui->label_SUB_VOL_1, ui->label_SUB_VOL_2, ui->label_SUB_VOL_3, ui->label_SUB_VOL_4};
    return id >= 9 && id < SendIds ? subs[id - 9] : nullptr;
}

// The record field of send id: main level, aux level n, sub level n.
int *EFF_View::sendField(int id) const
{
    // There is no null answer here: an id outside 0..8 is taken as a sub, so callers must keep it
    // within 0..12.
    EFF_Param &r = record();
    if (id == 0)
        return &r.mainAssign;
    if (id >= 1 && id <= 8)
        return &r.auxSendLevel[id - 1];
    return &r.subAssign[id - 9];
}

// setValue emits valueChanged when the level differs and so reaches allSliderSlot_Vol. With
// sendEnabled off that slot returns at once, which is why the label is written here as well.
void EFF_View::showSend(int id)
{
    const int level = *sendField(id);
    sendSlider(id)->setValue(level);
    ControlKit::setFaderLabel(sendLabel(id), level);
}

void EFF_View::showFootSwitch()
{
    const bool firstPair = engineIndex <= 1;
    const QStringList &items = firstPair ? footSwitchItems12 : footSwitchItems34;
    QStringList shown;
    for (int i = 0; i < ui->comboBox_FootSW->count(); ++i)
        shown << ui->comboBox_FootSW->itemText(i);
    // The list is rebuilt only when the pair changes. clear() and addItems() move the current
    // index and so call the foot switch slot, which ignores them while sendEnabled is off.
    if (shown != items) {
        ui->comboBox_FootSW->clear();
        ui->comboBox_FootSW->addItems(items);
    }
    // A value outside 1..3 leaves no item current.
    ui->comboBox_FootSW->setCurrentIndex((firstPair ? A::effFootSwitch12 : A::effFootSwitch34) - 1);
}

// ---- operations of the home page ----

void EFF_View::loadChannel(int ch)
{
    // A channel outside the returns is only logged: the return on show, the flag and the focus
    // stay as they were.
    if (ch < A::effChannel1 || ch > A::lastEffChannel) {
        ZP_LOG() << "no effect return " << ch << " to load";
        return;
    }
    // From here until the page is drawn, widget changes come from the program. With the flag left
    // on, the send faders and the foot switch would write to the store and send frames.
    sendEnabled = false;
    // Moving the focus makes a field that is being edited report editingFinished now, while
    // engineIndex still names the return it was typed for.
    setFocus(Qt::OtherFocusReason);
    // record(), send and the choice of foot switch pair all follow this index, so it is set before
    // they are used. The first return gives 0, the third gives 2.
    engineIndex = ch - A::effChannel1;
    ZP_LOG() << "通道：" << ch << " " << engineIndex;
    engines->setEngine(&record(), ch);
    loadFxModeDialog->setEngineChannel(ch);
    ui->tabWidget->setCurrentIndex(ReverbTab);
    redrawFromStore();
    sendEnabled = true;
}

void EFF_View::redrawFromStore()
{
    // The callback draws what lies outside the band editor. Its argument is unused because the
    // helpers fetch the record themselves.
    eq.redraw([this](const EFF_Param &) {
        showFootSwitch();
        refreshEffects();
        for (int id = 0; id < SendIds; ++id)
            showSend(id);
        for (int id = EqSwitchId; id <= PreFaderLastId; ++id)
            updateControl(id);
        // Both ids of a shelf/peak pair lead to the same styleShelf call, so each pair is styled
        // twice with the same result.
        for (int id = LowShelfId; id <= HighPeakId; ++id)
            updateControl(id);
    });
}

void EFF_View::reloadEQ()
{
    eq.reloadWithCuts();
}

// Supplies page overrides that are declared in the class but have no body here, such as focusBand
// and hideExpand.
ZP_DETAIL_PAGE_FORWARDS(EFF_View, eq, ui->toolButton_Expand)

// ---- effect engine ----

void EFF_View::refreshEffects()
{
    if (!loaded())
        return;
    SetFxIDText();
    loadFxModeDialog->highlightCurrentMode();
    engines->refresh();
}

void EFF_View::showWahWahType(int type)
{
    engines->showType(EE::WahWah, type);
}

void EFF_View::showDistortionType(int type)
{
    engines->showType(EE::Distortion, type);
}

void EFF_View::showModeParams(int selector, int kind)
{
    engines->showAlgorithm(selector, kind);
}

void EFF_View::applyModeDefaults(int selector, int kind)
{
    // The helper gets the record and no page, so drawing and sending the new values is left to the
    // caller.
    if (loaded())
        EE::applyDefaults(record(), selector, kind);
}

ZP_EFFECT_ENGINE_SLOTS(EFF_View, engines)

void EFF_View::onParamInit()
{
    if (!loaded())
        return;
    // The flag is off for the rest of this scope, so drawing the newly loaded data is not sent
    // back as edits.
    DC::Muted muted(&sendEnabled);
    refreshEffects();
    // The shared chart takes this return's EQ only while it is on show.
    if (channel() == A::currentChannel)
        reloadEQ();
}

// ---- mode name, save menu, mode dialog, foot switch ----

QString EFF_View::presetModeName(int id) const
{
    return FxModeNames::presetModeName(id);
}

void EFF_View::SetFxIDText()
{
    if (loaded())
        ui->toolButton_LoadMode->setText(FxModeNames::modeName(record().modeId));
}

void EFF_View::buildSaveMenu()
{
    // A language change builds the menu again: the old one goes.
    delete saveMenu;
    delete saveMapper;
    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the helper receives them
    // untranslated.
    const PageRules::ModeSaveMenu m =
        PageRules::buildModeSaveMenu(this, ui->toolButton_Save, "QLabel", QT_TRANSLATE_NOOP("QLabel", "User-%1"),
                                     FirstUserMode, QT_TRANSLATE_NOOP("QLabel", "导出到电脑"), ExportId);
    saveMenu = m.menu;
    saveMapper = m.mapper;
}

void EFF_View::SaveMenu_slot(int id)
{
    // User modes are ids 21..40 and are shown to the user as id - 20, so 21 is mode 1 and 40 is
    // mode 20.
    const bool known = (id >= FirstUserMode && id <= LastUserMode) || id == ExportId;
    if (!loaded() || !known)
        return;
    // The link is checked before the export branch, so exporting to a file needs an open link too.
    if (!PageRules::linkOpenOrWarn(this))
        return;
    if (id == ExportId) {
        exportModeFile();
        return;
    }
    // Confirmed once the console has the save.
    const QString text = QCoreApplication::translate("QLabel", "成功保存到效果模式%1!").arg(id - 20);
    // The acknowledgement may arrive after the page is gone. The QPointer then reads null and the
    // message opens without a parent, so the lambda must not capture this.
    const QPointer<EFF_View> page(this);
    PageRules::confirmWhenAcknowledged(send(CMD_USER_MODE_SAVE, id), text, [page, text] {
        QMessageBox::information(page, A::mixerTitle, text, QMessageBox::Ok);
    });
}

void EFF_View::exportModeFile()
{
    const QString path = PageRules::dataFilePath(this, true, QCoreApplication::translate("QLabel", "保存数据"),
                                                 QCoreApplication::translate("EFF_View", "Text Files(*.fx)"));
    if (path.isEmpty())
        return;
    // Declared outside the block so that currentChannel is restored before a message box opens:
    // the box runs its own event loop, in which other code may read the channel.
    A::FileResult result;
    {
        // The file is this page's engine, whatever another dialog made current.
        ShownChannel shown(channel());
        result = A::exportFxModeFile(path);
    }
    if (result == A::FILE_OK) {
        QMessageBox::about(nullptr, A::mixerTitle, QCoreApplication::translate("QLabel", "数据保存完成!"));
    } else {
        QMessageBox::information(this, A::mixerTitle,
                                 QCoreApplication::translate("QLabel", "数据保存中，出现未知错误!"), QMessageBox::Ok);
    }
}

void EFF_View::on_toolButton_LoadMode_clicked()
{
    if (!loaded() || !PageRules::linkOpenOrWarn(this))
        return;
    loadFxModeDialog->setEngineChannel(channel());
    // exec runs a nested event loop, so console messages can still reach the page while the dialog
    // is open.
    loadFxModeDialog->exec();
}

void EFF_View::on_comboBox_FootSW_currentIndexChanged(int index)
{
    // The flag is tested first, so the -1 that clear() reports during a redraw stops there. A
    // user's choice is 0..2 and is stored plus one: the third item is stored as 3.
    if (!sendEnabled || !loaded() || !A::checkIndex(index, 0, 2, "foot switch"))
        return;
    // The two engines of a pair share the setting.
    if (engineIndex <= 1) {
        A::effFootSwitch12 = index + 1;
        // The channel in the frame stands for the pair, not for the engine shown: effChannel1
        // here, lastEffChannel for the other pair. send() would put the shown channel in instead.
        const FramePair pair = CS::command(CMD_FOOT_SWITCH, A::effChannel1);
        PageRules::emitFrame(this, pair);
    } else {
        A::effFootSwitch34 = index + 1;
        const FramePair pair = CS::command(CMD_FOOT_SWITCH, A::lastEffChannel);
        PageRules::emitFrame(this, pair);
    }
}

// ---- return channel ----

ZP_EQ5_SLOTS(EFF_View, eq)

void EFF_View::showBandGain(int band, float dB)
{
    eq.showBandGain(band, dB);
}

void EFF_View::showBandFreq(int band, float hz)
{
    eq.showBandFreq(band, hz);
}

void EFF_View::showBandQ(int band, float q)
{
    eq.showBandQ(band, q);
}

void EFF_View::sendBandGain(int band, bool moveHandle)
{
    eq.sendBandGain(band, moveHandle);
}

void EFF_View::sendBandFreq(int band, int hz, bool moveHandle)
{
    eq.sendBandFreq(band, hz, moveHandle);
}

void EFF_View::sendBandQ(int band, float q, bool moveHandle)
{
    eq.sendBandQ(band, q, moveHandle);
}

// Switches act on a click whatever the guard (a refresh never clicks them),
// but only once a return is loaded.
void EFF_View::allButtonSlot_SW(int id)
{
    // Each branch writes the record before it sends, as the frame is built from the store. The new
    // look is drawn last, from the same record.
    if (!loaded())
        return;
    EFF_Param &r = record();
    if (id == EqSwitchId) {
        r.eqOn = PageRules::toggled(r.eqOn);
        send(CMD_EQ_SWITCH, -1);
    } else if (id >= PreFaderFirstId && id <= PreFaderLastId) {
        const int n = id - PreFaderFirstId;
        r.auxPreFader[n] = PageRules::toggled(r.auxPreFader[n]);
        send(CMD_AUX_PRE_FADER, n);
    } else if (id == LowShelfId || id == LowPeakId) {
        // Shelf and peak are two buttons for one stored value, 127 or 0. A click on the one
        // already chosen writes and sends the same value again.
        r.lowShelf = id == LowShelfId ? 127 : 0;
        send(CMD_EQ_LOW_SHELF, -1);
    } else if (id == HighShelfId || id == HighPeakId) {
        r.highShelf = id == HighShelfId ? 127 : 0;
        send(CMD_EQ_HIGH_SHELF, -1);
    } else {
        return;
    }
    updateControl(id);
}

// Draws one switch from the record and sends nothing, so that redraws and clicks can share it.
void EFF_View::updateControl(int id)
{
    if (!loaded())
        return;
    const EFF_Param &r = record();
    if (id == EqSwitchId)
        chart->setBypass(ControlKit::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw));
    else if (id >= PreFaderFirstId && id <= PreFaderLastId)
        ControlKit::setSwitchStyleFlat(r.auxPreFader[id - PreFaderFirstId], DC::auxRowOf(ui, id - PreFaderFirstId).prePost);
    else if (id == LowShelfId || id == LowPeakId)
        eq.styleShelf(0, true);
    else if (id == HighShelfId || id == HighPeakId)
        eq.styleShelf(1, true);
}

void EFF_View::allSliderSlot_Vol(int id)
{
    // The range test protects the lines below: sendSlider gives null outside 0..12 and sendField
    // would leave its array.
    if (!sendEnabled || !loaded() || id < 0 || id >= SendIds)
        return;
    const int level = sendSlider(id)->value();
    *sendField(id) = level;
    ControlKit::setFaderLabel(sendLabel(id), level);
    // The index sent counts from 0 within its group: id 5 sends aux index 4, id 12 sends sub index
    // 3.
    if (id == 0)
        send(CMD_ASSIGN_L, 0);
    else if (id <= 8)
        send(CMD_AUX_SEND_LEVEL, id - 1);
    else
        send(CMD_SUB_ASSIGN, id - 9);
}

// ---- sections ----

void EFF_View::allPushButtonSLot(int section)
{
    sections.select(section);
}

void EFF_View::ScrollBarValueChanged(int value)
{
    sections.scrolled(value);
}

void EFF_View::on_toolButton_Expand_clicked()
{
    if (loaded())
        bridgeDialog->exec();
}

// ---- console changes ----

void EFF_View::setSynchronized(int code, int ch, int type, int, int, int, int)
{
    // Only code, channel and type go on to the routing dialog. The values are dropped because the
    // page redraws from the store.
    emit synchronized(code, ch, type);
    StoreRedraw::redrawShowing(this);
}

// ---- language ----

void EFF_View::changeEvent(QEvent *event)
{
    // The event ends here and is not handed to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void EFF_View::retranslate()
{
    // Switch styles need a record and so wait for a load; the texts further down are set either
    // way.
    if (loaded()) {
        const EFF_Param &r = record();
        // Styled directly, not through updateControl, which would also change the bypass of the
        // shared chart.
        ControlKit::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw);
        for (int b = 0; b < FX_BLOCK_COUNT; ++b)
            engines->showSwitch(b);
        SetFxIDText();
        for (int n = 0; n < 8; ++n)
            ControlKit::setSwitchStyleFlat(r.auxPreFader[n], DC::auxRowOf(ui, n).prePost);
    }
    // The constructor builds no save menu, so this call also makes the first one unless
    // buildSaveMenu ran earlier.
    buildSaveMenu();
    loadFxModeDialog->retranslate();
    ui->pushButton_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->pushButton_send->setText(QCoreApplication::translate("QLabel", "音量发送"));
    ui->pushButton_Fx->setText(QCoreApplication::translate("QLabel", "效果参数"));
    ui->label_FootSW->setText(QCoreApplication::translate("QLabel", "脚踏开关:"));
    bridgeDialog->retranslate();

    // The model's aux layout: rows it lacks are hidden for good.
    const QVector<const char *> auxTitles = CS::auxRowTitles(A::mixerModel);
    // With five titles, n runs over 5, 6 and 7: aux 6 and 7 are hidden with true as the second
    // argument, aux 8 with false. An empty list leaves rows, width and titles as they are.
    if (!auxTitles.isEmpty()) {
        // The rows left line up from the top of their columns; aux 8 has a
        // column of its own, which gives its room back (the narrower frame
        // cannot hold four full columns).
        for (int n = auxTitles.size(); n < 8; ++n)
            CS::hideRow(DC::auxRowOf(ui, n), n < 7);
        ui->frame_send->setMinimumWidth(A::mixerModel == 0 ? 896 : 672);
    }
    ui->label_T_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_SEND->setText(QCoreApplication::translate("QLabel", "音量发送"));
    for (int n = 0; n < auxTitles.size() && n < 8; ++n)
        DC::auxRowOf(ui, n).title->setText(QCoreApplication::translate("QLabel", auxTitles[n]));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_T_Q->setText(QCoreApplication::translate("QLabel", "Q："));
    ui->toolButton_Save->setText(QCoreApplication::translate("QLabel", "效果保存"));
    ui->label_FxMode_T->setText(QCoreApplication::translate("QLabel", "效果模式"));
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    QLabel *subs[4] = {ui->label_T_SUB1, ui->label_T_SUB2, ui->label_T_SUB3, ui->label_T_SUB4};
    for (int n = 0; n < 4; ++n)
        subs[n]->setText(QCoreApplication::translate("QLabel", "编组") + QString::number(n + 1) + QStringLiteral("："));
    ui->label_T_MAIN->setText(QCoreApplication::translate("QLabel", "主输出："));
    ui->label_T_HPF->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_T_LPF->setText(QCoreApplication::translate("QLabel", "低通："));
}
