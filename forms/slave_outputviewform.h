#pragma once
// Form of the slave output page: the title row, the tool bar (copy, phase,
// expand, slave PFL) and the scrolling row of the channel panel (two
// delays), the EQ panel (filters and eleven band columns) and the limiter.
// Built from the form kit; every widget and layout is a member named after
// its objectName.
#include "formkit.h"

class DComboBox;
class DDoubleSpinBox;
class DSlider;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QScrollArea;
class QSlider;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_SlaveOutputView
{
public:
    // Title row and tool bar.
    QFrame *line_3, *line_4, *line_5, *line_6, *line_7, *line_8;
    QLabel *label_title;
    QFrame *frame;
    QToolButton *toolButton_Copy;
    QToolButton *toolButton_Phase;
    QToolButton *toolButton_Expand;
    QToolButton *toolButton_ToPFLS_SW;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;

    // Channel panel: the right and the left delay.
    QFrame *frame_CH;
    QLabel *label_T_DELAY_R, *label_Delay_R;
    QSlider *horizontalSlider_Delay_R;
    QLabel *label_T_DELAY, *label_Delay;
    QSlider *horizontalSlider_Delay;

    // EQ panel.
    FORMKIT_EQ_PANEL_MEMBERS
    // Band columns 1..11.
    QFrame *frame_2, *frame_3, *frame_4, *frame_5, *frame_6, *frame_7, *frame_8, *frame_9, *frame_10, *frame_11,
        *frame_12;
    QLabel *label_18, *label_19, *label_20, *label_21, *label_27, *label_28, *label_29, *label_30, *label_31,
        *label_32, *label_33;
    QLayout *verticalLayout_5, *verticalLayout_6, *verticalLayout_7, *verticalLayout_8, *verticalLayout_9,
        *verticalLayout_10, *verticalLayout_11, *verticalLayout_13, *verticalLayout_14, *verticalLayout_15,
        *verticalLayout_24;
    FORMKIT_BAND_MEMBERS_OF(1, QSlider)
    FORMKIT_BAND_MEMBERS_OF(2, QSlider)
    FORMKIT_BAND_MEMBERS_OF(3, QSlider)
    FORMKIT_BAND_MEMBERS_OF(4, QSlider)
    FORMKIT_BAND_MEMBERS_OF(5, QSlider)
    FORMKIT_BAND_MEMBERS_OF(6, QSlider)
    FORMKIT_BAND_MEMBERS_OF(7, QSlider)
    FORMKIT_BAND_MEMBERS_OF(8, QSlider)
    FORMKIT_BAND_MEMBERS_OF(9, QSlider)
    FORMKIT_BAND_MEMBERS_OF(10, QSlider)
    FORMKIT_BAND_MEMBERS_OF(11, QSlider)

    // Limiter panel.
    QFrame *frame_limiter;
    QLabel *label_T_COMP;
    QToolButton *toolButton_comp_sw;
    QLabel *label_T_ATTACK, *label_Start_time;
    DSlider *horizontalSlider_Start_time;
    QLabel *label_T_RELEASE, *label_release;
    DSlider *horizontalSlider_release;
    QLabel *label_T_LIMIT, *label_Limiter;
    DSlider *horizontalSlider_Limiter;
    QLabel *label_T_RATIO, *label_ratio;
    DSlider *horizontalSlider_ratio;

    // Layouts, by their object names, and the six spacers.
    QLayout *verticalLayout_3, *horizontalLayout, *verticalLayout, *verticalLayout_2, *horizontalLayout_2,
        *horizontalLayout_24, *verticalLayout_33, *verticalLayout_34, *horizontalLayout_30, *verticalLayout_30,
        *horizontalLayout_28, *horizontalLayout_5, *verticalLayout_18, *horizontalLayout_4, *verticalLayout_16,
        *horizontalLayout_21, *verticalLayout_17, *horizontalLayout_22, *verticalLayout_12, *verticalLayout_23,
        *horizontalLayout_26, *verticalLayout_19, *horizontalLayout_13, *verticalLayout_20, *horizontalLayout_14,
        *verticalLayout_21, *horizontalLayout_15, *verticalLayout_22, *horizontalLayout_16;
    QSpacerItem *toolBarSpacer, *delaySpacer, *filterSpacer, *bandGapSpacer, *captionSpacer, *limiterSpacer;

    void setupUi(QWidget *SlaveOutputView);
    void retranslateUi(QWidget *SlaveOutputView);

private:
    void takeLayouts(QWidget *SlaveOutputView);
};

namespace Ui {
class SlaveOutputView : public Ui_SlaveOutputView
{
};
} // namespace Ui
