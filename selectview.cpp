/*
 * Drives a mixer overview page: strips of widgets, found in the form by object name, are shown
 * from the shared records in AllData and write back to them when the user edits. The constructor
 * looks the widgets up and routes their signals through button groups and mappers into slots that
 * take a channel or strip number. An edit slot changes the record, updates the look and has
 * sendCommand emit a frame; updateAll goes the other way, from records to widgets. sendEnabled
 * sits between the two: while it is false, the edit slots ignore signals set off by the page's own
 * changes.
 */
#include "selectview.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalMapper>
#include <QStackedWidget>
#include <QToolButton>

#include "alldata.h"
#include "controlkit.h"
#include "dslider.h"
#include "log.h"
#include "pagehelpers.h"
#include "selectviewform.h"
#include "vumeter2.h"
#include "storeredraw.h"

using A = AllData;
using namespace OverviewLooks;

namespace {
// These are rule bodies without a selector; updateLinkStyle puts '#' and the frame's object name
// in front. The unlinked and free looks use alpha 0, so the frame keeps its place in the layout
// while its background does not show.
const char *const pairLinkedStyle =
    "{                            border:0px;                            background-color: rgb(185, 107, 28);"
    "                        }";
const char *const pairUnlinkedStyle =
    "{                            border:0px;                            background-color: rgba(185, 107, 28, 0);"
    "                        }";
const char *const pairFreeStyle =
    "{                        border:0px;                        background-color: rgba(185, 107, 28, 0);"
    "                    }";

QString num(int n)
{
    return QString::number(n);
}

// Accepts null, because a widget that findWidgets could not find stays in its strip as a null
// pointer. showWidget below follows the same rule.
void setPanLabel(QLabel *label, int value)
{
    if (label)
        label->setText(A::panText(value));
}

void showWidget(QWidget *w, bool visible)
{
    if (w)
        w->setVisible(visible);
}
} // namespace

// Looks a widget up in m_byName and casts it to the wanted type. A name that is absent and a
// widget of another type both give null, are counted in m_missing and logged; callers have to cope
// with the null. It works only until the constructor empties m_byName.
template <class T>
T *SelectView::widget(const QString &name)
{
    T *w = qobject_cast<T *>(m_byName.value(name));
    if (!w) {
        ++m_missing;
        ZP_LOG() << "overview form has no " << name;
    }
    return w;
}

// The order of the first steps matters: setupUi creates the widgets, findWidgets stores pointers
// to them in the strips, and applyModelLayout shows or hides through those pointers. The mappings
// come after that because they are made from the same pointers.
SelectView::SelectView(QWidget *parent)
    : QWidget(parent)
    , StoreRedraw(this)
    , ui(new Ui_SelectView)
{
    ui->setupUi(this);
    findWidgets();
    applyModelLayout();
    // -1 stands for "no output selected", which makes updateAll fall back to the main output.
    currentOut = -1;

    enterGroup = new QButtonGroup(this);
    // Ids in this group are channel numbers rather than strip positions, because
    // all_Button_enter_slot hands them on unchanged. A button the form does not have is left out.
    auto addEnter = [this](QToolButton *b, int id) {
        if (b)
            enterGroup->addButton(b, id);
    };
    for (int s = 0; s < INPUT_STRIPS; ++s)
        addEnter(m_in[s].enter, inputIdentifier(s));
    addEnter(m_st1.enter, A::stereo1Channel);
    addEnter(m_st2.enter, A::stereo2Channel);
    addEnter(m_digital.enter, A::digitalChannel);
    addEnter(m_eff[0].enter, A::effChannel1);
    addEnter(m_eff[1].enter, A::effChannel2);
    addEnter(m_eff[2].enter, A::effChannel3);
    addEnter(m_eff[3].enter, A::lastEffChannel);
    addEnter(m_main.enter, A::mainChannel);
    for (int b = 0; b < BUS_STRIPS; ++b)
        addEnter(m_bus[b].enter, busChannel(b));
    for (int d = 0; d < DCA_STRIPS; ++d)
        addEnter(m_dca[d].enter, A::dcaChannel1 + d);
    connect(enterGroup, SIGNAL(buttonClicked(int)), this, SLOT(all_Button_enter_slot(int)));

    // Mute, clear and PFL mappers, each wired right after it is filled.
    auto buttons = [this](const char *slot, auto fill) {
        // Each family needs its own mapper because the ids start again at 0 in each of them.
        // buttonMapper only points at the newest one; the earlier mappers live on as children of
        // the page and keep their connections. The member must be assigned before fill() runs,
        // since the fill lambdas read it.
        buttonMapper = new QSignalMapper(this);
        fill();
        connect(buttonMapper, SIGNAL(mapped(int)), this, slot);
    };
    buttons(SLOT(all_IN_Button_mute_slot(int)), [this] {
        // Strips past the model's last input channel are not mapped, so their mute buttons lead to
        // no slot.
        for (int i = 0; i <= A::lastInputChannel && i < INPUT_STRIPS; ++i)
            addButtonMapping(m_in[i].mute, buttonMapper, i);
    });
    buttons(SLOT(all_DIG_ST_Button_mute_slot(int)), [this] {
        // The ids are offsets from digitalChannel: the slot turns id 2 into digitalChannel + 2,
        // which has to be stereo2Channel. Digital, stereo 1 and stereo 2 must therefore stay
        // consecutive, in this order.
        addButtonMapping(m_digital.mute, buttonMapper, 0);
        addButtonMapping(m_st1.mute, buttonMapper, 1);
        addButtonMapping(m_st2.mute, buttonMapper, 2);
    });
    buttons(SLOT(all_Fx_Button_mute_slot(int)), [this] {
        for (int e = 0; e < EFF_STRIPS; ++e)
            addButtonMapping(m_eff[e].mute, buttonMapper, e);
    });
    buttons(SLOT(all_Out_Button_mute_slot(int)), [this] {
        for (int b = 0; b < BUS_STRIPS; ++b)
            addButtonMapping(m_bus[b].mute, buttonMapper, b);
        // Main takes the index OUT_MAIN, the same one busChannel translates into mainChannel, so
        // buses and main can share a slot.
        addButtonMapping(m_main.mute, buttonMapper, OUT_MAIN);
    });
    buttons(SLOT(all_DCA_Button_mute_slot(int)), [this] {
        for (int d = 0; d < DCA_STRIPS; ++d)
            addButtonMapping(m_dca[d].mute, buttonMapper, d);
    });
    buttons(SLOT(all_DCA_Button_Clean_slot(int)), [this] {
        for (int d = 0; d < DCA_STRIPS; ++d)
            addButtonMapping(m_dca[d].clear, buttonMapper, d);
    });
    buttons(SLOT(all_IN_Button_PFL_slot(int)), [this] {
        for (int i = 0; i <= A::lastInputChannel && i < INPUT_STRIPS; ++i)
            addButtonMapping(m_in[i].pfl, buttonMapper, i);
    });
    buttons(SLOT(all_DIG_ST_Button_PFL_slot(int)), [this] {
        addButtonMapping(m_digital.pfl, buttonMapper, 0);
        addButtonMapping(m_st1.pfl, buttonMapper, 1);
        addButtonMapping(m_st2.pfl, buttonMapper, 2);
    });
    buttons(SLOT(all_Fx_Button_PFL_slot(int)), [this] {
        for (int e = 0; e < EFF_STRIPS; ++e)
            addButtonMapping(m_eff[e].pfl, buttonMapper, e);
    });
    buttons(SLOT(all_Out_Button_PFL_slot(int)), [this] {
        for (int b = 0; b < BUS_STRIPS; ++b)
            addButtonMapping(m_bus[b].pfl, buttonMapper, b);
        addButtonMapping(m_main.pfl, buttonMapper, OUT_MAIN);
    });

    group48V = new QButtonGroup(this);
    for (int s = 0; s < INPUT_STRIPS; ++s)
        if (m_in[s].phantom)
            group48V->addButton(m_in[s].phantom, inputIdentifier(s));
    connect(group48V, SIGNAL(buttonClicked(int)), this, SLOT(all_Button_48V_slot(int)));

    faderMapper = new QSignalMapper(this);
    // Fader ids are channel numbers in all strip families, so a single slot can serve them and
    // find the strip again with stripOf.
    for (int s = 0; s < INPUT_STRIPS; ++s)
        addSliderMapping(m_in[s].fader, faderMapper, inputIdentifier(s));
    addSliderMapping(m_st1.fader, faderMapper, A::stereo1Channel);
    addSliderMapping(m_st2.fader, faderMapper, A::stereo2Channel);
    addSliderMapping(m_digital.fader, faderMapper, A::digitalChannel);
    addSliderMapping(m_eff[0].fader, faderMapper, A::effChannel1);
    addSliderMapping(m_eff[1].fader, faderMapper, A::effChannel2);
    addSliderMapping(m_eff[2].fader, faderMapper, A::effChannel3);
    addSliderMapping(m_eff[3].fader, faderMapper, A::lastEffChannel);
    addSliderMapping(m_main.fader, faderMapper, A::mainChannel);
    for (int b = 0; b < BUS_STRIPS; ++b)
        addSliderMapping(m_bus[b].fader, faderMapper, busChannel(b));
    for (int d = 0; d < DCA_STRIPS; ++d)
        addSliderMapping(m_dca[d].fader, faderMapper, A::dcaChannel1 + d);
    connect(faderMapper, SIGNAL(mapped(int)), this, SLOT(all_Slider_Fader_slot(int)));

    panMapper = new QSignalMapper(this);
    for (int s = 0; s < INPUT_STRIPS; ++s)
        addSliderMapping(m_in[s].pan, panMapper, inputIdentifier(s));
    connect(panMapper, SIGNAL(mapped(int)), this, SLOT(all_Slider_PAN_slot(int)));
    // These pans get a mapper of their own because their ids are small indexes: 0 to 2 are offsets
    // from digitalChannel, 3 is main. The input pan mapper above stays alive as a child of the
    // page.
    panMapper = new QSignalMapper(this);
    addSliderMapping(m_digital.pan, panMapper, 0);
    addSliderMapping(m_st1.pan, panMapper, 1);
    addSliderMapping(m_st2.pan, panMapper, 2);
    addSliderMapping(m_main.pan, panMapper, 3);
    connect(panMapper, SIGNAL(mapped(int)), this, SLOT(all_ExSlider_PAN_slot(int)));

    // Assign groups: L, R, then SUB1..SUB4.
    auto fillAssign = [this](QButtonGroup *group, int kind) {
        // kind selects the entry of Strip::assign: 0 is L, 1 is R, and 2 to 5 are SUB1 to SUB4.
        auto add = [group](QToolButton *b, int id) {
            if (b)
                group->addButton(b, id);
        };
        for (int s = 0; s < INPUT_STRIPS; ++s)
            add(m_in[s].assign[kind], kind < 2 ? s : inputIdentifier(s));
        add(m_st1.assign[kind], A::stereo1Channel);
        add(m_st2.assign[kind], A::stereo2Channel);
        add(m_digital.assign[kind], A::digitalChannel);
        // Buses have L and R buttons only, so just these two kinds mix input and bus channels in
        // one group. The L and R slots tell them apart by comparing the id with subChannel1.
        if (kind < 2)
            for (int b = 0; b < BUS_STRIPS; ++b)
                add(m_bus[b].assign[kind], busChannel(b));
    };
    sendLGroup = new QButtonGroup(this);
    fillAssign(sendLGroup, 0);
    connect(sendLGroup, SIGNAL(buttonClicked(int)), this, SLOT(all_Button_send_L_slot(int)));
    // Indexed by kind - 1, so kind 1 reaches the R slot and kind 5 the SUB4 slot. The order has to
    // match the assign array that findWidgets fills.
    const char *const assignSlots[5] = {
        SLOT(all_Button_send_R_slot(int)), SLOT(all_Button_send_SUB1_slot(int)),
        SLOT(all_Button_send_SUB2_slot(int)), SLOT(all_Button_send_SUB3_slot(int)),
        SLOT(all_Button_send_SUB4_slot(int))};
    for (int kind = 1; kind <= 5; ++kind) {
        assignGroup = new QButtonGroup(this);
        fillAssign(assignGroup, kind);
        connect(assignGroup, SIGNAL(buttonClicked(int)), this, assignSlots[kind - 1]);
    }

    allOutGroup = new QButtonGroup(this);
    // Here the id is the position in m_sendButton, not a channel; all_Button_allOut_slot converts
    // it with busChannel.
    for (int k = 0; k <= OUT_MAIN; ++k)
        if (m_sendButton[k])
            allOutGroup->addButton(m_sendButton[k], k);
    connect(allOutGroup, SIGNAL(buttonClicked(int)), this, SLOT(all_Button_allOut_slot(int)));

    if (auto *area = widget<QScrollArea>(QStringLiteral("scrollArea")))
        area->horizontalScrollBar()->setStyleSheet(QString::fromLatin1(stripScrollBarStyle));
    if (auto *area = widget<QScrollArea>(QStringLiteral("scrollArea_send")))
        area->verticalScrollBar()->setStyleSheet(QString::fromLatin1(sendScrollBarStyle));

    // raise() puts a widget on top of its siblings, so these right-hand meters stay visible where
    // others overlap them.
    QStringList raised = {QStringLiteral("QWidget_Main_LVumeter"), QStringLiteral("QWidget_Main_RVumeter")};
    for (int n = 5; n <= 12; ++n)
        raised << QStringLiteral("QWidget_Vumeter_R_Aux_%1").arg(n);
    for (const QString &name : raised)
        if (QWidget *w = widget<QWidget>(name))
            w->raise();

    nameMapper = new QSignalMapper(this);
    for (int slot = 0; slot < A::CH_NAME_SLOTS; ++slot)
        if (QLineEdit *field = nameField(slot)) {
            // QLineEdit emits editingFinished for Return and for loss of focus, but not for
            // setText, so names shown by showChannelName do not come back as edits.
            nameMapper->setMapping(field, slot);
            connect(field, SIGNAL(editingFinished()), nameMapper, SLOT(map()));
        }
    connect(nameMapper, SIGNAL(mapped(int)), this, SLOT(onCHNameLineEdit(int)));
    m_byName = QHash<QString, QObject *>(); // only the constructor looks widgets up
}

SelectView::~SelectView()
{
    // The form object is not a QObject child of the page and has to be deleted by hand; the
    // widgets it points to go with their Qt parent.
    delete ui;
}

// ---- widget lookup ----

void SelectView::findWidgets()
{
    // findChildren searches all depths, so one pass indexes the whole form and each later lookup
    // is a hash access instead of another tree search. Should two objects carry the same name,
    // insert keeps the later one.
    const QList<QObject *> all = findChildren<QObject *>();
    m_byName.reserve(all.size());
    for (QObject *o : all)
        if (!o->objectName().isEmpty())
            m_byName.insert(o->objectName(), o);

    const char *const subNames[4] = {"SUB1", "SUB2", "SUB3", "SUB4"};
    for (int s = 0; s < INPUT_STRIPS; ++s) {
        Strip &st = m_in[s];
        const QString n = num(s + 1);
        st.name = widget<QLineEdit>("lineEdit_Name_CH" + n);
        st.title = widget<QLabel>("label_T_CH" + n);
        st.enter = widget<QToolButton>("toolButton_enter_CH" + n);
        st.mute = widget<QToolButton>("toolButton_mute_CH" + n);
        st.pfl = widget<QToolButton>("toolButton_PFL_CH" + n);
        st.phantom = widget<QToolButton>("toolButton_48V_CH" + n);
        st.panLabel = widget<QLabel>("label_CH" + n + "_PAN");
        st.pan = widget<DSlider>("horizontalSlider_CH" + n + "_Pan");
        st.assign[0] = widget<QToolButton>("toolButton_CH" + n + "_L");
        st.assign[1] = widget<QToolButton>("toolButton_CH" + n + "_R");
        // The four SUB buttons follow L and R in the array: SUB1 lands at index 2 and SUB4 at
        // index 5.
        for (int k = 0; k < 4; ++k)
            st.assign[k + 2] = widget<QToolButton>("toolButton_CH" + n + "_" + subNames[k]);
        st.faderLabel = widget<QLabel>("label_CH" + n);
        st.fader = widget<DSlider>("horizontalSlider_CH" + n);
        // The meters count from 0 while the other object names count from 1: strip 0 is CH1 but
        // has vumeter_in_L_0. Mono inputs get no right-hand meter.
        st.meterL = widget<Vumeter2>("vumeter_in_L_" + num(s));
    }

    // The form spells the digital strip differently from widget to widget (Digital, digital,
    // DIGITAL, DIG), so the name part is listed separately for each kind of widget. The rows are
    // filled by position, so a new field needs a string at the same place in all three.
    struct SideNames {
        Strip *strip;
        const char *name, *title, *enter, *mute, *pfl, *panLabel, *pan, *assign, *sub, *faderLabel, *fader,
            *meter;
    };
    const SideNames sides[3] = {
        {&m_digital, "Digital", "Digital", "digital", "digital", "Digital", "DIGITAL", "DIGITAL", "DIGITAL", "DIG",
         "digital", "Digital", "DIG"},
        {&m_st1, "ST1", "ST1", "ST1", "ST1", "ST1", "ST1", "ST1", "ST1", "ST1", "ST1", "ST1", "ST1"},
        {&m_st2, "ST2", "ST2", "ST2", "ST2", "ST2", "ST2", "ST2", "ST2", "ST2", "ST2", "ST2", "ST2"},
    };
    for (const SideNames &x : sides) {
        Strip &st = *x.strip;
        st.name = widget<QLineEdit>(QStringLiteral("lineEdit_Name_") + x.name);
        st.title = widget<QLabel>(QStringLiteral("label_T_") + x.title);
        st.enter = widget<QToolButton>(QStringLiteral("toolButton_enter_") + x.enter);
        st.mute = widget<QToolButton>(QStringLiteral("toolButton_mute_") + x.mute);
        st.pfl = widget<QToolButton>(QStringLiteral("toolButton_PFL_") + x.pfl);
        st.panLabel = widget<QLabel>(QStringLiteral("label_") + x.panLabel + "_PAN");
        st.pan = widget<DSlider>(QStringLiteral("horizontalSlider_") + x.pan + "_Pan");
        st.assign[0] = widget<QToolButton>(QStringLiteral("toolButton_") + x.assign + "_L");
        st.assign[1] = widget<QToolButton>(QStringLiteral("toolButton_") + x.assign + "_R");
        for (int k = 0; k < 4; ++k)
            st.assign[k + 2] = widget<QToolButton>(QStringLiteral("toolButton_") + x.sub + "_" + subNames[k]);
        st.faderLabel = widget<QLabel>(QStringLiteral("label_") + x.faderLabel);
        st.fader = widget<DSlider>(QStringLiteral("horizontalSlider_") + x.fader);
        st.meterL = widget<Vumeter2>(QStringLiteral("vumeter_in_L_") + x.meter);
        st.meterR = widget<Vumeter2>(QStringLiteral("vumeter_in_R_") + x.meter);
    }

    for (int e = 0; e < EFF_STRIPS; ++e) {
        Strip &st = m_eff[e];
        const QString n = num(e + 1);
        st.name = widget<QLineEdit>("lineEdit_Name_EFF" + n);
        st.title = widget<QLabel>("label_T_Fx" + n);
        st.enter = widget<QToolButton>("toolButton_enter_EFF" + n);
        st.mute = widget<QToolButton>("toolButton_mute_EFF" + n);
        st.pfl = widget<QToolButton>("toolButton_PFL_EFF" + n);
        st.faderLabel = widget<QLabel>("label_EFF" + n);
        st.fader = widget<DSlider>("horizontalSlider_EFF" + n);
        st.meterL = widget<Vumeter2>("vumeter_in_L_Fx" + n);
        st.meterR = widget<Vumeter2>("vumeter_in_R_Fx" + n);
    }

    for (int b = 0; b < BUS_STRIPS; ++b) {
        Strip &st = m_bus[b];
        const QString n = num(b + 1);
        st.name = widget<QLineEdit>("lineEdit_Name_AUX" + n);
        st.title = widget<QLabel>("label_T_AUX" + n);
        st.enter = widget<QToolButton>("toolButton_enter_AUX" + n);
        st.mute = widget<QToolButton>("toolButton_mute_AUX" + n);
        st.pfl = widget<QToolButton>("toolButton_PFL_AUX" + n);
        st.assign[0] = widget<QToolButton>("toolButton_SUB" + n + "_L");
        st.assign[1] = widget<QToolButton>("toolButton_SUB" + n + "_R");
        st.faderLabel = widget<QLabel>("label_AUX" + n);
        st.fader = widget<DSlider>("horizontalSlider_AUX" + n);
        st.meterL = widget<Vumeter2>("vumeter_out_L_" + n);
        // Only buses from the fifth strip on have a right-hand meter, and UpdateVumeter feeds
        // meterR from strip index 4 upwards only.
        if (b >= 4)
            st.meterR = widget<Vumeter2>("vumeter_out_R_Aux_" + n);
        m_sendButton[b] = widget<QToolButton>("toolButton_AUX" + n + "_S");
        m_outPage[b] = widget<QWidget>("page_AUX" + n);
    }

    m_main.name = widget<QLineEdit>(QStringLiteral("lineEdit_Name_Main"));
    m_main.title = widget<QLabel>(QStringLiteral("label_T_MAIN"));
    m_main.enter = widget<QToolButton>(QStringLiteral("toolButton_enter_Main"));
    m_main.mute = widget<QToolButton>(QStringLiteral("toolButton_mute_Main"));
    m_main.pfl = widget<QToolButton>(QStringLiteral("toolButton_PFL_Main"));
    m_main.panLabel = widget<QLabel>(QStringLiteral("label_MAIN_PAN"));
    m_main.pan = widget<DSlider>(QStringLiteral("horizontalSlider_MAIN_Pan"));
    m_main.faderLabel = widget<QLabel>(QStringLiteral("label_Main"));
    m_main.fader = widget<DSlider>(QStringLiteral("horizontalSlider_Main"));
    m_main.meterL = widget<Vumeter2>(QStringLiteral("vumeter_out_L_Main"));
    m_main.meterR = widget<Vumeter2>(QStringLiteral("vumeter_out_R_Main"));
    m_sendButton[OUT_MAIN] = widget<QToolButton>(QStringLiteral("toolButton_MAIN_S"));
    m_outPage[OUT_MAIN] = widget<QWidget>(QStringLiteral("page_MAIN"));
    m_stack = widget<QStackedWidget>(QStringLiteral("stackedWidget"));

    for (int d = 0; d < DCA_STRIPS; ++d) {
        // DCA strips get no name field, pan, PFL button or meter. Code that walks over all strips,
        // as retranslate does, meets null pointers here.
        Strip &st = m_dca[d];
        const QString n = num(d + 1);
        // The first DCA title has an irregular object name in the form, so it cannot be built from
        // the number.
        st.title = widget<QLabel>(d == 0 ? QStringLiteral("label_T_Fx4_2") : "label_T_DCA" + n);
        st.enter = widget<QToolButton>("toolButton_enter_DCA" + n);
        st.mute = widget<QToolButton>("toolButton_mute_DCA" + n);
        st.clear = widget<QToolButton>("toolButton_Clear_DCA" + n);
        st.faderLabel = widget<QLabel>("label_DCA" + n);
        st.fader = widget<DSlider>("horizontalSlider_DCA" + n);
    }

    // Pair k covers input strips 2k and 2k + 1, while the object names count from 1: frame_Link_1
    // encloses CH1 and CH2.
    for (int k = 0; k < PAIRS; ++k) {
        m_pairFrame[k] = widget<QFrame>("frame_Link_" + num(k + 1));
        m_pairLabel[k] = widget<QLabel>("label_Link_" + num(k + 1));
    }

    m_mainL = {widget<QProgressBar>(QStringLiteral("progressBar_L1")),
               widget<QProgressBar>(QStringLiteral("progressBar_L2")),
               widget<QProgressBar>(QStringLiteral("progressBar_L3"))};
    m_mainR = {widget<QProgressBar>(QStringLiteral("progressBar_R1")),
               widget<QProgressBar>(QStringLiteral("progressBar_R2")),
               widget<QProgressBar>(QStringLiteral("progressBar_R3"))};
}

int SelectView::inputIdentifier(int strip) const
{
    // Strips keep their own index as channel number, except the last one, which stands for
    // lastInputChannel. Both agree when lastInputChannel is INPUT_STRIPS - 1.
    return strip < INPUT_STRIPS - 1 ? strip : A::lastInputChannel;
}

int SelectView::busChannel(int index) const
{
    // Translates an output index into a channel: 0 to 3 are the SUB buses, 4 to 11 the aux buses
    // and OUT_MAIN the main output. An index outside gives -1, which stripOf rejects, so callers
    // may pass the result straight on.
    const int buses[BUS_STRIPS + 1] = {
        A::subChannel1, A::subChannel2, A::subChannel3, A::subChannel4, A::auxChannel1,
        A::auxChannel2, A::auxChannel3, A::auxChannel4, A::auxChannel5, A::auxChannel6,
        A::auxChannel7, A::auxChannel8, A::mainChannel};
    return index >= 0 && index <= OUT_MAIN ? buses[index] : -1;
}

SelectView::Strip *SelectView::stripOf(int channel)
{
    // Finds the strip of a channel number, or null when the page has none, so callers have to test
    // the result. The ranges become array positions by subtracting their first channel:
    // subChannel1 + 5 gives m_bus[5], whose widgets are named AUX6.
    if (channel < 0)
        return nullptr;
    if (channel <= A::lastInputChannel)
        return channel < INPUT_STRIPS ? &m_in[channel] : nullptr;
    if (channel == A::digitalChannel)
        return &m_digital;
    if (channel == A::stereo1Channel)
        return &m_st1;
    if (channel == A::stereo2Channel)
        return &m_st2;
    if (channel >= A::effChannel1 && channel <= A::lastEffChannel)
        return channel - A::effChannel1 < EFF_STRIPS ? &m_eff[channel - A::effChannel1] : nullptr;
    // SUB and aux buses share one array, so they are treated as a single run of channels from
    // subChannel1 to lastAuxChannel.
    if (channel >= A::subChannel1 && channel <= A::lastAuxChannel)
        return channel - A::subChannel1 < BUS_STRIPS ? &m_bus[channel - A::subChannel1] : nullptr;
    if (channel == A::mainChannel)
        return &m_main;
    if (channel >= A::dcaChannel1 && channel <= A::dcaChannel8)
        return &m_dca[channel - A::dcaChannel1];
    return nullptr;
}

QLineEdit *SelectView::nameField(int slot) const
{
    // Name slots have a numbering of their own, apart from the channel numbers: inputs first, then
    // digital 32, stereo 33 and 34, effects 35 to 38, buses 39 to 50 and main 51. It is also the
    // index into A::chNames, so changing it would attach stored names to the wrong strips.
    if (slot < 0 || slot >= A::CH_NAME_SLOTS)
        return nullptr;
    if (slot < INPUT_STRIPS)
        return m_in[slot].name;
    // The single slots must be handled before the ranges below: 33 would otherwise index
    // m_eff[-2], and 51 would index m_bus[12].
    switch (slot) {
    case 32:
        return m_digital.name;
    case 33:
        return m_st1.name;
    case 34:
        return m_st2.name;
    case 51:
        return m_main.name;
    default:
        break;
    }
    // Slot 36 gives m_eff[1]; slot 43 gives m_bus[4], the first aux strip.
    if (slot <= 38)
        return m_eff[slot - 35].name;
    return m_bus[slot - 39].name;
}

void SelectView::addButtonMapping(QObject *button, QSignalMapper *mapper, int id)
{
    // A missing widget is skipped here, so the mapping loops in the constructor need no tests of
    // their own.
    if (!button)
        return;
    mapper->setMapping(button, id);
    connect(button, SIGNAL(clicked()), mapper, SLOT(map()));
}

void SelectView::addSliderMapping(QObject *slider, QSignalMapper *mapper, int id)
{
    if (!slider)
        return;
    // The mapper forwards only the id and drops the new value, so the slots have to read the
    // position back from the slider.
    mapper->setMapping(slider, id);
    connect(slider, SIGNAL(valueChanged(int)), mapper, SLOT(map()));
}

// ---- model layout, refresh, link looks ----

void SelectView::applyModelLayout()
{
    // Runs once, from the constructor: it calls widget(), which finds nothing after m_byName has
    // been emptied.
    const int pairs = (A::lastInputChannel + 1) / 2;
    // With lastInputChannel 15, pairs is 8 and the frames from index 8 on are hidden, taking the
    // strips inside them along. qMax keeps the start index valid should the channel number be
    // below -1.
    if (A::lastInputChannel <= 30)
        for (int k = qMax(pairs, 0); k < PAIRS; ++k)
            showWidget(m_pairFrame[k], false);
    // The last four send buttons start hidden and the model brings back those it uses: all four
    // for model 0, one for model 1, none for model 2.
    for (int n = 9; n <= 12; ++n)
        showWidget(m_sendButton[n - 1], false);
    for (int b = 4; b <= 9; ++b)
        showWidget(m_bus[b].meterR, true);
    switch (A::mixerModel) {
    case 0:
        for (int n = 9; n <= 12; ++n)
            showWidget(m_sendButton[n - 1], true);
        // Hides the right-hand meter holders of strips AUX5 to AUX10. AUX11 and AUX12 keep theirs,
        // matching the two strips whose right level UpdateVumeter shows for this model.
        for (int n = 5; n <= 10; ++n)
            showWidget(widget<QWidget>(QStringLiteral("QWidget_Vumeter_R_Aux_%1").arg(n)), false);
        break;
    case 1:
        showWidget(m_sendButton[8], true);
        break;
    case 2:
        showWidget(widget<QWidget>(QStringLiteral("frame_50")), false);
        showWidget(widget<QWidget>(QStringLiteral("frame_48")), false);
        break;
    default:
        break;
    }
}

bool SelectView::refreshWhenShown()
{
    // Puts a refresh off only when the page is hidden inside a window that is showing, for example
    // behind another page. If the window itself is not showing yet, the caller goes on at once, so
    // the page is already filled when the window opens.
    if (isVisible() || !window()->isVisible())
        return false;
    refreshOnShow = true;
    return true;
}

void SelectView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt marks the widget visible before it delivers this event, so refreshWhenShown returns false
    // inside updateAll and the refresh runs instead of being put off again.
    if (refreshOnShow)
        updateAll();
}

void SelectView::updateAll()
{
    if (refreshWhenShown())
        return;
    refreshOnShow = false;
    // Setting a slider below can emit valueChanged, which ends in the fader and pan slots. With
    // sendEnabled false they return at once; otherwise each refresh would send the records
    // straight back as user edits.
    sendEnabled = false;
    // Output records are indexed from subChannel1, so this is the index of the last aux bus. Main
    // is handled separately through mainRec.
    const int lastBus = A::lastAuxChannel - A::subChannel1;
    Output_Param &mainRec = A::outputParams[A::mainChannel - A::subChannel1];
    // Same mapping as inputIdentifier: the last strip shows the record of lastInputChannel.
    auto inputRec = [](int s) -> Input_Param & { return A::inputParams[s < INPUT_STRIPS - 1 ? s : A::lastInputChannel]; };
    auto sideRecs = [this](auto apply) {
        apply(m_st1, A::inputParams[A::stereo1Channel]);
        apply(m_st2, A::inputParams[A::stereo2Channel]);
        apply(m_digital, A::inputParams[A::digitalChannel]);
    };

    for (int s = 0; s < INPUT_STRIPS; ++s)
        setPflStyle(m_in[s].pfl, inputRec(s).pfl);
    sideRecs([this](Strip &st, const Input_Param &r) { setPflStyle(st.pfl, r.pfl); });
    for (int e = 0; e < EFF_STRIPS; ++e)
        setPflStyle(m_eff[e].pfl, A::effParams[e].pfl);
    for (int b = 0; b <= lastBus && b < BUS_STRIPS; ++b)
        setPflStyle(m_bus[b].pfl, A::outputParams[b].pfl);
    setPflStyle(m_main.pfl, mainRec.pfl);

    for (int s = 0; s < INPUT_STRIPS; ++s)
        setMuteStyle(m_in[s].mute, inputRec(s).mute);
    sideRecs([this](Strip &st, const Input_Param &r) { setMuteStyle(st.mute, r.mute); });
    for (int e = 0; e < EFF_STRIPS; ++e)
        setMuteStyle(m_eff[e].mute, A::effParams[e].mute);
    for (int b = 0; b <= lastBus && b < BUS_STRIPS; ++b)
        setMuteStyle(m_bus[b].mute, A::outputParams[b].mute);
    setMuteStyle(m_main.mute, mainRec.mute);
    for (int d = 0; d < DCA_STRIPS; ++d)
        setMuteStyle(m_dca[d].mute, A::dcaParams[d].mute);

    auto fader = [](Strip &st, int value) {
        setFaderLabel(st.faderLabel, value);
        setSlider(st.fader, value);
    };
    for (int s = 0; s < INPUT_STRIPS; ++s)
        fader(m_in[s], inputRec(s).fader);
    sideRecs([&fader](Strip &st, const Input_Param &r) { fader(st, r.fader); });
    for (int e = 0; e < EFF_STRIPS; ++e)
        fader(m_eff[e], A::effParams[e].fader);
    for (int b = 0; b <= lastBus && b < BUS_STRIPS; ++b)
        fader(m_bus[b], A::outputParams[b].fader);
    fader(m_main, mainRec.fader);
    for (int d = 0; d < DCA_STRIPS; ++d)
        fader(m_dca[d], A::dcaParams[d].fader);

    auto pan = [](Strip &st, int value) {
        setSlider(st.pan, value);
        setPanLabel(st.panLabel, value);
    };
    for (int s = 0; s < INPUT_STRIPS; ++s)
        pan(m_in[s], inputRec(s).pan);
    sideRecs([&pan](Strip &st, const Input_Param &r) { pan(st, r.pan); });
    pan(m_main, mainRec.pan);

    // Runs over the input channels and on through the digital and stereo ones, which have assign
    // buttons too but no 48V. updateAssignStyle ignores a channel that has no strip.
    for (int i = 0; i <= A::stereo2Channel; ++i) {
        if (i <= A::lastInputChannel && i < INPUT_STRIPS)
            set48VStyle(m_in[i].phantom, A::inputParams[i].phantom48V);
        for (int k = 0; k < 6; ++k)
            updateAssignStyle(k, i);
    }
    for (int c = A::subChannel1; c <= A::lastAuxChannel; ++c) {
        updateBusAssignStyle(0, c);
        updateBusAssignStyle(1, c);
    }

    // all_Button_allOut_slot returns early when the id is already current, so currentOut is reset
    // first to force the page and highlight to be set again. With nothing selected before, main is
    // opened.
    const int shown = currentOut;
    currentOut = -1;
    // This call leaves sendEnabled true, so slider writes have to stay above it. What follows
    // changes only styles, visibility and name texts, none of which triggers an edit slot.
    all_Button_allOut_slot(shown == -1 ? OUT_MAIN : shown);

    updateLinkStyle();
    showAllNames();
    sendEnabled = true;
}

void SelectView::updateLinkStyle()
{
    // When put off, this still requests the full updateAll at the next show, which calls back
    // here.
    if (refreshWhenShown())
        return;
    if (A::lastInputChannel <= 0)
        return;
    // An odd number of inputs leaves the last one without a pair: 31 inputs give 15 pairs. The cap
    // keeps k inside the frame array.
    const int pairs = qMin((A::lastInputChannel + 1) / 2, int(PAIRS));
    if (A::linkMode != 0 && A::linkMode != 1)
        return;
    for (int k = 0; k < pairs; ++k) {
        QFrame *frame = m_pairFrame[k];
        if (!frame)
            continue;
        // The even channel's record decides for the whole pair, and a linkPartner of 100 means no
        // partner. For k = 3 that is channel 6, and the frame holds CH7 and CH8. In link mode 1 no
        // pair counts as linked.
        const bool linked = A::linkMode == 0 && A::inputParams[2 * k].linkPartner != 100;
        const char *body = A::linkMode == 1 ? pairFreeStyle : linked ? pairLinkedStyle : pairUnlinkedStyle;
        // The '#name' selector limits the rule to the frame itself; without it the background
        // would spread to the widgets inside.
        const QString sheet = QLatin1Char('#') + frame->objectName() + QLatin1String(body);
        ControlKit::applySheet(frame, sheet); // a new sheet re-polishes both strips
        showWidget(m_pairLabel[k], linked);
    }
}

// ---- looks ----

void SelectView::updateAssignStyle(int kind, int channel)
{
    if (kind < 0 || kind > 5 || channel < 0 || channel > A::stereo2Channel)
        return;
    Strip *st = stripOf(channel);
    if (!st)
        return;
    const Input_Param &r = A::inputParams[channel];
    // subAssign starts at 0 for SUB1, hence kind - 2: kind 3 reads subAssign[1] and colours the
    // SUB2 button.
    const int value = kind == 0 ? r.assignLeft : kind == 1 ? r.assignRight : r.subAssign[kind - 2];
    setAssignStyle(st->assign[kind], value);
}

void SelectView::updateBusAssignStyle(int side, int channel)
{
    if (side < 0 || side > 1 || channel < A::subChannel1 || channel > A::mainChannel)
        return;
    const int b = channel - A::subChannel1;
    // The range test above lets mainChannel through, but main has no L and R buttons; this stops
    // it before m_bus is indexed past its end.
    if (b >= BUS_STRIPS)
        return;
    const Output_Param &r = A::outputParams[b];
    setAssignStyle(m_bus[b].assign[side], side == 0 ? r.assignLeft : r.assignRight);
}

void SelectView::setSendButtonStyle(int index, bool selected)
{
    // An index out of range is ignored, which lets all_Button_allOut_slot pass a currentOut of -1.
    if (index >= 0 && index <= OUT_MAIN)
        OverviewLooks::setSendButtonStyle(m_sendButton[index], selected);
}

// ---- edits ----

void SelectView::sendCommand(int kind, int channel, int type)
{
    // The new setting is not an argument here; the edit slots write it to the AllData record
    // before they call.
    const FramePair pair = A::buildCommandPair(kind, channel, type, -1);
    // An empty frame is logged and not sent. Nothing is rolled back, so the record keeps its new
    // value.
    if (pair.frame.isEmpty()) {
        ZP_LOG() << "no frame for command " << kind << " on channel " << channel;
        return;
    }
    emit CommunicationWrite(pair.ack, pair.frame);
}

void SelectView::all_Button_allOut_slot(int id)
{
    if (id == currentOut)
        return;
    // Moving the fader below must not count as an edit. The slot ends by setting the flag to true
    // whatever it was before, which updateAll has to allow for.
    sendEnabled = false;
    setSendButtonStyle(currentOut, false);
    currentOut = id;
    const int bus = busChannel(id);
    // busChannel gives -1 for an unknown id, and a model may have fewer outputs than the page has
    // buttons. The fader and the stacked page then stay as they are, and only the highlight moves.
    if (bus >= A::subChannel1 && bus <= A::mainChannel && bus - A::subChannel1 < A::OUTPUT_COUNT) {
        Strip &st = id == OUT_MAIN ? m_main : m_bus[id];
        const int value = A::outputParams[bus - A::subChannel1].fader;
        setFaderLabel(st.faderLabel, value);
        setSlider(st.fader, value);
        if (m_stack && m_outPage[id])
            m_stack->setCurrentWidget(m_outPage[id]);
    }
    sendEnabled = true;
    setSendButtonStyle(currentOut, true);
}

void SelectView::all_Button_enter_slot(int id)
{
    emit enterInterface(id);
}

void SelectView::all_DCA_Button_Clean_slot(int id)
{
    if (!sendEnabled || id < 0 || id >= DCA_STRIPS)
        return;
    // Removes all channels from this DCA group. sizeof counts bytes, so as a limit on i it equals
    // the number of entries only while member holds one-byte elements.
    if (A::mainChannel >= 0)
        for (int i = 0; i <= A::mainChannel && i < int(sizeof A::dcaParams[id].member); ++i)
            A::dcaParams[id].member[i] = 0;
    const int channel = A::dcaChannel1 + id;
    // In this class Synchronized_sign is emitted for DCA edits only: clear here, mute and fader
    // further down.
    emit Synchronized_sign(42, channel, 100, 0, 0, 0, 0);
    sendCommand(CMD_DCA_CLEAR, channel);
}

void SelectView::all_IN_Button_mute_slot(int id)
{
    if (!sendEnabled || id < 0 || id > A::lastInputChannel || id >= INPUT_STRIPS)
        return;
    Input_Param &r = A::inputParams[id];
    // toggleSwitch changes the record in place and returns the new value. The button is coloured
    // from that value, so the look follows the record rather than the button's own state.
    const int value = toggleSwitch(r.mute);
    setMuteStyle(m_in[id].mute, value);
    sendCommand(CMD_MUTE, id);
    // A linked partner takes over the resulting value instead of being toggled itself, so two
    // channels that differed end up equal. Only its record and look are changed here; the one
    // command sent names the clicked channel. PFL and 48V handle the partner in the same way.
    const int p = linkedPartner(r.linkPartner, A::lastInputChannel);
    if (p >= 0) {
        A::inputParams[p].mute = value;
        setMuteStyle(m_in[p].mute, value);
    }
}

void SelectView::all_DIG_ST_Button_mute_slot(int id)
{
    if (!sendEnabled || id < 0 || id > 2)
        return;
    // The id is an offset: 0 is digital, 1 stereo 1 and 2 stereo 2, as mapped in the constructor.
    const int channel = A::digitalChannel + id;
    setMuteStyle(stripOf(channel) ? stripOf(channel)->mute : nullptr, toggleSwitch(A::inputParams[channel].mute));
    sendCommand(CMD_MUTE, channel);
}

void SelectView::all_Fx_Button_mute_slot(int id)
{
    const int channel = A::effChannel1 + id;
    if (!sendEnabled || id < 0 || id >= EFF_STRIPS || channel > A::lastEffChannel)
        return;
    setMuteStyle(m_eff[id].mute, toggleSwitch(A::effParams[id].mute));
    sendCommand(CMD_MUTE, channel);
}

void SelectView::all_Out_Button_mute_slot(int id)
{
    const int channel = busChannel(id);
    // This test covers a bad index as well as a bus the model does not have: in both cases stripOf
    // returns null, and the record is not touched.
    if (!sendEnabled || !stripOf(channel) || channel < A::subChannel1 || channel > A::mainChannel)
        return;
    setMuteStyle(stripOf(channel)->mute, toggleSwitch(A::outputParams[channel - A::subChannel1].mute));
    sendCommand(CMD_MUTE, channel);
}

void SelectView::all_DCA_Button_mute_slot(int id)
{
    if (!sendEnabled || id < 0 || id >= DCA_STRIPS)
        return;
    const int channel = A::dcaChannel1 + id;
    setMuteStyle(m_dca[id].mute, toggleSwitch(A::dcaParams[id].mute));
    emit Synchronized_sign(2, channel, 0, 0, 0, 0, 0);
    sendCommand(CMD_MUTE, channel);
}

void SelectView::all_IN_Button_PFL_slot(int id)
{
    if (!sendEnabled || id < 0 || id > A::lastInputChannel || id >= INPUT_STRIPS)
        return;
    Input_Param &r = A::inputParams[id];
    const int value = toggleSwitch(r.pfl);
    setPflStyle(m_in[id].pfl, value);
    sendCommand(CMD_PFL, id);
    const int p = linkedPartner(r.linkPartner, A::lastInputChannel);
    if (p >= 0) {
        A::inputParams[p].pfl = value;
        setPflStyle(m_in[p].pfl, value);
    }
}

void SelectView::all_DIG_ST_Button_PFL_slot(int id)
{
    if (!sendEnabled || id < 0 || id > 2)
        return;
    const int channel = A::digitalChannel + id;
    setPflStyle(stripOf(channel) ? stripOf(channel)->pfl : nullptr, toggleSwitch(A::inputParams[channel].pfl));
    sendCommand(CMD_PFL, channel);
}

void SelectView::all_Fx_Button_PFL_slot(int id)
{
    const int channel = A::effChannel1 + id;
    if (!sendEnabled || id < 0 || id >= EFF_STRIPS || channel > A::lastEffChannel)
        return;
    setPflStyle(m_eff[id].pfl, toggleSwitch(A::effParams[id].pfl));
    sendCommand(CMD_PFL, channel);
}

void SelectView::all_Out_Button_PFL_slot(int id)
{
    const int channel = busChannel(id);
    if (!sendEnabled || !stripOf(channel) || channel < A::subChannel1 || channel > A::mainChannel)
        return;
    setPflStyle(stripOf(channel)->pfl, toggleSwitch(A::outputParams[channel - A::subChannel1].pfl));
    sendCommand(CMD_PFL, channel);
}

void SelectView::all_Button_48V_slot(int id)
{
    if (!sendEnabled || id < 0 || id > A::lastInputChannel || id >= INPUT_STRIPS)
        return;
    // The question comes before the record is changed, so a refusal leaves the record, the look
    // and the partner as they were, and no frame is sent.
    if (!PageRules::confirmPhantom(this))
        return;
    Input_Param &r = A::inputParams[id];
    const int value = toggleSwitch(r.phantom48V);
    set48VStyle(m_in[id].phantom, value);
    sendCommand(CMD_PHANTOM_48V, id);
    const int p = linkedPartner(r.linkPartner, A::lastInputChannel);
    if (p >= 0) {
        A::inputParams[p].phantom48V = value;
        set48VStyle(m_in[p].phantom, value);
    }
}

void SelectView::applyFader(int channel)
{
    Strip *st = stripOf(channel);
    if (!st || !st->fader)
        return;
    // The slider's position is the source here, and the record and label follow it. Anyone calling
    // this for a changed value has to move the slider first.
    const int position = st->fader->value();
    if (channel >= A::dcaChannel1 && channel <= A::dcaChannel8) {
        DCA_Param &r = A::dcaParams[channel - A::dcaChannel1];
        // DCA faders are stored in one byte, so a position above 255 would wrap: 256 becomes 0.
        // The label is set from the stored value and would show the same.
        r.fader = quint8(position);
        setFaderLabel(st->faderLabel, r.fader);
        emit Synchronized_sign(1, channel, 0, 0, 0, 0, 0);
        return;
    }
    // Picks the record by channel range. Input records are indexed by channel number, effect and
    // output records by the distance from their first channel. Negative channels were already
    // ruled out by stripOf.
    int *field = nullptr;
    if (channel <= A::stereo2Channel)
        field = &A::inputParams[channel].fader;
    else if (channel >= A::effChannel1 && channel <= A::lastEffChannel)
        field = &A::effParams[channel - A::effChannel1].fader;
    else if (channel >= A::subChannel1 && channel <= A::mainChannel)
        field = &A::outputParams[channel - A::subChannel1].fader;
    if (!field)
        return;
    *field = position;
    setFaderLabel(st->faderLabel, *field);
}

void SelectView::all_Slider_Fader_slot(int id)
{
    if (!sendEnabled)
        return;
    if (!stripOf(id)) {
        ZP_LOG() << "fader of no channel: " << id;
        return;
    }
    applyFader(id);
    sendCommand(CMD_FADER, id);
    if (id <= A::lastInputChannel) {
        const int p = linkedPartner(A::inputParams[id].linkPartner, A::lastInputChannel);
        if (p >= 0) {
            // Moving the partner's slider emits valueChanged and would enter this slot again for
            // channel p, sending a second command and trying to move the first slider in turn. The
            // flag was true on entry, so setting it back to true afterwards restores it.
            sendEnabled = false;
            A::inputParams[p].fader = A::inputParams[id].fader;
            // Must come before applyFader(p), which reads the slider back; with the old position
            // still there, it would overwrite the value just copied into the record.
            setSlider(m_in[p].fader, A::inputParams[p].fader);
            applyFader(p);
            sendEnabled = true;
        }
    }
}

void SelectView::all_Slider_PAN_slot(int id)
{
    if (!sendEnabled || id < 0 || id > A::lastInputChannel || id >= INPUT_STRIPS)
        return;
    Input_Param &r = A::inputParams[id];
    // Pan is kept per channel: unlike fader, mute and PFL, it is not copied to a linked partner.
    r.pan = sliderValue(m_in[id].pan, r.pan);
    setPanLabel(m_in[id].panLabel, r.pan);
    sendCommand(CMD_PAN, id);
}

void SelectView::all_ExSlider_PAN_slot(int id)
{
    if (!sendEnabled)
        return;
    if (id >= 0 && id <= 2) {
        const int channel = A::digitalChannel + id;
        Strip *st = stripOf(channel);
        Input_Param &r = A::inputParams[channel];
        // The record's present pan goes in next to the slider pointer, which is null when the
        // strip or its slider is missing.
        r.pan = sliderValue(st ? st->pan : nullptr, r.pan);
        setPanLabel(st ? st->panLabel : nullptr, r.pan);
        sendCommand(CMD_PAN, channel);
    } else if (id == 3) {
        Output_Param &r = A::outputParams[A::mainChannel - A::subChannel1];
        r.pan = sliderValue(m_main.pan, r.pan);
        setPanLabel(m_main.panLabel, r.pan);
        sendCommand(CMD_PAN, A::mainChannel);
    }
}

void SelectView::toggleInputAssign(int kind, int channel)
{
    // Changes the record and sends the command but leaves the button alone; callers follow up with
    // updateAssignStyle.
    if (kind < 0 || kind > 5 || channel < 0 || channel > A::stereo2Channel)
        return;
    Input_Param &r = A::inputParams[channel];
    if (kind == 0) {
        toggleSwitch(r.assignLeft);
        sendCommand(CMD_ASSIGN_L, channel, 0);
    } else if (kind == 1) {
        toggleSwitch(r.assignRight);
        sendCommand(CMD_ASSIGN_R, channel, 1);
    } else {
        toggleSwitch(r.subAssign[kind - 2]);
        // The type argument is the SUB number counted from 0: kind 4, the SUB3 button, toggles
        // subAssign[2] and sends type 2.
        sendCommand(CMD_SUB_ASSIGN, channel, kind - 2);
    }
}

void SelectView::toggleBusAssign(int side, int channel)
{
    // Counterpart of toggleInputAssign for output records, which know only L and R. The caller
    // restyles the button with updateBusAssignStyle.
    if (side < 0 || side > 1 || channel < A::subChannel1 || channel > A::mainChannel)
        return;
    Output_Param &r = A::outputParams[channel - A::subChannel1];
    if (side == 0) {
        toggleSwitch(r.assignLeft);
        sendCommand(CMD_ASSIGN_L, channel, 0);
    } else {
        toggleSwitch(r.assignRight);
        sendCommand(CMD_ASSIGN_R, channel, 1);
    }
}

void SelectView::all_Button_send_L_slot(int id)
{
    if (!sendEnabled)
        return;
    // The group holds input and bus buttons together. Ids below subChannel1 are input, digital or
    // stereo channels; the rest are buses, whose assign flags are in the output records.
    if (id < A::subChannel1) {
        toggleInputAssign(0, id);
        updateAssignStyle(0, id);
    } else {
        toggleBusAssign(0, id);
        updateBusAssignStyle(0, id);
    }
}

void SelectView::all_Button_send_R_slot(int id)
{
    if (!sendEnabled)
        return;
    if (id < A::subChannel1) {
        toggleInputAssign(1, id);
        updateAssignStyle(1, id);
    } else {
        toggleBusAssign(1, id);
        updateBusAssignStyle(1, id);
    }
}

void SelectView::subAssignClicked(int k, int channel)
{
    if (!sendEnabled || channel < 0 || channel > A::stereo2Channel)
        return;
    // k counts the SUB buttons from 1, while kinds 0 and 1 are L and R, so SUB k is kind k + 1 and
    // subAssign[k - 1]. For SUB2, k is 2, the kind is 3 and the record entry is 1.
    toggleInputAssign(k + 1, channel);
    updateAssignStyle(k + 1, channel);
    // SUB4 copies into the partner of a stereo strip too; SUB1..SUB3 of mono inputs only.
    if (k < 4 && channel > A::lastInputChannel)
        return;
    Input_Param &r = A::inputParams[channel];
    // The second argument is the last channel of the clicked strip's own family: the mono inputs
    // end at lastInputChannel, the digital and stereo channels at stereo2Channel.
    const int p = linkedPartner(r.linkPartner, channel <= A::lastInputChannel ? A::lastInputChannel : A::stereo2Channel);
    if (p < 0)
        return;
    // The partner gets the resulting value in its record and on its button, without a command of
    // its own.
    A::inputParams[p].subAssign[k - 1] = r.subAssign[k - 1];
    updateAssignStyle(k + 1, p);
}

void SelectView::all_Button_send_SUB1_slot(int id)
{
    subAssignClicked(1, id);
}

void SelectView::all_Button_send_SUB2_slot(int id)
{
    subAssignClicked(2, id);
}

void SelectView::all_Button_send_SUB3_slot(int id)
{
    subAssignClicked(3, id);
}

void SelectView::all_Button_send_SUB4_slot(int id)
{
    subAssignClicked(4, id);
}

// ---- changes from elsewhere, meters ----

void SelectView::setSynchronized(int, int, int, int, int, int, int)
{
    // The arguments are not used: whatever changed, the page is redrawn from the records.
    StoreRedraw::redrawShowing(this);
}

void SelectView::UpdateVumeter()
{
    // Mono inputs have a left level only; the digital, stereo, effect and main strips get both
    // sides.
    for (int i = 0; i <= A::lastInputChannel && i < INPUT_STRIPS; ++i)
        showLevel(m_in[i].meterL, A::inputParams[i].meterLeft);
    showLevel(m_st1.meterL, A::inputParams[A::stereo1Channel].meterLeft);
    showLevel(m_st2.meterL, A::inputParams[A::stereo2Channel].meterLeft);
    showLevel(m_digital.meterL, A::inputParams[A::digitalChannel].meterLeft);
    // The number of effects depends on the model's channel range and is capped by the strips the
    // page has. The buses below are capped in the same way.
    const int effs = qMin(A::lastEffChannel - A::effChannel1 + 1, int(EFF_STRIPS));
    for (int e = 0; e < effs; ++e)
        showLevel(m_eff[e].meterL, A::effParams[e].meterLeft);
    showLevel(m_digital.meterR, A::inputParams[A::digitalChannel].meterRight);
    showLevel(m_st1.meterR, A::inputParams[A::stereo1Channel].meterRight);
    showLevel(m_st2.meterR, A::inputParams[A::stereo2Channel].meterRight);
    for (int e = 0; e < effs; ++e)
        showLevel(m_eff[e].meterR, A::effParams[e].meterRight);
    const int buses = qMin(A::mainChannel - A::subChannel1, int(BUS_STRIPS));
    for (int b = 0; b < buses; ++b)
        showLevel(m_bus[b].meterL, A::outputParams[b].meterLeft);
    const Output_Param &mainRec = A::outputParams[A::mainChannel - A::subChannel1];
    showLevel(m_main.meterL, mainRec.meterLeft);
    ZP_LOG() << "meters of model " << A::mixerModel;

    // Right meters of the paired aux buses: first strip, first bus, count.
    struct Pairs { int strip, count; };
    // A count of 0 means that no bus shows a right level, which is what an unknown model gets.
    Pairs pairs = {0, 0};
    switch (A::mixerModel) {
    case 0:
        pairs = {10, 2};
        break;
    case 1:
        pairs = {4, 5};
        break;
    case 2:
        pairs = {4, 4};
        break;
    default:
        break;
    }
    const int auxes[8] = {A::auxChannel1, A::auxChannel2, A::auxChannel3, A::auxChannel4,
                          A::auxChannel5, A::auxChannel6, A::auxChannel7, A::auxChannel8};
    for (int k = 0; k < pairs.count; ++k) {
        const int strip = pairs.strip + k;
        // Strip 4 is the first aux strip, so the table is entered with strip - 4. On model 0,
        // strips 10 and 11 take auxChannel7 and auxChannel8; on model 1, strips 4 to 8 take
        // auxChannel1 to auxChannel5.
        const int bus = auxes[strip - 4];
        // Skips an aux number outside the model's buses, which would read a record that is not a
        // bus.
        if (bus >= A::subChannel1 && bus < A::mainChannel)
            showLevel(m_bus[strip].meterR, A::outputParams[bus - A::subChannel1].meterRight);
    }
    showLevel(m_main.meterR, mainRec.meterRight);
}

void SelectView::setMeterL(int level)
{
    // The level goes to m_meters and to the three progress bars of the left side; setMeterR does
    // the same for the right.
    m_meters.setLeft(level);
    setMainMeter(m_mainL, level);
}

void SelectView::setMeterR(int level)
{
    m_meters.setRight(level);
    setMainMeter(m_mainR, level);
}

// ---- channel names ----

QString SelectView::channelNameText(int slot) const
{
    QLineEdit *field = nameField(slot);
    return field ? field->text() : QString();
}

void SelectView::showChannelName(int slot, const QString &name)
{
    QLineEdit *field = nameField(slot);
    if (!field)
        return;
    // A name shown already is left as it is: the caret of a field the user
    // is in stays where it is.
    if (field->text() != name) {
        field->setText(name);
        field->setCursorPosition(0); // a long name shows its start
    } else if (!field->hasFocus() && field->cursorPosition() != 0) {
        field->setCursorPosition(0);
    }
}

void SelectView::showAllNames()
{
    for (int slot = 0; slot < A::CH_NAME_SLOTS; ++slot)
        showChannelName(slot, A::chNames[slot]);
}

void SelectView::onCHNameLineEdit(int slot)
{
    // Names entered while the page is being refreshed are ignored, as are slots without a name.
    if (!sendEnabled || slot < 0 || slot >= A::CH_NAME_SLOTS)
        return;
    const QString text = channelNameText(slot);
    ZP_LOG() << QString::fromUtf8("修改通道名") << slot << " " << A::stereo1Channel << " " << A::stereo2Channel
             << " " << text;
    // Kept so that a failed save can be undone; saveChannelNames takes no argument, so the new
    // name has to be in chNames before the call.
    const QString old = A::chNames[slot];
    A::chNames[slot] = text;
    if (A::saveChannelNames()) {
        if (QLineEdit *field = nameField(slot); field && !field->hasFocus())
            field->setCursorPosition(0);
        return;
    }
    A::chNames[slot] = old;
    // The field is put back before the warning opens. If the box taking the focus makes the field
    // report editingFinished again, its text already equals the stored name and no second warning
    // appears.
    showChannelName(slot, old);
    if (text != old) // a rename, not the field left as it was
        QMessageBox::warning(this, A::mixerTitle, QLabel::tr("通道名未保存!"), QMessageBox::Ok);
}

// ---- texts ----

void SelectView::changeEvent(QEvent *event)
{
    // A language change is used up here; other events go on to QWidget.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

void SelectView::retranslate()
{
    // QT_TRANSLATE_NOOP leaves the text unchanged and only marks it for the translation tools
    // under the given context; the translated word comes from trLabel at run time. The words are
    // fetched anew on each call, so they follow the current language.
    const QString channelWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "通道"));
    const QString stereoWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "立体声"));
    const QString effectWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "效果"));
    const QString auxWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "辅助"));
    const QString groupWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "编组"));
    const QString clearWord = trLabel(QT_TRANSLATE_NOOP("QLabel", "清除"));

    for (int d = 0; d < DCA_STRIPS; ++d)
        setText(m_dca[d].clear, clearWord);
    for (int s = 0; s < INPUT_STRIPS; ++s)
        setText(m_in[s].title, channelWord + num(s + 1));
    setText(m_st1.title, stereoWord + "1");
    setText(m_st2.title, stereoWord + "2");
    for (int e = 0; e < EFF_STRIPS; ++e)
        setText(m_eff[e].title, effectWord + num(e + 1));
    setText(m_digital.title, trLabel(QT_TRANSLATE_NOOP("QLabel", "数字通道")));
    for (int b = 0; b < 4; ++b)
        setText(m_bus[b].title, groupWord + num(b + 1));

    // Aux titles depend on which buses the model pairs. With the first table, strip 4 + 6 reads
    // "7/8"; with the second, strip 4 already reads "1/2". The paired entries fall on the strips
    // for which UpdateVumeter shows a right level.
    static const char *const suffixes32[8] = {"1", "2", "3", "4", "5", "6", "7/8", "9/10"};
    static const char *const suffixesPaired[5] = {"1/2", "3/4", "5/6", "7/8", "9/10"};
    const char *const *suffixes = nullptr;
    // For an unknown model the count stays 0, so the null suffixes pointer is not read and the aux
    // titles keep their text.
    int auxCount = 0;
    switch (A::mixerModel) {
    case 0:
        suffixes = suffixes32;
        auxCount = 8;
        break;
    case 1:
        suffixes = suffixesPaired;
        auxCount = 5;
        break;
    case 2:
        suffixes = suffixesPaired;
        auxCount = 4;
        break;
    default:
        break;
    }
    for (int k = 0; k < auxCount; ++k)
        setText(m_bus[4 + k].title, auxWord + QLatin1String(suffixes[k]));
    setText(m_main.title, trLabel(QT_TRANSLATE_NOOP("QLabel", "主输出")));
    setText(m_sendButton[OUT_MAIN], trLabel(QT_TRANSLATE_NOOP("QLabel", "主")));
    for (int b = 0; b < 4; ++b)
        setText(m_sendButton[b], groupWord + "\n" + num(b + 1));
    for (int k = 0; k < auxCount; ++k)
        setText(m_sendButton[4 + k], auxWord + "\n" + QLatin1String(suffixes[k]));

    // Collects pointers so that the shared button texts can be set in plain loops. Some entries
    // are null, such as the PFL button of a DCA strip, so this relies on setText accepting a null
    // widget.
    QList<Strip *> strips;
    for (Strip &s : m_in)
        strips << &s;
    strips << &m_st1 << &m_st2 << &m_digital;
    for (Strip &s : m_eff)
        strips << &s;
    for (Strip &s : m_dca)
        strips << &s;
    strips << &m_main;
    for (Strip &s : m_bus)
        strips << &s;
    const QString mute = trButton(QT_TRANSLATE_NOOP("QToolButton", "静音"));
    const QString pfl = trButton(QT_TRANSLATE_NOOP("QToolButton", "监听"));
    const QString enter = trButton(QT_TRANSLATE_NOOP("QToolButton", "进入"));
    for (Strip *s : strips)
        setText(s->mute, mute);
    for (Strip *s : strips)
        setText(s->pfl, pfl);
    for (Strip *s : strips)
        setText(s->enter, enter);
}
