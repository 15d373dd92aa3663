/*
 * Builds the stereo channel page widget by widget, then looks up its layouts and writes its
 * captions. setupUi works through the top bar, the section column and the scrolling panels in
 * display order, leaving most of the detail to the form kit builders, which hand widgets back in
 * structs or through the addresses of members. Once the tree hangs together under the page,
 * takeLayouts finds the layouts by object name, retranslateUi writes the texts and
 * connectSlotsByName wires the page's slots. Object names therefore tie the steps together: a name
 * passed to a builder here must match the one looked up later.
 */
#include "stereoviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "dslider.h"
#include "formkit.h"

using namespace FormKit;
namespace S = DetailStyles;

// Expects a page that has no layout yet, because Qt refuses a second top-level layout on the same
// widget. What is built ends up under the page in the Qt object tree and is deleted with it; the
// members are only shortcuts into that tree.
void Ui_StereoView::setupUi(QWidget *StereoView)
{
    // A name the caller has already given is kept, so style rules or lookups that use it go on
    // working; the default applies only to an unnamed page.
    if (StereoView->objectName().isEmpty())
        StereoView->setObjectName(QStringLiteral("StereoView"));
    // The height has little slack. Margins of 3 + 3, the 36 pixel bar and the scroll area's
    // minimum of 295 add up to 337, against a starting height of 339 and a cap of 380. Making the
    // bar or the panels taller means raising these limits too. The width may grow freely from 690.
    StereoView->resize(858, 339);
    StereoView->setMinimumSize(690, 0);
    StereoView->setMaximumSize(Unbounded, 380);
    StereoView->setStyleSheet(QString());
    auto *root = named(new QVBoxLayout(StereoView), "verticalLayout_3");
    root->setSpacing(0);
    root->setContentsMargins(3, 3, 3, 3);

    // ---- top bar ----
    frame = panel(StereoView, "frame");
    fixHeight(frame, 36);
    auto *top = named(new QHBoxLayout(frame), "horizontalLayout_25");
    top->setSpacing(20);
    top->setContentsMargins(10, 0, 10, 0);
    toolButton_48V = button(frame, "toolButton_48V", 80, 30, S::sheet(S::styleGreenButton6));
    top->addWidget(toolButton_48V);
    toolButton_Phase = button(frame, "toolButton_Phase", 60, 30, S::sheet(S::styleGreenButton6));
    top->addWidget(toolButton_Phase);
    // The spacer separates the two input buttons on the left from the routing bar and the expand
    // button on the right. The order of the add calls on this layout is the order on screen.
    addHSpacer(top, 40, 20);
    // The builder is given this form as well as the parent, since it also has to fill in the
    // toolButton_to_ members: nothing else in setupUi assigns them, and retranslateUi dereferences
    // all six.
    frame_3 = buildRouteBar(this, frame, "frame_3", "horizontalLayout_10");
    top->addWidget(frame_3);
    toolButton_Expand = button(frame, "toolButton_Expand", 50, 30, S::sheet(S::styleExpandButton));
    top->addWidget(toolButton_Expand);
    root->addWidget(frame);

    // ---- body: section column and scrolling panels ----
    auto *body = named(new QHBoxLayout(), "horizontalLayout_9");
    // The body layout is created without a parent, so it belongs to nothing until
    // root->addLayout(body) near the end. Until then a name search from the page cannot reach it.
    body->setSpacing(0);
    // Filled by sectionColumn and then copied out by position: setting, EQ, send, gate, comp. That
    // is also the left to right order of the panels, so a new section has to be placed
    // consistently in both.
    QPushButton *sections[5];
    frame_4 = sectionColumn(StereoView, "frame_4", sections, "verticalLayout_6");
    pushButton_setting = sections[0];
    pushButton_EQ = sections[1];
    pushButton_send = sections[2];
    pushButton_gate = sections[3];
    pushButton_comp = sections[4];
    body->addWidget(frame_4);

    scrollArea = make<QScrollArea>(StereoView, "scrollArea");
    // The contents need 275 for a panel plus 2 + 2 of margin, 279 in all. The minimum of 295
    // leaves 16 pixels for the area's frame and a horizontal scroll bar before vertical scrolling
    // is needed.
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    // Lets the area stretch the contents to the viewport and scroll only when their minimum size
    // is larger. It also makes the area follow the layout that is attached to the contents after
    // setWidget; without it the contents would not be resized as panels are added.
    scrollArea->setWidgetResizable(true);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    // In the area before its panels are built (moving a built tree into the
    // styled page re-styles every widget of it).
    scrollArea->setWidget(scrollAreaWidgetContents);
    auto *panels = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    panels->setSpacing(2);
    panels->setContentsMargins(2, 2, 2, 2);
    // Parent for all five panels. Each panel is also added to the panels layout after it is built,
    // and those calls fix the order from left to right.
    QWidget *area = scrollAreaWidgetContents;

    // ---- channel panel ----
    frame_CH = make<QFrame>(area, "frame_CH");
    frame_CH->setMinimumSize(230, 275);
    // The object name is passed a second time to build the panel's style sheet. Rename the frame
    // in both places, or the style may no longer match it.
    frame_CH->setStyleSheet(S::stylePanel(QStringLiteral("frame_CH")));
    auto *ch = named(new QVBoxLayout(frame_CH), "verticalLayout_2");
    ch->setContentsMargins(5, 5, 5, 5);
    label_CH = label(frame_CH, "label_CH");
    label_CH->setMinimumSize(80, 30);
    label_CH->setFont(boldFont(11));
    label_CH->setAlignment(Qt::AlignCenter);
    ch->addWidget(label_CH);
    addVSpacer(ch, 20, 40);
    label_T_GAIN_2 = label(frame_CH, "label_T_GAIN_2");
    label_T_GAIN_2->setMaximumSize(40, 20);
    label_Gain = label(frame_CH, "label_Gain");
    fixHeight(label_Gain, 20);
    // The three numbers are minimum, maximum and starting value. With equal minimum and maximum
    // heights this slider stays 20 pixels high and between 200 and 300 wide, whereas the pan
    // slider below has only a minimum width and can grow with the panel.
    horizontalSlider_Gain = slider(frame_CH, "horizontalSlider_Gain", Qt::Horizontal, 0, 63, 0);
    horizontalSlider_Gain->setMinimumSize(200, 20);
    horizontalSlider_Gain->setMaximumSize(300, 20);
    horizontalSlider_Gain->setStyleSheet(S::sheet(S::styleFaderH));
    paramRow(ch, 1, label_T_GAIN_2, label_Gain, nullptr, horizontalSlider_Gain, "verticalLayout", "horizontalLayout");
    label_T_PAN = label(frame_CH, "label_T_PAN");
    label_T_PAN->setMaximumSize(40, 20);
    label_PAN = label(frame_CH, "label_PAN");
    fixHeight(label_PAN, 20);
    horizontalSlider_Pan = slider(frame_CH, "horizontalSlider_Pan", Qt::Horizontal, 0, 200, 50);
    horizontalSlider_Pan->setMinimumSize(200, 0);
    horizontalSlider_Pan->setStyleSheet(S::sheet(S::styleFaderH));
    paramRow(ch, 0, label_T_PAN, label_PAN, nullptr, horizontalSlider_Pan, "verticalLayout_11",
             "horizontalLayout_27");
    panels->addWidget(frame_CH);

    // ---- EQ panel ----
    EqPanelOptions eqOptions{{"label_18", "label_19", "label_20", "label_21", "label_31"}};
    // The same 275 minimum is used for the contents widget, the channel panel and the gate panel,
    // so the panels line up in height. Change them together, and check the scroll area's minimum
    // as well.
    eqOptions.minHeight = 275;
    eqOptions.fadersOnPanel = true;
    eqOptions.captionSpacing = 13;
    eqOptions.captionBottom = 9;
    const char *bandLayouts[5][2] = {{"horizontalLayout_17", "verticalLayout_7"}, {"horizontalLayout_5", "verticalLayout_8"},
                                     {"horizontalLayout_6", "verticalLayout_9"}, {"horizontalLayout_20", "verticalLayout_10"},
                                     {"horizontalLayout_40", "verticalLayout_29"}};
    // Arrays cannot be assigned whole, so the names are copied one by one, the band's horizontal
    // layout first and its vertical one second. Only pointers are copied; they stay valid because
    // they refer to string literals.
    for (int b = 0; b < 5; ++b) {
        eqOptions.bandLayouts[b][0] = bandLayouts[b][0];
        eqOptions.bandLayouts[b][1] = bandLayouts[b][1];
    }
    // There are two sets of line names against five bands, since only bands 1 and 5 have the pass
    // and shelf buttons. These four names are looked up again in takeLayouts.
    eqOptions.shelfLines[0][0] = "horizontalLayout_7";
    eqOptions.shelfLines[0][1] = "horizontalLayout_4";
    eqOptions.shelfLines[1][0] = "horizontalLayout_41";
    eqOptions.shelfLines[1][1] = "horizontalLayout_42";
    const EqPanel eq = buildEqPanel(area, eqOptions);
    // Must come before the lines below: it moves the built widgets from the returned struct into
    // this form's members, among them comboBox_L and frame_EQ, which are used right away. The band
    // number labels carry names particular to this form and are copied by hand, number[0] being
    // band 1.
    takeEqPanel(this, eq);
    label_18 = eq.number[0];
    label_19 = eq.number[1];
    label_20 = eq.number[2];
    label_21 = eq.number[3];
    label_31 = eq.number[4];
    // These settings go to comboBox_L only; comboBox_H keeps what the builder gave it.
    comboBox_L->setInsertPolicy(QComboBox::InsertAtCurrent);
    comboBox_L->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBox_L->setLayoutDirection(Qt::LeftToRight);
    panels->addWidget(frame_EQ);

    // ---- send panel: AUX 1..4 left, 5..8 right ----
    const SendPanel sendPanel =
        buildSendPanel(area, "label_T_SEND", "verticalLayout_35", "horizontalLayout_37", "verticalLayout_13",
                       "verticalLayout_30");
    frame_send = sendPanel.frame;
    label_T_SEND = sendPanel.title;
    // Points into sendPanel rather than copying, so it is usable only while that local lives.
    // Index 0 is the left column and index 1 the right.
    QVBoxLayout *const *column = sendPanel.column;
    const char *rowNames[8][2] = {{"verticalLayout_27", "horizontalLayout_30"}, {"verticalLayout_28", "horizontalLayout_31"},
                                  {"verticalLayout_31", "horizontalLayout_33"}, {"verticalLayout_32", "horizontalLayout_34"},
                                  {"verticalLayout_41", "horizontalLayout_45"}, {"verticalLayout_40", "horizontalLayout_44"},
                                  {"verticalLayout_39", "horizontalLayout_43"}, {"verticalLayout_33", "horizontalLayout_35"}};
    // Set in the pass for i == 1 and read in the next one, so the loop has to run upwards. For i =
    // 0, 1 and 3 the row goes to column[0], for i = 2 into the layout returned for AUX 2, and for
    // i = 4 to 7 to column[1]. Run in another order, AUX 3 would be added to a null layout.
    QVBoxLayout *aux2Row = nullptr;
    for (int i = 0; i < 8; ++i) {
        // The builder counts AUX sends from 1, while takeAuxRow and rowNames count from 0: AUX 5
        // is built with 5 and stored with index 4.
        const SendRow row = auxSendRow(frame_send, i + 1, false);
        row.value->setMinimumSize(10, 20);
        row.value->setMaximumSize(110, 20);
        takeAuxRow(this, i, row);
        // The AUX 3 row sits in the AUX 2 row's layout, right after its slider.
        QBoxLayout *into = i == 2 ? static_cast<QBoxLayout *>(aux2Row) : column[i < 4 ? 0 : 1];
        QVBoxLayout *added = addSendRow(into, row, rowNames[i][0], rowNames[i][1]);
        if (i == 1)
            aux2Row = added;
    }
    // The columns join the row, and the row joins the panel, only after the loop has filled them.
    // Left is added first so that AUX 1 to 4 stay on that side.
    sendPanel.row->addLayout(column[0]);
    sendPanel.row->addLayout(column[1]);
    sendPanel.layout->addLayout(sendPanel.row);
    panels->addWidget(frame_send);

    // ---- gate panel ----
    const DynRowSpec gateRows[4] = {
        {"label_T_ATTACK_2", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate", "verticalLayout_34",
         "horizontalLayout_32", 0, 127, 0, true, &label_T_ATTACK_2, &label_Start_time_Gate,
         &horizontalSlider_Start_time_Gate},
        {"label_T_RELEASE_2", "label_release_Gate", "horizontalSlider_release_Gate", "verticalLayout_36",
         "horizontalLayout_36", 0, 127, 0, false, &label_T_RELEASE_2, &label_release_Gate,
         &horizontalSlider_release_Gate},
        {"label_T_LIMIT_2", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate", "verticalLayout_37",
         "horizontalLayout_38", 0, 32, 0, false, &label_T_LIMIT_2, &label_Limiter_Gate,
         &horizontalSlider_Limiter_Gate},
        {"label_T_HOLD", "label_Hold", "horizontalSlider_Hold", "verticalLayout_38", "horizontalLayout_39", 0, 127,
         0, false, &label_T_HOLD, &label_Hold, &horizontalSlider_Hold},
    };
    // Each gate row above ends with the addresses of three members, through which the builder
    // hands back the caption, the value label and the slider. The numbers before them are the
    // slider's minimum, maximum and start. Nothing else assigns these members, so a wrong address
    // leaves one unset when retranslateUi uses it.
    DynPanelNames gateNames;
    gateNames.frameLayout = "verticalLayout_26";
    gateNames.headLayout = "horizontalLayout_29";
    frame_Gate = buildGatePanel(area, 275, gateRows, gateNames, &label_T_GATE, &toolButton_gate_sw);
    panels->addWidget(frame_Gate);

    // ---- compressor panel ----
    const DynRowSpec compRows[5] = {
        {"label_Attack_T", "label_Start_time_Comp", "horizontalSlider_Start_time", "verticalLayout_19",
         "horizontalLayout_13", 0, 127, 0, true, &label_Attack_T, &label_Start_time_Comp,
         &horizontalSlider_Start_time},
        {"label_Release_T", "label_release_Comp", "horizontalSlider_release", "verticalLayout_20",
         "horizontalLayout_14", 0, 127, 0, false, &label_Release_T, &label_release_Comp, &horizontalSlider_release},
        {"label_Limit_T", "label_Limiter_Comp", "horizontalSlider_Limiter", "verticalLayout_21", "horizontalLayout_15",
         0, 56, 0, false, &label_Limit_T, &label_Limiter_Comp, &horizontalSlider_Limiter},
        {"label_Ratio_T", "label_ratio_Comp", "horizontalSlider_ratio", "verticalLayout_22", "horizontalLayout_16", 0,
         100, 0, false, &label_Ratio_T, &label_ratio_Comp, &horizontalSlider_ratio},
        {"label_Gain_T", "label_Gain_Comp", "horizontalSlider_CompGain", "verticalLayout_23", "horizontalLayout_18",
         190, 250, 190, false, &label_Gain_T, &label_Gain_Comp, &horizontalSlider_CompGain},
    };
    // The compressor takes three more names than the gate, for a pair of columns and the row that
    // holds them. Its gain slider runs from 190 to 250 and starts at 190, so its raw value is not
    // a distance from zero; code reading it has to allow for that.
    DynPanelNames compNames;
    compNames.frameLayout = "verticalLayout_25";
    compNames.headLayout = "horizontalLayout_12";
    compNames.columns = "horizontalLayout_11";
    compNames.left = "verticalLayout_15";
    compNames.right = "verticalLayout_24";
    QToolButton *types[3];
    frame_limiter = buildCompPanel(area, compRows, compNames, &label_T_COMP, types, &toolButton_comp_sw);
    // The positions match the captions set later: 0 is hard, 1 medium and 2 soft compression.
    // Swapping two of them would swap what the buttons say.
    toolButton_compType1 = types[0];
    toolButton_compType2 = types[1];
    toolButton_compType3 = types[2];
    panels->addWidget(frame_limiter);

    // The scroll area comes after the section column, which puts it on its right. Adding the body
    // to the root then gives the body an owner and joins it to the page's object tree.
    body->addWidget(scrollArea);
    root->addLayout(body);

    // Has to follow root->addLayout(body), since the search starts at the page and sees only what
    // is attached to it. The texts come next and need every widget member set. Wiring slots last
    // means the first round of setText calls cannot trigger slots connected by name.
    takeLayouts(StereoView);
    retranslateUi(StereoView);
    // Connects slots of the page whose names follow Qt's on_object_signal pattern, for example
    // on_toolButton_48V_clicked. Renaming a widget silently breaks such a link apart from a
    // warning at run time.
    QMetaObject::connectSlotsByName(StereoView);
}

// Fills the layout members by searching the finished tree, because the builders take layout names
// but do not return most of the layouts. Any name that finds nothing leaves its member null, so a
// renamed layout has to be changed here as well.
void Ui_StereoView::takeLayouts(QWidget *StereoView)
{
    struct Member {
        QLayout **member;
        const char *name;
    };
    // The table holds addresses of members of this very object, so it must remain an ordinary
    // local: as a static it would go on writing into the first form built. Some names, such as
    // horizontalLayout_3 and verticalLayout_18, are not passed by setupUi and have to come from
    // the form kit's own builders.
    const Member layouts[] = {
        {&verticalLayout_3, "verticalLayout_3"},       {&horizontalLayout_25, "horizontalLayout_25"},
        {&horizontalLayout_10, "horizontalLayout_10"}, {&horizontalLayout_9, "horizontalLayout_9"},
        {&verticalLayout_6, "verticalLayout_6"},       {&horizontalLayout_24, "horizontalLayout_24"},
        {&verticalLayout_2, "verticalLayout_2"},       {&verticalLayout, "verticalLayout"},
        {&horizontalLayout, "horizontalLayout"},       {&verticalLayout_11, "verticalLayout_11"},
        {&horizontalLayout_27, "horizontalLayout_27"}, {&horizontalLayout_3, "horizontalLayout_3"},
        {&verticalLayout_18, "verticalLayout_18"},     {&horizontalLayout_2, "horizontalLayout_2"},
        {&verticalLayout_16, "verticalLayout_16"},     {&horizontalLayout_21, "horizontalLayout_21"},
        {&verticalLayout_17, "verticalLayout_17"},     {&horizontalLayout_22, "horizontalLayout_22"},
        {&horizontalLayout_23, "horizontalLayout_23"}, {&verticalLayout_14, "verticalLayout_14"},
        {&horizontalLayout_17, "horizontalLayout_17"}, {&verticalLayout_7, "verticalLayout_7"},
        {&horizontalLayout_7, "horizontalLayout_7"},   {&horizontalLayout_4, "horizontalLayout_4"},
        {&horizontalLayout_5, "horizontalLayout_5"},   {&verticalLayout_8, "verticalLayout_8"},
        {&horizontalLayout_6, "horizontalLayout_6"},   {&verticalLayout_9, "verticalLayout_9"},
        {&horizontalLayout_20, "horizontalLayout_20"}, {&verticalLayout_10, "verticalLayout_10"},
        {&horizontalLayout_40, "horizontalLayout_40"}, {&verticalLayout_29, "verticalLayout_29"},
        {&horizontalLayout_41, "horizontalLayout_41"}, {&horizontalLayout_42, "horizontalLayout_42"},
        {&verticalLayout_35, "verticalLayout_35"},     {&horizontalLayout_37, "horizontalLayout_37"},
        {&verticalLayout_13, "verticalLayout_13"},     {&verticalLayout_30, "verticalLayout_30"},
        {&verticalLayout_27, "verticalLayout_27"},     {&horizontalLayout_30, "horizontalLayout_30"},
        {&verticalLayout_28, "verticalLayout_28"},     {&horizontalLayout_31, "horizontalLayout_31"},
        {&verticalLayout_31, "verticalLayout_31"},     {&horizontalLayout_33, "horizontalLayout_33"},
        {&verticalLayout_32, "verticalLayout_32"},     {&horizontalLayout_34, "horizontalLayout_34"},
        {&verticalLayout_41, "verticalLayout_41"},     {&horizontalLayout_45, "horizontalLayout_45"},
        {&verticalLayout_40, "verticalLayout_40"},     {&horizontalLayout_44, "horizontalLayout_44"},
        {&verticalLayout_39, "verticalLayout_39"},     {&horizontalLayout_43, "horizontalLayout_43"},
        {&verticalLayout_33, "verticalLayout_33"},     {&horizontalLayout_35, "horizontalLayout_35"},
        {&verticalLayout_26, "verticalLayout_26"},     {&horizontalLayout_29, "horizontalLayout_29"},
        {&verticalLayout_34, "verticalLayout_34"},     {&horizontalLayout_32, "horizontalLayout_32"},
        {&verticalLayout_36, "verticalLayout_36"},     {&horizontalLayout_36, "horizontalLayout_36"},
        {&verticalLayout_37, "verticalLayout_37"},     {&horizontalLayout_38, "horizontalLayout_38"},
        {&verticalLayout_38, "verticalLayout_38"},     {&horizontalLayout_39, "horizontalLayout_39"},
        {&verticalLayout_25, "verticalLayout_25"},     {&horizontalLayout_12, "horizontalLayout_12"},
        {&horizontalLayout_11, "horizontalLayout_11"}, {&verticalLayout_15, "verticalLayout_15"},
        {&verticalLayout_24, "verticalLayout_24"},     {&verticalLayout_19, "verticalLayout_19"},
        {&horizontalLayout_13, "horizontalLayout_13"}, {&verticalLayout_20, "verticalLayout_20"},
        {&horizontalLayout_14, "horizontalLayout_14"}, {&verticalLayout_21, "verticalLayout_21"},
        {&horizontalLayout_15, "horizontalLayout_15"}, {&verticalLayout_22, "verticalLayout_22"},
        {&horizontalLayout_16, "horizontalLayout_16"}, {&verticalLayout_23, "verticalLayout_23"},
        {&horizontalLayout_18, "horizontalLayout_18"},
    };
    // findChild searches all levels below the page and matches derived types, so one QLayout
    // search serves both horizontal and vertical layouts. It returns a single match, which is why
    // each name must be unique within the page.
    for (const Member &m : layouts)
        *m.member = StereoView->findChild<QLayout *>(QString::fromLatin1(m.name));
}

// Needs every widget member to be set. The source texts are the lookup keys within the StereoView
// context, and an untranslated one is shown as written, so editing a text here also drops its
// existing translation. Calling this again, for instance after a language change, resets value
// labels, state captions and EQ fields too; the page must then show its current values again.
void Ui_StereoView::retranslateUi(QWidget *StereoView)
{
    StereoView->setWindowTitle(QCoreApplication::translate("StereoView", "Form"));
    toolButton_48V->setText(QCoreApplication::translate("StereoView", "48V"));
    toolButton_Phase->setText(QCoreApplication::translate("StereoView", "正相"));
    toolButton_to_L->setText(QCoreApplication::translate("StereoView", "L"));
    toolButton_to_R->setText(QCoreApplication::translate("StereoView", "R"));
    toolButton_to_SUB1->setText(QCoreApplication::translate("StereoView", "SUB1"));
    toolButton_to_SUB2->setText(QCoreApplication::translate("StereoView", "SUB2"));
    toolButton_to_SUB3->setText(QCoreApplication::translate("StereoView", "SUB3"));
    toolButton_to_SUB4->setText(QCoreApplication::translate("StereoView", "SUB4"));
    toolButton_Expand->setText(QCoreApplication::translate("StereoView", "扩展"));
    pushButton_setting->setText(QCoreApplication::translate("StereoView", "通道设定"));
    pushButton_EQ->setText(QCoreApplication::translate("StereoView", "均衡器"));
    pushButton_send->setText(QCoreApplication::translate("StereoView", "信号发送"));
    pushButton_gate->setText(QCoreApplication::translate("StereoView", "噪声门"));
    pushButton_comp->setText(QCoreApplication::translate("StereoView", "压限器"));

    label_CH->setText(QCoreApplication::translate("StereoView", "均衡器"));
    label_T_GAIN_2->setText(QCoreApplication::translate("StereoView", "增益："));
    label_Gain->setText(QCoreApplication::translate("StereoView", "100dB"));
    label_T_PAN->setText(QCoreApplication::translate("StereoView", "声像："));
    label_PAN->setText(QCoreApplication::translate("StereoView", "L = R"));

    label_T_EQ->setText(QCoreApplication::translate("StereoView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("StereoView", "开"));
    label_T_HPF->setText(QCoreApplication::translate("StereoView", "高通："));
    label_LCut->setText(QCoreApplication::translate("StereoView", "100Hz"));
    label_T_LPF->setText(QCoreApplication::translate("StereoView", "低通："));
    label_HCut->setText(QCoreApplication::translate("StereoView", "100Hz"));
    // The position in this array is the item's index in both combo boxes. Index 0 is bypass, 1 to
    // 3 are the 12 dB types and 4 to 6 the same families at 24 dB, so adding 3 changes only the
    // slope: 2 is Bessel-12dB and 5 is Bessel-24dB.
    const QString filterTypes[7] = {
        QCoreApplication::translate("StereoView", "Bypass"),      QCoreApplication::translate("StereoView", "Bworth-12dB"),
        QCoreApplication::translate("StereoView", "Bessel-12dB"), QCoreApplication::translate("StereoView", "Lnkwtz-12dB"),
        QCoreApplication::translate("StereoView", "Bwoth-24dB"),  QCoreApplication::translate("StereoView", "Bessel-24dB"),
        QCoreApplication::translate("StereoView", "Lnkwtz-24dB")};
    for (int i = 0; i < 7; ++i) {
        // setItemText changes existing items and adds none, so both boxes must already hold seven
        // entries when the EQ panel has been built.
        comboBox_L->setItemText(i, filterTypes[i]);
        comboBox_H->setItemText(i, filterTypes[i]);
    }
    label_T_GAIN->setText(QCoreApplication::translate("StereoView", "增益（dB）："));
    label_T_FREQ->setText(QCoreApplication::translate("StereoView", "频率（Hz）："));
    label_T_Q->setText(QCoreApplication::translate("StereoView", "Q值："));
    label_18->setText(QCoreApplication::translate("StereoView", "1"));
    label_19->setText(QCoreApplication::translate("StereoView", "2"));
    label_20->setText(QCoreApplication::translate("StereoView", "3"));
    label_21->setText(QCoreApplication::translate("StereoView", "4"));
    label_31->setText(QCoreApplication::translate("StereoView", "5"));
    toolButton_pass1->setText(QCoreApplication::translate("StereoView", "P"));
    toolButton_ls1->setText(QCoreApplication::translate("StereoView", "LS"));
    toolButton_pass5->setText(QCoreApplication::translate("StereoView", "P"));
    // Band 5 shows HS where band 1 shows LS, although both members are named with ls. Tell them
    // apart by band, not by the member's prefix.
    toolButton_ls5->setText(QCoreApplication::translate("StereoView", "HS"));
    for (QLineEdit *e : {lineEdit_EQ_DB1, lineEdit_EQ_DB2, lineEdit_EQ_DB3, lineEdit_EQ_DB4, lineEdit_EQ_DB5,
                         lineEdit_EQ_Freq1, lineEdit_EQ_Freq2, lineEdit_EQ_Freq3, lineEdit_EQ_Freq4,
                         lineEdit_EQ_Freq5})
        e->setText(QString());

    label_T_SEND->setText(QCoreApplication::translate("StereoView", "音量派送"));
    label_T_AUX1->setText(QCoreApplication::translate("StereoView", "辅助1："));
    label_T_AUX2->setText(QCoreApplication::translate("StereoView", "辅助2："));
    label_T_AUX3->setText(QCoreApplication::translate("StereoView", "辅助3："));
    label_T_AUX4->setText(QCoreApplication::translate("StereoView", "辅助4："));
    label_T_AUX5->setText(QCoreApplication::translate("StereoView", "辅助5："));
    label_T_AUX6->setText(QCoreApplication::translate("StereoView", "辅助6："));
    label_T_AUX7->setText(QCoreApplication::translate("StereoView", "辅助7："));
    label_T_AUX8->setText(QCoreApplication::translate("StereoView", "辅助8："));
    const QString hz = QCoreApplication::translate("StereoView", "100Hz");
    // One string serves as the starting text of seventeen value labels: eight sends, four gate and
    // five compressor values, whatever their unit. Real readings have to be written after this
    // call.
    for (QLabel *l : {label_AUX1_VOL, label_AUX2_VOL, label_AUX3_VOL, label_AUX4_VOL, label_AUX5_VOL,
                      label_AUX6_VOL, label_AUX7_VOL, label_AUX8_VOL, label_Start_time_Gate, label_release_Gate,
                      label_Limiter_Gate, label_Hold, label_Start_time_Comp, label_release_Comp, label_Limiter_Comp,
                      label_ratio_Comp, label_Gain_Comp})
        l->setText(hz);
    const QString pre = QCoreApplication::translate("StereoView", "推子前");
    // Each send button is set to the pre-fader caption whatever its state, so a button that stands
    // for post-fader needs its caption set again afterwards.
    for (QToolButton *b : {toolButton_auxiliary_Fader1, toolButton_auxiliary_Fader2, toolButton_auxiliary_Fader3,
                           toolButton_auxiliary_Fader4, toolButton_auxiliary_Fader5, toolButton_auxiliary_Fader6,
                           toolButton_auxiliary_Fader7, toolButton_auxiliary_Fader8})
        b->setText(pre);

    label_T_GATE->setText(QCoreApplication::translate("StereoView", "噪声门"));
    toolButton_gate_sw->setText(QCoreApplication::translate("StereoView", "开"));
    label_T_ATTACK_2->setText(QCoreApplication::translate("StereoView", "启动时间："));
    label_T_RELEASE_2->setText(QCoreApplication::translate("StereoView", "释放时间："));
    label_T_LIMIT_2->setText(QCoreApplication::translate("StereoView", "阀值："));
    label_T_HOLD->setText(QCoreApplication::translate("StereoView", "保持时间："));

    label_T_COMP->setText(QCoreApplication::translate("StereoView", "压限器"));
    toolButton_compType1->setText(QCoreApplication::translate("StereoView", "硬压"));
    toolButton_compType2->setText(QCoreApplication::translate("StereoView", "中等"));
    toolButton_compType3->setText(QCoreApplication::translate("StereoView", "软压"));
    toolButton_comp_sw->setText(QCoreApplication::translate("StereoView", "开"));
    label_Attack_T->setText(QCoreApplication::translate("StereoView", "启动时间："));
    label_Release_T->setText(QCoreApplication::translate("StereoView", "释放时间："));
    label_Limit_T->setText(QCoreApplication::translate("StereoView", "压缩阀值："));
    label_Ratio_T->setText(QCoreApplication::translate("StereoView", "压缩比率："));
    label_Gain_T->setText(QCoreApplication::translate("StereoView", "输出增益："));
}
