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
    FORMKIT_OUTPUT_TOP_BAR_MEMBERS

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
    FORMKIT_OUTPUT_BAND_MEMBERS_1_TO_15

    // Compressor panel.
    FORMKIT_OUTPUT_COMP_MEMBERS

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
