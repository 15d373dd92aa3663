/*
 * Lets the user pick, on toggle buttons, the channels that take over the settings of the current
 * one. A show picks the input or the SUB page from the kind of A::currentChannel and resets that
 * page's flag list. Clicks reach the slots through signal mappers that carry the button's index,
 * and each flips one flag. OK turns the flags into A::copyTargets, copies the settings within the
 * store and then sends one command for all targets together.
 */
#include "copyview.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalMapper>
#include <QStackedWidget>

#include "alldata.h"
#include "controlkit.h"
#include "copyviewform.h"
#include "pagehelpers.h"

namespace {

using A = AllData;

const char *const idleStyle =
    "QPushButton{border:1px solid rgb(40,40,40);border-radius:3px;color:rgb(150,150,150);"
    "background-color:rgba(83,26,26,0);}"
    "QPushButton:hover{border:1px solid rgb(150,150,150);}"
    "QPushButton:pressed{border:1px solid rgb(150,150,150);}"
    "QPushButton:disabled{border:1px solid rgb(40,40,40);border-radius:3px;color:rgb(80,80,80);"
    "background-color:transparent;}";
const char *const chosenStyle =
    "QPushButton{border:1px solid rgb(50,50,50);border-radius:4px;color:rgb(150,150,150);"
    "background-color:rgb(41,83,41);}"
    "QPushButton:hover{background-color:rgb(49,100,49);}"
    "QPushButton:pressed{background-color:rgb(49,100,49);}";

void showChosen(QPushButton *b, bool chosen)
{
    b->setStyleSheet(QString::fromLatin1(chosen ? chosenStyle : idleStyle));
}

// Flips flag index of list and shows it; false when there is no such flag.
bool toggle(QList<bool> &list, int index, QPushButton *button)
{
    // The size test also covers a click before showEvent has filled the list. A disabled button
    // stands for the source, which must not become its own target.
    if (index < 0 || index >= list.size() || !button || !button->isEnabled())
        return false;
    list[index] = !list[index];
    showChosen(button, list[index]);
    return true;
}

} // namespace

Copyview::Copyview(QWidget *parent)
    : QDialog(parent), ui(new Ui_Copyview)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    chInMapper = new QSignalMapper(this);
    chOutMapper = new QSignalMapper(this);
    for (int i = 0; i < Ui_Copyview::ChannelCount; ++i)
        ControlKit::mapButton(chButton(i), chInMapper, i);
    for (int i = 0; i < Ui_Copyview::SubCount; ++i)
        ControlKit::mapButton(ui->subButtons[i], chOutMapper, i);
    connect(chInMapper, SIGNAL(mapped(int)), this, SLOT(CopyChINSlot(int)));
    connect(chOutMapper, SIGNAL(mapped(int)), this, SLOT(CopyChOutSlot(int)));

    // Model 1 loses the fourth button row, model 2 the third and fourth. The buttons in them stay
    // mapped, but a hidden one cannot be clicked.
    if (A::mixerModel == 1) {
        ui->channelRows[3]->hide();
    } else if (A::mixerModel == 2) {
        setFixedSize(664, 200);
        ui->channelRows[2]->hide();
        ui->channelRows[3]->hide();
    }
}

Copyview::~Copyview()
{
    delete ui;
}

QPushButton *Copyview::chButton(int index) const
{
    return index >= 0 && index < Ui_Copyview::ChannelCount ? ui->channelButtons[index] : nullptr;
}

void Copyview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    switch (A::copySourceKind(A::currentChannel)) {
    case A::COPY_INPUT:
        showInputSource();
        break;
    case A::COPY_SUB:
        showSubSource();
        break;
    case A::COPY_NONE:
        break;
    }
}

void Copyview::showInputSource()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Input);
    setWindowTitle(QStringLiteral("CH") + tr("%1").arg(A::currentChannel + 1) + QStringLiteral(" Copy to"));
    // Rebuilt at each show, so no choice survives from an earlier source. A channel without a
    // button still gets an entry, which keeps list index and channel index equal.
    copyChInList.clear();
    for (int i = 0; i <= A::lastInputChannel; ++i) {
        copyChInList.append(false);
        if (QPushButton *b = chButton(i)) {
            b->setEnabled(i != A::currentChannel);
            showChosen(b, false);
        }
    }
}

void Copyview::showSubSource()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Output);
    setFixedSize(340, 120);
    // Bus number from 0: with subChannel1 at 40 and current channel 41, bus is 1, the title reads
    // SUB2 and button 1 is disabled.
    const int bus = A::currentChannel - A::subChannel1;
    setWindowTitle(QStringLiteral("SUB") + tr("%1").arg(bus + 1) + QStringLiteral(" Copy to"));
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    // Has to follow setFixedSize, since width() and height() enter the sum. On a 1920 x 1080
    // desktop the 340 x 120 dialog lands at 790, 480.
    move(desktop.width() / 2 - width() / 2, desktop.height() / 2 - height() / 2);
    copyChOutList.clear();
    for (int i = 0; i < Ui_Copyview::SubCount; ++i) {
        copyChOutList.append(false);
        ui->subButtons[i]->setEnabled(i != bus);
        showChosen(ui->subButtons[i], false);
    }
}

void Copyview::CopyChINSlot(int index)
{
    toggle(copyChInList, index, chButton(index));
}

void Copyview::CopyChOutSlot(int index)
{
    if (index >= 0 && index < Ui_Copyview::SubCount)
        toggle(copyChOutList, index, ui->subButtons[index]);
}

void Copyview::copyInputRecord(int target)
{
    A::copyChannelSettings(A::currentChannel, target);
}

void Copyview::on_PushButton_OK_clicked()
{
    // Exactly the targets of this copy go into the frame.
    A::copyTargets.clear();
    const int source = A::currentChannel;
    switch (A::copySourceKind(source)) {
    case A::COPY_INPUT:
        for (int i = 0; i < copyChInList.size() && i <= A::lastInputChannel; ++i) {
            // The source is read again at OK, so it is left out here as well and not just by its
            // disabled button.
            if (!copyChInList[i] || i == source)
                continue;
            A::copyTargets.append(char(i));
            copyInputRecord(i);
        }
        break;
    case A::COPY_SUB:
        for (int i = 0; i < copyChOutList.size() && i < Ui_Copyview::SubCount; ++i) {
            // Flags count from 0, targets are unified indexes: flag 2 with subChannel1 at 40 gives
            // target 42.
            const int target = A::subChannel1 + i;
            if (!copyChOutList[i] || target == source)
                continue;
            A::copyTargets.append(char(target));
            A::copyChannelSettings(source, target);
        }
        break;
    case A::COPY_NONE:
        break;
    }
    // Built only after the loops have filled copyTargets. With nothing chosen no command goes out
    // and the dialog just closes.
    if (!A::copyTargets.isEmpty()) {
        const FramePair pair = A::buildMasterCommandPair(CMD_COPY, MSG_COPY, -1, -1);
        PageRules::emitFrame(this, pair);
    }
    close();
}
