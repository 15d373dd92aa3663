/*
 * Shows the slave unit's channels as strips (inputs, the digital channel, effect returns and
 * outputs) and turns clicks and fader moves into command frames. findWidgets fills the strip table
 * by object name, and a strip's channel is its index plus slaveInputChannel1. An edit travels from
 * a button group or signal mapper to a slot, which changes the AllData record, redraws the control
 * and emits CommunicationWrite. The other way, updateAll draws the strips from the store with
 * sendEnabled false, so that the sliders it moves are not taken for edits. The output strips sit
 * behind selector buttons, and all_Button_allOut_slot switches between them.
 */
#include "slaveselectview.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QSignalMapper>
#include <QStackedWidget>
#include <QToolButton>

#include "alldata.h"
#include "dslider.h"
#include "log.h"
#include "pagehelpers.h"
#include "slaveselectviewform.h"
#include "vumeter2.h"
#include "storeredraw.h"

using A = AllData;
using namespace OverviewLooks;

namespace {

// Selects which int of a channel record slaveField hands out. The test there ends in the fader, so
// a new value added here would yield the fader until it gets a case of its own.
enum Field { MUTE, PFL, FADER };

// A field of the record of slave channel 100..126; null for any other channel.
int *slaveField(int channel, Field field)
{
    if (!A::isSlaveChannel(channel))
        return nullptr;
    // A generic lambda, because the three record types are different structs that merely share the
    // member names mute, pfl and fader. The pointer leads into the store itself, so writing
    // through it changes the channel.
    auto pick = [field](auto *r) -> int * {
        return field == MUTE ? &r->mute : field == PFL ? &r->pfl : &r->fader;
    };
    if (Input_Param *r = A::inputRecord(channel))
        return pick(r);
    if (EFF_Param *r = A::effRecord(channel))
        return pick(r);
    if (Output_Param *r = A::outputRecord(channel))
        return pick(r);
    return nullptr;
}

// Reading form of slaveField: a channel without a record counts as 0, so its switches get the
// value 0 and its fader stands at 0.
int slaveValue(int channel, Field field)
{
    const int *v = slaveField(channel, field);
    return v ? *v : 0;
}

QString num(int n)
{
    return QString::number(n);
}

} // namespace

Slaveselectview::Slaveselectview(QWidget *parent)
    : QWidget(parent)
    , StoreRedraw(this)
    , ui(new Ui_Slaveselectview)
{
    // -1 means that no output page has been chosen yet; setSelectorStyle ignores it, so the first
    // choice has no earlier button to reset.
    currentOutputPage = -1;
    ui->setupUi(this);
    // Has to follow setupUi, which creates the widgets, and precede the groups and mappers below,
    // which read the pointers from m_strip.
    findWidgets();
    const int first = A::slaveInputChannel1;

    // The button id is the unified channel number, so strip 3 reports slaveInputChannel1 + 3 and
    // the slot needs no lookup. The group pointer is passed by reference because the lambda
    // creates the group; a strip lacking the button is skipped.
    auto fillGroup = [this](QButtonGroup *&group, QToolButton *Strip::*button, int strips, const char *slot) {
        group = new QButtonGroup(this);
        for (int s = 0; s < strips; ++s)
            if (QToolButton *b = m_strip[s].*button)
                group->addButton(b, A::slaveInputChannel1 + s);
        connect(group, SIGNAL(buttonClicked(int)), this, slot);
    };
    fillGroup(enterGroup, &Strip::enter, STRIPS, SLOT(all_Button_enter_slot(int)));
    fillGroup(muteGroup, &Strip::mute, STRIPS, SLOT(all_Button_mute_slot(int)));
    fillGroup(pflGroup, &Strip::pfl, STRIPS, SLOT(all_Button_PFL_slot(int)));
    fillGroup(phantomGroup, &Strip::phantom, INPUTS, SLOT(all_Button_48V_slot(int)));

    // One mapper per SUB group; the mapping is the strip, not the channel.
    const char *const subSlots[GROUPS] = {
        SLOT(all_Button_send_SUB1_slot(int)), SLOT(all_Button_send_SUB2_slot(int)),
        SLOT(all_Button_send_SUB3_slot(int)), SLOT(all_Button_send_SUB4_slot(int)),
        SLOT(all_Button_send_SUB5_slot(int)), SLOT(all_Button_send_SUB6_slot(int)),
        SLOT(all_Button_send_SUB7_slot(int)), SLOT(all_Button_send_SUB8_slot(int))};
    // Each group has its own slot, so the mapper needs to carry just the strip. The order of
    // subSlots must match the group index: entry 0 serves SUB1.
    for (int g = 0; g < GROUPS; ++g) {
        auto *mapper = new QSignalMapper(this);
        for (int s = 0; s < SUB_STRIPS; ++s) {
            if (QToolButton *b = m_strip[s].sub[g]) {
                mapper->setMapping(b, s);
                connect(b, SIGNAL(clicked()), mapper, SLOT(map()));
            }
        }
        connect(mapper, SIGNAL(mapped(int)), this, subSlots[g]);
    }

    // Here the id is the page, counted from 0, and not a channel number as in the groups above.
    outputSelectGroup = new QButtonGroup(this);
    for (int k = 0; k < OUTPUTS; ++k)
        if (m_selector[k])
            outputSelectGroup->addButton(m_selector[k], k);
    connect(outputSelectGroup, SIGNAL(buttonClicked(int)), this, SLOT(all_Button_allOut_slot(int)));

    // valueChanged also fires when code moves a slider, not just the user. That is why redraws
    // clear sendEnabled first; otherwise drawing the store would send frames back. The mapper
    // passes on the channel, not the value.
    faderMapper = new QSignalMapper(this);
    for (int s = 0; s < STRIPS; ++s) {
        if (DSlider *f = m_strip[s].fader) {
            faderMapper->setMapping(f, first + s);
            connect(f, SIGNAL(valueChanged(int)), faderMapper, SLOT(map()));
        }
    }
    connect(faderMapper, SIGNAL(mapped(int)), this, SLOT(all_Slider_Fader_slot(int)));

    styleScrollBars(ui->scrollArea, ui->scrollArea_send);
    ui->frame_18->setVisible(false);
}

// The form holder is deleted by hand; the button groups and mappers were created with this widget
// as parent, so Qt deletes them with it.
Slaveselectview::~Slaveselectview()
{
    delete ui;
}

// ---- widgets ----

void Slaveselectview::findWidgets()
{
    // The names are put together at run time, so the compiler cannot notice a widget renamed in
    // the form. Such a change must be repeated in the stems or patterns below.
    const OverviewStrips::Registry &r = ui->objects;
    auto button = [&r](const QString &name) { return r.get<QToolButton>(name); };
    auto label = [&r](const QString &name) { return r.get<QLabel>(name); };
    auto slider = [&r](const QString &name) { return r.get<DSlider>(name); };

    // Object-name stems of the strips: title, enter, mute, PFL, level and
    // fader, SUB button prefix.
    struct Stems {
        QString title, enter, mute, pfl, level, fader, sub;
    };
    auto stemsOf = [](int s) -> Stems {
        if (s < INPUTS) {
            const QString c = QStringLiteral("CH") + num(s + 1);
            return {c, c, c, c, c, c, c};
        }
        // The digital strip mixes upper and lower case and shortens its SUB prefix to DIG, so each
        // stem is spelled out. This test must stay ahead of the next one, which checks only an
        // upper bound.
        if (s == DIGITAL)
            return {QStringLiteral("Digital"), QStringLiteral("digital"), QStringLiteral("digital"),
                    QStringLiteral("Digital"), QStringLiteral("digital"), QStringLiteral("Digital"),
                    QStringLiteral("DIG")};
        // Strip EFF1 gives the title stem Fx1 and EFF1 for the rest; EFF1 + 1 gives number 2. The
        // empty last stem marks a strip without SUB buttons.
        if (s < EFF1 + 2) {
            const QString e = QStringLiteral("EFF") + num(s - EFF1 + 1);
            return {QStringLiteral("Fx") + num(s - EFF1 + 1), e, e, e, e, e, QString()};
        }
        // The remaining strips are the outputs: strip EFF1 + 2 gives SUB1, EFF1 + 3 gives SUB2.
        // These are output names, unrelated to the SUB assign buttons of the input strips.
        const QString o = QStringLiteral("SUB") + num(s - EFF1 - 1);
        return {o, o, o, o, o, o, QString()};
    };
    for (int s = 0; s < STRIPS; ++s) {
        const Stems n = stemsOf(s);
        Strip &st = m_strip[s];
        st.title = label(QStringLiteral("label_T_") + n.title);
        st.enter = button(QStringLiteral("toolButton_enter_") + n.enter);
        st.mute = button(QStringLiteral("toolButton_mute_") + n.mute);
        st.pfl = button(QStringLiteral("toolButton_PFL_") + n.pfl);
        if (s < INPUTS)
            st.phantom = button(QStringLiteral("toolButton_48V_") + n.title);
        if (!n.sub.isEmpty())
            for (int g = 0; g < GROUPS; ++g)
                st.sub[g] = button(QStringLiteral("toolButton_%1_SUB%2").arg(n.sub).arg(g + 1));
        st.faderLabel = label(QStringLiteral("label_") + n.level);
        st.fader = slider(QStringLiteral("horizontalSlider_") + n.fader);
    }
    // Left input meters are numbered from 0 and share the strip index, with the three past INPUTS
    // serving the digital channel and both effect returns. The right meters below are numbered
    // from 1 and have an index of their own.
    for (int s = 0; s < INPUTS + 3; ++s)
        m_inMeterL[s] = r.get<Vumeter2>(QStringLiteral("vumeter_in_L_") + num(s));
    for (int k = 0; k < 3; ++k)
        m_inMeterR[k] = r.get<Vumeter2>(QStringLiteral("vumeter_in_R_") + num(k + 1));
    for (int k = 0; k < OUTPUTS; ++k) {
        m_outMeter[k] = r.get<Vumeter2>(QStringLiteral("vumeter_out_L_") + num(k));
        m_selector[k] = button(QStringLiteral("toolButton_SUB%1_S").arg(k + 1));
        m_outPage[k] = r.get<QWidget>(QStringLiteral("page_SUB") + num(k + 1));
    }
    m_outMeterR = ui->vumeter_out_R_6;
    m_mainL = {ui->progressBar_L1, ui->progressBar_L2, ui->progressBar_L3};
    m_mainR = {ui->progressBar_R1, ui->progressBar_R2, ui->progressBar_R3};
}

QToolButton *Slaveselectview::muteButton(int strip) const
{
    return strip >= 0 && strip < STRIPS ? m_strip[strip].mute : nullptr;
}

QToolButton *Slaveselectview::pflButton(int strip) const
{
    return strip >= 0 && strip < STRIPS ? m_strip[strip].pfl : nullptr;
}

QToolButton *Slaveselectview::phantomButton(int strip) const
{
    return strip >= 0 && strip < INPUTS ? m_strip[strip].phantom : nullptr;
}

// The type is the group plus 2: type 2 is group 0 (SUB1) and type 9 is group 7 (SUB8).
// updateSubButton takes the plain group and adds the 2 back.
QToolButton *Slaveselectview::subButton(int type, int strip) const
{
    const int group = type - 2;
    if (group < 0 || group >= GROUPS || strip < 0 || strip >= SUB_STRIPS)
        return nullptr;
    return m_strip[strip].sub[group];
}

Vumeter2 *Slaveselectview::inputMeter(int strip) const
{
    return strip >= 0 && strip < INPUTS + 3 ? m_inMeterL[strip] : nullptr;
}

Vumeter2 *Slaveselectview::outputMeter(int k) const
{
    return k >= 0 && k < OUTPUTS ? m_outMeter[k] : nullptr;
}

void Slaveselectview::updateSubButton(int group, int strip)
{
    if (group < 0 || group >= GROUPS || strip < 0 || strip >= SUB_STRIPS)
        return;
    setAssignStyle(subButton(group + 2, strip), A::slaveInputParams[strip].subAssign[group]);
}

// Takes the position from the slider, since the signal mapper delivers only the channel. The label
// is then drawn from the stored value, so it shows what the record holds.
void Slaveselectview::applyFader(int strip)
{
    if (strip < 0 || strip >= STRIPS)
        return;
    int *fader = slaveField(A::slaveInputChannel1 + strip, FADER);
    const Strip &st = m_strip[strip];
    if (!fader || !st.fader)
        return;
    *fader = st.fader->value();
    setFaderLabel(st.faderLabel, *fader);
}

void Slaveselectview::setSelectorStyle(int page, bool chosen)
{
    if (page >= 0 && page < OUTPUTS)
        setSendButtonStyle(m_selector[page], chosen, slaveSendSelectedStyle);
}

// An empty frame means there is nothing to send, and no signal goes out. The calling slot has
// already changed the store by then, and that change stays. No new value is passed in, so callers
// write the record before they call.
void Slaveselectview::sendCommand(int kind, int channel, int type)
{
    const QByteArray frame = A::buildCommandFrame(kind, channel, type, -1);
    if (frame.isEmpty())
        return;
    emit CommunicationWrite(A::buildExpectedAck(), frame);
}

// ---- edits ----

void Slaveselectview::all_Button_enter_slot(int channel)
{
    // Not held back by sendEnabled, as it changes no record and sends no frame.
    emit enterInterface(channel);
}

void Slaveselectview::all_Button_mute_slot(int channel)
{
    if (!sendEnabled)
        return;
    int *mute = slaveField(channel, MUTE);
    if (!mute)
        return;
    // toggleSwitch flips the stored value in place and its result restyles the button. A channel
    // without a record has returned above, before anything is flipped or sent.
    setMuteStyle(muteButton(channel - A::slaveInputChannel1), toggleSwitch(*mute));
    sendCommand(CMD_MUTE, channel);
}

void Slaveselectview::all_Button_PFL_slot(int channel)
{
    if (!sendEnabled)
        return;
    int *pfl = slaveField(channel, PFL);
    if (!pfl)
        return;
    setPflStyle(pflButton(channel - A::slaveInputChannel1), toggleSwitch(*pfl));
    sendCommand(CMD_PFL, channel);
}

void Slaveselectview::all_Button_48V_slot(int channel)
{
    const int strip = channel - A::slaveInputChannel1;
    if (!sendEnabled || strip < 0 || strip >= INPUTS)
        return;
    // Asked after the range check, so a bad channel brings up no question, and before the toggle,
    // so a refusal leaves store, button and console untouched.
    if (!PageRules::confirmPhantom(this))
        return;
    set48VStyle(phantomButton(strip), toggleSwitch(A::slaveInputParams[strip].phantom48V));
    sendCommand(CMD_PHANTOM_48V, channel);
}

void Slaveselectview::all_Slider_Fader_slot(int channel)
{
    if (!sendEnabled || !slaveField(channel, FADER))
        return;
    applyFader(channel - A::slaveInputChannel1);
    sendCommand(CMD_FADER, channel);
}

// Flips one SUB assignment of an input or digital strip. The range check comes first because group
// and strip index the store arrays directly.
void Slaveselectview::toggleSubAssign(int type, int strip)
{
    const int group = type - 2;
    if (group < 0 || group >= GROUPS || strip < 0 || strip >= SUB_STRIPS)
        return;
    toggleSwitch(A::slaveInputParams[strip].subAssign[group]);
    // The frame gets the group counted from 0, not the type: type 4 is sent as group 2, which is
    // SUB3.
    sendCommand(CMD_SUB_ASSIGN, A::slaveInputChannel1 + strip, group);
    updateSubButton(group, strip);
}

// Defines all_Button_send_SUB1_slot, all_Button_send_SUB2_slot, all_Button_send_SUB3_slot,
// all_Button_send_SUB4_slot, all_Button_send_SUB5_slot, all_Button_send_SUB6_slot,
// all_Button_send_SUB7_slot and all_Button_send_SUB8_slot.
#define SLAVE_SUB_SLOT(m)                                                                                             \
    void Slaveselectview::all_Button_send_SUB##m##_slot(int strip)                                                    \
    {                                                                                                                 \
        if (sendEnabled)                                                                                              \
            toggleSubAssign(m + 1, strip);                                                                            \
    }
// The macro argument is the SUB number from 1, and m + 1 turns it into the type: the SUB3 slot
// passes type 4, from which toggleSubAssign gets group 2.
SLAVE_SUB_SLOT(1)
SLAVE_SUB_SLOT(2)
SLAVE_SUB_SLOT(3)
SLAVE_SUB_SLOT(4)
SLAVE_SUB_SLOT(5)
SLAVE_SUB_SLOT(6)
SLAVE_SUB_SLOT(7)
SLAVE_SUB_SLOT(8)
#undef SLAVE_SUB_SLOT

void Slaveselectview::all_Button_allOut_slot(int page)
{
    // Choosing the page already shown does nothing, so a caller that wants it redrawn has to reset
    // currentOutputPage first, as updateAll does.
    if (page == currentOutputPage)
        return;
    // The setSlider call below may emit valueChanged; with sending off, all_Slider_Fader_slot
    // ignores it.
    sendEnabled = false;
    setSelectorStyle(currentOutputPage, false);
    currentOutputPage = page;
    if (page >= 0 && page < OUTPUTS) {
        // The output strips follow the two effect returns, so page 0 is strip EFF1 + 2 and page 7
        // is strip EFF1 + 9.
        const Strip &st = m_strip[EFF1 + 2 + page];
        const int fader = A::slaveOutputParams[page].fader;
        setFaderLabel(st.faderLabel, fader);
        setSlider(st.fader, fader);
        if (m_outPage[page])
            ui->stackedWidget->setCurrentWidget(m_outPage[page]);
    }
    // Set to true whatever it was before. A caller that redraws with sending off must therefore do
    // its slider work before this call.
    sendEnabled = true;
    setSelectorStyle(currentOutputPage, true);
}

// ---- refreshes ----

void Slaveselectview::updateAll()
{
    sendEnabled = false;
    const int first = A::slaveInputChannel1;
    for (int s = 0; s < STRIPS; ++s)
        setMuteStyle(muteButton(s), slaveValue(first + s, MUTE));
    for (int s = 0; s < STRIPS; ++s)
        setPflStyle(pflButton(s), slaveValue(first + s, PFL));
    for (int s = 0; s < STRIPS; ++s) {
        const int fader = slaveValue(first + s, FADER);
        setFaderLabel(m_strip[s].faderLabel, fader);
        setSlider(m_strip[s].fader, fader);
    }
    for (int s = 0; s < INPUTS; ++s) {
        set48VStyle(phantomButton(s), A::slaveInputParams[s].phantom48V);
        for (int g = 0; g < GROUPS; ++g)
            updateSubButton(g, s);
    }
    // The page is cleared first because the slot returns at once for the current one, which would
    // leave its selector and fader undrawn. The call comes last since it switches sending back on.
    const int chosen = currentOutputPage;
    currentOutputPage = -1;
    all_Button_allOut_slot(chosen == -1 ? NO_PAGE_CHOSEN : chosen);
    sendEnabled = true;
}

// None of the arguments is read, so the store must already hold the change when this is called.
void Slaveselectview::setSynchronized(int, int, int, int, int, int, int)
{
    StoreRedraw::redrawShowing(this);
}

void Slaveselectview::UpdateVumeter()
{
    for (int s = 0; s <= DIGITAL; ++s)
        showLevel(inputMeter(s), A::slaveInputParams[s].meterLeft);
    // The effect returns have records of their own, so they are read outside the loop, though
    // their left meters continue the strip index.
    showLevel(m_inMeterL[EFF1], A::slaveEffParams[0].meterLeft);
    showLevel(m_inMeterL[EFF1 + 1], A::slaveEffParams[1].meterLeft);
    // Right meters exist just for the stereo strips: index 0 is the digital channel, 1 and 2 are
    // the effect returns.
    showLevel(m_inMeterR[0], A::slaveInputParams[DIGITAL].meterRight);
    showLevel(m_inMeterR[1], A::slaveEffParams[0].meterRight);
    showLevel(m_inMeterR[2], A::slaveEffParams[1].meterRight);
    // Bounded both by the number of output channels in the store and by the number of meters here,
    // so neither array is overrun if one count changes.
    for (int k = 0; k <= A::slaveOutputChannel8 - A::slaveOutputChannel1 && k < OUTPUTS; ++k)
        showLevel(outputMeter(k), A::slaveOutputParams[k].meterLeft);
    // The second meter on the page of output 7 shows output 8.
    showLevel(m_outMeterR, A::slaveOutputParams[7].meterLeft);
}

void Slaveselectview::setMeterL(int level)
{
    m_meters.setLeft(level);
    setMainMeter(m_mainL, level);
}

void Slaveselectview::setMeterR(int level)
{
    m_meters.setRight(level);
    setMainMeter(m_mainR, level);
}

// ---- texts ----

void Slaveselectview::changeEvent(QEvent *event)
{
    // A language change is handled here and not passed to the base class; other events go on to
    // QWidget.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

void Slaveselectview::retranslate()
{
    // QT_TRANSLATE_NOOP merely marks the text for Qt's translation tools and yields it unchanged;
    // the lookup happens in trLabel at each call, so a new language takes effect when this runs
    // again.
    const QString channelWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "通道"));
    const QString effectWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "效果"));
    const QString outputWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "输出"));
    for (int s = 0; s < INPUTS; ++s)
        setText(m_strip[s].title, channelWord + num(s + 1));
    setText(m_strip[EFF1].title, effectWord + "1");
    setText(m_strip[EFF1 + 1].title, effectWord + "2");
    setText(m_strip[DIGITAL].title, trLabel(QT_TRANSLATE_NOOP("QLabel", "数字通道")));
    for (int k = 0; k < OUTPUTS; ++k) {
        setText(m_strip[EFF1 + 2 + k].title, outputWord + num(k + 1));
        // The line break puts the number under the word on the selector button, while the strip
        // title keeps both on one line.
        setText(m_selector[k], outputWord + "\n" + num(k + 1));
    }
    const QString mute = trButton(QT_TRANSLATE_NOOP("QToolButton", "静音"));
    const QString pfl = trButton(QT_TRANSLATE_NOOP("QToolButton", "监听"));
    const QString enter = trButton(QT_TRANSLATE_NOOP("QToolButton", "进入"));
    for (const Strip &st : m_strip) {
        setText(st.mute, mute);
        setText(st.pfl, pfl);
        setText(st.enter, enter);
    }
}
