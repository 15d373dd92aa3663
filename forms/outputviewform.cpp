/*
 * Builds the page of a single output and writes its texts. A top bar sits above a row with three
 * section buttons and a scroll area, which holds a channel panel, an EQ panel with 15 bands and a
 * compressor panel. Bar, EQ and compressor come from shared form kit builders that take this form
 * or return parts for it, while the channel panel is put together here. The order in setupUi
 * matters: panels first, then the layout members, the texts and finally the slot connections.
 */
#include "outputviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "dslider.h"

using namespace FormKit;
namespace S = DetailStyles;

// The top bar builder gets the root layout directly, so it has to run before the body is added for
// the bar to stay on top. It is also where the copy, phase, L, R and expand buttons used in
// retranslateUi come from, as they are not created in the lines below.
void Ui_OutputView::setupUi(QWidget *OutputView)
{
    if (OutputView->objectName().isEmpty())
        OutputView->setObjectName(QStringLiteral("OutputView"));
    OutputView->resize(859, 341);
    OutputView->setMinimumSize(769, 0);
    // Both directions are open, unlike the main output page, whose height is capped.
    OutputView->setMaximumSize(Unbounded, Unbounded);
    auto *root = named(new QVBoxLayout(OutputView), "verticalLayout");
    root->setSpacing(0);
    root->setContentsMargins(3, 3, 3, 3);

    // ---- top bar ----
    buildOutputTopBar(this, OutputView, root, 50);

    // ---- body: section column and scrolling panels ----
    auto *body = named(new QHBoxLayout(), "horizontalLayout");
    body->setSpacing(0);
    // The order here is the order of the assignments below: 0 channel settings, 1 EQ, 2
    // compressor. A section inserted in the middle shifts the later indexes, and the count of 3
    // has to follow.
    const char *const sectionNames[3] = {"pushButton_setting", "pushButton_EQ", "pushButton_comp"};
    QPushButton *sections[3];
    frame_17 = sectionColumn(OutputView, "frame_17", sectionNames, 3, sections, "verticalLayout_29");
    pushButton_setting = sections[0];
    pushButton_EQ = sections[1];
    pushButton_comp = sections[2];
    // Leaves this button without a style sheet of its own, so it takes its look from its
    // ancestors. It must follow sectionColumn, which creates the button.
    pushButton_setting->setStyleSheet(QString());
    body->addWidget(frame_17);

    QHBoxLayout *panels = nullptr;
    // The 275 appears again as the minimum height of the channel panel and of the EQ panel, so the
    // three should be changed together. panels is set by this call and is unusable before it.
    scrollArea = outputScrollArea(OutputView, 275, "horizontalLayout_24", &scrollAreaWidgetContents, &panels);
    QWidget *area = scrollAreaWidgetContents;

    // ---- channel panel: delays and frequency shift ----
    frame_CH = make<QFrame>(area, "frame_CH");
    // Equal minimum and maximum widths fix the panel at 230 pixels, while its height starts at 275
    // and may grow.
    frame_CH->setMinimumSize(230, 275);
    frame_CH->setMaximumSize(230, Unbounded);
    // Receives the object name given above as a separate string, so a rename has to touch both.
    frame_CH->setStyleSheet(S::stylePanel(QStringLiteral("frame_CH")));
    auto *ch = named(new QVBoxLayout(frame_CH), "verticalLayout_2");
    label_CH = label(frame_CH, "label_CH");
    label_CH->setMinimumSize(80, 30);
    label_CH->setMaximumHeight(30);
    label_CH->setFont(boldFont(11));
    label_CH->setAlignment(Qt::AlignCenter);
    ch->addWidget(label_CH);
    // The gap sits between heading and first row, and the rows below follow in the order of the
    // calls.
    addVSpacer(ch, 20, 40);
    // greyRow creates caption, value label and slider in one go and returns the three pointers,
    // which are then copied into members. Both delay rows pass the same 360 and 50, so they start
    // out alike. The layout names are those takeLayouts looks for, and they differ from the main
    // output page: there verticalLayout_30 belongs to the left delay, here to the right one.
    const GreyRow left = greyRow(frame_CH, ch, "label_T_DELAY_L", "label_Delay_L", "horizontalSlider_Delay_L", 360,
                                 50, "verticalLayout_34", "horizontalLayout_30");
    label_T_DELAY_L = left.caption;
    label_Delay_L = left.value;
    horizontalSlider_Delay_L = left.slider;
    const GreyRow right = greyRow(frame_CH, ch, "label_T_DELAY_R", "label_Delay_R", "horizontalSlider_Delay_R", 360,
                                  50, "verticalLayout_30", "horizontalLayout_28");
    label_T_DELAY_R = right.caption;
    label_Delay_R = right.value;
    horizontalSlider_Delay_R = right.slider;
    // Same kind of row for the frequency shift, with 5 and 5 in place of the 360 and 50 of the
    // delays.
    const GreyRow mf = greyRow(frame_CH, ch, "label_T_MF", "label_MF", "horizontalSlider_MF", 5, 5,
                               "verticalLayout_31", "horizontalLayout_29");
    label_T_MF = mf.caption;
    label_MF = mf.value;
    horizontalSlider_MF = mf.slider;
    panels->addWidget(frame_CH);

    // ---- EQ panel: filters and 15 bands ----
    OutputEqOptions eqOptions;
    // Only the first 15 bands exist on this page, so the single macro below covers them all and no
    // band needs an entry of its own. Count and width are independent settings and have to be
    // adjusted together.
    eqOptions.width = 1400;
    eqOptions.minHeight = 275;
    eqOptions.bands.count = 15;
    const OutputEqPanel eq = buildOutputEqPanel(area, eqOptions);
    takeOutputEqPanel(this, eq);
    const QVector<BandColumn> &bands = eq.bands;
    FORMKIT_TAKE_BANDS_1_TO_15(bands);
    panels->addWidget(frame_EQ);

    // ---- compressor panel ----
    buildOutputCompPanel(this, area, "verticalLayout_32", "verticalLayout_33", "verticalLayout_35");
    // The three layout names passed to the compressor builder above are particular to this page;
    // the main output page uses 49, 50 and 51 for the same places. They have to agree with the
    // entries in takeLayouts.
    panels->addWidget(frame_limiter);

    body->addWidget(scrollArea);
    root->addLayout(body);

    // Runs after the last panel because layouts are searched by name in the finished tree. The
    // texts come next, since they need the widgets of all panels, and the slots are connected last
    // so that every named child is found.
    takeLayouts(OutputView);
    retranslateUi(OutputView);
    QMetaObject::connectSlotsByName(OutputView);
}

// Fills the layout members from the object names used in setupUi and in the builders. The same
// number can mean another place than on the main output page: verticalLayout_29 is the section
// column here and the pan group there.
void Ui_OutputView::takeLayouts(QWidget *OutputView)
{
    // Qualified because the unqualified name would resolve to this member function.
    FormKit::takeLayouts(OutputView, {
        FORMKIT_LAYOUT(verticalLayout), FORMKIT_LAYOUT(horizontalLayout_2), FORMKIT_LAYOUT(horizontalLayout),
        FORMKIT_LAYOUT(verticalLayout_29), FORMKIT_LAYOUT(horizontalLayout_24),
        FORMKIT_LAYOUT(verticalLayout_2), FORMKIT_LAYOUT(verticalLayout_34),
        FORMKIT_LAYOUT(horizontalLayout_30), FORMKIT_LAYOUT(verticalLayout_30),
        FORMKIT_LAYOUT(horizontalLayout_28), FORMKIT_LAYOUT(verticalLayout_31),
        FORMKIT_LAYOUT(horizontalLayout_29), FORMKIT_LAYOUT(horizontalLayout_5),
        FORMKIT_LAYOUT(verticalLayout_18), FORMKIT_LAYOUT(horizontalLayout_4),
        FORMKIT_LAYOUT(verticalLayout_16), FORMKIT_LAYOUT(horizontalLayout_21),
        FORMKIT_LAYOUT(verticalLayout_17), FORMKIT_LAYOUT(horizontalLayout_22),
        FORMKIT_LAYOUT(verticalLayout_12), FORMKIT_LAYOUT(verticalLayout_32),
        FORMKIT_LAYOUT(horizontalLayout_12), FORMKIT_LAYOUT(horizontalLayout_11),
        FORMKIT_LAYOUT(verticalLayout_19), FORMKIT_LAYOUT(verticalLayout_20),
        FORMKIT_LAYOUT(horizontalLayout_13), FORMKIT_LAYOUT(verticalLayout_21),
        FORMKIT_LAYOUT(horizontalLayout_14), FORMKIT_LAYOUT(verticalLayout_22),
        FORMKIT_LAYOUT(horizontalLayout_15), FORMKIT_LAYOUT(verticalLayout_23),
        FORMKIT_LAYOUT(horizontalLayout_16), FORMKIT_LAYOUT(verticalLayout_33),
        FORMKIT_LAYOUT(verticalLayout_35), FORMKIT_LAYOUT(horizontalLayout_18)});
}

// Safe to repeat only in the sense that nothing is created twice: each call also puts value labels
// back to their start texts and empties the band edits, so the current values have to be shown
// again afterwards.
void Ui_OutputView::retranslateUi(QWidget *OutputView)
{
    OutputView->setWindowTitle(QCoreApplication::translate("OutputView", "Form"));
    toolButton_Copy->setText(QCoreApplication::translate("OutputView", "复制"));
    toolButton_Phase->setText(QCoreApplication::translate("OutputView", "正相"));
    toolButton_to_L->setText(QCoreApplication::translate("OutputView", "L"));
    toolButton_to_R->setText(QCoreApplication::translate("OutputView", "R"));
    toolButton_Expand->setText(QCoreApplication::translate("OutputView", "扩展"));
    pushButton_setting->setText(QCoreApplication::translate("OutputView", "通道设定"));
    pushButton_EQ->setText(QCoreApplication::translate("OutputView", "均衡器"));
    pushButton_comp->setText(QCoreApplication::translate("OutputView", "压限器"));

    label_CH->setText(QCoreApplication::translate("OutputView", "通道设定"));
    label_T_DELAY_L->setText(QCoreApplication::translate("OutputView", "延时:"));
    label_Delay_L->setText(QCoreApplication::translate("OutputView", "L"));
    // Both delay captions read the same; the start texts L and R in the value labels are what
    // tells the rows apart until values replace them.
    label_T_DELAY_R->setText(QCoreApplication::translate("OutputView", "延时:"));
    label_Delay_R->setText(QCoreApplication::translate("OutputView", "R"));
    label_T_MF->setText(QCoreApplication::translate("OutputView", "移频:"));
    label_MF->setText(QCoreApplication::translate("OutputView", "R"));

    label_T_EQ->setText(QCoreApplication::translate("OutputView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("OutputView", "开"));
    label_T_HPF->setText(QCoreApplication::translate("OutputView", "高通："));
    label_LCut->setText(QCoreApplication::translate("OutputView", "100Hz"));
    label_T_LPF->setText(QCoreApplication::translate("OutputView", "低通："));
    label_HCut->setText(QCoreApplication::translate("OutputView", "100Hz"));
    // On this page the filter names go through translate under the OutputView context, so a
    // translation file can change them; without an entry the source text is shown.
    const QString filterTypes[7] = {
        QCoreApplication::translate("OutputView", "Bypass"),      QCoreApplication::translate("OutputView", "Bworth-12dB"),
        QCoreApplication::translate("OutputView", "Bessel-12dB"), QCoreApplication::translate("OutputView", "Lnkwtz-12dB"),
        QCoreApplication::translate("OutputView", "Bwoth-24dB"),  QCoreApplication::translate("OutputView", "Bessel-24dB"),
        QCoreApplication::translate("OutputView", "Lnkwtz-24dB")};
    // Both selectors get the same text at the same index, so index 4 means Bwoth-24dB in either.
    // Reordering the array changes what a stored index stands for.
    for (int i = 0; i < 7; ++i) {
        comboBox_L->setItemText(i, filterTypes[i]);
        comboBox_H->setItemText(i, filterTypes[i]);
    }
    label_T_GAIN->setText(QCoreApplication::translate("OutputView", "增益(dB)："));
    label_T_FREQ->setText(QCoreApplication::translate("OutputView", "频率(Hz)："));
    label_T_Q->setText(QCoreApplication::translate("OutputView", "Q值："));
    // Reaches the edits of all bands by their common prefix, at any depth, so the loop does not
    // depend on the band count.
    for (QLineEdit *e : OutputView->findChildren<QLineEdit *>(QRegularExpression("^lineEdit_EQ_")))
        e->setText(QString());

    label_T_COMP->setText(QCoreApplication::translate("OutputView", "压限器"));
    toolButton_compType1->setText(QCoreApplication::translate("OutputView", "硬压"));
    toolButton_compType2->setText(QCoreApplication::translate("OutputView", "中等"));
    toolButton_compType3->setText(QCoreApplication::translate("OutputView", "软压"));
    toolButton_comp_sw->setText(QCoreApplication::translate("OutputView", "开"));
    label_Attack_T->setText(QCoreApplication::translate("OutputView", "启动时间："));
    label_Release_T->setText(QCoreApplication::translate("OutputView", "释放时间："));
    label_Limit_T->setText(QCoreApplication::translate("OutputView", "压缩阀值："));
    label_Ratio_T->setText(QCoreApplication::translate("OutputView", "压缩比率："));
    label_Gain_T->setText(QCoreApplication::translate("OutputView", "输出增益："));
    // Looked up once and shared by the five compressor value labels as a start text, regardless of
    // the unit each one shows later.
    const QString hz = QCoreApplication::translate("OutputView", "100Hz");
    for (QLabel *l : {label_Start_time_Comp, label_release_Comp, label_Limiter_Comp, label_ratio_Comp, label_Gain_Comp})
        l->setText(hz);
}
