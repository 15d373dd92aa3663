/*
 * Edits one DCA group at a time: its member channels, mute and fader. The constructor lays the
 * form's buttons out by unified channel index, and clicks come back through signal mappers with
 * that index. The state lives in A::dcaParams, while the dialog holds only the number of the group
 * on show and draws from the store. Edits update the look, pass a frame on through send() and, for
 * mute and fader, also raise Synchronized_sign. The flag ready is down while controls are being
 * filled, so that drawing is not taken for an edit.
 */
#include "dca.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QSignalMapper>
#include <QToolButton>

#include "alldata.h"
#include "controlkit.h"
#include "log.h"
#include "overviewlooks.h"
#include "pagehelpers.h"
#include "ui_dca.h"
#include "storeredraw.h"

using A = AllData;

namespace {

const char *const selectedGroupStyle =
    "QToolButton{background-color: qconicalgradient(cx:0.2, cy:0.2, angle:180, "
    "stop:0.5 rgba(50, 50, 50, 255), stop:0.501 rgba(100, 100, 100, 255));"
    "color: rgb(185, 89, 43);border:2px solid rgba(0, 0, 0, 0);border-top:0px;}"
    "QToolButton:hover{background-color: qconicalgradient(cx:0.2, cy:0.2, angle:180, "
    "stop:0.5 rgba(50, 50, 50, 255), stop:0.501 rgba(100, 100, 100, 255));"
    "color: rgb(185, 89, 43);border:2px solid rgba(0, 0, 0, 0);border-top:0px;}";

// Any nonzero member value counts as on.
void setMemberLook(QToolButton *button, int member)
{
    ControlKit::applySheet(button, member != 0 ? ControlKit::switchOnStyle : OverviewLooks::switchOffStyle);
}

} // namespace

DCA::DCA(QWidget *parent)
    : QDialog(parent), StoreRedraw(this), ui(new Ui_DCA)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    QToolButton *const inputs[32] = {
        ui->toolButton_CH1,  ui->toolButton_CH2,  ui->toolButton_CH3,  ui->toolButton_CH4,  ui->toolButton_CH5,
        ui->toolButton_CH6,  ui->toolButton_CH7,  ui->toolButton_CH8,  ui->toolButton_CH9,  ui->toolButton_CH10,
        ui->toolButton_CH11, ui->toolButton_CH12, ui->toolButton_CH13, ui->toolButton_CH14, ui->toolButton_CH15,
        ui->toolButton_CH16, ui->toolButton_CH17, ui->toolButton_CH18, ui->toolButton_CH19, ui->toolButton_CH20,
        ui->toolButton_CH21, ui->toolButton_CH22, ui->toolButton_CH23, ui->toolButton_CH24, ui->toolButton_CH25,
        ui->toolButton_CH26, ui->toolButton_CH27, ui->toolButton_CH28, ui->toolButton_CH29, ui->toolButton_CH30,
        ui->toolButton_CH31, ui->toolButton_CH32};
    QToolButton *const others[3] = {ui->toolButton_DIG, ui->toolButton_ST1, ui->toolButton_ST2};
    QToolButton *const returns[4] = {ui->toolButton_FX1, ui->toolButton_FX2, ui->toolButton_FX3,
                                     ui->toolButton_FX4};
    QToolButton *const buses[12] = {ui->toolButton_SUB1, ui->toolButton_SUB2, ui->toolButton_SUB3,
                                    ui->toolButton_SUB4, ui->toolButton_AUX1, ui->toolButton_AUX2,
                                    ui->toolButton_AUX3, ui->toolButton_AUX4, ui->toolButton_AUX5,
                                    ui->toolButton_AUX6, ui->toolButton_AUX7, ui->toolButton_AUX8};

    // Buttons by unified index; a range longer than its buttons (no model has
    // one) keeps the rest unmapped.
    members.fill(nullptr, qMax(0, A::mainChannel + 1));
    // Ties buttons[0] to index first, buttons[1] to first + 1 and so on, and has the mapper call
    // slot with the index. With first at 40, a click on buttons[3] arrives as 43. The loop ends at
    // whichever runs out first: the range, the buttons or the members table. That is why members
    // must have its size before the first call. A button past the range stays out of the table and
    // has no click handler.
    auto mapRange = [this](QSignalMapper *&mapper, QToolButton *const *buttons, int count, int first, int last,
                           const char *slot) {
        mapper = new QSignalMapper(this);
        for (int i = first; i <= last && i - first < count && i < members.size(); ++i) {
            members[i] = buttons[i - first];
            ControlKit::mapButton(buttons[i - first], mapper, i);
        }
        connect(mapper, SIGNAL(mapped(int)), this, slot);
    };
    mapRange(inputMapper, inputs, 32, 0, A::lastInputChannel, SLOT(CHButtonClick_slot(int)));
    mapRange(otherMapper, others, 3, A::digitalChannel, A::stereo2Channel, SLOT(OtherButtonClick_slot(int)));
    mapRange(fxMapper, returns, 4, A::effChannel1, A::lastEffChannel, SLOT(FxButtonClick_slot(int)));
    mapRange(busMapper, buses, 12, A::subChannel1, A::lastAuxChannel, SLOT(OUTButtonClick_slot(int)));
    // The main button has a slot of its own without an index, but needs its place in the table so
    // that refreshMembers() draws it too.
    if (A::mainChannel >= 0 && A::mainChannel < members.size())
        members[A::mainChannel] = ui->toolButton_MAIN;

    groupButtons = new QButtonGroup(this);
    groupButtons->setExclusive(true);
    QToolButton *const groups[8] = {ui->toolButton_DCA1, ui->toolButton_DCA2, ui->toolButton_DCA3,
                                    ui->toolButton_DCA4, ui->toolButton_DCA5, ui->toolButton_DCA6,
                                    ui->toolButton_DCA7, ui->toolButton_DCA8};
    // The ids 0..7 are the group numbers, and drawGroup() looks the buttons up by them.
    for (int id = 0; id < 8; ++id)
        groupButtons->addButton(groups[id], id);
    // buttonClicked comes from user clicks only, so the setChecked calls in this class do not
    // re-enter DCA_ButtonObj.
    connect(groupButtons, SIGNAL(buttonClicked(int)), this, SLOT(DCA_ButtonObj(int)));
    connect(ui->toolButton_MAIN, SIGNAL(clicked()), this, SLOT(MainButtonClick_slot()));
    connect(ui->toolButton_Clean, SIGNAL(clicked()), this, SLOT(CleanButtonClick_slot()));

    ui->toolButton_DCA1->setChecked(true);
    ControlKit::applySheet(ui->toolButton_DCA1, selectedGroupStyle);
    applyModelLayout();
    currentGroup = 0;
    // Edits stay off until the first loadCurrentDCA(), which showEvent calls.
    ready = false;
    shown = false;
}

DCA::~DCA()
{
    delete ui;
}

void DCA::applyModelLayout()
{
    // Model 1 keeps 24 inputs and AUX1 to AUX5; model 2 keeps 16 inputs, two effect returns and
    // AUX1 to AUX4. Other models show the whole form.
    if (A::mixerModel == 1) {
        ui->widget_CH25_CH32->hide();
        for (QToolButton *b : {ui->toolButton_AUX6, ui->toolButton_AUX7, ui->toolButton_AUX8})
            b->hide();
    } else if (A::mixerModel == 2) {
        ui->widget_CH17_CH24->hide();
        ui->widget_CH25_CH32->hide();
        for (QToolButton *b : {ui->toolButton_FX3, ui->toolButton_FX4, ui->toolButton_AUX5, ui->toolButton_AUX6,
                               ui->toolButton_AUX7, ui->toolButton_AUX8})
            b->hide();
        // The effect returns sit in cells of their own: no empty cell stays.
        for (QToolButton *b : {ui->toolButton_FX3, ui->toolButton_FX4})
            b->parentWidget()->hide();
    }
}

void DCA::retranslate()
{
    setWindowTitle(tr("DCA编组"));
    ui->toolButton_DCA_Mute->setText(tr("静音"));
    ui->toolButton_Clean->setText(tr("清除"));
    if (A::mixerModel < 0 || A::mixerModel > 2)
        return;
    QToolButton *const aux[8] = {ui->toolButton_AUX1, ui->toolButton_AUX2, ui->toolButton_AUX3,
                                 ui->toolButton_AUX4, ui->toolButton_AUX5, ui->toolButton_AUX6,
                                 ui->toolButton_AUX7, ui->toolButton_AUX8};
    const QString prefix = QCoreApplication::translate("QLabel", "AUX");
    for (int n = 0; n < 8; ++n)
        if (const char *suffix = PageRules::auxBusSuffix(A::mixerModel, n)) // null keeps the form's text
            aux[n]->setText(prefix + QLatin1String(suffix));
}

QToolButton *DCA::memberButton(int index) const
{
    return index >= 0 && index < members.size() ? members[index] : nullptr;
}

void DCA::loadCurrentDCA()
{
    const int ch = A::currentChannel;
    // With dcaChannel1 at 60, channel 63 gives group 3. The result stays within 0..7 and can index
    // dcaParams.
    currentGroup = ch >= A::dcaChannel1 && ch <= A::dcaChannel8 ? ch - A::dcaChannel1 : 0;
    drawGroup();
    ready = true;
}

void DCA::redrawFromStore()
{
    // drawGroup() leaves ready down, so the earlier value is put back. A redraw before the first
    // load therefore does not switch editing on.
    const bool wasReady = ready;
    drawGroup();
    ready = wasReady;
}

// Selection look, mute, fader and members of the group on show; sends nothing.
void DCA::drawGroup()
{
    // setValue below can fire valueChanged; with ready down the fader slot returns at once and
    // neither writes the store nor sends. Each caller has to settle ready afterwards.
    ready = false;
    if (QAbstractButton *chosen = groupButtons->button(currentGroup))
        chosen->setChecked(true);
    for (QAbstractButton *b : groupButtons->buttons())
        ControlKit::applySheet(b, groupButtons->id(b) == currentGroup ? QString::fromLatin1(selectedGroupStyle)
                                                                      : QString());
    const DCA_Param &group = A::dcaParams[currentGroup];
    OverviewLooks::setMuteStyle(ui->toolButton_DCA_Mute, group.mute);
    ui->horizontalSlider_DCA->setValue(group.fader);
    ControlKit::setFaderLabel(ui->label_DCA_Vol, group.fader);
    refreshMembers();
}

void DCA::refreshMembers()
{
    const DCA_Param &group = A::dcaParams[currentGroup];
    for (int i = 0; i < members.size(); ++i) {
        QToolButton *b = members[i];
        if (!b)
            continue;
        // A channel held by another group cannot join this one.
        bool elsewhere = false;
        // Stops at the first other group that holds the channel. With group 2 on show and channel
        // 7 in group 5, button 7 is disabled and drawn as off.
        for (int j = 0; j < A::DCA_COUNT && !elsewhere; ++j)
            elsewhere = j != currentGroup && A::dcaParams[j].member[i] != 0;
        b->setEnabled(!elsewhere);
        setMemberLook(b, elsewhere ? 0 : group.member[i]);
    }
}

void DCA::send(int kind, int channel, int type)
{
    const FramePair pair = A::buildMasterCommandPair(kind, channel, type, -1);
    // An empty frame means no command could be built; it is logged and nothing is emitted.
    if (pair.frame.isEmpty()) {
        ZP_LOG() << "no frame for command " << kind << " on channel " << channel;
        return;
    }
    emit CommunicationWrite(pair.ack, pair.frame);
}

void DCA::toggleMember(int index, bool linked)
{
    // Also turns away an index for which the model has no button, so member[] is touched only at
    // places the table knows.
    if (!ready || !memberButton(index))
        return;
    DCA_Param &group = A::dcaParams[currentGroup];
    group.member[index] = quint8(OverviewLooks::toggleSwitch(group.member[index]));
    setMemberLook(memberButton(index), group.member[index]);
    // This command takes the bare group number 0..7 as its channel and the member's index as its
    // type, whereas clear, mute and fader pass dcaChannel1 + currentGroup.
    send(CMD_DCA_ASSIGN, currentGroup, index);
    if (linked) {
        // The partner follows only when it is another mono input.
        const int p = OverviewLooks::linkedPartner(A::inputParams[index].linkPartner, A::lastInputChannel);
        if (p >= 0 && p != index) {
            // The partner takes over the new value rather than flipping its own. If input 4 was
            // off and its partner 5 on, a click on 4 leaves both on.
            group.member[p] = group.member[index];
            setMemberLook(memberButton(p), group.member[p]);
        }
    }
}

void DCA::CHButtonClick_slot(int index)
{
    // Only mono inputs can pull in a partner. The range test also keeps the lookup in inputParams
    // within the inputs.
    toggleMember(index, index >= 0 && index <= A::lastInputChannel);
}

void DCA::OUTButtonClick_slot(int index)
{
    toggleMember(index, false);
}

void DCA::FxButtonClick_slot(int index)
{
    toggleMember(index, false);
}

void DCA::OtherButtonClick_slot(int index)
{
    toggleMember(index, false);
}

void DCA::MainButtonClick_slot()
{
    toggleMember(A::mainChannel, false);
}

void DCA::CleanButtonClick_slot()
{
    DCA_Param &group = A::dcaParams[currentGroup];
    // Runs over the whole index range, so indexes without a button are cleared as well. The redraw
    // that follows also enables or disables each button afresh.
    for (int i = 0; i < members.size(); ++i)
        group.member[i] = 0;
    refreshMembers();
    if (ready)
        send(CMD_DCA_CLEAR, A::dcaChannel1 + currentGroup);
}

void DCA::on_toolButton_DCA_Mute_clicked()
{
    if (!ready)
        return;
    DCA_Param &group = A::dcaParams[currentGroup];
    // Only the look is flipped here; group.mute itself is not written in this slot.
    OverviewLooks::setMuteStyle(ui->toolButton_DCA_Mute, OverviewLooks::toggleSwitch(group.mute));
    const int channel = A::dcaChannel1 + currentGroup;
    // Raised before send(), so a directly connected receiver has run by the time the frame is
    // built. Code 2 goes with mute, code 1 with the fader.
    emit Synchronized_sign(2, channel, 0, 0, 0, 0, 0);
    send(CMD_MUTE, channel);
}

void DCA::on_horizontalSlider_DCA_valueChanged(int value)
{
    if (!ready)
        return;
    // The cast keeps the low eight bits, so the slider's range must stay within 0..255. The value
    // is stored before the signal and the frame go out.
    A::dcaParams[currentGroup].fader = quint8(value);
    ControlKit::setFaderLabel(ui->label_DCA_Vol, value);
    const int channel = A::dcaChannel1 + currentGroup;
    emit Synchronized_sign(1, channel, 0, 0, 0, 0, 0);
    send(CMD_FADER, channel);
}

void DCA::DCA_ButtonObj(int id)
{
    if (!ready || id < 0 || id >= A::DCA_COUNT)
        return;
    // The choice is made through the shared currentChannel, from which loadCurrentDCA() works the
    // group out again. Code elsewhere that reads currentChannel sees the change too.
    A::currentChannel = A::dcaChannel1 + id;
    loadCurrentDCA();
}

void DCA::setSynchronized(int, int, int, int, int, int, int)
{
    // The arguments are not used: the redraw takes what it shows from the store.
    StoreRedraw::redrawShowing(this);
}

void DCA::showEvent(QShowEvent *)
{
    // The base dialog's handler is left out: it would centre the dialog
    // over the main window at every show.
    loadCurrentDCA();
    shown = true;
}

void DCA::hideEvent(QHideEvent *event)
{
    // Escape hides the dialog without a close event.
    shown = false;
    QDialog::hideEvent(event);
}

void DCA::closeEvent(QCloseEvent *event)
{
    shown = false;
    QDialog::closeEvent(event);
}
