/*
 * Runs the display and editing of an output channel. OutputBus ties a page's switches, EQ,
 * compressor and delay widgets to the loaded Output_Param, and MasterOutputPage adds the choice of
 * channel, the signal wiring and the routing dialog. A user's change goes from a widget signal to
 * a page slot, then into the record and out through the hooks; a redraw reads the record back into
 * the widgets. initBus has to run before loadBus, which sets the busIndex that the record and send
 * hooks use.
 */
#include "outputbus.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalMapper>
#include <QSlider>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "bridge.h"
#include "controlkit.h"

namespace DetailCore {

// Looks the widgets up by object name, so renaming one in the form leaves a null pointer here.
// Names count from 1 and the list from 0: lineEdit_EQ_DB1 belongs to bands[0].
EqWidgets outputEqWidgets(QWidget *page, int count)
{
    EqWidgets w;
    for (int n = 1; n <= count; ++n) {
        const QString k = QString::number(n);
        w.bands.append({page->findChild<QLineEdit *>(QLatin1String("lineEdit_EQ_DB") + k),
                        page->findChild<QLineEdit *>(QLatin1String("lineEdit_EQ_Freq") + k),
                        page->findChild<QDoubleSpinBox *>(QLatin1String("doubleSpinBox_Q") + k),
                        page->findChild<QSlider *>(QLatin1String("horizontalSlider_DB") + k)});
    }
    w.cut[0] = {page->findChild<QLabel *>(QStringLiteral("label_LCut")),
                page->findChild<QSlider *>(QStringLiteral("horizontalSlider_LCut")),
                page->findChild<QComboBox *>(QStringLiteral("comboBox_L"))};
    w.cut[1] = {page->findChild<QLabel *>(QStringLiteral("label_HCut")),
                page->findChild<QSlider *>(QStringLiteral("horizontalSlider_HCut")),
                page->findChild<QComboBox *>(QStringLiteral("comboBox_H"))};
    return w;
}

// Uses one mapper per kind of editor, so a single page slot serves the whole row of bands and
// receives the band index from 0. The slots are named as strings, so a page that lacks one fails
// at run time, not when it is built.
BandMappers mapBandWidgets(QWidget *page, const EqWidgets &w)
{
    BandMappers m;
    m.gainSlider = new QSignalMapper(page);
    m.gainEdit = new QSignalMapper(page);
    m.freqEdit = new QSignalMapper(page);
    m.qBox = new QSignalMapper(page);
    for (int b = 0; b < w.bands.size(); ++b) {
        const ChannelSections::EqBand &band = w.bands[b];
        m.gainSlider->setMapping(band.slider, b);
        QObject::connect(band.slider, SIGNAL(valueChanged(int)), m.gainSlider, SLOT(map()));
        m.gainEdit->setMapping(band.gain, b);
        QObject::connect(band.gain, SIGNAL(editingFinished()), m.gainEdit, SLOT(map()));
        m.freqEdit->setMapping(band.freq, b);
        QObject::connect(band.freq, SIGNAL(editingFinished()), m.freqEdit, SLOT(map()));
        m.qBox->setMapping(band.q, b);
        QObject::connect(band.q, SIGNAL(editingFinished()), m.qBox, SLOT(map()));
    }
    QObject::connect(m.gainSlider, SIGNAL(mapped(int)), page, SLOT(all_Slider_DB_slot(int)));
    QObject::connect(m.gainEdit, SIGNAL(mapped(int)), page, SLOT(all_LineEdit_DB_slot(int)));
    QObject::connect(m.freqEdit, SIGNAL(mapped(int)), page, SLOT(all_LineEdit_Freq_slot(int)));
    QObject::connect(m.qBox, SIGNAL(mapped(int)), page, SLOT(all_DoubleSpinBox_Q_slot(int)));
    return m;
}

// The group ids 0 to 2 are the type numbers the page slot receives. Needs a page with all three
// type buttons. buttonClicked comes from clicks and not from setChecked, so showing a stored type
// does not raise it.
QButtonGroup *compTypeButtons(QWidget *page, const ChannelSections::CompSection &c)
{
    auto *g = new QButtonGroup(page);
    for (int i = 0; i < 3; ++i)
        g->addButton(c.type[i], i);
    QObject::connect(g, SIGNAL(buttonClicked(int)), page, SLOT(allButtonType(int)));
    return g;
}

// A row holds a function that yields the address of its flag in a given record, not a pointer into
// one, so the same table serves whichever channel is loaded.
QVector<SwitchEntry<Output_Param>> outputSwitches()
{
    using R = Output_Param;
    return {
        {SwitchLeft, CMD_ASSIGN_L, 0, [](R &r) { return &r.assignLeft; }, false, Look::OnOff},
        {SwitchRight, CMD_ASSIGN_R, 1, [](R &r) { return &r.assignRight; }, false, Look::OnOff},
        {SwitchEq, CMD_EQ_SWITCH, -1, [](R &r) { return &r.eqOn; }, false, Look::Own},
        {SwitchComp, CMD_COMP_SWITCH, -1, [](R &r) { return &r.compOn; }, false, Look::SwitchByte},
        {SwitchPhase, CMD_PHASE, -1, [](R &r) { return &r.phaseInvert; }, false, Look::Own},
    };
}

void OutputBus::init(QWidget *page, Chartview *c, const EqWidgets &eqw, const OutputWidgets &w,
                     QButtonGroup *g, const PageHooks<Output_Param> &h, bool highCutFocus)
{
    chart = c;
    widgets = w;
    eqWidgets = eqw;
    group = g;
    hooks = h;
    const int ids[5] = {SwitchLeft, SwitchRight, SwitchEq, SwitchComp, SwitchPhase};
    // Has to come before the table is filled, as the filter there asks the group for a button by
    // id.
    for (int i = 0; i < 5; ++i)
        if (w.switches[i]) // the main bus has no L and R switches
            group->addButton(w.switches[i], ids[i]);
    // Only the page's own switches: an id without a button changes nothing.
    table.clear();
    for (const SwitchEntry<Output_Param> &e : outputSwitches())
        if (group->button(e.id))
            table.append(e);
    setupEqEditors(page, eqw);
    eq.init(c, eqw, h, highCutFocus);
    // The gate section is left empty; only compressor widgets are handed over.
    dynamics.init(ChannelSections::GateSection(), w.comp, h);
}

void OutputBus::switchClicked(int id)
{
    if (!hooks.own())
        return;
    if (const SwitchEntry<Output_Param> *e = findSwitch(table, id))
        toggleAndSend(*e, hooks);
    // Drawn from the record whatever became of the click, so the button shows the stored state.
    refreshSwitch(id);
}

void OutputBus::refreshSwitch(int id)
{
    Output_Param *r = hooks.own();
    const SwitchEntry<Output_Param> *e = findSwitch(table, id);
    if (!r || !e)
        return;
    auto *button = static_cast<QToolButton *>(group->button(id));
    if (!button)
        return;
    // The result of setSwitchStyle also sets the chart's bypass, so the button and the curve
    // follow the same flag.
    if (id == SwitchEq)
        chart->setBypass(ControlKit::setSwitchStyle(r->eqOn, button));
    else if (id == SwitchPhase)
        showPhase(button, r->phaseInvert);
    else
        styleSwitch(*e, *r, button);
}

void OutputBus::bandSliderMoved(int b)
{
    if (b >= 0 && b < eqWidgets.bands.size())
        eq.bandSlider(b, eqWidgets.bands[b].slider->value());
}

void OutputBus::compSlider(CompParam which, QSlider *slider, int v, bool focusOnly)
{
    // With focusOnly, a value set by code on a slider without the focus is not taken for a user's
    // edit.
    if (focusOnly && !slider->hasFocus())
        return;
    dynamics.compEdit(which, v);
}

void OutputBus::delaySlider(int side, int v)
{
    QSlider *slider = widgets.delay[side];
    // Values set by code, as in showDelay, also raise valueChanged; the focus test keeps them from
    // being stored and sent again as edits.
    if (!slider || !slider->hasFocus() || !hooks.editable())
        return;
    Output_Param &r = *hooks.own();
    (side == 0 ? r.delayLeft : r.delayRight) = v;
    widgets.delayLabel[side]->setText(delayText(v));
    hooks.emitCommand(CMD_DELAY, side);
}

QString OutputBus::delayText(int v) const
{
    // One decimal is shown: if delayStepMs were 0.5, a stored 7 would read 3.5ms.
    return QString::number(double(v) * delayStepMs, 'f', 1) + "ms";
}

void OutputBus::showDelay(int side)
{
    const Output_Param *r = hooks.own();
    if (!r || !widgets.delay[side])
        return;
    const int v = side == 0 ? r->delayLeft : r->delayRight;
    widgets.delay[side]->setValue(v);
    // Set here as well, because setValue raises no signal for an unchanged value and delaySlider
    // ignores a slider without the focus.
    widgets.delayLabel[side]->setText(delayText(v));
}

void OutputBus::showComp()
{
    const Output_Param *r = hooks.own();
    if (!r)
        return;
    dynamics.showComp();
    // A compressor without type buttons (the slave outputs) keeps its type.
    if (widgets.comp.type[0])
        dynamics.compType(r->compType);
}

void OutputBus::showBus(bool leftDelay, bool rightDelay)
{
    if (leftDelay)
        showDelay(0);
    if (rightDelay)
        showDelay(1);
    // Ids the page has no button for are skipped inside refreshSwitch, so the full list can be
    // used for any bus.
    for (int id : {SwitchLeft, SwitchRight, SwitchEq, SwitchComp, SwitchPhase})
        refreshSwitch(id);
    showComp();
}

void OutputBusPage::hideExpand()
{
    if (expandButton)
        expandButton->hide();
}

void OutputBusPage::showExpand()
{
    if (expandButton)
        expandButton->show();
}

bool OutputBusPage::focusEvent(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        bus.eq.focusIn(watched);
    // False lets the event go on to the widget; this only watches the focus.
    return false;
}

void MasterOutputPage::initBus(QWidget *page, Chartview *c, int bands, const OutputWidgets &w, QToolButton *expand,
                               QScrollArea *area, std::function<void(const FramePair &)> write)
{
    chart = c;
    expandButton = expand;
    const EqWidgets eqWidgets = outputEqWidgets(page, bands);
    // The hooks must be complete before bus.init, which takes its own copy. This one is a pointer,
    // so setting editEnabled at the end still reaches that copy.
    hooks.editsEnabled = &editEnabled;
    hooks.record = [this] { return record(); };
    // busIndex is read at each send, not captured, so commands follow the bus loaded last.
    hooks.send = [this, write](int command, int type) {
        write(ChannelSections::command(command, AllData::subChannel1 + busIndex, type));
    };
    switchGroup = new QButtonGroup(page);
    bus.init(page, chart, eqWidgets, w, switchGroup, hooks);
    QObject::connect(switchGroup, SIGNAL(buttonClicked(int)), page, SLOT(allButtonSlot_SW(int)));
    mappers = mapBandWidgets(page, eqWidgets);
    compTypeGroup = compTypeButtons(page, w.comp);
    editEnabled = true;

    bridge = new Bridge(page);
    QObject::connect(bridge, SIGNAL(CommunicationWrite(QByteArray,QByteArray)), page,
                     SIGNAL(CommunicationWrite(QByteArray,QByteArray)));
    QObject::connect(page, SIGNAL(synchronized(int,int,int)), bridge, SLOT(setSynchronized(int,int,int)));
    area->horizontalScrollBar()->setStyleSheet(DetailStyles::sheet(DetailStyles::styleScrollBarH));
}

void MasterOutputPage::loadBus(QWidget *page, int ch)
{
    // Must come before busIndex changes: a field that loses the focus emits editingFinished, and
    // that edit still belongs to the bus shown until now.
    page->setFocus(Qt::OtherFocusReason);
    busIndex = ch - AllData::subChannel1;
    redrawFromStore();
}

void MasterOutputPage::redrawFromStore()
{
    bus.redraw(true, showsRightDelay(), [this](const Output_Param &r) { redrawOwn(r); });
}

Output_Param *MasterOutputPage::record() const
{
    // Points into the shared store, so edits made through it change the stored parameters
    // directly. Null when no bus is loaded, which the callers here check for.
    return loaded() ? &AllData::outputParams[busIndex] : nullptr;
}

void MasterOutputPage::openRouting()
{
    if (loaded())
        bridge->exec();
}

void MasterOutputPage::retranslateBus()
{
    // Without a loaded bus the switches are left alone, but the dialog is still retranslated. The
    // chart's bypass needs no update, as the record has not changed.
    if (const Output_Param *r = record()) {
        ControlKit::setSwitchStyle(r->eqOn, bus.eqSwitch());
        ControlKit::setSwitchStyleByte(quint8(r->compOn), bus.compSwitch());
    }
    bridge->retranslate();
}

} // namespace DetailCore
