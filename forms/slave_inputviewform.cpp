/*
 * Builds the widget tree of the slave input page and gives it its texts. setupUi works from the
 * top down: a root column takes the title row, a button bar and a scroll area, whose contents
 * widget holds a horizontal strip of five sections. FormKit helpers make the controls and hand
 * them back through the form's public members, by address, through the form pointer or in a
 * returned struct. Those members are the shared state: retranslateUi dereferences them, so it can
 * run only once setupUi has set them. The object names given on the way are what the closing
 * connectSlotsByName call matches slots against.
 */
#include "slave_inputviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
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

// Call once on a fresh page widget, before any member is read: the class has no constructor, so
// until then the pointers are indeterminate. The widgets hang below the page in Qt's parent tree
// and are destroyed with it; the form object itself deletes nothing.
void Ui_SlaveInputView::setupUi(QWidget *SlaveInputView)
{
    // A name the caller has already set is kept, so style rules or lookups that rely on it go on
    // working.
    if (SlaveInputView->objectName().isEmpty())
        SlaveInputView->setObjectName(QStringLiteral("SlaveInputView"));
    SlaveInputView->resize(982, 380);
    // Minimum and maximum height are both 380, so only the width can change, from 690 upwards. Of
    // the 380, the bar takes 36, the scroll area 295 and the root margins 5 + 2, which leaves 42
    // for the title row and the gaps between rows. Raising one of these heights means raising 380
    // as well.
    SlaveInputView->setMinimumSize(690, 380);
    SlaveInputView->setMaximumSize(Unbounded, 380);
    SlaveInputView->setStyleSheet(QString());
    auto *root = named(new QVBoxLayout(SlaveInputView), "verticalLayout_25");
    root->setSpacing(2);
    root->setContentsMargins(5, 5, 5, 2);

    // ---- title row ----
    QFrame *lines[6];
    // The array has no values until this call fills it; the copies below must therefore follow it.
    // Index i goes to line_(i + 3), so lines[0] becomes line_3 and lines[5] becomes line_8.
    buildTitleRow(SlaveInputView, root, {"horizontalLayout_8", "verticalLayout_12", "verticalLayout_24"}, lines,
                  &label_title);
    line_3 = lines[0];
    line_4 = lines[1];
    line_5 = lines[2];
    line_6 = lines[3];
    line_7 = lines[4];
    line_8 = lines[5];

    // ---- button bar ----
    frame = panel(SlaveInputView, "frame");
    fixHeight(frame, 36);
    auto *bar = named(new QHBoxLayout(frame), "horizontalLayout_2");
    bar->setSpacing(20);
    bar->setContentsMargins(10, 0, 10, 0);
    toolButton_Copy = button(frame, "toolButton_Copy", 80, 30, S::sheet(S::styleExpandButton));
    bar->addWidget(toolButton_Copy);
    toolButton_48V = button(frame, "toolButton_48V", 80, 30, S::sheet(S::styleGreenButton6));
    bar->addWidget(toolButton_48V);
    // Items appear from left to right in the order they are added. The spacer comes after the 48V
    // button and so parts the first two buttons from the output group, the monitor switch and the
    // expand button.
    addHSpacer(bar, 100, 20);
    QHBoxLayout *outs = nullptr;
    // Passing the form itself is how toolButton_to_SUB1 to toolButton_to_SUB8 get their values: no
    // other statement here assigns them, and retranslateUi dereferences all eight.
    frame_2 = buildSlaveOutBar(this, frame, "frame_2", &outs);
    bar->addWidget(frame_2);
    toolButton_ToPFLS_SW = button(frame, "toolButton_ToPFLS_SW", 75, 30, S::sheet(S::stylePflButton));
    toolButton_ToPFLS_SW->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bar->addWidget(toolButton_ToPFLS_SW);
    toolButton_Expand = button(frame, "toolButton_Expand", 50, 30, S::sheet(S::styleExpandButton));
    bar->addWidget(toolButton_Expand);
    root->addWidget(frame);

    // ---- scrolling strip ----
    scrollArea = make<QScrollArea>(SlaveInputView, "scrollArea");
    // The contents need at least 275, so a height of 295 leaves 20 for the frame and a horizontal
    // scroll bar. Without that slack a vertical scroll bar could appear as well.
    fixHeight(scrollArea, 295);
    scrollArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    // Lets the area resize the contents to fill the viewport. The contents can't shrink below
    // their minimum width, and that is the point at which sideways scrolling starts.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // Only a starting size, since the resizable area takes over the geometry later. The height of
    // 279 is a 275 section plus the strip's margins of 2 above and 2 below.
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 1916, 279));
    // A minimum width of 0 counts as not set in Qt, so the strip layout's own minimum width
    // decides how far the page scrolls. Adding a section widens the scroll range with no change
    // here.
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    auto *strip = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    strip->setSpacing(2);
    strip->setContentsMargins(2, 2, 2, 2);
    QWidget *area = scrollAreaWidgetContents;

    // ---- channel section ----
    frame_CH = make<QFrame>(area, "frame_CH");
    // Equal minimum and maximum widths pin the section at 230. Less the layout margins of 5 + 5, a
    // slider has at most 220 to fill, so its minimum of 200 fits and its maximum of 300 is never
    // reached.
    frame_CH->setMinimumSize(230, 275);
    frame_CH->setMaximumSize(230, 295);
    frame_CH->setStyleSheet(S::stylePanel(QStringLiteral("frame_CH")));
    auto *ch = named(new QVBoxLayout(frame_CH), "verticalLayout_3");
    ch->setSpacing(6);
    ch->setContentsMargins(5, 5, 5, 5);
    addVSpacer(ch, 20, 74);
    struct ChannelRow {
        // These are addresses of the form's members, not widgets. The loop below writes each new
        // widget through them, so one table row both describes a control and says which member
        // receives it.
        QLabel **caption, **value;
        DSlider **slider;
        const char *captionName, *valueName, *sliderName, *rowName, *lineName;
        int max, initial;
    };
    // Each row ends with the slider's maximum and its start value; the minimum is 0 for all three.
    // The gain row, for example, gives a slider from 0 to 63 that starts at 0. The rows are
    // stacked in table order.
    const ChannelRow channelRows[3] = {
        {&label_T_GAIN_2, &label_Gain, &horizontalSlider_Gain, "label_T_GAIN_2", "label_Gain",
         "horizontalSlider_Gain", "verticalLayout", "horizontalLayout", 63, 0},
        {&label_T_Delay, &label_Delay, &horizontalSlider_Delay, "label_T_Delay", "label_Delay",
         "horizontalSlider_Delay", "verticalLayout_5", "horizontalLayout_9", 100, 0},
        {&label_T_PAN, &label_PAN, &horizontalSlider_Pan, "label_T_PAN", "label_PAN", "horizontalSlider_Pan",
         "verticalLayout_15", "horizontalLayout_19", 200, 50},
    };
    for (const ChannelRow &r : channelRows) {
        *r.caption = label(frame_CH, r.captionName, true);
        (*r.caption)->setMaximumSize(40, 20);
        *r.value = label(frame_CH, r.valueName, true);
        fixHeight(*r.value, 20);
        *r.slider = slider(frame_CH, r.sliderName, Qt::Horizontal, 0, r.max, r.initial);
        (*r.slider)->setMinimumSize(200, 20);
        (*r.slider)->setMaximumSize(300, 20);
        (*r.slider)->setStyleSheet(S::sheet(S::styleFaderH));
        // The row is put together last because it takes the finished widgets by value; reading the
        // members any earlier would pass on indeterminate pointers.
        paramRow(ch, 1, *r.caption, *r.value, nullptr, *r.slider, r.rowName, r.lineName);
    }
    strip->addWidget(frame_CH);

    // ---- EQ section ----
    EqPanelOptions eq{{"label_18", "label_19", "label_20", "label_21", "label_26"}};
    // The same 275 to 295 height range as the channel frame, so the two sections line up in the
    // strip.
    eq.minHeight = 275;
    eq.maxHeight = 295;
    eq.panelLayout = "horizontalLayout_28";
    eq.headLayout = "horizontalLayout_3";
    eq.panelSpacing = 6;
    const char *bandLayouts[5][2] = {{"horizontalLayout_17", "verticalLayout_7"},
                                     {"horizontalLayout_5", "verticalLayout_8"},
                                     {"horizontalLayout_6", "verticalLayout_9"},
                                     {"horizontalLayout_20", "verticalLayout_10"},
                                     {"horizontalLayout_34", "verticalLayout_13"}};
    // Copies the layout names pair by pair, with b = 0 standing for the band numbered 1. The names
    // are string literals, which live as long as the program, so the local table may go out of
    // scope.
    for (int b = 0; b < 5; ++b) {
        eq.bandLayouts[b][0] = bandLayouts[b][0];
        eq.bandLayouts[b][1] = bandLayouts[b][1];
    }
    eq.shelfLines[0][0] = "horizontalLayout_7";
    eq.shelfLines[0][1] = "horizontalLayout_4";
    eq.shelfLines[1][0] = "horizontalLayout_35";
    eq.shelfLines[1][1] = "horizontalLayout_36";
    const EqPanel eqPanel = buildEqPanel(area, eq);
    // Must come before the lines below: frame_EQ, comboBox_L and the other EQ members are set by
    // no other statement here. The number labels are copied by hand because their member names, 18
    // to 21 and then 26, follow no band numbering.
    takeEqPanel(this, eqPanel);
    label_18 = eqPanel.number[0];
    label_19 = eqPanel.number[1];
    label_20 = eqPanel.number[2];
    label_21 = eqPanel.number[3];
    label_26 = eqPanel.number[4];
    // The layout has no member, so it is looked up by object name; if the name isn't found, the
    // margins simply stay as they were. A margin of -1 leaves that side at Qt's default, so only
    // the bottom one is forced to 0.
    if (QLayout *highCut = frame_EQ->findChild<QLayout *>(QStringLiteral("verticalLayout_17")))
        highCut->setContentsMargins(-1, -1, -1, 0);
    comboBox_L->setLayoutDirection(Qt::LeftToRight);
    comboBox_L->setInsertPolicy(QComboBox::InsertAtCurrent);
    // The width hint now comes from the minimum contents length and not from the entries, so the
    // filter names set later in retranslateUi can't widen the section.
    comboBox_L->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    frame_3 = panel(frame_EQ, "frame_3");
    // Appends the panel as the last item of the layout that frame_EQ already has. Nothing is put
    // into frame_3 here.
    frame_EQ->layout()->addWidget(frame_3);
    strip->addWidget(frame_EQ);

    // ---- send section ----
    frame_send = panel(area, "frame_send");
    // The width is pinned at 272: the sliders' minimum of 250 plus the margins of 5 + 5 needs 260,
    // which leaves 12 spare. Wider sliders need a wider frame.
    frame_send->setMinimumSize(272, 275);
    frame_send->setMaximumSize(272, Unbounded);
    frame_send->setStyleSheet(S::stylePanelWithFaders(QStringLiteral("frame_send")));
    auto *send = named(new QVBoxLayout(frame_send), "verticalLayout_2");
    send->setContentsMargins(5, 5, 5, 5);
    label_T_SEND = label(frame_send, "label_T_SEND");
    label_T_SEND->setMinimumSize(200, 30);
    label_T_SEND->setMaximumSize(800, 30);
    panelTitle(label_T_SEND);
    send->addWidget(label_T_SEND);
    addVSpacer(send, 20, 72);
    auto *sendRows = named(new QHBoxLayout(), "horizontalLayout_10");
    // This column and the row above it start without a parent and are attached by the addLayout
    // calls below. The controls get frame_send as parent directly, so they don't depend on that
    // step.
    auto *sendColumn = named(new QVBoxLayout(), "verticalLayout_36");
    // In a layout nested inside another one, -1 resolves to 0.
    sendColumn->setContentsMargins(-1, 0, -1, -1);
    addVSpacer(sendColumn, 20, 40);
    struct SendSpec {
        QLabel **caption, **value;
        DSlider **slider;
        const char *captionName, *valueName, *sliderName, *rowName, *lineName;
    };
    // Works like the channel table, but without range columns: both sends share the range 0 to 250
    // given in the loop.
    const SendSpec sends[2] = {
        {&label_T_Fx1, &label_EFF1_VOL_SEND, &horizontalSlider_EFF1_VOL_SEND, "label_T_Fx1", "label_EFF1_VOL_SEND",
         "horizontalSlider_EFF1_VOL_SEND", "verticalLayout_37", "horizontalLayout_39"},
        {&label_T_Fx2, &label_EFF2_VOL_SEND, &horizontalSlider_EFF2_VOL_SEND, "label_T_Fx2", "label_EFF2_VOL_SEND",
         "horizontalSlider_EFF2_VOL_SEND", "verticalLayout_38", "horizontalLayout_40"},
    };
    for (const SendSpec &r : sends) {
        *r.caption = label(frame_send, r.captionName, true);
        (*r.caption)->setMinimumSize(80, 0);
        (*r.caption)->setMaximumSize(80, 20);
        *r.value = label(frame_send, r.valueName, true);
        (*r.value)->setMinimumSize(20, 20);
        (*r.value)->setMaximumSize(160, 20);
        *r.slider = slider(frame_send, r.sliderName, Qt::Horizontal, 0, 250);
        (*r.slider)->setMinimumSize(250, 20);
        (*r.slider)->setMaximumSize(300, 20);
        paramRow(sendColumn, 1, *r.caption, *r.value, nullptr, *r.slider, r.rowName, r.lineName);
    }
    sendRows->addLayout(sendColumn);
    send->addLayout(sendRows);
    strip->addWidget(frame_send);

    // ---- gate and compressor sections ----
    const DynRowSpec gateRows[4] = {
        {"label_T_ATTACK", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate", "verticalLayout_27",
         "horizontalLayout_30", 0, 127, 0, true, &label_T_ATTACK, &label_Start_time_Gate,
         &horizontalSlider_Start_time_Gate},
        {"label_T_RELEASE", "label_release_Gate", "horizontalSlider_release_Gate", "verticalLayout_28",
         "horizontalLayout_31", 0, 127, 0, false, &label_T_RELEASE, &label_release_Gate,
         &horizontalSlider_release_Gate},
        {"label_T_LIMIT", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate", "verticalLayout_29",
         "horizontalLayout_32", 0, 32, 0, false, &label_T_LIMIT, &label_Limiter_Gate,
         &horizontalSlider_Limiter_Gate},
        {"label_T_HOLD", "label_Hold", "horizontalSlider_Hold", "verticalLayout_30", "horizontalLayout_33", 0, 127, 0,
         false, &label_T_HOLD, &label_Hold, &horizontalSlider_Hold},
    };
    DynPanelNames gateNames;
    gateNames.frameLayout = "verticalLayout_26";
    gateNames.headLayout = "horizontalLayout_29";
    // The gate rows carry member addresses too, so this call sets the row controls along with the
    // title and the switch. The 4 is the row count and must change with the size of gateRows, as
    // an array argument doesn't carry its length.
    frame_Gate = buildSwitchPanel(area, "frame_Gate", "label_T_GATE", "toolButton_gate_sw", 275, gateRows, 4,
                                  gateNames, &label_T_GATE, &toolButton_gate_sw);
    // Same shape as the gate table, but the limit row has 56 where the gate has 32, and the last
    // row is a ratio with 100 in place of a hold time. The slider members here carry no Comp
    // suffix, unlike their value labels, so horizontalSlider_release is the compressor's and
    // horizontalSlider_release_Gate the gate's.
    const DynRowSpec compRows[4] = {
        {"label_T_ATTACK_2", "label_Start_time_Comp", "horizontalSlider_Start_time", "verticalLayout_19",
         "horizontalLayout_13", 0, 127, 0, true, &label_T_ATTACK_2, &label_Start_time_Comp,
         &horizontalSlider_Start_time},
        {"label_T_RELEASE_2", "label_release_Comp", "horizontalSlider_release", "verticalLayout_20",
         "horizontalLayout_14", 0, 127, 0, false, &label_T_RELEASE_2, &label_release_Comp,
         &horizontalSlider_release},
        {"label_T_LIMIT_2", "label_Limiter_Comp", "horizontalSlider_Limiter", "verticalLayout_21",
         "horizontalLayout_15", 0, 56, 0, false, &label_T_LIMIT_2, &label_Limiter_Comp, &horizontalSlider_Limiter},
        {"label_T_RATIO", "label_ratio_Comp", "horizontalSlider_ratio", "verticalLayout_22", "horizontalLayout_16", 0,
         100, 0, false, &label_T_RATIO, &label_ratio_Comp, &horizontalSlider_ratio},
    };
    DynPanelNames compNames;
    compNames.frameLayout = "verticalLayout_23";
    compNames.headLayout = "horizontalLayout_26";
    frame_limiter = buildSwitchPanel(area, "frame_limiter", "label_T_COMP", "toolButton_comp_sw", 275, compRows, 4,
                                     compNames, &label_T_COMP, &toolButton_comp_sw);
    // Gate first, then compressor: the loop order is also their order in the strip. Each frame
    // must already own a layout, because f->layout() is used without a null check.
    for (QFrame *f : {frame_Gate, frame_limiter}) {
        f->setMaximumSize(295, 295);
        f->layout()->setSpacing(6);
        strip->addWidget(f);
    }

    // Comes after the strip layout has been installed and filled, as QScrollArea needs the
    // contents' layout in place to size and show them. From here on the area owns the contents
    // widget.
    scrollArea->setWidget(scrollAreaWidgetContents);
    root->addWidget(scrollArea);

    // Needs every listed member set, so it follows the last section, and it runs before
    // retranslateUi gives the captions their texts. The two send captions are not listed and keep
    // the width of 80 set above.
    letCaptionsFit({label_T_GAIN_2, label_T_Delay, label_T_PAN, label_T_ATTACK, label_T_RELEASE, label_T_LIMIT,
                    label_T_HOLD, label_T_ATTACK_2, label_T_RELEASE_2, label_T_LIMIT_2, label_T_RATIO});
    retranslateUi(SlaveInputView);
    // Connects slots of the page named on_<object name>_<signal> to the children with those names.
    // It has to run last, when the tree is complete; renaming an object breaks such a slot with no
    // compile error.
    QMetaObject::connectSlotsByName(SlaveInputView);
}

// Can be called again after a language change, but it also puts the value labels back to fixed
// text and empties the EQ edits, so the caller must then show the current values again.
void Ui_SlaveInputView::retranslateUi(QWidget *SlaveInputView)
{
    SlaveInputView->setWindowTitle(QCoreApplication::translate("SlaveInputView", "Form"));
    // Context and source text together form the lookup key, and the trailing space is part of it:
    // editing the string loses its translation. With no match, translate returns the source text
    // itself.
    label_title->setText(QCoreApplication::translate("SlaveInputView", "数字通道 "));
    toolButton_Copy->setText(QCoreApplication::translate("SlaveInputView", "复制"));
    toolButton_48V->setText(QCoreApplication::translate("SlaveInputView", "48V"));
    toolButton_to_SUB1->setText(QCoreApplication::translate("SlaveInputView", "OUT1"));
    toolButton_to_SUB2->setText(QCoreApplication::translate("SlaveInputView", "OUT2"));
    toolButton_to_SUB3->setText(QCoreApplication::translate("SlaveInputView", "OUT3"));
    toolButton_to_SUB4->setText(QCoreApplication::translate("SlaveInputView", "OUT4"));
    toolButton_to_SUB5->setText(QCoreApplication::translate("SlaveInputView", "OUT5"));
    toolButton_to_SUB6->setText(QCoreApplication::translate("SlaveInputView", "OUT6"));
    toolButton_to_SUB7->setText(QCoreApplication::translate("SlaveInputView", "OUT7"));
    toolButton_to_SUB8->setText(QCoreApplication::translate("SlaveInputView", "OUT8"));
    toolButton_ToPFLS_SW->setText(QCoreApplication::translate("SlaveInputView", "从机监听"));
    toolButton_Expand->setText(QCoreApplication::translate("SlaveInputView", "扩展"));
    label_T_GAIN_2->setText(QCoreApplication::translate("SlaveInputView", "增益："));
    // A placeholder, not a reading: the gain slider starts at 0 while this says 100dB. The other
    // value labels are likewise fixed text until other code writes to them.
    label_Gain->setText(QCoreApplication::translate("SlaveInputView", "100dB"));
    label_T_Delay->setText(QCoreApplication::translate("SlaveInputView", "延时："));
    label_Delay->setText(QCoreApplication::translate("SlaveInputView", "100dB"));
    label_T_PAN->setText(QCoreApplication::translate("SlaveInputView", "声像："));
    label_PAN->setText(QCoreApplication::translate("SlaveInputView", "L = R"));
    label_T_EQ->setText(QCoreApplication::translate("SlaveInputView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("SlaveInputView", "开"));
    label_T_HPF->setText(QCoreApplication::translate("SlaveInputView", "高通："));
    label_LCut->setText(QCoreApplication::translate("SlaveInputView", "100Hz"));
    label_T_LPF->setText(QCoreApplication::translate("SlaveInputView", "低通："));
    label_HCut->setText(QCoreApplication::translate("SlaveInputView", "100Hz"));
    // Both boxes get the same seven names, so an index means the same filter in either.
    // setItemText rewrites existing entries and ignores an index out of range; the items must
    // therefore exist already, and the current selection is kept.
    for (DComboBox *box : {comboBox_L, comboBox_H}) {
        box->setItemText(0, QCoreApplication::translate("SlaveInputView", "Bypass"));
        box->setItemText(1, QCoreApplication::translate("SlaveInputView", "Bworth-12dB"));
        box->setItemText(2, QCoreApplication::translate("SlaveInputView", "Bessel-12dB"));
        box->setItemText(3, QCoreApplication::translate("SlaveInputView", "Lnkwtz-12dB"));
        box->setItemText(4, QCoreApplication::translate("SlaveInputView", "Bwoth-24dB"));
        box->setItemText(5, QCoreApplication::translate("SlaveInputView", "Bessel-24dB"));
        box->setItemText(6, QCoreApplication::translate("SlaveInputView", "Lnkwtz-24dB"));
    }
    label_T_GAIN->setText(QCoreApplication::translate("SlaveInputView", "增益（dB）："));
    label_T_FREQ->setText(QCoreApplication::translate("SlaveInputView", "频率（Hz）："));
    label_T_Q->setText(QCoreApplication::translate("SlaveInputView", "Q值："));
    label_18->setText(QCoreApplication::translate("SlaveInputView", "1"));
    label_19->setText(QCoreApplication::translate("SlaveInputView", "2"));
    label_20->setText(QCoreApplication::translate("SlaveInputView", "3"));
    label_21->setText(QCoreApplication::translate("SlaveInputView", "4"));
    label_26->setText(QCoreApplication::translate("SlaveInputView", "5"));
    toolButton_pass1->setText(QCoreApplication::translate("SlaveInputView", "P"));
    toolButton_ls1->setText(QCoreApplication::translate("SlaveInputView", "LS"));
    toolButton_pass5->setText(QCoreApplication::translate("SlaveInputView", "P"));
    toolButton_ls5->setText(QCoreApplication::translate("SlaveInputView", "HS"));
    // Clears gain and frequency for the five bands; the Q spin boxes are left alone.
    for (QLineEdit *e : {lineEdit_EQ_DB1, lineEdit_EQ_DB2, lineEdit_EQ_DB3, lineEdit_EQ_DB4, lineEdit_EQ_DB5,
                         lineEdit_EQ_Freq1, lineEdit_EQ_Freq2, lineEdit_EQ_Freq3, lineEdit_EQ_Freq4,
                         lineEdit_EQ_Freq5})
        e->setText(QString());
    label_T_SEND->setText(QCoreApplication::translate("SlaveInputView", "音量派送"));
    label_T_Fx1->setText(QCoreApplication::translate("SlaveInputView", "效果1："));
    label_EFF1_VOL_SEND->setText(QCoreApplication::translate("SlaveInputView", "100Hz"));
    label_T_Fx2->setText(QCoreApplication::translate("SlaveInputView", "效果2："));
    label_EFF2_VOL_SEND->setText(QCoreApplication::translate("SlaveInputView", "100Hz"));
    label_T_GATE->setText(QCoreApplication::translate("SlaveInputView", "噪声门"));
    toolButton_gate_sw->setText(QCoreApplication::translate("SlaveInputView", "开"));
    label_T_ATTACK->setText(QCoreApplication::translate("SlaveInputView", "启动时间："));
    label_T_RELEASE->setText(QCoreApplication::translate("SlaveInputView", "释放时间："));
    label_T_LIMIT->setText(QCoreApplication::translate("SlaveInputView", "阀值："));
    label_T_HOLD->setText(QCoreApplication::translate("SlaveInputView", "保持时间："));
    // One placeholder serves all eight gate and compressor values, whatever unit the row has.
    for (QLabel *l : {label_Start_time_Gate, label_release_Gate, label_Limiter_Gate, label_Hold,
                      label_Start_time_Comp, label_release_Comp, label_Limiter_Comp, label_ratio_Comp})
        l->setText(QCoreApplication::translate("SlaveInputView", "100Hz"));
    label_T_COMP->setText(QCoreApplication::translate("SlaveInputView", "压限器"));
    toolButton_comp_sw->setText(QCoreApplication::translate("SlaveInputView", "开"));
    label_T_ATTACK_2->setText(QCoreApplication::translate("SlaveInputView", "启动时间："));
    label_T_RELEASE_2->setText(QCoreApplication::translate("SlaveInputView", "释放时间："));
    label_T_LIMIT_2->setText(QCoreApplication::translate("SlaveInputView", "阀值："));
    label_T_RATIO->setText(QCoreApplication::translate("SlaveInputView", "比率："));
}
