#pragma once
// Form of the SUB bus page: top bar, section column and the three scrolling
// panels (channel with the delays and the frequency shift, the 15-band EQ
// and the compressor), built from the detail-page form kit.
#include <QtGlobal>

#include "formkit.h"

class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QToolButton;
class QWidget;
class DComboBox;
class DDoubleSpinBox;
class DSlider;

class Ui_OutputView
{
public:
    // Top bar.
    FORMKIT_OUTPUT_TOP_BAR_MEMBERS

    // Section column and scroll area.
    QFrame *frame_17;
    QPushButton *pushButton_setting;
    QPushButton *pushButton_EQ;
    QPushButton *pushButton_comp;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // Channel panel.
    QFrame *frame_CH;
    QLabel *label_CH;
    QLabel *label_T_DELAY_L, *label_Delay_L;
    QSlider *horizontalSlider_Delay_L;
    QLabel *label_T_DELAY_R, *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QLabel *label_T_MF, *label_MF;
    QSlider *horizontalSlider_MF;

    // EQ panel.
    FORMKIT_EQ_PANEL_MEMBERS
    // Band columns 1..15.
    FORMKIT_OUTPUT_BAND_MEMBERS_1_TO_15

    // Compressor panel.
    FORMKIT_OUTPUT_COMP_MEMBERS

    // Layouts, by their object names.
    QLayout *verticalLayout, *horizontalLayout_2, *horizontalLayout, *verticalLayout_29, *horizontalLayout_24,
        *verticalLayout_2, *verticalLayout_34, *horizontalLayout_30, *verticalLayout_30, *horizontalLayout_28,
        *verticalLayout_31, *horizontalLayout_29, *horizontalLayout_5, *verticalLayout_18, *horizontalLayout_4,
        *verticalLayout_16, *horizontalLayout_21, *verticalLayout_17, *horizontalLayout_22, *verticalLayout_12,
        *verticalLayout_32, *horizontalLayout_12, *horizontalLayout_11, *verticalLayout_19, *verticalLayout_20,
        *horizontalLayout_13, *verticalLayout_21, *horizontalLayout_14, *verticalLayout_22, *horizontalLayout_15,
        *verticalLayout_23, *horizontalLayout_16, *verticalLayout_33, *verticalLayout_35, *horizontalLayout_18;

    void setupUi(QWidget *OutputView);
    void retranslateUi(QWidget *OutputView);

private:
    void takeLayouts(QWidget *OutputView);
};

namespace Ui {
class OutputView : public Ui_OutputView
{
};
} // namespace Ui
