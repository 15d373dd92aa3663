/*
 * Creates the widgets of the main output page, hands them to the members of the form and writes
 * their texts. setupUi works downwards: the top bar goes into the root layout, then a body row
 * holds the section column and a scroll area that receives the EQ and compressor panels. The form
 * kit helpers build the larger parts and the results are copied into members afterwards. Layouts
 * are collected by object name once everything exists. retranslateUi reaches into each of these
 * parts through the members, so it can run only after they have been filled.
 */
#include "mainoutputviewform.h"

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

namespace {

// The plain slider of a delay: 0..300 from 50, wheel focus.
QSlider *delaySlider(QWidget *parent, const char *name)
{
    // The minimum is not set, so it stays at the QSlider default of 0. The maximum is raised
    // before the value because a slider clamps its value to the current range: 50 would fit the
    // default 0..99, but a start value of 150 would be cut to 99 if the two calls were swapped.
    auto *s = make<QSlider>(parent, name);
    s->setFocusPolicy(Qt::WheelFocus);
    s->setOrientation(Qt::Horizontal);
    s->setMaximum(300);
    s->setValue(50);
    return s;
}

// A top-bar group: caption and value (50..2000 x 15, centred, grey top-bar
// look) above the slider (150..208 wide, horizontal handle look).
void topBarRow(QWidget *bar, QBoxLayout *into, const char *captionName, const char *valueName, QSlider *s,
               const char *rowName, const char *lineName, QLabel **caption, QLabel **value)
{
    *caption = make<QLabel>(bar, captionName);
    *value = make<QLabel>(bar, valueName);
    // Equal minimum and maximum heights pin both labels at 15 pixels, while the width may grow
    // from 50. Both labels have just been stored through the out parameters, so the caller has to
    // pass addresses of real members, not null.
    for (QLabel *l : {*caption, *value}) {
        l->setMinimumSize(50, 15);
        l->setMaximumSize(2000, 15);
        l->setStyleSheet(S::sheet(S::styleGreyLabel));
        l->setAlignment(Qt::AlignCenter);
    }
    // The slider is created by the caller and only sized, styled and placed here. That lets one
    // function serve the pan slider, a DSlider passed as its base class, and the two plain delay
    // sliders.
    s->setMinimumSize(150, 0);
    s->setMaximumSize(208, Unbounded);
    s->setStyleSheet(S::sheet(S::styleFaderH));
    paramRow(into, 0, *caption, *value, nullptr, s, rowName, lineName);
}

} // namespace

void Ui_MainOutputView::setupUi(QWidget *MainOutputView)
{
    // A name already given by the caller is kept; the default is set only when there is none.
    if (MainOutputView->objectName().isEmpty())
        MainOutputView->setObjectName(QStringLiteral("MainOutputView"));
    MainOutputView->resize(933, 380);
    MainOutputView->setMinimumSize(769, 0);
    // The maximum height equals the start height of 380, so the page can be widened without limit
    // but cannot become taller than it opens.
    MainOutputView->setMaximumSize(Unbounded, 380);
    auto *root = named(new QVBoxLayout(MainOutputView), "verticalLayout");
    root->setSpacing(0);
    root->setContentsMargins(3, 3, 3, 3);

    // ---- top bar: phase, pan, both delays, expand ----
    frame = panel(MainOutputView, "frame");
    fixHeight(frame, 36);
    frame->setMaximumWidth(Unbounded);
    auto *top = named(new QHBoxLayout(frame), "horizontalLayout_2");
    top->setSpacing(20);
    top->setContentsMargins(10, 0, 10, 0);
    toolButton_Phase = button(frame, "toolButton_Phase", 60, 30, S::sheet(S::styleGreenButton6));
    top->addWidget(toolButton_Phase);
    addHSpacer(top, 100, 20);
    horizontalSlider_Pan = slider(frame, "horizontalSlider_Pan", Qt::Horizontal, 0, 200, 50);
    // The last two names are the object names of the layouts made for this group. takeLayouts
    // searches for the same strings, so renaming one here means renaming the member and its entry
    // there as well.
    topBarRow(frame, top, "label_T_PAN", "label_PAN", horizontalSlider_Pan, "verticalLayout_29",
              "horizontalLayout_27", &label_T_PAN, &label_PAN);
    horizontalSlider_Delay_L = delaySlider(frame, "horizontalSlider_Delay_L");
    topBarRow(frame, top, "label_T_DELAY_L", "label_Delay_L", horizontalSlider_Delay_L, "verticalLayout_30",
              "horizontalLayout_28", &label_T_DELAY_L, &label_Delay_L);
    horizontalSlider_Delay_R = delaySlider(frame, "horizontalSlider_Delay_R");
    topBarRow(frame, top, "label_T_DELAY_R", "label_Delay_R", horizontalSlider_Delay_R, "verticalLayout_31",
              "horizontalLayout_29", &label_T_DELAY_R, &label_Delay_R);
    toolButton_Expand = button(frame, "toolButton_Expand", 60, 30, S::sheet(S::styleExpandButton));
    top->addWidget(toolButton_Expand);
    root->addWidget(frame);

    // ---- body: section column and scrolling panels ----
    auto *body = named(new QHBoxLayout(), "horizontalLayout");
    body->setSpacing(0);
    // The position in this array decides which entry of sections belongs to which member: index 0
    // is the EQ button, index 1 the compressor button. The array sizes and the count of 2 passed
    // below have to change together.
    const char *const sectionNames[2] = {"pushButton_EQ", "pushButton_comp"};
    QPushButton *sections[2];
    frame_17 = sectionColumn(MainOutputView, "frame_17", sectionNames, 2, sections, "verticalLayout_32");
    pushButton_EQ = sections[0];
    pushButton_comp = sections[1];
    body->addWidget(frame_17);

    // Filled by outputScrollArea through its last argument. The panels are added to this row and
    // not to the scroll area itself, and the order of the addWidget calls gives their order from
    // left to right.
    QHBoxLayout *panels = nullptr;
    scrollArea = outputScrollArea(MainOutputView, 0, "horizontalLayout_3", &scrollAreaWidgetContents, &panels);
    QWidget *area = scrollAreaWidgetContents;

    // ---- EQ panel: filters and 31 bands ----
    OutputEqOptions eqOptions;
    // Width and band count are set independently; nothing here derives one from the other, so a
    // different number of bands needs a new width too.
    eqOptions.width = 2480;
    eqOptions.minHeight = 0;
    eqOptions.bands.count = 31;
    const OutputEqPanel eq = buildOutputEqPanel(area, eqOptions);
    takeOutputEqPanel(this, eq);
    // The reference stays valid because eq is a local that lives until the end of setupUi.
    const QVector<BandColumn> &bands = eq.bands;
    FORMKIT_TAKE_BANDS_1_TO_15(bands);
    // Bands 16 to 31 follow one pattern: band n has frame n+2, vertical layout n+17 and label
    // n+22. Band 16 gives 18, 33 and 38, and band 31 gives 33, 48 and 53, which are the ends of
    // the three ranges declared in the header. A slip in one number would bind a member to the
    // wrong column.
    FORMKIT_TAKE_BAND(bands, 16, 18, 33, 38);
    FORMKIT_TAKE_BAND(bands, 17, 19, 34, 39);
    FORMKIT_TAKE_BAND(bands, 18, 20, 35, 40);
    FORMKIT_TAKE_BAND(bands, 19, 21, 36, 41);
    FORMKIT_TAKE_BAND(bands, 20, 22, 37, 42);
    FORMKIT_TAKE_BAND(bands, 21, 23, 38, 43);
    FORMKIT_TAKE_BAND(bands, 22, 24, 39, 44);
    FORMKIT_TAKE_BAND(bands, 23, 25, 40, 45);
    FORMKIT_TAKE_BAND(bands, 24, 26, 41, 46);
    FORMKIT_TAKE_BAND(bands, 25, 27, 42, 47);
    FORMKIT_TAKE_BAND(bands, 26, 28, 43, 48);
    FORMKIT_TAKE_BAND(bands, 27, 29, 44, 49);
    FORMKIT_TAKE_BAND(bands, 28, 30, 45, 50);
    FORMKIT_TAKE_BAND(bands, 29, 31, 46, 51);
    FORMKIT_TAKE_BAND(bands, 30, 32, 47, 52);
    FORMKIT_TAKE_BAND(bands, 31, 33, 48, 53);
    // frame_EQ is not assigned directly in this function; it comes from the take step above, so
    // the panel can be added only after that step.
    panels->addWidget(frame_EQ);

    // ---- compressor panel ----
    buildOutputCompPanel(this, area, "verticalLayout_49", "verticalLayout_50", "verticalLayout_51");
    panels->addWidget(frame_limiter);

    body->addWidget(scrollArea);
    root->addLayout(body);

    // These three calls need the finished tree. The layout search finds only what has been built,
    // retranslateUi dereferences widgets from all panels, and connectSlotsByName matches slots
    // named on_object_signal against the children present at that moment. A widget created below
    // this point would miss its automatic connection.
    takeLayouts(MainOutputView);
    retranslateUi(MainOutputView);
    QMetaObject::connectSlotsByName(MainOutputView);
}

// Stores the layouts in their members by object name, because setupUi keeps its own ones in locals
// and the helpers create the others. The list has the same names in the same order as the last
// member block of the header. A new layout needs an entry in both, otherwise its member is left
// unset.
void Ui_MainOutputView::takeLayouts(QWidget *MainOutputView)
{
    // The FormKit qualifier is required: inside the class the plain name takeLayouts finds this
    // member function first, despite the using directive.
    FormKit::takeLayouts(MainOutputView, {
        FORMKIT_LAYOUT(verticalLayout), FORMKIT_LAYOUT(horizontalLayout_2), FORMKIT_LAYOUT(verticalLayout_29),
        FORMKIT_LAYOUT(horizontalLayout_27), FORMKIT_LAYOUT(verticalLayout_30),
        FORMKIT_LAYOUT(horizontalLayout_28), FORMKIT_LAYOUT(verticalLayout_31),
        FORMKIT_LAYOUT(horizontalLayout_29), FORMKIT_LAYOUT(horizontalLayout),
        FORMKIT_LAYOUT(verticalLayout_32), FORMKIT_LAYOUT(horizontalLayout_3),
        FORMKIT_LAYOUT(horizontalLayout_5), FORMKIT_LAYOUT(verticalLayout_18),
        FORMKIT_LAYOUT(horizontalLayout_4), FORMKIT_LAYOUT(verticalLayout_16),
        FORMKIT_LAYOUT(horizontalLayout_21), FORMKIT_LAYOUT(verticalLayout_17),
        FORMKIT_LAYOUT(horizontalLayout_22), FORMKIT_LAYOUT(verticalLayout_12),
        FORMKIT_LAYOUT(verticalLayout_49), FORMKIT_LAYOUT(horizontalLayout_12),
        FORMKIT_LAYOUT(horizontalLayout_11), FORMKIT_LAYOUT(verticalLayout_19),
        FORMKIT_LAYOUT(verticalLayout_20), FORMKIT_LAYOUT(horizontalLayout_13),
        FORMKIT_LAYOUT(verticalLayout_21), FORMKIT_LAYOUT(horizontalLayout_14),
        FORMKIT_LAYOUT(verticalLayout_22), FORMKIT_LAYOUT(horizontalLayout_15),
        FORMKIT_LAYOUT(verticalLayout_23), FORMKIT_LAYOUT(horizontalLayout_16),
        FORMKIT_LAYOUT(verticalLayout_50), FORMKIT_LAYOUT(verticalLayout_51),
        FORMKIT_LAYOUT(horizontalLayout_18)});
}

// Besides captions, this resets the value displays to their start texts: L-R, L, R and 100Hz, and
// empty band edits. Calling it again on a page in use, for instance after a language change, wipes
// the values shown, so they have to be written again afterwards.
void Ui_MainOutputView::retranslateUi(QWidget *MainOutputView)
{
    MainOutputView->setWindowTitle(QCoreApplication::translate("MainOutputView", "Form"));
    toolButton_Phase->setText(QCoreApplication::translate("MainOutputView", "正相"));
    label_T_PAN->setText(QCoreApplication::translate("MainOutputView", "声像："));
    label_PAN->setText(QCoreApplication::translate("MainOutputView", "L-R"));
    label_T_DELAY_L->setText(QCoreApplication::translate("MainOutputView", "延时左："));
    label_Delay_L->setText(QCoreApplication::translate("MainOutputView", "L"));
    label_T_DELAY_R->setText(QCoreApplication::translate("MainOutputView", "延时右："));
    label_Delay_R->setText(QCoreApplication::translate("MainOutputView", "R"));
    toolButton_Expand->setText(QCoreApplication::translate("MainOutputView", "扩展"));
    pushButton_EQ->setText(QCoreApplication::translate("MainOutputView", "均衡器"));
    pushButton_comp->setText(QCoreApplication::translate("MainOutputView", "压限器"));

    label_T_EQ->setText(QCoreApplication::translate("MainOutputView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("MainOutputView", "开"));
    label_T_HPF->setText(QCoreApplication::translate("MainOutputView", "高通："));
    label_LCut->setText(QCoreApplication::translate("MainOutputView", "100Hz"));
    label_T_LPF->setText(QCoreApplication::translate("MainOutputView", "低通："));
    label_HCut->setText(QCoreApplication::translate("MainOutputView", "100Hz"));
    // These names bypass translate and read the same in every language. The index identifies the
    // type, from 0 for Bypass to 6 for Lnkwtz-24dB, and both selectors share the order.
    const char *const filterTypes[7] = {"Bypass",     "Bworth-12dB", "Bessel-12dB", "Lnkwtz-12dB",
                                        "Bwoth-24dB", "Bessel-24dB", "Lnkwtz-24dB"};
    for (int i = 0; i < 7; ++i) {
        comboBox_L->setItemText(i, QString::fromLatin1(filterTypes[i]));
        comboBox_H->setItemText(i, QString::fromLatin1(filterTypes[i]));
    }
    label_T_GAIN->setText(QCoreApplication::translate("MainOutputView", "增益(dB)："));
    label_T_FREQ->setText(QCoreApplication::translate("MainOutputView", "频率(Hz)："));
    label_T_Q->setText(QCoreApplication::translate("MainOutputView", "Q值："));
    // Finds the band edits by name prefix at any depth below the page, so the 31 bands need no
    // list here. An edit named differently would be skipped. setText emits textChanged when the
    // text changes, but not textEdited.
    for (QLineEdit *e : MainOutputView->findChildren<QLineEdit *>(QRegularExpression("^lineEdit_EQ_")))
        e->setText(QString());

    label_T_COMP->setText(QCoreApplication::translate("MainOutputView", "压限器"));
    toolButton_compType1->setText(QCoreApplication::translate("MainOutputView", "硬压"));
    toolButton_compType2->setText(QCoreApplication::translate("MainOutputView", "中等"));
    toolButton_compType3->setText(QCoreApplication::translate("MainOutputView", "软压"));
    toolButton_comp_sw->setText(QCoreApplication::translate("MainOutputView", "开"));
    label_Attack_T->setText(QCoreApplication::translate("MainOutputView", "启动时间："));
    label_Release_T->setText(QCoreApplication::translate("MainOutputView", "释放时间："));
    label_Limit_T->setText(QCoreApplication::translate("MainOutputView", "压缩阀值："));
    label_Ratio_T->setText(QCoreApplication::translate("MainOutputView", "压缩比率："));
    label_Gain_T->setText(QCoreApplication::translate("MainOutputView", "输出增益："));
    // One start text serves all five compressor values whatever their unit; even the ratio reads
    // 100Hz until a real value is written.
    const QString hz = QCoreApplication::translate("MainOutputView", "100Hz");
    for (QLabel *l : {label_Start_time_Comp, label_release_Comp, label_Limiter_Comp, label_ratio_Comp, label_Gain_Comp})
        l->setText(hz);
}
