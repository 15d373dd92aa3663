#include "inputview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QToolButton>

#include "bridge.h"
#include "chartview.h"
#include "copyview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "inputviewform.h"
#include "log.h"
#include "pagehelpers.h"

using A = AllData;
namespace CS = ChannelSections;

namespace {

QString trLabel(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

} // namespace

InputView::InputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , copyDialog(nullptr)
    , ui(new Ui_InputView)
    , switchGroup(nullptr)
    , compTypeGroup(nullptr)
    , auxSendMapper(nullptr)
    , sectionMapper(nullptr)
    , bridgeDialog(nullptr)
    , channel(-1)
    , editsEnabled(false)
{
    ui->setupUi(this);

    DSlider *bandSliders[5] = {ui->horizontalSlider_DB1, ui->horizontalSlider_DB2, ui->horizontalSlider_DB3,
                               ui->horizontalSlider_DB4, ui->horizontalSlider_DB5};
    for (DSlider *s : bandSliders)
        s->installEventFilter(this);
    ui->horizontalSlider_LCut->installEventFilter(this);
    ui->horizontalSlider_HCut->installEventFilter(this);

    auto *gainValidator = new QDoubleValidator(-99999, 99999, 1, this);
    gainValidator->setNotation(QDoubleValidator::StandardNotation);
    auto *freqValidator = new QIntValidator(0, 99999, this);
    QLineEdit *gains[5] = {ui->lineEdit_EQ_DB1, ui->lineEdit_EQ_DB2, ui->lineEdit_EQ_DB3, ui->lineEdit_EQ_DB4,
                           ui->lineEdit_EQ_DB5};
    QLineEdit *freqs[5] = {ui->lineEdit_EQ_Freq1, ui->lineEdit_EQ_Freq2, ui->lineEdit_EQ_Freq3,
                           ui->lineEdit_EQ_Freq4, ui->lineEdit_EQ_Freq5};
    DDoubleSpinBox *qs[5] = {ui->doubleSpinBox_Q1, ui->doubleSpinBox_Q2, ui->doubleSpinBox_Q3,
                             ui->doubleSpinBox_Q4, ui->doubleSpinBox_Q5};
    for (QLineEdit *e : gains)
        e->setValidator(gainValidator);
    for (QLineEdit *e : freqs)
        e->setValidator(freqValidator);

    CS::setupFilterPopup(ui->comboBox_L, this);
    CS::setupFilterPopup(ui->comboBox_H, this);

    switchGroup = new QButtonGroup(this);
    QToolButton *assigns[6] = {ui->toolButton_to_L, ui->toolButton_to_R, ui->toolButton_to_SUB1,
                               ui->toolButton_to_SUB2, ui->toolButton_to_SUB3, ui->toolButton_to_SUB4};
    for (int i = 0; i < 6; ++i)
        switchGroup->addButton(assigns[i], i);

    auxSendMapper = new QSignalMapper(this);
    QSlider *auxSliders[8] = {ui->horizontalSlider_AUX1_VOL_SEND, ui->horizontalSlider_AUX2_VOL_SEND,
                              ui->horizontalSlider_AUX3_VOL_SEND, ui->horizontalSlider_AUX4_VOL_SEND,
                              ui->horizontalSlider_AUX5_VOL_SEND, ui->horizontalSlider_AUX6_VOL_SEND,
                              ui->horizontalSlider_AUX7_VOL_SEND, ui->horizontalSlider_AUX8_VOL_SEND};
    for (int i = 0; i < 8; ++i)
        mapSlider(auxSliders[i], auxSendMapper, 6 + i);
    connect(auxSendMapper, SIGNAL(mapped(int)), this, SLOT(allButtonSlot_SW(int)));

    sectionMapper = new QSignalMapper(this);
    for (int i = 0; i < 5; ++i)
        A::mapButton(sectionButton(i), sectionMapper, i);
    connect(sectionMapper, SIGNAL(mapped(int)), this, SLOT(allPushButtonSLot(int)));

    switchGroup->addButton(ui->toolButton_eq_sw, 100);
    switchGroup->addButton(ui->toolButton_comp_sw, 101);
    QToolButton *prePost[8] = {ui->toolButton_auxiliary_Fader1, ui->toolButton_auxiliary_Fader2,
                               ui->toolButton_auxiliary_Fader3, ui->toolButton_auxiliary_Fader4,
                               ui->toolButton_auxiliary_Fader5, ui->toolButton_auxiliary_Fader6,
                               ui->toolButton_auxiliary_Fader7, ui->toolButton_auxiliary_Fader8};
    for (int i = 0; i < 8; ++i)
        switchGroup->addButton(prePost[i], 102 + i);
    switchGroup->addButton(ui->toolButton_ls1, 120);
    switchGroup->addButton(ui->toolButton_ls5, 121);
    switchGroup->addButton(ui->toolButton_pass1, 122);
    switchGroup->addButton(ui->toolButton_pass5, 123);
    switchGroup->addButton(ui->toolButton_48V, 124);
    switchGroup->addButton(ui->toolButton_gate_sw, 125);
    switchGroup->addButton(ui->toolButton_Link, 126);
    switchGroup->addButton(ui->toolButton_Phase, 127);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    compTypeGroup = new QButtonGroup(this);
    compTypeGroup->addButton(ui->toolButton_compType1, 0);
    compTypeGroup->addButton(ui->toolButton_compType2, 1);
    compTypeGroup->addButton(ui->toolButton_compType3, 2);
    connect(compTypeGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonType(int)));

    copyDialog = new Copyview(this);
    connect(ui->toolButton_Copy, SIGNAL(clicked()), this, SLOT(Copy_Slot()));
    connect(copyDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

    ui->scrollArea->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(CS::scrollBarStyle));
    ui->pushButton_setting->setEnabled(false);
    channel = -1;

    bridgeDialog = new Bridge(this);
    connect(bridgeDialog, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(synchronized(int,int,int)), bridgeDialog, SLOT(setSynchronized(int,int,int)));

    connect(ui->scrollArea->horizontalScrollBar(), SIGNAL(valueChanged(int)), this,
            SLOT(ScrollBarValueChanged(int)));

    // Widget bundles of the shared sections.
    for (int b = 0; b < 5; ++b)
        eq.band[b] = {gains[b], freqs[b], qs[b], bandSliders[b]};
    eq.lowShelf = ui->toolButton_ls1;
    eq.lowPass = ui->toolButton_pass1;
    eq.highShelf = ui->toolButton_ls5;
    eq.highPass = ui->toolButton_pass5;
    eq.cut[0] = {ui->label_LCut, ui->horizontalSlider_LCut, ui->comboBox_L};
    eq.cut[1] = {ui->label_HCut, ui->horizontalSlider_HCut, ui->comboBox_H};
    eq.chart = chart;
    gate.attack = ui->horizontalSlider_Start_time_Gate;
    gate.release = ui->horizontalSlider_release_Gate;
    gate.threshold = ui->horizontalSlider_Limiter_Gate;
    gate.hold = ui->horizontalSlider_Hold;
    gate.attackLabel = ui->label_Start_time_Gate;
    gate.releaseLabel = ui->label_release_Gate;
    gate.thresholdLabel = ui->label_Limiter_Gate;
    gate.holdLabel = ui->label_Hold;
    comp.attack = ui->horizontalSlider_Start_time;
    comp.release = ui->horizontalSlider_release;
    comp.threshold = ui->horizontalSlider_Limiter;
    comp.ratio = ui->horizontalSlider_ratio;
    comp.gain = ui->horizontalSlider_CompGain;
    comp.attackLabel = ui->label_Start_time_Comp;
    comp.releaseLabel = ui->label_release_Comp;
    comp.thresholdLabel = ui->label_Limiter_Comp;
    comp.ratioLabel = ui->label_ratio_Comp;
    comp.gainLabel = ui->label_Gain_Comp;
    comp.type[0] = ui->toolButton_compType1;
    comp.type[1] = ui->toolButton_compType2;
    comp.type[2] = ui->toolButton_compType3;
}

InputView::~InputView()
{
    delete ui;
}

// ---- helpers ----

bool InputView::loaded() const
{
    return channel >= 0 && channel <= A::lastInputChannel;
}

Input_Param &InputView::record() const
{
    return A::inputParams[channel];
}

void InputView::send(int kind, int type)
{
    const FramePair pair = CS::command(kind, channel, type);
    emit CommunicationWrite(pair.ack, pair.frame);
}

template <typename F>
void InputView::mirror(F copy)
{
    if (Input_Param *partner = CS::linkPartner(channel))
        copy(*partner, record());
}

CS::SendRow InputView::fxRow(int n) const
{
    switch (n) {
    case 0:
        return {ui->label_T_Fx1, ui->label_EFF_VOL_SEND, ui->horizontalSlider_EFF1_VOL_SEND, nullptr};
    case 1:
        return {ui->label_T_Fx2, ui->label_EFF2_VOL_SEND, ui->horizontalSlider_EFF2_VOL_SEND, nullptr};
    case 2:
        return {ui->label_T_Fx3, ui->label_EFF3_VOL_SEND, ui->horizontalSlider_EFF3_VOL_SEND, nullptr};
    default:
        return {ui->label_T_Fx4, ui->label_EFF4_VOL_SEND, ui->horizontalSlider_EFF4_VOL_SEND, nullptr};
    }
}

CS::SendRow InputView::auxRow(int n) const
{
    QLabel *titles[8] = {ui->label_T_AUX1, ui->label_T_AUX2, ui->label_T_AUX3, ui->label_T_AUX4,
                         ui->label_T_AUX5, ui->label_T_AUX6, ui->label_T_AUX7, ui->label_T_AUX8};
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

// ---- operations of the container ----

void InputView::hideExpand()
{
    ui->toolButton_Expand->hide();
}

void InputView::showExpand()
{
    ui->toolButton_Expand->show();
}

void InputView::focusBand(int band)
{
    QSlider *sliders[5] = {ui->horizontalSlider_DB1, ui->horizontalSlider_DB2, ui->horizontalSlider_DB3,
                           ui->horizontalSlider_DB4, ui->horizontalSlider_DB5};
    if (band >= 0 && band < 5)
        sliders[band]->setFocus(Qt::OtherFocusReason);
}

QPushButton *InputView::sectionButton(int index) const
{
    switch (index) {
    case 0:
        return ui->pushButton_setting;
    case 1:
        return ui->pushButton_EQ;
    case 2:
        return ui->pushButton_send;
    case 3:
        return ui->pushButton_gate;
    case 4:
        return ui->pushButton_comp;
    default:
        return nullptr;
    }
}

void InputView::mapSlider(QObject *slider, QSignalMapper *mapper, int id)
{
    mapper->setMapping(slider, id);
    connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

bool InputView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        int handle = -1;
        QObject *bands[5] = {ui->horizontalSlider_DB1, ui->horizontalSlider_DB2, ui->horizontalSlider_DB3,
                             ui->horizontalSlider_DB4, ui->horizontalSlider_DB5};
        for (int b = 0; b < 5; ++b)
            if (watched == bands[b])
                handle = b;
        if (watched == ui->horizontalSlider_LCut)
            handle = chartmath::LowCutPoint;
        if (handle >= 0)
            CS::selectHandle(chart, handle);
    }
    return false;
}

// ---- loading and refresh ----

void InputView::loadChannel(int ch)
{
    if (ch < 0 || ch > A::lastInputChannel) {
        ZP_LOG() << "no input channel " << ch << " to load";
        if (!loaded())
            return;
    } else {
        channel = ch;
    }
    editsEnabled = false;
    setFocus(Qt::OtherFocusReason);
    const Input_Param &r = record();

    chart->setCutSelectable(true);
    chart->setHighCutVisible(true);
    chart->setLowCutVisible(true);
    const GEQ_Data data = CS::chartData(r);
    chart->setDrawEnabled(false);
    chart->setGEQData(data);

    CS::showBands(eq, r);
    CS::styleShelf(ui->toolButton_ls1, ui->toolButton_pass1, r.lowShelf);
    CS::styleShelf(ui->toolButton_ls5, ui->toolButton_pass5, r.highShelf);
    CS::showCuts(eq, int(data.cutFreq[0]), int(data.cutFreq[1]), r.lowCutType, r.highCutType);

    ui->label_Gain->setText(A::inputGainText(r.inputGain));
    ui->horizontalSlider_Gain->setValue(r.inputGain);
    ui->label_PAN->setText(A::panText(r.pan));
    ui->horizontalSlider_Pan->setValue(r.pan);
    ui->label_Delay->setText(QString::number(double(float(r.delay) * 0.4f), 'f', 1) + "ms");
    ui->horizontalSlider_Delay->setValue(r.delay);
    ui->horizontalSlider_MFX->setValue(r.feedBackSelect);
    ui->label_MFX->setText(A::feedBackText(r.feedBackSelect));

    for (int n = 0; n < 4; ++n)
        CS::showSendLevel(fxRow(n), r.fxSendLevel[n], false);
    for (int n = 0; n < 8; ++n)
        CS::showSendLevel(auxRow(n), r.auxSendLevel[n], true);

    for (int id = 0; id <= 5; ++id)
        updateControl(id);
    for (int id = 100; id <= 109; ++id)
        updateControl(id);
    for (int id = 120; id <= 127; ++id)
        updateControl(id);
    allButtonType(r.compType);
    CS::showComp(comp, r);
    CS::showGate(gate, r);

    chart->setDrawEnabled(true);
    editsEnabled = true;
}

void InputView::reloadEQ()
{
    if (!loaded())
        return;
    editsEnabled = false;
    GEQ_Data data = chart->getGEQData();
    CS::fillBands(data, record());
    chart->setDrawEnabled(false);
    chart->setGEQData(data);
    CS::showBands(eq, record());
    chart->setDrawEnabled(true);
    editsEnabled = true;
}

void InputView::updateControl(int id)
{
    if (!loaded())
        return;
    const Input_Param &r = record();
    if (id >= 0 && id <= 5) {
        QToolButton *assigns[6] = {ui->toolButton_to_L, ui->toolButton_to_R, ui->toolButton_to_SUB1,
                                   ui->toolButton_to_SUB2, ui->toolButton_to_SUB3, ui->toolButton_to_SUB4};
        const int value = id == 0 ? r.assignLeft : id == 1 ? r.assignRight : r.subAssign[id - 2];
        CS::styleAssign(assigns[id], value);
    } else if (id >= 6 && id <= 13) {
        A::setFaderLabel(auxRow(id - 6).value, r.auxSendLevel[id - 6]);
    } else if (id == 100) {
        chart->setBypass(A::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw));
    } else if (id == 101) {
        A::setSwitchStyleByte(quint8(r.compOn), ui->toolButton_comp_sw);
    } else if (id >= 102 && id <= 109) {
        A::setSwitchStyleFlat(r.auxPreFader[id - 102], auxRow(id - 102).prePost);
    } else if (id == 120 || id == 122) {
        CS::styleShelf(ui->toolButton_ls1, ui->toolButton_pass1, r.lowShelf);
        CS::selectHandle(chart, 0);
        chart->setBandType(0, r.lowShelf);
    } else if (id == 121 || id == 123) {
        CS::styleShelf(ui->toolButton_ls5, ui->toolButton_pass5, r.highShelf);
        CS::selectHandle(chart, 4);
        chart->setBandType(4, r.highShelf);
    } else if (id == 124) {
        CS::styleOnOff(ui->toolButton_48V, r.phantom48V != 0);
    } else if (id == 125) {
        A::setSwitchStyleByte(quint8(r.gateOn), ui->toolButton_gate_sw);
    } else if (id == 126) {
        CS::styleOnOff(ui->toolButton_Link, r.linkPartner != 100);
        const int c = channel;
        int p = -1;
        if (A::linkMode == 0) {
            p = (c % 2 == 1) ? c : c + 2;
        } else if (A::linkMode == 1) {
            const int h = (A::lastInputChannel + 1) / 2;
            p = c < h ? c + h + 1 : c - h + 1;
        }
        if (p > 0)
            ui->toolButton_Link->setText("CH" + QString::number(c + 1) + " < - > " + "CH" + QString::number(p)
                                         + " Linked");
    } else if (id == 127) {
        if (r.phaseInvert != 0) {
            ui->toolButton_Phase->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "反相")));
            CS::styleOnOff(ui->toolButton_Phase, false);
        } else {
            ui->toolButton_Phase->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "正相")));
            CS::styleOnOff(ui->toolButton_Phase, true);
        }
    }
}

void InputView::allButtonType(int type)
{
    CS::styleCompType(comp, type);
    if (!loaded())
        return;
    record().compType = type;
    if (editsEnabled)
        send(CMD_COMPRESSOR);
}

// ---- EQ band operations ----

void InputView::applyBandGain(int band, bool updateChart)
{
    if (!loaded() || band < 0 || band >= CS::EqBands)
        return;
    CS::selectHandle(chart, band);
    const float x = A::valueToGain(record().eqGain[band]);
    if (updateChart)
        chart->setSelectedGain(x);
    showBandGain(band, x);
    send(CMD_EQ_BAND, band);
}

void InputView::applyBandFreq(int band, int hz, bool updateChart)
{
    if (!loaded() || band < 0 || band >= CS::EqBands)
        return;
    CS::selectHandle(chart, band);
    if (updateChart)
        chart->setSelectedFreq(float(hz));
    showBandFreq(band, float(hz));
    ZP_LOG() << "经过";
    send(CMD_EQ_BAND, band);
}

void InputView::applyBandQ(int band, float q, bool updateChart)
{
    if (!loaded() || band < 0 || band >= CS::EqBands)
        return;
    CS::selectHandle(chart, band);
    if (updateChart)
        chart->setSelectedQ(q);
    showBandQ(band, q);
    ZP_LOG() << "经过";
    send(CMD_EQ_BAND, band);
}

void InputView::showBandGain(int band, float dB)
{
    if (!loaded() || band < 0 || band >= CS::EqBands)
        return;
    CS::showBandGain(eq, band, dB, record().eqGain[band]);
}

void InputView::showBandFreq(int band, float hz)
{
    CS::showBandFreq(eq, band, hz);
}

void InputView::showBandQ(int band, float q)
{
    CS::showBandQ(eq, band, q);
}

// ---- edits ----

void InputView::bandGainSlider(int band, int v)
{
    if (!editsEnabled || !loaded())
        return;
    record().eqGain[band] = v;
    applyBandGain(band, true);
    mirror([band](Input_Param &p, const Input_Param &r) { p.eqGain[band] = r.eqGain[band]; });
}

void InputView::releaseFocus(QWidget *field)
{
    releasingFocus = true;
    field->clearFocus();
    releasingFocus = false;
}

void InputView::bandGainText(int band)
{
    if (!editsEnabled || !loaded() || releasingFocus)
        return;
    record().eqGain[band] = CS::gainTextValue(eq.band[band].gain->text());
    applyBandGain(band, true);
    releaseFocus(eq.band[band].gain);
    mirror([band](Input_Param &p, const Input_Param &r) { p.eqGain[band] = r.eqGain[band]; });
}

void InputView::bandFreqText(int band)
{
    if (!editsEnabled || !loaded() || releasingFocus)
        return;
    const int hz = CS::freqTextHz(eq.band[band].freq->text());
    record().eqFreq[band] = A::freqToValue(hz);
    applyBandFreq(band, hz, true);
    releaseFocus(eq.band[band].freq);
    mirror([band](Input_Param &p, const Input_Param &r) { p.eqFreq[band] = r.eqFreq[band]; });
}

void InputView::bandQBox(int band)
{
    if (!editsEnabled || !loaded() || releasingFocus)
        return;
    auto *box = static_cast<DDoubleSpinBox *>(eq.band[band].q);
    const float q = float(box->value());
    record().eqQ[band] = CS::qValue(q);
    applyBandQ(band, q, true);
    if (box->isEnterPressed())
        releaseFocus(box);
    mirror([band](Input_Param &p, const Input_Param &r) { p.eqQ[band] = r.eqQ[band]; });
}

void InputView::on_horizontalSlider_DB1_valueChanged(int v) { bandGainSlider(0, v); }
void InputView::on_horizontalSlider_DB2_valueChanged(int v) { bandGainSlider(1, v); }
void InputView::on_horizontalSlider_DB3_valueChanged(int v) { bandGainSlider(2, v); }
void InputView::on_horizontalSlider_DB4_valueChanged(int v) { bandGainSlider(3, v); }
void InputView::on_horizontalSlider_DB5_valueChanged(int v) { bandGainSlider(4, v); }
void InputView::on_lineEdit_EQ_DB1_editingFinished() { bandGainText(0); }
void InputView::on_lineEdit_EQ_DB2_editingFinished() { bandGainText(1); }
void InputView::on_lineEdit_EQ_DB3_editingFinished() { bandGainText(2); }
void InputView::on_lineEdit_EQ_DB4_editingFinished() { bandGainText(3); }
void InputView::on_lineEdit_EQ_DB5_editingFinished() { bandGainText(4); }
void InputView::on_lineEdit_EQ_Freq1_editingFinished() { bandFreqText(0); }
void InputView::on_lineEdit_EQ_Freq2_editingFinished() { bandFreqText(1); }
void InputView::on_lineEdit_EQ_Freq3_editingFinished() { bandFreqText(2); }
void InputView::on_lineEdit_EQ_Freq4_editingFinished() { bandFreqText(3); }
void InputView::on_lineEdit_EQ_Freq5_editingFinished() { bandFreqText(4); }
void InputView::on_doubleSpinBox_Q1_editingFinished() { bandQBox(0); }
void InputView::on_doubleSpinBox_Q2_editingFinished() { bandQBox(1); }
void InputView::on_doubleSpinBox_Q3_editingFinished() { bandQBox(2); }
void InputView::on_doubleSpinBox_Q4_editingFinished() { bandQBox(3); }
void InputView::on_doubleSpinBox_Q5_editingFinished() { bandQBox(4); }

void InputView::on_comboBox_L_currentIndexChanged(int index)
{
    if (!editsEnabled || !loaded())
        return;
    record().lowCutType = index;
    chart->setLowCutType(index);
    send(CMD_LOW_CUT_TYPE);
    mirror([](Input_Param &p, const Input_Param &r) { p.lowCutType = r.lowCutType; });
}

void InputView::on_comboBox_H_currentIndexChanged(int index)
{
    if (!editsEnabled || !loaded())
        return;
    record().highCutType = index;
    chart->setHighCutType(index);
    send(CMD_HIGH_CUT_TYPE);
    mirror([](Input_Param &p, const Input_Param &r) { p.highCutType = r.highCutType; });
}

void InputView::on_horizontalSlider_LCut_valueChanged(int v)
{
    if (!editsEnabled || !loaded())
        return;
    CS::selectHandle(chart, chartmath::LowCutPoint);
    const int hz = chart->setCutSliderPos(0, v);
    if (hz <= 0) {
        // The chart has no axis yet: no frequency to store.
        ZP_LOG() << "cut slider ignored, chart not laid out";
        return;
    }
    record().lowCutFreq = A::freqToValue(hz);
    ui->label_LCut->setText(QString::number(hz) + "Hz");
    send(CMD_LOW_CUT_FREQ);
    mirror([](Input_Param &p, const Input_Param &r) { p.lowCutFreq = r.lowCutFreq; });
}

void InputView::on_horizontalSlider_HCut_valueChanged(int v)
{
    if (!editsEnabled || !loaded())
        return;
    CS::selectHandle(chart, chartmath::HighCutPoint);
    const int hz = chart->setCutSliderPos(1, v);
    if (hz <= 0) {
        // The chart has no axis yet: no frequency to store.
        ZP_LOG() << "cut slider ignored, chart not laid out";
        return;
    }
    record().highCutFreq = A::freqToValue(hz);
    ui->label_HCut->setText(QString::number(hz) + "Hz");
    send(CMD_HIGH_CUT_FREQ);
    mirror([](Input_Param &p, const Input_Param &r) { p.highCutFreq = r.highCutFreq; });
}

void InputView::on_horizontalSlider_Gain_valueChanged(int v)
{
    if (!editsEnabled || !loaded())
        return;
    record().inputGain = v;
    ui->label_Gain->setText(A::inputGainText(v));
    send(CMD_INPUT_GAIN);
    mirror([](Input_Param &p, const Input_Param &r) { p.inputGain = r.inputGain; });
}

void InputView::on_horizontalSlider_Delay_valueChanged(int v)
{
    if (!editsEnabled || !loaded())
        return;
    record().delay = v;
    ui->label_Delay->setText(QString::number(double(float(v) * 0.4f), 'f', 1) + "ms");
    send(CMD_DELAY, 0);
}

void InputView::on_horizontalSlider_Pan_valueChanged(int v)
{
    if (!editsEnabled || !loaded())
        return;
    record().pan = v;
    ui->label_PAN->setText(A::panText(v));
    send(CMD_PAN);
}

void InputView::on_horizontalSlider_MFX_valueChanged(int v)
{
    if (!ui->horizontalSlider_MFX->hasFocus() || !loaded())
        return;
    record().feedBackSelect = v;
    ui->label_MFX->setText(A::feedBackText(v));
    send(CMD_FEEDBACK_SELECT);
}

void InputView::gateEdit(int Input_Param::*field, int v, QLabel *label, const QString &text)
{
    if (!editsEnabled || !loaded())
        return;
    record().*field = v;
    label->setText(text);
    send(CMD_GATE);
    mirror([field](Input_Param &p, const Input_Param &r) { p.*field = r.*field; });
}

void InputView::compEdit(int Input_Param::*field, int v, QLabel *label, const QString &text)
{
    if (!editsEnabled || !loaded())
        return;
    record().*field = v;
    label->setText(text);
    send(CMD_COMPRESSOR);
    mirror([field](Input_Param &p, const Input_Param &r) { p.*field = r.*field; });
}

void InputView::on_horizontalSlider_Start_time_Gate_valueChanged(int v)
{
    gateEdit(&Input_Param::gateAttack, v, ui->label_Start_time_Gate, CS::gateMsText(v));
}

void InputView::on_horizontalSlider_release_Gate_valueChanged(int v)
{
    gateEdit(&Input_Param::gateRelease, v, ui->label_release_Gate, CS::gateMsText(v));
}

void InputView::on_horizontalSlider_Limiter_Gate_valueChanged(int v)
{
    gateEdit(&Input_Param::gateThreshold, v, ui->label_Limiter_Gate, CS::gateThresholdText(v));
}

void InputView::on_horizontalSlider_Hold_valueChanged(int v)
{
    gateEdit(&Input_Param::gateHold, v, ui->label_Hold, CS::gateMsText(v));
}

void InputView::on_horizontalSlider_Start_time_valueChanged(int v)
{
    compEdit(&Input_Param::compAttack, v, ui->label_Start_time_Comp, CS::compAttackText(v));
}

void InputView::on_horizontalSlider_release_valueChanged(int v)
{
    compEdit(&Input_Param::compRelease, v, ui->label_release_Comp, CS::compReleaseText(v));
}

void InputView::on_horizontalSlider_Limiter_valueChanged(int v)
{
    compEdit(&Input_Param::compThreshold, v, ui->label_Limiter_Comp, A::thresholdText(v));
}

void InputView::on_horizontalSlider_ratio_valueChanged(int v)
{
    compEdit(&Input_Param::compRatio, v, ui->label_ratio_Comp, A::ratioText(v));
}

void InputView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    ZP_LOG() << "输出增益：" << v;
    compEdit(&Input_Param::compGain, v, ui->label_Gain_Comp, A::faderText(v));
}

void InputView::fxSend(int engine, int v)
{
    if (!editsEnabled || !loaded())
        return;
    record().fxSendLevel[engine] = v;
    A::setFaderLabel(fxRow(engine).value, v);
    send(CMD_FX_SEND_LEVEL, engine);
    mirror([engine](Input_Param &p, const Input_Param &r) { p.fxSendLevel[engine] = r.fxSendLevel[engine]; });
}

void InputView::on_horizontalSlider_EFF1_VOL_SEND_valueChanged(int v) { fxSend(0, v); }
void InputView::on_horizontalSlider_EFF2_VOL_SEND_valueChanged(int v) { fxSend(1, v); }
void InputView::on_horizontalSlider_EFF3_VOL_SEND_valueChanged(int v) { fxSend(2, v); }
void InputView::on_horizontalSlider_EFF4_VOL_SEND_valueChanged(int v) { fxSend(3, v); }

void InputView::allButtonSlot_SW(int id)
{
    if (!editsEnabled || !loaded())
        return;
    Input_Param &r = record();
    using PageRules::toggled;
    if (id == 0) {
        r.assignLeft = toggled(r.assignLeft);
        send(CMD_ASSIGN_L, 0);
    } else if (id == 1) {
        r.assignRight = toggled(r.assignRight);
        send(CMD_ASSIGN_R, 1);
    } else if (id >= 2 && id <= 5) {
        const int k = id - 2;
        r.subAssign[k] = toggled(r.subAssign[k]);
        send(CMD_SUB_ASSIGN, k);
        mirror([k](Input_Param &p, const Input_Param &s) { p.subAssign[k] = s.subAssign[k]; });
    } else if (id >= 6 && id <= 13) {
        const int n = id - 6;
        r.auxSendLevel[n] = auxRow(n).slider->value();
        send(CMD_AUX_SEND_LEVEL, n);
        mirror([n](Input_Param &p, const Input_Param &s) { p.auxSendLevel[n] = s.auxSendLevel[n]; });
    } else if (id == 100) {
        r.eqOn = toggled(r.eqOn);
        ZP_LOG() << "经过";
        send(CMD_EQ_SWITCH);
        mirror([](Input_Param &p, const Input_Param &s) { p.eqOn = s.eqOn; });
    } else if (id == 101) {
        r.compOn = toggled(r.compOn);
        send(CMD_COMP_SWITCH);
        mirror([](Input_Param &p, const Input_Param &s) { p.compOn = s.compOn; });
    } else if (id >= 102 && id <= 109) {
        const int n = id - 102;
        r.auxPreFader[n] = toggled(r.auxPreFader[n]);
        send(CMD_AUX_PRE_FADER, n);
        mirror([n](Input_Param &p, const Input_Param &s) { p.auxPreFader[n] = s.auxPreFader[n]; });
    } else if (id == 120 || id == 122) {
        r.lowShelf = id == 120 ? 127 : 0;
        send(CMD_EQ_LOW_SHELF);
        mirror([](Input_Param &p, const Input_Param &s) { p.lowShelf = s.lowShelf; });
    } else if (id == 121 || id == 123) {
        r.highShelf = id == 121 ? 127 : 0;
        send(CMD_EQ_HIGH_SHELF);
        mirror([](Input_Param &p, const Input_Param &s) { p.highShelf = s.highShelf; });
    } else if (id == 124) {
        if (!PageRules::confirmPhantom(this))
            return;
        r.phantom48V = toggled(r.phantom48V);
        send(CMD_PHANTOM_48V);
        mirror([](Input_Param &p, const Input_Param &s) { p.phantom48V = s.phantom48V; });
    } else if (id == 125) {
        r.gateOn = toggled(r.gateOn);
        send(CMD_GATE_SWITCH);
        mirror([](Input_Param &p, const Input_Param &s) { p.gateOn = s.gateOn; });
    } else if (id == 126) {
        if (!PageRules::confirmLink(this))
            return;
        toggleLink();
    } else if (id == 127) {
        ZP_LOG() << "相位数值：" << r.phaseInvert;
        r.phaseInvert = toggled(r.phaseInvert);
        send(CMD_PHASE);
    }
    updateControl(id);
}

void InputView::toggleLink()
{
    const int c = channel;
    Input_Param &r = record();
    int q = -1;
    if (r.linkPartner == 100) {
        if (A::linkMode == 0) {
            q = (c % 2 == 0) ? c + 1 : c - 1;
        } else if (A::linkMode == 1) {
            const int h = (A::lastInputChannel + 1) / 2;
            q = c < h ? c + h : c - h;
        }
        if (!A::checkIndex(q, 0, A::lastInputChannel, "link pair channel"))
            return;
        r.linkPartner = q;
    } else {
        // Unlink the partner that is stored, whatever the link mode is now.
        if (Input_Param *partner = CS::linkPartner(c))
            q = int(partner - A::inputParams);
        r.linkPartner = 100;
    }
    if (q >= 0) {
        Input_Param &pair = A::inputParams[q];
        const int left = pair.assignLeft, right = pair.assignRight, pan = pair.pan, delay = pair.delay;
        pair = r;
        pair.assignLeft = left;
        pair.assignRight = right;
        pair.pan = pan;
        pair.delay = delay;
        pair.linkPartner = r.linkPartner == 100 ? 100 : c;
    }
    send(CMD_LINK_PAIR);
}

// ---- chart edits, navigation, dialogs ----

void InputView::setEQParam(const GEQ_Param &p)
{
    if (!loaded())
        return;
    editsEnabled = false;
    Input_Param &r = record();
    if (p.index >= 0 && p.index < CS::EqBands) {
        const int b = p.index;
        r.eqFreq[b] = A::freqToValue(p.freq);
        r.eqGain[b] = A::gainToValue(p.gain);
        r.eqQ[b] = CS::chartQValue(p.q);
        applyBandGain(b, false);
        applyBandFreq(b, p.freq, false);
        applyBandQ(b, p.q, false);
        mirror([b](Input_Param &q, const Input_Param &s) {
            q.eqGain[b] = s.eqGain[b];
            q.eqQ[b] = s.eqQ[b];
            q.eqFreq[b] = s.eqFreq[b];
        });
    } else if (p.index == chartmath::LowCutPoint) {
        r.lowCutFreq = A::freqToValue(p.freq);
        ui->horizontalSlider_LCut->setValue(chart->cutSliderPos(0));
        ui->label_LCut->setText(QString::number(p.freq) + "Hz");
        send(CMD_LOW_CUT_FREQ);
        mirror([](Input_Param &q, const Input_Param &s) { q.lowCutFreq = s.lowCutFreq; });
    } else if (p.index == chartmath::HighCutPoint) {
        r.highCutFreq = A::freqToValue(p.freq);
        ui->horizontalSlider_HCut->setValue(chart->cutSliderPos(1));
        ui->label_HCut->setText(QString::number(p.freq) + "Hz");
        send(CMD_HIGH_CUT_FREQ);
        mirror([](Input_Param &q, const Input_Param &s) { q.highCutFreq = s.highCutFreq; });
    }
    editsEnabled = true;
}

void InputView::updateCutControls()
{
    if (!loaded())
        return;
    editsEnabled = false;
    const Input_Param &r = record();
    ui->label_LCut->setText(QString::number(A::valueToFreq(r.lowCutFreq)) + "Hz");
    ui->label_HCut->setText(QString::number(A::valueToFreq(r.highCutFreq)) + "Hz");
    ui->horizontalSlider_LCut->setValue(chart->cutSliderPos(0));
    ui->horizontalSlider_HCut->setValue(chart->cutSliderPos(1));
    editsEnabled = true;
}

void InputView::allPushButtonSLot(int index)
{
    if (index < 0 || index > 4)
        return;
    editsEnabled = false;
    QScrollBar *bar = ui->scrollArea->horizontalScrollBar();
    const int maximum = bar->maximum();
    const int margin = ui->scrollAreaWidgetContents->layout()->contentsMargins().left();
    for (int i = 0; i < 5; ++i)
        sectionButton(i)->setEnabled(true);
    sectionButton(index)->setEnabled(false);
    QWidget *frames[5] = {ui->frame_CH, ui->frame_EQ, ui->frame_send, ui->frame_Gate, ui->frame_limiter};
    int target = 0;
    if (index > 0) {
        const int x = frames[index]->x();
        target = x < maximum ? x - margin : maximum;
    }
    bar->setValue(target);
    editsEnabled = true;
}

void InputView::ScrollBarValueChanged(int value)
{
    if (!editsEnabled)
        return;
    const int maximum = ui->scrollArea->horizontalScrollBar()->maximum();
    const int margin = ui->scrollAreaWidgetContents->layout()->contentsMargins().left();
    for (int i = 0; i < 5; ++i)
        sectionButton(i)->setEnabled(true);
    if (value == maximum)
        ui->pushButton_comp->setEnabled(false);
    else if (value < ui->frame_EQ->x() - margin)
        ui->pushButton_setting->setEnabled(false);
    else if (value < ui->frame_send->x() - margin)
        ui->pushButton_EQ->setEnabled(false);
    else if (value < ui->frame_Gate->x() - margin)
        ui->pushButton_send->setEnabled(false);
}

void InputView::Copy_Slot()
{
    copyDialog->exec();
}

void InputView::on_toolButton_Expand_clicked()
{
    bridgeDialog->exec();
}

// ---- console changes ----

void InputView::setSynchronized(int code, int ch, int d1, int, int, int, int) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch, int d1, int, int, int) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch, int d1, int, int) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch, int d1, int) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch, int d1) { handleSynchronized(code, ch, d1); }
void InputView::setSynchronized(int code, int ch) { handleSynchronized(code, ch, 0); }

void InputView::refreshBandFromRecord(int band)
{
    const Input_Param &r = record();
    CS::selectHandle(chart, band);
    const float gain = A::valueToGain(r.eqGain[band]);
    showBandGain(band, gain);
    chart->setSelectedGain(gain);
    const float freq = float(A::valueToFreq(r.eqFreq[band]));
    showBandFreq(band, freq);
    chart->setSelectedFreq(freq);
    const float q = float(r.eqQ[band]) / 10;
    showBandQ(band, q);
    chart->setSelectedQ(q);
}

void InputView::handleSynchronized(int code, int ch, int d1)
{
    if (ch < 0 || ch > A::lastInputChannel || channel != A::currentChannel || !loaded())
        return;
    emit synchronized(code, ch, d1);
    editsEnabled = false;
    const Input_Param &r = record();
    const bool linked = ch == channel || A::inputParams[ch].linkPartner == channel;
    const bool own = ch == channel;
    switch (code) {
    case MSG_LOW_CUT_FREQ:
        if (linked) {
            CS::selectHandle(chart, chartmath::LowCutPoint);
            ui->label_LCut->setText(QString::number(r.lowCutFreq) + "Hz");
            chart->setCutFreq(0, r.lowCutFreq);
            ui->horizontalSlider_LCut->setValue(chart->cutSliderPos(0));
        }
        break;
    case MSG_HIGH_CUT_FREQ:
        if (linked) {
            CS::selectHandle(chart, chartmath::HighCutPoint);
            ui->label_HCut->setText(QString::number(r.highCutFreq) + "Hz");
            chart->setCutFreq(1, r.highCutFreq);
            ui->horizontalSlider_HCut->setValue(chart->cutSliderPos(1));
        }
        break;
    case MSG_LOW_CUT_TYPE:
        if (linked) {
            ui->comboBox_L->setCurrentIndex(r.lowCutType);
            chart->setLowCutType(r.lowCutType);
        }
        break;
    case MSG_HIGH_CUT_TYPE:
        if (linked) {
            ui->comboBox_H->setCurrentIndex(r.highCutType);
            chart->setHighCutType(r.highCutType);
        }
        break;
    case MSG_EQ_SWITCH:
        if (linked)
            updateControl(100);
        break;
    case MSG_EQ_BAND:
        if (linked && A::checkIndex(d1, 0, CS::EqBands - 1, "EQ band"))
            refreshBandFromRecord(d1);
        break;
    case MSG_COMP_SWITCH:
        if (linked)
            updateControl(101);
        break;
    case MSG_COMPRESSOR:
        if (linked) {
            CS::showComp(comp, r);
            allButtonType(r.compType);
        }
        break;
    case MSG_GATE_SWITCH:
        if (linked)
            updateControl(125);
        break;
    case MSG_GATE:
        if (linked)
            CS::showGate(gate, r);
        break;
    case MSG_DELAY:
        if (linked) {
            ui->label_Delay->setText(QString::number(double(float(r.delay) * 0.4f), 'f', 1) + "ms");
            ui->horizontalSlider_Delay->setValue(r.delay);
        }
        break;
    case MSG_EQ_SHELF:
        if (linked) {
            if (d1 == 0)
                updateControl(120);
            else if (d1 == 1)
                updateControl(121);
            else
                A::checkIndex(d1, 0, 1, "shelf side");
        }
        break;
    case MSG_PAN:
        ui->horizontalSlider_Pan->setValue(r.pan);
        ui->label_PAN->setText(A::panText(r.pan));
        break;
    case MSG_FX_SEND_LEVEL:
        if (linked && A::checkIndex(d1, 0, 3, "effect engine"))
            CS::showSendLevel(fxRow(d1), r.fxSendLevel[d1], false);
        break;
    case MSG_MAIN_ASSIGN:
        if (linked && A::checkIndex(d1, 0, 1, "assign side"))
            updateControl(d1);
        break;
    case MSG_SUB_ASSIGN:
        if (linked && A::checkIndex(d1, 0, 3, "sub group"))
            updateControl(d1 + 2);
        break;
    case MSG_AUX_SEND_LEVEL:
        if (linked && A::checkIndex(d1, 0, 7, "aux bus"))
            CS::showSendLevel(auxRow(d1), r.auxSendLevel[d1], true);
        break;
    case MSG_AUX_PRE_FADER:
        if (linked && A::checkIndex(d1, 0, 7, "aux bus"))
            A::setSwitchStyleFlat(r.auxPreFader[d1], auxRow(d1).prePost);
        break;
    case MSG_PHANTOM_48V:
        if (linked)
            updateControl(124);
        break;
    case MSG_FEEDBACK_SELECT:
        if (own) {
            ui->horizontalSlider_MFX->setValue(r.feedBackSelect);
            ui->label_MFX->setText(A::feedBackText(r.feedBackSelect));
        }
        break;
    case MSG_PHASE:
        if (own)
            updateControl(127);
        break;
    case MSG_INPUT_GAIN:
        if (linked) {
            ui->label_Gain->setText(A::inputGainText(r.inputGain));
            ui->horizontalSlider_Gain->setValue(r.inputGain);
        }
        break;
    case MSG_DATA:
        if (d1 == DATA_FX_SEND_ROW) {
            for (int n = 0; n < 4; ++n)
                CS::showSendLevel(fxRow(n), r.fxSendLevel[n], false);
        } else if (d1 == DATA_AUX_SEND_ROW) {
            for (int n = 0; n < 8; ++n)
                CS::showSendLevel(auxRow(n), r.auxSendLevel[n], true);
        } else if (d1 == DATA_EQ_BLOCK) {
            reloadEQ();
        }
        break;
    case MSG_LINK_PAIR:
        updateControl(126);
        break;
    default:
        break;
    }
    editsEnabled = true;
}

// ---- texts ----

void InputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void InputView::retranslate()
{
    if (loaded()) {
        const Input_Param &r = record();
        A::setSwitchStyle(r.eqOn, ui->toolButton_eq_sw);
        A::setSwitchStyleByte(quint8(r.compOn), ui->toolButton_comp_sw);
        A::setSwitchStyleByte(quint8(r.gateOn), ui->toolButton_gate_sw);
        for (int i = 0; i < 8; ++i)
            A::setSwitchStyleFlat(r.auxPreFader[i], auxRow(i).prePost);
    }

    const QVector<const char *> auxTitles = CS::auxRowTitles(A::mixerModel);
    if (!auxTitles.isEmpty()) {
        for (int n = CS::effectRowsShown(A::mixerModel); n < 4; ++n)
            CS::hideRow(fxRow(n));
        for (int n = auxTitles.size(); n < 8; ++n)
            CS::hideRow(auxRow(n));
    }

    ui->label_CH->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "通道设定")));
    ui->pushButton_setting->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "通道设定")));
    ui->pushButton_comp->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压限器")));
    ui->label_T_COMP->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压限器")));
    ui->pushButton_EQ->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "均衡器")));
    ui->label_T_EQ->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "均衡器")));
    ui->pushButton_gate->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "噪声门")));
    ui->label_T_GATE->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "噪声门")));
    ui->pushButton_send->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "音量发送")));
    ui->label_T_SEND->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "音量发送")));
    ui->toolButton_Copy->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "复制")));
    ui->toolButton_Expand->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "扩展")));
    bridgeDialog->retranslate();
    ui->label_T_Fx1->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "效果1:")));
    ui->label_T_Fx2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "效果2:")));
    ui->label_T_Fx3->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "效果3:")));
    ui->label_T_Fx4->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "效果4:")));
    for (int n = 0; n < auxTitles.size() && n < 8; ++n)
        auxRow(n).title->setText(trLabel(auxTitles[n]));
    ui->label_T_GAIN->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "增益(dB)：")));
    ui->label_T_FREQ->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "频率(Hz)：")));
    ui->label_T_Q->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "Q：")));
    ui->label_T_ATTACK->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "启动时间：")));
    ui->label_T_ATTACK_2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "启动时间：")));
    ui->label_T_HOLD->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "保持时间：")));
    ui->label_T_RELEASE->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "释放时间：")));
    ui->label_T_RELEASE_2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "释放时间：")));
    ui->label_T_LIMIT->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")));
    ui->label_T_LIMIT_2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压缩阀值：")));
    ui->label_T_OUTGAIN->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "输出增益：")));
    ui->label_T_RATIO->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "压缩比率：")));
    ui->label_T_HPF->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "高通：")));
    ui->label_T_LPF->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "低通：")));
    ui->label_T_GAIN_2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "增益：")));
    ui->label_T_Delay->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "延时：")));
    ui->label_T_PAN->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "声像：")));
    ui->label_T_MFX->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "反馈抑制:")));
    ui->toolButton_compType1->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "硬压")));
    ui->toolButton_compType2->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "中等")));
    ui->toolButton_compType3->setText(trLabel(QT_TRANSLATE_NOOP("QLabel", "软压")));
}
