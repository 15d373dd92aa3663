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

void Ui_OutputView::setupUi(QWidget *OutputView)
{
    if (OutputView->objectName().isEmpty())
        OutputView->setObjectName(QStringLiteral("OutputView"));
    OutputView->resize(859, 341);
    OutputView->setMinimumSize(769, 0);
    OutputView->setMaximumSize(Unbounded, Unbounded);
    auto *root = named(new QVBoxLayout(OutputView), "verticalLayout");
    root->setSpacing(0);
    root->setContentsMargins(3, 3, 3, 3);

    // ---- top bar ----
    buildOutputTopBar(this, OutputView, root, 50);

    // ---- body: section column and scrolling panels ----
    auto *body = named(new QHBoxLayout(), "horizontalLayout");
    body->setSpacing(0);
    frame_17 = panel(OutputView, "frame_17");
    frame_17->setMinimumSize(92, 0);
    frame_17->setMaximumSize(92, Unbounded);
    frame_17->setStyleSheet(S::styleSectionBar(QStringLiteral("frame_17")));
    const char *const sectionNames[3] = {"pushButton_setting", "pushButton_EQ", "pushButton_comp"};
    QPushButton *sections[3];
    buildSectionButtons(frame_17, sectionNames, 3, sections, "verticalLayout_29");
    pushButton_setting = sections[0];
    pushButton_EQ = sections[1];
    pushButton_comp = sections[2];
    pushButton_setting->setStyleSheet(QString());
    body->addWidget(frame_17);

    scrollArea = make<QScrollArea>(OutputView, "scrollArea");
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    // In the area before its panels are built (moving a built tree into the
    // styled page re-styles every widget of it).
    scrollArea->setWidget(scrollAreaWidgetContents);
    auto *panels = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    panels->setSpacing(2);
    panels->setContentsMargins(2, 2, 2, 2);
    QWidget *area = scrollAreaWidgetContents;

    // ---- channel panel: delays and frequency shift ----
    frame_CH = make<QFrame>(area, "frame_CH");
    frame_CH->setMinimumSize(230, 275);
    frame_CH->setMaximumSize(230, Unbounded);
    frame_CH->setStyleSheet(S::stylePanel(QStringLiteral("frame_CH")));
    auto *ch = named(new QVBoxLayout(frame_CH), "verticalLayout_2");
    label_CH = label(frame_CH, "label_CH");
    label_CH->setMinimumSize(80, 30);
    label_CH->setMaximumHeight(30);
    label_CH->setFont(boldFont(11));
    label_CH->setAlignment(Qt::AlignCenter);
    ch->addWidget(label_CH);
    addVSpacer(ch, 20, 40);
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
    const GreyRow mf = greyRow(frame_CH, ch, "label_T_MF", "label_MF", "horizontalSlider_MF", 5, 5,
                               "verticalLayout_31", "horizontalLayout_29");
    label_T_MF = mf.caption;
    label_MF = mf.value;
    horizontalSlider_MF = mf.slider;
    panels->addWidget(frame_CH);

    // ---- EQ panel: filters and 15 bands ----
    OutputEqOptions eqOptions;
    eqOptions.width = 1400;
    eqOptions.minHeight = 275;
    eqOptions.bands.count = 15;
    const OutputEqPanel eq = buildOutputEqPanel(area, eqOptions);
    takeOutputEqPanel(this, eq);
    const QVector<BandColumn> &bands = eq.bands;
    FORMKIT_TAKE_BANDS_1_TO_11(bands);
    FORMKIT_TAKE_BAND(bands, 12, 13, 25, 34);
    FORMKIT_TAKE_BAND(bands, 13, 14, 26, 35);
    FORMKIT_TAKE_BAND(bands, 14, 15, 27, 36);
    FORMKIT_TAKE_BAND(bands, 15, 16, 28, 37);
    panels->addWidget(frame_EQ);

    // ---- compressor panel ----
    DynPanelNames compNames;
    compNames.frameLayout = "verticalLayout_32";
    compNames.headLayout = "horizontalLayout_12";
    compNames.columns = "horizontalLayout_11";
    compNames.left = "verticalLayout_19";
    compNames.right = "verticalLayout_33";
    const char *const compRows[5][2] = {{"verticalLayout_20", "horizontalLayout_13"},
                                        {"verticalLayout_21", "horizontalLayout_14"},
                                        {"verticalLayout_22", "horizontalLayout_15"},
                                        {"verticalLayout_23", "horizontalLayout_16"},
                                        {"verticalLayout_35", "horizontalLayout_18"}};
    buildOutputCompPanel(this, area, compNames, compRows);
    panels->addWidget(frame_limiter);

    body->addWidget(scrollArea);
    root->addLayout(body);

    takeLayouts(OutputView);
    retranslateUi(OutputView);
    QMetaObject::connectSlotsByName(OutputView);
}

void Ui_OutputView::takeLayouts(QWidget *OutputView)
{
    struct Member {
        QLayout **member;
        const char *name;
    };
    const Member layouts[] = {
        {&verticalLayout, "verticalLayout"},
        {&horizontalLayout_2, "horizontalLayout_2"},
        {&horizontalLayout, "horizontalLayout"},
        {&verticalLayout_29, "verticalLayout_29"},
        {&horizontalLayout_24, "horizontalLayout_24"},
        {&verticalLayout_2, "verticalLayout_2"},
        {&verticalLayout_34, "verticalLayout_34"},
        {&horizontalLayout_30, "horizontalLayout_30"},
        {&verticalLayout_30, "verticalLayout_30"},
        {&horizontalLayout_28, "horizontalLayout_28"},
        {&verticalLayout_31, "verticalLayout_31"},
        {&horizontalLayout_29, "horizontalLayout_29"},
        {&horizontalLayout_5, "horizontalLayout_5"},
        {&verticalLayout_18, "verticalLayout_18"},
        {&horizontalLayout_4, "horizontalLayout_4"},
        {&verticalLayout_16, "verticalLayout_16"},
        {&horizontalLayout_21, "horizontalLayout_21"},
        {&verticalLayout_17, "verticalLayout_17"},
        {&horizontalLayout_22, "horizontalLayout_22"},
        {&verticalLayout_12, "verticalLayout_12"},
        {&verticalLayout_32, "verticalLayout_32"},
        {&horizontalLayout_12, "horizontalLayout_12"},
        {&horizontalLayout_11, "horizontalLayout_11"},
        {&verticalLayout_19, "verticalLayout_19"},
        {&verticalLayout_20, "verticalLayout_20"},
        {&horizontalLayout_13, "horizontalLayout_13"},
        {&verticalLayout_21, "verticalLayout_21"},
        {&horizontalLayout_14, "horizontalLayout_14"},
        {&verticalLayout_22, "verticalLayout_22"},
        {&horizontalLayout_15, "horizontalLayout_15"},
        {&verticalLayout_23, "verticalLayout_23"},
        {&horizontalLayout_16, "horizontalLayout_16"},
        {&verticalLayout_33, "verticalLayout_33"},
        {&verticalLayout_35, "verticalLayout_35"},
        {&horizontalLayout_18, "horizontalLayout_18"},
    };
    for (const Member &m : layouts)
        *m.member = OutputView->findChild<QLayout *>(QString::fromLatin1(m.name));
}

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
    const QString filterTypes[7] = {
        QCoreApplication::translate("OutputView", "Bypass"),      QCoreApplication::translate("OutputView", "Bworth-12dB"),
        QCoreApplication::translate("OutputView", "Bessel-12dB"), QCoreApplication::translate("OutputView", "Lnkwtz-12dB"),
        QCoreApplication::translate("OutputView", "Bwoth-24dB"),  QCoreApplication::translate("OutputView", "Bessel-24dB"),
        QCoreApplication::translate("OutputView", "Lnkwtz-24dB")};
    for (int i = 0; i < 7; ++i) {
        comboBox_L->setItemText(i, filterTypes[i]);
        comboBox_H->setItemText(i, filterTypes[i]);
    }
    label_T_GAIN->setText(QCoreApplication::translate("OutputView", "增益(dB)："));
    label_T_FREQ->setText(QCoreApplication::translate("OutputView", "频率(Hz)："));
    label_T_Q->setText(QCoreApplication::translate("OutputView", "Q值："));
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
    const QString hz = QCoreApplication::translate("OutputView", "100Hz");
    for (QLabel *l : {label_Start_time_Comp, label_release_Comp, label_Limiter_Comp, label_ratio_Comp, label_Gain_Comp})
        l->setText(hz);
}
