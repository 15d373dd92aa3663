#include "slave_send.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalMapper>
#include <QSlider>
#include <QToolButton>

#include "alldata.h"
#include "channelsections.h"
#include "controlkit.h"
#include "log.h"
#include "pagehelpers.h"
#include "routingcells.h"
#include "slave_sendform.h"
#include "storeredraw.h"

using A = AllData;
namespace CS = ChannelSections;
namespace RC = RoutingCells;

Slave_Send::Slave_Send(QWidget *parent)
    : QDialog(parent), StoreRedraw(this), ui(new Ui_Slave_Send)
{
    // Before the form: new flags re-parent the window with all it holds.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    // Only the controls the master model has are connected.
    const int subs = qBound(0, A::lastSubChannel - A::subChannel1 + 1, 4);
    const int effects = qBound(0, A::lastEffChannel - A::effChannel1 + 1, 4);
    const int auxes = qBound(0, A::lastAuxChannel - A::auxChannel1 + 1, 8);

    subMapper = new QSignalMapper(this);
    for (int i = 0; i < subs; ++i)
        ControlKit::mapButton(ui->toolButton_SUB[i], subMapper, i);
    connect(subMapper, SIGNAL(mapped(int)), this, SLOT(Out_ButtonClick_slot(int)));

    mainMapper = new QSignalMapper(this);
    ControlKit::mapButton(ui->toolButton_L, mainMapper, 0);
    ControlKit::mapButton(ui->toolButton_R, mainMapper, 1);
    connect(mainMapper, SIGNAL(mapped(int)), this, SLOT(LR_ButtonClick_slot(int)));

    effectMapper = new QSignalMapper(this);
    for (int i = 0; i < effects; ++i) {
        effectMapper->setMapping(ui->effectRow[i].slider, i);
        connect(ui->effectRow[i].slider, SIGNAL(valueChanged(int)), effectMapper, SLOT(map()));
    }
    connect(effectMapper, SIGNAL(mapped(int)), this, SLOT(Fx_SliderChange_slot(int)));

    auxLevelMapper = new QSignalMapper(this);
    auxPointMapper = new QSignalMapper(this);
    for (int i = 0; i < auxes; ++i) {
        auxLevelMapper->setMapping(ui->auxRow[i].slider, i);
        connect(ui->auxRow[i].slider, SIGNAL(valueChanged(int)), auxLevelMapper, SLOT(map()));
        ControlKit::mapButton(ui->auxRow[i].prePost, auxPointMapper, i);
    }
    connect(auxLevelMapper, SIGNAL(mapped(int)), this, SLOT(AUX_SliderChange_slot(int)));
    connect(auxPointMapper, SIGNAL(mapped(int)), this, SLOT(AUX_ButtonClick_slot(int)));
}

Slave_Send::~Slave_Send()
{
    delete ui;
}

// The unified index of the channel on show, or -1.
int Slave_Send::slaveChannel() const
{
    return slaveIndex < 0 ? -1 : A::slaveInputChannel1 + slaveIndex;
}

QToolButton *Slave_Send::mainButton(int index) const
{
    return index == 0 ? ui->toolButton_L : index == 1 ? ui->toolButton_R : nullptr;
}

QToolButton *Slave_Send::subButton(int index) const
{
    return index >= 0 && index < 4 ? ui->toolButton_SUB[index] : nullptr;
}

void Slave_Send::showAuxRow(int row)
{
    CS::showSendLevel(ui->auxRow[row], RC::value(RC::SendAuxLevel, slaveChannel(), row), true);
}

void Slave_Send::showEffectRow(int row)
{
    CS::showSendLevel(ui->effectRow[row], RC::value(RC::SendFxLevel, slaveChannel(), row), true);
}

// ---- texts ----

void Slave_Send::retranslate()
{
    ui->label_T_SEND->setText(QCoreApplication::translate("QLabel", "发送到主机"));
    ui->toolButton_ToPFLS_SW->setText(QCoreApplication::translate("QLabel", "从机监听"));
    const QString sub = QCoreApplication::translate("QLabel", "编组");
    const QString fx = QCoreApplication::translate("QLabel", "效果");
    const QString aux = QCoreApplication::translate("QLabel", "辅助");
    for (int i = 0; i < 4; ++i) {
        ui->toolButton_SUB[i]->setText(sub + QString::number(i + 1));
        ui->effectRow[i].title->setText(fx + QString::number(i + 1));
    }
    for (int i = 0; i < 8; ++i) {
        if (const char *suffix = PageRules::auxBusSuffix(A::mixerModel, i))
            ui->auxRow[i].title->setText(aux + QLatin1String(suffix));
        else
            CS::hideRow(ui->auxRow[i]);
    }
    for (int i = CS::effectRowsShown(A::mixerModel); i < 4; ++i)
        CS::hideRow(ui->effectRow[i]);
}

// ---- edits ----

// A switch of the channel on show: the cell toggled, the button restyled,
// the frame sent. Without a channel nothing changes.
void Slave_Send::toggle(RC::Table t, QToolButton *button, int row, RC::Look look)
{
    const FramePair pair = RC::toggle(t, slaveChannel(), row);
    if (pair.frame.isEmpty())
        return;
    const int v = RC::value(t, slaveChannel(), row);
    if (t == RC::SendAux)
        ControlKit::setSwitchStyleFlat(v, button);
    else
        RC::showSwitch(button, v, look);
    PageRules::emitFrame(this, pair);
}

// A level slider of the channel on show. Without a channel the row goes
// back to what it shows for no channel, and nothing is sent.
void Slave_Send::level(RC::Table t, int row, bool aux)
{
    const CS::SendRow &r = aux ? ui->auxRow[row] : ui->effectRow[row];
    const FramePair pair = RC::setLevel(t, slaveChannel(), row, r.slider->value());
    if (pair.frame.isEmpty()) {
        ready = false;
        CS::showSendLevel(r, RC::value(t, slaveChannel(), row), true);
        ready = true;
        return;
    }
    ControlKit::setFaderLabel(r.value, RC::value(t, slaveChannel(), row));
    PageRules::emitFrame(this, pair);
}

void Slave_Send::on_toolButton_ToPFLS_SW_clicked()
{
    if (ready)
        toggle(RC::SendPfl, ui->toolButton_ToPFLS_SW, -1, RC::LookPfl);
}

void Slave_Send::LR_ButtonClick_slot(int id)
{
    if (ready && mainButton(id))
        toggle(RC::SendLR, mainButton(id), id, RC::LookSwitchPlain);
}

void Slave_Send::Out_ButtonClick_slot(int id)
{
    if (ready && subButton(id))
        toggle(RC::SendOut, subButton(id), id, RC::LookSwitchPlain);
}

void Slave_Send::AUX_ButtonClick_slot(int id)
{
    if (ready && id >= 0 && id < 8)
        toggle(RC::SendAux, ui->auxRow[id].prePost, id, RC::LookSwitchPlain); // drawn flat by toggle()
}

void Slave_Send::AUX_SliderChange_slot(int id)
{
    if (ready && id >= 0 && id < 8)
        level(RC::SendAuxLevel, id, true);
}

void Slave_Send::Fx_SliderChange_slot(int id)
{
    if (ready && id >= 0 && id < 4)
        level(RC::SendFxLevel, id, false);
}

// ---- show and console changes ----

// Filled for currentChannel at every show; a channel that is no slave
// channel shows every control off and sends nothing. Effect returns and
// outputs are centred on the desktop; the base class's handler is left
// out, so a slave input's dialog keeps its place.
void Slave_Send::showEvent(QShowEvent *)
{
    const int ch = A::currentChannel;
    slaveIndex = A::isSlaveChannel(ch) ? ch - A::slaveInputChannel1 : -1;
    if (ch >= A::slaveEffChannel1 && ch <= A::slaveOutputChannel8) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QSize desktop = screen->virtualSize();
            move(desktop.width() / 2 - width() / 2, desktop.height() / 2 - height() / 2);
        }
    }
    draw();
    ready = true;
}

void Slave_Send::redrawFromStore()
{
    if (slaveIndex < 0)
        return;
    const bool wasReady = ready;
    draw();
    ready = wasReady;
}

// Every control of the channel on show; with none, every control off.
void Slave_Send::draw()
{
    ready = false;
    const int own = slaveChannel();
    const int auxes = qBound(0, A::lastAuxChannel - A::auxChannel1 + 1, 8);
    for (int r = 0; r < auxes; ++r) {
        showAuxRow(r);
        ControlKit::setSwitchStyleFlat(RC::value(RC::SendAux, own, r), ui->auxRow[r].prePost);
    }
    for (int r = 0; r < 4; ++r) {
        showEffectRow(r);
        RC::showSwitch(ui->toolButton_SUB[r], RC::value(RC::SendOut, own, r), RC::LookSwitchPlain);
    }
    RC::showSwitch(ui->toolButton_L, RC::value(RC::SendLR, own, 0), RC::LookSwitchPlain);
    RC::showSwitch(ui->toolButton_R, RC::value(RC::SendLR, own, 1), RC::LookSwitchPlain);
    RC::showSwitch(ui->toolButton_ToPFLS_SW, RC::value(RC::SendPfl, own), RC::LookPfl);
}

// The store already holds the change; the dialog redraws the entry of its
// own channel whichever channel the notice names. A row the dialog has no
// control or cell for changes nothing.
void Slave_Send::setSynchronized(int, int, int, int)
{
    StoreRedraw::redrawShowing(this);
}

Slave_Send *attachSlaveSend(QWidget *page)
{
    auto *dialog = new Slave_Send(page);
    QObject::connect(dialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), page,
                     SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QObject::connect(page, SIGNAL(synchronized(int,int,int,int)), dialog, SLOT(setSynchronized(int,int,int,int)));
    return dialog;
}
