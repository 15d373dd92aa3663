/*
 * Builds a channel's detail page: a top bar, a column of section buttons and a scrolling area with
 * the equalizer, send and compressor panels. setupUi drives the work; the three make functions let
 * FormKit build a panel and then copy the returned pointers into the form's members. Once the
 * whole tree stands, takeLayouts finds the layouts by object name, retranslateUi writes the texts
 * through the members, and slots are connected by name. Object names are therefore shared state:
 * the names given while building must agree with the table in takeLayouts.
 */
#include "digitalviewform.h"

#include <QComboBox>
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

namespace {

// Names matter beyond display here: findChild, connectSlotsByName and #name selectors in style
// sheets all go by them. The text is read as Latin-1, so names must stay plain ASCII or Latin-1.
void rename(QObject *o, const char *name)
{
    o->setObjectName(QString::fromLatin1(name));
}

} // namespace

// The order of the steps is fixed by the members: a panel's frame can be added to a layout only
// after its make function has set it, and the texts can be written only after the controls exist.
void Ui_DigitalView::setupUi(QWidget *DigitalView)
{
    if (DigitalView->objectName().isEmpty())
        DigitalView->setObjectName(QStringLiteral("DigitalView"));
    DigitalView->resize(923, 341);
    DigitalView->setMinimumSize(690, 0);
    DigitalView->setMaximumSize(Unbounded, Unbounded);
    // Built with the page as parent, so it becomes the page's own layout. The local pointer is
    // enough while building; takeLayouts later fills the verticalLayout member by looking up this
    // name.
    auto *root = named(new QVBoxLayout(DigitalView), "verticalLayout");
    root->setSpacing(0);
    root->setContentsMargins(3, 3, 3, 3);

    // ---- top bar: pan, polarity, routing, Expand ----
    frame = panel(DigitalView, "frame");
    fixHeight(frame, 36);
    auto *top = named(new QHBoxLayout(frame), "horizontalLayout_8");
    top->setSpacing(20);
    top->setContentsMargins(10, 0, 10, 0);
    label_T_PAN = label(frame, "label_T_PAN");
    label_PAN = label(frame, "label_PAN");
    // The caption and the value share one look: 15 pixels high and between 40 and 150 wide, so a
    // changing pan text cannot alter the height of the bar.
    for (QLabel *l : {label_T_PAN, label_PAN}) {
        l->setMinimumSize(40, 15);
        l->setMaximumSize(150, 15);
        l->setStyleSheet(S::sheet(S::styleGreyLabel));
        l->setAlignment(Qt::AlignCenter);
    }
    horizontalSlider_Pan = slider(frame, "horizontalSlider_Pan", Qt::Horizontal, 0, 200, 50);
    horizontalSlider_Pan->setMinimumWidth(150);
    horizontalSlider_Pan->setMaximumWidth(208);
    horizontalSlider_Pan->setStyleSheet(S::sheet(S::styleFaderH));
    // The last two arguments name the row's layouts; takeLayouts looks up verticalLayout_11 and
    // horizontalLayout_27, so a change here needs the same change in its table.
    paramRow(top, 0, label_T_PAN, label_PAN, nullptr, horizontalSlider_Pan, "verticalLayout_11",
             "horizontalLayout_27");
    toolButton_Phase = button(frame, "toolButton_Phase", 60, 30, S::sheet(S::styleGreenButton6));
    top->addWidget(toolButton_Phase);
    addHSpacer(top, 40, 20);
    // The form itself is passed in because the routing buttons toolButton_to_L to
    // toolButton_to_SUB4 are set by no assignment in this file, yet retranslateUi writes to them.
    // The bar must therefore be built before the texts are set.
    frame_send_2 = buildRouteBar(this, frame, "frame_send_2", "horizontalLayout_11");
    top->addWidget(frame_send_2);
    toolButton_Expand = button(frame, "toolButton_Expand", 50, 30, S::sheet(S::styleExpandButton));
    top->addWidget(toolButton_Expand);
    root->addWidget(frame);

    // ---- body: section column and scrolling panels ----
    auto *body = named(new QHBoxLayout(), "horizontalLayout_9");
    body->setSpacing(0);
    // The order is shared with the three assignments below: index 0 is the equalizer button, 1
    // send and 2 the compressor. Reordering the names alone would give the members the wrong
    // buttons.
    const char *const sectionNames[3] = {"pushButton_EQ", "pushButton_send", "pushButton_comp"};
    QPushButton *sections[3];
    frame_3 = sectionColumn(DigitalView, "frame_3", sectionNames, 3, sections, "verticalLayout_6");
    pushButton_EQ = sections[0];
    pushButton_send = sections[1];
    pushButton_comp = sections[2];
    body->addWidget(frame_3);

    scrollArea = make<QScrollArea>(DigitalView, "scrollArea");
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    // With this set, the area resizes its contents widget to the viewport but not below the
    // minimum size; when the viewport is smaller than that, it scrolls.
    scrollArea->setWidgetResizable(true);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    // In the area before its panels are built (moving a built tree into the
    // styled page re-styles every widget of it).
    scrollArea->setWidget(scrollAreaWidgetContents);
    // The contents widget's own layout, which places the panels from left to right in the order
    // they are added.
    auto *panels = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    panels->setSpacing(2);
    panels->setContentsMargins(0, 2, 2, 2);
    // Each make function sets the frame member that the addWidget call after it uses, so the two
    // lines of a pair must stay in this order.
    makeEqPanel(scrollAreaWidgetContents);
    panels->addWidget(frame_EQ);
    makeSendPanel(scrollAreaWidgetContents);
    panels->addWidget(frame_send);
    makeCompPanel(scrollAreaWidgetContents);
    panels->addWidget(frame_limiter);
    addHSpacer(panels, 40, 20);
    body->addWidget(scrollArea);
    // Hands body to the root layout, which makes it and its nested layouts part of the page's
    // tree. takeLayouts depends on this having happened.
    root->addLayout(body);

    // Runs after the last panel is in place, since a layout not yet attached to the page would
    // leave its member null.
    takeLayouts(DigitalView);
    retranslateUi(DigitalView);
    // Looks for slots named on_<object>_<signal>, so it must come after the rename calls in the
    // make functions; a control renamed later would not be matched under its new name.
    QMetaObject::connectSlotsByName(DigitalView);
}

// Describes this page's names to buildEqPanel, then spreads the returned struct over the form's
// individual members. The struct carries plain pointers, so it may go out of scope at the end
// while the widgets live on in the page.
void Ui_DigitalView::makeEqPanel(QWidget *area)
{
    EqPanelOptions o{{"label_18", "label_19", "label_20", "label_21", "label_22"}};
    // One pair per band, the horizontal layout first and the vertical one second. The numbers
    // follow no sequence (band 3 has horizontalLayout_6 and verticalLayout_9), so they are listed
    // rather than computed. The pairs are copied one by one because C arrays cannot be assigned
    // whole.
    const char *bandLayouts[5][2] = {{"horizontalLayout_17", "verticalLayout_7"},
                                     {"horizontalLayout_5", "verticalLayout_8"},
                                     {"horizontalLayout_6", "verticalLayout_9"},
                                     {"horizontalLayout_20", "verticalLayout_10"},
                                     {"horizontalLayout_25", "verticalLayout_12"}};
    for (int b = 0; b < 5; ++b) {
        o.bandLayouts[b][0] = bandLayouts[b][0];
        o.bandLayouts[b][1] = bandLayouts[b][1];
    }
    o.shelfLines[0][0] = "horizontalLayout_7";
    o.shelfLines[0][1] = "horizontalLayout_4";
    o.shelfLines[1][0] = "horizontalLayout_28";
    o.shelfLines[1][1] = "horizontalLayout_29";
    const EqPanel p = buildEqPanel(area, o);
    // Overrides the panel's margins for this page: 10 pixels at the left and 5 on the other sides.
    // It relies on buildEqPanel having installed a layout on the frame, as layout() would
    // otherwise return null.
    p.frame->layout()->setContentsMargins(10, 5, 5, 5);
    frame_EQ = p.frame;
    label_EQ_T = p.title;
    toolButton_eq_sw = p.onOff;
    // In the cut arrays index 0 is the high-pass filter, whose controls are named LCut because it
    // removes the lows, and index 1 is the low-pass filter, named HCut.
    label_HPF_T = p.cutCaption[0];
    label_LCut = p.cutValue[0];
    comboBox_L = p.cutType[0];
    horizontalSlider_LCut = p.cutSlider[0];
    label_LPF_T = p.cutCaption[1];
    label_HCut = p.cutValue[1];
    comboBox_H = p.cutType[1];
    horizontalSlider_HCut = p.cutSlider[1];
    label_GAIN_T = p.gainCaption;
    label_FREQ_T = p.freqCaption;
    label_Q_T = p.qCaption;
    // This page names the captions title first.
    rename(label_EQ_T, "label_EQ_T");
    rename(label_HPF_T, "label_HPF_T");
    rename(label_LPF_T, "label_LPF_T");
    rename(label_GAIN_T, "label_GAIN_T");
    rename(label_FREQ_T, "label_FREQ_T");
    rename(label_Q_T, "label_Q_T");
    // Tables of member addresses, so that the loop below can fill numbered members by band. For b
    // = 2 it sets frame_EQ3, label_20, lineEdit_EQ_DB3, lineEdit_EQ_Freq3, doubleSpinBox_Q3 and
    // horizontalSlider_DB3. The entries must stay in band order.
    QFrame **frames[5] = {&frame_EQ1, &frame_EQ2, &frame_EQ3, &frame_EQ4, &frame_EQ5};
    QLabel **numbers[5] = {&label_18, &label_19, &label_20, &label_21, &label_22};
    QLineEdit **gains[5] = {&lineEdit_EQ_DB1, &lineEdit_EQ_DB2, &lineEdit_EQ_DB3, &lineEdit_EQ_DB4,
                            &lineEdit_EQ_DB5};
    QLineEdit **freqs[5] = {&lineEdit_EQ_Freq1, &lineEdit_EQ_Freq2, &lineEdit_EQ_Freq3, &lineEdit_EQ_Freq4,
                            &lineEdit_EQ_Freq5};
    DDoubleSpinBox **qs[5] = {&doubleSpinBox_Q1, &doubleSpinBox_Q2, &doubleSpinBox_Q3, &doubleSpinBox_Q4,
                              &doubleSpinBox_Q5};
    DSlider **sliders[5] = {&horizontalSlider_DB1, &horizontalSlider_DB2, &horizontalSlider_DB3,
                            &horizontalSlider_DB4, &horizontalSlider_DB5};
    for (int b = 0; b < 5; ++b) {
        *frames[b] = p.bandFrame[b];
        *numbers[b] = p.number[b];
        *gains[b] = p.gain[b];
        *freqs[b] = p.freq[b];
        *qs[b] = p.q[b];
        *sliders[b] = p.slider[b];
    }
    // Only the first and the last band have pass and shelf buttons here: index 0 belongs to band 1
    // and index 1 to band 5.
    toolButton_pass1 = p.pass[0];
    toolButton_ls1 = p.shelf[0];
    toolButton_pass5 = p.pass[1];
    toolButton_ls5 = p.shelf[1];
    comboBox_L->setLayoutDirection(Qt::LeftToRight);
    comboBox_L->setInsertPolicy(QComboBox::InsertAtCurrent);
    // Takes the size hint from the minimum contents length and the icon instead of the longest
    // item, so long filter names do not widen the panel.
    comboBox_L->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

// Builds eight AUX rows and spreads them over two columns of four. The columns are filled first
// and joined to the panel at the end.
void Ui_DigitalView::makeSendPanel(QWidget *area)
{
    const SendPanel sendPanel =
        buildSendPanel(area, "label_SEND_T", "verticalLayout_35", "horizontalLayout_38", "verticalLayout_36",
                       "verticalLayout_41");
    frame_send = sendPanel.frame;
    label_SEND_T = sendPanel.title;
    // Layout names for AUX1 to AUX8, vertical then horizontal. The numbers do not rise evenly
    // (AUX5 has verticalLayout_48, AUX6 verticalLayout_47), so the position in the table is what
    // ties a name to its row.
    const char *blockNames[8][2] = {{"verticalLayout_39", "horizontalLayout_41"}, {"verticalLayout_40", "horizontalLayout_42"},
                                    {"verticalLayout_42", "horizontalLayout_43"}, {"verticalLayout_43", "horizontalLayout_44"},
                                    {"verticalLayout_48", "horizontalLayout_50"}, {"verticalLayout_47", "horizontalLayout_49"},
                                    {"verticalLayout_44", "horizontalLayout_45"}, {"verticalLayout_45", "horizontalLayout_47"}};
    QLabel **titles[8] = {&label_AUX1_T, &label_AUX2_T, &label_AUX3_T, &label_AUX4_T,
                          &label_AUX5_T, &label_AUX6_T, &label_AUX7_T, &label_AUX8_T};
    for (int i = 0; i < 8; ++i) {
        // auxSendRow is given the AUX number counted from 1, while the tables and
        // takeAuxRowControls are indexed from 0.
        const SendRow row = auxSendRow(frame_send, i + 1, true);
        // For i = 0 this is "label_AUX1_T". The byte array is a named variable so that its buffer
        // stays alive while rename reads the pointer from constData.
        const QByteArray title = "label_AUX" + QByteArray::number(i + 1) + "_T";
        rename(row.title, title.constData());
        row.value->setMinimumSize(0, 20);
        row.value->setMaximumSize(110, 20);
        // The first three sliders carry the fader rules themselves.
        if (i < 3)
            row.slider->setStyleSheet(S::sheet(S::styleFaderH));
        *titles[i] = row.title;
        // Nothing else in this file sets the label_AUX*_VOL and toolButton_auxiliary_Fader*
        // members that retranslateUi writes to, so they depend on this call, made once for each
        // row.
        takeAuxRowControls(this, i, row);
        // AUX1 to AUX4 (i = 0 to 3) go to the first column, AUX5 to AUX8 to the second.
        addSendRow(sendPanel.column[i < 4 ? 0 : 1], row, blockNames[i][0], blockNames[i][1]);
    }
    // addLayout gives a layout its new parent. This brings the columns and the row into the
    // frame's tree, where takeLayouts can find them by name.
    sendPanel.row->addLayout(sendPanel.column[0]);
    sendPanel.row->addLayout(sendPanel.column[1]);
    sendPanel.layout->addLayout(sendPanel.row);
}

// Describes the five parameter rows in a table and leaves the building to buildCompPanel, which
// also reports the title, the type buttons and the switch through pointers.
void Ui_DigitalView::makeCompPanel(QWidget *area)
{
    // A row begins with the object names of its caption, value label and slider, then the names of
    // its two layouts, and ends with the addresses of the three members. Those members are set
    // nowhere else in this file, so the addresses are how they get filled. Names and addresses
    // must be kept in the same order, or a member would point to a control with another name.
    const DynRowSpec rows[5] = {
        {"label_Attack_T", "label_Start_time_Comp", "horizontalSlider_Start_time", "verticalLayout_20",
         "horizontalLayout_15", 0, 127, 0, true, &label_Attack_T, &label_Start_time_Comp,
         &horizontalSlider_Start_time},
        {"label_Release_T", "label_release_Comp", "horizontalSlider_release", "verticalLayout_21",
         "horizontalLayout_16", 0, 127, 0, false, &label_Release_T, &label_release_Comp, &horizontalSlider_release},
        {"label_Limit_T", "label_Limiter_Comp", "horizontalSlider_Limiter", "verticalLayout_22",
         "horizontalLayout_26", 0, 56, 0, false, &label_Limit_T, &label_Limiter_Comp, &horizontalSlider_Limiter},
        {"label_Ratio_T", "label_ratio_Comp", "horizontalSlider_ratio", "verticalLayout_23", "horizontalLayout_34",
         0, 100, 0, false, &label_Ratio_T, &label_ratio_Comp, &horizontalSlider_ratio},
        {"label_T_OUTGAIN", "label_Gain_Comp", "horizontalSlider_CompGain", "verticalLayout_33",
         "horizontalLayout_35", 190, 250, 190, false, &label_T_OUTGAIN, &label_Gain_Comp,
         &horizontalSlider_CompGain},
    };
    // These five names appear again in the takeLayouts table; both places have to change together.
    DynPanelNames names;
    names.frameLayout = "verticalLayout_31";
    names.headLayout = "horizontalLayout_13";
    names.columns = "horizontalLayout_14";
    names.left = "verticalLayout_19";
    names.right = "verticalLayout_32";
    QToolButton *types[3];
    // label_COMP_T is passed by address and set during the call, so the rename has to come after
    // it.
    frame_limiter = buildCompPanel(area, rows, names, &label_COMP_T, types, &toolButton_comp_sw);
    rename(label_COMP_T, "label_COMP_T");
    toolButton_compType1 = types[0];
    toolButton_compType2 = types[1];
    toolButton_compType3 = types[2];
}

// Fills the layout members in one pass by searching the finished page. The builders create most of
// the layouts internally, and this saves handing a pointer back for each one. A name without a
// match gives no error; its member simply becomes null.
void Ui_DigitalView::takeLayouts(QWidget *DigitalView)
{
    struct Member {
        QLayout **member;
        const char *name;
    };
    // Pairs a member's address with the object name to look up. Some names, such as
    // horizontalLayout_3 and verticalLayout_18, are given nowhere else in this file, so their
    // lookup depends on the FormKit builders using exactly these names.
    const Member layouts[] = {
        {&verticalLayout, "verticalLayout"},           {&horizontalLayout_8, "horizontalLayout_8"},
        {&verticalLayout_11, "verticalLayout_11"},     {&horizontalLayout_27, "horizontalLayout_27"},
        {&horizontalLayout_11, "horizontalLayout_11"}, {&horizontalLayout_9, "horizontalLayout_9"},
        {&verticalLayout_6, "verticalLayout_6"},       {&horizontalLayout_24, "horizontalLayout_24"},
        {&horizontalLayout_3, "horizontalLayout_3"},   {&verticalLayout_18, "verticalLayout_18"},
        {&horizontalLayout_2, "horizontalLayout_2"},   {&verticalLayout_16, "verticalLayout_16"},
        {&horizontalLayout_21, "horizontalLayout_21"}, {&verticalLayout_17, "verticalLayout_17"},
        {&horizontalLayout_22, "horizontalLayout_22"}, {&horizontalLayout_23, "horizontalLayout_23"},
        {&verticalLayout_14, "verticalLayout_14"},     {&horizontalLayout_17, "horizontalLayout_17"},
        {&verticalLayout_7, "verticalLayout_7"},       {&horizontalLayout_7, "horizontalLayout_7"},
        {&horizontalLayout_4, "horizontalLayout_4"},   {&horizontalLayout_5, "horizontalLayout_5"},
        {&verticalLayout_8, "verticalLayout_8"},       {&horizontalLayout_6, "horizontalLayout_6"},
        {&verticalLayout_9, "verticalLayout_9"},       {&horizontalLayout_20, "horizontalLayout_20"},
        {&verticalLayout_10, "verticalLayout_10"},     {&horizontalLayout_25, "horizontalLayout_25"},
        {&verticalLayout_12, "verticalLayout_12"},     {&horizontalLayout_28, "horizontalLayout_28"},
        {&horizontalLayout_29, "horizontalLayout_29"}, {&verticalLayout_35, "verticalLayout_35"},
        {&horizontalLayout_38, "horizontalLayout_38"}, {&verticalLayout_36, "verticalLayout_36"},
        {&verticalLayout_41, "verticalLayout_41"},     {&verticalLayout_39, "verticalLayout_39"},
        {&verticalLayout_40, "verticalLayout_40"},     {&verticalLayout_42, "verticalLayout_42"},
        {&verticalLayout_43, "verticalLayout_43"},     {&verticalLayout_48, "verticalLayout_48"},
        {&verticalLayout_47, "verticalLayout_47"},     {&verticalLayout_44, "verticalLayout_44"},
        {&verticalLayout_45, "verticalLayout_45"},     {&horizontalLayout_41, "horizontalLayout_41"},
        {&horizontalLayout_42, "horizontalLayout_42"}, {&horizontalLayout_43, "horizontalLayout_43"},
        {&horizontalLayout_44, "horizontalLayout_44"}, {&horizontalLayout_50, "horizontalLayout_50"},
        {&horizontalLayout_49, "horizontalLayout_49"}, {&horizontalLayout_45, "horizontalLayout_45"},
        {&horizontalLayout_47, "horizontalLayout_47"}, {&verticalLayout_31, "verticalLayout_31"},
        {&horizontalLayout_13, "horizontalLayout_13"}, {&horizontalLayout_14, "horizontalLayout_14"},
        {&verticalLayout_19, "verticalLayout_19"},     {&verticalLayout_32, "verticalLayout_32"},
        {&verticalLayout_20, "verticalLayout_20"},     {&verticalLayout_21, "verticalLayout_21"},
        {&verticalLayout_22, "verticalLayout_22"},     {&verticalLayout_23, "verticalLayout_23"},
        {&verticalLayout_33, "verticalLayout_33"},     {&horizontalLayout_15, "horizontalLayout_15"},
        {&horizontalLayout_16, "horizontalLayout_16"}, {&horizontalLayout_26, "horizontalLayout_26"},
        {&horizontalLayout_34, "horizontalLayout_34"}, {&horizontalLayout_35, "horizontalLayout_35"},
    };
    // findChild searches the children recursively and returns a single match, so a layout name
    // must be unique within the page.
    for (const Member &m : layouts)
        *m.member = DigitalView->findChild<QLayout *>(QString::fromLatin1(m.name));
}

// Writes the texts straight through the members without checking for null, so it may run only
// after the panels are built. A repeated call, for example on a language change, also puts the
// value labels back to their starting texts and empties the equalizer's edit fields, so current
// values must be written again afterwards.
void Ui_DigitalView::retranslateUi(QWidget *DigitalView)
{
    DigitalView->setWindowTitle(QCoreApplication::translate("DigitalView", "Form"));
    // The source text, together with the context "DigitalView", is the lookup key. Without a
    // matching translation the Chinese text itself is shown, and editing it detaches the existing
    // translations.
    label_T_PAN->setText(QCoreApplication::translate("DigitalView", "声像："));
    label_PAN->setText(QCoreApplication::translate("DigitalView", "L = R"));
    toolButton_Phase->setText(QCoreApplication::translate("DigitalView", "正相"));
    toolButton_to_L->setText(QCoreApplication::translate("DigitalView", "L"));
    toolButton_to_R->setText(QCoreApplication::translate("DigitalView", "R"));
    toolButton_to_SUB1->setText(QCoreApplication::translate("DigitalView", "SUB1"));
    toolButton_to_SUB2->setText(QCoreApplication::translate("DigitalView", "SUB2"));
    toolButton_to_SUB3->setText(QCoreApplication::translate("DigitalView", "SUB3"));
    toolButton_to_SUB4->setText(QCoreApplication::translate("DigitalView", "SUB4"));
    toolButton_Expand->setText(QCoreApplication::translate("DigitalView", "扩展"));
    pushButton_EQ->setText(QCoreApplication::translate("DigitalView", "均衡器"));
    pushButton_send->setText(QCoreApplication::translate("DigitalView", "音量发送"));
    pushButton_comp->setText(QCoreApplication::translate("DigitalView", "压限器"));

    label_EQ_T->setText(QCoreApplication::translate("DigitalView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("DigitalView", "开"));
    label_HPF_T->setText(QCoreApplication::translate("DigitalView", "高通："));
    label_LCut->setText(QCoreApplication::translate("DigitalView", "100Hz"));
    label_LPF_T->setText(QCoreApplication::translate("DigitalView", "低通："));
    label_HCut->setText(QCoreApplication::translate("DigitalView", "100Hz"));
    // The position is the filter type's item index, the same in both selectors: 0 is Bypass, 1 to
    // 3 are the 12 dB types and 4 to 6 the 24 dB types.
    const QString filterTypes[7] = {
        QCoreApplication::translate("DigitalView", "Bypass"),      QCoreApplication::translate("DigitalView", "Bworth-12dB"),
        QCoreApplication::translate("DigitalView", "Bessel-12dB"), QCoreApplication::translate("DigitalView", "Lnkwtz-12dB"),
        QCoreApplication::translate("DigitalView", "Bwoth-24dB"),  QCoreApplication::translate("DigitalView", "Bessel-24dB"),
        QCoreApplication::translate("DigitalView", "Lnkwtz-24dB")};
    for (int i = 0; i < 7; ++i) {
        // setItemText changes an existing item and adds none, so both selectors must already hold
        // seven items when this runs.
        comboBox_L->setItemText(i, filterTypes[i]);
        comboBox_H->setItemText(i, filterTypes[i]);
    }
    label_GAIN_T->setText(QCoreApplication::translate("DigitalView", "增益（dB）："));
    label_FREQ_T->setText(QCoreApplication::translate("DigitalView", "频率（Hz）："));
    label_Q_T->setText(QCoreApplication::translate("DigitalView", "Q值："));
    label_18->setText(QCoreApplication::translate("DigitalView", "1"));
    label_19->setText(QCoreApplication::translate("DigitalView", "2"));
    label_20->setText(QCoreApplication::translate("DigitalView", "3"));
    label_21->setText(QCoreApplication::translate("DigitalView", "4"));
    label_22->setText(QCoreApplication::translate("DigitalView", "5"));
    toolButton_pass1->setText(QCoreApplication::translate("DigitalView", "P"));
    toolButton_ls1->setText(QCoreApplication::translate("DigitalView", "LS"));
    toolButton_pass5->setText(QCoreApplication::translate("DigitalView", "P"));
    // Band 5 sits at the upper end, so its shelf button reads HS although the member is called
    // toolButton_ls5.
    toolButton_ls5->setText(QCoreApplication::translate("DigitalView", "HS"));
    // Empties the gain and frequency fields of the five bands; the Q boxes are left as they are.
    for (QLineEdit *e : {lineEdit_EQ_DB1, lineEdit_EQ_DB2, lineEdit_EQ_DB3, lineEdit_EQ_DB4, lineEdit_EQ_DB5,
                         lineEdit_EQ_Freq1, lineEdit_EQ_Freq2, lineEdit_EQ_Freq3, lineEdit_EQ_Freq4,
                         lineEdit_EQ_Freq5})
        e->setText(QString());

    label_SEND_T->setText(QCoreApplication::translate("DigitalView", "音量派送"));
    label_AUX1_T->setText(QCoreApplication::translate("DigitalView", "辅助1："));
    label_AUX2_T->setText(QCoreApplication::translate("DigitalView", "辅助2："));
    label_AUX3_T->setText(QCoreApplication::translate("DigitalView", "辅助3："));
    label_AUX4_T->setText(QCoreApplication::translate("DigitalView", "辅助4："));
    label_AUX5_T->setText(QCoreApplication::translate("DigitalView", "辅助5："));
    label_AUX6_T->setText(QCoreApplication::translate("DigitalView", "辅助6："));
    label_AUX7_T->setText(QCoreApplication::translate("DigitalView", "辅助7："));
    label_AUX8_T->setText(QCoreApplication::translate("DigitalView", "辅助8："));
    // One starting text for thirteen value labels, including those for times and the ratio. It
    // only fills the label until a real value is written.
    const QString hz = QCoreApplication::translate("DigitalView", "100Hz");
    for (QLabel *l : {label_AUX1_VOL, label_AUX2_VOL, label_AUX3_VOL, label_AUX4_VOL, label_AUX5_VOL,
                      label_AUX6_VOL, label_AUX7_VOL, label_AUX8_VOL, label_Start_time_Comp, label_release_Comp,
                      label_Limiter_Comp, label_ratio_Comp, label_Gain_Comp})
        l->setText(hz);
    // The text means "pre fader"; the eight AUX buttons start with the same one, so it is
    // translated once.
    const QString pre = QCoreApplication::translate("DigitalView", "推子前");
    for (QToolButton *b : {toolButton_auxiliary_Fader1, toolButton_auxiliary_Fader2, toolButton_auxiliary_Fader3,
                           toolButton_auxiliary_Fader4, toolButton_auxiliary_Fader5, toolButton_auxiliary_Fader6,
                           toolButton_auxiliary_Fader7, toolButton_auxiliary_Fader8})
        b->setText(pre);

    label_COMP_T->setText(QCoreApplication::translate("DigitalView", "压限器"));
    // The three compressor types run from hard over medium to soft, in the order of the types
    // array in makeCompPanel.
    toolButton_compType1->setText(QCoreApplication::translate("DigitalView", "硬压"));
    toolButton_compType2->setText(QCoreApplication::translate("DigitalView", "中等"));
    toolButton_compType3->setText(QCoreApplication::translate("DigitalView", "软压"));
    toolButton_comp_sw->setText(QCoreApplication::translate("DigitalView", "开"));
    label_Attack_T->setText(QCoreApplication::translate("DigitalView", "启动时间："));
    label_Release_T->setText(QCoreApplication::translate("DigitalView", "释放时间："));
    label_Limit_T->setText(QCoreApplication::translate("DigitalView", "压缩阀值："));
    label_Ratio_T->setText(QCoreApplication::translate("DigitalView", "压缩比率："));
    label_T_OUTGAIN->setText(QCoreApplication::translate("DigitalView", "输出增益："));
}
