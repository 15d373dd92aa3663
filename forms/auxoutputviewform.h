#pragma once
// Form of the aux bus page: top bar and the two scrolling panels (the
// 15-band EQ with the delay rows in its filter column, and the compressor),
// built from the detail-page form kit.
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

class Ui_AuxOutputView
{
public:
    // Top bar.
    QFrame *frame;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_Phase;
    QToolButton *toolButton_to_L;
    QToolButton *toolButton_to_R;
    QToolButton *toolButton_Expand;

    // Scroll area.
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // Delay rows (in the EQ panel's filter column).
    QLabel *label_T_DELAY_L, *label_Delay_L;
    QSlider *horizontalSlider_Delay_L;
    QLabel *label_T_DELAY_R, *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;

    // EQ panel.
    FORMKIT_EQ_PANEL_MEMBERS
    // Band columns 1..15.
    QFrame *frame_2, *frame_3, *frame_4, *frame_5, *frame_6, *frame_7, *frame_8, *frame_9, *frame_10, *frame_11, *frame_12, *frame_13, *frame_14, *frame_15, *frame_16;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_27, *label_28, *label_29, *label_30, *label_31, *label_32, *label_33, *label_34, *label_35, *label_36, *label_37;
    QLayout *verticalLayout_5, *verticalLayout_6, *verticalLayout_7, *verticalLayout_8, *verticalLayout_9, *verticalLayout_10, *verticalLayout_11, *verticalLayout_13, *verticalLayout_14, *verticalLayout_15, *verticalLayout_24, *verticalLayout_25, *verticalLayout_26, *verticalLayout_27, *verticalLayout_28;
    FORMKIT_BAND_MEMBERS(1)
    FORMKIT_BAND_MEMBERS(2)
    FORMKIT_BAND_MEMBERS(3)
    FORMKIT_BAND_MEMBERS(4)
    FORMKIT_BAND_MEMBERS(5)
    FORMKIT_BAND_MEMBERS(6)
    FORMKIT_BAND_MEMBERS(7)
    FORMKIT_BAND_MEMBERS(8)
    FORMKIT_BAND_MEMBERS(9)
    FORMKIT_BAND_MEMBERS(10)
    FORMKIT_BAND_MEMBERS(11)
    FORMKIT_BAND_MEMBERS(12)
    FORMKIT_BAND_MEMBERS(13)
    FORMKIT_BAND_MEMBERS(14)
    FORMKIT_BAND_MEMBERS(15)

    // Compressor panel.
    QFrame *frame_limiter;
    QLabel *label_T_COMP;
    QToolButton *toolButton_compType1, *toolButton_compType2, *toolButton_compType3;
    QToolButton *toolButton_comp_sw;
    QLabel *label_Attack_T, *label_Start_time_Comp;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_Release_T, *label_release_Comp;
    DSlider *horizontalSlider_release;
    QLabel *label_Limit_T, *label_Limiter_Comp;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_Ratio_T, *label_ratio_Comp;
    DSlider *horizontalSlider_ratio;
    QLabel *label_Gain_T, *label_Gain_Comp;
    DSlider *horizontalSlider_CompGain;

    // Layouts, by their object names.
    QLayout *verticalLayout, *horizontalLayout_2, *verticalLayout_29, *horizontalLayout_24,
        *verticalLayout_34, *horizontalLayout_30, *verticalLayout_30, *horizontalLayout_28,
        *verticalLayout_31, *horizontalLayout_5, *verticalLayout_18, *horizontalLayout_4,
        *verticalLayout_16, *horizontalLayout_21, *verticalLayout_17, *horizontalLayout_22, *verticalLayout_12,
        *verticalLayout_32, *horizontalLayout_12, *horizontalLayout_11, *verticalLayout_19, *verticalLayout_20,
        *horizontalLayout_13, *verticalLayout_21, *horizontalLayout_14, *verticalLayout_22, *horizontalLayout_15,
        *verticalLayout_23, *horizontalLayout_16, *horizontalLayout_18;

    void setupUi(QWidget *AuxOutputView);
    void retranslateUi(QWidget *AuxOutputView);

private:
    void takeLayouts(QWidget *AuxOutputView);
};

namespace Ui {
class AuxOutputView : public Ui_AuxOutputView
{
};
} // namespace Ui
