/*
 * Shows one SUB bus at a time and turns its controls into edits of the bus record and frames for
 * the console. The constructor wires the form to the shared bus code once; loadChannel then points
 * the same widgets at another bus with the edit guard held. User edits go through slots that check
 * the guard, while console messages arrive at setSynchronized, which redraws from the store. Code
 * specific to this page covers the section buttons, the copy dialog and the frequency shift row.
 */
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

#include "controlkit.h"
#include "copyview.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "log.h"
#include "outputviewform.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace DC = DetailCore;

OutputView::OutputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , copyview(nullptr)
    , ui(new Ui_OutputView)
    , sectionMapper(nullptr)
{
    ui->setupUi(this);
    initBus(this, chart, Bands, DC::outputWidgetsOf(ui), ui->toolButton_Expand, ui->scrollArea,
            [this](const FramePair &pair) { PageRules::emitFrame(this, pair); });

    ui->pushButton_setting->setEnabled(false);
    connect(ui->scrollArea->horizontalScrollBar(), SIGNAL(valueChanged(int)), this,
            SLOT(ScrollBarValueChanged(int)));
    // The ids 0, 1 and 2 must follow the order of the buttons handed to sections.init, because
    // allPushButtonSLot passes the mapped id straight to sections.select.
    sectionMapper = new QSignalMapper(this);
    ControlKit::mapButton(ui->pushButton_setting, sectionMapper, 0);
    ControlKit::mapButton(ui->pushButton_EQ, sectionMapper, 1);
    ControlKit::mapButton(ui->pushButton_comp, sectionMapper, 2);
    connect(sectionMapper, SIGNAL(mapped(int)), this, SLOT(allPushButtonSLot(int)));
    sections.init(ui->scrollArea, {ui->pushButton_setting, ui->pushButton_EQ, ui->pushButton_comp},
                  {nullptr, ui->frame_EQ, ui->frame_limiter}, &editEnabled);
    sections.markEverySection(true);

    copyview = new Copyview(this);
    connect(ui->toolButton_Copy, SIGNAL(clicked()), this, SLOT(Copy_Slot()));
    connect(copyview, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), this,
            SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

    // A SUB bus has no frequency shift row on this page.
    ui->label_MF->hide();
    ui->label_T_MF->hide();
    ui->horizontalSlider_MF->hide();
}

OutputView::~OutputView()
{
    // The form object is no QObject, so nothing else deletes it; the mapper goes with the page as
    // its child.
    delete ui;
}

void OutputView::showFeedBack()
{
    const Output_Param *r = record();
    // setValue can fire the slider's valueChanged slot, which returns early unless the slider has
    // the focus. The label is therefore written here as well and not left to the slot.
    ui->horizontalSlider_MF->setValue(r->feedBackSelect);
    ui->label_MF->setText(A::feedBackText(r->feedBackSelect));
}

// ---- operations of the home page ----

void OutputView::loadChannel(int ch)
{
    // Checked before anything is touched, so a wrong channel leaves the bus shown so far in place.
    if (ch < A::subChannel1 || ch > A::subChannel4) {
        ZP_LOG() << "no SUB bus " << ch << " to load";
        return;
    }
    // Lives to the end of the function, so the slider and box changes made by loadBus are not
    // taken for user edits.
    DC::Muted muted(&editEnabled);
    // A SUB bus has one delay.
    ui->label_T_DELAY_R->hide();
    ui->label_Delay_R->hide();
    ui->horizontalSlider_Delay_R->hide();
    loadBus(this, ch);
}

void OutputView::redrawOwn(const Output_Param &)
{
    showFeedBack();
}

// ---- edits ----

ZP_MASTER_OUTPUT_SLOTS(OutputView)

void OutputView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    // With false the gain slider acts even without the focus; the edit guard still applies.
    bus.compSlider(DC::CompGain, ui->horizontalSlider_CompGain, v, false);
}

void OutputView::on_horizontalSlider_MF_valueChanged(int v)
{
    // The focus tells a user's move from a setValue made by a redraw.
    if (!ui->horizontalSlider_MF->hasFocus() || !hooks.editable())
        return;
    // Stored before the command goes out, since emitCommand is given the kind alone and not the
    // new value.
    record()->feedBackSelect = v;
    ui->label_MF->setText(A::feedBackText(v));
    hooks.emitCommand(CMD_FEEDBACK_SELECT);
}

void OutputView::allPushButtonSLot(int id)
{
    sections.select(id);
}

void OutputView::ScrollBarValueChanged(int value)
{
    sections.scrolled(value);
}

void OutputView::Copy_Slot()
{
    if (loaded())
        copyview->exec();
}

// ---- console changes ----

void OutputView::setSynchronized(int code, int ch, int value, int, int, int, int)
{
    // The arguments are only relayed; the redraw reads the store, so the store must hold the
    // change before this runs.
    emit synchronized(code, ch, value);
    StoreRedraw::redrawShowing(this);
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
    retranslateBus();
    DC::retranslateOutputTexts(ui);
    ui->label_CH->setText(QCoreApplication::translate("QLabel", "通道设定"));
    ui->pushButton_setting->setText(QCoreApplication::translate("QLabel", "通道设定"));
    ui->pushButton_comp->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->pushButton_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->toolButton_Copy->setText(QCoreApplication::translate("QLabel", "复制"));
    ui->label_T_COMP->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_T_MF->setText(QCoreApplication::translate("QLabel", "移频"));
    ui->label_T_DELAY_L->setText(QCoreApplication::translate("QLabel", "延时："));
}
