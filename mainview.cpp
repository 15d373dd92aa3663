/*
 * Runs the home page: an input strip and an output strip, with a remembered channel for each side,
 * around a stack of seven detail pages that share one EQ chart. Choosing a channel sets inputSide
 * and A::currentChannel, fills the strip from the store record and lets the channel-range table
 * pick the page to raise. Strip edits go the other way: a handler finds the record, a strip helper
 * applies the change, and its callback sends a frame pair. The flags editEnabled and
 * selectorsUpdating keep the page's own redraws from being taken for user edits.
 */
#include "mainview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>

#include "alldata.h"
#include "auxoutputview.h"
#include "channelsections.h"
#include "dcombobox.h"
#include "detailpage.h"
#include "digitalview.h"
#include "effview.h"
#include "eqreset.h"
#include "inputview.h"
#include "log.h"
#include "mainoutputview.h"
#include "mainviewform.h"
#include "outputview.h"
#include "overviewlooks.h"
#include "stereoview.h"
#include "vumeter2.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;
namespace Strips = ContainerStrips;

namespace {

// The page table takes its range bounds by address, so the lower end of the input range needs an
// object of its own beside the AllData channel numbers.
const int FirstInput = 0;

// Aux pairs by their bus numbers, for the selector and the title.
const char *const kOutputPairs[5] = {
    QT_TRANSLATE_NOOP("QLabel", "输出1/2"), QT_TRANSLATE_NOOP("QLabel", "输出3/4"),
    QT_TRANSLATE_NOOP("QLabel", "输出5/6"), QT_TRANSLATE_NOOP("QLabel", "输出7/8"),
    QT_TRANSLATE_NOOP("QLabel", "输出9/10"),
};
// Parallel to kOutputPairs: pairRow gives one index that fits both tables, so a pair added to one
// must be added to the other at the same place.
const char *const kAuxPairCaptions[5] = {
    QT_TRANSLATE_NOOP("QLabel", "辅助输出1/2"), QT_TRANSLATE_NOOP("QLabel", "辅助输出3/4"),
    QT_TRANSLATE_NOOP("QLabel", "辅助输出5/6"), QT_TRANSLATE_NOOP("QLabel", "辅助输出7/8"),
    QT_TRANSLATE_NOOP("QLabel", "辅助输出9/10"),
};
// ZP32 has six single aux buses before its two pairs (7/8, 9/10).
const int SingleAuxBuses32 = 6;

// The context must stay "QLabel", as in the QT_TRANSLATE_NOOP marks above; under another context
// the lookup would miss and give back the source text. Translating here, at use, lets the constant
// tables follow a language change.
QString trLabel(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

// Pair texts of the aux row (0 = first aux bus) by model; -1 for a row
// without a pair text.
int pairRow(int row)
{
    // Rows 6 and 7 are the pairs of this model: row 6 gives 6 - 6 + 3 = 3, the text 7/8, and row 7
    // gives 4, the text 9/10. Rows 0 to 5 are single buses and give -1.
    if (A::mixerModel == 0)
        return row >= SingleAuxBuses32 && row < SingleAuxBuses32 + 2 ? row - SingleAuxBuses32 + 3 : -1;
    // Here a row is a pair already, so the row number is the table index; the next model stops at
    // row 3, the pair 7/8.
    if (A::mixerModel == 1)
        return row >= 0 && row < 5 ? row : -1;
    if (A::mixerModel == 2)
        return row >= 0 && row < 4 ? row : -1;
    return -1;
}

} // namespace

MainView::MainView(QWidget *parent)
    : QWidget(parent)
    , StoreRedraw(this)
    , ui(new Ui_MainView)
    , pageStack(nullptr)
    , inputSide(true)
    , editEnabled(true)
    , selectorsUpdating(false)
    , inputChannel(-1)
    , outputChannel(-1)
{
    // Has to come first: the selectors, the chart and the control area used below are created by
    // it.
    ui->setupUi(this);
    ChannelSections::setupFilterPopup(ui->comboBox_INCH, this);
    ChannelSections::setupFilterPopup(ui->comboBox_OUTCH, this);

    Chartview *chart = ui->widget_EQ_View;
    QWidget *area = ui->widget_control;
    inputView = new InputView(chart, area);
    stereoView = new StereoView(chart, area);
    digitalView = new DigitalView(chart, area);
    effView = new EFF_View(chart, area);
    mainOutputView = new MainOutputView(chart, area);
    outputView = new OutputView(chart, area);
    auxOutputView = new AuxOutputView(chart, area);
    // The first widget a stacked layout takes becomes its current one, so the input page is on
    // show until a channel is chosen.
    pageStack = new QStackedLayout(area);
    pageStack->setContentsMargins(0, 0, 0, 0);
    const QList<QWidget *> order = {inputView, stereoView, digitalView, effView,
                                    mainOutputView, outputView, auxOutputView};
    for (QWidget *page : order)
        pageStack->addWidget(page);
    // Both bounds belong to the range. A page that serves a single channel, such as the digital or
    // the main page, gets the same address for both ends.
    pages.add(inputView, &FirstInput, &A::lastInputChannel);
    pages.add(digitalView, &A::digitalChannel, &A::digitalChannel);
    pages.add(stereoView, &A::stereo1Channel, &A::stereo2Channel);
    pages.add(effView, &A::effChannel1, &A::lastEffChannel);
    pages.add(outputView, &A::subChannel1, &A::subChannel4);
    pages.add(auxOutputView, &A::auxChannel1, &A::lastAuxChannel);
    pages.add(mainOutputView, &A::mainChannel, &A::mainChannel);

    // These three pages pass their interfaceEnabled signal straight on as this page's own. The
    // casts give the braced list one element type.
    for (QWidget *page : {static_cast<QWidget *>(inputView), static_cast<QWidget *>(outputView),
                          static_cast<QWidget *>(auxOutputView)})
        connect(page, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    for (QWidget *page : order)
        DetailPageTable::relay(this, page);
    connect(chart, SIGNAL(valueChange(GEQ_Param)), this, SLOT(EQ_ValueChange(GEQ_Param)));
    connect(chart, SIGNAL(selectChang(int)), this, SLOT(selectChang(int)));
    connect(chart, SIGNAL(sizeChange()), this, SLOT(EQ_ViewSizeChange()));
    // New effect-mode data refreshes the effect page.
    connect(this, SIGNAL(FxModechange()), effView, SLOT(onParamInit()));
    // The Expand buttons start hidden; the window shows them when a status report says the slave
    // unit is present.
    hideAllExpand();
}

MainView::~MainView()
{
    delete ui;
}

Chartview *MainView::chart() const
{
    return ui->widget_EQ_View;
}

QWidget *MainView::currentPageWidget() const
{
    return pageStack->currentWidget();
}

// ---- strips ----

Strips::Record MainView::inputRecord(int ch)
{
    Strips::Record r;
    // A channel outside both ranges, -1 included, yields a default-constructed record, so callers
    // need no check of their own.
    if (ch >= 0 && ch <= A::stereo2Channel) {
        Input_Param &in = A::inputParams[ch];
        r = Strips::fieldsOf(&in);
        // For a linked channel the partner's parameters join the record, so the strip helpers have
        // both to work on. A negative result means there is no partner, as for a linkPartner of
        // 100, the value written when links are cleared.
        const int partner = OverviewLooks::linkedPartner(in.linkPartner, A::stereo2Channel);
        if (partner >= 0)
            Strips::addPartner(r, &A::inputParams[partner]);
    } else if (ch >= A::effChannel1 && ch <= A::lastEffChannel) {
        r = Strips::fieldsOf(&A::effParams[ch - A::effChannel1]);
    }
    return r;
}

Strips::Record MainView::outputRecord(int ch)
{
    // One array holds groups, aux buses and main in channel order, so subChannel1 is index 0 and
    // mainChannel the last index used.
    if (ch >= A::subChannel1 && ch <= A::mainChannel)
        return Strips::fieldsOf(&A::outputParams[ch - A::subChannel1]);
    return Strips::Record();
}

Strips::Widgets MainView::inputStrip() const
{
    return Strips::inputOf(ui);
}

Strips::Widgets MainView::outputStrip() const
{
    return Strips::outputOf(ui);
}

void MainView::send(int command, int channel)
{
    const FramePair pair = A::buildCommandPair(command, channel, -1, -1);
    PageRules::emitFrame(this, pair);
}

void MainView::toggleStrip(bool input, bool pfl)
{
    // The channel and its record are looked up at the click, so the toggle acts on what the strip
    // shows now. The callback captures locals by reference and is valid for the length of this
    // call.
    const int ch = input ? inputChannel : outputChannel;
    const Strips::Record r = input ? inputRecord(ch) : outputRecord(ch);
    Strips::toggle(input ? inputStrip() : outputStrip(), r, pfl, [&] { send(pfl ? CMD_PFL : CMD_MUTE, ch); });
}

void MainView::faderMoved(bool input, int value)
{
    // A slider also reports valueChanged when code sets it. Without this test, showing a stored
    // fader value would be sent back to the console as an edit.
    if (!editEnabled)
        return;
    const int ch = input ? inputChannel : outputChannel;
    const Strips::Record r = input ? inputRecord(ch) : outputRecord(ch);
    Strips::moveFader(input ? inputStrip() : outputStrip(), r, value, [&] { send(CMD_FADER, ch); });
}

void MainView::on_toolButton_Mute_Input_clicked()
{
    toggleStrip(true, false);
}

void MainView::on_toolButton_PFL_Input_clicked()
{
    toggleStrip(true, true);
}

void MainView::on_toolButton_Mute_Output_clicked()
{
    toggleStrip(false, false);
}

void MainView::on_toolButton_PFL_Output_clicked()
{
    toggleStrip(false, true);
}

void MainView::on_horizontalSlider_Input_valueChanged(int value)
{
    faderMoved(true, value);
}

void MainView::on_horizontalSlider_Output_valueChanged(int value)
{
    faderMoved(false, value);
}

void MainView::updateMeterVisibility()
{
    // The right-hand meter is for channels past the plain inputs and for outputs from the first
    // aux pair on. UpdateVumeter uses the same two comparisons, so change them together.
    ui->vumeter_in_R->setVisible(inputChannel > A::lastInputChannel);
    ui->vumeter_out_R->setVisible(outputChannel >= A::firstAuxPairChannel);
}

void MainView::UpdateVumeter()
{
    // -1 means that this side has not been given a channel yet, so there is no record to read
    // levels from.
    if (inputChannel != -1)
        Strips::showLevels(inputStrip(), inputRecord(inputChannel), inputChannel > A::lastInputChannel);
    if (outputChannel != -1)
        Strips::showLevels(outputStrip(), outputRecord(outputChannel), outputChannel >= A::firstAuxPairChannel);
}

void MainView::setMeterL(int level)
{
    // The level is kept besides being drawn, so that meterL() can answer without asking the
    // widget.
    m_meters.setLeft(level);
    Strips::setMainMeter(ui, true, level);
}

void MainView::setMeterR(int level)
{
    m_meters.setRight(level);
    Strips::setMainMeter(ui, false, level);
}

void MainView::on_toolButton_Reset_clicked()
{
    // The channel the page shows, made the current one first.
    const int ch = inputSide ? inputChannel : outputChannel;
    if (ch < 0)
        return;
    // The channel is not passed to send, whose second argument is MSG_EQ_RESET here. It is made
    // the current one and its stored EQ is reset before the command goes out.
    A::currentChannel = ch;
    resetChannelEq(ch);
    send(CMD_EQ_RESET, MSG_EQ_RESET);
}

// ---- channels and pages ----

DetailPage *MainView::activePage() const
{
    // The range tests keep -1 and channels of the other side away from the table; callers must
    // expect nullptr.
    if (inputSide)
        return inputChannel >= 0 && inputChannel <= A::lastEffChannel ? pages.pageFor(inputChannel) : nullptr;
    return outputChannel >= A::subChannel1 && outputChannel <= A::mainChannel ? pages.pageFor(outputChannel)
                                                                              : nullptr;
}

// The strip is filled from inputChannel, while ch merely decides whether the page changes.
// showChannel calls this and showOutputChannel with the same ch: both strips are refreshed, but
// the comparison with subChannel1 lets one of them raise its page.
void MainView::showInputChannel(int ch)
{
    // The earlier value is put back rather than true, because callers switch editing off
    // themselves and still have steps to do after this returns.
    const bool before = editEnabled;
    editEnabled = false;
    Strips::show(inputStrip(), inputRecord(inputChannel));
    editEnabled = before;
    if (ch >= A::subChannel1 || inputChannel < 0 || inputChannel > A::lastEffChannel)
        return;
    pages.show(inputChannel, pageStack);
}

void MainView::showOutputChannel(int ch)
{
    const bool before = editEnabled;
    editEnabled = false;
    Strips::show(outputStrip(), outputRecord(outputChannel));
    editEnabled = before;
    if (ch < A::subChannel1 || outputChannel < A::subChannel1)
        return;
    pages.show(outputChannel, pageStack);
}

void MainView::selectOutputItem()
{
    // Item 0 is the main output, so the buses start at item 1: subChannel1 gives 1, the next
    // channel 2. With no output channel yet the result is negative and the selector is left
    // without an item.
    const int item = outputChannel >= A::mainChannel ? 0 : outputChannel - A::subChannel1 + 1;
    Strips::selectItem(ui->comboBox_OUTCH, item < 0 ? -1 : item, selectorsUpdating);
}

void MainView::showChannel(int ch)
{
    if (ch < 0 || ch > A::mainChannel) {
        ZP_LOG() << "home page: no channel " << ch;
        return;
    }
    A::currentChannel = ch;
    editEnabled = false;
    inputSide = ch <= A::lastEffChannel;
    // Just the side that owns ch changes; the other strip keeps its last channel. On the first
    // call that side has none and gets input 0 or the main output below.
    if (inputSide)
        inputChannel = ch;
    else
        outputChannel = ch;
    if (inputChannel == -1)
        inputChannel = 0;
    if (outputChannel == -1)
        outputChannel = A::mainChannel;
    selectOutputItem();
    Strips::selectItem(ui->comboBox_INCH, inputChannel, selectorsUpdating);
    showTitle(ch);
    showInputChannel(ch);
    showOutputChannel(ch);
    updateMeterVisibility();
    editEnabled = true;
}

void MainView::redrawFromStore()
{
    // Waits until both sides have a channel, since both strips are redrawn together.
    if (inputChannel == -1 || outputChannel == -1)
        return;
    {
        // Setting the strips must not count as editing. The inner block ends the muting before the
        // title and the detail page are redrawn.
        DetailCore::Muted muted(&editEnabled);
        Strips::show(inputStrip(), inputRecord(inputChannel));
        Strips::show(outputStrip(), outputRecord(outputChannel));
    }
    showTitle(inputSide ? inputChannel : outputChannel);
    if (DetailPage *page = activePage())
        page->redrawFromStore();
}

void MainView::reloadEQ(int ch)
{
    // Only the page on show: the shared chart never takes another page's EQ.
    DetailPage *page = pages.pageFor(ch);
    if (page && page == activePage())
        page->reloadEQ();
}

QVector<DetailPage *> MainView::expandOrder() const
{
    return {inputView, digitalView, stereoView, effView, outputView, auxOutputView, mainOutputView};
}

void MainView::hideAllExpand()
{
    for (DetailPage *page : expandOrder())
        page->hideExpand();
}

void MainView::showAllExpand()
{
    for (DetailPage *page : expandOrder())
        page->showExpand();
}

void MainView::updateLinkState()
{
    inputView->updateControl(115);
}

// ---- chart relays ----

void MainView::EQ_ValueChange(GEQ_Param param)
{
    // The chart is shared, so its edits go to the page of the side chosen last; while that side
    // has no channel the edit is dropped.
    if (DetailPage *page = activePage())
        page->setEQParam(param);
}

void MainView::selectChang(int band)
{
    if (DetailPage *page = activePage())
        page->focusBand(band);
}

void MainView::EQ_ViewSizeChange()
{
    if (DetailPage *page = activePage())
        page->updateCutControls();
}

// ---- selectors, enter and home ----

void MainView::on_comboBox_INCH_currentIndexChanged(int index)
{
    // Only the user's choice: the page's own changes run under the guard.
    if (selectorsUpdating || index < 0 || index > A::lastEffChannel || !ui->comboBox_INCH->hasFocus())
        return;
    // No mapping is needed: fillSelectors lists inputs, digital, stereo and effects in channel
    // order, so the item index is the channel number.
    editEnabled = false;
    inputChannel = index;
    inputSide = true;
    A::currentChannel = index;
    showInputChannel(index);
    showTitle(inputChannel);
    updateMeterVisibility();
    editEnabled = true;
}

void MainView::on_comboBox_OUTCH_currentIndexChanged(int index)
{
    // The reverse of selectOutputItem: item 0 is main, item 1 is subChannel1 + 1 - 1. An index of
    // -1, sent when the list is emptied, is turned away by the next test.
    const int ch = index == 0 ? A::mainChannel : A::subChannel1 + index - 1;
    if (selectorsUpdating || index < 0 || ch > A::mainChannel || !ui->comboBox_OUTCH->hasFocus())
        return;
    inputSide = false;
    editEnabled = false;
    outputChannel = ch;
    A::currentChannel = ch;
    showOutputChannel(ch);
    showTitle(ch);
    updateMeterVisibility();
    editEnabled = true;
}

void MainView::on_toolButton_Input_enter_clicked()
{
    if (inputChannel < 0)
        return;
    // Brings this side's page back to the front without changing its channel; from here on chart
    // edits and the EQ reset belong to the input side.
    inputSide = true;
    editEnabled = false;
    showInputChannel(inputChannel);
    showTitle(inputChannel);
    editEnabled = true;
    A::currentChannel = inputChannel;
}

void MainView::on_toolButton_Output_enter_clicked()
{
    if (outputChannel < 0)
        return;
    inputSide = false;
    editEnabled = false;
    A::currentChannel = outputChannel;
    showOutputChannel(outputChannel);
    showTitle(outputChannel);
    editEnabled = true;
}

void MainView::on_pushButton_home_clicked()
{
    emit enterSelectWindow();
}

// ---- console changes ----

void MainView::setSynchronized(int, int, int, int, int, int, int)
{
    StoreRedraw::redrawShowing(this);
}

// ---- texts ----

QString MainView::caption(int ch) const
{
    // The tests rely on the channel numbers rising from inputs through digital, stereo, effects,
    // groups and aux to main. Each one assumes that the ranges before it are ruled out, so their
    // order matters.
    if (ch <= A::lastInputChannel)
        return QCoreApplication::translate("QLabel", "通道%1").arg(ch + 1);
    if (ch == A::digitalChannel)
        return QCoreApplication::translate("QLabel", "数字通道");
    if (ch <= A::stereo2Channel)
        return QCoreApplication::translate("QLabel", "立体声通道%1").arg(ch - A::stereo1Channel + 1);
    if (ch <= A::lastEffChannel)
        return QCoreApplication::translate("QLabel", "效果通道%1").arg(ch - A::effChannel1 + 1);
    if (ch <= A::subChannel4)
        return QCoreApplication::translate("QLabel", "编组输出%1").arg(ch - A::subChannel1 + 1);
    if (ch <= A::lastAuxChannel) {
        const int row = ch - A::auxChannel1;
        // Row 5 gives the single bus 6, while row 6 falls through to pairRow and gets the caption
        // 7/8.
        if (A::mixerModel == 0 && row < SingleAuxBuses32)
            return QCoreApplication::translate("QLabel", "辅助输出%1").arg(row + 1);
        const int pair = pairRow(row);
        return pair >= 0 ? trLabel(kAuxPairCaptions[pair]) : QString();
    }
    return QCoreApplication::translate("QLabel", "主通道");
}

void MainView::showTitle(int ch)
{
    if (ch < 0 || ch > A::mainChannel)
        return;
    // Name slots: 32 DIG, 33.. ST, 35.. effect returns, 39.. buses, 51 MAIN.
    int slot = ch;
    // Plain inputs keep their own number as the slot. The second group, for example, gets 39 + 1 =
    // 40 and the first aux bus 43.
    if (ch == A::digitalChannel)
        slot = 32;
    else if (ch > A::lastInputChannel && ch <= A::stereo2Channel)
        slot = 33 + ch - A::stereo1Channel;
    else if (ch > A::stereo2Channel && ch <= A::lastEffChannel)
        slot = 35 + ch - A::effChannel1;
    else if (ch > A::lastEffChannel && ch <= A::subChannel4)
        slot = 39 + ch - A::subChannel1;
    else if (ch > A::subChannel4 && ch <= A::lastAuxChannel)
        slot = 43 + ch - A::auxChannel1;
    else if (ch == A::mainChannel)
        slot = 51;
    ui->label_title->setText(caption(ch));
    const QString &name = A::chNames[slot];
    // The test is for null, not for empty: a name that is empty but not null still gets its
    // brackets.
    if (!name.isNull())
        ui->label_title->setText(ui->label_title->text() + QStringLiteral("[%1]").arg(name));
}

// The order of the items is a contract with the index arithmetic in both selector handlers and in
// selectOutputItem.
void MainView::fillSelectors()
{
    QStringList in;
    for (int n = 1; n <= A::lastInputChannel + 1; ++n)
        in << QCoreApplication::translate("QLabel", "通道%1").arg(n);
    in << QCoreApplication::translate("QLabel", "数字通道");
    for (int n = 1; n <= 2; ++n)
        in << QCoreApplication::translate("QLabel", "立体声%1").arg(n);
    for (int n = 1; n <= A::lastEffChannel - A::effChannel1 + 1; ++n)
        in << QCoreApplication::translate("QLabel", "效果%1").arg(n);
    Strips::fillItems(ui->comboBox_INCH, in, selectorsUpdating);

    QStringList out;
    out << QCoreApplication::translate("QLabel", "主输出");
    for (int n = 1; n <= 4; ++n)
        out << QCoreApplication::translate("QLabel", "编组") + QString::number(n);
    // With model 0 the list is main, four groups, six single buses and the pairs of rows 6 and 7,
    // 13 items in all. Model 1 gets 1 + 4 + 5 = 10, model 2 gets 9.
    if (A::mixerModel == 0)
        for (int n = 1; n <= SingleAuxBuses32; ++n)
            out << QCoreApplication::translate("QLabel", "输出") + QString::number(n);
    for (int row = 0; row < 8; ++row) {
        const int pair = pairRow(row);
        if (pair >= 0)
            out << trLabel(kOutputPairs[pair]);
    }
    Strips::fillItems(ui->comboBox_OUTCH, out, selectorsUpdating);
}

void MainView::retranslate()
{
    // Refilling replaces the items, so both selectors must be put back on their channels
    // afterwards.
    fillSelectors();
    Strips::selectItem(ui->comboBox_INCH, inputChannel, selectorsUpdating);
    showTitle(A::currentChannel);
    selectOutputItem();
    Strips::retranslateButtons(ui);
}

void MainView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
