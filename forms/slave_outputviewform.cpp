/*
 * Builds the slave output page by hand from form-kit helpers and sets its texts. setupUi makes a
 * title row, a tool bar and a scroll area holding the channel, EQ and limiter panels side by side,
 * and the members are filled on the way, partly through addresses handed to the builders.
 * takeLayouts then fetches the layouts and spacers that setupUi keeps only in locals, and
 * retranslateUi writes the texts. The order matters: the members have no initial values, so
 * nothing may read them before the step that fills them.
 */
#include "slave_outputviewform.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QScrollArea>
#include <QSlider>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include "dcombobox.h"
#include "ddoublespinbox.h"
#include "detailstyles.h"
#include "dslider.h"

using namespace FormKit;
namespace S = DetailStyles;

namespace {

// Yields null when the layout is null, when the index is out of range (itemAt returns null there)
// or when the item at that place is a widget or a nested layout, since spacerItem() answers only
// for real spacers.
QSpacerItem *spacerAt(QLayout *layout, int index)
{
    QLayoutItem *item = layout ? layout->itemAt(index) : nullptr;
    return item ? item->spacerItem() : nullptr;
}

} // namespace

// Runs once on a page without a layout. Widgets and layouts end up in the page's object tree, so
// Qt deletes them with the page and this class holds plain pointers only.
void Ui_SlaveOutputView::setupUi(QWidget *SlaveOutputView)
{
    // A name the caller has already given is kept.
    if (SlaveOutputView->objectName().isEmpty())
        SlaveOutputView->setObjectName(QStringLiteral("SlaveOutputView"));
    SlaveOutputView->resize(859, 380);
    SlaveOutputView->setMinimumSize(769, 380);
    // Minimum and maximum height are both 380, so only the width can change. Of that height the
    // margins take 7, the two gaps 4 and the scroll area 295, which leaves 74 for the title row
    // and the tool bar.
    SlaveOutputView->setMaximumSize(Unbounded, 380);
    auto *root = named(new QVBoxLayout(SlaveOutputView), "verticalLayout_3");
    root->setSpacing(2);
    root->setContentsMargins(5, 5, 5, 2);

    // ---- title row and tool bar ----
    buildTitleRowOf(this, SlaveOutputView, root, {"horizontalLayout", "verticalLayout", "verticalLayout_2"});
    // toolBar returns the layout to fill and stores the bar's frame in the member, so the buttons
    // below can take that frame as parent only after this call.
    QHBoxLayout *bar = toolBar(SlaveOutputView, 5, &frame);
    toolButton_Copy = button(frame, "toolButton_Copy", 80, 30, S::sheet(S::styleExpandButton));
    bar->addWidget(toolButton_Copy);
    toolButton_Phase = button(frame, "toolButton_Phase", 60, 30, S::sheet(S::styleGreenButton6));
    bar->addWidget(toolButton_Phase);
    // This spacer is the third item after the copy and phase buttons, index 2, and takeLayouts
    // looks for it there. A button inserted before it means changing that index too.
    addHSpacer(bar, 100, 20);
    toolButton_Expand = button(frame, "toolButton_Expand", 60, 30, S::sheet(S::styleExpandButton));
    bar->addWidget(toolButton_Expand);
    toolButton_ToPFLS_SW = slavePflButton(frame);
    bar->addWidget(toolButton_ToPFLS_SW);
    root->addWidget(frame);

    // ---- scrolling panels ----
    scrollArea = make<QScrollArea>(SlaveOutputView, "scrollArea");
    fixHeight(scrollArea, 295);
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    // With a resizable widget the area stretches the contents to the viewport and scrolls only
    // when they need more room. The 230 of the channel panel and the 1150 set for the EQ already
    // exceed the page's minimum width of 769.
    scrollArea->setWidgetResizable(true);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 1660, 279));
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    auto *panels = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    panels->setSpacing(2);
    panels->setContentsMargins(2, 2, 2, 2);
    QWidget *area = scrollAreaWidgetContents;

    // ---- channel panel: right delay (hidden once loaded), left delay ----
    frame_CH = make<QFrame>(area, "frame_CH");
    frame_CH->setMinimumSize(230, 275);
    // Equal minimum and maximum width pin this panel at 230, while its height may grow with the
    // row.
    frame_CH->setMaximumSize(230, Unbounded);
    frame_CH->setStyleSheet(S::stylePanel(QStringLiteral("frame_CH")));
    auto *ch = named(new QVBoxLayout(frame_CH), "verticalLayout_33");
    ch->setContentsMargins(5, 5, 5, 5);
    // Has to stay the first item of the column, because takeLayouts reads delaySpacer from index
    // 0.
    addVSpacer(ch, 20, 74);
    greyRow(frame_CH, ch, "label_T_DELAY_R", "label_Delay_R", "horizontalSlider_Delay_R", 100, 50, "verticalLayout_34",
            "horizontalLayout_30", &label_T_DELAY_R, &label_Delay_R, &horizontalSlider_Delay_R);
    greyRow(frame_CH, ch, "label_T_DELAY", "label_Delay", "horizontalSlider_Delay", 100, 10, "verticalLayout_30",
            "horizontalLayout_28", &label_T_DELAY, &label_Delay, &horizontalSlider_Delay);
    panels->addWidget(frame_CH);

    // ---- EQ panel: filters and 11 bands ----
    OutputEqOptions eqOptions;
    eqOptions.width = 1150;
    eqOptions.minHeight = 275;
    // The count must agree with the macro below, which takes bands 1 to 11 out of the result.
    eqOptions.bands.count = 11;
    eqOptions.bands.qBase = QSize(60, 20);
    eqOptions.bands.plainSliders = true;
    const OutputEqPanel eq = buildOutputEqPanel(area, eqOptions);
    // frame_EQ and the other shared EQ members are set here, so this has to come before frame_EQ
    // is added to the row. The band columns follow separately through the macro.
    takeOutputEqPanel(this, eq);
    const QVector<BandColumn> &bands = eq.bands;
    FORMKIT_TAKE_BANDS_1_TO_11(bands);
    panels->addWidget(frame_EQ);

    // ---- limiter panel: switch and four rows ----
    const DynRowSpec rows[4] = {
        {"label_T_ATTACK", "label_Start_time", "horizontalSlider_Start_time", "verticalLayout_19",
         "horizontalLayout_13", 0, 127, 0, true, &label_T_ATTACK, &label_Start_time, &horizontalSlider_Start_time},
        {"label_T_RELEASE", "label_release", "horizontalSlider_release", "verticalLayout_20", "horizontalLayout_14", 0,
         127, 0, false, &label_T_RELEASE, &label_release, &horizontalSlider_release},
        {"label_T_LIMIT", "label_Limiter", "horizontalSlider_Limiter", "verticalLayout_21", "horizontalLayout_15", 0,
         56, 0, false, &label_T_LIMIT, &label_Limiter, &horizontalSlider_Limiter},
        {"label_T_RATIO", "label_ratio", "horizontalSlider_ratio", "verticalLayout_22", "horizontalLayout_16", 0, 100,
         0, false, &label_T_RATIO, &label_ratio, &horizontalSlider_ratio},
    };
    DynPanelNames limiterNames;
    limiterNames.frameLayout = "verticalLayout_23";
    limiterNames.headLayout = "horizontalLayout_26";
    // The row count is passed by hand and must equal the length of the array above. Each row also
    // carries the addresses of its caption, value label and slider members, which are valid once
    // this call has returned.
    frame_limiter = buildSwitchPanel(area, "frame_limiter", "label_T_COMP", "toolButton_comp_sw", 275, rows, 4,
                                     limiterNames, &label_T_COMP, &toolButton_comp_sw);
    frame_limiter->setMaximumSize(292, Unbounded);
    panels->addWidget(frame_limiter);

    scrollArea->setWidget(scrollAreaWidgetContents);
    root->addWidget(scrollArea);

    // Comes after the whole tree is built, since the layouts it collects include ones made inside
    // the builders.
    takeLayouts(SlaveOutputView);
    letCaptionsFit({label_T_ATTACK, label_T_RELEASE, label_T_LIMIT, label_T_RATIO});
    retranslateUi(SlaveOutputView);
    // Connects slots named on_<objectName>_<signal> of the page to its children, for example
    // on_toolButton_Copy_clicked. It finds children by object name, so a widget created or renamed
    // later would not be connected.
    QMetaObject::connectSlotsByName(SlaveOutputView);
}

void Ui_SlaveOutputView::takeLayouts(QWidget *SlaveOutputView)
{
    FormKit::takeLayouts(SlaveOutputView,
                {FORMKIT_LAYOUT(verticalLayout_3),    FORMKIT_LAYOUT(horizontalLayout),
                 FORMKIT_LAYOUT(verticalLayout),      FORMKIT_LAYOUT(verticalLayout_2),
                 FORMKIT_LAYOUT(horizontalLayout_2),  FORMKIT_LAYOUT(horizontalLayout_24),
                 FORMKIT_LAYOUT(verticalLayout_33),   FORMKIT_LAYOUT(verticalLayout_34),
                 FORMKIT_LAYOUT(horizontalLayout_30), FORMKIT_LAYOUT(verticalLayout_30),
                 FORMKIT_LAYOUT(horizontalLayout_28), FORMKIT_LAYOUT(horizontalLayout_5),
                 FORMKIT_LAYOUT(verticalLayout_18),   FORMKIT_LAYOUT(horizontalLayout_4),
                 FORMKIT_LAYOUT(verticalLayout_16),   FORMKIT_LAYOUT(horizontalLayout_21),
                 FORMKIT_LAYOUT(verticalLayout_17),   FORMKIT_LAYOUT(horizontalLayout_22),
                 FORMKIT_LAYOUT(verticalLayout_12),   FORMKIT_LAYOUT(verticalLayout_23),
                 FORMKIT_LAYOUT(horizontalLayout_26), FORMKIT_LAYOUT(verticalLayout_19),
                 FORMKIT_LAYOUT(horizontalLayout_13), FORMKIT_LAYOUT(verticalLayout_20),
                 FORMKIT_LAYOUT(horizontalLayout_14), FORMKIT_LAYOUT(verticalLayout_21),
                 FORMKIT_LAYOUT(horizontalLayout_15), FORMKIT_LAYOUT(verticalLayout_22),
                 FORMKIT_LAYOUT(horizontalLayout_16)});
    // The indices follow the order in which items were added to each layout. If that order
    // changes, the lookup gives null or a different spacer without any error.
    toolBarSpacer = spacerAt(horizontalLayout_2, 2);
    delaySpacer = spacerAt(verticalLayout_33, 0);
    filterSpacer = spacerAt(verticalLayout_18, 1);
    bandGapSpacer = spacerAt(horizontalLayout_5, 1);
    captionSpacer = spacerAt(verticalLayout_12, 0);
    limiterSpacer = spacerAt(verticalLayout_23, 1);
}

// Can be called again after a language change, but only once setupUi has filled the members. It
// also writes value labels and edit fields, so current values have to be put in after it.
void Ui_SlaveOutputView::retranslateUi(QWidget *SlaveOutputView)
{
    SlaveOutputView->setWindowTitle(QCoreApplication::translate("SlaveOutputView", "Form"));
    label_title->setText(QCoreApplication::translate("SlaveOutputView", "输出"));
    toolButton_Copy->setText(QCoreApplication::translate("SlaveOutputView", "复制"));
    toolButton_Phase->setText(QCoreApplication::translate("SlaveOutputView", "正相"));
    toolButton_Expand->setText(QCoreApplication::translate("SlaveOutputView", "扩展"));
    toolButton_ToPFLS_SW->setText(QCoreApplication::translate("SlaveOutputView", "从机监听"));
    label_T_DELAY_R->setText(QCoreApplication::translate("SlaveOutputView", "延时:"));
    label_Delay_R->setText(QCoreApplication::translate("SlaveOutputView", "L"));
    label_T_DELAY->setText(QCoreApplication::translate("SlaveOutputView", "延时:"));
    label_Delay->setText(QCoreApplication::translate("SlaveOutputView", "R"));
    label_T_EQ->setText(QCoreApplication::translate("SlaveOutputView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("SlaveOutputView", "开"));
    label_T_HPF->setText(QCoreApplication::translate("SlaveOutputView", "高通："));
    label_T_LPF->setText(QCoreApplication::translate("SlaveOutputView", "低通："));
    const QString hz = QCoreApplication::translate("SlaveOutputView", "100Hz");
    // One translated text serves all six value labels, the time, limiter and ratio ones included.
    for (QLabel *l : {label_LCut, label_HCut, label_Start_time, label_release, label_Limiter, label_ratio})
        l->setText(hz);
    // setItemText rewrites existing entries and does not append, so each box must already hold its
    // seven items. The names are taken as they are, without translation.
    for (DComboBox *box : {comboBox_L, comboBox_H})
        for (int i = 0; i < 7; ++i)
            box->setItemText(i, QString::fromLatin1(filterTypeNames[i]));
    label_T_GAIN->setText(QCoreApplication::translate("SlaveOutputView", "增益(dB)："));
    label_T_FREQ->setText(QCoreApplication::translate("SlaveOutputView", "频率(Hz)："));
    label_T_Q->setText(QCoreApplication::translate("SlaveOutputView", "Q值："));
    // Empties the gain and frequency fields of the eleven bands, 22 in all. The Q spin boxes are
    // left alone.
    for (QLineEdit *e : {lineEdit_EQ_DB1,   lineEdit_EQ_DB2,   lineEdit_EQ_DB3,    lineEdit_EQ_DB4,   lineEdit_EQ_DB5,
                         lineEdit_EQ_DB6,   lineEdit_EQ_DB7,   lineEdit_EQ_DB8,    lineEdit_EQ_DB9,   lineEdit_EQ_DB10,
                         lineEdit_EQ_DB11,  lineEdit_EQ_Freq1, lineEdit_EQ_Freq2,  lineEdit_EQ_Freq3, lineEdit_EQ_Freq4,
                         lineEdit_EQ_Freq5, lineEdit_EQ_Freq6, lineEdit_EQ_Freq7,  lineEdit_EQ_Freq8, lineEdit_EQ_Freq9,
                         lineEdit_EQ_Freq10, lineEdit_EQ_Freq11})
        e->setText(QString());
    label_T_COMP->setText(QCoreApplication::translate("SlaveOutputView", "压限器"));
    toolButton_comp_sw->setText(QCoreApplication::translate("SlaveOutputView", "开"));
    label_T_ATTACK->setText(QCoreApplication::translate("SlaveOutputView", "启动时间："));
    label_T_RELEASE->setText(QCoreApplication::translate("SlaveOutputView", "释放时间："));
    label_T_LIMIT->setText(QCoreApplication::translate("SlaveOutputView", "阀值："));
    label_T_RATIO->setText(QCoreApplication::translate("SlaveOutputView", "比率："));
}
