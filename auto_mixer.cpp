/*
 * Edits which mono input sits in which automatic-mixer slot, keeping buttons, channel list and the
 * AllData store in step and reporting each change to the console as a frame. The user first picks
 * a slot button, which also frees that slot if it was filled, then double-clicks a list row to
 * fill it. AllData's slot arrays are the shared state: edits write them, and refreshView rebuilds
 * the widgets from them. A channel is shown either on a slot button or as a visible row in the
 * list, and the button's text is what the edits read back to find the held channel.
 */
#include "auto_mixer.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "alldata.h"
#include "auto_mixerform.h"
#include "channelsections.h"
#include "controlkit.h"
#include "log.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;

namespace {

const char *const verticalScrollBarStyle =
    "QScrollBar:vertical {border: 0px;background-color: rgb(60, 60,60);width: 12px;}"
    "QScrollBar::handle:vertical {background: rgb(125,75,53);margin: 0px 0px 0px 1px;"
    "border:1px solid rgb(20,20,20);border-radius:2px;min-height: 20px;}"
    "QScrollBar::handle:vertical:hover{background: rgb(105,65,40);}"
    "QScrollBar::add-line:vertical {border: 0px;background-color: rgba(255, 255, 255, 0);height: 10px;"
    "subcontrol-position: bottom;subcontrol-origin: margin;}"
    "QScrollBar::sub-line:vertical {border:0px;background-color: rgba(255, 255, 255, 0);height: 20px;"
    "subcontrol-position: top;subcontrol-origin: margin;}"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical {border: 0px;width: 3px;height: 3px;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}";

// EMPTY in autoMixSlots marks a slot that holds no channel. The two group numbers are written into
// channel records and also take the channel's place in the clear command.
enum { EMPTY = 100, GROUP_X = 1, GROUP_Y = 2 };

QString emptyText()
{
    return QStringLiteral("X");
}

} // namespace

// Building the dialog also resets the store: each slot within the model's range is emptied and the
// inputs' slot numbers go to 0, so an assignment made before this point is lost.
Auto_Mixer::Auto_Mixer(QWidget *parent)
    : QDialog(parent)
    , StoreRedraw(this)
    , ui(new Ui_Auto_Mixer)
    , slotGroup(nullptr)
    , editEnabled(false)
    , currentSlot(-1)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    setWindowTitle(QCoreApplication::translate("QLabel", "自动混音"));
    editEnabled = true;

    // Bounds the loops by the store's slot arrays as well as by the model's inputs. The list rows
    // are appended in channel order, so items[c] is the row of channel c.
    const int last = qMin(A::lastInputChannel, A::AUTO_MIX_SLOTS - 1);
    for (int c = 0; c <= last; ++c) {
        A::inputParams[c].autoMixSlot = 0;
        A::autoMixSlotUsed[c] = 0;
        A::autoMixSlots[c] = EMPTY;
        auto *item = new QListWidgetItem(QStringLiteral("CH") + QString::number(c + 1), ui->listWidget_CH);
        items.append(item);
    }
    showSwitch();

    slotGroup = new QButtonGroup(this);
    for (int s = 0; s <= last; ++s) {
        QToolButton *b = slotButton(s);
        b->setStyleSheet(QString::fromLatin1(ChannelSections::typeNormalStyle));
        // The button id is the global slot index, which is what allButton_AutoMixGroup receives.
        slotGroup->addButton(b, s);
    }
    connect(slotGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButton_AutoMixGroup(int)));
    // QButtonGroup::id gives -1 for a button outside the group, so the form's buttons that this
    // model has no slot for are hidden.
    for (QToolButton *b : ui->toolButton_Mix)
        if (slotGroup->id(b) < 0)
            b->hide();

    // The list's own scroll bar is the one that shows: both get the look.
    for (QScrollBar *bar : {ui->scrollArea->verticalScrollBar(), ui->listWidget_CH->verticalScrollBar()})
        bar->setStyleSheet(QString::fromLatin1(verticalScrollBarStyle));
}

Auto_Mixer::~Auto_Mixer()
{
    delete ui;
}

// h: group X holds slots 0..h, group Y h + 1..lastInputChannel.
int Auto_Mixer::lastSlotOfX() const
{
    // With lastInputChannel 15 this is 7, giving X slots 0..7 and Y slots 8..15. With an odd
    // number of inputs X gets the extra slot: 14 also gives 7, leaving Y slots 8..14.
    return A::lastInputChannel / 2;
}

bool Auto_Mixer::isMonoInput(int c) const
{
    return c >= 0 && c <= A::lastInputChannel && c < items.size();
}

QToolButton *Auto_Mixer::slotButton(int slot) const
{
    const int h = lastSlotOfX();
    if (slot < 0 || slot > A::lastInputChannel || slot >= A::AUTO_MIX_SLOTS)
        return nullptr;
    // The form keeps X buttons from index 0 and Y buttons from GROUP_BUTTONS on, whatever the
    // model's group size. With h = 7, slot 8 maps to GROUP_BUTTONS and slot 10 to GROUP_BUTTONS +
    // 2.
    const int index = slot <= h ? slot : Ui_Auto_Mixer::GROUP_BUTTONS + slot - h - 1;
    return index < Ui_Auto_Mixer::SLOT_BUTTONS ? ui->toolButton_Mix[index] : nullptr;
}

int Auto_Mixer::channelFromText(const QString &text)
{
    bool ok = false;
    // The text of an empty slot, "X", has nothing after its second character, so the conversion
    // fails and the result is -1, which isMonoInput rejects.
    const int n = text.mid(2).toInt(&ok);
    return ok ? n - 1 : -1;
}

void Auto_Mixer::showSwitch()
{
    const bool on = A::autoMixOn != 0;
    ui->toolButton_Switch->setText(on ? QCoreApplication::translate("QLabel", "开启")
                                      : QCoreApplication::translate("QLabel", "关闭"));
    ChannelSections::styleOnOff(ui->toolButton_Switch, on);
}

void Auto_Mixer::highlightSlot(int slot)
{
    // A slot of -1 matches no button and leaves them all in the normal look.
    for (int s = 0; s <= A::lastInputChannel; ++s)
        if (QToolButton *b = slotButton(s))
            ControlKit::applySheet(b, s == slot ? ChannelSections::typeSelectedStyle
                                                : ChannelSections::typeNormalStyle);
}

// The channel's record names the group and the slot inside the group that
// the next assignment frame addresses.
void Auto_Mixer::placeInSlot(int channel, int slot)
{
    const int h = lastSlotOfX();
    Input_Param &r = A::inputParams[channel];
    // The record stores the slot relative to its group: with h = 7, global slot 10 becomes group
    // Y, slot 2. Call this before send for an assignment, since the frame takes its address from
    // the record.
    r.autoMixFlag = AUTOMIX_ASSIGN;
    r.autoMixGroup = slot <= h ? GROUP_X : GROUP_Y;
    r.autoMixSlot = slot <= h ? slot : slot - h - 1;
}

void Auto_Mixer::send(int channel, int type, int extra)
{
    const FramePair pair = A::buildMasterCommandPair(CMD_AUTO_MIX, channel, type, extra);
    PageRules::emitFrame(this, pair);
}

void Auto_Mixer::showEvent(QShowEvent *)
{
    // Only a refresh: the base handler would centre the dialog.
    refreshView();
}

void Auto_Mixer::refreshView()
{
    // The old value is put back at the end rather than plain true, so a refresh inside a locked
    // section does not unlock editing.
    const bool wasEnabled = editEnabled;
    editEnabled = false;
    showSwitch();
    QVector<bool> placed(items.size(), false);
    for (int s = 0; s <= A::lastInputChannel && s < A::AUTO_MIX_SLOTS; ++s) {
        QToolButton *b = slotButton(s);
        const int c = A::autoMixSlots[s];
        // EMPTY is the normal free marker and stays silent; another value that is no input is
        // logged, then treated as free.
        if (c != EMPTY && !isMonoInput(c))
            ZP_LOG() << "auto-mixer slot " << s << " names no input (" << c << "): shown empty";
        if (!isMonoInput(c)) {
            // The used flag is derived anew from autoMixSlots, so after a refresh the two arrays
            // agree. An unusable channel number stays in autoMixSlots.
            A::autoMixSlotUsed[s] = 0;
            b->setText(emptyText());
            continue;
        }
        A::autoMixSlotUsed[s] = 1;
        placed[c] = true;
        b->setText(items[c]->text());
    }
    // A row in a slot is hidden; each row set only when it changes.
    for (int c = 0; c < items.size(); ++c)
        if (items[c]->isHidden() != placed[c])
            items[c]->setHidden(placed[c]);
    editEnabled = wasEnabled;
}

void Auto_Mixer::redrawFromStore()
{
    refreshView();
}

void Auto_Mixer::allButton_AutoMixGroup(int slot)
{
    QToolButton *b = slotButton(slot);
    // A null button also covers slots outside the store, so the array accesses below stay in
    // range.
    if (!editEnabled || !b)
        return;
    currentSlot = slot;
    highlightSlot(slot);
    if (A::autoMixSlotUsed[slot] != 1)
        return;
    // A slot that holds a channel gives it back at once.
    A::autoMixSlotUsed[slot] = 0;
    // Read before the button is emptied, because the text tells which channel the slot held.
    const QString held = b->text();
    const int c = channelFromText(held);
    b->setText(emptyText());
    A::autoMixSlots[slot] = EMPTY;
    if (!isMonoInput(c)) {
        ZP_LOG() << "auto-mixer slot " << slot << " held no input (" << held << ")";
        return;
    }
    items[c]->setHidden(false);
    placeInSlot(c, slot);
    // Removing a channel sends the same assignment type as adding one, with the global slot as the
    // extra value.
    send(c, AUTOMIX_ASSIGN, slot);
}

void Auto_Mixer::on_listWidget_CH_itemDoubleClicked(QListWidgetItem *item)
{
    QToolButton *b = slotButton(currentSlot);
    // Requires a chosen, free slot; with currentSlot at -1 slotButton returns null. The slot stays
    // chosen after being filled, so a second double-click does nothing until a free slot is picked
    // or this one is emptied.
    if (!editEnabled || !item || !b || A::autoMixSlotUsed[currentSlot] != 0)
        return;
    const int c = channelFromText(item->text());
    if (!isMonoInput(c))
        return;
    placeInSlot(c, currentSlot);
    b->setText(item->text());
    item->setHidden(true);
    A::autoMixSlotUsed[currentSlot] = 1;
    A::autoMixSlots[currentSlot] = c;
    send(c, AUTOMIX_ASSIGN, currentSlot);
}

void Auto_Mixer::on_listWidget_CH_currentRowChanged(int)
{
}

// Empties the slots first..last of a group, then tells the console,
// whether or not any was in use.
void Auto_Mixer::clearGroup(int group, int first, int last)
{
    if (!editEnabled)
        return;
    // Only the widgets change in this loop. The used flags and slot contents are left to the clear
    // payload stored afterwards, so the loop must run first, while the flags still tell which
    // slots were filled.
    for (int s = first; s <= last && s < A::AUTO_MIX_SLOTS; ++s) {
        if (A::autoMixSlotUsed[s] != 1)
            continue;
        QToolButton *b = slotButton(s);
        const int c = channelFromText(b->text());
        if (isMonoInput(c))
            items[c]->setHidden(false);
        b->setText(emptyText());
    }
    // The group's slots and its channels' records as the clear message leaves them.
    PageRules::storeAsDispatched(A::commandPayload(CMD_AUTO_MIX, group, -1, -1));
    // The channel argument carries the group number here, and -1 as type marks neither an
    // assignment nor a switch.
    send(group, -1, -1);
}

void Auto_Mixer::on_toolButton_Clear_X_clicked()
{
    clearGroup(GROUP_X, 0, lastSlotOfX());
}

void Auto_Mixer::on_toolButton_Clear_Y_clicked()
{
    clearGroup(GROUP_Y, lastSlotOfX() + 1, A::lastInputChannel);
}

void Auto_Mixer::on_toolButton_Switch_clicked()
{
    if (!editEnabled)
        return;
    // Any nonzero value counts as on, but switching on writes 127.
    A::autoMixOn = A::autoMixOn != 0 ? 0 : 127;
    showSwitch();
    // The on/off frame reads no channel.
    send(currentSlot, AUTOMIX_SWITCH, -1);
}

void Auto_Mixer::setSynchronized(int, int, int, int, int, int, int)
{
    StoreRedraw::redrawShowing(this);
}

void Auto_Mixer::retranslate()
{
    setWindowTitle(QCoreApplication::translate("QLabel", "自动混音"));
}
