/*
 * Builds the widget tree of an input channel page in code and fills in its texts. setupUi lays out
 * a top bar above a body, and the body holds a column of section buttons beside a scroll area with
 * the channel, EQ, send, gate and compressor groups in a row. Shared builders create much of this,
 * and the widgets end up in member pointers of Ui_InputView. retranslateUi then writes the
 * captions through those pointers, so it depends on a finished setupUi. Connecting slots by name
 * comes last because it searches the finished tree.
 */
#include "inputviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "dslider.h"
#include "formkit.h"

namespace {

using namespace FormKit;
namespace S = DetailStyles;

} // namespace

// Meant to run once per widget: a QWidget accepts a single layout, so a second run could not
// install root again. The widgets hang below InputView in the Qt parent tree and are deleted with
// it, so the member pointers are plain references that must not be used after InputView is gone.
void Ui_InputView::setupUi(QWidget *InputView)
{
    // A name the caller has already set is kept.
    if (InputView->objectName().isEmpty())
        InputView->setObjectName(QStringLiteral("InputView"));
    InputView->resize(982, 360);
    InputView->setMinimumSize(690, 0);
    // The width may grow freely, while the height is capped at 360, the same value as the initial
    // height.
    InputView->setMaximumSize(Unbounded, 360);
    auto *root = new QVBoxLayout(InputView);
    root->setSpacing(0);
    root->setContentsMargins(2, 2, 2, 2);

    // ---- top bar ----
    frame = panel(InputView, "frame");
    // With no vertical margins in the layout, a 36 high bar leaves 3 pixels above and below the 30
    // high buttons.
    fixHeight(frame, 36);
    auto *top = new QHBoxLayout(frame);
    top->setSpacing(20);
    top->setContentsMargins(10, 0, 10, 0);
    toolButton_Copy = button(frame, "toolButton_Copy", 80, 30, S::sheet(S::styleExpandButton));
    top->addWidget(toolButton_Copy);
    toolButton_48V = button(frame, "toolButton_48V", 80, 30, S::sheet(S::styleGreenButton6));
    top->addWidget(toolButton_48V);
    toolButton_Link = button(frame, "toolButton_Link", 170, 30, S::sheet(S::styleGreenButton6));
    top->addWidget(toolButton_Link);
    toolButton_Phase = button(frame, "toolButton_Phase", 60, 30, S::sheet(S::styleGreenButton6));
    top->addWidget(toolButton_Phase);
    addHSpacer(top, 100, 20);
    // The builder gets this because it also has to set the toolButton_to_ members: nothing else in
    // setupUi assigns them, and retranslateUi dereferences them.
    frame_2 = buildRouteBar(this, frame, "frame_2");
    top->addWidget(frame_2);
    toolButton_Expand = button(frame, "toolButton_Expand", 60, 30, S::sheet(S::styleExpandButton));
    top->addWidget(toolButton_Expand);
    // With Expand shown the bar needs more than the page has at the
    // window's smallest size.
    shrinkGapsWhenShort(frame, top);
    root->addWidget(frame);

    // ---- body ----
    frame_4 = panel(InputView, "frame_4");
    auto *body = new QHBoxLayout(frame_4);
    body->setSpacing(0);
    body->setContentsMargins(0, 0, 0, 0);
    // Filled by sectionColumn and unset until then. The order is a contract with that helper:
    // indexes 0 to 4 mean setting, EQ, send, gate and comp, the same order in which the groups are
    // added to the scroll area below.
    QPushButton *navButtons[5];
    frame_3 = sectionColumn(frame_4, "frame_3", navButtons);
    pushButton_setting = navButtons[0];
    pushButton_EQ = navButtons[1];
    pushButton_send = navButtons[2];
    pushButton_gate = navButtons[3];
    pushButton_comp = navButtons[4];
    body->addWidget(frame_3);

    scrollArea = make<QScrollArea>(frame_4, "scrollArea");
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    scrollArea->setFrameShape(QFrame::StyledPanel);
    scrollArea->setFrameShadow(QFrame::Sunken);
    // Lets the contents stretch with the viewport. Scrolling starts once the minimum sizes of the
    // groups no longer fit.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    auto *groups = new QHBoxLayout(scrollAreaWidgetContents);
    groups->setSpacing(2);
    groups->setContentsMargins(2, 2, 2, 2);
    QWidget *area = scrollAreaWidgetContents;
    const QString hStyle = S::sheet(S::styleFaderH);

    // ---- channel group ----
    frame_CH = make<QFrame>(area, "frame_CH");
    frame_CH->setMinimumSize(230, 0);
    frame_CH->setMaximumSize(230, Unbounded);
    // The style is built from the same string as the object name, so a rename has to change both.
    frame_CH->setStyleSheet(S::stylePanel("frame_CH"));
    auto *ch = new QVBoxLayout(frame_CH);
    ch->setContentsMargins(5, 5, 5, 5);
    label_CH = label(frame_CH, "label_CH");
    fixHeight(label_CH, 30);
    label_CH->setFont(boldFont(11));
    label_CH->setAlignment(Qt::AlignCenter);
    ch->addWidget(label_CH);
    addVSpacer(ch, 20, 74);
    // One line of the channel group. The double pointers hold addresses of form members, since the
    // widgets do not exist yet when the table is written; the loop creates each widget and stores
    // it through them.
    struct ChannelRow {
        QLabel **caption;
        const char *captionName;
        int captionWidth;
        QLabel **value;
        const char *valueName;
        DSlider **slider;
        const char *sliderName;
        int spacing, max, initial;
        bool fixedRow;
    };
    // Each object name repeats the member name. Keep the two in step, because slots are connected
    // by object name and not by member.
    const ChannelRow channelRows[4] = {
        {&label_T_GAIN_2, "label_T_GAIN_2", 40, &label_Gain, "label_Gain", &horizontalSlider_Gain,
         "horizontalSlider_Gain", 1, 63, 0, true},
        {&label_T_Delay, "label_T_Delay", 40, &label_Delay, "label_Delay", &horizontalSlider_Delay,
         "horizontalSlider_Delay", 1, 100, 0, true},
        {&label_T_PAN, "label_T_PAN", 40, &label_PAN, "label_PAN", &horizontalSlider_Pan,
         "horizontalSlider_Pan", 0, 200, 50, false},
        {&label_T_MFX, "label_T_MFX", 60, &label_MFX, "label_MFX", &horizontalSlider_MFX,
         "horizontalSlider_MFX", 0, 5, 5, true},
    };
    // Taking the second entry: label_Delay and its caption are created and stored in their
    // members, then horizontalSlider_Delay gets the range 0 to 100 with start value 0, and
    // paramRow places the three in ch with spacing 1.
    for (const ChannelRow &r : channelRows) {
        *r.caption = label(frame_CH, r.captionName, true);
        (*r.caption)->setMaximumSize(r.captionWidth, 20);
        *r.value = label(frame_CH, r.valueName, true);
        fixHeight(*r.value, 20);
        *r.slider = slider(frame_CH, r.sliderName, Qt::Horizontal, 0, r.max, r.initial);
        // Rows with fixedRow hold the slider at a height of 20 and a width of 200 to 300. The pan
        // slider takes the other branch, which sets just a minimum width and leaves its height to
        // the layout.
        if (r.fixedRow) {
            (*r.slider)->setMinimumSize(200, 20);
            (*r.slider)->setMaximumSize(300, 20);
        } else {
            (*r.slider)->setMinimumSize(200, 0);
        }
        (*r.slider)->setStyleSheet(hStyle);
        paramRow(ch, r.spacing, *r.caption, *r.value, nullptr, *r.slider);
    }
    groups->addWidget(frame_CH);

    // ---- EQ group ----
    EqPanelOptions eqOptions{{"label_18", "label_19", "label_20", "label_21", "label_26"}};
    // The builder does not know the form, so it returns its widgets in a struct. takeEqPanel must
    // run before the lines below, which already use horizontalSlider_LCut and frame_EQ as members.
    const EqPanel eqPanel = buildEqPanel(area, eqOptions);
    takeEqPanel(this, eqPanel);
    // The band number labels have names particular to this form, so they are passed in through
    // eqOptions and copied over by hand, index 0 being band 1.
    label_18 = eqPanel.number[0];
    label_19 = eqPanel.number[1];
    label_20 = eqPanel.number[2];
    label_21 = eqPanel.number[3];
    label_26 = eqPanel.number[4];
    // Set before the slots are connected by name at the end, so slots wired that way are not
    // called for this start value.
    horizontalSlider_LCut->setValue(20);
    groups->addWidget(frame_EQ);

    // ---- send group ----
    const QString rowFrameStyle = S::stylePanelWithFaders("frame_send");
    frame_send = make<QFrame>(area, "frame_send");
    frame_send->setMaximumSize(672, Unbounded);
    frame_send->setStyleSheet(rowFrameStyle);
    auto *send = new QVBoxLayout(frame_send);
    send->setContentsMargins(5, 5, 5, 5);
    label_T_SEND = label(frame_send, "label_T_SEND");
    label_T_SEND->setMinimumSize(400, 30);
    label_T_SEND->setMaximumSize(800, 30);
    panelTitle(label_T_SEND);
    send->addWidget(label_T_SEND);
    addVSpacer(send, 20, 54);
    auto *columns = new QHBoxLayout();
    // These layouts have no parent until columns adopts them further down. The widgets put into
    // them are already children of frame_send, so they have an owner throughout.
    QVBoxLayout *column[3] = {new QVBoxLayout(), new QVBoxLayout(), new QVBoxLayout()};
    // Column 0 gets no spacer here; its leading space goes inside its first row in the loop below.
    addVSpacer(column[1], 20, 40);
    addVSpacer(column[2], 20, 54);
    QLabel **fxCaptions[4] = {&label_T_Fx1, &label_T_Fx2, &label_T_Fx3, &label_T_Fx4};
    QLabel **fxValues[4] = {&label_EFF_VOL_SEND, &label_EFF2_VOL_SEND, &label_EFF3_VOL_SEND,
                            &label_EFF4_VOL_SEND};
    // The names are listed because the first has no digit (label_EFF_VOL_SEND), unlike the others.
    // The captions and sliders are numbered regularly, so the loop composes their names.
    const char *fxValueNames[4] = {"label_EFF_VOL_SEND", "label_EFF2_VOL_SEND", "label_EFF3_VOL_SEND",
                                   "label_EFF4_VOL_SEND"};
    DSlider **fxSliders[4] = {&horizontalSlider_EFF1_VOL_SEND, &horizontalSlider_EFF2_VOL_SEND,
                              &horizontalSlider_EFF3_VOL_SEND, &horizontalSlider_EFF4_VOL_SEND};
    auto sendSlider = [&](const QByteArray &name) {
        DSlider *s = slider(frame_send, name.constData(), Qt::Horizontal, 0, 250);
        fixSize(s, 210, 20);
        return s;
    };
    auto sendCaption = [&](const QByteArray &name, bool clear) {
        QLabel *l = label(frame_send, name.constData(), clear);
        l->setMinimumSize(80, 0);
        l->setMaximumSize(80, 20);
        return l;
    };
    // The index counts from 0 and the names from 1: i = 2 gives label_T_Fx3 and
    // horizontalSlider_EFF3_VOL_SEND, with label_EFF3_VOL_SEND taken from the table.
    for (int i = 0; i < 4; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        *fxCaptions[i] = sendCaption("label_T_Fx" + n, true);
        *fxValues[i] = label(frame_send, fxValueNames[i], true);
        (*fxValues[i])->setMinimumSize(20, 20);
        (*fxValues[i])->setMaximumSize(160, 20);
        *fxSliders[i] = sendSlider("horizontalSlider_EFF" + n + "_VOL_SEND");
        QVBoxLayout *row = paramRow(column[0], 1, *fxCaptions[i], *fxValues[i], nullptr, *fxSliders[i]);
        // Index 0 puts the expanding space above the caption within the first row, which pushes
        // that row's content down.
        if (i == 0)
            row->insertItem(0, new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    // auxSendRow takes the number from 1, while takeAuxRow takes the index from 0. For i = 4 that
    // is aux 5, which is also the first row to go into column[2]; rows 0 to 3 go into column[1].
    for (int i = 0; i < 8; ++i) {
        SendRow row = auxSendRow(frame_send, i + 1, true);
        // An empty sheet drops the label's own style, so from the third row on the value follows
        // the sheets of its ancestors, such as the one on frame_send.
        if (i >= 2)
            row.value->setStyleSheet(QString());
        row.value->setMinimumSize(20, 20);
        row.value->setMaximumSize(110, 20);
        takeAuxRow(this, i, row);
        addSendRow(column[i < 4 ? 1 : 2], row);
    }
    for (QVBoxLayout *c : column)
        columns->addLayout(c);
    send->addLayout(columns);
    groups->addWidget(frame_send);

    // ---- gate and compressor groups ----
    const DynRowSpec gateRows[4] = {
        {"label_T_ATTACK", "label_Start_time_Gate", "horizontalSlider_Start_time_Gate", nullptr, nullptr, 0, 127, 0,
         true, &label_T_ATTACK, &label_Start_time_Gate, &horizontalSlider_Start_time_Gate},
        {"label_T_RELEASE", "label_release_Gate", "horizontalSlider_release_Gate", nullptr, nullptr, 0, 127, 0,
         false, &label_T_RELEASE, &label_release_Gate, &horizontalSlider_release_Gate},
        {"label_T_LIMIT", "label_Limiter_Gate", "horizontalSlider_Limiter_Gate", nullptr, nullptr, 0, 32, 0, false,
         &label_T_LIMIT, &label_Limiter_Gate, &horizontalSlider_Limiter_Gate},
        {"label_T_HOLD", "label_Hold", "horizontalSlider_Hold", nullptr, nullptr, 0, 127, 0, false, &label_T_HOLD,
         &label_Hold, &horizontalSlider_Hold},
    };
    frame_Gate = buildGatePanel(area, 0, gateRows, DynPanelNames(), &label_T_GATE, &toolButton_gate_sw);
    groups->addWidget(frame_Gate);

    // Same scheme as gateRows. The captions for attack, release and limit carry the suffix _2
    // because the gate already uses the plain names, and object names should stay unique for
    // lookup by name.
    const DynRowSpec compRows[5] = {
        {"label_T_ATTACK_2", "label_Start_time_Comp", "horizontalSlider_Start_time", nullptr, nullptr, 0, 127, 0,
         true, &label_T_ATTACK_2, &label_Start_time_Comp, &horizontalSlider_Start_time},
        {"label_T_RELEASE_2", "label_release_Comp", "horizontalSlider_release", nullptr, nullptr, 0, 127, 0, false,
         &label_T_RELEASE_2, &label_release_Comp, &horizontalSlider_release},
        {"label_T_LIMIT_2", "label_Limiter_Comp", "horizontalSlider_Limiter", nullptr, nullptr, 0, 56, 0, false,
         &label_T_LIMIT_2, &label_Limiter_Comp, &horizontalSlider_Limiter},
        {"label_T_RATIO", "label_ratio_Comp", "horizontalSlider_ratio", nullptr, nullptr, 0, 100, 0, false,
         &label_T_RATIO, &label_ratio_Comp, &horizontalSlider_ratio},
        {"label_T_OUTGAIN", "label_Gain_Comp", "horizontalSlider_CompGain", nullptr, nullptr, 190, 250, 190, false,
         &label_T_OUTGAIN, &label_Gain_Comp, &horizontalSlider_CompGain},
    };
    // buildCompPanel fills this array, so it may be read only after that call. The order is fixed
    // by the captions set later: hard, medium, soft.
    QToolButton *types[3];
    frame_limiter = buildCompPanel(area, compRows, DynPanelNames(), &label_T_COMP, types, &toolButton_comp_sw);
    toolButton_compType1 = types[0];
    toolButton_compType2 = types[1];
    toolButton_compType3 = types[2];
    groups->addWidget(frame_limiter);

    // Done once the contents have their layout and groups, since QScrollArea expects the layout to
    // be in place by then. The scroll area owns the contents from here on.
    scrollArea->setWidget(scrollAreaWidgetContents);
    body->addWidget(scrollArea);
    root->addWidget(frame_4);

    // Needs the members from every group above, as it dereferences them without null checks. A new
    // group has to be built before this call.
    retranslateUi(InputView);
    // Looks for slots of InputView named on_objectName_signal and matches them against the
    // children present now. Widgets created later are not connected, and changing an object name
    // silently breaks its match.
    QMetaObject::connectSlotsByName(InputView);
}

// Can be run again after a language change, but it does more than translate. Value labels such as
// label_Gain go back to fixed texts like 100dB and the EQ edits are emptied, so the caller must
// write the current values again afterwards.
void Ui_InputView::retranslateUi(QWidget *InputView)
{
    InputView->setWindowTitle(tr("Form"));
    toolButton_Copy->setText(tr("复制"));
    toolButton_48V->setText(tr("48V"));
    toolButton_Link->setText(tr("CH0 < - > CH0 Linked"));
    toolButton_Phase->setText(tr("正相"));
    toolButton_to_L->setText(tr("L"));
    toolButton_to_R->setText(tr("R"));
    toolButton_to_SUB1->setText(tr("SUB1"));
    toolButton_to_SUB2->setText(tr("SUB2"));
    toolButton_to_SUB3->setText(tr("SUB3"));
    toolButton_to_SUB4->setText(tr("SUB4"));
    toolButton_Expand->setText(tr("扩展"));
    pushButton_setting->setText(tr("通道设定"));
    pushButton_EQ->setText(tr("均衡器"));
    pushButton_send->setText(tr("音量发送"));
    pushButton_gate->setText(tr("噪声门"));
    pushButton_comp->setText(tr("压限器"));

    label_CH->setText(tr("通道设定"));
    label_T_GAIN_2->setText(tr("增益："));
    label_Gain->setText(tr("100dB"));
    label_T_Delay->setText(tr("延时："));
    label_Delay->setText(tr("100dB"));
    label_T_PAN->setText(tr("声像："));
    label_PAN->setText(tr("L = R"));
    label_T_MFX->setText(tr("移频："));
    label_MFX->setText(tr("R"));

    label_T_EQ->setText(tr("均衡器"));
    toolButton_eq_sw->setText(tr("开"));
    label_T_HPF->setText(tr("高通："));
    label_LCut->setText(tr("100Hz"));
    label_T_LPF->setText(tr("低通："));
    label_HCut->setText(tr("100Hz"));
    // QT_TRANSLATE_NOOP leaves the string as it is and just marks it for extraction. The lookup
    // happens in the loop, where tr receives a variable that the extraction tool could not read.
    const char *filterTypes[7] = {QT_TRANSLATE_NOOP("InputView", "Bypass"), QT_TRANSLATE_NOOP("InputView", "Bworth-12dB"),
                                  QT_TRANSLATE_NOOP("InputView", "Bessel-12dB"), QT_TRANSLATE_NOOP("InputView", "Lnkwtz-12dB"),
                                  QT_TRANSLATE_NOOP("InputView", "Bwoth-24dB"), QT_TRANSLATE_NOOP("InputView", "Bessel-24dB"),
                                  QT_TRANSLATE_NOOP("InputView", "Lnkwtz-24dB")};
    // Renames existing entries by index and adds none, so both boxes must already hold seven
    // items. The position is the meaning: index 0 is Bypass in both, and reordering the names
    // would relabel the entries behind them.
    for (int i = 0; i < 7; ++i) {
        comboBox_L->setItemText(i, tr(filterTypes[i]));
        comboBox_H->setItemText(i, tr(filterTypes[i]));
    }
    label_T_GAIN->setText(tr("增益（dB）："));
    label_T_FREQ->setText(tr("频率（Hz）："));
    label_T_Q->setText(tr("Q值："));
    label_18->setText(tr("1"));
    label_19->setText(tr("2"));
    label_20->setText(tr("3"));
    label_21->setText(tr("4"));
    label_26->setText(tr("5"));
    toolButton_pass1->setText(tr("P"));
    toolButton_ls1->setText(tr("LS"));
    toolButton_pass5->setText(tr("P"));
    // The caption differs from the member name here: the button for band 5 shows HS, its
    // counterpart for band 1 LS.
    toolButton_ls5->setText(tr("HS"));
    // setText emits textChanged when the content changes, but not textEdited or editingFinished.
    // On the first run the slots matched by name are not yet connected; on a later run, those
    // listening to textChanged would be called.
    for (QLineEdit *e : {lineEdit_EQ_DB1, lineEdit_EQ_DB2, lineEdit_EQ_DB3, lineEdit_EQ_DB4, lineEdit_EQ_DB5,
                         lineEdit_EQ_Freq1, lineEdit_EQ_Freq2, lineEdit_EQ_Freq3, lineEdit_EQ_Freq4,
                         lineEdit_EQ_Freq5})
        e->setText(QString());

    label_T_SEND->setText(tr("音量派送"));
    label_T_Fx1->setText(tr("效果1："));
    label_T_Fx2->setText(tr("效果2："));
    label_T_Fx3->setText(tr("效果3："));
    label_T_Fx4->setText(tr("效果4："));
    for (QLabel *l : {label_EFF_VOL_SEND, label_EFF2_VOL_SEND, label_EFF3_VOL_SEND, label_EFF4_VOL_SEND,
                      label_AUX1_VOL, label_AUX2_VOL, label_AUX3_VOL, label_AUX4_VOL, label_AUX5_VOL,
                      label_AUX6_VOL, label_AUX7_VOL, label_AUX8_VOL})
        l->setText(tr("100Hz"));
    label_T_AUX1->setText(tr("辅助1："));
    label_T_AUX2->setText(tr("辅助2："));
    label_T_AUX3->setText(tr("辅助3："));
    label_T_AUX4->setText(tr("辅助4："));
    label_T_AUX5->setText(tr("辅助5："));
    label_T_AUX6->setText(tr("辅助6："));
    label_T_AUX7->setText(tr("辅助7："));
    label_T_AUX8->setText(tr("辅助8："));
    // Sets captions alone; the checked state of these buttons is not touched, so the two must be
    // brought into line elsewhere.
    toolButton_auxiliary_Fader1->setText(tr("推子前"));
    toolButton_auxiliary_Fader2->setText(tr("推子后"));
    for (QToolButton *b : {toolButton_auxiliary_Fader3, toolButton_auxiliary_Fader4, toolButton_auxiliary_Fader5,
                           toolButton_auxiliary_Fader6, toolButton_auxiliary_Fader7, toolButton_auxiliary_Fader8})
        b->setText(tr("推子前"));

    label_T_GATE->setText(tr("噪声门"));
    toolButton_gate_sw->setText(tr("开"));
    label_T_ATTACK->setText(tr("启动时间："));
    label_T_RELEASE->setText(tr("释放时间："));
    label_T_LIMIT->setText(tr("阀值："));
    label_T_HOLD->setText(tr("保持时间："));
    // Covers the readings of the gate and the compressor together, so both panels must exist
    // before this point.
    for (QLabel *l : {label_Start_time_Gate, label_release_Gate, label_Limiter_Gate, label_Hold,
                      label_Start_time_Comp, label_release_Comp, label_Limiter_Comp, label_ratio_Comp,
                      label_Gain_Comp})
        l->setText(tr("100Hz"));

    label_T_COMP->setText(tr("压限器"));
    toolButton_compType1->setText(tr("硬压"));
    toolButton_compType2->setText(tr("中等"));
    toolButton_compType3->setText(tr("软压"));
    toolButton_comp_sw->setText(tr("开"));
    label_T_ATTACK_2->setText(tr("启动时间："));
    label_T_RELEASE_2->setText(tr("释放时间："));
    label_T_LIMIT_2->setText(tr("压缩阀值："));
    label_T_RATIO->setText(tr("压缩比率："));
    label_T_OUTGAIN->setText(tr("输出增益："));
}
