/*
 * Turns button clicks into routing edits for one channel and shows the stored routing back on the
 * buttons. Showing the dialog copies the current channel into channel, draws its cells and only
 * then sets ready, which the three click slots check first. Each slot toggles a cell through
 * RoutingCells, redraws its button from the resulting value and emits the frame with its
 * acknowledgement for sending. Console changes take the other direction: the store already holds
 * them and redrawFromStore draws them without sending anything.
 */
#include "bridge.h"

#include <QCoreApplication>
#include <QSignalMapper>
#include <QToolButton>

#include "alldata.h"
#include "controlkit.h"
#include "routingcells.h"
#include "ui_bridge.h"
#include "storeredraw.h"

using A = AllData;
namespace RC = RoutingCells;

Bridge::Bridge(QWidget *parent)
    : QDialog(parent), StoreRedraw(this), ui(new Ui_Bridge)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The buttons exist only from here on, so the mapping below has to follow.
    ui->setupUi(this);
    setWindowTitle(QCoreApplication::translate("QLabel", "Bridge"));

    outMapper = new QSignalMapper(this);
    // Ids count from 0: a click on OUT3 reaches Out_ButtonClick_slot as 2, which is also the index
    // handed to the routing cells.
    for (int i = 0; i < 8; ++i)
        ControlKit::mapButton(outButton(i), outMapper, i);
    connect(outMapper, SIGNAL(mapped(int)), this, SLOT(Out_ButtonClick_slot(int)));
    fxMapper = new QSignalMapper(this);
    for (int i = 0; i < 2; ++i)
        ControlKit::mapButton(fxButton(i), fxMapper, i);
    connect(fxMapper, SIGNAL(mapped(int)), this, SLOT(FX_ButtonClick_slot(int)));
}

Bridge::~Bridge()
{
    // The form object is no QObject child and has to be deleted by hand; the two mappers go with
    // their parent, the dialog.
    delete ui;
}

QToolButton *Bridge::outButton(int index) const
{
    QToolButton *const buttons[8] = {ui->toolButton_OUT1, ui->toolButton_OUT2, ui->toolButton_OUT3,
                                     ui->toolButton_OUT4, ui->toolButton_OUT5, ui->toolButton_OUT6,
                                     ui->toolButton_OUT7, ui->toolButton_OUT8};
    // An index outside 0..7 yields nullptr instead of reading past the array.
    return index >= 0 && index < 8 ? buttons[index] : nullptr;
}

QToolButton *Bridge::fxButton(int index) const
{
    return index == 0 ? ui->toolButton_FX1 : index == 1 ? ui->toolButton_FX2 : nullptr;
}

bool Bridge::monoInput() const
{
    return channel >= 0 && channel <= A::lastInputChannel;
}

void Bridge::retranslate()
{
    setWindowTitle(QCoreApplication::translate("QLabel", "Bridge"));
    ui->label_T_SEND->setText(QCoreApplication::translate("QLabel", "从机发送"));
    ui->toolButton_ToPFLS_SW->setText(QCoreApplication::translate("QLabel", "监听"));
}

// ---- edits ----

void Bridge::on_toolButton_ToPFLS_SW_clicked()
{
    if (!ready)
        return;
    const FramePair pair = RC::toggle(RC::BridgePfl, channel);
    if (pair.frame.isEmpty())
        return;
    // The look comes from the cell's value after the toggle, not from the button's own state, so
    // button and store agree.
    RC::showSwitch(ui->toolButton_ToPFLS_SW, RC::value(RC::BridgePfl, channel), RC::LookPfl);
    emit CommunicationWrite(pair.ack, pair.frame);
}

void Bridge::Out_ButtonClick_slot(int id)
{
    if (!ready)
        return;
    const FramePair pair = RC::toggle(RC::BridgeOut, channel, id);
    if (pair.frame.isEmpty())
        return;
    RC::showSwitch(outButton(id), RC::value(RC::BridgeOut, channel, id), RC::LookSwitch);
    emit CommunicationWrite(pair.ack, pair.frame);
}

void Bridge::FX_ButtonClick_slot(int id)
{
    if (!ready)
        return;
    const FramePair pair = RC::toggle(RC::BridgeFx, channel, id);
    if (pair.frame.isEmpty())
        return;
    RC::showSwitch(fxButton(id), RC::value(RC::BridgeFx, channel, id), RC::LookSwitch);
    emit CommunicationWrite(pair.ack, pair.frame);
}

// ---- show and console changes ----

// Filled for currentChannel at every show. A channel outside 0..mainChannel
// has no cells: every button shows off and no edit is sent. The base
// class's handler is left out, so the dialog keeps its place.
void Bridge::showEvent(QShowEvent *)
{
    // Edits go to this copy: if currentChannel moves on while the dialog is open, they stay with
    // the channel shown until the next show.
    channel = A::currentChannel;
    draw();
    ready = true;
}

void Bridge::redrawFromStore()
{
    if (!RC::serves(RC::BridgeOut, channel))
        return;
    // draw() leaves ready false, so the earlier state is put back; a redraw alone never enables
    // edits.
    const bool wasReady = ready;
    draw();
    ready = wasReady;
}

void Bridge::draw()
{
    ready = false;
    const bool mono = monoInput();
    ui->toolButton_FX1->setVisible(mono);
    ui->toolButton_FX2->setVisible(mono);
    RC::showSwitch(ui->toolButton_ToPFLS_SW, RC::value(RC::BridgePfl, channel), RC::LookPfl);
    for (int r = 0; r < 8; ++r)
        RC::showSwitch(outButton(r), RC::value(RC::BridgeOut, channel, r), RC::LookSwitch);
    // On other channels the effect buttons are hidden and keep their old look until a mono input
    // is drawn again.
    if (mono)
        for (int r = 0; r < 2; ++r)
            RC::showSwitch(fxButton(r), RC::value(RC::BridgeFx, channel, r), RC::LookSwitch);
}

// The store already holds the change; the dialog redraws the entry of its
// own channel whichever channel the notice names.
void Bridge::setSynchronized(int, int, int)
{
    StoreRedraw::redrawShowing(this);
}
