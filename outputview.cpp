#include "outputview.h"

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
#include "copyview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "log.h"
#include "outputviewform.h"

using A = AllData;
namespace CS = ChannelSections;
namespace DC = DetailCore;

OutputView::OutputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , chart(chart)
    , copyview(nullptr)
    , ui(new Ui_OutputView)
    , switchGroup(nullptr)
    , compTypeGroup(nullptr)
    , sectionMapper(nullptr)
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
    ui->pushButton_setting->setEnabled(false);
    connect(ui->scrollArea->horizontalScrollBar(), SIGNAL(valueChanged(int)), this,
            SLOT(ScrollBarValueChanged(int)));
    sectionMapper = new QSignalMapper(this);
    A::mapButton(ui->pushButton_setting, sectionMapper, 0);
    A::mapButton(ui->pushButton_EQ, sectionMapper, 1);
    A::mapButton(ui->pushButton_comp, sectionMapper, 2);
    connect(sectionMapper, SIGNAL(mapped(int)), this, SLOT(allPushButtonSLot(int)));
    sections.init(ui->scrollArea, {ui->pushButton_setting, ui->pushButton_EQ, ui->pushButton_comp},
                  {nullptr, ui->frame_EQ, ui->frame_limiter}, &editEnabled);
    sections.markEverySection(true);

    bridge = new Bridge(this);
    connect(bridge, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    connect(this, SIGNAL(synchronized(int,int,int)), bridge, SLOT(setSynchronized(int,int,int)));
    copyview = new Copyview(this);
    connect(ui->toolButton_Copy, SIGNAL(clicked()), this, SLOT(Copy_Slot()));
    connect(copyview, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

    ui->scrollArea->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
    // A SUB bus has no frequency shift row on this page.
    ui->label_MF->hide();
    ui->label_T_MF->hide();
    ui->horizontalSlider_MF->hide();
}

OutputView::~OutputView()
{
    delete ui;
}

// ---- helpers ----

Output_Param *OutputView::record() const
{
    return loaded() ? &A::outputParams[busIndex] : nullptr;
}

void OutputView::send(int command, int type)
{
    const FramePair pair = CS::command(command, A::subChannel1 + busIndex, type);
    emit CommunicationWrite(pair.ack, pair.frame);
}

void OutputView::showFeedBack()
{
    const Output_Param *r = record();
    ui->horizontalSlider_MF->setValue(r->feedBackSelect);
    ui->label_MF->setText(A::feedBackText(r->feedBackSelect));
}

// ---- operations of the home page ----

void OutputView::hideExpand()
{
    ui->toolButton_Expand->hide();
}

void OutputView::showExpand()
{
    ui->toolButton_Expand->show();
}

void OutputView::focusBand(int band)
{
    bus.eq.focusBand(band);
}

bool OutputView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        bus.eq.focusIn(watched);
    return false;
}

void OutputView::loadChannel(int ch)
{
    if (ch < A::subChannel1 || ch > A::subChannel4) {
        ZP_LOG() << "no SUB bus " << ch << " to load";
        return;
    }
    DC::Muted muted(&editEnabled);
    setFocus(Qt::OtherFocusReason);
    busIndex = ch - A::subChannel1;
    // A SUB bus has one delay.
    ui->label_T_DELAY_R->hide();
    ui->label_Delay_R->hide();
    ui->horizontalSlider_Delay_R->hide();
    bus.load(true, false);
    showFeedBack();
    bus.eq.endLoad();
}

void OutputView::reloadEQ()
{
    bus.eq.reload();
}

void OutputView::setEQParam(const GEQ_Param &param)
{
    bus.eq.setEQParam(param);
}

void OutputView::updateCutControls()
{
    bus.eq.updateCutControls();
}

void OutputView::updateControl(int id)
{
    bus.refreshSwitch(id);
}

// ---- band operations ----

void OutputView::sendBandGain(int band, bool updateChart)
{
    bus.eq.sendBandGain(band, updateChart);
}

void OutputView::sendBandFreq(int band, int hz, bool updateChart)
{
    bus.eq.sendBandFreq(band, hz, updateChart);
}

void OutputView::sendBandQ(int band, float q, bool updateChart)
{
    bus.eq.sendBandQ(band, q, updateChart);
}

void OutputView::setBandGainText(int band, float dB)
{
    bus.eq.showBandGain(band, dB);
}

void OutputView::setBandFreqText(int band, float hz)
{
    bus.eq.showBandFreq(band, hz);
}

void OutputView::setBandQ(int band, float q)
{
    bus.eq.showBandQ(band, q);
}

// ---- edits ----

void OutputView::all_Slider_DB_slot(int band)
{
    bus.bandSliderMoved(band);
}

void OutputView::all_LineEdit_DB_slot(int band) { bus.eq.bandGainText(band); }
void OutputView::all_LineEdit_Freq_slot(int band) { bus.eq.bandFreqText(band); }
void OutputView::all_DoubleSpinBox_Q_slot(int band) { bus.eq.bandQBox(band); }
void OutputView::on_comboBox_L_currentIndexChanged(int index) { bus.eq.cutType(0, index); }
void OutputView::on_comboBox_H_currentIndexChanged(int index) { bus.eq.cutType(1, index); }
void OutputView::on_horizontalSlider_LCut_valueChanged(int v) { bus.eq.cutSlider(0, v); }
void OutputView::on_horizontalSlider_HCut_valueChanged(int v) { bus.eq.cutSlider(1, v); }

void OutputView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    bus.compSlider(DC::CompGain, ui->horizontalSlider_CompGain, v, false);
}

void OutputView::on_horizontalSlider_Start_time_valueChanged(int v)
{
    bus.compSlider(DC::CompAttack, ui->horizontalSlider_Start_time, v, true);
}

void OutputView::on_horizontalSlider_release_valueChanged(int v)
{
    bus.compSlider(DC::CompRelease, ui->horizontalSlider_release, v, true);
}

void OutputView::on_horizontalSlider_Limiter_valueChanged(int v)
{
    bus.compSlider(DC::CompThreshold, ui->horizontalSlider_Limiter, v, true);
}

void OutputView::on_horizontalSlider_ratio_valueChanged(int v)
{
    bus.compSlider(DC::CompRatio, ui->horizontalSlider_ratio, v, true);
}

void OutputView::on_horizontalSlider_MF_valueChanged(int v)
{
    if (!ui->horizontalSlider_MF->hasFocus() || !hooks.editable())
        return;
    record()->feedBackSelect = v;
    ui->label_MF->setText(A::feedBackText(v));
    send(CMD_FEEDBACK_SELECT, -1);
}

void OutputView::on_horizontalSlider_Delay_L_valueChanged(int v)
{
    bus.delaySlider(0, v);
}

void OutputView::on_horizontalSlider_Delay_R_valueChanged(int v)
{
    bus.delaySlider(1, v);
}

void OutputView::allButtonType(int type)
{
    bus.dynamics.compType(type);
}

void OutputView::allButtonSlot_SW(int id)
{
    bus.switchClicked(id);
}

void OutputView::allPushButtonSLot(int id)
{
    sections.select(id);
}

void OutputView::ScrollBarValueChanged(int value)
{
    sections.scrolled(value);
}

void OutputView::on_toolButton_Expand_clicked()
{
    if (loaded())
        bridge->exec();
}

void OutputView::Copy_Slot()
{
    if (loaded())
        copyview->exec();
}

// ---- console changes ----

void OutputView::setSynchronized(int code, int ch, int value, int, int, int, int)
{
    if (ch < A::subChannel1 || ch > A::subChannel4 || !loaded() || A::subChannel1 + busIndex != A::currentChannel)
        return;
    emit synchronized(code, ch, value);
    DC::Muted muted(&editEnabled);
    const bool own = ch - A::subChannel1 == busIndex;
    if (bus.refresh(code, value, own))
        return;
    switch (code) {
    case MSG_DELAY:
        if (own)
            bus.showDelay(0);
        break;
    case MSG_FEEDBACK_SELECT:
        if (own)
            showFeedBack();
        break;
    default:
        break;
    }
}

// ---- texts ----

void OutputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

void OutputView::retranslate()
{
    ui->toolButton_Expand->setText(QCoreApplication::translate("QLabel", "扩展"));
    if (const Output_Param *r = record()) {
        A::setSwitchStyle(r->eqOn, ui->toolButton_eq_sw);
        A::setSwitchStyleByte(quint8(r->compOn), ui->toolButton_comp_sw);
    }
    ui->label_CH->setText(QCoreApplication::translate("QLabel", "通道设定"));
    ui->pushButton_setting->setText(QCoreApplication::translate("QLabel", "通道设定"));
    ui->pushButton_comp->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->pushButton_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->toolButton_Copy->setText(QCoreApplication::translate("QLabel", "复制"));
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
    ui->label_T_MF->setText(QCoreApplication::translate("QLabel", "移频"));
    ui->label_T_DELAY_L->setText(QCoreApplication::translate("QLabel", "延时："));
    ui->toolButton_compType1->setText(QCoreApplication::translate("QLabel", "硬压"));
    ui->toolButton_compType2->setText(QCoreApplication::translate("QLabel", "中等"));
    ui->toolButton_compType3->setText(QCoreApplication::translate("QLabel", "软压"));
}
