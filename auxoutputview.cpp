/*
 * Runs the detail page for one aux bus at a time on top of the shared output-page core. The
 * constructor binds the form, chart and frame sender to that core; loadChannel then selects a bus,
 * and redrawOwn adds what depends on the bus being single or a pair. Slider edits go through the
 * core's bus object, while console messages are announced and then redrawn from the store.
 */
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

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "dslider.h"
#include "log.h"
#include "auxoutputviewform.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace DC = DetailCore;

AuxOutputView::AuxOutputView(Chartview *chart, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_AuxOutputView)
{
    ui->setupUi(this);
    // The core sends through this callback, so its frames leave as signals of this page.
    initBus(this, chart, Bands, DC::outputWidgetsOf(ui), ui->toolButton_Expand, ui->scrollArea,
            [this](const FramePair &pair) { PageRules::emitFrame(this, pair); });
    // This page offers no copy.
    ui->toolButton_Copy->hide();
}

AuxOutputView::~AuxOutputView()
{
    delete ui;
}

// ---- helpers ----

bool AuxOutputView::pair() const
{
    // busIndex counts from subChannel1, so the sum is the channel number again. The answer has
    // meaning only after a bus is loaded.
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

void AuxOutputView::loadChannel(int ch)
{
    if (ch < A::auxChannel1 || ch > A::lastAuxChannel) {
        ZP_LOG() << "no aux bus " << ch << " to load";
        return;
    }
    // Held until the function returns, so the guard on editEnabled spans the whole load.
    DC::Muted muted(&editEnabled);
    loadBus(this, ch);
}

void AuxOutputView::redrawOwn(const Output_Param &)
{
    showDelayRows();
}

// ---- edits ----

ZP_MASTER_OUTPUT_SLOTS(AuxOutputView)

void AuxOutputView::on_horizontalSlider_CompGain_valueChanged(int v)
{
    bus.compSlider(DC::CompGain, ui->horizontalSlider_CompGain, v, false);
}

// ---- console changes ----

void AuxOutputView::setSynchronized(int code, int ch, int value, int, int, int, int)
{
    // Emitted ahead of the redraw, so directly connected listeners run before this page is
    // refreshed.
    emit synchronized(code, ch, value);
    StoreRedraw::redrawShowing(this);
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
    retranslateBus();
    DC::retranslateOutputTexts(ui);
    ui->toolButton_Copy->setText(QCoreApplication::translate("QLabel", "复制"));
    // Repeats the choice of showDelayRows, because a language change does not go through a redraw.
    // Before the first load busIndex is -1, so loaded() is tested first and the single-delay text
    // is used.
    ui->label_T_DELAY_L->setText(loaded() && pair() ? QCoreApplication::translate("QLabel", "延时-左：")
                                                    : QCoreApplication::translate("QLabel", "延时："));
    ui->label_T_DELAY_R->setText(QCoreApplication::translate("QLabel", "延时-右："));
}
