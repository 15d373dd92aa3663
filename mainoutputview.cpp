#include "mainoutputview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalMapper>
#include <QSlider>
#include <QToolButton>

#include "bridge.h"
#include "chartview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "log.h"
#include "mainoutputviewform.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;

MainOutputView::MainOutputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , ui(new Ui_MainOutputView)
    , switchGroup(nullptr)
    , compTypeGroup(nullptr)
    , sectionMapper(nullptr)
    , gainSliderMapper(nullptr)
    , gainEditMapper(nullptr)
    , freqEditMapper(nullptr)
    , qBoxMapper(nullptr)
    , bridge(nullptr)
    , recordIndex(-1)
    , editEnabled(false)
{
    ui->setupUi(this);
    const DC::EqWidgets eqWidgets = DC::outputEqWidgets(this, Bands);

    hooks.editsEnabled = &editEnabled;
    hooks.record = [this] { return record(); };
    hooks.send = [this](int command, int type) { send(command, type); };
    switchGroup = new QButtonGroup(this);
    DC::OutputWidgets widgets;
    widgets.switches[2] = ui->toolButton_eq_sw;
    widgets.switches[3] = ui->toolButton_comp_sw;
    widgets.switches[4] = ui->toolButton_Phase;
    widgets.delay[0] = ui->horizontalSlider_Delay_L;
    widgets.delay[1] = ui->horizontalSlider_Delay_R;
    widgets.delayLabel[0] = ui->label_Delay_L;
    widgets.delayLabel[1] = ui->label_Delay_R;
    widgets.comp = DC::compSectionOf(ui);
    bus.init(this, chart, eqWidgets, widgets, switchGroup, hooks);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    const DC::BandMappers mappers = DC::mapBandWidgets(this, eqWidgets);
    gainSliderMapper = mappers.gainSlider;
    gainEditMapper = mappers.gainEdit;
    freqEditMapper = mappers.freqEdit;
    qBoxMapper = mappers.qBox;
    compTypeGroup = DC::compTypeButtons(this, DC::compSectionOf(ui));

    editEnabled = true;
    connect(ui->scrollArea->horizontalScrollBar(), SIGNAL(valueChanged(int)), this,
            SLOT(ScrollBarValueChanged(int)));
    sectionMapper = new QSignalMapper(this);
    A::mapButton(ui->pushButton_EQ, sectionMapper, 0);
    A::mapButton(ui->pushButton_comp, sectionMapper, 1);
    connect(sectionMapper, SIGNAL(mapped(int)), this, SLOT(allPushButtonSLot(int)));
    sections.init(ui->scrollArea, {ui->pushButton_EQ, ui->pushButton_comp},
                  {ui->frame_EQ, ui->frame_limiter}, &editEnabled);
    sections.markEverySection(true);

    bridge = new Bridge(this);
    connect(bridge, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(synchronized(int,int,int)), bridge, SLOT(setSynchronized(int,int,int)));

    ui->scrollArea->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
}

MainOutputView::~MainOutputView()
{
    delete ui;
}

// ---- helpers ----

Output_Param *MainOutputView::record() const
{
    return loaded() ? &A::outputParams[recordIndex] : nullptr;
}

void MainOutputView::send(int command, int type)
{
    const FramePair pair = CS::command(command, A::subChannel1 + recordIndex, type);
    emit CommunicationWrite(pair.ack, pair.frame);
}

void MainOutputView::showPan()
{
    const Output_Param *r = record();
    ui->horizontalSlider_Pan->setValue(r->pan);
    ui->label_PAN->setText(A::panText(r->pan));
}

// ---- operations of the home page ----

void MainOutputView::hideExpand()
{
    ui->toolButton_Expand->hide();
}

void MainOutputView::showExpand()
{
    ui->toolButton_Expand->show();
}

void MainOutputView::focusBand(int band)
{
    bus.eq.focusBand(band);
}

bool MainOutputView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        bus.eq.focusIn(watched);
    return false;
}

void MainOutputView::loadChannel(int ch)
{
    if (ch != A::mainChannel || A::mainChannel < A::subChannel1) {
        ZP_LOG() << "no main bus at " << ch << " to load";
        return;
    }
    DC::Muted muted(&editEnabled);
    setFocus(Qt::OtherFocusReason);
    recordIndex = ch - A::subChannel1;
    bus.load(true, true);
    showPan();
    bus.eq.endLoad();
}

void MainOutputView::reloadEQ()
{
    bus.eq.reload();
}

void MainOutputView::setEQParam(const GEQ_Param &param)
{
    bus.eq.setEQParam(param);
}

void MainOutputView::updateCutControls()
{
    bus.eq.updateCutControls();
}

void MainOutputView::updateControl(int id)
{
    bus.refreshSwitch(id);
}

// ---- band operations ----

void MainOutputView::sendBandGain(int band, bool updateChart)
{
    bus.eq.sendBandGain(band, updateChart);
}

void MainOutputView::sendBandFreq(int band, int hz, bool updateChart)
{
    bus.eq.sendBandFreq(band, hz, updateChart);
}

void MainOutputView::sendBandQ(int band, float q, bool updateChart)
{
    bus.eq.sendBandQ(band, q, updateChart);
}

void MainOutputView::setBandGainText(int band, float dB)
{
    bus.eq.showBandGain(band, dB);
}

void MainOutputView::setBandFreqText(int band, float hz)
{
    bus.eq.showBandFreq(band, hz);
}

void MainOutputView::setBandQ(int band, float q)
{
    bus.eq.showBandQ(band, q);
}

// ---- edits ----

void MainOutputView::all_Slider_DB_slot(int band)
{
    bus.bandSliderMoved(band);
}

void MainOutputView::all_LineEdit_DB_slot(int band) { bus.eq.bandGainText(band); }
void MainOutputView::all_LineEdit_Freq_slot(int band) { bus.eq.bandFreqText(band); }
void MainOutputView::all_DoubleSpinBox_Q_slot(int band) { bus.eq.bandQBox(band); }
void MainOutputView::on_comboBox_L_currentIndexChanged(int index) { bus.eq.cutType(0, index); }
void MainOutputView::on_comboBox_H_currentIndexChanged(int index) { bus.eq.cutType(1, index); }
void MainOutputView::on_horizontalSlider_LCut_valueChanged(int v) { bus.eq.cutSlider(0, v); }
void MainOutputView::on_horizontalSlider_HCut_valueChanged(int v) { bus.eq.cutSlider(1, v); }

void MainOutputView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    // Logged on every move, also while a load or refresh mutes the edits.
    ZP_LOG_AT("mainoutputview.cpp", 2027) << "输出增益：" << v;
    bus.compSlider(DC::CompGain, ui->horizontalSlider_CompGain, v, false);
}

void MainOutputView::on_horizontalSlider_Start_time_valueChanged(int v)
{
    bus.compSlider(DC::CompAttack, ui->horizontalSlider_Start_time, v, true);
}

void MainOutputView::on_horizontalSlider_release_valueChanged(int v)
{
    bus.compSlider(DC::CompRelease, ui->horizontalSlider_release, v, true);
}

void MainOutputView::on_horizontalSlider_Limiter_valueChanged(int v)
{
    bus.compSlider(DC::CompThreshold, ui->horizontalSlider_Limiter, v, true);
}

void MainOutputView::on_horizontalSlider_ratio_valueChanged(int v)
{
    bus.compSlider(DC::CompRatio, ui->horizontalSlider_ratio, v, true);
}

void MainOutputView::on_horizontalSlider_Pan_valueChanged(int v)
{
    if (!ui->horizontalSlider_Pan->hasFocus() || !hooks.editable())
        return;
    record()->pan = v;
    ui->label_PAN->setText(A::panText(v));
    send(CMD_PAN, -1);
}

void MainOutputView::on_horizontalSlider_Delay_L_valueChanged(int v)
{
    bus.delaySlider(0, v);
}

void MainOutputView::on_horizontalSlider_Delay_R_valueChanged(int v)
{
    bus.delaySlider(1, v);
}

void MainOutputView::allButtonType(int type)
{
    bus.dynamics.compType(type);
}

void MainOutputView::allButtonSlot_SW(int id)
{
    bus.switchClicked(id);
}

void MainOutputView::allPushButtonSLot(int id)
{
    sections.select(id);
}

void MainOutputView::ScrollBarValueChanged(int value)
{
    sections.scrolled(value);
}

void MainOutputView::on_toolButton_Expand_clicked()
{
    if (loaded())
        bridge->exec();
}

// ---- console changes ----

void MainOutputView::setSynchronized(int code, int ch, int value, int, int, int, int)
{
    if (ch != A::mainChannel || !loaded() || A::mainChannel != A::currentChannel)
        return;
    emit synchronized(code, ch, value);
    DC::Muted muted(&editEnabled);
    const bool own = true;
    if (bus.refresh(code, value, own))
        return;
    switch (code) {
    case MSG_DELAY:
        bus.showDelay(0);
        bus.showDelay(1);
        break;
    case MSG_PAN:
        showPan();
        break;
    default:
        break;
    }
}

// ---- texts ----

void MainOutputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void MainOutputView::retranslate()
{
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    if (const Output_Param *r = record()) {
        A::setSwitchStyle(r->eqOn, ui->toolButton_eq_sw);
        A::setSwitchStyleByte(quint8(r->compOn), ui->toolButton_comp_sw);
    }
    ui->pushButton_comp->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->pushButton_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    bridge->retranslate();
    ui->label_T_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_COMP->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_T_Q->setText(QCoreApplication::translate("QLabel", "Q："));
    ui->label_Gain_T->setText(QCoreApplication::translate("QLabel", "输出增益："));
    ui->label_Attack_T->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_Ratio_T->setText(QCoreApplication::translate("QLabel", "压缩比率："));
    ui->label_Release_T->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_Limit_T->setText(QCoreApplication::translate("QLabel", "压缩阀值："));
    ui->label_T_HPF->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_T_LPF->setText(QCoreApplication::translate("QLabel", "低通："));
    ui->label_T_PAN->setText(QCoreApplication::translate("QLabel", "声像："));
    ui->label_T_DELAY_L->setText(QCoreApplication::translate("QLabel", "延时-左："));
    ui->label_T_DELAY_R->setText(QCoreApplication::translate("QLabel", "延时-右："));
    ui->toolButton_compType1->setText(QCoreApplication::translate("QLabel", "硬压"));
    ui->toolButton_compType2->setText(QCoreApplication::translate("QLabel", "中等"));
    ui->toolButton_compType3->setText(QCoreApplication::translate("QLabel", "软压"));
}
