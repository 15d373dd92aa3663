#include "auxoutputviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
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

void Ui_AuxOutputView::setupUi(QWidget *AuxOutputView)
{
    if (AuxOutputView->objectName().isEmpty())
        AuxOutputView->setObjectName(QStringLiteral("AuxOutputView"));
    AuxOutputView->resize(880, 340);
    AuxOutputView->setMinimumSize(769, 0);
    AuxOutputView->setMaximumSize(Unbounded, 380);
    auto *root = named(new QVBoxLayout(AuxOutputView), "verticalLayout");
    root->setSpacing(0);
    root->setContentsMargins(3, 3, 3, 3);

    // ---- top bar ----
    buildOutputTopBar(this, AuxOutputView, root, 60);

    // ---- scrolling panels ----
    scrollArea = make<QScrollArea>(AuxOutputView, "scrollArea");
    scrollArea->setMinimumSize(0, 295);
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    scrollArea->setWidgetResizable(true);
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(-1080, 0, 1952, 282);
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    // In the area before its panels are built (moving a built tree into the
    // styled page re-styles every widget of it).
    scrollArea->setWidget(scrollAreaWidgetContents);
    auto *panels = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    panels->setSpacing(2);
    panels->setContentsMargins(2, 2, 2, 2);
    QWidget *area = scrollAreaWidgetContents;

    // ---- EQ panel: delays, filters and 15 bands ----
    OutputEqOptions eqOptions;
    eqOptions.width = 1400;
    eqOptions.minHeight = 275;
    eqOptions.bands.count = 15;
    eqOptions.bands.qBase = QSize(60, 20);
    eqOptions.filterRows = [this](QFrame *panel, QVBoxLayout *column) {
        const GreyRow left = greyRow(panel, column, "label_T_DELAY_L", "label_Delay_L", "horizontalSlider_Delay_L",
                                     360, 180, "verticalLayout_34", "horizontalLayout_30");
        label_T_DELAY_L = left.caption;
        label_Delay_L = left.value;
        horizontalSlider_Delay_L = left.slider;
        const GreyRow right = greyRow(panel, column, "label_T_DELAY_R", "label_Delay_R", "horizontalSlider_Delay_R",
                                      360, 180, "verticalLayout_30", "horizontalLayout_28");
        label_T_DELAY_R = right.caption;
        label_Delay_R = right.value;
        horizontalSlider_Delay_R = right.slider;
    };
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
    compNames.frameLayout = "verticalLayout_29";
    compNames.headLayout = "horizontalLayout_12";
    compNames.columns = "horizontalLayout_11";
    compNames.left = "verticalLayout_19";
    compNames.right = "verticalLayout_31";
    const char *const compRows[5][2] = {{"verticalLayout_20", "horizontalLayout_13"},
                                        {"verticalLayout_21", "horizontalLayout_14"},
                                        {"verticalLayout_22", "horizontalLayout_15"},
                                        {"verticalLayout_23", "horizontalLayout_16"},
                                        {"verticalLayout_32", "horizontalLayout_18"}};
    buildOutputCompPanel(this, area, compNames, compRows);
    panels->addWidget(frame_limiter);
    addHSpacer(panels, 40, 20);

    root->addWidget(scrollArea);

    takeLayouts(AuxOutputView);
    retranslateUi(AuxOutputView);
    QMetaObject::connectSlotsByName(AuxOutputView);
}

void Ui_AuxOutputView::takeLayouts(QWidget *AuxOutputView)
{
    struct Member {
        QLayout **member;
        const char *name;
    };
    const Member layouts[] = {
        {&verticalLayout, "verticalLayout"},
        {&horizontalLayout_2, "horizontalLayout_2"},
        {&verticalLayout_29, "verticalLayout_29"},
        {&horizontalLayout_24, "horizontalLayout_24"},
        {&verticalLayout_34, "verticalLayout_34"},
        {&horizontalLayout_30, "horizontalLayout_30"},
        {&verticalLayout_30, "verticalLayout_30"},
        {&horizontalLayout_28, "horizontalLayout_28"},
        {&verticalLayout_31, "verticalLayout_31"},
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
        {&horizontalLayout_18, "horizontalLayout_18"},
    };
    for (const Member &m : layouts)
        *m.member = AuxOutputView->findChild<QLayout *>(QString::fromLatin1(m.name));
}

void Ui_AuxOutputView::retranslateUi(QWidget *AuxOutputView)
{
    AuxOutputView->setWindowTitle(QCoreApplication::translate("AuxOutputView", "Form"));
    toolButton_Copy->setText(QCoreApplication::translate("AuxOutputView", "复制"));
    toolButton_Phase->setText(QCoreApplication::translate("AuxOutputView", "正相"));
    toolButton_to_L->setText(QCoreApplication::translate("AuxOutputView", "L"));
    toolButton_to_R->setText(QCoreApplication::translate("AuxOutputView", "R"));
    toolButton_Expand->setText(QCoreApplication::translate("AuxOutputView", "扩展"));

    label_T_EQ->setText(QCoreApplication::translate("AuxOutputView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("AuxOutputView", "开"));
    label_T_DELAY_L->setText(QCoreApplication::translate("AuxOutputView", "延时L："));
    label_Delay_L->setText(QCoreApplication::translate("AuxOutputView", "L"));
    label_T_DELAY_R->setText(QCoreApplication::translate("AuxOutputView", "延时R："));
    label_Delay_R->setText(QCoreApplication::translate("AuxOutputView", "R"));
    label_T_HPF->setText(QCoreApplication::translate("AuxOutputView", "高通："));
    label_LCut->setText(QCoreApplication::translate("AuxOutputView", "100Hz"));
    label_T_LPF->setText(QCoreApplication::translate("AuxOutputView", "低通："));
    label_HCut->setText(QCoreApplication::translate("AuxOutputView", "100Hz"));
    const QString filterTypes[7] = {
        QCoreApplication::translate("AuxOutputView", "Bypass"),
        QCoreApplication::translate("AuxOutputView", "Bworth-12dB"),
        QCoreApplication::translate("AuxOutputView", "Bessel-12dB"),
        QCoreApplication::translate("AuxOutputView", "Lnkwtz-12dB"),
        QCoreApplication::translate("AuxOutputView", "Bwoth-24dB"),
        QCoreApplication::translate("AuxOutputView", "Bessel-24dB"),
        QCoreApplication::translate("AuxOutputView", "Lnkwtz-24dB")};
    for (int i = 0; i < 7; ++i) {
        comboBox_L->setItemText(i, filterTypes[i]);
        comboBox_H->setItemText(i, filterTypes[i]);
    }
    label_T_GAIN->setText(QCoreApplication::translate("AuxOutputView", "增益(dB)："));
    label_T_FREQ->setText(QCoreApplication::translate("AuxOutputView", "频率(Hz)："));
    label_T_Q->setText(QCoreApplication::translate("AuxOutputView", "Q值："));
    for (QLineEdit *e : AuxOutputView->findChildren<QLineEdit *>(QRegularExpression("^lineEdit_EQ_")))
        e->setText(QString());

    label_T_COMP->setText(QCoreApplication::translate("AuxOutputView", "压限器"));
    toolButton_compType1->setText(QCoreApplication::translate("AuxOutputView", "硬压"));
    toolButton_compType2->setText(QCoreApplication::translate("AuxOutputView", "中等"));
    toolButton_compType3->setText(QCoreApplication::translate("AuxOutputView", "软压"));
    toolButton_comp_sw->setText(QCoreApplication::translate("AuxOutputView", "开"));
    label_Attack_T->setText(QCoreApplication::translate("AuxOutputView", "启动时间："));
    label_Release_T->setText(QCoreApplication::translate("AuxOutputView", "释放时间："));
    label_Limit_T->setText(QCoreApplication::translate("AuxOutputView", "压缩阀值："));
    label_Ratio_T->setText(QCoreApplication::translate("AuxOutputView", "压缩比率："));
    label_Gain_T->setText(QCoreApplication::translate("AuxOutputView", "输出增益："));
    const QString hz = QCoreApplication::translate("AuxOutputView", "100Hz");
    for (QLabel *l : {label_Start_time_Comp, label_release_Comp, label_Limiter_Comp, label_ratio_Comp, label_Gain_Comp})
        l->setText(hz);
}
