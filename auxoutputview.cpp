#include "auxoutputview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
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
#include "auxoutputviewform.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;

AuxOutputView::AuxOutputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , ui(new Ui_AuxOutputView)
    , switchGroup(nullptr)
    , compTypeGroup(nullptr)
    , gainSliderMapper(nullptr)
    , gainEditMapper(nullptr)
    , freqEditMapper(nullptr)
    , qBoxMapper(nullptr)
    , bridge(nullptr)
    , busIndex(-1)
    , editEnabled(false)
{
    ui->setupUi(this);
    const DC::EqWidgets eqWidgets = DC::outputEqWidgets(this, Bands);

    hooks.editsEnabled = &editEnabled;
    hooks.record = [this] { return record(); };
    hooks.send = [this](int command, int type) { send(command, type); };
    switchGroup = new QButtonGroup(this);
    bus.init(this, chart, eqWidgets, DC::outputWidgetsOf(ui), switchGroup, hooks);
    connect(switchGroup, SIGNAL(buttonClicked(int)), this, SLOT(allButtonSlot_SW(int)));

    const DC::BandMappers mappers = DC::mapBandWidgets(this, eqWidgets);
    gainSliderMapper = mappers.gainSlider;
    gainEditMapper = mappers.gainEdit;
    freqEditMapper = mappers.freqEdit;
    qBoxMapper = mappers.qBox;
    compTypeGroup = DC::compTypeButtons(this, DC::compSectionOf(ui));

    editEnabled = true;

    bridge = new Bridge(this);
    connect(bridge, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(synchronized(int,int,int)), bridge, SLOT(setSynchronized(int,int,int)));

    ui->scrollArea->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
    // This page offers no copy.
    ui->toolButton_Copy->hide();
}

AuxOutputView::~AuxOutputView()
{
    delete ui;
}

// ---- helpers ----

Output_Param *AuxOutputView::record() const
{
    return loaded() ? &A::outputParams[busIndex] : nullptr;
}

void AuxOutputView::send(int command, int type)
{
    const FramePair pair = CS::command(command, A::subChannel1 + busIndex, type);
    emit CommunicationWrite(pair.ack, pair.frame);
}

bool AuxOutputView::pair() const
{
    return A::subChannel1 + busIndex >= A::firstAuxPairChannel;
}

// A pair has a left and a right delay, a single bus one delay.
void AuxOutputView::showDelayRows()
{
    const bool both = pair();
    ui->label_T_DELAY_R->setVisible(both);
    ui->label_Delay_R->setVisible(both);
    ui->horizontalSlider_Delay_R->setVisible(both);
    ui->label_T_DELAY_L->setText(both ? QCoreApplication::translate("QLabel", "延时-左：")
                                      : QCoreApplication::translate("QLabel", "延时："));
}

// ---- operations of the home page ----

void AuxOutputView::hideExpand()
{
    ui->toolButton_Expand->hide();
}

void AuxOutputView::showExpand()
{
    ui->toolButton_Expand->show();
}

void AuxOutputView::focusBand(int band)
{
    bus.eq.focusBand(band);
}

bool AuxOutputView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        bus.eq.focusIn(watched);
    return false;
}

void AuxOutputView::loadChannel(int ch)
{
    if (ch < A::auxChannel1 || ch > A::lastAuxChannel) {
        ZP_LOG() << "no aux bus " << ch << " to load";
        return;
    }
    DC::Muted muted(&editEnabled);
    setFocus(Qt::OtherFocusReason);
    busIndex = ch - A::subChannel1;
    showDelayRows();
    bus.load(true, pair());
    bus.eq.endLoad();
}

void AuxOutputView::reloadEQ()
{
    bus.eq.reload();
}

void AuxOutputView::setEQParam(const GEQ_Param &param)
{
    bus.eq.setEQParam(param);
}

void AuxOutputView::updateCutControls()
{
    bus.eq.updateCutControls();
}

void AuxOutputView::updateControl(int id)
{
    bus.refreshSwitch(id);
}

// ---- band operations ----

void AuxOutputView::sendBandGain(int band, bool updateChart)
{
    bus.eq.sendBandGain(band, updateChart);
}

void AuxOutputView::sendBandFreq(int band, int hz, bool updateChart)
{
    bus.eq.sendBandFreq(band, hz, updateChart);
}

void AuxOutputView::sendBandQ(int band, float q, bool updateChart)
{
    bus.eq.sendBandQ(band, q, updateChart);
}

void AuxOutputView::setBandGainText(int band, float dB)
{
    bus.eq.showBandGain(band, dB);
}

void AuxOutputView::setBandFreqText(int band, float hz)
{
    bus.eq.showBandFreq(band, hz);
}

void AuxOutputView::setBandQ(int band, float q)
{
    bus.eq.showBandQ(band, q);
}

// ---- edits ----

void AuxOutputView::all_Slider_DB_slot(int band)
{
    bus.bandSliderMoved(band);
}

void AuxOutputView::all_LineEdit_DB_slot(int band) { bus.eq.bandGainText(band); }
void AuxOutputView::all_LineEdit_Freq_slot(int band) { bus.eq.bandFreqText(band); }
void AuxOutputView::all_DoubleSpinBox_Q_slot(int band) { bus.eq.bandQBox(band); }
void AuxOutputView::on_comboBox_L_currentIndexChanged(int index) { bus.eq.cutType(0, index); }
void AuxOutputView::on_comboBox_H_currentIndexChanged(int index) { bus.eq.cutType(1, index); }
void AuxOutputView::on_horizontalSlider_LCut_valueChanged(int v) { bus.eq.cutSlider(0, v); }
void AuxOutputView::on_horizontalSlider_HCut_valueChanged(int v) { bus.eq.cutSlider(1, v); }

void AuxOutputView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    bus.compSlider(DC::CompGain, ui->horizontalSlider_CompGain, v, false);
}

void AuxOutputView::on_horizontalSlider_Start_time_valueChanged(int v)
{
    bus.compSlider(DC::CompAttack, ui->horizontalSlider_Start_time, v, true);
}

void AuxOutputView::on_horizontalSlider_release_valueChanged(int v)
{
    bus.compSlider(DC::CompRelease, ui->horizontalSlider_release, v, true);
}

void AuxOutputView::on_horizontalSlider_Limiter_valueChanged(int v)
{
    bus.compSlider(DC::CompThreshold, ui->horizontalSlider_Limiter, v, true);
}

void AuxOutputView::on_horizontalSlider_ratio_valueChanged(int v)
{
    bus.compSlider(DC::CompRatio, ui->horizontalSlider_ratio, v, true);
}

void AuxOutputView::on_horizontalSlider_Delay_L_valueChanged(int v)
{
    bus.delaySlider(0, v);
}

void AuxOutputView::on_horizontalSlider_Delay_R_valueChanged(int v)
{
    bus.delaySlider(1, v);
}

void AuxOutputView::allButtonType(int type)
{
    bus.dynamics.compType(type);
}

void AuxOutputView::allButtonSlot_SW(int id)
{
    bus.switchClicked(id);
}

void AuxOutputView::on_toolButton_Expand_clicked()
{
    if (loaded())
        bridge->exec();
}

// ---- console changes ----

void AuxOutputView::setSynchronized(int code, int ch, int value, int, int, int, int)
{
    if (ch < A::auxChannel1 || ch > A::lastAuxChannel || !loaded() || A::subChannel1 + busIndex != A::currentChannel)
        return;
    emit synchronized(code, ch, value);
    DC::Muted muted(&editEnabled);
    const bool own = ch - A::subChannel1 == busIndex;
    if (bus.refresh(code, value, own))
        return;
    switch (code) {
    case MSG_DELAY:
        if (own) {
            bus.showDelay(0);
            if (pair())
                bus.showDelay(1);
        }
        break;
    default:
        break;
    }
}

// ---- texts ----

void AuxOutputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void AuxOutputView::retranslate()
{
    if (const Output_Param *r = record()) {
        A::setSwitchStyle(r->eqOn, ui->toolButton_eq_sw);
        A::setSwitchStyleByte(quint8(r->compOn), ui->toolButton_comp_sw);
    }
    bridge->retranslate();
    ui->toolButton_Copy->setText(QCoreApplication::translate("QLabel", "复制"));
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    ui->label_T_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_GAIN->setText(QCoreApplication::translate("QLabel", "增益(dB)："));
    ui->label_T_FREQ->setText(QCoreApplication::translate("QLabel", "频率(Hz)："));
    ui->label_T_Q->setText(QCoreApplication::translate("QLabel", "Q："));
    ui->label_T_HPF->setText(QCoreApplication::translate("QLabel", "高通："));
    ui->label_T_LPF->setText(QCoreApplication::translate("QLabel", "低通："));
    ui->label_Gain_T->setText(QCoreApplication::translate("QLabel", "输出增益："));
    ui->label_Attack_T->setText(QCoreApplication::translate("QLabel", "启动时间："));
    ui->label_Ratio_T->setText(QCoreApplication::translate("QLabel", "压缩比率："));
    ui->label_Release_T->setText(QCoreApplication::translate("QLabel", "释放时间："));
    ui->label_Limit_T->setText(QCoreApplication::translate("QLabel", "压缩阀值："));
    ui->label_T_DELAY_L->setText(loaded() && pair() ? QCoreApplication::translate("QLabel", "延时-左：")
                                                    : QCoreApplication::translate("QLabel", "延时："));
    ui->label_T_DELAY_R->setText(QCoreApplication::translate("QLabel", "延时-右："));
    ui->toolButton_compType1->setText(QCoreApplication::translate("QLabel", "硬压"));
    ui->toolButton_compType2->setText(QCoreApplication::translate("QLabel", "中等"));
    ui->toolButton_compType3->setText(QCoreApplication::translate("QLabel", "软压"));
}
