/*
 * Connects the main bus page to the shared output-bus code and adds what is its own: pan, the
 * section bar and the texts. User edits go from a slider into the record and out as a command.
 * Loads and console messages go the other way, from the store to the widgets, and must not come
 * back as edits.
 */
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

#include "controlkit.h"
#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "log.h"
#include "mainoutputviewform.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace DC = DetailCore;

MainOutputView::MainOutputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MainOutputView)
    , sectionMapper(nullptr)
{
    ui->setupUi(this);
    // The main bus has no L and R switches.
    initBus(this, chart, Bands, DC::busWidgetsOf(ui), ui->toolButton_Expand, ui->scrollArea,
            [this](const FramePair &pair) { PageRules::emitFrame(this, pair); });

    connect(ui->scrollArea->horizontalScrollBar(), SIGNAL(valueChanged(int)), this,
            SLOT(ScrollBarValueChanged(int)));
    sectionMapper = new QSignalMapper(this);
    // The ids 0 and 1 are positions in the two lists given to sections.init() below, so buttons,
    // frames and ids must keep the same order.
    ControlKit::mapButton(ui->pushButton_EQ, sectionMapper, 0);
    ControlKit::mapButton(ui->pushButton_comp, sectionMapper, 1);
    connect(sectionMapper, SIGNAL(mapped(int)), this, SLOT(allPushButtonSLot(int)));
    sections.init(ui->scrollArea, {ui->pushButton_EQ, ui->pushButton_comp},
                  {ui->frame_EQ, ui->frame_limiter}, &editEnabled);
    sections.markEverySection(true);
}

MainOutputView::~MainOutputView()
{
    delete ui;
}

void MainOutputView::showPan()
{
    const Output_Param *r = record();
    // setValue() can trigger the pan slot, which returns early when the slider lacks focus or
    // edits are muted. The label is therefore set here as well.
    ui->horizontalSlider_Pan->setValue(r->pan);
    ui->label_PAN->setText(A::panText(r->pan));
}

// ---- operations of the home page ----

void MainOutputView::loadChannel(int ch)
{
    if (ch != A::mainChannel || A::mainChannel < A::subChannel1) {
        ZP_LOG() << "no main bus at " << ch << " to load";
        return;
    }
    // Lives until the function returns, so the slider changes made by loadBus() are not taken for
    // user edits.
    DC::Muted muted(&editEnabled);
    loadBus(this, ch);
}

void MainOutputView::redrawOwn(const Output_Param &)
{
    showPan();
}

// ---- edits ----

ZP_MASTER_OUTPUT_SLOTS(MainOutputView)

void MainOutputView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    // Logged on every move, also while a load or refresh mutes the edits.
    ZP_LOG_AT("mainoutputview.cpp", 2027) << "输出增益：" << v;
    bus.compSlider(DC::CompGain, ui->horizontalSlider_CompGain, v, false);
}

void MainOutputView::on_horizontalSlider_Pan_valueChanged(int v)
{
    // Only a focused slider counts as moved by the user; changes made by the program stop here.
    if (!ui->horizontalSlider_Pan->hasFocus() || !hooks.editable())
        return;
    // emitCommand() is given just the command kind, so the record must already hold the new pan
    // when it is called.
    record()->pan = v;
    ui->label_PAN->setText(A::panText(v));
    hooks.emitCommand(CMD_PAN);
}

void MainOutputView::allPushButtonSLot(int id)
{
    sections.select(id);
}

void MainOutputView::ScrollBarValueChanged(int value)
{
    sections.scrolled(value);
}

// ---- console changes ----

void MainOutputView::setSynchronized(int code, int ch, int value, int, int, int, int)
{
    // value is only passed on to listeners. The page itself takes its data from the store, and the
    // four unnamed arguments are ignored.
    emit synchronized(code, ch, value);
    StoreRedraw::redrawShowing(this);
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
    retranslateBus();
    DC::retranslateOutputTexts(ui);
    // The "QLabel" context is part of the lookup key in the translation files; under another
    // context these texts would not be found.
    ui->pushButton_comp->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->pushButton_EQ->setText(QCoreApplication::translate("QLabel", "均衡器"));
    ui->label_T_COMP->setText(QCoreApplication::translate("QLabel", "压限器"));
    ui->label_T_PAN->setText(QCoreApplication::translate("QLabel", "声像："));
    ui->label_T_DELAY_L->setText(QCoreApplication::translate("QLabel", "延时-左："));
    ui->label_T_DELAY_R->setText(QCoreApplication::translate("QLabel", "延时-右："));
}
