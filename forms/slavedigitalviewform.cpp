/*
 * Builds the slave digital channel page and sets its texts. setupUi stacks a title row, a button
 * bar and a scroll area with a five-band EQ panel and a compressor panel. The form-kit builders
 * create the panels from option structs and return pointers or store them through addresses, and
 * setupUi spreads these over the named members. retranslateUi reads those members, and
 * connectSlotsByName goes by the object names, so both come last.
 */
#include "slavedigitalviewform.h"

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

namespace {

const char kSeparatorLine[] = "color: rgb(0, 0, 0);";
const char kTitleLabel[] = "QLabel{border:0px;color: rgb(255, 255, 255);}";
// Hover lightens the green, while the pressed colour has alpha 0, so a held button shows the bar
// behind it.
const char kMp3Button[] = "QToolButton{border-radius: 6px;border: 1px solid gray;background-color: rgb(100, 200, 100);}"
                          "QToolButton:hover{background-color: rgb(125, 248, 123);}"
                          "QToolButton:pressed{background-color: rgba(230, 230, 230,0);}";

// A rule 3 pixels high that may stretch to any width. With the Plain shadow the line is drawn in
// the foreground colour, which is why the style sets color and not a background.
QFrame *separator(QWidget *page, const char *name)
{
    auto *line = make<QFrame>(page, name);
    line->setMinimumSize(0, 3);
    line->setMaximumSize(Unbounded, 3);
    line->setStyleSheet(QLatin1String(kSeparatorLine));
    line->setLineWidth(3);
    line->setMidLineWidth(3);
    line->setFrameShadow(QFrame::Plain);
    line->setFrameShape(QFrame::HLine);
    return line;
}

// Each entry of out is the address of a form member, and out[i] receives the line called names[i],
// so the two arrays must be in the same order. Three lines of 3 and two gaps of 10 make 29 pixels,
// which fits beside the title of 30. The caller has to add the returned layout to a parent.
QVBoxLayout *lineColumn(QWidget *page, const char *layout, const char *const names[3], QFrame **out[3])
{
    auto *column = named(new QVBoxLayout(), layout);
    column->setSpacing(10);
    for (int i = 0; i < 3; ++i) {
        *out[i] = separator(page, names[i]);
        column->addWidget(*out[i]);
    }
    return column;
}

} // namespace

// Call once on a page that has no layout yet. The steps go from the top of the page down, and each
// panel is complete before the scroll area receives the contents.
void Ui_SlaveDigitalView::setupUi(QWidget *SlaveDigitalView)
{
    if (SlaveDigitalView->objectName().isEmpty())
        SlaveDigitalView->setObjectName(QStringLiteral("SlaveDigitalView"));
    SlaveDigitalView->resize(918, 380);
    SlaveDigitalView->setMinimumSize(690, 380);
    // The height is fixed at 380. Margins of 7, two gaps of 2, the bar of 36 and the scroll area
    // of 295 add up to 342, which leaves 38 for the title row with its label of 30. A taller bar
    // or area has to be balanced against this.
    SlaveDigitalView->setMaximumSize(Unbounded, 380);
    verticalLayout_3 = named(new QVBoxLayout(SlaveDigitalView), "verticalLayout_3");
    verticalLayout_3->setSpacing(2);
    verticalLayout_3->setContentsMargins(5, 5, 5, 2);

    // ---- title row ----
    horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    const char *const leftLines[3] = {"line_3", "line_4", "line_5"};
    QFrame **leftOut[3] = {&line_3, &line_4, &line_5};
    verticalLayout = lineColumn(SlaveDigitalView, "verticalLayout", leftLines, leftOut);
    horizontalLayout->addLayout(verticalLayout);
    label_title = make<QLabel>(SlaveDigitalView, "label_title");
    fixSize(label_title, 150, 30);
    label_title->setFont(boldFont(12, "方正兰亭黑简体"));
    label_title->setAlignment(Qt::AlignCenter);
    label_title->setStyleSheet(QLatin1String(kTitleLabel));
    horizontalLayout->addWidget(label_title);
    const char *const rightLines[3] = {"line_6", "line_7", "line_8"};
    QFrame **rightOut[3] = {&line_6, &line_7, &line_8};
    verticalLayout_2 = lineColumn(SlaveDigitalView, "verticalLayout_2", rightLines, rightOut);
    horizontalLayout->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout);

    // ---- button bar ----
    frame = panel(SlaveDigitalView, "frame");
    // The bar is 6 pixels higher than its 30-pixel button, and the layout's vertical margins are
    // 0, so the button keeps its full height.
    fixHeight(frame, 36);
    horizontalLayout_8 = named(new QHBoxLayout(frame), "horizontalLayout_8");
    horizontalLayout_8->setSpacing(20);
    horizontalLayout_8->setContentsMargins(10, 0, 10, 0);
    MP3_USB = button(frame, "MP3_USB", 50, 30, QLatin1String(kMp3Button));
    horizontalLayout_8->addWidget(MP3_USB);
    addHSpacer(horizontalLayout_8, 100, 20);
    // The form itself is passed in because this call supplies the eight toolButton_to_SUB members.
    // setupUi assigns them nowhere else, yet retranslateUi writes to them.
    frame_send_2 = buildSlaveOutBar(this, frame, "frame_send_2", &horizontalLayout_11);
    horizontalLayout_8->addWidget(frame_send_2);
    verticalLayout_3->addWidget(frame);

    // ---- scrolling sections ----
    scrollArea = make<QScrollArea>(SlaveDigitalView, "scrollArea");
    fixHeight(scrollArea, 295);
    scrollArea->setStyleSheet(S::sheet(S::styleScrollLabels));
    scrollArea->setWidgetResizable(true);
    // Built in the area: moving a built tree there re-parents all it holds.
    scrollAreaWidgetContents = new QWidget(scrollArea->viewport());
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 1138, 276));
    // Only the height is held here. The width comes from the panels, and its upper limit is set at
    // the end, once they are in place.
    scrollAreaWidgetContents->setMinimumSize(0, 275);
    scrollAreaWidgetContents->setStyleSheet(S::sheet(S::styleBlackContents));
    horizontalLayout_24 = named(new QHBoxLayout(scrollAreaWidgetContents), "horizontalLayout_24");
    horizontalLayout_24->setSpacing(2);
    horizontalLayout_24->setContentsMargins(2, 2, 2, 2);

    // All options have to be filled in before buildEqPanel is called, since the panel is built
    // from them there.
    EqPanelOptions eqOptions;
    const char *numbers[5] = {"label_18", "label_19", "label_20", "label_21", "label_22"};
    for (int b = 0; b < 5; ++b)
        eqOptions.numberNames[b] = numbers[b];
    eqOptions.minHeight = 275;
    // The layout numbers follow no pattern, so they are listed and not computed. Row b belongs to
    // band b + 1: band 4 gets horizontalLayout_20 and verticalLayout_10.
    const char *bandLayouts[5][2] = {{"horizontalLayout_17", "verticalLayout_7"},
                                     {"horizontalLayout_5", "verticalLayout_8"},
                                     {"horizontalLayout_6", "verticalLayout_9"},
                                     {"horizontalLayout_20", "verticalLayout_10"},
                                     {"horizontalLayout_25", "verticalLayout_12"}};
    for (int b = 0; b < 5; ++b) {
        eqOptions.bandLayouts[b][0] = bandLayouts[b][0];
        eqOptions.bandLayouts[b][1] = bandLayouts[b][1];
    }
    // The first index picks one of the two bands with pass and shelf buttons: 0 is band 1 and 1 is
    // band 5, not band 2.
    eqOptions.shelfLines[0][0] = "horizontalLayout_7";
    eqOptions.shelfLines[0][1] = "horizontalLayout_4";
    eqOptions.shelfLines[1][0] = "horizontalLayout_28";
    eqOptions.shelfLines[1][1] = "horizontalLayout_29";
    // The result carries pointers to the finished widgets. They are copied into the members one by
    // one because this form's names differ from those in the struct.
    const EqPanel eq = buildEqPanel(scrollAreaWidgetContents, eqOptions);
    frame_EQ = eq.frame;
    label_EQ_T = eq.title;
    toolButton_eq_sw = eq.onOff;
    // In the cut arrays index 0 is the high-pass filter and 1 the low-pass. The high-pass goes
    // with the LCut and L members and the low-pass with HCut and H, so swapping the indices would
    // cross the two filters' controls.
    label_HPF_T = eq.cutCaption[0];
    label_LCut = eq.cutValue[0];
    comboBox_L = eq.cutType[0];
    horizontalSlider_LCut = eq.cutSlider[0];
    label_LPF_T = eq.cutCaption[1];
    label_HCut = eq.cutValue[1];
    comboBox_H = eq.cutType[1];
    horizontalSlider_HCut = eq.cutSlider[1];
    label_GAIN_T = eq.gainCaption;
    label_FREQ_T = eq.freqCaption;
    label_Q_T = eq.qCaption;
    // This form names the captions title-last.
    label_EQ_T->setObjectName(QStringLiteral("label_EQ_T"));
    // The new names have to be in place before connectSlotsByName runs, as it matches slots
    // against the names it finds then.
    label_HPF_T->setObjectName(QStringLiteral("label_HPF_T"));
    label_LPF_T->setObjectName(QStringLiteral("label_LPF_T"));
    label_GAIN_T->setObjectName(QStringLiteral("label_GAIN_T"));
    label_FREQ_T->setObjectName(QStringLiteral("label_FREQ_T"));
    label_Q_T->setObjectName(QStringLiteral("label_Q_T"));
    // These arrays hold addresses of members, so the loop below fills the numbered members by
    // index. For b = 2 it sets frame_EQ3, label_20, lineEdit_EQ_DB3, lineEdit_EQ_Freq3,
    // doubleSpinBox_Q3 and horizontalSlider_DB3. Each list must stay in band order, or a control
    // would act for another band.
    QFrame **frames[5] = {&frame_EQ1, &frame_EQ2, &frame_EQ3, &frame_EQ4, &frame_EQ5};
    QLabel **numberOut[5] = {&label_18, &label_19, &label_20, &label_21, &label_22};
    QLineEdit **gains[5] = {&lineEdit_EQ_DB1, &lineEdit_EQ_DB2, &lineEdit_EQ_DB3, &lineEdit_EQ_DB4, &lineEdit_EQ_DB5};
    QLineEdit **freqs[5] = {&lineEdit_EQ_Freq1, &lineEdit_EQ_Freq2, &lineEdit_EQ_Freq3, &lineEdit_EQ_Freq4,
                            &lineEdit_EQ_Freq5};
    DDoubleSpinBox **qs[5] = {&doubleSpinBox_Q1, &doubleSpinBox_Q2, &doubleSpinBox_Q3, &doubleSpinBox_Q4,
                              &doubleSpinBox_Q5};
    DSlider **sliders[5] = {&horizontalSlider_DB1, &horizontalSlider_DB2, &horizontalSlider_DB3,
                            &horizontalSlider_DB4, &horizontalSlider_DB5};
    for (int b = 0; b < 5; ++b) {
        *frames[b] = eq.bandFrame[b];
        *numberOut[b] = eq.number[b];
        *gains[b] = eq.gain[b];
        *freqs[b] = eq.freq[b];
        *qs[b] = eq.q[b];
        *sliders[b] = eq.slider[b];
    }
    // Index 1 is the last band here, hence the members ending in 5.
    toolButton_pass1 = eq.pass[0];
    toolButton_ls1 = eq.shelf[0];
    toolButton_pass5 = eq.pass[1];
    toolButton_ls5 = eq.shelf[1];
    horizontalLayout_24->addWidget(frame_EQ);

    const DynRowSpec rows[4] = {
        {"label_Attack_T", "label_Start_time", "horizontalSlider_Start_time", "verticalLayout_19",
         "horizontalLayout_13", 0, 127, 0, true, &label_Attack_T, &label_Start_time, &horizontalSlider_Start_time},
        {"label_Release_T", "label_release", "horizontalSlider_release", "verticalLayout_20", "horizontalLayout_14", 0,
         127, 0, false, &label_Release_T, &label_release, &horizontalSlider_release},
        {"label_Limit_T", "label_Limiter", "horizontalSlider_Limiter", "verticalLayout_21", "horizontalLayout_15", 0,
         56, 0, false, &label_Limit_T, &label_Limiter, &horizontalSlider_Limiter},
        {"label_Ratio_T", "label_ratio", "horizontalSlider_ratio", "verticalLayout_22", "horizontalLayout_16", 0, 100,
         0, false, &label_Ratio_T, &label_ratio, &horizontalSlider_ratio},
    };
    // Unlike the rows, which carry their own names, the panel's frame, title and switch take
    // theirs from this struct. They match the members the pointers are stored in, apart from the
    // layouts, which are not kept.
    DynPanelNames compNames;
    compNames.frameLayout = "verticalLayout_23";
    compNames.headLayout = "horizontalLayout_26";
    compNames.frame = "frame_limiter";
    compNames.title = "label_COMP_T";
    compNames.onOff = "toolButton_comp_sw";
    // No row count is passed, so the array has to keep its four entries. The caption, value and
    // slider members named in it are usable only after this call.
    frame_limiter = buildGatePanel(scrollAreaWidgetContents, 275, rows, compNames, &label_COMP_T, &toolButton_comp_sw);
    horizontalLayout_24->addWidget(frame_limiter);
    addHSpacer(horizontalLayout_24, 40, 20);
    // The scroll area takes ownership of the contents here, with the layout and both panels
    // already in them.
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout_3->addWidget(scrollArea);
    // The two panels have fixed widths: the black strip behind them is no
    // wider than they are, and what a wide page shows beyond them is the
    // page's own background.
    scrollAreaWidgetContents->setMaximumWidth(horizontalLayout_24->minimumSize().width());
    // Without this the viewport would paint its own background over the page's, in the part the
    // narrower contents leave free.
    scrollArea->viewport()->setAutoFillBackground(false);

    letCaptionsFit({label_Attack_T, label_Release_T, label_Limit_T, label_Ratio_T});
    retranslateUi(SlaveDigitalView);
    // Stays last, so that every child exists and carries its final name.
    QMetaObject::connectSlotsByName(SlaveDigitalView);
}

// Usable again after a language change, but only after setupUi. It also writes the value labels,
// so the caller has to show the current values again afterwards.
void Ui_SlaveDigitalView::retranslateUi(QWidget *SlaveDigitalView)
{
    SlaveDigitalView->setWindowTitle(QCoreApplication::translate("SlaveDigitalView", "Form"));
    label_title->setText(QCoreApplication::translate("SlaveDigitalView", "数字通道"));
    MP3_USB->setText(QCoreApplication::translate("SlaveDigitalView", "MP3"));
    toolButton_to_SUB1->setText(QCoreApplication::translate("SlaveDigitalView", "OUT1"));
    toolButton_to_SUB2->setText(QCoreApplication::translate("SlaveDigitalView", "OUT2"));
    toolButton_to_SUB3->setText(QCoreApplication::translate("SlaveDigitalView", "OUT3"));
    toolButton_to_SUB4->setText(QCoreApplication::translate("SlaveDigitalView", "OUT4"));
    toolButton_to_SUB5->setText(QCoreApplication::translate("SlaveDigitalView", "OUT5"));
    toolButton_to_SUB6->setText(QCoreApplication::translate("SlaveDigitalView", "OUT6"));
    toolButton_to_SUB7->setText(QCoreApplication::translate("SlaveDigitalView", "OUT7"));
    toolButton_to_SUB8->setText(QCoreApplication::translate("SlaveDigitalView", "OUT8"));
    label_EQ_T->setText(QCoreApplication::translate("SlaveDigitalView", "均衡器"));
    toolButton_eq_sw->setText(QCoreApplication::translate("SlaveDigitalView", "开"));
    label_HPF_T->setText(QCoreApplication::translate("SlaveDigitalView", "高通："));
    label_LCut->setText(QCoreApplication::translate("SlaveDigitalView", "100Hz"));
    // The entries are replaced in place, so the box must already hold seven of them and its
    // selection does not move. The names are not translated.
    for (int i = 0; i < 7; ++i)
        comboBox_L->setItemText(i, QString::fromLatin1(filterTypeNames[i]));
    label_LPF_T->setText(QCoreApplication::translate("SlaveDigitalView", "低通："));
    label_HCut->setText(QCoreApplication::translate("SlaveDigitalView", "100Hz"));
    for (int i = 0; i < 7; ++i)
        comboBox_H->setItemText(i, QString::fromLatin1(filterTypeNames[i]));
    label_GAIN_T->setText(QCoreApplication::translate("SlaveDigitalView", "增益（dB）："));
    label_FREQ_T->setText(QCoreApplication::translate("SlaveDigitalView", "频率（Hz）："));
    label_Q_T->setText(QCoreApplication::translate("SlaveDigitalView", "Q值："));
    // The band numbers sit in label_18 to label_22, so the number shown is the label's own number
    // less 17.
    label_18->setText(QCoreApplication::translate("SlaveDigitalView", "1"));
    toolButton_pass1->setText(QCoreApplication::translate("SlaveDigitalView", "P"));
    toolButton_ls1->setText(QCoreApplication::translate("SlaveDigitalView", "LS"));
    label_19->setText(QCoreApplication::translate("SlaveDigitalView", "2"));
    label_20->setText(QCoreApplication::translate("SlaveDigitalView", "3"));
    label_21->setText(QCoreApplication::translate("SlaveDigitalView", "4"));
    label_22->setText(QCoreApplication::translate("SlaveDigitalView", "5"));
    toolButton_pass5->setText(QCoreApplication::translate("SlaveDigitalView", "P"));
    // The member is called ls5 but shows HS, whereas the same button of band 1 shows LS. Go by the
    // band and not by the name when handling it.
    toolButton_ls5->setText(QCoreApplication::translate("SlaveDigitalView", "HS"));
    label_COMP_T->setText(QCoreApplication::translate("SlaveDigitalView", "压限器"));
    toolButton_comp_sw->setText(QCoreApplication::translate("SlaveDigitalView", "开"));
    label_Attack_T->setText(QCoreApplication::translate("SlaveDigitalView", "启动时间："));
    // This label and the release, limiter and ratio values below get the same starting text as the
    // two filter values, whatever quantity they show.
    label_Start_time->setText(QCoreApplication::translate("SlaveDigitalView", "100Hz"));
    label_Release_T->setText(QCoreApplication::translate("SlaveDigitalView", "释放时间："));
    label_release->setText(QCoreApplication::translate("SlaveDigitalView", "100Hz"));
    label_Limit_T->setText(QCoreApplication::translate("SlaveDigitalView", "阀值："));
    label_Limiter->setText(QCoreApplication::translate("SlaveDigitalView", "100Hz"));
    label_Ratio_T->setText(QCoreApplication::translate("SlaveDigitalView", "比率："));
    label_ratio->setText(QCoreApplication::translate("SlaveDigitalView", "100Hz"));
}
