/*
 * Ties the input side and the output side of the slave unit to one detail area and one shared EQ
 * chart. Both sides remember a channel of their own, and inputSideActive decides which of them
 * owns the detail page, gets the chart's signals and is reset. Choosing a channel, through
 * showChannel, a selector or an enter button, fills the strip from the AllData store and shows the
 * matching page while sendEnabled is off, so that widgets being filled do not send commands back.
 * User edits on a strip go through toggleStrip and faderMoved, which stop at that flag.
 * selectorsUpdating plays the same part for the two selectors.
 */
#include "slave_mainview.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStackedLayout>
#include <QToolButton>

#include "alldata.h"
#include "detailpage.h"
#include "channelsections.h"
#include "dcombobox.h"
#include "dslider.h"
#include "eqreset.h"
#include "log.h"
#include "overviewlooks.h"
#include "slave_InputView.h"
#include "slave_digitalview.h"
#include "slave_effview.h"
#include "slave_outputview.h"
#include "slavemainviewform.h"
#include "vumeter2.h"
#include "pagehelpers.h"
#include "storeredraw.h"

using A = AllData;

// Both channels start at -1, meaning that nothing has been chosen yet; redrawFromStore does
// nothing until showChannel has given both sides a channel.
Slavemainview::Slavemainview(QWidget *parent)
    : QWidget(parent)
    , StoreRedraw(this)
    , ui(new Ui_Slavemainview)
    , currentOutputChannel(-1)
    , currentInputChannel(-1)
    , pageStack(nullptr)
    , inputPage(nullptr)
    , digitalPage(nullptr)
    , effectPage(nullptr)
    , outputPage(nullptr)
    , inputSideActive(true)
    , sendEnabled(true)
    , selectorsUpdating(false)
{
    // The form has to be set up first, because the selectors, the chart and the page container
    // used below are its widgets.
    ui->setupUi(this);
    ChannelSections::setupFilterPopup(ui->comboBox_INCH, this);
    ChannelSections::setupFilterPopup(ui->comboBox_OUTCH, this);
    fillInputSelector();
    fillOutputSelector();

    Chartview *chart = ui->widget_EQ_View;
    inputPage = new SlaveInputView(chart, ui->widget_control);
    digitalPage = new SlaveDigitalView(chart, ui->widget_control);
    effectPage = new SlaveEFF_View(chart, ui->widget_control);
    outputPage = new SlaveOutputView(chart, ui->widget_control);
    // The stack shows the first widget added to it, so the input page is in front until showPage
    // picks another.
    pageStack = new QStackedLayout(ui->widget_control);
    pageStack->setContentsMargins(0, 0, 0, 0);
    pageStack->addWidget(inputPage);
    pageStack->addWidget(digitalPage);
    pageStack->addWidget(effectPage);
    pageStack->addWidget(outputPage);
    // The channel ranges decide which page a channel number leads to. They must not overlap, and a
    // new page needs its range here as well as its place in the stack.
    pages.add(inputPage, &A::slaveInputChannel1, &A::slaveInputChannel16);
    pages.add(digitalPage, &A::slaveDigitalChannel, &A::slaveDigitalChannel);
    pages.add(effectPage, &A::slaveEffChannel1, &A::slaveEffChannel2);
    pages.add(outputPage, &A::slaveOutputChannel1, &A::slaveOutputChannel8);

    connect(inputPage, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    connect(outputPage, SIGNAL(interfaceEnabled(bool)), this, SIGNAL(interfaceEnabled(bool)));
    for (QWidget *page : {static_cast<QWidget *>(inputPage), static_cast<QWidget *>(digitalPage),
                          static_cast<QWidget *>(effectPage), static_cast<QWidget *>(outputPage)})
        DetailPageTable::relay(this, page);
    // The chart belongs to the four pages together, so its signals come here and are passed to the
    // active page alone. Connected to the pages directly, one drag on the curve would reach all
    // four.
    connect(chart, SIGNAL(valueChange(GEQ_Param)), this, SLOT(EQ_ValueChange(GEQ_Param)));
    connect(chart, SIGNAL(selectChang(int)), this, SLOT(selectChang(int)));
    connect(chart, SIGNAL(sizeChange()), this, SLOT(EQ_ViewSizeChange()));
    connect(this, SIGNAL(FxModechange()), effectPage, SLOT(onParamInit()));
}

// The pages and the stack have Qt parents and go with them; the form object has none and is
// deleted here.
Slavemainview::~Slavemainview()
{
    delete ui;
}

// ---- records and strips ----

ContainerStrips::Record Slavemainview::stripRecord(int ch)
{
    // The digital channel shares the input array and sits behind the sixteen inputs, which is why
    // this range ends at slaveDigitalChannel and not at slaveInputChannel16.
    if (ch >= A::slaveInputChannel1 && ch <= A::slaveDigitalChannel)
        return ContainerStrips::fieldsOf(&A::slaveInputParams[ch - A::slaveInputChannel1]);
    if (ch >= A::slaveEffChannel1 && ch <= A::slaveEffChannel2)
        return ContainerStrips::fieldsOf(&A::slaveEffParams[ch - A::slaveEffChannel1]);
    if (ch >= A::slaveOutputChannel1 && ch <= A::slaveOutputChannel8)
        return ContainerStrips::fieldsOf(&A::slaveOutputParams[ch - A::slaveOutputChannel1]);
    // Reached for -1 and for channels beyond the last slave output. The empty record lets the
    // strip methods be called without a range check of their own.
    return ContainerStrips::Record();
}

ContainerStrips::Widgets Slavemainview::strip(bool input) const
{
    return input ? ContainerStrips::inputOf(ui) : ContainerStrips::outputOf(ui);
}

void Slavemainview::showMute(bool input, int ch)
{
    ContainerStrips::showMute(strip(input), stripRecord(ch));
}

void Slavemainview::showPfl(bool input, int ch, bool fromSendTable)
{
    if (!fromSendTable)
        ContainerStrips::showPfl(strip(input), stripRecord(ch));
    else if (A::isSlaveChannel(ch))
        OverviewLooks::setPflStyle(strip(input).pfl, A::slaveSendTable.slaveSendPfl[ch - A::slaveInputChannel1]);
}

void Slavemainview::showFader(bool input, int ch)
{
    ContainerStrips::showFader(strip(input), stripRecord(ch));
}

void Slavemainview::showStrip(bool input, int ch, bool pflFromSendTable)
{
    showPfl(input, ch, pflFromSendTable);
    showMute(input, ch);
    showFader(input, ch);
}

void Slavemainview::sendCommand(int kind, int ch)
{
    // The two -1 arguments are the same for all commands of this page; kind and ch alone tell them
    // apart.
    const FramePair pair = A::buildCommandPair(kind, ch, -1, -1);
    PageRules::emitFrame(this, pair);
}

// Switches PFL or mute of the side's channel, with the matching command handed over as a callback.
// The callback holds references to locals, so it must run before toggle returns and must not be
// stored.
void Slavemainview::toggleStrip(bool input, bool pfl)
{
    if (!sendEnabled)
        return;
    const int ch = input ? currentInputChannel : currentOutputChannel;
    ContainerStrips::toggle(strip(input), stripRecord(ch), pfl, [&] { sendCommand(pfl ? CMD_PFL : CMD_MUTE, ch); });
}

// Filling a strip moves the slider too, and the slider reports that like a user's move. The
// sendEnabled check keeps such a move from being taken as an edit.
void Slavemainview::faderMoved(bool input, int value)
{
    if (!sendEnabled)
        return;
    const int ch = input ? currentInputChannel : currentOutputChannel;
    ContainerStrips::moveFader(strip(input), stripRecord(ch), value, [&] { sendCommand(CMD_FADER, ch); });
}

// False for -1 and also for a channel above slaveOutputChannel8, which showChannel accepts as an
// output. Such a channel gets no detail page and no selector entry.
bool Slavemainview::validOutput() const
{
    return currentOutputChannel >= A::slaveOutputChannel1 && currentOutputChannel <= A::slaveOutputChannel8;
}

// ---- pages ----

DetailPage *Slavemainview::activePage() const
{
    if (inputSideActive)
        return currentInputChannel <= A::slaveEffChannel2 ? pages.pageFor(currentInputChannel) : nullptr;
    return validOutput() ? pages.pageFor(currentOutputChannel) : nullptr;
}

QWidget *Slavemainview::currentPageWidget() const
{
    return pageStack->currentWidget();
}

void Slavemainview::showPage(int ch)
{
    pages.show(ch, pageStack);
}

// Turns the channel number into a selector index. The entries skip the digital channel, so the
// effect returns move down by one: the first return is slaveInputChannel1 + 17, which gives entry
// 16, right after input 16 at entry 15.
void Slavemainview::selectInputEntry()
{
    // The digital channel has no entry: it shows none.
    int index = -1;
    if (currentInputChannel >= A::slaveInputChannel1 && currentInputChannel <= A::slaveInputChannel16)
        index = currentInputChannel - A::slaveInputChannel1;
    else if (currentInputChannel >= A::slaveEffChannel1 && currentInputChannel <= A::slaveEffChannel2)
        index = currentInputChannel - A::slaveInputChannel1 - 1;
    ContainerStrips::selectItem(ui->comboBox_INCH, index, selectorsUpdating);
}

void Slavemainview::selectOutputEntry()
{
    ContainerStrips::selectItem(ui->comboBox_OUTCH, validOutput() ? currentOutputChannel - A::slaveOutputChannel1 : -1,
                                selectorsUpdating);
}

// Makes ch current on the side it belongs to; numbers above slaveEffChannel2 count as outputs.
// Both strips are drawn again, not just the side that changed.
void Slavemainview::showChannel(int ch)
{
    A::currentChannel = ch;
    // Stays off until both strips are filled, since filling moves the faders.
    sendEnabled = false;
    if (ch > A::slaveEffChannel2) {
        inputSideActive = false;
        currentOutputChannel = ch;
        if (ch <= A::slaveOutputChannel8)
            showPage(ch);
    } else {
        inputSideActive = true;
        currentInputChannel = ch;
        showPage(ch);
    }
    // A side without a channel gets its first one here, before the strips are drawn, so that after
    // the first call neither side is left at -1.
    if (currentOutputChannel == -1)
        currentOutputChannel = A::slaveOutputChannel1;
    if (currentInputChannel == -1)
        currentInputChannel = A::slaveInputChannel1;
    selectOutputEntry();
    showStrip(true, currentInputChannel, false);
    selectInputEntry();
    showStrip(false, currentOutputChannel, false);
    sendEnabled = true;
    updateMeterVisibility();
}

void Slavemainview::redrawFromStore()
{
    if (currentInputChannel == -1 || currentOutputChannel == -1)
        return;
    {
        // The guard covers only the strips. The page is redrawn after the block, when strip edits
        // are live again.
        DetailCore::Muted muted(&sendEnabled);
        showStrip(true, currentInputChannel, false);
        showStrip(false, currentOutputChannel, false);
    }
    if (DetailPage *page = activePage())
        page->redrawFromStore();
}

void Slavemainview::reloadEQ(int ch)
{
    // Only the page on show: the shared chart never takes another channel's EQ.
    DetailPage *page = pages.pageFor(ch);
    if (page && page == activePage())
        page->reloadEQ();
}

void Slavemainview::updateMeterVisibility()
{
    // Everything above input 16 on this side is the digital channel or an effect return, which
    // show a second meter.
    ui->vumeter_in_R->setVisible(currentInputChannel > A::slaveInputChannel16);
    ui->vumeter_out_R->setVisible(!validOutput());
}

// ---- chart relays ----

void Slavemainview::EQ_ValueChange(GEQ_Param param)
{
    if (DetailPage *page = activePage())
        page->setEQParam(param);
}

void Slavemainview::selectChang(int band)
{
    if (DetailPage *page = activePage())
        page->focusBand(band);
}

void Slavemainview::EQ_ViewSizeChange()
{
    if (DetailPage *page = activePage())
        page->updateCutControls();
}

// ---- selectors and enter buttons ----

void Slavemainview::on_comboBox_INCH_currentIndexChanged(int index)
{
    // Only the user's choice: the page's own changes run under the guard.
    if (selectorsUpdating || !ui->comboBox_INCH->hasFocus() || index < 0)
        return;
    // The order matters: edits off first, then the new channel stored, then strip and page filled,
    // and edits on again at the end. If the channel were stored with edits still live, the fader
    // moving to its new place could be sent as a change of the new channel.
    sendEnabled = false;
    inputSideActive = true;
    // Reverses selectInputEntry by stepping over the digital channel: entry 15 gives
    // slaveInputChannel1 + 15, entry 16 gives slaveInputChannel1 + 17.
    const int ch = A::slaveInputChannel1 + index + (index > 15 ? 1 : 0);
    currentInputChannel = ch;
    A::currentChannel = ch;
    // The strip shows the channel's record, as the page loaded anew does.
    showStrip(true, ch, false);
    showPage(ch);
    updateMeterVisibility();
    sendEnabled = true;
}

void Slavemainview::on_comboBox_OUTCH_currentIndexChanged(int index)
{
    if (selectorsUpdating || !ui->comboBox_OUTCH->hasFocus() || index < 0)
        return;
    // From here on the chart's signals go to the output page, even if the same output was
    // remembered before.
    inputSideActive = false;
    sendEnabled = false;
    const int ch = A::slaveOutputChannel1 + index;
    A::currentChannel = ch;
    currentOutputChannel = ch;
    showStrip(false, ch, false);
    if (ch <= A::slaveOutputChannel8)
        showPage(ch);
    sendEnabled = true;
    updateMeterVisibility();
}

// Has two meanings: on the active side it asks for the selection window, on the other side it
// brings that side's remembered channel back into the detail area. The channel numbers do not
// change, so selectors and meter visibility need no update.
void Slavemainview::on_toolButton_Input_enter_clicked()
{
    if (inputSideActive) {
        emit enterSelectWindow();
        return;
    }
    inputSideActive = true;
    sendEnabled = false;
    showStrip(true, currentInputChannel, false);
    showPage(currentInputChannel);
    sendEnabled = true;
    A::currentChannel = currentInputChannel;
}

void Slavemainview::on_toolButton_Output_enter_clicked()
{
    if (!inputSideActive) {
        emit enterSelectWindow();
        return;
    }
    inputSideActive = false;
    sendEnabled = false;
    showStrip(false, currentOutputChannel, false);
    // An output without a page leaves the previous page in the stack, but activePage then returns
    // nullptr and the chart's signals go nowhere.
    if (validOutput())
        showPage(currentOutputChannel);
    sendEnabled = true;
    A::currentChannel = currentOutputChannel;
}

// ---- strips ----

void Slavemainview::on_toolButton_Mute_Input_clicked()
{
    toggleStrip(true, false);
}

void Slavemainview::on_toolButton_PFL_Input_clicked()
{
    ZP_LOG() << "监听按键";
    toggleStrip(true, true);
}

void Slavemainview::on_toolButton_Mute_Output_clicked()
{
    toggleStrip(false, false);
}

void Slavemainview::on_toolButton_PFL_Output_clicked()
{
    toggleStrip(false, true);
}

void Slavemainview::on_horizontalSlider_Input_valueChanged(int value)
{
    faderMoved(true, value);
}

void Slavemainview::on_horizontalSlider_Output_valueChanged(int value)
{
    faderMoved(false, value);
}

void Slavemainview::on_toolButton_Reset_clicked()
{
    // The channel in the detail area, made the current one first.
    const int ch = inputSideActive ? currentInputChannel : currentOutputChannel;
    if (!A::isSlaveChannel(ch))
        return;
    A::currentChannel = ch;
    // When the reset is refused, the chart is not reloaded and no command goes out.
    if (!resetChannelEq(ch))
        return;
    reloadEQ(ch);
    // The second argument is a message code here, not a channel number as in the strip commands.
    sendCommand(CMD_EQ_RESET, MSG_EQ_RESET);
}

// ---- console changes and meters ----

void Slavemainview::setSynchronized(int, int, int, int, int, int, int)
{
    // The message's values are not used, so it does not matter here which channel they concern:
    // what is shown is drawn again from the store.
    StoreRedraw::redrawShowing(this);
}

void Slavemainview::UpdateVumeter()
{
    // Slave inputs have one meter; the digital channel and the effect returns two.
    const int in = currentInputChannel;
    ContainerStrips::showLevels(strip(true), stripRecord(in), in > A::slaveInputChannel16);
    if (validOutput())
        ContainerStrips::showLevels(strip(false), stripRecord(currentOutputChannel), false);
}

void Slavemainview::setMeterL(int level)
{
    // The level is kept as well as shown, so that meterL can return it later.
    m_meters.setLeft(level);
    ContainerStrips::setMainMeter(ui, true, level);
}

void Slavemainview::setMeterR(int level)
{
    m_meters.setRight(level);
    ContainerStrips::setMainMeter(ui, false, level);
}

// ---- texts ----

void Slavemainview::changeEvent(QEvent *event)
{
    // Handled completely here; the base class does not see a language change.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}

// The order of the entries is part of the channel arithmetic: sixteen inputs at 0 to 15, then the
// effect returns at 16 and 17. Changing it means changing selectInputEntry and the selector's slot
// too.
void Slavemainview::fillInputSelector()
{
    QStringList items;
    for (int n = 1; n <= 16; ++n)
        items << QCoreApplication::translate("QLabel", "通道%1").arg(n);
    for (int n = 1; n <= 2; ++n)
        items << QCoreApplication::translate("QLabel", "效果%1").arg(n);
    ContainerStrips::fillItems(ui->comboBox_INCH, items, selectorsUpdating);
}

void Slavemainview::fillOutputSelector()
{
    QStringList items;
    for (int n = 1; n <= 8; ++n)
        items << QCoreApplication::translate("QLabel", "输出") + QString::number(n);
    ContainerStrips::fillItems(ui->comboBox_OUTCH, items, selectorsUpdating);
}

void Slavemainview::retranslate()
{
    // Refilling replaces the entries and so loses the selection, which is why it is set again from
    // the remembered channels. A side still at -1 has nothing to select.
    fillInputSelector();
    fillOutputSelector();
    if (currentOutputChannel != -1)
        selectOutputEntry();
    if (currentInputChannel != -1)
        selectInputEntry();
    ContainerStrips::retranslateButtons(ui);
    ui->horizontalSlider_Output->setToolTip(QCoreApplication::translate("QLabel", "已混合到主输出"));
}
