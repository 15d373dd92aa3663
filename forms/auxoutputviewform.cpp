/*
 * Builds the aux bus page by putting form-kit parts together: a top bar, then a horizontal scroll
 * area holding the EQ panel and the compressor panel. The kit's builders create the widgets and
 * this form's members receive the pointers, which the later steps read. Once the widgets exist,
 * setupUi collects the layouts by name, sets the texts and connects slots by object name, in that
 * order. Texts are set apart from construction so that retranslateUi can be repeated.
 */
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
    // Only the height is capped, at 380; the page may grow in width without a limit from here.
    AuxOutputView->setMaximumSize(Unbounded, 380);
    // Constructing the layout with the page as parent installs it there, so whatever is added to
    // root is stacked from top to bottom.
    auto *root = named(new QVBoxLayout(AuxOutputView), "verticalLayout");
    root->setSpacing(0);
    root->setContentsMargins(3, 3, 3, 3);

    // ---- top bar ----
    buildOutputTopBar(this, AuxOutputView, root, 60);

    // ---- scrolling panels ----
    QHBoxLayout *panels = nullptr;
    // The content widget and its row layout come back through the two pointer arguments. panels is
    // null until this call returns, so nothing can be added to it earlier.
    scrollArea = outputScrollArea(AuxOutputView, 275, "horizontalLayout_24", &scrollAreaWidgetContents, &panels, 295,
                                  QRect(-1080, 0, 1952, 282));
    QWidget *area = scrollAreaWidgetContents;

    // ---- EQ panel: delays, filters and 15 bands ----
    OutputEqOptions eqOptions;
    eqOptions.width = 1400;
    eqOptions.minHeight = 275;
    // This count has to agree with the macro below that takes bands 1 to 15. With fewer columns,
    // some band members would have nothing to point to.
    eqOptions.bands.count = 15;
    eqOptions.bands.qBase = QSize(60, 20);
    // A callback lets this page put its two delay rows into the panel's filter column. The delay
    // members get their values only when the panel builder runs it, and retranslateUi later
    // dereferences them. It captures this, so the form must still exist when it is called.
    eqOptions.filterRows = [this](QFrame *panel, QVBoxLayout *column) {
        // Names and sizes go in, and a caption, a value label and a slider come back. The
        // right-hand row below uses the same two numbers, 360 and 180, so both rows are built
        // alike.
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
    // The panel's pointers move into the form's members here, which has to happen before frame_EQ
    // is added to the row below.
    takeOutputEqPanel(this, eq);
    // This is a reference into eq, not a copy, so it is valid only as long as that local result
    // lives.
    const QVector<BandColumn> &bands = eq.bands;
    FORMKIT_TAKE_BANDS_1_TO_15(bands);
    panels->addWidget(frame_EQ);

    // ---- compressor panel ----
    buildOutputCompPanel(this, area, "verticalLayout_29", "verticalLayout_31", "verticalLayout_32");
    // Adding this frame after frame_EQ puts the compressor to the right of the EQ. The builder
    // call above has to come first because it supplies the frame.
    panels->addWidget(frame_limiter);
    addHSpacer(panels, 40, 20);

    root->addWidget(scrollArea);

    // The lookup goes by object name, so it has to wait until every panel and its layouts are
    // built and attached to the page.
    takeLayouts(AuxOutputView);
    retranslateUi(AuxOutputView);
    QMetaObject::connectSlotsByName(AuxOutputView);
}

// Fills the header's layout members, which the kit's builders do not hand back one by one. The
// names listed here have to stay in step with the names given to the builders; verticalLayout_34,
// for instance, is the name passed for the left delay row.
void Ui_AuxOutputView::takeLayouts(QWidget *AuxOutputView)
{
    // The qualifier is required: inside the class, the plain name would find this member function
    // first and hide the kit's function.
    FormKit::takeLayouts(AuxOutputView, {
        FORMKIT_LAYOUT(verticalLayout), FORMKIT_LAYOUT(horizontalLayout_2), FORMKIT_LAYOUT(verticalLayout_29),
        FORMKIT_LAYOUT(horizontalLayout_24), FORMKIT_LAYOUT(verticalLayout_34),
        FORMKIT_LAYOUT(horizontalLayout_30), FORMKIT_LAYOUT(verticalLayout_30),
        FORMKIT_LAYOUT(horizontalLayout_28), FORMKIT_LAYOUT(verticalLayout_31),
        FORMKIT_LAYOUT(horizontalLayout_5), FORMKIT_LAYOUT(verticalLayout_18),
        FORMKIT_LAYOUT(horizontalLayout_4), FORMKIT_LAYOUT(verticalLayout_16),
        FORMKIT_LAYOUT(horizontalLayout_21), FORMKIT_LAYOUT(verticalLayout_17),
        FORMKIT_LAYOUT(horizontalLayout_22), FORMKIT_LAYOUT(verticalLayout_12),
        FORMKIT_LAYOUT(verticalLayout_32), FORMKIT_LAYOUT(horizontalLayout_12),
        FORMKIT_LAYOUT(horizontalLayout_11), FORMKIT_LAYOUT(verticalLayout_19),
        FORMKIT_LAYOUT(verticalLayout_20), FORMKIT_LAYOUT(horizontalLayout_13),
        FORMKIT_LAYOUT(verticalLayout_21), FORMKIT_LAYOUT(horizontalLayout_14),
        FORMKIT_LAYOUT(verticalLayout_22), FORMKIT_LAYOUT(horizontalLayout_15),
        FORMKIT_LAYOUT(verticalLayout_23), FORMKIT_LAYOUT(horizontalLayout_16),
        FORMKIT_LAYOUT(horizontalLayout_18)});
}

// Sets captions and starting texts alike. Running it again after a language change also overwrites
// the value labels, the switch texts and the EQ edit fields, so current settings must be shown
// again afterwards.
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
    // The order is the combo-box index: 0 bypasses, 1 to 3 are the 12 dB types and 4 to 6 the 24
    // dB types. Reordering the texts would change what an index appears to mean.
    const QString filterTypes[7] = {
        QCoreApplication::translate("AuxOutputView", "Bypass"),
        QCoreApplication::translate("AuxOutputView", "Bworth-12dB"),
        QCoreApplication::translate("AuxOutputView", "Bessel-12dB"),
        QCoreApplication::translate("AuxOutputView", "Lnkwtz-12dB"),
        QCoreApplication::translate("AuxOutputView", "Bwoth-24dB"),
        QCoreApplication::translate("AuxOutputView", "Bessel-24dB"),
        QCoreApplication::translate("AuxOutputView", "Lnkwtz-24dB")};
    // Existing items are renamed in place, which keeps the current selection in both boxes. The
    // seven items must already be there, since setItemText adds none.
    for (int i = 0; i < 7; ++i) {
        comboBox_L->setItemText(i, filterTypes[i]);
        comboBox_H->setItemText(i, filterTypes[i]);
    }
    label_T_GAIN->setText(QCoreApplication::translate("AuxOutputView", "增益(dB)："));
    label_T_FREQ->setText(QCoreApplication::translate("AuxOutputView", "频率(Hz)："));
    label_T_Q->setText(QCoreApplication::translate("AuxOutputView", "Q值："));
    // The search covers nested children, so it reaches the edits inside the scroll area. Matching
    // on the name prefix covers the fields of every band without listing their members.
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
    // Looked up once and put on all five compressor value labels; it is a fixed starting text and
    // is not computed from any setting.
    const QString hz = QCoreApplication::translate("AuxOutputView", "100Hz");
    for (QLabel *l : {label_Start_time_Comp, label_release_Comp, label_Limiter_Comp, label_ratio_Comp, label_Gain_Comp})
        l->setText(hz);
}
