/*
 * Edits the record of one feedback unit: which inputs feed it, which buses it goes to, its
 * switches and its notch bands. Clicks reach the slots as an index through signal mappers; a slot
 * changes the store, restyles the widget from it and then sends a frame. Each band has a single
 * slider that serves gain, frequency or Q in turn, with bandSelection holding which one and
 * selectParam setting its range. refresh draws everything from the store, and sliderGuard keeps
 * slider moves made by the program from being stored as edits.
 */
#include "feedbackdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalMapper>
#include <QToolButton>

#include "alldata.h"
#include "channelsections.h"
#include "controlkit.h"
#include "dslider.h"
#include "feedbackdialogform.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;

namespace {

// Marks the value button whose value the band's slider edits at present.
const char *const selectedStyle =
    "QPushButton{border-radius:3px;background-color: rgb(134, 185, 223);border:1px solid rgb(0, 179, 255);}";
const char *const unselectedStyle =
    "QPushButton{border-radius:3px;background-color: rgb(255, 255, 255);border:1px solid rgb(130, 130, 130);}";

// The numbers double as indexes into the button array of styleSelection, so the two orders must
// match.
enum { SEL_GAIN = 0, SEL_FREQ = 1, SEL_Q = 2 };
// Slider ranges. Gain and Q are kept in half steps, so 120 stands for 60.0 in size; frequency is
// kept as shown.
enum { GAIN_MAX = 120, Q_MAX = 120, FREQ_MIN = 20, FREQ_MAX = 20000 };

// The band switches' on look: the common on look with a 4 px radius.
QString bandSwitchOnStyle()
{
    // If the common look lacks this exact text, replace changes nothing and the common radius
    // stays.
    return QString::fromLatin1(ControlKit::switchOnStyle).replace(QLatin1String("border-radius: 3px"),
                                                         QLatin1String("border-radius: 4px"));
}

// A cut: 0 shows 0.0 (never -0.0), 1 shows -0.5, 120 shows -60.0.
QString gainText(int v)
{
    return QString::number(v == 0 ? 0.0 : -0.5 * v, 'f', 1);
}

// Half steps again, here without a sign: 7 shows 3.5.
QString qText(int v)
{
    return QString::number(0.5 * v, 'f', 1);
}

QString freqText(int v)
{
    return QString::number(v, 10);
}

// Connects every widget's signal to a new mapper under its index, and the
// mapper to the group's slot.
template <typename W>
void mapGroup(QObject *owner, W *const *widgets, int count, const char *signal, const char *slot)
{
    // The owner is the mapper's parent and frees it. map() takes no argument, so the value carried
    // by valueChanged(int) is dropped and the slot gets only the index.
    auto *mapper = new QSignalMapper(owner);
    for (int i = 0; i < count; ++i) {
        mapper->setMapping(widgets[i], i);
        QObject::connect(widgets[i], signal, mapper, SLOT(map()));
    }
    QObject::connect(mapper, SIGNAL(mapped(int)), owner, slot);
}

} // namespace

// Buttons beyond the model's inputs and aux buses are hidden and left unconnected. The unit's
// record is not read here; the first show draws it.
FeedBackDialog::FeedBackDialog(int channel, QWidget *parent)
    : QDialog(parent)
    , StoreRedraw(this)
    , ui(new Ui_FeedBackDialog)
    , channel(channel)
    , shown(false)
    , refreshing(false)
    , sliderGuard(false)
    , bandSelection{SEL_GAIN, SEL_GAIN, SEL_GAIN, SEL_GAIN, SEL_GAIN, SEL_GAIN}
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);

    // lastInputChannel counts from 0, so 23 would mean 24 inputs. The bounds keep the count within
    // the form's button array.
    const int channels = qBound(0, A::lastInputChannel + 1, int(Ui_FeedBackDialog::CHANNELS));
    mapGroup(this, ui->toolButton_CH, channels, SIGNAL(clicked()), SLOT(CHButtonClick_slot(int)));
    // Subs and auxes share one mapper, subs first, so OUTButtonClick_slot can tell them apart by
    // the index alone.
    QToolButton *buses[Ui_FeedBackDialog::SUBS + Ui_FeedBackDialog::AUXES];
    for (int g = 0; g < Ui_FeedBackDialog::SUBS; ++g)
        buses[g] = ui->toolButton_SUB[g];
    for (int a = 0; a < Ui_FeedBackDialog::AUXES; ++a)
        buses[Ui_FeedBackDialog::SUBS + a] = ui->toolButton_AUX[a];
    mapGroup(this, buses, Ui_FeedBackDialog::SUBS + auxButtonCount(), SIGNAL(clicked()),
             SLOT(OUTButtonClick_slot(int)));
    connect(ui->toolButton_MAIN, SIGNAL(clicked()), this, SLOT(MainButtonClick_Slot()));
    mapGroup(this, ui->toolButton_SW, SWITCHES, SIGNAL(clicked()), SLOT(PEQ_SW_ButtonClick_slot(int)));
    mapGroup(this, ui->lineEdit_EQ_DB, BANDS, SIGNAL(clicked()), SLOT(Gain_ButtonClick_slot(int)));
    mapGroup(this, ui->lineEdit_EQ_Freq, BANDS, SIGNAL(clicked()), SLOT(Freq_ButtonClick_slot(int)));
    mapGroup(this, ui->lineEdit_EQ_Q, BANDS, SIGNAL(clicked()), SLOT(QVAL_ButtonClick_slot(int)));
    mapGroup(this, ui->horizontalSlider_DB, BANDS, SIGNAL(valueChanged(int)), SLOT(PEQ_SliderChange_slot(int)));

    for (int i = channels; i < Ui_FeedBackDialog::CHANNELS; ++i)
        ui->toolButton_CH[i]->hide();
    for (int a = auxButtonCount(); a < Ui_FeedBackDialog::AUXES; ++a)
        ui->toolButton_AUX[a]->hide();
    // Model 0 keeps the size the form gives it.
    if (A::mixerModel == 1)
        setFixedSize(1040, 328);
    else if (A::mixerModel == 2)
        setFixedSize(970, 328);
}

FeedBackDialog::~FeedBackDialog()
{
    delete ui;
}

int FeedBackDialog::selection(int band) const
{
    // -1 tells the caller that there is no such band.
    return band >= 0 && band < BANDS ? bandSelection[band] : -1;
}

FeedBack_Param *FeedBackDialog::record() const
{
    // The result may be null. refresh and the slots test it; showBand and styleBandSwitch rely on
    // their callers having done so.
    return A::feedBackRecord(channel);
}

int FeedBackDialog::unit() const
{
    // The unit's index into each input's feedBackAssign: the channel right after feedBackChannel1
    // gives 1.
    return channel - A::feedBackChannel1;
}

// Aux buses the model routes to: 8 on ZP32, 5 on ZP24, 4 on ZP20.
int FeedBackDialog::auxButtonCount() const
{
    // Counts subChannel1 through lastAuxChannel inclusive, takes off the subs and keeps the result
    // within the button array.
    return qBound(0, A::lastAuxChannel - A::subChannel1 + 1 - Ui_FeedBackDialog::SUBS,
                  int(Ui_FeedBackDialog::AUXES));
}

void FeedBackDialog::send(int kind, int type)
{
    // No value is passed, so the store must hold the new state before send is called; type is the
    // index of the input, bus, switch or band.
    const FramePair pair = A::buildMasterCommandPair(kind, channel, type, -1);
    PageRules::emitFrame(this, pair);
}

// ---- show, hide, close ----

void FeedBackDialog::showEvent(QShowEvent *)
{
    // The base handler would centre the dialog over its parent; it stays
    // where the window system put it.
    shown = true;
    // Every slider edits its gain again at each show.
    for (int &s : bandSelection)
        s = SEL_GAIN;
    // Comes after the reset above, because refresh takes each slider's range and value from its
    // band's selection.
    refresh();
}

void FeedBackDialog::redrawFromStore()
{
    refresh();
}

void FeedBackDialog::hideEvent(QHideEvent *event)
{
    // Escape, the title bar and close() all hide the dialog: changes received
    // while it is hidden wait for the next show.
    shown = false;
    QDialog::hideEvent(event);
}

void FeedBackDialog::closeEvent(QCloseEvent *event)
{
    shown = false;
    event->accept();
    QDialog::closeEvent(event);
}

void FeedBackDialog::refresh()
{
    FeedBack_Param *r = record();
    if (!r)
        return;
    // The old state is put back at the end, not plain false, so a refresh running inside another
    // does not clear the flag for the outer one.
    const bool wasRefreshing = refreshing;
    refreshing = true;
    const int u = unit();
    // An input's assignment lives in the input's own record, with one entry per unit; the bus
    // switches live in this unit's record.
    for (int i = 0; i <= A::lastInputChannel && i < Ui_FeedBackDialog::CHANNELS; ++i)
        ChannelSections::styleOnOff(ui->toolButton_CH[i], A::inputParams[i].feedBackAssign[u] != 0);
    for (int g = 0; g < Ui_FeedBackDialog::SUBS; ++g)
        ChannelSections::styleOnOff(ui->toolButton_SUB[g], r->subAssign[g] != 0);
    for (int a = 0; a < auxButtonCount(); ++a)
        ChannelSections::styleOnOff(ui->toolButton_AUX[a], r->auxSendLevel[a] != 0);
    ChannelSections::styleOnOff(ui->toolButton_MAIN, r->mainAssign != 0);
    for (int b = 0; b < BANDS; ++b) {
        styleBandSwitch(b);
        showBand(b);
        // The selection survives a redraw: a slider set to frequency stays on frequency and just
        // takes the new value.
        switch (bandSelection[b]) {
        case SEL_FREQ:
            selectParam(b, SEL_FREQ, FREQ_MIN, FREQ_MAX, r->notchFreq[b]);
            break;
        case SEL_Q:
            selectParam(b, SEL_Q, 0, Q_MAX, r->notchQ[b]);
            break;
        default:
            selectParam(b, SEL_GAIN, 0, GAIN_MAX, r->notchGain[b]);
            break;
        }
    }
    // This switch follows the band switches and has no band of its own, so the loop does not reach
    // it.
    styleBandSwitch(6);
    refreshing = wasRefreshing;
}

void FeedBackDialog::showBand(int b)
{
    const FeedBack_Param *r = record();
    ui->lineEdit_EQ_DB[b]->setText(gainText(r->notchGain[b]));
    ui->lineEdit_EQ_Freq[b]->setText(freqText(r->notchFreq[b]));
    ui->lineEdit_EQ_Q[b]->setText(qText(r->notchQ[b]));
}

void FeedBackDialog::styleBandSwitch(int k)
{
    const bool on = record()->peqSwitch[k] != 0;
    ControlKit::applySheet(ui->toolButton_SW[k], on ? bandSwitchOnStyle() : QString::fromLatin1(ControlKit::switchOffStyle));
}

void FeedBackDialog::styleSelection(int b)
{
    QPushButton *values[3] = {ui->lineEdit_EQ_DB[b], ui->lineEdit_EQ_Freq[b], ui->lineEdit_EQ_Q[b]};
    for (int k = 0; k < 3; ++k) {
        // Band 4's frequency button keeps the form's look.
        if (b == 3 && k == SEL_FREQ)
            continue;
        ControlKit::applySheet(values[k], k == bandSelection[b] ? selectedStyle : unselectedStyle);
    }
}

// Points band b's slider at one of its three values; sends nothing.
void FeedBackDialog::selectParam(int b, int which, int lo, int hi, int value)
{
    bandSelection[b] = which;
    // Needed because the selection has already changed. Going from 1000 on frequency to gain,
    // setRange(0, 120) clamps the slider to 120 and emits valueChanged; without the guard
    // PEQ_SliderChange_slot would store 120 as the gain.
    sliderGuard = true;
    // The range goes first, or setValue would be clamped to the old one: 1000 on a 0..120 slider
    // would end at 120.
    ui->horizontalSlider_DB[b]->setRange(lo, hi);
    ui->horizontalSlider_DB[b]->setValue(value);
    sliderGuard = false;
    styleSelection(b);
}

// ---- toggles ----

void FeedBackDialog::CHButtonClick_slot(int i)
{
    if (!record() || !A::checkIndex(i, 0, qMin(A::lastInputChannel, Ui_FeedBackDialog::CHANNELS - 1),
                                    "feedback source"))
        return;
    // A reference into the input's record, so the toggle below writes the store before send needs
    // it.
    int &v = A::inputParams[i].feedBackAssign[unit()];
    v = PageRules::toggled(v);
    ChannelSections::styleOnOff(ui->toolButton_CH[i], v != 0);
    send(CMD_FEEDBACK_CHANNEL, i);
}

void FeedBackDialog::OUTButtonClick_slot(int j)
{
    FeedBack_Param *r = record();
    if (!r || !A::checkIndex(j, 0, Ui_FeedBackDialog::SUBS + auxButtonCount() - 1, "feedback bus"))
        return;
    // The first aux button arrives as index SUBS and becomes aux 0 once SUBS is taken off.
    if (j < Ui_FeedBackDialog::SUBS) {
        r->subAssign[j] = PageRules::toggled(r->subAssign[j]);
        ChannelSections::styleOnOff(ui->toolButton_SUB[j], r->subAssign[j] != 0);
        send(CMD_SUB_ASSIGN, j);
        return;
    }
    const int a = j - Ui_FeedBackDialog::SUBS;
    // The level field serves as an on/off switch here: zero is drawn as off, anything else as on.
    r->auxSendLevel[a] = PageRules::toggled(r->auxSendLevel[a]);
    ChannelSections::styleOnOff(ui->toolButton_AUX[a], r->auxSendLevel[a] != 0);
    send(CMD_AUX_SEND_LEVEL, a);
}

void FeedBackDialog::MainButtonClick_Slot()
{
    FeedBack_Param *r = record();
    if (!r)
        return;
    r->mainAssign = PageRules::toggled(r->mainAssign);
    ChannelSections::styleOnOff(ui->toolButton_MAIN, r->mainAssign != 0);
    send(CMD_ASSIGN_L, 0);
}

void FeedBackDialog::PEQ_SW_ButtonClick_slot(int k)
{
    FeedBack_Param *r = record();
    // SWITCHES also covers the switch without a band, so k must not be used as a band index.
    if (!r || !A::checkIndex(k, 0, SWITCHES - 1, "feedback switch"))
        return;
    r->peqSwitch[k] = PageRules::toggled(r->peqSwitch[k]);
    styleBandSwitch(k);
    send(CMD_FEEDBACK_PEQ_SWITCH, k);
}

// ---- band selection and sliders ----

void FeedBackDialog::Gain_ButtonClick_slot(int b)
{
    // The value comes from the store, so changing between gain, frequency and Q loses nothing:
    // each has its own field.
    if (const FeedBack_Param *r = record(); r && A::checkIndex(b, 0, BANDS - 1, "feedback band"))
        selectParam(b, SEL_GAIN, 0, GAIN_MAX, r->notchGain[b]);
}

void FeedBackDialog::Freq_ButtonClick_slot(int b)
{
    if (const FeedBack_Param *r = record(); r && A::checkIndex(b, 0, BANDS - 1, "feedback band"))
        selectParam(b, SEL_FREQ, FREQ_MIN, FREQ_MAX, r->notchFreq[b]);
}

void FeedBackDialog::QVAL_ButtonClick_slot(int b)
{
    if (const FeedBack_Param *r = record(); r && A::checkIndex(b, 0, BANDS - 1, "feedback band"))
        selectParam(b, SEL_Q, 0, Q_MAX, r->notchQ[b]);
}

void FeedBackDialog::PEQ_SliderChange_slot(int b)
{
    FeedBack_Param *r = record();
    // The guard is set only while selectParam moves the slider; a move by the user finds it off
    // and goes on.
    if (sliderGuard || !r || !A::checkIndex(b, 0, BANDS - 1, "feedback band"))
        return;
    // One position means different things by selection: 24 shows as -12.0 for gain, 24 for
    // frequency and 12.0 for Q.
    const int v = ui->horizontalSlider_DB[b]->value();
    switch (bandSelection[b]) {
    case SEL_GAIN:
        r->notchGain[b] = v;
        ui->lineEdit_EQ_DB[b]->setText(gainText(v));
        break;
    case SEL_FREQ:
        r->notchFreq[b] = v;
        ui->lineEdit_EQ_Freq[b]->setText(freqText(v));
        break;
    default:
        r->notchQ[b] = v;
        ui->lineEdit_EQ_Q[b]->setText(qText(v));
        break;
    }
    // The same command, with the band as its index, goes out whichever of the three values
    // changed.
    if (!refreshing)
        send(CMD_EQ_BAND, b);
}

// ---- changes made on the console ----

void FeedBackDialog::setSynchronized(int, int, int, int, int, int, int)
{
    // The message's own fields are unused; the redraw takes the state from the store.
    StoreRedraw::redrawShowing(this);
}

// ---- texts ----

void FeedBackDialog::retranslate()
{
    setWindowTitle(QCoreApplication::translate("QLabel", "反馈抑制"));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_CH->setText(QCoreApplication::translate("QLabel", "开关源"));
    ui->label_FB->setText(QCoreApplication::translate("QLabel", "啸叫点"));
    ui->label_OUT->setText(QCoreApplication::translate("QLabel", "发送开关"));
    const QString ch = QCoreApplication::translate("QLabel", "通道");
    // Hidden buttons get their text as well. Labels count from 1, indexes from 0.
    for (int i = 0; i < Ui_FeedBackDialog::CHANNELS; ++i)
        ui->toolButton_CH[i]->setText(ch + QString::number(i + 1));
    const QString sub = QCoreApplication::translate("QLabel", "编组");
    for (int g = 0; g < Ui_FeedBackDialog::SUBS; ++g)
        ui->toolButton_SUB[g]->setText(sub + QString::number(g + 1));
    // One row for each mixer model. Entries that a shorter row leaves out are null pointers, which
    // end the loop below: model 2 labels four buttons and stops.
    static const char *const suffixes[3][Ui_FeedBackDialog::AUXES] = {
        {"1", "2", "3", "4", "5", "6", "7/8", "9/10"},
        {"1/2", "3/4", "5/6", "7/8", "9/10"},
        {"1/2", "3/4", "5/6", "7/8"},
    };
    // Another model value would index outside the table, so the aux texts are then left alone.
    if (A::mixerModel >= 0 && A::mixerModel <= 2) {
        const QString aux = QCoreApplication::translate("QLabel", "辅助");
        for (int a = 0; a < Ui_FeedBackDialog::AUXES && suffixes[A::mixerModel][a]; ++a)
            ui->toolButton_AUX[a]->setText(aux + QLatin1String(suffixes[A::mixerModel][a]));
    }
    ui->toolButton_MAIN->setText(QCoreApplication::translate("QLabel", "主输出"));
}
